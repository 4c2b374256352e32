#pragma once
// Helpers of BaseScreen's open slots and dialog openers, which the screen groups define beside
// their screens (ui/screens/<group>/<group>open.cpp).
#include <QObject>
#include <QPointer>
#include <functional>

#include "ui/shell/basescreen.h"

class CHistoryEntry;

// The history entry at the history position; an empty entry when the position holds none.
CHistoryEntry HistoryEntryAtPosition();

// The current screen as screen class S, or null when another screen is current.
template <class S>
S* CurrentAs(const QPointer<ScreenBase>& current) {
  return current && current->screenId == S::kScreenId ? static_cast<S*>(current.data()) : nullptr;
}

template <class S>
void BaseScreen::OpenOnView(bool fromHistory, int view) {
  const Switch done = OpenScreen(S::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<S>(currentScreen);
  if (done == Switch::kNoScreen || !screen) return;
  if (done == Switch::kSameScreen) {
    screen->view = quint16(view);
    screen->updateScreen();
  }
  Sub(screen->view);
}

// Builders of the screens whose fresh constructor takes more than the parent.
template <class S, class... Args>
std::function<ScreenBase*(QWidget*)> Build(Args... args) {
  return [=](QWidget* parent) { return new S(parent, args...); };
}

// Panel sizes of the dialogs whose openers choose them.
struct PanelSize {
  int width;
  int height;
};

template <class D>
void ConnectClose(BaseScreen* m, D* dialog) {
  QObject::connect(dialog, &BaseDialog::closeDialog, m, &BaseScreen::closeDialog);
}

template <class D>
void ConnectRefresh(BaseScreen* m, D* dialog) {
  QObject::connect(dialog, &D::updateMainScreen, m, qOverload<>(&BaseScreen::updateMainScreen));
}

// The dialog's openMessageDialogLong(...) to the manager's slot of that name.
template <class D>
void ConnectLongMessage(BaseScreen* m, D* dialog) {
  QObject::connect(dialog, &D::openMessageDialogLong, m, &BaseScreen::openMessageDialogLong);
}
