// A new game of the shipped "Majors.quick" begun through the start page as a player begins one:
// the quick-start dialog, the playable leagues as offered and a manager on a club of the first
// league, every step by the dialogs' own buttons. For the tests that walk the game through the
// interface; they need a fixture world (the saved-games folder) and a shell harness.
#pragma once
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/simulation/helpdialog.h"
#include "ui/screens/simulation/loadquickstartdialog.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/screens/start/selectleaguesdialog.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

class RoadStart {
 public:
  RoadStart() = default;
  ~RoadStart() { m_folders.Close(); }
  RoadStart(const RoadStart&) = delete;
  RoadStart& operator=(const RoadStart&) = delete;

  // The first active club of league 0 that is no farm team: a club a manager may take.
  static CTeam* FirstClub() {
    for (CTeam* team : qAsConst(g_TeamList)) {
      if (!team || !team->active || team->league != 0) continue;
      bool farm = false;
      for (qint32 parent : team->parentTeams) farm = farm || parent >= 0;
      if (!farm) return team;
    }
    return nullptr;
  }

  // From the start page to the home screen of the new game with its manager on `club` (the
  // first club of league 0 when null). Empty on success, else the step that failed.
  QString Start(ShellHarness& shell, const QString& gameName, CTeam* club = nullptr) {
    BaseScreen& m = *shell.manager;
    m.openStartScreen(false);
    if (!m.startScreen) return QStringLiteral("no start page");
    m.startScreen->ownQuickstartButton->click();
    auto* quick = Top<LoadQuickstartDialog>(m);
    if (!quick) return QStringLiteral("no quick-start dialog");
    QTreeWidgetItem* majors = nullptr;
    for (int row = 0; row < quick->list->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = quick->list->topLevelItem(row);
      const int index = item->data(1, Qt::DisplayRole).toInt();
      if (quick->folderNames.value(index) == QLatin1String("Majors.quick")) majors = item;
    }
    if (!majors) return QStringLiteral("Majors is not offered");
    emit quick->list->itemClicked(majors, 0);
    quick->nameEdit->setText(gameName);
    quick->okButton->click();
    RunDeferredDeletes();

    auto* leagues = Top<SelectLeaguesDialog>(m);
    if (!leagues) return QStringLiteral("no league choice after the quick start: ") + shell.TopDialogTitle();
    leagues->okButton->click();
    RunDeferredDeletes();

    auto* managers = Top<AddManagerDialog>(m);
    if (!managers) return QStringLiteral("no manager dialog after the leagues");
    if (!club) club = FirstClub();
    QAction* choice = nullptr;
    for (QAction* action : managers->teamMenu->actions())
      if (QMenu* sub = action->menu())
        for (QAction* inner : sub->actions())
          if (club && inner->data() == QVariant(club->id)) choice = inner;
    if (!choice) return QStringLiteral("the club is not offered");
    choice->trigger();
    managers->okButton->click();
    RunDeferredDeletes();
    // The new game's first home screen greets the manager; he closes the greeting.
    auto* greeting = Top<HelpDialog>(m);
    if (!greeting || greeting->page != -1) return QStringLiteral("no greeting on the first home screen");
    greeting->closeButton->click();
    RunDeferredDeletes();
    if (!m.OpenDialogs().isEmpty()) return QStringLiteral("a dialog stays open: ") + shell.TopDialogTitle();
    if (!g_WorldState || !g_WorldState->GameStarted) return QStringLiteral("the game did not start");
    return QString();
  }

  template <class Dialog>
  static Dialog* Top(const BaseScreen& m) {
    const QList<QWidget*> open = m.OpenDialogs();
    return open.isEmpty() ? nullptr : qobject_cast<Dialog*>(open.last());
  }

  ScopedSettings settings;

 private:
  ShippedGameFolders m_folders;
};
