/*
 * Drives a BaseScreen directly, with key codes, synthetic Qt events and plain method calls, and
 * checks its answers through return values, signal counters and globals. Most tests build the
 * small fixture below, with one stub screen as the current one; the relay test takes a full shell
 * harness instead. Content geometry, text entry, history position and the manager list are
 * process-wide globals, so a test sets the values it depends on before acting and clears or
 * restores several of them at its end.
 */
#include "ui/shell/basescreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <functional>

#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/playerpopuplabel.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"

namespace {
// Counts updateScreen calls, which lets a test tell a refresh of the current screen from a
// shortcut that opens another one. SaveToHistory is empty, so the stub itself records nothing in
// the history.
class PlainScreen : public ScreenBase {
 public:
  PlainScreen(QWidget* parent, ScreenId id) : ScreenBase(parent, id) {}
  void SaveToHistory() override {}
  void updateScreen() override { ++refreshes; }
  int refreshes = 0;
};

// A screen manager with its top bar and one current screen.
struct Manager {
  // The screen size goes into the globals before the bar and the screen are built. Both are
  // created with manager as parent, and the fixture never deletes them itself.
  explicit Manager(ScreenId screenId) : manager(nullptr) {
    g_ScreenWidth = 1280;
    g_ScreenHeight = 768;
    manager.upperArea = new UpperArea(&manager);
    manager.upperArea->setGeometry(0, 0, 1280, kUpperAreaHeight);
    screen = new PlainScreen(&manager, screenId);
    manager.currentScreen = screen;
  }
  // A test that ends with a field still focused would otherwise leave shortcuts silenced for the
  // next one.
  ~Manager() { g_TextEntryActive = 0; }
  BaseScreen manager;
  PlainScreen* screen;
};

// Delivers the event synchronously to the field, so no active window or real keyboard focus is
// needed. sendEvent does not take ownership, hence the event on the stack.
void Focus(QWidget* field, QEvent::Type type, Qt::FocusReason reason) {
  QFocusEvent event(type, reason);
  QApplication::sendEvent(field, &event);
}
}  // namespace

TEST(Shortcuts, TypingInAFieldSilencesThem) {
  Manager m(ScreenId::kManagerNews);
  int deleted = 0;
  QObject::connect(&m.manager, &BaseScreen::deleteNews, [&] { ++deleted; });
  auto* edit = new LineEdit(m.screen);
  Focus(edit, QEvent::FocusIn, Qt::MouseFocusReason);
  EXPECT_EQ(g_TextEntryActive, 1);
  // The same three keys are accepted after FocusOut below, so the refusal here can only come from
  // the focused field.
  for (int key : {int(Qt::Key_F1), int(Qt::Key_Space), int(Qt::Key_Delete)})
    EXPECT_FALSE(m.manager.HandleShortcutKey(key)) << key;
  EXPECT_EQ(deleted, 0);  // Delete while typing deletes no news item

  Focus(edit, QEvent::FocusOut, Qt::MouseFocusReason);
  EXPECT_EQ(g_TextEntryActive, 0);
  EXPECT_TRUE(m.manager.HandleShortcutKey(Qt::Key_Delete));
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(m.manager.HandleShortcutKey(Qt::Key_F1));
  EXPECT_TRUE(m.manager.HandleShortcutKey(Qt::Key_Space));
}

// The game-day flag of each row is what leaves the keys alone on its screen; the simulation
// screens take only Escape.
TEST(Shortcuts, EveryGameDayRowOfTheCatalogueLeavesTheKeysAlone) {
  Manager m(ScreenId::kRoster);
  int gameDay = 0;
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    // Only the id changes while the stub stays the same object, so the answer must depend on the
    // id and not on the screen's class.
    m.screen->screenId = row->id;
    const bool escapeOnly = row->id == ScreenId::kSim || row->id == ScreenId::kTransferCenter;
    EXPECT_EQ(m.manager.HandleShortcutKey(Qt::Key_Left), !row->gameDay && !escapeOnly) << row->className;
    EXPECT_EQ(IsGameDayScreen(row->id), row->gameDay) << row->className;
    if (row->gameDay) ++gameDay;
  }
  EXPECT_EQ(gameDay, 6);  // the preview, the game, its tactics, line-up, report and statistics
  EXPECT_FALSE(IsGameDayScreen(ScreenId::kNoScreen));
}

