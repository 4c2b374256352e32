/*
 * Shows a team's protected players above its exposed ones and lets the team's own manager move
 * players between the two before and during an expansion draft. Each action looks up team, player
 * and draft again, changes the world's data and calls updateScreen, which rebuilds both tables
 * from scratch. The two lists pass one after the other through the global g_PlayerBrowseList, so
 * their order in the refresh matters. While the draft runs, protecting a player takes two steps: a
 * question is emitted first and FinalizeProtection completes it. Table clicks reach the actions
 * through g_SelectedPlayer.
 */
#include "ui/screens/roster/protectplayersscreen.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/screens/roster/listcontent.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/expansionprotection.h"
#include "world/teams/team.h"

namespace {
bool IsBlindMode() { return g_CSim && g_CSim->BlindMode; }

// Turns counts into strings for the multi-argument QString::arg, which replaces all the markers in
// one pass.
QString Number(int value) { return QString::number(value); }

// The sort columns are globals shared with other tables, so every refresh sets them again;
// otherwise the columns of the screen shown before would still apply.
void SetPlayerSortColumns() {
  g_SortColPosition = 1;
  g_SortColLastName = 2;
  g_SortColOverall = -1;
  g_SortColPotential = -1;
  g_SortColContentment = -1;
  g_SortColNationName = -1;
}
}  // namespace

int ProtectPlayersScreen::ContentOfIndex(int index, bool blind) { return ListContentChoices().ViewAt(index, blind); }

int ProtectPlayersScreen::IndexOfContent(int code, bool blind) { return ListContentChoices().PositionOf(code, blind); }

// Sort and filter are globals, so a fresh visit resets them, and does so before setupUi, whose
// first refresh already uses them.
ProtectPlayersScreen::ProtectPlayersScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

// Reads the seven values by position, in the order SaveToHistory writes them.
ProtectPlayersScreen::ProtectPlayersScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  leagueIndex = static_cast<quint16>(HistoryParam(entry, 0, leagueIndex));
  contentCode = static_cast<quint16>(HistoryParam(entry, 1, kInfo));
  statisticsSplit = static_cast<quint16>(HistoryParam(entry, 2, 1));
  g_LastSortColumn = static_cast<quint16>(HistoryParam(entry, 3, 1));
  g_LastSortAscending = HistoryParam(entry, 4, 1) != 0;
  // The global itself is restored, because updateScreen takes teamIndex from g_SelectedTeam.
  g_SelectedTeam = HistoryParam(entry, 5, g_SelectedTeam);
  draftRunning = HistoryParam(entry, 6, 0) != 0;
  // Without this the first refresh would replace the restored sort: a saved column 4 on the kInfo
  // content would turn back into column 1.
  keepSort = true;
  setupUi();
}

// Closing deletes the screen because of WA_DeleteOnClose, so this is where its state enters the
// history.
ProtectPlayersScreen::~ProtectPlayersScreen() { SaveToHistory(); }

void ProtectPlayersScreen::SaveToHistory() {
  PushScreenHistory(screenId, {leagueIndex, contentCode, statisticsSplit, g_LastSortColumn, g_LastSortAscending ? 1 : 0,
                               g_SelectedTeam, draftRunning ? 1 : 0});
}

// Holds what both tables have in common. The header comes back through the reference, so each
// table gets its own; the click and hover connections differ and are left to setupUi.
PlayerTable* ProtectPlayersScreen::AddTable(BackgroundLabel* panel, Header*& header) {
  PlayerTable* table = NewPlayerTable(this, panel, header, statisticsSplit, 15);
  connect(table, &PlayerTable::ClosePlayerPopup, this, &ProtectPlayersScreen::ClosePlayerPopup);
  return table;
}

