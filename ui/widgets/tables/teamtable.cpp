/*
 * Shows team season figures as a table whose two kinds are described as data: each column carries
 * a label, widths, an alignment, a cell writer and a comparator pair. A header sort runs through
 * customSortByColumn, which reorders the teams list and calls FillTable; that rewrites the rows
 * from the list and then adds the total row from freshly summed counters. The total row addresses
 * its cells by fixed column numbers, so a column added, removed or moved in BuildKinds needs the
 * same change in AppendTotalRow.
 */
#include "ui/widgets/tables/teamtable.h"

#include <QMouseEvent>
#include <QVector>

#include "ui/widgets/tables/tablestate.h"
#include "ui/widgets/tables/teamcomparators.h"
#include "world/order/teamorder.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"
#include "world/teams/teamtypes.h"

namespace {
using TeamCell = ColumnCell<CTeam, TeamFillContext>;
using TeamComparator = bool (*)(const CTeam*, const CTeam*);

// The two comparators are template arguments so that each instance is a plain function fitting a
// column's sort rule. The context goes unused, as the order depends on the two teams alone.
template <TeamComparator Ascending, TeamComparator Descending>
ColumnSortPair<CTeam> TeamSortBy(const TeamSortContext&) {
  return {Ascending, Descending};
}

int Count(const CTeam& t, int counter) { return t.seasonLine.Counter(counter); }
int Games(const CTeam& t) { return t.seasonLine.Games(); }
QString Fixed(int decimals, double value) { return ConvertDoubleToString(decimals, value); }
// A share x 100 with one decimal; "-" without a divisor.
QString Percent(int part, int whole) { return whole > 0 ? Fixed(1, 100.0 * part / whole) : QStringLiteral("-"); }

// The counter is fixed at compile time, which leaves a function that takes just the cell, as the
// column's writer slot requires.
template <int Counter>
void WriteCount(TeamCell& c) {
  c.Number(Count(c.record, Counter));
}
// The counter per game, 2 decimals; "0.00" without games.
template <int Counter>
void WritePerGame(TeamCell& c) {
  const int games = Games(c.record);
  // The cast keeps the fraction that an int division would drop: 155 goals in 60 games give
  // "2.58", not "2.00".
  c.Text(Fixed(2, games > 0 ? static_cast<double>(Count(c.record, Counter)) / games : 0.0));
}
// The rank comes from the fill, not from the team, so it follows the current row order after each
// sort.
void WriteRank(TeamCell& c) { c.Number(c.fill.runningNumber); }
void WriteName(TeamCell& c) { c.Text(c.record.GetFullName(-1)); }
void WriteGames(TeamCell& c) { c.Number(Games(c.record)); }
void WriteFaceoffs(TeamCell& c) {
  const int taken = Count(c.record, kStatFaceoffs);
  // Without games or faceoffs the cell reads "0.0", not the "-" of the power-play and penalty-kill
  // cells; 26 won of 50 read "52.0".
  const bool shown = Games(c.record) > 0 && taken > 0;
  c.Text(Fixed(1, shown ? 100.0 * Count(c.record, kStatFaceoffsWon) / taken : 0.0));
}
void WriteInjuryDays(TeamCell& c) { c.Number(c.record.gamesLostToInjury); }
void WritePowerPlay(TeamCell& c) {
  // A team without chances shows "-" here, while its sort key is 0.
  c.Text(Percent(Count(c.record, kStatPowerPlayGoals), Count(c.record, kStatPowerPlayChances)));
}
void WritePenaltyKill(TeamCell& c) {
  const int times = Count(c.record, kStatTimesShortHanded);
  // Kills are the times short-handed less the goals conceded in them: 40 times with 8 goals give
  // 32 of 40, "80.0". More goals than times give a negative figure.
  c.Text(Percent(times - Count(c.record, kStatPowerPlayGoalsAgainst), times));
}

constexpr ColumnAlignment kRankAlignment{Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter};
// The empty Qt::Alignment() is zero, the value that AppendTotalRow tests for before it aligns a
// cell.
constexpr ColumnAlignment kNameAlignment{Qt::AlignLeft | Qt::AlignVCenter, Qt::Alignment()};
constexpr ColumnAlignment kFigureAlignment{Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter};

// The one width fills both width fields. The label is stored untranslated: QT_TRANSLATE_NOOP
// merely marks the text for the translation tools, under the same context name as kTextContext.
TeamTableColumn Column(const char* label, int width, void (*write)(TeamCell&), TeamTableColumn::SortRule sort) {
  return {label, nullptr, width, width, kFigureAlignment, write, sort};
}

// Builds both comparator names from one word. The larger-first comparator goes into the Ascending
// slot, so the figures have their slots the other way round from the name column, which has A to Z
// there.
#define VKR_PAIR(Name) TeamSortBy<SortTeamsBy##Name##Desc, SortTeamsBy##Name##Asc>

// No sort rule: the rank is a result of the order and cannot decide it.
const TeamTableColumn kRankColumn{"", nullptr, 50, 50, kRankAlignment, WriteRank, nullptr, true};
const TeamTableColumn kNameColumn{
    QT_TRANSLATE_NOOP("TeamTable", "TEAM"),          nullptr, 0, 0, kNameAlignment, WriteName,
    TeamSortBy<SortTeamsByName, SortTeamsByNameDesc>};

// A column's place in its list is its column number: 0 to 16 for the team statistics, 0 to 10 for
// the special teams. Both stay below the hidden id column.
QVector<TeamTableKind> BuildKinds() {
  constexpr int kStats = 55;
  constexpr int kSpecial = 75;
  TeamTableKind stats{
      0,
      {kRankColumn, kNameColumn,
       Column(QT_TRANSLATE_NOOP("TeamTable", "GP"), kStats, WriteGames, VKR_PAIR(GamesPlayed)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "G"), kStats, WriteCount<kStatGoalsFor>, VKR_PAIR(Goals)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "G/G"), kStats, WritePerGame<kStatGoalsFor>, VKR_PAIR(GoalsPerGame)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "GA"), kStats, WriteCount<kStatGoalsAgainst>, VKR_PAIR(GoalsAgainst)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "GA/G"), kStats, WritePerGame<kStatGoalsAgainst>,
              VKR_PAIR(GoalsAgainstPerGame)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "S"), kStats, WriteCount<kStatShots>, VKR_PAIR(Shots)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "S/G"), kStats, WritePerGame<kStatShots>, VKR_PAIR(ShotsPerGame)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "SA"), kStats, WriteCount<kStatShotsAgainst>, VKR_PAIR(ShotsAgainst)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "SA/G"), kStats, WritePerGame<kStatShotsAgainst>,
              VKR_PAIR(ShotsAgainstPerGame)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "FO%"), kStats, WriteFaceoffs, VKR_PAIR(FaceoffPct)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "SB"), kStats, WriteCount<kStatShotsBlocked>, VKR_PAIR(ShotsBlocked)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "H"), kStats, WriteCount<kStatHits>, VKR_PAIR(Hits)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "TkA"), kStats, WriteCount<kStatTakeaways>, VKR_PAIR(Takeaways)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "GvA"), kStats, WriteCount<kStatGiveaways>, VKR_PAIR(Giveaways)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "InD"), kStats, WriteInjuryDays, VKR_PAIR(InjuryDays))},
      TeamTable::kIdColumn,
      0};
  TeamTableKind special{
      1,
      {kRankColumn, kNameColumn,
       Column(QT_TRANSLATE_NOOP("TeamTable", "PIM/G"), kSpecial, WritePerGame<kStatPenaltyMinutes>,
              VKR_PAIR(PenaltyMinutesPerGame)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "PP Ch"), kSpecial, WriteCount<kStatPowerPlayChances>,
              VKR_PAIR(PowerPlayChances)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "PPG"), kSpecial, WriteCount<kStatPowerPlayGoals>,
              VKR_PAIR(PowerPlayGoals)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "PP%"), kSpecial, WritePowerPlay, VKR_PAIR(PowerPlayPct)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "SH GA"), kSpecial, WriteCount<kStatShortHandedGoalsAgainst>,
              VKR_PAIR(ShorthandedGoalsAgainst)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "SH Ch"), kSpecial, WriteCount<kStatTimesShortHanded>,
              VKR_PAIR(TimesShorthanded)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "PP GA"), kSpecial, WriteCount<kStatPowerPlayGoalsAgainst>,
              VKR_PAIR(PowerPlayGoalsAgainst)),
       Column(QT_TRANSLATE_NOOP("TeamTable", "PK%"), kSpecial, WritePenaltyKill, VKR_PAIR(PenaltyKillPct)),
       // The count, sorted by goals per game.
       Column(QT_TRANSLATE_NOOP("TeamTable", "SHG"), kSpecial, WriteCount<kStatShortHandedGoals>,
              VKR_PAIR(ShorthandedGoalsPerGame))},
      TeamTable::kIdColumn,
      0};
  return {stats, special};
}
#undef VKR_PAIR

