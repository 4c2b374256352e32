// A shot blocked by a skater of the defending side: the block is credited, then play stops,
// the puck is scrambled for behind the net, in the slot or at the point, or it flies out of the
// attacking zone and both sides race for it.
#include "sim/engine/shotraces.h"
#include "sim/engine/textlines.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"

namespace {
constexpr quint16 kShotBlockedCode = 20;

// Seconds of a deflection out of the zone before the race, by band 1..5.
constexpr int kDeflectionSeconds[5] = {3, 2, 2, 1, 1};

// Lines of the deflections by lane: where the puck went by band 1..5 (naming nobody), then
// the defending and the attacking win.
struct DeflectionLines {
  CSim::RaceHeadline where[5];
  CSim::RaceLine defence;
  CSim::RaceLine attack;
};
// Rows are picked by the PuckLane value cast to int, so their order must follow that enum; within
// a row, `where` is indexed by band - 1.
const DeflectionLines kDeflectionLines[3] = {
    {{&CGame::GetCommentary385, &CGame::GetCommentary384, &CGame::GetCommentary383, &CGame::GetCommentary382,
      &CGame::GetCommentary379},
     &CGame::GetCommentary380,
     &CGame::GetCommentary381},
    {{&CGame::GetCommentary378, &CGame::GetCommentary377, &CGame::GetCommentary376, &CGame::GetCommentary375,
      &CGame::GetCommentary372},
     &CGame::GetCommentary373,
     &CGame::GetCommentary374},
    {{&CGame::GetCommentary371, &CGame::GetCommentary370, &CGame::GetCommentary369, &CGame::GetCommentary368,
      &CGame::GetCommentary365},
     &CGame::GetCommentary366,
     &CGame::GetCommentary367},
};

// The one branch without a race: play ends in a faceoff and no acting player or passer is left.
void StopAfterBlock(CSim& sim, CEventText& text) {
  sim.PuckZone = sim.PuckTowardLaneTwo() ? 21 : 19;
  if (sim.CommentaryEnabled && sim.Game) text.AddLine(sim.Game->GetCommentary349(sim.actingPlayer, sim.secondPlayer));
  // Cleared only after the line above was given actingPlayer; secondPlayer stays set.
  sim.lastPasser = sim.secondLastPasser = sim.actingPlayer = nullptr;
  sim.restartKind = kRestartFaceoff;
}

// One roll places the puck: above 60 on the side PuckTowardLaneTwo() gives, 31 to 60 in zone 23,
// up to 30 in the opposite corner. A shot from zone 14, 17 or 20 takes 23 for the top share too,
// so there 70 rolls in 100 end in the middle.
void ScrambleBehindNet(CSim& sim, int side, CEventText& text) {
  sim.EventSeconds += 2;
  const int spot = CSim::PercentRoll();
  CSim::ThreeWayRace race = DeepScramble();
  const int shotZone = sim.PuckZone;
  if (spot > 60) {
    if (shotZone == 14 || shotZone == 17 || shotZone == 20)
      sim.PuckZone = 23;
    else
      sim.PuckZone = sim.PuckTowardLaneTwo() ? 24 : 22;
    race.situation = &CGame::GetCommentary352;
  } else if (spot > 30) {
    sim.PuckZone = 23;
    race.situation = &CGame::GetCommentary351;
  } else {
    sim.PuckZone = sim.PuckTowardLaneTwo() ? 22 : 24;
    race.situation = &CGame::GetCommentary350;
  }
  // Set after DeepScramble() has built the race, so these fields replace whatever it put there.
  race.rollSeconds = 0;
  race.defenceLine = &CGame::GetCommentary353;
  race.attackLine = &CGame::GetCommentary354;
  race.looseLine = &CGame::GetCommentary355;
  sim.RunThreeWayRace(side, race, text);
}

// `branchRoll` is the roll that chose the branch (41..80).
void ScrambleHigh(CSim& sim, int side, int branchRoll, CEventText& text) {
  sim.EventSeconds += 2;
  const int first = CSim::PercentRoll();
  const int second = CSim::PercentRoll();
  int zone = 0;
  double attackBase = 60.0;
  CSim::RaceLine situation = nullptr;
  // A first roll up to 30 sends the puck to the opposite lane. Otherwise the branch roll serves
  // again as an even split: 61 to 80 keeps the lane, 41 to 60 goes to the centre. The second roll
  // picks the band: branch 55, first 45 and second 90 give zone 17 with base 60, while second 40
  // gives zone 20 with base 50.
  if (first <= 30) {
    if (second > 75) {
      zone = sim.PuckTowardLaneTwo() ? 16 : 18;
      situation = &CGame::GetCommentary360;
    } else {
      zone = sim.PuckTowardLaneTwo() ? 19 : 21;
      situation = &CGame::GetCommentary356;
    }
  } else if (branchRoll > 60) {
    if (second > 75) {
      zone = sim.PuckTowardLaneTwo() ? 18 : 16;
      situation = &CGame::GetCommentary364;
    } else {
      zone = sim.PuckTowardLaneTwo() ? 21 : 19;
      situation = &CGame::GetCommentary363;
      attackBase = 50.0;
    }
  } else if (second > 85) {
    zone = 17;
    situation = &CGame::GetCommentary362;
  } else {
    zone = 20;
    situation = &CGame::GetCommentary361;
    attackBase = 50.0;
  }
  sim.PuckZone = zone;
  // Zones 16 to 18 lie one band farther from the net than 19 to 21, and the race is built
  // differently for them.
  CSim::ThreeWayRace race = HighScramble(zone <= 18, attackBase);
  race.situation = situation;
  race.rollSeconds = 0;
  race.defenceLine = &CGame::GetCommentary357;
  race.attackLine = &CGame::GetCommentary358;
  race.looseLine = &CGame::GetCommentary359;
  sim.RunThreeWayRace(side, race, text);
}

void DeflectOutOfZone(CSim& sim, int side, CEventText& text) {
  const int laneRoll = CSim::PercentRoll();
  // The band must stay within 1..5, as it indexes two tables at band - 1: band 2 costs 2 seconds
  // and takes where[1].
  const int band = OutOfZoneBand(CSim::PercentRoll());
  const PuckLane lane = laneRoll > 60 ? PuckLane::kSame : (laneRoll > 30 ? PuckLane::kCentre : PuckLane::kOpposite);
  sim.EventSeconds += kDeflectionSeconds[band - 1];
  sim.PuckZone = OutOfZoneZone(sim, band, lane);
  const DeflectionLines& lines = kDeflectionLines[static_cast<int>(lane)];
  CSim::TwoWayRace race = OutOfZoneRace(band);
  race.headline = lines.where[band - 1];
  race.defenceLine = lines.defence;
  race.attackLine = lines.attack;
  sim.RunTwoWayRace(side, race, text);
}
}  // namespace

