// The top bar's four popups: one at a time, the highlight of its button, the relays of its
// requests; and a picture of each over the home screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/gamemenu.h"
#include "ui/upperarea/managermenu.h"
#include "ui/upperarea/simmenu.h"
#include "ui/upperarea/teamleaguemenu.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The standard world under a top bar 1280 pixels wide; its manager's team northA is selected.
class PopupWorld : public ::testing::Test {
 protected:
  // The bar is created last, so that screen width, selected team, team colours and button style
  // are already in place when it is built.
  PopupWorld() : savedWidth(g_ScreenWidth), w(world.BuildStandardWorld()) {
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
    g_SelectedTeam = w.leagues.northA->id;
    w.leagues.northA->secondaryColor = QColor(0x0B, 0x3D, 0x91);
    w.leagues.northA->textColor = QColor(Qt::white);
    settings.settings.style_upper_area_menu_button = QStringLiteral("QPushButton { background: [BGCOLOR]; }");
    bar = std::make_unique<UpperArea>(nullptr);
  }
  ~PopupWorld() override {
    // The bar and its popups must be gone while the world and settings still exist. Members would
    // be destroyed only after this body, so the bar is reset by hand and pending deletes are run
    // at once.
    bar.reset();
    RunDeferredDeletes();
    g_ScreenWidth = savedWidth;
    ResetSelection();
  }

  // The style a highlighted button should carry: the button template filled with northA's colours
  // at alpha 100. It is worked out at each call, so it follows the current setting.
  QString Highlight() const {
    return UpperArea::TeamColoredStyle(settings.settings.style_upper_area_menu_button, *w.leagues.northA, 100);
  }
  // The order matters: a button's place here equals the bar's activeMenu number, so game is 0,
  // league 1, manager 2 and play 3.
  QList<QPushButton*> MenuButtons() const {
    return {bar->gameButton, bar->leagueButton, bar->managerButton, bar->playButton};
  }
  // What reached the screen manager through the bar's signals, in order.
  void RecordBar() {
    // The connections belong to this bar and end with it. Call this once, before the action to be
    // checked, as a second call would log each signal twice.
    UpperArea* b = bar.get();
    // Holds the fixture pointer. The [=] slots below copy this helper, so they can still write to
    // calls after RecordBar has returned.
    auto add = [this](const QString& text) { calls << text; };
    QObject::connect(b, &UpperArea::openGameSettingsScreen,
                     [=](bool h, int page) { add(QStringLiteral("settings %1 %2").arg(h).arg(page)); });
    QObject::connect(b, &UpperArea::openStartScreenFromGame, [=] { add(QStringLiteral("start")); });
    QObject::connect(b, &UpperArea::openSaveAsDialog, [=] { add(QStringLiteral("save as")); });
    QObject::connect(b, &UpperArea::openSelectGmDialog, [=](bool r) { add(QStringLiteral("select %1").arg(r)); });
    QObject::connect(b, &UpperArea::openSaveQuickstartDialog, [=] { add(QStringLiteral("quickstart")); });
    QObject::connect(b, &UpperArea::openCreateTeamFileDialog, [=] { add(QStringLiteral("team files")); });
    QObject::connect(b, &UpperArea::openAddRemoveGmsDialog, [=] { add(QStringLiteral("gms")); });
    QObject::connect(b, &UpperArea::CloseGame, [=] { add(QStringLiteral("exit")); });
    QObject::connect(b, &UpperArea::OpenProgressBar, [=](int n) { add(QStringLiteral("progress %1").arg(n)); });
    QObject::connect(b, &UpperArea::CloseProgressBar, [=] { add(QStringLiteral("progress closed")); });
    // Only the title is logged; the other four texts are ignored, so the tests do not depend on
    // their wording.
    QObject::connect(b, &UpperArea::openMessageDialog, [=](QString title, QString, QString, QString, QString) {
      add(QStringLiteral("message ") + title);
    });
    QObject::connect(b, &UpperArea::openManagerOptionsScreen,
                     [=](bool h) { add(QStringLiteral("options %1").arg(h)); });
    QObject::connect(b, &UpperArea::openBoardConfidenceScreen, [=](bool h) { add(QStringLiteral("owner %1").arg(h)); });
    QObject::connect(b, &UpperArea::openJobOffersScreen, [=](bool h) { add(QStringLiteral("jobs %1").arg(h)); });
    QObject::connect(b, &UpperArea::openHofScreen,
                     [=](bool h, int view) { add(QStringLiteral("hof %1 %2").arg(h).arg(view)); });
    QObject::connect(b, &UpperArea::openGmLeaderboardsScreen,
                     [=](bool h) { add(QStringLiteral("leaders %1").arg(h)); });
    QObject::connect(b, &UpperArea::openWorldScreen, [=](bool h) { add(QStringLiteral("world %1").arg(h)); });
    QObject::connect(b, &UpperArea::openQuestionDialog, [=](int id) { add(QStringLiteral("question %1").arg(id)); });
    QObject::connect(b, &UpperArea::progressWorld, [=](int code) { add(QStringLiteral("advance %1").arg(code)); });
    QObject::connect(b, &UpperArea::openGameScreen, [=] { add(QStringLiteral("game")); });
    QObject::connect(b, &UpperArea::openGamePreviewScreen, [=] { add(QStringLiteral("preview")); });
    QObject::connect(b, &UpperArea::openSimToDateDialog, [=] { add(QStringLiteral("to date")); });
    QObject::connect(b, &UpperArea::updateMainScreen, [=](bool f) { add(QStringLiteral("main %1").arg(f)); });
    QObject::connect(b, &UpperArea::openRosterScreen,
                     [=](bool h, int mode) { add(QStringLiteral("roster %1 %2").arg(h).arg(mode)); });
    QObject::connect(b, &UpperArea::updateSubButtons, [=](int page) { add(QStringLiteral("sub %1").arg(page)); });
    QObject::connect(b, &UpperArea::openComplexMenu, [=](int page) { add(QStringLiteral("complex %1").arg(page)); });
    QObject::connect(b, &UpperArea::openLeagueHomeScreen,
                     [=](bool h) { add(QStringLiteral("league home %1").arg(h)); });
    QObject::connect(b, &UpperArea::openTeamHomeScreen, [=](bool h) { add(QStringLiteral("team home %1").arg(h)); });
  }

