#pragma once
#include "ui/screens/game/module.h"

class ComboBox;
class QCheckBox;
class QPushButton;

// The "CONTROLS" panel ("gamemenubox"): watch mode, speeds, User Advance and the game buttons.
class GameMenuBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 232;
  static constexpr int kHeight = 202;
  // The question that confirms simulating to the end of the game.
  static constexpr int kSimToEndQuestion = 14;

  explicit GameMenuBox(QWidget* parent);

  QPushButton* PlayButton() const { return playButton; }
  QPushButton* StopButton() const { return stopButton; }
  QPushButton* UserAdvanceButton() const { return userAdvanceButton; }
  QPushButton* EndGameButton() const { return endGameButton; }
  QPushButton* SimEndButton() const { return simEndButton; }
  QPushButton* SimPeriodEndButton() const { return simPeriodEndButton; }
  ComboBox* WatchModeBox() const { return watchModeBox; }
  ComboBox* PbpSpeedBox() const { return pbpSpeedBox; }
  ComboBox* ClockSpeedBox() const { return clockSpeedBox; }
  QCheckBox* UserAdvanceCheck() const { return userAdvanceCheck; }

  bool isUserAdvanceEnabled() const;

 signals:
  void openHomeScreen(bool fromHistory);
  void openHomeScreen();
  void StartGame();
  void updatePbpText();
  void updateHighlights();
  void setSpeedUp();
  void setSpeedDown();
  void finishGame();
  void openGameTacticScreen();
  void openGameLineupScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void simToEnd();
  void simToPeriodEnd();
  void changeView();
  void SetTurnBasedMode(bool on);
  void SetWatchMode(int mode);
  void SetPbpSpeed(int index);
  void SetClockSpeed(int index);
  void openQuestionDialog(int id);

 public slots:
  void createBox();
  void updateMenu() {}
  void SetWatchModeSlot(int mode);
  void ChangePbpSpeed(int index);
  void ChangeClockSpeed(int index);
  void SetTurnBased(bool on);
  void SimToEndSlot();
  // true: PLAY shown, STOP hidden; false the reverse.
  void changePlayButton(bool showPlay);
  // Game over: PLAY and STOP disabled, END GAME in SIM END's place; picks the three stars.
  void finishGameSlot();
  void setUserAdvanceDisabled(bool disabled);

 private:
  QPushButton* playButton = nullptr;
  QPushButton* stopButton = nullptr;
  QPushButton* userAdvanceButton = nullptr;
  QPushButton* endGameButton = nullptr;
  QPushButton* simEndButton = nullptr;
  QPushButton* simPeriodEndButton = nullptr;
  ComboBox* watchModeBox = nullptr;
  ComboBox* pbpSpeedBox = nullptr;
  ComboBox* clockSpeedBox = nullptr;
  QCheckBox* userAdvanceCheck = nullptr;
};
