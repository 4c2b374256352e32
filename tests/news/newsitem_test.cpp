// The header and slots of a posted news item.
#include "news/newsitem.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "news/newstestsupport.h"
#include "world/records/database/newsstore.h"

// The slots are checked after a save and a load, so the limit of five must hold in the stored news
// too.
TEST(NewsItem, ASixthTeamIdIsDroppedAndTheFiveKeptThroughASave) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 3, 2));
  world.OpenGame(QStringLiteral("slots"));
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = 2;
  CMessage* message = NewNewsItem(header);
  EXPECT_EQ(message->date, QDate(2015, 3, 2));
  EXPECT_EQ(message->recipientId, -1);
  // The loop adds ids 10 to 15. The first five fill the slots and 15 finds none free, without
  // displacing an earlier id.
  for (int id = 10; id < 16; ++id) message->AddTeamLink(id);
  message->SetSubject(QStringLiteral("Six teams"));
  PostNewsMessage(message, false);

  QString error;
  ASSERT_TRUE(g_Database->SaveMessages(&error)) << error.toStdString();
  // Emptying the list in memory means that the one item found afterwards can only come from the
  // load.
  g_Database->ClearNews();
  ASSERT_TRUE(g_Database->LoadMessages(&error)) << error.toStdString();
  ASSERT_EQ(NewsCount(), 1);
  const CMessage* loaded = LastNews();
  EXPECT_EQ(QList<qint32>(loaded->teamSlots, loaded->teamSlots + CMessage::kTeamSlots),
            (QList<qint32>{10, 11, 12, 13, 14}));
  EXPECT_EQ(loaded->category, 2);
}
