/*
 * Builds a name line and a database list on the base dialog's panel and reports the choice by
 * signal. Pressing Return in the name line and pressing OK both end in okReactionSlot, which
 * checks the name before anything is sent on.
 */
#include "ui/screens/simulation/entergamenamedialog.h"

#include <QGraphicsDropShadowEffect>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/records/database/database.h"

EnterGameNameDialog::EnterGameNameDialog(QWidget* parent, const QString& header, const QString& message,
                                         const QString& okText, const QString& cancelText, const QString& helpText,
                                         const QString& initialText)
    : BaseDialog(parent, kWidth, kHeight, header, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());

  auto* nameLabel = new QLabel(panel);
  nameLabel->setObjectName(QStringLiteral("dialog_msg"));
  nameLabel->setTextFormat(Qt::PlainText);
  nameLabel->setGeometry(50, 95, 75, 20);
  nameLabel->setText(message);

  nameEdit = new LineEdit(panel);
  nameEdit->setObjectName(QStringLiteral("dialog_edit"));
  nameEdit->setGeometry(130, 95, 240, 20);
  nameEdit->setMaxLength(kMaxNameLength);
  if (!initialText.isEmpty()) nameEdit->setText(initialText);
  connect(nameEdit, &QLineEdit::returnPressed, this, &EnterGameNameDialog::okReactionSlot);

  auto* databaseLabel = new QLabel(panel);
  databaseLabel->setObjectName(QStringLiteral("dialog_msg"));
  databaseLabel->setTextFormat(Qt::PlainText);
  databaseLabel->setGeometry(50, 125, 75, 20);
  databaseLabel->setText(tr("Database:"));

  auto* databases = new ComboBox(panel);
  databases->setObjectName(QStringLiteral("dbCombo"));
  databases->setGeometry(130, 125, 240, 20);
  // The number stored with the entry, not its text, is what okReactionSlot passes on.
  databases->addItem(tr("Current 2015"), 0);

  if (okButton) okButton->setFocus();
}

// The check sees the name with outer blanks removed and inner runs reduced to one, while the
// signal carries the text as typed.
void EnterGameNameDialog::okReactionSlot() {
  // A name the rules refuse is told over the dialog, which keeps what was typed.
  const QString refusal = DATABASE::GameNameRefusal(nameEdit->text().simplified());
  if (!refusal.isEmpty()) {
    emit openMessageDialog(tr("Error!"), refusal, tr("OK"), QString(), QString());
    return;
  }
  // The list is no member but is looked up by its object name, which must match the one set in the
  // constructor; if it is not found, database 0 is sent.
  auto* databases = panel->findChild<ComboBox*>(QStringLiteral("dbCombo"));
  const USHORT database = databases ? USHORT(databases->currentData().toUInt()) : 0;
  emit okReaction(nameEdit->text(), QString(), database);
}

void EnterGameNameDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
