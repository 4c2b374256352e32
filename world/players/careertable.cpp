/*
 * Turns a player's season lines for one competition into the ordered rows of his career table. One
 * pass over the sorted lines makes the season rows and subtotals while it also adds up the sums
 * per league or tournament and for the career; those sums become rows after the pass. The skater
 * and goalie functions fetch the lines and differ only in which lines take part and how they
 * group.
 */
#include "world/players/careertable.h"

#include <algorithm>

#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/store/worldlists.h"

namespace {

template <class Line, class Totals>
QList<CareerRow<Totals>> BuildCareerRows(QList<Line*> lines, int competition, bool skipNoGames, CareerGrouping grouping,
                                         bool groupOnlyKnownLeagues) {
  using Row = CareerRow<Totals>;
  // A copy of the player's list: the saved order stays as it is.
  std::stable_sort(lines.begin(), lines.end(), [](const Line* a, const Line* b) {
    // Grouping compares a line only with the one before it, so the lines of a season must stand
    // together.
    return a->season != b->season ? a->season < b->season : a->order < b->order;
  });
  const bool byTournament = competition == kStatPlayoffs;
  QList<Row> rows;
  // Copies of the lines, not pointers: later lines are added into them, which must not change the
  // player's own records.
  QList<Line> perLeague;
  QList<const Line*> group;
  const Line* previous = nullptr;
  Totals career;

  auto emitSubtotal = [&](bool byNextLine) {
    Row row;
    row.kind = CareerRowKind::kSubtotal;
    for (const Line* line : qAsConst(group)) row.values.Add(*line);
    // Relies on previous still being the group's last line, so it must run before previous moves
    // on.
    row.season = previous->season;
    row.league = previous->league;
    row.closedByNextLine = byNextLine;
    rows << row;
  };

  for (const Line* line : qAsConst(lines)) {
    // A skipped line does not become previous either, so the lines on both sides of it can still
    // form a group.
    if (!line || (skipNoGames && line->gamesPlayed == 0)) continue;
    const qint32 key = byTournament ? line->tournament : qint32(line->league);
    auto same = std::find_if(perLeague.begin(), perLeague.end(), [&](const Line& entry) {
      return (byTournament ? entry.tournament : qint32(entry.league)) == key;
    });
    if (same != perLeague.end())
      same->Add(*line);
    else
      perLeague << *line;

    const bool joins =
        previous && previous->season == line->season &&
        (grouping == CareerGrouping::kSeason ||
         (previous->league == line->league && (!groupOnlyKnownLeagues || line->league < g_LeagueList.size())));
    if (joins) {
      // A group starts only with its second line and then takes in the first as well, so a season
      // of one line gets no subtotal.
      if (group.isEmpty()) group << previous;
      group << line;
    } else {
      // Comes before the row of the current line, so the subtotal stands directly under its own
      // season.
      if (!group.isEmpty()) emitSubtotal(true);
      group.clear();
    }

    Row row;
    row.values.Add(*line);
    // Added before the team is checked, so a line that gives no season row still counts in the
    // total.
    career.AddSeasonLine(row.values);
    if (line->team < g_TeamList.size()) {
      row.season = line->season;
      row.team = line->team;
      row.league = line->league;
      row.tournament = line->tournament;
      rows << row;
    }
    previous = line;
  }
  // No later line closes a group that lasts to the end of the career.
  if (!group.isEmpty()) emitSubtotal(false);

  bool first = true;
  for (const Line& entry : qAsConst(perLeague)) {
    const bool exists =
        byTournament ? GetTournamentByIndex(entry.tournament) != nullptr : GetLeagueByIndex(entry.league) != nullptr;
    if (first && exists) rows << Row{CareerRowKind::kBlank, 0, -1, -1, -1, false, Totals()};
    // Cleared even when the first entry does not exist, so only that entry can bring the blank
    // row.
    first = false;
    if (!exists) continue;
    Row row;
    row.kind = byTournament ? CareerRowKind::kTournament : CareerRowKind::kLeague;
    row.league = entry.league;
    row.tournament = entry.tournament;
    row.values.Add(entry);
    rows << row;
  }
  Row total;
  total.kind = CareerRowKind::kTotal;
  total.values = career;
  // Added even when there were no lines, so the result is never empty.
  rows << total;
  return rows;
}

}  // namespace

QList<SkaterCareerRow> BuildSkaterCareerRows(const CPlayer& player, int competition, bool skipNoGames,
                                             CareerGrouping grouping) {
  QList<CSkaterStatLine*> lines;
  player.GetSkaterSeasonLines(lines, 0, -1, -1, competition, -1);
  return BuildCareerRows<CSkaterStatLine, CSkaterStatTotals>(lines, competition, skipNoGames, grouping, true);
}

QList<GoalieCareerRow> BuildGoalieCareerRows(const CPlayer& player, int competition, CareerGrouping grouping) {
  QList<CGoalieStatLine*> lines;
  player.GetGoalieSeasonLines(lines, 0, -1, -1, competition, -1);
  // Lines without games are kept, and the league index is not checked when grouping.
  return BuildCareerRows<CGoalieStatLine, CGoalieStatTotals>(lines, competition, false, grouping, false);
}
