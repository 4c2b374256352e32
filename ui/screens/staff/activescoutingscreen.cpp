/*
 * Shows the players one chosen scout of the selected team has looked at, in a table whose content
 * the user can switch. The slots for scout, content and split change a member and call
 * updateScreen, which refills the scout list, rebuilds g_PlayerBrowseList, sets up the table and
 * refills the choosers. A click in the table sets g_SelectedPlayer and opens the player's page or
 * a context menu, whose entries go through PlayerOfferActions. The view state is pushed to history
 * on destruction and read back by the constructor that takes a history entry.
 */
#include "ui/screens/staff/activescoutingscreen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playerofferactions.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kInfo = 0;
constexpr quint16 kStatsSummary = 11;

// The content list; blind mode leaves out the detailed ratings and the separators after them
// and after the split statistics.
#define CONTENT(text) QT_TRANSLATE_NOOP("ActiveScoutingScreen", text)
// Each row holds a label, a table kind and whether blind mode drops it; a null label with -1 is a
// separator. List positions therefore depend on the mode: "Stats: Summary" is at index 13 normally
// and at index 7 in blind mode, where six rows before it are gone.
const ViewChoice kContents[] = {
    {CONTENT("Info"), 0, false},
    {CONTENT("Contract"), 18, false},
    {CONTENT("Health Status"), 3, false},
    {nullptr, -1, false},
    {CONTENT("Skater Ratings"), 4, false},
    {CONTENT("Goalie Ratings"), 5, false},
    {nullptr, -1, false},
    {CONTENT("Mental Ratings"), 6, true},
    {CONTENT("Physical Ratings"), 7, true},
    {CONTENT("Offensive Ratings"), 8, true},
    {CONTENT("Defensive Ratings"), 9, true},
    {CONTENT("Goalie Ratings"), 10, true},
    {nullptr, -1, true},
    {CONTENT("Stats: Summary"), 11, false},
    {CONTENT("Stats: Offense"), 12, false},
    {CONTENT("Stats: Defense"), 13, false},
    {CONTENT("Stats: Penalties"), 14, false},
    {nullptr, -1, true},
    {CONTENT("Stats: Time On Ice"), 15, false},
    {CONTENT("Goalie Stats"), 17, false},
    {CONTENT("Draft Info"), 20, false},
};
#undef CONTENT
const ViewChoices kChoices(kContents, "ActiveScoutingScreen");

// Without a simulation object the mode counts as off, so the full content list is offered.
bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }
// The statistics kinds read the team's league.
bool IsStatisticsKind(int kind) { return kind >= 11 && kind <= 17; }
// The kinds whose statistics split the user chooses.
bool HasSplit(int kind) { return kind >= 11 && kind <= 14; }
bool IsGeneralManagerRole(int role) { return role == kRoleManagerAndCoach || role == kRoleGeneralManager; }

// The team's scouts by full name.
QList<CPersonal*> ScoutsOf(const CTeam* club) {
  QList<CPersonal*> scouts;
  // A null team gives an empty list, so callers need not check the team first.
  if (!club) return scouts;
  for (CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && staff->GetTeamIndex() == club->id && staff->role == kRoleScout) scouts.append(staff);
  // The stable sort keeps scouts with equal names in g_PersonalList order, so they do not swap
  // places between refreshes.
  std::stable_sort(scouts.begin(), scouts.end(),
                   [](const CPersonal* a, const CPersonal* b) { return a->GetFullName() < b->GetFullName(); });
  return scouts;
}

}  // namespace

// The inverse of IndexOfContent for the same blind flag; mixing the flags gives a different row.
int ActiveScoutingScreen::ContentOfIndex(int index, bool blind) { return kChoices.ViewAt(index, blind); }

int ActiveScoutingScreen::IndexOfContent(int kind, bool blind) { return kChoices.PositionOf(kind, blind); }

// A fresh opening starts with sort column 1 ascending and a reset player filter. The history
// constructor restores the sort and leaves the filter alone.
ActiveScoutingScreen::ActiveScoutingScreen(QWidget* parent) : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  BuildLayout();
  updateScreen();
}

