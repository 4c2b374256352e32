/*
 * Drives the league editor by looking up its widgets by object name, calling its slots directly
 * and recording its signals, then compares the league, its rules and the widgets with what each
 * step should leave. The screen takes its league and manager from the global selection rather than
 * from arguments, so the selection has to be set before a screen is made and is cleared again
 * after the fixture's tests. Most tests use a bare window, where a dialog request is no more than
 * a recorded signal; one goes through the shell, since only there do opening, leaving and going
 * back involve the history.
 */
#include "ui/screens/league/leagueeditscreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QValidator>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_content_area.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The standard world's north league under its human manager, a commissioner, in a 1024 x 533
// content area.
class LeagueEditScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pointers and ids below are read out of the world just built, so the build has to come
    // first.
    w = world.BuildStandardWorld();
    league = w.leagues.north;
    rules = w.northRules;
    w.manager->commissioner = true;
    // The screen's constructor gets a parent widget and nothing else; these globals tell it which
    // league and which manager it works for.
    g_CurrentLeague = static_cast<quint16>(league->id);
    g_CurrentManager = static_cast<quint16>(w.manager->id);
  }
  // The selection outlives the fixture, so it is cleared here to keep one test's league and
  // manager out of the next.
  void TearDown() override { ResetSelection(); }
  // Builds the screen as a child before the window is shown, so that both become visible together;
  // isVisible() is true only when the whole chain of parents is shown. The caller owns the screen
  // and drops it at the end of the test, before the window.
  std::unique_ptr<LeagueEditScreen> Open() {
    auto screen = std::make_unique<LeagueEditScreen>(&window);
    window.show();
    return screen;
  }
  // Searches the whole tree below the screen and gives null when no child has both the type and
  // the name. Callers use the result unchecked, so the names have to match the screen's object
  // names exactly.
  template <class W>
  static W* Get(const QWidget& screen, const char* name) {
    return screen.findChild<W*>(QString::fromLatin1(name));
  }
  static QPushButton* Action(const QWidget& screen, const QString& text, int nth = 0) {
    for (QPushButton* b : screen.findChildren<QPushButton*>(QStringLiteral("action")))
      if (b->text() == text && nth-- == 0) return b;
    return nullptr;
  }

  // Members are destroyed in reverse order: the window and the content area go before the world
  // whose data the screens were built on.
  FixtureWorld world;
  StandardWorld w;
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  ScopedContentArea area{1024, 533};
  QWidget window;
};

// The panels of each page at their places; page 3 shows none, pages 2 and 4 leave the page
// shown as it was.
TEST_F(LeagueEditScreenTest, PagesShowTheirPanels) {
  auto screen = Open();
  // The frame has 5-pixel margins. Across, the details panel ends at 5 + 507 = 512, the awards
  // panel starts at 517 and ends at 517 + 502 = 1019, 5 short of 1024. Down, 35 + 291 = 326 puts
  // the commissioner panel at 331, and 331 + 197 = 528 leaves 5 of the 533.
  EXPECT_EQ(screen->saveButton->geometry(), QRect(1024 - 105, 6, 100, 25));
  EXPECT_EQ(screen->detailsPanel->geometry(), QRect(5, 35, 507, 291));
  EXPECT_EQ(screen->commissionerPanel->geometry(), QRect(5, 331, 507, 197));
  EXPECT_EQ(screen->awardsPanel->geometry(), QRect(517, 35, 502, 291));
  EXPECT_EQ(screen->rosterRulesPanel->geometry(), QRect(5, 35, 336, 188));
  // 1024 - 672 - 20 = 332, so this panel too ends at 687 + 332 = 1019.
  EXPECT_EQ(screen->gameRulesPanel->geometry(), QRect(687, 35, 1024 - 672 - 20, 308));
  // One digit for each panel, details first and roster rules second: "10" is the league page, "01"
  // the rules page and "00" a page with neither.
  const auto shown = [&screen] {
    QString s;
    for (QWidget* p : {static_cast<QWidget*>(screen->detailsPanel), static_cast<QWidget*>(screen->rosterRulesPanel)})
      s += p->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
  };
  // The steps run on one screen and build on each other: the names page expects "01" only because
  // the rules page was open before it, so the order can't be changed freely.
  const struct {
    void (LeagueEditScreen::*open)();
    const char* panels;
  } steps[] = {
      {&LeagueEditScreen::openRulesWidget, "01"},   {&LeagueEditScreen::openNamesWidget, "01"},
      {&LeagueEditScreen::openFinanceWidget, "00"}, {&LeagueEditScreen::openPlayoffWidget, "00"},
      {&LeagueEditScreen::openLeagueWidget, "10"},
  };
  EXPECT_EQ(shown(), "10");
  for (const auto& s : steps) {
    (screen.get()->*s.open)();
    EXPECT_EQ(shown(), s.panels) << screen->page;
  }
  auto* fights = Get<QDoubleSpinBox>(*screen, "value_two");
  // isVisibleTo() asks whether the widget would show if the screen did, so the state of the window
  // plays no part.
  EXPECT_FALSE(fights->isVisibleTo(screen.get()));
  // A single-manager game hides the waiver counter but keeps its value.
  screen->openRulesWidget();
  // The rules page was reopened just before, so that a counter hidden here is hidden in its own
  // right and not by a closed page.
  EXPECT_FALSE(Get<QSpinBox>(*screen, "_WaiverCounter")->isVisibleTo(screen.get()));
  // The field shows the stored number held within 0 to 99: a stored 120 would read 99. The cast
  // gives qBound three arguments of one type.
  EXPECT_EQ(Get<QSpinBox>(*screen, "_WaiverCounter")->value(), qBound(0, int(rules->waiverCounter), 99));
  ASSERT_EQ(league->awards.size(), screen->findChildren<QLineEdit*>(QRegularExpression("^aw_le_")).size());
}

