/*
 * Checks how face records are stored, first one record on a stream and then the files for players
 * and staff. Expected files are assembled from raw records, so the layout is compared byte by byte
 * and old versions can be fed to the reader. A record finds its person by the id it carries and
 * not by its place in the file, which is why the tests mix ids that have a person with ids that
 * have none.
 */
#include "world/records/facedata.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/database/personfiles.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
CFaceData SampleFace(qint32 personId) {
  CFaceData f(personId, -1);
  // The explicit length is needed because the data contains a zero byte. Without it the array
  // would end there and keep three bytes of the five.
  f.faceBytes = QByteArray("\x01\x02\xff\x00\x7f", 5);
  f.faceAge = 27;
  f.faceTeam = 3;
  f.bmiFactor = 0.85;
  f.earsOut = 1;
  f.faceWeight = 205;
  f.fromPhotofit = true;
  f.hairColour = 4;
  f.beardColour = 1;
  f.greyAge = 52;
  f.eyeColour = 2;
  f.squint = 33;
  f.hairStyle = 7;
  f.beard = 12;
  f.rendererValue1 = 5;
  f.rendererValue2 = -7;
  f.renderedAge = 26;
  f.renderedTeam = 3;
  f.renderedWeight = 200;
  f.renderedBeard = 12;
  f.renderedMood = 64;
  f.homePictureNeedsUpdate = false;
  f.awayPictureNeedsUpdate = true;
  return f;
}

// Two faces with equal bytes agree in everything Write stores, so the tests compare these bytes
// instead of going through the fields one by one.
QByteArray Bytes(const CFaceData& face) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  face.Write(out);
  return bytes;
}

// A face file of the given version, header included, built from raw records.
QByteArray FaceFile(qint32 version, const QList<QByteArray>& records) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << version << qint32(records.size());
  // Raw writing adds no length. Streaming the QByteArray with << would put a four-byte size before
  // each record and shift the contents.
  for (const QByteArray& r : records) out.writeRawData(r.constData(), r.size());
  return bytes;
}

// One record in the layout of versions 1 and 2: hair colour and style as int16, no beard
// colour, grey age, eye colour, squint, rendered mood or end marker.
QByteArray OldRecord(qint32 personId, qint16 hairColour, qint16 hairStyle) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << qint8(-1) << personId << qint16(3) << qint16(4) << qint16(30) << qint32(2) << qint16(190) << qint16(6)
      << qint16(29) << qint32(2) << qint16(188) << qint16(6) << double(0.9) << qint8(1) << hairColour << hairStyle
      << true << false << true << qint32(2);
  out.writeRawData("\x0a\x0b", 2);
  return bytes;
}
}  // namespace

TEST(FaceRecord, RoundTripKeepsEveryField) {
  const CFaceData face = SampleFace(8);
  const QByteArray bytes = Bytes(face);
  QDataStream in(bytes);
  CFaceData read;
  ASSERT_TRUE(read.Read(in, FaceFileVersion::kCurrent));
  // The read must use up exactly what Write produced, or the next record in a file would start at
  // the wrong byte.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(Bytes(read), bytes);
  EXPECT_EQ(read.personId, 8);
  EXPECT_EQ(read.faceBytes, face.faceBytes);
  EXPECT_EQ(read.bmiFactor, 0.85);
  EXPECT_EQ(read.renderedMood, 64);
  EXPECT_EQ(read.eyeColour, 2);
}

TEST(FaceRecord, BadMarkerOrSizeStopsTheStream) {
  QByteArray badMarker = Bytes(SampleFace(1));
  badMarker[badMarker.size() - 1] = 0;  // 1234 becomes 1024
  QByteArray badSize = Bytes(SampleFace(1));
  // Counted from the end, a record has the four-byte marker, the five face bytes and, before them,
  // their four-byte size.
  const int sizeAt = badSize.size() - 4 - 5 - 4;
  // These bytes are -2 as a big-endian qint32. The huge size below is 0x00100000, or 1048576
  // bytes, with only nine bytes left in the stream.
  badSize.replace(sizeAt, 4, QByteArray("\xff\xff\xff\xfe", 4));
  QByteArray hugeSize = Bytes(SampleFace(1));
  hugeSize.replace(sizeAt, 4, QByteArray("\x00\x10\x00\x00", 4));
  for (const QByteArray& bytes : {badMarker, badSize, hugeSize, Bytes(SampleFace(1)).left(30)}) {
    QDataStream in(bytes);
    CFaceData read;
    EXPECT_FALSE(read.Read(in, FaceFileVersion::kCurrent));
    EXPECT_NE(in.status(), QDataStream::Ok);
  }
}

TEST(FaceFiles, SaveSkipsRemovedPersonsAndRoundTrips) {
  FixtureWorld world;
  const QString folder = world.SavedGamesFolder();
  for (int i = 0; i < 4; ++i) world.AddPlayer();
  g_PlayerList[0]->faceData = new CFaceData(SampleFace(0));
  g_PlayerList[2]->faceData = new CFaceData(SampleFace(2));
  g_PlayerList[3]->faceData = new CFaceData(SampleFace(3));
  g_PlayerList[3]->removed = true;
  world.AddStaff()->faceData = new CFaceData(SampleFace(0));
  QString error;
  ASSERT_TRUE(WriteFaceFiles(folder, &error)) << error.toStdString();
  const QString players = QDir(folder).filePath(QStringLiteral("faces_players.dat"));
  const QString staff = QDir(folder).filePath(QStringLiteral("faces_personnel.dat"));
  const QByteArray playerBytes = ReadFileBytes(players), staffBytes = ReadFileBytes(staff);
  // Player 1 has no face and player 3 is removed, so the file counts two records. The second one
  // belongs to player 2, which shows that ids and positions differ.
  EXPECT_EQ(playerBytes, FaceFile(4, {Bytes(SampleFace(0)), Bytes(SampleFace(2))}));

  // Dropping the faces first means that the ones found after the read were created from the files.
  for (CPlayer* p : g_PlayerList) p->ReleaseFaceData();
  g_PersonalList[0]->ReleaseFaceData();
  ASSERT_TRUE(ReadFaceFiles(folder, &error)) << error.toStdString();
  EXPECT_EQ(g_FacesFileVersion, 4);
  EXPECT_NE(g_PlayerList[0]->faceData, nullptr);
  EXPECT_EQ(g_PlayerList[1]->faceData, nullptr);
  EXPECT_NE(g_PersonalList[0]->faceData, nullptr);
  ASSERT_TRUE(WriteFaceFiles(folder, &error));
  EXPECT_EQ(ReadFileBytes(players), playerBytes);
  EXPECT_EQ(ReadFileBytes(staff), staffBytes);
}

