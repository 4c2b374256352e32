// The standings of one season of a league.
#include "world/leagues/seasonstandings.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr quint16 kNoSlot = 9999;
// A row holds the season in cell 0, the conference slots from cell 1 and the division slots right
// after them. A slot's value is an entry index in the matching name history, or kNoSlot when the
// slot had no name.
constexpr int kRowSize = CLeague::kStructureHistoryRowSize;
constexpr int kFirstConferenceSlot = 1;
constexpr int kFirstDivisionSlot = 1 + CLeague::kConferenceSlots;

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

// The first row of the league's season table for the season; null without one.
const quint16* SeasonRow(const CLeague& league, int season) {
  // The smaller of the stored count and the rows the data can fill, so a count ahead of the data
  // cannot read past its end: a count of 5 with data for 3 rows searches 3.
  const int rows = qMin<int>(league.structureHistoryRows, league.structureHistory.size() / kRowSize);
  for (int r = 0; r < rows; ++r) {
    const quint16* row = league.structureHistory.constData() + r * kRowSize;
    if (row[0] == season) return row;
  }
  return nullptr;
}

// The name of entry `code` in a history of (name, second text) pairs; empty outside it.
QString HistoryName(const QVector<QString>& history, int code) { return history.value(2 * code); }

StandingsRecord LiveRecord(const CTeam& team) {
  const CTeamStatLine& l = team.seasonLine;
  StandingsRecord r;
  r.wins = l.Counter(kStatWins);
  r.losses = l.Counter(kStatLosses);
  r.ties = l.Counter(kStatTies);
  r.overtimeWins = l.Counter(kStatOvertimeWins);
  r.overtimeLosses = l.Counter(kStatOvertimeLosses);
  r.shootoutWins = l.Counter(kStatShootoutWins);
  r.shootoutLosses = l.Counter(kStatShootoutLosses);
  r.points = l.Counter(kStatPoints);
  r.goalsFor = l.Counter(kStatGoalsFor);
  r.goalsAgainst = l.Counter(kStatGoalsAgainst);
  return r;
}

// Entry counters: place, W, L, T, OTW, OTL, SOW, SOL, points; goals from its season line.
StandingsRecord EntryRecord(const CTeamHistoryEntry& e) {
  // Cell 0, the stored place, is passed over, because Number gives places anew from the ranked
  // order.
  const quint16* c = e.seasonCounters;
  StandingsRecord r;
  r.wins = c[1];
  r.losses = c[2];
  r.ties = c[3];
  r.overtimeWins = c[4];
  r.overtimeLosses = c[5];
  r.shootoutWins = c[6];
  r.shootoutLosses = c[7];
  r.points = c[8];
  r.goalsFor = e.seasonLine.Counter(kStatGoalsFor);
  r.goalsAgainst = e.seasonLine.Counter(kStatGoalsAgainst);
  return r;
}

// Places are plain row numbers, so the rows must already be in their final order; teams level on
// every key still get different places.
void Number(SeasonStandingsGroup& group) {
  for (int i = 0; i < group.rows.size(); ++i) group.rows[i].place = i + 1;
}

SeasonStandingsRow LiveRow(CTeam* team) {
  SeasonStandingsRow row;
  row.team = team;
  row.name = team->GetFullName(-1);
  row.record = LiveRecord(*team);
  return row;
}

// The past season's entries of the league, with `keep` choosing among them.
template <class Keep>
QList<SeasonStandingsRow> PastRows(const CLeague& league, int season, Keep keep) {
  QList<SeasonStandingsRow> rows;
  // The season is narrowed to 16 unsigned bits below, where -1 would turn into 65535 and be looked
  // up as a real season.
  if (season < 0) return rows;
  // The active flag is not tested: a team that has since stopped playing still belongs in the
  // table of a season it has an entry for.
  for (CTeam* team : g_TeamList) {
    const CTeamHistoryEntry* e = team ? team->GetHistoryEntry(static_cast<quint16>(season)) : nullptr;
    // The league is the one stored in the entry, so a team that has changed leagues stays in the
    // old league's past tables.
    if (!e || e->seasonLeague != league.id || !keep(*e)) continue;
    SeasonStandingsRow row;
    row.team = team;
    row.name = e->seasonName + QLatin1Char(' ') + e->seasonNickname;
    if (e->champion)
      row.name += QStringLiteral(" (C)");
    else if (e->playoffs)
      row.name += QStringLiteral(" (P)");
    row.record = EntryRecord(*e);
    rows << row;
  }
  return rows;
}

// One rule for every past view: win share or points, then wins, then goal difference.
void RankPast(QList<SeasonStandingsRow>& rows, const CLeague& league) {
  const CLeagueRules* rules = RulesOf(&league);
  const bool byShare = rules && rules->RanksByWinPercentage();
  // The default flags will do here, since Games and Wins do not depend on which losses earn a
  // point.
  const LossColumns columns;
  std::stable_sort(rows.begin(), rows.end(), [&](const SeasonStandingsRow& a, const SeasonStandingsRow& b) {
    const StandingsRecord& ra = a.record;
    const StandingsRecord& rb = b.record;
    if (byShare) {
      const int ga = columns.Games(ra), gb = columns.Games(rb);
      // a.wins / ga against b.wins / gb, compared exactly (no games: 0)
      const qint64 lhs = ga > 0 ? qint64(columns.Wins(ra)) * qMax(gb, 1) : 0;
      // Cross-multiplying avoids rounding: 30 wins in 60 games against 20 in 38 compares 30 * 38 =
      // 1140 with 20 * 60 = 1200, so the second team ranks higher. The qMax keeps a team's wins
      // from being multiplied by 0 when the other has not played: 5 wins against no games compares
      // 5 with 0.
      const qint64 rhs = gb > 0 ? qint64(columns.Wins(rb)) * qMax(ga, 1) : 0;
      if (lhs != rhs) return lhs > rhs;
    } else if (ra.points != rb.points) {
      return ra.points > rb.points;
    }
    if (columns.Wins(ra) != columns.Wins(rb)) return columns.Wins(ra) > columns.Wins(rb);
    // Teams equal here too compare false both ways, and the stable sort leaves them in team-list
    // order.
    return ra.goalsFor - ra.goalsAgainst > rb.goalsFor - rb.goalsAgainst;
  });
}

