// The games of a tournament: the openers of a knockout round, the further games of an
// undecided series and the round robin, with the pairing rule that every part reads.
#include <QDate>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kFixConferences = 1;
constexpr quint16 kFixDivisions = 2;

bool IsGroupCount(int n) { return n == 2 || n == 4; }

// Home side of an opening game day: true for the upper slot.
QList<bool> OpeningHomes(quint16 winsNeeded) {
  switch (winsNeeded) {
    case 4:
      return {true, true, false, false};
    case 3:
      return {true, true, false};
    case 2:
      return {true, false};
    case 1:
      return {true};
    default:
      return {};
  }
}
}  // namespace

quint16 DaysUntilWeekday(const QDate& date, int code) {
  const int t = -code;
  const int c = date.dayOfWeek();
  return static_cast<quint16>(t > c ? t - c : t - c + 7);
}

int CTournament::GetRoundBlockCount(int round) const {
  const QVector<qint32>* bracket = GetBracket(round);
  if (!bracket) return 1;
  const int slotCount = bracket->size() / 2;
  int blocks = 1;
  if (const CLeague* league = GetLeagueByIndex(leagueId)) {
    const int conferences = league->CountConferences();
    const int divisions = league->CountDivisions();
    if (calcFixMode == kFixConferences && IsGroupCount(conferences)) blocks = conferences;
    if (calcFixMode == kFixDivisions && IsGroupCount(divisions)) blocks = divisions;
  }
  // Never more blocks than half the round's slots: a block holds at least one series.
  while (blocks > 1 && blocks > slotCount / 2) blocks /= 2;
  return blocks;
}

QList<QPair<int, int>> CTournament::GetRoundPairs(int round) const {
  QList<QPair<int, int>> pairs;
  const QVector<qint32>* bracket = GetBracket(round);
  if (!bracket) return pairs;
  const int blocks = GetRoundBlockCount(round);
  const int size = bracket->size() / 2 / blocks;
  for (int b = 0; b < blocks; ++b)
    for (int i = 0; i < size / 2; ++i) pairs.append({b * size + i, b * size + size - 1 - i});
  return pairs;
}

qint32 CTournament::GetSeriesWinner(int round, int upperSlot, int lowerSlot) const {
  const qint32 upper = GetBracketSlot(round, upperSlot, 1);
  const qint32 lower = GetBracketSlot(round, lowerSlot, 1);
  return GetBracketSlot(round, upper > lower ? upperSlot : lowerSlot, 0);
}

void CTournament::AddGame(const QDate& date, qint32 homeId, qint32 awayId, qint32 arenaIndex) {
  if (homeId < 0 || awayId < 0) return;
  if (arenaIndex == -1) {
    const CTeam* home = GetTeamByIndex(homeId);
    arenaIndex = home ? home->arena : -1;
  }
  CGame* game = new CGame;
  game->tournament = id;
  game->league = leagueId;
  games.append(game);
  game->id = games.size() - 1;
  game->date = date;
  game->homeTeam = static_cast<quint16>(homeId);
  game->awayTeam = static_cast<quint16>(awayId);
  game->gameIndex2 = currentRound;
  game->arena = arenaIndex;
  game->type = kind == kTournamentRelegation ? CGame::kRelegation : CGame::kPlayoffs;
}

void CTournament::CreateRoundGames() {
  if ((kind == kTournamentPlayoffs || kind == kTournamentRelegation) && isRoundRobin) {
    CreateRoundRobinGames();
    if (kind == kTournamentRelegation) return;
  }
  if (kind == kTournamentInterleague) {
    SetupInterleagueRound();
    if (currentRound == kRoundGroupStage) return;
  }
  const int r = TournamentRoundIndex(currentRound);
  if (r < 0) return;
  const QDate today = WorldDate();
  const int rest = daysRest[r];
  QDate day = today.addDays(rest < 1 ? DaysUntilWeekday(today, rest) : rest);
  const QList<QPair<int, int>> pairs = GetRoundPairs(currentRound);
  for (bool upperHome : OpeningHomes(winsNeeded[r])) {
    for (const QPair<int, int>& pair : pairs) {
      const qint32 upper = GetBracketSlot(currentRound, pair.first, 0);
      const qint32 lower = GetBracketSlot(currentRound, pair.second, 0);
      if (upperHome)
        AddGame(day, upper, lower, fixArena[r]);
      else
        AddGame(day, lower, upper, fixArena[r]);
    }
    day = day.addDays(daysRestBetween[r] + 1);
  }
}

void CTournament::AddNextSeriesGame(qint32 teamA, qint32 teamB) {
  const int r = TournamentRoundIndex(currentRound);
  if (r < 0) return;
  int n = 0;
  for (const CGame* game : games)
    if (game && game->gameIndex2 == currentRound && game->Involves(teamA)) ++n;
  // Drawn games can leave a series undecided after its last scheduled game: it goes on with
  // home ice alternating as before (a single game and a best of three at the upper slot's).
  bool upperHome = true;
  switch (winsNeeded[r]) {
    case 4:
      if (n < 4) return;
      upperHome = n % 2 == 0;
      break;
    case 3:
      if (n < 3) return;
      upperHome = n % 2 == 0;
      break;
    case 2:
      break;
    case 1:
      if (n < 1) return;
      break;
    default:
      return;
  }
  const QDate date = WorldDate().addDays(daysRestBetween[r] + 1);
  if (upperHome)
    AddGame(date, teamA, teamB, fixArena[r]);
  else
    AddGame(date, teamB, teamA, fixArena[r]);
}

void CTournament::CreateRoundRobinGames() {
  QList<CTeam*> order;
  for (CTeam* team : participants)
    if (team) order.append(team);
  // An odd group gets a bye: the team drawn against it sits the pass out.
  const bool bye = order.size() % 2 == 1;
  if (bye) order.append(nullptr);
  const int n = order.size();
  if (n < 2) return;
  QDate date = WorldDate().addDays(1);
  const int legs = doubleRoundRobin ? 2 : 1;
  for (int leg = 0; leg < legs; ++leg) {
    for (int pass = 0; pass < n - 1; ++pass) {
      for (int j = 1; j <= n / 2; ++j) {
        CTeam* first = order.at(j - 1);
        CTeam* second = order.at(n - j);
        if (!first || !second) continue;
        if (leg == 0)
          AddGame(date, first->id, second->id, -1);
        else
          AddGame(date, second->id, first->id, -1);
      }
      // The first entry stays; the last moves to second place.
      order.insert(1, order.takeLast());
      date = date.addDays(2);
    }
  }
  // After n - 1 rotations per leg the order is back where it started: participants stay.
}
