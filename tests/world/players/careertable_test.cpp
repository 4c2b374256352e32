/*
 * Checks how a player's stored season lines become the rows of his career table. Each test adds
 * lines through the fixture world, calls BuildSkaterCareerRows or BuildGoalieCareerRows, and
 * compares the result, turned into short strings by Shape, with the expected list. The expected
 * order is season rows with their subtotals, a blank, one row per league or tournament, and the
 * total. Goals, points and averages are not in the strings, so they are checked by row index.
 */
#include "world/players/careertable.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The profile world's John Smith with lines added season by season.
class CareerRows : public ::testing::Test {
 protected:
  // Each line gets one assist, so the points of a sum are its goals plus the number of lines in
  // it. The league is taken from the team at the time of the call; tests that need a broken line
  // change the returned one afterwards.
  CSkaterStatLine* Skater(int season, const CTeam* team, quint16 games, quint16 goals, int kind = 1,
                          int tournament = -1) {
    CSkaterStatLine* line = world.AddSkaterSeasonLine(p, team->id, team->league, kind, games, season, tournament);
    line->goals = goals;
    line->assists = 1;
    return line;
  }
  // "S2012", "T" for a subtotal, "B" blank, "L<league>", "R<tournament>", "TOTAL", each with its
  // games.
  template <class Row>
  static QStringList Shape(const QList<Row>& rows) {
    QStringList out;
    for (const Row& row : rows) {
      switch (row.kind) {
        case CareerRowKind::kSeason:
          out << QStringLiteral("S%1/%2:%3").arg(row.season).arg(row.team).arg(row.values.gamesPlayed);
          break;
        case CareerRowKind::kSubtotal:
          // The plus sign stands for closedByNextLine: the tests expect it on a subtotal with
          // another season below it, and not on one followed by the blank row.
          out << QStringLiteral("T%1:%2%3")
                     .arg(row.season)
                     .arg(row.values.gamesPlayed)
                     .arg(row.closedByNextLine ? QStringLiteral("+") : QString());
          break;
        case CareerRowKind::kBlank:
          out << QStringLiteral("B");
          break;
        case CareerRowKind::kLeague:
          out << QStringLiteral("L%1:%2").arg(row.league).arg(row.values.gamesPlayed);
          break;
        case CareerRowKind::kTournament:
          out << QStringLiteral("R%1:%2").arg(row.tournament).arg(row.values.gamesPlayed);
          break;
        case CareerRowKind::kTotal:
          out << QStringLiteral("TOTAL:%1").arg(row.values.gamesPlayed);
          break;
      }
    }
    return out;
  }

  // The order of these members matters: each is initialised from those above it, so the world must
  // come first and the player and teams after w.
  FixtureWorld world;
  ProfileWorld w = world.BuildProfileWorld();
  CPlayer* p = w.contracts.player;
  const CTeam* a = w.contracts.topA;
  const CTeam* b = w.contracts.topB;
  const CTeam* euro = w.contracts.euro;
};

