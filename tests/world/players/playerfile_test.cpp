/*
 * Writes the player, retired and template lists to files in temporary folders and reads them back,
 * checking the contents, the version numbers and what happens to the open world's lists. The
 * whole-world functions work on the global lists and versions, while the list functions fill a
 * list and a version owned by the caller and leave the globals alone. The tests first put telling
 * values into those globals, because an untouched value and a freshly read one could otherwise
 * look the same.
 */
#include "world/players/playerfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPair>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/record_file_checks.h"
#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"

namespace {
// Stops at the first file that fails, so the error text belongs to that file and is not
// overwritten by a later one.
bool SavePlayerFiles(const QString& folder, QString* error) {
  return WritePlayersFile(folder, error) && WriteRetiredFile(folder, error) && WriteTemplatesFile(folder, error);
}

bool LoadPlayerFiles(const QString& folder, QString* error) {
  return ReadPlayersFile(folder, error) && ReadRetiredFile(folder, error) && ReadTemplatesFile(folder, error);
}

// The lists own their records. qDeleteAll frees the objects but leaves the pointers in the list,
// so it has to be cleared as well.
template <class T>
void Drop(QList<T*>& list) {
  qDeleteAll(list);
  list.clear();
}

const char* const kFiles[] = {"players.dat", "retired.dat", "template.dat"};
}  // namespace

TEST(PlayerFiles, WorldSavedReadAndSavedAgainIsByteIdentical) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  world.BuildPlayerHistories();
  const int players = g_PlayerList.size();
  const CPlayer* lastRetired = w.retired.last();
  // Copied out now, because the record is deleted when the lists are dropped. After that w.retired
  // holds dangling pointers, and only its size may still be used.
  const qint32 activeId = lastRetired->activeId;
  const int seasonLines = lastRetired->skaterSeasonLines.size();
  QTemporaryDir first, second;
  QString error;
  ASSERT_TRUE(SavePlayerFiles(first.path(), &error)) << error.toStdString();
  Drop(g_PlayerList);
  Drop(g_RetiredPlayerList);
  Drop(g_TemplateList);
  // Set to 0 so that the versions checked at the end can only have come from the files.
  g_PlayerFileVersion = g_TemplateFileVersion = 0;
  ASSERT_TRUE(LoadPlayerFiles(first.path(), &error)) << error.toStdString();
  ASSERT_TRUE(SavePlayerFiles(second.path(), &error)) << error.toStdString();
  for (const char* name : kFiles) {
    const QByteArray bytes = ReadFileBytes(QDir(first.path()).filePath(QLatin1String(name)));
    // Two empty files would compare equal too. A version and a count alone, as the hand-written
    // template file further down begins, take 4 + 4 = 8 bytes, so more than 8 means there is
    // content behind them.
    EXPECT_GT(bytes.size(), 8) << name;
    EXPECT_EQ(bytes, ReadFileBytes(QDir(second.path()).filePath(QLatin1String(name)))) << name;
  }
  EXPECT_EQ(g_PlayerList.size(), players);
  ASSERT_EQ(g_RetiredPlayerList.size(), w.retired.size());
  EXPECT_EQ(g_TemplateList.size(), 48);
  EXPECT_EQ(g_PlayerFileVersion, PlayerFileVersion::kCurrent);
  EXPECT_EQ(g_TemplateFileVersion, 1);
  EXPECT_EQ(g_RetiredPlayerList.last()->activeId, activeId);
  EXPECT_EQ(g_RetiredPlayerList.last()->skaterSeasonLines.size(), seasonLines);
}

TEST(PlayerFiles, DamagedFilesAreRefusedAndTheListsKept) {
  FixtureWorld world;
  world.BuildStandardWorld();
  world.BuildPlayerHistories();
  // A value chosen to be recognised: a refused read must not leave the version of the damaged file
  // behind.
  g_PlayerFileVersion = 7;
  g_TemplateFileVersion = 7;
  // The lambda gives the reader a two-argument form. It has an optional progress argument, and
  // default arguments do not carry over when a function is passed by pointer.
  ExpectDamagedFilesRefused(
      RecordFiles::Players, WritePlayersFile, [](const QString& f, QString* e) { return ReadPlayersFile(f, e); },
      g_PlayerList);
  ExpectDamagedFilesRefused(
      RecordFiles::Retired, WriteRetiredFile, [](const QString& f, QString* e) { return ReadRetiredFile(f, e); },
      g_RetiredPlayerList);
  ExpectDamagedFilesRefused(RecordFiles::Templates, WriteTemplatesFile, ReadTemplatesFile, g_TemplateList);
  EXPECT_EQ(g_PlayerFileVersion, 7);
  EXPECT_EQ(g_TemplateFileVersion, 7);
}

