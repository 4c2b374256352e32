#include "ui/upperarea/complexmenudialog.h"

#include <QMouseEvent>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/upperarea/gamemenudialog.h"

namespace {
constexpr int kLeaguesOfTheWorldPage = 2;
}  // namespace

ComplexMenuDialog::ComplexMenuDialog(QWidget* parent, int page) : QWidget(parent) {
  setObjectName(QStringLiteral("ComplexMenuOverlay"));
  setGeometry(0, 0, g_ScreenWidth, g_ScreenHeight);
  if (page != kLeaguesOfTheWorldPage) return;
  picker = new GameMenuDialog(this);
  connect(picker, &GameMenuDialog::closeComplexMenu, this, &ComplexMenuDialog::closeSlot);
  connect(picker, &GameMenuDialog::ReloadTeamLeaueMenu, this, &ComplexMenuDialog::ReloadTeamLeaueMenu);
  connect(picker, &GameMenuDialog::updateMainScreen, this, &ComplexMenuDialog::updateMainScreen);
  connect(picker, &GameMenuDialog::ReloadUpperArea, this, &ComplexMenuDialog::ReloadUpperArea);
  connect(picker, &GameMenuDialog::updateUpperArea, this, &ComplexMenuDialog::updateUpperArea);
}

void ComplexMenuDialog::closeSlot() {
  emit ReloadUpperArea();
  emit closeDialog();
}

// A press on the page reaches here only when the page's widget under it passed it on; it does
// nothing, and neither does any other button than the left one.
void ComplexMenuDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !childAt(event->pos())) closeSlot();
}

void ComplexMenuDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
