/*
 * Saves the open fixture world as a quick start through SaveOpenGameAsQuickstart and checks the
 * result code, the files on disk and the progress reports. The fixture redirects the custom data
 * and preferences folders to temporary ones, and its callbacks record into lists that Save empties
 * before each call, so the checks see the latest save only. Refusals fall into two groups: a bad
 * name, a taken name or no open game is reported before the bar opens, while a folder that cannot
 * be made is reported after it has opened and closed.
 */
#include "world/records/database/quickstartsave.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/scoped_settings.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

// The standard world open as a game, with the custom data and preferences folders of its own.
class QuickstartSave : public testing::Test {
 protected:
  // The folders are redirected before the world is built, so building and saving both see the
  // temporary paths.
  void SetUp() override {
    savedCustom = g_FolderList[VKR_CUST_DATA];
    savedPrefs = g_FolderList[VKR_PREF_DATA];
    g_FolderList[VKR_CUST_DATA] = custom.path();
    g_FolderList[VKR_PREF_DATA] = prefs.path();
    world.BuildStandardWorld();
    callbacks.openProgress = [this](int steps) { log << QStringLiteral("open(%1)").arg(steps); };
    callbacks.updateProgress = [this](int step, const QString& text) {
      // Both lists grow together, so the same index in `steps` and `texts` belongs to one report.
      steps << step;
      texts << text;
    };
    callbacks.closeProgress = [this] { log << QStringLiteral("close"); };
  }
  // Runs before the members are destroyed, so the global list does not keep the paths of deleted
  // temporary folders.
  void TearDown() override {
    g_FolderList[VKR_CUST_DATA] = savedCustom;
    g_FolderList[VKR_PREF_DATA] = savedPrefs;
  }
  // Only builds the path and creates nothing, which lets the tests check that a refused save left
  // no folder.
  QString Quickstarts() const { return QDir(custom.path()).filePath(QStringLiteral("quickstart_games")); }
  QString Folder(const QString& name) const { return QDir(Quickstarts()).filePath(name); }
  // `reason` is not emptied here, so it may still hold the text of an earlier save.
  QuickstartSaveResult Save(const QString& name, const QString& description = QString()) {
    log.clear();
    steps.clear();
    texts.clear();
    return SaveOpenGameAsQuickstart(name, description, callbacks, &reason);
  }

  FixtureWorld world;
  ScopedSettings settings;
  QTemporaryDir custom;
  QTemporaryDir prefs;
  QString savedCustom;
  QString savedPrefs;
  QuickstartCallbacks callbacks;
  QStringList log;
  QList<int> steps;
  QStringList texts;
  QString reason;
};

TEST_F(QuickstartSave, WritesTheRecordFilesAndInfoOnceAndRefusesTheNameAfterwards) {
  const QString gameFolder = g_Database->folderName;
  ASSERT_EQ(Save(QStringLiteral("My Quickstart")), QuickstartSaveResult::kSaved) << qPrintable(reason);
  const QDir folder(Folder(QStringLiteral("My Quickstart.quick")));
  ASSERT_EQ(QuickstartRecordFiles().size(), 24);
  for (const QString& file : QuickstartRecordFiles()) EXPECT_TRUE(folder.exists(file)) << qPrintable(file);
  for (const char* graphics : {"logo_leagues", "logo_teams", "jersey_pics", "helmet_pics"})
    EXPECT_TRUE(folder.exists(QStringLiteral("graphics/%1").arg(QLatin1String(graphics)))) << graphics;
  EXPECT_FALSE(folder.exists(QStringLiteral("messages")));
  // An empty description is an empty string, not a null one; the name follows as typed.
  const QByteArray info = ReadFileBytes(folder.filePath(QStringLiteral("info.dat")));
  // QDataStream writes an empty string as a zero length, but a null one as a length of all ones,
  // so these four bytes tell them apart.
  EXPECT_EQ(info.left(4), QByteArray(4, '\0'));
  // Four length bytes for the description, four for the name and two for each of the 13 characters
  // of "My Quickstart" make 34.
  EXPECT_EQ(info.size(), 4 + 4 + 2 * 13);
  // One bar of 18 that only moves on, news and settings at their places, closed once.
  EXPECT_EQ(log, (QStringList{QStringLiteral("open(18)"), QStringLiteral("close")}));
  // Sorted order allows a step number to repeat but not to go back.
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_EQ(steps.first(), 1);
  EXPECT_EQ(texts.first(), QStringLiteral("Copy Graphics"));
  const int news = texts.indexOf(QStringLiteral("Save News ..."));
  // indexOf gives -1 for a missing text, which must stop the test before it is used as an index.
  ASSERT_GE(news, 0);
  EXPECT_EQ(steps.at(news), 15);
  EXPECT_EQ(texts.at(news + 1), QStringLiteral("Save Face Data ..."));
  EXPECT_EQ(texts.last(), QStringLiteral("Save Settings ..."));
  // The open game goes on under its own name.
  EXPECT_EQ(g_Database->folderName, gameFolder);

  // Again, with another description: refused before the bar opens, nothing rewritten.
  EXPECT_EQ(Save(QStringLiteral("My Quickstart"), QStringLiteral("other")), QuickstartSaveResult::kNameExists);
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(ReadFileBytes(folder.filePath(QStringLiteral("info.dat"))), info);
  EXPECT_EQ(QuickstartSaveMessage(QuickstartSaveResult::kNameExists),
            QStringLiteral("This quickstart name already exists!"));
}

