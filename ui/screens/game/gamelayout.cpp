/*
 * Turns an XML layout into the positioned panels of the game screen and switches that screen
 * between its two views. LoadGameLayoutPlacements picks the document and ReadGameLayout reduces it
 * to names and positions. Each placement then goes to CreateGamePanel, which records what it
 * builds in a GamePanelSet, and ChangeGameView later reads that set. Document order carries
 * through to creation order, and with it to the stacking of the panels as sibling widgets.
 */
#include "ui/screens/game/gamelayout.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"

namespace {

// A decimal attribute; missing or not a number reads as 0.
int GameLayoutNumber(const QXmlStreamAttributes& attributes, const char* name) {
  bool ok = false;
  const int value = attributes.value(QLatin1String(name)).toString().trimmed().toInt(&ok);
  return ok ? value : 0;
}

// An unreadable file and a file without placements both give an empty list; `opened` tells the two
// apart for the caller's trace line.
QVector<GameLayoutPlacement> ReadGameLayoutFile(const QString& path, int windowWidth, bool* opened) {
  QFile file(path);
  *opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
  if (!*opened) return {};
  return ReadGameLayout(&file, windowWidth);
}

// Returns the concrete type, so that one expression can fill both the typed field in the set and
// the Module pointer.
template <typename Panel>
Panel* PlaceGamePanel(Panel* panel, int x, int y, bool shown) {
  panel->setGeometry(x, y, Panel::kWidth, Panel::kHeight);
  panel->setVisible(shown);
  return panel;
}

}  // namespace

// The resource lives in a static library: register it once, outside any namespace.
static void InitGameLayoutResource() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(gamelayout);
    return true;
  }();
  Q_UNUSED(registered);
}

QString GameLayoutFilePath() { return CustomOrShippedDataFile(QStringLiteral("database/gamescreen.xml")); }

QString GameLayoutBuiltInPath() { return QStringLiteral(":/gamelayout/gamescreen.xml"); }

// Both loops advance the same reader: the inner one goes on from the module's start tag to its end
// tag or its first fitting placement. Whatever is left of the module then passes through the outer
// loop, which skips it.
QVector<GameLayoutPlacement> ReadGameLayout(QIODevice* device, int windowWidth) {
  QVector<GameLayoutPlacement> placements;
  if (!device) return placements;
  QXmlStreamReader xml(device);
  while (!xml.atEnd() && !xml.hasError()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("module")) continue;
    if (xml.attributes().value(QLatin1String("type")) != QLatin1String("core")) continue;
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    while (!xml.atEnd() && !xml.hasError()) {
      xml.readNext();
      if (xml.isEndElement() && xml.name() == QLatin1String("module")) break;
      if (!xml.isStartElement()) continue;
      const QXmlStreamAttributes attributes = xml.attributes();
      // The first fit wins, not the best one. At width 1280, placements with res 1920, 1280, 1024
      // in this order give the second; with 1024 listed first, that one would be taken. A missing
      // res reads as 0 and so fits.
      if (xml.name() != QLatin1String("placement") || GameLayoutNumber(attributes, "res") > windowWidth) continue;
      placements.append({name, GameLayoutNumber(attributes, "xaxis"), GameLayoutNumber(attributes, "yaxis")});
      break;
    }
  }
  return placements;
}

bool IsGameLayoutUsable(const QVector<GameLayoutPlacement>& placements) {
  bool menu = false;
  bool strip = false;
  for (const GameLayoutPlacement& placement : placements) {
    menu = menu || placement.name == QLatin1String("gamemenubox");
    strip = strip || placement.name == QLatin1String("gametextboxsmall");
  }
  return menu && strip;
}

QVector<GameLayoutPlacement> LoadGameLayoutPlacements(int windowWidth) {
  const QString path = GameLayoutFilePath();
  bool opened = false;
  QVector<GameLayoutPlacement> placements = ReadGameLayoutFile(path, windowWidth, &opened);
  // A file that opens can still fall short, for instance when the res of each strip placement is
  // above windowWidth.
  if (opened && IsGameLayoutUsable(placements)) return placements;
  if (g_trace_mode) {
    TraceLog(opened ? QStringLiteral("Load Game Layout - %1 has no game menu or play-by-play strip for width %2, "
                                     "using the built-in layout")
                          .arg(path)
                          .arg(windowWidth)
                    : QStringLiteral("Load Game Layout - %1 not readable, using the built-in layout").arg(path));
  }
  // Has to come before the read: the ":/" path can be opened only once the resource is registered.
  InitGameLayoutResource();
  return ReadGameLayoutFile(GameLayoutBuiltInPath(), windowWidth, &opened);
}

Module* CreateGamePanel(QWidget* screen, const QString& name, int x, int y, int windowWidth, GamePanelSet& panels) {
  Module* created = nullptr;
  if (name == QLatin1String("boxscorebox")) {
    created = panels.boxScore = PlaceGamePanel(new BoxScoreBox(screen), x, y, true);
  } else if (name == QLatin1String("gamefieldbox")) {
    created = panels.rink = PlaceGamePanel(new GameFieldBox(screen), x, y, true);
  } else if (name == QLatin1String("playerstatsbox")) {
    created = panels.playerStats = PlaceGamePanel(new PlayerStatsBox(screen), x, y, false);
  } else if (name == QLatin1String("linesbox")) {
    created = panels.lines = PlaceGamePanel(new LinesBox(screen), x, y, true);
  } else if (name == QLatin1String("gametextboxsmall")) {
    created = panels.textSmall = PlaceGamePanel(new GameTextBoxSmall(screen), x, y, true);
  } else if (name == QLatin1String("highlightsbox")) {
    HighlightsBox* highlights = PlaceGamePanel(new HighlightsBox(screen), x, y, true);
    // Only a rink that already exists can be connected, so gamefieldbox belongs before
    // highlightsbox in the layout.
    if (panels.rink)
      QObject::connect(highlights, &HighlightsBox::showRinkFlags, panels.rink, &GameFieldBox::show_flags);
    created = panels.highlights = highlights;
  } else if (name == QLatin1String("gamemenubox")) {
    created = panels.menu = PlaceGamePanel(new GameMenuBox(screen), x, y, true);
  } else if (name == QLatin1String("statsbox")) {
    // The right edge may touch the window's edge but not pass it: with width 232 in a 1280 window,
    // x = 1048 is accepted and 1049 is not. A rejected panel leaves `created` null and is not
    // listed as loaded.
    if (x + StatsBox::kWidth <= windowWidth) created = panels.stats = PlaceGamePanel(new StatsBox(screen), x, y, true);
  } else if (name == QLatin1String("playerinfobox")) {
    if (x + PlayerInfoBox::kWidth <= windowWidth) {
      created = panels.playerInfo = PlaceGamePanel(new PlayerInfoBox(screen), x, y, true);
    }
  }
  if (created) panels.loaded.append(name);
  return created;
}

// View 2 is reached only from view 1 and only with a player-statistics panel, which is why the
// last call can use that pointer unchecked.
int ChangeGameView(int view, const GamePanelSet& panels) {
  const int next = view == 1 && panels.playerStats ? 2 : 1;
  if (panels.lines) panels.lines->show();
  if (panels.rink) panels.rink->setVisible(next == 1);
  if (panels.playerStats) panels.playerStats->setVisible(next == 2);
  if (panels.textSmall) panels.textSmall->show();
  if (panels.lines) panels.lines->updateLines();
  if (next == 2) panels.playerStats->updateBox();
  return next;
}
