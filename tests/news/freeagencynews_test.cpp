// The free-agency preview.
#include <gtest/gtest.h>

#include "fixtures/calendarnews_world.h"
#include "fixtures/fixture_world.h"
#include "news/calendarnewstestsupport.h"
#include "news/leaguecalendarnews.h"
#include "news/newstestsupport.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {
// The text stops in the middle of a sentence, and the first candidate's club and name complete it.
const QString kIntro = QStringLiteral(
    "With free agency just a week away, it's time to preview some of the most likely candidates to change teams "
    "next month. At the top of the list is ");
const QString kListHeading = QStringLiteral(
    "<br><br>Looking at the available players on each team, the full list of significant unrestricted free agents "
    "includes: <br>");

QString Link(const CPlayer* player) { return player->GetHtmlLink(true, false, false); }
QString Link(const CTeam* team) { return team->GetHtmlLink(true, false, false); }
// The marker %1 stands twice and arg replaces both, so this helper suits candidates whose ability
// and potential show the same stars.
QString Entry(const CPlayer* player, const char* stars) {
  return Link(player) + QStringLiteral(", Ability: %1, Potential: %1<br>").arg(QLatin1String(stars));
}

// Supplies three clubs, harbour, ridge and lake, and the list of candidates. The world must be
// declared first because w is built from it.
struct FreeAgencyNews : ::testing::Test {
  FixtureWorld world;
  FreeAgencyWorld w = BuildFreeAgencyWorld(world);
};
}  // namespace

TEST_F(FreeAgencyNews, NamesTheTopFourAndListsEveryClubsCandidatesUnderTheirFranchiseTeam) {
  PostFreeAgencyPreview(w.league);
  const QList<CMessage*> news = NewsWithSubject(QStringLiteral("2015 FAL Free Agency Preview"));
  // The exact count shows that one call posts a single preview for the whole league and not one
  // for each club.
  ASSERT_EQ(news.size(), 1);
  ExpectLeagueNews(*news.first(), w.league->id, QDate(2015, 6, 23));
  // The positions in this list are not the ranking. Adams at 3 and Cole at 2 both show 3.5 stars,
  // so the last name puts Adams ahead.
  const QList<CPlayer*>& c = w.candidates;  // Able, Best, Cole, Adams, Dunn, Eck
  // Equal abilities go by last name: Adams before Cole.
  const QString expected =
      kIntro + QStringLiteral("%1 winger %2, ").arg(Link(w.harbour), Link(c.at(0))) +
      QStringLiteral("who'll likely attract a lot of attention once he comes on the market. ") +
      QStringLiteral("Also figuring prominently in the free agent frenzy will be ") +
      QStringLiteral("%1's %2, winger %3 of %4, and %5 winger %6 ")
          .arg(Link(w.ridge), Link(c.at(1)), Link(c.at(3)), Link(w.harbour), Link(w.harbour), Link(c.at(2))) +
      kListHeading + QStringLiteral("<br>Harbour Hawks: <br>") + Entry(c.at(0), "4.5") + Entry(c.at(3), "3.5") +
      Entry(c.at(2), "3.5") + Entry(c.at(5), "2.5") + QStringLiteral("<br>Ridge: <br>") + Entry(c.at(1), "4") +
      Entry(c.at(4), "3") + QStringLiteral("<br>Lake: <br>");
  EXPECT_EQ(news.first()->GetBody(), expected);
}

TEST_F(FreeAgencyNews, FewCandidatesNameOnlyTheFirstAndNoneStillListTheClubs) {
  // Two to five candidates: the first alone before the list.
  for (int i = 2; i < w.candidates.size(); ++i) w.candidates.at(i)->retired = true;
  // Retiring everyone from the third candidate on leaves Able and Best.
  PostFreeAgencyPreview(w.league);
  const QString body = LastNews()->GetBody();
  EXPECT_TRUE(
      body.startsWith(kIntro + QStringLiteral("%1 winger %2, who'll").arg(Link(w.harbour), Link(w.candidates.at(0)))));
  EXPECT_FALSE(body.contains(QStringLiteral("Also figuring")));
  // Best is no longer named in the paragraph but must still be listed under his club.
  EXPECT_TRUE(body.contains(QStringLiteral("<br>Ridge: <br>") + Entry(w.candidates.at(1), "4")));

  // The remaining two drop out through the removed flag, so both ways of leaving the pool, retired
  // and removed, are covered.
  for (CPlayer* p : w.candidates) p->removed = true;
  PostFreeAgencyPreview(w.league);
  EXPECT_EQ(LastNews()->GetBody(),
            kIntro + kListHeading + QStringLiteral("<br>Harbour Hawks: <br><br>Ridge: <br><br>Lake: <br>"));
}
