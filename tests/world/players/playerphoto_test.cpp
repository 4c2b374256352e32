#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "world/helper/helper.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/skin/skinfiles.h"

namespace {
// A user data folder whose "misc" holds the default skater (3 wide) and goalie (5 wide) pictures.
class MiscPictures {
 public:
  MiscPictures() {
    QDir misc(folder.path());
    misc.mkpath(QStringLiteral("misc"));
    misc.cd(QStringLiteral("misc"));
    QImage(3, 2, QImage::Format_RGB32).save(misc.filePath(DefaultPictureFileName(DefaultPicture::Skater)));
    QImage(5, 2, QImage::Format_RGB32).save(misc.filePath(DefaultPictureFileName(DefaultPicture::Goalie)));
    saved = g_FolderList.value(VKR_USER_DATA);
    g_FolderList[VKR_USER_DATA] = folder.path();
  }
  ~MiscPictures() { g_FolderList[VKR_USER_DATA] = saved; }

 private:
  QTemporaryDir folder;
  QString saved;
};

TEST(PlayerPhoto, WithoutPortraitTheDefaultPictureOfMisc) {
  FixtureWorld world;
  MiscPictures misc;
  CPlayer* skater = world.AddPlayer();
  skater->position = kPositionCentre;
  CPlayer* goalie = world.AddPlayer();
  goalie->position = kPositionGoalie;
  CHelper* savedHelper = g_CHelper;

  g_CHelper = nullptr;  // before the start-up made the helper
  EXPECT_EQ(skater->GetPhotoPixmap().width(), 3);
  EXPECT_EQ(goalie->GetPhotoPixmap().width(), 5);

  CHelper helper;  // a game whose own folder lacks the pictures left them empty
  g_CHelper = &helper;
  EXPECT_EQ(skater->GetPhotoPixmap().width(), 3);
  helper.defaultGoaliePicture = QPixmap(8, 8);  // the helper's picture comes first
  EXPECT_EQ(goalie->GetPhotoPixmap().width(), 8);

  g_FolderList[VKR_USER_DATA] = QString();  // no user data folder: nothing to show
  EXPECT_TRUE(skater->GetPhotoPixmap().isNull());
  g_CHelper = savedHelper;
}
}  // namespace
