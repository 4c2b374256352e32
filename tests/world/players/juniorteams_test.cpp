#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/gm/gmnews.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/teams/team.h"

namespace {
int g_sentDownNews = 0;
void CountSentDownNews(CPlayer*, CTeam*) { ++g_sentDownNews; }

class JuniorSendDown : public ::testing::Test {
 protected:
  JuniorSendDown() { g_sentDownNews = 0; }
  ~JuniorSendDown() override { SetSentDownNewsPoster(nullptr); }
  FixtureWorld world;
  JuniorRightsWorld w = world.BuildJuniorRightsWorld();
  CTeam* pro = w.contracts.topA;

  // A drafted 18-year-old of the professional team, on its roster lists, lines and captaincy,
  // whose junior-league rights the junior club holds.
  CPlayer* Prospect() {
    CPlayer* p = world.AddDraftedPlayer(w, pro, 2014, 18);
    p->SetRightsTeam(w.junior->id, w.juniorTeam->id);
    p->rosterStatus = kRosterInjuryReserve;
    p->dressed = true;
    pro->franchiseRoster << p;
    pro->forwards << p;
    pro->forwardLines = {p->id, -1, -1};
    pro->captain = p->id;
    return p;
  }
};

TEST_F(JuniorSendDown, HeGoesToTheJuniorClubHoldingHisRights) {
  SetSentDownNewsPoster(CountSentDownNews);
  CPlayer* p = Prospect();
  ASSERT_TRUE(p->SendDownToJuniorTeam(pro));
  EXPECT_EQ(p->team, w.juniorTeam->id);
  EXPECT_EQ(p->franchiseTeamId, pro->id);
  EXPECT_EQ(p->rosterStatus, kRosterActive);
  EXPECT_FALSE(p->dressed);
  EXPECT_NE(p->jersey, 0);
  EXPECT_FALSE(pro->franchiseRoster.contains(p));
  EXPECT_FALSE(pro->forwards.contains(p));
  EXPECT_FALSE(pro->forwardLines.contains(p->id));
  EXPECT_NE(pro->captain, p->id);
  EXPECT_TRUE(w.juniorTeam->franchiseRoster.contains(p));  // the junior league is played
  EXPECT_TRUE(w.juniorTeam->rosterChanged);
  EXPECT_EQ(p->GetRightsTeam(w.junior->id), w.juniorTeam->id);
  EXPECT_EQ(g_sentDownNews, 1);
  ASSERT_EQ(p->transactionHistory.size(), 1);
  const CPlayerTransaction& entry = *p->transactionHistory.last();
  EXPECT_EQ(entry.kind, 11);
  EXPECT_EQ(entry.text, QStringLiteral("Sent Down"));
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
  for (CPlayer* p : {noRights, collegeRights, lapsed}) {
    EXPECT_FALSE(p->SendDownToJuniorTeam(pro));
    EXPECT_EQ(p->team, pro->id);
    EXPECT_TRUE(p->dressed);
    EXPECT_TRUE(pro->franchiseRoster.contains(p));
    EXPECT_TRUE(pro->forwards.contains(p));
    EXPECT_TRUE(p->transactionHistory.isEmpty());
  }
  CPlayer* p = Prospect();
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
  const Case cases[] = {
      {35, 5, 0.45, true},   // 10 <= 35 + 5 - 30
      {35, 5, 0.5, false},   // 11
      {34, 0, 0.15, true},   // 4 <= 4
      {34, 0, 0.2, false},
      {33, 20, 0.0, false},  // never before 34
  };
  for (const Case& c : cases) {
    CPlayer* p = Veteran(c.age, kPositionCentre, c.ambition);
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

  CPlayer* skater = Veteran(36, kPositionLeftDefence, 20);
  world.AddSkaterSeasonLine(skater, team, top, 1, 899, 2012);
  world.AddSkaterSeasonLine(skater, team, w.contracts.minor->id, 1, 500, 2013);
  world.AddSkaterSeasonLine(skater, team, stronger->id, 1, 500, 2013);
  world.AddSkaterSeasonLine(skater, team, top, 5, 300, 2013, 0);  // a tournament line
  world.AddSkaterSeasonLine(skater, team, 77, 1, 300, 2013);       // a league that does not exist
  ScopedRandScript none({0.0});
  EXPECT_FALSE(skater->IsTopLeagueVeteran());
  world.AddSkaterSeasonLine(skater, team, top, 1, 1, 2013);
  EXPECT_TRUE(skater->IsTopLeagueVeteran());

  CPlayer* goalie = Veteran(36, kPositionGoalie, 20);
  world.AddSkaterSeasonLine(goalie, team, top, 1, 900, 2012);  // skater lines do not count for him
  world.AddGoalieSeasonLine(goalie, team, top, 1, 300, 2012);
  world.AddGoalieSeasonLine(goalie, team, stronger->id, 1, 199, 2013);
  ScopedRandScript again({0.0});
  EXPECT_FALSE(goalie->IsTopLeagueVeteran());
  world.AddGoalieSeasonLine(goalie, team, stronger->id, 1, 1, 2014);
  EXPECT_TRUE(goalie->IsTopLeagueVeteran());
}
}  // namespace
