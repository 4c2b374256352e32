#pragma once
#include <QString>
#include <QStringList>

// The face kit's data as the build writes it, generated once per test program into a temporary
// folder: the returned folder holds "facegen".
QString GeneratedFaceDataRoot();
// A copy of that data below target (target/facegen/...), for tests that change it.
bool CopyFaceData(const QString& target);

// Points the custom and user data folders at root (its "facegen" and "uniforms") and the data
// folder at the build's (its shaders), and turns the trace on for one test; the trace lines
// written meanwhile are in Lines().
class FaceDataScope {
 public:
  explicit FaceDataScope(const QString& root);
  ~FaceDataScope();
  FaceDataScope(const FaceDataScope&) = delete;
  FaceDataScope& operator=(const FaceDataScope&) = delete;
  QStringList Lines() const;

 private:
  QString m_folder, m_userData, m_appData;
  bool m_trace;
};

// Where a test that needs OpenGL runs: here (a display is there), in a child that the call ran
// under Xvfb or the DISPLAY (its result already reported), or nowhere (no display).
enum class DisplayRun { kHere, kChildDone, kNoDisplay };
DisplayRun RunUnderDisplay();
// OpenGL can be used in this process (not the offscreen platform).
bool OpenGlHere();

// The first statement of a test that needs OpenGL: under the offscreen platform the test runs
// itself again under Xvfb, and is skipped, saying so, without any display.
#define VKR_RUN_WITH_DISPLAY()                                                 \
  switch (RunUnderDisplay()) {                                                 \
    case DisplayRun::kHere:                                                    \
      break;                                                                   \
    case DisplayRun::kChildDone:                                               \
      return;                                                                  \
    case DisplayRun::kNoDisplay:                                               \
      GTEST_SKIP() << "no display: neither xvfb-run nor DISPLAY is available"; \
  }
