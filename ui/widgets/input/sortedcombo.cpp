/*
 * Sorts a combo's items by putting a sorting proxy between the combo and its own model.
 */
#include "ui/widgets/input/sortedcombo.h"

#include <QComboBox>
#include <QSortFilterProxyModel>

void SortComboByText(QComboBox* combo, Qt::CaseSensitivity sensitivity) {
  QAbstractItemModel* own = combo->model();
  auto* proxy = new QSortFilterProxyModel(combo);
  // Must precede setModel: a combo deletes its old model while it is still that model's parent.
  own->setParent(proxy);
  proxy->setSourceModel(own);
  proxy->setSortCaseSensitivity(sensitivity);
  combo->setModel(proxy);
  proxy->sort(0, Qt::AscendingOrder);
}
