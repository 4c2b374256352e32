// The top bar's LOAD TEMPLATE menu on the tactics screens.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <cstring>

#include "fixtures/fixture_world.h"
#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

// On the tactics screen the menu lists the offered templates by name; an entry sends the
// template's id, and the team then plays the template's settings and zones. The game plan hides
// the button.
TEST(TacticTemplateMenu, LoadsTheChosenTemplateIntoTheTeam) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  g_CurrentManager = quint16(w.manager->id);
  CTeam* team = w.leagues.northA;
  g_SelectedTeam = team->id;
  world.AddTacticTemplate(QStringLiteral("Computer's own"))->category = 8;
  world.AddTacticTemplate(QStringLiteral("Trap"));
  CTacticTemplate* box = world.AddTacticTemplate(QStringLiteral("Box"));
  box->settings[kTacticSettingCount - 1] = 0;
  box->zoneTable[ZoneCell(3, 2, 1)] = 19;
  std::memset(team->zoneTable, 0, sizeof(team->zoneTable));

  QList<int> sent;
  QObject::connect(shell.bar, &UpperArea::SelectTacticTemplate, [&sent](int id) { sent << id; });
  shell.manager->openTacticScreen(false);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), TacticsScreen::kScreenId);
  QMenu* menu = shell.bar->templateMenu;
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Trap"));
  EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Box"));
  EXPECT_FALSE(shell.bar->templateButton->isHidden());
  EXPECT_TRUE(shell.bar->templateButton->isEnabled());

  menu->actions().at(1)->trigger();
  EXPECT_EQ(sent, QList<int>{2});
  EXPECT_EQ(std::memcmp(team->tacticSettings, box->settings, sizeof(TacticSettings)), 0);
  EXPECT_EQ(std::memcmp(team->zoneTable, box->zoneTable, sizeof(ZoneTable)), 0);

  shell.manager->openTacticDepthChartsScreen(false);
  RunDeferredDeletes();
  EXPECT_TRUE(shell.bar->templateButton->isHidden());
  EXPECT_TRUE(menu->actions().isEmpty());
}
