/*
 * Puts a plain-text message on a small panel and measures whether it fits the single line there.
 */
#include "ui/screens/simulation/messagedialog.h"

#include <QGraphicsDropShadowEffect>

#include "ui/widgets/decorations/decorations.h"

MessageDialog::MessageDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                             const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, 500, 160, header, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);
  text->setGeometry(35, 80, 400, 20);
  text->setText(message);
}

bool MessageDialog::FitsOneLine() const {
  const QString shown = text->text();
  // Applies the style sheet's font first; before the label is shown, its metrics could still be
  // those of the default font and give a wrong width.
  text->ensurePolished();
  return !shown.contains(QLatin1Char('\n')) && text->fontMetrics().horizontalAdvance(shown) <= text->width();
}
