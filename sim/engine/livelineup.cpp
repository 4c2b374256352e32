// The live game's lineup editor: slot assignments on the engine's own unit lists and the test
// for a complete lineup.
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kLineSize = 3;
constexpr int kPairSize = 2;
// The game score of a player prepared for the game; a goalie who has not played keeps 0.
constexpr double kPreparedGameScore = 50.0;

enum UnitListKind { kPowerPlay54, kPowerPlay53, kPenaltyKill45, kPenaltyKill35, kFourOnFour };

// One part of a special unit with an ice-time share: its list and slots.
struct SharePart {
  UnitListKind list;
  int first;
  int count;
};
// In the order of the side's special-team shares: per unit the forwards, then the defence.
constexpr SharePart kShareParts[kSpecialTeamShares] = {
    {kPowerPlay54, 0, 3},   {kPowerPlay54, 3, 2},    {kPowerPlay54, 5, 3},   {kPowerPlay54, 8, 2},
    {kPowerPlay53, 0, 3},   {kPowerPlay53, 3, 2},    {kPowerPlay53, 5, 3},   {kPowerPlay53, 8, 2},
    {kPenaltyKill45, 0, 2}, {kPenaltyKill45, 2, 2},  {kPenaltyKill45, 4, 2}, {kPenaltyKill45, 6, 2},
    {kPenaltyKill45, 8, 2}, {kPenaltyKill45, 10, 2}, {kPenaltyKill35, 0, 1}, {kPenaltyKill35, 1, 2},
    {kPenaltyKill35, 3, 1}, {kPenaltyKill35, 4, 2},  {kFourOnFour, 0, 4},    {kFourOnFour, 4, 4},
};

CPlayer* const* SpecialList(const CSim& sim, UnitListKind kind, int side) {
  switch (kind) {
    case kPowerPlay54:
      return sim.PowerPlayLines[side];
    case kPowerPlay53:
      return sim.PowerPlay4Lines[side];
    case kPenaltyKill45:
      return sim.PenaltyKillLines[side];
    case kPenaltyKill35:
      return sim.PenaltyKill3Lines[side];
    case kFourOnFour:
      return sim.FourOnFourLines[side];
  }
  return nullptr;
}

bool AllFilled(CPlayer* const* list, int first, int count) {
  for (int s = first; s < first + count; ++s)
    if (!list[s]) return false;
  return true;
}

int CountTargets(const qint16* targets, int count) {
  int used = 0;
  for (int i = 0; i < count; ++i)
    if (targets[i] != 0) ++used;
  return used;
}

// The player into slot `slot` of `list` (`size` slots); the players of the group of `groupSize`
// slots around it that held him get the slot's old player. False when nothing was assigned.
bool AssignSlot(CPlayer** list, int size, int groupSize, int slot, CPlayer* player) {
  if (!player || slot < 0 || slot >= size) return false;
  CPlayer* old = list[slot];
  const int first = slot - slot % groupSize;
  for (int s = first; s < first + groupSize; ++s)
    if (s != slot && list[s] == player) list[s] = old;
  list[slot] = player;
  return true;
}

void ClearPlayer(CPlayer** list, int size, const CPlayer* player) {
  for (int s = 0; s < size; ++s)
    if (list[s] == player) list[s] = nullptr;
}

void ReleaseGoalie(CSim& sim, bool home, const CPlayer* player) {
  CPlayer*& starter = home ? sim.homeGoalie : sim.awayGoalie;
  CPlayer*& backup = home ? sim.homeBackupGoalie : sim.awayBackupGoalie;
  if (starter == player) starter = nullptr;
  if (backup == player) backup = nullptr;
}

void AssignInList(CSim& sim, CPlayer** list, int size, int playerIndex, int slot, bool home) {
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (AssignSlot(list, size, size, slot, player)) ReleaseGoalie(sim, home, player);
}

int SideIndex(bool home) { return home ? kHomeSide : kAwaySide; }

// Whether the side dressed a second goalie for the game; without a game or a team, as if it had.
bool DressedABackup(const CSim& sim, int side) {
  const CTeam* team = side == kHomeSide ? sim.HomeTeam : sim.AwayTeam;
  if (!sim.Game || !team) return true;
  int goalies = 0;
  for (const CPlayer* p : sim.Game->dressedPlayers)
    if (p && p->team == team->id && p->position == kPositionGoalie && ++goalies == 2) return true;
  return false;
}
}  // namespace

