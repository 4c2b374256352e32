/*
 * Drives a dialog whose edits reach the world as soon as they are clicked. A click on a table row
 * records the manager behind it; a click on the name refreshes the table, while one on the team
 * cell builds a popup menu whose actions lead to the release or the move. Those slots look the
 * selected manager up again when they run, since the selection may no longer be a human manager by
 * then. Slots that change something refill the table afterwards, and a flag keeps them from
 * running inside a move.
 */
#include "ui/screens/start/addremovegmdialog.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "ui/screens/start/managertable.h"
#include "ui/shell/moveprogress.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/order/teamorder.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {}  // namespace

AddRemoveGmDialog::AddRemoveGmDialog(QWidget* parent, int width, int height, const QString& title,
                                     const QString& message, const QString& okText, const QString& cancelText,
                                     const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  m_ManagerTable = new ManagerTable(panel);
  connect(m_ManagerTable, &QTreeWidget::itemClicked, this, &AddRemoveGmDialog::OpenManagerSlot);

  // Both buttons keep 25 pixels to the panel's edges: with a height of 500 they start at 442 and
  // end at 475.
  const int buttonY = panel->height() - 58;
  addButton = new QPushButton(tr("ADD MANAGER"), panel);
  addButton->setObjectName(QStringLiteral("dialog_button"));
  addButton->setGeometry(25, buttonY, 150, 33);
  connect(addButton, &QPushButton::clicked, this, &AddRemoveGmDialog::AddManagerSlot);
  closeButton = new QPushButton(tr("CLOSE"), panel);
  closeButton->setObjectName(QStringLiteral("dialog_button"));
  closeButton->setGeometry(panel->width() - 135, buttonY, 110, 33);
  connect(closeButton, &QPushButton::clicked, this, &AddRemoveGmDialog::CloseDialogSlot);

  m_ContextMenu = new ContextMenu(this);
  updateDialog();
}

CPersonal* AddRemoveGmDialog::SelectedManager() const {
  if (!m_SelectedManager || !m_SelectedManager->humanManager) return nullptr;
  return g_PersonalList.contains(m_SelectedManager) ? m_SelectedManager : nullptr;
}

void AddRemoveGmDialog::OpenManagerSlot(QTreeWidgetItem* item, int column) {
  if (!item || m_moving) return;
  m_SelectedManager = ManagerOfRow(item);
  if (ClickedManagerColumn(m_ManagerTable, column) == 0)
    updateDialog();
  else
    openContextMenu();
}

void AddRemoveGmDialog::updateDialog() { m_ManagerTable->Fill(nullptr); }

void AddRemoveGmDialog::openContextMenu() {
  m_ContextMenu->clear();
  // clear() leaves the submenu alive because its action belongs to the submenu itself, so the
  // previous one has to be deleted here or each opening would leave another behind.
  if (m_TeamMenu) m_TeamMenu->deleteLater();
  m_TeamMenu = nullptr;
  const CPersonal* active = GetPersonalByIndex(g_CurrentManager);
  const CPersonal* selected = SelectedManager();
  if (!active || !active->commissioner || !selected) return;

  QAction* release = m_ContextMenu->addAction(tr("Remove %1").arg(ShortcutSafeText(selected->GetFullName())));
  release->setEnabled(CountHumanManagers() > 1);  // the last human manager stays
  connect(release, &QAction::triggered, this, &AddRemoveGmDialog::SetGmToAISlot);

  m_TeamMenu = new QMenu(tr("Select Team"), m_ContextMenu);
  // Qt passes triggered() up from the nested league menus, so this one connection serves every
  // team entry.
  connect(m_TeamMenu, &QMenu::triggered, this, &AddRemoveGmDialog::ChangeTeam);
  m_TeamMenu->addAction(tr("Start Unemployed"))->setData(-1);
  m_TeamMenu->addSeparator();
  QList<CLeague*> leagues;
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isFullLeague && league->isPlayable) leagues.append(league);
  std::sort(leagues.begin(), leagues.end(), SortLeaguesByName);
  // A team another human manager holds is not offered: the move would take it from him.
  QList<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && !IsTeamHeldByHuman(team->id, selected)) teams.append(team);
  std::sort(teams.begin(), teams.end(), SortTeamsByName);
  // Teams were sorted once above, so each league's submenu keeps name order. A team whose league
  // is not in the filtered list appears nowhere.
  for (CLeague* league : qAsConst(leagues)) {
    QMenu* sub = m_TeamMenu->addMenu(QIcon(league->GetLogoPixmap()), ShortcutSafeText(league->name));
    for (CTeam* team : qAsConst(teams))
      if (team->league == league->id)
        sub->addAction(QIcon(team->GetLogoPixmap()), ShortcutSafeText(team->GetFullName()))->setData(team->id);
  }
  m_ContextMenu->addMenu(m_TeamMenu);
  m_ContextMenu->popup(QCursor::pos());
}

void AddRemoveGmDialog::SetGmToAISlot() {
  CPersonal* manager = SelectedManager();
  // The last human manager stays: a game without one has nobody to hand the turn to.
  if (!manager || m_moving || CountHumanManagers() < 2) return;
  ReleaseHumanManager(*manager);
  m_SelectedManager = nullptr;
  updateDialog();
}

void AddRemoveGmDialog::ChangeTeam(QAction* action) {
  CPersonal* manager = SelectedManager();
  bool isTeam = false;
  // The flag tells team id 0 from an action without data, for which toInt() also returns 0.
  const int value = action ? action->data().toInt(&isTeam) : -1;
  CTeam* team = isTeam && value >= 0 ? GetTeamByIndex(value) : nullptr;
  if (!manager || !team || m_moving) {
    updateDialog();
    return;
  }
  // Events handled during the move can call this dialog's slots again; the flag turns away a
  // second move, a release, an added manager or a close until the first move has returned.
  m_moving = true;
  MoveHumanManagerToTeam(*manager, team, EventLoopMoveProgress(this));
  m_moving = false;
  updateDialog();
}

void AddRemoveGmDialog::AddManagerSlot() {
  if (m_moving) return;
  m_SelectedManager = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  updateDialog();
}

void AddRemoveGmDialog::CloseDialogSlot() {
  if (m_moving) return;
  emit closeDialog();
  // Asks for a new active manager only when there is one to choose from; with no human manager
  // left the dialog just closes.
  if (g_CurrentManager == kNoManager && !g_HumanManagerList.isEmpty()) emit openSelectGmDialog(true);
}

void AddRemoveGmDialog::okReactionSlot() {}
