#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/gm/salarymemo.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {
class SalaryDemand : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(77);
    // The top league is the world's strongest full league.
    w.top->isFullLeague = true;
    for (quint16& rank : w.top->rankingValues) rank = 1;
    w.minor->isFullLeague = false;
    w.europe->isFullLeague = false;
  }
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
};

TEST_F(SalaryDemand, ATrueAbilityOfSixPricesAtThePoorSalaryOfTheTopLeague) {
  CPlayer* agent = world.AddPlayer(-1);
  agent->position = kPositionCentre;
  agent->birthDate = QDate(1984, 1, 1);  // 30
  agent->ability = 6.0;
  agent->potential = 6.0;
  agent->greed = 15;
  // Asked in the Euro league, he still prices himself on the top league's scale.
  EXPECT_EQ(agent->CalcSalaryDemand(w.europe, nullptr, false, false, false),
            static_cast<qint32>((15 / 100.0 + 0.9) * 600000));
  // With only his estimate in play the Euro league's own scale counts (its poor tier 300,000).
  EXPECT_EQ(agent->CalcSalaryDemand(w.europe, nullptr, false, true, false),
            static_cast<qint32>((15 / 100.0 + 0.9) * 300000));
  EXPECT_EQ(agent->CalcSalaryDemand(nullptr, nullptr, false, false, false), 0);
}

TEST_F(SalaryDemand, AJuniorContractCarriesNoDemand) {
  w.minor->juniorType = 0;  // a major junior league
  CPlayer* junior = world.AddPlayer(w.farm->id);
  junior->birthDate = QDate(1997, 5, 1);
  junior->ability = 8.0;
  junior->potential = 9.0;
  world.AddContract(junior, w.farm->id, CContract::kCurrent, {5000000, 5000000});
  ASSERT_EQ(junior->GetContractNextTyp(w.minor->id), CContract::kJunior);
  EXPECT_EQ(junior->GetContractDemand(w.minor, w.farm, false, false), 0);
}

TEST_F(SalaryDemand, ReSigningFloorFollowsTheAgeBands) {
  w.manager->negotiatingSkill = 10;  // the general manager neither raises nor lowers the demand
  p->ability = 5.0;
  p->potential = 5.0;
  p->contracts.clear();
  world.AddContract(p, w.topA->id, CContract::kCurrent, {5000000, 5000000, 5000000});
  struct Band {
    int birthYear;  // age on 2014-10-20: 2014 - birthYear
    double low, high;
  };
  // The demand without a floor is the poor salary of 600,000, far below every floor.
  const Band bands[] = {
      {1983, 1.05, 1.10}, {1981, 0.0, 0.0}, {1980, 0.70, 1.00}, {1978, 0.65, 0.95}, {1977, 0.40, 0.70}};
  for (const Band& band : bands) {
    p->birthDate = QDate(band.birthYear, 1, 1);
    for (int draw = 0; draw < 5; ++draw) {
      const qint32 demand = p->GetContractDemand(w.top, w.topA, false, false);
      if (band.high == 0.0) {
        EXPECT_EQ(demand, 600000) << "age " << p->GetAge();
      } else {
        EXPECT_GE(demand, band.low * 5000000) << "age " << p->GetAge();
        EXPECT_LE(demand, RoundMoneyAmount(static_cast<int>(band.high * 5000000), true)) << "age " << p->GetAge();
        EXPECT_EQ(demand, RoundMoneyAmount(demand, true));
      }
    }
  }
  // Another team sets no floor.
  p->birthDate = QDate(1980, 1, 1);
  EXPECT_LT(p->GetContractDemand(w.top, w.topB, false, false), 3500000);
}

