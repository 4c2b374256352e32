// The buy-out announcement.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsnotices_world.h"
#include "news/leagueannouncements.h"
#include "news/newsitem.h"
#include "news/newstestsupport.h"
#include "news/teamdaynews.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

// Posts the buy-out announcement with the game's real texts loaded and checks that it is a league
// notice, filed under the right league and free of text errors.
TEST(SigningNews, TheLeagueAnnouncesTheBuyOutWindow) {
  FixtureWorld world;
  NoticesWorld w = BuildNoticesWorld(world);
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  PostComplianceBuyoutAnnouncement(w.contracts.top);
  CMessage* m = LastNews();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->delivery, CMessage::kLeagueNotice);
  EXPECT_EQ(m->leagueSlots[0], w.contracts.top->id);
  EXPECT_FALSE(HasErrorText(*m)) << m->GetSubject().toStdString();
  // The escaped abbreviation shows that the league was filled into the subject.
  EXPECT_TRUE(m->GetSubject().contains(QStringLiteral("T&amp;L"))) << m->GetSubject().toStdString();
}
