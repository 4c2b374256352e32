#pragma once
#include "ui/shell/screenbase.h"

class QScrollArea;

// A long message under a title: the text as plain text, word-wrapped, in a scroll area; OK and
// CANCEL close it.
class MessageDialogLong : public BaseDialog {
  Q_OBJECT

 public:
  MessageDialogLong(QWidget* parent, int width, int height, const QString& title, const QString& message,
                    const QString& okText, const QString& cancelText, const QString& helpText);

  QScrollArea* scrollArea;
  QLabel* text;
};
