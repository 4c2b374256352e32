#include "ui/screens/staff/applyforjobdialog.h"

ApplyForJobDialog::ApplyForJobDialog(QWidget* parent, int width, int height, const QString& title,
                                     const QString& message, const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {}
