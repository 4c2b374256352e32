#pragma once
// Answers for the menus and dialogs that run an event loop of their own (QMenu::exec): a
// zero-time timer finds the popup once it shows and chooses its entry, so that a test is never
// left waiting. Only the widget tests include it.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

// What became of the one answer asked for.
struct PopupAnswer {
  bool shown = false;   // a popup menu was open
  bool chosen = false;  // its entry of the asked text was triggered
};

// Chooses the entry `text` of the next popup menu (looked up again every 10 ms for up to two
// seconds), then closes the menu; the menu closes unanswered when it has no such entry.
inline std::shared_ptr<PopupAnswer> ChooseInNextPopupMenu(const QString& text) {
  auto answer = std::make_shared<PopupAnswer>();
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, answer, tries, text] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      if (++*tries > 200) timer->deleteLater();
      return;
    }
    timer->stop();
    timer->deleteLater();
    answer->shown = true;
    for (QAction* action : menu->actions()) {
      if (action->text() != text || !action->isEnabled()) continue;
      const QPointer<QMenu> alive(menu);
      action->trigger();
      answer->chosen = true;
      if (alive) alive->close();
      return;
    }
    menu->close();
  });
  timer->start();
  return answer;
}
