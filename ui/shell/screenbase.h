#pragma once
#include <QLabel>
#include <QList>
#include <QVariant>
#include <QWidget>

#include "ui/shell/uitypes.h"
#include "world/records/base/navhistory.h"

class QPushButton;

// Base of every full screen: its id and the two operations the screen manager calls on it.
// A screen deletes itself when closed; its destructor pushes its history entry.
class ScreenBase : public QWidget {
  Q_OBJECT

 public:
  ScreenBase(QWidget* parent, ScreenId screenId);

  virtual void SaveToHistory() = 0;
  // The shell's refresh after the world changed under the screen; a screen that keeps its sort
  // or scroll across such a refresh says so here.
  virtual void refreshFromWorld() { updateScreen(); }

  ScreenId screenId;

 public slots:
  virtual void updateScreen() = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Paints a plain widget's style-sheet background and border through the style.
void PaintStyledBackground(QWidget* widget);

// The screen history keeps plain numbers: the world layer knows no screen ids.
inline void PushScreenHistory(ScreenId id, const QList<QVariant>& params) {
  PushScreenHistory(static_cast<int>(id), params);
}
// The screen of a history entry; kNoScreen for an empty entry.
inline ScreenId HistoryEntryScreen(const CHistoryEntry& entry) {
  return entry.screenId < 0 ? ScreenId::kNoScreen : static_cast<ScreenId>(entry.screenId);
}

// Lays a screen over the content area with the screens' background ("HomeScreen") and shows
// `title` at its top (at `titleTop`, below a row of tabs there) as plain text: the page of a
// screen whose content comes later.
void LayOutPlaceholderScreen(QWidget* screen, const QString& title, int titleTop = 15);

// The integer a screen saved at `position` of its history entry; `fallback` when the entry holds
// no value there or one that is no number.
int HistoryParam(const CHistoryEntry& entry, int position, int fallback);

// Base of every modal dialog: a full-window dimmed overlay with a centred panel "PopupBg", an
// optional title and the standard buttons. A button exists only when its text is not empty.
class BaseDialog : public QWidget {
  Q_OBJECT

 public:
  BaseDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
             const QString& okText, const QString& cancelText, const QString& helpText);

  QLabel* panel;
  QLabel* header = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QPushButton* helpButton = nullptr;

 signals:
  void closeDialog();

 public slots:
  virtual void cancelReactionSlot();
  virtual void okReactionSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Panel position inside a window of windowWidth x windowHeight.
QPoint DialogPanelPosition(int windowWidth, int windowHeight, int width, int height);
