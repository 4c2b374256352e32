// Whether a team's slot table can be used for a game.
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The tactic settings of the ice time (minutes) of forward lines 1-3 and defence pairs 1-3.
constexpr int kForwardIceTimeSettings[] = {5, 6, 7};
constexpr int kDefenceIceTimeSettings[] = {9, 10, 11};

int CountWithIceTime(const TacticSettings& settings, const int (&indexes)[3]) {
  int count = 0;
  for (int index : indexes)
    if (settings[index] != 0) ++count;
  return count;
}

// A slot is a problem in the complete form when it is empty or names no index of the player
// list; in the strict form when it is filled but names no player or one who may not play.
bool IsProblem(qint32 number, bool strict) {
  if (number == kNoPlayerSlot) return !strict;
  if (!strict) return number < 0 || number >= g_PlayerList.size();
  const CPlayer* player = GetPlayerByIndex(number);
  return !player || !player->IsFitToPlay();
}

// The first `inUse` places; a slot past the end of a shortened vector counts as empty.
bool HasProblem(const QVector<qint32>& places, int inUse, bool strict) {
  for (int i = 0; i < inUse; ++i)
    if (IsProblem(i < places.size() ? places.at(i) : kNoPlayerSlot, strict)) return true;
  return false;
}

}  // namespace

bool CTeam::CheckLineup(bool strict) const {
  const int lines = CountWithIceTime(tacticSettings, kForwardIceTimeSettings);
  const int pairs = CountWithIceTime(tacticSettings, kDefenceIceTimeSettings);
  return HasProblem(forwardLines, 3 * lines, strict) || HasProblem(defencePairs, 2 * pairs, strict) ||
         HasProblem(powerPlay54, kPowerPlay54Slots, strict) || HasProblem(powerPlay53, kPowerPlay53Slots, strict) ||
         HasProblem(penaltyKill45, kPenaltyKill45Slots, strict) ||
         HasProblem(penaltyKill35, kPenaltyKill35Slots, strict) || HasProblem(fourOnFour, kFourOnFourSlots, strict) ||
         HasProblem(lineupGoalies, kLineupGoalieSlots, strict);
}
