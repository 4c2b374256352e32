/*
 * Shows the selected team's players above the training schedules of its head coach, with sliders
 * for the weights of one schedule. updateScreen takes the team from g_SelectedTeam and fills
 * players, schedules and sliders in that order, because filling the schedules corrects
 * currentSchedule before the sliders read it. A slider move goes through its slot to SetIntensity,
 * which asks the world to store the weight and either updates the labels or puts the slider back.
 * The player list and the sort order live in globals shared with other code, so they are set
 * before the table is filled.
 */
#include "ui/screens/tactics/trainingscreen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>

#include "sim/sim.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playercontents.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/trainingedit.h"
#include "world/teams/team.h"

namespace {

constexpr int kDefaultSortColumn = 1;
constexpr int kSliderRows = 2;
// Assumes the weights divide evenly over the rows; eight weights in two rows make four columns.
constexpr int kSlidersPerRow = CTrainingSchedule::kIntensityCount / kSliderRows;

// One weight's slider: its object name, its untranslated caption and the slot that stores its
// value.
struct SliderEntry {
  const char* name;
  const char* caption;
  void (TrainingScreen::*slot)(int);
};
// The order has to follow the indices of CTrainingSchedule::intensities. FillSliders shows
// intensities[i] on slider i, while the slot passes its own named index, so a swapped row would
// show one weight and change another. The captions are only marked for translation here; setupUi
// translates them with tr.
const SliderEntry kSliders[CTrainingSchedule::kIntensityCount] = {
    {"_Physical", QT_TRANSLATE_NOOP("TrainingScreen", "Physical"), &TrainingScreen::SetPhysicalSlot},
    {"_Offense", QT_TRANSLATE_NOOP("TrainingScreen", "Offense"), &TrainingScreen::SetOffenseSlot},
    {"_Defense", QT_TRANSLATE_NOOP("TrainingScreen", "Defense"), &TrainingScreen::SetDefenseSlot},
    {"_Shooting", QT_TRANSLATE_NOOP("TrainingScreen", "Shooting"), &TrainingScreen::SetShootingSlot},
    {"_Technique", QT_TRANSLATE_NOOP("TrainingScreen", "Technique"), &TrainingScreen::SetTechniqueSlot},
    {"_Tactic", QT_TRANSLATE_NOOP("TrainingScreen", "Tactic"), &TrainingScreen::SetTacticSlot},
    {"_GoaliePhysical", QT_TRANSLATE_NOOP("TrainingScreen", "Goalie Physical"), &TrainingScreen::SetGoaliePhysicalSlot},
    {"_GoalieTechnique", QT_TRANSLATE_NOOP("TrainingScreen", "Goalie Technique"),
     &TrainingScreen::SetGoalieTechniqueSlot},
};

// Without a simulation object the mode counts as off.
bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }

// Whether a player-filter code lets the player through: 0 all, 1 goalies, 2 skaters, 3 defence,
// 4 forwards, 5..9 one position from the left defence on.
bool PassesFilter(const CPlayer& player, int code) {
  const int p = player.position;
  switch (code) {
    case 1:
      return p == kPositionGoalie;
    case 2:
      return p != kPositionGoalie;
    case 3:
      return IsDefencePosition(p);
    case 4:
      return IsForwardPosition(p);
    default:
      // Codes 5 to 9 count up from the left defence, so 7 accepts only the position two after it.
      // Codes outside 0 to 9, such as a stray value from a history entry, let everyone through
      // just like 0.
      return code < 5 || code > 9 || p == code - 5 + kPositionLeftDefence;
  }
}

const CPersonal* CurrentManager() { return GetPersonalByIndex(g_CurrentManager); }

}  // namespace

// The blind flag has to be the one the view box was filled with, since it is part of how a
// position maps to a view.
int TrainingScreen::ViewOfPosition(int position, bool blind) {
  return PlayerListContentChoices().ViewAt(position, blind);
}

TrainingScreen::TrainingScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  teamIndex = g_SelectedTeam;
  g_LastSortAscending = true;
  g_LastSortColumn = kDefaultSortColumn;  // before the first fill, not another screen's column
  setupUi();
}

