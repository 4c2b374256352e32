#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class QMenu;
class QTreeWidgetItem;
class Table;

// The general-manager posts open to the human manager, one row per team: a left click on the
// logo opens the team's home, any other click the menu that applies for the post ("Take Over
// Team" for a commissioner); an employed manager gets no menu. Its history constructor ignores
// the entry.
class JobOffersScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kJobOffers;
  static constexpr int kTeamColumn = 5;  // hidden: the row's team index

  explicit JobOffersScreen(QWidget* parent);
  JobOffersScreen(const CHistoryEntry& entry, QWidget* parent);
  ~JobOffersScreen() override;

  void SaveToHistory() override;

  Table* table = nullptr;
  QMenu* contextMenu = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openManagerOptionsScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int message);
  void openTeamHomeScreen(bool fromHistory);
  void openApplyForJobScreen(bool fromHistory);
  void openHomeScreen(bool fromHistory);
  void openApplyForJobDialog();
  void ReloadTeamLeaueMenu();

 public slots:
  void updateScreen() override;
  // A table click: `column` is the tables' button code, 0 for the left button.
  void OpenTeamSlot(QTreeWidgetItem* item, int column);
  // Rebuilds the menu for the manager and opens it at the cursor; empty, it stays shut.
  void openContextMenu();
  void apply_slot();
  void take_over_slot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlacePanel();

  BackgroundLabel* panel = nullptr;
};
