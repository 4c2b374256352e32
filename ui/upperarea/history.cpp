// The page history and player browse arrows of the top bar, and its keys.
#include <QKeyEvent>

#include "ui/upperarea/upperarea.h"

void UpperArea::BackSlot() {}
void UpperArea::NextSlot() {}
void UpperArea::playerBackSlot() {}
void UpperArea::playerNextSlot() {}

void UpperArea::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }
