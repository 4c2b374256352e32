/*
 * Checks the comparison functions that sort players, teams, leagues, games and ids, and the random
 * shuffle, on small hand-built worlds. One generic check runs a predicate over each pair and
 * triple of a list; the broad tests feed it lists full of ties, NaN, empty names and missing
 * entries. Those laws say nothing about direction, so the narrower tests compare named objects to
 * pin which key decides, which way it runs and what breaks a tie. The fixture sets the world date
 * to October 2016, and the last-season orders depend on it: their entries are those of 2015.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>
#include <cmath>
#include <limits>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/order/playerorder.h"
#include "world/order/teamorder.h"
#include "world/order/valueorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The four laws of a strict weak ordering over every pair and triple of `items`: irreflexive,
// asymmetric, transitive, and equivalence (neither before the other) transitive. A sort handed
// a predicate that breaks one may read past its list. Stops at the first broken law.
template <class T, class Less>
::testing::AssertionResult IsStrictWeakOrdering(const QList<T>& items, Less less) {
  // Equivalence is derived from the predicate alone, as std::sort sees it, so two items can be
  // equivalent here and still differ in fields that the order ignores.
  const auto equivalent = [&](const T& a, const T& b) { return !less(a, b) && !less(b, a); };
  const int n = items.size();
  for (int i = 0; i < n; ++i) {
    const T& a = items.at(i);
    if (less(a, a)) return ::testing::AssertionFailure() << "#" << i << " goes before itself";
    // The inner loops start at 0, not after i, so each pair reaches the predicate in both argument
    // orders and an item also meets itself. The cost is cubic: the nine entries of the longest
    // player list make 729 triples, so keep the lists short.
    for (int j = 0; j < n; ++j) {
      const T& b = items.at(j);
      if (less(a, b) && less(b, a)) return ::testing::AssertionFailure() << "#" << i << " and #" << j << " both first";
      for (int k = 0; k < n; ++k) {
        const T& c = items.at(k);
        if (less(a, b) && less(b, c) && !less(a, c))
          return ::testing::AssertionFailure()
                 << "#" << i << " < #" << j << " < #" << k << " but not #" << i << " < #" << k;
        // This law catches predicates that pass the other three: NaN under a plain less-than is
        // equivalent to each number, while the numbers are not equivalent to one another.
        if (equivalent(a, b) && equivalent(b, c) && !equivalent(a, c))
          return ::testing::AssertionFailure()
                 << "#" << i << " ~ #" << j << " ~ #" << k << " but not #" << i << " ~ #" << k;
      }
    }
  }
  // And a sort with it ends in its order.
  QList<T> sorted = items;
  // The sort runs only after the laws have held for these same items, so a broken predicate is
  // reported as a failure before std::sort can run with it.
  std::sort(sorted.begin(), sorted.end(), less);
  if (!std::is_sorted(sorted.begin(), sorted.end(), less)) return ::testing::AssertionFailure() << "sort out of order";
  return ::testing::AssertionSuccess();
}

// Each less-than or greater-than comparison with NaN is false, so an order on doubles has to give
// it a place of its own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Tests the checker itself: if it accepted these predicates, the passing results of the later
// tests would mean nothing.
TEST(StrictWeakOrderingCheck, RejectsWhatIsNoOrdering) {
  const QList<double> values = {1.0, 2.0, 2.0, kNaN, 0.5};
  // Fails at the first item: 1.0 <= 1.0 puts it before itself.
  EXPECT_FALSE(IsStrictWeakOrdering(values, [](double a, double b) { return a <= b; }));
  // Stops at #0 ~ #3 ~ #1: 1.0 and NaN are equivalent, NaN and 2.0 are too, yet 1.0 < 2.0.
  EXPECT_FALSE(IsStrictWeakOrdering(values, [](double a, double b) { return a < b; }));  // NaN equals all
  EXPECT_TRUE(IsStrictWeakOrdering(QList<double>{1.0, 2.0, 2.0, 0.5}, [](double a, double b) { return a < b; }));
  // Ordering only across groups (group, value): 1 and 2 of group 0 equal, yet 3 of group 1 between them.
  const QList<QPair<int, double>> grouped = {{0, 1.0}, {0, 5.0}, {1, 3.0}};
  // Breaks transitivity: 1.0 of group 0 goes before 3.0 of group 1, and that before 5.0 of group
  // 0, but 1.0 and 5.0 share a group and so are not ordered.
  EXPECT_FALSE(IsStrictWeakOrdering(grouped, [](const QPair<int, double>& a, const QPair<int, double>& b) {
    return a.first != b.first && a.second < b.second;
  }));
}

// A null string leaves the person's last name untouched, while an empty one that is not null still
// goes through AddLastName. The two cases give the orders a missing and an empty name.
void Name(CPerson* person, const QString& last) {
  if (!last.isNull()) person->lastName = AddLastName(last);
}

// The arguments do not follow the counter indices: wins go to 1, overtime wins to 4, losses to 2
// and points to 8. The third number of a call is therefore overtime wins, not losses. Entries land
// in the team's list in call order, whatever their season.
CTeamHistoryEntry* AddHistory(CTeam* team, int season, quint16 wins, quint16 overtimeWins, quint16 losses,
                              quint16 points) {
  auto* entry = new CTeamHistoryEntry(team->id);
  entry->season = season;
  entry->seasonCounters[1] = wins;
  entry->seasonCounters[2] = losses;
  entry->seasonCounters[4] = overtimeWins;
  entry->seasonCounters[8] = points;
  team->history.append(entry);
  return entry;
}

// Sets just these five counters. Place, overtime wins and shootout wins keep what they had, so a
// second call on the same team does not clear them.
void SetResults(CTeam* team, quint16 wins, quint16 losses, quint16 points, quint16 goalsFor, quint16 goalsAgainst) {
  team->seasonLine.Counter(kStatWins) = wins;
  team->seasonLine.Counter(kStatLosses) = losses;
  team->seasonLine.Counter(kStatPoints) = points;
  team->seasonLine.Counter(kStatGoalsFor) = goalsFor;
  team->seasonLine.Counter(kStatGoalsAgainst) = goalsAgainst;
}

class OrderingTest : public ::testing::Test {
 protected:
  void SetUp() override { world.SetWorldDate(QDate(2016, 10, 1)); }

  // Players with many equal keys and names: equal, empty, missing.
  QList<CPlayer*> EqualKeyPlayers() {
    // One row per player; the values repeat across rows on purpose, so that the orders run into
    // their tie-breaks.
    struct Row {
      const char* last;
      quint16 overall, potential;
      double ability, score, secondScore;
      int birthYear, sortValue, secondSortValue;
      int goals, assists;  // -1: no game line
      quint16 defensiveRead;
    };
    // The first two rows are identical, so each order has to treat that pair as equivalent. The
    // others share some keys and differ in others, and NaN stands in the first score of two rows
    // and in the second score of one.
    const Row rows[] = {
        {"Adams", 500, 600, 5.0, 1.5, 0.0, 1990, 3, 1, 2, 1, 10},
        {"Adams", 500, 600, 5.0, 1.5, 0.0, 1990, 3, 1, 2, 1, 10},
        {"Brown", 500, 700, 5.0, kNaN, 2.0, 1990, 3, 2, 1, 2, 12},
        {"", 0, 0, 0.0, 0.0, kNaN, 1995, 0, 0, 0, 0, 0},
        {nullptr, 0, 600, 0.0, 0.0, 0.0, 1995, -4, 9, -1, -1, 10},
        {"Zed", 900, 600, 9.5, kNaN, 2.0, 1988, 3, 1, 3, 0, 15},
        {"Brown", 9999, 0, 11.0, 9999.0, 1.0, 1990, 7, 0, 1, 2, 12},
    };
    QList<CPlayer*> players;
    for (const Row& r : rows) {
      CPlayer* p = world.AddPlayer();
      // The empty literal becomes an empty string that is not null, the null pointer a null
      // string, so only the latter player skips AddLastName.
      Name(p, r.last ? QString::fromLatin1(r.last) : QString());
      p->overallRating = r.overall;
      p->overallPotential = r.potential;
      p->ability = r.ability;
      // Potential is the ability plus one, so it has the same ties as the ability.
      p->potential = r.ability + 1.0;
      p->sortScore = r.score;
      p->secondSortScore = r.secondScore;
      // Day and month are the same for all, so players born in one year tie on age: four in 1990
      // and two in 1995.
      p->birthDate = QDate(r.birthYear, 3, 1);
      p->sortValue = r.sortValue;
      p->secondSortValue = r.secondSortValue;
      if (r.goals >= 0) {
        // Only the values are stored here. Appending can move the whole list, so the players get
        // their pointers in a second loop, which counts lines separately because a row without
        // goals has none.
        lines.append(CSkaterGameLine());
        lines.last().goals = static_cast<quint16>(r.goals);
        lines.last().assists = static_cast<quint16>(r.assists);
      }
      p->gameRatings[13] = r.defensiveRead;
      players << p;
    }
    // The game lines stay where the list put them once it is full.
    for (int i = 0, line = 0; i < players.size(); ++i)
      if (rows[i].goals >= 0) players[i]->currentSkaterGameLine = &lines[line++];
    return players;
  }

  FixtureWorld world;
  // Owns the game lines the players point to, so it has to live as long as the test and must not
  // grow after EqualKeyPlayers has handed out the addresses.
  QList<CSkaterGameLine> lines;
};

using PlayerOrder = bool (*)(const CPlayer*, const CPlayer*);

TEST_F(OrderingTest, EveryPlayerOrderIsAStrictWeakOrdering) {
  // Six of the seven rows add a line, so this capacity is enough.
  lines.reserve(8);
  const QList<CPlayer*> players = EqualKeyPlayers();
  // Two null entries rather than one, so that a missing player is also compared with another
  // missing one and both with each real player.
  const QList<CPlayer*> withMissing = players + QList<CPlayer*>{nullptr, nullptr};
  const struct {
    const char* name;
    PlayerOrder order;
    // False keeps the null entries away from an order: it is then checked with the seven real
    // players only.
    bool takesMissing;
  } orders[] = {
      {"OverallRatingDesc", SortPlayersByOverallRatingDesc, true},
      {"OverallRatingAsc", SortPlayersByOverallRatingAsc, true},
      {"PotentialRatingDesc", SortPlayersByPotentialRatingDesc, false},
      {"PotentialRatingAsc", SortPlayersByPotentialRatingAsc, false},
      {"AbilityDesc", SortPlayersByAbilityDesc, true},
      {"AbilityAsc", SortPlayersByAbilityAsc, true},
      {"PotentialDesc", SortPlayersByPotentialDesc, true},
      {"PotentialAsc", SortPlayersByPotentialAsc, true},
      {"AgeAsc", SortPlayersByAgeAsc, false},
      {"SortValueAsc", SortPlayersBySortValueAsc, false},
      {"SortValueDesc", SortPlayersBySortValueDesc, false},
      {"SortScoreAsc", SortPlayersBySortScoreAsc, true},
      {"SortScoreDesc", SortPlayersBySortScoreDesc, true},
      {"SecondSortScoreDesc", SortPlayersBySecondSortScoreDesc, true},
      {"GameLineGoalsDescNoTie", SortPlayersByGameLineGoalsDescNoTie, false},
      {"GameLinePointsDescNoTie", SortPlayersByGameLinePointsDescNoTie, false},
      {"GameDefensiveReadDesc", SortPlayersByGameDefensiveReadDesc, false},
  };
  for (const auto& o : orders)
    EXPECT_TRUE(IsStrictWeakOrdering(o.takesMissing ? withMissing : players, o.order)) << o.name;
}

TEST_F(OrderingTest, PlayerKeysTieBreaksAndMissingPlayers) {
  CPlayer* adams = world.AddPlayer();
  Name(adams, QStringLiteral("Adams"));
  CPlayer* baker = world.AddPlayer();
  Name(baker, QStringLiteral("Baker"));
  CPlayer* nameless = world.AddPlayer();

  // Equal keys: last names ascending in both members of a pair; a nameless player first.
  for (PlayerOrder order : {SortPlayersByOverallRatingDesc, SortPlayersByOverallRatingAsc, SortPlayersByAgeAsc}) {
    EXPECT_TRUE(order(adams, baker));
    EXPECT_FALSE(order(baker, adams));
    EXPECT_TRUE(order(nameless, adams));
  }
  // Two missing players are equal; a missing one counts 0 (Desc) or 9999 (Asc) with no name.
  EXPECT_FALSE(SortPlayersByOverallRatingAsc(nullptr, nullptr));
  // Against 9999 in the ascending order and 0 in the descending one, a rating of 1000 puts Adams
  // before the missing player both ways.
  adams->overallRating = 1000;
  EXPECT_TRUE(SortPlayersByOverallRatingAsc(adams, nullptr));
  EXPECT_TRUE(SortPlayersByOverallRatingDesc(adams, nullptr));
  EXPECT_TRUE(SortPlayersByOverallRatingDesc(nullptr, baker));  // both 0: the empty name first

  // The ability orders read the estimate that no team makes: the ability itself.
  adams->ability = 4.0;
  baker->ability = 6.5;
  EXPECT_TRUE(SortPlayersByAbilityDesc(baker, adams));
  EXPECT_TRUE(SortPlayersByAbilityAsc(adams, baker));

  // Two-level sort values, no name tie-break.
  adams->sortValue = baker->sortValue = 5;
  adams->secondSortValue = 2;
  baker->secondSortValue = 1;
  // The first values tie at 5, so the second decides and follows the direction of the order: 2
  // before 1 descending, 1 before 2 ascending.
  EXPECT_TRUE(SortPlayersBySortValueDesc(adams, baker));
  EXPECT_TRUE(SortPlayersBySortValueAsc(baker, adams));
  baker->secondSortValue = 2;
  EXPECT_FALSE(SortPlayersBySortValueDesc(adams, baker));
  EXPECT_FALSE(SortPlayersBySortValueDesc(baker, adams));

  // A skater without a current game line counts 0 goals.
  CSkaterGameLine line;
  // One goal against none puts Adams first; Baker has no line and must be neither read through nor
  // ranked ahead.
  line.goals = 1;
  adams->currentSkaterGameLine = &line;
  EXPECT_TRUE(SortPlayersByGameLineGoalsDescNoTie(adams, baker));
  EXPECT_FALSE(SortPlayersByGameLinePointsDescNoTie(baker, adams));
}

TEST_F(OrderingTest, EveryTeamOrderIsAStrictWeakOrdering) {
  CLeague* top = world.AddLeague(QStringLiteral("Top"));
  CLeague* alsoTop = world.AddLeague(QStringLiteral("Also Top"));
  CLeague* low = world.AddLeague(QStringLiteral("Low"));
  // Equal quality in two different leagues makes their teams tie on the first key of the parent
  // order. The equal attendance below carries the tie past the second key too.
  top->prestige = alsoTop->prestige = 1.0;
  low->prestige = 0.4;
  CTeam* parentA = world.AddTeam(top->id);
  CTeam* parentB = world.AddTeam(alsoTop->id);
  CTeam* parentC = world.AddTeam(low->id);
  parentA->averageAttendance = parentB->averageAttendance = 15000;
  parentA->fans = parentB->fans = 3;
  parentB->payrollBudget = 10;

  const struct {
    const char* name;
    const char* nickname;
    int sortValue, secondSortValue;
    double statValue;
    const char* sortText;
    quint16 place, wins, losses, points, goalsFor, goalsAgainst;
    int parent;      // index among the parents, -1 none, 9 a missing team
    int lastSeason;  // 0 none, else the history entry's points
  } rows[] = {
      {"Alpha", "Cats", 1, 1, 0.5, "b", 1, 35, 10, 80, 200, 188, 0, 80},
      {"Alpha", "Cats", 1, 1, 0.5, "b", 1, 35, 10, 80, 200, 188, 0, 80},
      {"Beta", "", 1, 2, 0.5, "a", 2, 33, 12, 80, 190, 150, 1, 0},
      {"Cats", "Alpha", 2, 2, kNaN, "b", 2, 35, 12, 80, 180, 175, 2, 79},
      {"Delta", "Dogs", 0, 1, 1.5, "", 3, 0, 0, 0, 0, 0, -1, 80},
      {"Echo", "", 1, 3, kNaN, "a", 99, 40, 0, 80, 100, 100, 9, 0},
      {"Beta", "", 5, 2, 1.5, "a", 3, 33, 12, 82, 190, 150, 1, 66},
  };
  QList<CTeam*> teams;
  for (const auto& r : rows) {
    CTeam* team = world.AddTeam(top->id);
    team->name = QString::fromLatin1(r.name);
    team->nickname = QString::fromLatin1(r.nickname);
    // The row named Cats with nickname Alpha puts the nickname first, so its full name is Alpha
    // Cats, just like the first two rows. Three teams then tie on the full name although their
    // fields differ.
    team->nicknameFirst = team->name == QLatin1String("Cats");
    team->sortValue = r.sortValue;
    team->secondSortValue = r.secondSortValue;
    team->statValue = r.statValue;
    team->sortText = QString::fromLatin1(r.sortText);
    team->seasonLine.Counter(kStatPlace) = r.place;
    // Five of the seven teams have 80 points, so wins and goal difference have to decide. Delta
    // has no games and Echo 40 wins of 40, the two ends of the win share.
    SetResults(team, r.wins, r.losses, r.points, r.goalsFor, r.goalsAgainst);
    const QList<CTeam*> parents = {parentA, parentB, parentC};
    // An index of 0 to 2 becomes the id of that parent, -1 stays as no parent, and 9 becomes 999,
    // an id meant to find no team.
    team->parentTeams[0] = r.parent < 0 ? -1 : r.parent < 3 ? parents.at(r.parent)->id : 999;
    if (r.lastSeason) AddHistory(team, 2015, 30, 5, 10, static_cast<quint16>(r.lastSeason));
    // Appended after 2015, so the history is not in order of season and its last entry is not the
    // latest. Two teams, with 0 in the last column, have only this one.
    AddHistory(team, 2014, 40, 0, 0, 99);
    teams << team;
  }

  using TeamOrder = bool (*)(const CTeam*, const CTeam*);
  const struct {
    const char* name;
    TeamOrder order;
  } orders[] = {
      {"Name", SortTeamsByName},
      {"SortTextThenName", SortTeamsBySortTextThenName},
      {"SortValueAsc", SortTeamsBySortValueAsc},
      {"SortValueDesc", SortTeamsBySortValueDesc},
      {"StatValueAsc", SortTeamsByStatValueAsc},
      {"StatValueDesc", SortTeamsByStatValueDesc},
      {"SecondSortValueAsc", SortTeamsBySecondSortValueAsc},
      {"StatValueBetweenGroupsAsc", SortTeamsByStatValueBetweenGroupsAsc},
      {"PlacementAsc", SortTeamsByPlacementAsc},
      {"ParentLeagueQualityDesc", SortTeamsByParentLeagueQualityDesc},
      {"PointsDesc", SortTeamsByPointsDesc},
      {"WinPctDesc", SortTeamsByWinPctDesc},
      {"LastSeasonPointsDesc", SortTeamsByLastSeasonPointsDesc},
      {"LastSeasonWinPctDesc", SortTeamsByLastSeasonWinPctDesc},
  };
  // Shows that each is an ordering, not which way it sorts; the tests below pin directions.
  for (const auto& o : orders) EXPECT_TRUE(IsStrictWeakOrdering(teams, o.order)) << o.name;
}

TEST_F(OrderingTest, StandingsOrders) {
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* a = world.AddTeam(league->id);
  CTeam* b = world.AddTeam(league->id);
  // The names run against the expected results: a tie-break by name would put Alpha, which is b,
  // first.
  a->name = QStringLiteral("Zulu");
  b->name = QStringLiteral("Alpha");

  // 80 points each: more wins first; equal wins: the better goal difference.
  SetResults(a, 35, 30, 80, 200, 190);
  // b has the better goal difference, +60 against +10, but two wins fewer, so wins must be
  // compared first.
  SetResults(b, 33, 30, 80, 250, 190);
  EXPECT_TRUE(SortTeamsByPointsDesc(a, b));
  SetResults(b, 35, 30, 80, 200, 195);
  EXPECT_TRUE(SortTeamsByPointsDesc(a, b));  // +10 before +5
  SetResults(b, 35, 30, 80, 200, 190);
  EXPECT_FALSE(SortTeamsByPointsDesc(a, b));  // no name tie-break
  EXPECT_FALSE(SortTeamsByPointsDesc(b, a));

  // Win share: a team without games has share 0 and follows every team with a win.
  SetResults(a, 0, 0, 0, 0, 0);
  // One win in 41 games is a share of about 0.02, still above 0.
  SetResults(b, 1, 40, 2, 50, 200);
  EXPECT_TRUE(SortTeamsByWinPctDesc(b, a));
  EXPECT_FALSE(SortTeamsByWinPctDesc(a, b));
  // All wins count: 10 of 20 beats 9 regulation wins of 20.
  a->seasonLine.Counter(kStatWins) = 5;
  a->seasonLine.Counter(kStatOvertimeWins) = 3;
  a->seasonLine.Counter(kStatShootoutWins) = 2;
  a->seasonLine.Counter(kStatLosses) = 10;
  SetResults(b, 9, 11, 18, 50, 50);
  EXPECT_TRUE(SortTeamsByWinPctDesc(a, b));

  // Previous season in 2016: the entries of 2015; a team founded in 2016 goes last.
  AddHistory(a, 2014, 60, 0, 0, 120);
  AddHistory(a, 2015, 30, 0, 52, 60);
  for (auto order : {SortTeamsByLastSeasonPointsDesc, SortTeamsByLastSeasonWinPctDesc}) {
    EXPECT_TRUE(order(a, b));
    EXPECT_FALSE(order(b, a));
  }
  // Now both have 60 points and 30 wins for 2015, and only the losses differ, 40 against 52.
  AddHistory(b, 2015, 30, 0, 40, 60);
  EXPECT_FALSE(SortTeamsByLastSeasonPointsDesc(a, b));
  EXPECT_TRUE(SortTeamsByLastSeasonWinPctDesc(b, a));  // 30 of 70 before 30 of 82
}

TEST_F(OrderingTest, TeamNamesGroupsAndParents) {
  CLeague* top = world.AddLeague(QStringLiteral("Top"));
  CLeague* low = world.AddLeague(QStringLiteral("Low"));
  // The other league keeps its default prestige, which has to rank above 0.5 for the parent order
  // at the end of the test.
  low->prestige = 0.5;
  CTeam* a = world.AddTeam(top->id);
  CTeam* b = world.AddTeam(top->id);
  a->name = QStringLiteral("Springfield");
  a->nickname = QStringLiteral("Ice");
  b->name = QStringLiteral("Blues");
  b->nickname = QStringLiteral("St. Louis");
  b->nicknameFirst = true;
  // With -1 the current name is asked for, and nicknameFirst puts the nickname in front of it.
  EXPECT_EQ(b->GetFullName(-1), QStringLiteral("St. Louis Blues"));
  CTeamHistoryEntry* past = AddHistory(b, 1990, 0, 0, 0, 0);
  past->seasonName = QStringLiteral("Eagles");
  EXPECT_EQ(b->GetFullName(1990), QStringLiteral("Eagles"));  // a past season's name, no nickname then
  // No history entry exists for 2016, so the current name is used.
  EXPECT_EQ(b->GetFullName(2016), QStringLiteral("St. Louis Blues"));
  // The full names are compared, not the bare ones: Blues alone would go before Springfield.
  EXPECT_TRUE(SortTeamsByName(a, b));  // "Springfield Ice" < "St. Louis Blues"
  a->sortText = b->sortText = QStringLiteral("Top");
  EXPECT_TRUE(SortTeamsBySortTextThenName(a, b));
  // The sort text outranks the name: Low goes before Top, which reverses the previous result.
  b->sortText = QStringLiteral("Low");
  EXPECT_TRUE(SortTeamsBySortTextThenName(b, a));

  // Groups in rising quality; within a group too, so that the order stays an ordering.
  a->secondSortValue = 1;
  b->secondSortValue = 2;
  a->statValue = 0.9;
  b->statValue = 0.4;
  // 0.4 goes before 0.9 although b has the higher group number, so the stat value decides and the
  // group does not.
  EXPECT_TRUE(SortTeamsByStatValueBetweenGroupsAsc(b, a));
  EXPECT_FALSE(SortTeamsByStatValueBetweenGroupsAsc(a, b));

  // Parent leagues: the higher quality first, then the parent's attendance base; no parent last.
  CTeam* topParent = world.AddTeam(top->id);
  CTeam* lowParent = world.AddTeam(low->id);
  CTeam* bigTopParent = world.AddTeam(top->id);
  // Set relative to the other parent, so the one-spectator gap holds whatever the default
  // attendance is.
  bigTopParent->averageAttendance = topParent->averageAttendance + 1;
  // All four farm teams play in the low league, so only their parents can tell them apart.
  CTeam* farmTop = world.AddTeam(low->id);
  farmTop->parentTeams[0] = topParent->id;
  CTeam* farmLow = world.AddTeam(low->id);
  farmLow->parentTeams[0] = lowParent->id;
  CTeam* farmBigTop = world.AddTeam(low->id);
  farmBigTop->parentTeams[0] = bigTopParent->id;
  CTeam* orphan = world.AddTeam(low->id);
  orphan->parentTeams[3] = topParent->id;  // only the first parent counts
  // The exact reverse of the expected order, so that a sort that moved nothing would fail. No two
  // of these teams tie, so the result does not depend on std::sort being stable.
  QList<CTeam*> farms = {orphan, farmLow, farmTop, farmBigTop};
  std::sort(farms.begin(), farms.end(), SortTeamsByParentLeagueQualityDesc);
  EXPECT_EQ(farms, (QList<CTeam*>{farmBigTop, farmTop, farmLow, orphan}));
}

TEST_F(OrderingTest, LeagueGameAndIdOrders) {
  CLeague* a = world.AddLeague(QStringLiteral("A"));
  CLeague* b = world.AddLeague(QStringLiteral("B"));
  CLeague* c = world.AddLeague(QStringLiteral("C"));
  a->prestige = 1.0;
  b->prestige = 0.6;
  c->prestige = 0.6;
  a->sortScore = 2.0;
  b->sortScore = kNaN;
  c->sortScore = 2.0;
  // The same league appears twice, so an order also meets one object at two positions.
  const QList<CLeague*> leagues = {a, b, c, a};
  EXPECT_TRUE(IsStrictWeakOrdering(leagues, SortLeaguesByQualityDesc));
  EXPECT_TRUE(IsStrictWeakOrdering(leagues, SortLeaguesByQualityAsc));
  EXPECT_TRUE(IsStrictWeakOrdering(leagues, SortLeaguesBySortScoreDesc));
  EXPECT_TRUE(SortLeaguesByQualityDesc(a, b));
  EXPECT_TRUE(SortLeaguesByQualityAsc(b, a));
  // Equal quality of 0.6: B is not put before C for its name.
  EXPECT_FALSE(SortLeaguesByQualityDesc(b, c));

  CGame* first = world.AddScheduleGame(a, QDate(2014, 10, 3), 0, 1);
  CGame* second = world.AddScheduleGame(a, QDate(2014, 10, 5), 1, 0);
  CGame* twin = world.AddScheduleGame(a, QDate(2014, 10, 5), 0, 1);
  // An invalid date takes part in the check of the laws; where it is sorted is not pinned.
  CGame* undated = world.AddScheduleGame(a, QDate(), 0, 1);
  EXPECT_TRUE(IsStrictWeakOrdering(QList<CGame*>{first, second, twin, undated}, SortGamesByDateAsc));
  EXPECT_TRUE(SortGamesByDateAsc(first, second));
  // Same day, with the last two arguments swapped: the twin does not go ahead of the earlier-added
  // game.
  EXPECT_FALSE(SortGamesByDateAsc(twin, second));

  // Both ends of the quint16 range and a repeated value.
  EXPECT_TRUE(IsStrictWeakOrdering(QList<quint16>{3, 1, 3, 65535, 0}, SortUShortsAsc));
}

TEST(RandomOrder, ShuffleIsAUniformPermutationDrawnFromTheGenerator) {
  const QList<int> items = {1, 2, 3};
  RandSeedValue(77);
  QList<int> once = items;
  ShuffleInRandomOrder(once);
  // Seeding again right before the second shuffle replays the same draws; any draw in between
  // would shift them.
  RandSeedValue(77);
  QList<int> again = items;
  ShuffleInRandomOrder(again);
  EXPECT_EQ(once, again);

  // Every order of three about equally often: the off-by-one shuffles miss some or favour some.
  QMap<QList<int>, int> seen;
  constexpr int kRuns = 6000;
  // The loop does not seed: doing so with one value each time would repeat a single order 6000
  // times.
  for (int run = 0; run < kRuns; ++run) {
    QList<int> list = items;
    ShuffleInRandomOrder(list);
    QList<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // Equal after sorting means that no item was lost or doubled, so each key counted below is a
    // true permutation.
    ASSERT_EQ(sorted, items);
    ++seen[list];
  }
  // Three items have 3! = 6 orders. An order that did not occur has no entry, so the loop below
  // could not notice it. A shuffle that never leaves an item in place makes only two of the six
  // and stops here.
  ASSERT_EQ(seen.size(), 6);
  for (int count : seen) {
    // 6000 runs over 6 orders give 1000 each, with a standard deviation of about 29, so the bounds
    // of 150 either way leave room of roughly five deviations.
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }

  // The shortest lists: the empty one only has to come back, the single one has to keep its item.
  QList<int> empty;
  ShuffleInRandomOrder(empty);
  QList<int> single = {4};
  ShuffleInRandomOrder(single);
  EXPECT_EQ(single, QList<int>{4});
}

}  // namespace
