#pragma once
#include <QDate>
#include <QList>
#include <QVector>
#include <QtGlobal>
#include <vector>

#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/fwd.h"
#include "world/teams/team.h"

// Some of the first ten (league, weight) pairs of a development list names a league with a
// weight above 0: an unforced placement from a list without one ends before any draw.
bool HasPlacementWeight(const QList<qint32>& list);

// The junior-league review's view of its league's teams, taken once per review: which of each
// team's development lists weigh a league (no move edits a team's lists), and the league's level
// terms of the ability estimate.
class JuniorReviewTeams {
 public:
  // `teamIds`: list positions of teams (those without a team record weigh every list).
  JuniorReviewTeams(const CLeague& league, const QVector<qint32>& teamIds);

  // One of the view's teams.
  bool Contains(qint32 teamId) const {
    return teamId >= 0 && static_cast<size_t>(teamId) < byTeam_.size() && byTeam_[teamId].stamp == stamp_;
  }

  // False when the team's development list weighs no league; true (the placement decides) for a
  // team outside the view.
  bool Weighs(const CTeam& team, int list) const {
    const Slots& byTeam = byTeam_;
    if (team.id < 0 || static_cast<size_t>(team.id) >= byTeam.size() || list < 0 || list >= kDevelopmentLeagueLists)
      return true;
    const Slot& slot = byTeam[team.id];
    return slot.stamp != stamp_ || ((slot.mask >> list) & 1u);
  }

  // CPlayer::GetEstimatedAbility(&team, &league) for the view's league, step for step; a human
  // team asks the player (its scouting reports decide).
  double EstimatedAbility(const CPlayer& player, const CTeam& team, const CLeague& league) const {
    if (team.humanControlled) return player.GetEstimatedAbility(&team, &league);
    const quint16 scouting = team.scoutingLevel;
    const double error = (40.0 - scouting) * player.scoutingError / 40.0;
    const double a = player.ability;
    const double estimate = qBound(a - 0.5, a + error * a / 100.0, a + 0.5);
    return estimate + (player.position == kPositionGoalie ? goalieTerm_ : skaterTerm_);
  }

  // CPerson::GetBirthYear, read from the first days of the years around the season.
  int BirthYear(const CPlayer& player) const {
    const qint64 jd = player.birthDate.toJulianDay();
    if (yearStarts_.size() < 2 || jd < yearStarts_.first() || jd >= yearStarts_.last()) return player.GetBirthYear();
    // At most the year it is in: a year has 365 or 366 days.
    int at = static_cast<int>((jd - yearStarts_.first()) / 366);
    while (yearStarts_.at(at + 1) <= jd) ++at;
    return firstYear_ + at;
  }

 private:
  // By team id, shared by the views one after another: bit n of the mask is set when list n
  // weighs a league, for the view whose stamp the slot carries. A slot another view has taken
  // since reads as outside, which leaves the test to the placement.
  struct Slot {
    quint32 stamp = 0;
    quint8 mask = 0;
  };
  using Slots = std::vector<Slot>;
  static Slots& SlotsByTeam();
  const Slots& byTeam_ = SlotsByTeam();
  quint32 stamp_ = 0;
  double skaterTerm_ = 0.0;
  double goalieTerm_ = 0.0;
  // The Julian days of 1 January of firstYear_ and the years after it, one past the last.
  int firstYear_ = 0;
  QVector<qint64> yearStarts_;
};
