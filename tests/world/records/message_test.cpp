/*
 * Checks how a message stores its two halves: a fixed record that goes through a data stream, and
 * a text file that holds the subject and body. The texts are read from the file on first use,
 * found through the message id, and setting them marks the message as changed. Saving to the
 * messages folder clears that mark, while saving into another folder leaves it for the caller. The
 * text file tests open a game first, because without one there is no path to write to.
 */
#include "world/records/message.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/records/database/database.h"

TEST(Message, CategoryNames) {
  EXPECT_EQ(CMessage::GetCategoryName(0), QStringLiteral("General News"));
  EXPECT_EQ(CMessage::GetCategoryName(8), QStringLiteral("Injury News"));
  // The ids run from 0 to 8, so 9 is the first one past the end; both it and -1 give an empty
  // string instead of reading outside the names.
  EXPECT_TRUE(CMessage::GetCategoryName(9).isEmpty());
  EXPECT_TRUE(CMessage::GetCategoryName(-1).isEmpty());
}

TEST(Message, LinksFillTheFirstFreeSlotAndDropWhenFull) {
  CMessage m;
  // Six ids go into five slots: 10 to 14 land in slots 0 to 4, and 15 finds no free slot.
  for (int id = 10; id < 16; ++id) m.AddTeamLink(id);
  EXPECT_EQ(m.teamSlots[0], 10);
  EXPECT_EQ(m.teamSlots[4], 14) << "the sixth id is dropped";
  // Writing -1 frees a slot in the middle, so the next id goes there and not to the end.
  m.teamSlots[1] = -1;
  m.AddTeamLink(99);
  EXPECT_EQ(m.teamSlots[1], 99);
  m.AddLeagueLink(3);
  m.AddLeagueLink(4);
  m.AddLeagueLink(5);
  EXPECT_EQ(m.leagueSlots[0], 3);
  EXPECT_EQ(m.leagueSlots[1], 4);
  // Id 0 is a real player, so only -1 may mean a free slot; a test for zero would lose this link.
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
  // Cleared after SetSubject, because setting a text raises this flag and the record has to carry
  // false here.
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
  // Read has to take exactly the bytes that Write produced, since a leftover or missing byte would
  // shift whatever follows the record in a stream.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(r.messageId, 7);
  EXPECT_EQ(r.playerSlots[0], 1);
  EXPECT_EQ(r.teamSlots[0], 2);
  EXPECT_EQ(r.leagueSlots[0], 3);
  // Compared with the plain number, as is the action code below, so that renumbering the
  // constants, which would change the meaning of stored records, fails here.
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
  EXPECT_EQ(m.TextFilePath(), path);
  EXPECT_EQ(ReadFileBytes(path), QByteArray("Trade\nLine one<br>\nLine two"));

  // Only the id is set: the getters find the file through it and load the texts on demand, and
  // loading does not count as a change.
  CMessage back;
  back.messageId = 4;
  EXPECT_EQ(back.GetSubject(), QStringLiteral("Trade"));
  EXPECT_EQ(back.GetBody(), QStringLiteral("Line one<br>\nLine two")) << "the body gains no line feed";
  EXPECT_FALSE(back.changed);

  // A file that cannot be read keeps the strings.
  CMessage missing;
  missing.messageId = 99;
  EXPECT_TRUE(missing.GetSubject().isEmpty());
  EXPECT_TRUE(missing.GetBody().isEmpty());
  missing.SetSubject(QStringLiteral("Kept"));
  // An explicit load that fails must not wipe an unsaved edit or its changed flag.
  missing.LoadText();
  EXPECT_EQ(missing.GetSubject(), QStringLiteral("Kept"));
  EXPECT_TRUE(missing.changed);
}

// The first line feed in the file ends the subject, so line breaks inside a subject are written as
// a backslash and a letter. Backslashes are doubled, which keeps a typed backslash followed by n
// apart from a real line feed. The body is written as it is, including its CR LF pairs and
// trailing line feeds.
TEST(Message, TextsReadBackExactly) {
  FixtureWorld world;
  world.OpenGame();
  const struct {
    const char* subject;
    const char* body;
    const char* file;  // the bytes of the text file
  } cases[] = {
      {"Top\nSecond", "Body", "Top\\nSecond\nBody"},
      {"literal \\n here", "x", "literal \\\\n here\nx"},
      {"C:\\dir\\ and \\\\two", "b", "C:\\\\dir\\\\ and \\\\\\\\two\nb"},
      {"one\r\ntwo\r", "b\r\nc\r\n", "one\\r\\ntwo\\r\nb\r\nc\r\n"},
      {"", "only a body", "\nonly a body"},
      {"only a subject", "", "only a subject\n"},
      {"", "", "\n"},
      {"S", "no line feed at the end", "S\nno line feed at the end"},
      {"S", "a line feed at the end\n", "S\na line feed at the end\n"},
      {"S", "\n\nfirst\n\n\nsecond\n\n", "S\n\n\nfirst\n\n\nsecond\n\n"},
      {"Zürich – 北京 ✓", "Grüße\nнаш 😀", "Zürich – 北京 ✓\nGrüße\nнаш 😀"},
  };
  qint32 id = 0;
  for (const auto& c : cases) {
    const QString subject = QString::fromUtf8(c.subject);
    const QString body = QString::fromUtf8(c.body);
    CMessage m;
    // Counting up gives the cases separate files, message1.txt to message11.txt, so no case can
    // read what another one left behind.
    m.messageId = ++id;
    m.SetSubject(subject);
    m.SetBody(body);
    ASSERT_TRUE(m.SaveText()) << c.file;
    EXPECT_EQ(ReadFileBytes(m.TextFilePath()), QByteArray(c.file)) << c.file;
    CMessage back;
    back.messageId = id;
    EXPECT_EQ(back.GetSubject(), subject) << c.file;
    EXPECT_EQ(back.GetBody(), body) << c.file;
    // Needs its own check, because comparing QStrings treats null and empty as equal.
    EXPECT_FALSE(back.GetBody().isNull());
  }
}

