#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// One game of a team's schedule with where it is kept: its index in the list that holds it and
// its tournament (-1 the league schedule), as GetGameByIndex takes them.
struct TeamScheduleGame {
  CGame* game = nullptr;
  int index = -1;
  int tournament = -1;
};

// Every game the team plays, in date order: its league's schedule, then the games of the
// tournaments of its league and of the interleague tournaments that include its league, in list
// order. Empty without a team.
QList<TeamScheduleGame> CollectTeamSchedule(const CTeam* team);

// The row of the last played game of a schedule in date order; -1 when none is played.
int LastPlayedRow(const QList<TeamScheduleGame>& games);