TEST_F(LeagueEditScreenTest, PairedWidgetsStayConsistent) {
  world.SetWorldDate(QDate(2016, 3, 1));
  auto screen = Open();
  auto* dressed = Get<QSpinBox>(*screen, "_DressedList");
  auto* active = Get<QSpinBox>(*screen, "_ActiveRoster");
  // With these two fields the one being edited gives way. The active roster is 21, so a dressed
  // list of 23 is cut to 21; later the dressed list is 22, so an active roster of 20 is lifted to
  // 22.
  active->setValue(21);
  dressed->setValue(23);
  EXPECT_EQ(dressed->value(), 21);
  // Makes room first: with the active roster still at 21, the 22 below would be cut as well.
  active->setValue(30);
  dressed->setValue(22);
  active->setValue(20);
  EXPECT_EQ(active->value(), 22);

  // February of the world's year, a leap year: 29 days.
  auto* day = Get<QSpinBox>(*screen, "_TradingDeadlineDay");
  auto* month = Get<QSpinBox>(*screen, "_TradingDeadlineMonth");
  // January comes first because it allows day 31. The change to February then has to lower the
  // field's maximum, which pulls the value down with it.
  month->setValue(1);
  day->setValue(31);
  month->setValue(2);
  EXPECT_EQ(day->value(), 29);
  EXPECT_EQ(day->maximum(), 29);

  auto* useCap = Get<QCheckBox>(*screen, "_SalaryCapActive");
  auto* cap = Get<QSpinBox>(*screen, "_SalaryCap");
  auto* floor = Get<QSpinBox>(*screen, "_SalaryFloor");
  useCap->setChecked(true);
  // Switching the cap off greys the field but keeps its amount, so switching it on again loses
  // nothing.
  cap->setValue(50000000);
  useCap->setChecked(false);
  EXPECT_FALSE(cap->isEnabled());
  EXPECT_EQ(cap->value(), 50000000);
  // Here the edited field wins and moves the other: a floor of 60 million lifts the cap from 50 to
  // 60 million, and a cap of 40 million then pulls the floor down from 60 to 40.
  floor->setValue(60000000);
  EXPECT_EQ(cap->value(), 60000000);
  cap->setValue(40000000);
  EXPECT_EQ(floor->value(), 40000000);

  // The abbreviation names files: no dots or separators.
  const QValidator* validator = Get<QLineEdit>(*screen, "_Abbreviation")->validator();
  ASSERT_NE(validator, nullptr);
  // Invalid is stricter than Intermediate: a line edit refuses input that would be Invalid but
  // accepts Intermediate text while typing. The text is a copy and the position is fresh each
  // time, because validate() takes both by reference and may change them.
  for (QString text : {QStringLiteral("../etc"), QStringLiteral("a/b"), QStringLiteral("a\\b")}) {
    int pos = 0;
    EXPECT_EQ(validator->validate(text, pos), QValidator::Invalid) << qPrintable(text);
  }
  QString good = QStringLiteral("THL-2_B 3");
  int pos = 0;
  EXPECT_EQ(validator->validate(good, pos), QValidator::Acceptable);
}

