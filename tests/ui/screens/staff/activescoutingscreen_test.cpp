// The active scouting screen over the player-menu world: the chosen scout's players through the
// player filter, the content list in both forms with each kind's id column, the row menu and its
// offers, the profile click that keeps the table's order, the history with a scout who has left,
// the refresh on a scout's report and the screen opened through the shell on a full and an empty
// world.
#include "ui/screens/staff/activescoutingscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "sim/sim.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/standalone_refresh.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Calls the active scouting screen's slots directly and reads back its widgets and the globals it
// shares with other screens. The fixture builds a world, selects w.club and gives one scout three
// reported players; Open then creates the screen and counts the signals it sends out. Input
// travels through g_SelectedTeam, g_SelectedPlayer, g_PlayerFilter and the sort globals, so a test
// changes those first and then calls updateScreen or a slot. The destructor resets the filter, the
// sort state and the screen history, which would otherwise leak into the next test.
class ActiveScoutingScreenTest : public ::testing::Test {
 protected:
  // The member initialisers have already built the world when this body runs, so w's pointers can
  // be used. The reports are in place before a test calls Open.
  ActiveScoutingScreenTest() {
    g_SelectedTeam = w.club->id;
    w.busyScout->scoutedPlayers = {w.rivalPlayer, w.farPlayer, w.freeAgent};
  }
  ~ActiveScoutingScreenTest() override {
    // The screen goes before the history is cleared, because a closed screen leaves its view in
    // the history. It also has to go while the shell that owns its parent still exists.
    delete screen;
    ResetPlayerFilter();
    if (g_CSim) g_CSim->BlindMode = false;
    g_TableIdColumn = 0;
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
    ResetRowSortRegisters();
    ClearScreenHistory();
  }

  // Builds the screen without the shell's navigation, so its signals end in the counters and the
  // message list below. A second call replaces the previous screen, and the connections to the old
  // one end with it.
  void Open() {
    delete screen;
    screen = new ActiveScoutingScreen(shell.manager);
    screen->resize(1270, 520);
    QObject::connect(screen, &ActiveScoutingScreen::openPlayerInfoScreen, [this] { ++profiles; });
    QObject::connect(screen, &ActiveScoutingScreen::openTradeOfferScreen, [this] { ++tradeScreens; });
    QObject::connect(screen, &ActiveScoutingScreen::openOfferContractScreen, [this] { ++contractScreens; });
    QObject::connect(screen, &ActiveScoutingScreen::openMessageDialog,
                     [this](const QString&, const QString& text) { messages << text; });
  }
  // Matches on the player id that the table reads back from the row, so it works in whatever order
  // the rows are sorted. Null means the player is not listed, for instance because the filter
  // dropped him.
  QTreeWidgetItem* RowOf(const CPlayer* p) const {
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = screen->table->topLevelItem(row);
      if (screen->table->IndexOfItem(item) == p->id) return item;
    }
    return nullptr;
  }
  // The menu's entries for the player's row, by text.
  QStringList MenuFor(const CPlayer* p) {
    QTreeWidgetItem* item = RowOf(p);
    // The marker keeps a missing row apart from an empty menu, which is a valid result when there
    // is no manager.
    if (!item) return {QStringLiteral("no row")};
    // Column 2 brings up the row menu; the profile test uses column 0, which opens the profile
    // instead.
    screen->OpenPlayerSlot(item, 2);
    // Hiding the popup leaves its actions in place, so they can be listed here and triggered
    // through Entry afterwards.
    screen->contextMenu->hide();
    QStringList texts;
    for (const QAction* action : screen->contextMenu->actions()) texts << action->text();
    return texts;
  }
  // Searches the menu that the latest MenuFor call left behind. Call MenuFor first, and again
  // after each change, since the texts depend on the player and on the shortlist.
  QAction* Entry(const QString& text) const {
    for (QAction* action : screen->contextMenu->actions())
      if (action->text() == text) return action;
    return nullptr;
  }

  FixtureWorld world;
  // Declared after world, which its initialiser fills; members are initialised in this order.
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  ShellHarness shell;
  // Becomes null when the screen is destroyed, so Open and the destructor can both delete it
  // without freeing it twice.
  QPointer<ActiveScoutingScreen> screen;
  int profiles = 0;
  int tradeScreens = 0;
  int contractScreens = 0;
  QStringList messages;
};

