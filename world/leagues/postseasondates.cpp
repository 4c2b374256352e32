// Start dates of a league's post-season tournaments and their calendar events.
#include <algorithm>

#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// With the last game on April 10, a tournament starts on April 13, or on April 24 when a pre-round
// is played before it.
constexpr int kDaysAfterSeason = 3;
constexpr int kDaysAfterSeasonWithPreRound = 14;

// The owner's event of that kind; a freed slot counts as none.
CLeagueEvent* FindEvent(int kind, int owner) {
  CLeagueEvent* event = FindLastLeagueEvent(kind, owner);
  return event && !event->isDeleted ? event : nullptr;
}

// Moves an event that exists and creates none, so a tournament can get a start date without a
// calendar entry.
void MoveEvent(int kind, int owner, const QDate& date) {
  if (CLeagueEvent* event = FindEvent(kind, owner)) event->date = date;
}

QDate LastGameOf(const CLeague* league) { return league->GetLastRegularSeasonGameDate(); }

// The second league of a relegation round when it exists and is played.
const CLeague* PlayedLeague(int index) {
  const CLeague* league = GetLeagueByIndex(index);
  return league && league->isPlayable ? league : nullptr;
}

// A relegation round fed by another league's pre-relegation round: that round starts after its
// league's season (or its own pre-round), and the relegation after both seasons and the feeder.
void DateLinkedRelegation(const CLeague& league, CTournament& t, const QDate& last) {
  // If the feeder or its league can't be found, neither round gets a date and no event moves.
  CTournament* feeder = GetTournamentByIndex(t.linkedTournamentId);
  const CLeague* feederLeague = feeder ? GetLeagueByIndex(feeder->leagueId) : nullptr;
  if (!feeder || !feederLeague) return;
  // x is the feeder's start. A league ending on April 8 gives April 11; a pre-round of 6 days
  // whose league ends on April 10 replaces that with April 10 + 3 + 6, April 19.
  QDate x = LastGameOf(feederLeague).addDays(kDaysAfterSeason);
  const CTournament* preRound = GetTournamentByIndex(feeder->preRoundId);
  const CLeague* preRoundLeague = preRound ? GetLeagueByIndex(preRound->leagueId) : nullptr;
  if (preRound && preRoundLeague)
    x = LastGameOf(preRoundLeague).addDays(kDaysAfterSeason + preRound->GetDurationDays());
  feeder->startDate = x;
  MoveEvent(kEventPreRelegation, feederLeague->id, x);
  // From here x is the day by which the feeder is over, so the maximum below keeps the relegation
  // from starting before its feeder is done.
  x = x.addDays(feeder->GetDurationDays());
  QDate y = last;
  const CLeague* second = PlayedLeague(t.secondLeagueId);
  if (second) y = std::max(y, LastGameOf(second));
  const QDate start = std::max(y.addDays(kDaysAfterSeason), x);
  t.startDate = start;
  MoveEvent(kEventRelegation, league.id, start);
  if (second) MoveEvent(kEventLowerLeagueRelegation, second->id, start);
}

// A relegation round after both leagues' seasons and the second league's playoffs.
void DateRelegation(const CLeague& league, CTournament& t, const QDate& last) {
  // If this league ends on April 10 and the second on April 5 with playoffs of 20 days, v is April
  // 5 + 3 + 20, April 28. That is later than April 10, so the relegation starts on May 1.
  QDate y = last;
  const CLeague* second = PlayedLeague(t.secondLeagueId);
  if (second) {
    QDate v = LastGameOf(second);
    if (const CTournament* playoffs = second->GetPlayoffTournament(false))
      v = v.addDays(kDaysAfterSeason + playoffs->GetDurationDays());
    y = std::max(y, v);
  }
  const QDate start = y.addDays(kDaysAfterSeason);
  t.startDate = start;
  MoveEvent(kEventRelegation, league.id, start);
  if (second) MoveEvent(kEventLowerLeagueRelegation, second->id, start);
}

