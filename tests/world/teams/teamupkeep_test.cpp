/*
 * Checks a team's upkeep in small fixture worlds: the payroll budget, the table of draft picks,
 * dissolving and several lookups. Each test builds its own world, sets the fields a rule depends
 * on, calls the team's method and compares what it leaves or returns. For the picks, one helper
 * reads the team's table back and another builds the years and rounds it should hold.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/upkeep_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

struct PickTable {
  QList<int> years;
  QList<int> rounds;
};

// Reads the team's table by column: 0 is the year, 1 the round and 2 the id of the owning team.
// The owner is checked here for each pick, so a table with a traded pick fails when read through
// this helper.
PickTable Picks(const CTeam& team) {
  PickTable t;
  for (int i = 0; i < team.draftPickCount; ++i) {
    t.years << team.GetDraftPicks(i, 0);
    t.rounds << team.GetDraftPicks(i, 1);
    EXPECT_EQ(team.GetDraftPicks(i, 2), team.id);
  }
  return t;
}

// The rounds 1..r of each year from `first`, four years.
PickTable Expected(int first, int rounds) {
  PickTable t;
  for (int year = first; year < first + 4; ++year)
    for (int round = 1; round <= rounds; ++round) {
      t.years << year;
      t.rounds << round;
    }
  return t;
}

// The payroll cost of this season is the player expenses of a team without players.
TEST(PayrollBudget, RaiseByPayrollBandAndMarket) {
  struct Case {
    qint32 payroll;
    quint16 market;
    qint32 lowest;
    qint32 highest;
  } cases[] = {
      {999999, 0, 1230000, 1330000},      // first row: 999,999 + 225,000 + up to 100,000
      {1000000, 0, 1350000, 1350000},     // second row: 1,900,000 and more, held at 1.35 x
      {50000000, 2, 54000000, 57000000},  // last row: 4,000,000 + up to 3,000,000
      {50000000, 7, 54000000, 57000000},  // an unknown market counts as 1.0
      {0, 5, 0, 0},                       // nothing paid: 1.35 x 0
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    CTeam* team = world.AddTeam(world.AddLeague(QStringLiteral("Budget League"))->id);
    team->market = c.market;
    team->playerExpenses = c.payroll;
    // The budget has a random part, so the bounds must hold for several seeds. The team isn't
    // rebuilt in between: the second and third call start from the budget the one before left, and
    // that must not push the result out of range.
    for (quint32 seed : {1u, 2u, 3u}) {
      RandSeedValue(seed);
      team->UpdatePayrollBudget();
      EXPECT_GE(team->payrollBudget, c.lowest) << c.payroll << " market " << c.market;
      EXPECT_LE(team->payrollBudget, c.highest) << c.payroll << " market " << c.market;
    }
  }
}

TEST(PayrollBudget, HistoricalWorldScalesTheLeagueBudgetAndCoversThePayroll) {
  struct Case {
    quint16 market;
    qint32 payroll;
    bool withLeague;
    qint32 expected;
  } cases[] = {
      {2, 1000000, true, 3000000},   // the league's 3,000,000
      {5, 1000000, true, 3600000},   // x 1.2
      {6, 1000000, true, 1050000},   // an unknown market gives 0, then 1.05 x the payroll
      {2, 4000000, true, 4200000},   // the payroll above the budget: 1.05 x it
      {2, 1000000, false, 2500000},  // no league: the old budget stays
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    // This mode takes the budget from the league and the market. The results are exact, such as
    // 3,000,000 x 1.2 = 3,600,000 for market 5, so the checks need no seed and no range.
    g_WorldState->GameMode = kHistoricalWorld;
    CLeague* league = world.AddLeague(QStringLiteral("History League"));
    league->basePayrollBudget = 3000000;
    CTeam* team = world.AddTeam(c.withLeague ? league->id : -1);
    team->market = c.market;
    team->playerExpenses = c.payroll;
    // The old budget differs from each result that a league gives, so a call that wrote nothing
    // would show. Without a league it has to stay.
    team->payrollBudget = 2500000;
    team->UpdatePayrollBudget();
    EXPECT_EQ(team->payrollBudget, c.expected) << "market " << c.market << ", payroll " << c.payroll;
  }
}

TEST(DraftPickTable, FourYearsOfEveryRoundAndFittingToOtherRounds) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Pick League"));
  CTeam* team = world.AddTeam(league->id);
  team->InitDraftPicks(false);
  EXPECT_EQ(team->draftPickCount, 0) << "no draft, no picks";

  CDraft* draft = world.AddDraftOn(QDate(2015, 6, 27), 7, 1, {team->id});
  // The draft is found through the league's index, so it must be linked before the picks are set
  // up. Its year 2015 becomes the first year, and 4 years x 7 rounds make 28 picks.
  league->draftIndex = draft->id;
  team->InitDraftPicks(false);
  EXPECT_EQ(team->draftPickCount, 28);
  PickTable picks = Picks(*team);
  EXPECT_EQ(picks.years, Expected(2015, 7).years);
  EXPECT_EQ(picks.rounds, Expected(2015, 7).rounds);
  // With true the table starts one year later and runs from 2016 to 2019.
  team->InitDraftPicks(true);
  EXPECT_EQ(Picks(*team).years, Expected(2016, 7).years);

  draft->rounds = 5;
  team->UpdateDraftPickRounds();
  picks = Picks(*team);
  EXPECT_EQ(team->draftPickCount, 20);
  EXPECT_EQ(picks.years, Expected(2016, 5).years);
  EXPECT_EQ(picks.rounds, Expected(2016, 5).rounds);

  // Growing adds rounds 6 to 9 inside each year and not at the end of the table, since the order
  // stays by year, then by round: 4 x 9 = 36.
  draft->rounds = 9;
  team->UpdateDraftPickRounds();
  picks = Picks(*team);
  EXPECT_EQ(team->draftPickCount, 36);
  EXPECT_EQ(picks.years, Expected(2016, 9).years);
  EXPECT_EQ(picks.rounds, Expected(2016, 9).rounds);

  team->SetDraftPicksDirect(0, team->id + 1);  // a traded pick keeps its owner
  team->UpdateDraftPickRounds();
  EXPECT_EQ(team->GetDraftPicks(0, 2), team->id + 1);

  league->draftIndex = -1;
  team->UpdateDraftPickRounds();
  EXPECT_EQ(team->draftPickCount, 36) << "without a draft nothing changes";
}

TEST(TeamUpkeep, DissolvedTeamEmptiesItsListsButKeepsItsPlayers) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  CTeam* team = w.org.team;
  CPlayer* player = w.roster.first();
  team->draftList << player;
  team->protectionList << player;
  team->signingNeeds = {3, 1};
  team->signingNeedsCount = 1;
  team->forwardLines = QVector<qint32>(12, player->id);
  team->idTable = {1, 2};
  team->Dissolve();
  EXPECT_FALSE(team->active);
  for (const QList<CPlayer*>* list : {&team->draftList, &team->protectionList, &team->franchiseRoster, &team->goalies})
    EXPECT_TRUE(list->isEmpty());
  EXPECT_EQ(team->signingNeedsCount, 0);
  EXPECT_TRUE(team->forwardLines.isEmpty());
  EXPECT_TRUE(team->idTable.isEmpty());
  // The player still points at the dissolved team by both ids, so dissolving a team doesn't
  // release its players.
  EXPECT_EQ(player->team, team->id);
  EXPECT_EQ(player->franchiseTeamId, team->id);
}

TEST(TeamUpkeep, LookupsOfNameHistoryDraftListAndReports) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  CTeam* team = w.org.team;
  team->nickname = QStringLiteral("Owls");
  EXPECT_EQ(team->GetNameWithLeague(), QStringLiteral("Organisation (ORG)"));
  team->alwaysNickname = true;
  EXPECT_EQ(team->GetNameWithLeague(), QStringLiteral("Owls (ORG)"));
  team->league = -1;
  EXPECT_EQ(team->GetNameWithLeague(), QStringLiteral("Owls"));

  auto* entry = new CTeamHistoryEntry();
  entry->season = 2013 + 65536;  // compared in its low 16 bits
  team->history << entry;
  EXPECT_EQ(team->GetHistoryEntry(2013), entry);
  EXPECT_EQ(team->GetHistoryEntry(2012), nullptr);

  CPlayer* first = w.roster.at(0);
  CPlayer* second = w.roster.at(1);
  team->draftList = {first, second};
  // Positions count from 1, which leaves 0 free to mean not on the list; a null player gives 0 as
  // well.
  EXPECT_EQ(team->GetDraftListPosition(second), 2);
  EXPECT_EQ(team->GetDraftListPosition(w.roster.at(2)), 0);
  EXPECT_EQ(team->GetDraftListPosition(nullptr), 0);

  EXPECT_FALSE(team->HasScoutedPlayer(first));
  // Reports are matched by player and by team, so the rival's view of the same player must not
  // count.
  world.AddTeamView(first, w.org.rival, 6.0, 6.0);
  EXPECT_FALSE(team->HasScoutedPlayer(first)) << "another team's report";
  world.AddTeamView(first, team, 6.0, 6.0);
  EXPECT_TRUE(team->HasScoutedPlayer(first));
}

}  // namespace
