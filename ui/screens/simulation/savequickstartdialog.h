#pragma once
#include "ui/shell/screenbase.h"

class LineEdit;
class TextEditFocus;

// Saves the open game as a quick-start world under a typed name, with a description; the open
// game goes on under its own name.
class SaveQuickstartDialog : public BaseDialog {
  Q_OBJECT

 public:
  SaveQuickstartDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                       const QString& okText, const QString& cancelText);

  LineEdit* nameEdit = nullptr;
  TextEditFocus* descriptionBox = nullptr;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void okReactionSlot() override;
};
