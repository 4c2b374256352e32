/*
 * Lists staff in one sortable table, for a league, for a team or as the world ranking of general
 * managers. The constructor takes the saved view from a history entry, and setupUi builds the
 * widgets and ends in updateScreen. Each fill looks up its league or team through g_CurrentLeague
 * or g_SelectedTeam, so those must be set beforehand, and leaves the list in g_StaffBrowseList as
 * well as in the table. The combo box leads through TableContentSlot to a refill, and a clicked
 * row goes through g_SelectedStaff to the profile signal.
 */
#include "ui/screens/history/historystaffindexscreen.h"

#include <QAbstractItemView>
#include <QResizeEvent>

#include "ui/screens/history/historyframe.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/leagues/staffindex.h"
#include "world/players/playerlists.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kIndexKind = 4;
constexpr int kRankingKind = 7;
constexpr int kRankingSortColumn = 13;  // past kind 7's columns: the first fill keeps personnel order
}  // namespace

HistoryStaffIndexScreen::HistoryStaffIndexScreen(QWidget* parent, ScreenId id, Scope scope, const CHistoryEntry* entry)
    : ScreenBase(parent, id), scope(scope) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (entry) {
    // Parameters are read in the order SaveToHistory writes them, and a missing id becomes -1, the
    // value saved for no record.
    const int record = HistoryParam(*entry, 0, -1);
    if (scope == Scope::kTeam)
      team = GetTeamByIndex(record);
    else
      league = GetLeagueByIndex(record);
    // Any saved value but 1 means the managers: a 2 restores view 0.
    view = scope != Scope::kGmRankings && HistoryParam(*entry, 1, 0) == 1 ? 1 : 0;
  } else if (scope == Scope::kGmRankings) {
    // Set before setupUi, whose fill ends in RestoreLastSort. A screen reopened from the history
    // leaves the sort column as it is.
    g_LastSortColumn = kRankingSortColumn;
  }
  setupUi();
}

// The saved id is read through the team or league pointer, so that record must outlive the screen.
HistoryStaffIndexScreen::~HistoryStaffIndexScreen() { SaveToHistory(); }

void HistoryStaffIndexScreen::SaveToHistory() {
  const int record = scope == Scope::kTeam ? (team ? team->id : -1) : (league ? league->id : -1);
  PushScreenHistory(screenId, {record, view});
}

void HistoryStaffIndexScreen::setupUi() {
  SetUpHistoryScreen(this);
  panel = new BackgroundLabel(this, QString());
  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  table = new PersonnelTable(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setHeader(header);
  table->EnableHeaderSorting();
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setIconSize(QSize(70, 15));
  table->teamColoredHeader = scope == Scope::kTeam ? 1 : 0;
  connect(table, &QTreeWidget::itemClicked, this, &HistoryStaffIndexScreen::OpenStaffSlot);
  connect(header, &Header::changeEnter, table, &PersonnelTable::prepareTooltip);
  connect(table, &PersonnelTable::BackSlotClicked, this, &HistoryStaffIndexScreen::BackSlotClicked);
  connect(table, &PersonnelTable::NextSlotClicked, this, &HistoryStaffIndexScreen::NextSlotClicked);
  // In the rankings viewBox stays null, so code that touches it has to rule out that scope first.
  if (scope != Scope::kGmRankings) {
    viewBox = new ComboBox(panel);
    viewBox->addItems({tr("General Managers"), tr("Coaches")});
    viewBox->setCurrentIndex(view);  // also a view restored from the history
    // Qt emits activated for a user's choice only, so calling setCurrentIndex in the slot does not
    // start a second refill.
    connect(viewBox, qOverload<int>(&QComboBox::activated), this, &HistoryStaffIndexScreen::TableContentSlot);
  }
  placeChildren();
  updateScreen();
}

void HistoryStaffIndexScreen::placeChildren() {
  panel->setGeometry(HistoryMainPanelRect(width(), height()));
  const int pw = panel->width();
  const int ph = panel->height();
  if (scope == Scope::kGmRankings) {
    table->setGeometry(0, 5, pw, qMax(0, ph - 10));
    return;
  }
  // The top 35 pixels hold the combo box and 7 stay free below: a panel 400 high gives a table of
  // 358. A panel too low gives 0, not a negative height.
  table->setGeometry(0, 35, pw, qMax(0, ph - 42));
  viewBox->setGeometry(table->width() - 185, 5, 180, 25);
  viewBox->view()->setMinimumHeight(34);
}

void HistoryStaffIndexScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void HistoryStaffIndexScreen::updateScreen() {
  const StaffIndexView shown = view == 1 ? StaffIndexView::kCoaches : StaffIndexView::kGeneralManagers;
  // Emptied first, so a null team or league ends in an empty table.
  g_StaffBrowseList.clear();
  if (scope == Scope::kTeam) {
    team = GetTeamByIndex(g_SelectedTeam);
    emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, -1);
    if (team) g_StaffBrowseList = CollectStaffIndex(*team, shown);
  } else {
    league = GetLeagueByIndex(g_CurrentLeague);
    emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, -1);
    if (scope == Scope::kGmRankings)
      g_StaffBrowseList = CollectGmRankingStaff();
    else if (league)
      g_StaffBrowseList = CollectStaffIndex(*league, shown);
  }
  table->staff = g_StaffBrowseList;
  table->tableKind = scope == Scope::kGmRankings ? kRankingKind : kIndexKind;
  table->SetIdColumnGlobals();
  table->RestoreLastSort();
  table->show();
}

void HistoryStaffIndexScreen::TableContentSlot(int index) {
  if (scope == Scope::kGmRankings) return;
  view = index == 1 ? 1 : 0;
  viewBox->setCurrentIndex(view);
  updateScreen();
}

void HistoryStaffIndexScreen::OpenStaffSlot(QTreeWidgetItem* item, int /*column*/) {
  const int staff = table->IndexOfItem(item);
  if (staff < 0 || !GetPersonalByIndex(staff)) return;
  // Set before the signal, since a directly connected receiver runs inside the emit.
  g_SelectedStaff = staff;
  emit openStaffInfoScreen(false);
}
