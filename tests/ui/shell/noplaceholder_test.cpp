// Nothing the user can open leads to a page that shows only its title or to a dialog that holds
// only its title and buttons: every opener of the screen manager, every entry of the top bar's
// four menus and every entry of every screen's ACTION menu, each from the home screen of the
// standard world.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "fixtures/fixture_world.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/placeholder_checks.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/labels/playerpopuplabel.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

QString ClassOf(const QObject* object) { return QString::fromLatin1(object->metaObject()->className()); }

// A widget of the dialog stack that is no BaseDialog (the menu-page overlay) is empty when it
// holds nothing but buttons.
bool IsBareWidget(const QWidget& widget) {
  for (QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QAbstractButton*>(child)) return false;
  return true;
}

// The widgets shown over the screen outside the dialog stack (the team's info card, the player
// pop-up): the manager's shown children other than its top bar, background, current screen and
// open dialogs.
QList<QWidget*> PopUps(const BaseScreen& manager) {
  const QList<QWidget*> open = manager.OpenDialogs();
  QList<QWidget*> popUps;
  for (QWidget* child : manager.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isVisibleTo(&manager) && child != manager.upperArea && child != manager.background &&
        child != manager.currentScreen && !open.contains(child))
      popUps << child;
  return popUps;
}

// What the shell shows that holds nothing: the topmost open dialog or a pop-up when it is empty,
// and the current screen when it is a placeholder page; empty when it shows neither.
QString ShownEmpty(const BaseScreen& manager) {
  QStringList found;
  for (QWidget* popUp : PopUps(manager))
    if (IsBareWidget(*popUp) || !PlaceholderTitle(*popUp).isEmpty())
      found << QStringLiteral("the empty pop-up %1").arg(ClassOf(popUp));
  const QList<QWidget*> open = manager.OpenDialogs();
  if (!open.isEmpty()) {
    QWidget* top = open.last();
    auto* dialog = qobject_cast<BaseDialog*>(top);
    if (dialog ? IsEmptyDialog(*dialog) : IsBareWidget(*top))
      found << QStringLiteral("the empty dialog %1 \"%2\"")
                   .arg(ClassOf(top), dialog && dialog->header ? dialog->header->text() : QString());
  }
  if (manager.currentScreen) {
    const QString title = PlaceholderTitle(*manager.currentScreen);
    if (!title.isEmpty())
      found << QStringLiteral("the placeholder page %1 \"%2\"").arg(ClassOf(manager.currentScreen), title);
  }
  return found.join(QStringLiteral("; "));
}

// Closes any modal dialog with an event loop of its own (a file or message box) that a step
// opens, and notes its class: no step may wait for an answer.
struct ModalGuard {
  ModalGuard() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        closed << ClassOf(modal);
        modal->close();
      }
    });
    timer.start(20);
  }
  QTimer timer;
  QStringList closed;
};

// The standard world entered as a game, brought back to its home screen before each step.
struct Walk {
  Walk() : w(world.BuildStandardWorld()) {
    shell.manager->playerPopup = new PlayerPopupLabel(shell.manager);  // as the start-up builds it
    shell.manager->playerPopup->hide();
    shell.EnterGame();
    savedAsk = g_AskTemplateFile;
    g_AskTemplateFile = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
  }
  ~Walk() { g_AskTemplateFile = savedAsk; }

