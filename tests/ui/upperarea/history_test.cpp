#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// A screen that counts its reloads, put in place of the current one.
class CountingScreen : public ScreenBase {
 public:
  CountingScreen(QWidget* parent, ScreenId id) : ScreenBase(parent, id) {}
  void SaveToHistory() override {}
  void updateScreen() override { ++reloads; }
  int reloads = 0;
};

// Releases `key` on the top bar; true when the bar or the screen manager behind it took it.
bool Release(UpperArea* bar, int key) {
  QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(bar, &event);
  return event.isAccepted();
}

// The message dialogs the bar asks for, each as "title|text|button|cancel|help".
struct MessageRecorder {
  explicit MessageRecorder(UpperArea* bar) {
    connection = QObject::connect(bar, &UpperArea::openMessageDialog,
                                  [this](QString title, QString text, QString ok, QString cancel, QString help) {
                                    messages << QStringList{title, text, ok, cancel, help}.join(QLatin1Char('|'));
                                  });
  }
  ~MessageRecorder() { QObject::disconnect(connection); }
  QStringList messages;
  QMetaObject::Connection connection;
};

QString HistoryError(int id) { return QStringLiteral("Error!|Page History Error: page_id %1 not found|OK||").arg(id); }

// The shell on the standard world, entered at the home screen.
struct HistoryShell {
  HistoryShell() {
    standard = world.BuildStandardWorld();
    shell.EnterGame();
  }
  // Runs an open request and the history push of the screen it replaced.
  template <class F>
  void Do(F request) {
    request();
    RunDeferredDeletes();
  }
  FixtureWorld world;
  StandardWorld standard;
  ShellHarness shell;
};
}  // namespace

TEST(PageHistory, BackAndNextReopenVisitedPagesFromTheirEntries) {
  HistoryShell h;
  UpperArea* bar = h.shell.bar;
  MessageRecorder errors(bar);
  // Home, then A (the roster's list 2), B (the world), C (the transfer centre).
  h.Do([&] { bar->openRosterScreenSlot(false, 2); });
  h.Do([&] { bar->openWorldScreenSlot(false); });
  h.Do([&] { bar->openTransferCenterScreenSlot(false, false); });
  ASSERT_EQ(h.shell.CurrentId(), ScreenId::kTransferCenter);
  EXPECT_EQ(g_HistoryTop, 3);

  h.Do([&] { bar->BackSlot(); });
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kWorld);
  EXPECT_TRUE(bar->IsBackEnabled());
  EXPECT_TRUE(bar->IsNextEnabled());
  EXPECT_EQ(g_HistoryTop, 4);  // the page left is kept, so forward can return to it

  h.Do([&] { bar->NextSlot(); });
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kTransferCenter);
  EXPECT_TRUE(bar->IsBackEnabled());
  EXPECT_FALSE(bar->IsNextEnabled());
  EXPECT_EQ(g_HistoryTop, 4);  // a page reached by forward is not recorded again

  h.Do([&] { bar->BackSlot(); });
  h.Do([&] { bar->BackSlot(); });
  ASSERT_EQ(h.shell.CurrentId(), RosterScreen::kScreenId);
  EXPECT_EQ(static_cast<RosterScreen*>(h.shell.manager->currentScreen.data())->listMode, 2);  // from its entry
  h.Do([&] { bar->BackSlot(); });
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kHome);
  EXPECT_FALSE(bar->IsBackEnabled());  // the oldest page
  EXPECT_TRUE(bar->IsNextEnabled());

  // A page opened by a menu drops the pages ahead: forward offers nothing.
  h.Do([&] { bar->openLeagueInfoScreenSlot(false); });
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kLeagueInfo);
  EXPECT_FALSE(bar->IsNextEnabled());
  EXPECT_EQ(g_HistoryTop, 1);
  EXPECT_EQ(g_HistoryPos, 1);
  EXPECT_TRUE(errors.messages.isEmpty());
}

