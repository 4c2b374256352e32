#pragma once
#include <memory>

#include "ui/shell/screenbase.h"
#include "world/teams/teamtypes.h"

class CGame;
class CTeam;
class QLabel;
class QPushButton;
class TacticSettingsEditor;
class TacticsPanels;
class ZoneBoard;

// The TACTICS tab of a live game: the manager's side of the running game's tactics in the engine
// (each unit's choices and ice-time targets, its zones on the rink, the pull-goalie times and shot
// targeting) and the players of the shown unit. Every change goes into the engine at once and
// lasts for this game only, until the engine applies a tactic template to the side.
class GameTacticsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameTactics;

  explicit GameTacticsScreen(QWidget* parent);
  ~GameTacticsScreen() override;

  void SaveToHistory() override;

  TacticSettingsEditor* Editor() const { return editor; }
  ZoneBoard* Board() const { return board; }
  // The engine side the screen shows and edits: 1 home, 0 away.
  int Side() const { return side; }
  // Whether the manager's club, its league and the league's rules were found in a running game;
  // without them the boxes stay empty.
  bool HasGame() const { return game != nullptr; }
  // The link (0..4: left, centre, right, left defence, right defence) and ratings labels of the
  // selected-line box.
  QLabel* LineLink(int column) const;
  QLabel* LineRatings(int column) const;
  QPushButton* Tab(int tab) const { return tab >= 0 && tab < tabs.size() ? tabs.at(tab) : nullptr; }

 signals:
  void openGameScreen();
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void OpenPlayerPopup(int player, bool retired, bool offset);
  void ClosePlayerPopup();
  void openLabelLink(QString link);

 public slots:
  void updateScreen() override;
  void OpenPlayerPopupSlot(int player, bool retired = false);

 private:
  // The club, its game in the engine and its league's game minutes; false when one is missing.
  bool FindGame();
  void ShowContent(bool shown);

  int teamIndex = -1;
  CTeam* team = nullptr;
  CGame* game = nullptr;
  int side = 0;
  int gameMinutes = 60;
  TacticSettings shown = {};  // the side's engine values the controls were last filled from
  std::unique_ptr<TacticsPanels> panels;
  TacticSettingsEditor* editor = nullptr;
  ZoneBoard* board = nullptr;
  QList<QPushButton*> tabs;
};
