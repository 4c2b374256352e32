/*
 * Turns the raw records of a staff member into display rows without changing him. StaffCareerRows
 * labels a row per competition, and AppendRow collects the matching season records, sums them
 * through AddUp and drops the row if no games result. StaffJobRows cuts the flat job history into
 * groups of kJobHistoryFields numbers and reads one job from each.
 */
#include "world/staff/staffcareer.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

void AddUp(StaffCareerRow& row, const QList<CoachRecordLine*>& records) {
  // The sum is computed as int and cut back to 16 bits, so it wraps: 65535 plus 1 becomes 0.
  const auto plus = [](quint16& sum, quint16 value) { sum = static_cast<quint16>(sum + value); };
  for (const CoachRecordLine* line : records) {
    plus(row.games, line->games);
    plus(row.wins, line->wins);
    plus(row.losses, line->losses);
    plus(row.ties, line->ties);
    plus(row.overtimeLosses, line->overtimeLosses);
    plus(row.points, line->points);
    plus(row.titles, line->title ? 1 : 0);
    plus(row.awards, line->award ? 1 : 0);
    plus(row.dismissals, line->dismissed ? 1 : 0);
    plus(row.gmScore, line->gmScore);
    plus(row.coachScore, line->coachScore);
  }
}

// The row of the records of that league (-1 any) and tournament (-1 any); no row without games.
bool AppendRow(QList<StaffCareerRow>& rows, const CPersonal& staff, quint16 recordType, qint32 league,
               qint32 tournament, StaffCareerRow row) {
  QList<CoachRecordLine*> records;
  staff.GetSeasonRecords(records, league, recordType, tournament);
  AddUp(row, records);
  // Only games decide: a record with a title or a dismissal but no games yields no row.
  if (row.games == 0) return false;
  rows.append(row);
  return true;
}

// Negative parts are caught first because QDate accepts negative years as years BC, so a stored -1
// could otherwise pass as a real date.
QDate EntryDate(int year, int month, int day) {
  if (year < 0 || month < 0 || day < 0) return QDate();
  return QDate(year, month, day);
}

}  // namespace

QList<StaffCareerRow> StaffCareerRows(const CPersonal& staff, quint16 recordType) {
  QList<StaffCareerRow> rows;
  if (recordType == kRecordPlayoffs) {
    for (const CTournament* tournament : qAsConst(g_TournamentList)) {
      if (!tournament) continue;
      StaffCareerRow row;
      row.name = tournament->GetName();
      AppendRow(rows, staff, recordType, -1, tournament->id, row);
    }
  } else {
    for (const CLeague* league : qAsConst(g_LeagueList)) {
      if (!league || !league->isFullLeague) continue;
      StaffCareerRow row;
      row.name = league->name;
      row.league = league->id;
      AppendRow(rows, staff, recordType, league->id, -1, row);
    }
  }
  // Sorting comes before the total is appended; the total has at least as many games as a single
  // row and would otherwise move to the top.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const StaffCareerRow& a, const StaffCareerRow& b) { return a.games > b.games; });
  StaffCareerRow total;
  total.total = true;
  AppendRow(rows, staff, recordType, -1, -1, total);
  return rows;
}

QList<StaffJobRow> StaffJobRows(const CPersonal& staff, int season) {
  QList<StaffJobRow> rows;
  // Whole entries only: with 20 numbers stored and 8 fields an entry, 20 / 8 gives 2, and the 4
  // left over are ignored even if the count says 3.
  const int entries = qMin<int>(staff.jobHistoryCount, staff.jobHistory.size() / kJobHistoryFields);
  for (int entry = 0; entry < entries; ++entry) {
    const QList<qint32> v = staff.jobHistory.mid(entry * kJobHistoryFields, kJobHistoryFields);
    StaffJobRow row;
    row.team = v[0];
    row.salary = v[1];
    row.start = EntryDate(v[2], v[3], v[4]);
    row.end = EntryDate(v[5], v[6], v[7]);
    if (const CTeam* team = GetTeamByIndex(row.team)) {
      // A team may have changed league since, so an earlier start year is looked up in its
      // history; a job begun this season uses the present league.
      const int league = v[2] < season ? team->GetHistoryLeague(static_cast<quint16>(v[2])) : team->league;
      row.league = GetLeagueByIndex(league) ? league : -1;
    }
    rows.append(row);
  }
  return rows;
}