TEST(PageHistory, AnEntryNoPageAnswersIsReportedWithItsId) {
  HistoryShell h;
  UpperArea* bar = h.shell.bar;
  MessageRecorder errors(bar);
  ClearScreenHistory();

  bar->subButtonBar = new ButtonLabel(bar, 0);
  h.Do([&] { bar->BackSlot(); });  // nothing visited yet
  EXPECT_EQ(errors.messages, QStringList{HistoryError(-1)});
  EXPECT_FALSE(bar->subButtonBar);  // closed all the same
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kHome);
  ASSERT_FALSE(h.shell.TopDialogTitle().isEmpty());  // the screen manager shows the message
  h.shell.manager->closeDialog();

  // The league events are recorded but not reopened.
  errors.messages.clear();
  ClearScreenHistory();
  PushScreenHistory(44, {});
  PushScreenHistory(39, {});
  h.Do([&] { bar->BackSlot(); });  // position 2 to 1: the entry of 44
  EXPECT_EQ(g_HistoryPos, 1);
  h.Do([&] { bar->BackSlot(); });
  EXPECT_EQ(g_HistoryPos, 0);  // the position keeps its move
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kLeagueHome);
  EXPECT_EQ(errors.messages, QStringList{HistoryError(44)});
  h.shell.manager->closeDialog();
}

// The pages of a live game cannot come back after it: Back passes over their entries.
TEST(PageHistory, BackPassesOverTheInGamePages) {
  HistoryShell h;
  UpperArea* bar = h.shell.bar;
  MessageRecorder errors(bar);
  for (const ScreenId inGame :
       {ScreenId::kGameTactics, ScreenId::kGameStats, ScreenId::kGameReport, ScreenId::kGameLineup}) {
    const int id = static_cast<int>(inGame);
    ClearScreenHistory();
    PushScreenHistory(39, {});
    PushScreenHistory(id, {});
    PushScreenHistory(id, {});
    h.Do([&] { bar->BackSlot(); });
    EXPECT_EQ(g_HistoryPos, 0) << id;
    EXPECT_EQ(h.shell.CurrentId(), ScreenId::kLeagueHome) << id;
  }
  EXPECT_TRUE(errors.messages.isEmpty());
}

TEST(PlayerBrowse, ArrowsSelectTheNeighbourAndWrapAtBothEnds) {
  HistoryShell h;
  UpperArea* bar = h.shell.bar;
  QList<bool> reloads;  // the flag of each updateMainScreen
  QObject::connect(bar, &UpperArea::updateMainScreen, [&](bool retired) { reloads << retired; });
  CPlayer* first = g_PlayerList.at(0);
  CPlayer* second = g_PlayerList.at(5);
  CPlayer* retired = g_RetiredPlayerList.at(1);
  ASSERT_EQ(first->id, 0);
  g_PlayerBrowseList = {first, second, retired};

  const struct {
    int pos;
    bool back;
    const CPlayer* shown;
  } steps[] = {
      {0, true, retired},  // back from the first: the last
      {2, false, first},   // next from the last: the first, player 0 like any other
      {0, false, second},
      {7, true, first},  // a position left over from a longer list: 7 is position 1 of 3
  };
  for (const auto& s : steps) {
    reloads.clear();
    g_BrowsePos = s.pos;
    g_SelectedPlayer = -1;
    s.back ? bar->playerBackSlot() : bar->playerNextSlot();
    EXPECT_EQ(g_SelectedPlayer, s.shown->id) << s.pos;
    EXPECT_EQ(g_BrowsePos, s.pos);  // the profile screen moves it when it shows him
    EXPECT_EQ(bar->shownKind, 3) << s.pos;
    EXPECT_EQ(bar->shownIndex, s.shown->id) << s.pos;
    EXPECT_EQ(bar->shownRetired, s.shown->retired) << s.pos;
    ASSERT_EQ(reloads.count(), 1) << s.pos;
    EXPECT_EQ(reloads.at(0), bool(s.shown->retired)) << s.pos;
  }

  // An entry without a player id and an empty list change nothing.
  CPlayer nobody;
  g_PlayerBrowseList = {&nobody, first};
  g_BrowsePos = 1;
  g_SelectedPlayer = 5;
  reloads.clear();
  bar->playerNextSlot();
  g_PlayerBrowseList.clear();
  bar->playerBackSlot();
  EXPECT_EQ(g_SelectedPlayer, 5);
  EXPECT_EQ(reloads.count(), 0);
}

