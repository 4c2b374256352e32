#pragma once
#include <QPointer>

#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/shell/screenbase.h"

class CGame;
class CTeam;
class QScrollArea;

// The box score of the running game: the engine's game and the players' current lines; a row
// opens the player's in-game profile and the club links lead nowhere.
class ScrollBoxGameLabel : public ScrollBoxLabel {
  Q_OBJECT

 public:
  explicit ScrollBoxGameLabel(QWidget* parent);

 signals:
  void openGameReportPlayerstatsScreen();

 public slots:
  void OpenPlayerSlot(QTreeWidgetItem* item, int column) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The BOX SCORE tab of a live game, below the in-game tab row. It shows the game as it stood
// when built.
class GameReportScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameReport;

  explicit GameReportScreen(QWidget* parent);
  ~GameReportScreen() override;

  void SaveToHistory() override;

  ScrollBoxGameLabel* boxScoreLabel() const;
  QScrollArea* area() const;

 signals:
  void openGameScreen();
  void openGameTacticScreen();
  void openGameLineupScreen();
  void openGameStatsScreen();
  // Its own tab's signal: the tab is disabled and the screen manager leaves it unconnected.
  void openGameReportScreen();
  void openGameReportPlayerstatsScreen();

 public slots:
  void updateScreen() override;

 private:
  int teamIndex;  // the selected team when the screen was built: the tab row's colours
  CGame* game = nullptr;
  CTeam* homeTeam = nullptr;
  CTeam* awayTeam = nullptr;
  QPointer<ScrollBoxGameLabel> boxScore;
  QPointer<QScrollArea> scrollArea;
  int gameNumber = -1;
  int leagueIndex = -1;
  int availableHeight = 0;
};
