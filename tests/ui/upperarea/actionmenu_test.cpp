/*
 * Checks the action menu of the top bar: which entries each screen gets, when they are enabled,
 * and which signal or change in the game data each command brings about. Most tests set up a
 * fixture world and the selection globals, rebuild the menu with updateActionMenu(), and then
 * either read the entries or carry out a command and count the signals on spies. The order
 * matters, because the menu reads the selection and the world at the moment it is rebuilt, so a
 * later change shows only after another rebuild. Command codes are reused from screen to screen,
 * so a code has a meaning only together with the screen set last.
 */
#include "ui/upperarea/actionmenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVariant>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "fixtures/trade_world.h"
#include "sim/sim.h"
#include "support/screen_id_print.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

using Calls = SignalLog;

// A top bar of a 1280-pixel window on its own: its signals reach only the test's spies.
struct ActionBar {
  // Both sizes are globals, so the old values are saved first and the test's values are in place
  // before the bar is constructed.
  ActionBar() : savedWidth(g_ScreenWidth), savedHeight(g_UpperAreaHeight) {
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
    bar = std::make_unique<UpperArea>(nullptr);
  }
  ~ActionBar() {
    // The bar is destroyed by hand while the test's sizes still hold. Left to the member's own
    // destructor, it would go only after this body had put the old sizes back.
    bar.reset();
    g_ScreenWidth = savedWidth;
    g_UpperAreaHeight = savedHeight;
    ResetSelection();
  }
  // With this operator, `bar->` reaches the UpperArea itself and `bar.` reaches the helpers of
  // this struct. Both forms appear side by side in the tests.
  UpperArea* operator->() const { return bar.get(); }

  QList<QAction*> Entries() const { return bar->actionMenu->actions(); }
  QStringList Texts() const {
    QStringList texts;
    for (const QAction* action : Entries()) texts << action->text();
    return texts;
  }
  // An entry that carried no data would read as 0 here, because toInt() on an empty QVariant gives
  // 0.
  QList<int> Codes() const {
    QList<int> codes;
    for (const QAction* action : Entries()) codes << action->data().toInt();
    return codes;
  }
  QList<bool> Enabled() const {
    QList<bool> enabled;
    for (const QAction* action : Entries()) enabled << action->isEnabled();
    return enabled;
  }
  // Matches the full text exactly and returns the first hit, or null when there is none. The tests
  // that dereference the result rely on the entry being in the menu.
  QAction* Entry(const QString& text) const {
    for (QAction* action : Entries())
      if (action->text() == text) return action;
    return nullptr;
  }
  // The command as the menu carries it out: the action triggered, the menu's triggered() served.
  void Run(ScreenId screen, int code) {
    // Rebuilding the menu also sets the bar's current screen, which decides what the code means in
    // setAction().
    bar->updateActionMenu(screen, -1);
    // A temporary action carries nothing but the code, so a command can be run even when the menu
    // has no such entry or shows it disabled.
    QAction action(nullptr);
    action.setData(code);
    bar->setAction(&action);
  }
  // The command as the player chooses it: the menu's own entry of `code` triggered, enabled first
  // as its screen would. False when the menu has no such entry.
  bool Choose(ScreenId screen, int code) {
    bar->updateActionMenu(screen, -1);
    for (QAction* action : Entries()) {
      if (action->data().toInt() != code) continue;
      // QAction::trigger() does nothing on a disabled action, so without this the entries that
      // start disabled, such as those of the draft, would send no signal.
      action->setEnabled(true);
      action->trigger();
      // Leaving right after the trigger means that no further entry of the list is touched, even
      // if the command has rebuilt the menu.
      return true;
    }
    return false;
  }

  quint16 savedWidth;
  quint16 savedHeight;
  std::unique_ptr<UpperArea> bar;
};

// One roster dialog request, reduced to the two values the tests compare: the RosterMoveCode as a
// number and the id of the team concerned, or -1 for a move that names no team.
struct RosterMove {
  int code;
  int team;
};
QList<RosterMove> Moves(const Calls& spy) {
  QList<RosterMove> moves;
  // The signal's first argument is the code and its second the team. The order of the calls is
  // kept, so the result can be compared step by step with the commands that were run.
  for (const QList<QVariant>& call : spy) moves << RosterMove{call.at(0).toInt(), call.at(1).toInt()};
  return moves;
}

}  // namespace

