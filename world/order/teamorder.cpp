/*
 * Comparison functions for sorting teams or their stat lines, each answering whether the first
 * argument belongs before the second. Season lines and history entries are first reduced to a
 * SeasonResults, and the keys then run through LargerFirst, where the first unequal one decides.
 * Equal teams give false in both directions, as a standard sort requires. Nothing here writes to a
 * team. Team pointers are dereferenced without a check, so a list to be sorted must hold no null.
 */
#include "world/order/teamorder.h"

#include <initializer_list>
#include <utility>

#include "world/leagues/league.h"
#include "world/order/ordering.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The result counters of a season, in the order of the stat line: wins, losses, overtime wins,
// overtime losses, shoot-out wins, shoot-out losses, ties.
struct SeasonResults {
  quint16 wins = 0;
  int allWins = 0;    // wins + overtime wins + shoot-out wins
  quint16 games = 0;  // the seven counters summed in 16 bits
  quint16 points = 0;

  // The cast matters: dividing the integers would turn every share below 1 into 0. For example, 40
  // wins of all kinds in 80 games give 0.5.
  double WinShare() const { return games == 0 ? 0.0 : static_cast<double>(allWins) / games; }
};

SeasonResults ResultsOf(const CTeamStatLine& line) {
  SeasonResults r;
  r.wins = line.Counter(kStatWins);
  r.allWins = line.Counter(kStatWins) + line.Counter(kStatOvertimeWins) + line.Counter(kStatShootoutWins);
  // Narrowed to 16 bits like the sum in HistoryResults, so both sources count games alike.
  r.games = static_cast<quint16>(line.Games());
  r.points = line.Counter(kStatPoints);
  return r;
}

int GoalDifference(const CTeamStatLine& line) {
  // Both sides become int first, so more goals against than for gives a negative number: 180 for
  // and 200 against is -20.
  return static_cast<int>(line.Counter(kStatGoalsFor)) - static_cast<int>(line.Counter(kStatGoalsAgainst));
}

// A history entry's counters: place, wins, losses, ties, overtime wins, overtime losses,
// shoot-out wins, shoot-out losses, points.
enum HistoryCounter { kWins = 1, kOvertimeWins = 4, kShootoutWins = 6, kShootoutLosses = 7, kPoints = 8 };

// The team's entry for last season (the world year - 1); the first such entry, or null.
const CTeamHistoryEntry* LastSeasonEntry(const CTeam& team) {
  const quint16 lastSeason = static_cast<quint16>(WorldDate().year() - 1);
  // Walked anew for each team in each comparison, so sorting by last season costs more with long
  // histories. Null entries are skipped.
  for (const CTeamHistoryEntry* entry : team.history)
    if (entry && static_cast<quint16>(entry->season) == lastSeason) return entry;
  return nullptr;
}

// Fills the same struct as ResultsOf, so WinShare works for a past season too. No goals are read
// here, which is why the last-season orders stop at wins.
SeasonResults HistoryResults(const CTeamHistoryEntry& entry) {
  const quint16* c = entry.seasonCounters;
  SeasonResults r;
  r.wins = c[kWins];
  r.allWins = c[kWins] + c[kOvertimeWins] + c[kShootoutWins];
  // Runs over indexes 1 to 7 only: the place at 0 and the points at 8 are not games.
  for (int i = kWins; i <= kShootoutLosses; ++i) r.games = static_cast<quint16>(r.games + c[i]);
  r.points = c[kPoints];
  return r;
}

// Teams that have the key before those that have none; two without it are equal.
template <class Key, class Compare>
bool PresentFirst(const Key* a, const Key* b, Compare compare) {
  // Testing a first makes two missing keys give false both ways. With the tests swapped, each
  // would come before the other.
  if (!a) return false;
  if (!b) return true;
  return compare(*a, *b);
}

