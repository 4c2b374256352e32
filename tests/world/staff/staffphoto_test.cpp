#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "world/helper/helper.h"
#include "world/records/base/folders.h"
#include "world/staff/personal.h"

// Without a portrait the staff member shows the shared default picture, and without the shared
// helper the default file of "misc"; a missing person or file gives a null pixmap.
TEST(StaffPhoto, FallsBackToTheDefaultStaffPicture) {
  FixtureWorld world;
  CPersonal* coach = world.AddStaff(2);
  EXPECT_TRUE(GetPersonalPhotoPixmap(nullptr).isNull());

  QTemporaryDir userData;
  ASSERT_TRUE(userData.isValid());
  const QString savedUserData = g_FolderList.value(VKR_USER_DATA);
  g_FolderList[VKR_USER_DATA] = userData.path();
  CHelper* savedHelper = g_CHelper;
  g_CHelper = nullptr;
  EXPECT_TRUE(GetPersonalPhotoPixmap(coach).isNull());  // no misc file yet

  ASSERT_TRUE(QDir(userData.path()).mkdir(QStringLiteral("misc")));
  QImage file(12, 10, QImage::Format_ARGB32);
  file.fill(Qt::red);
  ASSERT_TRUE(file.save(userData.filePath(QStringLiteral("misc/default_personnel.png"))));
  EXPECT_EQ(GetPersonalPhotoPixmap(coach).size(), QSize(12, 10));

  CHelper helper;
  helper.defaultStaffPicture = QPixmap(7, 5);
  g_CHelper = &helper;
  EXPECT_EQ(GetPersonalPhotoPixmap(coach).size(), QSize(7, 5));

  g_CHelper = savedHelper;
  g_FolderList[VKR_USER_DATA] = savedUserData;
}
