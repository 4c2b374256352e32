// The carrier skates the puck against the defender who faces him: forward, sideways or back,
// unless the defender stops him or strips him of the puck.
#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"

namespace {
constexpr quint16 kMoveScoreCode = 10;

enum class Way { kForward, kSideways, kBack };

using CarrierLine = QString (CGame::*)(const CPlayer* carrier) const;
using ContestLine = QString (CGame::*)(const CPlayer* carrier, const CPlayer* defender) const;

// The lines of each way: stripped, stopped.
struct WayLines {
  // The two contest outcomes need different member-pointer types, because the stripped line names
  // the carrier alone while the stopped line names both men.
  CarrierLine stripped;
  ContestLine stopped;
};
constexpr WayLines kForwardLines = {&CGame::GetCommentary324, &CGame::GetCommentary325};
constexpr WayLines kSidewaysLines = {&CGame::GetCommentary328, &CGame::GetCommentary329};
constexpr WayLines kBackLines = {&CGame::GetCommentary332, &CGame::GetCommentary333};

double Rating(const CPlayer* p, int slot) { return p ? p->gameRatings[slot] : 0.0; }

// The value is rounded before it is clamped, so a raw -7.2 with bounds 1 and 25 becomes 1 and a
// raw 40 becomes 25.
int Chance(double value, int low, int high) { return std::clamp(CSim::RoundHalfUp(value), low, high); }

// The defender's chances of stripping the carrier and of stopping him on the way.
struct Contest {
  // Both stay 0 when nobody defends. The contest roll then gets past both bands as long as it is
  // above 0.
  int strip = 0;
  int stop = 0;
};

// The defender's ratings carry a total weight of 5, scaled by f, against 3 for the carrier. With
// every rating at 10 and f at 1, strip and stop are both 50 - 30 = 20; with every rating at 20 the
// raw 40 is cut to 25.
Contest ForwardContest(const CPlayer* c, const CPlayer* d, double f) {
  Contest k;
  k.strip = Chance(f * (2 * Rating(d, kGameStickchecking) + 2 * Rating(d, kGameChecking) + Rating(d, kGameBalance)) -
                       2 * Rating(c, kGamePuckHandling) - Rating(c, kGameBalance),
                   1, 25);
  k.stop = Chance(f * (2 * Rating(d, kGameDefensiveRead) + 2 * Rating(d, kGamePositioning) + Rating(d, kGameAgility)) -
                      2 * Rating(c, kGameAgility) - Rating(c, kGameBalance),
                  1, 25);
  return k;
}

// Differs from ForwardContest in letting Speed replace Balance on both sides of the strip sum, and
// replace the defender's Agility in the stop sum.
Contest BackContest(const CPlayer* c, const CPlayer* d, double f) {
  Contest k;
  k.strip = Chance(f * (Rating(d, kGameSpeed) + 2 * Rating(d, kGameChecking) + 2 * Rating(d, kGameStickchecking)) -
                       2 * Rating(c, kGamePuckHandling) - Rating(c, kGameSpeed),
                   1, 25);
  k.stop = Chance(f * (Rating(d, kGameSpeed) + 2 * Rating(d, kGamePositioning) + 2 * Rating(d, kGameDefensiveRead)) -
                      2 * Rating(c, kGameAgility) - Rating(c, kGameBalance),
                  1, 25);
  return k;
}

// Along the end boards: a side lane to the centre lane, the centre lane to either side lane.
void MoveAlongTheEnd(CSim& sim) {
  const int lane = RinkLane(sim.PuckZone);
  if (lane == kFirstLane)
    sim.MovePuckSideways(true);
  else if (lane == kThirdLane)
    sim.MovePuckSideways(false);
  else
    sim.MovePuckSideways(EngineRandUnit() <= 0.5);
}

// The line after a movement: where the puck arrived, else the movement's own line.
CarrierLine MovementLine(int zone, int shotKind, int startZone, CarrierLine own) {
  // The order of these tests decides the line. The two entry tests come first, so zone 17 reached
  // from zone 14 with shotKind 1 gives the entry line of the next test, not the shot line below
  // it.
  if (zone >= 13 && zone <= 15 && startZone <= 12) return &CGame::GetCommentary471;
  if (zone >= 16 && zone <= 18 && startZone <= 15) return &CGame::GetCommentary470;
  if (shotKind == 1 && (zone == 17 || zone == 20)) return &CGame::GetCommentary478;
  // Zone 20 with shotKind 1 was caught above, and a kind other than 0 or 1 falls through to the
  // movement's own line.
  if (zone == 20 && shotKind == 0) return &CGame::GetCommentary479;
  if (zone == 23) return &CGame::GetCommentary477;
  if (zone == 22 || zone == 24) return &CGame::GetCommentary472;
  return own;
}
}  // namespace

