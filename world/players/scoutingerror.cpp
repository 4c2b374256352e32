// Scouting error: the error a team sees a player with, scouted ratings and the yearly shrink.
#include <algorithm>
#include <cmath>

#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/teams/team.h"

namespace {

// How much of his error a year of age takes away: 1 at 18 or younger up to 7 at 27; none from
// 28 on.
int ErrorShrinkStep(int age) {
  if (age <= 18) return 1;
  if (age <= 20) return 2;
  if (age <= 22) return 3;
  if (age <= 24) return 4;
  if (age <= 27) return age - 20;
  return 0;
}

}  // namespace

double CPlayer::GetScoutingError(const CTeam* team) const {
  if (!team) return scoutingError;
  if (team->humanControlled) {
    const CScoutingReport* report = team->FindScoutingReport(this);
    return report ? report->error : scoutingError;
  }
  return (40.0 - team->scoutingLevel) * scoutingError / 40.0;
}

int CPlayer::GetScoutedRating(const CTeam* team, double value) const {
  const double error = GetScoutingError(team);
  double rating = std::trunc(value + error * value / 100.0);
  if (rating < 0.0) rating = 0.0;
  if (rating < value - 1.0) rating = std::trunc(value - 1.0);
  if (rating > value + 1.0) rating = std::trunc(value + 1.0);
  return rating <= 0.0 ? 1 : static_cast<int>(rating);
}

void CPlayer::ReduceScoutingError() {
  if (scoutingError == 0) return;
  const int step = ErrorShrinkStep(GetAge());
  if (scoutingError > 0)
    scoutingError = std::max(0, scoutingError - step);
  else
    scoutingError = std::min(0, scoutingError + step);
  const double bound = scoutingError;
  for (CScoutingReport* report : qAsConst(scoutingReports)) {
    if (!report) continue;
    if (bound >= 0.0) {
      report->error = std::min(report->error, bound);
      report->secondError = std::min(report->secondError, bound);
    } else {
      report->error = std::max(report->error, bound);
      report->secondError = std::max(report->secondError, bound);
    }
  }
}
