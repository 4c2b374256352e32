// Writes one picture per screen of the catalogue: the program starts as usual in a window of
// the given size, enters a game on the world it has (none: an empty one) and opens every screen
// through its slot. With "road", it walks the main road a new user takes instead (quick start of
// the shipped world to a live game, a save and a load), one picture a step.
// Usage: vkr_screenshots WIDTH HEIGHT OUTPUT_FOLDER [road]
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/tools/screenshots_road.h"
#include "news/newsservices.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenstate.h"
#include "ui/upperarea/upperarea.h"
#include "ui/window/mainwindow.h"
#include "ui/window/screengroups.h"
#include "world/records/base/navhistory.h"

namespace {
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Shoot(QWidget& window, const QString& folder, const QString& name) {
  Settle();
  return window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Every screen of the catalogue over the world the program has (none: an empty game).
int WalkCatalogue(QWidget& window, BaseScreen& manager, const QString& folder) {
  int failures = 0;
  if (!Shoot(window, folder, QStringLiteral("start"))) ++failures;
  if (manager.startScreen) {
    manager.startScreen->StartModernGame();  // the name dialog over the start page
    if (!Shoot(window, folder, QStringLiteral("start_enter_game_name"))) ++failures;
    manager.closeDialog();
  }

  manager.createGame();
  manager.closeDialog();  // the manager selection of a world without managers
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    if (row->overLiveGame) manager.openGameScreen();
    row->open(manager, false);
    const QString name = QStringLiteral("%1_%2")
                             .arg(static_cast<int>(row->id), 2, 10, QLatin1Char('0'))
                             .arg(QLatin1String(row->className));
    if (!Shoot(window, folder, name)) ++failures;
    if (manager.gameScreen || row->gameDay || row->overLiveGame) manager.closeGameScreen();
    // The credits, like the start screen, lead back into the game only through the start screen.
    if (!manager.currentScreen || row->id == ScreenId::kCredits) {
      manager.openStartScreen(false);
      manager.createGame();
    }
    manager.closeDialog();
  }
  manager.openMessageDialog(QStringLiteral("A message"), QStringLiteral("The text of a message dialog."),
                            QStringLiteral("OK"), QString(), QString());
  if (!Shoot(window, folder, QStringLiteral("message_dialog"))) ++failures;
  manager.closeDialog();
  return failures;
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velkora 2"));
  QApplication::setOrganizationName(QStringLiteral("Quarnholt"));
  const QStringList args = QApplication::arguments();
  const bool road = args.size() == 5 && args.at(4) == QLatin1String("road");
  if (args.size() != 4 && !road) {
    fprintf(stderr, "usage: vkr_screenshots WIDTH HEIGHT OUTPUT_FOLDER [road]\n");
    return 2;
  }
  const int width = args.at(1).toInt();
  const int height = args.at(2).toInt();
  const QString folder = args.at(3);
  if (width < 640 || height < 480 || !QDir().mkpath(folder)) {
    fprintf(stderr, "vkr_screenshots: a window of at least 640 x 480 and a writable folder are needed\n");
    return 2;
  }
  bool haveStyle = false;
  const QString sheet = LoadSkinStyleSheet(FindDefaultSkinFolder(QApplication::applicationDirPath()), &haveStyle);
  if (haveStyle) app.setStyleSheet(sheet);
  SubscribeNewsToWorld();
  RegisterScreenGroups();

  int failures = 0;
  {
    Main window;
    window.show();
    window.init();
    ClearScreenHistory();
    // The window of the size asked for, whatever the settings say.
    window.setMinimumSize(width, height);
    window.setMaximumSize(width, height);
    window.resize(width, height);
    g_ScreenWidth = quint16(width);
    g_ScreenHeight = quint16(height);
    BaseScreen& manager = *window.screenManager();
    manager.setGeometry(0, 0, width, height);
    if (manager.upperArea) manager.upperArea->setGeometry(0, 0, width, kUpperAreaHeight);
    manager.closeDialog();
    if (road) {
      failures = WalkMainRoad(window, manager, folder);
    } else {
      failures = WalkCatalogue(window, manager, folder);
    }
  }
  ReleaseProgramObjects();
  if (failures) fprintf(stderr, "vkr_screenshots: %d pictures or steps failed\n", failures);
  return failures ? 1 : 0;
}
