#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "support/scoped_settings.h"
#include "world/leagues/award.h"
#include "world/records/base/folders.h"
#include "world/skin/skinfiles.h"

namespace {
bool WritePicture(const QString& file, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::white);
  return QDir().mkpath(QFileInfo(file).absolutePath()) && image.save(file, "PNG");
}

// Restores the folder list entries the test points elsewhere.
struct ScopedFolders {
  ScopedFolders() : saved(g_FolderList) {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
  }
  ~ScopedFolders() { g_FolderList = saved; }
  QStringList saved;
};
}  // namespace

// The icon comes from the awards folder of the skin the settings name, inside the data folder.
TEST(AwardIcon, LoadsTheKindsFileFromTheCurrentSkin) {
  QTemporaryDir data, program;
  ASSERT_TRUE(WritePicture(data.filePath(QStringLiteral("skins/default/awards/award_points.png")), 27, 27));
  ASSERT_TRUE(WritePicture(data.filePath(QStringLiteral("skins/ice/awards/award_points.png")), 9, 7));
  // A picture where the program folder would hold a skin is never read.
  ASSERT_TRUE(WritePicture(program.filePath(QStringLiteral("skins/default/awards/award_points.png")), 5, 5));
  ScopedFolders folders;
  ScopedSettings settings;
  g_FolderList[VKR_APP] = program.path();
  g_FolderList[VKR_APP_DATA] = data.path();

  CAward award;
  award.kind = kAwardMostPoints;
  EXPECT_EQ(award.GetIcon().size(), QSize(27, 27));
  settings.settings.current_skin = QStringLiteral("ice");
  EXPECT_EQ(award.GetIcon().size(), QSize(9, 7));

  // A kind whose file the skin lacks, an unknown kind and an unknown data folder give nothing.
  award.kind = kAwardMvp;
  EXPECT_TRUE(award.GetIcon().isNull());
  award.kind = kAwardKindCount;
  EXPECT_TRUE(award.GetIcon().isNull());
  award.kind = kAwardMostPoints;
  g_FolderList[VKR_APP_DATA].clear();
  EXPECT_TRUE(award.GetIcon().isNull());
}
