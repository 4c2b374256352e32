/*
 * Checks the trade offer record and the trade.dat file that stores it. Offers built on the stack
 * show how the player, rights and pick lists change with their counters, and how the answer code
 * gives the refusal text. The file tests go through the shared g_TradeOfferList: GetFreeTradeOffer
 * hands out a record, WriteTradeOffers saves the list and ReadTradeOffers fills it again.
 * ClearAllRecordLists empties it in between, so that what is checked comes from the file and not
 * from memory.
 */
#include "world/gm/tradeoffer.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"

// A pick takes two neighbouring entries in a flat list, while the counter counts pairs, so one
// pick means a list size of 2 and a count of 1. Adding and removing must change both together.
TEST(TradeOffer, PickPairsAreHeldOnceAndCompareOnTheLow16Bits) {
  CTradeOffer offer;
  offer.AddPickOne(3, 7);
  offer.AddPickOne(3, 7);
  // 3 + 0x10000 is 65539, whose low 16 bits are 3 again, so this is the pair (3, 7) a third time
  // and is not added.
  offer.AddPickOne(3 + 0x10000, 7);
  EXPECT_EQ(offer.picksOne, (QList<qint32>{3, 7}));
  EXPECT_EQ(offer.picksOneCount, 1);
  offer.RemovePickOne(4, 7);
  EXPECT_EQ(offer.picksOneCount, 1) << "a pair that is not there changes nothing";
  EXPECT_EQ(offer.picksOne.size(), 2);

  offer.AddSecondPickTwo(1, 2);
  EXPECT_TRUE(offer.HasPick(3, 7, true));
  EXPECT_FALSE(offer.HasPick(1, 2, true)) << "a second-table pair is not in the first table";
  EXPECT_TRUE(offer.HasPick(1, 2, false));
  offer.AddPickTwo(5, 1);
  EXPECT_EQ(offer.CountItemsOne(), 1);
  EXPECT_EQ(offer.CountItemsTwo(), 2);
  offer.RemovePickOne(3, 7);
  EXPECT_TRUE(offer.picksOne.isEmpty());
  EXPECT_EQ(offer.picksOneCount, 0);
  offer.RemovePickOne(3, 7);
  EXPECT_EQ(offer.picksOneCount, 0);
}

TEST(TradeOffer, PlayersAndRights) {
  FixtureWorld world;
  CPlayer* p = world.AddPlayer();
  CPlayer* q = world.AddPlayer();
  CTradeOffer offer;
  offer.playersOne << 5 << p->id;
  offer.rightsTwo << q->id;
  EXPECT_TRUE(offer.HasPlayer(p->id, false));
  EXPECT_FALSE(offer.HasPlayer(p->id, true));
  EXPECT_TRUE(offer.HasPlayer(q->id, true));
  EXPECT_TRUE(offer.InvolvesPlayer(p));
  EXPECT_TRUE(offer.InvolvesPlayer(q));
  EXPECT_FALSE(offer.InvolvesPlayer(nullptr));
  EXPECT_EQ(offer.CountItemsOne(), 2);
  offer.RemovePlayerOne(p->id);
  offer.RemovePlayerTwo(5);  // not on that side
  offer.RemoveRightsTwo(q->id);
  EXPECT_EQ(offer.playersOne, QList<qint32>{5});
  EXPECT_FALSE(offer.InvolvesPlayer(q));
}

TEST(TradeOffer, RefusalTexts) {
  // The answer code picks the text. Code 2 also looks at how many players side one offers: one
  // gives the singular, two the plural, none an empty text. Codes -1 and 3 give an empty text even
  // with a player offered.
  const struct {
    qint32 answer;
    int offered;
    const char* text;
  } cases[] = {
      {0, 0, "The offer is not interesting and it is no basis for negotiations!"},
      {1, 0, "We can't add so much money to our payroll."},
      {4, 0, "We can't remove so much money from our payroll."},
      {2, 1, "We are not interested in the offered player."},
      {2, 2, "We are not interested in the offered players."},
      {2, 0, ""},
      {-1, 1, ""},
      {3, 1, ""},
  };
  for (const auto& c : cases) {
    CTradeOffer offer;
    offer.answer = c.answer;
    for (int i = 0; i < c.offered; ++i) offer.playersOne << i;
    EXPECT_EQ(offer.GetRefusalText(), QString::fromUtf8(c.text)) << c.answer << "/" << c.offered;
  }
}

