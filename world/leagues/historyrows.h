#pragma once
#include <QList>
#include <QString>

class CLeague;
class CTeam;

// The rows of a league's history season by season: per-game averages, attendance and champion,
// newest season first, and the three teams with the most titles in the league.
struct LeagueHistoryRow {
  int season = 0;
  CTeam* champion = nullptr;  // null: none known
  QString championName;       // the name the champion had in that season
  double goalsPerGame = 0, powerPlayGoalsPerGame = 0, shortHandedGoalsPerGame = 0, penaltyMinutesPerGame = 0;
  int averageAttendance = 0;
  bool current = false;  // the running season, from the teams' live counters
};
struct LeagueChampionPlace {
  CTeam* team = nullptr;  // null: the place is empty
  int titles = 0;
};
struct LeagueHistoryRows {
  QList<LeagueHistoryRow> rows;
  LeagueChampionPlace champions[3];
};
// Past seasons from the teams' history entries in the league (a season whose entries hold no
// game has no row); the running season only for a full league, its champion the playoff
// winner or, without playoffs, the standings leader once games are played. Empty without a
// league.
LeagueHistoryRows BuildLeagueHistoryRows(const CLeague* league);

// The rows of a team's history season by season, newest first, with their totals.
struct TeamHistoryRow {
  int season = 0;
  int league = -1;  // the league it played in; may name no league any more
  int games = 0, wins = 0, losses = 0, otherLosses = 0, points = 0, place = 0, attendance = 0;
  bool playoffs = false, champion = false;
};
struct TeamHistoryRows {
  QList<TeamHistoryRow> rows;
  TeamHistoryRow totals;  // sums; attendance the mean of the rows' averages, truncated
  int playoffSeasons = 0;
  int championships = 0;
};
// Past seasons from the team's history entries before the running season, then the running
// season from its live counters, after the standings places of its group in its own league
// are recomputed (the one write). Empty without a team.
TeamHistoryRows BuildTeamHistoryRows(CTeam* team);
