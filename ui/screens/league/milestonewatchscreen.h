#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class Header;
class QLabel;
class QTreeWidgetItem;
class Table;
struct MilestoneCategory;
struct MilestoneHit;

// The players of the current league near a round career figure in it, skaters or goalies by
// view: each category's title row, then its players with the milestone, the current total and
// what is still needed. The screen manager fills it once it is shown.
class MilestoneWatchScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kMilestoneWatch;
  static constexpr int kIdColumn = 7;

  explicit MilestoneWatchScreen(QWidget* parent);
  MilestoneWatchScreen(const CHistoryEntry& entry, QWidget* parent);
  ~MilestoneWatchScreen() override;

  void SaveToHistory() override;

  int leagueIndex = 0;
  quint16 view = 0;  // 0 skaters, else goalies; the screen manager reads and writes it

  QLabel* panel = nullptr;
  Table* table = nullptr;  // "NoHover"
  Header* header = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
  void setSkater();
  void setGoalies();
  // A "Team#<index>" link opens that team's active roster; other links are ignored.
  void openLabelLinkSlot(QString link);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void AddCategoryRow(const MilestoneCategory& category);
  void AddPlayerRow(const MilestoneCategory& category, const MilestoneHit& hit);
};
