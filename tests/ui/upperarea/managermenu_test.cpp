/*
 * Checks a popup of manager actions: which buttons it shows, where they sit, which are enabled,
 * what a click emits and when the popup takes a team's colours. The tests set the world, selection
 * or settings first and build the menu afterwards, so the state under test is the one found at
 * construction. One test instead keeps a popup open inside the top bar, changes the world and
 * sends a refresh signal. Screen width and selection are globals, so the fixture puts them back
 * after each test.
 */
#include "ui/upperarea/managermenu.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The standard world (its manager runs northA) in a window 1280 pixels wide.
class ManagerMenuWorld : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the old width is saved before the body
  // overwrites the global, and world is complete when w is built from it.
  ManagerMenuWorld() : savedWidth(g_ScreenWidth), w(world.BuildStandardWorld()) { g_ScreenWidth = 1280; }
  ~ManagerMenuWorld() override {
    g_ScreenWidth = savedWidth;
    ResetSelection();
  }

  quint16 savedWidth;
  ScopedSettings settings;
  FixtureWorld world;
  StandardWorld w;
};

// The texts of the buttons the popup shows, in creation order.
QStringList ShownButtons(const ManagerMenu& menu) {
  QStringList shown;
  // The menu itself is not shown in these tests, so isVisible() would be false for all its
  // children. isVisibleTo() asks whether the button would appear if the menu did, which leaves out
  // just the hidden ones.
  for (const QPushButton* b : menu.findChildren<QPushButton*>())
    if (b->isVisibleTo(&menu)) shown << b->text();
  return shown;
}

}  // namespace

TEST_F(ManagerMenuWorld, ASingleManagerGameShowsOnlyManagerOptionsUnderBasics) {
  ManagerMenu menu(nullptr);
  EXPECT_EQ(menu.objectName(), QStringLiteral("menu_popup_bg"));
  // 425 + 850 = 1275, so the popup ends five pixels short of the 1280 pixel window set by the
  // fixture.
  EXPECT_EQ(menu.geometry(), QRect(425, 34, 850, 110));
  EXPECT_EQ(ShownButtons(menu), (QStringList{"Manager Options", "Available Jobs", "Owner Confidence", "Hall of Fame",
                                             "GM Leaders", "Explore Game World", "Resign from Team"}));
  QStringList headers;
  for (const QLabel* l : menu.findChildren<QLabel*>(QStringLiteral("upperAreaText"))) headers << l->text();
  EXPECT_EQ(headers, (QStringList{"BASICS", "YOUR JOB", "INFO + TOOLS"}));
  // The other buttons keep their places.
  EXPECT_EQ(menu.managerOptionsButton->geometry(), QRect(8, 30, 135, 17));
  EXPECT_EQ(menu.ownerConfidenceButton->geometry(), QRect(153, 45, 115, 17));
  EXPECT_EQ(menu.resignButton->geometry(), QRect(293, 75, 125, 17));
  // findChildren ignores visibility, so this also covers the buttons hidden in a single-manager
  // game.
  for (const QPushButton* b : menu.findChildren<QPushButton*>())
    EXPECT_EQ(b->objectName(), QStringLiteral("upperAreaButton"));
}

TEST_F(ManagerMenuWorld, SeveralManagersShowTheirToolsAndOnlyACommissionerManagesThem) {
  world.Sim().MultipleManagers = true;
  // The menu is built anew in each pass because the commissioner flag is changed before
  // construction.
  for (const bool commissioner : {false, true}) {
    w.manager->commissioner = commissioner;
    ManagerMenu menu(nullptr);
    // An ordinary manager sees all three buttons too; the difference lies only in whether the one
    // for managing GMs can be pressed.
    for (QPushButton* b : {menu.selectGmButton, menu.manageGmsButton, menu.onlineLeagueButton})
      EXPECT_TRUE(b->isVisibleTo(&menu)) << b->text().toStdString();
    EXPECT_EQ(menu.manageGmsButton->geometry(), QRect(8, 60, 135, 17));
    EXPECT_EQ(menu.manageGmsButton->isEnabled(), commissioner);
    EXPECT_TRUE(menu.selectGmButton->isEnabled());
  }
}

// The job buttons need a manager whose team index names a team.
TEST_F(ManagerMenuWorld, TheJobButtonsNeedAManagerWithATeam) {
  // -1 and 999 are different failures: -1 means no team, while 999 looks like an index but names
  // no team in this world. A check for negative numbers alone would let 999 through.
  const struct {
    qint32 team;
    bool shown;
  } cases[] = {{w.leagues.northA->id, true}, {-1, false}, {999, false}};
  for (const auto& c : cases) {
    w.manager->SetTeam(c.team);
    ManagerMenu menu(nullptr);
    EXPECT_EQ(menu.ownerConfidenceButton->isVisibleTo(&menu), c.shown) << c.team;
    EXPECT_EQ(menu.resignButton->isVisibleTo(&menu), c.shown) << c.team;
  }
  // With no current manager at all the menu must still build, with the team action hidden and the
  // commissioner action disabled.
  g_CurrentManager = kNoManager;
  ManagerMenu menu(nullptr);
  EXPECT_FALSE(menu.resignButton->isVisibleTo(&menu));
  EXPECT_FALSE(menu.manageGmsButton->isEnabled());
}

