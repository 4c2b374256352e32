#pragma once
#include <QString>
#include <QStringList>

// The face kit's data as the build writes it, generated once per test program into a temporary
// folder: the returned folder holds "facegen".
QString GeneratedFaceDataRoot();
// A copy of that data below target (target/facegen/...), for tests that change it.
bool CopyFaceData(const QString& target);

// For a test that needs a display with OpenGL. Under the offscreen platform it runs the current
// test again in a child under xvfb-run (or on the DISPLAY there is), checks that the child passed
// and answers true: the caller returns. On a real display it answers false and the caller runs
// its body. Without any display the test is skipped (and true is answered).
bool RanUnderDisplay();

// Points the custom data folder at root and turns the trace on for one test; the trace lines
// written meanwhile are in Lines().
class FaceDataScope {
 public:
  explicit FaceDataScope(const QString& root);
  ~FaceDataScope();
  FaceDataScope(const FaceDataScope&) = delete;
  FaceDataScope& operator=(const FaceDataScope&) = delete;
  QStringList Lines() const;

 private:
  QString m_folder;
  bool m_trace;
};