TEST(PlayerBrowse, ArrowsShowWithTheProfileAndWorkOnlyForTwoOrMore) {
  HistoryShell h;
  UpperArea* bar = h.shell.bar;
  for (int size : {1, 2}) {
    g_PlayerBrowseList = g_PlayerList.mid(0, size);
    bar->updateSubBackAndForthSlot(true);
    for (QPushButton* arrow : {bar->browseBack, bar->browseNext}) {
      EXPECT_FALSE(arrow->isHidden()) << size;
      EXPECT_EQ(arrow->isEnabled(), size == 2) << size;
    }
    EXPECT_EQ(bar->titleLabel->geometry(), QRect(50, 210, 1000, 20));
  }
  bar->updateSubBackAndForthSlot(false);
  EXPECT_TRUE(bar->browseBack->isHidden() && bar->browseNext->isHidden());
  EXPECT_EQ(bar->titleLabel->geometry(), QRect(5, 210, 1000, 20));
  g_PlayerBrowseList.clear();
}

TEST(TopBarKeys, FunctionKeysOpenTheManagersPagesWithHisSelection) {
  HistoryShell h;
  UpperArea* bar = h.shell.bar;
  const int own = h.standard.leagues.northA->id;
  const int ownLeague = h.standard.leagues.northA->league;
  const int otherTeam = h.standard.leagues.southA->id;
  const quint16 otherLeague = quint16(h.standard.leagues.southA->league);
  ASSERT_NE(ownLeague, int(otherLeague));

  const struct {
    int key;
    ScreenId screen;
    bool team;
    bool league;
  } keys[] = {
      {Qt::Key_F1, ScreenId::kRoster, true, false},       {Qt::Key_F2, ScreenId::kLineup, true, false},
      {Qt::Key_F3, ScreenId::kTactics, true, false},      {Qt::Key_F4, ScreenId::kTeamSchedule, true, false},
      {Qt::Key_F5, ScreenId::kStandings, false, true},    {Qt::Key_F6, ScreenId::kSchedule, false, true},
      {Qt::Key_F7, ScreenId::kLeagueRoster, false, true}, {Qt::Key_F8, ScreenId::kLeagueStats, false, true},
      {Qt::Key_F9, ScreenId::kHome, true, true},          {Qt::Key_F10, ScreenId::kManagerNews, true, true},
      {Qt::Key_F11, ScreenId::kSearch, true, true},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.screen);
    h.Do([&] { bar->openWorldScreenSlot(false); });
    g_SelectedTeam = otherTeam;
    g_CurrentLeague = otherLeague;
    EXPECT_TRUE(Release(bar, k.key));
    RunDeferredDeletes();
    EXPECT_EQ(h.shell.CurrentId(), k.screen);
    EXPECT_EQ(g_SelectedTeam, k.team ? own : otherTeam);
    EXPECT_EQ(int(g_CurrentLeague), k.league ? ownLeague : int(otherLeague));

    // Again on that page: the page stays and nothing is recorded.
    ScreenBase* shown = h.shell.manager->currentScreen;
    const int top = g_HistoryTop;
    EXPECT_TRUE(Release(bar, k.key));
    RunDeferredDeletes();
    EXPECT_EQ(h.shell.manager->currentScreen.data(), shown);
    EXPECT_EQ(g_HistoryTop, top);
  }

  // Without a manager the pages open and the selection stays.
  g_CurrentManager = kNoManager;
  h.Do([&] { bar->openWorldScreenSlot(false); });
  g_SelectedTeam = otherTeam;
  g_CurrentLeague = otherLeague;
  EXPECT_TRUE(Release(bar, Qt::Key_F9));
  RunDeferredDeletes();
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kHome);
  EXPECT_EQ(g_SelectedTeam, otherTeam);
  EXPECT_EQ(g_CurrentLeague, otherLeague);
}

