#pragma once
#include "ui/shell/screenbase.h"

class LineEdit;

// Saves the open game under a new name (SaveOpenGameAs). An error is shown in a message over this
// dialog, which then stays open, detached, and closes itself from then on.
class SaveAsDialog : public BaseDialog {
  Q_OBJECT

 public:
  SaveAsDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
               const QString& cancelText);

  LineEdit* nameEdit;
  bool detached = false;

 signals:
  void ReloadUpperArea();
  void OpenProgressBar(int maximum);
  void CloseProgressBar();
  void UpdateProgressBar(int value, QString text);
  void openMessageDialog(QString header, QString text, QString ok, QString cancel, QString help);

 public slots:
  void okReactionSlot() override;
  void cancelReactionSlot() override;

 private:
  bool m_saving = false;
};
