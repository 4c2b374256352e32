/*
 * Turns the hits of the last name search into a player table or a staff table, with searchMode
 * deciding which of the two is filled and which widgets are visible. Every user choice (tab,
 * content, split, new search) is stored in a member or a sort global first, and then updateScreen
 * rebuilds the whole view from that state. The browse lists, the sort column and direction, the
 * player filter and the selected player or staff member are globals shared with other screens, so
 * they have to be set before a signal opens one. The same state goes into the history entry on
 * destruction, and the second constructor reads it back.
 */
#include "ui/screens/playeredit/searchscreen.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playercontents.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The order is the numbering of staffContent, since the combo index is stored there directly. The
// macro only marks the texts for translation; setupUi translates them with tr(), whose context is
// the class name, so the context given here must stay "SearchScreen".
const char* const kStaffContents[] = {QT_TRANSLATE_NOOP("SearchScreen", "Info"),
                                      QT_TRANSLATE_NOOP("SearchScreen", "Scouting"),
                                      QT_TRANSLATE_NOOP("SearchScreen", "Training")};

constexpr int kInfo = 0;
constexpr int kStatsSummary = 11;
constexpr int kDefaultSortColumn = 1;

// Without a simulation object the answer is false, so the content combo then offers the choices of
// the normal mode.
bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }

// The staff table's column set of a content: the training columns narrow below 1280 pixels.
int StaffKindOf(quint16 content) {
  // Contents 0 and 1 are their own column sets. Content 2 gives set 2 on a screen 1280 pixels wide
  // and set 3 on one 1024 wide.
  if (content < 2) return content;
  return g_ScreenWidth >= 1280 ? 2 : 3;
}

// The league id of the statistics tables: the human manager's team's league; -1 without one.
int StatisticsLeagueId() {
  // Each lookup depends on the one before, so a missing manager, team or league falls through to
  // -1 instead of being dereferenced.
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const CTeam* team = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? league->id : -1;
}

// A template because the player and the staff table share no common type here that offers
// customSortByColumn. The indicator is set before the sort, because the column to sort by is read
// back from the header, and again afterwards, so that the header ends on the remembered column and
// direction even if the sort moved it.
template <class Table>
void SortByLastSort(Table& table, QHeaderView& header) {
  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  header.setSortIndicator(g_LastSortColumn, order);
  table.customSortByColumn(header.sortIndicatorSection());
  header.setSortIndicator(g_LastSortColumn, order);
  header.setSortIndicatorShown(true);
}

}  // namespace

// This and PositionOfContent ask the same choice list that fills the combo in FillPlayers.
// Positions therefore agree only while all three are given the same blind flag.
int SearchScreen::ContentOfPosition(int position, bool blind) {
  return PlayerListContentChoices().ViewAt(position, blind);
}

int SearchScreen::PositionOfContent(int content, bool blind) {
  return PlayerListContentChoices().PositionOf(content, blind);
}

// The filter and the sort globals are reset before setupUi, because that ends in updateScreen,
// which already filters and sorts by them.
SearchScreen::SearchScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  ResetPlayerFilter();
  g_LastSortColumn = kDefaultSortColumn;
  g_LastSortAscending = true;
  setupUi();
}

// Reads the values by position, so the indexes must match the list in SaveToHistory. Values out of
// range fall back instead of being kept: a split of 3 becomes 1, a staff content of 7 becomes 0.
// The filter is not reset here, so the restored list is narrowed by whatever filter is set at the
// moment.
SearchScreen::SearchScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  // The lower bound matters because of the unsigned type: -1 would otherwise turn into 65535.
  tableKind = quint16(qMax(0, HistoryParam(entry, 0, kInfo)));
  reserved = HistoryParam(entry, 1, 0);
  split = HistoryParam(entry, 2, 1) == 5 ? 5 : 1;
  g_LastSortColumn = HistoryParam(entry, 3, kDefaultSortColumn);
  g_LastSortAscending = HistoryParam(entry, 4, 1) != 0;
  searchMode = HistoryParam(entry, 5, kPlayerMode) == kStaffMode ? kStaffMode : kPlayerMode;
  const int content = HistoryParam(entry, 6, 0);
  staffContent = quint16(content >= 0 && content < 3 ? content : 0);
  tabPage = quint16(qMax(0, HistoryParam(entry, 7, 0)));
  setupUi();
}

