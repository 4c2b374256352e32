// The event chooser: what the next piece of normal play is.
#include "sim/engine/eventchooser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sim/engine/enginerandom.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"

namespace {
// Steps of an average game: a per-game count over this many steps, in percent.
constexpr double kStepsPerGame = 1090.909090909091;

// The strength situation of the side with the puck.
enum Situation : int { kEven = 0, kPowerPlayByOne, kPowerPlayByTwo, kShortByOne, kShortByTwo, kSituations };

struct StrengthFactors {
  double shot, penalty, fight, giveaway, takeaway, hit, pass, move;
};
constexpr StrengthFactors kStrengthFactors[kSituations] = {
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},  // even
    {1.6, 0.8, 0.5, 0.8, 1.2, 0.8, 1.2, 1.2},  // power play by one
    {2.9, 0.8, 0.5, 0.6, 1.2, 0.7, 1.4, 1.4},  // power play by two
    {0.3, 1.2, 0.5, 1.3, 1.1, 1.1, 0.5, 0.7},  // short by one
    {0.2, 1.4, 0.5, 1.5, 1.3, 1.1, 0.3, 0.5},  // short by two
};

// Offsets of a short-handed side: a to the duel events, b and c off the shot zone terms.
struct ShortOffsets {
  double a, b, c;
};
constexpr ShortOffsets kShortOffsets[kSituations] = {
    {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.1, 1.0, 1.0}, {0.6, 0.9, 0.5}};

// Per zone: additions to the giveaway, takeaway and hit weights, the stoppage multiplier, the
// possession bases and the stoppage split.
struct ZoneRow {
  double giveaway, takeaway, hit, stoppage;
  int pass, move, clear, dumpIn;
  int offside, overGlass, frozen, icing;
};
constexpr ZoneRow kZoneRows[kRinkZones] = {
    {0.75, 1.0, 1.45, 1.0, 43, 32, 25, 0, 0, 20, 20, 60},   // 1
    {0.75, 1.0, 1.45, 0.7, 50, 40, 10, 0, 0, 20, 20, 60},   // 2
    {0.75, 1.0, 1.45, 1.0, 43, 32, 25, 0, 0, 20, 20, 60},   // 3
    {0.85, 0.95, 1.45, 1.0, 43, 32, 25, 0, 0, 25, 10, 65},  // 4
    {0.85, 0.95, 1.15, 0.7, 50, 40, 10, 0, 0, 30, 1, 69},   // 5
    {0.85, 0.95, 1.45, 1.0, 43, 32, 25, 0, 0, 25, 10, 65},  // 6
    {0.95, 0.9, 1.35, 1.0, 55, 30, 15, 0, 1, 25, 4, 70},    // 7
    {0.95, 0.9, 1.05, 1.0, 55, 30, 15, 0, 2, 20, 0, 78},    // 8
    {0.95, 0.9, 1.35, 1.0, 55, 30, 15, 0, 1, 25, 4, 70},    // 9
    {1.05, 1.1, 1.25, 1.2, 55, 25, 0, 20, 40, 15, 2, 43},   // 10
    {1.05, 1.1, 0.95, 1.2, 55, 25, 0, 20, 40, 10, 0, 50},   // 11
    {1.05, 1.1, 1.25, 1.2, 55, 25, 0, 20, 40, 15, 2, 43},   // 12
    {1.05, 1.1, 1.25, 1.2, 40, 20, 0, 40, 80, 19, 1, 0},    // 13
    {1.05, 1.1, 0.95, 1.2, 55, 20, 0, 25, 85, 15, 0, 0},    // 14
    {1.05, 1.1, 1.25, 1.2, 40, 20, 0, 40, 80, 19, 1, 0},    // 15
    {1.2, 1.05, 0.85, 1.0, 72, 15, 0, 13, 20, 75, 5, 0},    // 16
    {1.2, 1.05, 0.55, 1.0, 80, 15, 0, 5, 35, 65, 0, 0},     // 17
    {1.2, 1.05, 0.85, 1.0, 72, 15, 0, 13, 20, 75, 5, 0},    // 18
    {1.3, 1.1, 0.75, 1.0, 75, 25, 0, 0, 0, 75, 25, 0},      // 19
    {1.3, 1.1, 0.45, 0.7, 90, 10, 0, 0, 0, 99, 1, 0},       // 20
    {1.3, 1.1, 0.75, 1.0, 75, 25, 0, 0, 0, 75, 25, 0},      // 21
    {1.35, 1.1, 0.95, 1.0, 85, 15, 0, 0, 0, 40, 60, 0},     // 22
    {1.35, 1.1, 0.65, 0.7, 85, 15, 0, 0, 0, 35, 65, 0},     // 23
    {1.35, 1.1, 0.95, 1.0, 85, 15, 0, 0, 0, 40, 60, 0},     // 24
};