// Creates every widget before PlaceWidgets and updateScreen, since those use all of them without
// null checks.
void ProtectPlayersScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  upperPanel = new BackgroundLabel(this, QString());
  lowerPanel = new BackgroundLabel(this, QString());

  protectedTable = AddTable(upperPanel, upperHeader);
  connect(protectedTable, &PlayerTable::itemClicked, this, &ProtectPlayersScreen::OpenPlayerSlotTwo);
  connect(protectedTable, &PlayerTable::BackSlotClicked, this, &ProtectPlayersScreen::BackSlotClicked);
  connect(protectedTable, &PlayerTable::NextSlotClicked, this, &ProtectPlayersScreen::NextSlotClicked);
  connect(protectedTable, &PlayerTable::itemEntered, this, &ProtectPlayersScreen::OpenPlayerPopupSlot);

  // Stays empty here; openContextMenu fills it for the player clicked.
  contextMenu = new QMenu(this);

  numberLabel = new QLabel(upperPanel);
  numberLabel->setObjectName(QStringLiteral("NumberLabel"));
  numberLabel->setTextFormat(Qt::PlainText);

  contentBox = new ComboBox(upperPanel);
  // activated reports only the user's own choice, so setCurrentIndex in FillSelectors does not
  // start another refresh.
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &ProtectPlayersScreen::TableContentSlot);

  splitBox = AddSplitBox(this, upperPanel, statisticsSplit);

  filterButton = new QPushButton(tr("FILTER"), upperPanel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &ProtectPlayersScreen::openFilterDialog);

  exposedTable = AddTable(lowerPanel, lowerHeader);
  // The names of the handlers cross over: for clicks the plain slot serves this lower table and
  // Two the upper one, for hovering it is the other way round.
  connect(exposedTable, &PlayerTable::itemClicked, this, &ProtectPlayersScreen::OpenPlayerSlot);
  connect(exposedTable, &PlayerTable::itemEntered, this, &ProtectPlayersScreen::OpenPlayerPopupTwo);

  PlaceWidgets();
  updateScreen();
}

// Splits the height at 1 / 2.5, or 40 percent. A height of 500 gives an upper panel of 200 and a
// lower one of 285 starting at 210, which leaves 5 free at the bottom; the tables inside get 140
// and 235. The clamps prevent negative sizes in a small window.
void ProtectPlayersScreen::PlaceWidgets() {
  const int w = width();
  const int h = height();
  const int upper = static_cast<int>(h / 2.5);
  upperPanel->setGeometry(5, 5, qMax(0, w - 10), upper);
  lowerPanel->setGeometry(5, upper + 10, qMax(0, w - 10), qMax(0, h - upper - 15));
  protectedTable->setGeometry(0, 30, upperPanel->width(), qMax(0, upper - 60));
  numberLabel->setGeometry(0, upper - 23, upperPanel->width(), 23);
  contentBox->setGeometry(protectedTable->width() - 180, 4, 175, 25);
  contentBox->view()->setMinimumHeight(252);
  // Left of the content combo, clear of it.
  splitBox->setGeometry(contentBox->x() - 180, 4, 175, 25);
  splitBox->view()->setMinimumHeight(34);
  filterButton->setGeometry(5, 4, 70, 25);
  exposedTable->setGeometry(0, 30, lowerPanel->width(), qMax(0, h - upper - 15 - 50));
}

void ProtectPlayersScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceWidgets();
}

// The gate for every change: it returns the shown team only if the current manager works for it,
// otherwise null. Other teams can therefore be viewed but not changed.
CTeam* ProtectPlayersScreen::OwnTeam() const {
  CTeam* team = GetTeamByIndex(teamIndex);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return team && manager && manager->GetTeamIndex() == team->id ? team : nullptr;
}

// Looked up again at each use, as the result depends on the current date; it can be null, so
// callers check before they dereference it.
CDraft* ProtectPlayersScreen::SelectedDraft() const { return FindProtectionDraft(leagueIndex, WorldDate()); }

