#pragma once
#include <QLabel>
#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include "ui/shell/uitypes.h"

class QDrag;
class QDragEnterEvent;
class QDropEvent;
class QMouseEvent;

// Whether a mouse move starts a drag: dragging is on, the left button alone is held, this press
// has not started a drag yet (`armed`), and the pointer has gone at least the platform's
// start-drag distance (horizontal plus vertical) from the press point.
bool ShouldStartDrag(bool dragEnabled, bool armed, Qt::MouseButtons held, const QPoint& pressPoint, const QPoint& pos);
// Whether a drag entering a label is taken: plain text from a widget of this program.
bool AcceptsLabelDrag(const QMimeData* data, const QObject* source);

// One slot of a line in the lineup editors. Takes a player dragged from a player table or from
// another slot, can itself be dragged, clears on a right click and turns the mouse's back and
// forward buttons into history moves. Drags carry "0/<player id>/<slot index>".
class LineupLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LineupLabel(QWidget* parent);

  // A dropped text: "0/<player>" (any further sections ignored) replaces the player and emits
  // playerDroped; "<marker>/<player>/<source slot>" with a marker other than 0 keeps the old player
  // as previous, replaces it and emits playerDropedChange. Only drops from this program's widgets
  // (`source` set) with well-formed numbers are taken; anything else changes nothing. True when taken.
  bool HandleDrop(const QString& text, const QObject* source);

  USHORT slotIndex = 0;
  USHORT sourceSlot = 0;  // slot named by the last change drop
  int playerId = -1;
  int previousPlayerId = -1;  // player held before the last change drop
  bool dragEnabled = true;
  bool clearEnabled = true;  // false: a right click leaves the slot alone
  QPointer<QDrag> drag;      // the last drag started; Qt's drag machinery owns it
  QPointer<QMimeData> mimeData;
  QPoint pressPoint;
  bool dragArmed = false;  // a left press that has not started a drag yet

 signals:
  void labelClicked(USHORT slot);
  void playerDroped(USHORT slot);
  void playerDropedChange(USHORT slot, USHORT sourceSlot);
  void clearLabel(USHORT slot);
  void BackSlotClicked();
  void NextSlotClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Runs a prepared drag to its end.
  virtual void RunDrag(QDrag* dragObject);
};

// The marker of one position on the rink diagram of the zone editors. It can be dragged onto a
// zone (the drag carries the position index) and asks for the player pop-up while the pointer
// rests on it.
class PositionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PositionLabel(QWidget* parent);

  USHORT positionIndex = 0;
  bool dragEnabled = true;
  int playerId = -1;
  QPointer<QDrag> drag;
  QPointer<QMimeData> mimeData;
  QPoint pressPoint;
  bool dragArmed = false;

 signals:
  void OpenPlayerPopup(int player, bool retired = false);
  void ClosePlayerPopup();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  virtual void RunDrag(QDrag* dragObject);
};

// One zone of the rink diagram: takes a dropped position marker and reports clicks.
class ZoneLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ZoneLabel(QWidget* parent);

  // A dropped text that is one whole number (a position index) emits posDroped(number, zone);
  // taken only from this program's widgets. True when taken.
  bool HandleDrop(const QString& text, const QObject* source);

  USHORT zoneIndex = 0;

 signals:
  void labelClicked(USHORT zone);
  void posDroped(USHORT position, USHORT zone);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// What resting the pointer on a link target asks for.
struct PlayerLinkHover {
  enum Kind { Nothing, Open, Close };
  Kind kind = Nothing;
  int player = -1;
  bool retired = false;
};
// Resting on `target`: a target containing "player_retired" opens the retired player after the
// first "#", one containing "player" or "PLAYER" the active player; a negative id closes the
// pop-up, a missing or malformed id asks nothing; any other target (none included) closes it.
PlayerLinkHover HoverForLink(const QString& target);
// The player a right click on `target` selects: the id after the first "#" of a target containing
// "player#" or "PLAYER#", when it is a number of 0 or more; -1 otherwise.
int ContextPlayerForLink(const QString& target);

// A read-only rich-text view for news and reports with player links. Resting on a player link
// asks for the player pop-up; a right click on one selects the player and asks for the player
// context menu. Left clicks on links reach the owner only through anchorClicked.
class TextLabel : public QTextBrowser {
  Q_OBJECT

 public:
  explicit TextLabel(QWidget* parent);

 signals:
  void openContextMenu();
  void OpenPlayerPopup(int player, bool retired = false);
  void ClosePlayerPopup();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // The pointer left the label: a player card it opened closes.
  void leaveEvent(QEvent* event) override;
};
