#include <gtest/gtest.h>

#include <QSet>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/screens/league/leaguestatsscreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/roster/salaryobligationsscreen.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/labels/playerpopuplabel.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Opens the screen of `row` the way the program does: the ordinary screens from the home screen,
// the game-day ones from a live game.
void OpenFromGame(ShellHarness& shell, const ScreenCatalogueRow& row, bool fromHistory) {
  if (row.overLiveGame) shell.manager->openGameScreen();
  row.open(*shell.manager, fromHistory);
}
}  // namespace

TEST(ScreenCatalogue, EveryRowBuildsItsOwnClassWithItsId) {
  ShellHarness shell;
  QSet<int> ids;
  int previous = -1;
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    EXPECT_GT(static_cast<int>(row->id), previous) << row->className;  // ordered by id, each once
    previous = static_cast<int>(row->id);
    ids.insert(previous);
    ASSERT_TRUE(row->fresh && row->open) << row->className;
    ScreenBase* fresh = row->fresh(shell.manager);
    EXPECT_EQ(fresh->screenId, row->id) << row->className;
    EXPECT_STREQ(fresh->metaObject()->className(), row->className);
    delete fresh;
    if (row->fromHistory) {
      CHistoryEntry entry;
      entry.screenId = static_cast<int>(row->id);
      ScreenBase* restored = row->fromHistory(entry, shell.manager);
      EXPECT_EQ(restored->screenId, row->id) << row->className;
      delete restored;
    }
    EXPECT_EQ(FindScreenRow(row->id), row);
  }
  EXPECT_EQ(ids.size(), 83);  // ids 0 to 83 but 11, which no screen carries
  EXPECT_EQ(FindScreenRow(static_cast<ScreenId>(11)), nullptr);
  EXPECT_EQ(FindScreenRow(ScreenId::kNoScreen), nullptr);
}

// The catalogue keeps its rows in id order whatever order the groups add them in, and takes each
// id once.
TEST(ScreenCatalogue, RowsAreKeptInIdOrderAndEachIdOnce) {
  const auto row = [](ScreenId id, const char* name) {
    return ScreenCatalogueRow{id, name, nullptr, nullptr, nullptr, nullptr, false, false, nullptr, {}};
  };
  ScreenCatalogue catalogue;
  EXPECT_EQ(catalogue.begin(), catalogue.end());
  EXPECT_TRUE(catalogue.Add(row(ScreenId::kDraft, "draft")));
  EXPECT_TRUE(catalogue.Add(row(ScreenId::kRoster, "roster")));
  EXPECT_TRUE(catalogue.Add(row(ScreenId::kGame, "game")));
  EXPECT_FALSE(catalogue.Add(row(ScreenId::kRoster, "second roster")));
  EXPECT_FALSE(catalogue.Add(row(ScreenId::kNoScreen, "none")));
  QStringList names;
  for (const ScreenCatalogueRow& r : catalogue) names << QLatin1String(r.className);
  EXPECT_EQ(names, QStringList({"roster", "draft", "game"}));
  ASSERT_TRUE(catalogue.Find(ScreenId::kRoster));
  EXPECT_STREQ(catalogue.Find(ScreenId::kRoster)->className, "roster");
  EXPECT_EQ(catalogue.Find(ScreenId::kHome), nullptr);
  EXPECT_EQ(catalogue.Find(ScreenId::kNoScreen), nullptr);
}

// Every screen opens through its slot, fresh and from the history, and becomes current; on the
// fixture world and on an empty one with nothing selected.
TEST(ScreenCatalogue, EveryScreenOpensFreshAndFromHistory) {
  for (bool withWorld : {true, false}) {
    FixtureWorld world;
    if (withWorld) world.BuildStandardWorld();
    if (!withWorld) ResetSelection();
    for (bool fromHistory : {false, true}) {
      ShellHarness shell;
      shell.EnterGame();
      ASSERT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
      for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
        SCOPED_TRACE(row->className);
        SCOPED_TRACE(withWorld ? "fixture world" : "empty world");
        if (fromHistory) {
          ClearScreenHistory();
          PushScreenHistory(row->id, {});
          g_HistoryPos = 0;
        }
        // The team, player and league editors and the league settings are the commissioner's;
        // without a manager the team editor's and the settings' openers show the team home and
        // the league's rules, and the player and league editors' open nothing.
        const bool commissionerOnly = row->id == ScreenId::kTeamEdit || row->id == ScreenId::kLeagueSettings ||
                                      row->id == ScreenId::kPlayerEdit || row->id == ScreenId::kLeagueEdit;
        const bool opensNothing = row->id == ScreenId::kPlayerEdit || row->id == ScreenId::kLeagueEdit;
        CPersonal* commissioner = commissionerOnly ? GetCurrentHumanManager() : nullptr;
        if (commissioner) commissioner->commissioner = true;
        OpenFromGame(shell, *row, fromHistory);
        RunDeferredDeletes();
        if (commissioner) commissioner->commissioner = false;
        if (row->id == ScreenId::kGame) {
          EXPECT_TRUE(shell.manager->gameScreen);
        } else if (commissionerOnly && !commissioner && opensNothing) {
          EXPECT_NE(shell.CurrentId(), row->id);
        } else if (commissionerOnly && !commissioner) {
          EXPECT_EQ(shell.CurrentId(), row->id == ScreenId::kTeamEdit ? ScreenId::kTeamHome : ScreenId::kLeagueInfo);
        } else {
          EXPECT_EQ(shell.CurrentId(), row->id);
        }
        if (shell.manager->gameScreen) shell.manager->closeGameScreen();
        if (row->id == ScreenId::kCredits) shell.EnterGame();  // the credits lead to the start screen only
        shell.manager->closeDialog();
        RunDeferredDeletes();
        ASSERT_TRUE(shell.manager->currentScreen);
      }
    }
  }
}

