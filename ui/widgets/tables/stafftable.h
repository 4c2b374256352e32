#pragma once
#include <QList>
#include <QString>
#include <QTreeWidget>

#include "ui/widgets/tables/columntable.h"
#include "ui/widgets/tables/staffcomparators.h"
#include "ui/widgets/tables/table.h"

class CPersonal;
class PersonnelTable;

// What a staff sort knows: nothing beyond the two staff members.
struct StaffSortContext {};

struct StaffKindData {
  bool scoutsOnly;    // rows for scouts alone; the nation as the cell's icon
  bool rowRegisters;  // the kind sets the row-sort registers
  int rankingLeague;  // the career rankings: -1 every league, 0 the current league; -2 no ranking
};

// What a fill knows besides the row's staff member.
struct StaffFillContext : ColumnFillBase {
  using Sort = StaffSortContext;
  static constexpr const char* kTextContext = "PersonnelTable";
  using KindData = StaffKindData;
  static int IdOf(const CPersonal& staff);
  static CPersonal* RecordAt(int index);

  PersonnelTable* table = nullptr;
  bool iconFlag = false;  // the nation as the cell's icon rather than a label
  // The career rankings: the league whose lines count (-1 every league) and the summary of the
  // row being written, taken at its first cell.
  int rankingLeague = -1;
  mutable const CPersonal* summarised = nullptr;
  mutable StaffRecordSummary summary;
};

using StaffColumn = ColumnRow<CPersonal, StaffFillContext>;
using StaffKind = ColumnKind<CPersonal, StaffFillContext>;

// The staff list of the staff, scouting and staff-market screens and of the career rankings:
// handed a list of staff members and a table kind (0 info, 1 scouting, 2 coaching wide, 3
// coaching narrow, 4 the current league's career ranking, 5 scout assignments, 7 the general
// managers' ranking over every league), it lays out the kind's columns, fills one row per staff
// member (kind 5: per scout; kinds 4 and 7: per staff member with games in the counted lines)
// and sorts its own copy of the list by the clicked column's comparator pair. Every row holds
// the staff member's person id in a hidden column (IdColumn): 13 in kinds 0 to 3, 9 in kind 5,
// 26 in kinds 4 and 7. Kinds 4, 5 and 7 empty g_StaffBrowseList before they fill.
class PersonnelTable : public ColumnTable<CPersonal, StaffFillContext> {
  Q_OBJECT

 public:
  explicit PersonnelTable(QWidget* parent);

  const StaffKind* KindOf(int kind) const override;

  // Header clicks sort the table.
  void EnableHeaderSorting();
  // Clears and refills the rows of the current kind from the list, in list order.
  void FillTable();
  // The header's indicator set to the last sort of any record table, and the table sorted by it.
  void RestoreLastSort();

  QList<CPersonal*> staff;  // the rows, in display order: the table's own copy
  QString firstColumnText;  // header of column 0 in kinds 0 to 3
  quint8 teamColoredHeader = 1;
  int page = -1;  // kept for the screens; every staff member is shown
  TableDragState drag;
  QString tooltipHeaderText;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void ClosePlayerPopup();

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

  void BeginKind(const StaffKind& kind) override;
  void LayOutColumns(const QList<int>& widths, const QStringList& labels) override;
  bool Shows(const StaffKind& kind, const CPersonal& staff) const override;
};
// The birthplace text of the info kind: "City, ST" for a city in the United States or Canada,
// the city alone elsewhere, " " for no city.
QString GetStaffBirthplaceText(const CPersonal& staff);
// The scouting region, else the scouting state, else "-".
QString GetStaffScoutingAreaText(const CPersonal& staff);
