#pragma once
#include <QDate>

class CLeague;

// While a SeasonGameDatesScope is open, a league's first and last regular-season game dates and
// its last scheduled game date are read from one walk of its schedule, made at the first question
// about that league, in place of a walk for every question. Nothing may add, remove, re-date or
// re-type a schedule's games while a scope is open (only the season turn, a new world, a load and
// the league setup do): the answers are dropped when the outermost scope opens and when it closes.
class SeasonGameDatesScope {
 public:
  SeasonGameDatesScope();
  ~SeasonGameDatesScope();
  SeasonGameDatesScope(const SeasonGameDatesScope&) = delete;
  SeasonGameDatesScope& operator=(const SeasonGameDatesScope&) = delete;
};

// The schedule's dates as one walk finds them: the first and last regular-season game dates
// (2999-01-01 and 1900-01-01 without regular-season games) and the latest date of a game of any
// kind (null without games).
struct SeasonGameDates {
  QDate firstRegular;
  QDate lastRegular;
  QDate lastScheduled;
};
SeasonGameDates WalkSeasonGameDates(const CLeague& league);

// The league's dates kept for the open scope (walked at the first question); null without a scope.
const SeasonGameDates* KeptSeasonGameDates(const CLeague& league);

// The league's dates: those kept for the open scope, else a walk of its schedule.
SeasonGameDates SeasonGameDatesOf(const CLeague& league);
