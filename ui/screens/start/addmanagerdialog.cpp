#include "ui/screens/start/addmanagerdialog.h"

AddManagerDialog::AddManagerDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                   const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {}
