#include "ui/screens/simulation/savequickstartdialog.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/database/quickstartsave.h"

SaveQuickstartDialog::SaveQuickstartDialog(QWidget* parent, int width, int height, const QString& title,
                                           const QString& message, const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  auto* caption = new BoxAlternateRowLabel(panel);
  caption->setObjectName(QStringLiteral("panel_profile_label"));
  caption->setTextFormat(Qt::PlainText);
  caption->setGeometry(25, 75, 200, 20);
  caption->setText(tr("Enter Quickstart Name"));
  nameEdit = new LineEdit(panel);
  nameEdit->setObjectName(QStringLiteral("dialog_header"));
  nameEdit->setGeometry(225, 75, 350, 20);
  nameEdit->setText(tr("My Quickstart"));
  descriptionBox = new TextEditFocus(panel);
  descriptionBox->setObjectName(QStringLiteral("dialog_header"));
  descriptionBox->setGeometry(25, 115, 550, 60);
  descriptionBox->setAcceptRichText(false);
  descriptionBox->setPlainText(tr("Enter a description here!"));
}

void SaveQuickstartDialog::okReactionSlot() {
  // The save lets pending events run: the buttons wait, and the reports go nowhere once the
  // dialog is gone.
  const QPointer<SaveQuickstartDialog> self(this);
  QuickstartCallbacks callbacks;
  callbacks.openProgress = [self](int steps) {
    if (self) emit self->OpenProgressBar(steps);
  };
  callbacks.updateProgress = [self](int step, const QString& text) {
    if (self) emit self->UpdateProgressBar(step, text);
  };
  callbacks.closeProgress = [self] {
    if (self) emit self->CloseProgressBar();
  };
  if (okButton) okButton->setEnabled(false);
  if (cancelButton) cancelButton->setEnabled(false);
  const QuickstartSaveResult result =
      SaveOpenGameAsQuickstart(nameEdit->text(), descriptionBox->toPlainText(), callbacks);
  if (!self) return;
  if (okButton) okButton->setEnabled(true);
  if (cancelButton) cancelButton->setEnabled(true);
  if (result == QuickstartSaveResult::kSaved) {
    emit closeDialog();
    return;
  }
  emit openMessageDialog(tr("Error!"), QuickstartSaveMessage(result), tr("OK"), QString(), QString());
  // The message is now the screen manager's current dialog: closeDialog() would close it, so a
  // refusal that ends the save closes this dialog itself. A name to correct keeps it open.
  if (result != QuickstartSaveResult::kInvalidName) close();
}
