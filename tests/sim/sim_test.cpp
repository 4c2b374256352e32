/*
 * Pins down what a simulation object holds when it is built and what ResetWorld does to one
 * already in use. The helpers compare per-side tables with empty slots; the fresh-object test and
 * the reset test share them, so both states must agree on those tables. The reset tests first
 * dirty the fields and global lists, then reset, then separate the restored values from the kept
 * ones.
 */
#include "sim/sim.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/halloffame.h"
#include "world/records/store/worldlists.h"

namespace {
// Every slot of both sides of a per-side table is empty.
template <int N>
void ExpectEmpty(const char* name, CPlayer* const (&table)[2][N]) {
  for (int side = 0; side < 2; ++side)
    for (int slot = 0; slot < N; ++slot) EXPECT_EQ(table[side][slot], nullptr) << name << side << slot;
}

// An ASSERT failure in here leaves only this helper, so the calling test goes on with its later
// checks.
void ExpectTwoEmptySides(const CSim& sim) {
  ExpectEmpty("ForwardLines", sim.ForwardLines);
  ExpectEmpty("DefenceLines", sim.DefenceLines);
  ExpectEmpty("PowerPlayLines", sim.PowerPlayLines);
  ExpectEmpty("PowerPlay4Lines", sim.PowerPlay4Lines);
  ExpectEmpty("PenaltyKillLines", sim.PenaltyKillLines);
  ExpectEmpty("PenaltyKill3Lines", sim.PenaltyKill3Lines);
  ExpectEmpty("FourOnFourLines", sim.FourOnFourLines);
  ExpectEmpty("ExtraAttackers", sim.ExtraAttackers);
  // The size comes first because the loop below would pass without a single check on an empty
  // list.
  ASSERT_EQ(sim.ShootoutShooters.size(), 2);
  for (const auto& side : sim.ShootoutShooters)
    EXPECT_EQ(side, QList<CPlayer*>({nullptr, nullptr, nullptr, nullptr, nullptr}));
  ASSERT_EQ(sim.OnIce.size(), 2);
  for (const auto& side : sim.OnIce) EXPECT_EQ(side, QList<qint32>({0, 0, 0, 0, 0, 0}));
}
}  // namespace

TEST(Sim, FreshObjectHasItsTablesSetUp) {
  CSim sim;
  EXPECT_EQ(sim.ZoneCounters, QList<qint32>(QVector<qint32>(20, 0).toList()));
  // Kept out of the shared helper because ResetWorld leaves this table as it was, while a new
  // object must have it empty.
  ExpectEmpty("OnIcePlayers", sim.OnIcePlayers);
  ExpectTwoEmptySides(sim);
  // Six settings of fifteen slots per side: zone entry 1, checking 2, shot/pass 1, physical 1,
  // risk 2, tempo 2.
  const qint16 expected[6] = {1, 2, 1, 1, 2, 2};
  // The table is flat, ordered by side, then setting, then slot: side 1, setting 2, slot 3 is (1 *
  // 6 + 2) * 15 + 3 = 123, and the last index is 179.
  for (int side = 0; side < 2; ++side)
    for (int setting = 0; setting < 6; ++setting)
      for (int slot = 0; slot < 15; ++slot)
        ASSERT_EQ(sim.LineTactics[(side * 6 + setting) * 15 + slot], expected[setting]) << side << setting << slot;
  for (int m = 0; m < kEngineMultipliers; ++m) EXPECT_EQ(sim.EngineMultipliers[m], 1.0) << m;
}

TEST(Sim, ConstructingAgainKeepsOneEntryPerZoneInTheChooserTables) {
  // Both objects fill the same global tables, so a constructor that appended without clearing
  // would leave two entries per zone.
  CSim first;
  CSim second;
  EXPECT_EQ(ZoneTableA.size(), kRinkZones);
  EXPECT_EQ(ZoneTableB.size(), kRinkZones);
}

