/*
 * Lists a team's unsigned rights in a player table with choosers for the view and the statistics
 * split. Both choosers and the refresh end in updateScreen, which fills g_PlayerBrowseList, hands
 * a copy to the table, sets the table kind from viewCode, sorts and then brings the choosers in
 * line. The sort column and direction live in globals, so the history constructor restores them
 * along with the members. Clicks on a row pass the player on through g_SelectedPlayer and signals.
 */
#include "ui/screens/transactions/unsigneddrafteesscreen.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The number in an entry is the view code and differs from its position: "Contract" is third but
// has code 18. Two entries share the label "Goalie Ratings", so a view must be identified by code.
// Entries with a null label are separators with code -1.
const ViewChoice kViews[] = {
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Info"), 0, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Biography"), 1, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Contract"), 18, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Health Status"), 3, false},
    {nullptr, -1, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Skater Ratings"), 4, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Goalie Ratings"), 5, false},
    {nullptr, -1, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Mental Ratings"), 6, true},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Physical Ratings"), 7, true},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Offensive Ratings"), 8, true},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Defensive Ratings"), 9, true},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Goalie Ratings"), 10, true},
    {nullptr, -1, true},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Stats: Summary"), 11, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Stats: Offense"), 12, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Stats: Defense"), 13, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Stats: Penalties"), 14, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Stats: Time On Ice"), 15, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Goalie Stats"), 17, false},
    {QT_TRANSLATE_NOOP("UnsignedDrafteesScreen", "Draft Info"), 20, false},
};

// Without a simulation object the mode counts as not blind.
bool IsBlind() { return g_CSim && g_CSim->BlindMode; }
bool IsStatisticsView(int view) { return view >= 11 && view <= 17; }
// The split chooser: for every statistics entry, in blind mode for the first four only.
bool ShowsSplit(int view, bool blind) { return blind ? view >= 11 && view <= 14 : IsStatisticsView(view); }
const ViewChoices kChooser(kViews, "UnsignedDrafteesScreen");
}  // namespace

int UnsignedDrafteesScreen::ViewOfPosition(int position, bool blind) { return kChooser.ViewAt(position, blind); }

int UnsignedDrafteesScreen::PositionOfView(int view, bool blind) { return kChooser.PositionOf(view, blind); }

// A fresh opening starts with an empty history: it sorts by column 1 ascending and resets the
// player filter. The history constructor does neither, and takes the sort from its entry.
UnsignedDrafteesScreen::UnsignedDrafteesScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  g_LastSortAscending = true;
  g_LastSortColumn = 1;
  ResetPlayerFilter();
  setupUi();
}

// The positions 0 to 9 match the list in SaveToHistory and must change together with it. Members
// and sort globals are set before setupUi, which passes statisticsSplit to the table and the split
// chooser and ends in the first updateScreen.
UnsignedDrafteesScreen::UnsignedDrafteesScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  historyValue1 = HistoryParam(entry, 1, -1);
  historyValue2 = quint16(HistoryParam(entry, 2, 0));
  historyValue3 = HistoryParam(entry, 3, -1);
  viewCode = quint16(HistoryParam(entry, 4, kDraftInfo));
  historyValue5 = HistoryParam(entry, 5, 0);
  // Any stored value other than 5 becomes 1, so the split is one of the two known codes.
  statisticsSplit = HistoryParam(entry, 6, 1) == 5 ? 5 : 1;
  g_LastSortColumn = quint16(HistoryParam(entry, 7, 1));
  g_LastSortAscending = HistoryParam(entry, 8, 1) != 0;
  rememberedRow = qMax(0, HistoryParam(entry, 9, 0));
  setupUi();
}

UnsignedDrafteesScreen::~UnsignedDrafteesScreen() { SaveToHistory(); }

void UnsignedDrafteesScreen::SaveToHistory() {
  PushScreenHistory(screenId,
                    {teamIndex, historyValue1, int(historyValue2), historyValue3, int(viewCode), historyValue5,
                     int(statisticsSplit), int(quint16(g_LastSortColumn)), g_LastSortAscending ? 1 : 0, rememberedRow});
}

void UnsignedDrafteesScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  panel = new BackgroundLabel(this, QString());

  contextMenu = new PlayerContextMenu(this);
  RelayPlayerMenuToScreen(contextMenu, this);

  // Also supplies header, which has no other assignment here and which updateScreen uses without a
  // check.
  table = AddPlayerTable(this, panel, header, statisticsSplit, 16);

  numberLabel = new QLabel(panel);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);

  viewBox = new ComboBox(panel);
  // The activated signal comes from a choice by the user, not from setCurrentIndex. FillViewBox
  // can therefore set the entry during a refresh without starting another one.
  connect(viewBox, qOverload<int>(&QComboBox::activated), this, &UnsignedDrafteesScreen::TableContentSlot);

  splitBox = AddSplitBox(this, panel, statisticsSplit);

  filterButton = new QPushButton(tr("FILTER"), panel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &UnsignedDrafteesScreen::openFilterDialog);

  panel->setGeometry(5, 5, qMax(0, width() - 5), qMax(0, height() - 10));
  PlaceWidgets();
  updateScreen();
}

