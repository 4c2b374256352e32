#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include "news/newsservices.h"
#include "news/textlibrary.h"
#include "sim/sim.h"
#include "world/helper/helper.h"
#include "world/leagues/halloffame.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/savedgames.h"
#include "world/records/store/worldlists.h"
#include "world/teams/teamlogo.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velkora 2"));
  QApplication::setOrganizationName(QStringLiteral("Quarnholt"));

  for (const QString& arg : QApplication::arguments().mid(1)) {
    if (arg.contains(QLatin1String("debugmode"), Qt::CaseInsensitive)) {
      g_bDebug = true;
      g_trace_mode = true;
    } else if (arg.contains(QLatin1String("tracemode"), Qt::CaseInsensitive)) {
      g_trace_mode = true;
    }
  }

  g_TextEntryTags = g_trace_mode;  // picked texts name their category and entry

  const QString appFolder = QApplication::applicationDirPath();
  InitFolderList(appFolder, FindDataFolder(appFolder));
  InitSettingsAtStartup();
  g_CSim = new CSim();
  g_CHelper = new CHelper();
  ConnectNewsToWorld();
  g_HallOfFame = new CHallOfFame();
  OpenTraceFile(g_FolderList.value(VKR_CUST_DATA));
  g_SavedGames = new QList<CSavedGameEntry*>();
  ReadSavedGamesCatalogue(g_FolderList.value(VKR_SAVEDGAMES));
  ScanSavedGames(g_FolderList.value(VKR_SAVEDGAMES));

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Velkora 2"));
  window.resize(1280, 768);
  window.show();
  const int result = app.exec();
  TraceLogoCounters();
  ClearSavedGames(*g_SavedGames);
  delete g_SavedGames;
  g_SavedGames = nullptr;
  delete g_CHelper;
  g_CHelper = nullptr;
  delete g_HallOfFame;
  g_HallOfFame = nullptr;
  delete g_CSim;
  g_CSim = nullptr;
  delete g_CSettings;
  g_CSettings = nullptr;
  return result;
}
