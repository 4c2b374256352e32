/*
 * Defines the staff table's layouts, one per kind, and the table methods that sort and fill it.
 * Each column joins a label, widths, a cell writer and a pair of comparators, so a kind is plain
 * data looked up by number. A header sort orders the staff list itself and then refills the rows,
 * while a fill context made for each fill carries the table, screen and league settings to the
 * writers. The last sort lives in globals, from which RestoreLastSort can repeat it.
 */
#include "ui/widgets/tables/stafftable.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVector>
#include <climits>

#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/staffcomparators.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/skin/ratingcolors.h"
#include "world/staff/personal.h"

namespace {
using StaffCell = ColumnCell<CPersonal, StaffFillContext>;
using StaffComparator = bool (*)(const CPersonal*, const CPersonal*);

// The comparators are template arguments, so each pair becomes a plain function of its own that
// fits a column's sort rule. The first slot need not hold an ascending order: VKR_PAIR_DESC_FIRST
// passes the Desc comparator there.
template <StaffComparator Ascending, StaffComparator Descending>
ColumnSortPair<CPersonal> StaffSortBy(const StaffSortContext&) {
  return {Ascending, Descending};
}

void Rating(StaffCell& c, quint16 value, bool coloured) {
  c.Text(ConvertRatingToWord(value));
  if (coloured) c.Color(GetAttributeRatingColor(value));
}

// An index of kNoNation or above means no nation and gives null, which the caller has to check.
const CNation* NationOf(const CPersonal& s) {
  return s.GetNationIndex() < kNoNation ? GetNationByIndex(s.GetNationIndex()) : nullptr;
}

void WriteName(StaffCell& c) { c.Text(c.record.GetFullName()); }
void WriteJob(StaffCell& c) { c.Text(c.record.GetRoleName()); }
void WriteBirthplace(StaffCell& c) { c.Text(GetStaffBirthplaceText(c.record)); }
void WriteAge(StaffCell& c) { c.Number(c.record.GetAge()); }
void WriteSalary(StaffCell& c) { c.Text(ConvertMoneyToString(c.record.salary)); }
// Reputation takes its word and colour from other scales than the attributes that go through
// Rating, so the two writers can't be merged.
void WriteReputation(StaffCell& c) {
  c.Text(ConvertExperienceToString(c.record.reputation));
  c.Color(GetPercentRatingColor(c.record.reputation));
}
void WriteTactics(StaffCell& c) { c.Text(c.record.GetOffensivePreferenceText()); }
void WritePlayerManagement(StaffCell& c) { Rating(c, c.record.playerManagement, true); }
void WriteAbilityColoured(StaffCell& c) { Rating(c, c.record.scoutAbilities, true); }
void WritePotentialColoured(StaffCell& c) { Rating(c, c.record.scoutPotential, true); }
void WriteAbility(StaffCell& c) { Rating(c, c.record.scoutAbilities, false); }
void WritePotential(StaffCell& c) { Rating(c, c.record.scoutPotential, false); }
void WriteScoutingArea(StaffCell& c) { c.Text(GetStaffScoutingAreaText(c.record)); }
// Reads homeRegion only. A staff member who has just a home state gets "-" here, while
// WriteScoutingArea would show the state's name.
void WriteRegion(StaffCell& c) {
  const CRegion* region = c.record.homeRegion >= 0 ? GetRegionById(c.record.homeRegion) : nullptr;
  c.Text(region ? region->GetName() : QStringLiteral("-"));
}
void WriteAssignment(StaffCell& c) { c.Text(c.record.GetAssignmentText()); }
void WriteDuration(StaffCell& c) { c.Text(c.record.GetAssignmentTimeLeftText()); }
void WriteCoachingGoalies(StaffCell& c) { Rating(c, c.record.coachGoalies, false); }
void WriteCoachingDefence(StaffCell& c) { Rating(c, c.record.coachDefence, false); }
void WriteCoachingOffence(StaffCell& c) { Rating(c, c.record.coachOffence, false); }
void WriteCoachingProspects(StaffCell& c) { Rating(c, c.record.coachProspects, false); }
void WriteDefensiveSkills(StaffCell& c) { Rating(c, c.record.defensiveSkills, false); }
void WriteOffensiveSkills(StaffCell& c) { Rating(c, c.record.offensiveSkills, false); }
void WritePhysicalTraining(StaffCell& c) { Rating(c, c.record.physicalTraining, false); }

void WriteNation(StaffCell& c) {
  const CNation* nation = NationOf(c.record);
  // The scouts' kind sets iconFlag and gets the flag as the item's icon, with the cell left blank
  // when there is no nation. The other kinds get a label widget, which also carries the nation's
  // name as a tooltip.
  if (c.fill.iconFlag) {
    if (nation) c.Icon(QPixmap::fromImage(nation->GetFlag()));
    return;
  }
  const int index = c.record.GetNationIndex();
  // The lambda captures the index by value and not the cell or the record, so it stays valid
  // whenever the widget is made. The nation is looked up again inside for the same reason.
  c.Widget([index](QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    if (const CNation* nation = index < kNoNation ? GetNationByIndex(index) : nullptr) {
      label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
      label->setToolTip(PlainToolTip(nation->GetName()));
    }
    return label;
  });
}

// The kinds are built once and shared by every table, so a heading that differs between tables has
// to be read from the table through the fill context.
QString FirstColumnLabel(const StaffFillContext& fill) { return fill.table->firstColumnText; }

// Name is pasted into the comparator names, so it must match an Asc and Desc pair in
// staffcomparators.h exactly.
#define VKR_PAIR(Name) StaffSortBy<SortStaffBy##Name##Asc, SortStaffBy##Name##Desc>
// Swaps the pair so that the larger value leads: Age gives StaffSortBy<SortStaffByAgeDesc,
// SortStaffByAgeAsc>, with the oldest in the first slot.
#define VKR_PAIR_DESC_FIRST(Name) StaffSortBy<SortStaffBy##Name##Desc, SortStaffBy##Name##Asc>

// A staff column has one width for every screen width: 0 stretches its section.
StaffColumn Column(const char* label, int width, ColumnAlignment alignment, void (*write)(StaffCell&),
                   StaffColumn::SortRule sort, bool plainLabel = false) {
  // The one width fills both the narrow and the wide slot. The labels passed with plainLabel set
  // are the ones without a translation mark.
  return {label, nullptr, width, width, alignment, write, sort, plainLabel};
}

const StaffColumn kNameColumn{nullptr,
                              FirstColumnLabel,
                              0,
                              0,
                              kAlignLeft,
                              WriteName,
                              StaffSortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>};
StaffColumn Job(int width) {
  return Column(QT_TRANSLATE_NOOP("PersonnelTable", "JOB"), width, kAlignLeft, WriteJob, VKR_PAIR(JobRank));
}
const StaffColumn kNationColumn = Column("NAT", 30, kAlignLeft, WriteNation, VKR_PAIR(Nation), true);
const StaffColumn kAgeColumn =
    Column(QT_TRANSLATE_NOOP("PersonnelTable", "AGE"), 30, kAlignRight, WriteAge, VKR_PAIR_DESC_FIRST(Age));
const StaffColumn kSalaryColumn =
    Column(QT_TRANSLATE_NOOP("PersonnelTable", "SALARY"), 110, kAlignRight, WriteSalary, VKR_PAIR_DESC_FIRST(Salary));

// The seven skill columns shared by kinds 2 and 3. Mind the parameter order: the last column's
// alignment comes before that of the one to its left, so (100, kCellLeftOnly, kAlignLeft) gives
// PHY TRAINING kCellLeftOnly and OFF SKILLS kAlignLeft.
QVector<StaffColumn> CoachingColumns(int width, ColumnAlignment last, ColumnAlignment secondLast) {
  return {
      Column(QT_TRANSLATE_NOOP("PersonnelTable", "COACHING G"), width, kAlignLeft, WriteCoachingGoalies,
             VKR_PAIR_DESC_FIRST(CoachingGoalies)),
      Column(QT_TRANSLATE_NOOP("PersonnelTable", "COACHING DEF"), width, kAlignLeft, WriteCoachingDefence,
             VKR_PAIR_DESC_FIRST(CoachingDefence)),
      Column(QT_TRANSLATE_NOOP("PersonnelTable", "COACHING OFF"), width, kAlignLeft, WriteCoachingOffence,
             VKR_PAIR_DESC_FIRST(CoachingOffence)),
      Column(QT_TRANSLATE_NOOP("PersonnelTable", "COACHING PRO"), width, kAlignLeft, WriteCoachingProspects,
             VKR_PAIR_DESC_FIRST(CoachingProspects)),
      Column(QT_TRANSLATE_NOOP("PersonnelTable", "DEF SKILLS"), width, kAlignLeft, WriteDefensiveSkills,
             VKR_PAIR_DESC_FIRST(DefensiveSkills)),
      Column(QT_TRANSLATE_NOOP("PersonnelTable", "OFF SKILLS"), width, secondLast, WriteOffensiveSkills,
             VKR_PAIR_DESC_FIRST(OffensiveSkills)),
      Column(QT_TRANSLATE_NOOP("PersonnelTable", "PHY TRAINING"), width, last, WritePhysicalTraining,
             VKR_PAIR_DESC_FIRST(PhysicalTraining)),
  };
}

// Row settings of kinds 0 to 3. The -2 marks them as no ranking, so Shows never sums record lines
// for them.
constexpr StaffKindData kStaffRows{false, true, -2};

// The career rankings' cells read the row's summary, taken once a row.
const StaffRecordSummary& Summary(const StaffCell& c) {
  // A cache of one slot, keyed by the record's address alone. The league is not part of the key,
  // so rankingLeague must be set before the first ranking cell is written. Each fill starts with a
  // new context, so totals from an earlier fill are not reused.
  if (c.fill.summarised != &c.record) {
    c.fill.summary = SummariseStaffRecords(c.record, c.fill.rankingLeague);
    c.fill.summarised = &c.record;
  }
  // The reference points into the fill context and its contents change as soon as another record
  // is summarised, so a writer should use it at once and not keep it.
  return c.fill.summary;
}
void WriteRankingName(StaffCell& c) {
  c.Text(c.record.GetFullName());
  if (c.record.humanManager) c.Color(QColor(0, 150, 0));
}
// Lines from 1998 to 2004 give "1998-2004", and a single season repeats its year, as in
// "2001-2001".
void WriteTenure(StaffCell& c) {
  c.Text(QStringLiteral("%1-%2").arg(Summary(c).firstSeason).arg(Summary(c).lastSeason));
}
void WriteReputationWord(StaffCell& c) { c.Text(ConvertExperienceToString(c.record.reputation)); }
// Field is declared auto because the summary mixes qint64 totals with int counts. The cast brings
// both to one type, and the cell holds a number instead of text.
template <auto Field>
void WriteSum(StaffCell& c) {
  c.item.setData(c.column, Qt::DisplayRole, static_cast<qlonglong>(Summary(c).*Field));
}
template <qint64 StaffRecordSummary::*Field>
void WriteScore(StaffCell& c) {
  // The formatter is given an int, so a larger sum is capped first: 3000000000 is shown as INT_MAX
  // instead of being mangled by the cast.
  c.Text(ConvertNumberToGroupedString(static_cast<int>(qMin<qint64>(Summary(c).*Field, INT_MAX))));
}

constexpr ColumnAlignment kCentred{Qt::AlignCenter, Qt::AlignCenter};

// Kind 4 counts the current league's lines, kind 7 every league's.
QVector<StaffColumn> RankingColumns(bool league) {
  // Only the league ranking has a narrow form. GP is 45 or 50 wide there depending on the screen,
  // but 50 on every screen in the career ranking.
  const auto column = [league](const char* label, int narrowWidth, int wideWidth, ColumnAlignment alignment,
                               void (*write)(StaffCell&), StaffColumn::SortRule sort) {
    return StaffColumn{label, nullptr, league ? narrowWidth : wideWidth, wideWidth, alignment, write, sort};
  };
// Picks the League or the Career comparators by the function's own flag and puts Desc in the first
// slot, so the largest totals lead.
#define VKR_RANKING(Name)                                                            \
  (league ? StaffSortBy<SortStaffByLeague##Name##Desc, SortStaffByLeague##Name##Asc> \
          : StaffSortBy<SortStaffByCareer##Name##Desc, SortStaffByCareer##Name##Asc>)
  QVector<StaffColumn> columns{
      {QT_TRANSLATE_NOOP("PersonnelTable", "NAME"), nullptr, 0, 0, kAlignLeft, WriteRankingName,
       StaffSortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      column(QT_TRANSLATE_NOOP("PersonnelTable", "FROM-TO"), 100, 120, kCentred, WriteTenure, VKR_RANKING(Tenure)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "REPUTATION"), 100, 120, kAlignLeft, WriteReputationWord,
             StaffSortBy<SortStaffByReputationDesc, SortStaffByReputationAsc>),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "GP"), 45, 50, kAlignRight, WriteSum<&StaffRecordSummary::games>,
             VKR_RANKING(Games)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "W"), 45, 50, kAlignRight, WriteSum<&StaffRecordSummary::wins>,
             VKR_RANKING(Wins)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "L"), 45, 50, kAlignRight, WriteSum<&StaffRecordSummary::losses>,
             VKR_RANKING(Losses)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "T"), 45, 50, kAlignRight, WriteSum<&StaffRecordSummary::ties>,
             VKR_RANKING(Ties)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "OTL"), 45, 50, kAlignRight,
             WriteSum<&StaffRecordSummary::overtimeLosses>, VKR_RANKING(OvertimeLosses)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "PTS"), 45, 50, kAlignRight, WriteSum<&StaffRecordSummary::points>,
             VKR_RANKING(Points)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "CHAMP"), 45, 50, kAlignRight, WriteSum<&StaffRecordSummary::champion>,
             VKR_RANKING(Championships)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "GMOY"), 45, 50, kAlignRight,
             WriteSum<&StaffRecordSummary::gmOfTheYear>, VKR_RANKING(Gmoy)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "FIRED"), 45, 50, kAlignRight, WriteSum<&StaffRecordSummary::fired>,
             VKR_RANKING(Fired)),
      column(QT_TRANSLATE_NOOP("PersonnelTable", "GM SCORE"), 75, 75, kAlignRight,
             WriteScore<&StaffRecordSummary::gmScore>, VKR_RANKING(GmScore)),
  };
