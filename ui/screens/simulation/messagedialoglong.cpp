/*
 * Shows a word-wrapped rich-text message in a fixed area of a panel.
 */
#include "ui/screens/simulation/messagedialoglong.h"

#include <QGraphicsDropShadowEffect>

#include "ui/widgets/decorations/decorations.h"

MessageDialogLong::MessageDialogLong(QWidget* parent, const QString& header, const QString& message,
                                     const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, 500, 250, header, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::RichText);  // callers escape the names they put in
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The area does not grow with the text: lines beyond its 120 pixels are cut off.
  text->setGeometry(35, 80, 400, 120);
  text->setText(message);
}

// Only emits the signal; removing the dialog is up to its receiver.
void MessageDialogLong::closeSlot() { emit closeDialog(); }
