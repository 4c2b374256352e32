#include "ui/upperarea/complexmenudialog.h"

#include "ui/shell/screenstate.h"

namespace {
constexpr int kMargin = 20;  // the panel leaves this much of the window around it
}  // namespace

ComplexMenuDialog::ComplexMenuDialog(QWidget* parent, int menuPage)
    : BaseDialog(parent, qMax(200, g_ScreenWidth - 2 * kMargin), qMax(150, g_ScreenHeight - 2 * kMargin), tr("Menu"),
                 QString(), tr("OK"), QString(), QString()),
      page(menuPage) {}