// Fills the upper table first and the lower one second, both through g_PlayerBrowseList. Each list
// has to be copied into its table before the global is cleared for the next.
void ProtectPlayersScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  teamIndex = g_SelectedTeam;
  const CTeam* team = GetTeamByIndex(teamIndex);
  exposedTable->hide();
  exposedTable->players.clear();
  exposedTable->clear();
  SetPlayerSortColumns();
  // Needed because without a team no list is fetched, and the rows of an earlier screen would
  // otherwise be shown.
  g_PlayerBrowseList.clear();
  if (team) GetPlayerListByKind(kListProtected, teamIndex, 0, &g_PlayerFilter);
  emit updateActionMenu(kScreenId, -1);
  const CDraft* draft = SelectedDraft();
  // Works as a latch: a refresh can turn draftRunning on but not off, so a true value restored
  // from the history also stays.
  if (draft && HasExpansionDraftBegun(*draft)) draftRunning = true;

  // Comes after the draft check, because the limits in the text depend on draftRunning.
  if (team && draft) numberLabel->setText(SummaryText(*team, *draft));

  protectedTable->players = g_PlayerBrowseList;
  SetUpTable(protectedTable);
  if (team) {
    // SetUpTable has just put the sort column into the header, and the sort reads it from there.
    protectedTable->customSortByColumn(upperHeader->sortIndicatorSection());
  } else {
    protectedTable->players.clear();  // without a team the table would fall back to another selection
    protectedTable->clear();
  }

  // Cleared between the two lists, so that without a team the lower table does not receive the
  // upper one's rows.
  g_PlayerBrowseList.clear();
  if (team) GetPlayerListByKind(kListExposed, teamIndex, 0, &g_PlayerFilter, draft);
  exposedTable->players = g_PlayerBrowseList;
  // Two contents have a default sort, column 1 for kInfo and column 6 for kStatsSummary. keepSort
  // suspends it after an action or a return from the history, so the user's order survives.
  if (!keepSort && (contentCode == kInfo || contentCode == kStatsSummary)) {
    g_LastSortColumn = contentCode == kInfo ? 1 : 6;
    g_LastSortAscending = true;
  }
  SetUpTable(exposedTable);
  if (team) exposedTable->customSortByColumn(lowerHeader->sortIndicatorSection());
  // Set once more after the sort, so the arrow matches the globals as the sort left them.
  lowerHeader->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  lowerHeader->setSortIndicatorShown(true);
  exposedTable->show();
  // Leaves the exposed players as the browse list; OpenPlayer replaces it with the list of the
  // table actually clicked.
  g_PlayerBrowseList = exposedTable->players;

  FillSelectors();
  // The flag lasts for one refresh only, so each caller that wants the sort kept must set it
  // again.
  keepSort = false;
  emit updateActionButton(kScreenId);
}

// Writes count and limit side by side for the groups the draft's mode limits, so 2 goalies with a
// limit of 3 read as "2 / 3". The limits are taken for the current phase through draftRunning.
QString ProtectPlayersScreen::SummaryText(const CTeam& team, const CDraft& draft) const {
  const ProtectionCounts n = CountProtectedPlayers(team);
  const ProtectionLimits limits = GetProtectionLimits(draft, draftRunning);
  QString text;
  switch (GetProtectionMode(draft)) {
    case ProtectionMode::kPositions:
      text = tr("PROTECTED GOALIES: %1 / %2  -  PROTECTED DEFENDER: %3 / %4  -  PROTECTED FORWARDS: %5 / %6")
                 .arg(Number(n.goalies), Number(limits.goalies), Number(n.defence), Number(limits.defence),
                      Number(n.forwards), Number(limits.forwards));
      break;
    case ProtectionMode::kGoaliesAndSkaters:
      text = tr("PROTECTED GOALIES: %1 / %2  -  PROTECTED SKATER: %3 / %4 ")
                 .arg(Number(n.goalies), Number(limits.goalies), Number(n.Skaters()), Number(limits.skaters));
      break;
    case ProtectionMode::kTotal:
      // In this mode there is one limit for all players together, and it is held in
      // limits.skaters.
      text = tr("PROTECTED PLAYER: %1 / %2").arg(Number(n.Total()), Number(limits.skaters));
      break;
  }
  if (NeedsAdditionalProtection(team, draft, draftRunning)) text += tr("  -  Please protect one additional player!");
  return text;
}