#undef VKR_RANKING
  // The coach score has comparators for the current league only, so the career ranking goes
  // without this column.
  if (league)
    columns << column(QT_TRANSLATE_NOOP("PersonnelTable", "C SCORE"), 75, 75, kAlignRight,
                      WriteScore<&StaffRecordSummary::coachScore>,
                      StaffSortBy<SortStaffByLeagueCoachScoreDesc, SortStaffByLeagueCoachScoreAsc>);
  return columns;
}

// The order of the kinds doesn't matter, as they are found by number. The order of columns within
// a kind does: the position is what customSortByColumn receives and saves in g_LastSortColumn, so
// inserting a column changes what a saved position refers to.
QVector<StaffKind> BuildKinds() {
  QVector<StaffKind> kinds;
  kinds.append({0,
                {kNameColumn, Job(120),
                 Column(QT_TRANSLATE_NOOP("PersonnelTable", "BIRTHPLACE"), 165, kAlignLeft, WriteBirthplace,
                        VKR_PAIR(BirthCity)),
                 kNationColumn, kAgeColumn, kSalaryColumn,
                 Column(QT_TRANSLATE_NOOP("PersonnelTable", "REPUT."), 130, kAlignLeft, WriteReputation,
                        VKR_PAIR_DESC_FIRST(Reputation)),
                 Column(QT_TRANSLATE_NOOP("PersonnelTable", "TACTICS"), 125, kAlignLeft, WriteTactics,
                        VKR_PAIR_DESC_FIRST(OffensivePreference)),
                 Column(QT_TRANSLATE_NOOP("PersonnelTable", "PLAYER MNG."), 125, kAlignLeft, WritePlayerManagement,
                        VKR_PAIR_DESC_FIRST(PlayerManagement))},
                13,
                kStaffRows});
  kinds.append(
      {1,
       {kNameColumn, Job(135), kNationColumn, kAgeColumn, kSalaryColumn,
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "EV. ABILITY"), 130, kAlignLeft, WriteAbilityColoured,
               VKR_PAIR_DESC_FIRST(ScoutingAbility)),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "EV. POTENTIAL"), 130, kAlignLeft, WritePotentialColoured,
               VKR_PAIR_DESC_FIRST(ScoutingPotential)),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "REGION"), 220, kAlignLeft, WriteScoutingArea, VKR_PAIR(Region))},
       13,
       kStaffRows});
  // Kinds 2 and 3 differ mainly in room. Besides the stretched name, kind 2 asks for 135+30+30+110
  // and seven times 110, which is 1075; kind 3 drops the salary and asks for 115+30+30 and seven
  // times 100, which is 875.
  StaffKind wide{2, {kNameColumn, Job(135), kNationColumn, kAgeColumn, kSalaryColumn}, 13, kStaffRows};
  wide.columns << CoachingColumns(110, kCellLeftOnly, kCellLeftOnly);
  kinds.append(wide);
  StaffKind narrow{3, {kNameColumn, Job(115), kNationColumn, kAgeColumn}, 13, kStaffRows};
  narrow.columns << CoachingColumns(100, kCellLeftOnly, kAlignLeft);
  kinds.append(narrow);
  kinds.append(
      {5,
       {Column(QT_TRANSLATE_NOOP("PersonnelTable", "NAME"), 0, kAlignLeft, WriteName,
               StaffSortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "AGE"), 55, kAlignCentre, WriteAge, VKR_PAIR_DESC_FIRST(Age)),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "NAT"), 50, kAlignCentre, WriteNation, VKR_PAIR(Nation)),
        Column("REGION", 225, kAlignLeft, WriteRegion, VKR_PAIR(Region), true),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "CURRENT JOB"), 250, kAlignLeft, WriteAssignment,
               VKR_PAIR_DESC_FIRST(AssignmentText)),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "DURATION"), 100, kAlignLeft, WriteDuration,
               VKR_PAIR_DESC_FIRST(AssignmentDuration)),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "EVALUATE ABILITY"), 150, kAlignLeft, WriteAbility,
               VKR_PAIR_DESC_FIRST(ScoutingAbility)),
        Column(QT_TRANSLATE_NOOP("PersonnelTable", "EVALUATE POTENTIAL"), 150, kCellLeftOnly, WritePotential,
               VKR_PAIR_DESC_FIRST(ScoutingPotential))},
       9,
       {true, false, -2}});
  // The 0 is not a league id: any value other than -1 and -2 makes RankingLeagueId look up the
  // current league.
  kinds.append({4, RankingColumns(true), 26, {false, false, 0}});
  kinds.append({7, RankingColumns(false), 26, {false, false, -1}});
  return kinds;
}
#undef VKR_PAIR
#undef VKR_PAIR_DESC_FIRST