  // Every dialog, pop-up and progress bar closed, the manager's team and one of its players,
  // its coach, the open trade offer and the north's draft the selection, the home screen current.
  void Reset() {
    if (shell.bar->openPopup) shell.bar->openPopup->close();
    for (int i = 0; i < 10 && !shell.manager->OpenDialogs().isEmpty(); ++i) shell.manager->closeDialog();
    shell.manager->closeProgressDialog();
    for (QWidget* popUp : PopUps(*shell.manager)) popUp->close();  // the colour picker too
    // Without an event loop the posted layout and paint requests pile up, and every deletion
    // searches them: they are delivered here as the window would.
    QCoreApplication::sendPostedEvents();
    RunDeferredDeletes();
    w.manager->commissioner = false;
    g_CurrentManager = quint16(w.manager->id);
    shell.manager->openHomeScreen(false);
    RunDeferredDeletes();
    ClearScreenHistory();
    Select();
  }
  void Select() {
    g_CurrentLeague = quint16(w.leagues.north->id);
    g_SelectedTeam = w.leagues.northA->id;
    g_SelectedPlayer = w.leagues.players[0]->id;  // of northA
    g_SelectedStaff = w.headCoaches[0]->id;       // northA's head coach
    g_SelectedTradeOffer = w.openOffer->id;
    g_SelectedDraft = g_DraftList.indexOf(w.leagues.draft);
  }
  int Season() const { return g_WorldState ? g_WorldState->Season : 2014; }

  FixtureWorld world;
  StandardWorld w;
  ShellHarness shell;
  TemplateFileQuestion savedAsk = nullptr;
};

// The entry of `menu` at the path of positions through its submenus; null when it is gone.
QAction* EntryAt(QMenu* menu, const std::vector<int>& path) {
  QAction* action = nullptr;
  for (int position : path) {
    if (!menu || position >= menu->actions().size()) return nullptr;
    action = menu->actions().at(position);
    menu = action->menu();
  }
  return action;
}

// The paths of the entries of `menu` and its submenus that can be chosen.
void CollectEntries(QMenu* menu, std::vector<int> prefix, std::vector<std::vector<int>>* out) {
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size() && out->size() < 500; ++i) {
    QAction* action = actions.at(i);
    if (action->isSeparator() || !action->isVisible()) continue;
    std::vector<int> path = prefix;
    path.push_back(i);
    if (action->menu())
      CollectEntries(action->menu(), path, out);
    else
      out->push_back(path);
  }
}

QString EntryText(QMenu* menu, const std::vector<int>& path) {
  QStringList texts;
  for (int position : path) {
    if (!menu || position >= menu->actions().size()) break;
    QAction* action = menu->actions().at(position);
    texts << action->text();
    menu = action->menu();
  }
  return texts.join(QStringLiteral(" > "));
}

}  // namespace

