/*
 * A label that keeps the index and retired flag beside the name; without a player the index
 * becomes -1.
 */
#include "ui/widgets/helpers/playerpopuplabel.h"

#include "world/players/player.h"

PlayerPopupLabel::PlayerPopupLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("PlayerPopup"));
  resize(320, 140);
}

void PlayerPopupLabel::Fill(const CPlayer* player, int index, bool retired) {
  shownIndex = player ? index : -1;
  shownRetired = retired;
  setText(player ? player->GetFullName() : QString());
}
