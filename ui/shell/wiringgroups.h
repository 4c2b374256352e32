#pragma once
// The connection groups that many screens share (Nav, Popup, Progress …): each connects the
// group's signals of screen S to the screen manager or the top bar. Function-pointer connects,
// so a screen that lacks a group's signal fails the build. The screen wiring and the dialog
// openers include it.
#include <QObject>

#include "ui/shell/basescreen.h"
#include "ui/upperarea/upperarea.h"

namespace wiring {

using Msg5 = void (BaseScreen::*)(QString, QString, QString, QString, QString);

// Back and Next: relayed to the manager's signals of the same names.
template <class S>
void Nav(BaseScreen& m, S* s) {
  QObject::connect(s, &S::BackSlotClicked, &m, &BaseScreen::BackSlotClicked);
  QObject::connect(s, &S::NextSlotClicked, &m, &BaseScreen::NextSlotClicked);
}

// The player hover pop-up.
template <class S>
void Popup(BaseScreen& m, S* s) {
  QObject::connect(s, &S::OpenPlayerPopup, &m, qOverload<int, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, &S::ClosePlayerPopup, &m, &BaseScreen::ClosePlayerPopup);
}

template <class S>
void Progress(BaseScreen& m, S* s) {
  QObject::connect(s, &S::OpenProgressBar, &m, &BaseScreen::openProgressDialog);
  QObject::connect(s, &S::CloseProgressBar, &m, &BaseScreen::closeProgressDialog);
  QObject::connect(s, &S::UpdateProgressBar, &m, &BaseScreen::updateProgressDialog);
}

template <class S>
void Help(BaseScreen& m, S* s) {
  QObject::connect(s, &S::openHelpPage, &m, &BaseScreen::openHelpDialog);
}

template <class S>
void Link(BaseScreen& m, S* s) {
  QObject::connect(s, &S::openLabelLink, &m, qOverload<QString>(&BaseScreen::openLabelLink));
}

template <class S>
void Contract(BaseScreen& m, S* s) {
  QObject::connect(s, &S::openOfferContractScreen, &m, &BaseScreen::openContractOfferScreen);
}

template <class S>
void Staff(BaseScreen& m, S* s) {
  QObject::connect(s, &S::openStaffScreen, &m, &BaseScreen::openTeamStaffScreen);
}

template <class S>
void Report(BaseScreen& m, S* s) {
  QObject::connect(s, &S::openReportScreen, &m, &BaseScreen::openBoxscoreScreen);
}

template <class S>
void Msg(BaseScreen& m, S* s) {
  QObject::connect(s, &S::openMessageDialog, &m, Msg5(&BaseScreen::openMessageDialog));
}

// The screen's openMessageDialog opens the long message dialog.
template <class S>
void MsgLong(BaseScreen& m, S* s) {
  QObject::connect(s, &S::openMessageDialog, &m, Msg5(&BaseScreen::openMessageDialogLong));
}

template <class S>
void Player(UpperArea* bar, S* s) {
  if (bar) QObject::connect(s, &S::openPlayerInfoScreen, bar, &UpperArea::openPlayerInfoScreenSlot);
}

template <class S>
void StaffInfo(UpperArea* bar, S* s) {
  if (bar) QObject::connect(s, &S::openStaffInfoScreen, bar, &UpperArea::openStaffInfoScreenSlot);
}

template <class S>
void Info(UpperArea* bar, S* s) {
  if (bar)
    QObject::connect(s, &S::UpdateUpperAreaInfo, bar,
                     qOverload<int, int, int, int, int>(&UpperArea::UpdateUpperAreaInfo));
}

// The five-argument info signal spelled with a small u.
template <class S>
void Info5(UpperArea* bar, S* s) {
  if (bar)
    QObject::connect(s, qOverload<int, int, int, int, int>(&S::updateUpperAreaInfo), bar,
                     qOverload<int, int, int, int, int>(&UpperArea::UpdateUpperAreaInfo));
}

template <class S>
void Info9(UpperArea* bar, S* s) {
  if (bar)
    QObject::connect(s, qOverload<int, int, int, int, int, int, bool, bool, int>(&S::updateUpperAreaInfo), bar,
                     qOverload<int, int, int, int, int, int, bool, bool, int>(&UpperArea::UpdateUpperAreaInfo));
}

template <class S>
void Info7(UpperArea* bar, S* s) {
  if (bar)
    QObject::connect(s, qOverload<int, int, int, int, int, int, bool>(&S::updateUpperAreaInfo), bar,
                     qOverload<int, int, int, int, int, int, bool>(&UpperArea::UpdateUpperAreaInfo));
}

template <class S>
void Action(UpperArea* bar, S* s) {
  if (bar) QObject::connect(s, &S::updateActionMenu, bar, qOverload<ScreenId, qint32>(&UpperArea::updateActionMenu));
}

}  // namespace wiring
