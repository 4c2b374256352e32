/*
 * Asks for a new name and saves the open game under it. OK and Return both run the save, whose
 * progress callbacks become signals of this dialog. A success emits ReloadUpperArea and closes; a
 * failure shows the message and sets detached, after which OK and CANCEL end the dialog with
 * close() instead of closeDialog().
 */
#include "ui/screens/simulation/saveasdialog.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/database/database.h"
#include "world/records/database/gamefiles.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"

SaveAsDialog::SaveAsDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                           const QString& cancelText)
    : BaseDialog(parent, 600, 200, header, message, okText, cancelText, QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  auto* caption = new BoxAlternateRowLabel(panel);
  caption->setObjectName(QStringLiteral("panel_profile_label"));
  caption->setGeometry(25, 75, 275, 20);
  caption->setText(tr("New Save Name"));
  nameEdit = new LineEdit(panel);
  nameEdit->setObjectName(QStringLiteral("dialog_header"));
  nameEdit->setGeometry(300, 75, 275, 20);
  nameEdit->setText(g_Database && IsWorldOpen() ? g_Database->GetGameName() : QStringLiteral("New Game"));
  nameEdit->setFocus();
  connect(nameEdit, &QLineEdit::returnPressed, this, &SaveAsDialog::okReactionSlot);
}

void SaveAsDialog::okReactionSlot() {
  if (m_saving) return;  // Return pressed again while the copy lets events run
  m_saving = true;
  QPointer<SaveAsDialog> self(this);
  FileProgress progress;
  progress.open = [this](int maximum) { emit OpenProgressBar(maximum); };
  progress.close = [this] { emit CloseProgressBar(); };
  progress.update = [this](int value, const QString& text) { emit UpdateProgressBar(value, text); };
  QString message;
  const bool saved = SaveOpenGameAs(nameEdit->text(), progress, &message);
  // Events handled during the save can delete the dialog; from then on no member may be touched,
  // m_saving included.
  if (!self) return;
  m_saving = false;
  if (!saved) {
    // The error message now lies over this dialog, so closeDialog() no longer fits and later exits
    // use close().
    detached = true;
    emit openMessageDialog(tr("Error!"), message, tr("OK"), QString(), QString());
    return;
  }
  emit ReloadUpperArea();
  if (detached)
    close();
  else
    emit closeDialog();
}

void SaveAsDialog::cancelReactionSlot() {
  // CANCEL has no effect until the save returns, since the progress callbacks emit through this
  // dialog.
  if (m_saving) return;
  if (detached)
    close();
  else
    emit closeDialog();
}
