/*
 * Checks the questions a team answers about itself: parent teams, roster comparisons, expected
 * roles, game approach, games played, the points gap to the playoff line and the home area. The
 * tests build small worlds by hand, with ratings, dates and points picked so that each expected
 * number can be worked out from the setup. RoleWorld, ScheduleWorld and StandingsWorld hold the
 * setups that several tests share. Many tests go on changing one world from check to check, so the
 * order of their statements matters.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/schedule_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The game is left without a played mark; a caller that wants it played sets that on the returned
// pointer. The ids are narrowed to quint16, so they must be real team ids and not -1.
CGame* AddTournamentGame(CTournament* tournament, const QDate& date, int home, int away) {
  auto* game = new CGame();
  game->date = date;
  game->homeTeam = static_cast<quint16>(home);
  game->awayTeam = static_cast<quint16>(away);
  tournament->games << game;
  return game;
}

TEST(TeamQueries, ParentTeamsInSlotOrderSkippingEmptyAndUnknownSlots) {
  FixtureWorld world;
  CTeam* farm = world.AddTeam(-1);
  CTeam* first = world.AddTeam(-1);
  CTeam* second = world.AddTeam(-1);
  // The later team sits in the earlier slot, so the expected order {second, first} can only come
  // from the slots and not from ids. Id 40 belongs to no team here, as the world has three.
  farm->parentTeams[1] = second->id;
  farm->parentTeams[3] = 40;
  farm->parentTeams[6] = first->id;
  EXPECT_EQ(farm->GetParentTeams(), (QList<CTeam*>{second, first}));
  EXPECT_TRUE(first->GetParentTeams().isEmpty());
}

TEST(TeamQueries, RosterCountsCompareWithOtherPlayersOfTheFranchiseRoster) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  const struct {
    int position;
    double ability;
    quint16 leadership, professionalism, fighting;
  } roster[] = {{0, 5.0, 10, 10, 3}, {0, 7.0, 5, 5, 15},  {3, 6.0, 12, 9, 10},
                {1, 4.0, 1, 1, 10},  {4, 8.0, 15, 6, 12}, {0, 3.0, 20, 0, 1}};
  QList<CPlayer*> players;
  for (const auto& r : roster) {
    CPlayer* p = world.AddPlayer(team->id);
    p->position = r.position;
    p->ability = r.ability;
    p->leadership = r.leadership;
    p->professionalism = r.professionalism;
    p->fighting = r.fighting;
    // The counts below read this list, which the test fills itself. The outsider is left out of it
    // and is only compared with it.
    team->franchiseRoster << p;
    players << p;
  }
  CPlayer* outsider = world.AddPlayer(-1);
  outsider->ability = 6.5;
  outsider->position = 2;
  outsider->fighting = 11;

  // The second argument picks whom to compare with, goalies (position 0) for false and skaters for
  // true, whatever position the player himself has.
  EXPECT_EQ(team->CountBetterPlayers(players[0], false), 1);  // goalie 7.0
  EXPECT_EQ(team->CountBetterPlayers(players[0], true), 2);   // skaters 6.0 and 8.0
  EXPECT_EQ(team->CountBetterPlayers(players[1], false), 0);
  // Against 6.5 only the skater with 8.0 counts; 6.0 and 4.0 are below.
  EXPECT_EQ(team->CountBetterPlayers(outsider, true), 1);
  // The rank is leadership plus professionalism: 20 for this player, 21 for players 2 and 4, and
  // 20 again for player 5. Ties do not count as above.
  EXPECT_EQ(team->CountTeammatesRankedAbove(players[0]), 2);  // 21 and 21 above 20; 20 is not
  EXPECT_EQ(team->CountTeammatesRankedAbove(players[4]), 0);
  EXPECT_EQ(team->CountBetterFighters(players[2]), 2);  // 15 and 12; the other 10 is equal
  EXPECT_EQ(team->CountBetterFighters(outsider), 2);
  EXPECT_EQ(team->CountBetterPlayers(nullptr, true), 0);
  EXPECT_EQ(team->CountBetterFighters(nullptr), 0);
}

// A team of `size` active players with overall ratings size*10 .. 10, in a league with rules.
struct RoleWorld {
  // The members below are initialised in this order, and each step uses what came before: the
  // league and team come from world, and the team needs the league's id.
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  QList<CPlayer*> roster;

  explicit RoleWorld(int size) {
    // Fixes the ages: players born on 1 January 1990 are 25, too old for the young-player roles.
    world.SetWorldDate(QDate(2015, 1, 1));
    for (int i = 0; i < size; ++i) {
      CPlayer* p = world.AddPlayer(team->id);
      p->overallRating = static_cast<quint16>((size - i) * 10);
      p->position = 4;
      p->birthDate = QDate(1990, 1, 1);
      roster << p;
    }
  }
  // The player belongs to no team, so he is placed once among the roster. Ratings ending in 5 fall
  // between two roster players and avoid ties.
  CPlayer* Outsider(quint16 rating, int position = 4) {
    CPlayer* p = world.AddPlayer(-1);
    p->overallRating = rating;
    p->position = position;
    p->birthDate = QDate(1990, 1, 1);
    return p;
  }
};

TEST(TeamQueries, ExpectedRoleByPlaceAmongTheTeamsPlayers) {
  RoleWorld w(20);  // ratings 200, 190, ..., 10
  const struct {
    quint16 rating;
    int role;
  } cases[] = {{205, 0}, {195, 0}, {185, 1}, {155, 1}, {145, 2}, {45, 2}, {35, 3}, {5, 3}};
  // Places count from 0. With 20 players, 195 has one player above it and gets role 0, 155 has
  // five and gets 1, 145 has six and gets 2, 45 has sixteen and still gets 2, and 35 has seventeen
  // and gets 3.
  for (const auto& c : cases) EXPECT_EQ(w.team->GetExpectedRole(w.Outsider(c.rating)->id), c.role) << c.rating;

  // A player of the team is in the list twice and his second place counts.
  EXPECT_EQ(w.team->GetExpectedRole(w.roster[1]->id), 1);  // places 1 and 2
  EXPECT_EQ(w.team->GetExpectedRole(w.roster[0]->id), 0);  // places 0 and 1
  // He is rated 150, so without him a 145 has five players above instead of six and moves up from
  // role 2 to role 1.
  w.roster[5]->active = false;                             // not counted
  EXPECT_EQ(w.team->GetExpectedRole(w.Outsider(145)->id), 1);
  // An unknown player gets the middle role 2 rather than an error value.
  EXPECT_EQ(w.team->GetExpectedRole(-1), 2);
}

TEST(TeamQueries, ExpectedRoleOfYoungPlayersInLeaguesWithOlderPlayers) {
  RoleWorld w(20);
  CPlayer* young = w.Outsider(100);  // place 11: class 2
  young->birthDate = QDate(1995, 1, 1);
  CPlayer* youngStar = w.Outsider(300);
  youngStar->birthDate = QDate(1995, 1, 1);
  // The young-player roles need a maximum age above 30 in the league's rules: at 30 the
  // 20-year-old keeps his normal role, at 31 he gets 4, or 5 when he is at the top.
  w.rules->maximumAge = 30;
  EXPECT_EQ(w.team->GetExpectedRole(young->id), 2);
  w.rules->maximumAge = 31;
  EXPECT_EQ(w.team->GetExpectedRole(young->id), 4);
  EXPECT_EQ(w.team->GetExpectedRole(youngStar->id), 5);
  // At 21 the young-player roles no longer apply, although the maximum age is still 31.
  young->birthDate = QDate(1993, 12, 31);  // 21
  EXPECT_EQ(w.team->GetExpectedRole(young->id), 2);
}

TEST(TeamQueries, ExpectedRoleOfTheTeamsOwnGoalieSwapsTheLowerClasses) {
  RoleWorld w(20);
  // Places follow the overall rating alone, so turning three roster players into goalies leaves
  // every place as it was and only the role changes.
  w.roster[10]->position = 0;  // places 10 and 11: class 2 becomes 3
  w.roster[18]->position = 0;  // places 18 and 19: class 3 becomes 2
  w.roster[3]->position = 0;   // places 3 and 4: class 1 stays
  EXPECT_EQ(w.team->GetExpectedRole(w.roster[10]->id), 3);
  EXPECT_EQ(w.team->GetExpectedRole(w.roster[18]->id), 2);
  EXPECT_EQ(w.team->GetExpectedRole(w.roster[3]->id), 1);
  // Eleven players are above 95, so he is at place 11, the same as the second place of roster[10],
  // yet he keeps role 2 because he is not on the team.
  EXPECT_EQ(w.team->GetExpectedRole(w.Outsider(95, 0)->id), 2);  // once only: unchanged
}

TEST(TeamQueries, GameApproachProtectsABigEnoughLead) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  CTeam* rival = world.AddTeam(-1);
  CPersonal* coach = world.AddStaff(2);
  CPersonal* manager = world.AddStaff(1);
  // Reused for all checks below, which rewrite its goals and sides; a value left from one step
  // carries into the next.
  CGame game;
  game.homeTeam = static_cast<quint16>(team->id);
  game.awayTeam = static_cast<quint16>(rival->id);
  game.homeGoals = 5;
  EXPECT_EQ(team->GetGameApproach(&game), 2);  // no staff: no shift
  EXPECT_EQ(team->GetGameApproach(nullptr), 2);

  team->headCoach = coach->id;
  team->generalManager = manager->id;
  const struct {
    quint16 preference;
    quint16 home, away;
    int approach;
  } cases[] = {{1, 5, 0, 0}, {2, 5, 0, 2}, {2, 6, 0, 0}, {0, 4, 0, 0}, {0, 3, 0, 2}, {3, 7, 0, 0}, {4, 7, 0, 2}};
  // In these cases the lead needed is the preference plus 4. Preference 2 needs 6, so 5:0 gives 2
  // (no shift) and 6:0 gives 0 (protect); preference 4 would need 8, so 7:0 is not enough.
  for (const auto& c : cases) {
    coach->tactic = c.preference;
    game.homeGoals = c.home;
    game.awayGoals = c.away;
    EXPECT_EQ(team->GetGameApproach(&game), c.approach) << c.preference << " " << c.home;
  }
  // The lead is the team's own side's, at home or away.
  coach->tactic = 2;
  game.homeTeam = static_cast<quint16>(rival->id);
  game.awayTeam = static_cast<quint16>(team->id);
  game.homeGoals = 0;
  game.awayGoals = 6;
  EXPECT_EQ(team->GetGameApproach(&game), 0);
  // The same game seen from the side that trails by six, which also has no staff.
  EXPECT_EQ(rival->GetGameApproach(&game), 2);
  // Without a head coach the general manager's preference counts.
  game.homeTeam = static_cast<quint16>(team->id);
  game.awayTeam = static_cast<quint16>(rival->id);
  // The coach's preference of 2 would need a lead of 6, so the 0 expected for 4:0 shows that the
  // general manager's preference was used.
  team->headCoach = -1;
  manager->tactic = 0;
  game.homeGoals = 4;
  game.awayGoals = 0;
  EXPECT_EQ(team->GetGameApproach(&game), 0);
}

// Both teams play in one league. The playoffs belong to that league and the foreign cup to
// another, so a cup game must not count even when the team plays in it.
struct ScheduleWorld {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CLeague* elsewhere = world.AddLeague(QStringLiteral("Elsewhere"));
  CTeam* team = world.AddTeam(league->id);
  CTeam* rival = world.AddTeam(league->id);
  CTournament* playoffs = world.AddTournament();
  CTournament* foreignCup = world.AddTournament();

  ScheduleWorld() {
    world.SetWorldDate(QDate(2015, 3, 10));
    playoffs->leagueId = league->id;
    foreignCup->leagueId = elsewhere->id;
  }
};

TEST(TeamQueries, GamesSinceADateCountBetweenThatDateAndToday) {
  ScheduleWorld w;
  w.world.AddScheduleGame(w.league, QDate(2015, 3, 1), w.team->id, w.rival->id)->played = true;  // the date itself
  w.world.AddScheduleGame(w.league, QDate(2015, 3, 2), w.rival->id, w.team->id)->played = true;
  w.world.AddScheduleGame(w.league, QDate(2015, 3, 9), w.team->id, w.rival->id);   // not played: counts
  w.world.AddScheduleGame(w.league, QDate(2015, 3, 10), w.team->id, w.rival->id);  // today
  w.world.AddScheduleGame(w.league, QDate(2015, 3, 5), w.rival->id, w.rival->id);
  AddTournamentGame(w.playoffs, QDate(2015, 3, 6), w.team->id, w.rival->id);
  AddTournamentGame(w.foreignCup, QDate(2015, 3, 6), w.team->id, w.rival->id);
  // Both ends are left out. Counted are 2 March, 6 March in the playoffs and 9 March; the game on
  // the given day, today's game, the one without this team and the foreign cup are not.
  EXPECT_EQ(w.team->CountGamesSince(QDate(2015, 3, 1)), 3);
  // An earlier start brings in the game of 1 March as well.
  EXPECT_EQ(w.team->CountGamesSince(QDate(2015, 2, 1)), 4);
  EXPECT_EQ(w.team->CountGamesSince(QDate(2015, 3, 10)), 0);
  // The games are still there, but without a league there is no schedule to look in.
  w.team->league = -1;
  EXPECT_EQ(w.team->CountGamesSince(QDate(2015, 2, 1)), 0);
}

TEST(TeamQueries, LastPlayedGameIsTheLatestAndTheFirstFoundOfEqualDates) {
  ScheduleWorld w;
  EXPECT_EQ(w.team->GetLastPlayedGame(), nullptr);
  w.world.AddScheduleGame(w.league, QDate(2015, 3, 1), w.team->id, w.rival->id)->played = true;
  CGame* latest = w.world.AddScheduleGame(w.league, QDate(2015, 3, 4), w.rival->id, w.team->id);
  latest->played = true;
  w.world.AddScheduleGame(w.league, QDate(2015, 3, 8), w.team->id, w.rival->id);  // not played
  AddTournamentGame(w.playoffs, QDate(2015, 3, 4), w.team->id, w.rival->id)->played = true;
  AddTournamentGame(w.foreignCup, QDate(2015, 3, 7), w.team->id, w.rival->id)->played = true;
  // The playoff game of the same day does not replace the league game; only a later date does. The
  // unplayed game of 8 March and the foreign cup game of 7 March are ignored.
  EXPECT_EQ(w.team->GetLastPlayedGame(), latest);
  CGame* later = AddTournamentGame(w.playoffs, QDate(2015, 3, 5), w.rival->id, w.team->id);
  later->played = true;
  EXPECT_EQ(w.team->GetLastPlayedGame(), later);
  w.team->league = -1;
  EXPECT_EQ(w.team->GetLastPlayedGame(), nullptr);
}

// Eight teams in two conferences of two divisions; team i has 80 - 10 i points.
struct StandingsWorld {
  // The constructor below relies on this order: the league and playoffs come from world, and the
  // teams are added once the league exists.
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  QList<CTeam*> teams;
  CTournament* playoffs = world.AddTournament();

  StandingsWorld() {
    league->conferenceNames[0] = QStringLiteral("East");
    league->conferenceNames[1] = QStringLiteral("West");
    for (int d : {0, 1, 4, 5}) league->divisionNames[d] = QStringLiteral("Division %1").arg(d);
    // Divisions are numbered four to a conference, so dividing by 4 gives the conference: 0 and 1
    // are East, 4 and 5 are West. Even teams land in the East and odd ones in the West.
    const int divisionOf[] = {0, 4, 1, 5, 0, 4, 1, 5};
    for (int i = 0; i < 8; ++i) {
      CTeam* team = world.AddTeam(league->id, divisionOf[i] / 4, divisionOf[i]);
      team->seasonLine.Counter(kStatPoints) = static_cast<quint16>(80 - 10 * i);
      teams << team;
    }
    playoffs->leagueId = league->id;
    playoffs->kind = kTournamentPlayoffs;
  }
};

TEST(TeamQueries, PointsGapToThePlayoffLineByGrouping) {
  StandingsWorld w;
  // East: teams 0, 2, 4, 6; West: 1, 3, 5, 7. Divisions: 0 {0, 4}, 1 {2, 6}, 4 {1, 5}, 5 {3, 7}.
  const struct {
    quint16 grouping, seeding;
    int team;
    int gap;
  } cases[] = {
      {0, 0, 6, 40},   // league-wide, Q = 2: the third team (team 2, 60 points)
      {0, 0, 0, -20},  // the leader is above the line
      {0, 1, 7, 30},   // Q = 4: the fifth (team 4, 40)
      {1, 1, 6, 40},   // conferences, Q = 4: the second of the East (team 2, 60)
      {1, 1, 7, 40},   // the second of the West (team 3, 50)
      {1, 0, 4, 40},   // Q = 2: the first of the East (team 0, 80)
      {2, 1, 6, 40},   // divisions, Q = 4 over 4 divisions: the first of division 1 (team 2)
      {2, 1, 5, 40},   // the first of division 4 (team 1, 70)
      {2, 0, 6, 0},    // Q = 2 over 4 divisions: n = 0, no target
  };
  // The gap is the target's points minus the team's own, so it is negative above the line.
  // League-wide the target is the first team outside the Q places; within groups it is the last
  // team inside, at place Q divided by the number of groups, rounded down. Team 6 with 20 points
  // is 60 - 20 = 40 short in the first case.
  for (const auto& c : cases) {
    w.playoffs->calcPartMode = c.grouping;
    w.playoffs->numConfLeaderSeededParticipants = c.seeding;
    EXPECT_EQ(w.teams[c.team]->GetPointsGapToTarget(), c.gap) << c.grouping << " " << c.seeding << " " << c.team;
  }
  EXPECT_EQ(w.teams[0]->seasonLine.Counter(kStatPlace), 1);  // the standings were calculated
}

TEST(TeamQueries, PointsGapWithoutPlayoffsOrGroupsFallsBack) {
  StandingsWorld w;
  // With its only playoffs marked as a pre-round the league has no line to measure against, and
  // the gap is 0.
  w.playoffs->isPreRound = true;  // no active main playoffs
  EXPECT_EQ(w.teams[6]->GetPointsGapToTarget(), 0);
  w.playoffs->isPreRound = false;

  // Grouping by conference in a league without conferences: league-wide.
  for (QString& name : w.league->conferenceNames) name.clear();
  w.playoffs->calcPartMode = 1;
  w.playoffs->numConfLeaderSeededParticipants = 0;
  // Shows the league-wide line: Q = 2 makes team 2 with 60 points the target. Measured within the
  // East, team 6 would be 80 - 20 = 60 short, and team 1, first of the West, would have 0 instead
  // of -10.
  EXPECT_EQ(w.teams[6]->GetPointsGapToTarget(), 40);
  EXPECT_EQ(w.teams[1]->GetPointsGapToTarget(), -10);  // above the line

  // Q beyond the standings, or a team outside them.
  w.playoffs->numConfLeaderSeededParticipants = 1;
  // Four active teams remain and Q = 4 asks for the fifth, so even the leader gets 0. Team 6 is
  // now inactive and has no place in the standings.
  for (int i = 4; i < 8; ++i) w.teams[i]->active = false;
  EXPECT_EQ(w.teams[0]->GetPointsGapToTarget(), 0);
  EXPECT_EQ(w.teams[6]->GetPointsGapToTarget(), 0);
  w.teams[0]->league = -1;
  EXPECT_EQ(w.teams[0]->GetPointsGapToTarget(), 0);
}

TEST(TeamQueries, HomeAreaOfAreasLeaguesAndTeams) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  // The next two regions set up the hard cases. One lists both countries but is ruled out by its
  // name. The other holds Canada alone: only a part of a North American home region, but a match
  // for a club whose home nation is Canada.
  CRegion* restOfWorld = world.AddRegion(QStringLiteral("Rest of World"), {geo.nations.canada, geo.nations.usa});
  CRegion* dominion = world.AddRegion(QStringLiteral("Dominion"), {geo.nations.canada});
  CRegion* northAmerica = geo.regions.northAmerica;
  CTeam* club = world.AddTeam(-1);
  CTeam* other = world.AddTeam(-1);
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  const quint16 none = kNoNation;
  const auto nation = [](const CNation* n) { return static_cast<quint16>(n->index); };

  // What is asked: an area, else a league of a nation, else a team in a city (-1 none).
  const struct {
    const CRegion* homeRegion;
    quint16 homeNation;
    const CRegion* area;
    // Needed beside the nation, because one league object serves all rows and has to be passed as
    // null when a row does not ask about it.
    bool askLeague;
    quint16 leagueNation;
    const CCity* city;
    bool expected;
  } cases[] = {
      {northAmerica, none, nullptr, false, none, nullptr, false},  // nothing asked
      {northAmerica, none, northAmerica, false, none, nullptr, true},
      {northAmerica, none, geo.regions.iihfMembers, false, none, nullptr, true},  // holds the home region
      {northAmerica, none, geo.regions.nordic, false, none, nullptr, false},
      {northAmerica, none, dominion, false, none, nullptr, false},     // a part of it only
      {northAmerica, none, restOfWorld, false, none, nullptr, false},  // the name rules it out
      {northAmerica, none, restOfWorld, true, nation(geo.nations.usa), geo.cities.detroit, false},  // the area decides
      {northAmerica, none, nullptr, true, nation(geo.nations.usa), nullptr, true},
      {northAmerica, none, nullptr, true, nation(geo.nations.sweden), nullptr, false},
      {northAmerica, none, nullptr, false, none, geo.cities.detroit, true},
      {northAmerica, none, nullptr, false, none, geo.cities.helsinki, false},
      // A home nation decides for leagues and teams.
      {northAmerica, nation(geo.nations.canada), nullptr, true, nation(geo.nations.usa), nullptr, false},
      {northAmerica, nation(geo.nations.canada), nullptr, true, nation(geo.nations.canada), nullptr, true},
      {northAmerica, nation(geo.nations.canada), nullptr, false, none, geo.cities.montreal, true},
      {northAmerica, nation(geo.nations.canada), nullptr, false, none, geo.cities.buffalo, false},
      {northAmerica, nation(geo.nations.canada), dominion, false, none, nullptr, true},  // the nation's region
      {nullptr, nation(geo.nations.canada), dominion, false, none, nullptr, true},
      {nullptr, nation(geo.nations.canada), northAmerica, false, none, nullptr, false},
      {nullptr, none, nullptr, true, nation(geo.nations.canada), nullptr, false},
  };
  int row = 0;
  for (const auto& c : cases) {
    // Every row sets all four fields again, with -1 for a missing region or city, so nothing
    // carries over from the row before.
    club->regionId = c.homeRegion ? c.homeRegion->id : -1;
    club->homeNation = c.homeNation;
    league->nationIndex = c.leagueNation;
    other->city = c.city ? c.city->id : -1;
    // The area is looked at first, then the league, then the team. The row with Rest of World
    // passes a league and a team that would each match alone, and still expects false.
    EXPECT_EQ(club->IsInHomeArea(c.area, c.askLeague ? league : nullptr, c.city ? other : nullptr), c.expected)
        << "row " << row;
    ++row;
  }
  other->city = -1;  // a team without a city
  EXPECT_FALSE(club->IsInHomeArea(nullptr, nullptr, other));
}

}  // namespace
