/*
 * Shows one league-wide player list in a player table, with controls for the page, the table
 * content, the season split and the filter. Both constructors end in setupUi, which builds the
 * widgets and then calls updateScreen. That method does each refresh: FillList puts the players
 * into the shared g_PlayerBrowseList, the table takes them over, is sorted by the shared sort
 * globals and shown. The slots mostly change one field and call updateScreen again. Sort order and
 * filter live in globals shared with other code, so the order of steps matters. The destructor
 * writes the state to the history, from which the second constructor rebuilds it.
 */
#include "ui/screens/league/leaguerosterscreen.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/screens/league/leagueplayeractions.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playercontents.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

namespace {

// The first content of the statistics range 11..17; updateScreen gives it a starting sort of its
// own.
constexpr int kStatsSummary = 11;

bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }
bool IsStatistics(int content) { return content >= 11 && content <= 17; }

}  // namespace

// Blind mode is part of the lookup, so the same flag must be used here as when the combo was
// filled, or a position could name another content.
int LeagueRosterScreen::ContentOfPosition(int position, bool blind) {
  return PlayerContentChoices().ViewAt(position, blind);
}

int LeagueRosterScreen::PositionOfContent(int content, bool blind) {
  return PlayerContentChoices().PositionOf(content, blind);
}

// The sort globals and the filter are reset before setupUi, because setupUi ends in updateScreen,
// which already filters and sorts by them.
LeagueRosterScreen::LeagueRosterScreen(QWidget* parent, int listMode)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague), listMode(listMode) {
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

// Reads the values by the positions in which SaveToHistory writes them, so the two must change
// together. The third argument of HistoryParam is the default, and negative page, content and row
// numbers become 0. A season type other than 5 becomes 1. Unlike a fresh screen, this one leaves
// the player filter alone, and keepSort makes the first updateScreen keep the restored sort.
LeagueRosterScreen::LeagueRosterScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  leagueIndex = HistoryParam(entry, 0, g_CurrentLeague);
  reservedA = quint16(HistoryParam(entry, 1, 0));
  listMode = HistoryParam(entry, 2, kListFreeAgents);
  tableContent = quint16(qMax(0, HistoryParam(entry, 3, 0)));
  reservedB = HistoryParam(entry, 4, 1);
  seasonType = quint16(HistoryParam(entry, 5, 1)) == 5 ? 5 : 1;
  g_LastSortColumn = HistoryParam(entry, 6, 1);
  g_LastSortAscending = HistoryParam(entry, 7, 1) != 0;
  tabPage = quint16(qMax(0, HistoryParam(entry, 8, 0)));
  scrollRow = qMax(0, HistoryParam(entry, 9, 0));
  keepSort = true;
  setupUi();
}

LeagueRosterScreen::~LeagueRosterScreen() { SaveToHistory(); }

void LeagueRosterScreen::SaveToHistory() {
  PushScreenHistory(screenId, {leagueIndex, int(reservedA), listMode, int(tableContent), reservedB, int(seasonType),
                               g_LastSortColumn, g_LastSortAscending ? 1 : 0, int(tabPage), scrollRow});
}

// The table starts at 55 and is ph - 88 high, which leaves ten pixels above the number label: with
// ph = 590 it ends at 557 and the label runs from 567 to 590.
void LeagueRosterScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const int w = width();

  panel = new BackgroundLabel(this, QString());
  panel->setGeometry(5, 5, qMax(0, w - 10), qMax(0, height() - 10));
  const int pw = panel->width();
  const int ph = panel->height();

  tabBar = new PlayerTabBar(panel);
  tabBar->setGeometry(0, 32, pw, 20);
  connect(tabBar, &QTabBar::currentChanged, this, &LeagueRosterScreen::changeTab);

  table = AddPlayerTable(this, panel, header, seasonType, 15);
  table->setGeometry(0, 55, pw, qMax(0, ph - 88));

  numberLabel = new QLabel(panel);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);
  numberLabel->setGeometry(0, ph - 23, pw, 23);

  contentBox = new ComboBox(this);
  contentBox->setGeometry(w - 165, 5, 150, 25);
  contentBox->view()->setMinimumHeight(285);
  // activated comes only from a choice by the user, so the setCurrentIndex call in updateScreen
  // does not lead back into TableContentSlot.
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &LeagueRosterScreen::TableContentSlot);

  seasonBox = AddSplitBox(this, this, seasonType);
  seasonBox->setGeometry(w - 320, 5, 150, 25);
  seasonBox->view()->setMinimumHeight(34);

  filterButton = new QPushButton(tr("FILTER"), this);
  filterButton->setObjectName(QStringLiteral("action_button"));
  filterButton->setGeometry(5, 5, 70, 25);
  connect(filterButton, &QPushButton::clicked, this, &LeagueRosterScreen::openFilterDialog);

  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &LeagueRosterScreen::updateScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &LeagueRosterScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &LeagueRosterScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &LeagueRosterScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &LeagueRosterScreen::openTradeOfferScreen);
  // Has to stay last, since updateScreen uses the table, the tabs, the label and both combos.
  updateScreen();
}

