#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// CTeam::CanPlayerJoinRoster for one team over many players: what the team, its league and its
// rules contribute (the season, the age limits, the foreign-player limit and room, the region or
// nation a foreigner is told by) is taken once. Keep it only while none of those change — no
// signing, no rules or date change — as over a roster fill's reads.
class RosterJoinCheck {
 public:
  explicit RosterJoinCheck(const CTeam& team);
  bool operator()(const CPlayer* player) const;

 private:
  bool Foreigner(const CPlayer& player) const;

  const CTeam& team_;
  bool league_ = false;  // the team's league exists
  bool ages_ = false;    // rules: the age limits apply
  int season_ = 0;
  int minimumAge_ = 0;
  int maximumAge_ = 0;
  // The ages as Julian days of births: born on or after the first, before the second (from the
  // first of January of each year). False: the years reach before the year 1, ask the year.
  bool byDay_ = false;
  qint64 bornFrom_ = 0;
  qint64 bornBefore_ = 0;
  bool foreignersFull_ = false;      // a foreigner would go past the rules' limit
  bool foreignersNamed_ = false;     // the limit of the team's nation is a limit (a foreigner exists)
  const CRegion* region_ = nullptr;  // foreigners by region: the region; null without one
  bool byRegion_ = false;
  const CNation* nation_ = nullptr;  // otherwise the team's nation; null: nobody is foreign
};
