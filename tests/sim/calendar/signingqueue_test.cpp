#include <gtest/gtest.h>

#include "fixtures/callups_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "fixtures/leaguesignings_world.h"
#include "fixtures/scaled_world.h"
#include "sim/calendar/datedsteps.h"
#include "sim/calendar/freeagentturns.h"
#include "sim/sim.h"
#include "support/day_state.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// On 2014-11-01 "Queue League" (playable, prestige 1.0, a regular-season game on 2015-03-01)
// with `clubs` computer-run clubs whose general managers negotiate 1, 2, ... in team order.
struct QueueWorld {
  CLeague* league = nullptr;
  QList<CTeam*> clubs;
};
QueueWorld BuildQueueWorld(FixtureWorld& world, int clubs) {
  QueueWorld w;
  world.SetWorldDate(QDate(2014, 11, 1));
  w.league = world.AddLeague(QStringLiteral("Queue League"));
  w.league->isPlayable = true;
  for (int i = 0; i < clubs; ++i) {
    CTeam* team = world.AddTeam(w.league->id);
    CPersonal* gm = world.AddStaff(1);
    gm->team = team->id;
    gm->negotiatingSkill = static_cast<quint16>(i + 1);
    gm->scoutAbilities = 0;
    team->generalManager = gm->id;
    w.clubs.append(team);
  }
  world.AddScheduleGame(w.league, QDate(2015, 3, 1), 0, 1);
  return w;
}

TEST(SigningQueue, TheClubsTakeThreeTurnsAMonthBestManagedFirst) {
  FixtureWorld world;
  QueueWorld w = BuildQueueWorld(world, 10);
  // Left out: a farm team, an inactive club, a club without a general manager and a club of a
  // league outside play.
  w.clubs.at(3)->parentTeams[0] = w.clubs.at(0)->id;
  w.clubs.at(4)->active = false;
  CTeam* unmanaged = world.AddTeam(w.league->id);
  CLeague* paper = world.AddLeague(QStringLiteral("Paper League"));
  CTeam* paperClub = world.AddTeam(paper->id);
  CPersonal* paperGm = world.AddStaff(1);
  paperGm->team = paperClub->id;
  paperClub->generalManager = paperGm->id;
  for (int i = 0; i < 4; ++i) w.clubs.append(world.AddTeam(w.league->id));
  for (int i = 10; i < 14; ++i) {
    CPersonal* gm = world.AddStaff(1);
    gm->team = w.clubs.at(i)->id;
    gm->negotiatingSkill = 0;
    w.clubs.at(i)->generalManager = gm->id;
  }

  DayState day = DayOn(world, QDate(2014, 11, 1));
  BuildSigningQueue(day);
  const QList<qint32>& queue = world.Sim().SigningQueue;
  // 12 clubs qualify: 36 entries, 36 / 30 x 3 = 3 turns a day.
  ASSERT_EQ(queue.size(), 36);
  EXPECT_EQ(world.Sim().SigningsPerDay, 3);
  EXPECT_EQ(queue.first(), w.clubs.at(9)->id);
  EXPECT_EQ(queue.at(12), w.clubs.at(9)->id);
  for (const CTeam* out : {w.clubs.at(3), w.clubs.at(4), unmanaged, paperClub}) EXPECT_FALSE(queue.contains(out->id));

  RunSigningTurns(day);
  EXPECT_EQ(world.Sim().SigningQueue.size(), 33);
}

TEST(SigningQueue, FewerThanTenClubsInAThirtyDayMonthGiveNoTurns) {
  FixtureWorld world;
  BuildQueueWorld(world, 9);
  DayState day = DayOn(world, QDate(2014, 11, 1));
  BuildSigningQueue(day);
  EXPECT_EQ(world.Sim().SigningQueue.size(), 27);
  EXPECT_EQ(world.Sim().SigningsPerDay, 0);
  RunSigningTurns(day);
  EXPECT_EQ(world.Sim().SigningQueue.size(), 27);
}

}  // namespace

// One club's signing turn, in the league market world on 2014-11-05 with a regular-season game
// left on 2015-03-01 and no salary cap. The club's weakest forward (ability 5, potential 9)
// sets the floors; it has no goalie or defenceman, so only forwards can be signed.
class SigningTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildLeagueMarketWorld(world, 3);
    team = w.org.team;
    league = w.org.league;
    world.SetWorldDate(QDate(2014, 11, 5));
    world.AddScheduleGame(league, QDate(2015, 3, 1), w.org.rival->id, w.org.farm->id);
    team->payrollBudget = 50000000;
    const qint32 levels[] = {500000, 1000000, 2000000, 4000000};
    for (int i = 0; i < 4; ++i) league->financeValues[i] = levels[i];
    weakest = AddMarketPlayer(world, team, 5.0);
    weakest->potential = 9.0;
  }
  void Turn() {
    world.Sim().SigningQueue = {team->id};
    world.Sim().SigningsPerDay = 1;
    DayState day = DayOn(world, QDate(2014, 11, 5));
    RunSigningTurns(day);
    EXPECT_TRUE(world.Sim().SigningQueue.isEmpty());
  }
  // A forward without team or franchise whose rights entry in the league is `rights`.
  CPlayer* FreeForward(double ability, double potential, qint32 rights) {
    CPlayer* player = AddRightsPlayer(world, team, ability);
    player->potential = potential;
    player->SetRightsTeam(league->id, rights);
    return player;
  }
  const CContract* SignedWith(const CPlayer* player) const {
    const CContract* contract = player->GetContract(false, false);
    return player->franchiseTeamId == team->id && contract && contract->GetTeamId() == team->id ? contract : nullptr;
  }

  FixtureWorld world;
  LeagueMarketWorld w;
  CTeam* team = nullptr;
  CLeague* league = nullptr;
  CPlayer* weakest = nullptr;
};

