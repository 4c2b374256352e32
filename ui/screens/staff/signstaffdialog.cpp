#include "ui/screens/staff/signstaffdialog.h"

SignStaffDialog::SignStaffDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                 const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {}
