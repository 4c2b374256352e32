/*
 * Supplies the uniform textures of a portrait: jersey, helmet kinds, cap and jacket.
 * CreateUniformTexture names the picture by team and kind, takes the file from the game's folder
 * or paints a template in the team's colours and saves it there, then uploads it; a jersey may
 * also get a displacement map. It needs a current OpenGL context and an open game.
 * DropTeamUniforms is the other end: it lets go of the textures and helmet images held for a team.
 */
#include <QImage>
#include <QOpenGLContext>
#include <QPixmap>

#include "faces/facerenderer.h"
#include "faces/facescene.h"
#include "world/records/base/filenames.h"
#include "world/records/store/gamefolders.h"
#include "world/teams/team.h"

namespace {
struct UniformKind {
  const char* defaultName;
  const char* templateName;
  const char* format;
  const char* failure;
};
// The row number is the kind used throughout, so the rows and the switch in PictureName have to
// stay in step.
const UniformKind kKinds[5] = {
    {"default_jersey.png", "upper.bmp", "BMP", "could not write jersey"},
    {"default_helmet.png", "helmet.bmp", "BMP", "could not write helmet"},
    {"default_helmet_g.png", "helmet_g.bmp", "BMP", "could not write elmet"},
    {"default_cap.png", "cap.bmp", "BMP", "could not write capy"},
    {"default_jacket.png", "jacket.png", "PNG", "could not write Jacket"},
};

QString PictureName(const CTeam* club, int kind) {
  if (!club) return QLatin1String(kKinds[kind].defaultName);
  switch (kind) {
    case 0:
      return club->GetJerseyImageName();
    case 1:
      return club->GetHelmetImageName(false, false, false);
    case 2:
      return club->GetHelmetImageName(false, false, true);
    case 3:
      return club->GetCapImageName();
    default:
      return club->GetJacketImageName();
  }
}

// Colours 1..3 of the template's red, green and blue channels.
void KindColours(const CTeam* club, int kind, QColor colours[3]) {
  const QColor white(Qt::white), black(Qt::black);
  if (club) {
    if (kind == 0) {
      colours[0] = club->GetJerseyMainColor(), colours[1] = club->GetJerseySecondColor();
      colours[2] = club->GetJerseyThirdColor();
    } else {
      colours[0] = club->GetHelmetMainColor(), colours[1] = black, colours[2] = white;
    }
    return;
  }
  // Without a club, kind 0 gets white, white, black; kind 3 gets white three times; the rest get
  // white, black, black.
  colours[0] = white;
  colours[1] = kind == 0 || kind == 3 ? white : black;
  colours[2] = kind == 3 ? white : black;
}

// Any red makes a pixel colour 1, then any green colour 2, then any blue colour 3 (the later
// test wins); the pixel becomes opaque. Pixels with none of the three stay.
void PaintTemplate(QImage* image, const QColor colours[3]) {
  for (int y = 0; y < image->height(); ++y) {
    // The cast needs 32-bit pixels; LoadOrPaint converts to ARGB32 first.
    QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    for (int x = 0; x < image->width(); ++x) {
      const QRgb p = line[x];
      const QColor* c = nullptr;
      if (qRed(p) > 0) c = &colours[0];
      if (qGreen(p) > 0) c = &colours[1];
      if (qBlue(p) > 0) c = &colours[2];
      if (c) line[x] = qRgba(c->red(), c->green(), c->blue(), 255);
    }
  }
}

// Logo pixels with alpha 11 or more replace the picture's pixels, opaque.
void LayLogo(QImage* image, const QImage& logo, const QPoint& at) {
  for (int y = 0; y < logo.height(); ++y)
    for (int x = 0; x < logo.width(); ++x) {
      const QRgb p = logo.pixel(x, y);
      const int tx = at.x() + x, ty = at.y() + y;
      // Clipping matters because the fixed logo position may run past a smaller template, and
      // setPixel needs valid coordinates.
      if (qAlpha(p) < 11 || !image->rect().contains(tx, ty)) continue;
      image->setPixel(tx, ty, qRgba(qRed(p), qGreen(p), qBlue(p), 255));
    }
}

// Loads name from folder (when there is one); else paints the template and saves it there.
QImage LoadOrPaint(QDir* folder, const QString& name, const QDir& folder3d, int kind, CTeam* club) {
  const QString path = folder ? PathInsideFolder(*folder, name) : QString();
  QImage picture;
  // A saved picture wins over the template, so changed club colours show only after the file is
  // gone.
  if (!path.isEmpty() && picture.load(path)) return picture.convertToFormat(QImage::Format_ARGB32);
  picture = QImage();
  if (picture.load(folder3d.filePath(QLatin1String(kKinds[kind].templateName)), kKinds[kind].format)) {
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    QColor colours[3];
    KindColours(club, kind, colours);
    PaintTemplate(&picture, colours);
    if (kind == 0 && g_DebugFacegen && g_FaceRenderer)
      picture.save(g_FaceRenderer->facegenFolder.filePath(QStringLiteral("debug_upper_colors.png")), "PNG");
    // The logo goes on after the painting, or its red, green and blue pixels would turn into team
    // colours.
    if (club && (kind == 0 || kind == 3)) {
      const QImage logo = club->GetLogoPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
      if (!logo.isNull()) {
        if (kind == 0)
          LayLogo(&picture, logo.scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), QPoint(460, 590));
        else
          LayLogo(&picture, logo.scaled(50, 50, Qt::IgnoreAspectRatio, Qt::FastTransformation), QPoint(83, 260));
      }
    }
    if (kind == 0 && g_DebugFacegen && g_FaceRenderer)
      picture.save(g_FaceRenderer->facegenFolder.filePath(QStringLiteral("debug_upper_logo.png")), "PNG");
  }
  // Without the game's folder the picture is painted for this portrait only.
  if (folder && (path.isEmpty() || picture.isNull() || !picture.save(path, "PNG")))
    FaceTrace(QLatin1String(kKinds[kind].failure));
  return picture;
}