TEST(NoPlaceholder, NoOpenerLeadsToAnEmptyDialogOrAPlaceholderPage) {
  Walk walk;
  const StandardWorld& w = walk.w;
  const int season = walk.Season();
  const int north = w.leagues.north->id;
  const int northA = w.leagues.northA->id;
  const int player = w.leagues.players[0]->id;
  const int coach = w.headCoaches[0]->id;
  const QString t = QStringLiteral("Title");
  const QString x = QStringLiteral("Text");
  const QString ok = QStringLiteral("OK");
  const QString no = QStringLiteral("Cancel");
  const auto commissioner = [&w] { w.manager->commissioner = true; };
  using Open = std::function<void(BaseScreen&)>;
  struct Opener {
    QString name;
    Open open;
  };
  std::vector<Opener> openers = {
      {"openMessageDialog", [&](BaseScreen& m) { m.openMessageDialog(t, x, ok, no, {}); }},
      {"openMessageDialogLong", [&](BaseScreen& m) { m.openMessageDialogLong(t, x, ok, no, {}); }},
      {"openLoadGameDialog", [&](BaseScreen& m) { m.openLoadGameDialog(t, x, ok, no, {}); }},
      {"openEnterGameNameDialog", [&](BaseScreen& m) { m.openEnterGameNameDialog(t, x, ok, no, {}); }},
      {"openEnterTextDialog", [&](BaseScreen& m) { m.openEnterTextDialog(t, x, ok, no, {}); }},
      {"openEnterTweetDialog", [&](BaseScreen& m) { m.openEnterTweetDialog(t, x, ok, no, {}, x); }},
      {"openNewGameDialog", [](BaseScreen& m) { m.openNewGameDialog(false); }},
      {"openLoadQuickstartDialog", [](BaseScreen& m) { m.openLoadQuickstartDialog(); }},
      {"openSaveAsDialog", [](BaseScreen& m) { m.openSaveAsDialog(); }},
      {"openSaveQuickstartDialog", [](BaseScreen& m) { m.openSaveQuickstartDialog(); }},
      {"openCloseGameDialog", [](BaseScreen& m) { m.openCloseGameDialog(); }},
      {"openSimToDateDialog", [](BaseScreen& m) { m.openSimToDateDialog(); }},
      {"OpenAboutDialogSlot", [](BaseScreen& m) { m.OpenAboutDialogSlot(); }},
      {"openSettingsScreen", [](BaseScreen& m) { m.openSettingsScreen(); }},
      {"openFilterDialog", [](BaseScreen& m) { m.openFilterDialog(); }},
      {"openHelpDialog", [](BaseScreen& m) { m.openHelpDialog(0); }},
      {"openComplexMenuDialog", [](BaseScreen& m) { m.openComplexMenuDialog(2); }},  // its one page
      {"openCreateTeamFileDialog", [](BaseScreen& m) { m.openCreateTeamFileDialog(); }},
      {"openAddRemoveGmDialog", [](BaseScreen& m) { m.openAddRemoveGmDialog(); }},
      {"openSelectGmDialog", [](BaseScreen& m) { m.openSelectGmDialog(false); }},
      {"openCreatePlayerDialog",
       [&](BaseScreen& m) {
         commissioner();
         m.openCreatePlayerDialog();
       }},
      {"openSignStaffDialog", [](BaseScreen& m) { m.openSignStaffDialog(); }},
      {"openApplyForJobDialog", [](BaseScreen& m) { m.openApplyForJobDialog(); }},
      {"openExpandLeagueDialog",
       [&](BaseScreen& m) {
         commissioner();
         m.openExpandLeagueDialog(north);
       }},
      {"openAddScoutJobDialog", [&](BaseScreen& m) { m.openAddScoutJobDialog(coach); }},
      {"openTradeEligibleAnswer", [&](BaseScreen& m) { m.openTradeEligibleAnswer(northA, player); }},
      {"openSelectLeaguesDialog", [](BaseScreen& m) { m.openSelectLeaguesDialog(); }},
      {"openColorPickerDialog", [](BaseScreen& m) { m.openColorPickerDialog(Qt::red); }},
      {"openProgressDialog", [](BaseScreen& m) { m.openProgressDialog(10); }},
      {"OpenPlayerPopup(offset)", [&](BaseScreen& m) { m.OpenPlayerPopup(player, false, true); }},
      {"OpenPlayerPopup", [&](BaseScreen& m) { m.OpenPlayerPopup(player, false); }},

      {"openLeagueHomeScreen", [](BaseScreen& m) { m.openLeagueHomeScreen(false); }},
      {"openLeagueInfoScreen", [](BaseScreen& m) { m.openLeagueInfoScreen(false); }},
      {"openLeagueEventsScreen", [](BaseScreen& m) { m.openLeagueEventsScreen(false); }},
      {"openLeagueStatsScreen(view)", [](BaseScreen& m) { m.openLeagueStatsScreen(false, 0); }},
      {"openLeagueStatsScreen", [](BaseScreen& m) { m.openLeagueStatsScreen(false); }},
      {"openLeagueRosterScreen", [](BaseScreen& m) { m.openLeagueRosterScreen(false, 0); }},
      {"openLeagueSettingsScreen", [](BaseScreen& m) { m.openLeagueSettingsScreen(false); }},
      {"openLeagueDudScreen", [](BaseScreen& m) { m.openLeagueDudScreen(false); }},
      {"openScheduleScreen", [](BaseScreen& m) { m.openScheduleScreen(false); }},
      {"openMilestoneWatchScreen(view)", [](BaseScreen& m) { m.openMilestoneWatchScreen(false, 0); }},
      {"openMilestoneWatchScreen(fromHistory)", [](BaseScreen& m) { m.openMilestoneWatchScreen(false); }},
      {"openMilestoneWatchScreen()", [](BaseScreen& m) { m.openMilestoneWatchScreen(); }},
      {"openLeagueEditScreen(page)",
       [&](BaseScreen& m) {
         commissioner();
         m.openLeagueEditScreen(false, 0);
       }},
      {"openLeagueEditScreen(fromHistory)",
       [&](BaseScreen& m) {
         commissioner();
         m.openLeagueEditScreen(false);
       }},
      {"openLeagueEditScreen()",
       [&](BaseScreen& m) {
         commissioner();
         m.openLeagueEditScreen();
       }},
      {"openNextSeasonScreen", [](BaseScreen& m) { m.openNextSeasonScreen(false); }},

      {"openTeamHistoryCareerScreen", [](BaseScreen& m) { m.openTeamHistoryCareerScreen(false); }},
      {"openTeamHistorySeasonScreen", [&](BaseScreen& m) { m.openTeamHistorySeasonScreen(false, season); }},
      {"openTeamHistoryLeaderboardsScreen", [](BaseScreen& m) { m.openTeamHistoryLeaderboardsScreen(false); }},
      {"openTeamHistoryLeaderboardsCareerScreen",
       [](BaseScreen& m) { m.openTeamHistoryLeaderboardsCareerScreen(false, 0); }},
      {"openTeamHistoryLeaderboardsSeasonScreen",
       [](BaseScreen& m) { m.openTeamHistoryLeaderboardsSeasonScreen(false, 0); }},
      {"openTeamHistoryPlayerindexScreen", [](BaseScreen& m) { m.openTeamHistoryPlayerindexScreen(false); }},
      {"openTeamHistoryStaffindexScreen", [](BaseScreen& m) { m.openTeamHistoryStaffindexScreen(false); }},
      {"openTeamHistorySeasonDraftScreen",
       [&](BaseScreen& m) { m.openTeamHistorySeasonDraftScreen(false, season); }},
      {"openLeagueHistoryCareerScreen", [](BaseScreen& m) { m.openLeagueHistoryCareerScreen(false); }},
      {"openLeagueHistoryLeaderboardsScreen", [](BaseScreen& m) { m.openLeagueHistoryLeaderboardsScreen(false); }},
      {"openLeagueHistoryLeaderboardsCareerScreen",
       [](BaseScreen& m) { m.openLeagueHistoryLeaderboardsCareerScreen(false, 0); }},
      {"openLeagueHistoryLeaderboardsSeasonScreen",
       [](BaseScreen& m) { m.openLeagueHistoryLeaderboardsSeasonScreen(false, 0); }},
      {"openLeagueHistoryPlayerindexScreen", [](BaseScreen& m) { m.openLeagueHistoryPlayerindexScreen(false); }},
      {"openLeagueHistoryStaffindexScreen", [](BaseScreen& m) { m.openLeagueHistoryStaffindexScreen(false); }},
      {"openLeagueHistoryAwardsScreen", [](BaseScreen& m) { m.openLeagueHistoryAwardsScreen(false); }},
      {"openLeagueHistorySeasonScreen", [&](BaseScreen& m) { m.openLeagueHistorySeasonScreen(false, season); }},
      {"openLeagueHistorySeasonDraftScreen(draft)",
       [&](BaseScreen& m) { m.openLeagueHistorySeasonDraftScreen(false, season, 0); }},
      {"openLeagueHistorySeasonDraftScreen",
       [&](BaseScreen& m) { m.openLeagueHistorySeasonDraftScreen(false, season); }},
      {"openLeagueHistorySeasonStandingsScreen",
       [&](BaseScreen& m) { m.openLeagueHistorySeasonStandingsScreen(false, season); }},
      {"openHofScreen", [](BaseScreen& m) { m.openHofScreen(false, 0); }},
      {"openGmLeaderboardsScreen", [](BaseScreen& m) { m.openGmLeaderboardsScreen(false); }},

      {"openTeamHomeScreen", [](BaseScreen& m) { m.openTeamHomeScreen(false); }},
      {"openTeamScheduleScreen", [](BaseScreen& m) { m.openTeamScheduleScreen(false); }},
      {"openTeamNewsScreen", [](BaseScreen& m) { m.openTeamNewsScreen(false); }},
      {"openTeamTransactionsScreen(fromHistory)", [](BaseScreen& m) { m.openTeamTransactionsScreen(false); }},
      {"openTeamTransactionsScreen()", [](BaseScreen& m) { m.openTeamTransactionsScreen(); }},
      {"openTeamEditScreen",
       [&](BaseScreen& m) {
         commissioner();
         m.openTeamEditScreen(false);
       }},
      {"openStandingsScreen(view)", [](BaseScreen& m) { m.openStandingsScreen(false, 0); }},
      {"openStandingsScreen", [](BaseScreen& m) { m.openStandingsScreen(false); }},
      {"openWorldScreen", [](BaseScreen& m) { m.openWorldScreen(false); }},
      {"openTeamInfoScreen", [](BaseScreen& m) { m.openTeamInfoScreen(); }},

      {"openRosterScreen", [](BaseScreen& m) { m.openRosterScreen(false, 0); }},
      {"openLineupScreen", [](BaseScreen& m) { m.openLineupScreen(false); }},
      {"openPossibleFreeAgentsScreen", [](BaseScreen& m) { m.openPossibleFreeAgentsScreen(false); }},
      {"openProtectPlayersScreen(fromHistory)", [](BaseScreen& m) { m.openProtectPlayersScreen(false); }},
      {"openProtectPlayersScreen()", [](BaseScreen& m) { m.openProtectPlayersScreen(); }},
      {"openRemovePlayersScreen", [](BaseScreen& m) { m.openRemovePlayersScreen(false); }},
      {"openSalaryObligationsScreen(contracts)", [](BaseScreen& m) { m.openSalaryObligationsScreen(false, false); }},
      {"openSalaryObligationsScreen(salaries)", [](BaseScreen& m) { m.openSalaryObligationsScreen(false, true); }},

      {"openTacticScreen", [](BaseScreen& m) { m.openTacticScreen(false); }},
      {"openTacticDepthChartsScreen(fromHistory)", [](BaseScreen& m) { m.openTacticDepthChartsScreen(false); }},
      {"openTacticDepthChartsScreen()", [](BaseScreen& m) { m.openTacticDepthChartsScreen(); }},
      {"openTacticTemplatesScreen(fromHistory)", [](BaseScreen& m) { m.openTacticTemplatesScreen(false); }},
      {"openTacticTemplatesScreen()", [](BaseScreen& m) { m.openTacticTemplatesScreen(); }},
      {"openTrainingScreen", [](BaseScreen& m) { m.openTrainingScreen(false); }},

      {"openTradeOfferScreen", [](BaseScreen& m) { m.openTradeOfferScreen(false); }},
      {"openContractOfferScreen", [](BaseScreen& m) { m.openContractOfferScreen(false); }},
      {"openDraftScreen", [](BaseScreen& m) { m.openDraftScreen(false); }},
      {"openDraftLogScreen", [](BaseScreen& m) { m.openDraftLogScreen(false); }},
      {"openTransferCenterScreen(refresh)", [](BaseScreen& m) { m.openTransferCenterScreen(false, true); }},
      {"openTransferCenterScreen", [](BaseScreen& m) { m.openTransferCenterScreen(false); }},
      {"openTransferSummaryScreen", [](BaseScreen& m) { m.openTransferSummaryScreen(false); }},
      {"openUnsignedDrafteesScreen", [](BaseScreen& m) { m.openUnsignedDrafteesScreen(false); }},

      {"openTeamStaffScreen", [](BaseScreen& m) { m.openTeamStaffScreen(false); }},
      {"openStaffFreeAgentsScreen", [](BaseScreen& m) { m.openStaffFreeAgentsScreen(false); }},
      {"openStaffInfoScreen", [](BaseScreen& m) { m.openStaffInfoScreen(false); }},
      {"openPersonalEditScreen",
       [&](BaseScreen& m) {
         commissioner();
         m.openPersonalEditScreen(false);
       }},
      {"openScoutingScreen", [](BaseScreen& m) { m.openScoutingScreen(false); }},
      {"openActiveScoutingScreen", [](BaseScreen& m) { m.openActiveScoutingScreen(false); }},

      {"openHomeScreen", [](BaseScreen& m) { m.openHomeScreen(false); }},
      {"openManagerNewsScreen(message)", [](BaseScreen& m) { m.openManagerNewsScreen(false, 0); }},
      {"openManagerNewsScreen", [](BaseScreen& m) { m.openManagerNewsScreen(false); }},
      {"openLeagueNewsScreen", [](BaseScreen& m) { m.openLeagueNewsScreen(false); }},
      {"openFinanceScreen", [](BaseScreen& m) { m.openFinanceScreen(false); }},
      {"openBoardConfidenceScreen", [](BaseScreen& m) { m.openBoardConfidenceScreen(false); }},
      {"openJobOffersScreen(fromHistory)", [](BaseScreen& m) { m.openJobOffersScreen(false); }},
      {"openJobOffersScreen()", [](BaseScreen& m) { m.openJobOffersScreen(); }},
      {"openApplyForJobScreen", [](BaseScreen& m) { m.openApplyForJobScreen(false); }},
      {"openManagerOptionsScreen", [](BaseScreen& m) { m.openManagerOptionsScreen(false); }},

      {"openPlayerInfoScreen(page)", [](BaseScreen& m) { m.openPlayerInfoScreen(false, false, 0); }},
      {"openPlayerInfoScreen(retired)", [](BaseScreen& m) { m.openPlayerInfoScreen(false, false); }},
      {"openPlayerInfoScreen", [](BaseScreen& m) { m.openPlayerInfoScreen(false); }},
      {"openPlayerInfoScreen of a retired player",
       [&](BaseScreen& m) {
         g_SelectedPlayer = w.retired[0]->id;
         m.openPlayerInfoScreen(false, true, 0);
       }},
      {"openPlayerEditScreen",
       [&](BaseScreen& m) {
         commissioner();
         m.openPlayerEditScreen(false, false, 0);
       }},
      {"openSearchScreen", [](BaseScreen& m) { m.openSearchScreen(false, 0); }},
      {"openBoxscoreScreen",
       [&](BaseScreen& m) {
         g_CurrentGameIndex = w.leagues.north->schedule.indexOf(w.leagues.opener);  // played
         m.openBoxscoreScreen(false);
       }},
      {"openGameSettingsScreen(page)", [](BaseScreen& m) { m.openGameSettingsScreen(false, 0); }},
      {"openGameSettingsScreen(fromHistory)", [](BaseScreen& m) { m.openGameSettingsScreen(false); }},
      {"openGameSettingsScreen()", [](BaseScreen& m) { m.openGameSettingsScreen(); }},
      {"openSimScreen", [](BaseScreen& m) { m.openSimScreen(); }},
      {"openCreditsScreen", [](BaseScreen& m) { m.openCreditsScreen(); }},
      {"openGamePreviewScreen", [](BaseScreen& m) { m.openGamePreviewScreen(); }},
      // Last: the manager set-up adds its default manager to the world's lists.
      {"openAddManagerDialog", [](BaseScreen& m) { m.openAddManagerDialog(); }},
  };
  // Every question, and every roster move the roster-limit dialog confirms or refuses, for the
  // manager's team and one of its players.
  for (int id = QuestionDialog::kHireHeadCoach; id <= QuestionDialog::kOfferSheetCompensation; ++id)
    openers.insert(openers.begin(), {QStringLiteral("openQuestionDialog(%1)").arg(id),
                                     [id, &x](BaseScreen& m) { m.openQuestionDialog(id, x); }});
  openers.insert(openers.begin(),
                 {QStringLiteral("openQuestionDialog(id)"), [](BaseScreen& m) { m.openQuestionDialog(4); }});
  for (RosterMoveCode code :
       {RosterMoveCode::MoveToActiveRoster, RosterMoveCode::MoveToInjuryReserveList, RosterMoveCode::InjuryListDaysLeft,
        RosterMoveCode::MoveToTeam, RosterMoveCode::PlaceOnWaivers, RosterMoveCode::MoveToTeamOffWaivers,
        RosterMoveCode::PlaceOnTradeList, RosterMoveCode::RemoveFromTradeList, RosterMoveCode::DressedListFull,
        RosterMoveCode::DressedForeignersFull, RosterMoveCode::MoveToReserveList, RosterMoveCode::ReleasePlayer,
        RosterMoveCode::LapsePlayerRights, RosterMoveCode::WrongAge, RosterMoveCode::NoMinorOption,
        RosterMoveCode::WaiverDecision, RosterMoveCode::MakeTradeEligible, RosterMoveCode::NoMovementClause,
        RosterMoveCode::ComplianceBuyout})
    openers.insert(openers.begin(), {QStringLiteral("openRosterLimitDialog(%1)").arg(int(code)),
                                     [code, northA](BaseScreen& m) { m.openRosterLimitDialog(int(code), northA); }});

  // The openers this walk does not call, and why.
  const QStringList notCalled = {
      // They start a new game: the wizard and the historical set-up read a base world into the
      // lists (dialogopeners_test opens them without one).
      "openStartFictionalDialog", "openStartHistoricalDialog",
      // They leave the game for the start page.
      "openStartScreenFromGame", "openStartScreen",
      // The in-game screens and the live game itself open beside a live game only.
      "openGameScreen", "openGameStatsScreen", "openGameReportScreen", "openGameLineupScreen", "openGameTacticScreen",
      "openGameReportPlayerstatsScreen",
      // A link opens one of the slots above (linkrouter_test).
      "openLabelLink",
      // An empty slot that no signal reaches.
      "openNewGameScreen"};
  // Every public open slot is called above or named here.
  QStringList called;
  for (const Opener& o : openers) called << o.name.section(QLatin1Char('('), 0, 0).section(QLatin1Char(' '), 0, 0);
  const QMetaObject& meta = BaseScreen::staticMetaObject;
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod slot = meta.method(i);
    const QString name = QString::fromLatin1(slot.name());
    if (slot.methodType() != QMetaMethod::Slot || slot.access() != QMetaMethod::Public ||
        !name.startsWith(QLatin1String("open"), Qt::CaseInsensitive))
      continue;
    EXPECT_TRUE(called.contains(name) || notCalled.contains(name))
        << qPrintable(name) << " is neither called nor named";
  }

  ModalGuard modal;
  QStringList found;
  for (const Opener& o : openers) {
    walk.Reset();
    o.open(*walk.shell.manager);
    RunDeferredDeletes();
    const QString shown = ShownEmpty(*walk.shell.manager);
    if (!shown.isEmpty()) found << o.name + QStringLiteral(": ") + shown;
  }
  walk.Reset();
  EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
  EXPECT_TRUE(modal.closed.isEmpty()) << qPrintable(modal.closed.join(QStringLiteral(", ")));
}

