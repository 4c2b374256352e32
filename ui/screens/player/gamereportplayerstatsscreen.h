#pragma once
#include "ui/screens/player/playerpages.h"

class QPushButton;

// The selected player's profile during a live game, shown in place of the game: the profile's
// pages below a row of eight tabs and "RETURN TO GAME". It leaves no history entry and drives no
// top-bar action; its links lead nowhere.
class GameReportPlayerstatsScreen : public PlayerPagesScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameReportPlayerstats;
  // The tab texts in row order and the page each one shows.
  static constexpr int kTabCount = 8;
  static const int kTabPages[kTabCount];

  explicit GameReportPlayerstatsScreen(QWidget* parent);
  ~GameReportPlayerstatsScreen() override;

  void SaveToHistory() override;

  QPushButton* returnButton = nullptr;
  QPushButton* tabs[kTabCount] = {};
  // The styles of a tab that is not the current page's (and of "RETURN TO GAME") and of the
  // current page's tab, fixed at building in the colours of the player then shown.
  QString inactiveTabStyle;
  QString activeTabStyle;

 signals:
  void openGameScreen();

 public slots:
  void updateScreen() override;
  void openProfileSlot();
  void openRatingsSlot();
  void openScoutingSlot();
  void openContractSlot();
  void openSeasonStatsSlot();
  void openGameByGameStatsSlot();
  void openCareerStatsSlot();
  void openHistorySlot();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Shows `shown` with its tab in the active style.
  void OpenPage(int shown);
};
