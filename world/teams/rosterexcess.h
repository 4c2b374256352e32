#pragma once

class CTeam;

// How far a club stands above the roster limits of its own league's rules: its foreigners on the
// active roster against the foreigner limit, and its contracts (tryouts left out, open offers
// other franchises' players have agreed to counted in) against the contract maximum. A count of
// 0 or less meets its limit; a limit that is off (99 foreigners or more, no contract maximum)
// counts 0.
struct RosterExcess {
  int foreigners = 0;
  int contracts = 0;

  bool IsMet() const { return foreigners <= 0 && contracts <= 0; }
  // Players to let go: the larger count, the foreigners among them.
  int Players() const;
};

// Nothing to cut without the team's league or its rules.
RosterExcess CountRosterExcess(const CTeam& team);

// The computer's cut-down: the foreigners above the limit leave the active roster as the roster
// check moves them, then the contracts above the maximum are released, lowest potential first.
void KiCutRosterToLimits(CTeam& team);
