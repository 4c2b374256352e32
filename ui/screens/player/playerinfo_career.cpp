// Page 5 of the player profile: the career table of one competition in three column sets for
// skaters and one for goalies.
#include <QLabel>
#include <QVariant>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/careertable.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Whole minutes, a started minute counted.
int MinutesRoundedUp(qint32 seconds) { return seconds / 60 + (seconds % 60 > 0 ? 1 : 0); }

// With no games the sum itself is written, so nothing is divided by zero. A sum of 412.0 over 5
// games gives 82.4, which is handed on with 0 as the number of decimals.
QString AverageScoreText(double sum, int games) { return ConvertDoubleToString(0, games > 0 ? sum / games : sum); }

using SkaterValue = QVariant (*)(const CSkaterStatTotals&);

// One statistics column of a skater set.
struct SkaterCareerColumn {
  const char* label;
  int width;
  // A plain function pointer, so a column's lambda can't capture anything; what it shows must come
  // from the totals passed in.
  SkaterValue value;
};

// A skater column set: its four key columns, then the statistics.
struct SkaterCareerSet {
  // These fill columns 0 to 3. FillCareerPage writes the first statistic to column 4, so a fifth
  // key column would shift that offset too.
  const char* keyLabels[4];
  // A negative width, as for the team column, makes that column stretch.
  int keyWidths[4];
  bool basic;  // ages in the year of the season, league links on closed subtotals, lines without games left out
  QList<SkaterCareerColumn> columns;
};

// Indexed by careerTableSet, so the order of the sets matters. With the four key columns they come
// to 15, 13 and 10 columns. Each header sits beside the function that fills it, so a column can be
// moved or added here without touching the fill loop.
const SkaterCareerSet kSkaterCareerSets[3] = {
    {{"YEAR", "AGE", "TEAM", "LEAGUE"},
     {75, 36, -100, 65},
     true,
     {{"GP", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.gamesPlayed)); }},
      {"G", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.goals)); }},
      {"A", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.assists)); }},
      {"PTS", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.goals) + int(t.assists)); }},
      {"PIM", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.penaltyMinutes)); }},
      {"+/-", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.plusMinus)); }},
      {"PP G", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.powerPlayGoals)); }},
      {"PP A", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.powerPlayAssists)); }},
      {"SH G", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.shortHandedGoals)); }},
      {"SH A", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.shortHandedAssists)); }},
      {"GR", 38,
       [](const CSkaterStatTotals& t) { return QVariant(AverageScoreText(t.gameScoreSum, t.gamesPlayed)); }}}},
    {{"YEAR", "AGE", "TEAM", "LG"},
     {75, 38, -100, 65},
     false,
     {{"GWG", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.gameWinningGoals)); }},
      {"SOG", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.shootoutGoals)); }},
      {"FO", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.faceoffs)); }},
      {"FO W", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.faceoffsWon)); }},
      {"FG", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.firstGoals)); }},
      {"HIT", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.hits)); }},
      {"GvA", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.giveaways)); }},
      {"TkA", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.takeaways)); }},
      {"SB", 38, [](const CSkaterStatTotals& t) { return QVariant(int(t.shotsBlocked)); }}}},
    {{"YEAR", "AGE", "TEAM", "LG"},
     {75, 40, -100, 65},
     false,
     {{"TOI", 45, [](const CSkaterStatTotals& t) { return QVariant(MinutesRoundedUp(t.evenStrengthTime)); }},
      {"PPTOI", 45, [](const CSkaterStatTotals& t) { return QVariant(MinutesRoundedUp(t.powerPlayTime)); }},
      {"SHTOI", 45, [](const CSkaterStatTotals& t) { return QVariant(MinutesRoundedUp(t.shortHandedTime)); }},
      {"F", 45, [](const CSkaterStatTotals& t) { return QVariant(int(t.fights)); }},
      {"FW", 45, [](const CSkaterStatTotals& t) { return QVariant(int(t.fightsWon)); }},
      {"GR", 45,
       [](const CSkaterStatTotals& t) {
         // Unlike the GR of the first set, this is an integer cell: the cast drops the fraction,
         // so 412.5 over 5 games shows 82. A row without games shows 0 instead of its bare sum.
         return QVariant(t.gamesPlayed > 0 ? int(t.gameScoreSum / t.gamesPlayed) : 0);
       }}}},
};

// The labels from "GP" on must stay in the order of the values GoalieCareerValues returns, because
// the two are matched by position only.
const char* const kGoalieCareerLabels[] = {"YEAR", "AGE", "TEAM", "LEAGUE", "GP", "Min", "W",   "L",
                                           "T/OL", "ENG", "SO",   "GA",     "SA", "GAA", "SV%", "GR"};
