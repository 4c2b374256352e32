// The all-star rosters announcement.
#include "news/allstarnews.h"

#include <gtest/gtest.h>

#include "fixtures/calendarnews_world.h"
#include "fixtures/fixture_world.h"
#include "news/calendarnewstestsupport.h"
#include "news/newstestsupport.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
// The subject is expected in escaped form: written with a plain ampersand it would match no posted
// news.
const QString kSubject = QStringLiteral("Rosters announced for 2015 S&amp;L All-Star Game");

// The age is fixed in the text, so each player listed through this helper has to be 24 on the day
// of the announcement.
QString Line(const CPlayer* player, const QString& position, const QString& club) {
  return QStringLiteral("%1 (%2), Age: 24, %3<br>").arg(player->GetHtmlLink(false, false, false), position, club);
}

// The world is declared before the records built in it, because members are initialised in
// declaration order.
struct AllStarNews : ::testing::Test {
  FixtureWorld world;
  AllStarNewsWorld w = BuildAllStarNewsWorld(world);

  // The place goes in as given, so callers pass an arena name that is already escaped.
  QString Intro(const QString& arenaAndCity) const {
    return QStringLiteral(
               "The Star &lt;League&gt; announced today its rosters for the 2015 S&amp;L All-Star Game, scheduled "
               "for %1 at %2<br><br>")
        .arg(ConvertDateToLongString(QDate(2015, 1, 25), true), arenaAndCity);
  }
  // First's roster under its heading: the goalie, the defenceman, the forward.
  QString FirstRoster(const QString& heading) const {
    // Only the goalie and the forward get the "Team: " prefix; the defenceman has no club and
    // reads "Free Agent" instead.
    const QString harbour = QStringLiteral("Team: ") + w.harbour->GetHtmlLink(true, false, false);
    const QString ridge = QStringLiteral("Team: ") + w.ridge->GetHtmlLink(true, false, false);
    return QStringLiteral("<br>") + heading + QStringLiteral("<br><br>Goalies:<br>") +
           Line(w.goalie, QStringLiteral("G"), ridge) + QStringLiteral("Defender:<br>") +
           Line(w.defenceman, QStringLiteral("LD"), QStringLiteral("Free Agent")) + QStringLiteral("Forwards:<br>") +
           Line(w.forward, QStringLiteral("C"), harbour);
  }
  // The three position headings stay even when no player stands under them.
  static QString EmptyRoster(const QString& heading) {
    return QStringLiteral("<br>") + heading + QStringLiteral("<br><br>Goalies:<br>Defender:<br>Forwards:<br>");
  }
};
}  // namespace

TEST_F(AllStarNews, ListsEachTeamByPositionGroupWithClubOrFreeAgency) {
  w.league->PostAllStarRosters();
  const QList<CMessage*> news = NewsWithSubject(kSubject);
  ASSERT_EQ(news.size(), 1);
  ExpectLeagueNews(*news.first(), w.league->id, QDate(2015, 1, 10));
  EXPECT_EQ(news.first()->GetBody(), Intro(QStringLiteral("Big &lt;Arena&gt; in Toronto")) +
                                         FirstRoster(QStringLiteral("First:")) +
                                         EmptyRoster(QStringLiteral("Second:")));
}

TEST_F(AllStarNews, TheCaptainsDraftNamesTheFirstPlayerAndAnEmptyRosterKeepsThePlainHeading) {
  // The value 2 selects the captain's draft heading. Second has no player to name as captain and
  // so keeps its plain heading.
  w.rules->extraValue16 = 2;
  w.league->PostAllStarRosters();
  // The captain is also listed under his position.
  EXPECT_EQ(LastNews()->GetBody(),
            Intro(QStringLiteral("Big &lt;Arena&gt; in Toronto")) +
                FirstRoster(QStringLiteral("Fred Forward, Captain of First, has drafted the following players:")) +
                EmptyRoster(QStringLiteral("Second:")));
}

TEST_F(AllStarNews, AnArenaOfNoActiveClubNamesNoCityAndNoTeamsEndTheBodyEarly) {
  // The arena keeps its name but loses its city, which leaves "in " with nothing after it. The
  // rosters still follow, hence the prefix check.
  w.harbour->active = false;
  w.league->PostAllStarRosters();
  EXPECT_TRUE(LastNews()->GetBody().startsWith(Intro(QStringLiteral("Big &lt;Arena&gt; in "))));

  // With both teams out of the league the body must equal the introduction exactly, so even the
  // roster headings are gone.
  w.first->league = w.second->league = -1;
  w.league->PostAllStarRosters();
  EXPECT_EQ(LastNews()->GetBody(), Intro(QStringLiteral("Big &lt;Arena&gt; in ")));

  // Without the game record the announcement names today and no arena.
  delete w.league->extraGame;
  // Clearing the pointer after the delete keeps the next posting from reaching a freed record.
  w.league->extraGame = nullptr;
  w.league->PostAllStarRosters();
  // The fallback date is the world's 10 January, not the game's 25 January, and the missing arena
  // leaves two spaces after "at".
  EXPECT_TRUE(LastNews()->GetBody().contains(
      QStringLiteral("scheduled for %1 at  in <br><br>").arg(ConvertDateToLongString(QDate(2015, 1, 10), true))));
}