const TeamTableKind* FindTeamKind(int kind) {
  // Built on the first call and kept, unchanged, until the program ends, so the pointers handed
  // out into it stay valid.
  static const QVector<TeamTableKind> kinds = BuildKinds();
  for (const TeamTableKind& k : kinds)
    if (k.kind == kind) return &k;
  // Null for a kind such as the initial -1; FillTable then adds no total row.
  return nullptr;
}

// The listed teams' counters summed, in plain integers.
struct Totals {
  // Counts the entries that are not null, and is the divisor of the injury average.
  int teams = 0;
  qint64 games = 0;
  // Counters are numbered from 1, so the extra element lets a counter's number serve as its index;
  // element 0 stays 0.
  qint64 counters[kTeamStatCounters + 1] = {};
  qint64 injuryDays = 0;

  explicit Totals(const QList<CTeam*>& list) {
    for (const CTeam* team : list) {
      if (!team) continue;
      ++teams;
      games += Games(*team);
      for (int counter = 1; counter <= kTeamStatCounters; ++counter) counters[counter] += Count(*team, counter);
      injuryDays += team->gamesLostToInjury;
    }
  }
  qint64 Sum(int counter) const { return counters[counter]; }
  // Every game counts for both of its teams.
  qint64 Played() const { return games / 2; }
  // Divides both sides' sum by games played, so it is about twice a team's own average: 32 teams
  // with 82 games and 246 goals each give 7872 goals in 1312 games, "6.00", where each team shows
  // "3.00". A single team with one game halves to 0 games and gets the none text.
  QString PerGame(int counter, const QString& none) const {
    return Played() >= 1 ? Fixed(2, static_cast<double>(Sum(counter)) / Played()) : none;
  }
};

}  // namespace