// One bar goes through all rows without being rebuilt, so each row also shows that the entries,
// width and tool tip of the screen before it are replaced.
TEST(ActionMenu, EachScreenGetsItsEntriesInOrderAtItsWidth) {
  // The three lists run in parallel, one position per entry. Codes need not follow the order of
  // display: in the draft menu "Use Draft List to Finish Round" stands sixth but carries code 8,
  // and "Use Draft List" after it carries 5.
  const struct {
    ScreenId screen;
    QStringList texts;
    QList<int> codes;
    QList<bool> enabled;
    int width;
  } cases[] = {
      {ScreenId::kManagerOptions, {"Team Control to Human", "Team Control to AI"}, {0, 1}, {true, true}, 175},
      {ScreenId::kTacticTemplates,
       {"Create New Template", "Save Template", "Save as new Template", "Export Template", "Import Template",
        "Copy from Tactic Screen"},
       {0, 1, 2, 3, 4, 5},
       {true, true, true, true, true, true},
       220},
      {ScreenId::kContractOffer,
       {"Meet Demand", "Ask For Response", "Submit Offer", "Match Offer", "Submit Offer Sheet"},
       {0, 1, 2, 3, 4},
       {true, true, false, false, false},
       175},
      {ScreenId::kDraft,
       {"Stop Picking", "CPU Finish Draft", "Pick Until Human", "Forfeit Pick", "Next Pick",
        "Use Draft List to Finish Round", "Use Draft List", "Clear Draft List", "Protect Player"},
       {0, 1, 2, 3, 4, 8, 5, 6, 7},
       {false, false, false, false, false, false, false, false, false},
       215},
      {ScreenId::kScouting, {"AI Assign Scouts", "Clear Assignments"}, {0, 1}, {true, true}, 150},
      {ScreenId::kApplyForJob, {"Accept Offer"}, {0}, {true}, 120},
  };
  ActionBar bar;
  for (const auto& c : cases) {
    bar->updateActionMenu(c.screen, -1);
    EXPECT_EQ(bar.Texts(), c.texts) << c.screen;
    EXPECT_EQ(bar.Codes(), c.codes) << c.screen;
    EXPECT_EQ(bar.Enabled(), c.enabled) << c.screen;
    EXPECT_EQ(bar->actionMenu->width(), c.width) << c.screen;
    // The offset is the button's width less the menu's, so it changes with each screen's width and
    // turns negative when the menu is wider than the button.
    EXPECT_EQ(bar->menuOffsetX, bar->actionButton->width() - c.width) << c.screen;
    EXPECT_EQ(bar->currentScreenId, c.screen);
    EXPECT_FALSE(bar->actionButton->isHidden()) << c.screen;
    EXPECT_TRUE(bar->actionButton->isEnabled()) << c.screen;
    // The two sides are equal only if the template screen has a tool tip and every other row has
    // none. As the template row comes second, the rows after it also prove that the tip is cleared
    // again.
    EXPECT_EQ(bar->actionButton->toolTip().isEmpty(), c.screen != ScreenId::kTacticTemplates) << c.screen;
  }
}

TEST(ActionMenu, ScreensWithoutEntriesLeaveTheButtonShownButDisabled) {
  ActionBar bar;
  for (ScreenId screen :
       {ScreenId::kTactics, ScreenId::kTacticDepthCharts, ScreenId::kPlayerInfo, static_cast<ScreenId>(99)}) {
    // The menu is filled first, so an empty list and a disabled button afterwards must come from
    // the second call and not from a bar that never had entries. The value 99 stands for a screen
    // id that has no case of its own.
    bar->updateActionMenu(ScreenId::kManagerOptions, -1);
    bar->updateActionMenu(screen, -1);
    EXPECT_TRUE(bar.Entries().isEmpty()) << screen;
    EXPECT_FALSE(bar->actionButton->isHidden()) << screen;
    EXPECT_FALSE(bar->actionButton->isEnabled()) << screen;
  }
}

// The screens switch their entries through the bar's enable signals, and only the entries of the
// menu built last listen.
TEST(ActionMenu, EntriesFollowTheEnableSignalsOfTheirScreen) {
  ActionBar bar;
  bar->updateActionMenu(ScreenId::kDraft, -1);
  emit bar->enableNextPick(true);
  emit bar->enableProtectPlayer(true);
  // The signals touch one entry each: next pick is the fifth entry and protect player the ninth,
  // while the other seven stay disabled as they were built.
  EXPECT_EQ(bar.Enabled(), QList<bool>({false, false, false, false, true, false, false, false, true}));
  emit bar->enableProtectPlayer(false);
  EXPECT_FALSE(bar.Entry(QStringLiteral("Protect Player"))->isEnabled());

  bar->updateActionMenu(ScreenId::kContractOffer, -1);
  emit bar->enableSubmitOffer(true);
  emit bar->enableMeedDemand(false);
  // The contract menu starts as true, true, false, false, false. Submit offer switches the third
  // entry on and meet demand switches the first one off, which gives false, true, true, false,
  // false.
  EXPECT_EQ(bar.Enabled(), QList<bool>({false, true, true, false, false}));
  emit bar->enableNextPick(false);  // the draft entries are gone
  // A signal meant for the earlier screen must pass without effect on the five contract entries.
  EXPECT_EQ(bar.Entries().size(), 5);
}

TEST(ActionMenu, TradeOfferEntriesStartDisabledUntilTheOfferGivesSomething) {
  FixtureWorld world;
  ActionBar bar;
  g_SelectedTradeOffer = -1;  // a new offer
  bar->updateActionMenu(ScreenId::kTradeOffer, -1);
  EXPECT_EQ(bar.Texts(), QStringList({"Offer Trade", "Finalize Trade", "Force Trade"}));
  EXPECT_EQ(bar.Enabled(), QList<bool>({false, false, false}));
  EXPECT_EQ(bar->actionMenu->width(), 135);

  CTradeOffer* offer = GetFreeTradeOffer();
  // The selection holds the offer's id, which is how the rebuilt menu finds the offer and looks at
  // its contents.
  g_SelectedTradeOffer = offer->id;
  bar->updateActionMenu(ScreenId::kTradeOffer, -1);
  EXPECT_EQ(bar.Enabled(), QList<bool>({false, false, false})) << "an empty offer";

  // A single player id on the first team's side is enough to make the offer count as giving
  // something. Only "Offer Trade" is switched on by it; the other two entries stay disabled.
  offer->playersOne << 4;
  bar->updateActionMenu(ScreenId::kTradeOffer, -1);
  EXPECT_EQ(bar.Enabled(), QList<bool>({true, false, false}));

  // The offer still gives a player, so the entry that was enabled a moment ago goes off for this
  // flag alone.
  world.Sim().MultipleManagers = true;
  bar->updateActionMenu(ScreenId::kTradeOffer, -1);
  EXPECT_EQ(bar.Enabled(), QList<bool>({false, false, false})) << "several managers";
}

