/*
 * Shows one team's possible free agents in a single sortable table, with combos for content and
 * statistics split. Each user choice is stored in a member or a sort global and then updateScreen
 * rebuilds everything from those. The player list travels through the global g_PlayerBrowseList
 * into the table, and the clicked player leaves through g_SelectedPlayer. The constructors must
 * set the sort state before setupUi, which ends with the first refresh. The destructor saves the
 * state that the history constructor reads back.
 */
#include "ui/screens/roster/possiblefreeagentsscreen.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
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
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kInfo = 0;
constexpr quint16 kStatsSummary = 11;

// False as well when no simulation exists, so the combos can be filled without one.
bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }
// Both ends count: 11, the summary, and 17 are statistics, 10 and 18 are not.
bool IsStatisticsContent(int code) { return code >= 11 && code <= 17; }

}  // namespace

// The flag must be the one the combo was filled with, because blind mode changes which entries
// exist and so shifts the indexes.
int PossibleFreeAgentsScreen::ContentOfIndex(int index, bool blind) {
  return PlayerContentChoices().ViewAt(index, blind);
}

int PossibleFreeAgentsScreen::IndexOfContent(int code, bool blind) {
  return PlayerContentChoices().PositionOf(code, blind);
}

// A fresh visit starts with the default sort and an empty filter. Both are globals left over from
// other screens, so they are reset before setupUi runs the first refresh.
PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

// Reads the values by position, in the order SaveToHistory writes them; a new value has to be
// added at the same place in both. The player filter is not reset here, unlike on a fresh visit.
PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, teamIndex);
  // The clamp comes before the cast, since -1 cast to quint16 would become 65535.
  contentCode = static_cast<quint16>(qMax(0, HistoryParam(entry, 1, kInfo)));
  g_LastSortColumn = HistoryParam(entry, 2, 1);
  // Only the two known splits are accepted: a saved 5 stays 5, while anything else, such as 3,
  // becomes 1.
  statisticsSplit = HistoryParam(entry, 3, 1) == 5 ? 5 : 1;
  g_LastSortAscending = HistoryParam(entry, 4, 1) != 0;
  rememberedRow = qMax(0, HistoryParam(entry, 5, 0));
  setupUi();
}

// With WA_DeleteOnClose set, closing the screen destroys it, and so also records it in the
// history.
PossibleFreeAgentsScreen::~PossibleFreeAgentsScreen() { SaveToHistory(); }

void PossibleFreeAgentsScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, int(contentCode), g_LastSortColumn, int(statisticsSplit),
                               g_LastSortAscending ? 1 : 0, rememberedRow});
}

void PossibleFreeAgentsScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  panel = new BackgroundLabel(this, QString());

  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &PossibleFreeAgentsScreen::updateScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this,
          &PossibleFreeAgentsScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &PossibleFreeAgentsScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this,
          &PossibleFreeAgentsScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &PossibleFreeAgentsScreen::openTradeOfferScreen);

  table = AddPlayerTable(this, panel, header, statisticsSplit, 16);

  numberLabel = new QLabel(panel);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);

  contentBox = new ComboBox(panel);
  // activated fires only when the user picks an entry, not on setCurrentIndex, so FillSelectors
  // can set the combo during a refresh without starting another one.
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &PossibleFreeAgentsScreen::TableContentSlot);

  splitBox = AddSplitBox(this, panel, statisticsSplit);

  filterButton = new QPushButton(tr("FILTER"), panel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &PossibleFreeAgentsScreen::openFilterDialog);

  // Last, because the layout touches every widget and the refresh fills the table and both combos.
  PlaceWidgets();
  updateScreen();
}

// The order matters, as each position builds on the one before: a screen 1010 wide gives a panel
// of 1000, a table of 995, the content combo at x 840 and the split combo at 685. The clamps keep
// a very small window from producing negative sizes.
void PossibleFreeAgentsScreen::PlaceWidgets() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  table->setGeometry(0, 35, qMax(0, panel->width() - 5), qMax(0, panel->height() - 73));
  numberLabel->setGeometry(0, panel->height() - 23, panel->width(), 23);
  contentBox->setGeometry(table->width() - 155, 5, 150, 25);
  contentBox->view()->setMinimumHeight(288);
  splitBox->setGeometry(contentBox->x() - 155, 5, 150, 25);
  splitBox->view()->setMinimumHeight(34);
  filterButton->setGeometry(5, 5, 70, 25);
}

void PossibleFreeAgentsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceWidgets();
}

void PossibleFreeAgentsScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  const CTeam* team = GetTeamByIndex(teamIndex);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);

  // Hidden until the rows are filled and sorted, so the half-built table is not seen.
  table->hide();
  table->clear();
  // These globals are shared with other tables, so the columns are set again before each sort.
  g_SortColPosition = 1;
  g_SortColLastName = 2;
  g_SortColOverall = -1;
  g_SortColNationName = -1;
  // A code or team that names nothing leaves the list empty.
  GetPlayerListByKind(kListPossibleFreeAgents, teamIndex, 0, &g_PlayerFilter);
  // The table takes the list over at once, because the global is refilled by other screens.
  table->players = g_PlayerBrowseList;

  // An unknown code leaves the table with the kind it had.
  if (FindPlayerKind(contentCode)) table->tableKind = contentCode;
  table->column0Mode = 0;
  if (contentCode == kInfo) g_LastSortAscending = true;
  // This overrides the column 1 that TableContentSlot sets: picking content 11 ends up sorted by
  // column 6.
  if (contentCode == kStatsSummary) {
    g_LastSortColumn = 6;
    g_LastSortAscending = true;
  }
  table->statisticsLeague = IsStatisticsContent(contentCode) && league ? league->id : -1;
  idColumn = static_cast<quint16>(table->IdColumn());
  table->SetIdColumnGlobals();

  // Reads the global at each call, not once, so the second indicator update shows the direction
  // that holds after the sort.
  const auto order = [] { return g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder; };
  // Must come before the sort, which takes its column from the header.
  header->setSortIndicator(g_LastSortColumn, order());
  table->customSortByColumn(header->sortIndicatorSection());
  header->setSortIndicator(g_LastSortColumn, order());
  header->setSortIndicatorShown(true);

  numberLabel->setText(tr("Number of players: %1 / -").arg(table->players.size()));
  table->show();
  FillSelectors();
  // topLevelItem gives null for a row past the end, so a list that has become shorter is just not
  // scrolled.
  if (QTreeWidgetItem* row = table->topLevelItem(rememberedRow)) table->scrollToItem(row);
}

void PossibleFreeAgentsScreen::FillSelectors() {
  const bool blind = IsBlindMode();
  PlayerContentChoices().Fill(*contentBox, blind);
  const int index = IndexOfContent(contentCode, blind);
  // A code the combo does not offer, for example one dropped in blind mode, gives -1; the combo
  // then shows its first entry and the split combo stays hidden, while contentCode is kept.
  contentBox->setCurrentIndex(qMax(0, index));
  ShowSplitBox(*splitBox, index >= 0 && IsStatisticsContent(contentCode), statisticsSplit);
}

// A separator yields -1 and keeps the current content, but the sort column still returns to 1 and
// the screen refreshes.
void PossibleFreeAgentsScreen::TableContentSlot(int index) {
  const int code = ContentOfIndex(index, IsBlindMode());
  if (code >= 0) contentCode = static_cast<quint16>(code);
  g_LastSortColumn = 1;
  updateScreen();
}

void PossibleFreeAgentsScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  // The split comes from the item's data, as the codes 1 and 5 are not combo indexes. The table
  // needs its own copy because updateScreen does not pass the split on.
  statisticsSplit = static_cast<quint16>(splitBox->itemData(index).toInt());
  table->statisticsSplit = statisticsSplit;
  updateScreen();
}

// Button 0 opens the player's page and button 1 the context menu. Neither is given the player as
// an argument, so g_SelectedPlayer has to be set first.
void PossibleFreeAgentsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  rememberedRow = qMax(0, table->currentIndex().row());
  if (!item) return;
  const int index = table->IndexOfItem(item);
  if (index < 0) return;
  g_SelectedPlayer = index;
  if (button == 1) {
    emit ClosePlayerPopup();
    contextMenu->openContextMenu();
    return;
  }
  if (button != 0) return;
  g_PlayerBrowseList = table->players;
  emit ClosePlayerPopup();
  emit openPlayerInfoScreen(false, false, 0);
}

void PossibleFreeAgentsScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // Column 2 is the last-name column set in updateScreen; over any other column an open popup is
  // closed.
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  const int index = table->IndexOfItem(item);
  if (index >= 0) emit OpenPlayerPopup(index, false);
}