// A resignation while the popup is open: the top bar's refresh signal reaches the popup.
TEST_F(ManagerMenuWorld, AnOpenPopupFollowsAResignation) {
  auto bar = std::make_unique<UpperArea>(nullptr);
  bar->OpenManagerMenu();
  // The cast gives null if another kind of popup is open, and the assertion below then ends the
  // test before the pointer is used.
  auto* menu = qobject_cast<ManagerMenu*>(bar->openPopup.data());
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->resignButton->isVisibleTo(menu));
  w.manager->SetTeam(-1);
  // Sender and receiver share a thread, so the slot has run when emit returns. The same menu
  // pointer is read before and after, which shows that the popup is updated in place and not
  // replaced.
  emit bar->updateManagerMenu();
  EXPECT_FALSE(menu->resignButton->isVisibleTo(menu));
  EXPECT_FALSE(menu->ownerConfidenceButton->isVisibleTo(menu));
}

TEST_F(ManagerMenuWorld, EachButtonAsksForItsPageWithoutTheHistoryFlag) {
  world.Sim().MultipleManagers = true;
  // click() does nothing on a disabled button, so without the commissioner flag the "gms" entry
  // would be missing from the log.
  w.manager->commissioner = true;
  ManagerMenu menu(nullptr);
  QStringList calls;
  // Makes a slot that logs a name and its bool. The name is captured by value because the slot
  // outlives this call; calls can be a reference because the list lives as long as the test. A
  // false flag is logged as 0, as in "options 0".
  auto flag = [&](const char* what) {
    return [&calls, what](bool h) { calls << QStringLiteral("%1 %2").arg(what).arg(h); };
  };
  QObject::connect(&menu, &ManagerMenu::openManagerOptionsScreen, flag("options"));
  QObject::connect(&menu, &ManagerMenu::openBoardConfidenceScreen, flag("owner"));
  QObject::connect(&menu, &ManagerMenu::openJobOffersScreen, flag("jobs"));
  QObject::connect(&menu, &ManagerMenu::openHofScreen,
                   [&](bool h, int view) { calls << QStringLiteral("hof %1 %2").arg(h).arg(view); });
  QObject::connect(&menu, &ManagerMenu::openGmLeaderboardsScreen, flag("leaders"));
  QObject::connect(&menu, &ManagerMenu::openWorldScreen, flag("world"));
  QObject::connect(&menu, &ManagerMenu::openQuestionDialog,
                   [&](int id) { calls << QStringLiteral("question %1").arg(id); });
  QObject::connect(&menu, &ManagerMenu::openSelectGmDialog, flag("select"));
  QObject::connect(&menu, &ManagerMenu::openAddRemoveGmsDialog, [&] { calls << QStringLiteral("gms"); });
  QObject::connect(&menu, &ManagerMenu::openCreateTeamFileDialog, [&] { calls << QStringLiteral("online"); });
  // Buttons are clicked in creation order, so the expected list fixes that order as well as the
  // signals and their arguments.
  for (QPushButton* b : menu.findChildren<QPushButton*>()) b->click();
  EXPECT_EQ(calls, (QStringList{"options 0", "select 0", "gms", "online", "jobs 0", "owner 0", "hof 0 0", "leaders 0",
                                "world 0", "question 7"}));
}

TEST_F(ManagerMenuWorld, TakesTheSelectedTeamsColoursOnlyWhenTeamColoursAreOn) {
  CTeam* team = w.leagues.southA;  // not the manager's own team
  team->secondaryColor = QColor(255, 0, 0);
  team->textColor = QColor(Qt::white);
  // [BGCOLOR] becomes the team's secondary colour with alpha 100 and [TEXTCOLOR] its text colour
  // in hex, so red and white give rgba(255,0,0,100) and #ffffff.
  settings.settings.style_upper_area_menu =
      QStringLiteral("#menu_popup_bg { background: [BGCOLOR]; color: [TEXTCOLOR]; }");
  // Both conditions are needed: with the setting off, or with no team selected, the sheet is empty
  // rather than the template with its placeholders left in.
  const struct {
    int selected;
    bool colors;
    const char* sheet;
  } cases[] = {
      {team->id, true, "#menu_popup_bg { background: rgba(255,0,0,100); color: #ffffff; }"},
      {team->id, false, ""},
      {-1, true, ""},
  };
  for (const auto& c : cases) {
    g_SelectedTeam = c.selected;
    settings.settings.team_colors = c.colors;
    ManagerMenu menu(nullptr);
    EXPECT_EQ(menu.styleSheet(), QLatin1String(c.sheet)) << c.selected << " " << c.colors;
  }
}