// Missing values fall back to the defaults, and odd ones are brought into range: a negative view
// becomes 0, and a split of 3 becomes 1 because only 1 and 5 are accepted. The sort globals are
// set before setupUi, which ends with the first fill.
TrainingScreen::TrainingScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  viewCode = quint16(qMax(0, HistoryParam(entry, 1, 0)));
  filterCode = HistoryParam(entry, 2, 0);
  split = HistoryParam(entry, 3, 1) == 5 ? 5 : 1;
  g_LastSortColumn = quint16(HistoryParam(entry, 4, kDefaultSortColumn));
  g_LastSortAscending = HistoryParam(entry, 5, 1) != 0;
  setupUi();
}

TrainingScreen::~TrainingScreen() { SaveToHistory(); }

// The constructor that takes a history entry reads these six values by position, so both lists
// have to change together.
void TrainingScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, int(viewCode), filterCode, int(split), int(quint16(g_LastSortColumn)),
                               g_LastSortAscending ? 1 : 0});
}

void TrainingScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  setAttribute(Qt::WA_AlwaysShowToolTips);

  // PlaceWidgets addresses these labels by index, so the order matters. The repeated name is
  // intended: the first is the strip behind the tabs, the last the bar behind the combo boxes.
  for (const char* name :
       {"background_top", "background_sub", "background_sub_shadow", "bottom_bar_bg", "background_top"}) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    decorations << label;
  }
  const auto tab = [this](const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("tab_first"));
    return button;
  };
  rosterButton = tab(tr("ROSTER"));
  lineupButton = tab(tr("LINEUP"));
  tacticsButton = tab(tr("TACTICS"));
  connect(rosterButton, &QPushButton::clicked, this, &TrainingScreen::openRosterSlot);
  connect(lineupButton, &QPushButton::clicked, this, &TrainingScreen::openLineupSlot);
  connect(tacticsButton, &QPushButton::clicked, this, &TrainingScreen::openTacticSlot);

  coachMenu = new QMenu(this);
  // Connected once to the menu instead of to each action, so refilling the menu needs no new
  // connections.
  connect(coachMenu, &QMenu::triggered, this, &TrainingScreen::AssignNewCoach);

  headerInfo = new HeaderLabel(this);
  headerInfo->setObjectName(QStringLiteral("HeaderInfo"));
  headerInfo->setText(tr("NO INFO AVAILABLE"));
  headerInfo->hide();

  table = NewPlayerTable(this, this, header, split, 15);
  connect(table, &PlayerTable::itemClicked, this, &TrainingScreen::OpenPlayerSlot);
  // This has to come before the combo boxes are created. New siblings stack on top, so the boxes
  // stay visible on the bar that covers y 53 to 77.
  decorations.last()->raise();  // the bar above the table

  filterBox = new PlayerFilter(this);
  filterBox->FillItems();
  filterBox->view()->setMinimumHeight(155);
  filterBox->SetFilterIndex(filterCode);
  connect(filterBox, qOverload<int>(&QComboBox::activated), this, &TrainingScreen::SetActiveFilter);

  viewBox = new ComboBox(this);
  viewBox->view()->setMinimumHeight(252);
  connect(viewBox, qOverload<int>(&QComboBox::activated), this, &TrainingScreen::TableContentSlot);

  splitBox = AddSplitBox(this, this, split);
  splitBox->view()->setMinimumHeight(34);

  scheduleTable = new Table(this);
  scheduleTable->setObjectName(QStringLiteral("DBTable"));
  auto* scheduleHeader = new Header(scheduleTable);
  scheduleHeader->setObjectName(QStringLiteral("Header"));
  scheduleTable->setHeader(scheduleHeader);
  scheduleTable->setUniformRowHeights(true);
  scheduleTable->setIconSize(QSize(70, 15));
  // The rows have to stay in list order, because SetIntensity finds the row of a schedule by its
  // position.
  scheduleTable->setSortingEnabled(false);
  scheduleTable->setRootIsDecorated(false);
  connect(scheduleHeader, &Header::changeEnter, scheduleTable, &Table::prepareTooltip);
  connect(scheduleTable, &Table::itemClicked, this, &TrainingScreen::OpenScheduleSlot);

  for (int i = 0; i < CTrainingSchedule::kIntensityCount; ++i) {
    sliderCaptions[i] = new QLabel(tr(kSliders[i].caption), this);
    sliderCaptions[i]->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    sliders[i] = new QSlider(Qt::Horizontal, this);
    sliders[i]->setObjectName(QLatin1String(kSliders[i].name));
    sliders[i]->setRange(0, kMaxTrainingIntensity);
    sliders[i]->setSingleStep(1);
    sliders[i]->setPageStep(1);
    sliders[i]->setTickPosition(QSlider::TicksBelow);
    sliders[i]->setTickInterval(1);
    // valueChanged also fires for each step while the handle is dragged, so weights are stored as
    // the slider moves and not on release.
    connect(sliders[i], &QSlider::valueChanged, this, kSliders[i].slot);
    sliderValues[i] = new QLabel(this);
    sliderValues[i]->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    sliderValues[i]->setAlignment(Qt::AlignCenter);
  }
  intensityLabel = new StandartLabel(this);
  intensityLabel->setObjectName(QStringLiteral("_Intensity"));
  // Plain text keeps a schedule name with markup characters from being read as rich text.
  intensityLabel->setTextFormat(Qt::PlainText);

  // Needs every widget created above, since it places them all without null tests.
  PlaceWidgets();
  updateScreen();
}

