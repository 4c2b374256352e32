/*
 * Tests three decisions about junior and veteran players: whether a contracted player is eligible
 * by junior age, whether a professional club can send a prospect down to the junior club holding
 * his rights, and whether a veteran of the top league is ready to retire. Each has a fixture that
 * builds its world first and then a helper for players who pass the basic conditions, so a test
 * changes just what it is about. Sending down is checked for its side effects on both clubs, the
 * event and the history.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/teams/team.h"

namespace {
class JuniorAgeEligibility : public ::testing::Test {
 protected:
  // A player of topA with a current contract with it.
  CPlayer* Contracted(const CNation* nation, int age) {
    // The current contract is the precondition for eligibility; without it the answer is no before
    // age or clause matter.
    CPlayer* p = world.AddNationalPlayer(w.topA, kPositionCentre, nation, age);
    world.AddContract(p, w.topA->id, CContract::kCurrent, {800000});
    return p;
  }

  FixtureWorld world;
  // The order of these members matters: the contract world is built from the world, and the
  // nations are read from it.
  ContractWorld w = world.BuildPlacedContractWorld();
  const CNation* canada = w.geography.nations.canada;
  const CNation* sweden = w.geography.nations.sweden;
};

TEST_F(JuniorAgeEligibility, NeverWithoutACurrentContract) {
  CPlayer* p = world.AddNationalPlayer(w.topA, kPositionCentre, canada, 19);
  // A contract that starts later does not count, even at 19.
  world.AddContract(p, w.topA->id, CContract::kNext, {800000});
  EXPECT_FALSE(p->IsJuniorAgeEligible());
}

TEST_F(JuniorAgeEligibility, TheJuniorAgeRuleByAgeAndForeigners) {
  w.topRules->minorOption = true;
  w.topRules->minorOptionMaxAge = 20;
  w.topRules->maxForeignPlayers = 5;  // a limit below 99: Swedes count as foreigners in Toronto
  struct Case {
    const char* name;
    bool swede;
    int age;
    bool ruleCoversForeigners;
    bool eligible;
  };
  // The maximum age itself is already too old: with a limit of 20, 19 passes and 20 does not. For
  // a foreigner of 19 the flag alone decides.
  const Case cases[] = {
      {"a native of 19", false, 19, false, true},
      {"a native of 20", false, 20, true, false},
      {"a foreigner of 19, the rule covers foreigners", true, 19, true, true},
      {"a foreigner of 19, the rule leaves them out", true, 19, false, false},
  };
  for (const Case& c : cases) {
    w.topRules->minorOptionForeigners = c.ruleCoversForeigners;
    EXPECT_EQ(Contracted(c.swede ? sweden : canada, c.age)->IsJuniorAgeEligible(), c.eligible) << c.name;
  }
}

TEST_F(JuniorAgeEligibility, AJuniorClauseKeepsHimWithAClubOfAnotherLeague) {
  struct Case {
    const char* name;
    int age;  // the season year less his birth year
    const CTeam* clauseTeam;
    quint16 clauseAgeLimit;
    bool franchise;
    bool eligible;
  };
  // A clause blocks him while he is younger than its age, unless its club plays in his franchise
  // team's league. So 19 against 20 is blocked and 20 against 20 is free, and an age of 0 never
  // blocks. The two cases with topB differ only in the franchise team, without which there is no
  // shared league to lift the clause.
  const Case cases[] = {
      {"19 against a clause to 20 with another league's club", 19, w.euro, 20, true, false},
      {"20 against a clause to 20", 20, w.euro, 20, true, true},
      {"a clause club of the franchise team's league", 19, w.topB, 20, true, true},
      {"a clause without an age", 19, w.euro, 0, true, true},
      {"no franchise team", 19, w.topB, 20, false, false},
      {"no clause team", 19, nullptr, 20, true, true},
  };
  for (const Case& c : cases) {
    CPlayer* p = Contracted(canada, c.age);
    CContract* contract = p->GetContract(false, false);
    // -1 stands for no club, here and for the franchise team below.
    contract->clauseTeamId = c.clauseTeam ? c.clauseTeam->id : -1;
    contract->clauseAgeLimit = c.clauseAgeLimit;
    if (!c.franchise) p->franchiseTeamId = -1;
    EXPECT_EQ(p->IsJuniorAgeEligible(), c.eligible) << c.name;
  }
  // Neither the rule nor a clause: eligible at any age.
  CPlayer* p = Contracted(canada, 30);
  EXPECT_TRUE(p->IsJuniorAgeEligible());
}

class JuniorSendDown : public ::testing::Test {
 protected:
  FixtureWorld world;
  JuniorRightsWorld w = world.BuildJuniorRightsWorld();
  CTeam* pro = w.contracts.topA;

  // A drafted 18-year-old of the professional team, on its roster lists, lines and captaincy,
  // whose junior-league rights the junior club holds.
  CPlayer* Prospect() {
    CPlayer* p = world.AddDraftedPlayer(w, pro, 2014, 18);
    // Rights are kept per league, so the junior league's id goes with the club's.
    p->SetRightsTeam(w.junior->id, w.juniorTeam->id);
    p->rosterStatus = kRosterInjuryReserve;
    p->dressed = true;
    pro->franchiseRoster << p;
    pro->forwards << p;
    // A further prospect replaces the line and the captaincy but is added to the lists. With
    // several prospects at once, only the lists can be checked for each of them.
    pro->forwardLines = {p->id, -1, -1};
    pro->captain = p->id;
    return p;
  }
};

TEST_F(JuniorSendDown, HeGoesToTheJuniorClubHoldingHisRights) {
  // Declared before the subscription, whose callback refers to it, so that it is destroyed after
  // it.
  QList<PlayerSentDown> sentDown;
  auto observed = SubscribeWorldEvent<PlayerSentDown>(WorldSubscriberRank::kObserver,
                                                      [&](const PlayerSentDown& e) { sentDown << e; });
  CPlayer* p = Prospect();
  ASSERT_TRUE(p->SendDownToJuniorTeam(pro));
  EXPECT_EQ(p->team, w.juniorTeam->id);
  // Only the team he plays for changes; the professional club remains his franchise team.
  EXPECT_EQ(p->franchiseTeamId, pro->id);
  EXPECT_EQ(p->rosterStatus, kRosterActive);
  EXPECT_FALSE(p->dressed);
  EXPECT_NE(p->jersey, 0);
  EXPECT_FALSE(pro->franchiseRoster.contains(p));
  EXPECT_FALSE(pro->forwards.contains(p));
  // The lines hold player ids and the roster lists hold pointers, so he has to be removed from
  // both kinds.
  EXPECT_FALSE(pro->forwardLines.contains(p->id));
  EXPECT_NE(pro->captain, p->id);
  EXPECT_TRUE(w.juniorTeam->franchiseRoster.contains(p));  // the junior league is played
  EXPECT_TRUE(w.juniorTeam->rosterChanged);
  EXPECT_EQ(p->GetRightsTeam(w.junior->id), w.juniorTeam->id);
  // Must hold before the first element is read below.
  ASSERT_EQ(sentDown.size(), 1);
  EXPECT_EQ(sentDown.first().player, p->id);
  EXPECT_EQ(sentDown.first().toTeam, w.juniorTeam->id);
  ASSERT_EQ(p->transactionHistory.size(), 1);
  const CPlayerTransaction& entry = *p->transactionHistory.last();
  EXPECT_EQ(entry.kind, 11);
  EXPECT_EQ(entry.text, QStringLiteral("Sent Down"));
  // The receiving club comes first in the entry, the sending club second.
  EXPECT_EQ(entry.firstTeam, w.juniorTeam->id);
  EXPECT_EQ(entry.secondTeam, pro->id);

  // A junior league that is not played does not take him on its franchise roster.
  w.junior->isPlayable = false;
  CPlayer* q = Prospect();
  ASSERT_TRUE(q->SendDownToJuniorTeam(pro));
  EXPECT_EQ(q->team, w.juniorTeam->id);
  EXPECT_FALSE(w.juniorTeam->franchiseRoster.contains(q));
}

TEST_F(JuniorSendDown, WithoutAMajorJuniorClubNothingChanges) {
  CPlayer* noRights = Prospect();
  noRights->SetRightsTeam(w.junior->id, -1);
  CPlayer* collegeRights = Prospect();  // a college league is no major junior league
  collegeRights->SetRightsTeam(w.junior->id, -1);
  collegeRights->SetRightsTeam(w.college->id, w.collegeTeam->id);
  CPlayer* lapsed = Prospect();
  lapsed->SetRightsTeam(w.junior->id, -2);
  // A refusal must come before anything is altered: he stays dressed, on the lists and without a
  // history entry.
  for (CPlayer* p : {noRights, collegeRights, lapsed}) {
    EXPECT_FALSE(p->SendDownToJuniorTeam(pro));
    EXPECT_EQ(p->team, pro->id);
    EXPECT_TRUE(p->dressed);
    EXPECT_TRUE(pro->franchiseRoster.contains(p));
    EXPECT_TRUE(pro->forwards.contains(p));
    EXPECT_TRUE(p->transactionHistory.isEmpty());
  }
  CPlayer* p = Prospect();
  // The refused call leaves him in place, so the same player serves for the next check.
  EXPECT_FALSE(p->SendDownToJuniorTeam(nullptr));
  w.junior->isFullLeague = false;  // a league outside the world holds nobody
  EXPECT_FALSE(p->SendDownToJuniorTeam(pro));
  EXPECT_EQ(p->team, pro->id);
}

class TopLeagueVeteran : public ::testing::Test {
 protected:
  FixtureWorld world;
  JuniorRightsWorld w = world.BuildJuniorRightsWorld();

  CPlayer* Veteran(int age, int position, quint16 ambition) {
    CPlayer* p = world.AddDraftedPlayer(w, w.contracts.topA, 1995, age);
    p->position = position;
    p->ambition = ambition;
    return p;
  }
};

TEST_F(TopLeagueVeteran, AgeGamesAndTheDraw) {
  struct Case {
    int age;
    quint16 ambition;
    double draw;
    bool retires;
  };
  // The draw becomes 1 + 20u and must not exceed age + ambition - 30. At 35 with ambition 5 the
  // limit is 10: 0.45 gives 10 and passes, 0.5 gives 11. At 33 with ambition 20 the limit would be
  // 23, so only the minimum age stops him.
  const Case cases[] = {
      {35, 5, 0.45, true},                        // 10 <= 35 + 5 - 30
      {35, 5, 0.5, false},                        // 11
      {34, 0, 0.15, true},                        // 4 <= 4
      {34, 0, 0.2, false}, {33, 20, 0.0, false},  // never before 34
  };
  for (const Case& c : cases) {
    CPlayer* p = Veteran(c.age, kPositionCentre, c.ambition);
    // 1000 games are more than the 900 a skater needs, so the games never decide these cases.
    world.AddSkaterSeasonLine(p, w.contracts.topA->id, w.contracts.top->id, 1, 1000, 2013);
    ScopedRandScript script({c.draw});
    EXPECT_EQ(p->IsTopLeagueVeteran(), c.retires) << c.age << " " << c.ambition << " " << c.draw;
  }
}

TEST_F(TopLeagueVeteran, OnlyRegularSeasonGamesOfTopLeaguesCount) {
  CLeague* stronger = world.AddLeague(QStringLiteral("Stronger League"));
  stronger->prestige = 1.2;
  const int top = w.contracts.top->id;
  const int team = w.contracts.topA->id;

  // 36 + 20 - 30 = 26 is above any draw, which leaves the games to decide. One short of 900, he
  // fails if none of the lines below is counted, and each of them would be enough to carry him
  // over.
  CPlayer* skater = Veteran(36, kPositionLeftDefence, 20);
  world.AddSkaterSeasonLine(skater, team, top, 1, 899, 2012);
  world.AddSkaterSeasonLine(skater, team, w.contracts.minor->id, 1, 500, 2013);
  world.AddSkaterSeasonLine(skater, team, stronger->id, 1, 500, 2013);
  world.AddSkaterSeasonLine(skater, team, top, 5, 300, 2013, 0);  // a tournament line
  world.AddSkaterSeasonLine(skater, team, 77, 1, 300, 2013);      // a league that does not exist
  ScopedRandScript none({0.0});
  EXPECT_FALSE(skater->IsTopLeagueVeteran());
  // The 900th game that counts.
  world.AddSkaterSeasonLine(skater, team, top, 1, 1, 2013);
  EXPECT_TRUE(skater->IsTopLeagueVeteran());

  CPlayer* goalie = Veteran(36, kPositionGoalie, 20);
  world.AddSkaterSeasonLine(goalie, team, top, 1, 900, 2012);  // skater lines do not count for him
  world.AddGoalieSeasonLine(goalie, team, top, 1, 300, 2012);
  // 300 + 199 = 499, one short of the 500 a goalie needs. Unlike the skater's, his games in the
  // stronger league are part of the sum.
  world.AddGoalieSeasonLine(goalie, team, stronger->id, 1, 199, 2013);
  ScopedRandScript again({0.0});
  EXPECT_FALSE(goalie->IsTopLeagueVeteran());
  world.AddGoalieSeasonLine(goalie, team, stronger->id, 1, 1, 2014);
  EXPECT_TRUE(goalie->IsTopLeagueVeteran());
}
}  // namespace
