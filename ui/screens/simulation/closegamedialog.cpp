#include "ui/screens/simulation/closegamedialog.h"

#include <QApplication>

#include "ui/shell/programstart.h"

CloseGameDialog::CloseGameDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                 const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {
  auto* text = new QLabel(message, panel);
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setWordWrap(true);
  text->setGeometry(65, 60, width - 130, height - 120);
}

void CloseGameDialog::okReactionSlot() {
  g_ExitConfirmed = true;
  QApplication::closeAllWindows();
}
