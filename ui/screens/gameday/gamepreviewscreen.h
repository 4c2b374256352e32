#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class Table;

// The preview between the set-up of a live game and the game itself: the two clubs, their
// rankings and meetings, starting goalies, star players, game facts and lines. Its continue
// button starts the game.
class GamePreviewScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGamePreview;

  explicit GamePreviewScreen(QWidget* parent);
  ~GamePreviewScreen() override;

  void SaveToHistory() override;

  int shownTeam = -1;
  Table* headToHeadTable = nullptr;
  Table* gameFactsTable = nullptr;
  BackgroundLabel* gamePreviewPanel = nullptr;
  BackgroundLabel* rankingsPanel = nullptr;
  BackgroundLabel* headToHeadPanel = nullptr;
  BackgroundLabel* startingGoaliesPanel = nullptr;
  BackgroundLabel* starPlayersPanel = nullptr;
  BackgroundLabel* gameFactsPanel = nullptr;
  BackgroundLabel* awayForwardsPanel = nullptr;
  BackgroundLabel* awayDefencePanel = nullptr;
  BackgroundLabel* homeForwardsPanel = nullptr;
  BackgroundLabel* homeDefencePanel = nullptr;

 signals:
  void openGameScreen();

 public slots:
  // Fills every label and both tables from the game set up in the engine
  // (gamepreviewcontents.cpp).
  void updateScreen() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
};
