#include "ui/widgets/tables/stafftable.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVector>
#include <algorithm>

#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/staffcomparators.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/base/money.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/skin/ratingcolors.h"
#include "world/staff/personal.h"

namespace {
using StaffComparator = bool (*)(const CPersonal*, const CPersonal*);

// One cell being written.
struct StaffCell {
  PersonnelTable& table;
  QTreeWidgetItem& item;
  int column;
  const CPersonal& staff;
  bool iconFlag;  // the nation as the cell's icon rather than a label
  QVector<QPair<int, QWidget*>>& widgets;

  void Text(const QString& text) { item.setText(column, text); }
  void Number(int value) { item.setData(column, Qt::DisplayRole, value); }
  void Rating(quint16 value, bool coloured) {
    Text(ConvertRatingToWord(value));
    if (coloured) item.setForeground(column, GetAttributeRatingColor(value));
  }
};

// Header and cell alignment: the header keeps its default where a column names none.
constexpr ColumnAlignment kCellLeftOnly{Qt::Alignment(), Qt::AlignLeft | Qt::AlignVCenter};

struct StaffColumn {
  const char* label;  // translated unless plainLabel; null: the table's first-column text
  int width;          // 0: the section stretches
  ColumnAlignment alignment;
  void (*write)(StaffCell& cell);
  StaffComparator ascending;  // null: the column does not sort
  StaffComparator descending;
  bool plainLabel = false;
};

struct StaffKind {
  int kind;
  QVector<StaffColumn> columns;
  int idColumn;
  bool scoutsOnly;
  bool rowRegisters;
};

QString StaffText(const char* text) { return QCoreApplication::translate("PersonnelTable", text); }

const CNation* NationOf(const CPersonal& s) {
  return s.GetNationIndex() < kNoNation ? GetNationByIndex(s.GetNationIndex()) : nullptr;
}

void WriteName(StaffCell& c) { c.Text(c.staff.GetFullName()); }
void WriteJob(StaffCell& c) { c.Text(c.staff.GetRoleName()); }
void WriteBirthplace(StaffCell& c) { c.Text(GetStaffBirthplaceText(c.staff)); }
void WriteAge(StaffCell& c) { c.Number(c.staff.GetAge()); }
void WriteSalary(StaffCell& c) { c.Text(ConvertMoneyToString(c.staff.salary)); }
void WriteReputation(StaffCell& c) {
  c.Text(ConvertExperienceToString(c.staff.reputation));
  c.item.setForeground(c.column, GetPercentRatingColor(c.staff.reputation));
}
void WriteTactics(StaffCell& c) { c.Text(c.staff.GetOffensivePreferenceText()); }
void WritePlayerManagement(StaffCell& c) { c.Rating(c.staff.playerManagement, true); }
void WriteAbilityColoured(StaffCell& c) { c.Rating(c.staff.scoutAbilities, true); }
void WritePotentialColoured(StaffCell& c) { c.Rating(c.staff.scoutPotential, true); }
void WriteAbility(StaffCell& c) { c.Rating(c.staff.scoutAbilities, false); }
void WritePotential(StaffCell& c) { c.Rating(c.staff.scoutPotential, false); }
void WriteScoutingArea(StaffCell& c) { c.Text(GetStaffScoutingAreaText(c.staff)); }
void WriteRegion(StaffCell& c) {
  const CRegion* region = c.staff.homeRegion >= 0 ? GetRegionById(c.staff.homeRegion) : nullptr;
  c.Text(region ? region->GetName() : QStringLiteral("-"));
}
void WriteAssignment(StaffCell& c) { c.Text(c.staff.GetAssignmentText()); }
void WriteDuration(StaffCell& c) { c.Text(c.staff.GetAssignmentTimeLeftText()); }
void WriteCoachingGoalies(StaffCell& c) { c.Rating(c.staff.coachGoalies, false); }
void WriteCoachingDefence(StaffCell& c) { c.Rating(c.staff.coachDefence, false); }
void WriteCoachingOffence(StaffCell& c) { c.Rating(c.staff.coachOffence, false); }
void WriteCoachingProspects(StaffCell& c) { c.Rating(c.staff.coachProspects, false); }
void WriteDefensiveSkills(StaffCell& c) { c.Rating(c.staff.defensiveSkills, false); }
void WriteOffensiveSkills(StaffCell& c) { c.Rating(c.staff.offensiveSkills, false); }
void WritePhysicalTraining(StaffCell& c) { c.Rating(c.staff.physicalTraining, false); }

void WriteNation(StaffCell& c) {
  const CNation* nation = NationOf(c.staff);
  if (c.iconFlag) {
    if (nation) c.item.setIcon(c.column, QIcon(QPixmap::fromImage(nation->GetFlag())));
    return;
  }
  auto* label = new QLabel(&c.table);
  label->setAlignment(Qt::AlignCenter);
  if (nation) {
    label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    label->setToolTip(PlainToolTip(nation->GetName()));
  }
  c.widgets.append({c.column, label});
}

#define VKR_PAIR(Name) SortStaffBy##Name##Asc, SortStaffBy##Name##Desc
#define VKR_PAIR_DESC_FIRST(Name) SortStaffBy##Name##Desc, SortStaffBy##Name##Asc

const StaffColumn kNameColumn{nullptr, 0, kAlignLeft, WriteName, SortPersonsByLastNameAsc, SortPersonsByLastNameDesc};
StaffColumn Job(int width) {
  return {QT_TRANSLATE_NOOP("PersonnelTable", "JOB"), width, kAlignLeft, WriteJob, VKR_PAIR(JobRank)};
}
const StaffColumn kNationColumn{"NAT", 30, kAlignLeft, WriteNation, VKR_PAIR(Nation), true};
const StaffColumn kAgeColumn{QT_TRANSLATE_NOOP("PersonnelTable", "AGE"), 30, kAlignRight, WriteAge,
                             VKR_PAIR_DESC_FIRST(Age)};
const StaffColumn kSalaryColumn{QT_TRANSLATE_NOOP("PersonnelTable", "SALARY"), 110, kAlignRight, WriteSalary,
                                VKR_PAIR_DESC_FIRST(Salary)};

QVector<StaffColumn> CoachingColumns(int width, ColumnAlignment last, ColumnAlignment secondLast) {
  return {
      {QT_TRANSLATE_NOOP("PersonnelTable", "COACHING G"), width, kAlignLeft, WriteCoachingGoalies,
       VKR_PAIR_DESC_FIRST(CoachingGoalies)},
      {QT_TRANSLATE_NOOP("PersonnelTable", "COACHING DEF"), width, kAlignLeft, WriteCoachingDefence,
       VKR_PAIR_DESC_FIRST(CoachingDefence)},
      {QT_TRANSLATE_NOOP("PersonnelTable", "COACHING OFF"), width, kAlignLeft, WriteCoachingOffence,
       VKR_PAIR_DESC_FIRST(CoachingOffence)},
      {QT_TRANSLATE_NOOP("PersonnelTable", "COACHING PRO"), width, kAlignLeft, WriteCoachingProspects,
       VKR_PAIR_DESC_FIRST(CoachingProspects)},
      {QT_TRANSLATE_NOOP("PersonnelTable", "DEF SKILLS"), width, kAlignLeft, WriteDefensiveSkills,
       VKR_PAIR_DESC_FIRST(DefensiveSkills)},
      {QT_TRANSLATE_NOOP("PersonnelTable", "OFF SKILLS"), width, secondLast, WriteOffensiveSkills,
       VKR_PAIR_DESC_FIRST(OffensiveSkills)},
      {QT_TRANSLATE_NOOP("PersonnelTable", "PHY TRAINING"), width, last, WritePhysicalTraining,
       VKR_PAIR_DESC_FIRST(PhysicalTraining)},
  };
}

QVector<StaffKind> BuildKinds() {
  QVector<StaffKind> kinds;
  kinds.append(
      {0,
       {kNameColumn,
        Job(120),
        {QT_TRANSLATE_NOOP("PersonnelTable", "BIRTHPLACE"), 165, kAlignLeft, WriteBirthplace, VKR_PAIR(BirthCity)},
        kNationColumn,
        kAgeColumn,
        kSalaryColumn,
        {QT_TRANSLATE_NOOP("PersonnelTable", "REPUT."), 130, kAlignLeft, WriteReputation,
         VKR_PAIR_DESC_FIRST(Reputation)},
        {QT_TRANSLATE_NOOP("PersonnelTable", "TACTICS"), 125, kAlignLeft, WriteTactics,
         VKR_PAIR_DESC_FIRST(OffensivePreference)},
        {QT_TRANSLATE_NOOP("PersonnelTable", "PLAYER MNG."), 125, kAlignLeft, WritePlayerManagement,
         VKR_PAIR_DESC_FIRST(PlayerManagement)}},
       13,
       false,
       true});
  kinds.append({1,
                {kNameColumn,
                 Job(135),
                 kNationColumn,
                 kAgeColumn,
                 kSalaryColumn,
                 {QT_TRANSLATE_NOOP("PersonnelTable", "EV. ABILITY"), 130, kAlignLeft, WriteAbilityColoured,
                  VKR_PAIR_DESC_FIRST(ScoutingAbility)},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "EV. POTENTIAL"), 130, kAlignLeft, WritePotentialColoured,
                  VKR_PAIR_DESC_FIRST(ScoutingPotential)},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "REGION"), 220, kAlignLeft, WriteScoutingArea, VKR_PAIR(Region)}},
                13,
                false,
                true});
  StaffKind wide{2, {kNameColumn, Job(135), kNationColumn, kAgeColumn, kSalaryColumn}, 13, false, true};
  wide.columns << CoachingColumns(110, kCellLeftOnly, kCellLeftOnly);
  kinds.append(wide);
  StaffKind narrow{3, {kNameColumn, Job(115), kNationColumn, kAgeColumn}, 13, false, true};
  narrow.columns << CoachingColumns(100, kCellLeftOnly, kAlignLeft);
  kinds.append(narrow);
  kinds.append({5,
                {{QT_TRANSLATE_NOOP("PersonnelTable", "NAME"), 0, kAlignLeft, WriteName, SortPersonsByLastNameAsc,
                  SortPersonsByLastNameDesc},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "AGE"), 55, kAlignCentre, WriteAge, VKR_PAIR_DESC_FIRST(Age)},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "NAT"), 50, kAlignCentre, WriteNation, VKR_PAIR(Nation)},
                 {"REGION", 225, kAlignLeft, WriteRegion, VKR_PAIR(Region), true},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "CURRENT JOB"), 250, kAlignLeft, WriteAssignment,
                  VKR_PAIR_DESC_FIRST(AssignmentText)},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "DURATION"), 100, kAlignLeft, WriteDuration,
                  VKR_PAIR_DESC_FIRST(AssignmentDuration)},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "EVALUATE ABILITY"), 150, kAlignLeft, WriteAbility,
                  VKR_PAIR_DESC_FIRST(ScoutingAbility)},
                 {QT_TRANSLATE_NOOP("PersonnelTable", "EVALUATE POTENTIAL"), 150, kCellLeftOnly, WritePotential,
                  VKR_PAIR_DESC_FIRST(ScoutingPotential)}},
                9,
                true,
                false});
  return kinds;
}
#undef VKR_PAIR
#undef VKR_PAIR_DESC_FIRST