int TeamFillContext::IdOf(const CTeam& team) { return team.id; }
CTeam* TeamFillContext::RecordAt(int index) { return GetTeamByIndex(index); }

TeamTable::TeamTable(QWidget* parent) : ColumnTable(parent) {
  SetUpTableWidget(this);
  // Qt's own sorting would order the items by their cells and carry the total row in among the
  // teams; here the list decides the order.
  setSortingEnabled(false);
  tableKind = -1;
}

const TeamTableKind* TeamTable::KindOf(int kind) const { return FindTeamKind(kind); }

void TeamTable::EnableHeaderSorting() { SortRecordTableByHeader(*this); }

void TeamTable::customSortByColumn(int column) {
  // The direction is taken from the header, so its indicator must already be set when this runs.
  const Qt::SortOrder order = header()->sortIndicatorOrder();
  SortRecords(teams, column, order, TeamSortContext());
  g_LastSortColumn = column;
  g_LastSortAscending = order == Qt::AscendingOrder;
  // Rows are written anew rather than moved, which renumbers the ranks and keeps the total at the
  // bottom.
  FillTable();
}

void TeamTable::FillTable() {
  // Hidden while the rows change, to spare repainting; the closing show() also makes a table
  // visible that was hidden before the call.
  hide();
  TeamFillContext fill;
  FillRecords(teams, fill, 0, teams.size());
  // Must follow FillRecords, which clears the old rows and would take the total with it.
  if (const TeamTableKind* kind = CurrentKind()) AppendTotalRow(*kind);
  show();
}

