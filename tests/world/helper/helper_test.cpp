/*
 * Checks the pictures that a CHelper holds: the numbered simulation frames and the default
 * pictures for skaters, goalies and staff. The tests write small PNGs into temporary folders,
 * point an entry of g_FolderList there and let the loaders fill the helper behind g_CHelper. The
 * default pictures get different widths, so the width read back tells which file was loaded. The
 * last test sends them through a full save and load of a game.
 */
#include "world/helper/helper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMetaMethod>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"

namespace {
// A PNG of that size in `folder`.
void PutPicture(const QString& folder, const QString& name, int size) {
  QDir().mkpath(folder);
  QImage image(size, size, QImage::Format_ARGB32);
  // A QImage made from a size holds undefined pixels until it is filled.
  image.fill(Qt::red);
  // A failed ASSERT leaves only this function; the calling test goes on and fails later on the
  // missing picture.
  ASSERT_TRUE(image.save(QDir(folder).filePath(name), "PNG"));
}

// g_CHelper and one folder-list entry for the length of a test.
struct HelperScope {
  CHelper helper;
  VkrFolder entry;
  QString saved;
  // The list is padded first so that the entry is a valid index, and the old path is kept before
  // it is overwritten. Scopes may nest: the inner one goes first and puts back the outer one's
  // folder.
  HelperScope(VkrFolder e, const QString& folder) : entry(e) {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    saved = g_FolderList[entry];
    g_FolderList[entry] = folder;
    g_CHelper = &helper;
  }
  ~HelperScope() {
    g_FolderList[entry] = saved;
    // The pointer becomes null instead of going back to an outer scope's helper, so nothing may
    // load through g_CHelper after an inner scope has ended.
    g_CHelper = nullptr;
  }
};
}  // namespace

TEST(Helper, StartsEmptyWithItsProgressSignalsInOrder) {
  CHelper helper;
  EXPECT_TRUE(helper.defaultSkaterPicture.isNull());
  EXPECT_TRUE(helper.defaultGoaliePicture.isNull());
  EXPECT_TRUE(helper.defaultStaffPicture.isNull());
  for (const QPixmap& frame : helper.simAnimationFrames) EXPECT_TRUE(frame.isNull());
  const QMetaObject* meta = helper.metaObject();
  const char* signatures[] = {"OpenProgressBar(int)", "CloseProgressBar()", "UpdateProgressBar(int,QString)"};
  // indexOfSignal counts the inherited methods too; less methodOffset, the three signals must come
  // out as 0, 1 and 2. A missing signal gives -1 and fails here.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(meta->indexOfSignal(signatures[i]) - meta->methodOffset(), i) << signatures[i];
}

TEST(Helper, LoadsTheSkinsAnimationFramesAndTracesWhatIsMissing) {
  QTemporaryDir root;
  const QString frames = QDir(root.path()).filePath(QStringLiteral("data/skins/default/sim_animation"));
  // The number is padded to three digits, so 7 becomes "007.png". Frame 37 is left out to provoke
  // the trace.
  for (int n = 1; n <= 72; ++n)
    if (n != 37) PutPicture(frames, QStringLiteral("%1.png").arg(n, 3, 10, QLatin1Char('0')), 2);
  // The program folder sits beside "data": the search goes one folder up.
  const QString app = QDir(root.path()).filePath(QStringLiteral("bin"));
  QDir().mkpath(app);
  HelperScope scope(VKR_APP, app);
  TraceResetForTests();
  g_trace_mode = true;
  LoadSimAnimationFrames();
  g_trace_mode = false;
  // Files count from 1 and frame n goes to slot n, so slot 0 stays empty.
  EXPECT_TRUE(scope.helper.simAnimationFrames[0].isNull());
  for (int n = 1; n <= 72; ++n) EXPECT_EQ(scope.helper.simAnimationFrames[n].isNull(), n == 37) << n;
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Could not load sim animation icon 37")));
  EXPECT_FALSE(TracePendingBuffer().contains(QLatin1String("Could not load sim animation icon 36")));

  QTemporaryDir bare;
  QDir().mkpath(QDir(bare.path()).filePath(QStringLiteral("data")));
  // This scope puts a fresh helper behind g_CHelper, so the frames loaded above can't hide a wrong
  // result.
  HelperScope empty(VKR_APP, bare.path());
  TraceResetForTests();
  g_trace_mode = true;
  LoadSimAnimationFrames();
  g_trace_mode = false;
  for (const QPixmap& frame : empty.helper.simAnimationFrames) EXPECT_TRUE(frame.isNull());
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Could not open sim animation folder in")));
  TraceResetForTests();
}

TEST(Helper, StartUpTakesTheDefaultPicturesFromMisc) {
  QTemporaryDir user;
  HelperScope scope(VKR_USER_DATA, user.path());
  LoadStartupDefaultPictures();  // no "misc": nothing changes
  EXPECT_TRUE(scope.helper.defaultSkaterPicture.isNull());

  const QString misc = QDir(user.path()).filePath(QStringLiteral("misc"));
  PutPicture(misc, QStringLiteral("default_player_skater.png"), 3);
  PutPicture(misc, QStringLiteral("default_player_goalie.png"), 4);
  PutPicture(misc, QStringLiteral("default_personnel.png"), 5);
  LoadStartupDefaultPictures();
  EXPECT_EQ(scope.helper.defaultSkaterPicture.width(), 3);
  EXPECT_EQ(scope.helper.defaultGoaliePicture.width(), 4);
  EXPECT_EQ(scope.helper.defaultStaffPicture.width(), 5);
}

TEST(Helper, TheGameLoadReplacesTheDefaultPicturesFromTheGamesFolders) {
  FixtureWorld world;
  world.BuildStandardWorld();
  QString error;
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  ASSERT_TRUE(g_GameFolders.playerPics);
  const QString playerPics = g_GameFolders.playerPics->absolutePath();
  PutPicture(playerPics, QStringLiteral("default_player_skater.png"), 6);
  PutPicture(playerPics, QStringLiteral("default_player_goalie.png"), 7);

  // The entry is set to the path it already has; the scope is here only to install the helper.
  HelperScope scope(VKR_USER_DATA, g_FolderList.value(VKR_USER_DATA));
  // A picture that is already there lets the last check tell a cleared picture from one never
  // touched.
  scope.helper.defaultStaffPicture = QPixmap(9, 9);  // from the start-up
  g_Database->CloseGame(false);
  // The name is copied before the object that holds it is deleted.
  const QString name = g_Database->folderName;
  delete g_Database;
  g_Database = new DATABASE(name);
  g_Database->CreateGameFolders();
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  EXPECT_EQ(scope.helper.defaultSkaterPicture.width(), 6);
  EXPECT_EQ(scope.helper.defaultGoaliePicture.width(), 7);
  // The game has no staff picture: a missing file leaves that picture empty.
  EXPECT_TRUE(scope.helper.defaultStaffPicture.isNull());
}