// Zones where the zone-entry biases apply.
constexpr bool IsEntryZone(int zone) { return zone >= 10 && zone <= 15; }

// The possession weights of a zone outside the entry zones, which no bias changes, by situation
// and zone (as WeighPossession makes them), and the possession draw's range.
struct PossessionRow {
  int pass, move, dumpIn, clear, range;
};
struct PossessionTable {
  PossessionRow rows[kSituations][kRinkZones];
};
// The possession weights of a zone in a situation with the units' zone-entry biases (which only
// the entry zones take), and the draw's range.
constexpr PossessionRow MakePossessionRow(int situation, int zone, int skateBias, int dumpBias) {
  const ZoneRow& row = kZoneRows[zone - 1];
  const StrengthFactors& o = kStrengthFactors[situation];
  PossessionRow p = {};
  p.pass = static_cast<int>(row.pass * o.pass);
  p.move = static_cast<int>((row.move + skateBias) * o.move);
  p.dumpIn = row.dumpIn + dumpBias;
  p.clear = row.clear;
  const int total = p.pass + p.move + p.dumpIn + p.clear;
  p.range = total < 100 ? total : 100;
  return p;
}
constexpr PossessionTable MakePossessionTable() {
  PossessionTable table = {};
  for (int s = 0; s < kSituations; ++s)
    for (int zone = 1; zone <= kRinkZones; ++zone) table.rows[s][zone - 1] = MakePossessionRow(s, zone, 0, 0);
  return table;
}
constexpr PossessionTable kPossession = MakePossessionTable();

// A zone's possession weights: an entry zone's made with the biases, any other's from the table.
PossessionRow PossessionOf(const CSim& sim, int situation, int zone) {
  return IsEntryZone(zone) ? MakePossessionRow(situation, zone, sim.zoneEntrySkateBias, sim.zoneEntryDumpBias)
                           : kPossession.rows[situation][zone - 1];
}

// The most a fight ratio counts, and the lowest fight factor.
constexpr double kMaxFightRatio = 1.67;
constexpr double kMinFightFactor = 0.32;
constexpr double kBaseFightFactor = 0.35;
constexpr double kMaxFightRate = 0.35;

Situation SituationOf(int side, int strength) {
  const bool home = side == kHomeSide;
  switch (strength) {
    case kHomeFiveOnFour:
      return home ? kPowerPlayByOne : kShortByOne;
    case kHomeFiveOnThree:
      return home ? kPowerPlayByTwo : kShortByTwo;
    case kAwayFiveOnFour:
      return home ? kShortByOne : kPowerPlayByOne;
    case kAwayFiveOnThree:
      return home ? kShortByTwo : kPowerPlayByTwo;
    default:
      return kEven;
  }
}

double Rating(const CPlayer& p, GameRating rating) { return p.gameRatings[rating]; }