// Works out everything from the current size, so it can run again after any resize. The fixed
// parts are counted from the top and bottom edges, and the player table takes the height left
// between them. Sizes that could turn negative in a small window are held at 0.
void TrainingScreen::PlaceWidgets() {
  const int w = width();
  const int h = height();
  decorations[0]->setGeometry(0, 0, w, 28);
  decorations[1]->setGeometry(0, 28, w, 25);
  decorations[2]->setGeometry(0, 28, w, 25);
  decorations[3]->setGeometry(0, h - 26, w, 26);
  decorations[4]->setGeometry(0, 53, w, 24);
  rosterButton->setGeometry(0, 0, 78, 28);
  lineupButton->setGeometry(78, 0, 90, 28);
  tacticsButton->setGeometry(168, 0, 90, 28);
  headerInfo->setGeometry(0, 77, w, 25);
  // Ends at h - 253, three pixels above the schedule table. With a height of 700 it runs from 77
  // to 447 and the schedules start at 450.
  table->setGeometry(0, 77, w, qMax(0, h - 330));
  filterBox->setGeometry(w - 160, 54, 160, 22);
  viewBox->setGeometry(w - 320, 54, 160, 22);
  splitBox->setGeometry(w - 480, 54, 160, 22);

  // The schedules over two rows of weights, the difficulty beside them, above the bottom bar.
  const int sliderTop = h - 88;
  scheduleTable->setGeometry(0, h - 250, w, qMax(0, sliderTop - 2 - (h - 250)));
  const int intensityWidth = 200;
  // With w = 1000 and four sliders per row a cell is 790 / 4 = 197 wide: 98 for the caption, 69
  // for the slider and the rest for the number. Slider 5 then stands in column 1 of the second
  // row, at x = 202 and 28 below the first row.
  const int cellWidth = qMax(0, (w - intensityWidth - 10) / kSlidersPerRow);
  const int captionWidth = qMin(120, cellWidth / 2);
  for (int i = 0; i < CTrainingSchedule::kIntensityCount; ++i) {
    const int x = 5 + (i % kSlidersPerRow) * cellWidth;
    const int y = sliderTop + (i / kSlidersPerRow) * 28;
    sliderCaptions[i]->setGeometry(x, y, captionWidth, 24);
    sliders[i]->setGeometry(x + captionWidth, y, qMax(0, cellWidth - captionWidth - 30), 24);
    sliderValues[i]->setGeometry(x + cellWidth - 28, y, 24, 24);
  }
  intensityLabel->setGeometry(w - intensityWidth - 5, sliderTop, intensityWidth, 52);
}

void TrainingScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The table pointer tells whether setupUi has got as far as building widgets; an earlier resize
  // has nothing to place.
  if (table) PlaceWidgets();
}

