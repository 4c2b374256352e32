// The shot handler: who shoots, from where, and which of the four outcomes follows.
#include "sim/engine/shot.h"

#include <algorithm>
#include <cmath>

#include "sim/engine/enginerandom.h"
#include "sim/engine/textlines.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"

namespace {
// The rates of a shot from afar, which the league does not tune.
constexpr double kFarGoalRate = 0.002, kFarSaveRate = 5.5, kFarMissRate = 2.5, kFarBlockRate = 0.01;
// With an empty net these are the only weights, and they add up to 100: draws up to 0.15 miss the
// net and every other shot is a goal.
constexpr double kEmptyNetGoalWeight = 85.0, kEmptyNetMissWeight = 15.0;
constexpr double kExtraAssistChance = 0.4;

// Game development codes of a shot.
constexpr quint16 kShotTaken = 9;
constexpr quint16 kDefenderBeatenByDeflection = 66;
// `facing` goes to the defender in secondPlayer, `others` to the rest of the defending side on the
// ice.
struct DefenderCodes {
  quint16 facing, others;
};
// Named from the defenders' view: kPowerPlayCodes applies when the defending side has the extra
// man, so the shot was taken short-handed.
constexpr DefenderCodes kEvenCodes = {54, 55}, kPowerPlayCodes = {56, 57}, kShortHandedCodes = {58, 59};

// A missing player rates 0, which lets the formulas below run without a shooter or a facing
// defender.
double Rating(const CPlayer* p, GameRating rating) { return p ? p->gameRatings[rating] : 0.0; }

bool IsShotZone(int zone, int first, int last) { return zone >= first && zone <= last; }

// The side on the power play against the other: 1 home, 0 away, -1 at even strength.
int PowerPlaySide(int strength) {
  if (strength == kHomeFiveOnFour || strength == kHomeFiveOnThree) return kHomeSide;
  if (strength == kAwayFiveOnFour || strength == kAwayFiveOnThree) return kAwaySide;
  return -1;
}

// `side` is the shooting side here and in GoalieFacing, so both look at the opponent's end.
bool NetEmptyFor(const CSim& sim, int side) { return side == kHomeSide ? sim.awayNetEmpty : sim.homeNetEmpty; }
CPlayer* GoalieFacing(const CSim& sim, int side) { return side == kHomeSide ? sim.awayGoalie : sim.homeGoalie; }

// Every skater of the defending side learns from facing the shot.
void CreditDefenders(CSim& sim, int side) {
  const int defending = 1 - side;
  const int powerPlay = PowerPlaySide(sim.Strength);
  const DefenderCodes codes = powerPlay < 0 ? kEvenCodes : powerPlay == defending ? kPowerPlayCodes : kShortHandedCodes;
  // He is credited here and skipped in the loop, so he gets one code even if he is also among the
  // players on the ice.
  if (sim.secondPlayer) sim.secondPlayer->AddGameScore(codes.facing);
  for (CPlayer* p : sim.OnIcePlayers[defending])
    if (p && p != sim.secondPlayer) p->AddGameScore(codes.others);
}

// The distance of the shot in shooting-range steps and how hard a shortfall weighs.
void DrawShotDistance(int kind, int& distance, double& factor) {
  // The cast cuts off the fraction: kind 0 gives steps 1 to 7, kind 1 gives 8 to 14 and kind 2
  // gives 15 to 20. A shot from afar is fixed at 20 and uses up no random number.
  switch (kind) {
    case 0:
      distance = static_cast<int>(1.0 + 7.0 * EngineRandUnit());
      factor = 1.5;
      break;
    case 1:
      distance = static_cast<int>(8.0 + 7.0 * EngineRandUnit());
      factor = 2.0;
      break;
    case 2:
      distance = static_cast<int>(15.0 + 6.0 * EngineRandUnit());
      factor = 2.6;
      break;
    default:
      distance = 20;
      factor = 2.6;
      break;
  }
}

QString ShotLine(const CGame& game, int category, const CPlayer* shooter, const CPlayer* goalie) {
  switch (category) {
    case 483:
      return game.GetCommentary483(shooter, goalie);
    case 490:
      return game.GetCommentary490(shooter, goalie);
    case 493:
      return game.GetCommentary493(shooter, goalie);
    case 494:
      return game.GetCommentary494(shooter, goalie);
    case 485:
      return game.GetCommentary485(shooter, goalie);
    case 486:
      return game.GetCommentary486(shooter, goalie);
    case 487:
      return game.GetCommentary487(shooter, goalie);
    case 488:
      return game.GetCommentary488(shooter, goalie);
    case 489:
      return game.GetCommentary489(shooter, goalie);
    default:
      return game.GetCommentary238(shooter, goalie);
  }
}

// The shot's first line, added to the text; 505 begins a line of its own.
void AddFirstShotLine(CEventText& text, const CGame& game, int category, const CPlayer* shooter,
                      const CPlayer* goalie) {
  if (category == 505) {
    text.AddLine(game.GetCommentary505(shooter, goalie));
    return;
  }
  text += ShotLine(game, category, shooter, goalie);
}
}  // namespace