// The trade screen opened through the screen manager: its entries come disabled.
TEST(ActionMenu, TheTradeScreenOpensWithItsEntriesDisabled) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  g_SelectedTradeOffer = -1;
  shell.manager->openTradeOfferScreen(false);
  // Everything below reads the menu of the shell's own bar, so it would say nothing about trades
  // if another screen were showing. The test stops here in that case.
  ASSERT_EQ(shell.CurrentId(), ScreenId::kTradeOffer);
  QStringList texts;
  for (const QAction* action : shell.bar->actionMenu->actions()) {
    texts << action->text();
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  }
  EXPECT_EQ(texts, QStringList({"Offer Trade", "Finalize Trade", "Force Trade"}));
}

TEST(ActionMenu, ProtectPlayersOfAnotherTeamDisablesTheMenuUntilTheNextScreen) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  ActionBar bar;
  g_SelectedTeam = w.club->id;
  bar->updateActionMenu(ScreenId::kProtectPlayers, -1);
  EXPECT_EQ(bar.Texts(), QStringList({"Ask Assistant"}));
  EXPECT_TRUE(bar->actionMenu->isEnabled());

  g_SelectedTeam = w.rival->id;
  bar->updateActionMenu(ScreenId::kProtectPlayers, -1);
  // It is the menu that is disabled, not its entry or the button: the button stays enabled. The
  // menu's state therefore has to be set again on each rebuild, or the roster screen below would
  // inherit it.
  EXPECT_FALSE(bar->actionMenu->isEnabled());
  EXPECT_TRUE(bar->actionButton->isEnabled());

  g_SelectedTeam = w.club->id;
  bar->updateActionMenu(ScreenId::kRoster, -1);
  EXPECT_TRUE(bar->actionMenu->isEnabled());
  EXPECT_EQ(bar.Texts(), QStringList({"AI Setup Organization"}));
}

TEST(ActionMenu, LineupAndRosterEntriesFollowWhoRunsTheTeam) {
  // The line-up and roster menus follow different rules, so each row lists both. A commissioner in
  // a game with one manager gets the roster entry for another team but no line-up entries, and a
  // manager among several loses "AI Setup Organization" even for his own team.
  const struct {
    const char* why;
    int team;  // 0 the club, 1 its farm team, 2 the rival
    bool commissioner;
    bool multiManager;
    QStringList lineup;
    QStringList roster;
  } cases[] = {
      {"own team",
       0,
       false,
       false,
       {"Clear Lines", "Ask Assistant", "AI Setup Organization"},
       {"AI Setup Organization"}},
      {"own farm team",
       1,
       false,
       false,
       {"Clear Lines", "Ask Assistant", "AI Setup Organization"},
       {"AI Setup Organization"}},
      {"another team", 2, false, false, {}, {}},
      {"commissioner of one manager", 2, true, false, {}, {"AI Setup Organization"}},
      {"commissioner of several",
       2,
       true,
       true,
       {"Clear Lines", "Ask Assistant", "AI Setup Organization"},
       {"AI Setup Organization"}},
      {"own team among several managers", 0, false, true, {"Clear Lines", "Ask Assistant"}, {}},
  };
  for (const auto& c : cases) {
    // Each row gets a new world because the commissioner flag, the manager count and the selected
    // team are all changed. The world is declared before the bar, so the bar is destroyed first.
    FixtureWorld world;
    PlayerMenuWorld w = BuildPlayerMenuWorld(world);
    ActionBar bar;
    const CTeam* teams[] = {w.club, w.farm, w.rival};
    g_SelectedTeam = teams[c.team]->id;
    w.manager->commissioner = c.commissioner;
    world.Sim().MultipleManagers = c.multiManager;
    bar->updateActionMenu(ScreenId::kLineup, -1);
    EXPECT_EQ(bar.Texts(), c.lineup) << c.why;
    bar->updateActionMenu(ScreenId::kRoster, -1);
    EXPECT_EQ(bar.Texts(), c.roster) << c.why;
  }

  // Chosen from the menu of the own team, each line-up entry sends its command once.
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  ActionBar bar;
  g_SelectedTeam = w.club->id;
  Calls clear(bar.bar.get(), &UpperArea::clearLines);
  Calls ask(bar.bar.get(), &UpperArea::askAssistant);
  Calls setup(bar.bar.get(), &UpperArea::setupOrg);
  // Choose() rebuilds the menu for each code, so the three commands do not depend on each other.
  // Codes 0, 1 and 2 stand for clearing the lines, asking the assistant and setting up the
  // organization.
  for (int code : {0, 1, 2}) ASSERT_TRUE(bar.Choose(ScreenId::kLineup, code)) << code;
  EXPECT_EQ(clear.count(), 1);
  EXPECT_EQ(ask.count(), 1);
  EXPECT_EQ(setup.count(), 1);
}