// Every restored field is first given a value other than the one expected after the reset, so a
// field the reset skipped shows up.
TEST(Sim, ResetWorldRestoresResetValuesAndKeepsTheRest) {
  FixtureWorld world;
  CSim& sim = *g_CSim;
  CPlayer* somePlayer = reinterpret_cast<CPlayer*>(&sim);  // only compared, never used
  sim.Date = QDate(2031, 2, 3);
  sim.Season = 2030;
  sim.GameMode = 2;
  sim.PlayerPeakAge = 30;
  sim.PhysicalPeakAge = 30;
  sim.AutosaveFrequency = 3;
  sim.HistoricalDraftRookies = false;
  sim.HistoricalAutoExpand = true;
  sim.MultipleManagers = true;
  sim.SigningsPerDay = 4;
  sim.StartSeason = 2020;
  sim.NewGame = true;
  sim.HomeGameplanId = 7;
  sim.IgnoreGames = false;
  sim.CommentaryEnabled = false;
  sim.FaceGenerationEnabled = false;
  sim.NoBeardFrequency = 50;
  sim.ScenarioEndFlag = true;
  sim.FtpServer = QStringLiteral("ftp.example.org");
  sim.ColumnLayouts.layouts[0] = {1, 2, 3};
  sim.ActiveZones[3][4][5] = 17;
  sim.Game = reinterpret_cast<CGame*>(somePlayer);
  sim.PuckZone = 5;
  sim.PreviousPuckZone = 5;
  sim.ZoneCounters[3] = 9;
  sim.OnIcePlayers[0][2] = somePlayer;
  sim.ForwardLines[0][0] = somePlayer;
  // Leaves one side in the list, so the reset has to rebuild both and not just blank the slots.
  sim.ShootoutShooters.removeLast();
  sim.EngineMultipliers[kMultiplierTempo] = 0.33;

  // Repeated so that a reset which appends to its lists shows: the 20 zone counters would grow
  // with each pass.
  for (int close = 0; close < 3; ++close) sim.ResetWorld();

  EXPECT_EQ(sim.Date, QDate(2014, 8, 15));
  EXPECT_EQ(sim.Season, 2014);
  EXPECT_EQ(sim.GameMode, 0);
  EXPECT_EQ(sim.PlayerPeakAge, 25);
  EXPECT_EQ(sim.PhysicalPeakAge, 24);
  EXPECT_EQ(sim.AutosaveFrequency, 1);
  EXPECT_TRUE(sim.HistoricalDraftRookies);
  EXPECT_FALSE(sim.MultipleManagers);
  EXPECT_EQ(sim.SigningsPerDay, 0);
  EXPECT_EQ(sim.StartSeason, 0);
  EXPECT_FALSE(sim.NewGame);
  EXPECT_EQ(sim.HomeGameplanId, -1);
  EXPECT_EQ(sim.PreviousPuckZone, 11);
  EXPECT_EQ(sim.ZoneCounters.size(), 20);
  // With the size also 20, this proves every counter is zero, including the 9 stored at index 3.
  EXPECT_EQ(sim.ZoneCounters.count(0), 20);
  ExpectTwoEmptySides(sim);

  // Kept by the reset.
  EXPECT_TRUE(sim.HistoricalAutoExpand);
  EXPECT_FALSE(sim.IgnoreGames);
  EXPECT_FALSE(sim.CommentaryEnabled);
  EXPECT_FALSE(sim.FaceGenerationEnabled);
  EXPECT_EQ(sim.NoBeardFrequency, 50);
  EXPECT_TRUE(sim.ScenarioEndFlag);
  EXPECT_EQ(sim.FtpServer, QStringLiteral("ftp.example.org"));
  EXPECT_EQ(sim.ColumnLayouts.layouts[0], QList<quint16>({1, 2, 3}));
  EXPECT_EQ(sim.ActiveZones[3][4][5], 17);
  EXPECT_EQ(sim.Game, reinterpret_cast<CGame*>(somePlayer));
  EXPECT_EQ(sim.PuckZone, 5);
  EXPECT_EQ(sim.OnIcePlayers[0][2], somePlayer);
  // A reset object therefore differs from a new one, whose multipliers are all 1.0.
  EXPECT_EQ(sim.EngineMultipliers[kMultiplierTempo], 0.33);
}

TEST(Sim, ResetWorldEmptiesTheTablesALoadAppendsTo) {
  FixtureWorld world;
  g_CSim->SigningQueue = {4, 5, 6};
  g_EthnicityFaceTable.append({100, 200, 300, 200, 200});
  g_HallOfFame->inductees = {12, 2019};
  // The counts are stored apart from the lists, here 1 beside a list of two values, so emptying a
  // list does not bring its count to zero.
  g_HallOfFame->inducteeCount = 1;
  g_HallOfFame->nominees = {3};
  g_HallOfFame->extraList1 = {1};
  g_HallOfFame->extraCount = 1;
  g_HallOfFame->extraList2 = {2};
  g_HallOfFame->yearsRetired = 5;

  g_CSim->ResetWorld();

  EXPECT_TRUE(g_CSim->SigningQueue.isEmpty());
  EXPECT_TRUE(g_EthnicityFaceTable.isEmpty());
  EXPECT_TRUE(g_HallOfFame->inductees.isEmpty());
  EXPECT_TRUE(g_HallOfFame->nominees.isEmpty());
  EXPECT_TRUE(g_HallOfFame->extraList1.isEmpty());
  EXPECT_TRUE(g_HallOfFame->extraList2.isEmpty());
  EXPECT_EQ(g_HallOfFame->inducteeCount, 0);
  EXPECT_EQ(g_HallOfFame->extraCount, 0);
  EXPECT_EQ(g_HallOfFame->yearsRetired, 5);  // the rules belong to the next load or new game
}
