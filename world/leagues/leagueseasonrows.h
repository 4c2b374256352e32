#pragma once
#include <QList>
#include <QString>

class CLeague;
class CTeam;

// One season of a league as a team-statistics summary: a row per team with its goal, penalty and
// special-teams counters, the totals in int, and the season's champion.
struct LeagueSeasonRow {
  CTeam* team = nullptr;
  QString name;          // the running season: the current full name; a past one: the name it had then
  QString abbreviation;  // likewise
  int games = 0;
  int goalsFor = 0, goalsAgainst = 0, penaltyMinutes = 0;
  int powerPlayGoals = 0, powerPlayGoalsAgainst = 0, powerPlayChances = 0;
  int shortHandedGoals = 0, shortHandedGoalsAgainst = 0, timesShortHanded = 0;

  // Per game: goals for / GP and goals against / GP; false without games.
  bool HasGames() const { return games > 0; }
  double GoalsPerGame() const { return games > 0 ? double(goalsFor) / games : 0.0; }
  double GoalsAgainstPerGame() const { return games > 0 ? double(goalsAgainst) / games : 0.0; }
  // PP% = PPG / PPC x 100 and PK% = (SHC - PPGA) / SHC x 100; false without chances.
  bool HasPowerPlay() const { return powerPlayChances > 0; }
  bool HasPenaltyKill() const { return timesShortHanded > 0; }
  double PowerPlayPercent() const { return HasPowerPlay() ? 100.0 * powerPlayGoals / powerPlayChances : 0.0; }
  double PenaltyKillPercent() const {
    return HasPenaltyKill() ? 100.0 * (timesShortHanded - powerPlayGoalsAgainst) / timesShortHanded : 0.0;
  }
};

struct LeagueSeasonRows {
  QList<LeagueSeasonRow> rows;                                // in team-list order
  LeagueSeasonRow totals;                                     // the sums of the counters and of the games (no name)
  double powerPlayPercentSum = 0, penaltyKillPercentSum = 0;  // of the rows that have one
  CTeam* champion = nullptr;  // null: none known (a past season's flag, the running final's winner)

  // The totals row's averages: goals per game over all games, and the mean of the rows'
  // percentages over every row (a row without chances adds 0); false without games or rows.
  bool HasRows() const { return !rows.isEmpty(); }
  double MeanPowerPlayPercent() const { return rows.isEmpty() ? 0.0 : powerPlayPercentSum / rows.size(); }
  double MeanPenaltyKillPercent() const { return rows.isEmpty() ? 0.0 : penaltyKillPercentSum / rows.size(); }
};

// The running season (the CSim season) from the live counters of the league's active teams, its
// champion the decided final's winner of the season's playoffs; another season from the teams'
// history entries in the league, its champion the last team whose entry has the flag. Empty
// without a league.
LeagueSeasonRows BuildLeagueSeasonRows(const CLeague* league, int season);

// The seasons a league's season chooser offers, ascending: every year from 1947 below the running
// season that a row of the league's season table names, then the running season.
QList<int> LeagueSeasonChoices(const CLeague* league);