// SAVE stores the widgets behind the progress dialog and reloads them with the adjusted values;
// a manager without commissioner mode changes nothing.
TEST_F(LeagueEditScreenTest, SaveIsACommissionersOnly) {
  // The manager's round has to come first. After the commissioner's round the league already bears
  // the new name, and an unchanged name would prove nothing.
  for (bool commissioner : {false, true}) {
    SCOPED_TRACE(commissioner ? "commissioner" : "manager");
    w.manager->commissioner = commissioner;
    rules->contractMaximum = 50;
    auto screen = Open();
    QStringList progress;
    // Both signals write into one list, so a single comparison checks their order, their number
    // and the value carried.
    QObject::connect(screen.get(), &LeagueEditScreen::OpenProgressBar,
                     [&progress](int n) { progress << QStringLiteral("open %1").arg(n); });
    QObject::connect(screen.get(), &LeagueEditScreen::CloseProgressBar, [&progress] { progress << "close"; });
    const QString name = league->name;
    Get<QLineEdit>(*screen, "_Name")->setText(QStringLiteral("Renamed League"));
    Get<QSpinBox>(*screen, "_ContractMaximum")->setValue(40);
    Get<QSpinBox>(*screen, "_PointsWin")->setValue(3);
    if (league->awards.size() > 0) Get<QCheckBox>(*screen, "aw_cb_0")->setChecked(false);
    EXPECT_EQ(screen->saveButton->isEnabled(), commissioner);
    // Called directly, past the disabled button, so the slot itself has to refuse a plain manager.
    screen->saveSlot();
    if (!commissioner) {
      EXPECT_EQ(league->name, name);
      EXPECT_EQ(rules->contractMaximum, 50);
      EXPECT_TRUE(progress.isEmpty());
      continue;
    }
    EXPECT_EQ(league->name, "Renamed League");
    // Saving never leaves the contract maximum below the active roster: with a roster of 23 the 40
    // stands, with one of 45 it would become 45.
    EXPECT_EQ(rules->contractMaximum, qMax<quint16>(40, rules->activeRoster));
    EXPECT_EQ(rules->pointsWin, 3);
    if (league->awards.size() > 0) {
      EXPECT_FALSE(league->awards.first()->isEnabled);
    }
    // The dialog opens with the size of g_TeamList plus 10, so 8 teams in that list give "open
    // 18".
    EXPECT_EQ(progress, (QStringList{QStringLiteral("open %1").arg(g_TeamList.size() + 10), "close"}));
    // The reload shows what was stored.
    EXPECT_EQ(Get<QSpinBox>(*screen, "_ContractMaximum")->value(), rules->contractMaximum);
    EXPECT_EQ(Get<QLineEdit>(*screen, "_Name")->text(), "Renamed League");
  }
}

// Each action acts for a commissioner only.
TEST_F(LeagueEditScreenTest, ActionsAreACommissionersOnly) {
  CPlayer* hurt = nullptr;
  // Entries of the player list can be null. The last match wins, and any player of the club would
  // serve.
  for (CPlayer* p : g_PlayerList)
    if (p && p->franchiseTeamId == w.leagues.northA->id) hurt = p;
  ASSERT_NE(hurt, nullptr);
  for (bool commissioner : {false, true}) {
    SCOPED_TRACE(commissioner ? "commissioner" : "manager");
    w.manager->commissioner = commissioner;
    // Set anew in each round, because the commissioner's round overwrites both; a mood of 90 can't
    // be mistaken for the 50 the reset leaves.
    hurt->injury = 2;
    hurt->mood = 90;
    auto screen = Open();
    int created = 0;
    QStringList messages;
    QObject::connect(screen.get(), &LeagueEditScreen::openCreatePlayerDialog, [&created] { ++created; });
    QObject::connect(screen.get(), &LeagueEditScreen::openMessageDialog,
                     [&messages](const QString& title, const QString& text) { messages << title + ": " + text; });
    // The expand button is left out because its state also depends on the date and the league,
    // which has a test of its own.
    for (QPushButton* b : screen->commissionerPanel->findChildren<QPushButton*>())
      if (b != screen->expandButton) {
        EXPECT_EQ(b->isEnabled(), commissioner) << qPrintable(b->text());
      }
    screen->resetInjuriesSlot();
    screen->resetContentmentSlot();
    screen->createPlayerSlot();
    // The north's opener is played: the regular season keeps its schedule.
    const int games = league->GetScheduleSize();
    screen->generateScheduleSlot();
    EXPECT_EQ(league->GetScheduleSize(), games);
    EXPECT_EQ(hurt->injury, commissioner ? kNoInjury : 2);
    EXPECT_EQ(hurt->mood, commissioner ? 50 : 90);
    EXPECT_EQ(created, commissioner ? 1 : 0);
    // The comparison covers the whole list, so it also shows that the resets send no message and
    // that a refused manager is not told anything.
    EXPECT_EQ(messages,
              commissioner ? QStringList{"Error: The regular season has begun: its schedule stays."} : QStringList{});
  }
}

