#pragma once
#include "world/players/player.h"

// CPlayer::GetEstimatedPotential(team) for a caller that has worked out
// CPlayer::GetEstimatedAbility(team) already (`abilityEstimate`). `age` carries his GetAge()
// between the caller and this: -1 until asked, then the age.
double EstimatedPotentialGiven(const CPlayer& player, const CTeam* team, double abilityEstimate, int& age);