// Destroying the screen is what records it. The virtual call resolves to this class's own version
// here, while the members are still alive.
SearchScreen::~SearchScreen() { SaveToHistory(); }

void SearchScreen::SaveToHistory() {
  PushScreenHistory(screenId, {int(tableKind), reserved, int(split), g_LastSortColumn, g_LastSortAscending ? 1 : 0,
                               int(searchMode), int(staffContent), int(tabPage)});
}

// Builds all widgets of both modes once; later updates only show, hide and fill them. Placement
// and the first fill come last because they touch every widget made before.
void SearchScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  panel = new BackgroundLabel(this, QString());

  filterButton = new QPushButton(tr("FILTER"), panel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &SearchScreen::openFilterDialog);

  auto* caption = new BoxAlternateRowLabel(panel);
  caption->setText(tr("Enter Name:"));
  caption->setGeometry(80, 5, 100, 25);

  searchEdit = new LineEdit(panel);
  searchEdit->setObjectName(QStringLiteral("SearchPlayer"));
  searchEdit->setGeometry(180, 5, 145, 25);
  connect(searchEdit, &QLineEdit::returnPressed, this, &SearchScreen::SearchPlayerSlot);

  splitBox = AddSplitBox(this, panel, split);
  splitBox->view()->setMinimumHeight(34);

  contentBox = new ComboBox(panel);
  contentBox->view()->setMinimumHeight(270);
  // activated fires only on a choice by the user, so the setCurrentIndex calls made while filling
  // do not come back into the slot.
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &SearchScreen::TableContentSlot);

  staffContentBox = new ComboBox(panel);
  for (const char* text : kStaffContents) staffContentBox->addItem(tr(text));
  staffContentBox->view()->setMinimumHeight(45);
  connect(staffContentBox, qOverload<int>(&QComboBox::activated), this, &SearchScreen::StaffTableContentSlot);

  tabBar = new PlayerTabBar(panel);
  connect(tabBar, &QTabBar::currentChanged, this, &SearchScreen::changeTab);

  table = AddPlayerTable(this, panel, header, split, 16);

  staffTable = new PersonnelTable(panel);
  staffTable->setObjectName(QStringLiteral("alternate_row_color"));
  auto* staffHeader = new Header(staffTable);
  staffHeader->setObjectName(QStringLiteral("Header"));
  staffTable->setHeader(staffHeader);
  staffTable->setIconSize(QSize(70, 16));
  staffTable->EnableHeaderSorting();
  connect(staffHeader, &Header::changeEnter, staffTable, &PersonnelTable::prepareTooltip);
  connect(staffTable, &QTreeWidget::itemClicked, this, &SearchScreen::OpenStaffSlot);
  connect(staffTable, &PersonnelTable::BackSlotClicked, this, &SearchScreen::BackSlotClicked);
  connect(staffTable, &PersonnelTable::NextSlotClicked, this, &SearchScreen::NextSlotClicked);
  connect(staffTable, &PersonnelTable::ClosePlayerPopup, this, &SearchScreen::ClosePlayerPopup);

  numberLabel = new QLabel(panel);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);

  // A change made through the menu reruns updateScreen. The other menu signals are passed on as
  // this screen's own, which the wiring connects to the screen manager.
  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &SearchScreen::updateScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &SearchScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &SearchScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &SearchScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &SearchScreen::openTradeOfferScreen);

  PlaceWidgets();
  updateScreen();
}

