// The history kinds of the player table: 27 a team season's skaters, 28 its goalies, 29 career
// skater totals and 30 career goalie totals. The screens gather the lines into each player's
// totals (and, for 29 and 30, his first and last season into the two scratch sort values) before
// they ask for a sort; these kinds read them as they stand.
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "world/order/playerorder.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/records/base/textformat.h"
#include "world/records/statlines.h"

namespace {
// Builds the column lists of four statistics tables and appends them to the caller's list of
// kinds. A column joins a writer, which fills one cell from the player's record, to a pair of
// comparators for the two sort directions. Small factory functions make the columns that two
// tables share, and AddHistoryPlayerKinds strings them together in display order. Apart from the
// average game rating, the writers compute nothing: they format totals already held in the record.
// Retired players' names are drawn in the grey below.
const QColor kRetiredGrey(120, 120, 120, 255);

// Returns a reference into the cell's player record, not a copy, so a writer sees the totals as
// they are at the moment the cell is filled.
const CSkaterStatTotals& S(const PlayerCell& cell) { return cell.record.skaterTotals; }
const CGoalieStatTotals& G(const PlayerCell& cell) { return cell.record.goalieTotals; }

void WritePlusMinus(PlayerCell& c) { c.Number(S(c).plusMinus); }
void WriteFaceoffPct(PlayerCell& c) { c.Text(ConvertDoubleToString(1, S(c).faceoffPercentage)); }
void WriteAverageTimeOnIce(PlayerCell& c) {
  // The cast drops any fraction of a second before formatting: an average of 905.7 is passed on as
  // 905.
  c.Text(ConvertSecondsToTimeString(static_cast<int>(S(c).averageTimeOnIce), false));
}
void WriteGameRating(PlayerCell& c) {
  const int games = S(c).gamesPlayed;
  // The test for games keeps the division from running with zero. A sum of 210 over 3 games gives
  // 70; a player without games gets "-" rather than a 0 that would read as a real rating.
  c.Text(games > 0 ? ConvertDoubleToString(0, S(c).gameScoreSum / games) : QStringLiteral("-"));
}
// The column is labelled "MIN" but the field counts seconds; the conversion happens here, so the
// total must not be divided by 60 beforehand.
void WriteMinutes(PlayerCell& c) { c.Text(ConvertSecondsToTimeString(G(c).secondsPlayed, true)); }
void WriteGoalsAgainstAverage(PlayerCell& c) { c.Text(ConvertDoubleToString(2, G(c).goalsAgainstAverage)); }
void WriteSavePct(PlayerCell& c) { c.Text(ConvertPctToString(G(c).savePercentage)); }
// The number comes from the table being filled, not from the player, so it belongs to the row and
// stays in sequence whatever the sort order.
void WriteRowNumber(PlayerCell& c) { c.Number(c.fill.runningNumber); }
void WriteSpan(PlayerCell& c) {
  // Prints the two scratch values as whole numbers, for example 2003 and 2011 as "2003-2011".
  // Anything else that writes to these values before the cell is filled changes the text shown.
  c.Text(QStringLiteral("%1-%2")
             .arg(static_cast<quint16>(c.record.sortValue))
             .arg(static_cast<quint16>(c.record.secondSortValue)));
}
// Leaves the cell's colour alone for a player who is not retired.
void Grey(PlayerCell& c) {
  if (c.record.retired) c.Color(kRetiredGrey);
}
void WriteTaggedName(PlayerCell& c) {
  WriteShortName(c);
  Grey(c);
}
// The career kinds take the bare short name, while the team season kinds go through the shared
// WriteShortName. Both end with the same grey for retired players.
void WritePlainName(PlayerCell& c) {
  c.Text(c.record.GetShortName());
  Grey(c);
}

// The common shape of a statistic column: right-aligned and of width 1. The writer is a plain
// function pointer, so it cannot carry state; whatever tells two columns apart has to be built
// into the function.
PlayerColumn Stat(const char* label, void (*write)(PlayerCell&), PlayerSortRule sort) {
  return {label, nullptr, 1, 1, kAlignRight, write, sort};
}
// The field is a template argument, so each field gets its own writer function and the column
// needs to store no field. Only quint16 members fit; a member of another type, or one that needs
// formatting, goes through Stat with a handwritten writer.
template <quint16 CSkaterStatTotals::*Field, PlayerComparator Desc, PlayerComparator Asc>
PlayerColumn SkaterStat(const char* label) {
  return Stat(label, WriteSkaterTotal<Field>, SortBy<Desc, Asc>);
}
// The same device for goalie totals. Minutes, goals against average and save percentage need
// formatting and therefore use Stat.
template <quint16 CGoalieStatTotals::*Field, PlayerComparator Desc, PlayerComparator Asc>
PlayerColumn GoalieStat(const char* label) {
  return Stat(label, WriteGoalieTotal<Field>, SortBy<Desc, Asc>);
}

const PlayerColumn kPosition{
    "POS", nullptr, -45, -45, kAlignLeft, WritePosition, SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>};
// Five narrower than the season tables' position column. The negative widths are fixed: the career
// tables' leading columns take 40 + 40 + 155 + 90 = 325, the season tables' 45 + 145 = 190.
const PlayerColumn kCareerPosition{
    "POS", nullptr, -40, -40, kAlignLeft, WritePosition, SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>};

// The row number has no sort rule, as it follows the order instead of making it. FROM-TO sorts
// with the sort value comparators, on the scratch value that WriteSpan prints first.
QVector<PlayerColumn> CareerLeadingColumns() {
  return {
      {"", nullptr, -40, -40, kAlignLeft, WriteRowNumber, nullptr, true},
      kCareerPosition,
      {"PLAYER", nullptr, -155, -155, kAlignLeft, WritePlainName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"FROM-TO", nullptr, -90, -90, kAlignRight, WriteSpan,
       SortBy<SortPlayersBySortValueDesc, SortPlayersBySortValueAsc>},
  };
}

// This and the factories below that take no label serve both the season and the career skaters, so
// a change to a label, field or comparator shows in kinds 27 and 29 alike.
PlayerColumn GoalsColumn() {
  return SkaterStat<&CSkaterStatTotals::goals, SortPlayersByGoalsDesc, SortPlayersByGoalsAsc>("G");
}
PlayerColumn GamesColumn() {
  return SkaterStat<&CSkaterStatTotals::gamesPlayed, SortPlayersByGamesPlayedDesc, SortPlayersByGamesPlayedAsc>("GP");
}
PlayerColumn AssistsColumn() {
  return SkaterStat<&CSkaterStatTotals::assists, SortPlayersByAssistsDesc, SortPlayersByAssistsAsc>("A");
}
PlayerColumn PointsColumn() {
  return SkaterStat<&CSkaterStatTotals::points, SortPlayersByPointsDesc, SortPlayersByPointsAsc>("PTS");
}
PlayerColumn PenaltyMinutesColumn() {
  return SkaterStat<&CSkaterStatTotals::penaltyMinutes, SortPlayersByPenaltyMinutesDesc,
                    SortPlayersByPenaltyMinutesAsc>("PIM");
}
// Uses its own writer because SkaterStat accepts quint16 fields only.
PlayerColumn PlusMinusColumn() {
  return Stat("+/-", WritePlusMinus, SortBy<SortPlayersByPlusMinusDesc, SortPlayersByPlusMinusAsc>);
}
PlayerColumn PowerPlayGoalsColumn() {
  return SkaterStat<&CSkaterStatTotals::powerPlayGoals, SortPlayersByPowerPlayGoalsDesc,
                    SortPlayersByPowerPlayGoalsAsc>("PP G");
}
PlayerColumn ShorthandedGoalsColumn() {
  return SkaterStat<&CSkaterStatTotals::shortHandedGoals, SortPlayersByShorthandedGoalsDesc,
                    SortPlayersByShorthandedGoalsAsc>("SH G");
}
PlayerColumn GameWinningGoalsColumn() {
  return SkaterStat<&CSkaterStatTotals::gameWinningGoals, SortPlayersByGameWinningGoalsDesc,
                    SortPlayersByGameWinningGoalsAsc>("GWG");
}
PlayerColumn FaceoffsColumn() {
  return SkaterStat<&CSkaterStatTotals::faceoffs, SortPlayersByFaceoffsDesc, SortPlayersByFaceoffsAsc>("FO");
}
// The label is a parameter because the two skater tables spell it differently, "FO%" in kind 27
// and "FO %" in kind 29; value and sorting are the same.
PlayerColumn FaceoffPctColumn(const char* label) {
  return Stat(label, WriteFaceoffPct, SortBy<SortPlayersByFaceoffPctDesc, SortPlayersByFaceoffPctAsc>);
}
// Returns four columns as one block, in the order HIT, GvA, TkA, SB, which both skater tables
// append whole.
QVector<PlayerColumn> PhysicalColumns() {
  const PlayerColumn giveaways =
      SkaterStat<&CSkaterStatTotals::giveaways, SortPlayersByGiveawaysDesc, SortPlayersByGiveawaysAsc>("GvA");
  const PlayerColumn takeaways =
      SkaterStat<&CSkaterStatTotals::takeaways, SortPlayersByTakeawaysDesc, SortPlayersByTakeawaysAsc>("TkA");
  QVector<PlayerColumn> columns{
      SkaterStat<&CSkaterStatTotals::hits, SortPlayersByHitsDesc, SortPlayersByHitsAsc>("HIT"), giveaways, takeaways};
  columns << SkaterStat<&CSkaterStatTotals::shotsBlocked, SortPlayersByShotsBlockedDesc, SortPlayersByShotsBlockedAsc>(
      "SB");
  return columns;
}

// The goalie columns from "GP" on, the same for a team season (kind 28) and a career (30).
QVector<PlayerColumn> GoalieColumns() {
  // Twelve columns, in display order. "T/OL" reads the overtimeLosses field, and its comparators
  // cover ties or overtime losses.
  return {
      GoalieStat<&CGoalieStatTotals::gamesPlayed, SortGoaliesByGamesPlayedDesc, SortGoaliesByGamesPlayedAsc>("GP"),
      Stat("MIN", WriteMinutes, SortBy<SortGoaliesByMinutesDesc, SortGoaliesByMinutesAsc>),
      GoalieStat<&CGoalieStatTotals::wins, SortGoaliesByWinsDesc, SortGoaliesByWinsAsc>("W"),
      GoalieStat<&CGoalieStatTotals::losses, SortGoaliesByLossesDesc, SortGoaliesByLossesAsc>("L"),
      GoalieStat<&CGoalieStatTotals::overtimeLosses, SortGoaliesByTiesOrOtLossesDesc, SortGoaliesByTiesOrOtLossesAsc>(
          "T/OL"),
      GoalieStat<&CGoalieStatTotals::emptyNetGoalsAgainst, SortGoaliesByEmptyNetGoalsAgainstDesc,
                 SortGoaliesByEmptyNetGoalsAgainstAsc>("ENG"),
      GoalieStat<&CGoalieStatTotals::shutouts, SortGoaliesByShutoutsDesc, SortGoaliesByShutoutsAsc>("SO"),
      GoalieStat<&CGoalieStatTotals::goalsAgainst, SortGoaliesByGoalsAgainstDesc, SortGoaliesByGoalsAgainstAsc>("GA"),
      GoalieStat<&CGoalieStatTotals::shotsAgainst, SortGoaliesByShotsAgainstDesc, SortGoaliesByShotsAgainstAsc>("SA"),
      Stat("GAA", WriteGoalsAgainstAverage, SortBy<SortGoaliesByGoalsAgainstAvgDesc, SortGoaliesByGoalsAgainstAvgAsc>),
      Stat("SV%", WriteSavePct, SortBy<SortGoaliesBySavePctDesc, SortGoaliesBySavePctAsc>),
      GoalieStat<&CGoalieStatTotals::penaltyMinutes, SortGoaliesByPenaltyMinutesDesc, SortGoaliesByPenaltyMinutesAsc>(
          "PIM"),
  };
}

// Shared by all four kinds. None of them sets a beforeSort step, as the lineup statistics kinds
// do, so a sort here does not refresh the totals.
constexpr PlayerKindData kHistoryRows{false, -1, {}};
}  // namespace

