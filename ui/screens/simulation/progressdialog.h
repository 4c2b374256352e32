#pragma once
#include "ui/shell/screenbase.h"

class QProgressBar;

// The progress overlay of long operations: a bar, a step text and the current hint.
class ProgressDialog : public BaseDialog {
  Q_OBJECT

 public:
  ProgressDialog(QWidget* parent, int steps, int width, int height);

  void SetStep(int step, const QString& text);
  void SetHint(const QString& hint);

  QProgressBar* bar;
  QLabel* stepText;
  QLabel* hintText;
};
