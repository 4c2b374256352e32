// The draft preview, a scout's ranking for one team, and the draft order news.
#include "news/draftnews.h"

#include <gtest/gtest.h>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "news/calendarnewstestsupport.h"
#include "news/newstestsupport.h"
#include "news/teamdaynews.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/starvalues.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The two overloads pass a different first flag, true for a team and false for a player, so they
// cannot be merged without changing the expected text.
QString Link(const CTeam* team) { return team->GetHtmlLink(true, false, false); }
QString Link(const CPlayer* player) { return player->GetHtmlLink(false, false, false); }

// The draft world opened as a game, with the league's short name and an escaped draft name.
struct DraftNews : ::testing::Test {
  FixtureWorld world;
  // Build uses world, so world must be declared before this member. The default is four teams and
  // two rounds.
  DraftWorld w = Build(4, 2);

  DraftWorld Build(int teams, quint16 rounds) {
    DraftWorld d = BuildDraftWorld(world, teams, rounds);
    d.league->abbreviation = QStringLiteral("DL");
    // The angle brackets make every expected text show whether the draft's name was escaped.
    d.draft->name = QStringLiteral("Entry <Draft>");
    // The game is opened last, when the league and the draft already have their final names.
    world.OpenGame();
    return d;
  }
  CPersonal* Scout() {
    CPersonal* scout = world.AddStaff();
    // Names are added through the name functions and the person keeps what they return. The
    // ampersand in the last name checks escaping again.
    scout->firstName = AddFirstName(QStringLiteral("Sam"));
    scout->lastName = AddLastName(QStringLiteral("Scout & Co"));
    return scout;
  }
};
}  // namespace

TEST_F(DraftNews, ThePreviewNumbersThePlayersAndNamesTheirClubOrFreeAgency) {
  QList<CPlayer*> players = AddDraftCandidates(world, 2);
  // The first candidate gets a club and the second stays without one, which covers both endings of
  // a preview line.
  players.first()->team = w.teams.at(1)->id;
  PostDraftPreviewNews(w.draft->id, w.league, players);
  // On 20 June 2015 the preview already carries 2016, while the ranking and the order news carry
  // 2015 on the same day. An empty result gives a null pointer through value(0), which the
  // assertion below catches.
  CMessage* m = NewsWithSubject(QStringLiteral("2016 Entry &lt;Draft&gt; Preview")).value(0);
  ASSERT_TRUE(m);
  ExpectLeagueNews(*m, w.league->id, QDate(2015, 6, 20));
  // The heading says "Top 25" even for two players, while the ranking's heading counts its list.
  EXPECT_EQ(m->GetBody(),
            QStringLiteral("2016 Entry &lt;Draft&gt; Top 25 - Ranking!<br><br>") +
                QStringLiteral("1. %1 (C), Age: 18, Team: %2 (DL)<br>").arg(Link(players.at(0)), Link(w.teams.at(1))) +
                QStringLiteral("2. %1 (C), Age: 18, Free Agent<br>").arg(Link(players.at(1))));

  // An empty list keeps the heading.
  PostDraftPreviewNews(w.draft->id, w.league, {});
  EXPECT_EQ(LastNews()->GetBody(), QStringLiteral("2016 Entry &lt;Draft&gt; Top 25 - Ranking!<br><br>"));
}

TEST_F(DraftNews, TheRankingGoesToTheTeamWithItsOwnEstimatesAndTheDraftYear) {
  CPersonal* scout = Scout();
  QList<CPlayer*> players = AddDraftCandidates(world, 2);
  players.first()->team = w.teams.at(1)->id;
  CTeam* seeing = w.teams.at(0);
  seeing->humanControlled = true;
  // The two numbers are this team's estimates of ability and potential. The ranking shows them as
  // stars, so the expected text converts 6.0 and 8.0 for the same team.
  world.AddTeamView(players.at(0), seeing, 6.0, 8.0);
  world.AddTeamView(players.at(1), seeing, 4.0, 9.0);
  PostProspectRankingNews(seeing, scout, w.draft->id, players);

  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  // With team delivery the recipient is a team's id and not a person's. The subject is the scout,
  // as kind 1 with his id.
  EXPECT_EQ(m->delivery, CMessage::kTeam);
  EXPECT_EQ(m->recipientId, seeing->id);
  EXPECT_EQ(m->subjectKind, 1);
  EXPECT_EQ(m->subjectId, scout->id);
  EXPECT_EQ(m->typeByte, 3);
  EXPECT_EQ(m->category, 0);
  EXPECT_EQ(m->teamSlots[0], seeing->id);
  EXPECT_EQ(m->leagueSlots[0], -1);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("2015 Entry &lt;Draft&gt; Sam Scout &amp; Co Evaluation"));
  // "Top 2" is the length of the list. The second player has the higher potential, 9.0 against
  // 8.0, and still stays second.
  EXPECT_EQ(m->GetBody(),
            QStringLiteral("2015 Entry &lt;Draft&gt; Top 2 - Sam Scout &amp; Co Ranking!<br><br>") +
                QStringLiteral("1. %1 (C), Age: 18, Team: %2 (DL), Ability: %3, Potential: %4<br>")
                    .arg(Link(players.at(0)), Link(w.teams.at(1)), ConvertRatingToStarCode(players.at(0), seeing, 6.0),
                         ConvertRatingToStarCode(players.at(0), seeing, 8.0)) +
                QStringLiteral("2. %1 (C), Age: 18, Free Agent, Ability: %2, Potential: %3<br>")
                    .arg(Link(players.at(1)), ConvertRatingToStarCode(players.at(1), seeing, 4.0),
                         ConvertRatingToStarCode(players.at(1), seeing, 9.0)));

  // Another team's scouting gives other stars.
  PostProspectRankingNews(w.teams.at(2), scout, w.draft->id, players);
  // This team was given no estimates of its own above, so the same players must come out with
  // other stars. The pointer m still refers to the first ranking.
  EXPECT_NE(LastNews()->GetBody(), m->GetBody());
  EXPECT_EQ(LastNews()->recipientId, w.teams.at(2)->id);

  // The draft year turns on 30 June; an empty list ranks "Top 0".
  struct Case {
    QDate date;
    int year;
  };
  const Case cases[] = {{QDate(2015, 6, 29), 2015}, {QDate(2015, 6, 30), 2016}, {QDate(2015, 9, 1), 2016}};
  for (const Case& c : cases) {
    // The generator is given no date, so the year in its heading follows the world's date, which
    // has to be set before the call.
    world.SetWorldDate(c.date);
    PostProspectRankingNews(seeing, scout, w.draft->id, {});
    EXPECT_EQ(LastNews()->GetBody(),
              QStringLiteral("%1 Entry &lt;Draft&gt; Top 0 - Sam Scout &amp; Co Ranking!<br><br>").arg(c.year))
        << qPrintable(c.date.toString(Qt::ISODate));
  }
}