TEST(Shortcuts, RefreshTheScreenAlreadyShownAndStayQuietWhenBlocked) {
  Manager m(ScreenId::kRoster);
  EXPECT_TRUE(m.manager.HandleShortcutKey(Qt::Key_F1));  // the roster screen is current: refreshed
  EXPECT_EQ(m.screen->refreshes, 1);
  EXPECT_TRUE(m.manager.HandleShortcutKey(Qt::Key_F2));  // another screen: opened by the top bar
  EXPECT_EQ(m.screen->refreshes, 1);
  EXPECT_FALSE(m.manager.HandleShortcutKey(Qt::Key_A));

  m.screen->screenId = ScreenId::kGame;  // game-day screens leave the keys alone
  EXPECT_FALSE(m.manager.HandleShortcutKey(Qt::Key_F1));
  // Back to an id that accepts F1, so that the next refusal is due to the dialog alone.
  m.screen->screenId = ScreenId::kRoster;
  m.manager.currentDialog = new BaseDialog(&m.manager, 100, 100, QString(), QString(), QString(), QString(), QString());
  EXPECT_FALSE(m.manager.HandleShortcutKey(Qt::Key_F1));
  // Nothing else resets currentDialog, yet F2 is accepted further down: a destroyed dialog must
  // stop blocking by itself.
  delete m.manager.currentDialog;
  // A game of two managers between turns: no shortcut until one of them has the turn.
  const QList<CPersonal*> saved = g_HumanManagerList;
  // Two null entries suffice, as the case needs a list of two and no manager on turn.
  g_HumanManagerList = {nullptr, nullptr};
  g_CurrentManager = kNoManager;
  EXPECT_FALSE(m.manager.HandleShortcutKey(Qt::Key_F2));
  g_HumanManagerList = saved;
  EXPECT_TRUE(m.manager.HandleShortcutKey(Qt::Key_F2));
  m.manager.currentScreen = nullptr;
  EXPECT_FALSE(m.manager.HandleShortcutKey(Qt::Key_F1));
}

TEST(ScreenManager, ContentAreaFollowsTheTopBar) {
  Manager m(ScreenId::kHome);
  g_UpperAreaHeight = kUpperAreaHeight;
  m.manager.show();
  // Top and height must add up to 768 in either state: kUpperAreaHeight plus the remainder with
  // the bar shown, 0 plus 768 with it hidden.
  EXPECT_EQ(m.manager.SetUpperAreaVisible(true), 1280);
  EXPECT_EQ(g_ContentTop, int(kUpperAreaHeight));
  EXPECT_EQ(g_ContentHeight, 768 - int(kUpperAreaHeight));
  m.manager.SetUpperAreaVisible(false);
  EXPECT_EQ(g_ContentTop, 0);
  EXPECT_EQ(g_ContentHeight, 768);
  m.manager.UpdateContentArea();
  EXPECT_EQ(g_ContentHeight, 768 - int(kUpperAreaHeight));  // the reserved room, not the bar's
  EXPECT_EQ(g_ContentWidth, 1280);
}

