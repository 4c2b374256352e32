#include "world/teams/capcommitments.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "fixtures/trade_world.h"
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

// His contract ends this season; he has agreed with `club` for the next, at 2,500,000.
void AgreeNextSeasonElsewhere(FixtureWorld& world, CPlayer* player, const CTeam& club) {
  CContract* current = player->GetContract(false, false);
  current->SetSalary(1, CContract::kMajor, -1);
  current->SetSalary(1, CContract::kMinor, -1);
  world.AddContract(player, club.id, CContract::kNext, {2500000}).currentYear = 0;
  NoteCapCommitment(player);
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

    AgreeNextSeasonElsewhere(world, defenceman, *w.two);
    ASSERT_EQ(defenceman->GetContract(false, false)->GetYearsRemaining(), 1);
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

// The index is kept from one scope to the next: a contract for next season with another club
// noted between scopes and a newcomer appended are filed at the next scope's end and still found
// by later scopes; a record put in another's place, or a drop after a wholesale rewrite, makes
// the next scope build again.
TEST(CapCommitmentIndex, KeptIndexFollowsNotesBetweenScopesAndRebuildsAfterADrop) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  w.rules->salaryCap = 60000000;
  w.rules->minimumSalary = 500000;
  CPlayer* defenceman = w.PlayerOf(w.one, 1);
  CPlayer* winger = w.PlayerOf(w.one, 2);
  SetCapCommitmentIndexVerification(true);
  const auto inScope = [] {
    const RosterIndexScope rosters;
    const CapCommitmentIndexScope scope;
    return CapSpaces();
  };
  EXPECT_EQ(inScope(), CapSpaces());  // builds

  AgreeNextSeasonElsewhere(world, defenceman, *w.two);
  ASSERT_EQ(defenceman->GetContract(false, false)->GetYearsRemaining(), 1);
  // A newcomer of no team whose contract names the other club.
  CPlayer* newcomer = world.AddPlayer(kNoIndex, kNoIndex);
  world.AddContract(newcomer, w.two->id, CContract::kCurrent, {700000, 700000});
  const QVector<qint32> walked = CapSpaces();
  EXPECT_EQ(inScope(), walked);  // reads the notes and the appended player
  EXPECT_EQ(inScope(), walked);  // reads what the last scope's end filed

  // A record in another's place: the scope builds from the list as it is.
  CPlayer* stand = world.AddPlayer(kNoIndex, kNoIndex);
  world.AddContract(stand, w.two->id, CContract::kCurrent, {900000, 900000});
  g_PlayerList.swapItemsAt(winger->id, stand->id);
  std::swap(winger->id, stand->id);
  EXPECT_EQ(inScope(), CapSpaces());

  // A rewrite nobody notes, as the season turn's, and the drop that goes with it.
  for (CContract& contract : defenceman->contracts)
    if (contract.status == CContract::kNext) contract.teamId = w.one->id;
  DropCapCommitmentIndex();
  EXPECT_EQ(inScope(), CapSpaces());
  SetCapCommitmentIndexVerification(false);
  EXPECT_EQ(CapCommitmentIndexMisses(), 0);
  DropCapCommitmentIndex();
}

// A load files the index from its read of the players, before any lookup: the figures match the
// walk, with a contract with another club for next season, a retired holder and a player without
// a contract among the records; a commitment noted after the load is followed as between scopes.
TEST(CapCommitmentIndex, ALoadFilesTheIndexFromItsReadOfThePlayers) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  w.rules->salaryCap = 60000000;
  w.rules->minimumSalary = 500000;
  const qint32 two = w.two->id;
  AgreeNextSeasonElsewhere(world, w.PlayerOf(w.one, 1), *w.two);
  w.PlayerOf(w.two, 0)->retired = true;
  CPlayer* later = w.PlayerOf(w.one, 2);
  const qint32 laterId = later->id;
  world.AddPlayer(kNoIndex, kNoIndex);
  QString error;
  ASSERT_TRUE(world.ReloadGame(&error)) << error.toStdString();

  EXPECT_TRUE(CapCommitmentIndexKept());  // filed by the load, before any lookup
  const auto inScope = [] {
    const RosterIndexScope rosters;
    const CapCommitmentIndexScope scope;
    return CapSpaces();
  };
  SetCapCommitmentIndexVerification(true);
  EXPECT_EQ(inScope(), CapSpaces());
  AgreeNextSeasonElsewhere(world, GetPlayerByIndex(laterId), *GetTeamByIndex(two));
  const QVector<qint32> walked = CapSpaces();
  EXPECT_EQ(inScope(), walked);
  SetCapCommitmentIndexVerification(false);
  EXPECT_EQ(CapCommitmentIndexMisses(), 0);
  DropCapCommitmentIndex();
}
