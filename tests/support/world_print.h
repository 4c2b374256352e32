#pragma once
// The open world printed list by list, for tests that compare whole worlds.
#include <QList>
#include <QString>
#include <QStringList>

#include "support/record_print.h"

struct PrintedList {
  QString kind;
  QStringList records;
};
using PrintedWorld = QList<PrintedList>;

template <class T>
QStringList PrintAll(const QList<T*>& list) {
  QStringList out;
  for (const T* record : list) out << (record ? PrintRecord(*record) : QStringLiteral("null\n"));
  return out;
}

// Every list of the open world and the tables outside them, in load order. The injury types are
// left out: they come from the injury list of the data folder, not from the game folder (a
// close frees them and a load does not read them). Message texts are printed where loaded.
PrintedWorld PrintWorld();

// The same as one text.
QString PrintWorldText();
