// The day advance of the top bar: FINISH TODAY and the runs of several days.
#include "ui/upperarea/upperarea.h"

void UpperArea::FinishTodaySlot() {}
void UpperArea::ProgressWorld(int) {}