// The map is a plain copy of one shared cloth file, not painted; a null image means that neither
// file could be read.
QImage LoadOrCopyDisplacement(QDir* folder, const QString& name, const QDir& folder3d) {
  const QString path = folder ? PathInsideFolder(*folder, name) : QString();
  QImage picture;
  if (!path.isEmpty() && picture.load(path)) return picture;
  if (!picture.load(folder3d.filePath(QStringLiteral("cloth_displacement.png")), "PNG")) return QImage();
  if (folder && (path.isEmpty() || !picture.save(path, "PNG")))
    FaceTrace(QStringLiteral("could not write jacket displacement map"));
  return picture;
}

QOpenGLFunctions* Gl() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  return context ? context->functions() : nullptr;
}
}  // namespace

quint32 CFaceRenderer::CreateUniformTexture(qint32 kind, quint32* displacement) {
  QOpenGLFunctions* gl = Gl();
  if (!gl) return 0;
  // The check comes before kKinds is indexed, as the table has just five rows; any other kind gets
  // a texture from an empty image.
  if (kind < 0 || kind > 4) return UploadFaceTexture(gl, CFaceImage(), 0);
  // Without an open game nothing is read, painted or written.
  if (!g_GameFolders.game) return 0;
  QDir* folder = kind == 0 || kind == 4 ? g_GameFolders.jerseyPics : g_GameFolders.helmetPics;
  // With a null folder the picture is still painted, but neither read nor saved there.
  if (folder && !folder->exists()) folder = nullptr;
  const QString name = PictureName(team, kind);
  const QImage picture = LoadOrPaint(folder, name, folder3d, kind, team);
  if (kind == 0 && displacement) {
    // The map name keeps the picture's four-character extension: home.png is split into home and
    // .png and becomes home_d.png.
    const QString mapName = team ? name.left(name.size() - 4) + QStringLiteral("_d") + name.right(4)
                                 : QStringLiteral("default_jersey_disp.png");
    CFaceImage map;
    const QImage cloth = LoadOrCopyDisplacement(folder, mapName, folder3d);
    if (!cloth.isNull() && FaceImageFromQImage(cloth, &map)) *displacement = UploadFaceTexture(gl, map, 0);
  }
  CFaceImage image;
  if (!picture.isNull()) FaceImageFromQImage(picture, &image);
  return UploadFaceTexture(gl, image, 0);
}

void CFaceRenderer::DropTeamUniforms(qint32 index, bool jersey, bool helmet) {
  if (!jersey && !helmet) return;
  auto held = m_uniforms.find(index);
  if (held != m_uniforms.end()) {
    QVector<GLuint> names;
    // Zeroing the name here keeps a later call from deleting the same texture again.
    auto drop = [&](quint32& name) {
      if (name != 0) names.append(name);
      name = 0;
    };
    if (jersey) drop(held->kinds[0]), drop(held->jerseyMap), drop(held->kinds[4]);
    if (helmet) drop(held->kinds[1]), drop(held->kinds[2]), drop(held->kinds[3]);
    // Texture names mean something only in the context that made them; in another one the same
    // numbers could belong to other textures.
    if (!names.isEmpty() && m_context && MakeTargetCurrent() && QOpenGLContext::currentContext() == m_context.data())
      Gl()->glDeleteTextures(names.size(), names.constData());
  }
  if (helmet) {
    auto images = m_teamHelmets.find(index);
    if (images != m_teamHelmets.end()) {
      // The map owns both images, so they are deleted before the entry goes.
      delete (*images)[0];
      delete (*images)[1];
      m_teamHelmets.erase(images);
    }
  }
}
