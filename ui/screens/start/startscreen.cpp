#include "ui/screens/start/startscreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/shell/screenbase.h"
#include "world/records/base/trace.h"

StartScreen::StartScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StartScreen"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  title = new QLabel(QStringLiteral("Velkora 2"), this);
  title->setObjectName(QStringLiteral("start_title"));
  title->setAlignment(Qt::AlignCenter);
  QFont font = title->font();
  font.setPointSize(36);
  font.setBold(true);
  title->setFont(font);
  version = new QLabel(this);
  version->setObjectName(QStringLiteral("start_version"));
  version->setAlignment(Qt::AlignCenter);
  layout->addStretch(1);
  layout->addWidget(title);
  layout->addWidget(version);
  layout->addStretch(1);
  version->setText(tr("Version %1").arg(GetVersionString()));
}

void StartScreen::UpdateScreen() {
  startupNoticePending = false;
  version->setText(tr("Version %1").arg(GetVersionString()));
}

void StartScreen::LoadModernGame(QString, QString, USHORT) {}

void StartScreen::openOffScreenRenderingWidget() {}

void StartScreen::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
