// Lanes of the puck zone, the zone lookups of the event handlers and the bookkeeping that the
// possession and stoppage events share.
#include <cmath>

#include "sim/engine/enginerandom.h"
#include "sim/engine/textlines.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"

// Answers lane and zone questions for the event handlers and updates the shared puck state when a
// pass, a loose puck, a turnover or a stoppage occurs. Zones off the rink count as the middle
// lane. The possession events keep the last two passers in step with the acting player.
int CSim::ZoneLane(int zone) const { return IsRinkZone(zone) ? RinkLane(zone) : kMiddleLane; }

// A puck in the middle lane is decided by a random draw; the outer lanes use none.
bool CSim::PuckTowardLaneTwo() {
  const int lane = ZoneLane(PuckZone);
  if (lane != kMiddleLane) return lane == kThirdLane;
  return EngineRandUnit() > 0.5;
}

// Appends in slot order without clearing the list; players sharing a zone each add an entry.
void CSim::CollectOnIceZones(FixedList<int, kOnIceSlots>& list, int side) const {
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    if (OnIcePlayers[side][slot]) list.append(onIceTargetZones[side][slot]);
}

// Compares zones only, so the slot returned may hold no player; the lowest slot wins a tie.
int CSim::FindSlotInZone(int side, int zone) const {
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    if (onIceTargetZones[side][slot] == zone) return slot;
  return -1;
}

int CSim::PercentRoll() { return EngineRandPercent(); }

// Zones 16 to 21 draw between two neighbouring kinds; the others are fixed and use no random
// number.
void CSim::DrawShotSituation() {
  switch (PuckZone) {
    case 22:
    case 23:
    case 24:
      shotKind = 1;
      break;
    case 20:
      shotKind = EngineRandUnit() <= 0.5 ? 0 : 1;
      break;
    case 19:
    case 21:
      shotKind = EngineRandUnit() <= 0.24 ? 0 : 1;
      break;
    case 17:
      shotKind = EngineRandUnit() <= 0.5 ? 1 : 2;
      break;
    case 16:
    case 18:
      shotKind = EngineRandUnit() <= 0.24 ? 1 : 2;
      break;
    default:
      shotKind = 3;
      break;
  }
}

void CSim::RecordCompletedPass(CPlayer* carrier, CPlayer* receiver) {
  if (carrier != receiver) {
    // The receiver cannot assist on his own goal.
    if (secondLastPasser == receiver) secondLastPasser = nullptr;
    // Must precede the shift below. After A to B and back to A, A is cleared and only B remains as
    // passer.
    if (lastPasser == receiver) lastPasser = nullptr;
    secondLastPasser = lastPasser;
    lastPasser = carrier;
  }
  actingPlayer = receiver;
}

void CSim::LoosenPuck() {
  lastPasser = secondLastPasser = nullptr;
  actingPlayer = nullptr;
  loosePuck = 1;
  shotKind = -1;
}

void CSim::TurnOverPuck(CPlayer* gainer) {
  actingPlayer = gainer;
  lastPasser = secondLastPasser = nullptr;
  // Side and zone change together, so that the zone suits the new side.
  puckSide = static_cast<quint8>(1 - puckSide);
  FlipPuckZone();
  shotKind = -1;
}

void CSim::StopPlayForFaceoff(QString& text) {
  lastPasser = secondLastPasser = nullptr;
  actingPlayer = nullptr;
  restartKind = kRestartFaceoff;
  // Only the text depends on commentary; the state above is reset either way.
  if (CommentaryEnabled) text += QStringLiteral("#The game will continue with a faceoff.");
}

void CSim::StopPlayForFaceoff(CEventText& text) {
  lastPasser = secondLastPasser = nullptr;
  actingPlayer = nullptr;
  restartKind = kRestartFaceoff;
  if (CommentaryEnabled) text.AddLine(QStringLiteral("The game will continue with a faceoff."));
}
