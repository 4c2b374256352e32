#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class QTreeWidgetItem;
struct HallOfFameRow;

// The hall of fame: its inducted skaters or goalies (a page each; the builders' page lists
// nobody) with their career regular-season totals. A click on a row opens that retired
// player's profile.
class HofScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kHof;
  static constexpr int kIdColumn = 26;  // the row's retired-player index, beyond the shown columns

  explicit HofScreen(QWidget* parent);
  // The saved state [page, current row].
  HofScreen(const CHistoryEntry& entry, QWidget* parent);
  ~HofScreen() override;

  void SaveToHistory() override;

  quint16 view = 0;    // the page: 0 skaters, 1 goalies, 2 builders; the screen manager reads and writes it
  int currentRow = 0;  // the row last clicked; the fill scrolls to it
  HistoryTable main;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
  void setSkater();
  void setGoalie();
  void setBuilder();
  // A left click (column 0) on a row opens the row's retired player on his first page.
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
  void setPage(quint16 page);
  void addRow(const HallOfFameRow& row, bool skater);
};
