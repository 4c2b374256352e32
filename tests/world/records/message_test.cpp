#include "world/records/message.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/records/database/database.h"

TEST(Message, CategoryNames) {
  EXPECT_EQ(CMessage::GetCategoryName(0), QStringLiteral("General News"));
  EXPECT_EQ(CMessage::GetCategoryName(8), QStringLiteral("Injury News"));
  EXPECT_TRUE(CMessage::GetCategoryName(9).isEmpty());
  EXPECT_TRUE(CMessage::GetCategoryName(-1).isEmpty());
}

TEST(Message, LinksFillTheFirstFreeSlotAndDropWhenFull) {
  CMessage m;
  for (int id = 10; id < 16; ++id) m.AddTeamLink(id);
  EXPECT_EQ(m.teamSlots[0], 10);
  EXPECT_EQ(m.teamSlots[4], 14) << "the sixth id is dropped";
  m.teamSlots[1] = -1;
  m.AddTeamLink(99);
  EXPECT_EQ(m.teamSlots[1], 99);
  m.AddLeagueLink(3);
  m.AddLeagueLink(4);
  m.AddLeagueLink(5);
  EXPECT_EQ(m.leagueSlots[0], 3);
  EXPECT_EQ(m.leagueSlots[1], 4);
  m.AddPlayerLink(0);
  EXPECT_EQ(m.playerSlots[0], 0);
  EXPECT_EQ(m.playerSlots[1], -1);
}

TEST(Message, RecordRoundTripKeepsFieldsButNotTextOrAlert) {
  CMessage m;
  m.messageId = 7;
  m.AddPlayerLink(1);
  m.AddTeamLink(2);
  m.AddLeagueLink(3);
  m.delivery = CMessage::kLeagueNotice;
  m.category = 8;
  m.typeByte = 2;
  m.subjectKind = 5;
  m.subjectId = 44;
  m.recipientId = 6;
  m.actionCode = CMessage::kJobOffer;
  m.date = QDate(2015, 2, 28);
  m.SetSubject(QStringLiteral("never stored in the record"));
  m.deleted = true;
  m.changed = false;
  m.alert = false;
  m.reserved = 12;

  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    m.Write(out);
  }
  EXPECT_GE(bytes.size(), kMessageRecordMinBytes);
  CMessage r;
  QDataStream in(bytes);
  r.Read(in, 1);
  ASSERT_EQ(in.status(), QDataStream::Ok);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(r.messageId, 7);
  EXPECT_EQ(r.playerSlots[0], 1);
  EXPECT_EQ(r.teamSlots[0], 2);
  EXPECT_EQ(r.leagueSlots[0], 3);
  EXPECT_EQ(r.delivery, 3);
  EXPECT_EQ(r.category, 8);
  EXPECT_EQ(r.typeByte, 2);
  EXPECT_EQ(r.subjectKind, 5);
  EXPECT_EQ(r.subjectId, 44);
  EXPECT_EQ(r.recipientId, 6);
  EXPECT_EQ(r.actionCode, -5);
  EXPECT_EQ(r.date, QDate(2015, 2, 28));
  EXPECT_TRUE(r.deleted);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.reserved, 12);
  EXPECT_TRUE(r.alert) << "the alert flag is not saved";
  EXPECT_FALSE(r.HasText());
}

TEST(Message, TextFileHoldsSubjectThenBody) {
  FixtureWorld world;
  world.OpenGame();
  CMessage m;
  m.messageId = 4;
  m.SetSubject(QStringLiteral("Trade"));
  m.SetBody(QStringLiteral("Line one<br>\nLine two"));
  ASSERT_TRUE(m.SaveText());
  EXPECT_FALSE(m.changed);
  const QString path = QDir(g_GameFolders.messages->path()).filePath(QStringLiteral("message4.txt"));
  EXPECT_EQ(ReadFileBytes(path), QByteArray("Trade\nLine one<br>\nLine two"));

  CMessage back;
  back.messageId = 4;
  EXPECT_EQ(back.GetSubject(), QStringLiteral("Trade"));
  EXPECT_EQ(back.GetBody(), QStringLiteral("Line one<br>\nLine two\n")) << "every body line ends with a line feed";
  EXPECT_FALSE(back.changed);

  // A subject with a line feed spills into the body.
  CMessage split;
  split.messageId = 5;
  split.SetSubject(QStringLiteral("Top\nSecond"));
  split.SetBody(QStringLiteral("Body"));
  ASSERT_TRUE(split.SaveText());
  CMessage splitBack;
  splitBack.messageId = 5;
  EXPECT_EQ(splitBack.GetSubject(), QStringLiteral("Top"));
  EXPECT_EQ(splitBack.GetBody(), QStringLiteral("Second\nBody\n"));

  CMessage missing;
  missing.messageId = 99;
  EXPECT_TRUE(missing.GetSubject().isEmpty());
  EXPECT_TRUE(missing.GetBody().isEmpty());
}

TEST(Message, WithoutAGameFolderNothingIsWrittenAndChangedStays) {
  FixtureWorld world;
  CMessage m;
  m.messageId = 1;
  m.SetSubject(QStringLiteral("S"));
  EXPECT_TRUE(m.TextFilePath().isEmpty());
  EXPECT_FALSE(m.SaveText());
  EXPECT_TRUE(m.changed);
  EXPECT_EQ(m.GetSubject(), QStringLiteral("S"));
}

TEST(Message, SettersTreatNullAsEmptyAndAppendSkipsNull) {
  CMessage m;
  m.SetBody(QString());
  EXPECT_FALSE(m.GetBody().isNull());
  m.changed = false;
  m.AppendBody(QString());
  EXPECT_FALSE(m.changed);
  m.AppendBody(QStringLiteral("x"));
  EXPECT_TRUE(m.changed);
  EXPECT_EQ(m.GetBody(), QStringLiteral("x"));
}
