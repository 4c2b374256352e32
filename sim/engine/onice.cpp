// The players on the ice and the line units they belong to.
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
// A player is penalised while either of his timers runs, available when he is present and not
// penalised.
bool IsFree(const CPlayer* p) { return p->penaltyTimeLeft == -1 && p->misconductTimeLeft == -1; }
bool IsAvailable(const CPlayer* p) { return !p->outOfGame && p->penaltyTimeLeft < 0 && p->misconductTimeLeft < 0; }
}  // namespace

bool CSim::SetOnIce(int side, int slot, CPlayer* player) {
  CPlayer** onIce = OnIcePlayers[side];
  if (onIce[slot] == player) return false;
  bool leftGoal = false;
  // A player never holds two slots: he leaves the one he stood in.
  for (int s = 0; s < kOnIceSlots; ++s) {
    if (s == slot || onIce[s] != player || !player) continue;
    onIce[s] = nullptr;
    if (s == kSlotExtra) leftGoal = true;
  }
  if (player && player->position != kPositionGoalie && Game) {
    ClearStatDelta();
    StatDelta.shifts = 1;
    // The add of this delta in place once his season line is open (or the game keeps none): the
    // shift on the game line and the delta's zero game score on both lines. The game's first
    // credit opens the season line through the full add.
    const bool keepsSeasonLines = gameKeepsSeasonLines;
    if (keepsSeasonLines && !player->currentSkaterSeasonLine) {
      player->AddSkaterGameStats(StatDelta, *Game);
    } else {
      if (keepsSeasonLines) player->currentSkaterSeasonLine->gameScoreSum += StatDelta.gameScore;
      if (CSkaterGameLine* line = player->currentSkaterGameLine) {
        line->shifts = static_cast<quint16>(line->shifts + StatDelta.shifts);
        line->gameScore += StatDelta.gameScore;
      }
    }
  }
  onIce[slot] = player;
  return leftGoal;
}

void CSim::RemoveFromIce(const CPlayer* player) {
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    for (int side : {kHomeSide, kAwaySide})
      if (OnIcePlayers[side][slot] == player) OnIcePlayers[side][slot] = nullptr;
}

CSim::UnitList CSim::GetUnitList(int side, int strength, bool forwards) {
  const bool home = side == kHomeSide;
  switch (strength) {
    case kFiveOnFive:
      return forwards ? UnitList{ForwardLines[side], 3, 4} : UnitList{DefenceLines[side], 2, 4};
    case kFourOnFour:
    case kThreeOnThree:
      return {FourOnFourLines[side], 4, 2};
    case kHomeFiveOnFour:
    case kAwayFiveOnFour:
      if (home == (strength == kHomeFiveOnFour)) return {PowerPlayLines[side], 5, 2};
      return {PenaltyKillLines[side], 4, 3};
    case kHomeFiveOnThree:
    case kAwayFiveOnThree:
      if (home == (strength == kHomeFiveOnThree)) return {PowerPlay4Lines[side], 5, 2};
      return {PenaltyKill3Lines[side], 3, 2};
    default:
      return {};
  }
}

int CSim::GetUnitOfPlayer(int side, int strength, const CPlayer* player) const {
  CSim& self = const_cast<CSim&>(*this);
  const auto find = [player](const UnitList& list) {
    for (int i = 0; i < list.unitSize * list.unitCount; ++i)
      if (list.players[i] == player) return i / list.unitSize;
    return -1;
  };
  int unit = find(self.GetUnitList(side, strength, true));
  if (unit < 0 && strength == kFiveOnFive) unit = find(self.GetUnitList(side, strength, false));
  return unit;
}

CPlayer* CSim::FindSubstitute(int side, int position, const CPlayer* excluded1, const CPlayer* excluded2,
                              const CPlayer* excluded3) {
  if (!Game) return nullptr;
  // Three passes: position ratings above 12, above 6, then anyone. The best sort value wins.
  for (int floor : {12, 6, -1}) {
    CPlayer* best = nullptr;
    for (CPlayer* p : Game->dressedPlayers) {
      if (!p || p->gameSide != side || p == excluded1 || p == excluded2 || p == excluded3) continue;
      if (!IsFree(p) || p->outOfGame || IsOnIce(p)) continue;
      const int rating = p->GetPositionRating(position, 0);
      if (rating <= floor) continue;
      p->sortValue = rating + p->gameEnergy;
      if (!best || p->sortValue > best->sortValue) best = p;
    }
    if (best) return best;
  }
  return nullptr;
}

void CSim::RefillGoalSlot(int side) {
  // Goalies are held apart from the on-ice slots: slot 5 holds a skater only while the side's
  // net is empty.
  if (OnIcePlayers[side][kSlotExtra]) return;
  if (!(side == kHomeSide ? homeNetEmpty : awayNetEmpty)) return;
  for (CPlayer* p : ExtraAttackers[side]) {
    if (p && IsAvailable(p) && !IsOnIce(p)) {
      SetOnIce(side, kSlotExtra, p);
      return;
    }
  }
  if (CPlayer* p = FindSubstitute(side, kPositionCentre, nullptr, nullptr, nullptr)) SetOnIce(side, kSlotExtra, p);
}