TEST(ScreenSwitch, APlayerCardClosesWithTheScreenItWasOpenedOver) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  shell.manager->playerPopup = new PlayerPopupLabel(shell.manager);
  ASSERT_FALSE(g_PlayerList.isEmpty());
  shell.manager->OpenPlayerPopup(g_PlayerList.first()->id, false);
  ASSERT_FALSE(shell.manager->playerPopup->isHidden());
  shell.manager->openRosterScreen(false, 0);
  ASSERT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  EXPECT_TRUE(shell.manager->playerPopup->isHidden());
}

TEST(ScreenSwitch, ASecondRequestHandsTheViewToTheCurrentScreen) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  shell.manager->openRosterScreen(false, 2);
  auto* roster = static_cast<RosterScreen*>(shell.manager->currentScreen.data());
  ASSERT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  EXPECT_EQ(roster->listMode, 2);
  EXPECT_EQ(shell.bar->subButtonBar->activeIndex, 2);

  // The roster again: no new screen, the mode stored, marked and the reload sent.
  int reloads = 0;
  QObject::connect(shell.manager, &BaseScreen::ReloadRosterScreen, [&] { ++reloads; });
  shell.manager->openRosterScreen(false, 4);
  EXPECT_EQ(shell.manager->currentScreen.data(), roster);
  EXPECT_EQ(roster->listMode, 4);
  EXPECT_EQ(shell.bar->subButtonBar->activeIndex, 4);
  EXPECT_EQ(reloads, 1);

  // The statistics screen opens on its own view; the second call switches the same screen.
  shell.manager->openLeagueStatsScreen(false, 3);
  auto* stats = static_cast<LeagueStatsScreen*>(shell.manager->currentScreen.data());
  ASSERT_EQ(shell.CurrentId(), LeagueStatsScreen::kScreenId);
  EXPECT_EQ(stats->view, 0);
  shell.manager->openLeagueStatsScreen(false, 3);
  EXPECT_EQ(shell.manager->currentScreen.data(), stats);
  EXPECT_EQ(stats->view, 3);

  // The salary screen: true asks for the salaries (view 0), false for the other view.
  shell.manager->openSalaryObligationsScreen(false, true);
  auto* salaries = static_cast<SalaryObligationsScreen*>(shell.manager->currentScreen.data());
  shell.manager->openSalaryObligationsScreen(false, false);
  EXPECT_EQ(salaries->view, 1);
  shell.manager->openSalaryObligationsScreen(false, true);
  EXPECT_EQ(salaries->view, 0);

  // The home screen while current builds nothing.
  shell.manager->openHomeScreen(false);
  HomeScreen* home = static_cast<HomeScreen*>(shell.manager->currentScreen.data());
  int active = 0;
  QObject::connect(shell.manager, qOverload<int>(&BaseScreen::updateActiveScreen), [&](int v) { active += v; });
  shell.manager->openHomeScreen(false);
  EXPECT_EQ(shell.manager->currentScreen.data(), home);
  EXPECT_EQ(active, -1);
}

