#include "ui/shell/screenstate.h"

#include "sim/calendar/progress.h"
#include "world/records/store/worldevents.h"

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

void ResetPlayerFilter() {
  // Every criterion returns to its default, both free-agent kinds included: with either left
  // out, every player under contract would fail the filter.
  g_PlayerFilter = CPlayerFilter();
}

void SubscribeScreenStateToWorld() {
  static bool subscribed = false;
  if (subscribed) return;
  subscribed = true;
  SubscribeWorldEvent<DayEnded>(WorldSubscriberRank::kShell, [](const DayEnded& event) {
    g_ScheduleShownDate = g_ScheduleShownDate.isValid() ? g_ScheduleShownDate.addDays(1) : event.date;
  }).Keep();
  SubscribeWorldEvent<WorldClosed>(WorldSubscriberRank::kShell, [](const WorldClosed&) { ResetPlayerFilter(); }).Keep();
}
