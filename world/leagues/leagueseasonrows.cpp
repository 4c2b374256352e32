// One season of a league as a team-statistics summary.
#include "world/leagues/leagueseasonrows.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr int kFirstChoiceSeason = 1947;

// Without a world state the running season is 0, so LeagueSeasonChoices then offers just that 0.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

// The games are left to the caller, because they come from different places for a live line and a
// stored one.
void TakeCounters(LeagueSeasonRow& row, const CTeamStatLine& line) {
  row.goalsFor = line.Counter(kStatGoalsFor);
  row.goalsAgainst = line.Counter(kStatGoalsAgainst);
  row.penaltyMinutes = line.Counter(kStatPenaltyMinutes);
  row.powerPlayGoals = line.Counter(kStatPowerPlayGoals);
  row.powerPlayGoalsAgainst = line.Counter(kStatPowerPlayGoalsAgainst);
  row.powerPlayChances = line.Counter(kStatPowerPlayChances);
  row.shortHandedGoals = line.Counter(kStatShortHandedGoals);
  row.shortHandedGoalsAgainst = line.Counter(kStatShortHandedGoalsAgainst);
  row.timesShortHanded = line.Counter(kStatTimesShortHanded);
}

// An entry's games from its result counters (W, L, T, OTW, OTL, SOW, SOL): its stored season
// line keeps only the first nine counters.
int EntryGames(const CTeamHistoryEntry& entry) {
  int games = 0;
  // Counter 0 is not a result and is skipped. For example 40 + 30 + 0 + 5 + 3 + 2 + 2 gives 82
  // games.
  for (int c = 1; c <= 7; ++c) games += entry.seasonCounters[c];
  return games;
}

// The percentages are summed apart from the counters, because their mean weighs each team equally.
// A row without chances adds nothing but still counts in the mean: one row at 20 and one without
// chances give a mean of 10.
void AddToTotals(LeagueSeasonRows& out, const LeagueSeasonRow& row) {
  LeagueSeasonRow& t = out.totals;
  t.games += row.games;
  t.goalsFor += row.goalsFor;
  t.goalsAgainst += row.goalsAgainst;
  t.penaltyMinutes += row.penaltyMinutes;
  t.powerPlayGoals += row.powerPlayGoals;
  t.powerPlayGoalsAgainst += row.powerPlayGoalsAgainst;
  t.powerPlayChances += row.powerPlayChances;
  t.shortHandedGoals += row.shortHandedGoals;
  t.shortHandedGoalsAgainst += row.shortHandedGoalsAgainst;
  t.timesShortHanded += row.timesShortHanded;
  if (row.HasPowerPlay()) out.powerPlayPercentSum += row.PowerPlayPercent();
  if (row.HasPenaltyKill()) out.penaltyKillPercentSum += row.PenaltyKillPercent();
  out.rows << row;
}

}  // namespace

LeagueSeasonRows BuildLeagueSeasonRows(const CLeague* league, int season) {
  LeagueSeasonRows out;
  if (!league) return out;
  const bool running = season == CurrentSeason();
  for (CTeam* team : g_TeamList) {
    if (!team) continue;
    LeagueSeasonRow row;
    row.team = team;
    if (running) {
      if (!team->active || team->league != league->id) continue;
      row.name = team->GetFullName(-1);
      row.abbreviation = team->abbreviation;
      row.games = team->seasonLine.Games();
      TakeCounters(row, team->seasonLine);
    } else {
      // The sign is tested before the cast, since a negative season would wrap to a large unsigned
      // year.
      const CTeamHistoryEntry* entry = season >= 0 ? team->GetHistoryEntry(static_cast<quint16>(season)) : nullptr;
      if (!entry || entry->seasonLeague != league->id) continue;
      row.name = entry->seasonName + QLatin1Char(' ') + entry->seasonNickname;
      row.abbreviation = entry->seasonAbbreviation;
      row.games = EntryGames(*entry);
      TakeCounters(row, entry->seasonLine);
      if (entry->champion) out.champion = team;
    }
    AddToTotals(out, row);
  }
  // A running season has no champion flag to read in the loop above, so the playoffs' final is
  // asked; without playoffs the champion stays null.
  if (running)
    if (const CTournament* playoffs = league->GetSeasonTournament(season))
      out.champion = GetTeamByIndex(playoffs->GetFinalTeamId(false));
  return out;
}

QList<int> LeagueSeasonChoices(const CLeague* league) {
  QList<int> seasons;
  const int current = CurrentSeason();
  if (league) {
    // The stored row count is capped by the whole rows the flat table really holds, so the reads
    // below stay inside it: a count of 10 over data for 7 rows reads 7.
    const int rows =
        qMin<int>(league->structureHistoryRows, league->structureHistory.size() / CLeague::kStructureHistoryRowSize);
    for (int r = 0; r < rows; ++r) {
      const int year = league->structureHistory.at(r * CLeague::kStructureHistoryRowSize);
      // The table may name a year more than once, and the running season is kept out here because
      // it is added once after the sort. Being larger than the rest, it keeps the list ascending.
      if (year >= kFirstChoiceSeason && year < current && !seasons.contains(year)) seasons << year;
    }
  }
  std::sort(seasons.begin(), seasons.end());
  seasons << current;
  return seasons;
}