TEST(NoPlaceholder, NoMenuEntryLeadsToAnEmptyDialogOrAPlaceholderPage) {
  Walk walk;
  UpperArea* bar = walk.shell.bar;
  ModalGuard modal;
  QStringList found;
  int chosen = 0;

  // The top bar's four popups: each button that can be clicked, the popup opened afresh for it.
  // Skipped: what changes the selection only, and what leaves the game or runs days.
  const struct {
    const char* menu;
    QPushButton* UpperArea::*button;
  } popups[] = {
      {"GAME", &UpperArea::gameButton},
      {"TEAM + LEAGUE", &UpperArea::leagueButton},
      {"MANAGER", &UpperArea::managerButton},
      {"PLAY", &UpperArea::playButton},
  };
  const auto skipped = [](const QString& menu, const QAbstractButton& button) {
    const QString name = button.objectName();
    if (name == QLatin1String("start_screen")) return true;  // leaves the game for the start page
    // Step or pick the league or team shown.
    if (name == QLatin1String("upper_area_back_button") || name == QLatin1String("upper_area_next_button") ||
        name == QLatin1String("upperAreaDropDownButton"))
      return true;
    // The play menu's targets and events run days, and Play Game starts the live game: only the
    // date question opens here.
    return menu == QLatin1String("PLAY") && button.text() != QLatin1String("Specific Date");
  };
  for (const auto& p : popups) {
    walk.Reset();
    (bar->*p.button)->click();
    ASSERT_TRUE(bar->openPopup) << p.menu;
    const int count = bar->openPopup->findChildren<QAbstractButton*>().size();
    for (int i = 0; i < count; ++i) {
      walk.Reset();
      (bar->*p.button)->click();
      QWidget* popup = bar->openPopup;
      ASSERT_TRUE(popup) << p.menu;
      const QList<QAbstractButton*> buttons = popup->findChildren<QAbstractButton*>();
      ASSERT_EQ(buttons.size(), count) << p.menu;
      QAbstractButton* button = buttons.at(i);
      if (!button->isVisibleTo(popup) || !button->isEnabled() || skipped(QLatin1String(p.menu), *button)) continue;
      const QString name =
          QStringLiteral("%1 > %2 (%3)").arg(QLatin1String(p.menu), button->text().simplified(), button->objectName());
      button->click();
      RunDeferredDeletes();
      ++chosen;
      const QString shown = ShownEmpty(*walk.shell.manager);
      if (!shown.isEmpty()) found << name + QStringLiteral(": ") + shown;
    }
  }

  // The ACTION menu of every screen: each entry that can be chosen, on the screen opened afresh.
  // The profiles are walked for the manager's own player and coach, and for another club's.
  const int popupEntries = chosen;
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    if (!row->actions || row->overLiveGame) continue;
    const bool profile = row->id == ScreenId::kPlayerInfo || row->id == ScreenId::kStaffInfo;
    for (const bool otherClub : {false, true}) {
      if (otherClub && !profile) continue;
      const auto open = [&] {
        walk.Reset();
        if (otherClub) {
          g_SelectedPlayer = walk.w.leagues.players[1]->id;  // of northB
          g_SelectedStaff = walk.w.headCoaches[1]->id;
        }
        row->open(*walk.shell.manager, false);
        RunDeferredDeletes();
        return walk.shell.CurrentId() == row->id;
      };
      if (!open()) {
        found << QStringLiteral("%1: not opened from the home screen").arg(QLatin1String(row->className));
        continue;
      }
      std::vector<std::vector<int>> entries;
      CollectEntries(bar->actionMenu, {}, &entries);
      for (const std::vector<int>& path : entries) {
        if (!open()) break;
        QAction* action = EntryAt(bar->actionMenu, path);
        if (!action || !action->isEnabled()) continue;
        const QString name =
            QStringLiteral("%1%2 ACTION > %3")
                .arg(QLatin1String(row->className), otherClub ? " (other club)" : "", EntryText(bar->actionMenu, path));
        action->trigger();
        RunDeferredDeletes();
        ++chosen;
        const QString shown = ShownEmpty(*walk.shell.manager);
        if (!shown.isEmpty()) found << name + QStringLiteral(": ") + shown;
      }
    }
  }
  walk.Reset();
  EXPECT_GT(popupEntries, 0);  // the walks chose something
  EXPECT_GT(chosen, popupEntries);
  EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
  EXPECT_TRUE(modal.closed.isEmpty()) << qPrintable(modal.closed.join(QStringLiteral(", ")));
}