// The people differ in one or two points each: role, employer, or the league of the employer. The
// steps then change the club's head coach, the other league's phase and the manager count one at a
// time to show which rule takes an entry away.
TEST(ActionMenu, StaffProfileOffersHireAndReleaseByTeamRoleAndLeague) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CPersonal* freeCoach = world.AddStaff(kRoleHeadCoach);
  freeCoach->team = -1;
  CPersonal* farCoach = world.AddStaff(kRoleHeadCoach);
  farCoach->team = w.farClub->id;
  CPersonal* farScout = world.AddStaff(kRoleScout);
  farScout->team = w.farClub->id;
  CPersonal* ownAssistant = world.AddStaff(kRoleAssistantCoach);
  ownAssistant->team = w.club->id;
  CPersonal* clubCoach = world.AddStaff(kRoleHeadCoach);
  clubCoach->team = w.club->id;
  // Staff employed in the other league can be hired only while that league is out of season, so
  // this phase is what makes the far scout available at first.
  w.farLeague->seasonPhase = kPhaseOffseason;
  ActionBar bar;
  // Selects the person, rebuilds the menu and returns its texts. Some calls below ignore the
  // result and want only the rebuild, so that the new state of the club reaches the entry.
  auto offered = [&](const CPersonal* staff) {
    g_SelectedStaff = staff->id;
    bar->updateActionMenu(ScreenId::kStaffInfo, -1);
    return bar.Texts();
  };

  EXPECT_EQ(offered(w.scout), QStringList({"Release Scout"}));
  EXPECT_EQ(offered(ownAssistant), QStringList({"Release Assistant Coach"}));
  EXPECT_TRUE(offered(clubCoach).isEmpty());
  EXPECT_TRUE(offered(w.rivalScout).isEmpty()) << "a league as prestigious as the manager's";
  EXPECT_EQ(offered(farScout), QStringList({"Hire Scout"}));
  EXPECT_TRUE(offered(farCoach).isEmpty()) << "a head coach employed elsewhere";

  w.club->headCoach = -1;
  EXPECT_EQ(offered(freeCoach), QStringList({"Hire Head Coach"}));
  EXPECT_TRUE(bar.Entry(QStringLiteral("Hire Head Coach"))->isEnabled());
  w.club->headCoach = w.manager->id;
  offered(freeCoach);
  EXPECT_TRUE(bar.Entry(QStringLiteral("Hire Head Coach"))->isEnabled()) << "the manager coaches himself";
  // With another coach in the post the entry is still shown but disabled. This differs from the
  // cases where hiring is ruled out altogether and the menu is empty.
  w.club->headCoach = clubCoach->id;
  offered(freeCoach);
  EXPECT_FALSE(bar.Entry(QStringLiteral("Hire Head Coach"))->isEnabled());

  w.farLeague->seasonPhase = kPhaseRegularSeason;
  EXPECT_TRUE(offered(farScout).isEmpty()) << "his league is in its season";
  world.Sim().MultipleManagers = true;
  EXPECT_TRUE(offered(freeCoach).isEmpty()) << "several managers";
  // Having several managers ends hiring but not releasing: the club's own scout can still be let
  // go.
  EXPECT_EQ(offered(w.scout), QStringList({"Release Scout"}));

  // The profile keeps the width of the screen shown before.
  bar->updateActionMenu(ScreenId::kScouting, -1);
  offered(w.scout);
  EXPECT_EQ(bar->actionMenu->width(), 150);
  EXPECT_EQ(bar->menuOffsetX, bar->actionButton->width() - 150);
}

TEST(ActionMenu, EachCommandEmitsItsSignal) {
  using Signal = void (UpperArea::*)();
  // The rows take only signals without arguments, as the Signal type demands. Team control and
  // player protection pass a bool and are checked further down, and template import, code 4, needs
  // a file and has its own test.
  const struct {
    ScreenId screen;
    int code;
    Signal signal;
  } cases[] = {
      {ScreenId::kTacticTemplates, 0, &UpperArea::openNewTacticTemplate},
      {ScreenId::kTacticTemplates, 1, &UpperArea::openSaveTacticsDialog},
      {ScreenId::kTacticTemplates, 2, &UpperArea::openSaveAsTacticsDialog},
      {ScreenId::kTacticTemplates, 3, &UpperArea::openExportTacticsDialog},
      {ScreenId::kTacticTemplates, 5, &UpperArea::openCopyTacticTemplate},
      {ScreenId::kLineup, 0, &UpperArea::clearLines},
      {ScreenId::kLineup, 1, &UpperArea::askAssistant},
      {ScreenId::kLineup, 2, &UpperArea::setupOrg},
      {ScreenId::kContractOffer, 0, &UpperArea::meetContractDemand},
      {ScreenId::kContractOffer, 1, &UpperArea::askForRespond},
      {ScreenId::kContractOffer, 2, &UpperArea::submitContractOffer},
      {ScreenId::kContractOffer, 3, &UpperArea::matchOfferSheet},
      {ScreenId::kContractOffer, 4, &UpperArea::submitContractOfferSheet},
      {ScreenId::kTradeOffer, 0, &UpperArea::offerTrade},
      {ScreenId::kDraft, 0, &UpperArea::finishDraft},
      {ScreenId::kDraft, 1, &UpperArea::kiFinishDraft},
      {ScreenId::kDraft, 2, &UpperArea::continueUntilHuman},
      {ScreenId::kDraft, 3, &UpperArea::forfeitPick},
      {ScreenId::kDraft, 4, &UpperArea::nextPick},
      {ScreenId::kDraft, 5, &UpperArea::useDraftList},
      {ScreenId::kDraft, 6, &UpperArea::clearDraftList},
      {ScreenId::kDraft, 8, &UpperArea::finishRoundWithDraftList},
      {ScreenId::kProtectPlayers, 0, &UpperArea::kiProtectPlayers},
      {ScreenId::kScouting, 0, &UpperArea::kiAssignScouts},
      {ScreenId::kScouting, 1, &UpperArea::clearScoutJobs},
      {ScreenId::kApplyForJob, 0, &UpperArea::acceptJobOffer},
  };
  ActionBar bar;
  // A shared_ptr can be copied, as the elements of a QList must be, whether or not the spy itself
  // can.
  QList<std::shared_ptr<Calls>> spies;
  for (const auto& c : cases) spies << std::make_shared<Calls>(bar.bar.get(), c.signal);
  Calls control(bar.bar.get(), &UpperArea::setTeamControlToHuman);
  Calls protect(bar.bar.get(), &UpperArea::openProtectPlayersScreen);
  // Adds up all spies, so a command that sends its own signal and also another one of these is
  // caught as well. The count per row would miss that.
  auto total = [&] {
    int n = control.count() + protect.count();
    for (const auto& spy : spies) n += spy->count();
    return n;
  };
  // Each command sent by its code, then chosen from the menu where it offers the entry: the
  // line-up offers its entries only for a team the human team runs, and this bar has no world.
  int chosen = 0;
  for (int i = 0; i < int(std::size(cases)); ++i) {
    // The count is taken before each row, so the check looks at what this row adds and not at what
    // earlier commands may have sent.
    const int before = spies.at(i)->count();
    bar.Run(cases[i].screen, cases[i].code);
    EXPECT_EQ(spies.at(i)->count(), before + 1) << cases[i].screen << " " << cases[i].code;
    if (!bar.Choose(cases[i].screen, cases[i].code)) {
      EXPECT_EQ(cases[i].screen, ScreenId::kLineup) << cases[i].code;
      continue;
    }
    ++chosen;
    EXPECT_EQ(spies.at(i)->count(), before + 2) << "chosen from the menu: " << cases[i].screen << " " << cases[i].code;
  }
  EXPECT_EQ(chosen, int(std::size(cases)) - 3);
  // There are 26 rows. Each is run once by code, and 23 are chosen from the menu as well, since
  // the three line-up rows have no entries here, which makes 49 signals in all.
  EXPECT_EQ(total(), int(std::size(cases)) + chosen) << "one signal each";

  // Both codes share one signal and differ only in its argument: 0 sends true for human control
  // and 1 sends false.
  bar.Run(ScreenId::kManagerOptions, 0);
  bar.Run(ScreenId::kManagerOptions, 1);
  ASSERT_EQ(control.count(), 2);
  EXPECT_TRUE(control.at(0).at(0).toBool());
  EXPECT_FALSE(control.at(1).at(0).toBool());
  ASSERT_TRUE(bar.Choose(ScreenId::kManagerOptions, 1));
  ASSERT_EQ(control.count(), 3);
  EXPECT_FALSE(control.at(2).at(0).toBool());
  bar.Run(ScreenId::kDraft, 7);
  ASSERT_TRUE(bar.Choose(ScreenId::kDraft, 7));
  ASSERT_EQ(protect.count(), 2);
  EXPECT_FALSE(protect.at(0).at(0).toBool());
  EXPECT_FALSE(protect.at(1).at(0).toBool());

  // Codes without a branch, such as the slot entries' 0 on the staff and player profiles, do nothing.
  const int sent = total();
  for (const auto& [screen, code] : {std::pair<ScreenId, int>{ScreenId::kStaffInfo, 0},
                                     {ScreenId::kPlayerInfo, 0},
                                     {ScreenId::kPlayerInfo, 3},
                                     {ScreenId::kManagerOptions, 2},
                                     {ScreenId::kScouting, 5},
                                     {static_cast<ScreenId>(99), 0}})
    bar.Run(screen, code);
  // On this screen code 0 does send a signal. If a null action were treated as code 0, the total
  // would go up, so the check covers that mistake too.
  bar->updateActionMenu(ScreenId::kManagerOptions, -1);
  bar->setAction(nullptr);
  EXPECT_EQ(total(), sent);
}