// CR LF becomes a plain line feed when the subject line itself ends that way. A CR LF body under a
// subject line that ends in a bare line feed is kept, as the table in the test above shows, so the
// two tables have to hold together.
TEST(Message, OlderTextFilesReadAsBefore) {
  FixtureWorld world;
  world.OpenGame();
  const struct {
    QByteArray file;
    const char* subject;
    const char* body;
  } cases[] = {
      {"Old subject\nLine one\nLine two", "Old subject", "Line one\nLine two"},
      {"Old subject\nLine one\n", "Old subject", "Line one\n"},
      // A backslash before anything but n, r or a backslash stays.
      {"C:\\temp \\x end\\\nBody", "C:\\temp \\x end\\", "Body"},
      // Written with CR LF line ends.
      {"Subject\r\nLine one\r\nLine two\r\n", "Subject", "Line one\nLine two\n"},
      {"\r\nBody\r\n", "", "Body\n"},
      {"Just a subject", "Just a subject", ""},
      {"", "", ""},
      {"\xEF\xBB\xBFMarked\nBody", "Marked", "Body"},
  };
  for (const auto& c : cases) {
    const QString path = QDir(g_GameFolders.messages->path()).filePath(QStringLiteral("message3.txt"));
    ASSERT_TRUE(WriteFileBytes(path, c.file));
    // A new message for each case, because the texts are loaded once and the file under the same
    // id has just been replaced.
    CMessage m;
    m.messageId = 3;
    EXPECT_EQ(m.GetSubject(), QString::fromUtf8(c.subject)) << c.file.toStdString();
    EXPECT_EQ(m.GetBody(), QString::fromUtf8(c.body)) << c.file.toStdString();
    EXPECT_FALSE(m.changed);
  }
}

TEST(Message, SaveTextIntoAFolderLeavesChangedSet) {
  FixtureWorld world;
  world.OpenGame();
  QTemporaryDir staging;
  ASSERT_TRUE(staging.isValid());
  CMessage m;
  m.messageId = 6;
  m.SetSubject(QStringLiteral("Two\nlines"));
  m.SetBody(QStringLiteral("Body"));
  ASSERT_TRUE(m.SaveText(staging.path()));
  EXPECT_TRUE(m.changed) << "the caller clears it once its save is committed";
  EXPECT_EQ(ReadFileBytes(staging.filePath(QStringLiteral("message6.txt"))), QByteArray("Two\\nlines\nBody"));
  EXPECT_FALSE(QFile::exists(m.TextFilePath())) << "the messages folder is not written";
  // An empty path is refused, and a folder that does not exist is not created.
  EXPECT_FALSE(m.SaveText(QString()));
  EXPECT_FALSE(m.SaveText(staging.filePath(QStringLiteral("missing"))));

  // Texts not loaded yet are copied from the messages folder.
  ASSERT_TRUE(m.SaveText());
  CMessage copy;
  copy.messageId = 6;
  // Set by hand to show that neither the load that happens inside SaveText nor the write to
  // another folder clears it.
  copy.changed = true;
  QTemporaryDir second;
  ASSERT_TRUE(copy.SaveText(second.path()));
  EXPECT_TRUE(copy.changed);
  EXPECT_EQ(ReadFileBytes(second.filePath(QStringLiteral("message6.txt"))), QByteArray("Two\\nlines\nBody"));
}

TEST(Message, WithoutAGameFolderNothingIsWrittenAndChangedStays) {
  FixtureWorld world;
  // No game is open, so the path is empty and the save fails, but the edit stays in memory, still
  // marked as unsaved.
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
  // Lowered because SetBody raised it; otherwise the next check could not tell whether appending
  // null touched it.
  m.changed = false;
  m.AppendBody(QString());
  EXPECT_FALSE(m.changed);
  m.AppendBody(QStringLiteral("x"));
  EXPECT_TRUE(m.changed);
  EXPECT_EQ(m.GetBody(), QStringLiteral("x"));
}
