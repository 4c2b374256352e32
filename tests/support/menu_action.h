#pragma once
#include <QAction>
#include <QList>
#include <QMenu>

// The entry of `menu` or of one of its submenus whose data is the integer `data`; null when none.
inline QAction* FindMenuAction(QMenu* menu, int data) {
  if (!menu) return nullptr;
  QList<QMenu*> open{menu};
  for (int i = 0; i < open.size() && i < 1000; ++i)
    for (QAction* action : open.at(i)->actions()) {
      if (action->menu()) open << action->menu();
      bool isInt = false;
      if (!action->isSeparator() && !action->menu() && action->data().toInt(&isInt) == data && isInt) return action;
    }
  return nullptr;
}
