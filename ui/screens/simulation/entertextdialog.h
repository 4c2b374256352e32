#pragma once
#include "ui/shell/screenbase.h"

class QPlainTextEdit;

// Asks for a text under the message, the field holding the preset text. OK and CANCEL close it
// until its use is built.
class EnterTextDialog : public BaseDialog {
  Q_OBJECT

 public:
  EnterTextDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                  const QString& okText, const QString& cancelText, const QString& helpText, const QString& presetText);

  QPlainTextEdit* textEdit;

 signals:
  void okReaction(QString title, QString text);
};
