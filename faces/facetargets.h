#pragma once
#include <QGLFunctions>
#include <QGLWidget>
#include <QImage>

class QGLPixelBuffer;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// Drawing levels by OpenGL version: 2 shaders, 1 the fixed-function pipeline, 0 nothing.
struct GlLevel {
  int level = 0;
  QString message;
};
// "%hd.%hd.%hd" read from the start of the version text: major above 1 gives 2, minor below 4
// gives 0, else 1; no text gives 0.
GlLevel GlLevelFromVersion(const char* version);

// The hidden render widget of the portrait renderer.
class GLWidget2 : public QGLWidget, public QGLFunctions {
  Q_OBJECT
 public:
  explicit GLWidget2(QWidget* parent);
  ~GLWidget2() override;
  bool CreatePixelBuffer();

  QGLPixelBuffer* pixelBuffer = nullptr;
  int activeLevel = 0;
  int capabilityLevel = 0;

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
};

bool HasPixelBuffers();

// The target of rendering mode 2: a 512 x 512 framebuffer with depth in a context of its own on
// an offscreen surface.
class CFramebufferTarget {
 public:
  CFramebufferTarget();
  ~CFramebufferTarget();
  CFramebufferTarget(const CFramebufferTarget&) = delete;
  CFramebufferTarget& operator=(const CFramebufferTarget&) = delete;
  bool IsUsable() const;
  bool MakeCurrent();

  QImage lastFrame;
  QOpenGLFramebufferObject* framebuffer = nullptr;
  QOpenGLContext* context = nullptr;
  QOffscreenSurface* surface = nullptr;
  int activeLevel = 0;
  int capabilityLevel = 0;
};

// Makes the render widget in parent and the current rendering mode's target, replacing earlier
// ones; false when mode 2's target could not be made.
bool SetUpPortraitTargets(QWidget* parent);