// Shared by both tables, and must run before customSortByColumn, since it sets the header section
// the sort goes by.
void ProtectPlayersScreen::SetUpTable(PlayerTable* table) {
  // A code outside the content table keeps the table's kind.
  if (IndexOfContent(contentCode, false) >= 0 && FindPlayerKind(contentCode)) table->tableKind = contentCode;
  idColumn = static_cast<quint16>(table->IdColumn());
  if (IsListStatisticsContent(contentCode) && GetLeagueByIndex(leagueIndex)) table->statisticsLeague = leagueIndex;
  table->column0Mode = 0;
  table->SetIdColumnGlobals();
  QHeaderView* header = table->header();
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// If the combo does not offer the code, its first entry is shown and the split combo hidden, but
// contentCode keeps its value.
void ProtectPlayersScreen::FillSelectors() {
  const bool blind = IsBlindMode();
  ListContentChoices().Fill(*contentBox, blind);
  const int index = IndexOfContent(contentCode, blind);
  contentBox->setCurrentIndex(index < 0 ? 0 : index);
  splitBox->setVisible(index >= 0 && IsListStatisticsContent(contentCode));
}

// A separator gives -1 and leaves the content as it was. keepSort is false here, so picking
// kStatsSummary moves on from column 1 to column 6 in the refresh.
void ProtectPlayersScreen::TableContentSlot(int index) {
  const int code = ContentOfIndex(index, IsBlindMode());
  if (code >= 0) contentCode = static_cast<quint16>(code);
  g_LastSortColumn = 1;
  updateScreen();
}

void ProtectPlayersScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  // The split code is stored as the item's data; the combo index is only a position.
  statisticsSplit = static_cast<quint16>(splitBox->itemData(index).toInt());
  exposedTable->statisticsSplit = statisticsSplit;
  updateScreen();
}

// Common click handling for both tables: button 0 opens the player's page, button 1 the context
// menu. The player is passed on through g_SelectedPlayer, which the menu and its actions read
// later.
void ProtectPlayersScreen::OpenPlayer(PlayerTable* table, QTreeWidgetItem* item, int button) {
  if (!item) return;
  bool ok = false;
  const int index = item->text(table->IdColumn()).toInt(&ok);
  // toInt returns 0 for text that is not a number, which would pass for player index 0, so the
  // flag decides.
  if (!ok) return;
  g_SelectedPlayer = index;
  if (button == 0) {
    // The page is opened with the rows of the clicked table as the browse list, not with those the
    // last refresh left there.
    g_PlayerBrowseList = table->players;
    emit openPlayerInfoScreen(false, false, 0);
  } else if (button == 1) {
    openContextMenu();
  }
}

void ProtectPlayersScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) { OpenPlayer(exposedTable, item, button); }

void ProtectPlayersScreen::OpenPlayerSlotTwo(QTreeWidgetItem* item, int button) {
  OpenPlayer(protectedTable, item, button);
}

// Opens the popup over column 2, the last name, and closes it over any other column.
void ProtectPlayersScreen::HoverPlayer(PlayerTable* table, QTreeWidgetItem* item, int column, int popupShift) {
  if (!item) return;
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  bool ok = false;
  const int index = item->text(table->IdColumn()).toInt(&ok);
  if (!ok || index < 0) return;
  // ry() is a reference, so this moves the global position itself, and it must happen before the
  // signal that opens the popup.
  g_PopupPos.ry() += popupShift;
  emit OpenPlayerPopup(index, false);
}

void ProtectPlayersScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  HoverPlayer(protectedTable, item, column, 0);
}

void ProtectPlayersScreen::OpenPlayerPopupTwo(QTreeWidgetItem* item, int column) {
  // The lower table's popup is moved down by the height of the upper table, 140 in a screen 500
  // high.
  HoverPlayer(exposedTable, item, column, protectedTable->height());
}

