/*
 * Stores the league events in g_LeagueEventList and searches them; a deleted event keeps its slot
 * until AddLeagueEvent puts a new one there. FindFirst and FindLastLeagueEvent ask SlotsOf for the
 * cached run of one owner's slots, which exists only while a LeagueEventIndexScope is open, and
 * scan the whole list when they get null. The index is one static object, so the scopes and
 * AddLeagueEvent share the task of keeping it in step with the list.
 */
#include "world/leagues/calendar.h"

#include <QHash>
#include <QVector>
#include <algorithm>

#include "world/leagues/leagueevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
// The null test sits here, so Matches has to come first in a condition: IsOpen and the date tests
// after it dereference the event.
bool Matches(const CLeagueEvent* e, int kind, int owner) {
  return e && e->kind == kind && (owner == -1 || e->ownerId == owner);
}

bool IsOpen(const CLeagueEvent* e) { return !e->isDeleted && !e->isProcessed; }

QDate Today() { return WorldDate(); }

// The slots of each owner's events, ascending, while a LeagueEventIndexScope is open. A slot
// reused by another owner's event stays in its old owner's run: lookups test the owner again.
struct EventIndex {
  // Nested scopes add up; the index lives until the outermost one closes.
  int depth = 0;
  bool built = false;
  int builtSize = 0;
  QHash<int, QVector<int>> byOwner;
};

EventIndex& Index() {
  static EventIndex index;
  return index;
}

// Keeps the run sorted and free of duplicates: slot 5 added to 2, 7 gives 2, 5, 7, while a slot
// reused for the same owner is already there and stays single.
void Note(EventIndex& index, int owner, int slot) {
  QVector<int>& runSlots = index.byOwner[owner];
  const auto at = std::lower_bound(runSlots.begin(), runSlots.end(), slot);
  if (at == runSlots.end() || *at != slot) runSlots.insert(at, slot);
}

// The slots that may hold events of `owner`, ascending; null: every slot.
const QVector<int>* SlotsOf(int owner) {
  EventIndex& index = Index();
  if (index.depth == 0 || owner == -1) return nullptr;
  // A changed list size forces a rebuild. A replacement within a slot keeps the size and would go
  // unnoticed here, which is why AddLeagueEvent calls Note itself.
  if (!index.built || index.builtSize != g_LeagueEventList.size()) {
    index.built = true;
    index.builtSize = g_LeagueEventList.size();
    index.byOwner.clear();
    for (int i = 0; i < index.builtSize; ++i)
      if (const CLeagueEvent* e = g_LeagueEventList.at(i)) index.byOwner[e->ownerId].append(i);
  }
  static const QVector<int> kNone;
  const auto found = index.byOwner.constFind(owner);
  // The pointer reaches into the hash and holds only until the index changes, so a test run by
  // FindFirst must not add events.
  return found == index.byOwner.constEnd() ? &kNone : &found.value();
}

// Calls `test` on every event that may be the owner's, in slot order, until it returns true.
template <class Test>
CLeagueEvent* FindFirst(int owner, Test test) {
  const QVector<int>* runSlots = SlotsOf(owner);
  if (!runSlots) {
    for (CLeagueEvent* e : g_LeagueEventList)
      if (e && test(e)) return e;
    return nullptr;
  }
  for (int slot : *runSlots)
    if (CLeagueEvent* e = g_LeagueEventList.value(slot); e && test(e)) return e;
  return nullptr;
}
}  // namespace

LeagueEventIndexScope::LeagueEventIndexScope() { ++Index().depth; }

LeagueEventIndexScope::~LeagueEventIndexScope() {
  EventIndex& index = Index();
  if (--index.depth > 0) return;
  index.built = false;
  index.byOwner.clear();
}

void AddLeagueEvent(const QDate& date, int kind, int owner, const QString* text) {
  auto* event = new CLeagueEvent();
  event->date = date;
  event->kind = kind;
  event->ownerId = owner;
  if (text) event->text = *text;
  event->stopsSimulation = kind == kEventDraft || kind == kEventProtectionLists || kind == kEventExpansionDraft;
  QList<CLeagueEvent*>& events = g_LeagueEventList;
  // The first deleted slot is reused and its old event freed, so a pointer kept to a deleted event
  // does not outlive the next addition.
  for (int i = 0; i < events.size(); ++i) {
    if (events.at(i) && events.at(i)->isDeleted) {
      delete events.at(i);
      events[i] = event;
      event->slotIndex = i;
      if (Index().built) Note(Index(), owner, i);
      return;
    }
  }
  event->slotIndex = events.size();
  events.append(event);
  EventIndex& index = Index();
  // Only an index that covered the whole list before this append can be extended; otherwise the
  // new slot is left to a rebuild in SlotsOf.
  if (index.built && index.builtSize == events.size() - 1) {
    index.builtSize = events.size();
    Note(index, owner, event->slotIndex);
  }
}

CLeagueEvent* FindLeagueEventToday(int kind, int owner) {
  const QDate today = Today();
  return FindFirst(owner, [&](const CLeagueEvent* e) { return Matches(e, kind, owner) && e->date == today; });
}

bool HasLeagueEventToday(int kind, int owner, bool tomorrow) {
  const QDate day = tomorrow ? Today().addDays(1) : Today();
  return FindFirst(owner,
                   [&](const CLeagueEvent* e) { return Matches(e, kind, owner) && IsOpen(e) && e->date == day; });
}

bool HasLeagueEventWithinDays(int kind, int owner, int n) {
  const QDate today = Today();
  return FindFirst(owner, [&](const CLeagueEvent* e) {
    if (!Matches(e, kind, owner) || !IsOpen(e) || !e->date.isValid()) return false;
    // With n = 3 on 10 June, events of 11 to 13 June count; those of 10 and 14 June do not.
    const qint64 days = today.daysTo(e->date);
    return days > 0 && days <= n;
  });
}

bool HasLeagueEventOnDate(int kind, int owner, const QDate& date) {
  return FindFirst(owner,
                   [&](const CLeagueEvent* e) { return Matches(e, kind, owner) && !e->isDeleted && e->date == date; });
}

CLeagueEvent* FindLastLeagueEvent(int kind, int owner) {
  const QList<CLeagueEvent*>& events = g_LeagueEventList;
  if (const QVector<int>* runSlots = SlotsOf(owner)) {
    for (int n = runSlots->size() - 1; n >= 0; --n)
      if (CLeagueEvent* e = events.value(runSlots->at(n)); Matches(e, kind, owner)) return e;
    return nullptr;
  }
  for (int i = events.size() - 1; i >= 0; --i)
    if (Matches(events.at(i), kind, owner)) return events.at(i);
  return nullptr;
}

void MoveLeagueEventToNextYear(int kind, int owner, const QDate& date) {
  // Returning false keeps the scan going, so no match is passed over. The index is keyed by owner,
  // so a new date leaves it valid. addYears turns 29 February into 28 February when the next year
  // has no such day.
  FindFirst(owner, [&](CLeagueEvent* e) {
    if (Matches(e, kind, owner) && IsOpen(e) && e->date == date) e->date = e->date.addYears(1);
    return false;
  });
}
