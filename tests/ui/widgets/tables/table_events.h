#pragma once
// Mouse events sent straight to a table's viewport, and tables whose drags are recorded
// instead of run.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>

#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"

inline void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}
inline void Press(QTreeWidget* table, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(table->viewport(), QEvent::MouseButtonPress, pos, button, button);
}
inline void Release(QTreeWidget* table, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(table->viewport(), QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}
inline void Move(QWidget* target, const QPoint& pos, Qt::MouseButtons held = Qt::LeftButton) {
  SendMouse(target, QEvent::MouseMove, pos, Qt::NoButton, held);
}
// The centre of a row's cell in the viewport.
inline QPoint CellCentre(QTreeWidget* table, QTreeWidgetItem* item, int column = 0) {
  const QRect row = table->visualItemRect(item);
  const int x = table->header()->sectionViewportPosition(column) + table->header()->sectionSize(column) / 2;
  return QPoint(x, row.center().y());
}

template <class Base>
class DragRecorder : public Base {
 public:
  using Base::Base;
  QStringList dragged;

 protected:
  void RunDrag(QDrag* drag) override {
    dragged << drag->mimeData()->text();
    delete drag;
  }
};
using RecordingTable = DragRecorder<Table>;
using RecordingPlayerTable = DragRecorder<PlayerTable>;
