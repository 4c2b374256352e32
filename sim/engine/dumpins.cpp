// Dump-ins, clears and icing: the puck sent away without a pass.
#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/engine/textlines.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

namespace {
// Development codes.
constexpr quint16 kDumpBlockedCode = 29;
constexpr quint16 kClearBlockedCode = 35;
constexpr quint16 kClearIcedCode = 36;
constexpr quint16 kClearNeutralCode = 16;
constexpr quint16 kClearLongCode = 17;

// Percentage points, laid directly above the block chance: with a block chance of 12, rolls 13 to
// 32 are short dumps.
constexpr int kShortDumpWidth = 20;
constexpr int kLastIcingZone = 12;  // a puck sent from beyond the centre line is never iced
constexpr int kMaxIcingChance = 20;

// The strength names the side with more skaters, so each side is short at the other's values; any
// other strength gives false.
bool IsShortHanded(int strength, int side) {
  if (side == kAwaySide) return strength == kHomeFiveOnFour || strength == kHomeFiveOnThree;
  return strength == kAwayFiveOnFour || strength == kAwayFiveOnThree;
}

// The chance in percent that a puck sent from the zone by a side is called for icing.
int IcingChance(const CSim& sim, int side, quint16 rating) {
  if (IsShortHanded(sim.Strength, side) || sim.PuckZone > kLastIcingZone) return 0;
  // A rating of 12 leaves 8 percent; from 19 up the floor of 1 holds, so a side that can be called
  // for icing is never quite free of it.
  return std::max(1, kMaxIcingChance - static_cast<int>(rating));
}

bool IsRightHanded(const CPlayer* p) { return p->handedness == kHandRight; }

// The carrier's own side of the rink: his lane, or for a centre-lane zone his stick hand.
bool SameSideIsLaneZero(const CSim& sim, const CPlayer* carrier) {
  const int lane = sim.ZoneLane(sim.PuckZone);
  if (lane == 0) return true;
  if (lane == 2) return false;
  return IsRightHanded(carrier);
}

// Each of two zones with one half.
int EitherZone(int first, int second) { return EngineRandUnit() <= 0.5 ? first : second; }

// Flags are only raised here, never lowered: a false argument leaves an earlier request standing.
// The last argument acts on the opposing side.
void RequestChanges(CSim& sim, int side, bool forwards, bool defence, bool otherForwards) {
  const bool home = side == kHomeSide;
  if (forwards) (home ? sim.homeForwardsChangeDue : sim.awayForwardsChangeDue) = 1;
  if (defence) (home ? sim.homeDefenceChangeDue : sim.awayDefenceChangeDue) = 1;
  if (otherForwards) (home ? sim.awayForwardsChangeDue : sim.homeForwardsChangeDue) = 1;
}

// Nobody has the puck to send away: it is loose where it is.
bool MissingCarrier(CSim& sim) {
  // On true the puck has already been loosened, so the caller has only to return.
  if (sim.actingPlayer) return false;
  if (g_trace_mode) TraceLog(QStringLiteral("GAME - Action Player not set!"));
  sim.LoosenPuck();
  return true;
}

// The values index kDirectionLines in ClearEvent, so both must keep the same order.
enum class ClearDirection { kNear, kFar, kMiddle };

using ClearLine = QString (CGame::*)(const CPlayer*, const CTeam*, const CTeam*) const;
}  // namespace