// The league of the team's first parent team, with that parent.
struct ParentLeague {
  const CTeam* parent = nullptr;
  // Null whenever parent is null, so a non-null league also vouches for the parent.
  const CLeague* league = nullptr;
};
ParentLeague ParentLeagueOf(const CTeam& team) {
  ParentLeague p;
  // Only the first parent slot counts; further parents have no influence on the order.
  p.parent = GetTeamByIndex(team.parentTeams[0]);
  p.league = p.parent ? GetLeagueByIndex(p.parent->league) : nullptr;
  return p;
}

// Larger first over a list of keys; all equal gives false.
template <class T>
bool LargerFirst(std::initializer_list<std::pair<T, T>> keys) {
  for (const auto& k : keys) {
    // Each pair holds a's value, then b's. Passing them swapped to NumberBefore is what puts the
    // larger one first.
    if (NumberBefore(k.second, k.first)) return true;
    // Stops a later key from overruling an earlier one. With points 90 against 95 and wins 40
    // against 38, the points already say false; going on to the wins would say true, and each team
    // would then come before the other.
    if (NumberBefore(k.first, k.second)) return false;
  }
  return false;
}

}  // namespace

bool SortTeamsByName(const CTeam* a, const CTeam* b) { return TeamNameBefore(*a, *b); }

bool SortTeamsBySortTextThenName(const CTeam* a, const CTeam* b) {
  if (a->sortText != b->sortText) return a->sortText < b->sortText;
  return TeamNameBefore(*a, *b);
}

// For this and the other single-key orders, equal values are ties: std::sort may leave them in any
// order, while std::stable_sort keeps the order they had.
bool SortTeamsBySortValueAsc(const CTeam* a, const CTeam* b) { return a->sortValue < b->sortValue; }
bool SortTeamsBySortValueDesc(const CTeam* a, const CTeam* b) { return a->sortValue > b->sortValue; }
bool SortTeamsByStatValueAsc(const CTeam* a, const CTeam* b) { return NumberBefore(a->statValue, b->statValue); }
bool SortTeamsByStatValueDesc(const CTeam* a, const CTeam* b) { return NumberBefore(b->statValue, a->statValue); }
bool SortTeamsBySecondSortValueAsc(const CTeam* a, const CTeam* b) { return a->secondSortValue < b->secondSortValue; }

bool SortTeamsByStatValueBetweenGroupsAsc(const CTeam* a, const CTeam* b) {
  // Leaving teams of one group unordered would be no ordering at all (a sort could run off the
  // list); ordering them too keeps every two groups in rising quality.
  if (NumberBefore(a->statValue, b->statValue)) return true;
  if (NumberBefore(b->statValue, a->statValue)) return false;
  // Reached only with equal statValue, so of two teams at 0.7 the one from group 1 comes before
  // the one from group 2.
  return a->secondSortValue < b->secondSortValue;
}

bool SortTeamsByPlacementAsc(const CTeam* a, const CTeam* b) {
  return a->seasonLine.Counter(kStatPlace) < b->seasonLine.Counter(kStatPlace);
}

bool SortTeamsByParentLeagueQualityDesc(const CTeam* a, const CTeam* b) {
  const ParentLeague pa = ParentLeagueOf(*a);
  const ParentLeague pb = ParentLeagueOf(*b);
  // Same order of tests as in PresentFirst: two teams without a parent league are equal, and one
  // without goes after one with.
  if (!pa.league) return false;
  if (!pb.league) return true;
  if (NumberBefore(pb.league->prestige, pa.league->prestige)) return true;
  if (NumberBefore(pa.league->prestige, pb.league->prestige)) return false;
  // Both leagues were found through a parent, so neither parent is null here. The 64-bit key type
  // takes the three figures in one list.
  return LargerFirst<qint64>({{pa.parent->GetAttendanceBase(), pb.parent->GetAttendanceBase()},
                              {pa.parent->fans, pb.parent->fans},
                              {pa.parent->payrollBudget, pb.parent->payrollBudget}});
}