TEST(ActionMenu, TheComputerOrganisesOnlyAnExistingTeam) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  ActionBar bar;
  Calls refresh(bar.bar.get(), &UpperArea::updateMainScreen);
  // The size of the list is one past the last valid index, the smallest value that names no team.
  // The command must then end without refreshing the screen.
  g_SelectedTeam = g_TeamList.size();
  bar.Run(ScreenId::kRoster, 0);
  EXPECT_EQ(refresh.count(), 0);
  g_SelectedTeam = w.club->id;
  bar.Run(ScreenId::kRoster, 0);
  ASSERT_EQ(refresh.count(), 1);
  EXPECT_FALSE(refresh.at(0).at(0).toBool());
}

// --- Player commands ---

namespace {

// The player menu's world with the bar on the player profile of `player`.
struct ProfileCommands {
  // The player is named by a pointer to member because the world he belongs to does not exist yet
  // when the argument is passed. It is applied to `w` in the body, once the world has been built.
  explicit ProfileCommands(CPlayer* PlayerMenuWorld::*who = &PlayerMenuWorld::healthy)
      : w(BuildPlayerMenuWorld(world)) {
    Select(w.*who);
  }
  // Changes only the global selection. Run() rebuilds the menu and carries out the command for
  // whoever is selected at that time, so Select() has to come first.
  void Select(CPlayer* player) { g_SelectedPlayer = player->id; }
  void Run(int code) { bar.Run(ScreenId::kPlayerInfo, code); }

  // Members are built in this order and destroyed in reverse. The world must come before `w`,
  // which is built from it, and the bar before the spies that attach to it.
  FixtureWorld world;
  PlayerMenuWorld w;
  ActionBar bar;
  Calls moves{bar.bar.get(), &UpperArea::openRosterLimitDialog};
  Calls messages{bar.bar.get(), &UpperArea::openMessageDialog};
  Calls refresh{bar.bar.get(), &UpperArea::updateMainScreen};
};

}  // namespace

