#include "ui/upperarea/buttonlabel.h"

ButtonLabel::ButtonLabel(QWidget* parent) : QLabel(parent) { setObjectName(QStringLiteral("ButtonLabel")); }

void ButtonLabel::updateDialog(int index, bool retiredPlayer) {
  activeIndex = index;
  retired = retiredPlayer;
}