TEST(TopBarKeys, F1OnTheRosterReloadsIt) {
  HistoryShell h;
  auto* roster = new CountingScreen(h.shell.manager, RosterScreen::kScreenId);
  ScreenBase* home = h.shell.manager->currentScreen;
  h.shell.manager->currentScreen = roster;
  h.shell.bar->subButtonBar = nullptr;  // a reload with a sub-button bar reads the roster's own list
  EXPECT_TRUE(Release(h.shell.bar, Qt::Key_F1));
  EXPECT_EQ(h.shell.manager->currentScreen.data(), roster);
  EXPECT_EQ(roster->reloads, 1);
  h.shell.manager->currentScreen = home;
  delete roster;
}

TEST(TopBarKeys, HistoryInboxAndBlockedKeys) {
  HistoryShell h;
  UpperArea* bar = h.shell.bar;
  BaseScreen* manager = h.shell.manager;
  MessageRecorder errors(bar);
  int deleted = 0, next = 0, prev = 0;
  QObject::connect(manager, &BaseScreen::deleteNews, [&] { ++deleted; });
  QObject::connect(manager, &BaseScreen::nextNews, [&] { ++next; });
  QObject::connect(manager, &BaseScreen::prevNews, [&] { ++prev; });

  // Left and Right follow the arrows and are taken even when an arrow is off.
  h.Do([&] { bar->openWorldScreenSlot(false); });
  bar->historyBack->setEnabled(false);
  EXPECT_TRUE(Release(bar, Qt::Key_Left));
  EXPECT_TRUE(Release(bar, Qt::Key_Right));
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kWorld);
  bar->historyBack->setEnabled(true);
  EXPECT_TRUE(Release(bar, Qt::Key_Left));
  RunDeferredDeletes();
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kHome);
  EXPECT_TRUE(bar->IsNextEnabled());
  EXPECT_TRUE(Release(bar, Qt::Key_Right));
  RunDeferredDeletes();
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kWorld);
  EXPECT_TRUE(errors.messages.isEmpty());

  // The inbox: Delete, Page Down and Page Up act on the messages; the other keys go on.
  h.Do([&] { emit bar->openManagerNewsScreen(false, -1); });
  ASSERT_EQ(h.shell.CurrentId(), ScreenId::kManagerNews);
  EXPECT_TRUE(Release(bar, Qt::Key_Delete));
  EXPECT_TRUE(Release(bar, Qt::Key_PageDown));
  EXPECT_TRUE(Release(bar, Qt::Key_PageUp));
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(prev, 1);
  EXPECT_TRUE(Release(bar, Qt::Key_Space));

  // Typing in a field: no key is taken, so Delete deletes no message.
  auto* field = new LineEdit(manager->currentScreen);
  QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(field, &focusIn);
  for (int key : {int(Qt::Key_Delete), int(Qt::Key_F1), int(Qt::Key_Space), int(Qt::Key_Left)})
    EXPECT_FALSE(Release(bar, key)) << key;
  EXPECT_EQ(deleted, 1);
  QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(field, &focusOut);

  // The transfer centre and the simulation screen keep Space, the arrows and the function keys.
  h.Do([&] { bar->openTransferCenterScreenSlot(false, false); });
  ASSERT_EQ(h.shell.CurrentId(), ScreenId::kTransferCenter);
  for (int key : {int(Qt::Key_Space), int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_F1), int(Qt::Key_A)})
    EXPECT_FALSE(Release(bar, key)) << key;
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kTransferCenter);

  // With a dialog open the bar takes no key.
  h.Do([&] { bar->openWorldScreenSlot(false); });
  manager->openMessageDialog(QStringLiteral("Note"), QStringLiteral("Text"), QStringLiteral("OK"), QString(),
                             QString());
  ASSERT_TRUE(manager->currentDialog);
  EXPECT_FALSE(Release(bar, Qt::Key_F1));
  EXPECT_EQ(h.shell.CurrentId(), ScreenId::kWorld);
  manager->closeDialog();
  RunDeferredDeletes();

  // A bar outside the screen manager passes every key on.
  UpperArea loose(nullptr);
  EXPECT_FALSE(Release(&loose, Qt::Key_F1));
}
