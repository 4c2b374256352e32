#include "sim/engine/livetactics.h"

#include "world/players/player.h"
#include "world/records/game.h"

namespace {

constexpr quint16 kPenaltyEvent = 3;
constexpr quint16 kOvertimePeriod = 4;
constexpr quint16 kCountedOvertimes = 6;

bool CountsAsPowerPlay(const CGameEvent& e) {
  if (e.kind != kPenaltyEvent) return false;
  if (e.period >= 1 && e.period <= 3) return true;
  return e.period == kOvertimePeriod && e.overtime < kCountedOvertimes;
}

}  // namespace

GamePowerPlays CountGamePowerPlays(const CGame& game) {
  GamePowerPlays plays;
  for (const CGameEvent* e : game.events) {
    if (!e || !CountsAsPowerPlay(*e)) continue;
    if (e->team == game.homeTeam)
      ++plays.away;
    else
      ++plays.home;
  }
  return plays;
}

CSkaterGameLine SumCurrentSkaterLines(const CGame& game, int teamId) {
  CSkaterGameLine sum;
  for (const CPlayer* p : game.dressedPlayers)
    if (p && p->team == teamId && p->currentSkaterGameLine) sum.Add(*p->currentSkaterGameLine);
  return sum;
}
