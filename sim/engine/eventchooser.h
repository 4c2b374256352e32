#pragma once
#include <QtGlobal>

#include "sim/simstate.h"

class CLeague;
class CPlayer;
class CSim;

// The incidents of a step in draw order.
// An incident other than the stoppage is its own event code.
enum IncidentKind : int {
  kIncidentShot = kEventShot,
  kIncidentPenalty = kEventPenalty,
  kIncidentFight = kEventFight,
  kIncidentGiveaway = kEventGiveaway,
  kIncidentTakeaway = kEventTakeaway,
  kIncidentHit = kEventHit,
  kIncidentStoppage,
  kIncidentKinds
};

// What the chooser weighs in one step. The members have no initialisers, so that the chooser
// writes each once: EventWeights() is all 0, and a plain declaration holds no values.
struct EventWeights {
  bool onRink;                      // the puck zone is one of 1..24; otherwise all is 0
  double incident[kIncidentKinds];  // chances in percent for this step, never below 0
  // Weights of the possession events; the possession draw covers 1 to their sum, at most 100.
  int pass, move, dumpIn, clear;
  // How a stoppage splits, in percent.
  int offside, overGlass, frozen, icing;
};

// The league's terms of the event weights: the per-step rates of its per-game counts, the
// fight factor's divisor and the offense and defense levels of the duels. A sim keeps them with
// the league values they were made from (compared bit for bit) and makes them again when one of
// those differs.
struct LeagueEventTerms {
  // The league values: its per-game counts and the stored physical, offense and defense average
  // levels, the only ones the terms read; -1 (no stored level) until the terms are made.
  struct Source {
    double eventRateBase = 0.0, penaltiesPerGame = 0.0, fightsPerGame = 0.0, eventRate2 = 0.0, eventRate3 = 0.0,
           eventRate4 = 0.0, eventRate5 = 0.0;
    qint32 physicalLevel = -1, offenseLevel = -1, defenseLevel = -1;
  } source;
  double shot = 0.0, penalty = 0.0, fight = 0.0, giveaway = 0.0, takeaway = 0.0, hit = 0.0, stoppage = 0.0;
  double fightDivisor = 0.0;  // no fighter terms unless above 0
  int offense = 0, defense = 0;
  // Per strength situation of the side with the puck (even, power play by one or two, short by
  // one or two) and rink zone, the league's part of a bound of the incident weights' sum: the
  // fight, hit and stoppage weights at their largest, and the giveaway and takeaway weights at
  // their largest before the tactic multipliers; and the shot and penalty weights' league and
  // zone factors: the shot weight is (shotBase + shotSlope x drive, leaned in zones 19-21) x the
  // shot pressure, the penalty weight penalty x the defender's factor (x the pressure if pressed).
  static constexpr int kSituations = 5;
  struct IncidentBound {
    double fixed, giveaway, takeaway;
    double shotBase, shotSlope, penalty;
    bool leaned, pressed;
  };
  IncidentBound bounds[kSituations][kRinkZones] = {};
};

// The fight factor from the best fighters on the ice of both sides; the base factor 0.35 when
// the league's physical level leaves no positive divisor.
double GetFightFactor(const CSim& sim, const CLeague& league);

// The duel factors of carrier and defender, f weighing every defender rating. A factor whose
// league level (offense for the giveaway, defense for takeaway and hit) is not positive stays 1.
struct DuelFactors {
  double giveaway = 1.0, takeaway = 1.0, hit = 1.0;
};
DuelFactors GetDuelFactors(const CPlayer& carrier, const CPlayer& defender, double f, int offense, int defense);

// A per-game count of the league turned into a chance in percent for one step.
double EventRatePerStep(double perGame);

// The weights of the next event of normal play for the side with the puck (1 home, 0 away),
// its carrier and the defender facing him, from the match state of `sim`. Without a league the
// incidents weigh 0; an incident that needs a missing player weighs 0 as well.
EventWeights GetEventWeights(const CSim& sim, int side, const CPlayer* carrier, const CPlayer* defender);
