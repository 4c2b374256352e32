/*
 * Shows the selected team's dressed players in a sortable table next to a grid of line slots, and
 * offers commands that clear the lines or have them set automatically. updateScreen takes the team
 * from the global selection, decides whether its lines may be edited, and then refreshes the table
 * and the grid; changing the content refills the table alone. The commands check the edit
 * permission again themselves, change the team directly and then redraw. Sorting, filter and
 * browse list are globals shared with other screens, and the destructor puts the view's state into
 * the history.
 */
#include "ui/screens/roster/lineupscreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

int LineupScreen::TableKindOf(quint16 code, int current) { return LineupTableKindOf(code, current); }

int LineupScreen::ContentOfIndex(int index) { return LineupContentOfIndex(index); }

// The leading :: is needed: without it the call would find this member itself and recurse without
// end.
bool LineupScreen::MayEditLines(const CTeam* team) { return ::MayEditLines(team); }

// The sort globals and the filter must be set before setupUi, whose closing updateScreen already
// lists the players with them.
LineupScreen::LineupScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

// The indexes follow the order of the list in SaveToHistory. Sorting comes from the entry, but the
// player filter is left as it is, and a negative row is raised to 0.
LineupScreen::LineupScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, teamIndex);
  contentCode = static_cast<quint16>(HistoryParam(entry, 1, kInfo));
  highlightedPlayer = HistoryParam(entry, 2, kNoHighlight);
  statisticsSplit = static_cast<quint16>(HistoryParam(entry, 3, 1));
  g_LastSortColumn = static_cast<quint16>(HistoryParam(entry, 4, 1));
  g_LastSortAscending = HistoryParam(entry, 5, 1) != 0;
  rememberedRow = qMax(0, HistoryParam(entry, 6, 0));
  setupUi();
}

LineupScreen::~LineupScreen() { SaveToHistory(); }

void LineupScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, contentCode, highlightedPlayer, statisticsSplit, g_LastSortColumn,
                               g_LastSortAscending ? 1 : 0, rememberedRow});
  highlightedPlayer = -1;
}

// The grid's panels come first because the table and both combos are children of one of them. The
// update at the end needs every widget in place.
void LineupScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  grid.BuildPanels(this, 5);

  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &LineupScreen::updateScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &LineupScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &LineupScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &LineupScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &LineupScreen::openTradeOfferScreen);

  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));

  BackgroundLabel* dressed = grid.PanelAt(LineupGrid::kDressedPanel);
  table = new LineupDressedTable(dressed);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setHeader(header);
  table->EnableHeaderSorting();
  table->statisticsSplit = statisticsSplit;
  // The 35 pixels above the table leave room for the two combos, which are 25 high and start at 5.
  table->setGeometry(0, 35, qMax(0, dressed->width() - 5), qMax(0, dressed->height() - 40));
  table->setIconSize(QSize(70, 16));
  // The narrow number columns would elide "100" to "1…" for the cell margins; the cell itself is wide enough.
  table->setTextElideMode(Qt::ElideNone);
  table->viewport()->setCursor(Qt::DragMoveCursor);
  connect(table, &PlayerTable::itemClicked, this, &LineupScreen::OpenPlayerSlot);
  connect(header, &Header::changeEnter, table, &PlayerTable::prepareTooltip);
  connect(table, &PlayerTable::BackSlotClicked, this, &LineupScreen::BackSlotClicked);
  connect(table, &PlayerTable::NextSlotClicked, this, &LineupScreen::NextSlotClicked);
  connect(table, &PlayerTable::itemEntered, this, &LineupScreen::OpenPlayerPopupSlot);
  connect(table, &PlayerTable::ClosePlayerPopup, this, &LineupScreen::ClosePlayerPopup);

  contentBox = new ComboBox(dressed);
  AddLineupContentItems(contentBox);
  contentBox->setGeometry(table->width() - 155, 5, 150, 25);
  contentBox->view()->setMinimumHeight(60);
  // Looks for the combo position of the stored content. The loop ends at a match or at the first
  // negative code, which marks the end of the choices; a code that is not offered selects position
  // 0.
  int index = 0;
  while (LineupContentOfIndex(index) >= 0 && LineupContentOfIndex(index) != contentCode) ++index;
  contentBox->setCurrentIndex(LineupContentOfIndex(index) >= 0 ? index : 0);
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &LineupScreen::TableContentSlot);

  splitBox = new ComboBox(dressed);
  splitBox->setGeometry(table->width() - 310, 5, 150, 25);
  splitBox->view()->setMinimumHeight(34);
  splitBox->setCurrentIndex(0);
  splitBox->hide();
  connect(splitBox, qOverload<int>(&QComboBox::activated), this, &LineupScreen::TableSplitSlot);

  highlightedPlayer = kNoHighlight;
  SetLineupLabel();
  updateScreen();
}

// The screen manager gives the screen its area; the panels keep the geometry they were built with.
void LineupScreen::resizeEvent(QResizeEvent* event) { ScreenBase::resizeEvent(event); }

CTeam* LineupScreen::ShownTeam() const { return GetTeamByIndex(teamIndex); }

