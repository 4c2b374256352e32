/*
 * Puts a labelled input line on the base dialog's panel and sends its content out by signal,
 * whether the user presses Return or OK.
 */
#include "ui/screens/simulation/entertextdialog.h"

#include <QTimer>

#include "ui/widgets/input/inputwidgets.h"

EnterTextDialog::EnterTextDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                                 const QString& cancelText, const QString& helpText, const QString& initialText)
    : BaseDialog(parent, kWidth, kHeight, header, message, okText, cancelText, helpText) {
  auto* messageLabel = new QLabel(panel);
  messageLabel->setObjectName(QStringLiteral("dialog_msg"));
  messageLabel->setTextFormat(Qt::PlainText);
  messageLabel->setGeometry(50, 95, 50, 20);
  messageLabel->setText(message);

  textEdit = new LineEdit(panel);
  textEdit->setObjectName(QStringLiteral("dialog_edit"));
  textEdit->setGeometry(100, 95, 240, 20);
  textEdit->setMaxLength(kMaxTextLength);
  if (!initialText.isEmpty()) textEdit->setText(initialText);
  connect(textEdit, &QLineEdit::returnPressed, this, &EnterTextDialog::okReactionSlot);

  // The base gave OK the focus; the line takes it once the dialog is up.
  LineEdit* line = textEdit;
  // A zero timer fires only when control is back in the event loop, after the constructor has
  // finished. With the line as context object, the call is dropped if the line is deleted first.
  QTimer::singleShot(0, line, [line] { line->setFocus(); });
}

// The text goes out unchecked, so an empty line is passed on too.
void EnterTextDialog::okReactionSlot() { emit okReaction(textEdit->text(), QString()); }

void EnterTextDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
