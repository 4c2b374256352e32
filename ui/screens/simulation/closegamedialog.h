#pragma once
#include "ui/shell/screenbase.h"

// Asks before the program quits. OK saves the open game, then quits; when that save fails the
// dialog shows the reason and its OK quits without saving, CANCEL keeps the program running.
class CloseGameDialog : public BaseDialog {
  Q_OBJECT

 public:
  CloseGameDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                  const QString& cancelText);

  QLabel* text;
  bool saveFailed = false;

 signals:
  void OpenProgressBar(int maximum);
  void CloseProgressBar();

 public slots:
  void okReactionSlot() override;
};
