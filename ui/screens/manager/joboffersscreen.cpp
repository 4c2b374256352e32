/*
 * Lists the teams that offer the current human manager a post and turns a click on a row into a
 * selection plus a request. updateScreen stores each team's index in a hidden column; OpenTeamSlot
 * reads it back, makes that team the global selection and either opens its home or shows the menu.
 * The signals carry no team, so the selection must be set before they are sent.
 */
#include "ui/screens/manager/joboffersscreen.h"

#include <QCursor>
#include <QMenu>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/joboffers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

JobOffersScreen::JobOffersScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  panel = new BackgroundLabel(this, QString());
  contextMenu = new QMenu(this);
  auto* header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  table = new Table(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setHeader(header);
  table->setIconSize(QSize(70, 15));
  // The column count is the hidden column's index plus one, so kTeamColumn has to stay the last
  // column.
  table->setColumnCount(kTeamColumn + 1);
  table->setColumnHidden(kTeamColumn, true);
  connect(table, &Table::itemClicked, this, &JobOffersScreen::OpenTeamSlot);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  connect(table, &Table::BackSlotClicked, this, &JobOffersScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &JobOffersScreen::NextSlotClicked);
  // The panel and table are placed before the first fill, and both must exist by then.
  PlacePanel();
  updateScreen();
}

JobOffersScreen::JobOffersScreen(const CHistoryEntry&, QWidget* parent) : JobOffersScreen(parent) {}

JobOffersScreen::~JobOffersScreen() { SaveToHistory(); }

void JobOffersScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void JobOffersScreen::PlacePanel() {
  // Leaves a margin of 5 pixels around the panel. A screen of 1000 by 600 gives a panel of 990 by
  // 590 and a table of 985 by 575; the clamps keep tiny windows from giving negative sizes.
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  table->setGeometry(0, 5, qMax(0, panel->width() - 5), qMax(0, panel->height() - 15));
}

void JobOffersScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Pins the screen to the content area whatever size it was given. Setting an unchanged geometry
  // sends no further resize event, so this does not loop.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  if (panel) PlacePanel();
}

void JobOffersScreen::updateScreen() {
  SetTableColumns(table, {30, 220, 30, 0, 175}, {QString(), tr("TEAM"), QString(), tr("LEAGUE"), tr("OBJECTIVE")});
  // The five widths and titles above cover only the visible columns; hiding the sixth again keeps
  // the team index out of sight after the column setup.
  table->setColumnHidden(kTeamColumn, true);
  table->BeginFill();
  for (CTeam* team : GetJobOfferTeams(GetCurrentHumanManager())) {
    CLeague* league = GetLeagueByIndex(team->league);
    auto* row = new TableItem(table);
    row->setIcon(0, team->GetLogoPixmap());
    row->setText(1, team->GetFullName());
    // A team whose league is not found still gets its row, with the league cells left empty.
    if (league) {
      row->setIcon(2, league->GetLogoPixmap());
      row->setText(3, league->name);
    }
    row->setText(4, team->GetOwnerGoalText());
    row->setData(kTeamColumn, Qt::DisplayRole, team->id);
  }
  table->EndFill();
}

void JobOffersScreen::OpenTeamSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  bool ok = false;
  const int team = item->data(kTeamColumn, Qt::DisplayRole).toInt(&ok);
  // The ok flag tells a missing index from a real 0, which toInt would return in both cases. The
  // lookup then rejects an index that no longer names a team.
  if (!ok || !GetTeamByIndex(team)) return;
  g_SelectedTeam = team;
  if (column == 0)
    emit openTeamHomeScreen(false);
  else
    openContextMenu();
}

void JobOffersScreen::openContextMenu() {
  contextMenu->clear();
  const CPersonal* manager = GetCurrentHumanManager();
  if (!manager) return;
  // The commissioner test comes first, so a commissioner who also has a team is still offered the
  // takeover.
  if (manager->commissioner)
    contextMenu->addAction(tr("Take Over Team"), this, &JobOffersScreen::take_over_slot);
  else if (manager->team == kNoIndex)
    contextMenu->addAction(tr("Apply For Job"), this, &JobOffersScreen::apply_slot);
  else
    return;
  // popup returns at once, so the chosen action runs later, by which time the manager's state may
  // differ.
  contextMenu->popup(QCursor::pos());
}

void JobOffersScreen::apply_slot() { emit openApplyForJobDialog(); }

// The menu may outlive a change of mode: only a commissioner takes a team over.
void JobOffersScreen::take_over_slot() {
  const CPersonal* manager = GetCurrentHumanManager();
  if (manager && manager->commissioner) emit openApplyForJobDialog();
}
