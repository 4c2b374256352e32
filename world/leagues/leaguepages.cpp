// The online league's standings and schedule pages.
#include <QDir>
#include <QTextStream>

#include "world/leagues/league.h"
#include "world/players/profilepage.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
const char* const kIndent = "    ";

// Puts the text in as it stands, so callers must escape names first. The cell has no closing tag;
// HTML lets the next cell or row end it.
QString HeaderCell(const char* align, const QString& text) {
  return QStringLiteral("<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"%1\">%2\n").arg(QLatin1String(align), text);
}

// Takes ready attributes and ready markup: a team link must reach the page unescaped, so plain
// names are escaped by the caller.
QString DataCell(const char* attributes, const QString& text) {
  return QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" %1>%2\n").arg(QLatin1String(attributes), text);
}

// One standings table: the header row with `nameHeader` as its second cell, then a row per team.
void WriteStandingsTable(QTextStream& out, const QList<CTeam*>& teams, const QString& nameHeader,
                         const CLeague& league) {
  const CLeagueRules* rules = RulesOf(&league);
  // An overtime or shootout loss that earns no point is shown as an ordinary loss. Without rules
  // both kinds are.
  const bool overtimeLossIsLoss = !rules || rules->pointsLossOvertime == 0;
  const bool shootoutLossIsLoss = !rules || rules->pointsLossShootout == 0;
  out << "<TABLE BORDER=\"0\">\n";
  out << "<TR>" << HeaderCell("LEFT", QStringLiteral("Pos")) << nameHeader;
  // These ten headings must keep the order and number of `values` below, since nothing else ties a
  // number to its column.
  for (const char* column : {"GP", "W", "L", "T", "OTL", "PTS", "GF", "GA", "SW", "SL"})
    out << kIndent << HeaderCell("RIGHT", QLatin1String(column));
  int position = 0;
  for (const CTeam* team : teams) {
    // A null entry is skipped before the position is raised, so the numbering has no gap.
    if (!team) continue;
    const CTeamStatLine& line = team->seasonLine;
    const quint16 wins = line.Counter(kStatWins), losses = line.Counter(kStatLosses);
    const quint16 otWins = line.Counter(kStatOvertimeWins), otLosses = line.Counter(kStatOvertimeLosses);
    const quint16 soWins = line.Counter(kStatShootoutWins), soLosses = line.Counter(kStatShootoutLosses);
    const quint16 ties = line.Counter(kStatTies);
    // Games played is the sum of the seven result counters, which must therefore not overlap. The
    // W column likewise adds up regulation, overtime and shootout wins.
    const quint16 games = wins + losses + otWins + otLosses + soWins + soLosses + ties;
    // With 20 losses, 5 in overtime and 3 in shootouts, a league that gives a point for the
    // shootout loss alone shows 25. The OTL and SL columns still list their own counts.
    const quint16 shownLosses = losses + (overtimeLossIsLoss ? otLosses : 0) + (shootoutLossIsLoss ? soLosses : 0);
    const quint16 values[] = {games,
                              static_cast<quint16>(wins + otWins + soWins),
                              shownLosses,
                              ties,
                              otLosses,
                              line.Counter(kStatPoints),
                              line.Counter(kStatGoalsFor),
                              line.Counter(kStatGoalsAgainst),
                              soWins,
                              soLosses};
    // The position is simply the row number, so `teams` must arrive sorted; teams level on points
    // still get different positions.
    out << "<TR>" << DataCell("WIDTH=50", QString::number(++position));
    out << kIndent << DataCell("WIDTH=200", TeamPageLink(*team, league, "./"));
    for (const quint16 value : values) out << kIndent << DataCell("WIDTH=75 ALIGN=\"RIGHT\"", QString::number(value));
  }
  out << "</TABLE>\n";
}

// An index that finds no team leaves the cell empty, so the row keeps its columns.
QString TeamCellAt(quint16 index, const CLeague& league) {
  const CTeam* team = GetTeamByIndex(index);
  return team ? TeamPageLink(*team, league, "./") : QString();
}
}  // namespace

