// The playoff start and tournament host announcements.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "news/calendarnewstestsupport.h"
#include "news/tournamentnews.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Builds small playoff worlds, triggers the announcements and compares the posted messages with
// text assembled from the same world objects. The start news is reached once through Start() and
// once by calling PostPlayoffsStartNews on a bracket filled by hand; the host news follows from
// ChooseHostTeam(). Two of the tests put markup characters into names, so a name written without
// escaping breaks the match. Link gives the club text expected in a pairing line, built by the
// club's own GetHtmlLink.
QString Link(qint32 teamId) { return GetTeamByIndex(teamId)->GetHtmlLink(true, false, false); }
}  // namespace

TEST(PlayoffNews, TheStartNewsListsThePairingsOfTheStartRoundOneLineEach) {
  struct Case {
    int teams;
    int lines;
  };
  // More than 16 teams start in the round of sixteen; four teams in the semifinals.
  const Case cases[] = {{18, 8}, {4, 2}};
  for (const Case& c : cases) {
    FixtureWorld world;
    PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Start League"), {{{c.teams}}, false, false});
    CTournament& t = *w.playoffs;
    // The subject lookup below uses the escaped form of this name, so an unescaped subject shows
    // up as zero news found.
    t.name = QStringLiteral("Cup & <Final>");
    for (CTeam* team : w.shaped.teams) team->nickname = QStringLiteral("<Kings>");
    world.OpenGame();
    world.SetWorldDate(t.startDate);
    t.Start();

    const QList<CMessage*> news = NewsWithSubject(QStringLiteral("2015 Cup &amp; &lt;Final&gt; Start"));
    ASSERT_EQ(news.size(), 1) << c.teams;
    CMessage& m = *news.first();
    ExpectLeagueNews(m, w.shaped.league->id, t.startDate);
    const QString intro = QStringLiteral(
        "The regular season is over and the following teams will participate in the 2015 Cup &amp; &lt;Final&gt;:"
        "<br><br>");
    const QString body = m.GetBody();
    // This has to stop the test on failure, because the pairing lines are cut out at intro.size()
    // and a different intro would shift them all.
    ASSERT_TRUE(body.startsWith(intro)) << qPrintable(body);
    EXPECT_TRUE(body.endsWith(QStringLiteral("<br>")));
    const QStringList lines = BodyLines(body.mid(intro.size()));
    ASSERT_EQ(lines.size(), c.lines) << c.teams;
    // The list holds four entries per pairing, with the clubs at 4 * i and 4 * i + 2. Pairing 1
    // reads entries 4 and 6; with eight lines the last pairing reads 28 and 30.
    const QList<qint32> series = t.GetRoundSeries(t.startRound);
    for (int i = 0; i < c.lines; ++i)
      EXPECT_EQ(lines.at(i), Link(series.at(4 * i)) + QStringLiteral(" - ") + Link(series.at(4 * i + 2))) << i;
    EXPECT_TRUE(lines.first().contains(QStringLiteral("&lt;Kings&gt;")));
  }
}

TEST(PlayoffNews, APairingWithOneTeamShowsItAloneAndAnEmptyOneIsLeftOut) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Bye League"), {{{4}}, false, false});
  CTournament& t = *w.playoffs;
  world.OpenGame();
  // One club is left in the four semifinal slots and the other three hold -1, which gives one
  // half-filled pairing and one empty pairing.
  t.SetBracketSlot(kRoundSemifinals, 0, 0, w.shaped.teams.at(0)->id);
  t.SetBracketSlot(kRoundSemifinals, 3, 0, -1);
  t.SetBracketSlot(kRoundSemifinals, 1, 0, -1);
  t.SetBracketSlot(kRoundSemifinals, 2, 0, -1);
  PostPlayoffsStartNews(w.shaped.league, &t);
  // value(0) yields a null pointer for an empty list, so missing news fails the next assertion and
  // is not read out of range.
  CMessage* m = NewsWithSubject(QStringLiteral("2015 Playoffs Start")).value(0);
  ASSERT_TRUE(m);
  // The link must follow the intro's colon and breaks directly, with one break after it. A line
  // for the empty pairing, or a dash beside the lone club, would break this ending.
  EXPECT_TRUE(
      m->GetBody().endsWith(QStringLiteral(":<br><br>") + Link(w.shaped.teams.at(0)->id) + QStringLiteral("<br>")))
      << qPrintable(m->GetBody());
}

TEST(PlayoffNews, TheHostIsAnnouncedInTheLeagueOfEveryQualifyingTournamentForNextYear) {
  FixtureWorld world;
  QList<PlayoffWorld> leagues;
  for (int i = 0; i < 3; ++i) {
    leagues << BuildPlayoffWorld(world, QStringLiteral("League %1").arg(i), {{{2}}, false, false});
    leagues.last().shaped.league->abbreviation = QStringLiteral("L%1").arg(i);
    for (CTeam* team : leagues.last().shaped.teams) {
      team->name = QStringLiteral("Club %1").arg(team->id);
      team->nickname = QStringLiteral("<Bears>");
    }
  }
  CTournament* cup = world.AddTournament();
  cup->kind = kTournamentInterleague;
  cup->name = QStringLiteral("World <Cup>");
  for (const PlayoffWorld& w : leagues) cup->qualifyingTournamentIds << w.playoffs->id;
  world.OpenGame();
  // The fixed seed makes the draw repeatable. The checks still read the winner from hostTeamId, so
  // they hold for a host from any of the three leagues.
  RandSeedValue(7);
  cup->ChooseHostTeam();

  const CTeam* host = GetTeamByIndex(cup->hostTeamId);
  ASSERT_TRUE(host);
  // The clubs share one nickname, so the subject is the same whichever of them is drawn.
  const QList<CMessage*> news = NewsWithSubject(QStringLiteral("&lt;Bears&gt; to host World &lt;Cup&gt;"));
  ASSERT_EQ(news.size(), 3);
  // The body names next year, 2016, while the news is dated 2015. The league index comes from
  // comparing the host's league id: a host from the second league gives "(L1)".
  const QString body = QStringLiteral("The Club %1 &lt;Bears&gt; (L%2) will host the 2016 World &lt;Cup&gt;.")
                           .arg(host->id)
                           .arg(host->league == leagues.at(0).shaped.league->id   ? 0
                                : host->league == leagues.at(1).shaped.league->id ? 1
                                                                                  : 2);
  for (int i = 0; i < 3; ++i) {
    // The news must come in the order in which the qualifying tournaments were added, one message
    // per league with an identical body.
    ExpectLeagueNews(*news.at(i), leagues.at(i).shaped.league->id, QDate(2015, 4, 1));
    EXPECT_EQ(news.at(i)->GetBody(), body);
  }
}
