/*
 * Tests the world screen, which shows one row per nation in the order of g_NationList. The world
 * has to be ready before the screen is built, because the constructor fills the table and counts
 * what belongs to each nation, and a later updateScreen shows those same counts again.
 */
#include "ui/screens/team/worldscreen.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/fixture_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/textformat.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

TEST(WorldScreen, OneRowPerNationWithItsCountsAndZeroForNone) {
  FixtureWorld world;
  world.BuildStandardWorld();
  // The list's size before the additions is the index of Homeland, and so also its row; Emptyland
  // follows at first + 1.
  const int first = g_NationList.size();
  world.AddContinent(QStringLiteral("Atlantis"));
  world.AddNation(QStringLiteral("Homeland"), QStringLiteral("HOM"), 1234567, quint16(g_ContinentList.size() - 1));
  world.AddNation(QStringLiteral("Emptyland"), QStringLiteral("EMP"), 10, 0);
  const CState* state = world.AddState(first, QStringLiteral("North"), QStringLiteral("NO"), 800);
  const CCity* city = world.AddCity(state->id, QStringLiteral("Port"), 9);
  CLeague* league = world.AddLeague(QStringLiteral("Home League"));
  league->isFullLeague = true;
  league->nationIndex = quint16(first);
  // The team is tied to Homeland through its city, whose state belongs to that nation.
  world.AddTeam(league->id)->city = city->id;

  ShellHarness shell;
  // QPointer does not own the screen; it is handed to the manager as its parent.
  QPointer<WorldScreen> screen = new WorldScreen(shell.manager);
  ASSERT_EQ(screen->table->topLevelItemCount(), g_NationList.size());
  const QTreeWidgetItem* home = screen->table->topLevelItem(first);
  EXPECT_EQ(home->text(0), QStringLiteral("Homeland"));
  EXPECT_EQ(home->text(1), QStringLiteral("HOM"));
  EXPECT_EQ(home->text(3), QStringLiteral("Atlantis"));
  EXPECT_EQ(home->text(4), ConvertNumberToGroupedString(1234567));
  EXPECT_EQ(home->text(6), QStringLiteral("1"));
  EXPECT_EQ(home->text(7), QStringLiteral("1"));
  EXPECT_EQ(home->text(8), QStringLiteral("0"));
  EXPECT_EQ(home->data(WorldScreen::kIdColumn, Qt::DisplayRole).toInt(), g_NationList[first]->id);
  const QTreeWidgetItem* empty = screen->table->topLevelItem(first + 1);
  for (int column : {6, 7, 8}) EXPECT_EQ(empty->text(column), QStringLiteral("0")) << column;
  EXPECT_EQ(empty->text(5), QStringLiteral("No"));

  // A refresh fills again without counting; a click opens nothing.
  world.AddTeam(league->id)->city = city->id;
  screen->updateScreen();
  // A new count would give 2 here, since a second team has just been added.
  EXPECT_EQ(screen->table->topLevelItem(first)->text(7), QStringLiteral("1"));
  screen->OpenNationSlot(screen->table->topLevelItem(first), 0);
  EXPECT_EQ(screen->table->topLevelItemCount(), g_NationList.size());
}

TEST(WorldScreen, AnEmptyWorldGivesAnEmptyTable) {
  FixtureWorld world;
  ShellHarness shell;
  QPointer<WorldScreen> screen = new WorldScreen(shell.manager);
  EXPECT_EQ(screen->table->topLevelItemCount(), g_NationList.size());
  // The id column is the last one, so the column count is its index plus one.
  EXPECT_EQ(screen->table->columnCount(), WorldScreen::kIdColumn + 1);
}

}  // namespace
