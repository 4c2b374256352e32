#include "ui/screens/simulation/messagedialoglong.h"

#include <QScrollArea>

MessageDialogLong::MessageDialogLong(QWidget* parent, int width, int height, const QString& title,
                                     const QString& message, const QString& okText, const QString& cancelText,
                                     const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  scrollArea = new QScrollArea(panel);
  scrollArea->setObjectName(QStringLiteral("dialog_scroll"));
  scrollArea->setGeometry(40, 60, qMax(0, width - 80), qMax(0, height - 120));
  scrollArea->setWidgetResizable(true);
  scrollArea->setFrameShape(QFrame::NoFrame);
  scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  text = new QLabel;
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);  // messages carry names
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setText(message);
  scrollArea->setWidget(text);
}
