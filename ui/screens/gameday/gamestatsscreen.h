#pragma once
#include "ui/shell/screenbase.h"

class CGame;
class CTeam;
class Header;
class Table;

// The STATS tab of a live game: the two clubs compared in 13 rows, the away club's figure on the
// left and the home club's on the right, as the game stood when the screen was built.
class GameStatsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameStats;

  explicit GameStatsScreen(QWidget* parent);
  ~GameStatsScreen() override;

  void SaveToHistory() override;

  Table* statsTable() const { return table; }

 signals:
  void openGameScreen();
  void openGameTacticScreen();
  void openGameLineupScreen();
  void openGameStatsScreen();
  void openGameReportScreen();

 public slots:
  void updateScreen() override;

 private:
  int teamIndex;  // the selected team when the screen was built: the tab row's colours
  Header* header = nullptr;
  Table* table = nullptr;
  CGame* game = nullptr;
  CTeam* homeTeam = nullptr;
  CTeam* awayTeam = nullptr;
};