// The schedule export writes its league's template into the custom data's "schedules" folder and
// says so; a manager without the commissioner right exports nothing.
TEST_F(LeagueEditScreenTest, ExportScheduleWritesTheLeaguesTemplate) {
  QTemporaryDir custom;
  // The folder list is global, so the old entry is kept and put back at the end.
  const QString saved = g_FolderList.value(VKR_CUST_DATA);
  g_FolderList[VKR_CUST_DATA] = custom.path();
  const QDir schedules(QDir(custom.path()).filePath(QStringLiteral("schedules")));
  // Both rounds share the temporary folder, so the manager goes first, while it is still empty.
  // The "schedules" folder isn't made here; listing a folder that doesn't exist gives an empty
  // list.
  for (bool commissioner : {false, true}) {
    SCOPED_TRACE(commissioner ? "commissioner" : "manager");
    w.manager->commissioner = commissioner;
    auto screen = Open();
    QStringList messages;
    QObject::connect(screen.get(), &LeagueEditScreen::openMessageDialog,
                     [&messages](const QString& title, const QString& text) { messages << title + ": " + text; });
    screen->exportScheduleSlot();
    EXPECT_EQ(messages, commissioner ? QStringList{"Attention: Schedule exported!"} : QStringList{});
    EXPECT_EQ(schedules.entryList({QStringLiteral("*.xml")}, QDir::Files),
              commissioner ? QStringList{league->GetScheduleFileName(g_WorldState->Season)} : QStringList{});
  }
  g_FolderList[VKR_CUST_DATA] = saved;
}

// Deleting the interleague tournament asks first, naming it through the tournament selection;
// a staged removal reaches the league only with SAVE.
TEST_F(LeagueEditScreenTest, TheInterleagueQuestionAndStagedRemovals) {
  CTournament* interleague = world.AddTournament();
  interleague->kind = kTournamentInterleague;
  interleague->leagueIds << league->id;
  league->divisionNames[0] = QStringLiteral("East");
  league->divisionNames[1] = QStringLiteral("West");
  auto screen = Open();
  QList<int> asked;
  QObject::connect(screen.get(), &LeagueEditScreen::openQuestionDialog, [&asked](int id) { asked << id; });
  screen->removeInterleagueSlot();
  // The signal carries only the dialog's id, so the tournament travels through
  // g_CurrentGameTournament. Asking removes nothing yet.
  EXPECT_EQ(asked, QList<int>{QuestionDialog::kDeleteTournament});
  EXPECT_EQ(g_CurrentGameTournament, interleague->id);
  EXPECT_FALSE(interleague->isRemoved);

  // Removing slot 0 closes the gap in the staged names, so "West" moves from slot 1 to slot 0,
  // while the league itself still has "East" there. After SAVE the list of removals has to be
  // empty, or a second SAVE would find them again.
  screen->remove_div_slot(0);
  EXPECT_EQ(screen->staging.divisionNames.at(0), "West");
  EXPECT_EQ(league->GetDivisionName(0), "East");
  screen->saveSlot();
  EXPECT_EQ(league->GetDivisionName(0), "West");
  EXPECT_TRUE(screen->staging.Removals().isEmpty());
}

// EXPAND LEAGUE is offered on 1 July for the playable league with id 0 and opens the expansion
// dialog for it.
TEST_F(LeagueEditScreenTest, TheExpansionOnTheFirstOfJuly) {
  ASSERT_EQ(league->id, 0);
  league->isPlayable = true;
  // The first case meets each condition; the second breaks only the day and the third only the
  // league.
  const struct {
    QDate day;
    int league;
    bool enabled;
  } cases[] = {
      {QDate(2015, 7, 1), 0, true},
      {QDate(2015, 7, 2), 0, false},
      {QDate(2015, 7, 1), 1, false},
  };
  for (const auto& c : cases) {
    world.SetWorldDate(c.day);
    g_CurrentLeague = quint16(c.league);
    // League 1 is made playable too, so that its id alone explains why the button is off.
    GetLeagueByIndex(c.league)->isPlayable = true;
    auto screen = Open();
    EXPECT_EQ(screen->expandButton->isEnabled(), c.enabled) << qPrintable(c.day.toString()) << c.league;
    QList<int> opened;
    QObject::connect(screen.get(), &LeagueEditScreen::openExpandLeagueDialog, [&opened](int l) { opened << l; });
    // click() does nothing on a disabled button, so the list stays empty in the refused cases.
    screen->expandButton->click();
    EXPECT_EQ(opened, c.enabled ? QList<int>{0} : QList<int>{});
  }
}