bool CSim::HasOpenLineupSpots(int side) const {
  if (side != kAwaySide && side != kHomeSide) return false;
  // The side's targets: forward lines, defence pairs, then the special-team shares.
  const qint16* lineTargets = IcetimeShares + side * kIcetimeSharesPerSide;
  const qint16* pairTargets = lineTargets + kForwardLineTargets;
  const qint16* shares = pairTargets + kDefencePairTargets;
  // It is always the first lines and pairs that must be complete, whichever carry the targets.
  const int forwards = kLineSize * CountTargets(lineTargets, kForwardLineTargets);
  if (!AllFilled(ForwardLines[side], 0, forwards)) return true;
  const int defence = kPairSize * CountTargets(pairTargets, kDefencePairTargets);
  if (!AllFilled(DefenceLines[side], 0, defence)) return true;
  for (int i = 0; i < kSpecialTeamShares; ++i) {
    if (shares[i] == 0) continue;
    const SharePart& part = kShareParts[i];
    if (!AllFilled(SpecialList(*this, part.list, side), part.first, part.count)) return true;
  }
  // A goalie pulled for an extra attacker still counts as in net.
  const bool home = side == kHomeSide;
  if (!(home ? homeGoalie : awayGoalie) && !pulledGoalie[side]) return true;
  return !(home ? homeBackupGoalie : awayBackupGoalie) && DressedABackup(*this, side);
}

void CSim::SetGameGoalie(int playerIndex, bool backup, bool home) {
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) return;
  CPlayer*& starterSlot = home ? homeGoalie : awayGoalie;
  CPlayer*& backupSlot = home ? homeBackupGoalie : awayBackupGoalie;
  if (backup) {
    if (starterSlot == player) starterSlot = backupSlot;
    backupSlot = player;
    return;
  }
  if (backupSlot == player) backupSlot = starterSlot;
  starterSlot = player;
  // His first time in the net in this game counts as a game played.
  if (player->gameScore == 0.0) {
    player->gameScore = kPreparedGameScore;
    if (player->currentGoalieGameLine) ++player->currentGoalieGameLine->gamesPlayed;
    if (player->currentGoalieSeasonLine) ++player->currentGoalieSeasonLine->gamesPlayed;
  }
}

void CSim::SetForwardSlot(int playerIndex, int slot, bool home) {
  const int side = SideIndex(home);
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!AssignSlot(ForwardLines[side], kForwardLineSlots, kLineSize, slot, player)) return;
  ClearPlayer(DefenceLines[side], kDefenceLineSlots, player);
  ReleaseGoalie(*this, home, player);
}

void CSim::SetDefenceSlot(int playerIndex, int slot, bool home) {
  const int side = SideIndex(home);
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!AssignSlot(DefenceLines[side], kDefenceLineSlots, kPairSize, slot, player)) return;
  ClearPlayer(ForwardLines[side], kForwardLineSlots, player);
  ReleaseGoalie(*this, home, player);
}

void CSim::SetPowerPlay54Slot(int playerIndex, int slot, bool home) {
  AssignInList(*this, PowerPlayLines[SideIndex(home)], kPowerPlayLineSlots, playerIndex, slot, home);
}

void CSim::SetPowerPlay53Slot(int playerIndex, int slot, bool home) {
  AssignInList(*this, PowerPlay4Lines[SideIndex(home)], kPowerPlay4LineSlots, playerIndex, slot, home);
}

void CSim::SetPenaltyKill45Slot(int playerIndex, int slot, bool home) {
  AssignInList(*this, PenaltyKillLines[SideIndex(home)], kPenaltyKillLineSlots, playerIndex, slot, home);
}

void CSim::SetPenaltyKill35Slot(int playerIndex, int slot, bool home) {
  AssignInList(*this, PenaltyKill3Lines[SideIndex(home)], kPenaltyKill3LineSlots, playerIndex, slot, home);
}

void CSim::SetFourOnFourSlot(int playerIndex, int slot, bool home) {
  AssignInList(*this, FourOnFourLines[SideIndex(home)], kFourOnFourLineSlots, playerIndex, slot, home);
}

void CSim::SetExtraAttacker(int playerIndex, int slot, bool home) {
  AssignInList(*this, ExtraAttackers[SideIndex(home)], kExtraAttackerSlots, playerIndex, slot, home);
}