bool SortLinesByPointsDesc(const CTeamStatLine& a, const CTeamStatLine& b) {
  const SeasonResults ra = ResultsOf(a);
  const SeasonResults rb = ResultsOf(b);
  // The wins compared here leave out overtime and shoot-out wins, which have counters of their
  // own. At 95 points each, 40 such wins go before 38 whatever was won in overtime.
  return LargerFirst<int>({{ra.points, rb.points}, {ra.wins, rb.wins}, {GoalDifference(a), GoalDifference(b)}});
}

bool SortLinesByWinPctDesc(const CTeamStatLine& a, const CTeamStatLine& b) {
  const SeasonResults ra = ResultsOf(a);
  const SeasonResults rb = ResultsOf(b);
  // The share counts wins of every kind, the next key only the plain ones. In 80 games, 30 wins
  // plus 10 in overtime and 38 plus 2 both give 0.5, and the team with 38 goes first.
  if (NumberBefore(rb.WinShare(), ra.WinShare())) return true;
  if (NumberBefore(ra.WinShare(), rb.WinShare())) return false;
  return LargerFirst<int>({{ra.wins, rb.wins}, {GoalDifference(a), GoalDifference(b)}});
}

bool SortTeamsByPointsDesc(const CTeam* a, const CTeam* b) {
  // Goes through the line order, so a table of teams and a table of loose lines rank the same
  // figures alike.
  return SortLinesByPointsDesc(a->seasonLine, b->seasonLine);
}

bool SortTeamsByWinPctDesc(const CTeam* a, const CTeam* b) {
  return SortLinesByWinPctDesc(a->seasonLine, b->seasonLine);
}

bool SortTeamsByLastSeasonPointsDesc(const CTeam* a, const CTeam* b) {
  // The lambda runs only when both teams have an entry; PresentFirst settles the other cases.
  return PresentFirst(LastSeasonEntry(*a), LastSeasonEntry(*b),
                      [](const CTeamHistoryEntry& ea, const CTeamHistoryEntry& eb) {
                        const SeasonResults ra = HistoryResults(ea);
                        const SeasonResults rb = HistoryResults(eb);
                        return LargerFirst<int>({{ra.points, rb.points}, {ra.wins, rb.wins}});
                      });
}

bool SortTeamsByLastSeasonWinPctDesc(const CTeam* a, const CTeam* b) {
  return PresentFirst(LastSeasonEntry(*a), LastSeasonEntry(*b),
                      [](const CTeamHistoryEntry& ea, const CTeamHistoryEntry& eb) {
                        const SeasonResults ra = HistoryResults(ea);
                        const SeasonResults rb = HistoryResults(eb);
                        // The shares are doubles and so are compared apart from the whole-number
                        // wins that break a tie.
                        if (NumberBefore(rb.WinShare(), ra.WinShare())) return true;
                        if (NumberBefore(ra.WinShare(), rb.WinShare())) return false;
                        return ra.wins > rb.wins;
                      });
}

bool SortTeamsByTotalsPointsDesc(const CTeam* a, const CTeam* b) {
  const CTeamStatLine& ta = a->statTotals;
  const CTeamStatLine& tb = b->statTotals;
  const auto difference = [](const CTeamStatLine& t) {
    return int(t.Counter(kStatGoalsFor)) - int(t.Counter(kStatGoalsAgainst));
  };
  // Goals for matter only when the difference is equal too: 50 to 40 and 45 to 35 are both +10,
  // and the team with 50 goes first.
  return LargerFirst<int>({{ta.Counter(kStatPoints), tb.Counter(kStatPoints)},
                           {ta.Counter(kStatWins), tb.Counter(kStatWins)},
                           {difference(ta), difference(tb)},
                           {ta.Counter(kStatGoalsFor), tb.Counter(kStatGoalsFor)}});
}
