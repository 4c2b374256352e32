#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The players of the current league, by list mode. A titled page until its content is built.
class LeagueRosterScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 36;

  LeagueRosterScreen(QWidget* parent, int listMode);
  LeagueRosterScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueRosterScreen() override;

  void SaveToHistory() override;

  qint32 listMode = 0;  // the player list shown; the screen manager reads and writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openRosterScreen(bool fromHistory, int mode);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
