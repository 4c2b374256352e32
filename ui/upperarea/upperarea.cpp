#include "ui/upperarea/upperarea.h"

#include "ui/shell/screenbase.h"

UpperArea::UpperArea(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("UpperArea")); }

void UpperArea::FinishTodaySlot() {}
void UpperArea::BackSlot() {}
void UpperArea::NextSlot() {}
void UpperArea::openRosterScreenSlot(bool, int) {}
void UpperArea::openLinupScreenSlot(bool) {}
void UpperArea::openTacticsScreenSlot(bool) {}
void UpperArea::openTeamScheduleScreenSlot(bool) {}
void UpperArea::openStandingsScreenSlot(bool, int) {}
void UpperArea::openLeagueRosterScreenSlot(bool, int) {}
void UpperArea::openLeagueStatsScreenSlot(bool, int) {}
void UpperArea::openSearchScreenSlot(bool, int) {}
void UpperArea::UpdateUpperArea() {}
void UpperArea::UpdateUpperAreaInfo(int, int, int, int, int) {}
void UpperArea::ProgressWorld(int) {}

void UpperArea::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