void TeamTable::AppendTotalRow(const TeamTableKind& kind) {
  const Totals t(teams);
  // Without a parent the item is outside the tree until addTopLevelItem, which hands it over to
  // the tree.
  auto* item = new TableItem(nullptr);
  item->setText(1, tr("Total"));
  item->setData(kIdColumn, Qt::DisplayRole, -1);
  // Stores a number rather than text in the cell.
  const auto number = [item](int column, qint64 value) {
    item->setData(column, Qt::DisplayRole, static_cast<qlonglong>(value));
  };
  const QString dash = QStringLiteral("-");
  const bool played = t.Played() >= 1;
  if (kind.kind == 0) {
    number(2, t.Played());
    const int sums[] = {kStatGoalsFor, kStatGoalsAgainst, kStatShots, kStatShotsAgainst};
    // Counts and averages alternate from column 3: i = 2 puts the shots into column 7 and the
    // shots per game into column 8.
    for (int i = 0; i < 4; ++i) {
      number(3 + 2 * i, t.Sum(sums[i]));
      item->setText(4 + 2 * i, t.PerGame(sums[i], QStringLiteral("0.00")));
    }
    // A fixed text, not a sum: each faceoff has one winner among its two teams, so the share over
    // all teams is half.
    item->setText(11, played ? QStringLiteral("50.0") : dash);
    // In columns 12 to 15 the team rows hold counts, but the total row holds averages per game
    // played.
    const int perGame[] = {kStatShotsBlocked, kStatHits, kStatTakeaways, kStatGiveaways};
    for (int i = 0; i < 4; ++i) item->setText(12 + i, t.PerGame(perGame[i], dash));
    // No team listed (an empty conference): no average.
    if (t.teams > 0)
      number(16, t.injuryDays / t.teams);
    else
      item->setText(16, dash);
  } else {
    item->setText(2, t.PerGame(kStatPenaltyMinutes, QStringLiteral("0.00")));
    // The 0 keeps the place of the percentage in column 5, so that 3 + i stays the column number;
    // it cannot be mistaken for a counter, as these start at 1.
    const int sums[] = {kStatPowerPlayChances,        kStatPowerPlayGoals,   0,
                        kStatShortHandedGoalsAgainst, kStatTimesShortHanded, kStatPowerPlayGoalsAgainst};
    for (int i = 0; i < 6; ++i)
      if (sums[i] != 0) number(3 + i, t.Sum(sums[i]));
    const qint64 chances = t.Sum(kStatPowerPlayChances);
    const qint64 times = t.Sum(kStatTimesShortHanded);
    // Taken from the sums, not as a mean of the teams' percentages: 20 of 100 and 1 of 10 give 21
    // of 110, "19.1", where the mean would be 15.0.
    item->setText(5, chances >= 1 ? Fixed(1, 100.0 * t.Sum(kStatPowerPlayGoals) / chances) : dash);
    item->setText(9, times >= 1 ? Fixed(1, 100.0 * (times - t.Sum(kStatPowerPlayGoalsAgainst)) / times) : dash);
    item->setText(10, t.PerGame(kStatShortHandedGoals, dash));
  }
  // The column writers do not run for this row, so it takes over the alignments itself; a zero
  // alignment is left at the default.
  for (int column = 0; column < kind.columns.size(); ++column)
    if (const Qt::Alignment a = kind.columns.at(column).alignment.cell) item->setTextAlignment(column, int(a));
  addTopLevelItem(item);
}

void TeamTable::LayOutColumns(const QList<int>& widths, const QStringList& labels) {
  // A copy, because the fitting changes the list in place and the widths passed in are const.
  QList<int> fitted = widths;
  FitFixedWidths(fitted, width());  // the team names stay readable on a narrow screen
  SetTableColumns(this, fitted, labels);
}

void TeamTable::prepareTooltip(int column) { PrepareHeaderTooltip(this, column, tooltipHeaderText); }

void TeamTable::mouseReleaseEvent(QMouseEvent* event) { ReleaseOnRecordTable(*this, *event); }
