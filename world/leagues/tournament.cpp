#include "world/leagues/tournament.h"

CGame* CTournament::GetGame(int index) const {
  const quint16 i = static_cast<quint16>(index);
  return i < games.size() ? games.at(i) : nullptr;
}
