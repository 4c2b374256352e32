// A league's and a team's history season by season.
#include "world/leagues/historyrows.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/teamorder.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The league walk goes back to this year inclusive. Entries of earlier seasons get no row, though
// their titles still count towards the champion places.
constexpr int kFirstHistorySeason = 1917;

// History entry counters: place, W, L, T, OTW, OTL, SOW, SOL, points.
enum EntryCounter { kPlace, kWins, kLosses, kTies, kOtWins, kOtLosses, kSoWins, kSoLosses, kPoints };

// Without a world state the season is 0, so the league walk visits no past season.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

// An entry's games from its own result counters: its stored season line keeps only the first
// counters (goals to short-handed goals), not the results.
int EntryGames(const CTeamHistoryEntry& entry) {
  // The loop relies on the enum's order: place and points lie outside kWins to kSoLosses. With 40
  // W, 30 L, 5 T, 3 OTW, 2 OTL, 1 SOW and 1 SOL an entry has 82 games.
  int games = 0;
  for (int c = kWins; c <= kSoLosses; ++c) games += entry.seasonCounters[c];
  return games;
}

// One season's sums over a league's teams: one Add per team, then a single FillAverages into the
// row.
struct SeasonSums {
  int goals = 0, powerPlayGoals = 0, shortHandedGoals = 0, penaltyMinutes = 0;
  int games = 0, attendance = 0, teams = 0;

  void Add(const CTeamStatLine& line, int played, int averageAttendance) {
    goals += line.Counter(kStatGoalsFor);
    powerPlayGoals += line.Counter(kStatPowerPlayGoals);
    shortHandedGoals += line.Counter(kStatShortHandedGoals);
    penaltyMinutes += line.Counter(kStatPenaltyMinutes);
    games += played;
    attendance += averageAttendance;
    ++teams;
  }
  // Every game is counted by both its teams.
  void FillAverages(LeagueHistoryRow& row) const {
    // Two teams with 82 games each give 164 / 2 = 82 games played; their 250 and 240 goals make
    // 490 / 82, about 5.98 a game. Without games the averages keep their 0.
    if (games > 0) {
      const double played = games * 0.5;
      row.goalsPerGame = goals / played;
      row.powerPlayGoalsPerGame = powerPlayGoals / played;
      row.shortHandedGoalsPerGame = shortHandedGoals / played;
      row.penaltyMinutesPerGame = penaltyMinutes / played;
    }
    // The plain mean of the teams' averages in integer division, not weighted by games: 15000 and
    // 15001 give 15000.
    if (teams > 0) row.averageAttendance = attendance / teams;
  }
};

CTournament* PlayoffsOf(const CLeague& league) { return league.GetPlayoffTournament(false); }

// Sets playoffChampion only for a playoff winner. A standings leader fills the row's champion but
// leaves playoffChampion alone, so leading the table adds no title to the champion places.
LeagueHistoryRow CurrentLeagueRow(const CLeague& league, CTeam*& playoffChampion) {
  LeagueHistoryRow row;
  row.season = CurrentSeason();
  row.current = true;
  const CTournament* playoffs = PlayoffsOf(league);
  const int winner = playoffs ? playoffs->GetFinalTeamId(false) : -1;
  SeasonSums sums;
  QList<CTeam*> ranking;
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != league.id) continue;
    sums.Add(team->seasonLine, team->seasonLine.Games(), team->GetAverageAttendance(false, true));
    if (!playoffs)
      ranking << team;
    else if (team->id == winner)
      row.champion = playoffChampion = team;
  }
  sums.FillAverages(row);
  // The ranking is filled only when the league has no playoffs, so an undecided playoff leaves the
  // champion null. Before the first game all teams are level and a leader would mean nothing.
  if (!row.champion && !ranking.isEmpty() && sums.games > 0) {
    const CLeagueRules* rules = RulesOf(&league);
    std::sort(ranking.begin(), ranking.end(),
              rules && rules->RanksByWinPercentage() ? SortTeamsByWinPctDesc : SortTeamsByPointsDesc);
    row.champion = ranking.first();
  }
  if (row.champion) row.championName = row.champion->GetFullName(-1);
  return row;
}

// Strictly more titles move a team up; of equal counts the one met first stays ahead.
void PlaceChampion(LeagueChampionPlace (&places)[3], CTeam* team, int titles) {
  if (titles <= 0) return;
  for (int i = 0; i < 3; ++i) {
    // Empty places hold 0 titles, so one title is enough to take them. With places of 5, 3 and 3,
    // a team with 4 passes the first, takes the second, and the last 3 drops out.
    if (titles <= places[i].titles) continue;
    // Shifted from the back, so that each place is copied before it is overwritten.
    for (int j = 2; j > i; --j) places[j] = places[j - 1];
    places[i] = {team, titles};
    return;
  }
}

}  // namespace