void AddHistoryPlayerKinds(QVector<PlayerKind>& kinds) {
  // One definition for kinds 27 and 28, so the skaters' and goalies' season tables keep the same
  // name column.
  const PlayerColumn teamSeasonName{"PLAYER",
                                    nullptr,
                                    -145,
                                    -145,
                                    kAlignLeft,
                                    WriteTaggedName,
                                    SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>};

  QVector<PlayerColumn> seasonSkaters{kPosition,
                                      teamSeasonName,
                                      GamesColumn(),
                                      GoalsColumn(),
                                      AssistsColumn(),
                                      PointsColumn(),
                                      PenaltyMinutesColumn(),
                                      PlusMinusColumn(),
                                      PowerPlayGoalsColumn(),
                                      ShorthandedGoalsColumn(),
                                      GameWinningGoalsColumn()};
  seasonSkaters << SkaterStat<&CSkaterStatTotals::shots, SortPlayersByShotsDesc, SortPlayersByShotsAsc>("SOG")
                << FaceoffsColumn() << FaceoffPctColumn("FO%")
                << SkaterStat<&CSkaterStatTotals::firstGoals, SortPlayersByFirstGoalsDesc, SortPlayersByFirstGoalsAsc>(
                       "FG");
  // Streaming a whole vector appends its columns one after another, so the four physical columns
  // land between FG and ATOI.
  seasonSkaters << PhysicalColumns();
  seasonSkaters << Stat("ATOI", WriteAverageTimeOnIce,
                        SortBy<SortPlayersByAvgTimeOnIceDesc, SortPlayersByAvgTimeOnIceAsc>)
                << Stat("GR", WriteGameRating,
                        SortBy<SortPlayersByTotalsGameRatingAsc, SortPlayersByTotalsGameRatingDesc>);
  // 26 is the index at which the hidden columns start. The table has 21 visible columns, 0 to 20,
  // so it lies beyond them; added columns must stay below it.
  kinds.append({27, seasonSkaters, 26, kHistoryRows});

  QVector<PlayerColumn> seasonGoalies{kPosition, teamSeasonName};
  seasonGoalies << GoalieColumns();
  // Two leading columns and twelve goalie columns make 14, well below the same hidden index of 26.
  kinds.append({28, seasonGoalies, 26, kHistoryRows});

  QVector<PlayerColumn> careerSkaters = CareerLeadingColumns();
  // The order of this chain is the order on screen. With the four leading columns and the physical
  // block appended below, the table has 22 columns.
  careerSkaters
      << GamesColumn() << GoalsColumn() << AssistsColumn() << PointsColumn() << PenaltyMinutesColumn()
      << PlusMinusColumn() << PowerPlayGoalsColumn()
      << SkaterStat<&CSkaterStatTotals::powerPlayAssists, SortPlayersByPowerPlayAssistsDesc,
                    SortPlayersByPowerPlayAssistsAsc>("PP A")
      << ShorthandedGoalsColumn()
      << SkaterStat<&CSkaterStatTotals::shortHandedAssists, SortPlayersByShorthandedAssistsDesc,
                    SortPlayersByShorthandedAssistsAsc>("SH A")
      << GameWinningGoalsColumn()
      // "SOG " with its blank: shootout goals, apart from the shots on goal of "SOG".
      << SkaterStat<&CSkaterStatTotals::shootoutGoals, SortPlayersByShootoutGoalsDesc, SortPlayersByShootoutGoalsAsc>(
             "SOG ")
      << FaceoffsColumn() << FaceoffPctColumn("FO %");
  careerSkaters << PhysicalColumns();
  // The career kinds start their hidden columns at 27, one later than the season kinds.
  kinds.append({29, careerSkaters, 27, kHistoryRows});

  QVector<PlayerColumn> careerGoalies = CareerLeadingColumns();
  careerGoalies << GoalieColumns();
  // Four leading and twelve goalie columns give 16 here.
  kinds.append({30, careerGoalies, 27, kHistoryRows});
}
