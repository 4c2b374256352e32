/*
 * Shows the human managers as rows of name and team and leads from a clicked row back to its
 * record. Filling stores each manager's personnel list index in a hidden column, which the row
 * lookup reads later, so rows must be refilled once that list's order changes. The mouse handler
 * notes the column under the cursor for the click handling.
 */
#include "ui/screens/start/managertable.h"

#include <QColor>
#include <QMouseEvent>

#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kIdColumn = 2;
const QColor kSelectedNameColor(0x00, 0x33, 0xCC);

}  // namespace

ManagerTable::ManagerTable(QWidget* panel) : Table(panel) {
  auto* header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  setHeader(header);
  connect(header, &Header::changeEnter, this, &Table::prepareTooltip);
  setObjectName(QStringLiteral("alternate_row_color"));
  setGeometry(30, 65, panel->width() - 65, 300);
  setUniformRowHeights(true);
  setIconSize(QSize(70, 15));
  setSortingEnabled(false);
  setColumnCount(kIdColumn + 1);
  SetTableColumns(this, {-200, 200, 0}, {tr("NAME"), tr("TEAM"), QString()});
  hideColumn(kIdColumn);
  setHeaderStyle();
}

void ManagerTable::Fill(const CPersonal* highlighted) {
  BeginFill();
  for (int i = 0; i < g_PersonalList.size(); ++i) {
    const CPersonal* person = g_PersonalList.at(i);
    if (!person || !person->humanManager) continue;
    const CTeam* team = GetTeamByIndex(person->GetTeamIndex());
    auto* item = new TableItem(this);
    item->setText(0, person->GetFullName());
    item->setText(1, team ? team->GetFullName(-1) : QStringLiteral("-"));
    // This is the position in the personnel list, not the row: managers at positions 4 and 9 fill
    // rows 0 and 1 but store 4 and 9.
    item->setData(kIdColumn, Qt::DisplayRole, i);
    item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    if (person == highlighted) item->setForeground(0, kSelectedNameColor);
  }
  EndFill();
}

void ManagerTable::mouseReleaseEvent(QMouseEvent* event) {
  // Set before the base handler because Qt emits itemClicked from inside it; the reset afterwards
  // keeps a later caller from seeing an old column.
  m_releaseColumn = columnAt(event->pos().x());
  Table::mouseReleaseEvent(event);
  m_releaseColumn = -1;
}

CPersonal* ManagerOfRow(const QTreeWidgetItem* item) {
  if (!item) return nullptr;
  bool valid = false;
  const int index = item->data(kIdColumn, Qt::DisplayRole).toInt(&valid);
  CPersonal* manager = valid ? GetPersonalByIndex(index) : nullptr;
  return manager && manager->humanManager ? manager : nullptr;
}

int ClickedManagerColumn(const ManagerTable* table, int column) {
  // A reported column 0 gives way to a noted column above 0: 0 with 1 noted yields 1, 0 with -1
  // noted stays 0.
  if (column != 0) return 1;
  return table && table->clickedColumn() > 0 ? table->clickedColumn() : 0;
}
