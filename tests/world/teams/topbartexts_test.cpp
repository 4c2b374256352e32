/*
 * Checks the texts and figures a team supplies about itself: record, standings link, title link,
 * streak, sellouts and attendance. The tests write counters, history entries, results or games
 * straight into the team and its world, then compare the finished strings and numbers. Several
 * change a field and ask again in the same world, so the answers must follow the current fields.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/teamsetup_world.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/game.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

TEST(TopBarTexts, RecordTextsSayPointForOnePoint) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* team = w.toronto;
  CTeamStatLine& line = team->seasonLine;
  // The record adds up its counters: 3 + 1 + 1 = 5 wins, 2 losses, and 1 + 1 = 2 losses in
  // overtime or shootout, which gives 5-2-2.
  line.Counter(kStatWins) = 3;
  line.Counter(kStatOvertimeWins) = 1;
  line.Counter(kStatShootoutWins) = 1;
  line.Counter(kStatLosses) = 2;
  line.Counter(kStatOvertimeLosses) = 1;
  line.Counter(kStatShootoutLosses) = 1;
  const struct {
    quint16 points;
    const char* summary;
    const char* shortText;
  } cases[] = {
      {0, "5-2-2, 0 Points, SUL", "5-2-2, 0 Pts"},
      {1, "5-2-2, 1 Point, SUL", "5-2-2, 1 Pt"},
      {2, "5-2-2, 2 Points, SUL", "5-2-2, 2 Pts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    // Points come from their own counter and aren't worked out from the wins, so 5 wins can stand
    // beside 0 points.
    line.Counter(kStatPoints) = c.points;
    EXPECT_EQ(team->GetRecordSummaryText(), QString::fromLatin1(c.summary));
    EXPECT_EQ(team->GetShortRecordText(), QString::fromLatin1(c.shortText));
  }
  line.Counter(kStatPoints) = 1;
  EXPECT_EQ(team->GetStandingsLink(false, false),
            QStringLiteral("<a href=league_standings#0 style=\"color: #FFFFFF;text-decoration:none\">"
                           "5-2-2, 1 Point, Setup League</a>"));
  EXPECT_TRUE(team->GetStandingsLink(true, true).contains(QStringLiteral("font-size: 18px")));
  team->league = 9;
  EXPECT_TRUE(team->GetStandingsLink(true, true).isEmpty());
}

TEST(TopBarTexts, TitleLinkBySeasonAndEscaped) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* team = w.toronto;
  auto* past = new CTeamHistoryEntry(team->id);
  past->season = 2012;
  past->seasonName = QStringLiteral("York");
  past->seasonNickname = QStringLiteral("Pioneers");
  past->seasonAbbreviation = QStringLiteral("YRK");
  team->history << past;
  team->abbreviation3 = QStringLiteral("TOR");
  const QString prefix = QStringLiteral(
      "<a href=team_info#0 style=\"color: #FFFFFF;font-family: Arimo; font-size: 30px;text-decoration:none\">");

  EXPECT_EQ(team->GetTopBarTitleLink(-1), prefix + QStringLiteral("Toronto Blades</a>"));
  EXPECT_EQ(team->GetTopBarTitleLink(2012), prefix + QStringLiteral("York Pioneers 2012/2013</a>"));
  EXPECT_EQ(team->GetTopBarTitleLink(2010), prefix + QStringLiteral("Toronto Blades</a>"));
  team->nicknameFirst = true;
  EXPECT_EQ(team->GetTopBarTitleLink(2012), prefix + QStringLiteral("Pioneers York 2012/2013</a>"));

  // Three links stay valid at once.
  const QString& first = team->GetTopBarTitleLink(-1);
  // The link above came back by reference, so these two calls must not overwrite its text. Code
  // that holds a link across more calls than this can't rely on it without a copy.
  team->GetTopBarTitleLink(2012);
  team->GetTopBarTitleLink(2012);
  EXPECT_EQ(first, prefix + QStringLiteral("Blades Toronto</a>"));

  // Names go into HTML and are escaped, while the link's own tags stay as they are.
  team->nickname = QStringLiteral("<b>Bolts</b> & Co");
  team->nicknameFirst = false;
  EXPECT_EQ(team->GetTopBarTitleLink(-1), prefix + QStringLiteral("Toronto &lt;b&gt;Bolts&lt;/b&gt; &amp; Co</a>"));

  EXPECT_EQ(team->GetAbbreviationForSeason(2012), QStringLiteral("YRK"));
  EXPECT_EQ(team->GetAbbreviationForSeason(2011), QStringLiteral("TOR"));
  EXPECT_EQ(team->GetAbbreviationForSeason(-1), QStringLiteral("TOR"));
  // The entry now matches the season asked for, yet its YRK must be passed over.
  past->season = 2014;  // the current season takes the team's own
  EXPECT_EQ(team->GetAbbreviationForSeason(2014), QStringLiteral("TOR"));
}

TEST(TopBarTexts, StreakAndLastResults) {
  const struct {
    // Results run from oldest to newest, with 0 a win, 1 a loss and 2 a tie. The streak is the run
    // of equal values at the end: 0, 1, 1 ends in two losses and gives L2.
    QVector<quint16> results;
    const char* streak;
  } cases[] = {
      {{}, "-"},
      {{0, 1, 1}, "L2"},
      {{1, 0, 0, 0}, "W3"},
      {{0, 0, 2}, "T1"},
  };
  for (const auto& c : cases) {
    CTeam team;
    team.lastResults = c.results;
    EXPECT_EQ(team.GetStreakText(), QString::fromLatin1(c.streak));
  }
  CTeam team;
  for (quint16 i = 0; i < 11; ++i) team.AddLastResult(i % 2);
  // This check stops the test on failure, because first and last need a list that isn't empty.
  ASSERT_EQ(team.lastResults.size(), kLastResultsKept);
  EXPECT_EQ(team.lastResults.first(), 1);  // the first of eleven went
  EXPECT_EQ(team.lastResults.last(), 0);
}

TEST(TopBarTexts, SelloutsAndAttendance) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* team = w.toronto;
  EXPECT_EQ(team->GetAttendancePercent(), 0);  // no arena
  CArena* arena = world.AddArena(10000);
  team->arena = arena->id;
  EXPECT_EQ(team->GetAttendancePercent(), 0);  // no played home games

  const QDate day(2014, 10, 10);
  const struct {
    int home;
    int type;
    bool played;
    qint32 attendance;
  } games[] = {
      {0, CGame::kRegularSeason, true, 10000},                                            // a sellout
      {0, CGame::kRegularSeason, true, 9001},  {0, CGame::kRegularSeason, false, 10000},  // not played
      {0, CGame::kPreSeason, true, 10000},                                                // not regular season
      {1, CGame::kRegularSeason, true, 10000},  // away, in Montreal's arena below
  };
  for (const auto& g : games) {
    CGame* game = world.AddScheduleGame(w.league, day, g.home == 0 ? team->id : w.montreal->id,
                                        g.home == 0 ? w.montreal->id : team->id, g.type);
    game->played = g.played;
    game->attendance = g.attendance;
  }
  // Montreal needs an arena of its own, since its home game is measured against its own seats.
  w.montreal->arena = world.AddArena(10000)->id;
  EXPECT_EQ(team->CountSellouts(true), 1);
  EXPECT_EQ(team->CountSellouts(false), 1);
  EXPECT_EQ(w.montreal->CountSellouts(true), 1);
  // Just the two played regular-season home games count, which gives 95.005 percent as a whole
  // number. With the pre-season game it would be 29001 of 30000 seats, about 96.7, so a game
  // wrongly let in shows here.
  EXPECT_EQ(team->GetAttendancePercent(), 95);  // 19001 of 20000 seats
}

}  // namespace
