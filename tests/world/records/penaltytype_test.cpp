/*
 * Checks penalty type records in both their forms: the binary stream that Write produces and Read
 * takes back, and the comma-separated list that ReadPenaltyTypesCsv loads. The loader runs on the
 * shipped list and on small files written to a temporary directory. A successful load appends heap
 * objects that the caller must delete, each with its position in the list as id. A refused load
 * returns false, fills the error text and leaves the list empty.
 */
#include "world/records/penaltytype.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"

TEST(PenaltyType, StreamRoundTripKeepsEveryField) {
  CPenaltyType t;
  t.id = 4;
  t.name = QStringLiteral("Hooking");
  t.situation = 1;
  t.minutes = 2;
  t.flag1 = true;
  t.flag3 = true;
  t.value = 9999;
  t.weight1 = 1.5;
  t.weight2 = 0.25;
  t.weight3 = 2.0;
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  t.Write(out);
  const QByteArray bytes = buffer.data();
  // 55 bytes: the id takes 4, the name a 4-byte length plus 7 UTF-16 characters of 2 bytes,
  // situation, minutes and value 2 each, the three flags 1 each and the three weights 8 each.
  EXPECT_EQ(bytes.size(), 4 + 4 + 14 + 2 + 2 + 3 + 2 + 24);
  QDataStream in(bytes);
  CPenaltyType back;
  back.Read(in, 0);
  EXPECT_EQ(in.status(), QDataStream::Ok);
  EXPECT_EQ(back.id, 4);
  EXPECT_EQ(back.name, t.name);
  EXPECT_EQ(back.situation, 1);
  EXPECT_EQ(back.minutes, 2);
  EXPECT_TRUE(back.flag1);
  EXPECT_FALSE(back.flag2);
  EXPECT_TRUE(back.flag3);
  EXPECT_EQ(back.value, 9999);
  EXPECT_EQ(back.weight1, 1.5);
  EXPECT_EQ(back.weight2, 0.25);
  EXPECT_EQ(back.weight3, 2.0);
}

TEST(PenaltyTypesCsv, ShippedListHasEveryKindTheEngineAsksFor) {
  FixtureWorld world;
  QList<CPenaltyType*> types;
  QString error;
  ASSERT_TRUE(ReadPenaltyTypesCsv(PenaltyTypesCsvPath(), types, &error)) << error.toStdString();
  QSet<quint16> kinds;
  bool roughing = false;
  for (int i = 0; i < types.size(); ++i) {
    // The list started empty, so ids run from 0 in row order.
    EXPECT_EQ(types.at(i)->id, i);
    kinds << types.at(i)->situation;
    roughing = roughing || types.at(i)->name == QStringLiteral("Roughing");
  }
  // Comparing whole sets fails on a missing kind and also on one outside 0 to 5.
  EXPECT_EQ(kinds, (QSet<quint16>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(roughing);
  qDeleteAll(types);
}

TEST(PenaltyTypesCsv, ParsesEveryColumn) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("penalties.csv"));
  // Mixes both line endings, a blank line, padded fields, UTF-8 and a last row without a line end.
  // The c of the second name is written as \x63 because a hex escape takes every hex digit after
  // it, and a plain c would join \xa9.
  WriteFileBytes(path, QByteArray("Hooking,0,2,9999,1,0,1,1.6,1.2,1.9\r\n"
                                  "\r\n"
                                  "Mise en \xc3\xa9\x63hec, 1 ,5,0,2,1, 1 ,0, 0.5 ,3\n"
                                  "Misconduct,2,10,10,0,0,0,1,1,1"));
  QList<CPenaltyType*> types;
  types.append(new CPenaltyType());  // read types are appended after what the list holds
  QString error;
  ASSERT_TRUE(ReadPenaltyTypesCsv(path, types, &error)) << error.toStdString();
  // One object from before the call plus three rows; the blank line adds none.
  ASSERT_EQ(types.size(), 4);
  const CPenaltyType& hooking = *types.at(1);
  EXPECT_EQ(hooking.id, 1);
  EXPECT_EQ(hooking.name, QStringLiteral("Hooking"));
  EXPECT_EQ(hooking.minutes, 2);
  EXPECT_EQ(hooking.value, 9999);
  EXPECT_TRUE(hooking.flag1);
  EXPECT_FALSE(hooking.flag2);
  EXPECT_TRUE(hooking.flag3);
  EXPECT_EQ(hooking.weight3, 1.9);
  const CPenaltyType& odd = *types.at(2);
  EXPECT_EQ(odd.id, 2);
  EXPECT_EQ(odd.name, QStringLiteral("Mise en échec"));
  EXPECT_EQ(odd.situation, 1);
  EXPECT_EQ(odd.minutes, 5);
  EXPECT_EQ(odd.value, 0);
  EXPECT_FALSE(odd.flag1);  // "2" is not 1
  EXPECT_TRUE(odd.flag2);
  EXPECT_TRUE(odd.flag3);
  EXPECT_EQ(odd.weight1, 0.0);
  EXPECT_EQ(odd.weight2, 0.5);
  // Ten minutes pass here with kind 2, while the next test has them refused with kind 0.
  EXPECT_EQ(types.at(3)->minutes, 10);
  qDeleteAll(types);
}

