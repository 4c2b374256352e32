// The panels of the live game screen that come later: each an empty framed box with its title.
#include "ui/screens/game/gamepanels.h"

#include <QLabel>

#include "ui/widgets/labels/styledlabels.h"

namespace {

// The title bar across the top of a framed panel.
void AddGamePanelHeader(Module* panel, const QString& title, int height = 23) {
  auto* header = new KeptTextLabel(panel);
  header->setText(title);
  header->setObjectName(QStringLiteral("GameHeader"));
  header->setTextFormat(Qt::PlainText);
  header->setGeometry(0, 0, panel->width(), height);
}

}  // namespace

StatsBox::StatsBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void StatsBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  AddGamePanelHeader(this, tr("GAME STATS"));
}

PlayerInfoBox::PlayerInfoBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void PlayerInfoBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  AddGamePanelHeader(this, tr("PLAYER INFO"));
}

PlayerStatsBox::PlayerStatsBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void PlayerStatsBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  AddGamePanelHeader(this, tr("PLAYER STATS"), 19);
}
