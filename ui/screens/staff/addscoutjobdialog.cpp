#include "ui/screens/staff/addscoutjobdialog.h"

AddScoutJobDialog::AddScoutJobDialog(QWidget* parent, int scout, int width, int height, const QString& title,
                                     const QString& message, const QString& okText, const QString& cancelText,
                                     const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText), staff(scout) {}
