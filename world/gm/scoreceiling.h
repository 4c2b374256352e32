#pragma once
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "world/records/store/fwd.h"

// The highest sort score a computer club's view can give a player: its ability estimate stays
// within half a star of his ability, its potential estimate moves by at most the club's share of
// his error, both add the league's level term, and the score lies between the two (at most the
// ability estimate past 23); the foreigner discount only lowers it. A human club's report may
// say anything: no ceiling then.
class ScoreCeiling {
 public:
  ScoreCeiling(const CTeam& team, const CLeague& league, bool on);
  // The ceiling of every computer club of the league whose share of the potential error is at
  // most `potentialShare`: each step of Below is the same expression and grows with the share,
  // so a player below this ceiling is below each of theirs.
  ScoreCeiling(const CLeague& league, double potentialShare);

  // The club's share of a player's potential error (its distance from full potential scouting).
  static double PotentialShareOf(const CTeam& team);

  bool Active() const { return active_; }
  double PotentialShare() const { return potentialShare_; }

  // True only when every score the club can give him is below `floor`.
  bool Below(const CPlayer& player, double floor) const;
  bool Below(double playerAbility, double playerPotential, qint32 scoutingError, double floor) const {
    if (!active_) return false;
    const double ability = playerAbility + 0.5 + levelTerm_;
    const double potential =
        playerPotential + std::abs(potentialShare_ * scoutingError * playerPotential / 100.0) + levelTerm_;
    return std::max(ability, potential) + kMargin < floor;
  }

 private:
  static double LevelTerm(const CLeague& league);

  static constexpr double kMargin = 1e-6;  // rounding of the score's steps
  bool active_ = false;
  double levelTerm_ = 0.0;
  double potentialShare_ = 1.0;
};
