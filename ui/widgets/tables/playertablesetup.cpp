/*
 * Builds a player table with the header it sorts by, and moves a split chooser to the split on
 * show.
 */
#include "ui/widgets/tables/playertablesetup.h"

#include <QSize>

PlayerTable* NewPlayerTable(QWidget* screen, QWidget* parent, Header*& header, int split, int iconHeight) {
  header = new Header(screen);
  header->setObjectName(QStringLiteral("Header"));
  auto* table = new PlayerTable(parent);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setHeader(header);
  table->EnableHeaderSorting();
  table->statisticsSplit = split;
  table->setIconSize(QSize(70, iconHeight));
  QObject::connect(header, &Header::changeEnter, table, &PlayerTable::prepareTooltip);
  return table;
}

void ShowSplitBox(QComboBox& box, bool shown, int split) {
  box.setVisible(shown);
  // findData gives -1 for a split the box doesn't list, so the old choice stays; setCurrentIndex
  // doesn't emit activated.
  const int index = box.findData(split);
  if (index >= 0) box.setCurrentIndex(index);
}