TEST_F(ActiveScoutingScreenTest, TheFirstScoutByNameShowsHisPlayersThroughTheFilter) {
  g_PlayerFilter.positions[3] = false;  // left wings out: the screen starts from the defaults
  Open();
  // The scouts are ordered by name, which puts busyScout at position 0 and w.scout at position 1;
  // the later changeScoutSlot(1) relies on that.
  ASSERT_EQ(screen->scoutBox->count(), 2);
  EXPECT_EQ(screen->scoutBox->itemText(0), QStringLiteral("Bea Busy"));
  EXPECT_EQ(screen->scoutBox->itemText(1), QStringLiteral("Sam Scout & Sons"));
  EXPECT_EQ(screen->scout, w.busyScout->id);
  EXPECT_EQ(screen->table->topLevelItemCount(), 3);
  EXPECT_EQ(g_PlayerBrowseList.size(), 3);
  EXPECT_TRUE(screen->numberLabel->text().isEmpty());
  EXPECT_EQ(g_LastSortColumn, 1);

  // After the filter dialog's OK only the players who pass it stay.
  g_PlayerFilter.positions[3] = false;
  // Building the screen reset the filter, but an update keeps it. The free agent is the left wing,
  // so three rows become two.
  screen->updateScreen();
  EXPECT_EQ(screen->table->topLevelItemCount(), 2);
  EXPECT_EQ(RowOf(w.freeAgent), nullptr);
  ResetPlayerFilter();

  // A scout who has reported on nobody, and another team's page, list nobody.
  screen->changeScoutSlot(1);
  EXPECT_EQ(screen->scout, w.scout->id);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  // The rival's scout does have a report, so the empty table further down comes from the page
  // belonging to another team and not from an empty list.
  w.rivalScout->scoutedPlayers = {w.healthy};
  g_SelectedTeam = w.rival->id;
  screen->updateScreen();
  ASSERT_EQ(screen->scoutBox->count(), 1);
  EXPECT_EQ(screen->scoutBox->itemText(0), QStringLiteral("Rob Rival"));
  EXPECT_EQ(screen->scout, w.rivalScout->id);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);

  // A team without scouts.
  g_SelectedTeam = w.farClub->id;
  screen->updateScreen();
  EXPECT_EQ(screen->scoutBox->count(), 0);
  // -1 stands for no scout; the previous scout's id must not survive a switch to a team without
  // any.
  EXPECT_EQ(screen->scout, -1);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
}

