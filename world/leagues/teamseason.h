#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// One season of a team: who played for it, what they added up to and how the team did.

// The players, active then retired in list order, who played for the team in `season` with the
// competition key `key` (1 regular season, 5 playoffs). Each listed player's scratch totals of the
// view (skater or goalie) hold the sum of every line of his with that team, season and key, a
// stint before and after a trade included: regular-season lines of `league` only; playoff lines
// of any league and tournament, and nobody when `league` has no playoff tournament. Nobody
// without a team or a league, or for another key.
QList<CPlayer*> CollectTeamSeasonPlayers(const CTeam* team, const CLeague* league, int season, bool goalies, int key);

// The totals row under a team season's skaters, summed in int. The faceoff percentage is the mean
// of the percentages above 0, the time on ice the mean of the whole-second averages and the game
// rating the mean of the per-game ratings of those with a game; -1 where nobody has one.
struct TeamSeasonSkaterTotals {
  int games = 0, goals = 0, assists = 0, points = 0, penaltyMinutes = 0, plusMinus = 0;
  int powerPlayGoals = 0, shortHandedGoals = 0, gameWinningGoals = 0, shots = 0, faceoffs = 0;
  double faceoffPercentage = -1.0;
  int firstGoals = 0, hits = 0, giveaways = 0, takeaways = 0, shotsBlocked = 0;
  int averageTimeOnIce = -1;  // seconds
  int gameRating = -1;
};
TeamSeasonSkaterTotals SumTeamSeasonSkaters(const QList<CPlayer*>& players);

// The goalies' totals row; the goals-against average and save percentage are the means over the
// listed goalies (the plain sums when none of them plays goal).
struct TeamSeasonGoalieTotals {
  int games = 0, seconds = 0, wins = 0, losses = 0, tiesAndOvertimeLosses = 0, emptyNetGoals = 0, shutouts = 0;
  int goalsAgainst = 0, shotsAgainst = 0, penaltyMinutes = 0;
  double goalsAgainstAverage = 0.0, savePercentage = 0.0;
  int goalieCount = 0;
};
TeamSeasonGoalieTotals SumTeamSeasonGoalies(const QList<CPlayer*>& players);

// The team's record in the season as "W-L-OTL" (wins of all kinds, regulation losses, ties and the
// losses after regulation), whether it made the playoffs and won the title: a past season from its
// history entry (an empty record without one), the current season from its live counters and the
// league's playoff tournament.
struct TeamSeasonRecord {
  QString record;
  bool playoffs = false;
  bool champion = false;
};
TeamSeasonRecord GetTeamSeasonRecord(const CTeam* team, const CLeague* league, int season);

// The seasons a team's page offers: every recorded season and the current one, once each, in the
// ascending order of their "%1/%2" texts.
QList<int> GetTeamSeasonChoices(const CTeam* team, int currentSeason);
