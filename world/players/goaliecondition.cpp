/*
 * Tracks how rested a goalie is and derives a few match and summary values from a player's
 * ratings. The condition climbs back towards 100 day by day, and below 100 it may cost him a point
 * on his game ratings on a game day. Those game ratings are the copies that the save value reads,
 * while the conditioning, sense and skating values read the stored ratings.
 */
#include <algorithm>
#include <utility>

#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kFullGoalieCondition = 100;

// Daily goalie recovery by the season year: goalies of the early eras carried more of the load.
int GoalieRecovery(int season, quint16 goalieStamina) {
  if (season <= 1963) return 5 * goalieStamina;
  if (season <= 1970) return 4 * goalieStamina;
  // A stamina of 10 gives 27.5, rounded to 28, against 50 up to 1963 and 40 up to 1970.
  return qRound(2.75 * goalieStamina);
}
}  // namespace

void CPlayer::RecoverGoalieConditionDaily() {
  if (goalieCondition >= kFullGoalieCondition) return;
  const CTeam* own = GetTeamByIndex(team);
  if (!own) {
    goalieCondition = kFullGoalieCondition;
    return;
  }
  const CLeague* league = GetLeagueByIndex(own->league);
  const int bonus = league && league->seasonPhase == kPhasePlayoffs ? bigGames : 0;
  // Without a world state the season is 0, which selects the highest recovery rate.
  const int season = g_WorldState ? g_WorldState->Season : 0;
  const int v = goalieCondition - injuryProneness / 10 + GoalieRecovery(season, goalieStamina) + bonus;
  // Clamped while still an int, as a negative sum would wrap to a large quint16. In 1965,
  // condition 40, proneness 125 and stamina 10 give 40 - 12 + 40 = 68 outside the playoffs.
  goalieCondition = static_cast<quint16>(std::clamp(v, 0, static_cast<int>(kFullGoalieCondition)));
}

void CPlayer::ApplyGoalieGameDayForm() {
  // A goalie at full condition is never affected (the game set-up does not even ask).
  if (goalieCondition >= kFullGoalieCondition) return;
  const double r = 1.0 + 100.0 * RandUnit();
  // At condition 60 he is spared while RandUnit gives 0.59 or less. Each call that fails the roll
  // lowers the ratings again, though none below 1.
  if (r <= goalieCondition) return;
  // The eleven goalie ratings, then the seven mental ratings, goalie stamina and mental toughness.
  for (const auto& range :
       {std::pair(kGameGoaliePositioning, kGameReflexes), std::pair(kGameAggression, kGameMentalToughness)})
    for (int slot = range.first; slot <= range.second; ++slot)
      if (gameRatings[slot] > 1) --gameRatings[slot];
}

double CPlayer::GetGoalieSaveValue(quint16 kind, bool reduced) const {
  const GameRating third = kind == 0 ? kGameBlocker : kind == 1 ? kGameLowShots : kGameGlove;
  const double value = (gameRatings[kGameGoaliePositioning] + gameRatings[kGameReflexes] + gameRatings[third]) / 3.0;
  return reduced ? value * 0.8 : value;
}

double CPlayer::GetShotChoiceValue(bool tendency) const {
  // Tendency 5 and getting open 14 give 15 * 10 * 14 / 100 = 21. A tendency above 20 turns
  // negative and is raised to 0 below.
  const double value = tendency ? (20.0 - passShootTendency) * 10.0 * gameRatings[kGameGettingOpen] / 100.0
                                : gameRatings[kGameShootingAccuracy];
  return std::max(0.0, value);
}

quint16 CPlayer::GetConditioningValue() const {
  // Proneness 135 leaves 20 - 13 = 7, which with stamina 14 averages to 10 after the fraction is
  // dropped.
  const int c = std::max(1, 20 - injuryProneness / 10);
  return static_cast<quint16>((c + stamina) / 2);
}

quint16 CPlayer::GetHockeySenseValue() const {
  if (GetBestPosition() < kPositionLeftWing) return static_cast<quint16>((defensiveRead + positioning) / 2);
  return static_cast<quint16>((offensiveRead + gettingOpen) / 2);
}

int CPlayer::GetSkatingValue() const { return (acceleration + balance + speed) / 3; }