// A missing file is no error: the read succeeds, and the list is emptied rather than left as it
// was. The player and the template are added so that this emptying can be seen.
TEST(PlayerFiles, MissingFilesReadAsEmptyLists) {
  FixtureWorld world;
  world.AddPlayer();
  world.AddPlayerTemplate(QStringLiteral("Old"));
  QTemporaryDir empty;
  QString error;
  ASSERT_TRUE(ReadPlayersFile(empty.path(), &error)) << error.toStdString();
  ASSERT_TRUE(ReadTemplatesFile(empty.path(), &error)) << error.toStdString();
  EXPECT_TRUE(g_PlayerList.isEmpty());
  EXPECT_TRUE(g_TemplateList.isEmpty());
  EXPECT_EQ(g_PlayerFileVersion, 0);
}

TEST(PlayerFiles, ProgressIsReportedBeforeEachPlayer) {
  FixtureWorld world;
  for (int i = 0; i < 3; ++i) world.AddPlayer();
  QTemporaryDir folder;
  QString error;
  ASSERT_TRUE(WritePlayersFile(folder.path(), &error)) << error.toStdString();
  QList<QPair<int, int>> calls;
  ASSERT_TRUE(ReadPlayersFile(folder.path(), &error, [&](int index, int count) {
    calls.append({index, count});
    EXPECT_EQ(g_PlayerList.size(), 3);  // the list is replaced only at the end
  })) << error.toStdString();
  // The index counts from 0 and the count stays at the total, so the last call is 2 of 3 and not 3
  // of 3.
  EXPECT_EQ(calls, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(PlayerFiles, ImportedListsKeepTheirOwnVersion) {
  FixtureWorld world;
  QTemporaryDir other;
  // A template file of version 0, written in the old stream format.
  QByteArray old;
  {
    QDataStream out(&old, QIODevice::WriteOnly);
    // Set before anything is written, because the stream version decides how values such as
    // strings are encoded.
    out.setVersion(QDataStream::Qt_4_8);
    // The file begins with its version, 0, followed by the number of templates, 1.
    out << qint32(0) << qint32(1);
    CPlayerTemplate t;
    t.name = QStringLiteral("Imported Goaltender");
    t.Write(out);
  }
  WriteFileBytes(QDir(other.path()).filePath(QStringLiteral("template.dat")), old);
  // Differs from the version in the file, so it would show if the import wrote to the global.
  g_TemplateFileVersion = 1;
  QList<CPlayerTemplate*> imported;
  qint32 version = -1;
  QString error;
  ASSERT_TRUE(ReadTemplateList(other.path(), imported, version, &error)) << error.toStdString();
  EXPECT_EQ(version, 0);
  EXPECT_EQ(g_TemplateFileVersion, 1);
  ASSERT_EQ(imported.size(), 1);
  EXPECT_EQ(imported.at(0)->name, QStringLiteral("Imported Goaltender"));
  // The imported records belong to the caller, and no global list will free them.
  qDeleteAll(imported);

  // The historical world's players, read beside the open world's.
  world.AddPlayer();
  g_PlayerFileVersion = 41;
  ASSERT_TRUE(WritePlayersFile(other.path(), &error)) << error.toStdString();
  QList<CPlayer*> historical;
  // Changed again after writing. The file was written while the global stood at 41 and still reads
  // as the current version, so the writer does not store the global; the read in turn must leave
  // 30 in place.
  g_PlayerFileVersion = 30;
  ASSERT_TRUE(ReadPlayerList(other.path(), RecordFiles::Players, historical, version, &error)) << error.toStdString();
  EXPECT_EQ(version, PlayerFileVersion::kCurrent);
  EXPECT_EQ(g_PlayerFileVersion, 30);
  EXPECT_EQ(historical.size(), 1);
  EXPECT_EQ(g_PlayerList.size(), 1);
  qDeleteAll(historical);
}
