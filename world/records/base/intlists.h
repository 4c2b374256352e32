#pragma once
#include <QList>

// Reads of the flat integer lists and tables that records keep. A position outside the list
// reads as `outside`.

// Entry `index` of an integer list.
inline qint32 GetIntListEntry(const QList<qint32>& list, int index, qint32 outside = 0) {
  return list.value(index, outside);
}

// Cell (row, column) of a table of four-wide rows, element row x 4 + column; a column past 3
// is outside.
inline qint32 GetIntTable4Value(const QList<qint32>& table, quint16 row, quint16 column, qint32 outside = 0) {
  constexpr int kWidth = 4;
  return column < kWidth ? table.value(kWidth * static_cast<int>(row) + column, outside) : outside;
}

inline void ClearInt(qint32& target) { target = 0; }
