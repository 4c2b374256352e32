// The race for a loose puck.
#include <algorithm>
#include <cmath>

#include "sim/engine/enginerandom.h"
#include "sim/engine/textlines.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"

namespace {
constexpr int kRaceSeconds = 2;

// How close a side's candidate is: in the puck's zone, next to it, or only its nearest player.
constexpr double kInZoneReach = 1.0;
constexpr double kNextZoneReach = 0.75;
constexpr double kFarReach = 0.5;

constexpr int kMinChance = 1;
constexpr int kMaxChance = 99;

// Game-performance actions of the player who takes the puck, by the zone he takes it in.
constexpr quint16 kGainedAttacking = 8;   // zones 16 and up
constexpr quint16 kGainedNeutral = 19;    // zones 10..15
constexpr quint16 kGainedDefending = 18;  // zones up to 9

// Events and shot outcomes whose recovery has a text of its own.
constexpr int kShotEvent = 0, kHitEvent = 5, kPassEvent = 10, kDumpInEvent = 12, kClearEvent = 13;
constexpr int kShotMissed = 2, kShotBlocked = 3, kReboundRegained = 4;

struct Candidate {
  CPlayer* player = nullptr;
  double reach = 0.0;
};

Candidate FindCandidate(const CSim& sim, int side) {
  const RaceCandidate found = FindRaceCandidate(sim, side, sim.PuckZone);
  const double reach = found.reach == RaceCandidate::kInZone     ? kInZoneReach
                       : found.reach == RaceCandidate::kNextZone ? kNextZoneReach
                                                                 : kFarReach;
  return {found.player, reach};
}

// Base weights of the side that had the puck and of the other side: a power play helps the side
// on it when that side had the puck.
void BaseWeights(int side, int strength, int& own, int& other) {
  own = other = 40;
  const bool byOne = side == kHomeSide ? strength == kHomeFiveOnFour : strength == kAwayFiveOnFour;
  const bool byTwo = side == kHomeSide ? strength == kHomeFiveOnThree : strength == kAwayFiveOnThree;
  if (byOne) {
    own = 45;
    other = 35;
  } else if (byTwo) {
    own = 50;
    other = 30;
  }
}

int Battle(const CPlayer& p) {
  return 2 * p.gameRatings[kGameStrength] + p.gameRatings[kGamePuckHandling] + p.gameRatings[kGameDetermination];
}

// The chance of a side: its weight, its own candidate's battle and acceleration against the
// other candidate's battle, each scaled by its reach.
int Chance(int weight, const Candidate& own, const Candidate& other) {
  const double value = weight + own.reach * (Battle(*own.player) + own.player->gameRatings[kGameAcceleration]) -
                       other.reach * Battle(*other.player);
  return std::clamp(static_cast<int>(std::trunc(value)), kMinChance, kMaxChance);
}

QString SectionMarker() { return QStringLiteral("\u00A7\u00A7"); }

// The recovery line: a text of the event that left the puck loose, else (*general set) the general
// one.
QString RecoveryText(const CSim& sim, const CPlayer* winner, const CPlayer* loser, bool* general) {
  const CGame& game = *sim.Game;
  *general = false;
  switch (sim.previousEventCode) {
    case kHitEvent:
      return game.GetCommentary498(winner, loser);
    case kPassEvent:
      return game.GetCommentary499(winner, loser);
    case kDumpInEvent:
      return game.GetCommentary500(winner, loser);
    case kClearEvent:
      return game.GetCommentary501(winner, loser);
    case kShotEvent:
      if (sim.shotOutcome == kShotMissed) return game.GetCommentary502(winner, loser);
      if (sim.shotOutcome == kShotBlocked) return game.GetCommentary496(winner, loser);
      if (sim.shotOutcome == kReboundRegained) return game.GetCommentary497(winner, loser);
      break;
    default:
      break;
  }
  *general = true;
  return game.GetCommentary253(winner, loser);
}

// The recovery line added to the step's text (behind a '#' when the text holds lines). The
// general text carries the marker of a changed possession, and is cut after its second line.
void AppendRecoveryText(const CSim& sim, CEventText& text, const CPlayer* winner, const CPlayer* loser,
                        bool otherSideTook) {
  bool general = false;
  const QString line = RecoveryText(sim, winner, loser, &general);
  const int first = general ? line.indexOf(QLatin1Char('#')) : -1;
  if (first < 0) {
    const bool marked = general && otherSideTook;
    if (!text.isEmpty()) {
      if (marked)
        text.AddLine(SectionMarker(), line);
      else
        text.AddLine(line);
    } else if (marked) {
      // A general line without a '#'.
      QString lead;
      lead.reserve(SectionMarker().size() + line.size());
      lead += SectionMarker();
      lead += line;
      text.PutLine(lead);
    } else {
      text += line;
    }
    return;
  }
  const int second = line.indexOf(QLatin1Char('#'), first + 1);
  const int secondLength = second < 0 ? -1 : second - first - 1;
  QString lead;
  lead.reserve(SectionMarker().size() + first);
  lead += SectionMarker();
  lead.append(line.constData(), first);
  text.PutLine(lead);
  text.PutLine(line.mid(first + 1, secondLength));
}
}  // namespace

void CSim::RunLoosePuckRace(QString& text) {
  AppendEventText(text, [&](CEventText& lines) { RunLoosePuckRace(lines); });
}

void CSim::RunLoosePuckRace(CEventText& text) {
  EventSeconds += kRaceSeconds;
  const int side = puckSideAtStepStart;
  const int otherSide = 1 - side;
  int weight = 0, otherWeight = 0;
  BaseWeights(side, Strength, weight, otherWeight);

  const Candidate own = FindCandidate(*this, side);
  const Candidate other = FindCandidate(*this, otherSide);
  if (!own.player || !other.player) return;  // a side with nobody to send: the puck stays loose

  const int otherChance = Chance(otherWeight, other, own);
  const int ownChance = Chance(weight, own, other);
  const int roll = EngineRandPercent();
  if (roll > otherChance + ownChance) {
    static const QString kStillLoose = QStringLiteral("||The puck is still loose!");
    text.PutLine(kStillLoose);
    return;
  }

  const bool otherSideTook = roll <= otherChance;
  CPlayer* winner = otherSideTook ? other.player : own.player;
  CPlayer* loser = otherSideTook ? own.player : other.player;
  actingPlayer = winner;
  loosePuck = 0;
  if (otherSideTook) {
    puckSide = static_cast<quint8>(otherSide);
    FlipPuckZone();
  }
  winner->AddGameScore(PuckZone >= 16 ? kGainedAttacking : PuckZone >= 10 ? kGainedNeutral : kGainedDefending);
  if (!lastPasser) lastPasser = ChoosePasser(otherSideTook ? otherSide : side);

  if (CommentaryEnabled && Game) AppendRecoveryText(*this, text, winner, loser, otherSideTook);
}
