#include "ui/screens/simulation/entertextdialog.h"

#include <QPlainTextEdit>

EnterTextDialog::EnterTextDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                 const QString& okText, const QString& cancelText, const QString& helpText,
                                 const QString& presetText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  auto* text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setGeometry(65, 60, qMax(0, width - 130), 40);
  text->setText(message);
  textEdit = new QPlainTextEdit(presetText, panel);
  textEdit->setObjectName(QStringLiteral("dialog_edit"));
  textEdit->setGeometry(65, 110, qMax(0, width - 130), qMax(30, height - 170));
}
