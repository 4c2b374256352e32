// A shot that missed the net: the miss is credited, the puck goes deep, high or out of the
// attacking zone, and both sides race for it.
#include "sim/engine/enginerandom.h"
#include "sim/engine/shotraces.h"
#include "sim/engine/textlines.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"

namespace {
constexpr quint16 kMissedShotCode = 28;

// Seconds of an out-of-zone miss before the race, by band 1..5.
constexpr int kOutEntrySeconds[5] = {4, 3, 3, 2, 2};

// Lines of the races out of the zone by lane: where the puck went by band 1..5, then the
// defending and the attacking win.
struct OutLines {
  CSim::RaceLine where[5];
  CSim::RaceLine defence;
  CSim::RaceLine attack;
};
const OutLines kOutLines[3] = {
    {{&CGame::GetCommentary421, &CGame::GetCommentary420, &CGame::GetCommentary419, &CGame::GetCommentary418,
      &CGame::GetCommentary415},
     &CGame::GetCommentary416,
     &CGame::GetCommentary417},
    {{&CGame::GetCommentary414, &CGame::GetCommentary413, &CGame::GetCommentary412, &CGame::GetCommentary411,
      &CGame::GetCommentary408},
     &CGame::GetCommentary409,
     &CGame::GetCommentary410},
    {{&CGame::GetCommentary407, &CGame::GetCommentary406, &CGame::GetCommentary405, &CGame::GetCommentary404,
      &CGame::GetCommentary401},
     &CGame::GetCommentary402,
     &CGame::GetCommentary403},
};

void MissDeep(CSim& sim, int side, int laneRoll, CEventText& text) {
  CSim::ThreeWayRace race = DeepScramble();
  const int shotZone = sim.PuckZone;
  if (laneRoll <= 50) {
    sim.PuckZone = sim.PuckTowardLaneTwo() ? 22 : 24;
    race.situation = &CGame::GetCommentary386;
  } else if (laneRoll <= 60) {
    sim.PuckZone = 23;
    race.situation = &CGame::GetCommentary390;
  } else {
    // Along the shot's own lane; from the centre of the slot it stays behind the net.
    if (shotZone == 14 || shotZone == 17 || shotZone == 20)
      sim.PuckZone = 23;
    else
      sim.PuckZone = sim.PuckTowardLaneTwo() ? 24 : 22;
    race.situation = &CGame::GetCommentary386;
  }
  race.rollSeconds = 1;
  race.defenceLine = &CGame::GetCommentary387;
  race.attackLine = &CGame::GetCommentary388;
  race.looseLine = &CGame::GetCommentary389;
  sim.RunThreeWayRace(side, race, text);
}

void MissHigh(CSim& sim, int side, int laneRoll, CEventText& text) {
  const int spot = CSim::PercentRoll();
  sim.EventSeconds += 1;
  CSim::RaceLine situation = &CGame::GetCommentary392;
  int zone = 0;
  if (laneRoll > 75) {
    zone = spot > 85 ? 17 : 20;
    situation = zone == 17 ? &CGame::GetCommentary398 : &CGame::GetCommentary397;
  } else if (spot > 75) {
    zone = sim.PuckTowardLaneTwo() ? 16 : 18;
  } else {
    zone = sim.PuckTowardLaneTwo() ? 19 : 21;
  }
  sim.PuckZone = zone;
  const bool top = zone <= 18;
  CSim::ThreeWayRace race = HighScramble(top, top ? 60.0 : 50.0);
  race.situation = situation;
  race.rollSeconds = 1;
  race.defenceLine = &CGame::GetCommentary393;
  race.attackLine = &CGame::GetCommentary394;
  race.looseLine = &CGame::GetCommentary395;
  sim.RunThreeWayRace(side, race, text);
}

void MissOut(CSim& sim, int side, int laneRoll, CEventText& text) {
  const PuckLane lane = laneRoll > 95 ? PuckLane::kSame : (laneRoll > 75 ? PuckLane::kCentre : PuckLane::kOpposite);
  const int band = OutOfZoneBand(CSim::PercentRoll());
  sim.EventSeconds += kOutEntrySeconds[band - 1];
  sim.PuckZone = OutOfZoneZone(sim, band, lane);
  const OutLines& lines = kOutLines[static_cast<int>(lane)];
  CSim::TwoWayRace race = OutOfZoneRace(band);
  race.situation = lines.where[band - 1];
  race.defenceLine = lines.defence;
  race.attackLine = lines.attack;
  sim.RunTwoWayRace(side, race, text);
}
}  // namespace

QString CSim::MissedShot(int side) {
  return EventTextOf([&](CEventText& text) { MissedShot(side, text); });
}

void CSim::MissedShot(int side, CEventText& text) {
  EventSeconds += 1;
  CPlayer* shooter = actingPlayer;
  if (shooter) {
    shooter->AddGameScore(kMissedShotCode);
    CreditSkaterCounter(shooter, &CSkaterGameLine::missedShots);
    // Either side's misses count on and off the ice at five, four and three skaters a side.
    if (Strength == kFiveOnFive || Strength == kFourOnFour || Strength == kThreeOnThree) {
      CreditSideCounters(side, &CSkaterGameLine::onIceMissedFor, &CSkaterGameLine::offIceMissedFor);
      CreditSideCounters(1 - side, &CSkaterGameLine::onIceMissedAgainst, &CSkaterGameLine::offIceMissedAgainst);
    }
  } else if (g_trace_mode) {
    TraceLog(QStringLiteral("GAME - Action Player not set!"));
  }

  const int distance = PercentRoll();
  if (CommentaryEnabled) {
    // The goalie shot at, or the defender when the net is empty.
    const CPlayer* goalie = side == kHomeSide ? awayGoalie : homeGoalie;
    const CPlayer* other = goalie ? goalie : secondPlayer;
    const bool usual = EngineRandUnit() <= 0.95;
    if (Game) text += usual ? Game->GetCommentary242(shooter, other) : Game->GetCommentary507(shooter, other);
  }
  const int laneRoll = PercentRoll();

  if (distance <= 50)
    MissDeep(*this, side, laneRoll, text);
  else if (distance <= 80)
    MissHigh(*this, side, laneRoll, text);
  else
    MissOut(*this, side, laneRoll, text);
}
