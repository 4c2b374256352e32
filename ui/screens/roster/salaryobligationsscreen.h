#pragma once
#include <QVector>

#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class CTeam;
class Header;
class Table;
class QTreeWidgetItem;
struct ObligationRow;

// The selected team's contract commitments over the coming ten seasons, player by player in
// salaries or cap hits, with the totals of each position group, the charges, the franchise's
// players elsewhere and the cap room.
class SalaryObligationsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSalaryObligations;
  static constexpr int kIdColumn = 14;  // the row's player index; -1 on a total row
  static constexpr int kSeasonColumns = 10;

  explicit SalaryObligationsScreen(QWidget* parent);
  SalaryObligationsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~SalaryObligationsScreen() override;

  void SaveToHistory() override;

  qint32 teamIndex = -1;  // the team shown; taken again from g_SelectedTeam at every refresh
  quint16 view = 0;       // 0 salaries, 1 cap hits; the screen manager reads and writes it
  int rememberedRow = 0;

  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  Table* table = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openStaffScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
  void SetColumns();
  void AddPlayerRow(const ObligationRow& row, bool restrictedRules);
  // A total or summary row: the name left, the amounts of the visible seasons right, all in
  // team-colour labels.
  void AddTotalRow(const QString& name, const QVector<qint64>& amounts, CTeam* team);
};
