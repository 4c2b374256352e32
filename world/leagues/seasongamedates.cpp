/*
 * Finds a league's schedule dates in one walk and keeps them, by the league's address, while a
 * scope is open. All scopes share one static depth counter and table; SeasonGameDatesOf asks
 * KeptSeasonGameDates first and walks the schedule itself when that returns null.
 */
#include "world/leagues/seasongamedates.h"

#include <QHash>

#include "world/leagues/league.h"
#include "world/records/game.h"

namespace {

struct Kept {
  int depth = 0;
  QHash<const CLeague*, SeasonGameDates> dates;
};

Kept& State() {
  static Kept kept;
  return kept;
}

}  // namespace

SeasonGameDatesScope::SeasonGameDatesScope() {
  Kept& kept = State();
  // Only the step from 0 to 1 clears, so a nested scope still finds the answers of the outer one.
  if (kept.depth++ == 0) kept.dates.clear();
}

SeasonGameDatesScope::~SeasonGameDatesScope() {
  Kept& kept = State();
  if (--kept.depth == 0) kept.dates.clear();
}

SeasonGameDates WalkSeasonGameDates(const CLeague& league) {
  // Kept in locals during the walk: the games cannot then be read as aliases of the answer.
  QDate firstRegular(2999, 1, 1);
  QDate lastRegular(1900, 1, 1);
  QDate lastScheduled;
  for (const CGame* game : league.schedule) {
    if (!game) continue;
    const QDate date = game->date;
    if (game->type == 0) {
      if (date < firstRegular) firstRegular = date;
      if (date > lastRegular) lastRegular = date;
    }
    if (!lastScheduled.isValid() || date > lastScheduled) lastScheduled = date;
  }
  return {firstRegular, lastRegular, lastScheduled};
}

SeasonGameDates SeasonGameDatesOf(const CLeague& league) {
  if (const SeasonGameDates* kept = KeptSeasonGameDates(league)) return *kept;
  return WalkSeasonGameDates(league);
}

const SeasonGameDates* KeptSeasonGameDates(const CLeague& league) {
  Kept& kept = State();
  if (kept.depth == 0) return nullptr;
  auto found = kept.dates.constFind(&league);
  if (found == kept.dates.cend()) found = kept.dates.insert(&league, WalkSeasonGameDates(league));
  // The pointer leads into the table, so it must not be used after the outermost scope closes.
  return &*found;
}
