/*
 * Draws a person's portrait with OpenGL and saves it as a PNG in the players' or personnel folder,
 * returning the file name, or an empty string on failure. RenderPortrait loads the person into the
 * renderer's shared state, builds the face, draws the scene and has WritePortrait crop, scale and
 * save what ReadFrame delivers. The rendering mode picks the target throughout: 2 is the
 * framebuffer, 3 the widget's pixel buffer, any other value the widget itself. The target has to
 * be current before drawing, and the update mark is cleared only once the file is written.
 */
#include <QGLPixelBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_0>

#include "faces/facerenderer.h"
#include "faces/facetargets.h"
#include "world/records/base/random.h"
#include "world/records/facedata.h"
#include "world/records/person.h"
#include "world/records/personpictures.h"
#include "world/records/store/gamefolders.h"

namespace {
constexpr int kSide = 512;
constexpr int kCropTop = 48;

// The limits are uneven: up to 4 gives 1, 5 to 19 give 2, 20 to 69 give 3, 70 to 89 give 4 and 90
// or more gives 5.
qint32 ExpressionFromMood(qint32 mood) {
  if (mood <= 4) return 1;
  if (mood < 20) return 2;
  if (mood < 70) return 3;
  if (mood < 90) return 4;
  return 5;
}

// Texture environment modes belong to the fixed-function pipeline, so the call is left out on
// OpenGL ES or without the 2.0 functions.
void SetTextureMode(GLint mode) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context || context->isOpenGLES()) return;
  if (auto* fixed = context->versionFunctions<QOpenGLFunctions_2_0>())
    fixed->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}
}  // namespace

int CFaceRenderer::ActiveLevel() const {
  if (renderingMode == 2) return framebufferTarget ? framebufferTarget->activeLevel : 0;
  return renderWidget ? renderWidget->activeLevel : 0;
}

// A level has to lie between 0 and the target's capability; otherwise, or without a target, the
// active level stays and the answer is false.
bool CFaceRenderer::UseShaderLevel(int level) {
  int* active = nullptr;
  int capability = 0;
  if (renderingMode == 2 && framebufferTarget) {
    active = &framebufferTarget->activeLevel;
    capability = framebufferTarget->capabilityLevel;
  } else if (renderingMode != 2 && renderWidget) {
    active = &renderWidget->activeLevel;
    capability = renderWidget->capabilityLevel;
  }
  if (!active || level < 0 || level > capability) return false;
  *active = level;
  return true;
}

bool CFaceRenderer::MakeTargetCurrent() {
  switch (renderingMode) {
    case 2:
      return framebufferTarget && framebufferTarget->IsUsable() && framebufferTarget->MakeCurrent();
    case 3:
      return renderWidget && renderWidget->pixelBuffer && renderWidget->pixelBuffer->makeCurrent();
    default:
      if (!renderWidget) return false;
      renderWidget->makeCurrent();
      return QOpenGLContext::currentContext() != nullptr;
  }
}

QString CFaceRenderer::PortraitFileName(const CPerson& who, Outfit outfit) {
  // The person records hand over their own person; the renderer updates his face record.
  return RenderPortrait(const_cast<CPerson*>(&who), static_cast<quint32>(outfit), 0, 0);
}