TEST(TradeOffer, FileRoundTripKeepsReusedRecords) {
  FixtureWorld world;
  const QString folder = world.SavedGamesFolder();
  QString error;
  ASSERT_TRUE(WriteTradeOffers(folder, &error)) << error.toStdString();
  const QString path = QDir(folder).filePath(QStringLiteral("trade.dat"));
  EXPECT_EQ(ReadFileBytes(path), QByteArray::fromHex("0000000100000000")) << "format 1, no offers";

  for (int i = 0; i < 3; ++i) {
    CTradeOffer* offer = GetFreeTradeOffer();
    offer->status = CTradeOffer::kSubmitted;
    offer->date = QDate(2015, 3, i + 1);
    offer->teamOne = i;
    offer->teamTwo = i + 1;
    offer->playersOne << 10 + i;
    offer->rightsTwo << 20 + i;
    offer->AddPickOne(1, i);
    offer->AddSecondPickTwo(2, i + 1);
    offer->moneyTwo = -5000;
    offer->askingPrice = 750000;
    offer->answerDelay = 2;
    offer->rounds = 1;
    offer->answer = -1;
  }
  // A closed record is free for reuse, so the next call returns this one instead of adding a
  // fourth. It keeps its id 1, while its lists and pick counters are emptied.
  g_TradeOfferList[1]->status = CTradeOffer::kClosed;
  CTradeOffer* reused = GetFreeTradeOffer();
  reused->isTrade = false;
  reused->player = 42;
  reused->status = CTradeOffer::kAwaitingHuman;
  ASSERT_TRUE(WriteTradeOffers(folder, &error)) << error.toStdString();
  const QByteArray first = ReadFileBytes(path);

  ClearAllRecordLists();
  ASSERT_TRUE(ReadTradeOffers(folder, &error)) << error.toStdString();
  ASSERT_EQ(g_TradeOfferList.size(), 3);
  const CTradeOffer* back = g_TradeOfferList[1];
  EXPECT_EQ(back->id, 1);
  EXPECT_FALSE(back->isTrade);
  EXPECT_TRUE(back->playersOne.isEmpty());
  EXPECT_EQ(back->picksOneCount, 0);
  EXPECT_EQ(back->date, QDate(2015, 3, 2)) << "reuse keeps the old date until the creator sets it";
  const CTradeOffer* last = g_TradeOfferList[2];
  EXPECT_EQ(last->secondPicksTwo, (QList<qint32>{2, 3}));
  EXPECT_EQ(last->secondPicksTwoCount, 1);
  EXPECT_EQ(last->moneyTwo, -5000);
  EXPECT_EQ(last->askingPrice, 750000);
  // replyDays is not set above, so 14 is the value an offer starts with, and it has to survive the
  // file too.
  EXPECT_EQ(last->replyDays, 14);
  EXPECT_EQ(last->answerDelay, 2);
  EXPECT_EQ(g_TradeFileVersion, 1);
  ASSERT_TRUE(WriteTradeOffers(folder, &error));
  EXPECT_EQ(ReadFileBytes(path), first);

  // An offer without a date survives too.
  g_TradeOfferList[0]->date = QDate();
  ASSERT_TRUE(WriteTradeOffers(folder, &error));
  ClearAllRecordLists();
  ASSERT_TRUE(ReadTradeOffers(folder, &error));
  EXPECT_FALSE(g_TradeOfferList[0]->date.isValid());
}

TEST(TradeOffer, OldAndDamagedFiles) {
  FixtureWorld world;
  const QString folder = world.SavedGamesFolder();
  const QString path = QDir(folder).filePath(QStringLiteral("trade.dat"));
  CTradeOffer sample;
  sample.id = 0;
  sample.date = QDate(2010, 7, 1);
  sample.playersTwo << 3;
  // Writes a header with a free choice of format and count but exactly one offer after it, so the
  // count can be made to disagree with the content.
  auto file = [&](qint32 format, qint32 count, int streamVersion) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << format << count;
    sample.Write(out);
    return bytes;
  };
  QString error;
  // Format 0 is read with the Qt 4.8 stream layout. QDate takes 32 bits there and 64 bits from Qt
  // 5 on, so the wrong layout would shift the fields after the date.
  ASSERT_TRUE(WriteFileBytes(path, file(0, 1, QDataStream::Qt_4_8)));
  ASSERT_TRUE(ReadTradeOffers(folder, &error)) << error.toStdString();
  ASSERT_EQ(g_TradeOfferList.size(), 1);
  EXPECT_EQ(g_TradeOfferList[0]->date, QDate(2010, 7, 1));
  EXPECT_EQ(g_TradeOfferList[0]->playersTwo, QList<qint32>{3});
  ClearAllRecordLists();

  QByteArray badList = file(1, 1, QDataStream::Qt_5_15);
  // The sum gives byte 45, the lowest byte of a big-endian 32-bit count. The sample has no
  // playersOne, so the count goes from 0 to 127 and the list claims entries that were never
  // written.
  badList[4 + 4 + 4 + 12 + 12 + 2 + 4 + 3] = char(0x7f);  // playersOne count
  for (const QByteArray& bad : {file(1, 2, QDataStream::Qt_5_15), badList, file(2, 1, QDataStream::Qt_5_15)}) {
    ASSERT_TRUE(WriteFileBytes(path, bad));
    error.clear();
    EXPECT_FALSE(ReadTradeOffers(folder, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("trade.dat"))) << error.toStdString();
    // The first bad file holds one complete offer before its data runs out, and even that one must
    // not stay in the list.
    EXPECT_TRUE(g_TradeOfferList.isEmpty());
  }
}
