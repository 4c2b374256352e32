#include "world/teams/capcommitments.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/gm/computertrades.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Next season's cap space of every team, with and without minor salaries.
QVector<qint32> CapSpaces() {
  QVector<qint32> spaces;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team) spaces << team->GetNextSeasonCapSpace(false) << team->GetNextSeasonCapSpace(true);
  return spaces;
}

}  // namespace

// Within the scopes the figures follow a trade, a release, a signing, a contract with another
// club for next season and a newcomer, and match the walk of the whole list afterwards.
TEST(CapCommitmentIndex, CapSpaceFollowsTradesReleasesAndSignings) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  w.rules->salaryCap = 60000000;
  w.rules->minimumSalary = 500000;
  const qint32 oneBefore = w.one->GetNextSeasonCapSpace(false);
  const qint32 twoBefore = w.two->GetNextSeasonCapSpace(false);
  CPlayer* centre = w.PlayerOf(w.one, 2);
  CPlayer* goalie = w.PlayerOf(w.two, 0);
  CPlayer* defenceman = w.PlayerOf(w.one, 1);
  CPlayer* freeAgent = world.AddPlayer(kNoIndex, kNoIndex);
  freeAgent->position = kPositionLeftWing;
  freeAgent->birthDate = QDate(1990, 1, 1);
  QVector<qint32> inside;
  SetCapCommitmentIndexVerification(true);
  {
    const RosterIndexScope rosters;
    const CapCommitmentIndexScope scope;
    EXPECT_EQ(w.one->GetNextSeasonCapSpace(false), oneBefore);

    CTradeOffer* trade = GetFreeTradeOffer();
    trade->teamOne = w.one->id;
    trade->teamTwo = w.two->id;
    trade->date = WorldDate();
    trade->status = CTradeOffer::kFinalWord;
    trade->playersOne << centre->id;
    ASSERT_TRUE(trade->Execute(true, false));
    EXPECT_EQ(w.one->GetNextSeasonCapSpace(false), oneBefore + 1000000);
    EXPECT_EQ(w.two->GetNextSeasonCapSpace(false), twoBefore - 1000000);

    w.two->ReleasePlayer(goalie, false);
    EXPECT_EQ(w.two->GetNextSeasonCapSpace(false), twoBefore);

    // His contract ends this season; he has agreed with the other club for the next.
    CContract* current = defenceman->GetContract(false, false);
    current->SetSalary(1, CContract::kMajor, -1);
    current->SetSalary(1, CContract::kMinor, -1);
    ASSERT_EQ(current->GetYearsRemaining(), 1);
    world.AddContract(defenceman, w.two->id, CContract::kNext, {2500000}).currentYear = 0;
    NoteCapCommitment(defenceman);
    EXPECT_EQ(w.two->GetNextSeasonCapSpace(false), twoBefore - 2500000);

    w.one->SignPlayerDirectly(freeAgent, -1, -1, false, true);
    CPlayer* newcomer = world.AddPlayer(w.two->id);
    world.AddContract(newcomer, w.two->id, CContract::kCurrent, {700000, 700000});
    inside = CapSpaces();
  }
  SetCapCommitmentIndexVerification(false);
  EXPECT_EQ(CapCommitmentIndexMisses(), 0);
  EXPECT_EQ(inside, CapSpaces());
  EXPECT_EQ(freeAgent->franchiseTeamId, w.one->id) << "the signing took place";
}

// The computer's trades of the shipped world on the busiest days, the last eleven to each league's
// trading deadline, miss no player whose contract counts.
TEST(CapCommitmentIndex, TheDeadlineTradesOfTheShippedWorldMissNoCommitment) {
  FixtureWorld world;
  const ScaledWorld built = BuildScaledWorld(world, 0, 1);
  ASSERT_TRUE(built.built) << qPrintable(built.error);
  RandSeedValue(11);
  const int history = g_TradeHistoryList.size();
  SetCapCommitmentIndexVerification(true);
  {
    const RosterIndexScope rosters;
    const CapCommitmentIndexScope scope;
    for (CLeague* league : QList<CLeague*>(g_LeagueList)) {
      const CLeagueRules* rules = RulesOf(league);
      if (!league || !rules || !rules->trading || !rules->hasTradingDeadline || !rules->tradingDeadline.isValid())
        continue;
      for (int daysBefore = 10; daysBefore >= 0; --daysBefore) {
        world.SetWorldDate(rules->tradingDeadline.addDays(-daysBefore));
        RunComputerTradeDay(*league);
      }
    }
  }
  const int misses = CapCommitmentIndexMisses();
  const int checks = CapCommitmentIndexChecks();
  SetCapCommitmentIndexVerification(false);
  EXPECT_GT(g_TradeHistoryList.size() - history, 10);
  EXPECT_GT(checks, 20);
  EXPECT_EQ(misses, 0);
}

