#pragma once
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"

// The league's level term of CPlayer::GetEstimatedAbility and GetEstimatedPotential, in their
// order of operations, for a goalie and for a skater.
struct EstimateLevelTerms {
  double goalie = 0.0;
  double skater = 0.0;
};
inline EstimateLevelTerms EstimateLevelTermsOf(const CLeague& league) {
  return {league.GetPositionStrength(kPositionGoalie) / 25.0 * 0.4,
          league.GetPositionStrength(kPositionCentre) / 25.0 * 0.4};
}

// CPlayer::GetEstimatedPotential(team, league) for a caller that has worked out
// CPlayer::GetEstimatedAbility(team, league) already (`abilityEstimate`). `age` carries his
// GetAge() between the caller and this: -1 until asked, then the age.
double EstimatedPotentialGiven(const CPlayer& player, const CTeam* team, const CLeague* league, double abilityEstimate,
                               int& age);

// What CPlayer::CalcGameDevelopmentAmount(gameType) reads of the club of the team index `team`,
// the same for each player of that team.
struct GameValueView {
  const CTeam* club = nullptr;
  const CLeague* league = nullptr;      // the club's
  const CLeagueRules* rules = nullptr;  // the league's
  double factor = 0.0;                  // the share of his growth room the game grants
};
GameValueView GameValueViewOf(int team, quint16 gameType);
// CPlayer::CalcGameDevelopmentAmount for a player of the team `view` was read for.
double GameValue(const CPlayer& player, const GameValueView& view);
// The same, given his GetEstimatedAbility(view.club, view.league) worked out already.
double GameValueGiven(const CPlayer& player, const GameValueView& view, double estimated);