// One width for each of the 16 labels. Entry 12 belongs to "SA", and FillCareerPage overwrites it
// by that index over the live game, so inserting a column before it means changing the index there
// as well.
const QList<int> kGoalieCareerWidths = {75, 32, -100, 65, 38, 48, 42, 38, 37, 38, 38, 38, 45, 40, 40, 40};

// The goalie's statistics cells from column 4; a league row leaves an average without its divisor
// empty.
QList<QVariant> GoalieCareerValues(const CGoalieStatTotals& t, bool leagueRow) {
  QString average = ConvertDoubleToString(2, t.goalsAgainstAverage);
  QString percentage = ConvertPctToString(t.savePercentage);
  if (leagueRow) {
    if (t.secondsPlayed <= 0) average.clear();
    // The percentage also goes when goals reach the shot count: 3 goals on 3 shots leaves the cell
    // empty in a league row, while a season row still shows the converted figure.
    if (t.shotsAgainst <= t.goalsAgainst || t.shotsAgainst == 0) percentage.clear();
  }
  // Twelve values for columns 4 to 15. The integers end up as number cells and the strings as
  // text, which SetCareerCell decides from the type of each value.
  return {int(t.gamesPlayed),
          ConvertSecondsToTimeString(t.secondsPlayed, true),
          int(t.wins),
          int(t.losses),
          int(t.overtimeLosses),
          int(t.emptyNetGoalsAgainst),
          int(t.shutouts),
          int(t.goalsAgainst),
          int(t.shotsAgainst),
          average,
          percentage,
          AverageScoreText(t.gameScoreSum, t.gamesPlayed)};
}

// Writes a value according to its type. Anything valid that is not a string goes through toInt, so
// a column that needs decimals has to deliver finished text, as AverageScoreText does.
void SetCareerCell(QTreeWidgetItem* row, int column, const QVariant& value) {
  if (!value.isValid()) return;  // a column without values
  if (value.type() == QVariant::String)
    row->setText(column, value.toString());
  else
    SetProfileNumber(row, column, value.toInt());
}

}  // namespace

