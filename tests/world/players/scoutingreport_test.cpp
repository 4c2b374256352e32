/*
 * Checks how a scouting report is stored in a binary stream and read back, for the present layout
 * and for older ones. Write produces the current layout, while Read is told the version and must
 * skip or default whatever that version lays out differently. Old layouts are therefore put
 * together by hand, field by field, in the order Read expects. Checking that the stream ends
 * exactly after the report matters as much as the values, because a wrong byte count would shift
 * whatever is read next.
 */
#include "world/players/scoutingreport.h"

#include <gtest/gtest.h>

namespace {
constexpr qint32 kCurrentPlayersVersion = 41;

QByteArray Written(const CScoutingReport& r) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  r.Write(out);
  return bytes;
}

// Both pointers are optional and are filled after the read. A layout read too long shows in the
// status, one read too short in atEnd.
CScoutingReport ReadBack(const QByteArray& bytes, qint32 version, QDataStream::Status* status = nullptr,
                         bool* atEnd = nullptr) {
  QDataStream in(bytes);
  CScoutingReport r;
  r.Read(in, version);
  if (status) *status = in.status();
  if (atEnd) *atEnd = in.atEnd();
  return r;
}
}  // namespace

TEST(ScoutingReport, RoundTripAtTheCurrentVersion) {
  CScoutingReport r;
  // The fractions used here are exact in binary, so plain equality can be asked of the doubles
  // after the round trip.
  r.abilityEstimate = 6.5;
  r.potentialEstimate = 8.25;
  r.teamId = 3;
  r.state = 4;
  r.error = -12.5;
  r.secondError = 7.0;
  r.strengthsText = "Fast<br>";
  r.recommendationText = "Sign him";
  r.reportId = 1;
  r.playerId = 42;
  r.scoutId = 9;
  r.date = QDate(2015, 2, 28);
  r.accurate = true;

  bool atEnd = false;
  const CScoutingReport back = ReadBack(Written(r), kCurrentPlayersVersion, nullptr, &atEnd);
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(back.abilityEstimate, 6.5);
  EXPECT_EQ(back.potentialEstimate, 8.25);
  EXPECT_EQ(back.teamId, 3);
  EXPECT_EQ(back.state, 4);
  EXPECT_EQ(back.error, -12.5);
  EXPECT_EQ(back.secondError, 7.0);
  EXPECT_EQ(back.strengthsText, QByteArray("Fast<br>"));
  // This text was never set, so an empty array must survive between two filled ones without
  // shifting them.
  EXPECT_TRUE(back.weaknessesText.isEmpty());
  EXPECT_EQ(back.recommendationText, QByteArray("Sign him"));
  EXPECT_EQ(back.reportId, 1);
  EXPECT_EQ(back.playerId, 42);
  EXPECT_EQ(back.scoutId, 9);
  EXPECT_EQ(back.date, QDate(2015, 2, 28));
  EXPECT_TRUE(back.accurate);
}

TEST(ScoutingReport, NullDateIsWrittenAsZeroesAndReadBackNull) {
  const CScoutingReport fresh;
  const QByteArray bytes = Written(fresh);
  QDataStream in(bytes);
  // Three ids come before the date, so they have to be read off before year, month and day can be
  // checked.
  qint32 ids[3], ymd[3];
  in >> ids[0] >> ids[1] >> ids[2] >> ymd[0] >> ymd[1] >> ymd[2];
  EXPECT_EQ(ymd[0], 0);
  EXPECT_EQ(ymd[1], 0);
  EXPECT_EQ(ymd[2], 0);

  const CScoutingReport back = ReadBack(bytes, kCurrentPlayersVersion);
  // Year, month and day of zero form no valid date, so the reader ends with a null QDate again.
  EXPECT_TRUE(back.date.isNull());
  EXPECT_EQ(back.teamId, -1);
  EXPECT_TRUE(back.abilityText.isEmpty());
}

// Old files: version 1 carries three dropped u16 after the date and nothing after the
// estimates; versions 2..5 add the report team; 6 adds level, errors and texts.
TEST(ScoutingReport, OlderVersionsKeepTheDefaultsOfWhatTheyLack) {
  // The flags say which blocks a version holds: the report team, the level with errors and texts,
  // and the three dropped values. Versions 2 and 5 are the two ends of one layout.
  struct Case {
    qint32 version;
    bool team, texts, obsolete;
  } cases[] = {{1, false, false, true}, {2, true, false, false}, {5, true, false, false}, {6, true, true, false}};
  for (const Case& c : cases) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The explicit widths are part of the layout, since the stream writes as many bytes as the
    // type has. The second id is the player's, and the date 2010-05-01 follows the ids.
    out << qint32(0) << qint32(11) << qint32(2) << qint32(2010) << qint32(5) << qint32(1);
    if (c.obsolete) out << quint16(7) << quint16(7) << quint16(7);
    out << true << 4.0 << 5.0;
    if (c.team) out << qint32(6);
    if (c.texts)
      out << quint16(2) << 1.5 << 2.5 << QByteArray("s") << QByteArray("w") << QByteArray("p") << QByteArray("a")
          << QByteArray("o") << QByteArray("r");

    QDataStream::Status status;
    bool atEnd = false;
    const CScoutingReport r = ReadBack(bytes, c.version, &status, &atEnd);
    SCOPED_TRACE(c.version);
    EXPECT_EQ(status, QDataStream::Ok);
    // For version 1 this also proves that the three dropped values were skipped: 6 bytes left
    // unread would shift the flag and both estimates.
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(r.playerId, 11);
    EXPECT_EQ(r.date, QDate(2010, 5, 1));
    EXPECT_EQ(r.potentialEstimate, 5.0);
    // A missing team reads as -1, the default that stands for no team, and not as 0.
    EXPECT_EQ(r.teamId, c.team ? 6 : -1);
    EXPECT_EQ(r.state, c.texts ? 2 : 0);
    EXPECT_EQ(r.error, c.texts ? 1.5 : 0.0);
    EXPECT_EQ(r.recommendationText, c.texts ? QByteArray("r") : QByteArray());
  }
}
