/*
 * Holds the state the screens share as plain globals, together with the functions that change the
 * parts that have rules. A player filter is narrowed value by value before it is stored, and the
 * simulation-screen flag is written in step with the simulation's progress reporting.
 * SubscribeScreenStateToWorld ties two of the globals to world events, so that a day's end moves
 * the schedule date and a world's closing resets the filter.
 */
#include "ui/shell/screenstate.h"

#include <cmath>

#include "sim/calendar/progress.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

quint16 g_ScreenWidth = 0;
quint16 g_ScreenHeight = 0;
bool g_SimScreenMode = false;
QDate g_ScheduleShownDate;
QDate g_SimTargetDate;
CPlayerFilter g_PlayerFilter;

void SetSimScreenMode(bool on) {
  g_SimScreenMode = on;
  GetProgressReporting().simScreen = on;
}

namespace {
// `value` between no stars and the most; a value that is not a number becomes `fallback`.
double NarrowStars(double value, double fallback, bool* narrowed) {
  // NaN is tested first because it compares false with every bound, so bounding alone gives no
  // dependable result for it.
  const double kept = std::isnan(value) ? fallback : qBound(0.0, value, kFilterMostStars);
  // NaN does not equal its replacement either, so it counts as narrowed: 120 becomes 99, NaN
  // becomes the default, and both set the flag.
  if (!(kept == value)) *narrowed = true;
  return kept;
}
qint32 NarrowAge(qint32 value, bool* narrowed) {
  const qint32 kept = qBound(kFilterYoungestAge, value, kFilterOldestAge);
  if (kept != value) *narrowed = true;
  return kept;
}
}  // namespace

bool SetPlayerFilter(const CPlayerFilter& filter) {
  const CPlayerFilter defaults;
  bool narrowed = false;
  CPlayerFilter kept = filter;
  kept.minAge = NarrowAge(filter.minAge, &narrowed);
  kept.maxAge = NarrowAge(filter.maxAge, &narrowed);
  kept.minAbility = NarrowStars(filter.minAbility, defaults.minAbility, &narrowed);
  kept.maxAbility = NarrowStars(filter.maxAbility, defaults.maxAbility, &narrowed);
  kept.minPotential = NarrowStars(filter.minPotential, defaults.minPotential, &narrowed);
  kept.maxPotential = NarrowStars(filter.maxPotential, defaults.maxPotential, &narrowed);
  // The value -1 means any nation and passes unchanged. An index equal to the list's size is
  // already outside, and with an empty list every other value falls back to -1.
  if (kept.nationality != -1 && (kept.nationality < 0 || kept.nationality >= g_NationList.size())) {
    kept.nationality = -1;
    narrowed = true;
  }
  // The narrowed copy is stored even when the result is false; false reports a change, not a
  // refusal.
  g_PlayerFilter = kept;
  return !narrowed;
}

void ResetPlayerFilter() {
  // Every criterion returns to its default, both free-agent kinds included: with either left
  // out, every player under contract would fail the filter.
  SetPlayerFilter(CPlayerFilter());
}

void SubscribeScreenStateToWorld() {
  static bool subscribed = false;
  if (subscribed) return;
  subscribed = true;
  SubscribeWorldEvent<DayEnded>(WorldSubscriberRank::kShell, [](const DayEnded& event) {
    // A valid date is moved by one day rather than set to event.date, so a schedule opened on
    // another day keeps its distance from the world's day.
    g_ScheduleShownDate = g_ScheduleShownDate.isValid() ? g_ScheduleShownDate.addDays(1) : event.date;
  }).Keep();
  SubscribeWorldEvent<WorldClosed>(WorldSubscriberRank::kShell, [](const WorldClosed&) { ResetPlayerFilter(); }).Keep();
}