TEST_F(CareerRows, SeasonsWithTwoClubsOfOneLeagueCloseWithASubtotalAndLeaguesFollowTheSeasons) {
  // Stored newest first and out of order: the rows read oldest first, teams as he joined them.
  Skater(2014, a, 30, 5);
  Skater(2013, euro, 40, 2);
  Skater(2012, a, 10, 1);
  Skater(2012, b, 20, 3);
  Skater(2014, b, 12, 4);
  const QList<SkaterCareerRow> rows = BuildSkaterCareerRows(*p, 1, true);
  const int top = w.contracts.top->id;
  const int eur = w.contracts.europe->id;
  EXPECT_EQ(Shape(rows),
            (QStringList{QStringLiteral("S2012/%1:10").arg(a->id), QStringLiteral("S2012/%1:20").arg(b->id),
                         QStringLiteral("T2012:30+"), QStringLiteral("S2013/%1:40").arg(euro->id),
                         QStringLiteral("S2014/%1:30").arg(a->id), QStringLiteral("S2014/%1:12").arg(b->id),
                         QStringLiteral("T2014:42"), QStringLiteral("B"), QStringLiteral("L%1:72").arg(top),
                         QStringLiteral("L%1:40").arg(eur), QStringLiteral("TOTAL:112")}));
  EXPECT_EQ(rows[2].values.goals, 4);
  EXPECT_EQ(rows[2].values.points, 6);  // goals + assists of both clubs
  EXPECT_EQ(rows[2].league, top);
  // All five lines: 5 + 2 + 1 + 3 + 4.
  EXPECT_EQ(rows.last().values.goals, 15);
  // Row 8 is the top league: 5 + 1 + 3 + 4 goals from four lines with one assist each. The line
  // abroad is left out.
  EXPECT_EQ(rows[8].values.points, 13 + 4);
  // The player's own list keeps its order.
  EXPECT_EQ(p->skaterSeasonLines.first()->season, 2014);
}

TEST_F(CareerRows, BasicPassesOverLinesWithoutGamesAndTheGoalieTableKeepsThem) {
  Skater(2013, a, 10, 1);
  Skater(2013, b, 0, 0);
  // This is club a again. With the empty line of b passed over, two lines of the same club remain,
  // and they still close with a subtotal: 10 + 5 = 15.
  Skater(2013, w.contracts.topA, 5, 1);
  EXPECT_EQ(Shape(BuildSkaterCareerRows(*p, 1, true)),
            (QStringList{QStringLiteral("S2013/%1:10").arg(a->id), QStringLiteral("S2013/%1:5").arg(a->id),
                         QStringLiteral("T2013:15"), QStringLiteral("B"),
                         QStringLiteral("L%1:15").arg(w.contracts.top->id), QStringLiteral("TOTAL:15")}));
  // Without the basic flag the line of b stays: three season rows, subtotal, blank, league and
  // total.
  EXPECT_EQ(BuildSkaterCareerRows(*p, 1, false).size(), 7);

  p->position = kPositionGoalie;
  world.AddGoalieSeasonLine(p, a->id, a->league, 1, 0, 2013);
  CGoalieStatLine* played = world.AddGoalieSeasonLine(p, b->id, b->league, 1, 4, 2013);
  played->secondsPlayed = 2400;
  played->goalsAgainst = 3;
  played->shotsAgainst = 30;
  // The skater lines added above are still on the player, but the goalie rows count only his
  // goalie lines, so the total is 4.
  const QList<GoalieCareerRow> goalie = BuildGoalieCareerRows(*p, 1);
  EXPECT_EQ(Shape(goalie),
            (QStringList{QStringLiteral("S2013/%1:0").arg(a->id), QStringLiteral("S2013/%1:4").arg(b->id),
                         QStringLiteral("T2013:4"), QStringLiteral("B"),
                         QStringLiteral("L%1:4").arg(w.contracts.top->id), QStringLiteral("TOTAL:4")}));
  // 3 goals in 2400 seconds, scaled to a 3600-second game: 3 x 3600 / 2400.
  EXPECT_DOUBLE_EQ(goalie[1].values.goalsAgainstAverage, 4.5);
  // The league row, 27 saves on 30 shots; the line without games adds nothing to it.
  EXPECT_DOUBLE_EQ(goalie[4].values.savePercentage, 0.9);
}

