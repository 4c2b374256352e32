#pragma once
#include "ui/shell/screenbase.h"

// A longer message under its header, word-wrapped from the top left. The text may carry markup,
// so callers escape the names they fill in. OK and CANCEL both close it.
class MessageDialogLong : public BaseDialog {
  Q_OBJECT

 public:
  MessageDialogLong(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                    const QString& cancelText, const QString& helpText);

  QLabel* text;

 public slots:
  void closeSlot();
};