TEST_F(SigningTurn, TheBestOwnRightsPlayerSignsForTwoYearsAtHisDemand) {
  CPlayer* second = FreeForward(7.0, 9.5, team->id);
  CPlayer* best = FreeForward(8.0, 9.5, team->id);
  CPlayer* belowFloor = FreeForward(5.0, 9.5, team->id);  // not above the weakest forward
  const qint32 demand = best->GetContractDemand(league, team, false, false);
  ASSERT_GT(demand, 0);
  Turn();
  const CContract* contract = SignedWith(best);
  ASSERT_NE(contract, nullptr);
  EXPECT_EQ(contract->type, CContract::kStandard);
  EXPECT_EQ(contract->GetLength(), 2);
  EXPECT_EQ(contract->GetSalary(0, CContract::kMajor), demand);
  EXPECT_EQ(contract->GetSalary(1, CContract::kMinor), demand);
  EXPECT_TRUE(team->rosterChanged);
  EXPECT_EQ(team->openOfferSalaries, 0);
  EXPECT_EQ(SignedWith(second), nullptr);  // one signing a turn
  EXPECT_EQ(SignedWith(belowFloor), nullptr);
}

TEST_F(SigningTurn, OutsidePlayersNeedTheirRightsGivenUp) {
  struct Case {
    const char* what;
    qint32 rights;  // -3: this team
    double potential;
    bool signs;
  };
  const Case cases[] = {
      // His rights are the team's, but his potential is below the floor of 9: not an own
      // candidate, and not taken as an outside one either.
      {"own rights, low potential", -3, 8.0, false},
      {"no rights entry", -1, 8.0, false},
      {"rights of another club", 0, 8.0, false},
      {"rights given up", -2, 8.0, true},  // last: his signing lowers the potential floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qint32 rights = c.rights == -3 ? team->id : c.rights == 0 ? w.org.rival->id : c.rights;
    CPlayer* player = FreeForward(8.0, c.potential, rights);
    Turn();
    EXPECT_EQ(SignedWith(player) != nullptr, c.signs);
    player->retired = true;  // out of the next case
  }
}