TEST_F(ActiveScoutingScreenTest, TheContentListHasTwoFormsAndEachKindItsIdColumn) {
  Open();
  // The 15 entries in the table below, the two goalie layouts and the four separators: 15 + 2 + 4
  // = 21.
  EXPECT_EQ(screen->contentBox->count(), 21);
  // Kinds are not list positions: "Contract" has kind 18 although it comes early in the list. Each
  // entry is therefore looked up by its text before its position goes to the slot.
  const struct {
    const char* text;
    int kind;
    int idColumn;
    bool split;
  } cases[] = {{"Info", 0, 19, false},
               {"Contract", 18, 16, false},
               {"Health Status", 3, 9, false},
               {"Skater Ratings", 4, 14, false},
               {"Mental Ratings", 6, 12, false},
               {"Physical Ratings", 7, 10, false},
               {"Offensive Ratings", 8, 10, false},
               {"Defensive Ratings", 9, 10, false},
               {"Stats: Summary", 11, 19, true},
               {"Stats: Offense", 12, 19, true},
               {"Stats: Defense", 13, 19, true},
               {"Stats: Penalties", 14, 19, true},
               {"Stats: Time On Ice", 15, 19, false},
               {"Goalie Stats", 17, 18, false},
               {"Draft Info", 20, 9, false}};
  for (const auto& c : cases) {
    const int entry = screen->contentBox->findText(QString::fromLatin1(c.text));
    ASSERT_GE(entry, 0) << c.text;
    // Set to a value the slot must overwrite, so the check for column 1 proves that a change of
    // content resets the sort. Without this line the 1 could be left from the previous round.
    g_LastSortColumn = 4;
    screen->TableContentSlot(entry);
    EXPECT_EQ(screen->kind, c.kind) << c.text;
    EXPECT_EQ(screen->table->tableKind, c.kind) << c.text;
    EXPECT_EQ(screen->idColumn, c.idColumn) << c.text;
    EXPECT_EQ(g_TableIdColumn, c.idColumn) << c.text;
    EXPECT_EQ(g_LastSortColumn, 1) << c.text;
    EXPECT_EQ(screen->contentBox->currentIndex(), entry) << c.text;
    EXPECT_EQ(!screen->splitBox->isHidden(), c.split) << c.text;
    // Kinds 11 to 17 show statistics and need a league to take them from; the other kinds carry
    // -1.
    EXPECT_EQ(screen->table->statisticsLeague, c.kind >= 11 && c.kind <= 17 ? w.league->id : -1) << c.text;
    EXPECT_EQ(screen->table->topLevelItemCount(), 3) << c.text;
  }
  // The two goalie layouts: the short one at 5, the detailed one at 11.
  screen->TableContentSlot(5);
  EXPECT_EQ(screen->kind, 5);
  EXPECT_EQ(screen->idColumn, 12);
  screen->TableContentSlot(11);
  EXPECT_EQ(screen->kind, 10);
  EXPECT_EQ(screen->idColumn, 16);
  // Picking a separator is ignored, so kind 10 from the pick just before has to stay through all
  // four.
  for (const int separator : {3, 6, 12, 17}) {
    screen->TableContentSlot(separator);
    EXPECT_EQ(screen->kind, 10) << separator;
  }

  // Blind mode: three groups, the detailed ratings and two separators left out. A detailed
  // layout shown when it comes on gives way to "Info".
  g_CSim->BlindMode = true;
  screen->updateScreen();
  EXPECT_EQ(screen->kind, 0);
  EXPECT_EQ(screen->table->tableKind, 0);
  EXPECT_EQ(screen->contentBox->currentIndex(), 0);
  // Mental, physical, offensive, defensive and the detailed goalie ratings go, and two separators
  // with them: 21 - 5 - 2 = 14.
  EXPECT_EQ(screen->contentBox->count(), 14);
  const char* const blindTexts[] = {"Info",
                                    "Contract",
                                    "Health Status",
                                    "",
                                    "Skater Ratings",
                                    "Goalie Ratings",
                                    "",
                                    "Stats: Summary",
                                    "Stats: Offense",
                                    "Stats: Defense",
                                    "Stats: Penalties",
                                    "Stats: Time On Ice",
                                    "Goalie Stats",
                                    "Draft Info"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(screen->contentBox->itemText(i), QString::fromLatin1(blindTexts[i])) << i;
  // In the shorter list position 10 is "Stats: Penalties", kind 14. A position means something
  // only against the form of the list being shown.
  screen->TableContentSlot(10);
  EXPECT_EQ(screen->kind, 14);
  EXPECT_FALSE(screen->splitBox->isHidden());
  // The box position and the split value differ: position 1 selects split 5, and both are checked.
  screen->TableSplitSlot(1);
  EXPECT_EQ(screen->split, 5);
  EXPECT_EQ(screen->table->statisticsSplit, 5);
  EXPECT_EQ(screen->splitBox->currentIndex(), 1);
}

TEST_F(ActiveScoutingScreenTest, TheRowMenuOffersOneOfferAndTheShortlist) {
  // With a tryout contract already in hand the free agent gets no offer entry, which leaves the
  // shortlist entry alone in his menu.
  w.freeAgent->AddTryoutContract(w.club->id);
  ASSERT_TRUE(w.freeAgent->HasTryoutContract());
  Open();
  EXPECT_EQ(MenuFor(w.rivalPlayer), (QStringList{QStringLiteral("Trade Offer"), QStringLiteral("Add To Shortlist")}));
  EXPECT_EQ(g_SelectedPlayer, w.rivalPlayer->id);
  EXPECT_EQ(MenuFor(w.freeAgent), QStringList{QStringLiteral("Add To Shortlist")});

  // Adding refreshes the page; the next menu offers the removal, which undoes it.
  MenuFor(w.rivalPlayer);
  // Acts on the menu built on the line above; the trigger runs the same slot as a user's click and
  // refreshes the page.
  Entry(QStringLiteral("Add To Shortlist"))->trigger();
  EXPECT_TRUE(w.manager->IsOnShortList(w.rivalPlayer->id));
  EXPECT_EQ(MenuFor(w.rivalPlayer).last(), QStringLiteral("Remove From Shortlist"));
  Entry(QStringLiteral("Remove From Shortlist"))->trigger();
  EXPECT_FALSE(w.manager->IsOnShortList(w.rivalPlayer->id));
  // The refreshes after adding and removing must not lose or repeat rows.
  EXPECT_EQ(screen->table->topLevelItemCount(), 3);

  // A head coach only, or another team's page: the shortlist alone.
  w.manager->role = kRoleHeadCoach;
  EXPECT_EQ(MenuFor(w.rivalPlayer), QStringList{QStringLiteral("Add To Shortlist")});
  // Put back before the next case, so that the empty menu there is due to the missing manager and
  // not to his role.
  w.manager->role = kRoleGeneralManager;

  // Without a manager record there is no menu.
  g_CurrentManager = kNoManager;
  // Empty, and not the "no row" marker: the player is still listed, but his row offers nothing.
  EXPECT_TRUE(MenuFor(w.rivalPlayer).isEmpty());
}

// The second click must find the offer made by the first and select it again, since a new record
// each time would fill g_TradeOfferList with duplicates. The trade screen still opens on both
// clicks.
TEST_F(ActiveScoutingScreenTest, TwoTradeOfferClicksLeaveOneOffer) {
  Open();
  MenuFor(w.rivalPlayer);
  Entry(QStringLiteral("Trade Offer"))->trigger();
  ASSERT_EQ(g_TradeOfferList.size(), 1);
  // A position in g_TradeOfferList, kept to show that the second click selects the same record.
  const int first = g_SelectedTradeOffer;
  MenuFor(w.rivalPlayer);
  Entry(QStringLiteral("Trade Offer"))->trigger();
  EXPECT_EQ(g_TradeOfferList.size(), 1);
  EXPECT_EQ(g_SelectedTradeOffer, first);
  EXPECT_EQ(tradeScreens, 2);
  const CTradeOffer* offer = g_TradeOfferList.at(first);
  EXPECT_EQ(offer->teamOne, w.club->id);
  EXPECT_EQ(offer->teamTwo, w.rival->id);
  EXPECT_EQ(offer->player, w.rivalPlayer->id);
  // One entry after two clicks: reusing the offer must not add the player a second time.
  EXPECT_EQ(offer->playersTwo, QList<qint32>{w.rivalPlayer->id});
  EXPECT_TRUE(messages.isEmpty());
  // The selection is a global position in the offer list and would mean nothing in a later test's
  // world.
  g_SelectedTradeOffer = -1;
}

// The slots are called without the menu, which might not have offered these actions at all. Each
// slot therefore has to check the player and the manager itself, and either send one message or
// open one screen. Messages pile up over the whole test, so the counts below are running totals.
TEST_F(ActiveScoutingScreenTest, TheOfferSlotsRefuseWithAReasonAndMakeNothing) {
  Open();
  // Nobody holds the far player's rights in the manager's league: no record, a refusal.
  g_SelectedPlayer = w.farPlayer->id;
  screen->openTradeOfferSlot();
  EXPECT_TRUE(g_TradeOfferList.isEmpty());
  EXPECT_EQ(tradeScreens, 0);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.last(), QStringLiteral("There is no team to make this offer to."));

  // The computer handles transactions: the contract offer says so before any other test.
  w.manager->controlFlags[kTransactionsArea] = false;
  g_SelectedPlayer = w.freeAgent->id;
  screen->openOfferContractSlot();
  EXPECT_EQ(messages.last(), QStringLiteral("Manage Transactions is set to AI!"));
  w.manager->controlFlags[kTransactionsArea] = true;
  // The same player with the setting reversed: the contract screen opens and the message count
  // stays at 2, so the setting alone caused the refusal.
  screen->openOfferContractSlot();
  EXPECT_EQ(contractScreens, 1);
  EXPECT_EQ(messages.size(), 2);

  // A player under contract elsewhere: the team's own refusal text, escaped for the dialog.
  g_SelectedPlayer = w.rivalPlayer->id;
  screen->openOfferContractSlot();
  ASSERT_EQ(messages.size(), 3);
  // Compared with the club's own answer, so the test follows that text if its wording changes.
  EXPECT_EQ(messages.last(), w.club->GetContractOfferRefusalText(w.rivalPlayer).toHtmlEscaped());
  EXPECT_EQ(contractScreens, 1);

  // Without the manager's team the offers do nothing.
  w.manager->team = -1;
  screen->openTransferSlot();
  screen->openTradeOfferSlot();
  // Still the three messages from before: without a team both slots return silently and give no
  // reason.
  EXPECT_EQ(messages.size(), 3);
  EXPECT_TRUE(g_TradeOfferList.isEmpty());
}

