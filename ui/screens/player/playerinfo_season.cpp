// Page 4 of the player profile: this season's regular-season statistics in his team's league,
// in total, at home and away.
#include <QVariant>
#include <functional>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/textformat.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {

// Describes one statistic column: heading, width and how to read its value from a totals record.
// The template lets skaters and goalies share FillSeasonTable although their records are different
// types.
template <class Totals>
struct SeasonColumn {
  const char* label;
  int width;
  // A plain function pointer, so a lambda given here can't capture anything. The type it returns
  // matters: FillSeasonTable writes a string as it is and turns everything else into an int, so a
  // value with decimals must be returned as formatted text.
  QVariant (*value)(const Totals&);
};
using SkaterColumn = SeasonColumn<CSkaterStatTotals>;
using GoalieColumn = SeasonColumn<CGoalieStatTotals>;

// Formats the number here, because a bare double would lose its decimals in FillSeasonTable.
QVariant Fixed(int decimals, double value) { return ConvertDoubleToString(decimals, value); }
QVariant Time(qint32 seconds) { return ConvertSecondsToTimeString(seconds, false); }

// clang-format off
const QList<SkaterColumn> kSkaterSeasonTables[4] = {
    {{"GP", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.gamesPlayed)); }},
     {"G", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.goals)); }},
     {"A", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.assists)); }},
     {"PTS", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.goals) + int(t.assists)); }},
     {"+/-", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.plusMinus)); }},
     {"PIM", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.penaltyMinutes)); }},
     {"PPG", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.powerPlayGoals)); }},
     {"PPA", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.powerPlayAssists)); }},
     {"SHG", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.shortHandedGoals)); }},
     {"SHA", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.shortHandedAssists)); }},
     {"GvA", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.giveaways)); }},
     {"TkA", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.takeaways)); }}},
    {{"FO", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.faceoffs)); }},
     {"FO%", 50, [](const CSkaterStatTotals& t) { return Fixed(1, t.faceoffPercentage); }},
     {"S", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.shots)); }},
     {"S%", 50, [](const CSkaterStatTotals& t) { return Fixed(1, t.shootingPercentage); }},
     {"SB", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.shotsBlocked)); }},
     {"SHIFT", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.shifts)); }},
     {"HITS", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.hits)); }},
     {"F", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.fights)); }},
     {"FW", 50, [](const CSkaterStatTotals& t) { return QVariant(int(t.fightsWon)); }}},
    {{"GWG", 60, [](const CSkaterStatTotals& t) { return QVariant(int(t.gameWinningGoals)); }},
     {"S/OG", 60, [](const CSkaterStatTotals& t) { return QVariant(int(t.shootoutGoals)); }},
     {"GT ES", 60, [](const CSkaterStatTotals& t) { return Time(t.evenStrengthTime); }},
     {"GT PP", 60, [](const CSkaterStatTotals& t) { return Time(t.powerPlayTime); }},
     {"GT SH", 60, [](const CSkaterStatTotals& t) { return Time(t.shortHandedTime); }},
     {"ATOI", 60, [](const CSkaterStatTotals& t) {
        // Widened to 64 bits before adding, so the sum can't overflow. For example, 60000 + 12000
        // + 3000 seconds over 60 games give 1250 seconds a game; the division drops any remainder.
        // With no games the result is 0, which avoids dividing by zero.
        const qint64 seconds = qint64(t.evenStrengthTime) + t.powerPlayTime + t.shortHandedTime;
        return Time(t.gamesPlayed > 0 ? qint32(seconds / t.gamesPlayed) : 0);
      }}},
    {{"PDO", 55, [](const CSkaterStatTotals& t) { return Fixed(0, t.pdo); }},
     {"Cor. ON", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.corsiOn); }},
     {"Cor. OFF", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.corsiOff); }},
     {"Cor. Rel.", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.corsiRelative); }},
     {"Fen. ON", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.fenwickOn); }},
     {"Fen. OFF", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.fenwickOff); }},
     {"Fen. Rel.", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.fenwickRelative); }},
     {"GF60", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.goalsFor60); }},
     {"GA60", 55, [](const CSkaterStatTotals& t) { return Fixed(2, t.goalsAgainst60); }},
     {"SF60", 55, [](const CSkaterStatTotals& t) { return Fixed(1, t.shotsFor60); }},
     {"SA60", 55, [](const CSkaterStatTotals& t) { return Fixed(1, t.shotsAgainst60); }}},
};

// No line credits a goalie with goals or assists: his tables leave those out.
const QList<GoalieColumn> kGoalieSeasonTables[2] = {
    {{"GP", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.gamesPlayed)); }},
     {"GS", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.gamesStarted)); }},
     {"W", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.wins)); }},
     {"L", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.losses)); }},
     {"OT", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.overtimeLosses)); }},
     {"SA", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.shotsAgainst)); }},
     {"GA", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.goalsAgainst)); }},
     {"GAA", 50, [](const CGoalieStatTotals& t) { return Fixed(2, t.goalsAgainstAverage); }},
     {"SO", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.shutouts)); }}},
    {{"Sv", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.saves)); }},
     {"Sv%", 50, [](const CGoalieStatTotals& t) { return QVariant(ConvertPctToString(t.savePercentage)); }},
     {"PIM", 50, [](const CGoalieStatTotals& t) { return QVariant(int(t.penaltyMinutes)); }},
     {"MIN", 70, [](const CGoalieStatTotals& t) { return Time(t.secondsPlayed); }}},  // a season runs to thousands of minutes
};
// clang-format on

