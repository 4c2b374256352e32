#pragma once
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTreeWidget>
#include <QVector>

#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/table.h"

class CPlayer;
class QCheckBox;
class QDrag;
class QSignalMapper;

// The player list of nearly every screen: handed a list of players and a table kind, it lays
// out the kind's columns, fills one row per player of the page and sorts its own copy of the
// list by the clicked column's comparator pair. Screens set the fields directly, point
// g_TableIdColumn and g_DragIdColumn at the kind's id column (SetIdColumnGlobals) and then sort;
// they read a row's player through IndexOfItem and RecordOfItem.
class PlayerTable : public ColumnTable<CPlayer, PlayerFillContext> {
  Q_OBJECT

 public:
  explicit PlayerTable(QWidget* parent);

  const PlayerKind* KindOf(int kind) const override;

  // Header clicks sort the table; the table team becomes -1 (the selected team).
  void EnableHeaderSorting();
  // Clears and refills the rows of the current kind and page. Column 0 shows, by the mode: 0
  // the dressed icon, 1 a running number, any other value the injured-reserve days.
  void FillTable(quint16 mode, int split);
  // The sort a screen restores on every update: the header's indicator set to the last sort
  // of any record table, and the table sorted by it.
  void RestoreLastSort();
  // Each state change of the box emits the training signal of the group (0 mental, 1 physical,
  // 2 offensive, 3 defensive, 4 goalie) with the person id, once control is back in the event
  // loop: the slot's refill deletes the box.
  void MapTrainingBox(QCheckBox* box, int group, int person);

  quint16 column0Mode = 0;
  quint8 nameTagFlag = 0;      // the name cells carry the team tag
  int statisticsLeague = -1;   // league id of the statistics kinds; -1 none
  int lastClickedColumn = -1;  // column under the cursor at the last left click
  int tableTeam = -1;          // team the table is seen from; -1 the selected team
  int page = -1;               // page of 100 rows; -1 all rows
  int season = -1;             // season whose team history gives the league; -1 the current
  quint8 teamColoredHeader = 1;
  QList<CPlayer*> players;  // the rows, in display order: the table's own copy
  TableDragState drag;
  QPixmap dragPicture;  // 180 x 20, the dragged player's name
  QString tooltipHeaderText;
  int statisticsSplit = 0;  // 1 regular season, 4 pre-season, 5 playoffs

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void ClosePlayerPopup();
  void dragStarted(int player);
  void changeMentalTraining(QString player);
  void changePhysicalTraining(QString player);
  void changeOffensiveTraining(QString player);
  void changeDefensiveTraining(QString player);
  void changeGoalieTraining(QString player);

 public slots:
  void prepareTooltip(int column);
  // Sorts the list by the column's comparator for the header's indicator (a column without a
  // pair keeps the order), records the sort in g_LastSortColumn and g_LastSortAscending and
  // refills.
  void customSortByColumn(int column);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // Runs a drag that is ready to start.
  virtual void RunDrag(QDrag* drag);

  void BeginKind(const PlayerKind& kind) override;
  void LayOutColumns(const QList<int>& widths, const QStringList& labels) override;
  void FinishRow(const PlayerKind& kind, QTreeWidgetItem& item, const CPlayer& player,
                 const PlayerFillContext& fill) override;

 private:
  QSignalMapper* trainingMappers[5] = {};  // made at the first training box
};

// The lineup kind of the "Info" view for the main window's width: wide from 1280 pixels
// (31, in a game 42), else narrow (32, in a game 43).
int GetLineupInfoKind(bool gameLineup);