QString CSim::BlockedShot(int side) {
  return EventTextOf([&](CEventText& text) { BlockedShot(side, text); });
}

void CSim::BlockedShot(int side, CEventText& text) {
  CPlayer* blocker = secondPlayer;
  if (blocker) {
    blocker->AddGameScore(kShotBlockedCode);
    CreditSkaterCounter(blocker, &CSkaterGameLine::shotsBlocked);
    // The side counters move only at five on five and only with a known blocker; without one play
    // still goes on, uncredited.
    if (Strength == kFiveOnFive) {
      CreditSideCounters(side, &CSkaterGameLine::onIceBlockedFor, &CSkaterGameLine::offIceBlockedFor);
      CreditSideCounters(1 - side, &CSkaterGameLine::onIceBlockedAgainst, &CSkaterGameLine::offIceBlockedAgainst);
    }
  } else if (g_trace_mode) {
    TraceLog(QStringLiteral("GAME - action_player_block missing"));
  }
  // Added before the branch, which appends its own text and may clear actingPlayer.
  if (CommentaryEnabled && Game) text += Game->GetCommentary243(actingPlayer, blocker);

  // Shares are 20, 20, 40 and 20 in 100. ScrambleHigh splits its roll at 60, so moving the bounds
  // 40 or 80 also shifts the split between its lanes.
  const int branch = PercentRoll();
  if (branch <= 20)
    StopAfterBlock(*this, text);
  else if (branch <= 40)
    ScrambleBehindNet(*this, side, text);
  else if (branch <= 80)
    ScrambleHigh(*this, side, branch, text);
  else
    DeflectOutOfZone(*this, side, text);
}
