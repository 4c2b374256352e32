#include "world/skin/skinfiles.h"

#include <QColor>
#include <QDir>
#include <QStringList>
#include <algorithm>

#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
const QString kDefaultSkin = QStringLiteral("default");
constexpr int kFirstBackgroundYear = 1901;
constexpr quint16 kTopBarImage = 20;  // rating bars run from 0 to 20

QString DataFolder() { return g_FolderList.value(VKR_APP_DATA); }

// A skin name from the settings names a folder inside "skins" only; anything else (a path, a
// hidden or empty name) falls back on the default skin.
QString SkinName() {
  const QString name = g_CSettings ? g_CSettings->current_skin : QString();
  const bool plain = !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/')) &&
                     !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
  return plain ? name : kDefaultSkin;
}

// A file of the current skin; empty while the data folder is not known, so that nothing is
// looked up relative to the working folder.
QString SkinFile(const QString& relative) {
  const QString skin = GetSkinPath();
  return skin.isEmpty() ? QString() : skin + relative;
}
}  // namespace

int GetScreenWidthClass(int screenWidth) {
  if (screenWidth >= 1900) return 1900;
  if (screenWidth >= 1280) return 1280;
  return 1024;
}

QString GetSkinPath() {
  const QString data = DataFolder();
  if (data.isEmpty()) return QString();
  return QDir(data).filePath(QStringLiteral("skins/") + SkinName()) + QLatin1Char('/');
}

QString GetRatingBarImageName(int value) {
  const quint16 step = std::min(static_cast<quint16>(value), kTopBarImage);
  return QStringLiteral("rating_bar_%1").arg(step, 2, 10, QLatin1Char('0'));
}

QPixmap LoadStarIcon(bool gold) {
  const QString file = SkinFile(gold ? QStringLiteral("icons/star_gold.png") : QStringLiteral("icons/star_silver.png"));
  return file.isEmpty() ? QPixmap() : QPixmap(file);
}

QPixmap LoadDressedIcon() {
  const QString file = SkinFile(QStringLiteral("icons/icon_dressed.png"));
  return file.isEmpty() ? QPixmap() : QPixmap(file);
}

QString GetArenaBackgroundPath(const CTeam* team, int screenWidth) {
  if (!team || !g_GameFolders.game) return QString();
  const QString key = team->GetLogoFileName(false);
  if (key.isEmpty()) return QString();
  const QDir folder(g_GameFolders.game->filePath(QStringLiteral("graphics/arena_backgrounds")));
  const QString stem = key + QLatin1Char('_') + QString::number(GetScreenWidthClass(screenWidth));
  const QString undated = stem + QStringLiteral(".png");
  const QString datedPrefix = stem + QLatin1Char('_');
  const qint64 lastYear = g_WorldState ? static_cast<qint64>(g_WorldState->Season) + 1 : kFirstBackgroundYear - 1;

  // One pass over the folder in place of a file test per year: the newest year not after next
  // season wins, whatever the season value is.
  qint64 bestYear = -1;
  bool hasUndated = false;
  const QStringList files = folder.entryList(QDir::Files);
  for (const QString& file : files) {
    if (file == undated) {
      hasUndated = true;
      continue;
    }
    if (!file.startsWith(datedPrefix) || !file.endsWith(QLatin1String(".png"))) continue;
    const QString yearText = file.mid(datedPrefix.size(), file.size() - datedPrefix.size() - 4);
    bool ok = false;
    const int year = yearText.toInt(&ok);
    if (!ok || QString::number(year) != yearText) continue;
    if (year >= kFirstBackgroundYear && year <= lastYear && year > bestYear) bestYear = year;
  }
  if (bestYear >= 0) return folder.filePath(datedPrefix + QString::number(bestYear) + QStringLiteral(".png"));
  return hasUndated ? folder.filePath(undated) : QString();
}

QImage CreateActiveZoneImage(const CTeam* team) {
  const QString data = DataFolder();
  QImage image;
  // Always the default skin's marker, whatever skin is chosen.
  if (data.isEmpty() || !image.load(QDir(data).filePath(QStringLiteral("skins/default/game/active_zone.png")), "PNG"))
    return QImage();
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb fill = team ? team->GetPrimaryColor().rgba() : QColor(0xA3, 0xA3, 0xA3).rgba();
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      const bool black = (image.pixel(x, y) & RGB_MASK) == 0;
      image.setPixel(x, y, black ? qRgba(0, 0, 0, 0) : fill);
    }
  }
  return image;
}