// Offers at most one action. An exposed player can be protected if there is a draft and it has not
// begun, or if it is running and the team has lost a player. A protected one can be released only
// before the draft begins. For another manager's team nothing is added.
void ProtectPlayersScreen::openContextMenu() {
  // clear() also deletes the menu's own actions and with them their connections, so entries do not
  // pile up from one click to the next.
  contextMenu->clear();
  const CTeam* team = OwnTeam();
  const CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
  if (team && player) {
    if (!team->IsPlayerProtected(player)) {
      // Without a draft there are no limits to protect within.
      if (SelectedDraft() && (!draftRunning || team->lostExpansionPlayer))
        connect(contextMenu->addAction(tr("Protect Player")), &QAction::triggered, this,
                &ProtectPlayersScreen::ProtectPlayerSlot);
    } else if (!draftRunning) {
      connect(contextMenu->addAction(tr("Unprotect Player")), &QAction::triggered, this,
              &ProtectPlayersScreen::UnprotectPlayerSlot);
    }
  }
  contextMenu->popup(QCursor::pos());
}

// Looks everything up again instead of relying on the menu's checks. Before the draft an allowed
// player is protected at once; during it he is only noted and the user is asked. A refusal names
// the limit that was reached, and any other verdict just refreshes.
void ProtectPlayersScreen::ProtectPlayerSlot() {
  CTeam* team = OwnTeam();
  CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
  CDraft* draft = SelectedDraft();
  if (team && player && draft) {
    const ProtectionCheck check = CheckProtection(*team, *draft, *player, draftRunning);
    if (check.verdict == ProtectionVerdict::kAllowed) {
      if (!draftRunning) {
        ProtectPlayerForExpansion(*team, *draft, *player, false);
      } else if (team->lostExpansionPlayer) {
        // Stored before the signal, since a directly connected dialog could bring the answer back
        // while emit is still running.
        pendingProtection = player->id;
        emit openQuestionDialog(10);
      }
    } else if (check.verdict == ProtectionVerdict::kRefused) {
      // Each text keeps its %1 until the message is sent, where check.limit fills it: a limit of 3
      // for kDefence gives "Already 3 Defender protected!".
      QString text;
      switch (check.refusal) {
        case ProtectionRefusal::kGoalies:
          text = tr("Already %1 Goalie(s) protected!");
          break;
        case ProtectionRefusal::kSkaters:
          text = tr("Already %1 Skater protected!");
          break;
        case ProtectionRefusal::kDefence:
          text = tr("Already %1 Defender protected!");
          break;
        case ProtectionRefusal::kForwards:
          text = tr("Already %1 Forward(s) protected!");
          break;
        default:
          text = tr("Already %1 Player(s) protected!");
          break;
      }
      emit openMessageDialog(tr("Attention!"), text.arg(check.limit), QString(), tr("Cancel"), QString());
    }
  }
  // Keeps the user's sort order; otherwise the refresh would return to the content's default
  // column.
  keepSort = true;
  updateScreen();
}

// Repeats the menu's test that the draft is not running, so the list stays fixed from then on even
// if this slot is reached another way.
void ProtectPlayersScreen::UnprotectPlayerSlot() {
  CTeam* team = OwnTeam();
  const CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
  if (team && player && !draftRunning) team->RemoveFromProtectionList(player);
  keepSort = true;
  updateScreen();
}

// Second step of protecting during a draft. Team and draft are looked up again because time may
// have passed since the question, and if either is gone the pending player is dropped and the
// screen only refreshes.
void ProtectPlayersScreen::FinalizeProtection() {
  // The player the question named, once: a second answer or a stale one finds nothing pending.
  CPlayer* player = GetPlayerByIndex(pendingProtection);
  pendingProtection = -1;
  CTeam* team = OwnTeam();
  CDraft* draft = SelectedDraft();
  // Unlike the call made before the draft, this one passes draftRunning, which is how the
  // additional protection is told apart.
  if (team && player && draft) ProtectPlayerForExpansion(*team, *draft, *player, draftRunning);
  keepSort = true;
  updateScreen();
}

// Hands the whole protection list to the team's own selection routine, for the manager's own team
// only, and then shows the result in the sort order already in use.
void ProtectPlayersScreen::AskAssistant() {
  CTeam* team = OwnTeam();
  if (!team) return;
  team->KiSetProtectionList(SelectedDraft(), false);
  keepSort = true;
  updateScreen();
}