// The folder exists and even holds a teams.dat, yet its name does not count as taken. Record files
// are written over, while files already under graphics stay.
TEST_F(QuickstartSave, ReusesAFolderLeftWithoutPlayersAndKeepsItsGraphics) {
  const QDir folder(Folder(QStringLiteral("Old.quick")));
  ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("graphics/logo_teams"))));
  ASSERT_TRUE(WriteFileBytes(folder.filePath(QStringLiteral("graphics/logo_teams/kept.png")), "kept"));
  ASSERT_TRUE(WriteFileBytes(folder.filePath(QStringLiteral("teams.dat")), "stale"));
  ASSERT_EQ(Save(QStringLiteral("Old"), QStringLiteral("Second try")), QuickstartSaveResult::kSaved);
  EXPECT_EQ(ReadFileBytes(folder.filePath(QStringLiteral("graphics/logo_teams/kept.png"))), QByteArray("kept"));
  EXPECT_NE(ReadFileBytes(folder.filePath(QStringLiteral("teams.dat"))), QByteArray("stale"));
  QuickstartInfo info;
  ASSERT_TRUE(ReadQuickstartInfo(folder.path(), &info));
  EXPECT_EQ(info.description, QStringLiteral("Second try"));
  EXPECT_EQ(info.name, QStringLiteral("Old"));
}

TEST_F(QuickstartSave, RefusesBadNamesAndAMissingGameBeforeAnyFolderIsMade) {
  for (const char* name : {"", "   ", "a/b", "a\\b", "..", ".hidden", "tab\tname", "../x"}) {
    EXPECT_EQ(Save(QString::fromUtf8(name)), QuickstartSaveResult::kInvalidName) << name;
    EXPECT_TRUE(log.isEmpty()) << name;
  }
  EXPECT_FALSE(QFileInfo::exists(Quickstarts()));
  // From inside the quick-start folder, "../x" would lead to "x.quick" directly in the custom data
  // folder.
  EXPECT_FALSE(QFileInfo::exists(QDir(custom.path()).filePath(QStringLiteral("x.quick"))));

  // The pointer is set aside and put back so the fixture world keeps its game. The check in
  // between uses EXPECT, because a failing ASSERT would return before the pointer is restored.
  DATABASE* open = g_Database;
  g_Database = nullptr;
  EXPECT_EQ(Save(QStringLiteral("Game")), QuickstartSaveResult::kNoGame);
  g_Database = open;
  EXPECT_FALSE(QFileInfo::exists(Quickstarts()));
}

TEST_F(QuickstartSave, StopsWhenTheFolderCannotBeMadeOrIsALink) {
  // A plain file where the quick start's folder would be.
  ASSERT_TRUE(QDir().mkpath(Quickstarts()));
  ASSERT_TRUE(WriteFileBytes(Folder(QStringLiteral("File.quick")), "x"));
  EXPECT_EQ(Save(QStringLiteral("File")), QuickstartSaveResult::kCannotCreateFolder);
  // This failure comes after the bar has opened, so the bar has to be closed on this path too.
  EXPECT_EQ(log, (QStringList{QStringLiteral("open(18)"), QStringLiteral("close")}));
  EXPECT_EQ(ReadFileBytes(Folder(QStringLiteral("File.quick"))), QByteArray("x"));

  // A link to a folder elsewhere is not written through.
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QFile::link(elsewhere.path(), Folder(QStringLiteral("Link.quick"))));
  EXPECT_EQ(Save(QStringLiteral("Link")), QuickstartSaveResult::kCannotCreateFolder);
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

  // The quick-start folder itself a plain file.
  QTemporaryDir other;
  // Quickstarts() still points into `custom`, so the path below is spelled out from `other`.
  // TearDown restores the entry saved in SetUp, whatever a test put there.
  g_FolderList[VKR_CUST_DATA] = other.path();
  ASSERT_TRUE(WriteFileBytes(QDir(other.path()).filePath(QStringLiteral("quickstart_games")), "x"));
  EXPECT_EQ(Save(QStringLiteral("Game")), QuickstartSaveResult::kCannotCreateFolder);
  EXPECT_EQ(QuickstartSaveMessage(QuickstartSaveResult::kCannotCreateFolder),
            QStringLiteral("Could not create quickstart folder!"));
}

}  // namespace
