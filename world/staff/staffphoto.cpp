/*
 * Finds the picture to show for a staff member: his own, else the default already loaded, else the
 * default's file in the user data folder.
 */
#include <QDir>
#include <QImage>

#include "world/helper/helper.h"
#include "world/records/base/folders.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"

QPixmap GetPersonalPhotoPixmap(CPersonal* person) {
  if (!person) return QPixmap();
  QImage image;
  if (person->LoadPicture(image, false)) return QPixmap::fromImage(image);
  if (g_CHelper && !g_CHelper->defaultStaffPicture.isNull()) return g_CHelper->defaultStaffPicture;
  const QString userData = g_FolderList.value(VKR_USER_DATA);
  // With an empty folder the path would be taken relative to the working directory.
  if (userData.isEmpty()) return QPixmap();
  return QPixmap(QDir(userData).filePath(QStringLiteral("misc/") + DefaultPictureFileName(DefaultPicture::Staff)));
}