ShotWeights GetShotWeights(const CSim& sim, int side, int kind, bool rebound, const CPlayer* shooter,
                           const CPlayer* defender) {
  ShotWeights w;
  // Decided before the league is read: neither its rates nor the defender matter, and save and
  // block stay 0.
  if (NetEmptyFor(sim, side)) {
    w.goal = kEmptyNetGoalWeight;
    w.miss = kEmptyNetMissWeight;
    return w;
  }
  const CLeague* league = sim.League;
  // Without a league, a rebound or a shot of kind 0 to 2 keeps four zero weights, which
  // DrawShotOutcome turns into a miss.
  double g = 0.0, s = 0.0, m = 0.0, b = 0.0;
  if (rebound) {
    if (league) {
      g = league->reboundGoals;
      s = league->reboundSaves;
      m = league->reboundMisses;
    }
  } else if (kind >= 0 && kind <= 2) {
    if (league) {
      g = league->shotGoals[kind];
      s = league->shotSaves[kind];
      m = league->shotMisses[kind];
      b = league->shotBlocks[kind];
    }
  } else {
    g = kFarGoalRate;
    s = kFarSaveRate;
    m = kFarMissRate;
    b = kFarBlockRate;
  }

  // Without a facing defender the defence counts as of the league's level.
  const double level = league ? league->GetDefenseAverageLevel() : 0.0;
  const double f = sim.defenceFactor;
  double miss = m;
  double block = b;
  if (defender) {
    // Each point of scaled checking above the league's level adds one percent: checking 70 at
    // factor 1 against level 60 makes the miss weight 1.10 times the rate.
    miss = m * (1.0 + (Rating(defender, kGameChecking) * f - level) / 100.0);
    // Blocking and balance are both scaled by 1.3. With factor 1, level 60, both ratings 50 and
    // accuracy 60, the sum is 65 - 60 + 0.5 * (65 - 60) = 7.5, so the block weight grows by 7.5
    // percent.
    if (!rebound)
      block = b * (1.0 + (1.3 * f * Rating(defender, kGameShotBlocking) - level +
                          0.5 * (1.3 * f * Rating(defender, kGameBalance) - Rating(shooter, kGameShootingAccuracy))) /
                             100.0);
  }
  if (IsShotZone(sim.PuckZone, 16, 18)) block *= 1.3;
  // A weak defender can push a factor below zero, and a negative weight would upset the shares in
  // DrawShotOutcome. The goal weight is still the plain league rate; shooter and goalie come in
  // only through AdjustGoalWeight.
  w.goal = std::max(0.0, g);
  w.save = std::max(0.0, s);
  w.miss = std::max(0.0, miss);
  w.block = std::max(0.0, block);
  return w;
}

int DrawShotTarget(int targeting) {
  // Cumulative limits for one draw: target 0 up to t1, target 1 up to t2, target 2 above. Tactic
  // 1, with 0.25 and 0.5, therefore gives 25, 25 and 50 percent.
  double t1 = 0.33, t2 = 0.66;
  switch (targeting) {
    case 0:
      t1 = 0.5;
      t2 = 0.75;
      break;
    case 1:
      t1 = 0.25;
      t2 = 0.5;
      break;
    case 2:
      t1 = 0.25;
      t2 = 0.75;
      break;
    default:
      break;
  }
  const double u = EngineRandUnit();
  return u <= t1 ? 0 : u <= t2 ? 1 : 2;
}

