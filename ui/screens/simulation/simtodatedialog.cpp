#include "ui/screens/simulation/simtodatedialog.h"

SimToDateDialog::SimToDateDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                 const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {
  auto* text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);
  text->setGeometry(65, 60, qMax(0, width - 130), 30);
  text->setText(message);
}
