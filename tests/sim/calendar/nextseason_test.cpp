/*
 * The tests give players contracts of chosen type and length, run the turn to the next season once
 * or more, and check contracts, clubs, rights, character and the retired list. The fixture sets
 * the random seed and a contract world before each test, so draws repeat and no state passes
 * between tests. Players have to be complete before the turn is called, because that one call
 * handles them all.
 */
#include "sim/calendar/nextseason.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

class NextSeason : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(127);
    w = world.BuildContractWorld();
    // An entry-level year counts only from a set number of games. The skaters made here get no
    // stat lines, so they fall short of 10.
    w.topRules->contractYearGames = 10;
  }
  // A skater of topB born on 1 January, `age` in the season year, with a current contract of
  // `years` years at `salary`.
  CPlayer* Skater(int age, quint16 type, int years, qint32 salary = 800000) {
    CPlayer* p = world.AddPlayer(w.topB->id);
    p->position = kPositionCentre;
    // With the season year 2014, an age of 19 gives 1 January 1995. A birthday on the first day of
    // the year keeps the age the same on whatever day it is taken.
    p->SetBirthDate(2014 - age, 1, 1);
    p->aging = 99;
    w.topB->franchiseRoster.append(p);
    QList<qint32> salaries;
    // One salary per year, so the length of this list is the length of the contract.
    for (int y = 0; y < years; ++y) salaries.append(salary);
    CContract& c = world.AddContract(p, w.topB->id, CContract::kCurrent, salaries);
    c.type = type;
    return p;
  }
  FixtureWorld world;
  ContractWorld w;
};

// The four players differ in one point each: the second is a year too old, the third has a
// standard contract, and the fourth is in his last year with another contract waiting.
TEST_F(NextSeason, AnEntryLevelTeenagerShortOfGamesKeepsHisContractYear) {
  CPlayer* sliding = Skater(19, CContract::kEntryLevel, 3);
  CPlayer* burning = Skater(20, CContract::kEntryLevel, 3);
  CPlayer* standard = Skater(19, CContract::kStandard, 3);
  CPlayer* lastYear = Skater(19, CContract::kEntryLevel, 1);
  world.AddContract(lastYear, w.topB->id, CContract::kNext, {900000, 900000});
  SetPlayersNextSeason();
  EXPECT_EQ(sliding->GetContract(false, false)->currentYear, 0);
  EXPECT_EQ(burning->GetContract(false, false)->currentYear, 1);
  EXPECT_EQ(standard->GetContract(false, false)->currentYear, 1);
  // Neither ends nor gives way to the next contract.
  ASSERT_NE(lastYear->GetContract(true, false), nullptr);
  // The old contract runs one year and the waiting one two, so a length of 1 proves that the old
  // one is still in force.
  EXPECT_EQ(lastYear->GetContract(false, false)->GetLength(), 1);
  EXPECT_EQ(lastYear->team, w.topB->id);
}

TEST_F(NextSeason, ASignedNextContractStartsAndMovesHimToItsTeam) {
  CPlayer* leaving = Skater(26, CContract::kStandard, 1);
  // Gives him rights in the old league first, so that their release at the turn can be seen. The
  // new club plays in another league, where he gains rights instead.
  leaving->SetRightsTeam(w.top->id, w.topB->id);
  world.AddContract(leaving, w.euro->id, CContract::kNext, {500000, 500000});
  CPlayer* staying = Skater(26, CContract::kStandard, 1);
  world.AddContract(staying, w.topB->id, CContract::kNext, {700000});
  SetPlayersNextSeason();

  EXPECT_EQ(leaving->team, w.euro->id);
  EXPECT_EQ(leaving->franchiseTeamId, w.euro->id);
  EXPECT_EQ(leaving->GetRightsTeam(w.top->id), kRightsReleased);
  EXPECT_EQ(leaving->GetRightsTeam(w.europe->id), w.euro->id);
  EXPECT_TRUE(w.euro->franchiseRoster.contains(leaving));
  EXPECT_FALSE(w.topB->franchiseRoster.contains(leaving));
  const CContract* current = leaving->GetContract(false, false);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->teamId, w.euro->id);
  EXPECT_EQ(current->currentYear, 0);

  EXPECT_EQ(staying->team, w.topB->id);
  ASSERT_NE(staying->GetContract(false, false), nullptr);
  // The expired contract paid the default 800000, so 700000 shows that the next contract has
  // become the current one.
  EXPECT_EQ(staying->GetContract(false, false)->GetSalary(0, CContract::kMajor), 700000);
  EXPECT_EQ(staying->GetContract(true, false), nullptr);
}

