#include "ui/screens/start/addremovegmdialog.h"

#include <QPushButton>

AddRemoveGmDialog::AddRemoveGmDialog(QWidget* parent, int width, int height, const QString& title,
                                     const QString& message, const QString& okText, const QString& cancelText,
                                     const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  if (okButton || cancelButton) return;
  closeButton = new QPushButton(tr("CLOSE"), panel);
  closeButton->setObjectName(QStringLiteral("dialog_button"));
  closeButton->setGeometry(width - 109, height - 45, 97, 33);
  connect(closeButton, &QPushButton::clicked, this, &BaseDialog::closeDialog);
}