void LeagueRosterScreen::FillList(const CLeague* league) {
  g_PlayerBrowseList.clear();
  if (!league) return;
  if (listMode == kListWaivers) {
    const QVector<qint32>& wire = league->waiverSlots;
    // The slots are read in pairs, a player index first; a negative index is an empty slot. {7, a,
    // -1, b, 12, c} gives players 7 and 12. The bound i + 1 drops an unpaired last value.
    for (int i = 0; i + 1 < wire.size(); i += 2) {
      if (wire.at(i) < 0) continue;
      CPlayer* player = GetPlayerByIndex(wire.at(i));
      if (player && PlayerMatchesSearchFilter(player, g_PlayerFilter)) g_PlayerBrowseList.append(player);
    }
    return;
  }
  // A list mode that is not named here leaves the browse list empty.
  switch (listMode) {
    case kListInjuryReserve:
    case kListFreeAgents:
    case kListTradingBlock:
    case kListOfferSheetCandidates:
    case kListPossibleFreeAgents:
      GetLeaguePlayerListByKind(listMode, leagueIndex, g_PlayerFilter);
      break;
    default:
      break;
  }
}

void LeagueRosterScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  table->hide();
  table->clear();
  g_SortColPosition = 1;
  g_SortColLastName = 2;
  reservedA = 0;
  g_SortColOverall = -1;
  g_SortColPotential = -1;
  g_SortColContentment = -1;
  g_SortColNationName = -1;
  g_SortColCapHit = -1;
  FillList(league);
  tabBar->SetPageTabs(tabPage);

  // A content without a layout of its own shows the info layout.
  const int kind = FindPlayerKind(tableContent) ? tableContent : 0;
  table->players = g_PlayerBrowseList;
  table->tableKind = kind;
  table->nameTagFlag = 1;
  table->page = tabPage;
  table->column0Mode = 0;
  table->statisticsSplit = seasonType;
  table->statisticsLeague = IsStatistics(kind) && league ? league->id : -1;
  // Opening the summary starts it sorted on column 6. keepSort suppresses this for a page change
  // or a restored screen, where the sort in use must survive.
  if (kind == kStatsSummary && !keepSort) {
    g_LastSortColumn = 6;
    g_LastSortAscending = true;
  }
  idColumn = static_cast<quint16>(table->IdColumn());
  table->SetIdColumnGlobals();
  // The indicator is set before the sort because the sort takes its column from the header, and
  // once more afterwards from the globals.
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  table->customSortByColumn(header->sortIndicatorSection());
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);

  numberLabel->setText(tr("Number of players: %1 / -").arg(g_PlayerBrowseList.size()));
  table->show();

  const bool blind = IsBlindMode();
  PlayerContentChoices().Fill(*contentBox, blind);
  const int position = PositionOfContent(tableContent, blind);
  // A content the combo does not offer gives position -1: the combo then shows its first entry and
  // the season box stays hidden.
  contentBox->setCurrentIndex(qMax(0, position));
  seasonBox->setVisible(position >= 0 && IsStatistics(tableContent));

  // keepSort holds for one refresh only; a caller that wants it must set it before each
  // updateScreen.
  keepSort = false;
  if (QTreeWidgetItem* row = table->topLevelItem(scrollRow)) table->scrollToItem(row);
}

void LeagueRosterScreen::TableContentSlot(int index) {
  const int content = ContentOfPosition(index, IsBlindMode());
  if (content < 0) return;
  tableContent = quint16(content);
  updateScreen();
}

void LeagueRosterScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= seasonBox->count()) return;
  seasonType = quint16(seasonBox->itemData(index).toInt());
  table->statisticsSplit = seasonType;
  updateScreen();
}