double AdjustGoalWeight(const CSim& sim, int side, int kind, bool rebound, const CPlayer* shooter, double goalWeight) {
  // The bonus covers both kinds of power play, but the short-handed side loses weight only when
  // two men down; at four against five its weight is unchanged.
  const int powerPlay = PowerPlaySide(sim.Strength);
  if (powerPlay == side)
    goalWeight *= 1.02;
  else if ((side == kHomeSide && sim.Strength == kAwayFiveOnThree) ||
           (side == kAwaySide && sim.Strength == kHomeFiveOnThree))
    goalWeight *= 0.99;

  // The shooter against the goalie, each measured from the league's level.
  const CLeague* league = sim.League;
  const double offense = league ? league->GetOffenseAverageLevel() : 0.0;
  const double goalieLevel = league ? league->GetGoalieAverageLevel() : 0.0;
  const double quality = shooter ? shooter->GetShotChoiceValue(kind != 0) : 0.0;
  // Shot quality counts twice and getting open once: 70 and 64 give 68, which is 8 above a league
  // level of 60.
  const double shooterValue = (2.0 * quality + Rating(shooter, kGameGettingOpen)) / 3.0 - offense;
  const int target = DrawShotTarget(side == kHomeSide ? sim.shotTargetingHome : sim.shotTargetingAway);
  double goalieValue = 0.0;
  if (const CPlayer* goalie = GoalieFacing(sim, side)) {
    // Only a rebound makes this draw. A Recovery of 11 fails on draws above 0.5, while one of 21
    // or more holds on any draw up to 1.
    const bool tired = rebound && 1.0 + 20.0 * EngineRandUnit() > Rating(goalie, kGameRecovery);
    goalieValue = goalie->GetGoalieSaveValue(static_cast<quint16>(target), tired) - goalieLevel;
  } else {
    // With no goalie to rate, he counts as three points below the league's level, or less where
    // that level is under 3, since the assumed value stops at 0.
    goalieValue = std::max(goalieLevel - 3.0, 0.0) - goalieLevel;
  }
  // Both sides of the duel are rounded before they are subtracted: a shooter at +8 against a
  // goalie at -3 multiplies the weight by 1.11.
  goalWeight = goalWeight * (100 + CSim::RoundHalfUp(shooterValue) - CSim::RoundHalfUp(goalieValue)) / 100.0;

  // A shot from beyond the shooter's range loses weight.
  const bool forward = sim.IsNotOnDefence(shooter);
  // The offset moves the league's average range to 6 for forwards and 14 for defencemen, so range
  // is judged against the player's own group.
  const double offset = forward ? 6.0 - (league ? league->forwardShootingRangeAverage : 0)
                                : 14.0 - (league ? league->defenceShootingRangeAverage : 0);
  int distance = 0;
  double factor = 0.0;
  DrawShotDistance(kind, distance, factor);
  // An adjusted range of 6 at distance 10 with factor 2.0 gives (6 - 10 - 1) * 2 = -10, which
  // takes off 10 percent. Range to spare brings no gain.
  const double shortfall = (Rating(shooter, kGameShootingRange) + offset - distance - 1.0) * factor;
  if (shortfall < 0.0) goalWeight = goalWeight * (100.0 + shortfall) / 100.0;

  if (side == kAwaySide) goalWeight *= 0.92;
  return goalWeight;
}

int DrawShotOutcome(const CSim& sim, int side, int kind, bool rebound, const CPlayer* shooter, const ShotWeights& w) {
  // The on-net share uses the unadjusted goal weight, so the duel only divides goals from saves
  // and never changes how many shots reach the net.
  const double onNet = w.OnNet();
  const double offNet = w.OffNet();
  if (EngineRandUnit() * (onNet + offNet) <= offNet)
    return EngineRandUnit() * offNet <= w.miss ? ShotResult::kMissed : ShotResult::kBlocked;
  // The adjustment makes random draws of its own, so it runs once and only for a shot already on
  // net. A result above onNet makes the goal certain.
  const double goal = NetEmptyFor(sim, side) ? w.goal : AdjustGoalWeight(sim, side, kind, rebound, shooter, w.goal);
  return EngineRandUnit() * onNet <= goal ? ShotResult::kGoal : ShotResult::kSaved;
}

int ChooseShotLineCategory(int zone, int kind, bool rebound, int previousEventCode) {
  if (rebound) return 505;
  if (zone == 23) return 483;
  if (previousEventCode == 10) {
    double p = 0.0;
    if (IsShotZone(zone, 16, 18))
      p = kind == 2 ? 0.4 : kind == 1 ? 0.2 : 0.0;
    else if (IsShotZone(zone, 19, 21) && kind == 1)
      p = 0.1;
    // The number is drawn even where p is 0; the second test keeps a draw of exactly 0 from
    // picking 490 there. A failed draw falls through to the line by kind.
    if (EngineRandUnit() <= p && p > 0.0) return 490;
  } else if (previousEventCode == 11 && zone == 20) {
    return 493;
  }
  switch (kind) {
    case 0:
      return zone == 20 ? 494 : 485;
    case 1:
      return zone == 17 || zone == 20 ? 486 : 487;
    case 2:
      return zone == 17 ? 488 : 489;
    default:
      return 238;
  }
}

// Zone comes before position: a defenceman shooting from zone 23 gets 0.3, not 0.4.
double GetDeflectionChance(int zone, int shooterSlot) {
  if (IsShotZone(zone, 16, 18)) return 0.4;
  if (zone == 23) return 0.3;
  if (shooterSlot == kSlotLeftDefence || shooterSlot == kSlotRightDefence) return 0.4;
  return 0.18;
}

