// The dressed list of the in-game lineup editor: the shown club's players dressed for the game.
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

// Needs the panels from grid.BuildPanels, since the table and the chooser are children of the
// dressed panel. The table gets its geometry before the chooser is made, because the chooser's
// position is taken from the table's width.
void GameLineupScreen::BuildDressedTable() {
  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  BackgroundLabel* dressed = grid.PanelAt(LineupGrid::kDressedPanel);
  playerTable = new LineupDressedTable(dressed);
  playerTable->setObjectName(QStringLiteral("alternate_row_color"));
  playerTable->setHeader(header);
  playerTable->EnableHeaderSorting();
  playerTable->statisticsSplit = splitIndex;
  // The top 35 pixels stay free for the chooser, which covers y 5 to 30; qMax keeps a very small
  // panel from giving a negative size.
  playerTable->setGeometry(0, 35, qMax(0, dressed->width() - 5), qMax(0, dressed->height() - 40));
  playerTable->setIconSize(QSize(70, 16));
  playerTable->setTextElideMode(Qt::ElideNone);
  playerTable->viewport()->setCursor(Qt::DragMoveCursor);
  connect(playerTable, &PlayerTable::itemClicked, this, &GameLineupScreen::OpenPlayerSlot);
  connect(header, &Header::changeEnter, playerTable, &PlayerTable::prepareTooltip);

  contentBox = new ComboBox(dressed);
  AddLineupContentItems(contentBox);
  // Right-aligned to the table with a gap of 5: a table 400 wide puts the chooser at x 245 to 395.
  contentBox->setGeometry(playerTable->width() - 155, 5, 150, 25);
  contentBox->view()->setMinimumHeight(60);
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &GameLineupScreen::TableContentSlot);
}

void GameLineupScreen::ShowLineupTable() {
  // The editor's own club, whatever the shell selects meanwhile.
  team = GetTeamByIndex(teamIndex);
  // Without a game or a club the list stays empty and the table is still refilled, so no earlier
  // rows linger.
  QList<CPlayer*> dressed;
  if (game && team) {
    for (CPlayer* p : game->dressedPlayers)
      if (p && p->team == teamIndex) dressed << p;
  }
  g_PlayerBrowseList = dressed;
  const int kind =
      contentKind == kLineupInfo ? GetLineupInfoKind(true) : LineupTableKindOf(contentKind, playerTable->tableKind);
  idColumn = FillLineupTable(playerTable, header, dressed, kind, contentKind != kLineupInfo, league, team);
}

// A negative code keeps the present content kind, but the sort column is reset and the table
// refilled either way.
void GameLineupScreen::TableContentSlot(int index) {
  const int code = LineupContentOfIndex(index);
  if (code >= 0) contentKind = static_cast<quint16>(code);
  g_LastSortColumn = 1;
  ShowLineupTable();
}

void GameLineupScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  const int player = playerTable->IndexOfItem(item);
  if (player < 0) return;
  // The selection is stored for a click in any column, and before the signal, so a directly
  // connected receiver already finds the new player.
  g_SelectedPlayer = player;
  if (column == 0) emit openGameReportPlayerstatsScreen();
}