// QTabBar reports -1 when it has no current tab, which is no page to show.
void LeagueRosterScreen::changeTab(int page) {
  if (page < 0) return;
  tabPage = quint16(page);
  keepSort = true;
  updateScreen();
}

// The row is remembered first, for the next refresh and the history, even if the click selects
// nobody. Button 1 opens the shared menu and button 0 the player screen; g_SelectedPlayer is set
// before either, and the table's own list becomes the browse list before the player screen is
// requested.
void LeagueRosterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  scrollRow = qMax(0, table->currentIndex().row());
  const int index = table->IndexOfItem(item);
  if (index < 0) return;
  g_SelectedPlayer = index;
  if (button == 1) {
    contextMenu->openContextMenu();
    return;
  }
  if (button != 0) return;
  g_PlayerBrowseList = table->players;
  emit openPlayerInfoScreen(false, false, 0);
}

// Only column 2, the last name, brings up the popup; moving to another column closes it.
void LeagueRosterScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  const int index = table->IndexOfItem(item);
  if (index >= 0) emit OpenPlayerPopup(index, false);
}

// Goes back to the first page, as the new list may have fewer pages than the old one.
void LeagueRosterScreen::SetList(int mode) {
  listMode = mode;
  tabPage = 0;
  updateScreen();
}

void LeagueRosterScreen::setInjuryReserve() { SetList(kListInjuryReserve); }
void LeagueRosterScreen::setWaiver() { SetList(kListWaivers); }
void LeagueRosterScreen::setFreeAgents() { SetList(kListFreeAgents); }
void LeagueRosterScreen::setTradeList() { SetList(kListTradingBlock); }
void LeagueRosterScreen::setOfferSheetsEligibleList() { SetList(kListOfferSheetCandidates); }

// The signal can follow close(), because Qt deletes a delete-on-close widget later, not inside the
// call.
void LeagueRosterScreen::openLeagueInfoSlot() {
  close();
  emit openLeagueInfoScreen(false);
}

void LeagueRosterScreen::openLeagueStandingsSlot() {
  close();
  emit openStandingsScreen(false);
}

void LeagueRosterScreen::openLeagueScheduleSlot() {
  close();
  emit openScheduleScreen(false);
}

// The list's own player menu and actions (no control opens the menu; right clicks keep the shared
// player menu).
LeaguePlayerActions* LeagueRosterScreen::Actions() {
  // Made and connected once, so repeated actions do not stack up connections; as a child of the
  // screen it is destroyed with it.
  if (!actions) {
    actions = new LeaguePlayerActions(this);
    connect(actions, &LeaguePlayerActions::openRosterLimitDialog, this, &LeagueRosterScreen::openRosterLimitDialog);
    connect(actions, &LeaguePlayerActions::openMessageDialog, this, &LeagueRosterScreen::openMessageDialog);
    connect(actions, &LeaguePlayerActions::openOfferContractScreen, this, &LeagueRosterScreen::openOfferContractScreen);
    connect(actions, &LeaguePlayerActions::openTradeOfferScreen, this, &LeagueRosterScreen::openTradeOfferScreen);
  }
  return actions;
}

// The fill leaves the menu empty when the manager has no team, and then nothing pops up.
void LeagueRosterScreen::openContextMenu() {
  Actions()->FillRosterMenu(*contextMenu, listMode, leagueIndex);
  if (!contextMenu->isEmpty()) contextMenu->exec(QCursor::pos());
}
void LeagueRosterScreen::addToShortListSlot() { Actions()->addToShortListSlot(); }
void LeagueRosterScreen::removeFromShortListSlot() { Actions()->removeFromShortListSlot(); }
// Refreshes at once, with the sort kept, so the trading-block list reflects the change.
void LeagueRosterScreen::removeFromTradeBlockSlot() {
  Actions()->removeFromTradeBlockSlot();
  keepSort = true;
  updateScreen();
}
void LeagueRosterScreen::openTradeOfferSlot() { Actions()->openTradeOfferSlot(); }
void LeagueRosterScreen::openTransferSlot() { Actions()->openTransferSlot(); }
void LeagueRosterScreen::openOfferContractSlot() { Actions()->openOfferContractSlot(); }
void LeagueRosterScreen::OpenWaiverPickSlot() { Actions()->OpenWaiverPickSlot(); }

void LeagueRosterScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A resize can arrive before setupUi has made the panel.
  if (panel) panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
}
