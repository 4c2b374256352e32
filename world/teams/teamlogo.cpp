/*
 * Supplies logo pictures from PNG files and draws a random logo from layered templates when a team
 * has none that loads. GetLogoPixmap hands out the pixmap the team holds or loads one; if that
 * fails it has a logo drawn and saved, then loads once more. Loading goes through one shared
 * pixmap, and a team keeps its own copy only when the cache mode is on. Template layers are
 * painted as black vector shapes, saved on first use, then coloured and laid over each other to
 * make the final logo.
 */
#include "world/teams/teamlogo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/filenames.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/facedata.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

const QString kTemplateFolderName = QStringLiteral("logo_templates");
constexpr int kTemplateCount = 100;
constexpr int kTemplateSize = 128;
constexpr int kFirstSeasonYear = 1901;
constexpr int kShapeKinds = 10;

LogoCounters g_LogoCounters;

// Stopping at the maximum avoids signed overflow, which is undefined behaviour in C++.
void CountUp(qint32& counter) {
  if (counter < std::numeric_limits<qint32>::max()) ++counter;
}

// The one pixmap handed out when a team keeps no logo of its own.
QPixmap& SharedLogoPixmap() {
  // Created on first use and never deleted, so its destructor cannot run after the Qt application
  // object has gone.
  static QPixmap* shared = new QPixmap();
  return *shared;
}

// Without a world this is 0, which lies below kFirstSeasonYear, so the year searches find no
// season to try.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

bool LoadPictureFile(QDir* folder, const QString& fileName, QPixmap& picture) {
  const QString path = PathInsideFolder(*folder, fileName);
  return !path.isEmpty() && QFile::exists(path) && picture.load(path);
}

QString SeasonPictureName(const QString& baseName, int year) {
  return QStringLiteral("%1_%2.png").arg(baseName).arg(year);
}

// One folder listing spares a long search for names without season pictures: in season 2015 that
// search would probe 115 years. The test is loose, since text other than a year may follow the
// underscore; the search then finds nothing and the plain picture is used.
bool HasSeasonPictures(const QDir& folder, const QString& baseName) {
  const QString prefix = baseName + QLatin1Char('_');
  const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files | QDir::CaseSensitive);
  for (const QString& file : files) {
    if (file.startsWith(prefix)) return true;
  }
  return false;
}

// Template shapes on a 0..1 square.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QVector<QPointF>(points)));
  // Without closing, the outline would lack its last edge when DrawTemplateLayer strokes it as a
  // rim.
  path.closeSubpath();
  return path;
}

// `turn` is the angle of the first corner. The y axis points down, so -M_PI / 2 puts that corner
// at the top: with radius 0.49 it lies at (0.5, 0.01).
QPainterPath RegularPolygon(int corners, double radius, double turn) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    const double angle = turn + 2.0 * M_PI * i / corners;
    polygon << QPointF(0.5 + radius * qCos(angle), 0.5 + radius * qSin(angle));
  }
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

// Kinds run from 0 to 9, the last being the default branch, a square with its corners cut off.
// Each outline must be closed, because layer B uses it both as clip and as rim.
QPainterPath BaseShape(int kind) {
  QPainterPath path;
  switch (kind) {
    case 0:
      path.addEllipse(QRectF(0.04, 0.04, 0.92, 0.92));
      return path;
    case 1: {  // shield
      path.moveTo(0.08, 0.08);
      path.lineTo(0.92, 0.08);
      path.lineTo(0.92, 0.45);
      path.quadTo(0.9, 0.8, 0.5, 0.96);
      path.quadTo(0.1, 0.8, 0.08, 0.45);
      path.closeSubpath();
      return path;
    }
    case 2:
      return RegularPolygon(6, 0.47, 0.0);
    case 3:
      return Polygon({{0.5, 0.03}, {0.97, 0.5}, {0.5, 0.97}, {0.03, 0.5}});
    case 4:
      path.addRoundedRect(QRectF(0.06, 0.06, 0.88, 0.88), 0.18, 0.18);
      return path;
    case 5:
      return RegularPolygon(8, 0.48, M_PI / 8);
    case 6:
      return RegularPolygon(5, 0.49, -M_PI / 2);
    case 7:
      return Polygon({{0.06, 0.08}, {0.94, 0.08}, {0.94, 0.55}, {0.5, 0.96}, {0.06, 0.55}});  // pennant
    case 8:
      path.addEllipse(QRectF(0.02, 0.18, 0.96, 0.64));
      return path;
    default:
      return Polygon(
          {{0.2, 0.05}, {0.8, 0.05}, {0.95, 0.2}, {0.95, 0.8}, {0.8, 0.95}, {0.2, 0.95}, {0.05, 0.8}, {0.05, 0.2}});
  }
}

