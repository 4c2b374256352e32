/*
 * Runs the save and the quit behind one OK button, with saveFailed remembering between two presses
 * that the save was already tried in vain.
 */
#include "ui/screens/simulation/closegamedialog.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QPointer>

#include "ui/shell/programstart.h"
#include "ui/widgets/decorations/decorations.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr int kSaveSteps = 15;
}  // namespace

CloseGameDialog::CloseGameDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                                 const QString& cancelText)
    : BaseDialog(parent, 500, 200, header, message, okText, cancelText, QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setTextFormat(Qt::PlainText);
  text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  text->setGeometry(20, 85, 460, 30);
  text->setText(message);
}

void CloseGameDialog::okReactionSlot() {
  // Without an open database or a game name there is nothing to save, and OK quits at once.
  if (g_Database && !g_Database->GetGameName().isEmpty() && !saveFailed) {
    // The dialog may be destroyed while the progress bar and the save run; the guarded pointer
    // then turns null and no member is touched.
    QPointer<CloseGameDialog> self(this);
    emit OpenProgressBar(kSaveSteps);
    QString why;
    const bool saved = g_Database->SaveGame(&why);
    if (!self) return;
    emit CloseProgressBar();
    if (!saved) {
      saveFailed = true;
      text->setWordWrap(true);
      text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      text->setGeometry(20, 60, 460, 85);
      text->setText(
          tr("The game could not be saved: %1\nOK quits without saving, CANCEL goes back to the game.").arg(why));
      return;
    }
  }
  // Set before the windows are closed, so it already holds when their close events run.
  g_ExitConfirmed = true;
  QApplication::closeAllWindows();
}