const StaffKind* FindStaffKind(int kind) {
  static const QVector<StaffKind> kinds = BuildKinds();
  for (const StaffKind& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// In a table too narrow for the fixed columns and a readable stretching column, the fixed
// columns give up room in proportion (to at most half their width).
void FitFixedWidths(QList<int>& widths, int tableWidth) {
  constexpr int kMinStretch = 170;
  constexpr int kScrollBar = 20;
  int fixed = 0;
  bool stretches = false;
  for (int w : qAsConst(widths)) {
    if (w > 0)
      fixed += w;
    else
      stretches = true;
  }
  const int room = tableWidth - kScrollBar - kMinStretch;
  if (!stretches || fixed <= 0 || room >= fixed) return;
  const double factor = qMax(0.5, double(qMax(0, room)) / fixed);
  for (int& w : widths)
    if (w > 0) w = qMax(1, int(w * factor));
}

// Removes every row together with its cell widgets.
void ClearRows(QTreeWidget* table) {
  for (int row = 0; row < table->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = table->topLevelItem(row);
    for (int column = 0; column < table->columnCount(); ++column) delete table->itemWidget(item, column);
  }
  table->clear();
}
}  // namespace

int GetStaffTableIdColumn(int kind) {
  const StaffKind* k = FindStaffKind(kind);
  return k ? k->idColumn : 13;
}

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

PersonnelTable::PersonnelTable(QWidget* parent) : QTreeWidget(parent) {
  SetUpTableWidget(this);
  setSortingEnabled(false);
}

void PersonnelTable::EnableHeaderSorting() {
  QHeaderView* h = header();
  h->setStretchLastSection(false);
  h->setSortIndicatorShown(true);
  h->setSectionsClickable(true);
  connect(h, &QHeaderView::sectionClicked, this, &PersonnelTable::customSortByColumn, Qt::UniqueConnection);
}

void PersonnelTable::RestoreLastSort() {
  header()->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  customSortByColumn(header()->sortIndicatorSection());
}

void PersonnelTable::customSortByColumn(int column) {
  const Qt::SortOrder order = header()->sortIndicatorOrder();
  const StaffKind* kind = FindStaffKind(tableKind);
  if (kind && column >= 0 && column < kind->columns.size()) {
    const StaffColumn& c = kind->columns.at(column);
    const StaffComparator before = order == Qt::AscendingOrder ? c.ascending : c.descending;
    staff.removeAll(nullptr);
    if (before) std::sort(staff.begin(), staff.end(), before);
  }
  g_LastSortColumn = column;
  g_LastSortAscending = order == Qt::AscendingOrder;
  FillTable();
}

void PersonnelTable::FillTable() {
  setUpdatesEnabled(false);
  ClearRows(this);
  hide();
  const CTeam* team = g_SelectedTeam >= 0 ? GetTeamByIndex(g_SelectedTeam) : nullptr;
  const QString style = GetTableHeaderStyle(teamColoredHeader ? team : nullptr);
  if (styleSheet() != style) setStyleSheet(style);

  if (const StaffKind* kind = FindStaffKind(tableKind)) {
    if (kind->rowRegisters) {
      ResetRowSortRegisters();
      g_SortColContentment = 5;
      g_SortColNationName = 4;
      g_SortColOverall = 14;
      g_SortColPotential = 15;
      g_SortColCapHit = 12;
    }
    QList<int> widths;
    QStringList labels;
    for (const StaffColumn& c : kind->columns) {
      widths << c.width;
      if (!c.label)
        labels << firstColumnText;
      else
        labels << (c.plainLabel ? QString::fromLatin1(c.label) : StaffText(c.label));
    }
    // New columns would shift the sort indicator; it stays on the column it names.
    const int indicator = header()->sortIndicatorSection();
    const Qt::SortOrder indicatorOrder = header()->sortIndicatorOrder();
    FitFixedWidths(widths, width());
    setColumnCount(widths.size());
    SetTableColumns(this, widths, labels);
    if (header()->sortIndicatorSection() != indicator) header()->setSortIndicator(indicator, indicatorOrder);
    QTreeWidgetItem* head = headerItem();
    for (int i = 0; i < kind->columns.size(); ++i) {
      const Qt::Alignment a = kind->columns.at(i).alignment.header;
      head->setData(i, Qt::TextAlignmentRole, a ? QVariant(int(a)) : QVariant());
    }

    QList<QTreeWidgetItem*> rows;
    QVector<QPair<QTreeWidgetItem*, QWidget*>> placed;
    QVector<int> placedColumns;
    for (const CPersonal* member : qAsConst(staff)) {
      if (!member || (kind->scoutsOnly && member->role != 4)) continue;
      auto* item = new TableItem(nullptr);
      rows << item;
      QVector<QPair<int, QWidget*>> widgets;
      for (int col = 0; col < kind->columns.size(); ++col) {
        const StaffColumn& c = kind->columns.at(col);
        StaffCell cell{*this, *item, col, *member, kind->scoutsOnly, widgets};
        c.write(cell);
        if (c.alignment.cell) item->setTextAlignment(col, int(c.alignment.cell));
      }
      item->setData(kind->idColumn, Qt::DisplayRole, member->id);
      for (const auto& w : qAsConst(widgets)) {
        placed.append({item, w.second});
        placedColumns.append(w.first);
      }
    }
    addTopLevelItems(rows);
    // Cell widgets wait until every row exists: placing one lays the rows out again.
    for (int i = 0; i < placed.size(); ++i) setItemWidget(placed.at(i).first, placedColumns.at(i), placed.at(i).second);
  }
  setUpdatesEnabled(true);
  show();
}

void PersonnelTable::prepareTooltip(int column) { PrepareHeaderTooltip(this, column, tooltipHeaderText); }

void PersonnelTable::mousePressEvent(QMouseEvent* event) {
  if (HandleTablePress(this, drag, event)) QTreeWidget::mousePressEvent(event);
}

void PersonnelTable::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidgetItem* item = itemAt(event->pos());
  switch (event->button()) {
    case Qt::LeftButton:
      emit itemClicked(item, 0);
      break;
    case Qt::RightButton:
      emit itemClicked(item, 1);
      break;
    case Qt::BackButton:
      if (IsHistoryBackAllowed()) emit BackSlotClicked();
      break;
    case Qt::ForwardButton:
      if (IsHistoryNextAllowed()) emit NextSlotClicked();
      break;
    default:
      break;
  }
}

void PersonnelTable::mouseMoveEvent(QMouseEvent* event) {
  StorePopupAnchor(this, event->pos());
  QTreeWidget::mouseMoveEvent(event);
}

void PersonnelTable::leaveEvent(QEvent* /*event*/) { emit ClosePlayerPopup(); }
