// Season-start events and the schedule statistics of a new schedule.

#include <algorithm>

#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
const QDate kNoFirstGameDate(2099, 1, 1);
constexpr int kWeekDays = 7;
// A four-round playoff needs the regular season over by mid-April.
constexpr int kLatestSeasonEndDay = 15;
constexpr int kPreseasonLeadDays = 14;
constexpr int kRulesFirstDateLeadDays = 12;  // the preseason start plus 2 days

bool IsRegularSeasonGame(const CGame* game) { return game && game->type == CGame::kRegularSeason; }

// Days to move a schedule ending on `end` forward: to about 15 April.
int SeasonEndShift(const QDate& end) {
  const int month = end.month();
  const int day = end.day();
  if (month == 4) return day > kLatestSeasonEndDay ? day - kLatestSeasonEndDay : 0;
  if (month == 5 || month == 6) return 30 * (month - 4) + (day >= kLatestSeasonEndDay ? day - kLatestSeasonEndDay : 0);
  return 0;
}

// The home team of the first regular-season game; null without one.
const CTeam* ReferenceTeam(const QList<CGame*>& schedule) {
  for (const CGame* game : schedule)
    if (IsRegularSeasonGame(game)) return GetTeamByIndex(game->homeTeam);
  return nullptr;
}

// The opponents of `team` in its regular-season games, in schedule order; null for an opponent
// that names no team.
template <class Visit>
void ForEachGameOf(const QList<CGame*>& schedule, const CTeam& team, Visit visit) {
  for (const CGame* game : schedule) {
    if (!IsRegularSeasonGame(game)) continue;
    if (game->homeTeam == team.id)
      visit(*game, GetTeamByIndex(game->awayTeam));
    else if (game->awayTeam == team.id)
      visit(*game, GetTeamByIndex(game->homeTeam));
  }
}

bool SameDivision(const CTeam& a, const CTeam& b) { return a.division >= 0 && a.division == b.division; }

// Dates the league's last event of the kind, or adds one with `text`.
void DateSeasonEvent(int kind, int league, const QDate& date, const QString& text) {
  if (CLeagueEvent* event = FindLastLeagueEvent(kind, league))
    event->date = date;
  else
    AddLeagueEvent(date, kind, league, &text);
}
}  // namespace

void CLeague::UpdateSeasonStartEvents() {
  const CTournament* playoffs = GetPlayoffTournament(false);
  if (playoffs && playoffs->startRound == kRoundOfSixteen) {
    const int shift = SeasonEndShift(GetLastRegularSeasonGameDate());
    if (shift > 0) {
      for (CGame* game : schedule)
        if (game) game->date = game->date.addDays(-shift);
    }
  }
  ComputeFirstGameDate();
  if (firstGameDate == kNoFirstGameDate) return;

  // Dated from the earliest regular-season game, which the schedule's order need not put first.
  const QDate start = firstGameDate;
  DateSeasonEvent(kEventRegularSeasonStart, id, start, QStringLiteral("Regular Season Start"));
  DateSeasonEvent(kEventPreseasonStart, id, start.addDays(-kPreseasonLeadDays), QStringLiteral("Preseason Start"));
  DateReleasePlayersEvent(start);
  // extraDate1 is the rules' first date of the season.
  if (CLeagueRules* rules = GetRulesByIndex(rulesIndex)) rules->extraDate1 = start.addDays(-kRulesFirstDateLeadDays);
}

void CLeague::DateReleasePlayersEvent(const QDate& start) {
  const CLeagueRules* rules = RulesOf(this);
  if (!isPlayable || !rules || !start.isValid()) return;
  const quint16 foreigners =
      std::min({rules->maxForeignPlayers, rules->maxForeignPlayersHomeNation, rules->maxForeignPlayersOtherNation});
  if (rules->contractMaximum == 0 && foreigners >= CLeagueRules::kNoForeignerLimit) return;
  DateSeasonEvent(kEventReleasePlayers, id, start.addDays(-1), QStringLiteral("Release Players"));
}

void CLeague::ComputeFirstGameDate() {
  firstGameDate = kNoFirstGameDate;
  for (const CGame* game : schedule)
    if (IsRegularSeasonGame(game) && game->date < firstGameDate) firstGameDate = game->date;
}

void CLeague::ComputeMaxGamesPerWeek() {
  maxGamesPerWeek = 0.0;
  const CTeam* team = ReferenceTeam(schedule);
  if (!team) return;
  QDate windowStart;
  int count = 0;
  ForEachGameOf(schedule, *team, [&](const CGame& game, const CTeam*) {
    if (windowStart.isValid() && windowStart.daysTo(game.date) < kWeekDays) {
      ++count;
      return;
    }
    // The first game opens the first window; a later one closes the window it does not fit.
    if (windowStart.isValid()) maxGamesPerWeek = std::max(maxGamesPerWeek, static_cast<double>(count));
    windowStart = game.date;
    count = 1;
  });
}

void CLeague::CountDivisionGames() {
  divisionGames = 0;
  const CTeam* team = ReferenceTeam(schedule);
  if (!team || CountDivisions() == 0) return;
  ForEachGameOf(schedule, *team, [&](const CGame&, const CTeam* opponent) {
    if (opponent && SameDivision(*team, *opponent)) ++divisionGames;
  });
}

void CLeague::CountConferenceGames() {
  conferenceGames = 0;
  const CTeam* team = ReferenceTeam(schedule);
  if (!team || CountConferences() == 0) return;
  ForEachGameOf(schedule, *team, [&](const CGame&, const CTeam* opponent) {
    if (opponent && opponent->conference == team->conference && !SameDivision(*team, *opponent)) ++conferenceGames;
  });
}
