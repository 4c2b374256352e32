// The ceiling of a computer club's sort score of a player.
#include "world/gm/scoreceiling.h"

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

// Sets up the two terms that Below adds to a player's figures: the league's level term and the
// club's share of the potential error. The ceiling is off for a human club and when
// foreignPlayerDiscount exceeds 20, which would make the discount factor negative.
ScoreCeiling::ScoreCeiling(const CTeam& team, const CLeague& league, bool on) {
  const double discount = 1.0 - team.foreignPlayerDiscount * 5 / 100.0;
  active_ = on && !team.humanControlled && discount >= 0.0;
  levelTerm_ = LevelTerm(league);
  potentialShare_ = PotentialShareOf(team);
}

ScoreCeiling::ScoreCeiling(const CLeague& league, double potentialShare) {
  active_ = true;
  levelTerm_ = LevelTerm(league);
  potentialShare_ = potentialShare;
}

// Level 40 gives 0, level 30 gives 0.25 and level 0 gives 1.
double ScoreCeiling::PotentialShareOf(const CTeam& team) { return std::abs(40.0 - team.potentialScoutingLevel) / 40.0; }

bool ScoreCeiling::Below(const CPlayer& player, double floor) const {
  return Below(player.ability, player.potential, player.scoutingError, floor);
}

// Takes the larger of the goalie and skater weightings, so the ceiling holds for either.
double ScoreCeiling::LevelTerm(const CLeague& league) {
  const quint16* q = league.rankingValues;
  const double goalie = 0.2 * q[0] + 0.8 * q[4];
  const double skater = 0.075 * q[0] + 0.2 * q[1] + 0.375 * q[2] + 0.35 * q[3];
  return std::max(goalie, skater) / 25.0 * 0.4;
}