QPainterPath Emblem(int kind) {
  QPainterPath path;
  switch (kind) {
    case 0: {  // star
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart and starting at the top, alternate between the outer and
        // the inner radius, which gives five tips.
        const double r = i % 2 == 0 ? 0.28 : 0.12;
        const double angle = -M_PI / 2 + M_PI * i / 5;
        star << QPointF(0.5 + r * qCos(angle), 0.5 + r * qSin(angle));
      }
      path.addPolygon(star);
      path.closeSubpath();
      return path;
    }
    case 1:
      return Polygon({{0.22, 0.35}, {0.5, 0.6}, {0.78, 0.35}, {0.78, 0.5}, {0.5, 0.75}, {0.22, 0.5}});
    case 2:
      // The stripes span the whole width and rely on the clip in DrawTemplateLayer to end at the
      // base shape.
      for (int i = 0; i < 3; ++i) path.addRect(QRectF(0.0, 0.3 + 0.15 * i, 1.0, 0.08));
      return path;
    case 3:
      return Polygon({{0.0, 0.7}, {0.7, 0.0}, {0.9, 0.0}, {0.0, 0.9}});
    case 4:
      // The two bars overlap in the middle. Under the default odd-even rule that overlap would
      // become a hole; winding fill keeps it solid, and simplified() merges the bars into one
      // outline.
      path.setFillRule(Qt::WindingFill);
      path.addRect(QRectF(0.42, 0.2, 0.16, 0.6));
      path.addRect(QRectF(0.2, 0.42, 0.6, 0.16));
      return path.simplified();
    case 5: {  // crescent
      QPainterPath outer;
      outer.addEllipse(QRectF(0.22, 0.22, 0.56, 0.56));
      QPainterPath inner;
      inner.addEllipse(QRectF(0.34, 0.16, 0.52, 0.52));
      return outer.subtracted(inner);
    }
    case 6:
      return Polygon({{0.56, 0.15}, {0.3, 0.55}, {0.48, 0.55}, {0.4, 0.86}, {0.7, 0.42}, {0.52, 0.42}});
    case 7: {  // crossed sticks
      path.setFillRule(Qt::WindingFill);
      QPainterPath stick;
      stick.addRect(QRectF(-0.04, -0.32, 0.08, 0.64));
      for (double angle : {35.0, -35.0}) {
        // QTransform applies the last call first: the stick, centred on the origin, is turned
        // about its own middle and then moved to the centre of the square.
        QTransform t;
        t.translate(0.5, 0.5);
        t.rotate(angle);
        path.addPath(t.map(stick));
      }
      return path.simplified();
    }
    case 8:  // puck, from the side
      path.addRoundedRect(QRectF(0.26, 0.4, 0.48, 0.2), 0.06, 0.06);
      return path;
    default:  // crown
      return Polygon({{0.25, 0.7}, {0.25, 0.35}, {0.37, 0.5}, {0.5, 0.3}, {0.63, 0.5}, {0.75, 0.35}, {0.75, 0.7}});
  }
}

// Layer A: the template's base shape; layer B: a rim inside it and an emblem. Both are drawn in
// black on transparency so that the colourise filter gives them its colour.
QImage DrawTemplateLayer(int number, bool layerB) {
  QImage image(kTemplateSize, kTemplateSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, so the background must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // From here on the unit-square coordinates, and the pen width too, are fractions of the picture
  // size.
  painter.scale(kTemplateSize, kTemplateSize);
  // The units of number - 1 choose the base and the tens choose the emblem, so 1 to 100 gives each
  // pairing once. Number 37 gives 36: base 6, the pentagon, and emblem 3, the diagonal band.
  const QPainterPath base = BaseShape((number - 1) % kShapeKinds);
  if (!layerB) {
    painter.fillPath(base, Qt::black);
  } else {
    painter.setClipPath(base);
    // The stroke is centred on the outline and the clip removes its outer half, leaving a rim 0.06
    // wide, nearly 8 of the 128 pixels.
    painter.strokePath(base, QPen(Qt::black, 0.12));
    painter.fillPath(Emblem((number - 1) / kShapeKinds % kShapeKinds), Qt::black);
  }
  painter.end();
  return image;
}

// On success `dir` stands in the template folder, which is made if needed. The custom data folder
// itself must already exist.
bool EnterTemplateFolder(QDir& dir) {
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  if (custom.isEmpty()) return false;
  dir = QDir(custom);
  if (!dir.exists()) return false;
  if (!dir.exists(kTemplateFolderName) && !dir.mkdir(kTemplateFolderName)) return false;
  return dir.cd(kTemplateFolderName);
}

}  // namespace

