// Rating growth of the monthly development: the single-rating gain, the age factor, the caps
// above the potentials and the playing-time measures. Not built yet: neutral answers.
#include "world/players/player.h"

void CPlayer::IncreaseRating(quint16 /*index*/) {}

void CPlayer::ApplyAgeDevelopmentFactor(double& /*growth*/) const {}

void CPlayer::CapDefensiveGrowth(double& /*growth*/) const {}

void CPlayer::CapGoalieGrowth(double& /*growth*/) const {}

void CPlayer::CapPhysicalGrowth(double& /*growth*/) const {}

void CPlayer::CapMentalGrowth(double& /*growth*/) const {}

int CPlayer::GetGamesPlayedShortfall() { return 0; }

double CPlayer::GetLeagueFitDistance() const { return 0.0; }