TEST(ScreenManager, MouseBackAndForwardStopAtTheEnds) {
  Manager m(ScreenId::kHome);
  ClearScreenHistory();
  int back = 0;
  int next = 0;
  QObject::connect(&m.manager, &BaseScreen::BackSlotClicked, [&] { ++back; });
  QObject::connect(&m.manager, &BaseScreen::NextSlotClicked, [&] { ++next; });
  auto press = [&](Qt::MouseButton button) {
    // Sent straight to the manager, so no child widget under the point can take the press first.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(&m.manager, &event);
  };
  press(Qt::BackButton);
  press(Qt::ForwardButton);
  EXPECT_EQ(back, 0);
  EXPECT_EQ(next, 0);
  // Only the two counters are set, no entries. With top 3, position 1 has a neighbour on both
  // sides, while position 2 is already the last, so forward stays silent there.
  g_HistoryTop = 3;
  g_HistoryPos = 1;
  press(Qt::BackButton);
  press(Qt::ForwardButton);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(next, 1);
  g_HistoryPos = 2;
  press(Qt::ForwardButton);
  EXPECT_EQ(next, 1);
  ClearScreenHistory();
}

TEST(ScreenManager, NoPopupWithoutAPlayer) {
  Manager m(ScreenId::kHome);
  // Neither an index without a player behind it nor a negative one may create the popup, whichever
  // flag is passed.
  m.manager.OpenPlayerPopup(7, false);
  m.manager.OpenPlayerPopup(-1, true);
  EXPECT_FALSE(m.manager.playerPopup);
}

// The top bar's commands for the current screen (the ACTION menu's entries) reach the screen
// manager's signals of the same names, which the screens listen to.
TEST(ScreenManager, TheTopBarsScreenCommandsAreRelayed) {
  ShellHarness shell;
  UpperArea* bar = shell.bar;
  BaseScreen* m = shell.manager;
  // std::function hides the differing signal types, so one loop can run all rows.
  struct Relay {
    const char* name;
    std::function<void()> emitOnBar;
    std::function<QMetaObject::Connection(std::function<void()>)> listen;
  };
  // Turns a signal into a function that connects a counter to it. The inner lambda takes no
  // parameters, so Qt drops the signal's arguments and setTeamControlToHuman(true) fits the same
  // row type as clearLines(); the argument values are therefore not compared.
  auto on = [m](auto signal) {
    return [m, signal](std::function<void()> count) { return QObject::connect(m, signal, [count] { count(); }); };
  };
  const Relay relays[] = {
      {"updateOfficeScreen", [bar] { emit bar->updateOfficeScreen(); }, on(&BaseScreen::updateOfficeScreen)},
      {"updateSimMenu", [bar] { emit bar->updateSimMenu(); }, on(&BaseScreen::updateSimMenu)},
      {"openSaveTacticsDialog", [bar] { emit bar->openSaveTacticsDialog(); }, on(&BaseScreen::openSaveTacticsDialog)},
      {"openExportTacticsDialog", [bar] { emit bar->openExportTacticsDialog(); },
       on(&BaseScreen::openExportTacticsDialog)},
      {"setTeamControlToHuman", [bar] { emit bar->setTeamControlToHuman(true); },
       on(&BaseScreen::setTeamControlToHuman)},
      {"clearLines", [bar] { emit bar->clearLines(); }, on(&BaseScreen::clearLines)},
      {"askAssistant", [bar] { emit bar->askAssistant(); }, on(&BaseScreen::askAssistant)},
      {"setupOrg", [bar] { emit bar->setupOrg(); }, on(&BaseScreen::setupOrg)},
      {"deleteNews", [bar] { emit bar->deleteNews(); }, on(&BaseScreen::deleteNews)},
      {"nextNews", [bar] { emit bar->nextNews(); }, on(&BaseScreen::nextNews)},
      {"prevNews", [bar] { emit bar->prevNews(); }, on(&BaseScreen::prevNews)},
      {"SelectTacticTemplate", [bar] { emit bar->SelectTacticTemplate(3); }, on(&BaseScreen::SelectTacticTemplate)},
  };
  for (const Relay& relay : relays) {
    int received = 0;
    const QMetaObject::Connection listening = relay.listen([&received] { ++received; });
    relay.emitOnBar();
    // The slot holds a reference to this iteration's counter, so it must be disconnected before
    // the counter goes out of scope. Expecting exactly 1 catches a lost relay (0) as well as a
    // doubled connection (2).
    QObject::disconnect(listening);
    EXPECT_EQ(received, 1) << relay.name;
  }
}
