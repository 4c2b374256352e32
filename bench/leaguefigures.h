#pragma once
// The per-team-game figures of a league's season, summed from its teams' season lines: shots,
// attempts, save percentage, power plays and penalty minutes.
#include <QList>

#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

struct TeamLineTotals {
  double goals = 0, shots = 0, missed = 0, blocked = 0, ppo = 0, ppg = 0, pim = 0, against = 0;
  double assists = 0, penalties = 0;
  double teamGames = 0;  // results counted: wins, losses and ties of every kind

  void Add(const CTeamStatLine& line) {
    goals += line.Counter(kStatGoalsFor);
    shots += line.Counter(kStatShots);
    missed += line.Counter(kStatMissedShots);
    blocked += line.Counter(kStatShotsBlocked);
    ppo += line.Counter(kStatPowerPlayChances);
    ppg += line.Counter(kStatPowerPlayGoals);
    pim += line.Counter(kStatPenaltyMinutes);
    against += line.Counter(kStatGoalsAgainst);
    assists += line.Counter(kStatAssists);
    penalties += line.Counter(kStatPenalties);
    for (int c = kStatWins; c <= kStatTies; ++c) teamGames += line.Counter(c);
  }

  static double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }
  double ShotsPerTeamGame(double games) const { return Ratio(shots, games); }
  double AttemptsPerTeamGame(double games) const { return Ratio(shots + missed + blocked, games); }
  double SavePct() const { return shots > 0 ? 1.0 - against / shots : 0.0; }
  double PowerPlayPct() const { return Ratio(ppg, ppo); }
};

// The totals of the teams of `teams` that `take` accepts.
template <class Take>
TeamLineTotals SumTeamLines(const QList<CTeam*>& teams, Take take) {
  TeamLineTotals totals;
  for (const CTeam* team : teams)
    if (team && take(*team)) totals.Add(team->seasonLine);
  return totals;
}
