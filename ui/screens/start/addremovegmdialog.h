#pragma once
#include "ui/shell/screenbase.h"

class QPushButton;

// Adds and removes the human managers of the open game. A titled panel until its content is built;
// without OK and CANCEL texts it gets a CLOSE button.
class AddRemoveGmDialog : public BaseDialog {
  Q_OBJECT

 public:
  AddRemoveGmDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                    const QString& okText, const QString& cancelText, const QString& helpText);

  QPushButton* closeButton = nullptr;  // only when neither OK nor CANCEL is given

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
};
