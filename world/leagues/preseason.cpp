// The league's pre-season games.
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/teams/team.h"

// Draws random pairs round by round, all games of a round on one date. With an odd number of teams
// the one left over sits that round out. Without a valid pre-season start event no games are made,
// so that event has to be dated first.
void CLeague::CreatePreseasonSchedule() {
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  const CLeagueEvent* start = FindLastLeagueEvent(kEventPreseasonStart, id);
  if (!start || start->isDeleted || !start->date.isValid()) return;
  QDate date = start->date;
  bool alternate = true;
  for (int round = 0; round < preseasonGames; ++round) {
    QList<CTeam*> waiting = teams;
    while (waiting.size() >= 2) {
      CTeam* a = waiting.takeAt(RandIndex(waiting.size()));
      CTeam* b = waiting.takeAt(RandIndex(waiting.size()));
      // b hosts just when a was at home last and b wasn't; in the other cases a, drawn first, is
      // at home.
      const bool bAtHome = a->lastPreseasonHome && !b->lastPreseasonHome;
      CTeam* home = bAtHome ? b : a;
      CTeam* away = bAtHome ? a : b;
      CGame* game = AddScheduleGame();
      game->league = id;
      game->id = schedule.size() - 1;
      game->date = date;
      game->homeTeam = static_cast<quint16>(home->id);
      game->awayTeam = static_cast<quint16>(away->id);
      game->arena = home->arena;
      game->type = CGame::kPreSeason;
      home->lastPreseasonHome = true;
      away->lastPreseasonHome = false;
    }
    // The next round: a day later from a Wednesday, Thursday, Saturday or Sunday every other
    // time, else two days later.
    const int weekday = date.dayOfWeek();
    const bool pairDay =
        weekday == Qt::Wednesday || weekday == Qt::Thursday || weekday == Qt::Saturday || weekday == Qt::Sunday;
    // Starting on a Wednesday, the rounds fall on Wednesday, Thursday, Saturday, Sunday, Tuesday
    // and Thursday.
    if (alternate && pairDay) {
      date = date.addDays(1);
      alternate = false;
    } else {
      date = date.addDays(2);
      alternate = true;
    }
  }
}