TEST_F(SigningTurn, ATeamStopsOneBelowItsRosterMaximum) {
  struct Case {
    const char* what;
    int extraPlayers;  // besides the weakest forward
    quint16 maximum;
    bool signs;
  };
  const Case cases[] = {
      {"at the maximum", 0, 1, false},    {"one below", 0, 2, false},     {"two below", 0, 3, true},
      {"above the maximum", 2, 1, false}, {"no maximum (0)", 0, 0, true}, {"no maximum (99)", 0, 99, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QList<CPlayer*> extra;
    for (int i = 0; i < c.extraPlayers; ++i) extra << AddMarketPlayer(world, team, 6.0);
    w.org.rules->activeRoster = c.maximum;
    CPlayer* player = FreeForward(8.0, 9.5, team->id);
    Turn();
    EXPECT_EQ(SignedWith(player) != nullptr, c.signs);
    // Back to the weakest forward alone for the next case.
    for (CPlayer* p : extra) p->retired = true;
    if (SignedWith(player)) player->franchiseTeamId = w.org.rival->id;
    player->retired = true;
  }
}

TEST_F(SigningTurn, NoMoneyNoSeasonLeftOrAHumanClubMeansNoSigning) {
  struct Case {
    const char* what;
    qint32 openOffers;
    QDate today;
    bool human;
  };
  const Case cases[] = {
      {"budget taken by open offers", 50000000, QDate(2014, 11, 5), false},
      {"after the last regular-season game", 0, QDate(2015, 3, 1), false},
      {"human club", 0, QDate(2014, 11, 5), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    team->openOfferSalaries = c.openOffers;
    team->humanControlled = c.human;
    CPlayer* player = FreeForward(8.0, 9.5, team->id);
    world.Sim().SigningQueue = {team->id};
    world.Sim().SigningsPerDay = 1;
    DayState day = DayOn(world, c.today);
    RunSigningTurns(day);
    EXPECT_TRUE(world.Sim().SigningQueue.isEmpty());
    EXPECT_EQ(SignedWith(player), nullptr);
    player->retired = true;
  }
}

TEST_F(SigningTurn, AJuniorClubSignsAJuniorContractOfOneThousand) {
  league->juniorType = kJuniorALeague;
  w.org.rules->contractMaximum = 99;  // no length limit: 1 to 4 years by draw
  RandSeedValue(125);
  CPlayer* player = FreeForward(8.0, 9.5, team->id);
  Turn();
  const CContract* contract = SignedWith(player);
  ASSERT_NE(contract, nullptr);
  EXPECT_EQ(contract->type, CContract::kJunior);
  EXPECT_EQ(contract->GetSalary(0, CContract::kMajor), 1000);
  EXPECT_GE(contract->GetLength(), 1);
  EXPECT_LE(contract->GetLength(), 4);
}

TEST_F(SigningTurn, TheSigningDeadlineEndsTheTurnsOnlyAfterItsDay) {
  struct Case {
    const char* what;
    bool hasDeadline;
    QDate deadline;
    bool signs;
  };
  const Case cases[] = {
      {"deadline passed", true, QDate(2014, 11, 4), false},
      {"deadline today", true, QDate(2014, 11, 5), true},
      {"deadline not in force", false, QDate(2014, 11, 4), true},
      {"deadline flag without a date", true, QDate(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.org.rules->hasSigningDeadline = c.hasDeadline;
    w.org.rules->signingDeadline = c.deadline;
    CPlayer* player = FreeForward(8.0, 9.5, team->id);
    Turn();
    EXPECT_EQ(SignedWith(player) != nullptr, c.signs);
    if (SignedWith(player)) player->franchiseTeamId = w.org.rival->id;
    player->retired = true;
  }
}

// The day's pools follow the rights a signing moves: the protected-list rule takes the team's
// rights on its weakest prospect when it signs its best one, and on the team's next turn that day
// the prospect is a free agent it can sign.
TEST_F(SigningTurn, RightsGivenUpOnASigningMakeAnOutsidePlayerTheSameDay) {
  CPlayer* best = FreeForward(8.0, 9.5, team->id);
  CPlayer* prospect = FreeForward(6.0, 8.0, team->id);  // below the potential floor of 9: not own
  int held = 0;
  for (CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p || (p->GetRightsTeam(league->id) != team->id && p->franchiseTeamId != team->id)) continue;
    ++held;
    p->overallPotential = p == prospect ? 1 : 50;
  }
  w.org.rules->leagueRights = true;
  w.org.rules->activeRoster = 0;
  w.org.rules->playerProtectedList = static_cast<quint16>(held - 1);
  SetSigningTurnVerification(true);
  {
    const RosterIndexScope rosterIndex;
    world.Sim().SigningQueue = {team->id, team->id};
    world.Sim().SigningsPerDay = 2;
    DayState day = DayOn(world, QDate(2014, 11, 5));
    RunSigningTurns(day);
  }
  EXPECT_NE(SignedWith(best), nullptr);
  EXPECT_NE(SignedWith(prospect), nullptr);
  EXPECT_EQ(SigningTurnsVerified(), 2);
  EXPECT_EQ(SigningTurnMisses(), 0);
  SetSigningTurnVerification(false);
}

// The shipped world from 1 September with no roster limits, so that most turns sign: every
// turn's choice is the one of the walk of the whole player list, after the signings before it
// that day, after releases and with free agents added between days.
TEST(SigningTurns, ThePoolsChooseAsTheWholePlayerList) {
  FixtureWorld world;
  const ScaledWorld built = BuildScaledWorld(world, 0, 1);
  ASSERT_TRUE(built.built) << qPrintable(built.error);
  for (CLeagueRules* rules : qAsConst(g_RulesList))
    if (rules) rules->activeRoster = 0;
  RandSeedValue(7);
  QList<qint32> signingClubs;
  WorldEventSubscription subscription = SubscribeWorldEvent<PlayerSigned>(
      WorldSubscriberRank::kObserver, [&signingClubs](const PlayerSigned& e) { signingClubs << e.team; });
  SetSigningTurnVerification(true);
  int signings = 0;
  for (int d = 0; d < 3; ++d) {
    DayState day = DayOn(world, QDate(2015, 9, 1 + d));
    const RosterIndexScope rosterIndex;
    if (d == 0) BuildSigningQueue(day);
    signingClubs.clear();
    RunSigningTurns(day);
    signings += signingClubs.size();
    // Each signing club lets its first player go; five new free agents are open to every league.
    for (qint32 id : qAsConst(signingClubs)) {
      CTeam* club = GetTeamByIndex(id);
      if (club && !club->franchiseRoster.isEmpty()) club->ReleasePlayer(club->franchiseRoster.first(), false);
    }
    for (int n = 0; n < 5; ++n) {
      CPlayer* added = AddRightsPlayer(world, GetTeamByIndex(0), 8.5, 24);
      for (const CLeague* league : qAsConst(g_LeagueList))
        if (league) added->SetRightsTeam(league->id, kRightsReleased);
    }
  }
  EXPECT_GT(signings, 20);
  EXPECT_GT(SigningTurnsVerified(), 100);
  EXPECT_EQ(SigningTurnMisses(), 0);
  SetSigningTurnVerification(false);
}