// The first roll is cut into a block share, a short dump and the rest; a second roll then settles
// the spot or, for the rest, icing against a deep dump. Blocked and iced pucks request no line
// changes.
QString CSim::DumpInEvent(int side) {
  QString text;
  if (MissingCarrier(*this)) return text;
  CPlayer* carrier = actingPlayer;
  const CPlayer* defender = secondPlayer;
  const bool say = CommentaryEnabled && Game;

  const int block = defender ? RoundHalfUp(defender->gameRatings[kGameChecking] * defenceFactor) : 0;
  const int roll = EngineRandPercent();
  if (roll <= block) {
    EventSeconds += 1;
    carrier->AddGameScore(kDumpBlockedCode);
    if (say) text += Game->GetCommentary434(carrier);
    // In his own end the carrier keeps the puck; elsewhere it comes loose, from the top of the
    // attacking zone one band deeper.
    if (PuckZone <= 9) return text;
    // Adding 3 moves one band and keeps the lane, so 17 becomes 20; zones 10 to 15 and 22 to 24
    // stay as they are.
    if (PuckZone >= 16 && PuckZone <= 21) PuckZone += 3;
    LoosenPuck();
    return text;
  }

  if (roll <= block + kShortDumpWidth) {
    const int spot = EngineRandPercent();
    RequestChanges(*this, side, false, true, true);
    if (say) text += Game->GetCommentary435(carrier);
    EventSeconds += 1;
    // Read before PuckZone is overwritten, because the lane of the starting zone decides the side.
    const bool laneZero = SameSideIsLaneZero(*this, carrier);
    if (spot <= 50)
      PuckZone = laneZero ? 19 : 21;
    else if (spot <= 75)
      PuckZone = 20;
    else
      PuckZone = laneZero ? 21 : 19;
    LoosenPuck();
    return text;
  }

  const int icing = IcingChance(*this, side, carrier->gameRatings[kGameOffensiveRead]);
  const int deep = EngineRandPercent();
  // Icing takes the bottom of this roll and pushes the other bounds up, so its share comes out of
  // the far corner's. With an icing chance of 8, rolls 1 to 8 are iced, 9 to 48 go to the
  // carrier's corner, 49 to 78 to zone 23 and 79 to 100 to the other corner.
  if (deep <= icing) {
    EventSeconds += 2;
    PuckZone = PuckTowardLaneTwo() ? 6 : 4;
    if (say) text += Game->GetCommentary437(carrier);
    restartKind = kRestartFaceoff;
    actingPlayer = lastPasser = secondLastPasser = nullptr;
    return text;
  }
  if (say) text += Game->GetCommentary436(carrier);
  EventSeconds += 1;
  RequestChanges(*this, side, true, true, true);
  const bool laneZero = SameSideIsLaneZero(*this, carrier);
  if (deep <= icing + 40)
    PuckZone = laneZero ? 22 : 24;
  else if (deep <= icing + 70)
    PuckZone = 23;
  else
    PuckZone = laneZero ? 24 : 22;
  LoosenPuck();
  return text;
}

QString CSim::ClearEvent(int side) {
  return EventTextOf([&](CEventText& text) { ClearEvent(side, text); });
}