  quint16 savedWidth;
  ScopedSettings settings;
  FixtureWorld world;
  StandardWorld w;
  std::unique_ptr<UpperArea> bar;
  QStringList calls;
};

}  // namespace

TEST_F(PopupWorld, PlayThenManagerReplacesThePlayPopup) {
  settings.settings.team_colors = true;
  bar->OpenSimMenu();
  // A QPointer turns null when its widget is deleted, which lets the test tell a popup that is
  // merely closed from one that is gone.
  const QPointer<QWidget> play = bar->openPopup.data();
  ASSERT_TRUE(qobject_cast<SimMenu*>(play));
  EXPECT_EQ(play->objectName(), QStringLiteral("UpperAreaMenu"));
  // With this attribute, closing a popup also schedules its deletion, so the bar need not delete
  // the old one itself.
  EXPECT_TRUE(play->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(play->isVisibleTo(bar.get()));

  bar->OpenManagerMenu();
  EXPECT_FALSE(play->isVisibleTo(bar.get()));  // closed at once, deleted with the next event loop pass
  // Runs the scheduled deletion now. Before this call the old popup is hidden but still exists,
  // and it would be counted by the child search below.
  RunDeferredDeletes();
  EXPECT_FALSE(play);
  ASSERT_TRUE(qobject_cast<ManagerMenu*>(bar->openPopup.data()));
  EXPECT_EQ(bar->openPopup->parentWidget(), bar.get());
  // Both kinds of popup carry this object name, so a count of one shows that the old popup has
  // left the bar.
  EXPECT_EQ(bar->findChildren<QWidget*>(QStringLiteral("UpperAreaMenu")).size(), 1);
  EXPECT_EQ(bar->activeMenu, 2);
  EXPECT_EQ(bar->managerButton->styleSheet(), Highlight());
  // The play button had the highlight a moment ago, so this also checks that opening another popup
  // takes it away again.
  for (QPushButton* other : {bar->gameButton, bar->leagueButton, bar->playButton})
    EXPECT_EQ(other->styleSheet(), bar->menuButtonStyle) << other->text().toStdString();
}

TEST_F(PopupWorld, EachButtonOpensItsPopupAndTakesTheHighlight) {
  // Pointers to the bar's open methods let one loop run the same checks on all four popups.
  const struct {
    void (UpperArea::*open)();
    int menu;
    const char* className;
  } cases[] = {
      {&UpperArea::OpenGameMenu, 0, "GameMenu"},
      {&UpperArea::OpenLeagueMenu, 1, "TeamLeagueMenu"},
      {&UpperArea::OpenManagerMenu, 2, "ManagerMenu"},
      {&UpperArea::OpenSimMenu, 3, "SimMenu"},
  };
  // The popups are not closed between cases, so each opening after the first also replaces the one
  // before, including the step from play back to game when the second pass starts.
  for (const bool colors : {true, false}) {
    settings.settings.team_colors = colors;
    for (const auto& c : cases) {
      SCOPED_TRACE(QStringLiteral("%1, team colours %2").arg(QLatin1String(c.className)).arg(colors).toStdString());
      (bar.get()->*c.open)();
      ASSERT_TRUE(bar->openPopup);
      EXPECT_STREQ(bar->openPopup->metaObject()->className(), c.className);
      EXPECT_EQ(bar->openPopup->objectName(), QStringLiteral("UpperAreaMenu"));
      EXPECT_EQ(bar->activeMenu, c.menu);
      // Three outcomes: a button whose popup is not open has the bar's plain style, the open one
      // has the team highlight with colours on, and an empty sheet with colours off.
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(MenuButtons()[i]->styleSheet(), i != c.menu ? bar->menuButtonStyle
                                                  : colors    ? Highlight()
                                                              : QString())
            << i;
    }
  }
  // Without a selected team the highlight is the empty style sheet as well.
  settings.settings.team_colors = true;
  g_SelectedTeam = -1;
  bar->OpenGameMenu();
  EXPECT_EQ(bar->gameButton->styleSheet(), QString());
}

TEST_F(PopupWorld, PlayTwiceGivesAFreshPopupThatAloneReachesTheBar) {
  RecordBar();
  bar->OpenSimMenu();
  // Must be a QPointer, because this popup is deleted later in the test and the check at the end
  // asks whether that has happened.
  const QPointer<SimMenu> first = qobject_cast<SimMenu*>(bar->openPopup.data());
  ASSERT_TRUE(first);
  bar->OpenSimMenu();
  auto* second = qobject_cast<SimMenu*>(bar->openPopup.data());
  ASSERT_TRUE(second);
  // The first popup still exists here, so its address cannot have been reused and the comparison
  // is meaningful.
  EXPECT_NE(second, first.data());
  // The first one, closed but not yet deleted, no longer talks to the bar nor hears it.
  ASSERT_TRUE(first);
  // Both popups are asked to advance, a week on the old one and a month on the new. Only the
  // month's -3 may arrive; a connection left on the old popup would add a second entry.
  first->simWeekSlot();
  second->simMonthSlot();
  EXPECT_EQ(calls, QStringList{QStringLiteral("advance -3")});
  // The same in the other direction: the bar's signal disables the buttons of the new popup and
  // leaves the old one's as they were.
  emit bar->disableSimMenu();
  EXPECT_TRUE(first->nextWeekButton->isEnabled());
  EXPECT_FALSE(second->nextWeekButton->isEnabled());
  RunDeferredDeletes();
  EXPECT_FALSE(first);
  // The late deletion of the first popup must not clear the state that now belongs to the second.
  EXPECT_EQ(bar->activeMenu, 3);
}

TEST_F(PopupWorld, TheGameAndManagerPopupsRelayTheirRequests) {
  // These three settings turn on the optional buttons. A disabled button ignores click(), so its
  // request would be missing from the lists below.
  world.Sim().NewGame = true;
  world.Sim().MultipleManagers = true;
  w.manager->commissioner = true;
  RecordBar();
  bar->OpenGameMenu();
  auto* game = qobject_cast<GameMenu*>(bar->openPopup.data());
  ASSERT_TRUE(game);
  // The save button is left out here, because it runs a real save and is tried on its own below.
  for (QToolButton* b : {game->saveAsButton, game->quickstartButton, game->settingsButton, game->startScreenButton,
                         game->onlineLeagueButton, game->exitButton})
    b->click();
  // These two requests are sent straight from the popup, which tests the relay through the bar
  // without needing a button.
  emit game->openSelectGmDialog(true);
  emit game->openAddRemoveGmsDialog();
  EXPECT_EQ(calls,
            (QStringList{"save as", "quickstart", "settings 0 0", "start", "team files", "exit", "select 1", "gms"}));

  // A failed save: one progress pair, then the message.
  calls.clear();
  // With no database the save must fail. The pointer is put back straight after the click and
  // before the checks, so a failed check cannot leave the world without it.
  DATABASE* open = g_Database;
  g_Database = nullptr;
  game->saveButton->click();
  g_Database = open;
  // The progress bar must be closed before the message appears, and it must be closed on the
  // failure path too.
  EXPECT_EQ(calls, (QStringList{"progress 15", "progress closed", "message Error!"}));

  calls.clear();
  bar->OpenManagerMenu();
  auto* manager = qobject_cast<ManagerMenu*>(bar->openPopup.data());
  ASSERT_TRUE(manager);
  // The clicks now pass through the bar, and what arrives must keep the same order and arguments
  // as the popup sends.
  for (QPushButton* b : manager->findChildren<QPushButton*>()) b->click();
  EXPECT_EQ(calls, (QStringList{"options 0", "select 0", "gms", "team files", "jobs 0", "owner 0", "hof 0 0",
                                "leaders 0", "world 0", "question 7"}));
}

TEST_F(PopupWorld, ThePlayAndTeamPopupsRelayTheirRequestsAndHearTheBar) {
  RecordBar();
  bar->OpenSimMenu();
  auto* play = qobject_cast<SimMenu*>(bar->openPopup.data());
  ASSERT_TRUE(play);
  // The slots are called directly in place of clicks. The advance code tells the spans apart: a
  // year is logged as -4, a month as -3.
  play->simYearSlot();
  play->simToDateSlot();
  emit play->openGameScreen();
  emit play->openGamePreviewScreen();
  emit play->openMessageDialog(QStringLiteral("Attention!"), QString(), QString(), QString(), QString());
  EXPECT_EQ(calls, (QStringList{"advance -4", "to date", "game", "preview", "message Attention!"}));
  // The bar passes its own enable and disable signals down to the open popup, the reverse of the
  // requests checked above.
  emit bar->disableSimMenu();
  EXPECT_FALSE(play->nextMonthButton->isEnabled());
  emit bar->enableSimMenu();
  EXPECT_TRUE(play->nextMonthButton->isEnabled());
  // A reload restyles the popup: team colours switched on meanwhile now show.
  settings.settings.team_colors = true;
  settings.settings.style_upper_area_menu = QStringLiteral("#UpperAreaMenu { background: [BGCOLOR]; }");
  // Changing the settings alone does not touch an open popup; it keeps its empty sheet until the
  // reload signal arrives.
  EXPECT_EQ(play->styleSheet(), QString());
  emit bar->ReloadSimMenu();
  // The fixture's colour 0x0B, 0x3D, 0x91 is 11, 61, 145 in decimal, followed by the alpha of 100.
  EXPECT_EQ(play->styleSheet(), QStringLiteral("#UpperAreaMenu { background: rgba(11,61,145,100); }"));

  settings.settings.team_colors = false;
  bar->OpenLeagueMenu();
  auto* team = qobject_cast<TeamLeagueMenu*>(bar->openPopup.data());
  ASSERT_TRUE(team);
  // Emptied after the popup has opened, so that anything sent while it was being set up does not
  // count.
  calls.clear();
  emit team->openLeagueHome(false);
  emit team->openTeamHome(false);
  // Sent without an argument, it reaches the log as "main 0", so the bar passes on false.
  emit team->updateMainScreen();
  emit team->openComplexMenu(2);
  emit team->updateSubButtons(4);
  emit team->updateUpperAreaButtons();  // not relayed
  EXPECT_EQ(calls, (QStringList{"league home 0", "team home 0", "main 0", "complex 2", "sub 4"}));
  // This one changes the bar itself instead of being logged. The team's id is the third argument
  // and the rest are -1; afterwards the bar shows kind 2 with that team's id.
  emit team->updateUpperArea(-1, -1, w.leagues.southB->id, -1, -1);
  EXPECT_EQ(bar->shownKind, 2);
  EXPECT_EQ(bar->shownIndex, w.leagues.southB->id);
  // The bar's reload request refreshes the popup, which ends by asking for the sub-buttons.
  calls.clear();
  emit bar->ReloadTeamLeaueMenu();
  // Checks only that the request is among those sent, because a refresh may cause others as well.
  EXPECT_TRUE(calls.contains(QStringLiteral("sub -1")));
}

// After a game is created the TEAM + LEAGUE popup is open and highlighted on the manager's team.
TEST(PopupShell, ACreatedGameOpensTheTeamAndLeaguePopup) {
  ScopedSettings settings;
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  UpperArea* bar = shell.bar;
  ASSERT_TRUE(qobject_cast<TeamLeagueMenu*>(bar->openPopup.data()));
  EXPECT_EQ(bar->activeMenu, 1);
  // The test selects nothing itself, so both the team and its league must have been set on the way
  // into the game.
  EXPECT_EQ(g_SelectedTeam, w.leagues.northA->id);
  EXPECT_EQ(g_CurrentLeague, w.leagues.north->id);
  for (QPushButton* other : {bar->gameButton, bar->managerButton, bar->playButton})
    EXPECT_EQ(other->styleSheet(), bar->menuButtonStyle);
}

// Each popup over the home screen of the fixture's human team, with every optional button on
// (a fresh game of several managers, the manager a commissioner). With VKR_SHOTS_DIR set, each
// is written there as "popup_<name>_<width>x<height>.png".
TEST(PopupGallery, EachPopupOverTheHome) {
  // Empty when the variable is not set. The popups are then still laid out, drawn and checked, but
  // no file is written.
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  const struct {
    const char* name;
    void (UpperArea::*open)();
    bool rowsChecked;  // whether each shown child must lie whole inside the popup
  } popups[] = {
      {"game", &UpperArea::OpenGameMenu, true},
      {"league", &UpperArea::OpenLeagueMenu, false},
      {"manager", &UpperArea::OpenManagerMenu, true},
      {"play", &UpperArea::OpenSimMenu, false},
  };
  // World, settings and shell are built afresh for each size, so nothing from the wide run carries
  // over to the narrow one.
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    CTeam* own = w.leagues.northA;
    own->primaryColor = QColor(0x0B, 0x3D, 0x91);
    own->secondaryColor = QColor(0x0B, 0x3D, 0x91);
    own->textColor = QColor(Qt::white);
    world.AddScheduleGame(w.leagues.north, WorldDate(), w.leagues.northB->id, own->id);
    world.Sim().NewGame = true;
    world.Sim().MultipleManagers = true;
    w.manager->commissioner = true;
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    ScopedSettings settings;
    // Loads the skin's real button styles, since the size checks below depend on them. The
    // settings guard is created first so that it covers this change, and team colours are switched
    // on afterwards so that the read cannot undo them.
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    settings.settings.team_colors = true;

    ShellHarness shell(size.width(), size.height());
    // isVisible() below is true only if every parent up to the window is shown, unlike the
    // isVisibleTo() used with the bars that have no window.
    shell.manager->show();
    shell.EnterGame();
    UpperArea* bar = shell.bar;
    bar->UpdateUpperAreaInfo(-1, -1, own->id, -1, -1);
    for (const auto& p : popups) {
      SCOPED_TRACE(QStringLiteral("%1 at %2").arg(QLatin1String(p.name)).arg(size.width()).toStdString());
      (bar->*p.open)();
      // Removes the previous popup before the measurements and the picture, so that only the
      // current one is present.
      RunDeferredDeletes();
      QWidget* popup = bar->openPopup;
      ASSERT_TRUE(popup);
      EXPECT_TRUE(popup->isVisible());
      // right() is the last column inside the widget, left + width - 1. In a window 1280 wide that
      // may be at most 1279, at 1024 at most 1023.
      EXPECT_LE(popup->geometry().right(), size.width() - 1);
      for (const QWidget* child : popup->findChildren<QWidget*>()) {
        // A child's geometry is relative to its own parent, so only direct children can be
        // compared with the popup's rectangle. Hidden ones are skipped because their place does
        // not matter.
        if (!p.rowsChecked || !child->isVisibleTo(popup) || child->parentWidget() != popup) continue;
        EXPECT_TRUE(popup->rect().contains(child->geometry())) << child->objectName().toStdString();
        if (const auto* tool = qobject_cast<const QToolButton*>(child)) {  // the caption is not cut
          const QFontMetrics metrics(tool->font());
          // A caption may have several lines, and each is measured alone. Four pixels of the width
          // are kept free: a button 100 wide may hold lines of up to 96.
          for (const QString& line : tool->text().split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), tool->width() - 4) << line.toStdString();
        }
      }
      const QImage picture = shell.manager->grab().toImage();
      // The picture must have exactly the window's size, which also shows that the shell was not
      // stretched by its contents.
      ASSERT_EQ(picture.size(), size);
      if (!shots.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(shots));
        // The game popup at the first size becomes popup_game_1280x768.png. A later run with the
        // same folder overwrites it.
        EXPECT_TRUE(picture.save(QDir(shots).filePath(
            QStringLiteral("popup_%1_%2x%3.png").arg(QLatin1String(p.name)).arg(size.width()).arg(size.height()))));
      }
    }
  }
}
