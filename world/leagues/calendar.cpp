#include "world/leagues/calendar.h"

#include "world/leagues/leagueevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
bool Matches(const CLeagueEvent* e, int kind, int owner) {
  return e && e->kind == kind && (owner == -1 || e->ownerId == owner);
}

bool IsOpen(const CLeagueEvent* e) { return !e->isDeleted && !e->isProcessed; }

QDate Today() { return WorldDate(); }

// Calls `test` on every event in slot order until it returns true.
template <class Test>
CLeagueEvent* FindFirst(Test test) {
  for (CLeagueEvent* e : g_LeagueEventList)
    if (e && test(e)) return e;
  return nullptr;
}
}  // namespace

void AddLeagueEvent(const QDate& date, int kind, int owner, const QString* text) {
  auto* event = new CLeagueEvent();
  event->date = date;
  event->kind = kind;
  event->ownerId = owner;
  if (text) event->text = *text;
  event->stopsSimulation = kind == kEventDraft || kind == kEventProtectionLists || kind == kEventExpansionDraft;
  QList<CLeagueEvent*>& events = g_LeagueEventList;
  for (int i = 0; i < events.size(); ++i) {
    if (events.at(i) && events.at(i)->isDeleted) {
      delete events.at(i);
      events[i] = event;
      event->slotIndex = i;
      return;
    }
  }
  event->slotIndex = events.size();
  events.append(event);
}

CLeagueEvent* FindLeagueEventToday(int kind, int owner) {
  const QDate today = Today();
  return FindFirst([&](const CLeagueEvent* e) { return Matches(e, kind, owner) && e->date == today; });
}

bool HasLeagueEventToday(int kind, int owner, bool tomorrow) {
  const QDate day = tomorrow ? Today().addDays(1) : Today();
  return FindFirst([&](const CLeagueEvent* e) { return Matches(e, kind, owner) && IsOpen(e) && e->date == day; });
}

bool HasLeagueEventWithinDays(int kind, int owner, int n) {
  const QDate today = Today();
  return FindFirst([&](const CLeagueEvent* e) {
    if (!Matches(e, kind, owner) || !IsOpen(e) || !e->date.isValid()) return false;
    const qint64 days = today.daysTo(e->date);
    return days > 0 && days <= n;
  });
}

bool HasLeagueEventOnDate(int kind, int owner, const QDate& date) {
  return FindFirst([&](const CLeagueEvent* e) { return Matches(e, kind, owner) && !e->isDeleted && e->date == date; });
}

CLeagueEvent* FindLastLeagueEvent(int kind, int owner) {
  const QList<CLeagueEvent*>& events = g_LeagueEventList;
  for (int i = events.size() - 1; i >= 0; --i)
    if (Matches(events.at(i), kind, owner)) return events.at(i);
  return nullptr;
}

void MoveLeagueEventToNextYear(int kind, int owner, const QDate& date) {
  for (CLeagueEvent* e : g_LeagueEventList)
    if (Matches(e, kind, owner) && IsOpen(e) && e->date == date) e->date = e->date.addYears(1);
}