// Sets the columns first, then turns each row from BuildSkaterCareerRows or BuildGoalieCareerRows
// into key cells through addKeyCells and statistics through SetCareerCell. It needs shownPlayer to
// be set. A skater with careerTableSet above 2 matches neither branch, so no rows are added and
// the columns are not set anew.
void PlayerPagesScreen::FillCareerPage() {
  Table* table = careerTable;
  StyleProfileTable(table, playerTeam);
  // Paired with EndFill at the bottom. No path returns in between, and an early return added here
  // would leave the fill open.
  table->BeginFill();
  CPlayer& p = *shownPlayer;
  const int competition = split;
  const bool playoffs = competition == kStatPlayoffs;
  const bool goalie = p.position == kPositionGoalie;
  // Over the live game: ages by February of the season in every set, a Basic subtotal always
  // linked to its league, summary rows named in the year column, the Expanded sets and the goalie
  // table grouping a whole season, and the last Expanded 2 column left empty as "AVR".
  const bool inGame = layout.inGame;
  // Used by the two Expanded sets and the goalie table. The Basic set groups by season and league
  // in both layouts.
  const CareerGrouping expandedGrouping = inGame ? CareerGrouping::kSeason : CareerGrouping::kSeasonAndLeague;
  // A goalie has one column set, shown whichever set is chosen.
  const SkaterCareerSet* set = !goalie && careerTableSet < 3 ? &kSkaterCareerSets[careerTableSet] : nullptr;

  // The key cells of a row: year, age, team and league.
  auto addKeyCells = [&](CareerRowKind kind, quint16 season, qint32 teamIndex, qint32 leagueIndex,
                         qint32 tournamentIndex, bool leagueLinked, bool basicAge) {
    // The item is created before the kind is looked at, so a blank row still takes up a line in
    // the table; it is returned with no texts and no alignment.
    auto* row = new TableItem(table);
    if (kind == CareerRowKind::kBlank) return row;
    const CLeague* league = GetLeagueByIndex(leagueIndex);
    const CTournament* tournament = GetTournamentByIndex(tournamentIndex);
    switch (kind) {
      case CareerRowKind::kSeason: {
        row->setText(0, ConvertYearToSeasonString(season));
        // The Basic set outside the live game takes the age in the season's year; the other cases
        // pass month 2, February.
        SetProfileNumber(row, 1, basicAge ? p.GetAgeInYear(season) : p.GetAgeForYear(season, 2));
        // The link carries the team's id, not its index in the list, and the name is the one the
        // team had in that season. Without a team the cell stays empty.
        if (const CTeam* team = GetTeamByIndex(teamIndex))
          SetProfileLink(this, table, row, 2, QStringLiteral("Team"), team->id, season, team->GetFullName(season));
        // In the playoffs the fourth column names the tournament as plain text, without a link.
        if (playoffs)
          row->setText(3, tournament ? tournament->name : QString());
        else if (league)
          SetProfileLink(this, table, row, 3, QStringLiteral("League"), league->id, season, league->abbreviation);
        break;
      }
      // A subtotal has no age and no team link. Its league cell is filled only when the caller
      // asks for the link and the league exists.
      case CareerRowKind::kSubtotal:
        row->setText(0, ConvertYearToSeasonString(season));
        row->setText(2, QStringLiteral("Total "));
        if (leagueLinked && league)
          SetProfileLink(this, table, row, 3, QStringLiteral("League"), league->id, season, league->abbreviation);
        break;
      case CareerRowKind::kLeague:
        if (inGame)
          row->setText(0, league ? league->abbreviation : QString());
        else
          row->setText(2, league ? league->name : QString());
        break;
      case CareerRowKind::kTournament:
        row->setText(0, tournament ? tournament->name : QString());
        break;
      case CareerRowKind::kTotal:
        row->setText(inGame ? 0 : 2, QStringLiteral("TOTAL"));
        break;
      // Blank rows have already returned above, so this case only completes the switch.
      case CareerRowKind::kBlank:
        break;
    }
    // Age and statistics are right-aligned, the other key columns left-aligned. The loop reads the
    // table's current column count, so SetProfileColumns has to run before the first row is added.
    for (int c = 0; c < table->columnCount(); ++c)
      SetProfileAlignment(row, c, c == 1 || c > 3 ? Qt::AlignRight : Qt::AlignLeft);
    return row;
  };

  if (set) {
    QList<int> widths(std::begin(set->keyWidths), std::end(set->keyWidths));
    QList<const char*> labels(std::begin(set->keyLabels), std::end(set->keyLabels));
    // A copy, because the live game replaces the last column and the shared set is constant.
    QList<SkaterCareerColumn> columns = set->columns;
    if (inGame && careerTableSet == 2)
      columns.last() = {"AVR", 45, [](const CSkaterStatTotals&) { return QVariant(); }};
    // Widths and labels grow together behind the four key entries, which keeps both lists the same
    // length for SetProfileColumns.
    for (const SkaterCareerColumn& column : columns) {
      widths << column.width;
      labels << column.label;
    }
    SetProfileColumns(table, widths, labels);
    // The last alignment in a list carries on to the remaining sections: Basic headers are
    // right-aligned from the fifth on, Expanded headers are left-aligned throughout.
    if (set->basic)
      SetProfileHeaderAlignment(table, {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
    else
      SetProfileHeaderAlignment(table, {Qt::AlignLeft});
    const CareerGrouping grouping = set->basic ? CareerGrouping::kSeasonAndLeague : expandedGrouping;
    for (const SkaterCareerRow& r : BuildSkaterCareerRows(p, competition, set->basic, grouping)) {
      // The last two arguments are the league link and the age rule. Outside the live game a Basic
      // subtotal is linked only if closedByNextLine is set; the Expanded sets pass false for both.
      QTreeWidgetItem* row = addKeyCells(r.kind, r.season, r.team, r.league, r.tournament,
                                         set->basic && (inGame || r.closedByNextLine), set->basic && !inGame);
      if (r.kind == CareerRowKind::kBlank) continue;
      for (int c = 0; c < columns.size(); ++c) SetCareerCell(row, c + 4, columns.at(c).value(r.values));
    }
  } else if (goalie) {
    QList<const char*> labels(std::begin(kGoalieCareerLabels), std::end(kGoalieCareerLabels));
    QList<int> widths = kGoalieCareerWidths;
    // Narrows "SA" from 45 to 38 pixels over the live game, in the local copy only.
    if (inGame) widths[12] = 38;
    SetProfileColumns(table, widths, labels);
    SetProfileHeaderAlignment(table, {Qt::AlignLeft});
    for (const GoalieCareerRow& r : BuildGoalieCareerRows(p, competition, expandedGrouping)) {
      // Goalie subtotals therefore never show a league link, and goalie ages go by February in
      // both layouts.
      QTreeWidgetItem* row = addKeyCells(r.kind, r.season, r.team, r.league, r.tournament, false, false);
      if (r.kind == CareerRowKind::kBlank) continue;
      // Tournament rows count as league rows here, so their averages can be blanked as well.
      // Season, subtotal and total rows keep theirs even with nothing played.
      const bool leagueRow = r.kind == CareerRowKind::kLeague || r.kind == CareerRowKind::kTournament;
      const QList<QVariant> values = GoalieCareerValues(r.values, leagueRow);
      for (int c = 0; c < values.size(); ++c) SetCareerCell(row, c + 4, values.at(c));
    }
  }
  // Statistics pulled out of the player's lines leave his scratch totals as a drawing found them.
  p.ClearSkaterTotals();
  p.ClearGoalieTotals();
  table->EndFill();
}