TEST_F(CareerRows, GroupingBySeasonJoinsTheClubsOfEveryLeague) {
  Skater(2013, a, 10, 1);
  Skater(2013, euro, 20, 1)->order = 1;  // joined after the first club
  Skater(2014, a, 5, 1);
  const int top = w.contracts.top->id;
  const int eur = w.contracts.europe->id;
  // Shared by both groupings: a subtotal across leagues only adds a row and leaves the league sums
  // (10 + 5 and 20) and the total unchanged.
  const QStringList tail{QStringLiteral("S2014/%1:5").arg(a->id), QStringLiteral("B"),
                         QStringLiteral("L%1:15").arg(top), QStringLiteral("L%1:20").arg(eur),
                         QStringLiteral("TOTAL:35")};
  const QStringList seasons{QStringLiteral("S2013/%1:10").arg(a->id), QStringLiteral("S2013/%1:20").arg(euro->id)};
  EXPECT_EQ(Shape(BuildSkaterCareerRows(*p, 1, false)), seasons + tail);
  // The default grouping gives no subtotal here as the two clubs of 2013 play in different
  // leagues; grouping by season joins them, 10 + 20.
  EXPECT_EQ(Shape(BuildSkaterCareerRows(*p, 1, false, CareerGrouping::kSeason)),
            seasons + QStringList{QStringLiteral("T2013:30+")} + tail);

  p->position = kPositionGoalie;
  world.AddGoalieSeasonLine(p, a->id, a->league, 1, 3, 2013);
  world.AddGoalieSeasonLine(p, euro->id, euro->league, 1, 4, 2013)->order = 1;
  // Two season rows, the blank, two leagues and the total.
  EXPECT_EQ(Shape(BuildGoalieCareerRows(*p, 1)).size(), 6);  // no subtotal across leagues
  EXPECT_EQ(Shape(BuildGoalieCareerRows(*p, 1, CareerGrouping::kSeason)).at(2), QStringLiteral("T2013:7"));
}

TEST_F(CareerRows, MissingTeamsLeaguesAndTournamentsCountButShowNoRow) {
  CSkaterStatLine* gone = Skater(2012, a, 7, 1);
  // The list's size is the first index past its end. The line keeps its valid league, so its 7
  // games still reach the league row and the total, while its 2012 season row is dropped.
  gone->team = quint16(g_TeamList.size());  // a club no longer in the list
  CSkaterStatLine* lost = Skater(2013, a, 3, 0);
  lost->league = quint16(g_LeagueList.size());
  // Both 2013 lines now hold the same league number, yet no subtotal joins them. They keep their
  // season rows but get no league row, so their 5 games show up only in the total: 7 + 3 + 2 = 12.
  Skater(2013, a, 2, 0)->league = lost->league;  // beyond the list: never a season group
  const QList<SkaterCareerRow> rows = BuildSkaterCareerRows(*p, 1, true);
  EXPECT_EQ(Shape(rows), (QStringList{QStringLiteral("S2013/%1:3").arg(a->id), QStringLiteral("S2013/%1:2").arg(a->id),
                                      QStringLiteral("B"), QStringLiteral("L%1:7").arg(w.contracts.top->id),
                                      QStringLiteral("TOTAL:12")}));

  // The playoffs: one row per tournament, none for a tournament that does not exist.
  qDeleteAll(p->skaterSeasonLines);
  // The lines were just deleted, so the list must be emptied before the next build reads it.
  p->skaterSeasonLines.clear();
  CTournament* cup = world.AddTournament();
  Skater(2013, a, 6, 1, 5, cup->id);
  Skater(2014, a, 4, 1, 5, cup->id + 1);
  // Sums for this competition go by tournament instead of league. The 4 games of the unknown
  // tournament get no row of their own but count in the total, 6 + 4.
  EXPECT_EQ(Shape(BuildSkaterCareerRows(*p, 5, true)),
            (QStringList{QStringLiteral("S2013/%1:6").arg(a->id), QStringLiteral("S2014/%1:4").arg(a->id),
                         QStringLiteral("B"), QStringLiteral("R%1:6").arg(cup->id), QStringLiteral("TOTAL:10")}));
  // Nothing in the competition: the total alone.
  EXPECT_EQ(Shape(BuildSkaterCareerRows(*p, 4, true)), QStringList{QStringLiteral("TOTAL:0")});
}

}  // namespace