TEST_F(ActiveScoutingScreenTest, AForeignerOverTheLimitIsRefusedAContractAndATransferButNotATrade) {
  CState* state = world.AddState(w.nation->index, QStringLiteral("Menu State"), QStringLiteral("MS"), 1000);
  // Nationality is judged against places, so the club gets a city in a state of w.nation and the
  // league gets the same nation. Two players are then moved abroad, and a limit of 0 leaves no
  // room for either.
  w.club->city = world.AddCity(state->id, QStringLiteral("Menu City"), 1000)->id;
  w.league->nationIndex = static_cast<quint16>(w.nation->index);
  const CNation* abroad = world.AddNation(QStringLiteral("Abroad"), QStringLiteral("ABR"), 1000);
  w.freeAgent->nationality = w.rivalPlayer->nationality = static_cast<quint16>(abroad->index);
  w.rules->maxForeignPlayers = 0;
  // Both conditions are asserted first; otherwise the refusals below could have another cause.
  ASSERT_TRUE(w.league->IsPlayerForeigner(w.freeAgent, w.club));
  ASSERT_FALSE(w.club->IsBelowForeignerLimit());
  Open();

  // The computer's transactions are named first, even for a foreigner over the limit.
  w.manager->controlFlags[kTransactionsArea] = false;
  g_SelectedPlayer = w.freeAgent->id;
  screen->openOfferContractSlot();
  w.manager->controlFlags[kTransactionsArea] = true;
  screen->openOfferContractSlot();
  g_SelectedPlayer = w.rivalPlayer->id;
  screen->openTransferSlot();
  // The order is the point: the contract offer under AI control, the contract offer under the
  // manager's control, then the transfer. The first line shows that the control setting is tested
  // before the foreigner limit.
  EXPECT_EQ(messages, (QStringList{QStringLiteral("Manage Transactions is set to AI!"),
                                   QStringLiteral("Too many Foreigners on the Active Roster."),
                                   QStringLiteral("Too many Foreigners on the Active Roster.")}));
  EXPECT_EQ(contractScreens, 0);
  EXPECT_TRUE(g_TradeOfferList.isEmpty());
  // The player whose transfer was just refused can still be traded for, so the limit must not be
  // tested on this path.
  screen->openTradeOfferSlot();
  EXPECT_EQ(tradeScreens, 1);
  EXPECT_EQ(g_TradeOfferList.size(), 1);
  g_SelectedTradeOffer = -1;
}