TEST(FaceFiles, RecordsWithoutAPersonAreDroppedAndABadRecordStopsTheFile) {
  FixtureWorld world;
  const QString folder = world.SavedGamesFolder();
  const QString path = QDir(folder).filePath(QStringLiteral("faces_players.dat"));
  world.AddPlayer();
  world.AddPlayer();
  // The null entry makes id 2 a valid index without a person behind it.
  g_PlayerList.append(nullptr);
  QByteArray bad = Bytes(SampleFace(1));
  bad[bad.size() - 1] = 0;
  // Id -1 is negative, 9 is past the end of the list and 2 meets the null entry. All three are
  // skipped and reading goes on to id 0. The damaged record for id 1 then ends the read, so the
  // good one after it is never used.
  ASSERT_TRUE(WriteFileBytes(path, FaceFile(4, {Bytes(SampleFace(-1)), Bytes(SampleFace(9)), Bytes(SampleFace(2)),
                                                Bytes(SampleFace(0)), bad, Bytes(SampleFace(1))})));
  QString error;
  EXPECT_FALSE(ReadFaceFile(folder, RecordFiles::FacesPlayers, {g_PlayerList.begin(), g_PlayerList.end()}, &error));
  EXPECT_TRUE(error.contains(QLatin1String("faces_players.dat"))) << error.toStdString();
  ASSERT_NE(g_PlayerList[0]->faceData, nullptr);  // read before the bad record
  EXPECT_EQ(g_PlayerList[0]->faceData->squint, 33);
  EXPECT_EQ(g_PlayerList[1]->faceData, nullptr);  // the bad record and everything after it
}

TEST(FaceFiles, OldVersionsReadWithDefaults) {
  FixtureWorld world;
  const QString folder = world.SavedGamesFolder();
  const QString path = QDir(folder).filePath(QStringLiteral("faces_players.dat"));
  world.AddPlayer();
  world.AddPlayer();
  // Versions 1 and 2 store no grey age, so it is drawn at random during the load. A fixed seed
  // makes the run repeatable.
  RandSeedValue(3);
  for (const qint32 version : {1, 2}) {
    SCOPED_TRACE(version);
    for (CPlayer* p : g_PlayerList) p->ReleaseFaceData();
    // 0x0109 is 265, which does not fit in one byte, and -2 shows that a negative hair colour
    // keeps its sign.
    ASSERT_TRUE(WriteFileBytes(path, FaceFile(version, {OldRecord(0, 4, 0x0109), OldRecord(1, -2, 3)})));
    QString error;
    ASSERT_TRUE(ReadFaceFiles(folder, &error)) << error.toStdString();
    const CFaceData* f = g_PlayerList[0]->faceData;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->hairColour, 4);
    EXPECT_EQ(f->hairStyle, 9);  // low byte of the int16
    EXPECT_EQ(f->renderedMood, -1);
    EXPECT_EQ(f->beardColour, 0);
    EXPECT_EQ(f->eyeColour, 0);
    EXPECT_EQ(f->squint, 0);
    EXPECT_EQ(f->faceBytes, QByteArray("\x0a\x0b"));
    EXPECT_GE(f->greyAge, 35);  // rolled on load
    EXPECT_LE(f->greyAge, 85);
    EXPECT_EQ(g_PlayerList[1]->faceData->hairColour, -2);
  }

  // Version 3 has the appearance values and the end marker but no rendered mood.
  QByteArray v3;
  {
    QDataStream out(&v3, QIODevice::WriteOnly);
    // The appearance values take one byte each here, except squint, which is an int16. The face
    // size is 0, so the end marker 1234 follows it directly.
    out << qint8(-1) << qint32(0) << qint16(3) << qint16(4) << qint16(30) << qint32(2) << qint16(190) << qint16(6)
        << qint16(29) << qint32(2) << qint16(188) << qint16(6) << double(1.0) << qint8(0) << qint8(2) << qint8(5)
        << qint8(2) << qint8(40) << qint8(3) << qint16(12) << false << true << true << qint32(0) << qint32(1234);
  }
  for (CPlayer* p : g_PlayerList) p->ReleaseFaceData();
  ASSERT_TRUE(WriteFileBytes(path, FaceFile(3, {v3})));
  // Only the players' file is written in this test, so the read has to succeed without
  // faces_personnel.dat.
  ASSERT_TRUE(ReadFaceFiles(folder));
  const CFaceData* f = g_PlayerList[0]->faceData;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->renderedMood, -1);
  // Version 3 stores the grey age, so the 40 from the file is kept and nothing is rolled.
  EXPECT_EQ(f->greyAge, 40);
  EXPECT_EQ(f->eyeColour, 3);
  EXPECT_EQ(f->squint, 12);
}