TEST(DraftOrderNews, TheOrderShowsTheFirstRoundAndTheSecondUnderTheirHeadings) {
  FixtureWorld world;
  DraftWorld d = BuildDraftWorld(world, 30, 7);
  world.OpenGame();
  // The number of picks per round tells the news where a round ends: picks 1 to 30 are the first
  // round and 31 to 60 the second.
  d.draft->picksPerRound = 30;
  // Setting the order posts the news by itself; the test makes no call to a news function.
  d.draft->SetDraftOrder(d.league, nullptr, nullptr);  // the reverse standings, no lottery
  // Thirty teams and seven rounds give 30 x 7 = 210 picks.
  ASSERT_EQ(d.draft->order.size(), 210);
  CMessage* m = NewsWithSubject(QStringLiteral("2015 Draft League Entry Draft Draft Order")).value(0);
  ASSERT_TRUE(m);
  ExpectLeagueNews(*m, d.league->id, QDate(2015, 6, 20));
  const QString body = m->GetBody();
  const QString date = ConvertDateToLongString(QDate(2015, 6, 27), true);
  // The last team in the list picks first, since the order reverses the standings.
  const QString start = QStringLiteral("The Draft League Entry Draft is on %1!<br><br>First Round:<br><br>1. %2<br>")
                            .arg(date, Link(d.teams.last()));
  EXPECT_TRUE(body.startsWith(start)) << qPrintable(body.left(300));
  // The numbering runs on across the heading. Pick 30 is the first team and pick 31 is the last
  // team again, because the second round repeats the order.
  EXPECT_TRUE(body.contains(QStringLiteral("30. %1<br><br><br>Following Rounds:<br><br>31. %2<br>")
                                .arg(Link(d.teams.first()), Link(d.teams.last()))));
  EXPECT_TRUE(body.contains(QStringLiteral("60. %1<br>").arg(Link(d.teams.first()))));
  // The order holds 210 picks, but the list must stop after pick 60.
  EXPECT_FALSE(body.contains(QStringLiteral("61. ")));
}

TEST_F(DraftNews, TheOrderOfOneRoundTheLotteryWinnerAndAnEmptyOrder) {
  w.draft->picksPerRound = 4;
  // Four picks with four per round make one full round, so the heading for the following rounds
  // must not appear.
  w.draft->order = {w.teams.at(3)->id, w.teams.at(2)->id, w.teams.at(1)->id, w.teams.at(0)->id};
  const QString date =
      QStringLiteral("The Entry &lt;Draft&gt; is on %1!").arg(ConvertDateToLongString(QDate(2015, 6, 27), true));
  // The last pick has no line break after it, unlike the longer list above, where another heading
  // follows.
  const QString picks = QStringLiteral("<br><br>First Round:<br><br>1. %1<br>2. %2<br>3. %3<br>4. %4")
                            .arg(Link(w.teams.at(3)), Link(w.teams.at(2)), Link(w.teams.at(1)), Link(w.teams.at(0)));
  // A winner of -1 means that no lottery sentence is written.
  PostDraftOrderNews(w.draft->id, w.league, -1);
  EXPECT_EQ(LastNews()->GetBody(), date + picks);

  // The winner changes the text and not the order: his sentence goes between the date and the
  // picks, and he stays second in the list.
  PostDraftOrderNews(w.draft->id, w.league, w.teams.at(2)->id);
  EXPECT_EQ(
      LastNews()->GetBody(),
      date + QStringLiteral("<br><br>The %1 have won the 2015 Entry &lt;Draft&gt; lottery!").arg(Link(w.teams.at(2))) +
          picks);

  w.draft->order.clear();
  PostDraftOrderNews(w.draft->id, w.league, -1);
  // An empty order also drops the heading of the first round, leaving the date sentence alone.
  EXPECT_EQ(LastNews()->GetBody(), date);
  // No draft, no news.
  const int count = NewsCount();
  PostDraftOrderNews(99, w.league, -1);
  PostDraftPreviewNews(99, w.league, {});
  EXPECT_EQ(NewsCount(), count);
}
