/*
 * Takes a question's wording from its id, shows it in the dialog's panel and turns the OK answer
 * into signals for whoever opened it.
 */
#include "ui/screens/staff/questiondialog.h"

QuestionDialog::QuestionDialog(QWidget* parent, int question, int width, int height, const QString& title,
                               const QString& message, const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, question == kDeleteSavedGame ? tr("Delete Save?") : title, message, okText,
                 cancelText, QString()),
      questionId(question) {
  text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);  // questions carry names
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setGeometry(65, 60, qMax(0, width - 130), qMax(0, height - 120));
  text->setText(questionId == kDeleteSavedGame ? tr("Do you want to delete this Saved Game?") : message);
}

void QuestionDialog::okReactionSlot() {
  // The deletion goes out before closeDialog, so a directly connected receiver handles it first.
  if (questionId == kDeleteSavedGame) emit deleteSavedGame();
  emit closeDialog();
}
