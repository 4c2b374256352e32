// The goalie's save and the rebound.
#include <algorithm>
#include <cmath>

#include "sim/engine/enginerandom.h"
#include "sim/engine/shot.h"
#include "sim/engine/textlines.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {
// Game development codes of the goalie and of the skater who gains the rebound.
constexpr quint16 kGoalieShotFaced = 41, kGoalieShotFacedOvertime = 42;
constexpr quint16 kControlledSave = 44, kLooseRebound = 50;
constexpr quint16 kQuickCover = 51, kHeldOn = 45;
constexpr quint16 kGainedAttackingZone = 8, kGainedNeutralZone = 19, kGainedDefendingZone = 18;

constexpr int kFreezeRoll = 20;          // a roll up to this freezes the puck
constexpr int kControlledSaveBase = 45;  // plus the goalie's Rebound: a controlled save
constexpr int kContestMin = 15, kContestMax = 80;

// Event strength of the shooting team.
constexpr quint16 kEventEven = 1, kEventPowerPlay = 2, kEventShortHanded = 3;

QString SectionMarker() { return QStringLiteral("\u00A7\u00A7"); }

double Rating(const CPlayer* p, GameRating rating) { return p ? p->gameRatings[rating] : 0.0; }

// `side` is the shooting side, so the result is the other side's goalie. It may be null, and
// callers test for that.
CPlayer* GoalieFacing(const CSim& sim, int side) { return side == kHomeSide ? sim.awayGoalie : sim.homeGoalie; }

// The value is seen from the shooting side: with kAwayFiveOnFour a home shot is short-handed and
// an away shot is a power play. Any strength outside the four named here counts as even.
quint16 EventStrength(int side, int strength) {
  const bool homePowerPlay = strength == kHomeFiveOnFour || strength == kHomeFiveOnThree;
  const bool awayPowerPlay = strength == kAwayFiveOnFour || strength == kAwayFiveOnThree;
  if ((side == kHomeSide && homePowerPlay) || (side == kAwaySide && awayPowerPlay)) return kEventPowerPlay;
  if ((side == kHomeSide && awayPowerPlay) || (side == kAwaySide && homePowerPlay)) return kEventShortHanded;
  return kEventEven;
}

// One counter of the delta to every skater of `side`: on the ice through `onIce`, on the bench
// through `offIce`, credited in place; the delta is left as the last full add would leave it.
void CreditShotOnIce(CSim& sim, int side, quint16 CSkaterGameLine::*onIce, quint16 CSkaterGameLine::*offIce) {
  sim.CreditSideCounters(side, onIce, offIce);
  // StatDelta is shared, so it keeps this single 1 after the call. Whoever uses it next must clear
  // it first.
  sim.ClearStatDelta();
  sim.StatDelta.*offIce = 1;
}

// The development code of a skater who gains the puck in `zone`.
quint16 GainCode(int zone) {
  // The zone has to be counted from the gaining side's view, so a change of possession must flip
  // PuckZone before this is called.
  if (zone >= 16) return kGainedAttackingZone;
  if (zone >= 10) return kGainedNeutralZone;
  return kGainedDefendingZone;
}

// Half of the rebounds drop in zone 20, a fifth each in 19 and 21, and one in twenty each in 22
// and 24. Zone 23 is not drawn.
int DrawReboundZone() {
  const int r = CSim::PercentRoll();
  if (r <= 50) return 20;
  if (r <= 70) return 19;
  if (r <= 90) return 21;
  if (r <= 95) return 22;
  return 24;
}

struct ContestSums {
  double defence = 0.0, attack = 0.0;
};

// What each side brings to the puck: the players in the zone count in full, those next to it
// half.
void AddContestants(ContestSums& sums, const OnIceList& players, double weight, bool attackers) {
  // Every player moves both sums in opposite directions. An attacker in the zone with Puck
  // Handling 20, Bravery 10, Getting Open 30 and Offensive Read 10 takes 25 from the defence and
  // adds 35 to the attack; next to the zone he counts 12.5 and 17.5.
  for (const CPlayer* p : players) {
    if (!p) continue;
    if (attackers) {
      sums.defence -= weight * (Rating(p, kGamePuckHandling) + 0.5 * Rating(p, kGameBravery));
      sums.attack += weight * (Rating(p, kGameGettingOpen) + 0.5 * Rating(p, kGameOffensiveRead));
    } else {
      sums.defence += weight * (Rating(p, kGameDefensiveRead) + 0.5 * Rating(p, kGamePuckHandling));
      sums.attack -= weight * (Rating(p, kGameChecking) + 0.5 * Rating(p, kGameDefensiveRead));
    }
  }
}

