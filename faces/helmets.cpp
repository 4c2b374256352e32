/*
 * Gives a helmet render its picture, either a ready-made one copied into the game's helmet folder
 * or a decal painted in the club's colours. LoadHelmetDecals has to run once g_UniformsDir is set
 * and before a club helmet is painted, because painting picks from g_HelmetDecals.
 * BuildHelmetImage is the entry: it tries a season picture, the file already there, a nickname
 * picture and, for away, the home picture, and turns to PaintHelmetImage when none could be
 * loaded. Both record the outcome in the club's template id and picture path, which steer the next
 * call.
 */
#include "faces/helmets.h"

#include <QFileInfo>
#include <QImage>

#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "world/records/base/filenames.h"
#include "world/records/base/random.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

QDir g_UniformsDir;

namespace {
const QString kDecalPrefix = QStringLiteral("helmet_default_");

bool HoldsFile(const QDir& dir, const QString& name) { return QFileInfo(dir.filePath(name)).isFile(); }

bool LoadFaceImage(const QString& path, CFaceImage* out) {
  QImage image;
  return image.load(path) && FaceImageFromQImage(image, out);
}

// The open game's helmet folder, or null.
QDir* HelmetFolder() {
  QDir* folder = g_GameFolders.game ? g_GameFolders.helmetPics : nullptr;
  return folder && folder->exists() ? folder : nullptr;
}
}  // namespace

// The answer is true even with an empty list; PaintHelmetImage tests the list itself.
bool LoadHelmetDecals() {
  ReleaseHelmetDecals();
  const QStringList files = g_UniformsDir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& file : files) {
    if (!file.startsWith(kDecalPrefix, Qt::CaseInsensitive)) continue;
    const int third = file.indexOf(QLatin1Char('_'), kDecalPrefix.size());
    if (third < 0) continue;
    qint32 number = -1, b, c, d;
    ParseDigitRuns(file, &number, &b, &c, &d);
    if (number < 1) continue;
    auto* decal = new CHelmetDecal();
    if (!LoadFaceImage(g_UniformsDir.filePath(file), &decal->image)) {
      delete decal;
      continue;
    }
    decal->number = number;
    // The name lies between the third underscore and a four-character extension. In
    // helmet_default_12_Star.png the prefix is 15 long, third is 17 and the size 26, so four
    // characters from 18 give Star.
    decal->name = file.mid(third + 1, file.size() - third - 1 - 4);
    decal->fileName = file;
    g_HelmetDecals.append(decal);
  }
  return true;
}

// Run it once on a mask: a painted colour with red above 250 would count as colour 1 on a second
// pass. White goes to colour 1 here but to colour 3 in PaintTemplate of faces/uniforms.cpp, where
// the last test wins.
void ApplyTeamColorMask(CFaceImage* image, const QColor& colour1, const QColor& colour2, const QColor& colour3) {
  if (!image) return;
  for (size_t i = 0; i + 3 < image->pixels.size(); i += 4) {
    quint8* p = &image->pixels[i];
    const QColor* c = p[0] > 250 ? &colour1 : p[1] > 250 ? &colour2 : p[2] > 250 ? &colour3 : nullptr;
    if (!c) continue;
    p[0] = static_cast<quint8>(c->red());
    p[1] = static_cast<quint8>(c->green());
    p[2] = static_cast<quint8>(c->blue());
  }
}