TEST_F(ActiveScoutingScreenTest, TheProfileClickKeepsTheTablesOrderForTheArrows) {
  Open();
  // Sort so that the table's order is not the scout's.
  const QList<CPlayer*> scoutOrder = w.busyScout->scoutedPlayers;
  // Which column changes the order depends on the players' values, so columns are tried until one
  // does. The assertion after the loop stops the test if none did, because equal orders would
  // prove nothing.
  for (int column = 1; column < screen->table->columnCount() && screen->table->players == scoutOrder; ++column) {
    screen->header->setSortIndicator(column, Qt::DescendingOrder);
    screen->table->customSortByColumn(column);
  }
  ASSERT_NE(screen->table->players, scoutOrder);
  // Copied before the click, so the browse list is compared with the order the user saw.
  const QList<CPlayer*> tableOrder = screen->table->players;
  QTreeWidgetItem* item = screen->table->topLevelItem(1);
  screen->table->setCurrentItem(item);
  screen->OpenPlayerSlot(item, 0);
  EXPECT_EQ(profiles, 1);
  // Row 1 must give the second player in the sorted order, not the second in the scout's list.
  EXPECT_EQ(g_SelectedPlayer, tableOrder.at(1)->id);
  EXPECT_EQ(g_PlayerBrowseList, tableOrder);
  EXPECT_EQ(screen->row, 1);
  // A click with no row is ignored, so the profile count stays at 1.
  screen->OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(profiles, 1);
}

