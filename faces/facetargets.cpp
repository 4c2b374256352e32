/*
 * Creates the places portraits are rendered to and finds out how well OpenGL can draw there.
 * SetUpPortraitTargets builds a hidden widget and, depending on the rendering mode, a framebuffer
 * in its own context or a pixel buffer tied to the widget. The widget and the framebuffer target
 * each make their context current, read its version text and store the resulting level. Much here
 * depends on which context is current, so the order of creation and deletion matters.
 */
#include "faces/facetargets.h"

#include <QGLPixelBuffer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QTextStream>
#include <cstdio>

#include "faces/facerenderer.h"
#include "world/records/base/trace.h"

namespace {
constexpr int kSide = 512;

// The functions of the current context, or null without one.
QOpenGLFunctions* Gl() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  return context && context->isValid() ? context->functions() : nullptr;
}

// Trace and standard output.
void TraceOut(const QString& line) {
  FaceTrace(line);
  QTextStream(stdout) << line << "\n";
}

GlLevel TraceLevel(const char* version) {
  if (version) FaceTrace(QString::fromLatin1(version));
  const GlLevel level = GlLevelFromVersion(version);
  FaceTrace(level.message);
  return level;
}
}  // namespace

GlLevel GlLevelFromVersion(const char* version) {
  static const QString kOld = QStringLiteral(
      "Problem - OpenGL version is less than 1.4. OpenGL will be disabled. Please update your graphics card driver!");
  // The zeros stand for parts the text lacks: "1" counts as 1.0 and gives level 0, "1.5.0" gives
  // 1, "2.1" gives 2. Text that starts with a word matches nothing and gives 0.
  short major = 0, minor = 0, patch = 0;
  if (!version || std::sscanf(version, "%hd.%hd.%hd", &major, &minor, &patch) < 1) return {0, kOld};
  if (major > 1) return {2, QStringLiteral("Success: Opengl2.0 compatible GPU found!")};
  if (minor < 4) return {0, kOld};
  return {1, QStringLiteral("Problem - OpenGL version is less than 2.0, but >= 1.4. Shaders are disabled because "
                            "they are not supported.")};
}

GLWidget2::GLWidget2(QWidget* parent) : QGLWidget(QGLFormat(QGL::SampleBuffers), parent) {
  // glGetString needs a current context, so this comes before the version is read; a null version
  // ends as level 0.
  makeCurrent();
  QOpenGLFunctions* gl = context() && context()->isValid() ? Gl() : nullptr;
  const char* version = gl ? reinterpret_cast<const char*>(gl->glGetString(GL_VERSION)) : nullptr;
  const GlLevel level = TraceLevel(version);
  activeLevel = capabilityLevel = level.level;
}

GLWidget2::~GLWidget2() { delete pixelBuffer; }

bool HasPixelBuffers() {
  const bool has = QGLFormat::hasOpenGL() && QGLPixelBuffer::hasOpenGLPbuffers();
  FaceTrace(has ? QStringLiteral("This system supports pbuffers.")
                : QStringLiteral("This system does not support OpenGL/pbuffers."));
  return has;
}

// Passing the widget lets the pixel buffer share textures with it. On success the buffer's context
// is left current, not the widget's.
bool GLWidget2::CreatePixelBuffer() {
  if (!HasPixelBuffers()) return false;
  QGLFormat f = format();
  f.setSampleBuffers(false);
  f.setAlpha(true);
  delete pixelBuffer;
  pixelBuffer = new QGLPixelBuffer(QSize(kSide, kSide), f, this);
  return pixelBuffer->makeCurrent();
}