// Historical worlds: the pre-round right after the season, the tournament after the pre-round.
void DateHistorical(const CLeague& league, CTournament& t, const QDate& last) {
  // A pre-round gets its date through the tournament that names it in preRoundId, so it is passed
  // over when its own turn comes.
  if (t.isPreRound) return;
  QDate d = last.addDays(kDaysAfterSeason);
  if (CTournament* preRound = GetTournamentByIndex(t.preRoundId)) {
    preRound->startDate = d;
    // Unlike the other events dated here, this one is created when the league has none. An
    // existing one also takes over the pre-round's name as its text.
    if (CLeagueEvent* event = FindEvent(kEventPrePlayoffs, league.id)) {
      event->date = d;
      event->text = preRound->name;
    } else {
      AddLeagueEvent(d, kEventPrePlayoffs, league.id, &preRound->name);
    }
    d = d.addDays(preRound->GetDurationDays());
  }
  t.startDate = d;
  if (t.kind == kTournamentRelegation) {
    MoveEvent(kEventRelegation, league.id, d);
    if (t.secondLeagueId >= 0) MoveEvent(kEventLowerLeagueRelegation, t.secondLeagueId, d);
  } else {
    MoveEvent(kEventPlayoffs, league.id, d);
  }
}
}  // namespace

// Gathers the league's tournaments and the flags about them first and sets dates afterwards,
// because the way a relegation round is dated depends on the other tournaments in the list.
void CLeague::SchedulePostseason() {
  const QDate last = GetLastRegularSeasonGameDate();
  QList<CTournament*> own;
  bool hasPreRound = false;
  int lower = -1;
  for (CTournament* t : g_TournamentList) {
    if (!t || t->isRemoved || t->leagueId != id) continue;
    own.append(t);
    if (t->isPreRound) hasPreRound = true;
    if (t->kind == kTournamentRelegation && !t->participantsFromLeague) lower = t->secondLeagueId;
  }
  bool linkedRelegation = false;
  bool ownBottom = false;
  // Needed just when a relegation round of this league names a second league. The flags tell
  // whether that league has a tournament with participantsFromLeague set, and whether this league
  // has such a one that doesn't take from the top.
  if (lower >= 0) {
    for (const CTournament* t : g_TournamentList) {
      if (!t || t->isRemoved) continue;
      if (t->leagueId == lower && t->participantsFromLeague) linkedRelegation = true;
      if (t->leagueId == id && !t->takeFromTop && t->participantsFromLeague) ownBottom = true;
    }
  }
  // In a league that isn't playable, start dates, hosts and events stay as they are.
  if (!isPlayable) return;
  const bool historical = IsHistoricalWorld();
  for (CTournament* t : own) {
    // The host is cleared even for a tournament that gets no new date below.
    t->hostTeamId = -1;
    if (historical) {
      DateHistorical(*this, *t, last);
    } else if (t->kind == kTournamentRelegation) {
      // With either flag set, a round that has participantsFromLeague is left alone here; a feeder
      // is dated by the round linked to it.
      if (!linkedRelegation && !ownBottom)
        DateRelegation(*this, *t, last);
      else if (!t->participantsFromLeague)
        DateLinkedRelegation(*this, *t, last);
    } else if (t->kind == kTournamentPlayoffs) {
      if (hasPreRound && t->isPreRound) {
        t->startDate = last.addDays(kDaysAfterSeason);
        MoveEvent(kEventPrePlayoffs, id, t->startDate);
      } else {
        // The tournament after a pre-round uses the fixed 14 days, whatever the pre-round's own
        // length.
        t->startDate = last.addDays(hasPreRound ? kDaysAfterSeasonWithPreRound : kDaysAfterSeason);
        MoveEvent(kEventPlayoffs, id, t->startDate);
      }
    }
  }
}