TEST(ActionMenuPlayer, MakeTradeOfferTakesUpOnlyTheClubsOwnOpenOffer) {
  ProfileCommands t(&PlayerMenuWorld::rivalPlayer);
  Calls opened(t.bar.bar.get(), &UpperArea::openTradeOfferScreen);
  // The offer concerns the same player and the same rival but comes from another club, so a search
  // that ignored the offering team would wrongly take it up.
  CTradeOffer* other = GetFreeTradeOffer();  // a computer club's open offer for him
  other->teamOne = t.w.farClub->id;
  other->teamTwo = t.w.rival->id;
  other->player = t.w.rivalPlayer->id;
  other->status = CTradeOffer::kOpen;

  t.Run(kPlayerMakeTradeOffer);
  const int first = g_SelectedTradeOffer;
  ASSERT_GE(first, 0);
  EXPECT_NE(first, other->id);
  const CTradeOffer* offer = GetTradeOfferByIndex(first);
  EXPECT_EQ(offer->teamOne, t.w.club->id);
  EXPECT_EQ(offer->teamTwo, t.w.rival->id);
  EXPECT_EQ(offer->player, t.w.rivalPlayer->id);

  // The selection is cleared so that the second run has to find the club's offer again. Otherwise
  // the old value would satisfy the check by itself.
  g_SelectedTradeOffer = -1;
  t.Run(kPlayerMakeTradeOffer);
  EXPECT_EQ(g_SelectedTradeOffer, first);
  // The two offers are the other club's and the one made by the first run. The second run adds
  // none.
  EXPECT_EQ(g_TradeOfferList.size(), 2);
  ASSERT_EQ(opened.count(), 2);
  EXPECT_FALSE(opened.at(1).at(0).toBool());
}

TEST(ActionMenuPlayer, AnOfferWithNobodyToReceiveItIsRefused) {
  ProfileCommands t(&PlayerMenuWorld::freeAgent);
  Calls opened(t.bar.bar.get(), &UpperArea::openTradeOfferScreen);
  t.Run(kPlayerMakeTradeOffer);
  t.Run(kPlayerMakeTransferOffer);
  EXPECT_EQ(opened.count(), 0);
  EXPECT_EQ(t.messages.count(), 2);
  // The refusal comes before an offer is created, so no empty offer stays behind in the list.
  EXPECT_TRUE(g_TradeOfferList.isEmpty());
}

TEST(ActionMenuPlayer, ToActiveRosterIsRefusedWhileInjuryListDaysRemain) {
  // The injured player is tried first and the healthy one second with the same command, so the two
  // recorded moves differ only because of the player.
  ProfileCommands t(&PlayerMenuWorld::injured);
  t.Run(kPlayerToActiveRoster);
  t.Select(t.w.healthy);
  t.Run(kPlayerToActiveRoster);
  const QList<RosterMove> moves = Moves(t.moves);
  ASSERT_EQ(moves.size(), 2);
  EXPECT_EQ(moves.at(0).code, int(RosterMoveCode::InjuryListDaysLeft));
  EXPECT_EQ(moves.at(0).team, t.w.club->id);
  EXPECT_EQ(moves.at(1).code, int(RosterMoveCode::MoveToActiveRoster));
}

// Moves down check the minor option, then the no-movement clause, then the rest; a move up
// needs neither.
TEST(ActionMenuPlayer, TeamMovesAreRefusedByTheFirstRuleTheyBreak) {
  // `optionRule` and `optionAge` belong to the league's rules, `hasOption` and `nmc` to the
  // player's contract. The first two rows break the no-movement clause as well, yet report the
  // minor option, which fixes the order of the checks. Moving the age limit from 30 to 23 is
  // enough to lose the option, so the player's age lies between these limits.
  const struct {
    const char* why;
    int command;
    bool optionRule;
    bool hasOption;
    quint16 optionAge;
    bool nmc;
    RosterMoveCode code;
  } cases[] = {
      {"down, no minor option", kPlayerToFirstFarmTeam, true, false, 30, true, RosterMoveCode::NoMinorOption},
      {"down, past the option age", kPlayerToFirstFarmTeam, true, true, 23, true, RosterMoveCode::NoMinorOption},
      {"down, no-movement clause", kPlayerToFirstFarmTeam, true, true, 30, true, RosterMoveCode::NoMovementClause},
      {"down, free to go", kPlayerToFirstFarmTeam, false, false, 0, false, RosterMoveCode::MoveToTeam},
      {"up, no minor option", kPlayerUpToHumanTeam, true, false, 0, true, RosterMoveCode::MoveToTeam},
  };
  for (const auto& c : cases) {
    ProfileCommands t(&PlayerMenuWorld::farmPlayer);
    t.w.rules->minorOption = c.optionRule;
    t.w.rules->minorOptionMaxAge = c.optionAge;
    CContract* contract = t.w.farmPlayer->GetContract(false, false);
    contract->minorOption = c.hasOption;
    contract->nmcOffered = c.nmc;
    t.Run(c.command);
    const QList<RosterMove> moves = Moves(t.moves);
    ASSERT_EQ(moves.size(), 1) << c.why;
    EXPECT_EQ(moves.at(0).code, int(c.code)) << c.why;
    // The target team is reported with a refusal just as with a permitted move: the farm team on
    // the way down, the club on the way up.
    EXPECT_EQ(moves.at(0).team, c.command == kPlayerUpToHumanTeam ? t.w.club->id : t.w.farm->id) << c.why;
  }
  ProfileCommands t;
  t.Run(kPlayerToSecondFarmTeam);  // the club has one farm team
  // Without a second farm team there is no target, so not even a refusal is sent.
  EXPECT_EQ(t.moves.count(), 0);
}