// The two content combos share one place because only one is visible at a time. Both tables end 38
// pixels above the panel's bottom: with a panel 600 high the player table runs from 55 to 562, the
// staff table from 35 to 562, and the count label starts at 577. The staff table starts higher
// because it has no tab bar above it.
void SearchScreen::PlaceWidgets() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  const int pw = panel->width();
  const int ph = panel->height();
  filterButton->setGeometry(5, 5, 70, 25);
  splitBox->setGeometry(pw - 310, 5, 150, 25);
  contentBox->setGeometry(pw - 155, 5, 150, 25);
  staffContentBox->setGeometry(pw - 155, 5, 150, 25);
  tabBar->setGeometry(0, 32, pw, 20);
  table->setGeometry(0, 55, pw, qMax(0, ph - 93));
  staffTable->setGeometry(0, 35, pw, qMax(0, ph - 73));
  numberLabel->setGeometry(0, ph - 23, pw, 23);
}

void SearchScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The panel is null until setupUi creates it, so an earlier resize has nothing to place.
  if (panel) PlaceWidgets();
}

// Both lists are emptied whichever mode is shown, so no browse list of the other mode is left over
// from an earlier fill.
void SearchScreen::updateScreen() {
  g_PlayerBrowseList.clear();
  g_StaffBrowseList.clear();
  if (searchMode == kStaffMode)
    FillStaff();
  else
    FillPlayers();
}

void SearchScreen::FillPlayers() {
  staffTable->hide();
  staffContentBox->hide();
  filterButton->setEnabled(true);
  contentBox->show();
  tabBar->show();

  // qAsConst keeps the loop from detaching the shared Qt list, which could copy it.
  for (CPlayer* player : qAsConst(g_PlayerSearchResults))
    if (PlayerMatchesSearchFilter(player, g_PlayerFilter)) g_PlayerBrowseList.append(player);

  // A kind the combo does not offer (blind mode, an old entry) shows the info kind.
  const bool blind = IsBlindMode();
  if (PositionOfContent(tableKind, blind) < 0) tableKind = kInfo;
  // The table stays hidden while its list, columns and order change, and is shown again once they
  // agree.
  table->hide();
  table->players = g_PlayerBrowseList;
  table->tableKind = tableKind;
  tabBar->SetPageTabs(tabPage);
  // The tab is read back because the bar may not stand on the one asked for; with no tab at all
  // its index is -1, which becomes page 0.
  tabPage = quint16(qMax(0, tabBar->currentIndex()));
  table->page = tabPage;
  table->column0Mode = 0;
  table->statisticsSplit = split;
  table->statisticsLeague = IsPlayerStatisticsContent(tableKind) ? StatisticsLeagueId() : -1;
  table->SetIdColumnGlobals();
  SortByLastSort(*table, *header);
  table->show();

  numberLabel->setText(tr("Number of players: %1").arg(g_PlayerBrowseList.size()));
  numberLabel->show();

  PlayerListContentChoices().Fill(*contentBox, blind);
  contentBox->setCurrentIndex(qMax(0, PositionOfContent(tableKind, blind)));
  ShowSplitBox(*splitBox, IsPlayerStatisticsContent(tableKind), split);
}

void SearchScreen::FillStaff() {
  table->hide();
  contentBox->hide();
  splitBox->hide();
  tabBar->hide();
  filterButton->setEnabled(false);
  numberLabel->hide();  // it counts players
  staffContentBox->show();

  for (CPersonal* staff : qAsConst(g_StaffSearchResults))
    if (staff) g_StaffBrowseList.append(staff);
  staffTable->firstColumnText = tr("AVAILABLE STAFF");
  staffTable->staff = g_StaffBrowseList;
  staffTable->tableKind = StaffKindOf(staffContent);
  // The id column is asked for after the table kind is set, and a negative answer is raised to 0
  // before it goes into the unsigned global.
  g_TableIdColumn = quint16(qMax(0, staffTable->IdColumn()));
  SortByLastSort(*staffTable, *staffTable->header());
  staffTable->show();
  staffContentBox->setCurrentIndex(staffContent);
}