// Writes the standings with the finest grouping the league has: a table per named division, else
// per named conference, else one for the whole league. The page is built in memory and then
// written in one go.
void CLeague::WriteStandingsHtml(const QDir& folder) {
  QString page;
  QTextStream out(&page);
  out << PageHead(*this);
  out << "<H1>" << QStringLiteral("%1 Standings").arg(name).toHtmlEscaped() << "</H1>\n";
  out << LeagueNavigation(*this, false) << "\n<BR><BR>";
  QList<CTeam*> teams;
  if (CountDivisions() > 0) {
    for (int d = 0; d < kDivisionSlots; ++d) {
      // Walks all slots and skips the unnamed ones, so the named divisions need not fill the first
      // slots.
      if (GetDivisionName(d).isEmpty()) continue;
      // Refills `teams` for this table. The -1 leaves the conference open; the single table below
      // passes -1 for both.
      GetSortedStandings(teams, -1, d);
      WriteStandingsTable(out, teams,
                          QStringLiteral("    <TH ALIGN=\"LEFT\">%1\n").arg(GetDivisionName(d).toHtmlEscaped()), *this);
    }
  } else if (CountConferences() > 0) {
    for (int c = 0; c < kConferenceSlots; ++c) {
      if (GetConferenceName(c).isEmpty()) continue;
      GetSortedStandings(teams, c, -1);
      WriteStandingsTable(
          out, teams, QStringLiteral("    <TH ALIGN=\"LEFT\">%1\n").arg(GetConferenceName(c).toHtmlEscaped()), *this);
    }
  } else {
    GetSortedStandings(teams, -1, -1);
    WriteStandingsTable(out, teams, kIndent + HeaderCell("LEFT", QStringLiteral("Team")), *this);
  }
  out << "</BODY>\n</HTML>";
  // The stream must have handed over all its text before `page` is read.
  out.flush();
  WritePageFile(folder, StandingsPageFileName(*this), page);
}

// Lists the games in the order the schedule holds them, without sorting, and includes those not
// yet played.
void CLeague::WriteScheduleHtml(const QDir& folder) const {
  QString page;
  QTextStream out(&page);
  out << PageHead(*this);
  out << "<H1>" << QStringLiteral("%1 Schedule").arg(name).toHtmlEscaped() << "</H1>\n";
  out << LeagueNavigation(*this, false) << "\n\n<BR><BR>";
  out << "<TABLE BORDER=0>\n";
  out << "<TR>" << HeaderCell("LEFT", QStringLiteral("Date"));
  out << kIndent << HeaderCell("LEFT", QStringLiteral("Arena"));
  out << kIndent << HeaderCell("LEFT", QStringLiteral("Away"));
  out << kIndent << HeaderCell("LEFT", QStringLiteral("Home"));
  out << kIndent << HeaderCell("CENTER", QStringLiteral("Score"));
  for (const CGame* game : schedule) {
    if (!game) continue;
    // A game without an arena of its own is played in the home team's.
    const CTeam* home = GetTeamByIndex(game->homeTeam);
    // If the home team is missing too, the index is -1; the cell below stays empty when no arena
    // is found.
    const CArena* arena = GetArenaByIndex(game->arena >= 0 ? game->arena : home ? home->arena : -1);
    // The away goals come first, to match the order of the Away and Home columns.
    const QString score =
        game->played ? QStringLiteral("%1 - %2").arg(game->awayGoals).arg(game->homeGoals) : QStringLiteral(" - ");
    out << "<TR>" << DataCell("WIDTH=125", ConvertDateToNumericString(game->date).toHtmlEscaped());
    out << kIndent << DataCell("WIDTH=200", arena ? arena->name.toHtmlEscaped() : QString());
    out << kIndent << DataCell("WIDTH=200", TeamCellAt(game->awayTeam, *this));
    out << kIndent << DataCell("WIDTH=200", TeamCellAt(game->homeTeam, *this));
    out << kIndent << DataCell("WIDTH=50 ALIGN=\"CENTER\"", score);
  }
  out << "</TABLE>\n</BODY>\n</HTML>";
  out.flush();
  WritePageFile(folder, SchedulePageFileName(*this), page);
}