QList<SeasonStandingsGroup> PastGroups(const CLeague& league, int season, StandingsView view) {
  QList<SeasonStandingsGroup> groups;
  // The league view is built from the history entries alone, so it works for a season without a
  // row in the season table; the other two views need the row and return no groups without it.
  if (view == StandingsView::kLeague) {
    SeasonStandingsGroup group{league.name, PastRows(league, season, [](const CTeamHistoryEntry&) { return true; })};
    RankPast(group.rows, league);
    groups << group;
    return groups;
  }
  const quint16* row = SeasonRow(league, season);
  if (!row) return groups;
  const bool divisions = view == StandingsView::kDivision;
  const int first = divisions ? kFirstDivisionSlot : kFirstConferenceSlot;
  const int slotCount = divisions ? CLeague::kDivisionSlots : CLeague::kConferenceSlots;
  for (int slot = first; slot < first + slotCount; ++slot) {
    const int code = row[slot];
    if (code == kNoSlot) continue;
    SeasonStandingsGroup group;
    group.name = HistoryName(divisions ? league.divisionNameHistory : league.conferenceNameHistory, code);
    // Entries and row cells hold indexes into the same name history, so they compare directly. A
    // named slot keeps its group even when no entry matches.
    group.rows = PastRows(league, season, [&](const CTeamHistoryEntry& e) {
      return (divisions ? e.seasonDivision : e.seasonConference) == code;
    });
    RankPast(group.rows, league);
    groups << group;
  }
  return groups;
}

QList<SeasonStandingsGroup> RunningGroups(CLeague& league, StandingsView view) {
  QList<SeasonStandingsGroup> groups;
  if (view == StandingsView::kLeague) {
    SeasonStandingsGroup group{league.name, {}};
    QList<CTeam*> teams;
    for (CTeam* team : g_TeamList)
      if (team && team->active && team->league == league.id) teams << team;
    const CLeagueRules* rules = RulesOf(&league);
    // This view sorts a local list and leaves the places stored in the teams as they are, unlike
    // the grouped views below.
    std::stable_sort(teams.begin(), teams.end(),
                     rules && rules->RanksByWinPercentage() ? SortTeamsByWinPctDesc : SortTeamsByPointsDesc);
    for (CTeam* team : qAsConst(teams)) group.rows << LiveRow(team);
    groups << group;
    return groups;
  }
  const bool divisions = view == StandingsView::kDivision;
  const int slotCount = divisions ? CLeague::kDivisionSlots : CLeague::kConferenceSlots;
  for (int index = 0; index < slotCount; ++index) {
    const QString name = divisions ? league.GetDivisionName(index) : league.GetConferenceName(index);
    // The index stays the slot number when an unnamed slot is skipped, so it still matches the
    // teams' own conference and division numbers.
    if (name.isEmpty()) continue;
    SeasonStandingsGroup group{name, {}};
    QList<CTeam*> teams;
    // The -1 leaves the other grouping unrestricted. The call refills the list and also overwrites
    // the place in each matching team's season line, so building this view changes the teams.
    league.GetSortedStandings(teams, divisions ? -1 : index, divisions ? index : -1);
    for (CTeam* team : qAsConst(teams))
      if (team) group.rows << LiveRow(team);
    groups << group;
  }
  return groups;
}

}  // namespace

// With points for an overtime loss but none for a shootout loss, a record of 3 losses, 2 overtime
// losses, 1 shootout loss and no ties shows 3 + 1 = 4 in L and 2 in the sixth column.
LossColumns LossColumnsOf(const CLeague* league) {
  LossColumns columns;
  if (const CLeagueRules* rules = RulesOf(league)) {
    columns.overtimeEarns = rules->pointsLossOvertime > 0;
    columns.shootoutEarns = rules->pointsLossShootout > 0;
  }
  return columns;
}

StandingsView StandingsViews::Shown(StandingsView asked) const {
  // The order of the two tests matters: a division view turned into a conference view here can
  // fall on to the league view in the next line.
  if (asked == StandingsView::kDivision && !divisions) asked = StandingsView::kConference;
  if (asked == StandingsView::kConference && !conferences) asked = StandingsView::kLeague;
  return asked;
}

StandingsViews SeasonStandingsViews(const CLeague* league, int season) {
  StandingsViews views;
  const quint16* row = league ? SeasonRow(*league, season) : nullptr;
  // Without a row both flags stay false, and Shown then answers the league view whatever was
  // asked.
  if (row) {
    views.divisions = row[kFirstDivisionSlot] != kNoSlot;
    views.conferences = row[kFirstConferenceSlot] != kNoSlot;
  }
  return views;
}

QList<SeasonStandingsGroup> BuildSeasonStandings(CLeague* league, int season, StandingsView view) {
  QList<SeasonStandingsGroup> groups;
  if (!league) return groups;
  // The live season lines hold one season only: CLeague::RecordSeasonHistory copies them into the
  // history entries and then clears them, so any other season has to come from the entries.
  groups = season == CurrentSeason() ? RunningGroups(*league, view) : PastGroups(*league, season, view);
  for (SeasonStandingsGroup& group : groups) Number(group);
  return groups;
}