// The counted contract over contract lists whose years run out at the current slot, skip a slot,
// end at the slot count or sit behind ended contracts and offers; the years are those
// CContract::GetYearsRemaining counts.
TEST(CapCommitmentIndex, CountedContractFollowsTheYearsRemaining) {
  struct Entry {
    quint16 status;
    QList<qint32> majors;
    quint16 currentYear = 0;
    quint16 yearSlots = CContract::kYearSlots;
  };
  struct Case {
    const char* name;
    QVector<Entry> contracts;
    int counted;  // its position in the list; -1 none
  };
  const QList<qint32> fourteen = QVector<qint32>(CContract::kYearSlots, 900000).toList();
  const Case cases[] = {
      {"two years left", {{CContract::kCurrent, {1, 1}}, {CContract::kNext, {2}}}, 0},
      {"one year left, next after",
       {{CContract::kCurrent, {1}}, {CContract::kOpenOffer, {3}}, {CContract::kNext, {2}}},
       2},
      {"one year left, next before",
       {{CContract::kNext, {2}}, {CContract::kEnded, {4}}, {CContract::kCurrent, {1}}},
       0},
      {"one year left, only offers after",
       {{CContract::kCurrent, {1}}, {CContract::kOpenOffer, {2, 2}}, {CContract::kClosedOffer, {3}}},
       -1},
      {"a skipped slot", {{CContract::kCurrent, {1, -1, 1}}, {CContract::kNext, {2}}}, 0},
      {"a skipped slot, one year left", {{CContract::kCurrent, {-1, 1, -1, -1}}, {CContract::kNext, {2}}}, 1},
      {"past the current slot", {{CContract::kCurrent, {1, 1, 1}, 2}, {CContract::kNext, {2}}}, 1},
      {"the slot count ends it", {{CContract::kCurrent, {1, 1, 1}, 1, 2}, {CContract::kNext, {2}}}, 1},
      {"slot count over the table", {{CContract::kCurrent, fourteen, 12, 40}, {CContract::kNext, {2}}}, 0},
      {"last slot of the table", {{CContract::kCurrent, fourteen, 13, 40}, {CContract::kNext, {2}}}, 1},
      {"current slot beyond the table", {{CContract::kCurrent, fourteen, 20}, {CContract::kNext, {2}}}, -1},
      {"no years left", {{CContract::kCurrent, {-1, -1}}, {CContract::kNext, {2}}}, -1},
      {"ended ones first", {{CContract::kEnded, {5}}, {CContract::kEnded, {5, 5}}, {CContract::kCurrent, {1, 1}}}, 2},
      {"the first current one",
       {{CContract::kCurrent, {1}}, {CContract::kCurrent, {1, 1}}, {CContract::kNext, {2}}},
       2},
      {"the first next one", {{CContract::kCurrent, {1}}, {CContract::kNext, {2}}, {CContract::kNext, {3}}}, 1},
      {"no current contract", {{CContract::kNext, {2, 2}}, {CContract::kEnded, {5, 5}}}, -1},
      {"no contracts", {}, -1},
  };
  FixtureWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlayer* player = world.AddPlayer();
    for (const Entry& entry : c.contracts) {
      CContract& added = world.AddContract(player, 0, entry.status, entry.majors);
      added.currentYear = entry.currentYear;
      added.yearSlots = entry.yearSlots;
    }
    const CPlayer& read = *player;
    const CContract* counted = NextSeasonCountedContract(read);
    EXPECT_EQ(counted ? static_cast<int>(counted - read.contracts.constData()) : -1, c.counted);
    if (const CContract* current = read.GetContract(false, false)) {
      const int years = current->GetYearsRemaining();
      const CContract* expected = years >= 2 ? current : years == 1 ? read.GetContract(true, false) : nullptr;
      EXPECT_EQ(counted, expected) << years << " years remaining";
    }
    player->retired = true;
    EXPECT_EQ(NextSeasonCountedContract(*player), nullptr) << "retired";
  }
}