TEST(ScreenSwitch, AScreenFromTheHistoryReadsItsEntryBeforeTheOldOnePushes) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  shell.manager->openTeamHistorySeasonScreen(false, 2011);
  shell.manager->openRosterScreen(false, 0);
  RunDeferredDeletes();  // the season screen has pushed its entry
  ASSERT_GE(g_HistoryTop, 1);
  int season = -1;
  for (int i = 0; i < g_HistoryTop; ++i)
    if (HistoryEntryScreen(g_ScreenHistory[i]) == TeamHistorySeasonScreen::kScreenId) g_HistoryPos = i;
  shell.manager->openTeamHistorySeasonScreen(true, -1);
  auto* screen = static_cast<TeamHistorySeasonScreen*>(shell.manager->currentScreen.data());
  ASSERT_EQ(shell.CurrentId(), TeamHistorySeasonScreen::kScreenId);
  season = screen->season;
  EXPECT_EQ(season, 2011);
  EXPECT_EQ(shell.bar->shownSeason, 2011);  // the restored season reaches the top bar
  EXPECT_EQ(shell.bar->subButtonBar->season, 2011);

  // Fresh with -1: the -1 goes to the constructor and the top bar alike.
  shell.manager->openRosterScreen(false, 0);
  shell.manager->openTeamHistorySeasonScreen(false, -1);
  EXPECT_EQ(static_cast<TeamHistorySeasonScreen*>(shell.manager->currentScreen.data())->season, -1);
  EXPECT_EQ(shell.bar->shownSeason, -1);
}

TEST(ScreenSwitch, DialogsStackAndStayAboveEverySwitch) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  shell.manager->openMessageDialog(QStringLiteral("One"), QStringLiteral("outer"), QStringLiteral("OK"), QString(),
                                   QString());
  QWidget* outer = shell.manager->currentDialog;
  shell.manager->openMessageDialog(QStringLiteral("Two"), QStringLiteral("inner"), QStringLiteral("OK"), QString(),
                                   QString());
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 2);
  shell.manager->openRosterScreen(false, 0);
  // Raised after the switch: the dialogs lie above the new screen, the inner one on top.
  const QObjectList& order = shell.manager->children();
  EXPECT_GT(order.indexOf(outer), order.indexOf(shell.manager->currentScreen.data()));
  EXPECT_GT(order.indexOf(shell.manager->currentDialog.data()), order.indexOf(outer));

  shell.manager->closeDialog();
  EXPECT_EQ(shell.manager->currentDialog.data(), outer);  // the outer one can still be closed
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("One"));
  shell.manager->closeDialog();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_FALSE(shell.manager->currentDialog);
  shell.manager->closeDialog();  // nothing open: nothing happens
}

TEST(ScreenSwitch, WhileNobodyHasTheTurnOnlyTheSelectionOpens) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  world.AddHumanManager(w.leagues.northB->id);
  world.Sim().MultipleManagers = true;
  ShellHarness shell;
  shell.EnterGame();
  g_CurrentManager = kNoManager;
  shell.manager->openHomeScreen(false);
  ASSERT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  const int dialogs = shell.manager->OpenDialogs().size();
  EXPECT_GE(dialogs, 1);  // the manager selection
  shell.manager->openRosterScreen(false, 0);
  shell.manager->openLeagueHomeScreen(false);
  shell.manager->openFilterDialog();
  shell.manager->openGameScreen();
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_EQ(shell.manager->OpenDialogs().size(), dialogs);
  EXPECT_FALSE(shell.manager->gameScreen);

  g_CurrentManager = quint16(w.manager->id);
  shell.manager->openRosterScreen(false, 0);
  EXPECT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
}

TEST(ScreenSwitch, AWorldWithoutHumanManagersAsksForNone) {
  FixtureWorld world;
  ResetSelection();
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  shell.manager->createGame();
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());  // no selection with an empty list
}

TEST(ScreenSwitch, MultiDayProgressMovesBetweenSimulationAndTransferCentre) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  w.leagues.north->seasonPhase = kPhaseOffseason;
  shell.manager->openSimScreen();
  ASSERT_EQ(shell.CurrentId(), SimScreen::kScreenId);
  auto* sim = static_cast<SimScreen*>(shell.manager->currentScreen.data());

  world.Sim().Date = QDate(2015, 6, 30);
  shell.manager->updateSimScreen(0, true, false, false);
  EXPECT_EQ(shell.manager->currentScreen.data(), sim);
  EXPECT_EQ(sim->otherUpdates + sim->standingsUpdates + sim->animationUpdates, 2);  // the build's refresh too

  world.Sim().Date = QDate(2015, 7, 1);
  shell.manager->updateSimScreen(0, false, true, false);
  EXPECT_EQ(shell.CurrentId(), TransferCenterScreen::kScreenId);
  EXPECT_EQ(shell.manager->transferCenter.data(), shell.manager->currentScreen.data());

  // Back in season the transfer centre hands over to the simulation screen again.
  w.leagues.north->seasonPhase = kPhaseRegularSeason;
  shell.manager->updateSimScreen(-1, false, false, false);
  EXPECT_EQ(shell.CurrentId(), SimScreen::kScreenId);

  // Any other screen is left alone.
  shell.manager->openRosterScreen(false, 0);
  shell.manager->updateSimScreen(0, true, true, false);
  EXPECT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
}