QString LogoTemplateFileName(int number, bool layerB) {
  return QStringLiteral("logo_%1_%2.png").arg(number, 4, 10, QLatin1Char('0')).arg(layerB ? 'B' : 'A');
}

bool EnsureLogoTemplate(const QDir& folder, int number) {
  for (bool layerB : {false, true}) {
    const QString path = folder.absoluteFilePath(LogoTemplateFileName(number, layerB));
    // A file that is already there is left alone, so template pictures placed in the folder
    // beforehand are used in place of drawn ones.
    if (QFile::exists(path)) continue;
    if (!DrawTemplateLayer(number, layerB).save(path, "PNG")) return false;
  }
  return true;
}

QImage ColouriseImage(const QImage& image, const QColor& colour) {
  // A null image stays null, which is how DrawRandomLogo notices a layer that could not be read.
  if (image.isNull()) return QImage();
  // ARGB32 holds colours not multiplied by alpha, so half-transparent edge pixels keep their true
  // grey level.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const int cr = colour.red(), cg = colour.green(), cb = colour.blue();
  // Black takes on the colour itself and white stays white. In between, grey 128 with a channel of
  // 100 gives 255 - 127 * 155 / 255 = 255 - 77 = 178.
  const auto screen = [](int a, int b) { return 255 - (255 - a) * (255 - b) / 255; };
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int grey = qGray(line[x]);
      line[x] = qRgba(screen(grey, cr), screen(grey, cg), screen(grey, cb), qAlpha(line[x]));
    }
  }
  return out;
}

bool DrawRandomLogo(QDir* folder, const QString& fileName, const QColor& colourA, const QColor& colourB) {
  QDir templates;
  if (!EnterTemplateFolder(templates)) {
    if (g_trace_mode) TraceLog(QStringLiteral("create_random_logo - Could not open LOGO_TEMPLATES_FILE_PATH"));
    return false;
  }
  const int number = RandRange1(kTemplateCount);
  // The result is not needed here, because a layer that is missing on disk loads as a null image
  // below.
  EnsureLogoTemplate(templates, number);
  QImage imageA = ColouriseImage(QImage(templates.absoluteFilePath(LogoTemplateFileName(number, false))), colourA);
  const QImage imageB = ColouriseImage(QImage(templates.absoluteFilePath(LogoTemplateFileName(number, true))), colourB);
  // Without layer B the logo is layer A alone; without layer A nothing is saved. The painter lives
  // only in this block, so it has let go of imageA before the save.
  if (!imageA.isNull() && !imageB.isNull()) {
    QPainter painter(&imageA);
    painter.drawImage(imageA.rect(), imageB);
  }
  const QString path = folder ? PathInsideFolder(*folder, fileName) : QString();
  if (path.isEmpty() || imageA.isNull() || !imageA.save(path, "PNG")) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("DATABASE::create_random_team_logo - could not save team logo! File name: %1")
                   .arg(folder ? folder->absoluteFilePath(fileName) : fileName));
    return false;
  }
  return true;
}

bool FindPicturePath(QDir* folder, QPixmap*& out, const QString& baseName, QPixmap& picture) {
  if (!folder || baseName.isEmpty()) return false;
  bool found = false;
  if (HasSeasonPictures(*folder, baseName)) {
    // Each step back in time stops at the first picture that loads, so a logo stays in use until a
    // season brings a newer one.
    for (int year = CurrentSeason(); year >= kFirstSeasonYear && !found; --year)
      found = LoadPictureFile(folder, SeasonPictureName(baseName, year), picture);
  }
  if (!found && !LoadPictureFile(folder, baseName + QStringLiteral(".png"), picture)) return false;
  if (g_LogoCacheMode != 0) {
    // The old copy is deleted before the new one is made, so `picture` must not be the pixmap that
    // `out` points to. With cache mode 0 `out` is left untouched and `picture` is the only result.
    delete out;
    out = new QPixmap(picture);
  }
  return true;
}

