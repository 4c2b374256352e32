// What the panels of the live game screen share.
#include "ui/screens/game/gamepanels.h"

#include "ui/widgets/labels/styledlabels.h"

void AddGamePanelHeader(Module* panel, const QString& title, int height) {
  auto* header = new KeptTextLabel(panel);
  header->setText(title);
  header->setObjectName(QStringLiteral("GameHeader"));
  header->setTextFormat(Qt::PlainText);
  header->setGeometry(0, 0, panel->width(), height);
}
