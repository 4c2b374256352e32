#pragma once
#include <QUrl>

#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's home page. A titled page until its content is built.
class LeagueHomeScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHome;

  explicit LeagueHomeScreen(QWidget* parent);
  LeagueHomeScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHomeScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLabelLink(QUrl link);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openTeamHomeScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openDraftScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openTradeOfferScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