void PrepareGoalCredits(CSim& sim, int side, CPlayer* shooter, CPlayer* deflector, bool emptyNet) {
  if (deflector) {
    // The deflector scores; the shooter and the remaining passer are his assist candidates.
    if (sim.lastPasser == deflector) sim.lastPasser = nullptr;
    if (sim.secondLastPasser == deflector) sim.secondLastPasser = nullptr;
    // The remaining passer moves up before the shooter is put in front. With passers A and B and A
    // deflecting, the result is shooter, then B; if neither deflects, it is shooter, then A, and B
    // drops out.
    if (!sim.lastPasser) {
      sim.lastPasser = sim.secondLastPasser;
      sim.secondLastPasser = nullptr;
    }
    sim.secondLastPasser = sim.lastPasser;
    sim.lastPasser = shooter;
    sim.actingPlayer = deflector;
    sim.PuckZone = 20;
    sim.shotKind = 0;
    const int defending = 1 - side;
    for (int slot : {kSlotLeftDefence, kSlotRightDefence})
      if (CPlayer* p = sim.OnIcePlayers[defending][slot]) p->AddGameScore(kDefenderBeatenByDeflection);
  }
  // After a deflection the second place is still free only if no other passer remained.
  if (emptyNet || sim.secondLastPasser) return;
  if (EngineRandUnit() > kExtraAssistChance) return;
  // The candidate fills the first free place, so an unassisted goal gets him as lastPasser.
  if (CPlayer* candidate = sim.ChooseExtraAssist(side))
    (sim.lastPasser ? sim.secondLastPasser : sim.lastPasser) = candidate;
}

QString CSim::ShotEvent(int side, bool rebound) {
  return EventTextOf([&](CEventText& text) { ShotEvent(side, rebound, text); });
}

void CSim::ShotEvent(int side, bool rebound, CEventText& text) {
  // Kept locally because a deflected goal puts the deflector into actingPlayer.
  CPlayer* shooter = actingPlayer;
  CPlayer* goalie = GoalieFacing(*this, side);
  const bool emptyNet = NetEmptyFor(*this, side);

  if (shooter) shooter->AddGameScore(kShotTaken);
  CreditDefenders(*this, side);
  if (reboundState == 1) reboundState = 2;

  // -1 means the situation has not been drawn yet; a kind set beforehand is used as it is.
  if (shotKind == -1) DrawShotSituation();
  const int kind = shotKind;
  // Taken while secondPlayer is still the facing defender; a blocked shot replaces him with the
  // blocker below.
  const ShotWeights weights = GetShotWeights(*this, side, kind, rebound, shooter, secondPlayer);

  // The draw for the pass line is made with or without commentary, so that both play alike.
  const int category = ChooseShotLineCategory(PuckZone, kind, rebound, previousEventCode);
  if (CommentaryEnabled && Game) AddFirstShotLine(text, *Game, category, shooter, goalie);

  const int result = DrawShotOutcome(*this, side, kind, rebound, shooter, weights);
  if (result == ShotResult::kMissed || result == ShotResult::kBlocked) {
    if (result == ShotResult::kBlocked) secondPlayer = ChooseShotBlocker(1 - side, secondPlayer);
    if (CommentaryEnabled) {
      // The path's text behind a '#' of its own.
      text += QLatin1Char('#');
      if (result == ShotResult::kMissed)
        MissedShot(side, text);
      else
        BlockedShot(side, text);
    } else {
      const QString path = result == ShotResult::kMissed ? MissedShot(side) : BlockedShot(side);
      if (!path.isEmpty()) text.AddLine(path);
    }
    shotOutcome = result;
  } else {
    CPlayer* deflector = nullptr;
    // The outcome is already settled, so a deflection affects the credits and the text but not the
    // chance of a goal.
    if (!emptyNet && !rebound && EngineRandUnit() <= GetDeflectionChance(PuckZone, GetOnIceSlot(shooter))) {
      deflector = ChooseDeflector(side);
      // The shooter cannot deflect his own shot.
      if (deflector == shooter) deflector = nullptr;
      if (!deflector && g_trace_mode) TraceLog(QStringLiteral("Match Engine - No deflection player available!"));
      if (CommentaryEnabled && Game) text.AddLine(Game->GetCommentary509(deflector));
    }
    if (result == ShotResult::kGoal) {
      // A goal without a deflector found counts as the shooter's own.
      PrepareGoalCredits(*this, side, shooter, deflector, emptyNet);
      // Passes the member, not `kind`: PrepareGoalCredits sets it to 0 for a deflected goal.
      GoalScored(side, static_cast<quint16>(shotKind), false, false, text);
      shotOutcome = ShotResult::kGoal;
    } else {
      // A deflected save changes nothing but the text.
      shotOutcome = ShotResult::kSaved;
      SavedShot(side, static_cast<quint16>(kind), false, false, text);
    }
  }

  EventSeconds += 1;
  // Makes the next shot draw its own situation unless a kind is set before it.
  shotKind = -1;
}
