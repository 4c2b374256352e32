#include "ui/shell/progressdialog.h"

#include <QGraphicsDropShadowEffect>
#include <QProgressBar>

#include "ui/widgets/decorations/decorations.h"
#include "world/records/base/hints.h"

ProgressDialog::ProgressDialog(QWidget* parent, int maximum)
    : BaseDialog(parent, 580, 260, QString(), QString(), QString(), QString(), QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  auto* wait = new QLabel(panel);
  wait->setObjectName(QStringLiteral("dialog_header"));
  wait->setGeometry(60, 20, 200, 20);
  wait->setText(tr("Please Wait ..."));
  stepText = new QLabel(panel);
  stepText->setObjectName(QStringLiteral("progress_text"));
  stepText->setTextFormat(Qt::PlainText);
  stepText->setAlignment(Qt::AlignCenter);
  stepText->setGeometry(10, 85, 540, 30);
  bar = new QProgressBar(panel);
  bar->setGeometry(20, 115, 540, 30);
  bar->setAlignment(Qt::AlignCenter);
  bar->setRange(0, qMax(maximum, 0));
  bar->setValue(0);
  hintText = new QLabel(panel);
  hintText->setObjectName(QStringLiteral("hint_text"));
  hintText->setTextFormat(Qt::PlainText);
  hintText->setWordWrap(true);
  hintText->setGeometry(20, 135, 540, 100);
  hintText->setText(g_CurrentHint);
}

void ProgressDialog::setProgress(int value, const QString& text) {
  bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
  stepText->setText(text);
  hintText->setText(g_CurrentHint);
}