// The opener refuses a manager without commissioner mode; the rules sub-button switches the
// shown editor's page, and the history keeps the page for a commissioner only.
TEST(LeagueEditOpen, ACommissionersScreenWithItsPage) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  CPersonal* manager = GetCurrentHumanManager();
  ASSERT_NE(manager, nullptr);
  const ScreenId before = shell.CurrentId();
  manager->commissioner = false;
  shell.manager->openLeagueEditScreen(false, 1);
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), before);

  manager->commissioner = true;
  shell.manager->openLeagueEditScreen(false, 1);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), LeagueEditScreen::kScreenId);
  auto* editor = static_cast<LeagueEditScreen*>(shell.manager->currentScreen.data());
  // The 1 passed on opening doesn't choose the page: a new editor starts on page 0, and only the
  // same call on an editor already shown switches to page 1.
  EXPECT_EQ(editor->page, 0);
  shell.manager->openLeagueEditScreen(false, 1);
  EXPECT_EQ(editor->page, 1);
  EXPECT_TRUE(editor->rosterRulesPanel->isVisibleTo(editor));
  EXPECT_FALSE(editor->detailsPanel->isVisibleTo(editor));

  // Leaving the editor records its page in the history, and going back builds a new editor from
  // that entry, so the old pointer is not used again.
  shell.manager->openLeagueInfoScreen(false);
  RunDeferredDeletes();
  shell.manager->BackSlotClicked();
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), LeagueEditScreen::kScreenId);
  EXPECT_EQ(static_cast<LeagueEditScreen*>(shell.manager->currentScreen.data())->page, 1);

  // The right is withdrawn while the editor is open, so the history still leads to it but must not
  // bring it back.
  manager->commissioner = false;
  shell.manager->openLeagueInfoScreen(false);
  RunDeferredDeletes();
  shell.manager->BackSlotClicked();
  RunDeferredDeletes();
  EXPECT_NE(shell.CurrentId(), LeagueEditScreen::kScreenId);
}

// Without a world the editor opens with SAVE disabled, and its slots do nothing.
TEST(LeagueEditEmpty, OpensWithoutALeague) {
  FixtureWorld world;
  ResetSelection();
  ScopedContentArea area(1024, 533);
  QWidget window;
  // Declared after the window, so it is destroyed first and takes itself out of the window's
  // children; the window would otherwise delete an object on the stack.
  LeagueEditScreen screen(&window);
  window.show();
  EXPECT_FALSE(screen.saveButton->isEnabled());
  EXPECT_FALSE(screen.expandButton->isEnabled());
  // These calls have no result to compare: they have to return without a league to work on. The
  // page switch below works all the same.
  screen.saveSlot();
  screen.generateScheduleSlot();
  screen.add_team_slot(0);
  screen.openRulesWidget();
  EXPECT_TRUE(screen.rosterRulesPanel->isVisibleTo(&screen));
}

// The editor's pages drawn with the built skin at 1280 x 768 and 1024 x 768; with VKR_SHOTS_DIR
// set, written there as "leagueedit_<page>_<w>x<h>.png".
TEST(LeagueEditGallery, TheLeagueAndRulesPages) {
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    w.manager->commissioner = true;
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    g_CurrentLeague = static_cast<quint16>(w.leagues.north->id);
    // The window stands for the content area alone, so the top bar's height is taken off and the
    // content starts at 0.
    ScopedContentArea area(size.width(), size.height() - kUpperAreaHeight);
    g_ContentTop = 0;
    QWidget window;
    window.setObjectName(QStringLiteral("MainWindow"));
    window.resize(size.width(), size.height() - kUpperAreaHeight);
    auto* screen = new LeagueEditScreen(&window);
    window.show();
    for (const auto& [page, name] : {std::pair<int, const char*>{0, "league"}, {1, "rules"}, {3, "finances"}}) {
      // Sets the page directly and redraws, without the slots that open pages; pending layout and
      // paint events are then run before the picture is taken.
      screen->page = quint16(page);
      screen->updateScreen();
      QApplication::processEvents();
      SaveGalleryShot(window.grab().toImage(), QStringLiteral("leagueedit_%1").arg(QLatin1String(name)));
    }
    // Deleted while the world and the selection still stand; a deleted child leaves its parent's
    // list, so the window won't delete it again.
    delete screen;
    ResetSelection();
  }
}

}  // namespace