void CSim::ClearEvent(int side, CEventText& text) {
  if (MissingCarrier(*this)) return;
  CPlayer* carrier = actingPlayer;
  CPlayer* defender = secondPlayer;
  const bool say = CommentaryEnabled && Game;

  const int read = carrier->gameRatings[kGameDefensiveRead];
  const int aim = EngineRandPercent();
  // A better read narrows the middle: at 15, aims up to 45 go near, 46 to 80 far and the rest to
  // the middle; from 25 up the far bound reaches 100 and no clear goes there.
  const ClearDirection direction = aim <= read + 30
                                       ? ClearDirection::kNear
                                       : (aim <= 2 * read + 50 ? ClearDirection::kFar : ClearDirection::kMiddle);

  int block = 0;
  if (defender) {
    const double reach = defender->gameRatings[kGameStickchecking] + defender->gameRatings[kGameOffensiveRead] +
                         defender->gameRatings[kGameAcceleration];
    // The carrier's balance is taken off after the defence factor, so the factor scales only the
    // defender's reach. Without a defender the chance stays 0.
    block = RoundHalfUp(defenceFactor * reach - carrier->gameRatings[kGameBalance]);
  }
  const int icing = IcingChance(*this, side, carrier->gameRatings[kGamePuckHandling]);

  // The clearer's team and the defender's.
  const CTeam* defenderTeam = defender ? GetTeamByIndex(defender->team) : nullptr;
  const CTeam* clearingTeam = defenderTeam && defenderTeam == HomeTeam ? AwayTeam : HomeTeam;

  // A start along the boards is the carrier's lane; elsewhere his stick hand decides.
  const int zone = PuckZone;
  const bool leftBoards = zone == 1 || zone == 4 || zone == 7;
  const bool rightBoards = zone == 3 || zone == 6 || zone == 9;
  // Only zones 1 to 9 count as boards here, unlike in SameSideIsLaneZero: from zone 10 on the
  // stick hand decides even in an outer lane.
  const bool laneZero = leftBoards || (!rightBoards && IsRightHanded(carrier));

  static const ClearLine kDirectionLines[3] = {&CGame::GetCommentary438, &CGame::GetCommentary439,
                                               &CGame::GetCommentary440};
  const ClearLine directionLine = kDirectionLines[static_cast<int>(direction)];
  const bool middle = direction == ClearDirection::kMiddle;

  const int roll = EngineRandPercent();
  if (roll <= block) {
    EventSeconds += 1;
    carrier->AddGameScore(kClearBlockedCode);
    // Outside the middle, 7 is the lane-zero side: a near clear from that side and a far clear
    // from the other both end there, the remaining two in 9.
    if (middle)
      PuckZone = 8;
    else
      PuckZone = (direction == ClearDirection::kNear) == laneZero ? 7 : 9;
    if (say) {
      text += (Game->*directionLine)(carrier, clearingTeam, defenderTeam);
      text += QLatin1Char('#');
      text += Game->GetCommentary441(middle ? defender : carrier, clearingTeam, defenderTeam);
    }
    LoosenPuck();
    return;
  }

  if (roll <= block + icing) {
    EventSeconds += 5;
    carrier->AddGameScore(kClearIcedCode);
    const bool laneTwo = PuckTowardLaneTwo();
    if (direction == ClearDirection::kNear)
      PuckZone = laneTwo ? 6 : 4;
    else
      PuckZone = laneTwo ? 4 : 6;
    if (say) {
      text += (Game->*directionLine)(carrier, clearingTeam, defenderTeam);
      text += QLatin1Char('#');
      text += Game->GetCommentary442(carrier, clearingTeam, defenderTeam);
    }
    // Comes last because it is handed the same text, which must already hold the lines of the
    // clear.
    StopPlayForFaceoff(text);
    return;
  }

  // A short-handed side clears long more often. With a block chance of 10 and icing at 8, rolls 19
  // to 68 reach the neutral zones and 69 to 100 go long; short-handed, with no icing, it is 11 to
  // 35 and 36 to 100.
  const int neutralWidth = IsShortHanded(Strength, side) ? 25 : 50;
  if (roll <= block + icing + neutralWidth) {
    EventSeconds += 2;
    carrier->AddGameScore(kClearNeutralCode);
    if (middle)
      PuckZone = EitherZone(11, 14);
    else
      PuckZone = laneZero ? EitherZone(10, 13) : EitherZone(12, 15);
    if (say) text += Game->GetCommentary443(carrier, clearingTeam, defenderTeam);
  } else {
    EventSeconds += 3;
    carrier->AddGameScore(kClearLongCode);
    if (middle)
      PuckZone = EitherZone(17, 20);
    else
      PuckZone = laneZero ? EitherZone(16, 19) : EitherZone(18, 21);
    if (say) text += Game->GetCommentary444(carrier, clearingTeam, defenderTeam);
  }
  // Shared by the neutral and the long clear; the blocked and iced branches have returned by now.
  LoosenPuck();
}

// No roll is made: calling this is the icing. The line is built from actingPlayer before play is
// stopped.
QString CSim::IcingEvent() {
  QString text;
  PuckZone = PuckTowardLaneTwo() ? 6 : 4;
  if (CommentaryEnabled && Game) text += Game->GetCommentary432(actingPlayer);
  EventSeconds += 5;
  StopPlayForFaceoff(text);
  return text;
}
