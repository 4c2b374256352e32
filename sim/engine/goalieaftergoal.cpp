// The conceding goalie after a goal: the goal against, his confidence and a change of goalie.
#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
constexpr int kLastRegulationPeriod = 2;
constexpr int kOvertimePeriod = 3;
constexpr int kLateSeconds = 600;  // early goals come before, late goals after this many seconds left

constexpr quint16 kScoreGoalAgainst = 47;
constexpr quint16 kScoreOvertimeGoalAgainst = 48;

constexpr double kConfidenceChance = 0.33;
constexpr int kConfidenceGoalLimit = 3;  // from this many goals against in the game he gains none
// The game ratings that confidence moves, as elements of a saved-ratings entry (1 + rating).
constexpr int kConfidenceElements[] = {1 + kGameGoaliePositioning, 1 + kGameRebound, 1 + kGameRecovery,
                                       1 + kGameReflexes};
constexpr int kLowestRating = 1;
constexpr int kHighestRating = 20;

// Pull score: the first condition met gives the base, each further one adds the step.
constexpr int kPullBase = 60;
constexpr int kPullStep = 20;
constexpr int kPullPeriodGoals = 3;
constexpr int kPullEarlyGoals = 2;
constexpr int kPullGameGoals = 6;
constexpr int kPullLateGoals = 3;
}  // namespace

QString CSim::ChargeGoalAgainst(int side, bool powerPlayGoal, bool shortHandedGoal) {
  QString text;
  if (!Game) return text;
  const bool home = side == kHomeSide;
  CPlayer* goalie = home ? homeGoalie : awayGoalie;

  if (!goalie) {
    if (CPlayer* pulled = pulledGoalie[side]) {
      GoalieDelta = CGoalieGameLine();
      GoalieDelta.emptyNetGoalsAgainst = 1;
      pulled->AddGoalieGameStats(GoalieDelta, *Game, true);
    } else {
      // No goalie line holds it: the roll-up charges it to the club.
      ++unguardedGoalsAgainst[side];
    }
    return text;
  }

  if (Period >= 0 && Period <= kLastRegulationPeriod)
    goalie->AddGameScore(kScoreGoalAgainst);
  else if (Period == kOvertimePeriod)
    goalie->AddGameScore(kScoreOvertimeGoalAgainst);
  GoalieDelta = CGoalieGameLine();
  GoalieDelta.shotsAgainst = 1;
  GoalieDelta.goalsAgainst = 1;
  if (powerPlayGoal) GoalieDelta.powerPlayGoalsAgainst = 1;
  if (shortHandedGoal) GoalieDelta.shortHandedGoalsAgainst = 1;
  goalie->AddGoalieGameStats(GoalieDelta, *Game, true);

  if (Period < 0 || Period > kLastRegulationPeriod) return text;

  qint32& periodGoals = home ? homeGoalieGoalsThisPeriod : awayGoalieGoalsThisPeriod;
  qint32& earlyGoals = home ? homeGoalieEarlyGoals : awayGoalieEarlyGoals;
  qint32& lateGoals = home ? homeGoalieLateGoals : awayGoalieLateGoals;
  ++periodGoals;
  if (Period == 0 && Clock > kLateSeconds) ++earlyGoals;
  if (Period == kLastRegulationPeriod && Clock < kLateSeconds) ++lateGoals;
  const int gameGoals = goalie->currentGoalieGameLine ? goalie->currentGoalieGameLine->goalsAgainst : 0;
  const int toughness = goalie->gameRatings[kGameMentalToughness];

  // Confidence: the ratings the play step restores after the step move by one.
  if (EngineRandUnit() <= kConfidenceChance) {
    const int roll = static_cast<int>(1.0 + 20.0 * EngineRandUnit());
    const int threshold = toughness - (League ? League->GetMentalAverageLevel() : 0) + 10;
    const int change = roll >= threshold ? -1 : (gameGoals < kConfidenceGoalLimit ? 1 : 0);
    if (change != 0) {
      for (QList<qint32>& entry : savedGameRatings) {
        if (entry.isEmpty() || entry.at(0) != goalie->id) continue;
        for (int element : kConfidenceElements) {
          if (element >= entry.size()) continue;
          qint32& value = entry[element];
          if (change < 0 && value > kLowestRating) --value;
          if (change > 0 && value < kHighestRating) ++value;
        }
        savedRatingsChanged = 1;
      }
    }
  }

  CPlayer* backup = home ? homeBackupGoalie : awayBackupGoalie;
  if (!backup) return text;
  int pull = 0;
  for (bool met : {periodGoals > kPullPeriodGoals, earlyGoals > kPullEarlyGoals, gameGoals > kPullGameGoals,
                   lateGoals > kPullLateGoals})
    if (met) pull = pull == 0 ? kPullBase : pull + kPullStep;
  if (pull > 0 && CommentaryEnabled) text += Game->GetCommentary451(goalie);
  const int edge = std::max(0, static_cast<int>(3.0 * (goalie->ability - backup->ability)));
  const double roll = 1.0 + 100.0 * EngineRandUnit();
  if (roll <= pull - toughness - edge) {
    (home ? replaceHomeGoalie : replaceAwayGoalie) = 1;
    if (CommentaryEnabled) text += QLatin1Char('#') + Game->GetCommentary453(goalie, backup);
  } else if (pull > 0 && CommentaryEnabled) {
    text += QLatin1Char('#') + Game->GetCommentary452(goalie);
  }
  return text;
}
