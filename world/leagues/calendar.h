#pragma once
#include <QDate>
#include <QString>

class CLeagueEvent;

// The league-event calendar of the open game (g_LeagueEventList). Owner -1 matches any
// league; "today" is the world date. Deleted slots are reused by the next new event.

// While a scope is open, lookups of one owner's events read the slots of that owner's events
// only, from an index built at the first lookup; new events (AddLeagueEvent) join it. An event
// whose owner is edited while a scope is open is not seen under its new owner.
class LeagueEventIndexScope {
 public:
  LeagueEventIndexScope();
  ~LeagueEventIndexScope();
  LeagueEventIndexScope(const LeagueEventIndexScope&) = delete;
  LeagueEventIndexScope& operator=(const LeagueEventIndexScope&) = delete;
};

void AddLeagueEvent(const QDate& date, int kind, int owner, const QString* text = nullptr);
// The first event of the kind and owner dated today, deleted and processed ones included.
CLeagueEvent* FindLeagueEventToday(int kind, int owner);
// An event neither deleted nor processed, dated today (or tomorrow with `tomorrow`).
bool HasLeagueEventToday(int kind, int owner, bool tomorrow = false);
// An event neither deleted nor processed, dated after today and at most n days after it.
bool HasLeagueEventWithinDays(int kind, int owner, int n);
// An undeleted event dated on `date` (processed ones count).
bool HasLeagueEventOnDate(int kind, int owner, const QDate& date);
// Searching from the last slot, the first event of the kind and owner (any state).
CLeagueEvent* FindLastLeagueEvent(int kind, int owner);
// Moves every open event of the kind and owner dated on `date` one calendar year later.
void MoveLeagueEventToNextYear(int kind, int owner, const QDate& date);