TEST(PenaltyTypesCsv, BadLineRefusesTheFileNamingTheLine) {
  const struct {
    const char* line;
    const char* why;
  } cases[] = {
      {"Hooking,0,2,9999,0,0,1,1.6,1.2", "columns"},
      {"Hooking,0,2,9999,0,0,1,1.6,1.2,1.9,4", "columns"},
      {" ,0,2,9999,0,0,1,1.6,1.2,1.9", "name"},
      {"Hooking,7,2,9999,0,0,1,1.6,1.2,1.9", "kind"},
      {"Hooking,x,2,9999,0,0,1,1.6,1.2,1.9", "kind"},
      {"Hooking,-1,2,9999,0,0,1,1.6,1.2,1.9", "kind"},
      {"Hooking,0,3,9999,0,0,1,1.6,1.2,1.9", "minutes"},
      {"Hooking,0,10,9999,0,0,1,1.6,1.2,1.9", "minutes"},
      {"Hooking,0,,9999,0,0,1,1.6,1.2,1.9", "minutes"},
      {"Hooking,0,2,10000,0,0,1,1.6,1.2,1.9", "penalty minutes"},
      {"Hooking,0,2,-3,0,0,1,1.6,1.2,1.9", "penalty minutes"},
      {"Hooking,0,2,9999,0,0,1,-0.1,1.2,1.9", "weight"},
      {"Hooking,0,2,9999,0,0,1,1.6,abc,1.9", "weight"},
      {"Hooking,0,2,9999,0,0,1,1.6,1.2,inf", "weight"},
      {"Hooking,0,2,9999,0,0,1,1.6,1.2,nan", "weight"},
  };
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("penalties.csv"));
  for (const auto& c : cases) {
    WriteFileBytes(
        path, QByteArray("Tripping,0,2,9999,0,0,1,1.5,1.3,1.6\n\n") + c.line + "\nRoughing,0,2,9999,0,0,1,1,1,1\n");
    QList<CPenaltyType*> types;
    QString error;
    EXPECT_FALSE(ReadPenaltyTypesCsv(path, types, &error)) << c.line;
    // The valid first row must not be left in the list when a later row is refused.
    EXPECT_TRUE(types.isEmpty()) << c.line;
    EXPECT_TRUE(error.contains(QStringLiteral("\"penalties.csv\" line 3"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
  }
}

TEST(PenaltyTypesCsv, MissingOrEmptyFileLeavesTheListAlone) {
  QTemporaryDir dir;
  const QString missing = QDir(dir.path()).filePath(QStringLiteral("penalties.csv"));
  const QString empty = QDir(dir.path()).filePath(QStringLiteral("empty.csv"));
  // Only blank lines: the file opens but holds no row, which counts as a failure like a missing
  // file.
  WriteFileBytes(empty, QByteArray("\n \n"));
  for (const QString& path : {missing, empty}) {
    QList<CPenaltyType*> types;
    QString error;
    EXPECT_FALSE(ReadPenaltyTypesCsv(path, types, &error));
    EXPECT_TRUE(types.isEmpty());
    EXPECT_TRUE(error.contains(QFileInfo(path).fileName())) << error.toStdString();
  }
}
