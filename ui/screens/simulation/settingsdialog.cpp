#include "ui/screens/simulation/settingsdialog.h"

#include <QPushButton>

SettingsDialog::SettingsDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                               const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  aboutButton = new QPushButton(tr("ABOUT"), panel);
  aboutButton->setObjectName(QStringLiteral("settings_about"));
  aboutButton->setGeometry(65, 60, 97, 33);
  connect(aboutButton, &QPushButton::clicked, this, &SettingsDialog::OpenAboutDialog);
}
