#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class CTeam;
class QResizeEvent;

// The money of the selected club on one page of nine panels: budget and ranks, owner, market,
// budget room, the money left for free agents, expenses, cap position, arena takings and TV money.
// It only shows; every fill rewrites every value label.
class FinanceScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kFinance;
  static constexpr int kPanelCount = 9;

  explicit FinanceScreen(QWidget* parent);
  FinanceScreen(const CHistoryEntry& entry, QWidget* parent);
  ~FinanceScreen() override;

  void SaveToHistory() override;

  // The panels in the order summary, owner, general, budget, funds, expenses, cap, arena, TV.
  BackgroundLabel* panel(int n) const { return panels[n]; }
  int teamIndex = -1;  // the club shown
  CTeam* team = nullptr;

 signals:
  void openHelpPage(int page);
  void openStaffScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openSalaryObligationsScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlacePanels();
  void SetText(const char* name, const QString& text);
  void SetMoney(const char* name, qint64 amount);
  // Money coloured green above 0 and red below, in the skin's colour at 0.
  void SetColoured(const char* name, qint64 amount, bool green = true, bool red = true);

  BackgroundLabel* panels[kPanelCount] = {};
};
