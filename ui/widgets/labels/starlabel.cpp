#include "ui/widgets/labels/starlabel.h"

StarLabel::StarLabel(QWidget* parent, CPlayer* player, bool potential, bool small) : QLabel(parent) {
  SetStars(player, potential, small, false);
}

void StarLabel::SetStars(CPlayer* /*player*/, bool /*potential*/, bool /*small*/, bool /*smaller*/) { clear(); }
