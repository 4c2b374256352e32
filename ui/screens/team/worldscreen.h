#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class QResizeEvent;
class QTreeWidgetItem;
class Table;

// Every nation of the world in one table: continent, population, IIHF membership, and the full
// leagues, active teams and players in play that the world holds for it. The counts are taken once
// when the screen is built; a refresh only fills the table again.
class WorldScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kWorld;
  static constexpr int kIdColumn = 9;  // the nation id, beyond the visible columns

  explicit WorldScreen(QWidget* parent);
  // The entry is not read: the screen keeps no state between visits.
  WorldScreen(const CHistoryEntry& entry, QWidget* parent);
  ~WorldScreen() override;

  void SaveToHistory() override;
  static void CountWorldNationTotals();

  Table* table = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();

 public slots:
  void updateScreen() override;
  // A nation opens nothing.
  void OpenNationSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  BackgroundLabel* panel = nullptr;
};
