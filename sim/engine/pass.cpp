// Passes and breakaways.
#include "sim/engine/pass.h"

#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/engine/shot.h"
#include "sim/engine/textlines.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"

namespace {
// Game development codes.
constexpr quint16 kPassCompleted = 4, kPassReceived = 5, kBreakawayPass = 6;
constexpr quint16 kPassFailed = 23, kPassMissed = 24, kBreakawayStopped = 25;
constexpr quint16 kBreakawayNearPassSave = 46, kBeatenByBreakawayPass = 67;

constexpr int kLowestPassChance = 25;
constexpr int kLowestBreakawayChance = 3;
// With equal ratings all round both breakaway formulas cancel down to this, so an average duel
// scores about 31 times in 100.
constexpr int kBreakawayBase = 31;
// A completed pass from zone 15 or lower springs the receiver alone with 1 in 119.5.
constexpr int kLastBreakawayZone = 15;
constexpr double kBreakawayChance = 0.008368200836820083;
constexpr int kBreakawayZone = 20;

// A missing player counts as 0, so the formulas below can take a null carrier, skater or goalie
// without a check of their own.
double Rating(const CPlayer* p, GameRating rating) { return p ? p->gameRatings[rating] : 0.0; }

QString SectionMarker() { return QStringLiteral("\u00A7\u00A7"); }

// The case numbers are the values GetPassLineCategory returns. A category added there needs a case
// here too, or it silently falls into the 340 text.
QString PassLine(const CGame& game, int category, const CPlayer* passer, const CPlayer* receiver) {
  switch (category) {
    case 454:
      return game.GetCommentary454(passer, receiver);
    case 455:
      return game.GetCommentary455(passer, receiver);
    case 456:
      return game.GetCommentary456(passer, receiver);
    case 457:
      return game.GetCommentary457(passer, receiver);
    case 458:
      return game.GetCommentary458(passer, receiver);
    case 459:
      return game.GetCommentary459(passer, receiver);
    case 460:
      return game.GetCommentary460(passer, receiver);
    case 461:
      return game.GetCommentary461(passer, receiver);
    case 462:
      return game.GetCommentary462(passer, receiver);
    case 463:
      return game.GetCommentary463(passer, receiver);
    case 344:
      return game.GetCommentary344(passer, receiver);
    default:
      return game.GetCommentary340(passer, receiver);
  }
}

// The goalie rating that a breakaway's draw r picks: blocker up to `blocker`, glove up to
// `blocker` + `glove`, low shots above.
double PickedGoalieRating(const CPlayer* goalie, int r, int blocker, int glove) {
  if (r <= blocker) return Rating(goalie, kGameBlocker);
  if (r <= blocker + glove) return Rating(goalie, kGameGlove);
  return Rating(goalie, kGameLowShots);
}
}  // namespace

bool IsOpenPass(int puckZone, int roll) {
  int c = 0;
  if (puckZone >= 22 && puckZone <= 24)
    c = 30;
  else if (puckZone >= 16 && puckZone <= 21)
    c = 20;
  else if (puckZone >= 10 && puckZone <= 15)
    c = 10;
  // The further up the ice, the lower the bar: a roll of 75 is an open pass in zone 18 (75 > 70)
  // but a near pass in zone 8 (75 > 90 fails).
  return roll > 90 - c;
}

// At five on four the side with the extra skater starts from 85 and the short-handed side from 95;
// at five on three they start from 80 and 99. Every other strength gives 80.
int GetOpenPassBase(int strength, int side) {
  const bool home = side == kHomeSide;
  switch (strength) {
    case kHomeFiveOnFour:
      return home ? 85 : 95;
    case kHomeFiveOnThree:
      return home ? 80 : 99;
    case kAwayFiveOnFour:
      return home ? 95 : 85;
    case kAwayFiveOnThree:
      return home ? 99 : 80;
    default:
      return 80;
  }
}