// The global selection replaces teamIndex on each refresh, so a change of team shows up here. A
// missing team is allowed and gives empty tables and disabled sliders.
void TrainingScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  const CTeam* team = GetTeamByIndex(teamIndex);
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  scheduleTable->setHeaderStyle(const_cast<CTeam*>(team));
  FillPlayers(team);
  FillSchedules(team);
  FillSliders();
}

// Takes the active roster from g_PlayerWorkList, keeps the players that pass the filter in
// g_PlayerBrowseList and hands that list to the table. The browse list is cleared even without a
// team, so no players of an earlier screen remain in it.
void TrainingScreen::FillPlayers(const CTeam* team) {
  const bool blind = IsBlindMode();
  // A view the chooser does not offer (blind mode, an old entry) shows the info view.
  if (PlayerListContentChoices().PositionOf(viewCode, blind) < 0) viewCode = 0;
  g_PlayerBrowseList.clear();
  if (team) {
    GetPlayerListByKind(kListActiveRoster, teamIndex, 0, nullptr);
    for (CPlayer* player : qAsConst(g_PlayerWorkList))
      if (player && PassesFilter(*player, filterCode)) g_PlayerBrowseList.append(player);
  }
  // Hidden while its contents change, so that half-filled states are not painted. The view, split
  // and league are set before the calls that set up the columns and the sort.
  table->hide();
  table->players = g_PlayerBrowseList;
  table->tableKind = viewCode;
  table->column0Mode = 0;
  table->statisticsSplit = split;
  // A league is given only for statistics views of an existing team; -1 stands for none.
  table->statisticsLeague = team && IsPlayerStatisticsContent(viewCode) ? team->league : -1;
  table->SetIdColumnGlobals();
  table->RestoreLastSort();
  header->setSortIndicatorShown(true);
  table->show();

  // Refilled on each refresh because the views on offer depend on blind mode. Setting the index
  // from code does not emit activated, so TableContentSlot is not called again from here.
  PlayerListContentChoices().Fill(*viewBox, blind);
  viewBox->setCurrentIndex(qMax(0, PlayerListContentChoices().PositionOf(viewCode, blind)));
  ShowSplitBox(*splitBox, IsPlayerStatisticsContent(viewCode), split);
}

// Gives null when the team, its head coach or the schedule is missing, and callers have to test
// for it. The lookup is repeated on each call, so no pointer into the coach's list is kept between
// events.
CTrainingSchedule* TrainingScreen::CurrentSchedule() const {
  const CTeam* team = GetTeamByIndex(teamIndex);
  CPersonal* coach = team ? GetTrainingHeadCoach(*team) : nullptr;
  return coach ? coach->GetTrainingSchedule(currentSchedule) : nullptr;
}

void TrainingScreen::FillSchedules(const CTeam* team) {
  scheduleTable->BeginFill();
  scheduleTable->setColumnCount(kSchedulePositionColumn + 1);
  SetTableColumns(scheduleTable, {0, 160, 220, 0, 0, 0},
                  {tr("TRAINING SCHEDULE"), tr("DIFFICULTY"), tr("COACH"), QString(), QString(), QString()});
  // The hidden columns run up to the one that carries each row's list position, which
  // OpenScheduleSlot reads back.
  for (int column = 3; column <= kSchedulePositionColumn; ++column) scheduleTable->setColumnHidden(column, true);
  scheduleTable->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  const CPersonal* coach = team ? GetTrainingHeadCoach(*team) : nullptr;
  const QVector<CTrainingSchedule> none;
  const QVector<CTrainingSchedule>& schedules = coach ? coach->trainingSchedules : none;
  // Another team's coach may have fewer schedules: with position 3 selected and only two
  // schedules, the selection returns to 0. An empty list also gives 0, and CurrentSchedule is then
  // relied on to report that there is none.
  if (currentSchedule < 0 || currentSchedule >= schedules.size()) currentSchedule = 0;
  for (int position = 0; position < schedules.size(); ++position) {
    const CTrainingSchedule& schedule = schedules.at(position);
    auto* item = new TableItem(scheduleTable);
    item->setText(0, schedule.name);
    item->setText(1, schedule.GetDifficultyText());
    item->setTextAlignment(1, int(Qt::AlignCenter));
    // Found by comparing ids over the whole staff list. The column shows None both when no coach
    // is assigned and when the id matches nobody.
    const CPersonal* runner = nullptr;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
      if (staff && schedule.assignedCoach != kNoIndex && staff->id == schedule.assignedCoach) runner = staff;
    item->setText(2, runner ? runner->GetFullName() : tr("None"));
    item->setTextAlignment(2, int(Qt::AlignCenter));
    item->setText(kSchedulePositionColumn, QString::number(position));
    if (position == currentSchedule) {
      // The schedule the sliders edit.
      QFont bold = item->font(0);
      bold.setBold(true);
      for (int column = 0; column < 3; ++column) item->setFont(column, bold);
    }
  }
  scheduleTable->EndFill();
}