QString CFaceRenderer::RenderPortrait(CPerson* who, quint32 kind, qint32 level, qint32) {
  if (!who) return QString();
  const bool ready = renderingMode == 2   ? framebufferTarget && framebufferTarget->IsUsable()
                     : renderingMode == 3 ? renderWidget && renderWidget->pixelBuffer
                                          : !renderWidget.isNull();
  if (!ready || !IsPortraitRendererAvailable()) return QString();
  pictureKind = kind;
  const QDir* folder = kind == 2 ? g_GameFolders.personnelPics : g_GameFolders.playerPics;
  if (!g_GameFolders.game || !folder || !folder->exists()) return QString();
  const QString stem = who->GetPictureFileName(false);
  if (PicturePathInFolder(*folder, stem + QStringLiteral(".png")).isEmpty()) return QString();
  ResetModelFlags();
  ResetPersonState();
  wearerClass = kind < 2 ? 1 : 2;
  CFaceData* data = EnsureFaceData(who);
  person = who;
  SetEthnicity(who->faceType);
  weight = static_cast<qint16>(who->weight);
  SetAge(static_cast<qint16>(who->GetAge()));
  SetTeamByIndex(who->team);
  // Level 0 asks for the expression of the person's mood.
  expressionLevel = level != 0 ? level : ExpressionFromMood(who->mood);
  m_coin = m_coin * 1103515245u + 12345u;
  const int coin = static_cast<int>((m_coin >> 16) & 0x7fff);
  // About half the draws leave the eyes at 0: a coin of 16383 gives 49 and 0.0, while 16384 gives
  // 50 and takes a RandRange value divided by 20.
  eyeMorph = coin * 100 / 32767 < 50 ? 0.0f : RandRange(-1, 1) / 20.0f;
  // A face that could not be built is neither drawn nor written; its update mark stays.
  if (!BuildFace(static_cast<quint16>(qMax<qint16>(0, data->faceAge)), false)) return QString();
  StoreFaceData(*currentCoords, data);
  data->renderedAge = age;
  data->renderedTeam = teamIndex;
  data->renderedWeight = weight;
  data->renderedBeard = beardStyle;
  data->renderedMood = static_cast<qint16>(who->mood);
  if (!MakeTargetCurrent()) return QString();
  if (renderingMode == 2) framebufferTarget->framebuffer->bind();
  SetTextureMode(GL_MODULATE);
  PrepareScene();
  DrawScene();
  SetTextureMode(GL_REPLACE);
  ++rendersDone;
  if (renderingMode == 2) {
    framebufferTarget->framebuffer->release();
    // toImage already returns the frame upright, so ReadFrame hands lastFrame out without flipping
    // it.
    framebufferTarget->lastFrame = framebufferTarget->framebuffer->toImage();
  }
  if (!WritePortrait(*folder, stem, QStringLiteral("png"), 170, 154)) {
    FaceTrace(QStringLiteral("could not write portrait ") + stem);
    return QString();
  }
  data->homePictureNeedsUpdate = false;
  // A photofit whose photo is present keeps its source; an unset source, a photo or any other
  // photo status becomes a generated picture.
  if (who->photoStatus != CPerson::kPhotoPresent || who->pictureSource == CPerson::kSourceNotSet ||
      who->pictureSource == CPerson::kSourcePhoto)
    who->pictureSource = CPerson::kSourceGenerated;
  who->photoStatus = CPerson::kPhotoPresent;
  return stem + QStringLiteral(".png");
}

QImage CFaceRenderer::ReadFrame() {
  if (renderingMode == 2) return framebufferTarget ? framebufferTarget->lastFrame : QImage();
  if (!MakeTargetCurrent()) return QImage();
  CFaceImage raw, frame;
  raw.Resize(kSide, kSide);
  frame.Resize(kSide, kSide);
  QOpenGLContext::currentContext()->functions()->glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE,
                                                              raw.pixels.data());
  // glReadPixels delivers the bottom row first, while images start at the top.
  FlipFaceImageRows(&raw, &frame);
  QImage image;
  FaceImageToQImage(frame, &image);
  return image;
}

bool CFaceRenderer::WritePortrait(const QDir& folder, const QString& name, const QString& format, int width,
                                  int height) {
  if (name.isEmpty() || folder.path().isEmpty()) return false;
  const QString path = PicturePathInFolder(folder, name + QLatin1Char('.') + format);
  if (path.isEmpty()) return false;
  const QImage frame = ReadFrame();
  if (frame.isNull()) return false;
  if (g_DebugFacegen) frame.save(facegenFolder.filePath(QStringLiteral("debug_0_rendering_device1.png")), "PNG");
  // Dropping the top 48 rows leaves 512 by 464, which at a width of 170 is 154.06 high, so 170 by
  // 154 scales without visible stretching.
  const QImage picture = frame.copy(0, kCropTop, kSide, kSide - kCropTop)
                             .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return picture.save(path, format == QLatin1String("png") ? "PNG" : "JPG");
}