void GLWidget2::initializeGL() {
  makeCurrent();
  initializeGLFunctions();
  resizeGL(kSide, kSide);
  if (QOpenGLFunctions* gl = Gl()) gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Ignores the requested size and puts the widget back to 512 x 512. initializeGL calls this by
// hand, and it calls paintGL in turn.
void GLWidget2::resizeGL(int, int) {
  makeCurrent();
  setGeometry(0, 0, kSide, kSide);
  if (QOpenGLFunctions* gl = Gl()) gl->glViewport(0, 0, kSide, kSide);
  paintGL();
}

void GLWidget2::paintGL() {
  makeCurrent();
  QOpenGLFunctions* gl = Gl();
  if (!gl) return;
  // A test picture: a yellow frame with one magenta square.
  gl->glClearColor(1.0f, 1.0f, 0.0f, 1.0f);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // glClear obeys the scissor box, so the second colour fills only 256 x 256 pixels from (128,
  // 128). Left on, the test would limit later clears too.
  gl->glEnable(GL_SCISSOR_TEST);
  gl->glScissor(kSide / 4, kSide / 4, kSide / 2, kSide / 2);
  gl->glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
  gl->glClear(GL_COLOR_BUFFER_BIT);
  gl->glDisable(GL_SCISSOR_TEST);
}

// If the context can't be made current, construction stops early with a null framebuffer and both
// levels 0, and IsUsable returns false.
CFramebufferTarget::CFramebufferTarget() {
  QSurfaceFormat format;
  format.setDepthBufferSize(24);
  format.setVersion(2, 0);
  format.setSamples(0);
  // No profile: a core profile has no fixed-function path.
  format.setProfile(QSurfaceFormat::NoProfile);
  surface = new QOffscreenSurface();
  surface->setFormat(format);
  surface->create();
  context = new QOpenGLContext();
  context->setFormat(format);
  if (!context->create()) FaceTrace(QStringLiteral("OpenGL Context creation failed"));
  const bool current = surface->isValid() && context->makeCurrent(surface);
  TraceOut(current ? QStringLiteral("Offscreen render surface creation successfull")
                   : QStringLiteral("Offscreen render surface creation failed"));
  TraceOut(context->isValid() ? QStringLiteral("glContext successfull created")
                              : QStringLiteral("glContext not valid"));
  if (!current) return;
  FaceTrace(QStringLiteral("FBO check"));
  // This answer is only traced; the check below decides whether a framebuffer is made.
  FaceTrace(context->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_object"))
                ? QStringLiteral("FBO supported")
                : QStringLiteral("FBO not supported"));
  if (!QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
    FaceTrace(QStringLiteral("no FBO"));
  } else {
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setSamples(0);
    fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    framebuffer = new QOpenGLFramebufferObject(kSide, kSide, fboFormat);
    if (!framebuffer->isValid()) TraceOut(QStringLiteral("FBO not valid"));
  }
  const GlLevel level = TraceLevel(reinterpret_cast<const char*>(context->functions()->glGetString(GL_VERSION)));
  activeLevel = capabilityLevel = level.level;
}

// The framebuffer's OpenGL objects are freed through the current context, so that is made current
// first. The context is released and deleted before the surface it was using.
CFramebufferTarget::~CFramebufferTarget() {
  if (context && surface && context->isValid() && surface->isValid()) context->makeCurrent(surface);
  delete framebuffer;
  if (context) context->doneCurrent();
  delete context;
  delete surface;
}

bool CFramebufferTarget::IsUsable() const {
  return context && context->isValid() && framebuffer && framebuffer->isValid();
}

bool CFramebufferTarget::MakeCurrent() { return context && surface && context->makeCurrent(surface); }

bool SetUpPortraitTargets(QWidget* parent) {
  CFaceRenderer* r = g_FaceRenderer;
  if (!r) return false;
  // The old widget takes its pixel buffer with it; deleting null is allowed.
  delete r->renderWidget.data();
  r->renderWidget = new GLWidget2(parent);
  // Resolves the functions for the widget's context, left current by its constructor. Mode 2
  // resolves them again once the new target has made its own context current.
  if (QOpenGLContext::currentContext()) r->initializeOpenGLFunctions();
  r->renderWidget->resize(kSide, kSide);
  r->renderWidget->setGeometry(0, 0, kSide, kSide);
  r->renderWidget->hide();
  if (r->renderingMode == 2) {
    delete r->framebufferTarget;
    r->framebufferTarget = new CFramebufferTarget();
    if (!r->framebufferTarget->IsUsable()) return false;
    r->initializeOpenGLFunctions();
  } else if (r->renderingMode == 3) {
    r->renderWidget->CreatePixelBuffer();
  }
  return true;
}
