#include "ui/screens/start/startgamedialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"

namespace {
constexpr int kWidth = 900;
constexpr int kHeight = 600;
}  // namespace

StartGameDialog::StartGameDialog(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("PopupBg"));
  const QPoint at = DialogPanelPosition(g_ScreenWidth, g_ScreenHeight, kWidth, kHeight);
  setGeometry(at.x(), at.y(), kWidth, kHeight);

  title = new QLabel(this);
  title->setObjectName(QStringLiteral("dialog_header"));
  title->setTextFormat(Qt::PlainText);
  title->setGeometry(65, 10, kWidth - 130, 40);
  title->setText(tr("Start a New Game"));

  cancelButton = new QPushButton(tr("CANCEL"), this);
  cancelButton->setObjectName(QStringLiteral("dialog_button"));
  cancelButton->setGeometry(kWidth - 109, kHeight - 45, 97, 33);
  connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

void StartGameDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
