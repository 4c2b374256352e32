// The record files of the fixture worlds must stay byte-identical to the saved copies under
// tests/data/. VKR_WRITE_GOLDEN=1 rewrites the copies (only with a format change named in the
// commit message).
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/test_paths.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
bool WriteGolden() { return qEnvironmentVariableIntValue("VKR_WRITE_GOLDEN") == 1; }

// Turn passwords are salted at random; the saved copy holds one fixed stored form.
void FixPasswordSalts() {
  for (CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && !staff->password.isEmpty()) staff->password = QStringLiteral("fixed-stored-form");
}

QString GoldenPath(const QString& name) { return TestSourceDir() + QStringLiteral("/tests/data/") + name; }

// The ".dat" files of the saved game folder, by name.
QMap<QString, QByteArray> SavedRecordFiles() {
  QString error;
  EXPECT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  QMap<QString, QByteArray> files;
  const QDir folder(g_Database->GameFolderPath());
  for (const QString& name : folder.entryList({QStringLiteral("*.dat")}, QDir::Files))
    files.insert(name, ReadFileBytes(folder.filePath(name)));
  return files;
}
}  // namespace

TEST(GoldenFiles, FixtureWorldFilesMatchTheSavedCopy) {
  FixtureWorld world;
  world.BuildStandardWorld();
  world.BuildPlayerHistories();
  FixPasswordSalts();
  const QMap<QString, QByteArray> files = SavedRecordFiles();
  ASSERT_FALSE(files.isEmpty());
  const QDir golden(GoldenPath(QStringLiteral("fixture_world")));
  if (WriteGolden()) {
    QDir().mkpath(golden.path());
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
      ASSERT_TRUE(WriteFileBytes(golden.filePath(it.key()), it.value()));
  }
  EXPECT_EQ(golden.entryList({QStringLiteral("*.dat")}, QDir::Files), files.keys());
  for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    EXPECT_TRUE(ReadFileBytes(golden.filePath(it.key())) == it.value()) << it.key().toStdString() << " differs";
}

// The large benchmark world is too big to keep; its files are pinned by their SHA-256.
TEST(GoldenFiles, LargeWorldFilesMatchTheirDigests) {
  FixtureWorld world;
  world.BuildLargeWorld(40, 25, 30, 4000);
  FixPasswordSalts();
  const QMap<QString, QByteArray> files = SavedRecordFiles();
  QByteArray digests;
  for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    digests +=
        it.key().toUtf8() + ' ' + QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex() + '\n';
  const QString path = GoldenPath(QStringLiteral("large_world.sha256"));
  if (WriteGolden()) {
    ASSERT_TRUE(WriteFileBytes(path, digests));
  }
  EXPECT_EQ(QString::fromUtf8(ReadFileBytes(path)).toStdString(), QString::fromUtf8(digests).toStdString());
}

// The saved copy, as a game folder written before, loads and saves again into the same bytes.
TEST(GoldenFiles, TheSavedCopyLoadsAndSavesAgainUnchanged) {
  FixtureWorld world;
  DATABASE* game = world.OpenGame(QStringLiteral("golden"));
  const QDir golden(GoldenPath(QStringLiteral("fixture_world")));
  const QDir folder(game->GameFolderPath());
  ASSERT_TRUE(QDir().mkpath(folder.path()));
  const QStringList names = golden.entryList({QStringLiteral("*.dat")}, QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) ASSERT_TRUE(QFile::copy(golden.filePath(name), folder.filePath(name)));
  QString error;
  ASSERT_TRUE(game->LoadGame(&error)) << error.toStdString();
  FixPasswordSalts();  // the load takes the fixed form as a plain password and stores it salted
  const QMap<QString, QByteArray> files = SavedRecordFiles();
  EXPECT_EQ(files.keys(), names);
  for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    EXPECT_TRUE(ReadFileBytes(golden.filePath(it.key())) == it.value()) << it.key().toStdString() << " differs";
}
