#pragma once
#include <Qt>

class QComboBox;

// Sorts the combo's items by their text through a proxy model that takes over the combo's own
// model (the items keep their data and icons; findData and the current index see the sorted order).
void SortComboByText(QComboBox* combo, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
