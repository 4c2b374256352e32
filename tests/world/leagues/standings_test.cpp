/*
 * Checks how a league ranks teams: places from CalculateStandings, the ordered lists from
 * GetSortedStandings and GetTeamRanking, shared places in a ranking and the table header. Each
 * test builds a fresh FixtureWorld, writes counters straight into the teams' seasonLine, runs one
 * ranking and compares the results in creation order. CalculateStandings stores its result in the
 * teams' kStatPlace counter and leaves teams outside the group asked untouched, so successive
 * calls within a test build on each other's places. MakeDivisionLeague supplies the league, rules
 * and teams for the tests that involve divisions, rules or headers.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

// The places come back in the order of the list passed in, not in ranking order, so entry i of an
// expected list is the place of team i. A 0 means the team has not been given a place.
QList<int> PlacesOf(const QList<CTeam*>& teams) {
  QList<int> out;
  for (const CTeam* team : teams) out << team->seasonLine.Counter(kStatPlace);
  return out;
}

TEST(LeagueStandings, PlacesByPointsWithinTheGroupAsked) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // Conference 0: teams 0, 2, 4 (division 0: 0 and 4, division 1: 2); conference 1: 1, 3, 5
  // (division 4); team 6 has no conference or division.
  const int divisionOf[] = {0, 4, 1, 4, 0, 4, -1};
  // Over the whole league the order is 100, 90, 80, 70, 60, 40, which is teams 3, 6, 0, 1, 2, 4.
  // Read by team index that gives the first expected list, 3, 4, 5, 1, 6, 0, 2.
  const quint16 points[] = {80, 70, 60, 100, 40, 30, 90};
  QList<CTeam*> teams;
  for (int i = 0; i < 7; ++i) {
    const int division = divisionOf[i];
    // The test for a negative division is needed because -1 / 4 is 0 in C++, which would put the
    // team without a division into conference 0.
    CTeam* team = world.AddTeam(league->id, division < 0 ? -1 : division / 4, division);
    team->seasonLine.Counter(kStatPoints) = points[i];
    teams << team;
  }
  // Inactive teams are skipped by the ranking, so team 5 shows 0 in all four expected lists.
  teams[5]->active = false;
  // With 500 points this team would take first place and push all the others down by one if teams
  // were not filtered by league.
  world.AddTeam(-1)->seasonLine.Counter(kStatPoints) = 500;  // another league's

  league->CalculateStandings(-1, -1, 1, false);
  EXPECT_EQ(PlacesOf(teams), (QList<int>{3, 4, 5, 1, 6, 0, 2}));
  // Only teams 1 and 3 are rewritten here. Team 1 drops from 4 to 2 because it is now ranked
  // against conference 1 alone, while the rest keep their places from the call before.
  league->CalculateStandings(1, -1, 1, false);  // 3, 1; the inactive team 5 keeps no place
  EXPECT_EQ(PlacesOf(teams), (QList<int>{3, 2, 5, 1, 6, 0, 2}));
  league->CalculateStandings(0, -1, 1, false);  // 0, 2, 4; team 6 belongs to no conference
  EXPECT_EQ(PlacesOf(teams), (QList<int>{1, 2, 2, 1, 3, 0, 2}));
  // The division is given without a conference. Team 4 moves from 3 to 2, since team 2 is in
  // division 1 and no longer stands between it and team 0; team 2 itself keeps its old 2.
  league->CalculateStandings(-1, 0, 1, false);  // 0, 4
  EXPECT_EQ(PlacesOf(teams), (QList<int>{1, 2, 2, 1, 2, 0, 2}));
}

// A league of two conferences with the named division slots, its teams by (division, points);
// a team's conference follows from its division (-1: none).
struct DivisionLeague {
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  QList<CTeam*> teams;
};

// Builds the league that DivisionLeague describes. The teams are returned in the order of the
// pairs given, which the expected lists rely on. A named slot may have no teams and a team may
// have no division; both cases are used below.
DivisionLeague MakeDivisionLeague(FixtureWorld& world, const QList<int>& divisionSlots,
                                  const QList<QPair<int, int>>& teams) {
  DivisionLeague d;
  d.league = world.AddLeague(QStringLiteral("Divisions"));
  d.rules = world.AddRules();
  // Ties the league to its own rules record, so that a test changing d.rules afterwards changes
  // how this league is ranked and which header columns it shows.
  d.league->rulesIndex = static_cast<quint16>(d.rules->id);
  d.league->conferenceNames[0] = QStringLiteral("East");
  d.league->conferenceNames[1] = QStringLiteral("West");
  for (int slot : divisionSlots) d.league->divisionNames[slot] = QStringLiteral("Division %1").arg(slot);
  for (const auto& [division, points] : teams) {
    CTeam* team =
        world.AddTeam(d.league->id, division < 0 ? -1 : division / CLeague::kDivisionsPerConference, division);
    team->seasonLine.Counter(kStatPoints) = static_cast<quint16>(points);
    d.teams << team;
  }
  return d;
}

TEST(LeagueStandings, DivisionLeadersComeFirst) {
  FixtureWorld world;
  // Four divisions of two; team 1 (95) trails team 0 in division 0 but outscores three leaders.
  DivisionLeague d = MakeDivisionLeague(world, {0, 1, 4, 5},
                                        {{0, 100}, {0, 95}, {1, 70}, {1, 60}, {4, 90}, {4, 50}, {5, 80}, {5, 40}});
  // With one leader per division, teams 0, 4, 6 and 2 (100, 90, 80, 70) take places 1 to 4. The
  // others follow by points from place 5, so team 1 is fifth in spite of its 95.
  d.league->CalculateStandings(-1, -1, 1, false);
  EXPECT_EQ(PlacesOf(d.teams), (QList<int>{1, 5, 4, 6, 2, 7, 3, 8}));

  // In one conference its own divisions count: leaders 0 and 2, then 1 and 3.
  d.league->CalculateStandings(0, -1, 1, false);
  // Only the first four teams are compared, because conference 1's teams still hold their places
  // from the league-wide call.
  EXPECT_EQ(PlacesOf(d.teams).mid(0, 4), (QList<int>{1, 3, 2, 4}));

  // leadersFirst 0 and a division's own table give plain places.
  d.league->CalculateStandings(-1, -1, 0, false);
  // By points alone team 1 comes second with 95, and team 2, a division leader with 70, falls to
  // fifth.
  EXPECT_EQ(PlacesOf(d.teams), (QList<int>{1, 2, 5, 6, 3, 7, 4, 8}));
  // Inside a single division the leadersFirst value of 2 changes nothing: 100 comes before 95.
  d.league->CalculateStandings(-1, 0, 2, false);
  EXPECT_EQ(PlacesOf(d.teams).mid(0, 2), (QList<int>{1, 2}));
}

TEST(LeagueStandings, SeveralSeedsPerDivision) {
  FixtureWorld world;
  // Two divisions; division 1's teams are all stronger than division 0's third.
  DivisionLeague d =
      MakeDivisionLeague(world, {0, 4}, {{0, 100}, {0, 90}, {0, 50}, {0, 45}, {4, 80}, {4, 70}, {4, 60}, {4, 55}});
  // Team 2 shows the effect of the third seed: with 50 points it is sixth, ahead of team 7 with
  // 55, because it is third in its division and team 7 is fourth.
  d.league->CalculateStandings(-1, -1, 3, false);
  // Winners 1-2, runners-up 3-4, thirds 5-6 (each pair in points order), then 7 and 8.
  EXPECT_EQ(PlacesOf(d.teams), (QList<int>{1, 3, 6, 8, 2, 4, 5, 7}));
}

TEST(LeagueStandings, PlacesStayUniqueWhenDivisionsAreShort) {
  FixtureWorld world;
  // Four named divisions, one of them empty: the others follow the three leaders directly.
  DivisionLeague shortOne = MakeDivisionLeague(world, {0, 1, 4, 5}, {{0, 100}, {0, 90}, {1, 80}, {4, 70}, {4, 60}});
  // Both seed counts must give the same table. With one seed, teams 0, 2 and 3 lead and 90 and 60
  // follow by points; with two, the same teams 1 and 4 are the runners-up. Division 1 has no
  // second team and division 5 has none at all, and neither may leave a gap in the places.
  for (const int seeds : {1, 2}) {
    shortOne.league->CalculateStandings(-1, -1, seeds, false);
    EXPECT_EQ(PlacesOf(shortOne.teams), (QList<int>{1, 4, 2, 3, 5})) << seeds;
  }
  // Four full divisions and a team in none, which leads a group of its own: no place twice.
  DivisionLeague extra =
      MakeDivisionLeague(world, {0, 1, 4, 5}, {{0, 100}, {1, 90}, {4, 80}, {5, 70}, {-1, 95}, {0, 60}});
  // The leaders by points are 100, 95, 90, 80 and 70, with team 4 second as the head of the group
  // without a division. That makes five leaders for four named divisions, so the remaining team 5
  // has to start at place 6, not 5.
  extra.league->CalculateStandings(-1, -1, 1, false);
  EXPECT_EQ(PlacesOf(extra.teams), (QList<int>{1, 3, 4, 5, 2, 6}));
}

TEST(LeagueStandings, WildCardFormatGetsPlainPlaces) {
  FixtureWorld world;
  DivisionLeague d = MakeDivisionLeague(world, {0, 1, 4, 5},
                                        {{0, 100}, {0, 95}, {1, 70}, {1, 60}, {4, 90}, {4, 50}, {5, 80}, {5, 40}});
  CTournament* playoffs = world.AddTournament();
  playoffs->kind = kTournamentPlayoffs;
  playoffs->leagueId = d.league->id;
  // These two settings decide IsWildCardFormat: with mode 1 it is true at three seeds per division
  // and, further down, false at two. The answer follows the tournament's current values, so
  // changing them takes effect at once.
  playoffs->calcPartMode = 1;
  playoffs->numDivLeaderSeededParticipants = 3;
  ASSERT_TRUE(d.league->IsWildCardFormat());
  // The leadersFirst value of 3 has no effect in this format. Team 1 is second on its 95 points,
  // although teams 4, 6 and 2 lead their divisions.
  d.league->CalculateStandings(-1, -1, 3, false);
  EXPECT_EQ(PlacesOf(d.teams), (QList<int>{1, 2, 5, 6, 3, 7, 4, 8}));
  d.league->CalculateStandings(0, -1, 1, false);
  EXPECT_EQ(PlacesOf(d.teams).mid(0, 4), (QList<int>{1, 2, 3, 4}));

  // Another seeding makes it a divisional league again: the sorted standings seed as the
  // playoffs do (two per division).
  playoffs->numDivLeaderSeededParticipants = 2;
  EXPECT_FALSE(d.league->IsWildCardFormat());
  // Needed before GetSortedStandings, which lists a league that is not playable by team name
  // instead of by standings.
  d.league->isPlayable = true;
  QList<CTeam*> table;
  // The division winners 0, 4, 6 and 2 come first (100, 90, 80, 70), then the runners-up 1, 3, 5
  // and 7 (95, 60, 50, 40).
  d.league->GetSortedStandings(table, -1, -1);
  EXPECT_EQ(table, (QList<CTeam*>{d.teams[0], d.teams[4], d.teams[6], d.teams[2], d.teams[1], d.teams[3], d.teams[5],
                                  d.teams[7]}));
}

TEST(LeagueStandings, ConferenceTableWithoutDivisionsHoldsItsOwnTeams) {
  FixtureWorld world;
  DivisionLeague d = MakeDivisionLeague(world, {}, {});
  for (const int points : {60, 90, 70, 80}) {
    // The list still has its old size when the conference is worked out, so the teams alternate: 0
    // and 2 go to conference 0, 1 and 3 to conference 1.
    CTeam* team = world.AddTeam(d.league->id, d.teams.size() % 2, -1);
    team->seasonLine.Counter(kStatPoints) = static_cast<quint16>(points);
    d.teams << team;
  }
  // Team 2 with 70 is placed ahead of team 0 with 60. The 90 and 80 of conference 1 would come
  // before both if having no division were enough to be grouped together.
  d.league->CalculateStandings(0, -1, 1, false);
  // Conference 1's teams (no division either) are not ranked with conference 0's.
  EXPECT_EQ(PlacesOf(d.teams), (QList<int>{2, 0, 1, 0}));
}

TEST(LeagueStandings, RulesMayRankByWinningPercentage) {
  FixtureWorld world;
  DivisionLeague d = MakeDivisionLeague(world, {}, {{-1, 50}, {-1, 40}});
  // Team 0: 20 wins in 40 games; team 1: 18 wins and 2 shoot-out wins in 30 games.
  d.teams[0]->seasonLine.Counter(kStatWins) = 20;
  d.teams[0]->seasonLine.Counter(kStatLosses) = 20;
  d.teams[1]->seasonLine.Counter(kStatWins) = 18;
  d.teams[1]->seasonLine.Counter(kStatShootoutWins) = 2;
  d.teams[1]->seasonLine.Counter(kStatLosses) = 10;
  d.league->CalculateStandings(-1, -1, 1, false);
  EXPECT_EQ(PlacesOf(d.teams), (QList<int>{1, 2}));
  // This flag switches the ranking from points to winning percentage. The places have to be
  // calculated again before the change shows in the teams.
  d.rules->extraFlag13 = true;
  d.league->CalculateStandings(-1, -1, 1, false);
  EXPECT_EQ(PlacesOf(d.teams), (QList<int>{2, 1}));
}

TEST(LeagueStandings, SortedStandingsOfALeagueNotPlayedAreByName) {
  FixtureWorld world;
  DivisionLeague d = MakeDivisionLeague(world, {0, 4}, {{0, 10}, {0, 30}, {4, 20}, {4, 40}});
  const char* names[] = {"Yarmouth", "Albany", "Moncton", "Brandon"};
  // The alphabetical order, teams 1, 3, 2, 0, differs from the order by points, 3, 1, 2, 0, so the
  // first table shows which of the two was used.
  for (int i = 0; i < 4; ++i) d.teams[i]->name = QString::fromLatin1(names[i]);
  QList<CTeam*> table;
  d.league->GetSortedStandings(table, -1, -1);
  EXPECT_EQ(table, (QList<CTeam*>{d.teams[1], d.teams[3], d.teams[2], d.teams[0]}));
  // The call replaces the contents of the list: the same variable held four teams before and holds
  // just the two of conference 1 afterwards.
  d.league->GetSortedStandings(table, 1, -1);
  EXPECT_EQ(table, (QList<CTeam*>{d.teams[3], d.teams[2]}));
  d.league->isPlayable = true;
  d.league->GetSortedStandings(table, 0, 0);  // without playoffs one leader per division
  EXPECT_EQ(table, (QList<CTeam*>{d.teams[1], d.teams[0]}));
  d.league->GetSortedStandings(table, -1, 4);
  EXPECT_EQ(table, (QList<CTeam*>{d.teams[3], d.teams[2]}));
}

// GetStandingsPlace is static and works on nothing but the list it is given, which must already be
// in order. Teams with equal statValue share the first place of their run and the next team skips
// ahead: 10, 8, 8, 5 become 1, 2, 2, 4.
TEST(LeagueStandings, PlaceInARankingSharesTies) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  QList<CTeam*> sorted;
  for (const double points : {10.0, 8.0, 8.0, 5.0}) {
    sorted << world.AddTeam(league->id);
    sorted.last()->statValue = points;
  }
  const QList<QPair<int, bool>> expected = {{1, false}, {2, true}, {2, true}, {4, false}};
  for (int i = 0; i < sorted.size(); ++i) {
    bool tied = false;
    EXPECT_EQ(CLeague::GetStandingsPlace(sorted, sorted[i]->id, tied), expected[i].first) << i;
    EXPECT_EQ(tied, expected[i].second) << i;
  }
  // An id that is not in the list gives place 0. Starting from true shows that the call also
  // resets the flag instead of leaving the caller's value.
  bool tied = true;
  EXPECT_EQ(CLeague::GetStandingsPlace(sorted, 999, tied), 0);
  EXPECT_FALSE(tied);
}

TEST(LeagueStandings, HeaderFollowsGroupAndRules) {
  FixtureWorld world;
  DivisionLeague d = MakeDivisionLeague(world, {1, 20}, {});
  d.league->name = QStringLiteral("Coast League");
  d.league->divisionNames[0] = QStringLiteral("Atlantic");
  // The league is captured by reference, so each call reads the rules as they stand at that
  // moment; the loop over the rule cases depends on this.
  const auto header = [&](int first, int second) {
    QStringList out;
    d.league->GetStandingsHeader(out, first, second);
    return out;
  };
  struct GroupCase {
    int first, second;
    const char* title;
  };
  // The group title is column 2 of the header, in capitals. Slot 0 is named, so it gives ATLANTIC
  // when no conference is passed, but together with conference 1 the title is the conference's
  // alone. Slot 40 gives an empty title.
  for (const GroupCase& c : {GroupCase{1, -1, "DIVISION 1"}, GroupCase{1, 1, "EAST DIVISION 1"},
                             GroupCase{20, 1, "WEST DIVISION 20"}, GroupCase{0, 1, "WEST"},
                             GroupCase{0, -1, "ATLANTIC"}, GroupCase{-1, -1, "COAST LEAGUE"}, GroupCase{40, -1, ""}})
    EXPECT_EQ(header(c.first, c.second).value(2), QString::fromLatin1(c.title)) << c.first << " " << c.second;

  // Overtime loss, shoot-out loss and tie points decide the result columns.
  struct RulesCase {
    qint32 overtime, shootout, tie;
    bool percentage;
    QStringList columns;
  };
  const QStringList tail = {QStringLiteral("GF"),   QStringLiteral("GA"),   QStringLiteral("DIFF"),
                            QStringLiteral("HOME"), QStringLiteral("AWAY"), QStringLiteral("S/O")};
  // An overtime and a shoot-out loss worth the same 1 point share the OT column, while values of 1
  // and 2 get a column each. With all three values at 0 there is just the T column. The percentage
  // flag replaces PTS with PCT.
  for (const RulesCase& c :
       {RulesCase{1, 1, 0, false, {QStringLiteral("OT"), QStringLiteral("PTS")}},
        RulesCase{0, 0, 0, false, {QStringLiteral("T"), QStringLiteral("PTS")}},
        RulesCase{1,
                  2,
                  1,
                  true,
                  {QStringLiteral("OT"), QStringLiteral("LOSS PS"), QStringLiteral("T"), QStringLiteral("PCT")}},
        RulesCase{0, 1, 0, false, {QStringLiteral("LOSS PS"), QStringLiteral("PTS")}}}) {
    d.rules->pointsLossOvertime = c.overtime;
    d.rules->pointsLossShootout = c.shootout;
    d.rules->pointsTie = c.tie;
    d.rules->extraFlag13 = c.percentage;
    const QStringList expected = QStringList{QStringLiteral("POS"), QStringLiteral(" "), QStringLiteral("COAST LEAGUE"),
                                             QStringLiteral("GP"),  QStringLiteral("W"), QStringLiteral("L")} +
                                 c.columns + tail;
    EXPECT_EQ(header(-1, -1), expected) << c.overtime << " " << c.shootout << " " << c.tie;
  }
}

TEST(LeagueStandings, TeamRankingByKind) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // Counters: goals for 1, goals against 2, PP goals 4, PP goals against 5, PP chances 8,
  // times short-handed 9; team 2 has played no game.
  struct Line {
    quint16 goalsFor, goalsAgainst, ppGoals, ppAgainst, ppChances, shortHanded, wins, losses;
  };
  const Line lines[] = {{30, 20, 5, 4, 20, 16, 6, 4}, {40, 10, 6, 1, 40, 10, 8, 2}, {0, 0, 0, 0, 0, 0, 0, 0}};
  QList<CTeam*> teams;
  for (const Line& l : lines) {
    CTeam* team = world.AddTeam(league->id);
    CTeamStatLine& s = team->seasonLine;
    s.Counter(kStatGoalsFor) = l.goalsFor;
    s.Counter(kStatGoalsAgainst) = l.goalsAgainst;
    s.Counter(4) = l.ppGoals;
    s.Counter(5) = l.ppAgainst;
    s.Counter(8) = l.ppChances;
    s.Counter(9) = l.shortHanded;
    s.Counter(kStatWins) = l.wins;
    s.Counter(kStatLosses) = l.losses;
    // A value that no ranking here produces, so a team the call fails to write would show up. Team
    // 2 needs this most: its expected value is 0 even where the formula would divide by zero games
    // or chances.
    team->statValue = -7.0;
    teams << team;
  }
  // Inactive teams are left out of the ranking, so the expected orders hold three ids, not four.
  world.AddTeam(league->id)->active = false;

  struct Case {
    int kind;
    QList<int> order;
    QList<double> values;  // of teams 0, 1, 2
  };
  // Kinds 3 and 12 count goals against and sort upwards; the others sort downwards. Kind 8 is a
  // percentage: 5 of 20 is 25 and 6 of 40 is 15. Kind 9 is the share killed off: 4 against in 16
  // gives 75, 1 in 10 gives 90. Kinds 12 and 16 are per game: team 0 has 20 / 10 = 2 against and
  // 30 / 10 = 3 for.
  for (const Case& c :
       {Case{0, {1, 0, 2}, {30, 40, 0}}, Case{3, {2, 1, 0}, {20, 10, 0}}, Case{8, {0, 1, 2}, {25, 15, 0}},
        Case{9, {1, 0, 2}, {75, 90, 0}}, Case{12, {2, 1, 0}, {2, 1, 0}}, Case{16, {1, 0, 2}, {3, 4, 0}}}) {
    QList<CTeam*> out;
    league->GetTeamRanking(out, c.kind);
    QList<int> order;
    // Ids are compared with the indexes 0 to 2, which works because the teams are the first ones
    // added to a fresh world.
    for (const CTeam* team : out) order << team->id;
    EXPECT_EQ(order, c.order) << "kind " << c.kind;
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(teams[i]->statValue, c.values[i]) << "kind " << c.kind;
  }

  // An unknown kind keeps the values and the team-list order.
  for (CTeam* team : teams) team->statValue = -7.0;
  QList<CTeam*> out;
  league->GetTeamRanking(out, 10);
  EXPECT_EQ(out, teams);
  EXPECT_DOUBLE_EQ(teams[1]->statValue, -7.0);
}

}  // namespace
