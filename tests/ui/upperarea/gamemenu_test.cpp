/*
 * Builds the game popup of the top bar under different world states and checks its layout, its
 * signals, its save report and its team colours. The fixture sets up the standard world and a 1280
 * pixel window. Each test then changes globals such as g_ScreenWidth, the NewGame flag or
 * g_Database before it constructs a GameMenu, because the expectations are about the state found
 * at construction. Record turns the menu's signals into strings in one list, so a test can click
 * buttons and compare the whole sequence at once.
 */
#include "ui/upperarea/gamemenu.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "world/records/database/database.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The standard world in a window `width` pixels wide; the window width comes back afterwards.
class GameMenuWorld : public ::testing::Test {
 protected:
  GameMenuWorld() : savedWidth(g_ScreenWidth), w(world.BuildStandardWorld()) { g_ScreenWidth = 1280; }
  ~GameMenuWorld() override {
    // The body runs while the world still exists. The colour test leaves g_SelectedTeam at its
    // last row's value, so the selection is reset here as well as the width.
    g_ScreenWidth = savedWidth;
    ResetSelection();
  }

  // What the menu asks of the top bar, in order.
  void Record(GameMenu& menu) {
    // The lambdas keep a pointer to the fixture's list, which outlives the local menu; the
    // connections end with the menu.
    QStringList* log = &calls;
    QObject::connect(&menu, &GameMenu::OpenProgressBar,
                     [log](int steps) { *log << QStringLiteral("open %1").arg(steps); });
    QObject::connect(&menu, &GameMenu::CloseProgressBar, [log] { *log << QStringLiteral("close"); });
    // The ordered list gets just the word "message"; the five arguments go to a separate field,
    // where a later dialog overwrites them.
    QObject::connect(&menu, &GameMenu::openMessageDialog,
                     [this](QString title, QString text, QString ok, QString cancel, QString help) {
                       calls << QStringLiteral("message");
                       message = QStringList{title, text, ok, cancel, help};
                     });
    QObject::connect(&menu, &GameMenu::openSaveAsDialog, [log] { *log << QStringLiteral("save as"); });
    QObject::connect(&menu, &GameMenu::openSaveQuickstartDialog, [log] { *log << QStringLiteral("quickstart"); });
    QObject::connect(&menu, &GameMenu::openGameSettingsScreen, [log](bool history, int page) {
      *log << QStringLiteral("settings %1 %2").arg(history).arg(page);
    });
    QObject::connect(&menu, &GameMenu::openStartScreenFromGame, [log] { *log << QStringLiteral("start"); });
    QObject::connect(&menu, &GameMenu::openCreateTeamFileDialog, [log] { *log << QStringLiteral("team files"); });
    QObject::connect(&menu, &GameMenu::CloseGame, [log] { *log << QStringLiteral("exit"); });
  }

  quint16 savedWidth;
  ScopedSettings settings;
  FixtureWorld world;
  // Filled by world.BuildStandardWorld() in the initialiser list, so world has to stay declared
  // above it.
  StandardWorld w;
  QStringList calls;
  QStringList message;
};

int LeftOf(const QToolButton* button) { return button->geometry().x(); }

}  // namespace

// Buttons are 90 wide and start 100 apart from x = 8. A fresh game puts quickstart at 208 and
// pushes settings to 308; several managers put the online button before exit, so exit moves from
// 508 to 608 when both hold.
TEST_F(GameMenuWorld, ShownButtonsStandInOneRowAndHiddenOnesLeaveNoGap) {
  const struct {
    bool fresh;
    bool several;
    int settingsX;
    int startX;
    int onlineX;  // -1: hidden
    int exitX;
  } cases[] = {
      {true, false, 308, 408, -1, 508},
      {true, true, 308, 408, 508, 608},
      {false, false, 208, 308, -1, 408},
      {false, true, 208, 308, 408, 508},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("fresh %1, several managers %2").arg(c.fresh).arg(c.several).toStdString());
    world.Sim().NewGame = c.fresh;
    world.Sim().MultipleManagers = c.several;
    GameMenu menu(nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("menu_popup_bg"));
    EXPECT_EQ(menu.geometry(), QRect(425, 34, 850, 110));
    EXPECT_EQ(menu.saveButton->geometry(), QRect(8, 30, 90, 70));
    EXPECT_EQ(LeftOf(menu.saveAsButton), 108);
    // The menu itself is not shown, so isVisible() would be false for its children; isVisibleTo
    // asks whether a button would show together with the menu.
    EXPECT_EQ(menu.quickstartButton->isVisibleTo(&menu), c.fresh);
    if (c.fresh) {
      EXPECT_EQ(LeftOf(menu.quickstartButton), 208);
    }
    EXPECT_EQ(LeftOf(menu.settingsButton), c.settingsX);
    EXPECT_EQ(LeftOf(menu.startScreenButton), c.startX);
    EXPECT_EQ(menu.onlineLeagueButton->isVisibleTo(&menu), c.onlineX >= 0);
    if (c.onlineX >= 0) {
      EXPECT_EQ(LeftOf(menu.onlineLeagueButton), c.onlineX);
    }
    EXPECT_EQ(LeftOf(menu.exitButton), c.exitX);
    // findChildren also returns the hidden buttons, so they must meet the same style. Save-as is
    // enabled only with gameOpen set, so this loop needs an open game too.
    for (QToolButton* b : menu.findChildren<QToolButton*>()) {
      EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
      EXPECT_EQ(b->iconSize(), QSize(54, 44));
      EXPECT_TRUE(b->isEnabled());
    }
  }
}

