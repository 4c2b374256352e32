#pragma once
// Mouse events sent straight to a table's viewport or header, and tables whose drags are
// recorded instead of run.
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>
#include <memory>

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

// A click on a header section, as the user makes it.
inline void ClickHeader(QTreeWidget* table, int section) {
  QHeaderView* header = table->header();
  const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
  SendMouse(header->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(header->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The header labels of a table, column by column.
inline QStringList Labels(const QTreeWidget& table) {
  QStringList labels;
  for (int i = 0; i < table.columnCount(); ++i) labels << table.headerItem()->text(i);
  return labels;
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

// A player table of `players` in `kind` for `season`, sorted once by `column` in `order`.
inline std::unique_ptr<PlayerTable> ShowPlayerTable(const QList<CPlayer*>& players, int kind, int season = -1,
                                                    int column = 0, Qt::SortOrder order = Qt::AscendingOrder) {
  auto table = std::make_unique<PlayerTable>(nullptr);
  table->setHeader(new Header(table.get()));
  table->EnableHeaderSorting();
  table->resize(1260, 700);
  table->show();
  table->players = players;
  table->tableKind = kind;
  table->season = season;
  table->header()->setSortIndicator(column, order);
  table->customSortByColumn(column);
  return table;
}
