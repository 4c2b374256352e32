#pragma once
#include "ui/shell/screenbase.h"

// A one-line message under its header. OK and CANCEL both close it. The text is plain: callers
// fill in names.
class MessageDialog : public BaseDialog {
  Q_OBJECT

 public:
  MessageDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                const QString& cancelText, const QString& helpText);

  // False for a text with a line break or wider than the one line: the shell then shows the long
  // message dialog instead.
  bool FitsOneLine() const;

  QLabel* text;
};