ActiveScoutingScreen::ActiveScoutingScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  // The positions 0 to 10 read here must match the order of the list in SaveToHistory. A new value
  // belongs at the end of both, or older positions shift.
  team = HistoryParam(entry, 0, team);
  spare1 = HistoryParam(entry, 1, -1);
  spare2 = static_cast<quint16>(HistoryParam(entry, 2, 0));
  spare3 = HistoryParam(entry, 3, -1);
  const int stored = HistoryParam(entry, 4, kInfo);
  // Tested against the full list, so a detailed rating is accepted here even in blind mode;
  // updateScreen then falls back to Info. An unknown kind leaves the member's default.
  if (IndexOfContent(stored, false) >= 0) kind = static_cast<quint16>(stored);
  spare4 = HistoryParam(entry, 5, 0);
  // Only 1 and 5 are valid splits, so a stored 3 becomes 1.
  split = HistoryParam(entry, 6, 1) == 5 ? 5 : 1;
  g_LastSortColumn = HistoryParam(entry, 7, 1);
  g_LastSortAscending = HistoryParam(entry, 8, 1) != 0;
  row = qMax(0, HistoryParam(entry, 9, 0));
  scout = HistoryParam(entry, 10, -1);
  BuildLayout();
  updateScreen();
}

// Leaving the screen is what records it, so the state pushed is the last one the user saw.
ActiveScoutingScreen::~ActiveScoutingScreen() { SaveToHistory(); }

void ActiveScoutingScreen::SaveToHistory() {
  // Reads members and sort globals only, no child widgets. The order is the one the history
  // constructor expects, with scout at position 10.
  PushScreenHistory(screenId, {team, spare1, int(spare2), spare3, int(kind), spare4, int(split), g_LastSortColumn,
                               g_LastSortAscending ? 1 : 0, row, scout});
}

void ActiveScoutingScreen::BuildLayout() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // Created before the table, label, boxes and button, since they are parented to it.
  panel = new BackgroundLabel(this, QString());

  contextMenu = new ContextMenu(this);
  connect(contextMenu, &ContextMenu::updateScreen, this, &ActiveScoutingScreen::updateScreen);
  connect(contextMenu, &ContextMenu::openTradeOfferScreen, this, &ActiveScoutingScreen::openTradeOfferScreen);

  offers = new PlayerOfferActions(this);
  // A shortlist change made through the menu refreshes the screen by this route; the menu slots
  // themselves do not call updateScreen.
  connect(offers, &PlayerOfferActions::shortListChanged, this, &ActiveScoutingScreen::updateScreen);
  connect(offers, &PlayerOfferActions::openTradeOfferScreen, this, &ActiveScoutingScreen::openTradeOfferScreen);
  connect(offers, &PlayerOfferActions::openOfferContractScreen, this, &ActiveScoutingScreen::openOfferContractScreen);
  connect(offers, &PlayerOfferActions::openMessageDialog, this, &ActiveScoutingScreen::openMessageDialog);

  table = NewPlayerTable(this, panel, header, split, 16);
  connect(table, &PlayerTable::itemClicked, this, &ActiveScoutingScreen::OpenPlayerSlot);
  connect(table, &PlayerTable::BackSlotClicked, this, &ActiveScoutingScreen::BackSlotClicked);
  connect(table, &PlayerTable::NextSlotClicked, this, &ActiveScoutingScreen::NextSlotClicked);

  numberLabel = new QLabel(panel);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);

  // The box is refilled on each refresh, but activated fires only on a user's pick, so
  // updateScreen does not call itself through it.
  scoutBox = new ComboBox(panel);
  connect(scoutBox, qOverload<int>(&QComboBox::activated), this, &ActiveScoutingScreen::changeScoutSlot);

  contentBox = new ComboBox(panel);
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &ActiveScoutingScreen::TableContentSlot);

  splitBox = AddSplitBox(this, panel, split);

  filterButton = new QPushButton(tr("FILTER"), panel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &ActiveScoutingScreen::openFilterDialog);

  // Comes last because it touches all the child widgets made above.
  PlaceWidgets();
}

void ActiveScoutingScreen::PlaceWidgets() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  // The table is placed before the boxes because their positions come from its width. At a width
  // of 1000 they start at 845, 690 and 535, each 150 wide with a gap of 5. The 73 is the 35 above
  // the table plus 38 below, where the number label takes the last 23.
  table->setGeometry(0, 35, panel->width(), qMax(0, panel->height() - 73));
  numberLabel->setGeometry(0, panel->height() - 23, panel->width(), 23);
  scoutBox->setGeometry(table->width() - 155, 5, 150, 25);
  scoutBox->view()->setMinimumHeight(270);
  contentBox->setGeometry(table->width() - 310, 5, 150, 25);
  contentBox->view()->setMinimumHeight(270);
  splitBox->setGeometry(table->width() - 465, 5, 150, 25);
  splitBox->view()->setMinimumHeight(34);
  filterButton->setGeometry(5, 5, 70, 25);
}

void ActiveScoutingScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Puts the screen back on the content area whatever size was asked for. Qt sends another resize
  // event only if the size really changes, so this settles.
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlaceWidgets();
}

void ActiveScoutingScreen::updateScreen() {
  // Taken afresh on each refresh, so a new team selection shows up without rebuilding the screen.
  team = g_SelectedTeam;
  const CTeam* club = GetTeamByIndex(team);
  const CLeague* league = club ? GetLeagueByIndex(club->league) : nullptr;
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // Must run before scout is read below, because it may replace an id that is no longer on the
  // team.
  FillScoutBox();

  // Only the manager's own scouts show whom they looked at.
  g_PlayerBrowseList.clear();
  const CPersonal* chosen = GetPersonalByIndex(scout);
  // For another club's team the scouts are still listed, but the browse list and so the table stay
  // empty.
  if (club && manager && chosen && manager->GetTeamIndex() == club->id)
    for (CPlayer* player : chosen->scoutedPlayers)
      if (PlayerMatchesSearchFilter(player, g_PlayerFilter)) g_PlayerBrowseList.append(player);

  // Blind mode hides the detailed ratings, also a layout restored or chosen before it was on.
  if (IndexOfContent(kind, IsBlindMode()) < 0) kind = kInfo;
  // Hidden while it is cleared and refilled, so the intermediate states are not drawn.
  table->hide();
  table->clear();
  table->players = g_PlayerBrowseList;
  // A kind the table does not know leaves its previous layout in place.
  if (FindPlayerKind(kind)) table->tableKind = kind;
  table->column0Mode = 0;
  table->statisticsSplit = split;
  // The league id is given only for kinds 11 to 17 and when the team has a league; otherwise it is
  // -1.
  table->statisticsLeague = IsStatisticsKind(kind) && league ? league->id : -1;
  if (kind == kInfo || kind == kStatsSummary) g_LastSortAscending = true;
  idColumn = static_cast<quint16>(table->IdColumn());
  table->SetIdColumnGlobals();

  // Sorting comes after the kind, players and split are set, since it works on the finished
  // columns.
  table->RestoreLastSort();
  header->setSortIndicatorShown(true);
  table->show();

  FillContentBox();
  // Kinds 15 and 17 count as statistics but have no split, so the box is shown for 11 to 14 only.
  ShowSplitBox(*splitBox, HasSplit(kind), split);
  // Done last, as row is a position in the sorted table. If the list has become shorter than row,
  // topLevelItem returns null and nothing scrolls.
  if (QTreeWidgetItem* item = table->topLevelItem(row)) table->scrollToItem(item);
}

void ActiveScoutingScreen::FillScoutBox() {
  const QList<CPersonal*> scouts = ScoutsOf(GetTeamByIndex(team));
  scoutBox->clear();
  // The id travels as item data, so two scouts with the same name stay distinct.
  for (const CPersonal* staff : scouts) scoutBox->addItem(staff->GetFullName(), staff->id);
  // A scout who no longer works for the team (a restored page) gives way to the first listed.
  int entry = scoutBox->findData(scout);
  if (entry < 0) {
    entry = 0;
    scout = scouts.isEmpty() ? -1 : scouts.first()->id;
  }
  // With no scouts the selection is cleared, and scout was already set to -1 above.
  scoutBox->setCurrentIndex(scouts.isEmpty() ? -1 : entry);
}

void ActiveScoutingScreen::FillContentBox() {
  const bool blind = IsBlindMode();
  kChoices.Fill(*contentBox, blind);
  // A kind that is not in the list selects the first entry, Info.
  contentBox->setCurrentIndex(qMax(0, IndexOfContent(kind, blind)));
}

void ActiveScoutingScreen::changeScoutSlot(int index) {
  if (index < 0 || index >= scoutBox->count()) return;
  scout = scoutBox->itemData(index).toInt();
  updateScreen();
}

