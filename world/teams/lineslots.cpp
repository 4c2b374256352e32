// The lineup screen's slot setters: one player into one slot, kept out of the units that
// exclude him.
#include <algorithm>
#include <initializer_list>

#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// Puts `player` into `slot` of `target`; wherever else he stood in `target` the old occupant of
// `slot` takes his place. Then he leaves every excluded vector.
void PlaceInSlot(QVector<qint32>& target, qint32 player, int slot, std::initializer_list<QVector<qint32>*> excluded) {
  if (slot < 0 || slot >= target.size()) return;
  const qint32 old = target.at(slot);
  for (int i = 0; i < target.size(); ++i)
    if (i != slot && target.at(i) == player) target[i] = old;
  target[slot] = player;
  for (QVector<qint32>* other : excluded) std::replace(other->begin(), other->end(), player, kNoPlayerSlot);
}

}  // namespace

void CTeam::SetForwardLineSlot(qint32 player, int slot) {
  PlaceInSlot(forwardLines, player, slot, {&defencePairs, &lineupGoalies});
}
void CTeam::SetDefencePairSlot(qint32 player, int slot) {
  PlaceInSlot(defencePairs, player, slot, {&forwardLines, &lineupGoalies});
}
void CTeam::SetPowerPlay5Slot(qint32 player, int slot) { PlaceInSlot(powerPlay54, player, slot, {&lineupGoalies}); }
void CTeam::SetPowerPlay4Slot(qint32 player, int slot) { PlaceInSlot(powerPlay53, player, slot, {&lineupGoalies}); }
void CTeam::SetPenaltyKill4Slot(qint32 player, int slot) { PlaceInSlot(penaltyKill45, player, slot, {&lineupGoalies}); }
void CTeam::SetPenaltyKill3Slot(qint32 player, int slot) { PlaceInSlot(penaltyKill35, player, slot, {&lineupGoalies}); }
void CTeam::SetFourOnFourSlot(qint32 player, int slot) { PlaceInSlot(fourOnFour, player, slot, {&lineupGoalies}); }
void CTeam::SetExtraAttackerSlot(qint32 player, int slot) {
  PlaceInSlot(extraAttackers, player, slot, {&lineupGoalies});
}
void CTeam::SetShootoutSlot(qint32 player, int slot) { PlaceInSlot(shootoutShooters, player, slot, {&lineupGoalies}); }
void CTeam::SetGoalieSlot(qint32 player, int slot) {
  PlaceInSlot(lineupGoalies, player, slot,
              {&forwardLines, &defencePairs, &powerPlay54, &powerPlay53, &penaltyKill45, &penaltyKill35, &fourOnFour,
               &extraAttackers});
}

void CTeam::UndressUnavailablePlayers() {
  for (CPlayer* player : franchiseRoster) {
    if (!player || player->team != id || player->rosterStatus != kRosterActive || !player->dressed) continue;
    if (player->injury >= 0 && (!player->playingHurt || player->injuryReduction > 20)) player->dressed = false;
  }
}
