#pragma once
#include "ui/shell/screenbase.h"

class QProgressBar;

// "Please Wait ..." while long work runs: a bar from 0 to the maximum, the step text and the
// current hint. It has no buttons; the work that opened it closes it.
class ProgressDialog : public BaseDialog {
  Q_OBJECT

 public:
  ProgressDialog(QWidget* parent, int maximum);

  // A value above the maximum shows a full bar.
  void setProgress(int value, const QString& text);

  QProgressBar* bar;
  QLabel* stepText;
  QLabel* hintText;
};