TEST_F(ActiveScoutingScreenTest, TheHistoryKeepsTheViewAndAScoutWhoLeftGivesWayToTheFirst) {
  {
    Open();
    screen->TableContentSlot(screen->contentBox->findText(QStringLiteral("Stats: Defense")));
    screen->TableSplitSlot(1);
    screen->changeScoutSlot(1);
    // Leaving the screen is what puts its final view in the history; the content, split and scout
    // chosen above must all be in that entry.
    delete screen;
  }
  ASSERT_GE(g_HistoryTop, 1);
  // g_HistoryTop is one past the newest entry. The entry is copied, so the two screens built from
  // it below start from the same values.
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, int(ActiveScoutingScreen::kScreenId));
  ASSERT_EQ(entry.params.size(), 11);
  // Parameter 4 holds the content kind, 13 for "Stats: Defense", parameter 6 the split value and
  // parameter 10 the scout's id. The restoring constructor relies on these positions.
  EXPECT_EQ(entry.params.at(4).toInt(), 13);
  EXPECT_EQ(entry.params.at(6).toInt(), 5);
  EXPECT_EQ(entry.params.at(10).toInt(), w.scout->id);

  g_PlayerFilter.positions[3] = false;  // the history keeps the filter
  // Built from a history entry, the screen leaves the player filter alone, whereas the plain
  // constructor resets it to the defaults.
  ActiveScoutingScreen back(entry, shell.manager);
  EXPECT_EQ(back.kind, 13);
  EXPECT_EQ(back.split, 5);
  EXPECT_EQ(back.scout, w.scout->id);
  EXPECT_FALSE(g_PlayerFilter.positions[3]);
  ResetPlayerFilter();

  // The scout has gone to the rival: the page shows the first scout listed, and his players.
  w.scout->team = w.rival->id;
  ActiveScoutingScreen moved(entry, shell.manager);
  // The stored id still names a living scout, but he is not on this team, so it cannot be used as
  // it stands. The page falls back to position 0, and the three rows show that the table follows
  // the box.
  EXPECT_EQ(moved.scout, w.busyScout->id);
  EXPECT_EQ(moved.scoutBox->currentIndex(), 0);
  EXPECT_EQ(moved.table->topLevelItemCount(), 3);
}

TEST_F(ActiveScoutingScreenTest, AScoutsReportRefreshesThePage) {
  Open();
  StandaloneRefresh refresh;
  // The event carries ids alone, so the scout's list must hold the fourth player before the
  // refresh reads it.
  w.busyScout->scoutedPlayers.append(w.healthy);
  EmitWorldEvent(ScoutsReported{w.club->id, {w.busyScout->id}, {w.healthy->id}});
  // The event marks the page as out of date and Flush carries out the update; the row count then
  // goes from 3 to 4.
  EXPECT_TRUE(refresh.Flush(*screen));
  EXPECT_EQ(screen->table->topLevelItemCount(), 4);
}

TEST_F(ActiveScoutingScreenTest, TheShellOpensItOnAFullAndAnEmptyWorld) {
  shell.EnterGame();
  // Set after entering the game, so the page opens on this club whatever was selected before.
  g_SelectedTeam = w.club->id;
  shell.manager->openActiveScoutingScreen(false);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), ActiveScoutingScreen::kScreenId);
  auto* open = qobject_cast<ActiveScoutingScreen*>(shell.manager->currentScreen.data());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->table->topLevelItemCount(), 3);
  // A refusal reaches the long message dialog with its text.
  g_SelectedPlayer = w.farPlayer->id;
  open->openTradeOfferSlot();
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Attention!"));
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("There is no team to make this offer to."));

  // No team and no manager while the page is still open: the update must empty both lists instead
  // of using -1 as a position.
  g_SelectedTeam = -1;
  g_CurrentManager = kNoManager;
  open->updateScreen();
  EXPECT_EQ(open->scoutBox->count(), 0);
  EXPECT_EQ(open->table->topLevelItemCount(), 0);
  // No row, no player and no manager: each of these slots has to return without effect, and the
  // menu must stay empty.
  open->OpenPlayerSlot(nullptr, 1);
  g_SelectedPlayer = -1;
  open->openContextMenu();
  open->addToShortListSlot();
  open->openOfferContractSlot();
  EXPECT_TRUE(open->contextMenu->actions().isEmpty());
}

}  // namespace