const StaffKind* FindStaffKind(int kind) {
  // Built on the first call and never changed afterwards, so the pointers handed out stay valid.
  // An unknown number, such as the constructor's -1, gives null.
  static const QVector<StaffKind> kinds = BuildKinds();
  for (const StaffKind& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Must differ from -1, which asks SummariseStaffRecords for every league.
constexpr int kNoRankingLeague = -2;

// The league whose lines a ranking kind counts: -1 every league, the current league's id, or
// kNoRankingLeague without a current league (and for another kind).
int RankingLeagueId(const StaffKind* kind) {
  if (!kind || kind->data.rankingLeague == -2) return kNoRankingLeague;
  if (kind->data.rankingLeague == -1) return -1;
  // g_CurrentLeague is a list index while the record lines are matched by league id, hence the
  // conversion. It is looked up on each call, so a change of league needs no rebuilding of the
  // kinds.
  const CLeague* league = GetLeagueByIndex(g_CurrentLeague);
  return league ? league->id : kNoRankingLeague;
}
}  // namespace

int StaffFillContext::IdOf(const CPersonal& staff) { return staff.id; }
CPersonal* StaffFillContext::RecordAt(int index) { return GetPersonalByIndex(index); }

// Gives a single space without a birth city. The state is added only for the two nations compared
// here by name, so renaming either in the world data drops it; a city whose state or nation isn't
// found shows its name alone.
QString GetStaffBirthplaceText(const CPersonal& staff) {
  const CCity* city = staff.GetBirthCityIndex() >= 0 ? GetCityByIndex(staff.GetBirthCityIndex()) : nullptr;
  if (!city) return QStringLiteral(" ");
  const CState* state = GetStateByIndex(city->stateIndex);
  const CNation* nation = state ? GetNationByIndex(state->nationIndex) : nullptr;
  if (nation &&
      (nation->GetName() == QLatin1String("The United States") || nation->GetName() == QLatin1String("Canada")))
    return city->GetNameWithState();
  return city->GetName();
}

QString GetStaffScoutingAreaText(const CPersonal& staff) {
  // A region takes precedence over a state. If its id finds nothing the result is "-", and the
  // state is not tried.
  if (staff.homeRegion >= 0) {
    const CRegion* region = GetRegionById(staff.homeRegion);
    return region ? region->GetName() : QStringLiteral("-");
  }
  if (staff.homeState >= 0) {
    const CState* state = GetStateById(staff.homeState);
    return state ? state->GetName() : QStringLiteral("-");
  }
  return QStringLiteral("-");
}

PersonnelTable::PersonnelTable(QWidget* parent) : ColumnTable(parent) {
  SetUpTableWidget(this);
  // Qt's own sorting would reorder the rows by their cell contents, apart from the staff list and
  // its comparators.
  setSortingEnabled(false);
  tableKind = -1;
}

const StaffKind* PersonnelTable::KindOf(int kind) const { return FindStaffKind(kind); }

void PersonnelTable::EnableHeaderSorting() { SortRecordTableByHeader(*this); }

void PersonnelTable::RestoreLastSort() {
  // The indicator has to be set first, because customSortByColumn reads the direction from the
  // header and not from the globals.
  header()->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  customSortByColumn(header()->sortIndicatorSection());
}

void PersonnelTable::customSortByColumn(int column) {
  const Qt::SortOrder order = header()->sortIndicatorOrder();
  // Sorts the list and not the rows, so the table must be refilled afterwards to show the new
  // order.
  SortRecords(staff, column, order, StaffSortContext());
  g_LastSortColumn = column;
  g_LastSortAscending = order == Qt::AscendingOrder;
  FillTable();
}

void PersonnelTable::FillTable() {
  hide();
  const CTeam* team = g_SelectedTeam >= 0 ? GetTeamByIndex(g_SelectedTeam) : nullptr;
  const QString style = GetTableHeaderStyle(teamColoredHeader ? team : nullptr);
  // Setting a style sheet makes Qt restyle the widget even when the text is the same, so it is set
  // only on a change.
  if (styleSheet() != style) setStyleSheet(style);
  StaffFillContext fill;
  fill.table = this;
  fill.narrow = g_ScreenWidth < 1280;
  // May be null while no kind is chosen, so each use below checks it.
  const StaffKind* kind = CurrentKind();
  fill.iconFlag = kind && kind->data.scoutsOnly;
  // Only the scouts' kind and the rankings empty the browse list; a fill of kinds 0 to 3 leaves it
  // as it was.
  if (kind && (kind->data.scoutsOnly || kind->data.rankingLeague != -2)) g_StaffBrowseList.clear();
  fill.rankingLeague = RankingLeagueId(kind);
  FillRecords(staff, fill, 0, staff.size());
  show();
}

void PersonnelTable::BeginKind(const StaffKind& kind) {
  if (!kind.data.rowRegisters) return;
  // The reset comes first, as it would otherwise undo the columns set below.
  ResetRowSortRegisters();
  g_SortColContentment = 5;
  g_SortColNationName = 4;
  g_SortColOverall = 14;
  g_SortColPotential = 15;
  g_SortColCapHit = 12;
}

void PersonnelTable::LayOutColumns(const QList<int>& widths, const QStringList& labels) {
  QList<int> fitted = widths;
  FitFixedWidths(fitted, width());
  SetTableColumns(this, fitted, labels);
}

bool PersonnelTable::Shows(const StaffKind& kind, const CPersonal& staff) const {
  if (kind.data.rankingLeague != -2) {
    // The current league's ranking without a current league lists nobody.
    const int league = RankingLeagueId(&kind);
    // The test for no league must come before the sum, or -2 would be passed on as a league id.
    // Staff with record lines but no games are left out, and the role plays no part in a ranking.
    return league != kNoRankingLeague && SummariseStaffRecords(staff, league).games > 0;
  }
  return !kind.data.scoutsOnly || staff.role == 4;
}

void PersonnelTable::prepareTooltip(int column) { PrepareHeaderTooltip(this, column, tooltipHeaderText); }

void PersonnelTable::mousePressEvent(QMouseEvent* event) {
  // A false result means the press has been dealt with, and QTreeWidget doesn't get to see it.
  if (HandleTablePress(this, drag, event)) QTreeWidget::mousePressEvent(event);
}

void PersonnelTable::mouseReleaseEvent(QMouseEvent* event) { ReleaseOnRecordTable(*this, *event); }

void PersonnelTable::mouseMoveEvent(QMouseEvent* event) {
  // Stored before the base class runs, so that a slot called from its item signals already finds
  // the current position.
  StorePopupAnchor(this, event->pos());
  QTreeWidget::mouseMoveEvent(event);
}

// Sent on every leave, with no check that a popup is open, so the receiver has to cope with none.
void PersonnelTable::leaveEvent(QEvent* /*event*/) { emit ClosePlayerPopup(); }