// Without a schedule the sliders stand at 0, are disabled and have blank numbers. With one, they
// show its weights even when the manager may not change them.
void TrainingScreen::FillSliders() {
  const CTeam* team = GetTeamByIndex(teamIndex);
  const CTrainingSchedule* schedule = CurrentSchedule();
  const bool editable = schedule && team && MayManageTraining(CurrentManager(), *team);
  for (int i = 0; i < CTrainingSchedule::kIntensityCount; ++i) {
    const int value = schedule ? schedule->intensities[i] : 0;
    // setValue would otherwise emit valueChanged and run the storing slot for a value that was
    // only being displayed. The earlier blocking state is put back afterwards.
    const bool blocked = sliders[i]->blockSignals(true);
    sliders[i]->setValue(value);
    sliders[i]->blockSignals(blocked);
    sliders[i]->setEnabled(editable);
    sliderValues[i]->setText(schedule ? QString::number(value) : QString());
  }
  UpdateIntensity();
}

void TrainingScreen::UpdateIntensity() {
  const CTrainingSchedule* schedule = CurrentSchedule();
  // Both texts go into one arg call, which replaces the markers in a single pass; a schedule name
  // that itself contains %2 stays as it is.
  intensityLabel->setText(schedule ? tr("%1\nDifficulty: %2").arg(schedule->name, schedule->GetDifficultyText())
                                   : QString());
}

// Stores one weight of the current schedule; intensity is the index into both the schedule's
// weights and the slider labels. On success only the number, the difficulty text and the one table
// row are updated, so a drag does not rebuild the tables at each step.
void TrainingScreen::SetIntensity(int intensity, int value) {
  CTeam* team = GetTeamByIndex(teamIndex);
  if (!team || !SetTrainingIntensity(CurrentManager(), *team, currentSchedule, intensity, value)) {
    FillSliders();  // the slider goes back to the stored weight
    return;
  }
  sliderValues[intensity]->setText(QString::number(value));
  UpdateIntensity();
  // Row and schedule share the same position, and topLevelItem gives null when there is no such
  // row.
  if (QTreeWidgetItem* row = scheduleTable->topLevelItem(currentSchedule))
    if (const CTrainingSchedule* schedule = CurrentSchedule()) row->setText(1, schedule->GetDifficultyText());
}

// The slider's signal carries only the new value, so each of these slots adds the index of its
// weight.
void TrainingScreen::SetPhysicalSlot(int value) { SetIntensity(CTrainingSchedule::kPhysical, value); }
void TrainingScreen::SetOffenseSlot(int value) { SetIntensity(CTrainingSchedule::kOffense, value); }
void TrainingScreen::SetDefenseSlot(int value) { SetIntensity(CTrainingSchedule::kDefense, value); }
void TrainingScreen::SetShootingSlot(int value) { SetIntensity(CTrainingSchedule::kShooting, value); }
void TrainingScreen::SetTechniqueSlot(int value) { SetIntensity(CTrainingSchedule::kTechnique, value); }
void TrainingScreen::SetTacticSlot(int value) { SetIntensity(CTrainingSchedule::kTactic, value); }
void TrainingScreen::SetGoaliePhysicalSlot(int value) { SetIntensity(CTrainingSchedule::kGoaliePhysical, value); }
void TrainingScreen::SetGoalieTechniqueSlot(int value) { SetIntensity(CTrainingSchedule::kGoalieTechnique, value); }