// One roll picks the way, a second settles the contest, and only a carrier who survives it moves
// the puck. Puck, clock and scores change whether or not commentary is on; only the returned text
// depends on it. Without a carrier nothing happens and the text is empty.
QString CSim::MoveEvent(int side) {
  QString text;
  CPlayer* carrier = actingPlayer;
  if (!carrier) return text;
  const CPlayer* defender = secondPlayer;
  // Scales the defender's ratings only, in the choice of way as well as in the contest.
  const double f = defenceFactor;
  const bool commentary = CommentaryEnabled && Game;

  // Which way he goes. Without a defender he always goes forward, unchallenged.
  Way way = Way::kForward;
  Contest contest;
  // Drawn even without a defender, so the number of random draws up to the contest does not depend
  // on him.
  const int wayRoll = EngineRandPercent();
  if (defender) {
    const int forward = Chance(50 + Rating(carrier, kGamePuckHandling) + Rating(carrier, kGameAgility) / 2 +
                                   Rating(carrier, kGameAcceleration) -
                                   f * (Rating(defender, kGameChecking) + Rating(defender, kGamePositioning) / 2 +
                                        Rating(defender, kGameAcceleration) / 2),
                               10, 80);
    const int sideways = Chance(50 + Rating(carrier, kGamePuckHandling) + Rating(carrier, kGameAgility) +
                                    Rating(carrier, kGameAcceleration) / 2 -
                                    f * (Rating(defender, kGameChecking) + Rating(defender, kGamePositioning) / 2 +
                                         Rating(defender, kGameAgility) / 2),
                                10, 30);
    // Worked case with all ratings at 20 and f at 1: forward is 100 - 40 = 60 and sideways is 60
    // cut to 30, so rolls to 60 go forward, 61 to 90 sideways and higher ones back. When the two
    // chances add up to 100 or more, no roll up to 100 sends him back.
    if (wayRoll > forward) way = wayRoll <= forward + sideways ? Way::kSideways : Way::kBack;
    // A sideways move is contested with the forward formulas.
    contest = way == Way::kBack ? BackContest(carrier, defender, f) : ForwardContest(carrier, defender, f);
  }

  // The defender strips him or stops him first.
  const WayLines& lines = way == Way::kForward ? kForwardLines : way == Way::kSideways ? kSidewaysLines : kBackLines;
  const int contestSeconds = way == Way::kBack ? 3 : 2;
  const int contestRoll = EngineRandPercent();
  if (contestRoll <= contest.strip) {
    EventSeconds += contestSeconds;
    if (commentary) text += (Game->*lines.stripped)(carrier);
    LoosenPuck();
    return text;
  }
  // The stop band lies on top of the strip band: with 20 and 20, rolls up to 20 lose the puck, 21
  // to 40 stop him, and higher ones let him through. A stopped carrier stays the acting player in
  // the same zone, and the steps below are skipped.
  if (contestRoll <= contest.strip + contest.stop) {
    EventSeconds += contestSeconds;
    if (commentary) text += (Game->*lines.stopped)(carrier, defender);
    return text;
  }

  carrier->AddGameScore(kMoveScoreCode);
  // Each case must set this, since the commentary call at the end goes through the pointer without
  // a null test.
  CarrierLine own = nullptr;
  switch (way) {
    case Way::kForward:
      EventSeconds += 1;
      // From zone 22 on he cannot go further forward, so the move turns sideways; zones 1 to 3 are
      // treated the same way when he goes back.
      if (PuckZone >= 22) {
        MoveAlongTheEnd(*this);
        own = &CGame::GetCommentary335;
      } else {
        if (EngineRandUnit() <= 0.75) {
          MovePuckStraightForward();
          own = &CGame::GetCommentary323;
        } else {
          MovePuckForward();
          own = &CGame::GetCommentary336;
        }
        // Tests the zone after the move, so the flag is raised for the carrier's side as soon as
        // he arrives in zone 10 or beyond.
        if (PuckZone >= 10) (side == kHomeSide ? homeDefenceChangeDue : awayDefenceChangeDue) = 1;
      }
      break;
    case Way::kSideways:
      EventSeconds += 1;
      MovePuckSideways(EngineRandUnit() <= 0.5);
      own = &CGame::GetCommentary330;
      break;
    case Way::kBack:
      EventSeconds += 2;
      if (PuckZone <= 3) {
        MoveAlongTheEnd(*this);
        own = &CGame::GetCommentary337;
      } else if (EngineRandUnit() <= 0.75) {
        MovePuckStraightBack();
        own = &CGame::GetCommentary334;
      } else {
        MovePuckBack();
        own = &CGame::GetCommentary338;
      }
      break;
  }
  // Comes before the text because MovementLine tests shotKind and the zone reached. It also runs
  // with commentary off.
  DrawShotSituation();
  if (commentary) text += (Game->*MovementLine(PuckZone, shotKind, PreviousPuckZone, own))(carrier);
  return text;
}
