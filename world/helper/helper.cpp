/*
 * Loads the default pictures of players and staff and the frames of the simulation animation into
 * the shared helper object. The startup pictures come from the user data folder, and
 * LoadGameDefaultPictures can later load a game's own over them. The loaders do nothing while
 * g_CHelper is null, so it has to be set first. Startup pictures and frames report what is missing
 * as text and do not stop at the first failure to load.
 */
#include "world/helper/helper.h"

#include <QDir>
#include <QFileInfo>

#include "world/helper/foldercopy.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/store/gamefolders.h"
#include "world/skin/skinfiles.h"

CHelper* g_CHelper = nullptr;

// LoadSimAnimationFrames uses one number both for the frame entry and for the skin's file, so the
// two counts must agree.
static_assert(kSimAnimationFrameCount == kSimAnimationFrameFiles, "one frame entry per file of the skin table");

namespace {
const QString kMiscFolder = QStringLiteral("misc");
const QString kSkaterPicture = QStringLiteral("default_player_skater.png");
const QString kGoaliePicture = QStringLiteral("default_player_goalie.png");
const QString kStaffPicture = QStringLiteral("default_personnel.png");
}  // namespace

CHelper::CHelper() = default;

// The frames go before the pictures: members are destroyed in reverse order.
CHelper::~CHelper() = default;

void CHelper::LoadDefaultPlayerPictures(const QDir& folder) {
  defaultSkaterPicture.load(folder.absoluteFilePath(kSkaterPicture));
  defaultGoaliePicture.load(folder.absoluteFilePath(kGoaliePicture));
}

void CHelper::LoadDefaultStaffPicture(const QDir& folder) {
  defaultStaffPicture.load(folder.absoluteFilePath(kStaffPicture));
}

void LoadStartupDefaultPictures(QStringList* problems) {
  if (!g_CHelper) return;
  QDir misc(g_FolderList.value(VKR_USER_DATA));
  // The empty path is tested on its own because a QDir made from it stands for the current folder,
  // which exists.
  if (g_FolderList.value(VKR_USER_DATA).isEmpty() || !misc.exists() || !misc.cd(kMiscFolder)) {
    if (problems) *problems << kMiscFolder + QStringLiteral(": missing");
    return;
  }
  g_CHelper->LoadDefaultPlayerPictures(misc);
  g_CHelper->LoadDefaultStaffPicture(misc);
  if (!problems) return;
  const std::pair<const QString*, const QPixmap*> pictures[] = {{&kSkaterPicture, &g_CHelper->defaultSkaterPicture},
                                                                {&kGoaliePicture, &g_CHelper->defaultGoaliePicture},
                                                                {&kStaffPicture, &g_CHelper->defaultStaffPicture}};
  // A pixmap is null after a failed load, whether the file was absent or unreadable as a picture,
  // so one message covers both.
  for (const auto& [name, picture] : pictures)
    if (picture->isNull()) *problems << *name + QStringLiteral(": missing or not a picture");
}

void LoadGameDefaultPictures() {
  if (!g_CHelper) return;
  // A folder that is not set leaves the pictures loaded earlier in place.
  if (g_GameFolders.playerPics) g_CHelper->LoadDefaultPlayerPictures(*g_GameFolders.playerPics);
  if (g_GameFolders.personnelPics) g_CHelper->LoadDefaultStaffPicture(*g_GameFolders.personnelPics);
}

void LoadSimAnimationFrames(QString* problem) {
  if (problem) problem->clear();
  if (!g_CHelper) return;
  const QString appFolder = g_FolderList.value(VKR_APP);
  const QString dataFolder = appFolder.isEmpty() ? QString() : FindDataFolder(appFolder);
  QDir folder(dataFolder.isEmpty() ? appFolder : dataFolder);
  const QString skin = g_CSettings ? g_CSettings->current_skin : QStringLiteral("default");
  // The frames' folder and names come from the skin's file table ("sim_animation/001.png" ...).
  const QString frameFolder = QFileInfo(SimAnimationFrameFilePath(1)).path();
  // The steps run in order and stop at the first that fails. A failed cd leaves the folder where
  // it was, so the trace below shows how far it got. The skin must be a plain name, since ".." or
  // a path would lead out of the skins folder.
  const bool entered = !dataFolder.isEmpty() && folder.cd(QStringLiteral("skins")) && IsPlainEntryName(skin) &&
                       folder.cd(skin) && folder.cd(frameFolder);
  if (!entered) {
    if (g_trace_mode) TraceLog(QStringLiteral("Could not open sim animation folder in %1").arg(folder.absolutePath()));
    if (problem) *problem = frameFolder + QStringLiteral(": missing");
    return;
  }
  QStringList failed;
  // Frames are numbered from 1, so entry 0 is not filled here. A failed frame does not end the
  // loop, and the problem text can name all the failed files at once.
  for (int n = 1; n <= kSimAnimationFrameCount; ++n) {
    const QString frame = QFileInfo(SimAnimationFrameFilePath(n)).fileName();
    if (g_CHelper->simAnimationFrames[n].load(folder.absoluteFilePath(frame))) continue;
    failed << frame;
    if (g_trace_mode) TraceLog(QStringLiteral("Could not load sim animation icon %1").arg(n));
  }
  if (problem && !failed.isEmpty())
    *problem = QStringLiteral("%1: %2 missing or not pictures").arg(frameFolder, failed.join(QStringLiteral(", ")));
}