// The team is read anew each time, so the screen follows a changed selection without being
// rebuilt.
void LineupScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  CTeam* team = ShownTeam();
  if (team) SeeTeamNotice(*team, TeamNotice::kInjury);
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  emit updateActionMenu(kScreenId, -1);

  // One answer governs both sides of a drag: whether players can be dragged out of the table and
  // whether the grid can be edited.
  editable = MayEditLines(team);
  table->setDragEnabled(editable);
  grid.SetEditable(editable);
  ShowLineupTable();
  ShowPlayer();
}

void LineupScreen::ShowLineupTable() {
  // Read again here because TableContentSlot calls this method without going through updateScreen.
  teamIndex = g_SelectedTeam;
  const CTeam* team = ShownTeam();
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  // Emptied before the team check, so that without a team the table shows no players instead of
  // the previous ones.
  g_PlayerBrowseList.clear();
  if (team) GetPlayerListByKind(kListDressed, team->id, 0, &g_PlayerFilter);
  idColumn = FillLineupTable(table, header, g_PlayerBrowseList, TableKindOf(contentCode, table->tableKind),
                             contentCode != kInfo, league, team);
  // topLevelItem gives null for a row past the end, so a list that has become shorter is simply
  // not scrolled. It is the row that is remembered, not the player, so after a new sort someone
  // else may stand there.
  if (QTreeWidgetItem* row = table->topLevelItem(rememberedRow)) table->scrollToItem(row);
}

// An index without a content keeps the current one, but the sort column goes back to 1 and the
// table is refilled in either case.
void LineupScreen::TableContentSlot(int index) {
  const int code = ContentOfIndex(index);
  if (code >= 0) contentCode = static_cast<quint16>(code);
  g_LastSortColumn = 1;
  ShowLineupTable();
}

// The bounds check also covers an empty combo, where no index is valid.
void LineupScreen::TableSplitSlot(int index) {
  if (index < 0 || index >= splitBox->count()) return;
  statisticsSplit = static_cast<quint16>(splitBox->itemData(index).toInt());
  table->statisticsSplit = statisticsSplit;
  updateScreen();
}

// The row is stored before any early return; with no current row its index is -1, which becomes 0.
// The selected player is set before the signal and the menu, as neither is given his id. The
// browse list is taken from the table, so it holds the players the table does.
void LineupScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  rememberedRow = qMax(0, table->currentIndex().row());
  if (!item) return;
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  g_SelectedPlayer = player;
  if (button == 0) {
    g_PlayerBrowseList = table->players;
    emit openPlayerInfoScreen(false, false, 0);
  } else if (button == 1) {
    contextMenu->openContextMenu();
  }
}

void LineupScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 0) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = table->IndexOfItem(item);
  if (player >= 0) emit OpenPlayerPopup(player, false);
}

void LineupScreen::Message(const QString& text, const QString& ok) {
  emit openMessageDialog(tr("Attention!"), text, ok, QString(), QString());
}

// Empties slot by slot through the labels, so exactly the slots the grid shows are cleared.
// Dressing is untouched, which is why the table is not refilled.
void LineupScreen::ClearLinesSlot() {
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  for (int u = 0; u < kLineUnitCount; ++u)
    for (const LineupSlotLabel* label : grid.units[u]) EmptyLineSlot(*team, LineUnit(u), label->slotIndex);
  ShowPlayer();
}

// The checks run from the cheapest obstacle on: no assistant coach or too small a roster ends the
// command before anything about the team is changed.
void LineupScreen::AskAssistantSlot() {
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  if (!GetPersonalByIndex(team->GetAssistantCoachIndex())) {
    Message(tr("No Assistant Coach available!"), tr("Ok"));
    return;
  }
  if (!team->HasPlayableRoster()) {
    Message(tr("Not enough players to create lineup!"), tr("Ok"));
    return;
  }
  // Unavailable players are undressed before counting, so they cannot make up the minimum. If
  // enough remain, the user's own choice of dressed players is kept and only the lines are set.
  team->UndressUnavailablePlayers();
  if (team->HasMinimumPlayers()) {
    team->KiSetLines(nullptr);
    updateScreen();  // lines and dressing say nothing on the event stream
    return;
  }
  // Reached only when too few are left dressed: the dressing is chosen anew and counted again.
  team->KiSetDressedPlayers(nullptr);
  if (team->HasMinimumPlayers()) {
    team->KiSetLines(nullptr);
    updateScreen();  // lines and dressing say nothing on the event stream
    return;
  }
  // Even on failure the dressing may have changed above, so the screen is redrawn before the
  // message appears.
  updateScreen();
  Message(tr("Not enough players dressed!"), tr("Ok"));
}

// Roster moves are resolved first because dressing and lines build on the resulting roster. A club
// team is dressed anew; if it is human-controlled and still below the minimum, its lines stay as
// they were, while a team not under human control gets lines regardless. An all-star team gets
// lines without new dressing, and other kinds get only the roster moves. Unlike the assistant's
// command, the next game is passed on to the line setting.
void LineupScreen::SetupOrgSlot() {
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  team->KiResolveRosterMoves(false);
  const CGame* game = team->GetNextGame();
  if (team->teamKind == kClubTeam) {
    team->KiSetDressedPlayers(nullptr);
    if (team->HasMinimumPlayers() || !team->IsHumanControlled()) team->KiSetLines(game);
  } else if (team->teamKind == kAllStarTeam) {
    team->KiSetLines(game);
  }
  updateScreen();  // lines and dressing say nothing on the event stream
}
