#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The figures of a team's home page, worked out without widgets (teamhome.cpp).

// The league's active teams in team-list order, with their standings places recomputed as the
// home page ranks them (CalculateStandings with one leader first); with `conference` 0 or more
// only the teams of that conference.
QList<CTeam*> GetHomeStandingsTeams(CLeague& league, int conference);

// The team's unplayed games of the league's schedule (no tournament games), in schedule order,
// at most `limit` of them (below 0: all).
QList<CGame*> GetNextLeagueGames(const CLeague& league, int teamId, int limit);
// How many next games a table `height` pixels high lists: rows of 22 pixels, the last one
// partly shown, at least one.
int GetNextGamesLimit(int height);

// The team's value of the team statistic `kind` (CLeague::GetTeamRanking) and its place among
// the league's active teams, shared with the teams of equal value.
struct TeamRank {
  double value = 0.0;
  int place = 0;
  bool tied = false;
};
TeamRank RankTeamInLeague(const CLeague& league, const CTeam& team, int kind);
// "t-2" for a shared place, "2" otherwise.
QString GetRankText(const TeamRank& rank);