// The fraction is dropped, not rounded: 47.9 gives 47. The floor of 15 leaves each side a chance
// even when its sum is negative.
int ContestValue(double sum) { return std::clamp(static_cast<int>(std::trunc(sum)), kContestMin, kContestMax); }

QString SaveLine(const CGame& game, bool breakaway, bool deke, const CPlayer* shooter, const CPlayer* goalie) {
  if (!breakaway) return game.GetCommentary422(shooter, goalie);
  return deke ? game.GetCommentary469(shooter, goalie) : game.GetCommentary467(shooter, goalie);
}
}  // namespace

// The league's rebound rate, scaled by how far the goalie's Rebound lies from the average level.
// With 300 rebounds in 3000 saves, level 60 and Rebound 50, the result is 0.5 * 1.1 = 0.55. It is
// not capped at 1, and a missing goalie counts as Rebound 0, which raises it.
double GetReboundChance(const CLeague& league, const CPlayer* goalie) {
  const double saves = league.shotSaves[0] + league.shotSaves[1] + league.shotSaves[2];
  if (saves <= 0.0) return 0.0;
  const double rebounds = league.reboundSaves + league.reboundGoals + league.reboundMisses;
  const double level = league.GetGoalieAverageLevel();
  return 5.0 * rebounds / saves * (1.0 + (level - Rating(goalie, kGameRebound)) / 100.0);
}

// Books the shot for the shooter, the skaters of both sides and the goalie, then adds one event to
// the game. It reads the shooter from actingPlayer, so it must run before the save is resolved.
// Without a shooter or a game nothing is booked.
void RecordShotOnGoal(CSim& sim, int side, quint16 shotKind, bool breakaway) {
  CPlayer* shooter = sim.actingPlayer;
  if (!shooter || !sim.Game) {
    if (!shooter && g_trace_mode) TraceLog(QStringLiteral("GAME - Action Player not set!"));
    return;
  }
  CGame& game = *sim.Game;
  CPlayer* goalie = GoalieFacing(sim, side);
  const CTeam* team = side == kHomeSide ? sim.HomeTeam : sim.AwayTeam;

  CGameEvent event;
  event.kind = 1;
  event.value = kEventEven;
  event.time = static_cast<quint16>(sim.GetPeriodElapsedSeconds(sim.Clock, sim.Period + 1));
  event.period = static_cast<quint16>(sim.Period + 1);
  // An overtimeCount of 0 or 1 is stored as 0, and 3 is stored as 2.
  event.overtime = static_cast<quint16>(std::max(0, sim.overtimeCount - 1));
  event.team = team ? static_cast<quint16>(team->id) : 0;

  sim.ClearStatDelta();
  sim.StatDelta.shots = 1;
  shooter->AddSkaterGameStats(sim.StatDelta, game);
  // The on-ice and off-ice counters are kept only at equal manpower; the shooter's shot and the
  // goalie's shot against count at any strength.
  if (sim.Strength == kFiveOnFive || sim.Strength == kFourOnFour || sim.Strength == kThreeOnThree) {
    CreditShotOnIce(sim, side, &CSkaterGameLine::onIceShotsFor, &CSkaterGameLine::offIceShotsFor);
    CreditShotOnIce(sim, 1 - side, &CSkaterGameLine::onIceShotsAgainst, &CSkaterGameLine::offIceShotsAgainst);
  }
  event.value = EventStrength(side, sim.Strength);
  event.person1 = shooter->id;

  if (goalie) {
    // Period counts from 0, so 0 to 2 give the regular code and 3 the overtime one. Later values
    // give no code, yet the shot against is still counted.
    if (sim.Period <= 2)
      goalie->AddGameScore(kGoalieShotFaced);
    else if (sim.Period == 3)
      goalie->AddGameScore(kGoalieShotFacedOvertime);
    sim.GoalieDelta = CGoalieGameLine();
    sim.GoalieDelta.shotsAgainst = 1;
    goalie->AddGoalieGameStats(sim.GoalieDelta, game, true);
    event.person4 = goalie->id;
  }

  int x = 0, y = 0;
  sim.GetEventRinkPosition(x, y, shotKind, breakaway);
  event.extra1 = static_cast<quint16>(x);
  event.extra2 = static_cast<quint16>(y);
  game.AddEvent(event);
}

