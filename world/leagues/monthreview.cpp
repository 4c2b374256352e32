/*
 * Decides from the league's phase and its first and last regular-season game dates whether a
 * month's last day gets a review.
 */
#include "world/leagues/monthreview.h"

#include "world/leagues/league.h"

namespace {

constexpr int kMidMonthDay = 15;

bool IsMonthEnd(const QDate& date) { return date.day() == date.daysInMonth(); }

bool IsSameMonth(const QDate& a, const QDate& b) { return a.year() == b.year() && a.month() == b.month(); }

}  // namespace

bool IsMonthlyReviewDay(const CLeague& league, const QDate& today) {
  if (league.seasonPhase != kPhaseRegularSeason && league.seasonPhase != kPhasePlayoffs) return false;
  if (!IsMonthEnd(today)) return false;
  const QDate first = league.GetFirstRegularSeasonGameDate();
  // A season opening on 15 October skips the review of 31 October; one opening on the 14th does
  // not.
  if (IsSameMonth(first, today) && first.day() >= kMidMonthDay) return false;
  const QDate last = league.GetLastRegularSeasonGameDate();
  if (IsSameMonth(last, today) && last.day() <= kMidMonthDay) return false;
  return true;
}
