#pragma once
#include <QDate>

#include "world/records/store/fwd.h"

// While a MonthLinesScope is open (the day advance holds one on the last day of a month, from the
// team pass to the league pass), the month-end development notes each skater's sum of his club
// league's regular-season lines of the last days, and the month's review of the league's players
// takes that sum instead of walking the lines again. A sum is taken only when it is what the
// review's own walk would add: every line of the span of that league a schedule game, dated, of
// the regular season, and the player's lines unchanged since (their number, the newest line and
// its key).
// The sums serve that review alone: the day advance's scope keeps only those of the leagues whose
// review runs today (IsMonthlyReviewDay), and a league that finds none walks the lines.
class MonthLinesScope {
 public:
  enum class Keep { kEvery, kReviewedLeagues };
  // The outermost scope's choice holds.
  explicit MonthLinesScope(Keep keep = Keep::kEvery);
  ~MonthLinesScope();
  MonthLinesScope(const MonthLinesScope&) = delete;
  MonthLinesScope& operator=(const MonthLinesScope&) = delete;
};

// The skater totals of `player` were just summed from his lines of `league`'s regular-season games
// of the `days` days before `today`; `exact` when each line in that span was such a line, dated,
// and the walk stopped at a dated line of a schedule game further back or at the list's start.
void NoteMonthSkaterSum(const CPlayer& player, int league, const QDate& today, int days, bool exact);

// The skater totals of `player` from his lines of `league`'s schedule games from `since` on, as
// the totals' line-by-line sum gives them, when a noted sum serves: false otherwise (nothing set).
bool TakeMonthSkaterSum(CPlayer& player, int league, const QDate& since);

// The same two for a goalie's totals and lines.
void NoteMonthGoalieSum(const CPlayer& player, int league, const QDate& today, int days, bool exact);
bool TakeMonthGoalieSum(CPlayer& player, int league, const QDate& since);

// Test seam: with verification on, every sum taken is checked against the walk of the lines and
// each difference counted.
void SetMonthLinesVerification(bool on);
int MonthLinesMisses();
