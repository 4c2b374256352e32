/*
 * Sets up the program in order and hands over to the event loop, whose exit code becomes the
 * process's result. The application object and its names come first, then the switches, the skin,
 * and the news and screen registrations, and the main window last. A style sheet that cannot be
 * loaded is noted as a data file problem and does not stop the start.
 */
#include <QApplication>

#include "news/newsservices.h"
#include "ui/shell/programstart.h"
#include "ui/window/mainwindow.h"
#include "ui/window/screengroups.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/heappages.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"

int main(int argc, char* argv[]) {
  RestartWithHugeHeapPages(argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velkora 2"));
  QApplication::setOrganizationName(QStringLiteral("Quarnholt"));

  ApplyProgramSwitches(QApplication::arguments());

  const QString skin = FindDefaultSkinFolder(QApplication::applicationDirPath());
  if (g_trace_mode) TraceLog(QStringLiteral("Default skin path (1): %1").arg(skin));
  bool haveStyle = false;
  const QString sheet = LoadSkinStyleSheet(skin, &haveStyle);
  if (haveStyle) {
    app.setStyleSheet(sheet);
  } else {
    if (g_trace_mode) TraceLog(QStringLiteral("ERROR: could not find styleset file default.qss in skin folder!"));
    NoteDataFileProblem(QStringLiteral("default.qss: missing or cannot be read, the program runs without its skin"));
  }

  SubscribeNewsToWorld();
  RegisterScreenGroups();
  int result = 0;
  {
    // Lives in a block of its own so that the window is destroyed before ReleaseProgramObjects
    // runs.
    Main window;
    window.show();
    window.init();
    ClearScreenHistory();
    result = app.exec();
  }
  ReleaseProgramObjects();
  return result;
}