// The counterpart to the test above: one year left and nothing signed, so the turn takes away his
// club, his franchise, his contract and his rights.
TEST_F(NextSeason, AnExpiringPlayerWithoutANextContractIsReleased) {
  w.topRules->freeAgents = true;
  CPlayer* p = Skater(28, CContract::kStandard, 1, 600000);
  p->ability = 1.0;
  SetPlayersNextSeason();
  EXPECT_EQ(p->team, kNoIndex);
  EXPECT_EQ(p->franchiseTeamId, kNoIndex);
  EXPECT_EQ(p->GetContract(false, false), nullptr);
  EXPECT_EQ(p->GetRightsTeam(w.top->id), kRightsReleased);
}

TEST_F(NextSeason, FromThirtyAmbitionAndGreedDriftDownAgainstProfessionalism) {
  struct Case {
    const char* what;
    int age;
    quint16 professionalism, ambition, greed;
    quint16 ambitionAfter, greedAfter;
  };
  // With professionalism 20 ambition never falls (its draw is at most 16); greed and ambition
  // of 2 or less stay; players under 30 keep both.
  const Case cases[] = {
      {"professional veteran", 30, 20, 10, 2, 10, 2},
      {"careless veteran", 31, 1, 10, 2, 9, 2},
      {"careless 29-year-old", 29, 1, 10, 10, 10, 10},
      {"careless, at the floor", 33, 1, 2, 2, 2, 2},
  };
  QList<CPlayer*> players;
  for (const Case& k : cases) {
    // Three years of contract keep these players from expiring at the turn. They are appended in
    // table order, so index i below belongs to cases[i].
    CPlayer* p = Skater(k.age, CContract::kStandard, 3);
    p->professionalism = k.professionalism;
    p->ambition = k.ambition;
    p->greed = k.greed;
    players.append(p);
  }
  SetPlayersNextSeason();
  for (int i = 0; i < players.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(players.at(i)->ambition, cases[i].ambitionAfter);
    EXPECT_EQ(players.at(i)->greed, cases[i].greedAfter);
  }
}

}  // namespace

// A player retired earlier in the season leaves the active list for the retired players' list at the
// turn, a placeholder keeping his slot; one who retires during the turn itself waits for the next.
TEST_F(NextSeason, PlayersRetiredBeforeTheTurnMoveToTheRetiredList) {
  world.Sim().GameMode = kFictionalWorld;
  CPlayer* earlier = Skater(36, CContract::kStandard, 2);
  earlier->Retire();
  ASSERT_TRUE(earlier->retired);
  ASSERT_FALSE(earlier->inRetiredList);
  CPlayer* now = Skater(30, CContract::kStandard, 2);
  // He is not retired yet; the injury makes him retire while the turn runs, after which he still
  // holds his place in the active list.
  now->careerEndingInjury = true;
  // Kept before the turn because the active list position and the player part ways: the slot gets
  // a placeholder, and the player remembers it in activeId.
  const qint32 slot = earlier->id;
  const int retiredBefore = g_RetiredPlayerList.size();

  SetPlayersNextSeason();

  ASSERT_EQ(g_RetiredPlayerList.size(), retiredBefore + 1);
  EXPECT_EQ(g_RetiredPlayerList.last(), earlier);
  EXPECT_TRUE(earlier->inRetiredList);
  EXPECT_EQ(earlier->activeId, slot);
  const CPlayer* placeholder = g_PlayerList.at(slot);
  ASSERT_NE(placeholder, earlier);
  EXPECT_TRUE(placeholder->removed && placeholder->retired) << "the freed slot can be reused";
  EXPECT_TRUE(now->retired);
  EXPECT_FALSE(now->inRetiredList);
  EXPECT_EQ(g_PlayerList.at(now->id), now);

  // The second turn moves the player who retired during the first. The count then grows by one
  // only, as the earlier player is already in the list.
  SetPlayersNextSeason();
  EXPECT_TRUE(now->inRetiredList);
  EXPECT_EQ(g_RetiredPlayerList.size(), retiredBefore + 2) << "a moved record is not moved again";

  // A retired player's contract list gives back its spare room at the next turn.
  earlier->contracts.reserve(earlier->contracts.size() + 16);
  SetPlayersNextSeason();
  EXPECT_EQ(earlier->contracts.capacity(), earlier->contracts.size());
}
