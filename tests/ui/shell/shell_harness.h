#pragma once
// A screen manager with its top bar and sub-button bar, connected as the start-up connects
// them, in a window of the given size; for the tests of screen switching and dialogs.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTextDocumentFragment>

#include "support/screen_id_print.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"

// Runs the deferred deletions of closed screens and dialogs (and with them the history pushes).
inline void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct ShellHarness {
  explicit ShellHarness(int width = 1280, int height = 768) {
    g_ScreenWidth = quint16(width);
    g_ScreenHeight = quint16(height);
    g_UpperAreaHeight = kUpperAreaHeight;
    ClearScreenHistory();
    manager = new BaseScreen(nullptr);
    manager->setGeometry(0, 0, width, height);
    bar = new UpperArea(manager);
    bar->setGeometry(0, 0, width, kUpperAreaHeight);
    bar->subButtonBar = new ButtonLabel(bar);
    manager->upperArea = bar;
    manager->ConnectUpperArea();
    manager->UpdateContentArea();
  }
  ~ShellHarness() {
    delete manager;
    RunDeferredDeletes();
    ClearScreenHistory();
    ResetSelection();
    g_UpperAreaHeight = kUpperAreaHeight;
  }
  ShellHarness(const ShellHarness&) = delete;
  ShellHarness& operator=(const ShellHarness&) = delete;

  // The home screen current, as after a game was created, without the assistant's greeting.
  void EnterGame() {
    manager->openStartScreen(false);
    const bool greeting = g_CSettings && g_CSettings->assistant_gm;
    if (g_CSettings) g_CSettings->assistant_gm = false;
    manager->createGame();
    if (g_CSettings) g_CSettings->assistant_gm = greeting;
    manager->closeDialog();  // the manager selection of a world without a manager
    RunDeferredDeletes();
  }
  ScreenId CurrentId() const { return manager->CurrentScreenId(); }
  // The text of the title label of the topmost open dialog; empty without one.
  QString TopDialogTitle() const {
    const QList<QWidget*> open = manager->OpenDialogs();
    if (open.isEmpty()) return QString();
    auto* header = open.last()->findChild<QLabel*>(QStringLiteral("dialog_header"));
    return header ? header->text() : QString();
  }
  // The topmost open dialog as D; null without one or when it is another kind.
  template <class D>
  D* TopDialog() const {
    const QList<QWidget*> open = manager->OpenDialogs();
    return open.isEmpty() ? nullptr : qobject_cast<D*>(open.last());
  }
  // The message of the topmost open dialog as it reads; empty without one. A reason too long for
  // one line is shown in the long dialog, as rich text.
  QString TopDialogText() const {
    const QList<QWidget*> open = manager->OpenDialogs();
    auto* text = open.isEmpty() ? nullptr : open.last()->findChild<QLabel*>(QStringLiteral("dialog_text"));
    if (!text) return QString();
    return text->textFormat() == Qt::PlainText ? text->text()
                                               : QTextDocumentFragment::fromHtml(text->text()).toPlainText();
  }

  BaseScreen* manager = nullptr;
  UpperArea* bar = nullptr;
};
