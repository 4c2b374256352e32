/*
 * Adds a blank header label and a centred version line to the base dialog's panel; the content is
 * fixed at construction, so updateDialog has nothing to do.
 */
#include "ui/screens/simulation/aboutdialog.h"

#include <QLabel>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/base/trace.h"

AboutDialog::AboutDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                         const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {
  setGraphicsEffect(CreateDropShadowEffect());
  auto* header = new QLabel(panel);
  header->setObjectName(QStringLiteral("dialog_header"));
  header->setGeometry(20, 17, 120, 33);
  auto* line = new BoxRowLabel(panel);
  line->setTextFormat(Qt::PlainText);
  line->setAlignment(Qt::AlignCenter);
  line->setGeometry(0, 70, 580, 20);
  line->setText(VersionLine());
}

QString AboutDialog::VersionLine() {
  // Both values go into a single arg call, so a percent sign inside the version string is not
  // taken for a placeholder.
  return tr("Version %1, %2").arg(GetVersionString(), tr("a game of Quarnholt; all rights reserved."));
}

void AboutDialog::okReactionSlot() { emit closeDialog(); }

void AboutDialog::updateDialog() {}