TEST(ActionMenuPlayer, ReserveAssignmentAndRightsMovesCarryTheirCodes) {
  ProfileCommands t;
  CContract* contract = t.w.healthy->GetContract(false, false);
  t.w.rules->minorOption = true;
  // Six commands run in three states of the contract: no option, option with a no-movement clause,
  // and option without the clause. The third command shows that the clause does not stop a move to
  // the reserve list, while the fourth shows that it does stop an assignment.
  t.Run(kPlayerMoveToReserve);
  t.Run(kPlayerAssignToContractTeam);
  contract->minorOption = true;
  contract->nmcOffered = true;
  t.Run(kPlayerMoveToReserve);
  t.Run(kPlayerAssignToContractTeam);
  contract->nmcOffered = false;
  t.Run(kPlayerAssignToContractTeam);
  t.Run(kPlayerLapseRights);
  const QList<RosterMove> moves = Moves(t.moves);
  // Listed in the order of the commands above. Moves to the reserve list carry -1 as their team,
  // also when refused, and the others carry the club that holds the contract.
  const QList<std::pair<RosterMoveCode, int>> expected = {
      {RosterMoveCode::NoMinorOption, -1},        {RosterMoveCode::NoMinorOption, t.w.club->id},
      {RosterMoveCode::MoveToReserveList, -1},    {RosterMoveCode::NoMovementClause, t.w.club->id},
      {RosterMoveCode::MoveToTeam, t.w.club->id}, {RosterMoveCode::LapsePlayerRights, t.w.club->id},
  };
  ASSERT_EQ(moves.size(), expected.size());
  for (int i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(moves.at(i).code, int(expected.at(i).first)) << i;
    EXPECT_EQ(moves.at(i).team, expected.at(i).second) << i;
  }
}

TEST(ActionMenuPlayer, ShortListEntriesChangeTheManagersList) {
  ProfileCommands t(&PlayerMenuWorld::rivalPlayer);
  t.Run(kPlayerAddToShortList);
  t.Run(kPlayerAddToShortList);
  EXPECT_TRUE(t.w.manager->IsOnShortList(t.w.rivalPlayer->id));
  // One removal has to be enough after two additions, so adding a player again must not leave a
  // second entry behind.
  t.Run(kPlayerRemoveFromShortList);
  EXPECT_FALSE(t.w.manager->IsOnShortList(t.w.rivalPlayer->id));
  // The repeated addition changes nothing on the list but still refreshes the screen, which makes
  // three refreshes for three commands.
  EXPECT_EQ(t.refresh.count(), 3);
}

// The claim notice names the player as plain text; a claim needs a free contract place.
TEST(ActionMenuPlayer, WaiverClaimsAreMadeAndWithdrawn) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  // The tags in the name would be read as markup by a label that guesses its format, and the
  // player would appear in bold instead of by the name as stored.
  w.waived->lastName = AddLastName(QStringLiteral("<b>Waived</b>"));
  // This test needs the full shell and not a bar on its own, because the claim notice is a real
  // dialog that the screen manager opens.
  ShellHarness shell;
  g_SelectedPlayer = w.waived->id;
  // Called once for all three commands: the bar stays on the player profile, so the actions below
  // need only bring their codes.
  shell.bar->updateActionMenu(ScreenId::kPlayerInfo, -1);
  QAction claim(nullptr);
  claim.setData(int(kPlayerClaim));
  shell.bar->setAction(&claim);
  EXPECT_TRUE(w.club->CheckWaiverForPlayer(w.waived->id));
  const QList<QWidget*> dialogs = shell.manager->OpenDialogs();
  ASSERT_FALSE(dialogs.isEmpty());
  bool shown = false;
  for (const QLabel* label : dialogs.last()->findChildren<QLabel*>()) {
    // The dialog holds other labels too, so the notice is found by its full text, tags included,
    // before its format is checked.
    if (label->text() != QStringLiteral("Wes <b>Waived</b> Claimed!")) continue;
    shown = true;
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  EXPECT_TRUE(shown);
  shell.manager->closeDialog();

  QAction withdraw(nullptr);
  withdraw.setData(int(kPlayerWithdrawClaim));
  shell.bar->setAction(&withdraw);
  EXPECT_FALSE(w.club->CheckWaiverForPlayer(w.waived->id));

  // No contract place left after the pending claims: no claim.
  w.rules->contractMaximum = 1;
  // The spy is attached only now, so the count of one belongs to the refused claim alone. The
  // second argument of the signal is the message text.
  Calls messages(shell.bar, &UpperArea::openMessageDialog);
  shell.bar->setAction(&claim);
  EXPECT_FALSE(w.club->CheckWaiverForPlayer(w.waived->id));
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("Contract Maximum limit reached."));
}

TEST(ActionMenuPlayer, OfferContractOpensTheNegotiationOrTellsWhyNot) {
  ProfileCommands t(&PlayerMenuWorld::healthy);
  Calls contract(t.bar.bar.get(), &UpperArea::openOfferContractScreen);
  Calls refusal(t.bar.bar.get(), &UpperArea::openMessageDialogLong);
  t.Run(kPlayerOfferContract);  // his own club's player
  EXPECT_EQ(contract.count(), 1);
  t.Select(t.w.rivalPlayer);
  t.Run(kPlayerOfferContract);
  EXPECT_EQ(contract.count(), 1);
  ASSERT_EQ(refusal.count(), 1);
  // The expected text is asked from the club itself, so the test checks that the bar passes the
  // reason on unchanged and does not depend on its wording.
  EXPECT_EQ(refusal.at(0).at(1).toString(), t.w.club->GetContractOfferRefusalText(t.w.rivalPlayer));
  EXPECT_EQ(refusal.at(0).at(3).toString(), QStringLiteral("Cancel"));
}

// --- Carrying out a trade offer from the trade screen ---