bool FindPicturePathSimple(QDir* folder, QPixmap*& held, const QString& baseName) {
  if (!folder || baseName.isEmpty()) return false;
  // Loaded only to prove that the file can be read; the picture itself is dropped. When no year
  // succeeds, `held` stays as it was.
  QPixmap picture;
  for (int year = CurrentSeason() + 1; year >= kFirstSeasonYear; --year) {
    if (LoadPictureFile(folder, SeasonPictureName(baseName, year), picture)) {
      delete held;
      held = nullptr;
      return true;
    }
  }
  return false;
}

bool CreateTeamRandomLogo(CTeam* team) {
  if (!team || !g_GameFolders.game) return false;
  const QColor secondary = team->GetSecondaryColor();
  // Layer A is coloured white, so a white layer B would vanish on it. QColor::name() returns
  // lower-case hex without alpha, which is why the comparison is with that spelling.
  const QColor colourB = secondary.name() == QStringLiteral("#ffffff") ? QColor(Qt::black) : secondary;
  return DrawRandomLogo(g_GameFolders.teamLogos, team->GetLogoFileName(true), QColor(Qt::white), colourB);
}

bool CreateLeagueRandomLogo(CLeague* league) {
  if (!league || !g_GameFolders.game) return false;
  return DrawRandomLogo(g_GameFolders.leagueLogos, league->GetLogoFileName(true), QColor(Qt::white), QColor(Qt::black));
}

// Only flags are set, on people who already have face data; retired players are passed over even
// if their team field still names the team.
void MarkTeamFacesDirty(const CTeam* team) {
  if (!team) return;
  const auto mark = [](CPerson* person) {
    if (!person->faceData) return;
    person->faceData->homePictureNeedsUpdate = true;
    person->faceData->awayPictureNeedsUpdate = true;
  };
  for (CPlayer* player : g_PlayerList) {
    if (player && !player->retired && player->team == team->id) mark(player);
  }
  for (CPersonal* staff : g_PersonalList) {
    if (staff && staff->team == team->id) mark(staff);
  }
}

const LogoCounters& GetLogoCounters() { return g_LogoCounters; }

void ResetLogoCounters() { g_LogoCounters = LogoCounters(); }

void TraceLogoCounters() {
  if (!g_trace_mode) return;
  TraceLog(QStringLiteral("Logos read from disk: %1").arg(g_LogoCounters.readFromDisk));
  TraceLog(QStringLiteral("Logos read from memory: %1").arg(g_LogoCounters.readFromMemory));
  TraceLog(QStringLiteral("Logos created (random): %1").arg(g_LogoCounters.created));
}

// Reports only on a pixmap the team holds and never loads one, so the size is 0 by 0 until a load
// has filled `logo`.
QSize CTeam::GetLogoSize() const { return logo ? logo->size() : QSize(0, 0); }

const QPixmap& CTeam::GetLogoPixmap() {
  QPixmap& shared = SharedLogoPixmap();
  if (logo) {
    CountUp(g_LogoCounters.readFromMemory);
    return *logo;
  }
  // Counted before the attempt, so the figure includes loads that fail and covers the later retry
  // as well.
  CountUp(g_LogoCounters.readFromDisk);
  if (g_GameFolders.game && !LoadLogoPixmap()) {
    CountUp(g_LogoCounters.created);
    CreateTeamRandomLogo(this);
    // The second load decides the outcome: it fails again if no logo could be drawn and saved.
    LoadLogoPixmap();
  }
  // Callers should use or copy the picture before another logo is loaded or this one is released:
  // the shared pixmap is refilled for other teams, and a held one is deleted by ReleaseLogoPixmap.
  return logo ? *logo : shared;
}

// The picture lands in the shared pixmap in either cache mode; `logo` is filled as well only when
// the cache is on. True therefore does not mean that `logo` is set.
bool CTeam::LoadLogoPixmap() {
  if (!g_GameFolders.teamLogos) return false;
  const QString key = GetLogoFileName(false);
  if (key.isEmpty()) return false;
  return FindPicturePath(g_GameFolders.teamLogos, logo, key, SharedLogoPixmap());
}

void CTeam::ReleaseLogoPixmap() {
  delete logo;
  // Clearing the pointer makes the next GetLogoPixmap read from disk again and lets a repeated
  // release do nothing.
  logo = nullptr;
}