TEST_F(SalaryDemand, AFreeAgentOverThirtyKeepsThreeQuartersOfHisLastPay) {
  CPlayer* agent = world.AddPlayer(-1);
  agent->position = kPositionLeftWing;
  agent->birthDate = QDate(1983, 6, 1);  // 31
  agent->ability = 5.0;
  agent->potential = 5.0;
  CContract& older = world.AddContract(agent, w.topB->id, CContract::kEnded, {1000000});
  older.statusDate = QDate(2012, 6, 30);
  CContract& last = world.AddContract(agent, w.topB->id, CContract::kEnded, {4000000});
  last.statusDate = QDate(2014, 6, 30);
  EXPECT_EQ(agent->GetContractDemand(w.top, w.topA, false, false), RoundMoneyAmount(3000000, true));
  agent->birthDate = QDate(1985, 6, 1);  // 29: no floor
  EXPECT_LT(agent->GetContractDemand(w.top, w.topA, false, false), 3000000);
}

TEST_F(SalaryDemand, EntryLevelDemandStopsAtTheEntryLevelMaximum) {
  CPlayer* rookie = world.AddPlayer(-1);
  rookie->position = kPositionCentre;
  rookie->birthDate = QDate(1995, 3, 1);
  rookie->ability = 9.0;
  rookie->potential = 10.0;
  ASSERT_EQ(rookie->GetContractNextTyp(w.top->id), CContract::kEntryLevel);
  EXPECT_GT(rookie->CalcSalaryDemand(w.top, w.topB, false, false, false), 925000);
  EXPECT_EQ(rookie->GetContractDemand(w.top, w.topB, false, false), RoundMoneyAmount(925000, true));
}

TEST_F(SalaryDemand, TheYouthLiftEndsAfterThePhysicalPeakAge) {
  world.Sim().PhysicalPeakAge = 23;
  CPlayer* young = world.AddPlayer(-1);
  young->position = kPositionCentre;
  young->ability = 6.0;
  young->potential = 9.0;
  young->birthDate = QDate(1991, 1, 1);  // 23, the peak age
  const qint32 atPeak = young->CalcSalaryDemand(w.top, nullptr, false, false, false);
  young->birthDate = QDate(1990, 1, 1);  // 24
  const qint32 past = young->CalcSalaryDemand(w.top, nullptr, false, false, false);
  EXPECT_GT(atPeak, past);
  EXPECT_EQ(past, static_cast<qint32>(0.9 * 600000));
}

// The club's last season, as its history entry keeps it, lowers an ambitious player's demand; a
// saved and loaded game asks the same.
TEST_F(SalaryDemand, TheClubsLastSeasonCountsAlikeBeforeAndAfterASaveAndLoad) {
  CPlayer* agent = world.AddPlayer(-1);
  agent->position = kPositionCentre;
  agent->birthDate = QDate(1984, 1, 1);
  agent->ability = 7.0;
  agent->potential = 7.0;
  agent->greed = 15;
  agent->ambition = 20;
  const qint32 noHistory = agent->CalcSalaryDemand(w.top, w.topB, false, false, false);

  // As the season close writes it: the results in the entry's counters and its whole season line.
  auto* entry = new CTeamHistoryEntry(w.topB->id);
  entry->season = WorldDate().year() - 1;
  entry->seasonLeague = w.top->id;
  const int line[] = {kStatPlace,          kStatWins,         kStatLosses,         kStatTies,  kStatOvertimeWins,
                      kStatOvertimeLosses, kStatShootoutWins, kStatShootoutLosses, kStatPoints};
  const quint16 results[] = {1, 50, 20, 0, 6, 6, 4, 2, 118};
  for (int i = 0; i < 9; ++i) {
    entry->seasonCounters[i] = results[i];
    entry->seasonLine.Counter(line[i]) = results[i];
  }
  w.topB->history.append(entry);
  const qint32 running = agent->CalcSalaryDemand(w.top, w.topB, false, false, false);
  EXPECT_LT(running, noHistory);

  const qint32 agentId = agent->id, clubId = w.topB->id, leagueId = w.top->id;
  QString error;
  ASSERT_TRUE(world.ReloadGame(&error)) << error.toStdString();
  agent = GetPlayerByIndex(agentId);
  ASSERT_TRUE(agent && GetTeamByIndex(clubId) && GetLeagueByIndex(leagueId));
  EXPECT_EQ(agent->CalcSalaryDemand(GetLeagueByIndex(leagueId), GetTeamByIndex(clubId), false, false, false), running);
}

