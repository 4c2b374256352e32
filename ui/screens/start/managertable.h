#pragma once
#include "ui/widgets/tables/table.h"

class CPersonal;
class QTreeWidgetItem;

// The manager table of the running game's manager dialogs: NAME and TEAM, one row per human
// manager in personnel order, and an undisplayed third column with his personnel id.
class ManagerTable : public Table {
  Q_OBJECT

 public:
  explicit ManagerTable(QWidget* panel);

  // Clears and refills the rows; the name of `highlighted` is drawn in the selection colour.
  void Fill(const CPersonal* highlighted);
  // The column under the mouse release that emits itemClicked: the table reports the button in
  // the column argument (0 left, 1 any other), this the cell. -1 outside a mouse release.
  int clickedColumn() const { return m_releaseColumn; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int m_releaseColumn = -1;
};

// The human manager of a row; null when the row's id names none.
CPersonal* ManagerOfRow(const QTreeWidgetItem* item);
// The column a click on a row counts for: a click of another button than the left one counts
// for the TEAM column, a left click for the cell it hit.
int ClickedManagerColumn(const ManagerTable* table, int column);