// Adds the attackers' ratings to a base and takes off the defender's, with only his share scaled
// by the factor. Open pass at even strength, factor 1, distance 3: passing 15, getting open 12 and
// offensive read 14 give 68; base 80 and speed 13 make 161; positioning 14, defensive read 13,
// stickchecking 12 and speed 13 take off 79; distance takes 9, leaving 73.
int GetPassChance(bool open, const CPlayer* carrier, const CPlayer* receiver, const CPlayer* defender,
                  double defenceFactor, int distance, int strength, int side) {
  if (!defender) return 100;
  const double f = defenceFactor;
  double x =
      2 * Rating(carrier, kGamePassing) + 2 * Rating(receiver, kGameGettingOpen) + Rating(carrier, kGameOffensiveRead);
  if (open) {
    x += GetOpenPassBase(strength, side) + Rating(carrier, kGameSpeed);
    x -= 2 * Rating(defender, kGamePositioning) * f;
    x -= 2 * Rating(defender, kGameDefensiveRead) * f;
    x -= Rating(defender, kGameStickchecking) * f;
    x -= Rating(defender, kGameSpeed) * f;
    x -= 3 * distance;
  } else {
    // A near pass is a physical contest: balance and checking replace speed and positioning, the
    // base ignores the strength state, and a zone step costs 2 instead of 3.
    x += 90 + Rating(carrier, kGameBalance);
    x -= 2 * Rating(defender, kGameChecking) * f;
    x -= 2 * Rating(defender, kGameDefensiveRead) * f;
    x -= Rating(defender, kGameStickchecking) * f;
    x -= Rating(defender, kGameBalance) * f;
    x -= 2 * distance;
  }
  // Only the low end is bounded. A score above 100 is returned as it is and simply beats every
  // roll.
  return std::max(kLowestPassChance, CSim::RoundHalfUp(x));
}

// The first match wins, so the order of the tests matters. PassEvent calls this after the puck has
// moved, which makes `zone` the place the pass went to and not where it came from.
int GetPassLineCategory(bool open, int zone, int shotKind, int zoneAtStepStart, int receiverSlot) {
  if (zone == 20 && shotKind == 0) return open ? 458 : 454;
  if (shotKind == 1 && (zone == 20 || zone == 17)) return open ? 463 : 459;
  if (zone >= 16 && zone <= 18 && zoneAtStepStart >= 20 && shotKind == 2 &&
      (receiverSlot == kSlotLeftDefence || receiverSlot == kSlotRightDefence))
    return open ? 461 : 455;
  if (zone == 22 || zone == 24) return open ? 462 : 456;
  if (zone == 23) return open ? 460 : 457;
  return open ? 344 : 340;
}

int GetBreakawayShotChance(const CPlayer* skater, const CPlayer* goalie, int r) {
  const bool sameHand = skater && goalie && skater->handedness == goalie->handedness;
  // The same hand swaps the blocker and glove shares: draws 1..20 blocker and 21..60 glove,
  // against 1..40 and 41..60 otherwise. Low shots count above 60 either way.
  const double g = sameHand ? PickedGoalieRating(goalie, r, 20, 40) : PickedGoalieRating(goalie, r, 40, 20);
  const double chance = 2 * Rating(skater, kGameShootingAccuracy) - Rating(goalie, kGameAgility) - g + kBreakawayBase;
  // The cast drops the fraction. Accuracy 15 against agility 14 and a picked rating of 13 gives 30
  // - 14 - 13 + 31 = 34.
  return std::max(kLowestBreakawayChance, static_cast<int>(chance));
}

int GetBreakawayDekeChance(const CPlayer* skater, const CPlayer* goalie, int r) {
  // Handedness plays no part in a deke: blocker up to 20, glove up to 40, low shots for all higher
  // draws.
  const double g = PickedGoalieRating(goalie, r, 20, 20);
  const double chance = Rating(skater, kGameAgility) - Rating(goalie, kGameGoaliePositioning) +
                        Rating(skater, kGamePuckHandling) - g + kBreakawayBase;
  return std::max(kLowestBreakawayChance, static_cast<int>(chance));
}

QString CSim::PassEvent(int side) {
  return EventTextOf([&](CEventText& text) { PassEvent(side, text); });
}

