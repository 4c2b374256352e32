/*
 * Marks the numbers worn on the team in a bitset, then lists the unmarked ones, so players sharing
 * a number cost nothing extra.
 */
#include "world/teams/jerseynumbers.h"

#include <bitset>

#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kHighestJerseyNumber = 99;
}  // namespace

QList<quint16> GetFreeJerseyNumbers(const CTeam& team) {
  // Indexed by the number itself, hence 100 bits for 0 to 99; a jersey of 0 sets bit 0, which the
  // loop from 1 below skips.
  std::bitset<kHighestJerseyNumber + 1> worn;
  for (const CPlayer* player : g_PlayerList)
    if (player && player->team == team.id && player->jersey <= kHighestJerseyNumber) worn.set(player->jersey);
  QList<quint16> free;
  for (quint16 number = 1; number <= kHighestJerseyNumber; ++number)
    if (!worn.test(number)) free.append(number);
  return free;
}
