#include "world/players/player.h"

double CPlayer::CalcAllStarScore(int /*league*/) const { return 0.0; }
