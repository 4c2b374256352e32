// The signing messages to a human manager and the buy-out announcement.
#include "news/signingnews.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "news/leagueannouncements.h"
#include "news/newsitem.h"
#include "news/newstestsupport.h"
#include "news/teamdaynews.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

TEST(SigningNews, TheManagerHearsOfHisSigningAndOfAnOfferThatLost) {
  FixtureWorld world;
  NoticesWorld w = BuildNoticesWorld(world);
  ContractWorld& c = w.contracts;
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  const qint32 manager = GeneralManagerId(c.topA);
  ASSERT_NE(manager, -1);

  PostSigningInboxMessage(c.player, c.topA, c.top, &c.player->contracts.first());
  CMessage* signing = LastNews();
  ASSERT_NE(signing, nullptr);
  EXPECT_EQ(signing->delivery, CMessage::kPrivate);
  EXPECT_EQ(signing->recipientId, manager);
  EXPECT_EQ(signing->category, 2);
  EXPECT_FALSE(HasErrorText(*signing)) << signing->GetBody().toStdString();
  EXPECT_NE(EntryFor(signing, manager), nullptr);

  // Signed with topB: topA's open offer lost.
  c.player->team = c.topB->id;
  PostOfferLostNews(c.player, c.topA);
  CMessage* lost = LastNews();
  ASSERT_NE(lost, nullptr);
  EXPECT_NE(lost, signing);
  EXPECT_EQ(lost->recipientId, manager);
  EXPECT_TRUE(lost->GetSubject().contains(QStringLiteral(" signs with "))) << lost->GetSubject().toStdString();
  EXPECT_TRUE(lost->GetSubject().contains(QStringLiteral("O'Neil &amp; &lt;Son&gt;")))
      << lost->GetSubject().toStdString();

  // Without a manager nothing is posted.
  const int count = NewsCount();
  PostOfferLostNews(c.player, nullptr);
  PostSigningInboxMessage(c.player, nullptr, c.top, nullptr);
  EXPECT_EQ(NewsCount(), count);
}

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
  EXPECT_TRUE(m->GetSubject().contains(QStringLiteral("T&amp;L"))) << m->GetSubject().toStdString();
}
