#include "ui/screens/simulation/messagedialog.h"

MessageDialog::MessageDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                             const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);  // messages carry names
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setGeometry(65, 60, qMax(0, width - 130), qMax(0, height - 120));
  text->setText(message);
}