// The order matters, as the view chooser is placed from the table's width and the split chooser
// from the view chooser's x. In a panel of 1000 by 600 the table is 995 wide and spans 35 to 562,
// the choosers start at 840 and 685, and the number line fills the last 23 pixels.
void UnsignedDrafteesScreen::PlaceWidgets() {
  const int pw = panel->width();
  const int ph = panel->height();
  table->setGeometry(0, 35, qMax(0, pw - 5), qMax(0, ph - 73));
  numberLabel->setGeometry(0, ph - 23, pw, 23);
  viewBox->setGeometry(table->width() - 155, 5, 150, 25);
  viewBox->view()->setMinimumHeight(304);
  splitBox->setGeometry(viewBox->x() - 155, 5, 150, 25);
  splitBox->view()->setMinimumHeight(34);
  filterButton->setGeometry(5, 5, 70, 25);
}

void UnsignedDrafteesScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A resize before the panel exists has nothing to place.
  if (!panel) return;
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  PlaceWidgets();
}

void UnsignedDrafteesScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  const CTeam* team = GetTeamByIndex(teamIndex);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;

  // Without the team or its league nobody is listed.
  if (league)
    GetPlayerListByKind(kListUnsignedRights, teamIndex, 0, &g_PlayerFilter);
  else
    g_PlayerBrowseList.clear();
  table->players = g_PlayerBrowseList;

  // A code the table does not know, for example from a history entry, is shown as the info view.
  // viewCode itself stays as it is; FillViewBox then finds no position for a code it does not
  // offer, selects the first entry and hides the split chooser.
  const int kind = FindPlayerKind(viewCode) ? int(viewCode) : int(kInfo);
  table->tableKind = kind;
  if (IsStatisticsView(kind) && league) table->statisticsLeague = league->id;
  table->column0Mode = 0;
  if (viewCode == kInfo || viewCode == kStatsSummary) g_LastSortAscending = true;
  // Clamped before the cast, because -1 would become 65535 in a quint16.
  idColumn = quint16(qMax(0, table->IdColumn()));
  table->SetIdColumnGlobals();

  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  // Set before the sort, which takes its column from the header's indicator.
  header->setSortIndicator(g_LastSortColumn, order);
  if (team) {
    table->customSortByColumn(header->sortIndicatorSection());
  } else {
    // Without a team the table would take another selection for its own: it only empties.
    table->players.clear();
    table->clear();
  }
  // Sets the indicator from the globals once more, so the arrow agrees with them whatever the sort
  // or the emptying did to the header.
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
  table->show();

  FillViewBox();
  // The remembered row is a position in the sorted table, so scrolling waits until the rows are in
  // place. A row beyond the end gives null and is skipped.
  if (QTreeWidgetItem* row = table->topLevelItem(rememberedRow)) table->scrollToItem(row);
}

void UnsignedDrafteesScreen::FillViewBox() {
  const bool blind = IsBlind();
  kChooser.Fill(*viewBox, blind);
  const int position = PositionOfView(viewCode, blind);
  viewBox->setCurrentIndex(qMax(0, position));
  // A view missing from the chooser gets no split. Code 12 shows it in both modes, code 15 outside
  // blind mode only.
  splitBox->setVisible(position >= 0 && ShowsSplit(viewCode, blind));
}

// A separator gives -1 and leaves the view unchanged; the refresh then puts the chooser back on
// the current entry. Sorting returns to column 1, since a column number means something else in
// another view.
void UnsignedDrafteesScreen::TableContentSlot(int position) {
  const int view = ViewOfPosition(position, IsBlind());
  if (view >= 0) viewCode = quint16(view);
  g_LastSortColumn = 1;
  updateScreen();
}

void UnsignedDrafteesScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  // The item's data holds the split code, which is not its position. The table has a copy of its
  // own that must be set before the refresh.
  statisticsSplit = quint16(splitBox->itemData(index).toInt());
  table->statisticsSplit = statisticsSplit;
  updateScreen();
}

void UnsignedDrafteesScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  // Noted first, so that the history entry and later refreshes return to the row even if the click
  // leads nowhere.
  rememberedRow = qMax(0, table->currentIndex().row());
  if (!item) return;
  const int player = table->IndexOfItem(item);
  if (!table->RecordOfItem(item)) return;
  g_SelectedPlayer = player;
  if (column == 0) {
    // Hands over the players in the order the table has them, so browsing from the player's screen
    // follows the rows the user saw.
    g_PlayerBrowseList = table->players;
    // No refresh after it: that would refill the browse list in list order.
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  emit ClosePlayerPopup();
  contextMenu->openContextMenu();
}

// The name column is column 1 in "Draft Info" and column 2 in every other view.
void UnsignedDrafteesScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != (viewCode == kDraftInfo ? 1 : 2)) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  // Must be set before the signal, because BaseScreen::OpenPlayerPopup places the popup from
  // g_PopupPos. With the cursor at (300, 200) in the screen and an upper area of 100 pixels it
  // becomes (310, 310).
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, g_UpperAreaHeight + 10);
  emit OpenPlayerPopup(player, false);
}