bool CFaceRenderer::BuildHelmetImage(CTeam* club, CFaceImage* image, bool away) {
  bool loaded = false;
  QDir* folder = HelmetFolder();
  if (folder && club) {
    const QString name = club->GetHelmetImageName(false, away, false);
    QString path = club->GetHelmetPicturePath(away);
    const bool held = HoldsFile(*folder, name);
    // With the file gone the recorded path no longer counts; empty, it differs from any season
    // picture, which is then copied again below.
    if (!held) path.clear();
    bool copied = false;
    QString found = name;
    if (g_WorldState && FindSeasonPicture(g_UniformsDir, &found, static_cast<qint16>(g_WorldState->Season), away)) {
      const QString full = g_UniformsDir.absoluteFilePath(found);
      // Copying only when the source differs from the recorded path keeps an unchanged season
      // picture from being copied at every render.
      if (full.compare(path, Qt::CaseInsensitive) != 0 && CopyFileAs(g_UniformsDir, found, *folder, name)) {
        path = full;
        // -1 marks a picture that was copied, not painted from a numbered decal.
        club->SetHelmetTemplateId(-1, away);
        copied = true;
      }
    }
    if (!copied && !held) {
      const QString nickname = club->GetHelmetImageName(true, false, false);
      if (HoldsFile(*folder, nickname))
        copied = CopyFileAs(*folder, nickname, *folder, name);
      else if (HoldsFile(g_UniformsDir, nickname))
        copied = CopyFileAs(g_UniformsDir, nickname, *folder, name);
      if (copied) club->SetHelmetTemplateId(-1, away);
      // The home picture stands in only when it was itself copied (-1). A home helmet painted from
      // a decal is not copied; the away one is painted instead.
      if (!copied && away && club->GetHelmetTemplateId(false) == -1) {
        const QString home = club->GetHelmetImageName(false, false, false);
        if (HoldsFile(*folder, home) && CopyFileAs(*folder, home, *folder, name)) {
          copied = true;
          club->SetHelmetTemplateId(-1, true);
          path = club->GetHelmetPicturePath(false);
        }
      }
    }
    club->SetHelmetPicturePath(path, away);
    if ((copied || held) && image && LoadFaceImage(folder->filePath(name), image)) loaded = true;
  }
  if (image) SaveFaceDebugImage(*image, QStringLiteral("debug_0_cap_a.png"));
  bool result = loaded;
  if (!loaded) result = PaintHelmetImage(club, image, away);
  if (image) SaveFaceDebugImage(*image, QStringLiteral("debug_0_cap_b.png"));
  return result;
}

bool CFaceRenderer::PaintHelmetImage(CTeam* club, CFaceImage* image, bool away) {
  if (!g_GameFolders.game) return false;
  bool result = false;
  if (club) {
    QDir* folder = HelmetFolder();
    const QString name = club->GetHelmetImageName(false, away, false);
    const QColor main = club->GetHelmetMainColor(), second = club->GetHelmetSecondColor();
    const qint32 stored = club->GetHelmetTemplateId(away);
    // A stored number counts only while that decal is loaded; otherwise 0 has the loop start at a
    // random index and take the first picture that loads.
    const qint32 number = stored > 0 && HasHelmetDecal(stored) ? stored : 0;
    // With no decal loaded the helmet stays empty.
    const int start = number == 0 && !g_HelmetDecals.isEmpty() ? RandRange(0, g_HelmetDecals.size() - 1) : 0;
    for (int i = 0; i < g_HelmetDecals.size(); ++i) {
      const CHelmetDecal* decal = g_HelmetDecals.at(i);
      if (number != 0 ? decal->number != number : i < start) continue;
      CFaceImage painted;
      if (!LoadFaceImage(g_UniformsDir.filePath(decal->fileName), &painted)) continue;
      ApplyTeamColorMask(&painted, main, QColor(Qt::black), second);
      SaveFaceDebugImage(painted, QStringLiteral("debug_0_helmet_a.png"));
      club->SetHelmetTemplateId(decal->number, away);
      QImage out;
      FaceImageToQImage(painted, &out);
      if (folder) {
        const QString path = PathInsideFolder(*folder, name);
        if (path.isEmpty() || !out.save(path, "PNG")) FaceTrace(QStringLiteral("could not write helmet ") + name);
      }
      // An empty path makes any season picture found later count as new in BuildHelmetImage.
      club->SetHelmetPicturePath(QString(), away);
      if (image) *image = std::move(painted);
      break;
    }
  } else {
    CFaceImage painted;
    result = LoadFaceImage(folder3d.filePath(QStringLiteral("helmet.bmp")), &painted);
    if (result && image) {
      *image = std::move(painted);
      ApplyTeamColorMask(image, QColor(0xFF, 0, 0), QColor(Qt::white), QColor(Qt::black));
      SaveFaceDebugImage(*image, QStringLiteral("debug_0_helmet_a.png"));
    }
  }
  if (image) SaveFaceDebugImage(*image, QStringLiteral("debug_0_helmet_x.png"));
  return result;
}