// A kept career walk stands for a fresh one: what changes the walk while the memo is open (a
// season line added, another template, a move to goal) is walked again at once.
TEST_F(SalaryDemand, AKeptCareerWalkFollowsWhatTheWalkReads) {
  world.AddPlayerTemplate(QStringLiteral("Sniper"))->templateClass = 0;
  world.AddPlayerTemplate(QStringLiteral("Grinder"))->templateClass = 1;
  const auto season = [&](int back, quint16 games, quint16 points) {
    auto* line = new CSkaterStatLine();
    line->league = static_cast<quint16>(w.top->id);
    line->season = static_cast<quint16>(g_WorldState->Season - back);
    line->competition = 1;
    line->tournament = -1;
    line->gamesPlayed = games;
    line->goals = points / 2;
    line->assists = points - points / 2;
    line->gameScoreSum = games * 80.0;
    return line;
  };
  CPlayer* agent = world.AddPlayer(-1);
  agent->position = kPositionCentre;
  agent->birthDate = QDate(1986, 1, 1);
  agent->ability = 7.5;
  agent->potential = 7.5;
  const auto reset = [&]() {
    qDeleteAll(agent->skaterSeasonLines);
    agent->skaterSeasonLines.clear();
    agent->skaterSeasonLines << season(3, 40, 10) << season(2, 60, 20) << season(1, 70, 60);
    agent->archetype = 0;
    agent->position = kPositionCentre;
  };
  const auto demand = [&]() { return agent->CalcSalaryDemand(w.top, w.topB, true, false, false); };

  struct Edit {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Edit> edits = {
      {"a season added", [&]() { agent->skaterSeasonLines << season(1, 82, 100); }},
      {"another template", [&]() { agent->archetype = 1; }},
      {"a move to goal", [&]() { agent->position = kPositionGoalie; }},
  };
  const CareerWalkMemo walks;
  EXPECT_EQ(demand(), demand());
  for (const Edit& edit : edits) {
    reset();
    const qint32 kept = demand();
    edit.apply();
    qint32 fresh = 0;
    {
      // The same demand walked anew: a memo of demands of its own walks once and is dropped.
      const SalaryDemandMemo own;
      fresh = demand();
    }
    EXPECT_EQ(demand(), fresh) << edit.what;
    EXPECT_NE(fresh, kept) << edit.what << ": the edit must change the walk's outcome";
  }
  qDeleteAll(agent->skaterSeasonLines);
  agent->skaterSeasonLines.clear();
}
// Each outermost memo starts empty: what one trusted of a player is not taken for the next, which
// prices him as he is then (his ability changed between them without a note).
TEST_F(SalaryDemand, AnOutermostMemoTrustsNothingAnEarlierOneTook) {
  CPlayer* agent = world.AddPlayer(-1);
  agent->position = kPositionCentre;
  agent->birthDate = QDate(1986, 1, 1);
  agent->ability = 6.0;
  agent->potential = 6.0;
  const auto demand = [&]() { return agent->CalcSalaryDemand(w.top, w.topB, true, false, false); };
  const auto floor = [&]() { return OwnViewSalaryDemandFloor(*agent, *w.top, *w.topB); };
  qint32 first = 0;
  qint32 firstFloor = 0;
  {
    const SalaryDemandMemo memo;
    first = demand();
    firstFloor = floor();
  }
  agent->ability = 9.0;  // no note: only a memo opened later sees it
  const qint32 plain = demand();
  ASSERT_NE(plain, first);
  const SalaryDemandMemo memo;
  EXPECT_EQ(demand(), plain);
  EXPECT_GT(floor(), firstFloor);
}

}  // namespace
