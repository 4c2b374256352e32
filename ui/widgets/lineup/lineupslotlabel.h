#pragma once
#include <QString>

#include "ui/widgets/labels/dragdroplabels.h"
#include "ui/widgets/tables/playertable.h"

class QMimeData;

// The MIME type of a player dragged within the lineup editor; its data is the player index.
extern const QString kLineupPlayerMimeType;

// Adds the lineup type to drag data whose plain text is "<marker>/<player>[/...]"; false (and
// nothing added) when the text names no player.
bool MarkLineupDrag(QMimeData* data);

// A slot of the lineup grid. It takes drops only of the lineup type from the lineup's dressed
// table or another slot, and starts no drag while it is empty.
class LineupSlotLabel : public LineupLabel {
  Q_OBJECT

 public:
  explicit LineupSlotLabel(QWidget* parent);

  // Whether a drag from `source` carrying `data` may end here.
  bool AcceptsLineupDrag(const QMimeData* data, const QObject* source) const;
  // A drop of `data` from `source`: taken as the slot's player (playerDroped follows) when it
  // passes AcceptsLineupDrag. True when taken.
  bool TakeLineupDrop(const QMimeData* data, const QObject* source);
  // A left drag may start: dragging is on and the slot holds a player.
  bool CanStartDrag() const { return dragEnabled && playerId >= 0; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void RunDrag(QDrag* dragObject) override;
};

// The dressed list of the lineup editor: its row drags carry the lineup type.
class LineupDressedTable : public PlayerTable {
  Q_OBJECT

 public:
  explicit LineupDressedTable(QWidget* parent);

 protected:
  void RunDrag(QDrag* dragObject) override;
};
