#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;
class QWidget;
class Module;
class BoxScoreBox;
class GameFieldBox;
class PlayerStatsBox;
class LinesBox;
class GameTextBoxSmall;
class HighlightsBox;
class GameMenuBox;
class StatsBox;
class PlayerInfoBox;

// One panel of the game-screen layout chosen for a window width.
struct GameLayoutPlacement {
  QString name;
  int x = 0;
  int y = 0;
};

// Path of the layout file: "database/gamescreen.xml" of the custom data folder when it holds one,
// else the shipped copy in the data folder.
QString GameLayoutFilePath();
// Resource path of the built-in copy of the shipped layout.
QString GameLayoutBuiltInPath();

// Reads a layout document: per core module the first placement whose res is not greater than
// windowWidth, in document order. A document that ends or breaks inside a module ends there.
QVector<GameLayoutPlacement> ReadGameLayout(QIODevice* device, int windowWidth);

// Whether the placements hold the game menu and the play-by-play strip.
bool IsGameLayoutUsable(const QVector<GameLayoutPlacement>& placements);

// The placements of the layout file for windowWidth. A missing or unreadable file, or one
// without game menu or strip at this width, falls back to the built-in copy (with a trace line).
QVector<GameLayoutPlacement> LoadGameLayoutPlacements(int windowWidth);

// The panels of one game screen, one reference per kind (the last created of a kind).
struct GamePanelSet {
  BoxScoreBox* boxScore = nullptr;
  GameFieldBox* rink = nullptr;
  PlayerStatsBox* playerStats = nullptr;
  LinesBox* lines = nullptr;
  GameTextBoxSmall* textSmall = nullptr;
  HighlightsBox* highlights = nullptr;
  GameMenuBox* menu = nullptr;
  StatsBox* stats = nullptr;
  PlayerInfoBox* playerInfo = nullptr;
  QStringList loaded;  // kind names in creation order
};

// Creates the panel of kind `name` on `screen` at (x, y) with the kind's size, shows or hides it,
// records it in `panels` and makes its panel-to-panel connections (highlights to an existing rink).
// Returns null for a name that creates nothing ("gametextbox" included: no such panel is built).
Module* CreateGamePanel(QWidget* screen, const QString& name, int x, int y, int windowWidth, GamePanelSet& panels);

// CHANGE VIEW: the rink view (1) and the player-statistics view (2) alternate; without a
// player-statistics panel the screen stays in view 1. Shows and hides the panels of the new view,
// refreshes the lines (and the player statistics in view 2) and returns the new view.
int ChangeGameView(int view, const GamePanelSet& panels);
