// Whether a team's slot table can be used for a game.
#include <QList>
#include <array>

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

// The slot in place `i` of the first `inUse` places; a slot past the end of a shortened vector
// counts as empty.
qint32 SlotAt(const QVector<qint32>& places, int i) { return i < places.size() ? places.at(i) : kNoPlayerSlot; }

bool HasProblem(const QVector<qint32>& places, int inUse, bool strict) {
  for (int i = 0; i < inUse; ++i)
    if (IsProblem(SlotAt(places, i), strict)) return true;
  return false;
}

// A slot vector and how many of its first places are in use, in the order the check walks them.
struct PlacesInUse {
  const QVector<qint32>* places;
  int inUse;
};

std::array<PlacesInUse, 8> LineupPlacesInUse(const CTeam& team) {
  const int lines = CountWithIceTime(team.tacticSettings, kForwardIceTimeSettings);
  const int pairs = CountWithIceTime(team.tacticSettings, kDefenceIceTimeSettings);
  return {{{&team.forwardLines, 3 * lines},
           {&team.defencePairs, 2 * pairs},
           {&team.powerPlay54, kPowerPlay54Slots},
           {&team.powerPlay53, kPowerPlay53Slots},
           {&team.penaltyKill45, kPenaltyKill45Slots},
           {&team.penaltyKill35, kPenaltyKill35Slots},
           {&team.fourOnFour, kFourOnFourSlots},
           {&team.lineupGoalies, kLineupGoalieSlots}}};
}

}  // namespace

bool CTeam::CheckLineup(bool strict) const {
  for (const PlacesInUse& unit : LineupPlacesInUse(*this))
    if (HasProblem(*unit.places, unit.inUse, strict)) return true;
  return false;
}

QList<CPlayer*> CTeam::GetUnfitLineupPlayers() const {
  QList<CPlayer*> unfit;
  for (const PlacesInUse& unit : LineupPlacesInUse(*this))
    for (int i = 0; i < unit.inUse; ++i) {
      CPlayer* player = GetPlayerByIndex(SlotAt(*unit.places, i));
      if (player && !player->IsFitToPlay() && !unfit.contains(player)) unfit.append(player);
    }
  return unfit;
}
