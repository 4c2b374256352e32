#pragma once
#include <QDate>

#include "fixtures/fixture_world.h"
#include "sim/calendar/daystate.h"

// The world set to `date` and the day state of a day advance beginning on it, with no manager.
inline DayState DayOn(FixtureWorld& world, const QDate& date) {
  world.SetWorldDate(date);
  DayState day;
  day.today = date;
  return day;
}
