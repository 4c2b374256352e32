#pragma once
#include <QDate>

#include "world/records/store/fwd.h"

// The league names its players of the month on `today`: the last day of a month of its regular
// season or playoffs, unless the regular season starts in that month on or after its 15th or
// ends in it on or before its 15th.
bool IsMonthlyReviewDay(const CLeague& league, const QDate& today);