void ActiveScoutingScreen::TableContentSlot(int index) {
  // The index must be read with the same blind setting the box was filled with: index 7 is kind 6
  // normally but kind 11 in blind mode.
  const int chosen = ContentOfIndex(index, IsBlindMode());
  if (chosen < 0) return;  // a separator
  kind = static_cast<quint16>(chosen);
  // Columns differ between contents, so a column number kept from the old one could sort by
  // something unrelated.
  g_LastSortColumn = 1;
  updateScreen();
}

void ActiveScoutingScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  // Maps whatever the box holds to 1 or 5, the same rule as for a restored split.
  split = splitBox->itemData(index).toInt() == 5 ? 5 : 1;
  table->statisticsSplit = split;
  updateScreen();
}

void ActiveScoutingScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  // Stored before the null test, so the position is current for the next scroll and for the
  // history entry.
  row = qMax(0, table->currentIndex().row());
  if (!item) return;
  const int index = table->IndexOfItem(item);
  if (index < 0) return;
  // Set before either branch: the context menu looks the player up through this global, and
  // openPlayerInfoScreen is not told the player in its arguments.
  g_SelectedPlayer = index;
  // Column 0 leads to the player's page; a click in another column opens the menu.
  if (column != 0) {
    openContextMenu();
    return;
  }
  // No refresh after: it would put the browse list back in the scout's order.
  g_PlayerBrowseList = table->players;
  emit openPlayerInfoScreen(false, false, 0);
}

void ActiveScoutingScreen::openContextMenu() {
  // The menu object is reused, so the entries for the previous player must go first.
  contextMenu->clear();
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
  if (!manager || !player) return;
  const CTeam* own = GetTeamByIndex(manager->GetTeamIndex());
  const CTeam* club = GetTeamByIndex(team);
  // Each entry's object name repeats the name of its slot, so renaming a slot means changing both
  // arguments.
  const auto add = [this](const QString& text, void (ActiveScoutingScreen::*slot)(), const char* name) {
    QAction* action = contextMenu->addAction(text, this, slot);
    action->setObjectName(QString::fromLatin1(name));
  };
  // Offers appear only for a manager with a general manager role viewing the own team's scouting,
  // and not for a player on a tryout contract.
  if (own && club == own && !player->HasTryoutContract() && IsGeneralManagerRole(manager->role)) {
    // The first matching case below wins, so a player gets at most one offer entry. An own player
    // can only get a contract offer, and only if available to sign. For others a trade is
    // preferred to a transfer, and a contract offer is the last resort.
    const bool ours = player->team == own->id;
    if (own->IsPlayerAvailableToSign(player, true))
      add(tr("Offer Contract"), &ActiveScoutingScreen::openOfferContractSlot, "openOfferContractSlot");
    else if (own->CanTradeForPlayer(player) && !ours)
      add(tr("Trade Offer"), &ActiveScoutingScreen::openTradeOfferSlot, "openTradeOfferSlot");
    else if (own->CanMakeTransferOffer(player) && !ours)
      add(tr("Transfer Offer"), &ActiveScoutingScreen::openTransferSlot, "openTransferSlot");
    else if (!ours)
      add(tr("Offer Contract"), &ActiveScoutingScreen::openOfferContractSlot, "openOfferContractSlot");
  }
  // Outside the role check above, so a manager of any role can change the shortlist.
  if (manager->IsOnShortList(player->id))
    add(tr("Remove From Shortlist"), &ActiveScoutingScreen::removeFromShortListSlot, "removeFromShortListSlot");
  else
    add(tr("Add To Shortlist"), &ActiveScoutingScreen::addToShortListSlot, "addToShortListSlot");
  // popup returns at once, so the chosen slot runs later, after this method has ended.
  contextMenu->popup(QCursor::pos());
}

// These forwarders exist as members because the menu helper takes pointers to this class's slots.
// The work is done in offers, whose signals BuildLayout connected back to this screen.
void ActiveScoutingScreen::addToShortListSlot() { offers->addToShortListSlot(); }
void ActiveScoutingScreen::removeFromShortListSlot() { offers->removeFromShortListSlot(); }
void ActiveScoutingScreen::openTradeOfferSlot() { offers->openTradeOfferSlot(); }
void ActiveScoutingScreen::openTransferSlot() { offers->openTransferSlot(); }
void ActiveScoutingScreen::openOfferContractSlot() { offers->openOfferContractSlot(); }
