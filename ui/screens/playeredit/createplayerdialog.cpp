#include "ui/screens/playeredit/createplayerdialog.h"

CreatePlayerDialog::CreatePlayerDialog(QWidget* parent, int width, int height, const QString& title,
                                       const QString& message, const QString& okText, const QString& cancelText,
                                       const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {}