// Over the live game the ice-time table opens with first goals and heads the shootout goals
// "SOG"; the goaltending table has no games started.
QList<SkaterColumn> SkaterSeasonTable(int table, bool inGame) {
  // A copy, so the changes below leave the constant table alone. The index isn't checked and must
  // be 0 to 3.
  QList<SkaterColumn> columns = kSkaterSeasonTables[table];
  if (inGame && table == 2) {
    // Renamed before the prepend, while "S/OG" is still at index 1; afterwards it would be at 2.
    columns[1].label = "SOG";
    columns.prepend({"FG", 60, [](const CSkaterStatTotals& t) { return QVariant(int(t.firstGoals)); }});
  }
  return columns;
}

QList<GoalieColumn> GoalieSeasonTable(int table, bool inGame) {
  QList<GoalieColumn> columns = kGoalieSeasonTables[table];
  // Index 1 is "GS" in the first goalie table, so reordering those columns means changing this
  // number as well.
  if (inGame && table == 0) columns.removeAt(1);
  return columns;
}

// The rows of every season table, in display order. The kind is handed to the sum callback, which
// decides the games that count for the row.
const struct {
  const char* label;
  int kind;
} kSeasonRows[3] = {{QT_TRANSLATE_NOOP("PlayerInfoScreen", "Total"), kStatRegularSeason},
                    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Home"), kGameTotalsHome},
                    {QT_TRANSLATE_NOOP("PlayerInfoScreen", "Away"), kGameTotalsAway}};

// One table: "SPLIT" and the columns, then Total, Home and Away; `sum` fills the totals of a
// game kind, and without a team every value is 0.
template <class Totals>
void FillSeasonTable(Table* table, const QList<SeasonColumn<Totals>>& columns, const Totals& totals, bool hasTeam,
                     const std::function<void(int)>& sum) {
  // Column 0 belongs to the split's name, so statistic c ends up in column c + 1. Widths and
  // labels grow together in the loop to stay the same length.
  QList<int> widths{-100};
  QList<const char*> labels{"SPLIT"};
  for (const SeasonColumn<Totals>& column : columns) {
    widths << column.width;
    labels << column.label;
  }
  SetProfileColumns(table, widths, labels);
  SetProfileHeaderAlignment(table, {Qt::AlignLeft, Qt::AlignRight});
  for (const auto& kind : kSeasonRows) {
    // The sum overwrites the record that totals refers to, so it has to run before the row is
    // read, and each row must be finished before the next sum. For the same reason totals is
    // passed by reference: a copy would show the same numbers in all three rows.
    if (hasTeam) sum(kind.kind);
    auto* row = new TableItem(table);
    row->setText(0, ProfileText(kind.label));
    for (int c = 0; c < columns.size(); ++c) {
      // Without a team the record isn't read at all, so figures left from an earlier calculation
      // can't appear. Percentages and times then show a plain 0 too, as this value is an int.
      const QVariant value = hasTeam ? columns.at(c).value(totals) : QVariant(0);
      // Formatted text such as percentages and times goes in unchanged; counts go through
      // SetProfileNumber.
      if (value.type() == QVariant::String)
        row->setText(c + 1, value.toString());
      else
        SetProfileNumber(row, c + 1, value.toInt());
      SetProfileAlignment(row, c + 1, Qt::AlignRight);
    }
  }
}

}  // namespace

// Fills the tables for the player on show, using the goalie set if his best position is goalie.
// The player isn't const because the sums are written into his own totals: after a fill for a
// player with a team, they hold the away split, the last row calculated, and not the season total.
void PlayerPagesScreen::FillSeasonPage() {
  CPlayer& p = *shownPlayer;
  const bool goalie = p.GetBestPosition() == kPositionGoalie;
  // The team record, not only its index: a stale index reads as none.
  const CTeam* team = GetTeamByIndex(p.GetTeamIndex());
  // The -1 never reaches the sums, since FillSeasonTable doesn't call them when there is no team.
  const int league = team ? team->league : -1;
  // A skater uses all four tables and a goalie the first two. These counts must match the lengths
  // of kSkaterSeasonTables and kGoalieSeasonTables.
  const int tables = goalie ? 2 : 4;
  for (int i = 0; i < 4; ++i) {
    // Unused tables also go through the styling and the BeginFill and EndFill pair, but get no
    // rows and are hidden below.
    Table* table = seasonTables[i];
    StyleProfileTable(table, playerTeam);
    table->BeginFill();
    if (i < tables) {
      if (goalie)
        FillSeasonTable<CGoalieStatTotals>(table, GoalieSeasonTable(i, layout.inGame), p.goalieTotals, team != nullptr,
                                           [&](int kind) { p.CalcGoalieGameTotals(league, -1, -1, kind, -1); });
      else
        FillSeasonTable<CSkaterStatTotals>(table, SkaterSeasonTable(i, layout.inGame), p.skaterTotals, team != nullptr,
                                           [&](int kind) { p.CalcSkaterGameTotals(league, -1, -1, kind, -1); });
    }
    table->EndFill();
    table->setVisible(i < tables);
    // Relies on the four season boxes having consecutive values starting at kSeasonTableBox. Box
    // and table are switched together, so that a goalie's page shows no empty frames and both
    // return for a skater.
    boxes[kSeasonTableBox + i]->setVisible(i < tables);
  }
}