void TrainingScreen::openRosterSlot() { emit openRosterScreen(false, -1); }

void TrainingScreen::openLineupSlot() { emit openLineupScreen(false); }

void TrainingScreen::openTacticSlot() { emit openTacticScreen(false); }

void TrainingScreen::SetActiveFilter(int index) {
  filterBox->SetFilterIndex(index);
  filterCode = filterBox->filterCode;
  updateScreen();
}

void TrainingScreen::TableContentSlot(int position) {
  const int view = ViewOfPosition(position, IsBlindMode());
  // A position that maps to no view keeps the current one. The sort column is reset in either
  // case, since a column number from one view need not mean the same in another; the direction is
  // kept.
  if (view >= 0) viewCode = quint16(view);
  g_LastSortColumn = kDefaultSortColumn;
  updateScreen();
}

void TrainingScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  // The box's item data holds the split, not its index, and anything other than 5 is taken as 1.
  split = splitBox->itemData(index).toInt() == 5 ? 5 : 1;
  table->statisticsSplit = split;
  updateScreen();
}

// A click in the first column opens the player's page for any team. Elsewhere it only selects the
// player, and only when the current manager runs the team shown.
void TrainingScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  const int index = item ? table->IndexOfItem(item) : -1;
  if (!GetPlayerByIndex(index)) return;
  if (column == 0) {
    g_SelectedPlayer = index;
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  const CPersonal* manager = CurrentManager();
  // The test against kNoIndex keeps a manager without a team from matching a screen without one.
  if (manager && manager->team != kNoIndex && manager->team == teamIndex) g_SelectedPlayer = index;
}

// The first column picks the schedule for the sliders and needs no rights. The other columns also
// offer the menu of coaches, which needs a team under human control and a manager who may run its
// training.
void TrainingScreen::OpenScheduleSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // The row's position in the list the rows were filled from, tested against that list.
  bool ok = false;
  const int position = item->text(kSchedulePositionColumn).toInt(&ok);
  const CTeam* team = GetTeamByIndex(teamIndex);
  CPersonal* coach = team ? GetTrainingHeadCoach(*team) : nullptr;
  // A coach is only looked up for an existing team, so after this test team is not null either.
  if (!ok || !coach || !coach->GetTrainingSchedule(position)) return;
  if (column == 0) {
    currentSchedule = position;
    updateScreen();
    return;
  }
  if (!team->humanControlled || !MayManageTraining(CurrentManager(), *team)) return;
  // Has to be set before the menu opens: popup returns at once, and AssignNewCoach later applies
  // the choice to currentSchedule. The player table is unaffected, so only the schedules and
  // sliders are refilled.
  currentSchedule = position;
  FillSchedules(team);
  FillSliders();
  FillCoachMenu(*team);
  coachMenu->popup(QCursor::pos());
}

void TrainingScreen::FillCoachMenu(const CTeam& team) {
  // Deletes the actions the menu owns, so no action pointer may be kept from one opening to the
  // next.
  coachMenu->clear();
  for (int index : GetTrainingCoachCandidates(team)) {
    const CPersonal* staff = GetPersonalByIndex(index);
    QAction* action = coachMenu->addAction(tr("Assign %1").arg(staff->GetFullName()));
    // The staff index travels with the action, so AssignNewCoach does not depend on menu order or
    // on names, which may be shared.
    action->setData(index);
  }
}

// Looks the team up again, because the menu choice arrives in a later event than the click that
// opened it. An action without a valid number assigns nobody, but the screen is still refreshed.
void TrainingScreen::AssignNewCoach(QAction* action) {
  CTeam* team = GetTeamByIndex(teamIndex);
  if (!action || !team) return;
  bool ok = false;
  const int staff = action->data().toInt(&ok);
  if (ok) AssignTrainingCoach(CurrentManager(), *team, currentSchedule, staff);
  updateScreen();  // the schedule's coach column
}
