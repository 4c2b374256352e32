#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class CTeam;
class QRect;
class QScrollArea;
class QTreeWidgetItem;
class Table;
struct TeamTransfers;

// The league-wide summary of player movements: for every active team of the selected team's
// league a box with the players it added and lost through free agency and trades in the last 90
// days, and beside the boxes the teams ranked by the value they gained.
class TransferSummaryScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTransferSummary;
  static constexpr int kBoxHeight = 180;

  explicit TransferSummaryScreen(QWidget* parent);
  TransferSummaryScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TransferSummaryScreen() override;

  void SaveToHistory() override;
  // A refresh keeps the boxes where the user scrolled them.
  void refreshFromWorld() override;

  // A team's box as the last update found it, by index, for the boxes built as they come into view.
  struct BoxRow {
    qint32 player = -1;
    bool trade = false;
    double stars = 0.0;
  };
  struct Box {
    qint32 team = -1;
    QList<BoxRow> added, lost;
    int addedValue = 0;
    int lostValue = 0;
    QLabel* background = nullptr;  // holds the box's labels and, once built, its tables
    Table* addedTable = nullptr;
    Table* lostTable = nullptr;
  };

  // Builds the tables of the boxes in view of the box area.
  void BuildBoxesInView();
  // Every box's tables (for a whole picture).
  void BuildAllBoxes();

  int team = -1;
  int teamsTableRow = 0;  // row of the teams table brought into view after an update
  int boxScroll = 0;      // vertical scroll position of the box area
  QScrollArea* boxArea = nullptr;
  QLabel* content = nullptr;  // carries the team boxes; the box area's widget
  Table* teamsTable = nullptr;
  BackgroundLabel* leftPanel = nullptr;
  BackgroundLabel* rightPanel = nullptr;
  QList<Box> boxes;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openRosterScreen(bool fromHistory, int mode);

 public slots:
  void updateScreen() override;
  // Team links of the teams table: "Team#<index>" opens that team's roster.
  void openLabelLinkSlot(QString link);
  // Player links ("player#<index>").
  void open_label_link(QString link);
  // A left click on a box row (button 0, as the tables report it) opens its player's profile.
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlacePanels();
  void AddBox(const TeamTransfers& transfers, int top, int boxWidth);
  void BuildBox(Box& box);
  Table* NewMovesTable(QWidget* parent, const QRect& place, CTeam* shown, const QString& title,
                       const QList<BoxRow>& rows, int value);
  void FillTeamsTable(const QList<TeamTransfers>& teams, const QList<int>& ranking, CTeam* managerTeam);
  void StoreBoxScroll();
};
