#include "ui/screens/simulation/entergamenamedialog.h"

#include <QLineEdit>

EnterGameNameDialog::EnterGameNameDialog(QWidget* parent, int width, int height, const QString& title,
                                         const QString& message, const QString& okText, const QString& cancelText,
                                         const QString& helpText, const QString& presetName)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  auto* text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setGeometry(65, 60, qMax(0, width - 130), 40);
  text->setText(message);
  nameEdit = new QLineEdit(presetName, panel);
  nameEdit->setObjectName(QStringLiteral("dialog_edit"));
  nameEdit->setGeometry(65, 110, qMax(0, width - 130), 30);
}