LeagueHistoryRows BuildLeagueHistoryRows(const CLeague* league) {
  LeagueHistoryRows out;
  if (!league) return out;
  const int current = CurrentSeason();
  for (int season = current - 1; season >= kFirstHistorySeason; --season) {
    LeagueHistoryRow row;
    row.season = season;
    SeasonSums sums;
    for (CTeam* team : g_TeamList) {
      const CTeamHistoryEntry* entry = team ? team->GetHistoryEntry(static_cast<quint16>(season)) : nullptr;
      // The league stored in the entry decides, not the team's present one: a club that has
      // changed leagues counts where it played that season.
      if (!entry || entry->seasonLeague != league->id) continue;
      sums.Add(entry->seasonLine, EntryGames(*entry), entry->seasonAverageAttendance);
      if (entry->champion) {
        row.champion = team;
        row.championName = entry->seasonNickname.isEmpty()
                               ? entry->seasonName
                               : entry->seasonName + QLatin1Char(' ') + entry->seasonNickname;
      }
    }
    // Such a season is dropped even when an entry names its champion; that title is still counted
    // below.
    if (sums.games < 1) continue;
    sums.FillAverages(row);
    out.rows << row;
  }
  CTeam* playoffChampion = nullptr;
  // Put in front because the past seasons were gathered newest first. For a league that is not
  // full, playoffChampion stays null.
  if (league->isFullLeague) out.rows.prepend(CurrentLeagueRow(*league, playoffChampion));

  for (CTeam* team : g_TeamList) {
    if (!team) continue;
    // The running season's title comes from the playoffs and is added to those in the history
    // entries.
    int titles = team == playoffChampion ? 1 : 0;
    for (const CTeamHistoryEntry* entry : team->history)
      if (entry && entry->seasonLeague == league->id && entry->champion) ++titles;
    PlaceChampion(out.champions, team, titles);
  }
  return out;
}

TeamHistoryRows BuildTeamHistoryRows(CTeam* team) {
  TeamHistoryRows out;
  if (!team) return out;
  const int current = CurrentSeason();
  QList<TeamHistoryRow> rows;
  for (const CTeamHistoryEntry* entry : team->history) {
    // The running season gets its row from the live counters below; taking its entry too would
    // list and total it twice.
    if (!entry || entry->season >= current) continue;
    const quint16* c = entry->seasonCounters;
    TeamHistoryRow row;
    row.season = entry->season;
    row.league = entry->seasonLeague;
    // Extra-time and shootout wins are wins, while ties go with the other losses: 40 W, 3 OTW, 1
    // SOW, 30 L, 2 OTL, 1 SOL and 5 T give 44-30-8 in 82 games.
    row.wins = c[kWins] + c[kOtWins] + c[kSoWins];
    row.losses = c[kLosses];
    row.otherLosses = c[kOtLosses] + c[kSoLosses] + c[kTies];
    row.games = row.wins + row.losses + row.otherLosses;
    row.points = c[kPoints];
    row.place = c[kPlace];
    row.attendance = entry->seasonAverageAttendance;
    row.playoffs = entry->playoffs;
    row.champion = entry->champion;
    rows << row;
  }

  // The running season: the places of the team's group recomputed in its own league first.
  CLeague* league = GetLeagueByIndex(team->league);
  if (league) {
    // The smallest group the league has is ranked: division, else conference, else the whole
    // league. This must run before the place is read from the season line below.
    if (league->GetDivisionCount() > 0)
      league->CalculateStandings(-1, team->division, 0, false);
    else if (league->GetConferenceCount() > 0)
      league->CalculateStandings(team->conference, -1, 0, false);
    else
      league->CalculateStandings(-1, -1, 0, false);
  }
  const CTeamStatLine& line = team->seasonLine;
  TeamHistoryRow now;
  now.season = current;
  now.league = team->league;
  now.wins = line.Counter(kStatWins) + line.Counter(kStatOvertimeWins) + line.Counter(kStatShootoutWins);
  now.losses = line.Counter(kStatLosses);
  now.otherLosses = line.Counter(kStatOvertimeLosses) + line.Counter(kStatShootoutLosses) + line.Counter(kStatTies);
  now.games = now.wins + now.losses + now.otherLosses;
  now.points = line.Counter(kStatPoints);
  now.place = line.Counter(kStatPlace);
  now.attendance = team->GetAverageAttendance(false, true);
  // Without playoffs both flags stay false, even for the team that the league's history shows as
  // champion for leading the standings.
  if (const CTournament* playoffs = league ? league->GetPlayoffTournament(false) : nullptr) {
    now.playoffs = playoffs->HasTeam(team->id);
    now.champion = playoffs->GetFinalTeamId(false) == team->id;
  }
  rows << now;

  // The order of the history list is not relied on.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TeamHistoryRow& a, const TeamHistoryRow& b) { return a.season > b.season; });
  // Season, league and place are not summed and keep their defaults.
  TeamHistoryRow& t = out.totals;
  for (const TeamHistoryRow& row : rows) {
    t.games += row.games;
    t.wins += row.wins;
    t.losses += row.losses;
    t.otherLosses += row.otherLosses;
    t.points += row.points;
    t.attendance += row.attendance;
    out.playoffSeasons += row.playoffs ? 1 : 0;
    out.championships += row.champion ? 1 : 0;
  }
  // The running season's row is always present, so the divisor is at least 1.
  t.attendance /= rows.size();
  out.rows = rows;
  return out;
}
