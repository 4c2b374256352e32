// The notable prospects of a historical world. Not built yet: no list.
#include "world/leagues/league.h"

QString GetNotablePlayersText() { return {}; }
