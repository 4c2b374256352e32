#include "ui/screens/simulation/helpdialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"

namespace {
constexpr int kWidth = 900;
constexpr int kHeight = 650;
}  // namespace

HelpDialog::HelpDialog(QWidget* parent, int helpPage) : QWidget(parent), page(helpPage) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("PopupBg"));
  const QPoint at = DialogPanelPosition(g_ScreenWidth, g_ScreenHeight, kWidth, kHeight);
  setGeometry(at.x(), at.y(), kWidth, kHeight);

  title = new QLabel(this);
  title->setObjectName(QStringLiteral("dialog_header"));
  title->setTextFormat(Qt::PlainText);
  title->setGeometry(65, 10, kWidth - 130, 40);
  title->setText(tr("Help"));

  closeButton = new QPushButton(tr("CLOSE"), this);
  closeButton->setObjectName(QStringLiteral("dialog_button"));
  closeButton->setGeometry(kWidth - 109, kHeight - 45, 97, 33);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void HelpDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
