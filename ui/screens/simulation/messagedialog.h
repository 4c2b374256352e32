#pragma once
#include "ui/shell/screenbase.h"

// A short message under a title: the text as plain text, word-wrapped; OK and CANCEL close it.
class MessageDialog : public BaseDialog {
  Q_OBJECT

 public:
  MessageDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                const QString& okText, const QString& cancelText, const QString& helpText);

  QLabel* text;
};