// Plays one pass from the acting player, with the second player defending. The seconds added here
// come to 3 for a completed or failed pass and 5 for a breakaway.
void CSim::PassEvent(int side, CEventText& text) {
  // Only text hangs on this flag. Scores, seconds and puck moves stay outside its branches, so
  // they happen with commentary off as well.
  const bool commentary = CommentaryEnabled && Game;
  CPlayer* carrier = actingPlayer;
  CPlayer* defender = secondPlayer;
  EventSeconds += 1;
  const bool open = IsOpenPass(PuckZone, EngineRandPercent());

  PassTickets tickets;
  BuildPassTargets(tickets, side, !open);
  if (tickets.isEmpty()) return;  // nobody to pass to: the carrier keeps the puck
  // The draw is by index, so a player entered several times has that many chances. The empty check
  // above has to come first.
  CPlayer* receiver = tickets[EngineRandIndex(tickets.size())];
  const int receiverSlot = GetOnIceSlot(receiver);
  // A receiver without a slot has -1, which must not reach OnIceZone; his distance is then
  // measured to zone 0.
  const int receiverZone = receiverSlot >= 0 ? OnIceZone(side, receiverSlot) : 0;
  const int distance = GetZoneDistance(PuckZone, receiverZone);
  const int chance = GetPassChance(open, carrier, receiver, defender, defenceFactor, distance, Strength, side);
  // The defender test is needed beside the chance: the roll can reach 101, which would fail even
  // the 100 given without a defender.
  const bool completed = EngineRandPercent() <= chance || !defender;

  if (!completed) {
    if (carrier) carrier->AddGameScore(kPassFailed);
    receiver->AddGameScore(kPassMissed);
    EventSeconds += 2;
    // The line's category reads the new zone and shot kind, so the puck moves and the situation is
    // drawn before any text is built.
    PuckZone = ChoosePassZone(receiver, side, PuckZone);
    DrawShotSituation();
    if (commentary) {
      text += PassLine(*Game, GetPassLineCategory(open, PuckZone, shotKind, PreviousPuckZone, receiverSlot), carrier,
                       receiver);
      text.AddLine(SectionMarker(),
                   open ? Game->GetCommentary347(carrier, receiver) : Game->GetCommentary343(carrier, receiver));
    }
    LoosenPuck();
    return;
  }

  EventSeconds += 1;
  if (carrier) carrier->AddGameScore(kPassCompleted);
  receiver->AddGameScore(kPassReceived);
  // PuckZone is still the passer's zone here, so this must stay ahead of ChoosePassZone. From zone
  // 16 up the unit draw is not made at all.
  const bool breakaway = PuckZone <= kLastBreakawayZone && EngineRandUnit() <= kBreakawayChance;
  if (!breakaway) {
    PuckZone = ChoosePassZone(receiver, side, PuckZone);
    DrawShotSituation();
    if (commentary)
      text += PassLine(*Game, GetPassLineCategory(open, PuckZone, shotKind, PreviousPuckZone, receiverSlot), carrier,
                       receiver);
    RecordCompletedPass(carrier, receiver);
    EventSeconds += 1;
    return;
  }

  // The receiver goes in alone on the goalie.
  EventSeconds += 2;
  // Comes on top of the completed-pass code already given above, so the passer is credited twice.
  if (carrier) carrier->AddGameScore(kBreakawayPass);
  for (int slot : {kSlotLeftDefence, kSlotRightDefence})
    if (CPlayer* beaten = OnIcePlayers[1 - side][slot]) beaten->AddGameScore(kBeatenByBreakawayPass);
  if (commentary) {
    if (open)
      text +=
          Game->GetCommentary344(carrier, receiver) + QStringLiteral("#??") + Game->GetCommentary346(carrier, receiver);
    else
      text +=
          Game->GetCommentary340(carrier, receiver) + QStringLiteral("#??") + Game->GetCommentary342(carrier, receiver);
  }
  RecordCompletedPass(carrier, receiver);
  PuckZone = kBreakawayZone;

  // The goalie of the side without the puck; null leaves the goal chance at 100 and skips the
  // choice between shot and deke.
  CPlayer* goalie = side == kAwaySide ? homeGoalie : awayGoalie;
  bool deke = false;
  int goalChance = 100;
  if (goalie) {
    if (ChooseBreakawayShot(receiver, goalie)) {
      goalChance = GetBreakawayShotChance(receiver, goalie, EngineRandPercent());
      if (commentary) text.AddLine(Game->GetCommentary465(receiver, goalie));
    } else {
      deke = true;
      goalChance = GetBreakawayDekeChance(receiver, goalie, EngineRandPercent());
      if (commentary) text.AddLine(Game->GetCommentary464(receiver, goalie));
    }
  }

  if (EngineRandPercent() <= goalChance) {
    GoalScored(side, 0, true, deke, text);
    EventSeconds += 1;
    shotOutcome = ShotResult::kGoal;
    return;
  }
  receiver->AddGameScore(kBreakawayStopped);
  // Only a breakaway sprung by a near pass earns the goalie this code.
  if (!open && goalie) goalie->AddGameScore(kBreakawayNearPassSave);
  if (!goalie && g_trace_mode)
    TraceLog(open ? QStringLiteral("Breakaway Goal without Goalie!")
                  : QStringLiteral("Breakaway Save without Goalie!"));
  SavedShot(side, 0, true, deke, text);
  shotOutcome = ShotResult::kSaved;
  EventSeconds += 1;
  return;
}
