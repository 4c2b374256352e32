#pragma once
#include <QString>
#include <QtGlobal>

class CLeague;
class CPlayer;
class CSim;
class CEventText;

// What became of a shot, as CSim::shotOutcome keeps it.
namespace ShotResult {
constexpr int kGoal = 0;
constexpr int kSaved = 1;
constexpr int kMissed = 2;
constexpr int kBlocked = 3;
constexpr int kReboundRegained = 4;  // a save whose rebound somebody picked up
}  // namespace ShotResult

// Kinds of shot: 0 in front of the net, 1 close in, 2 from the top of the zone, 3 from afar.
constexpr int kShotKinds = 4;

// The relative weights of a shot's four outcomes before the on-net adjustments; never negative.
struct ShotWeights {
  double goal = 0.0, save = 0.0, miss = 0.0, block = 0.0;
  double OnNet() const { return goal + save; }
  double OffNet() const { return miss + block; }
};

// The weights of a shot of `kind` by the side (1 home, 0 away) from the league's rates, the
// facing defender's checking, blocking and balance against the shooter's accuracy. A rebound
// takes the rebound rates and is never blocked; an empty net gives 85 goal and 15 miss.
ShotWeights GetShotWeights(const CSim& sim, int side, int kind, bool rebound, const CPlayer* shooter,
                           const CPlayer* defender);

// Where the shot is aimed by the team's targeting tactic: 0 blocker side, 1 low, 2 glove side.
int DrawShotTarget(int targeting);

// The goal weight of a shot on a manned net after the power play, the duel of shooter and
// goalie, the shooting range and the away side's handicap; it may exceed the on-net weight.
double AdjustGoalWeight(const CSim& sim, int side, int kind, bool rebound, const CPlayer* shooter, double goalWeight);

// Draws the outcome (a ShotResult) of a shot with these weights.
int DrawShotOutcome(const CSim& sim, int side, int kind, bool rebound, const CPlayer* shooter, const ShotWeights& w);

// The text category of a shot's first line. Right after a pass it draws whether the pass line
// is told.
int ChooseShotLineCategory(int zone, int kind, bool rebound, int previousEventCode);

// Chance that a shot on a manned net is deflected on its way; shooterSlot is the shooter's
// on-ice slot (-1 off the ice).
double GetDeflectionChance(int zone, int shooterSlot);

// Scorer and assist candidates of a goal before the goal path runs: a deflector (none for a
// shot that was not deflected) becomes the scorer with the shooter as first candidate; a goal
// on a manned net may gain an extra assist candidate.
void PrepareGoalCredits(CSim& sim, int side, CPlayer* shooter, CPlayer* deflector, bool emptyNet);

// Chance that a rebound the shooting side picks up gives another shot at once, by the league's
// rates and the goalie's Rebound against the league's goalie level (no goalie: Rebound 0).
double GetReboundChance(const CLeague& league, const CPlayer* goalie);

// The shot on goal of the carrier of `side` into the statistics and the game's events.
void RecordShotOnGoal(CSim& sim, int side, quint16 shotKind, bool breakaway);

// What the goalie does with a saved shot: freeze it for a faceoff, or leave it in front of the
// net for both sides to fight for. Returns the commentary, every line starting with "#".
QString ResolveSave(CSim& sim, int side, bool breakaway, bool deke);
void ResolveSave(CSim& sim, int side, bool breakaway, bool deke, CEventText& text);