// A narrow window cannot hold the full row at 100 pixels a button: the row is squeezed so that
// every shown button stays whole inside the popup, none over another.
TEST_F(GameMenuWorld, ANarrowWindowKeepsTheWholeRowInsideThePopup) {
  g_ScreenWidth = 1024;
  for (const bool several : {false, true}) {
    world.Sim().NewGame = true;
    world.Sim().MultipleManagers = several;
    GameMenu menu(nullptr);
    QList<QToolButton*> row;
    // Listed from left to right; the filter keeps that order, so the last entry is the exit
    // button.
    for (QToolButton* b : {menu.saveButton, menu.saveAsButton, menu.quickstartButton, menu.settingsButton,
                           menu.startScreenButton, menu.onlineLeagueButton, menu.exitButton})
      if (b->isVisibleTo(&menu)) row << b;
    ASSERT_EQ(row.size(), several ? 7 : 6);
    // QRect::right() is x + width - 1, so this leaves at least 7 free pixel columns at the popup's
    // edge.
    EXPECT_LE(row.last()->geometry().right(), menu.width() - 8) << several;
    for (int i = 1; i < row.size(); ++i) EXPECT_LT(row[i - 1]->geometry().right(), row[i]->x()) << several << i;
    EXPECT_GE(row.first()->width(), 75);
  }
}

TEST_F(GameMenuWorld, TheButtonsAskForTheirDialogsAndScreens) {
  world.Sim().NewGame = true;
  world.Sim().MultipleManagers = true;
  g_GameFolders.gameOpen = false;
  // The temporary menu lives until the end of the statement, long enough to read its button.
  EXPECT_FALSE(GameMenu(nullptr).saveAsButton->isEnabled());  // no open game to copy
  g_GameFolders.gameOpen = true;
  GameMenu menu(nullptr);
  Record(menu);
  menu.saveAsButton->click();
  menu.quickstartButton->click();
  menu.settingsButton->click();
  menu.startScreenButton->click();
  menu.onlineLeagueButton->click();
  menu.exitButton->click();
  EXPECT_EQ(calls, (QStringList{"save as", "quickstart", "settings 0 0", "start", "team files", "exit"}));
}

// The progress is closed before the failure message is asked for, and a failed save still closes
// it.
TEST_F(GameMenuWorld, ASaveOpensAndClosesOneProgressAndReportsAFailure) {
  ASSERT_TRUE(g_Database);
  {
    GameMenu menu(nullptr);
    Record(menu);
    menu.saveButton->click();
    EXPECT_EQ(calls, (QStringList{"open 15", "close"}));
  }

  // A game whose name cannot be a folder: the save fails and says why.
  DATABASE* game = g_Database;
  DATABASE unsaveable(QStringLiteral("bad/name.lg"));
  g_Database = &unsaveable;
  // The list collects across menus, so it is emptied before each new one.
  calls.clear();
  {
    GameMenu menu(nullptr);
    Record(menu);
    menu.saveButton->click();
    EXPECT_EQ(calls, (QStringList{"open 15", "close", "message"}));
    ASSERT_EQ(message.size(), 5);
    EXPECT_EQ(message[0], QStringLiteral("Error!"));
    EXPECT_TRUE(message[1].startsWith(QStringLiteral("The game could not be saved:\n")));
    EXPECT_GT(message[1].size(), QStringLiteral("The game could not be saved:\n").size());  // the reason
    EXPECT_EQ(message[2], QStringLiteral("OK"));
  }

  // No open game at all.
  g_Database = nullptr;
  calls.clear();
  {
    GameMenu menu(nullptr);
    Record(menu);
    menu.saveButton->click();
    EXPECT_EQ(calls, (QStringList{"open 15", "close", "message"}));
  }
  // The global must leave the local database before that object is destroyed at the end of this
  // function.
  g_Database = game;
}

// Both [BGCOLOR] marks become the secondary colour with alpha 100 and [TEXTCOLOR] becomes the text
// colour as a hex name. Without a valid team or with the setting off, the sheet is empty rather
// than the raw template.
TEST_F(GameMenuWorld, TakesTheSelectedTeamsColoursOnlyWhenTeamColoursAreOn) {
  CTeam* team = w.leagues.northB;
  team->secondaryColor = QColor(255, 0, 0);
  team->textColor = QColor(Qt::white);
  settings.settings.style_upper_area_menu = QStringLiteral("A [BGCOLOR] B [TEXTCOLOR] C [BGCOLOR]");
  const struct {
    int selected;
    bool colors;
    const char* sheet;
  } cases[] = {
      {team->id, true, "A rgba(255,0,0,100) B #ffffff C rgba(255,0,0,100)"},
      {team->id, false, ""},
      {-1, true, ""},
      {999, true, ""},  // an index that names no team
  };
  for (const auto& c : cases) {
    g_SelectedTeam = c.selected;
    settings.settings.team_colors = c.colors;
    GameMenu menu(nullptr);
    EXPECT_EQ(menu.styleSheet(), QLatin1String(c.sheet)) << c.selected << " " << c.colors;
  }
}