// The zone term of the shot weight for a carrier with shooting drive dm.
Q_ALWAYS_INLINE double ShotZoneTerm(int zone, const ShortOffsets& off, double dm, double lean) {
  switch (zone) {
    case 10:
    case 11:
    case 12:
      return 0.02;
    case 13:
    case 14:
    case 15:
      return (0.25 - off.c) * dm;
    case 16:
    case 18:
      return (4.3 - off.b) * dm;
    case 17:
      return (4.5 - off.b) * dm;
    case 19:
    case 21:
      return (4.1 - off.b) * dm * lean;
    case 20:
      return (6.15 - off.b) * dm * lean;
    case 23:
      return (1.45 - off.b) * dm;
    case 22:
    case 24:
      return 0.0;
    default:
      return 0.01;  // zones 1..9
  }
}

// The highest game Fighting among the side's players on the ice; 0 with nobody there.
double HighestFighting(const CSim& sim, int side) {
  int highest = 0;
  for (const CPlayer* p : sim.OnIcePlayers[side])
    if (p) highest = std::max<int>(highest, p->gameRatings[kGameFighting]);
  return highest;
}

}  // namespace

namespace {
// The divisor of the fighters' ratios: the league's physical level less its fight threat and 2.
double FightDivisor(const CLeague& league) {
  const double threat = std::clamp((league.fightsPerGame - 0.32) * 7.0, 0.0, 0.25);
  return league.GetPhysicalAverageLevel() - threat - 2.0;
}

double FightFactorOf(const CSim& sim, double divisor) {
  if (!(divisor > 0.0)) return kBaseFightFactor;  // no fighter terms without a positive divisor
  const double home = std::min(HighestFighting(sim, kHomeSide) / divisor, kMaxFightRatio);
  const double away = std::min(HighestFighting(sim, kAwaySide) / divisor, kMaxFightRatio);
  return std::max(kBaseFightFactor + 30.0 * (home - 1.0) + 30.0 * (away - 1.0), kMinFightFactor);
}

quint64 Bits(double value) {
  quint64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The slots of ratingLevels that GetPhysicalAverageLevel, GetOffenseAverageLevel and
// GetDefenseAverageLevel read (group x 4 + 1).
constexpr int kPhysicalAverageSlot = 5, kOffenseAverageSlot = 9, kDefenseAverageSlot = 13;

Q_ALWAYS_INLINE bool MadeFrom(const LeagueEventTerms& t, const CLeague& league) {
  const LeagueEventTerms::Source& s = t.source;
  const quint64 counts =
      (Bits(s.eventRateBase) ^ Bits(league.eventRateBase)) |
      (Bits(s.penaltiesPerGame) ^ Bits(league.penaltiesPerGame)) |
      (Bits(s.fightsPerGame) ^ Bits(league.fightsPerGame)) | (Bits(s.eventRate2) ^ Bits(league.eventRate2)) |
      (Bits(s.eventRate3) ^ Bits(league.eventRate3)) | (Bits(s.eventRate4) ^ Bits(league.eventRate4)) |
      (Bits(s.eventRate5) ^ Bits(league.eventRate5));
  return counts == 0 && s.physicalLevel == league.ratingLevels[kPhysicalAverageSlot] &&
         s.offenseLevel == league.ratingLevels[kOffenseAverageSlot] &&
         s.defenseLevel == league.ratingLevels[kDefenseAverageSlot];
}

// The league's parts of IncidentBound: FightFactorOf at both ratios' cap and each duel factor at
// the largest its clamp allows, taken in size, so that no sign of a league value can make a
// weight larger than its part.
void MakeIncidentBounds(LeagueEventTerms& t) {
  static_assert(LeagueEventTerms::kSituations == kSituations, "a bound per situation");
  const double fight = t.fightDivisor > 0.0 ? kBaseFightFactor + 60.0 * (kMaxFightRatio - 1.0) : kBaseFightFactor;
  const double giveaway = t.offense > 0 ? std::max(20.0 / t.offense, 0.26) : 1.0;
  const double takeaway = t.defense > 0 ? std::max(20.0 / t.defense, 0.26) : 1.0;
  const double hit = t.defense > 0 ? 1.15 : 1.0;
  for (int s = 0; s < kSituations; ++s) {
    const StrengthFactors& o = kStrengthFactors[s];
    const ShortOffsets& off = kShortOffsets[s];
    for (int zone = 1; zone <= kRinkZones; ++zone) {
      const ZoneRow& row = kZoneRows[zone - 1];
      LeagueEventTerms::IncidentBound& b = t.bounds[s][zone - 1];
      b.fixed = std::fabs(t.fight * o.fight * fight) + std::fabs(t.hit * o.hit * (off.a + row.hit) * hit) +
                std::fabs(t.stoppage * row.stoppage);
      b.giveaway = std::fabs(t.giveaway * o.giveaway * (off.a + row.giveaway) * giveaway);
      b.takeaway = std::fabs(t.takeaway * o.takeaway * (off.a + row.takeaway) * takeaway);
      // ShotZoneTerm is a constant (drive 0) or a multiple of the drive (drive 1 less drive 0).
      const double flat = ShotZoneTerm(zone, off, 0.0, 1.0);
      b.shotBase = t.shot * o.shot * flat;
      b.shotSlope = t.shot * o.shot * (ShotZoneTerm(zone, off, 1.0, 1.0) - flat);
      b.leaned = zone >= 19 && zone <= 21;
      b.penalty = t.penalty * o.penalty * (zone >= 13 && zone <= 15 ? 0.85 : 0.95);
      b.pressed = zone == 22 || zone == 24;
    }
  }
}

void MakeTerms(LeagueEventTerms& t, const CLeague& league) {
  LeagueEventTerms::Source& s = t.source;
  s.eventRateBase = league.eventRateBase;
  s.penaltiesPerGame = league.penaltiesPerGame;
  s.fightsPerGame = league.fightsPerGame;
  s.eventRate2 = league.eventRate2;
  s.eventRate3 = league.eventRate3;
  s.eventRate4 = league.eventRate4;
  s.eventRate5 = league.eventRate5;
  s.physicalLevel = league.ratingLevels[kPhysicalAverageSlot];
  s.offenseLevel = league.ratingLevels[kOffenseAverageSlot];
  s.defenseLevel = league.ratingLevels[kDefenseAverageSlot];
  t.shot = EventRatePerStep(league.eventRateBase);
  t.penalty = EventRatePerStep(league.penaltiesPerGame);
  t.fight = EventRatePerStep(std::min(league.fightsPerGame, kMaxFightRate));
  t.giveaway = EventRatePerStep(league.eventRate2);
  t.takeaway = EventRatePerStep(league.eventRate3);
  t.hit = EventRatePerStep(league.eventRate4);
  t.stoppage = EventRatePerStep(league.eventRate5);
  t.fightDivisor = FightDivisor(league);
  t.offense = league.GetOffenseAverageLevel();
  t.defense = league.GetDefenseAverageLevel();
  MakeIncidentBounds(t);
}

bool SameTerms(const LeagueEventTerms& a, const LeagueEventTerms& b) {
  const double LeagueEventTerms::*rates[] = {&LeagueEventTerms::shot,     &LeagueEventTerms::penalty,
                                             &LeagueEventTerms::fight,    &LeagueEventTerms::giveaway,
                                             &LeagueEventTerms::takeaway, &LeagueEventTerms::hit,
                                             &LeagueEventTerms::stoppage, &LeagueEventTerms::fightDivisor};
  for (const double LeagueEventTerms::*rate : rates)
    if (Bits(a.*rate) != Bits(b.*rate)) return false;
  return a.offense == b.offense && a.defense == b.defense;
}

Q_NEVER_INLINE void RemakeTerms(const CSim& sim, const CLeague& league) { MakeTerms(sim.eventTerms, league); }

Q_NEVER_INLINE void VerifyTerms(const CSim& sim, const CLeague& league) {
  LeagueEventTerms fresh;
  MakeTerms(fresh, league);
  if (!SameTerms(fresh, sim.eventTerms)) ++CSim::eventTermMisses;
}

// The sim's terms of the league, made again when a league value they were made from changed.
Q_ALWAYS_INLINE const LeagueEventTerms& TermsOf(const CSim& sim, const CLeague& league) {
  if (!MadeFrom(sim.eventTerms, league)) RemakeTerms(sim, league);
  if (Q_UNLIKELY(CSim::verifyEventTerms)) VerifyTerms(sim, league);
  return sim.eventTerms;
}
}  // namespace

bool CSim::verifyEventTerms = false;
qint64 CSim::eventTermMisses = 0;
bool CSim::verifyIncidentBound = false;
qint64 CSim::incidentBoundMisses = 0;

double GetFightFactor(const CSim& sim, const CLeague& league) { return FightFactorOf(sim, FightDivisor(league)); }

DuelFactors GetDuelFactors(const CPlayer& c, const CPlayer& d, double f, int offense, int defense) {
  DuelFactors duel;
  if (offense > 0) {
    const double pg = offense - (0.5 * Rating(c, kGamePassing) + Rating(c, kGamePuckHandling) +
                                 0.25 * Rating(c, kGameOffensiveRead) + 0.5 * Rating(c, kGameDefensiveRead) -
                                 1.5 * f * Rating(d, kGameChecking) - 0.75 * f * Rating(d, kGameStickchecking));
    duel.giveaway = std::max(std::clamp(pg, 1.0, 20.0) / offense, 0.26);
  }
  if (defense > 0) {
    const double qt = defense + 0.5 * f * Rating(d, kGameStrength) + f * Rating(d, kGameStickchecking) +
                      0.25 * f * Rating(d, kGameChecking) - Rating(c, kGamePuckHandling) -
                      0.5 * Rating(c, kGameStrength) - 0.25 * Rating(c, kGameOffensiveRead);
    duel.takeaway = std::max(std::clamp(qt, 1.0, 20.0) / defense, 0.26);
    const double hh = defense + 0.5 * f * Rating(d, kGameBalance) + f * Rating(d, kGameHitting) +
                      0.25 * f * Rating(d, kGameStrength) - Rating(c, kGameHitting) - 0.5 * Rating(c, kGameBalance) -
                      0.25 * Rating(c, kGameStrength);
    duel.hit = std::min(std::clamp(hh, 1.0, 20.0) / defense, 1.15);
  }
  return duel;
}

namespace {
// The incident weights of a zone on the rink, every one of them written.
void WeighIncidents(const CSim& sim, const LeagueEventTerms& t, int side, int zone, const CPlayer* carrier,
                    const CPlayer* defender, double (&w)[kIncidentKinds]) {
  const ZoneRow& row = kZoneRows[zone - 1];
  const Situation situation = SituationOf(side, sim.Strength);
  const StrengthFactors& o = kStrengthFactors[situation];
  const ShortOffsets& off = kShortOffsets[situation];
  const double lean = sim.shotPassBias == -1 ? 1.05 : sim.shotPassBias == 1 ? 0.95 : 1.0;
  const double pressure = sim.EngineMultipliers[kMultiplierCheckingShot] * sim.EngineMultipliers[kMultiplierRiskShot];

  w[kIncidentShot] = 0.0;
  if (carrier) {
    const double dm = (20.0 - Rating(*carrier, kGamePassShootTendency)) / 85.0 + 0.38;
    w[kIncidentShot] = t.shot * o.shot * ShotZoneTerm(zone, off, dm, lean) * pressure;
  }
  w[kIncidentPenalty] = 0.0;
  if (defender) {
    const double np =
        ((20.0 - Rating(*defender, kGameTemperament)) * 0.5 + Rating(*defender, kGameAggression) - 15.0) / 100.0 + 1.0;
    double penalty = t.penalty * o.penalty * np * (zone >= 13 && zone <= 15 ? 0.85 : 0.95);
    if (zone == 22 || zone == 24) penalty *= pressure;
    w[kIncidentPenalty] = penalty;
  }
  w[kIncidentFight] = t.fight * o.fight * FightFactorOf(sim, t.fightDivisor);
  w[kIncidentGiveaway] = 0.0;
  w[kIncidentTakeaway] = 0.0;
  w[kIncidentHit] = 0.0;
  if (carrier && defender) {
    const DuelFactors duel = GetDuelFactors(*carrier, *defender, sim.defenceFactor, t.offense, t.defense);
    w[kIncidentGiveaway] = t.giveaway * o.giveaway * (off.a + row.giveaway) * duel.giveaway *
                           sim.EngineMultipliers[kMultiplierCheckingGiveaway] *
                           sim.EngineMultipliers[kMultiplierRiskGiveaway];
    w[kIncidentTakeaway] = t.takeaway * o.takeaway * (off.a + row.takeaway) * duel.takeaway *
                           sim.EngineMultipliers[kMultiplierCheckingTakeaway] *
                           sim.EngineMultipliers[kMultiplierRiskTakeaway];
    w[kIncidentHit] = t.hit * o.hit * (off.a + row.hit) * duel.hit;
  }
  w[kIncidentStoppage] = t.stoppage * row.stoppage;

  // A weight below 0 counts 0 (and so does one that is not a number), without a branch.
  for (double& value : w) value = value > 0.0 ? value : 0.0;
}

// No less than the sum of the incident weights WeighIncidents gives for a zone on the rink: the
// shot and penalty weights from the carrier's and defender's ratings, the others from the
// league's parts (LeagueEventTerms bounds) and the tactic multipliers in size. A weight below 0,
// or not a number, counts 0 there and here; the margin covers the rounding of the products and
// of the sum.
double IncidentBound(const CSim& sim, const LeagueEventTerms& t, Situation situation, int zone, const CPlayer* carrier,
                     const CPlayer* defender) {
  const LeagueEventTerms::IncidentBound& b = t.bounds[situation][zone - 1];
  const double* m = sim.EngineMultipliers;
  const double pressure = m[kMultiplierCheckingShot] * m[kMultiplierRiskShot];
  double shot = 0.0, penalty = 0.0;
  // The shot and penalty weights from the zone's factors, their products in another order than
  // WeighIncidents takes them: the margin covers the difference.
  if (carrier) {
    double dm = (20.0 - Rating(*carrier, kGamePassShootTendency)) / 85.0 + 0.38;
    if (b.leaned) dm *= sim.shotPassBias == -1 ? 1.05 : sim.shotPassBias == 1 ? 0.95 : 1.0;
    shot = (b.shotBase + b.shotSlope * dm) * pressure;
  }
  if (defender) {
    const double np =
        ((20.0 - Rating(*defender, kGameTemperament)) * 0.5 + Rating(*defender, kGameAggression) - 15.0) / 100.0 + 1.0;
    penalty = b.penalty * np;
    if (b.pressed) penalty *= pressure;
  }
  const double bound = (shot > 0.0 ? shot : 0.0) + (penalty > 0.0 ? penalty : 0.0) + b.fixed +
                       b.giveaway * std::fabs(m[kMultiplierCheckingGiveaway] * m[kMultiplierRiskGiveaway]) +
                       b.takeaway * std::fabs(m[kMultiplierCheckingTakeaway] * m[kMultiplierRiskTakeaway]);
  return bound * (1.0 + 1e-9);
}

// The possession and stoppage splits of a zone on the rink.
void WeighPossession(const CSim& sim, int side, int zone, EventWeights& w) {
  const ZoneRow& row = kZoneRows[zone - 1];
  const PossessionRow made = PossessionOf(sim, SituationOf(side, sim.Strength), zone);
  w.pass = made.pass;
  w.move = made.move;
  w.dumpIn = made.dumpIn;
  w.clear = made.clear;
  w.offside = row.offside;
  w.overGlass = row.overGlass;
  w.frozen = row.frozen;
  w.icing = row.icing;
}

// The stoppage kind for a draw k of 1..101.
int StoppageKind(const EventWeights& w, int k) {
  if (k <= w.offside) return kEventOffside;
  if (k <= w.offside + w.overGlass) return kEventPuckOverGlass;
  if (k <= w.offside + w.overGlass + w.frozen) return kEventFrozenPuck;
  if (k <= w.offside + w.overGlass + w.frozen + w.icing) return kEventIcing;
  return kEventNone;
}

// The possession event for a draw k of 1..101.
int PossessionKind(const EventWeights& w, int k) {
  if (k <= w.pass) return kEventPass;
  if (k <= w.pass + w.move) return kEventMove;
  if (k <= w.pass + w.move + w.dumpIn) return kEventDumpIn;
  if (k <= w.pass + w.move + w.dumpIn + w.clear) return kEventClear;
  return kEventNoPlay;
}
}  // namespace

double EventRatePerStep(double perGame) { return perGame / kStepsPerGame * 100.0; }

EventWeights GetEventWeights(const CSim& sim, int side, const CPlayer* carrier, const CPlayer* defender) {
  // Every member is written below, so nothing is cleared first. The one object is returned on
  // every path, so that it is built in the caller's place.
  EventWeights w;
  const int zone = sim.PuckZone;
  if (!IsRinkZone(zone)) {
    w = EventWeights();
    return w;
  }
  w.onRink = true;
  if (sim.League)
    WeighIncidents(sim, TermsOf(sim, *sim.League), side, zone, carrier, defender, w.incident);
  else
    std::fill(std::begin(w.incident), std::end(w.incident), 0.0);
  WeighPossession(sim, side, zone, w);
  return w;
}

namespace {
// Whether the weights' own sums pass every incident for this roll, as their bound said.
Q_NEVER_INLINE void VerifyIncidentBound(const CSim& sim, int side, const CPlayer* carrier, const CPlayer* defender,
                                        double roll) {
  const EventWeights w = GetEventWeights(sim, side, carrier, defender);
  double sum = 0.0;
  for (double weight : w.incident) {
    sum += weight;
    if (sum >= roll) {
      ++CSim::incidentBoundMisses;
      return;
    }
  }
}
}  // namespace

int CSim::ChooseEvent(int side, const CPlayer* carrier, const CPlayer* defender) {
  const int zone = PuckZone;
  if (!IsRinkZone(zone)) return kEventNoPlay;

  // The weights make no draw, so the roll may come first. A roll above a bound of the incidents'
  // sum passes every incident, as the weights' own sums would: only the possession split is made.
  const double roll = EngineRandUnit() * 100.0;
  const Situation situation = SituationOf(side, Strength);
  const LeagueEventTerms* terms = League ? &TermsOf(*this, *League) : nullptr;
  const double bound = terms ? IncidentBound(*this, *terms, situation, zone, carrier, defender) : 0.0;
  if (roll > bound) {
    if (Q_UNLIKELY(verifyIncidentBound)) VerifyIncidentBound(*this, side, carrier, defender, roll);
    // WeighPossession's members that the possession draw reads; outside the entry zones, from the table.
    EventWeights possession;
    const PossessionRow made = PossessionOf(*this, situation, zone);
    possession.pass = made.pass;
    possession.move = made.move;
    possession.dumpIn = made.dumpIn;
    possession.clear = made.clear;
    const int range = made.range;
    const int k = static_cast<int>(1.0 + EngineRandUnit() * range);
    return PossessionKind(possession, k);
  }

  // GetEventWeights with the terms found above.
  EventWeights w;
  if (terms)
    WeighIncidents(*this, *terms, side, zone, carrier, defender, w.incident);
  else
    std::fill(std::begin(w.incident), std::end(w.incident), 0.0);
  WeighPossession(*this, side, zone, w);
  double sum = 0.0;
  for (int kind = 0; kind < kIncidentKinds; ++kind) {
    sum += w.incident[kind];
    if (sum < roll) continue;
    if (kind != kIncidentStoppage) return kind;  // the incident kinds are the event codes 0..5
    return StoppageKind(w, static_cast<int>(1.0 + EngineRandUnit() * 100.0));
  }

  const int total = w.pass + w.move + w.dumpIn + w.clear;
  const int k = static_cast<int>(1.0 + EngineRandUnit() * (total < 100 ? total : 100));
  return PossessionKind(w, k);
}