QString ResolveSave(CSim& sim, int side, bool breakaway, bool deke) {
  return EventTextOf([&](CEventText& text) { ResolveSave(sim, side, breakaway, deke, text); });
}

// Ends in one of four ways: puck frozen for a faceoff, cleared by the defence, kept by the
// shooting side, or loose. Shooter and goalie are held in locals from the start, because the
// branches replace or clear actingPlayer while the text still needs the shooter.
void ResolveSave(CSim& sim, int side, bool breakaway, bool deke, CEventText& text) {
  const bool commentary = sim.CommentaryEnabled && sim.Game;
  CPlayer* shooter = sim.actingPlayer;
  CPlayer* goalie = GoalieFacing(sim, side);
  const int defending = 1 - side;

  // Cleared on every save, so that a held puck from an earlier one does not linger.
  sim.goalieHeldPuck = 0;
  const int r1 = CSim::PercentRoll();
  // The same roll r1 is compared with this after the freeze test. With Rebound 30, rolls up to 20
  // freeze the puck, 21 to 75 are controlled saves and higher ones leave a loose rebound.
  const int controlled = static_cast<int>(Rating(goalie, kGameRebound)) + kControlledSaveBase;

  if (r1 <= kFreezeRoll) {
    const int r2 = CSim::PercentRoll();
    const bool quickCover = r2 <= 50;
    if (quickCover) {
      if (goalie) goalie->AddGameScore(kQuickCover);
    } else {
      sim.EventSeconds += 2;
      if (goalie) goalie->AddGameScore(kHeldOn);
      sim.goalieHeldPuck = 1;
    }
    // Asked before PuckZone is overwritten below, since the answer picks the faceoff zone.
    const bool lane = sim.PuckTowardLaneTwo();
    sim.lastPasser = sim.secondLastPasser = sim.actingPlayer = nullptr;
    sim.restartKind = kRestartFaceoff;
    sim.PuckZone = lane ? 21 : 19;
    if (commentary) {
      const CGame& game = *sim.Game;
      text.AddLine(SaveLine(game, breakaway, deke, shooter, goalie));
      text.AddLine(quickCover ? game.GetCommentary423(shooter, goalie) : game.GetCommentary424(shooter, goalie));
      text.AddLine(SectionMarker(), QStringLiteral("And we'll have a faceoff."));
    }
    return;
  }

  // Starting values of the contest for the defence and the attack. A loose rebound favours the
  // attack 40 to 60; a controlled save gives 50 plus the goalie's Teamplayer against 50.
  double b1 = 40.0, b2 = 60.0;
  if (r1 <= controlled) {
    if (goalie) goalie->AddGameScore(kControlledSave);
    b1 = 50.0 + Rating(goalie, kGameTeamplayer);
    b2 = 50.0;
  } else if (goalie) {
    goalie->AddGameScore(kLooseRebound);
  }

  // The rebound drops in front of the net and both sides go for it.
  const int zone = DrawReboundZone();
  sim.PuckZone = zone;
  OnIceList attackersIn, attackersNear, defendersIn, defendersNear;
  sim.GetPlayersAround(side, zone, attackersIn, attackersNear);
  sim.GetPlayersAround(defending, zone, defendersIn, defendersNear);
  // Looked up only when the side has nobody in or next to the zone. Such a player adds nothing to
  // the sums but takes the puck if his side wins it.
  CPlayer* nearestAttacker =
      attackersIn.isEmpty() && attackersNear.isEmpty() ? sim.GetNearestPlayer(side, zone) : nullptr;
  CPlayer* nearestDefender =
      defendersIn.isEmpty() && defendersNear.isEmpty() ? sim.GetNearestPlayer(defending, zone) : nullptr;
  const double acceleration = sim.GetBestAcceleration(side);
  sim.GetBestAcceleration(defending);  // orders the defending side's list alike

  // Only the shooting side's acceleration counts, and it counts twice: at 15, a loose rebound
  // starts at 25 for the defence and 75 for the attack.
  ContestSums sums{b1 - acceleration, b2 + acceleration};
  AddContestants(sums, defendersIn, 1.0, false);
  AddContestants(sums, defendersNear, 0.5, false);
  AddContestants(sums, attackersIn, 1.0, true);
  AddContestants(sums, attackersNear, 0.5, true);
  const int d = ContestValue(sums.defence);
  const int a = ContestValue(sums.attack);

  if (commentary) text.AddLine(SaveLine(*sim.Game, breakaway, deke, shooter, goalie));
  const int r = CSim::PercentRoll();
  sim.EventSeconds += 1;

  // The defence's band comes first. With d 30 and a 50, rolls to 30 clear it, 31 to 80 keep it and
  // the rest leave it loose. When both are 80, the attack is left with 81 to 100 and no roll up to
  // 100 leaves it loose.
  if (r <= d) {
    // The defence clears it: possession changes sides.
    sim.shotOutcome = ShotResult::kReboundRegained;
    sim.lastPasser = sim.secondLastPasser = nullptr;
    CPlayer* carrier = nearestDefender ? nearestDefender : sim.ChooseByReadTickets(defendersIn, defendersNear, false);
    sim.actingPlayer = carrier;
    // Flipped before GainCode, which must see the zone as the new side in possession counts it.
    sim.FlipPuckZone();
    sim.puckSide = static_cast<quint8>(1 - sim.puckSide);
    if (carrier) carrier->AddGameScore(GainCode(sim.PuckZone));
    if (commentary) text.AddLine(sim.Game->GetCommentary426(carrier, goalie));
  } else if (r <= d + a) {
    // The shooting side keeps it and may shoot again at once.
    sim.shotOutcome = ShotResult::kReboundRegained;
    CPlayer* keeper = nearestAttacker ? nearestAttacker : sim.ChooseByReadTickets(attackersIn, attackersNear, true);
    if (keeper) keeper->AddGameScore(GainCode(sim.PuckZone));
    double chance = sim.League ? GetReboundChance(*sim.League, goalie) : 0.0;
    // Drawn before the breakaway test, so the draw is made whether or not a second shot is
    // possible.
    const double u = EngineRandUnit();
    // A chance of -1 lies below any unit roll, so neither a breakaway nor reboundState 2 can lead
    // to state 1 here; state 2 moves on to 3 instead.
    if (breakaway || sim.reboundState == 2) {
      chance = -1.0;
      if (sim.reboundState == 2) sim.reboundState = 3;
    }
    if (commentary) text.AddLine(sim.Game->GetCommentary427(shooter, goalie));
    // A teammate's pickup is recorded as a pass from the shooter; a shooter who recovers his own
    // rebound gets no such record.
    if (keeper && keeper != shooter) sim.RecordCompletedPass(shooter, keeper);
    if (u <= chance) {
      sim.EventSeconds += 1;
      sim.reboundState = 1;
    }
  } else {
    // Nobody controls it.
    sim.LoosenPuck();
    if (commentary) text.AddLine(SectionMarker(), sim.Game->GetCommentary428(nullptr, goalie));
  }
}

QString CSim::SavedShot(int side, quint16 shotKind, bool breakaway, bool deke) {
  return EventTextOf([&](CEventText& text) { SavedShot(side, shotKind, breakaway, deke, text); });
}

// The order matters: recording needs the shooter in actingPlayer and the puck where the shot was
// taken, and resolving the save changes both.
void CSim::SavedShot(int side, quint16 shotKind, bool breakaway, bool deke, CEventText& text) {
  shotOnGoalThisStep = 1;
  RecordShotOnGoal(*this, side, shotKind, breakaway);
  ResolveSave(*this, side, breakaway, deke, text);
}