TEST(ActionMenuTrade, FinalizeNeedsAnAcceptedOfferAndForceACommissionerAmongSeveral) {
  // Finalize looks at the offer's status and force at who is asking. Force goes through with a
  // status that finalize rejects, but it needs both the commissioner flag and several managers;
  // either one alone is not enough.
  const struct {
    const char* why;
    bool force;
    quint16 status;
    bool multiManager;
    bool commissioner;
    bool done;
  } cases[] = {
      {"finalize an accepted offer", false, CTradeOffer::kFinalWord, false, false, true},
      {"finalize an offer still awaiting its answer", false, CTradeOffer::kSubmitted, false, false, false},
      {"force as commissioner among several", true, CTradeOffer::kSubmitted, true, true, true},
      {"force without commissioner mode", true, CTradeOffer::kSubmitted, true, false, false},
      {"force with a single manager", true, CTradeOffer::kSubmitted, false, true, false},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    TradeWorld w = BuildTradeWorld(world);
    CPersonal* manager = world.AddHumanManager(w.one->id);
    // The manager of the first team is made the current one, since the commissioner flag that the
    // command reads is set on him.
    g_CurrentManager = quint16(manager->id);
    manager->commissioner = c.commissioner;
    world.Sim().MultipleManagers = c.multiManager;
    ActionBar bar;
    Calls home(bar.bar.get(), &UpperArea::openHomeScreen);
    CPlayer* centre = w.PlayerOf(w.one, 2);
    CTradeOffer* offer = GetFreeTradeOffer();
    offer->teamOne = w.one->id;
    offer->teamTwo = w.two->id;
    offer->playersOne << centre->id;
    offer->status = c.status;
    g_SelectedTradeOffer = offer->id;

    // On the trade screen code 1 finalizes and code 2 forces.
    bar.Run(ScreenId::kTradeOffer, c.force ? 2 : 1);
    // A trade that was carried out shows in three places: the player belongs to the second team,
    // the offer is closed and the home screen opens. In a refused one all three stay as they were,
    // the status included.
    EXPECT_EQ(centre->franchiseTeamId, c.done ? w.two->id : w.one->id) << c.why;
    EXPECT_EQ(offer->status, c.done ? quint16(CTradeOffer::kClosed) : c.status) << c.why;
    EXPECT_EQ(home.count(), c.done ? 1 : 0) << c.why;
  }
}

TEST(ActionMenuTrade, ATransferToAHumanBuyerOpensHisContractTalks) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CPersonal* manager = world.AddHumanManager(w.one->id);
  g_CurrentManager = quint16(manager->id);
  // The buyer must be under human control for the talks to open; this is the flag that tells the
  // bar so.
  w.one->humanControlled = true;
  ActionBar bar;
  Calls contract(bar.bar.get(), &UpperArea::openOfferContractScreen);
  Calls home(bar.bar.get(), &UpperArea::openHomeScreen);
  CPlayer* goalie = w.PlayerOf(w.two, 0);
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->teamOne = w.one->id;
  offer->teamTwo = w.two->id;
  // This makes the offer a transfer: the first team pays money and the player comes from the
  // second team's side, so he is entered both as the subject of the offer and in that side's list.
  offer->isTrade = false;
  offer->player = goalie->id;
  offer->playersTwo << goalie->id;
  offer->moneyOne = 2000000;
  offer->status = CTradeOffer::kFinalWord;
  g_SelectedTradeOffer = offer->id;
  g_SelectedPlayer = -1;

  bar.Run(ScreenId::kTradeOffer, 1);
  EXPECT_EQ(contract.count(), 1);
  // The selection was -1 before the command, so the player must have been selected by the bar
  // itself, ready for the contract screen.
  EXPECT_EQ(g_SelectedPlayer, goalie->id);
  // The contract talks take the place of the home screen; the two are not both opened.
  EXPECT_EQ(home.count(), 0);

  g_SelectedTradeOffer = g_TradeOfferList.size();  // no such offer
  bar.Run(ScreenId::kTradeOffer, 2);
  // An offer that no longer exists still leads back to the home screen, so the count rises to one
  // although nothing was traded.
  EXPECT_EQ(home.count(), 1);
}

// --- Template import ---

namespace {
// The answer the replaced file question gives. It is set before each run of the import command, so
// no file dialog opens during the test.
QString g_templateAnswer;
QString AnswerTemplateQuestion(QWidget*, const QString&, const QString&, const QString&) { return g_templateAnswer; }
}  // namespace

TEST(ActionMenu, TemplateImportTakesOnlyAnExistingFile) {
  FixtureWorld world;
  DATABASE* game = world.OpenGame();
  const TemplateFileQuestion saved = g_AskTemplateFile;
  g_AskTemplateFile = &AnswerTemplateQuestion;
  ActionBar bar;
  QList<QFileInfo> imported;
  // Receives the file as a QFileInfo, so that the path can be compared directly at the end.
  QObject::connect(bar.bar.get(), &UpperArea::importTacticTemplate, [&](QFileInfo file) { imported << file; });
  const QDir folder(QDir(game->GameFolderPath()).filePath(kTacticTemplateFolderName));

  g_templateAnswer.clear();  // cancelled
  bar.Run(ScreenId::kTacticTemplates, 4);
  EXPECT_EQ(imported.count(), 0);
  // The template folder is there although the question was cancelled. The later steps depend on
  // it, as they answer with the folder itself and write a file into it.
  EXPECT_TRUE(folder.exists());

  g_templateAnswer = folder.absolutePath();  // a folder
  bar.Run(ScreenId::kTacticTemplates, 4);
  g_templateAnswer = folder.filePath(QStringLiteral("missing.dat"));
  bar.Run(ScreenId::kTacticTemplates, 4);
  // Neither a folder nor a path without a file behind it is passed on, so the bar checks the
  // answer before it sends the signal.
  EXPECT_EQ(imported.count(), 0);

  QFile file(folder.filePath(QStringLiteral("trap.dat")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The file stays empty. The bar asks only whether it exists and leaves the contents to whoever
  // receives the signal.
  file.close();
  g_templateAnswer = file.fileName();
  bar.Run(ScreenId::kTacticTemplates, 4);
  ASSERT_EQ(imported.count(), 1);
  // Both paths are made absolute before the comparison, so a difference in how they were written
  // does not matter.
  EXPECT_EQ(imported.at(0).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
  g_AskTemplateFile = saved;
}
