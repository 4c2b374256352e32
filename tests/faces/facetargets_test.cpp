/*
 * Checks how an OpenGL version text becomes a level and, given a display, how the hidden window's
 * render widget and framebuffer target come and go. The renderer starts first in mode 2, because
 * opening the window fills its two pointers. A colour is then cleared into the framebuffer and
 * read back, and a second window replaces the first.
 */
#include "faces/facetargets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPointer>

#include "facegen_data.h"
#include "faces/facerenderer.h"
#include "ui/screens/start/startscreen.h"
#include "world/records/base/settings.h"

namespace {
// Counts over the whole application, so a widget left behind by an old window shows up.
int RenderWidgets() {
  int count = 0;
  for (QWidget* w : QApplication::allWidgets()) count += qobject_cast<GLWidget2*>(w) ? 1 : 0;
  return count;
}

// The old window is closed first, since the global pointer holds only one.
void OpenHiddenWindow() {
  CloseOffScreenRenderingWidget();
  g_OffScreenRenderingWidget = new OffScreenRenderingWidget();
}
}  // namespace

TEST(FaceTargets, LevelsFollowTheOpenGlVersion) {
  // The number at the start decides: 1.4 is level 1, 2.1 and 4.5 are both level 2, and a null or
  // empty text is level 0.
  const struct {
    const char* version;
    int level;
  } cases[] = {{"2.1.0 Mesa", 2},
               {"4.5 (Compatibility Profile) Mesa 22.3.6", 2},
               {"1.4.0", 1},
               {"1.5", 1},
               {"1.1.0", 0},
               {nullptr, 0},
               {"", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GlLevelFromVersion(c.version).level, c.level) << (c.version ? c.version : "none");
  EXPECT_EQ(GlLevelFromVersion(nullptr).message, GlLevelFromVersion("1.3").message);
}

// Needs a display with OpenGL.
TEST(FaceTargets, ModeTwoTargetReadsBackItsClearColourAndIsReplacedWithTheWindow) {
  VKR_RUN_WITH_DISPLAY();
  FaceDataScope scope(GeneratedFaceDataRoot());
  g_RenderingModeSetting = 2;
  ASSERT_TRUE(StartFaceRenderer());
  g_RenderingModeSetting = 0;
  CFaceRenderer* r = g_FaceRenderer;
  ASSERT_EQ(r->renderingMode, 2u);

  OpenHiddenWindow();
  // A QPointer turns null when its widget is deleted, which is how the replacement is noticed
  // below.
  QPointer<GLWidget2> firstWidget = r->renderWidget;
  ASSERT_TRUE(firstWidget);
  EXPECT_EQ(firstWidget->activeLevel, 2);
  EXPECT_EQ(firstWidget->capabilityLevel, 2);
  EXPECT_EQ(firstWidget->geometry(), QRect(0, 0, 512, 512));
  CFramebufferTarget* target = r->framebufferTarget;
  ASSERT_TRUE(target);
  ASSERT_TRUE(target->IsUsable());
  EXPECT_EQ(target->framebuffer->size(), QSize(512, 512));
  EXPECT_NE(target->framebuffer->attachment(), QOpenGLFramebufferObject::NoAttachment);

  // The context must be current and the framebuffer bound before the GL calls, or the clear would
  // not reach this framebuffer.
  ASSERT_TRUE(target->MakeCurrent());
  ASSERT_TRUE(target->framebuffer->bind());
  QOpenGLFunctions* gl = target->context->functions();
  gl->glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl->glFinish();
  target->framebuffer->release();
  target->lastFrame = target->framebuffer->toImage();
  ASSERT_EQ(target->lastFrame.size(), QSize(512, 512));
  const QColor centre = target->lastFrame.pixelColor(256, 256);
  // Each part times 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
  EXPECT_EQ(centre, QColor(51, 102, 153));

  OpenHiddenWindow();
  EXPECT_FALSE(firstWidget);
  EXPECT_EQ(RenderWidgets(), 1);
  ASSERT_TRUE(r->renderWidget);
  ASSERT_TRUE(r->framebufferTarget);
  EXPECT_TRUE(r->framebufferTarget->IsUsable());
  // Closed while the renderer still runs, to see its widget pointer cleared.
  CloseOffScreenRenderingWidget();
  EXPECT_FALSE(r->renderWidget);
  EXPECT_EQ(RenderWidgets(), 0);
}
