#pragma once
#include <QtGlobal>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class HomescreenLabel;
class PlayerContextMenu;

// The human manager's office: seven dashboard panels whose contents the settings record names.
// The panels fill themselves; the screen lays them out, refreshes them, passes their requests on
// and shifts the player pop-up's anchor from panel to screen coordinates.
class HomeScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kHome;
  static constexpr int kPanelCount = 7;

  explicit HomeScreen(QWidget* parent);
  HomeScreen(const CHistoryEntry& entry, QWidget* parent);
  ~HomeScreen() override;

  void SaveToHistory() override;

  // The panel of number n (1 to 7); null outside.
  HomescreenLabel* panel(int n) const { return n >= 1 && n <= kPanelCount ? m_panels[n - 1] : nullptr; }

  quint16 managerIndex = 0xFFFF;  // the human manager when the screen was built
  PlayerContextMenu* contextMenu = nullptr;
  int newsRow = 0;    // view state kept in the history
  int waiverRow = 0;  // view state kept in the history

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openOfferContractScreen(bool fromHistory);
  void openReportScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openManagerOptionsScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int message);
  void openJobOffersScreen(bool fromHistory);
  void UpdateUpperArea();
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openApplyForJobScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openSelectGmDialog(bool required);
  void openApplyForJobDialog();
  void openFinanceScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void openRosterScreen(bool fromHistory, int mode);
  void openStandingsScreen(bool fromHistory, int view);
  void openLeagueStatsScreen(bool fromHistory, int view);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openTransferCenterScreen(bool fromHistory, bool refreshTables);

 public slots:
  void updateScreen() override;
  void openStandingsSlot();
  void openScheduleSlot();
  void openPlayerContextMenu();
  void OpenPlayerPopupSlotTwo(int player, bool retired);
  void OpenPlayerPopupSlotTwo(int player);
  void OpenPlayerPopupSlotThree(int player, bool retired);
  void OpenPlayerPopupSlotThree(int player);
  void OpenPlayerPopupSlotFour(int player, bool retired);
  void OpenPlayerPopupSlotFour(int player);
  void OpenPlayerPopupSlotFive(int player, bool retired);
  void OpenPlayerPopupSlotFive(int player);
  void OpenPlayerPopupSlotSix(int player, bool retired);
  void OpenPlayerPopupSlotSix(int player);
  void OpenPlayerPopupSlotSeven(int player, bool retired);
  void OpenPlayerPopupSlotSeven(int player);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void PlaceOnContentArea();
  void ConnectPanel(HomescreenLabel* panel, int n);
  // Moves the pop-up anchor by (dx, dy) and passes the request on.
  void ShiftPopup(int player, bool retired, int dx, int dy);
  // True while the manager of the build is the active human manager.
  bool HasManager() const;
  // Panels 6 and 7 lie beyond the right edge of a window narrower than 1280 pixels.
  static bool IsNarrowWindow();
  int W(int n) const;  // width of panel n
  int H(int n) const;  // height of panel n

  HomescreenLabel* m_panels[kPanelCount] = {};
};
