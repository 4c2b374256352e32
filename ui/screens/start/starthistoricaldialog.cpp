#include "ui/screens/start/starthistoricaldialog.h"

StartHistoricalDialog::StartHistoricalDialog(QWidget* parent, int width, int height, const QString& title,
                                             const QString& message, const QString& okText, const QString& cancelText,
                                             const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {}

void StartHistoricalDialog::okReactionSlot() {
  if (!databaseChosen) {
    databaseChosen = true;
    return;
  }
  emit closeDialog();
}
