/*
 * Shows a progress bar with a step text and a hint below it, which the caller updates through
 * SetStep and SetHint.
 */
#include "ui/screens/simulation/progressdialog.h"

#include <QProgressBar>

ProgressDialog::ProgressDialog(QWidget* parent, int steps, int width, int height)
    : BaseDialog(parent, width, height, QString(), QString(), QString(), QString(), QString()) {
  bar = new QProgressBar(panel);
  bar->setGeometry(30, 30, width - 60, 24);
  // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
  bar->setRange(0, qMax(steps, 1));
  bar->setValue(0);
  stepText = new QLabel(panel);
  stepText->setObjectName(QStringLiteral("progress_text"));
  stepText->setGeometry(30, 60, width - 60, 24);
  hintText = new QLabel(panel);
  hintText->setObjectName(QStringLiteral("hint_text"));
  hintText->setWordWrap(true);
  hintText->setGeometry(30, 90, width - 60, qMax(height - 100, 20));
}

void ProgressDialog::SetStep(int step, const QString& text) {
  // Clamped because QProgressBar ignores values outside its range: step 12 of 10 shows a full bar.
  bar->setValue(qBound(bar->minimum(), step, bar->maximum()));
  stepText->setText(text);
}

void ProgressDialog::SetHint(const QString& hint) { hintText->setText(hint); }