void SearchScreen::SearchPlayerSlot() {
  // Only a search that reports true goes back to the first tab; otherwise the current tab is kept.
  // The view is rebuilt either way.
  if (RunSearchScreenNameSearch(searchEdit->text(), searchMode == kStaffMode)) tabPage = 0;
  updateScreen();
}

void SearchScreen::changeTab(int page) {
  // QTabBar reports -1 when its last tab goes away; storing that would wrap in the unsigned page.
  if (page < 0) return;
  tabPage = quint16(page);
  updateScreen();
}

// A separator gives a negative kind and changes nothing. A real choice resets the sort column,
// since the old one may mean something else in the new columns. The direction is set only for
// kInfo and kStatsSummary; other kinds keep the last one.
void SearchScreen::TableContentSlot(int position) {
  const int kind = ContentOfPosition(position, IsBlindMode());
  if (kind < 0) return;
  tableKind = quint16(kind);
  g_LastSortColumn = kDefaultSortColumn;
  if (kind == kInfo) g_LastSortAscending = true;
  if (kind == kStatsSummary) {
    g_LastSortColumn = 6;
    g_LastSortAscending = true;
  }
  updateScreen();
}

void SearchScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  split = splitBox->itemData(index).toInt() == 5 ? 5 : 1;
  table->statisticsSplit = split;
  updateScreen();
}

void SearchScreen::StaffTableContentSlot(int index) {
  if (index < 0 || index >= staffContentBox->count()) return;
  staffContent = quint16(index);
  updateScreen();
}

CPlayer* SearchScreen::PlayerOfRow(const QTreeWidgetItem* item, bool& retired) const {
  retired = false;
  const int index = table->IndexOfItem(item);
  if (index < 0) return nullptr;
  // The hidden column after the id marks a retired player; the list he is in decides, since an
  // active and a retired player can share an index.
  const bool marked = item->text(table->IdColumn() + 1).toInt() == 1;
  // Remembers a player with the right id but the other retired state, as a fallback. If the list
  // holds an active and a retired player 42 and the row is marked retired, the active one lands
  // here and the loop goes on to return the retired one. If only the active one exists, he is
  // returned and retired is set from his own flag.
  CPlayer* other = nullptr;
  for (CPlayer* player : table->players) {
    if (!player || player->GetId() != index) continue;
    if (player->inRetiredList == marked) {
      retired = marked;
      return player;
    }
    other = player;
  }
  if (other) retired = other->inRetiredList;
  return other;
}

// Column 0 opens the info screen and other columns open the context menu, which retired players do
// not get. The selected player is set first because neither the signal nor the menu call carries
// his id.
void SearchScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  bool retired = false;
  const CPlayer* player = PlayerOfRow(item, retired);
  if (!player) return;
  if (column == 0) {
    g_SelectedPlayer = player->GetId();
    g_PlayerBrowseList = table->players;
    emit openPlayerInfoScreen(false, retired, 0);
    return;
  }
  if (retired) return;
  g_SelectedPlayer = player->GetId();
  contextMenu->openContextMenu();
}

// Only column 2 shows the popup; entering a cell of another column closes it.
void SearchScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  bool retired = false;
  if (const CPlayer* player = PlayerOfRow(item, retired)) emit OpenPlayerPopup(player->GetId(), retired);
}

void SearchScreen::OpenStaffSlot(QTreeWidgetItem* item, int column) {
  if (column != 0) return;
  const int id = staffTable->IndexOfItem(item);
  // The id is looked up before it is selected, so a row whose staff member no longer exists opens
  // nothing.
  if (id < 0 || !GetPersonalByIndex(id)) return;
  g_SelectedStaff = id;
  emit openStaffInfoScreen(false);
}
