#pragma once
#include <QList>
#include <QString>

#include "ui/widgets/tables/columntable.h"
#include "ui/widgets/tables/table.h"

class CTeam;

// What a team sort knows: nothing beyond the two teams.
struct TeamSortContext {};

// What a fill knows besides the row's team.
struct TeamFillContext : ColumnFillBase {
  using Sort = TeamSortContext;
  static constexpr const char* kTextContext = "TeamTable";
  using KindData = int;  // unused
  static int IdOf(const CTeam& team);
  static CTeam* RecordAt(int index);
};

using TeamTableColumn = ColumnRow<CTeam, TeamFillContext>;
using TeamTableKind = ColumnKind<CTeam, TeamFillContext>;

// The team statistics of the league statistics screen: handed a list of teams and a kind (0
// team statistics, 17 columns; 1 special teams, 11 columns), it writes one row per team in list
// order and a closing "Total" row, and sorts its own copy of the list by the clicked column's
// comparator pair. Every row holds the team id in the hidden column 24, the total row -1.
class TeamTable : public ColumnTable<CTeam, TeamFillContext> {
  Q_OBJECT

 public:
  static constexpr int kIdColumn = 24;

  explicit TeamTable(QWidget* parent);

  const TeamTableKind* KindOf(int kind) const override;

  // Header clicks sort the table.
  void EnableHeaderSorting();
  // Clears and refills the rows of the current kind from the list, then the total row; another
  // kind leaves the table empty.
  void FillTable();

  QList<CTeam*> teams;  // the rows, in display order: the table's own copy
  int page = -1;        // kept for the screens; every team is shown
  QString tooltipHeaderText;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();

 public slots:
  void prepareTooltip(int column);
  // Sorts the list by the column's comparator for the header's indicator (a column without a
  // pair keeps the order), records the sort in g_LastSortColumn and g_LastSortAscending and
  // refills.
  void customSortByColumn(int column);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void LayOutColumns(const QList<int>& widths, const QStringList& labels) override;

 private:
  void AppendTotalRow(const TeamTableKind& kind);
};
