/*
 * Checks the league statistics screen's pages, its sorting and its player actions, the last shared
 * in part with the league roster screen. Three fixtures supply the worlds: a small standard one
 * for layout and team pages, the shipped one for player tables, and one with players in chosen
 * situations for the actions. The tests call the slots directly, after setting globals such as the
 * current league and the selected player, which the slots read. Results are read from the tables,
 * the records and the logged signals, and from the history entry that a closed screen leaves for
 * Back.
 */
#include "ui/screens/league/leaguestatsscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_content_area.h"
#include "ui/screens/league/leagueplayeractions.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/leaderslabels.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "ui/widgets/tables/teamtable.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The content area of a 1280 x 768 window under the top bar, put back afterwards with the
// selection, the filter and the history.
class StatsArea {
 public:
  StatsArea() : m_width(g_ScreenWidth) {
    g_ScreenWidth = 1280;
    window.resize(1280, 768);
  }
  // The fixtures declare their area after the world, so this runs while the world's records still
  // exist.
  ~StatsArea() {
    g_ScreenWidth = m_width;
    ResetPlayerFilter();
    ResetSelection();
    ClearScreenHistory();
  }
  // A new screen opens on page 0; another page is set in the field and drawn by updateScreen. The
  // window is never shown here, which is why the tests ask isVisibleTo: it tells whether a widget
  // would appear if the screen did.
  std::unique_ptr<LeagueStatsScreen> Open(quint16 page) {
    auto screen = std::make_unique<LeagueStatsScreen>(&window);
    if (page != 0) {
      screen->view = page;
      screen->updateScreen();
    }
    return screen;
  }
  ScopedContentArea content{1280, 768 - kUpperAreaHeight};
  QWidget window;

 private:
  quint16 m_width;
};

class LeagueStatsTest : public ::testing::Test {
 protected:
  LeagueStatsTest() {
    w = world.BuildStandardWorld();
    g_CurrentLeague = quint16(w.leagues.north->id);
  }
  FixtureWorld world;
  StandardWorld w;
  StatsArea area;
};

// Column 24 carries the team's id, read in the rows' order from top to bottom. A total row comes
// out as -1.
QList<int> TeamIds(const QTreeWidget& table) {
  QList<int> ids;
  for (int i = 0; i < table.topLevelItemCount(); ++i) ids << table.topLevelItem(i)->data(24, Qt::DisplayRole).toInt();
  return ids;
}

TEST_F(LeagueStatsTest, TheLeaderPagesLayTenBoxesInFiveColumns) {
  auto screen = area.Open(LeagueStatsScreen::kSkaterLeaders);
  ASSERT_EQ(screen->width(), 1280);
  // Columns start 254 apart, and a width of 249 leaves a gap of 5. The last box is 254 wide and
  // ends at 1021 + 254 = 1275, which leaves the same 5 at the right edge of 1280.
  const int xs[] = {5, 259, 513, 767, 1021};
  // For a height of 500 the rows would start at 5 and 255 with boxes 245 high: the first row ends
  // at 250, 5 above the second.
  const int rowTwo = screen->height() / 2 + 5;
  for (int page : {LeagueStatsScreen::kSkaterLeaders, LeagueStatsScreen::kGoalieLeaders}) {
    SCOPED_TRACE(page);
    screen->view = quint16(page);
    screen->updateScreen();
    LeagueLeadersLabel* const* shown = page == 0 ? screen->skaterBoxes : screen->goalieBoxes;
    LeagueLeadersLabel* const* hidden = page == 0 ? screen->goalieBoxes : screen->skaterBoxes;
    for (int i = 0; i < LeagueStatsScreen::kLeaderBoxes; ++i) {
      const QRect box = shown[i]->geometry();
      // Boxes run across and then down: box 7 is in column 7 % 5 = 2 at x 513, in the second row.
      EXPECT_EQ(box.x(), xs[i % 5]) << i;
      EXPECT_EQ(box.y(), i < 5 ? 5 : rowTwo) << i;
      EXPECT_EQ(box.width(), i % 5 == 4 ? 254 : 249) << i;
      EXPECT_EQ(box.height(), screen->height() / 2 - 5) << i;
      // Both sets are laid out on the same places whichever page is up, so changing the page only
      // swaps which set is visible.
      EXPECT_EQ(hidden[i]->geometry(), box) << i;
      EXPECT_TRUE(shown[i]->isVisibleTo(screen.get())) << i;
      EXPECT_FALSE(hidden[i]->isVisibleTo(screen.get())) << i;
    }
    EXPECT_FALSE(screen->playerPanel->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->teamPanel->isVisibleTo(screen.get()));
  }
  EXPECT_EQ(screen->skaterBoxes[2]->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), "POINTS");
  EXPECT_EQ(screen->goalieBoxes[4]->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), "GOALS AGAINST AVG.");
}

TEST_F(LeagueStatsTest, EveryPageOpensWithoutALeague) {
  // The pages are 0 to 4; 5 is one past them and must open without harm too.
  for (quint16 page = 0; page <= 5; ++page) {
    SCOPED_TRACE(page);
    g_CurrentLeague = kNoLeague;
    auto screen = area.Open(page);
    EXPECT_FALSE(screen->playerPanel->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->skaterBoxes[0]->isVisibleTo(screen.get()));
    // The screen opened without a league must also survive an update once there is one.
    g_CurrentLeague = quint16(w.leagues.north->id);
    screen->updateScreen();
  }
}

TEST_F(LeagueStatsTest, TeamPagesListTheLeaguesTeamsAndOpenTheirRosters) {
  auto screen = area.Open(LeagueStatsScreen::kTeamStats);
  EXPECT_TRUE(screen->teamTable->isVisibleTo(screen.get()));
  EXPECT_FALSE(screen->categoryBox->isVisibleTo(screen.get()));
  EXPECT_EQ(screen->conferenceBox->itemText(0), w.leagues.north->name);
  // The first entry stands for the whole league, followed by one for each conference.
  EXPECT_EQ(screen->conferenceBox->count(), 1 + w.leagues.north->CountConferences());
  EXPECT_EQ(screen->teamTableBox->count(), 2);
  QList<int> teams;
  for (const CTeam* team : g_TeamList)
    if (team && team->active && team->league == w.leagues.north->id) teams << team->id;
  QList<int> listed = TeamIds(*screen->teamTable);
  // The total row has to come off before the sort below, which would otherwise carry its -1 to the
  // front.
  EXPECT_EQ(listed.takeLast(), -1);  // the total row
  // The table has its own row order, while the expected ids follow the team list, so the shown ids
  // are sorted before comparing.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, teams);
  screen->TeamTableContentSlot(1);
  EXPECT_EQ(screen->teamTable->tableKind, 1);

  // The attendance page: the lowest home average first; a row opens that team's roster.
  screen->view = LeagueStatsScreen::kAttendance;
  screen->updateScreen();
  EXPECT_FALSE(screen->teamTable->isVisibleTo(screen.get()));
  Table* table = screen->attendanceTable;
  ASSERT_TRUE(table->isVisibleTo(screen.get()));
  // This table has a row for each team and no total row, so its count matches exactly.
  ASSERT_EQ(table->topLevelItemCount(), teams.size());
  EXPECT_EQ(table->headerItem()->text(6), QStringLiteral("Home Avg"));
  for (int i = 1; i < table->topLevelItemCount(); ++i) {
    const CTeam* before = GetTeamByIndex(table->topLevelItem(i - 1)->data(24, Qt::DisplayRole).toInt());
    const CTeam* after = GetTeamByIndex(table->topLevelItem(i)->data(24, Qt::DisplayRole).toInt());
    // Neighbouring rows are compared; teams with equal averages may stand in either order.
    EXPECT_LE(before->GetAverageAttendance(false, true), after->GetAverageAttendance(false, true));
  }
  const QTreeWidgetItem* row = table->topLevelItem(0);
  const CTeam* first = GetTeamByIndex(row->data(24, Qt::DisplayRole).toInt());
  EXPECT_EQ(row->text(2), first->GetFullName());
  EXPECT_EQ(row->text(3).toInt(), first->GetGamesPlayed());
  SignalLog roster(screen.get(), &LeagueStatsScreen::openRosterScreen);
  screen->OpenPlayerTableSlot(table->topLevelItem(0), 0);
  EXPECT_EQ(g_SelectedTeam, first->id);
  ASSERT_EQ(roster.count(), 1);
  EXPECT_EQ(roster.first(), (QVariantList{false, -1}));
  // A null row is ignored: no second signal goes out.
  screen->OpenPlayerTableSlot(nullptr, 0);
  EXPECT_EQ(roster.count(), 1);
}

// The player statistics of the shipped world a week into its next season.
class LeagueStatsShippedTest : public ::testing::Test {
 protected:
  // The world must be declared before the week that is built in it. The league is null if the
  // build failed, so it is guarded here and the test asserts the error text before going on.
  LeagueStatsShippedTest() : week(BuildShippedSeasonWeekWorld(world)) {
    if (week.league) g_CurrentLeague = quint16(week.league->id);
  }
  FixtureWorld world;
  ShippedSeasonWorld week;
  StatsArea area;
};

TEST_F(LeagueStatsShippedTest, OffenseSortsByItsColumnAndAHeaderClickSurvivesAProfileVisit) {
  ASSERT_TRUE(week.error.isEmpty()) << qPrintable(week.error);
  auto screen = area.Open(LeagueStatsScreen::kPlayerStats);
  EXPECT_EQ(screen->categoryBox->count(), 7);
  EXPECT_EQ(screen->categoryBox->itemText(1), QStringLiteral("Stats: Offense"));
  EXPECT_EQ(screen->seasonBox->count(), 3);
  EXPECT_TRUE(screen->filterButton->isVisibleTo(screen.get()));
  EXPECT_EQ(g_LastSortColumn, 6);  // the summary's column
  EXPECT_EQ(screen->idColumn, 19);
  ASSERT_GT(screen->playerTable->topLevelItemCount(), 100);
  EXPECT_EQ(screen->playerTable->topLevelItem(0)->text(0), QStringLiteral("1"));  // running numbers

  screen->TableContentSlot(1);
  // The table kind is 11 above the content's position in both cases tried here: 1 gives 12 and 6
  // gives 17.
  EXPECT_EQ(screen->playerTable->tableKind, 12);
  EXPECT_EQ(g_LastSortColumn, 3);
  EXPECT_EQ(screen->playerHeader->sortIndicatorSection(), 3);
  screen->TableContentSlot(6);
  EXPECT_EQ(screen->playerTable->tableKind, 17);
  // The column with the player's id moves with the content, 19 for the summary and 18 here, so
  // code that reads ids must go through idColumn.
  EXPECT_EQ(screen->idColumn, 18);
  EXPECT_EQ(g_LastSortColumn, 4);

  // A header click, then the profile of a row and Back.
  screen->TableContentSlot(0);
  // The indicator and the sort are two separate steps; together they leave the header and the rows
  // as a click would.
  screen->playerHeader->setSortIndicator(5, Qt::AscendingOrder);
  screen->playerTable->customSortByColumn(5);
  // The column's cells top to bottom (equal values may change places between sorts).
  const auto cells = [](const PlayerTable& table) {
    QStringList out;
    for (int i = 0; i < table.topLevelItemCount(); ++i) out << table.topLevelItem(i)->text(5);
    return out;
  };
  const QStringList sorted = cells(*screen->playerTable);
  // In a column of equal values the comparisons below would pass in any order, so the two ends
  // must differ.
  ASSERT_NE(sorted.first(), sorted.last());
  // A refresh rebuilds the table but must keep column 5 and not fall back to the summary's own
  // column 6.
  screen->updateScreen();
  EXPECT_EQ(g_LastSortColumn, 5);
  EXPECT_EQ(cells(*screen->playerTable), sorted);
  SignalLog profile(screen.get(), &LeagueStatsScreen::openPlayerInfoScreen);
  QTreeWidgetItem* row = screen->playerTable->topLevelItem(2);
  screen->OpenPlayerTableSlot(row, 0);
  EXPECT_EQ(g_SelectedPlayer, screen->playerTable->IndexOfItem(row));
  ASSERT_EQ(profile.count(), 1);
  EXPECT_EQ(profile.first(), (QVariantList{false, false, 0}));
  // Closing the screen writes its history entry. With the history emptied first, that entry is the
  // one at index 0.
  ClearScreenHistory();
  screen.reset();
  // With the global cleared, the 5 expected below can come only from the history entry.
  g_LastSortColumn = 0;  // the profile's own tables sort
  const CHistoryEntry entry = g_ScreenHistory[0];
  LeagueStatsScreen back(entry, &area.window);
  EXPECT_EQ(back.view, LeagueStatsScreen::kPlayerStats);
  EXPECT_EQ(back.statCategory, 0);
  EXPECT_EQ(g_LastSortColumn, 5);
  EXPECT_EQ(cells(*back.playerTable), sorted);

  // The playoffs of a season not yet at its playoffs list nobody.
  back.TableSplitSlot(1);
  // Split 1 is stored as season type 5, so the two numbers must not be mixed up.
  EXPECT_EQ(back.seasonType, 5);
  EXPECT_EQ(back.playerTable->topLevelItemCount(), 0);
}

// The player actions of the two league screens on the player menu world.
class LeaguePlayerActionsTest : public ::testing::Test {
 protected:
  // The actions depend on who is asking as well as on the player, so the manager is selected along
  // with the league.
  LeaguePlayerActionsTest() {
    w = BuildPlayerMenuWorld(world);
    g_CurrentLeague = quint16(w.league->id);
    g_CurrentManager = quint16(w.manager->id);
  }
  FixtureWorld world;
  PlayerMenuWorld w;
  StatsArea area;
};

TEST_F(LeaguePlayerActionsTest, ASecondTradeActionTakesUpTheOpenOffer) {
  auto screen = area.Open(LeagueStatsScreen::kPlayerStats);
  SignalLog opened(screen.get(), &LeagueStatsScreen::openTradeOfferScreen);
  g_SelectedPlayer = w.rivalPlayer->id;
  screen->openTradeOfferSlot();
  ASSERT_EQ(opened.count(), 1);
  const int offer = g_SelectedTradeOffer;
  ASSERT_GE(offer, 0);
  const int offers = g_TradeOfferList.size();
  // Cleared before each repeat, so the offer's index can return only if the action finds the open
  // offer and selects it.
  g_SelectedTradeOffer = -1;
  screen->openTradeOfferSlot();
  EXPECT_EQ(g_SelectedTradeOffer, offer);
  // An unchanged list size shows that the open offer was taken up and no second one was added
  // beside it.
  EXPECT_EQ(g_TradeOfferList.size(), offers);
  // The transfer action for him takes up the same offer; the roster screen's too.
  g_SelectedTradeOffer = -1;
  screen->openTransferSlot();
  EXPECT_EQ(g_SelectedTradeOffer, offer);
  LeagueRosterScreen roster(&area.window, kListTradingBlock);
  SignalLog rosterOpened(&roster, &LeagueRosterScreen::openTradeOfferScreen);
  g_SelectedTradeOffer = -1;
  roster.openTradeOfferSlot();
  EXPECT_EQ(g_SelectedTradeOffer, offer);
  EXPECT_EQ(rosterOpened.count(), 1);
  EXPECT_EQ(g_TradeOfferList.size(), offers);

  // No team can receive an offer for a free agent's missing rights: a message, no offer.
  SignalLog message(screen.get(), &LeagueStatsScreen::openMessageDialog);
  g_SelectedPlayer = w.freeAgent->id;
  g_SelectedTradeOffer = -1;
  screen->openTradeOfferSlot();
  EXPECT_EQ(g_SelectedTradeOffer, -1);
  EXPECT_EQ(message.count(), 1);
}

TEST_F(LeaguePlayerActionsTest, AClaimWithFullSlotsIsReportedAsFailed) {
  LeagueRosterScreen roster(&area.window, kListWaivers);
  SignalLog message(&roster, &LeagueRosterScreen::openMessageDialog);
  g_SelectedPlayer = w.waived->id;
  // A claim slot holds a player's id, or -1 when free. Another player's id in all of them leaves
  // no room for the waived one.
  w.club->waiverClaims.fill(w.farPlayer->id);
  // A copy by value, so a slot overwritten by the refused claim would show up in the comparison.
  const QVector<qint32> full = w.club->waiverClaims;
  roster.OpenWaiverPickSlot();
  EXPECT_EQ(w.club->waiverClaims, full);
  ASSERT_EQ(message.count(), 1);
  // The wording of the refusal is left open; it must just not be the text of a successful claim.
  EXPECT_NE(message.first().at(1).toString(), QStringLiteral("%1 claimed!").arg(w.waived->GetFullName()));

  w.club->waiverClaims.fill(-1);
  roster.OpenWaiverPickSlot();
  ASSERT_EQ(message.count(), 2);
  EXPECT_EQ(message.at(1), (QVariantList{"Waiver!", QStringLiteral("%1 claimed!").arg(w.waived->GetFullName()), "Ok",
                                         QString(), QString()}));
  EXPECT_EQ(w.club->CountWaiverClaims(), 1);
  roster.OpenWaiverPickSlot();  // a second claim on him
  // The repeated claim takes no second slot, yet the manager still gets a message about it.
  EXPECT_EQ(w.club->CountWaiverClaims(), 1);
  EXPECT_EQ(message.count(), 3);
}

TEST_F(LeaguePlayerActionsTest, TheStatsActionsChangeThePlayerAndTheScoutsList) {
  auto screen = area.Open(LeagueStatsScreen::kSkaterLeaders);
  g_SelectedPlayer = w.healthy->id;
  // The menu slots read the choice from the action's data, so one action serves for position,
  // training focus and scout by changing its data before each call.
  QAction action(nullptr);
  action.setData(kPositionLeftWing);
  screen->ChangePos(&action);
  EXPECT_EQ(w.healthy->position, kPositionLeftWing);
  action.setData(9);
  screen->AssignPrimaryTraining(&action);
  EXPECT_EQ(w.healthy->primaryTrainingFocus, 9);

  // The captain made first alternate leaves the captaincy empty.
  g_SelectedPlayer = w.captain->id;
  screen->AppointAssistantOneSlot();
  EXPECT_EQ(w.club->captain, -1);
  EXPECT_EQ(w.club->alternateCaptain1, w.captain->id);

  // A free scout gets the plain job with the player on his list.
  w.scout->ClearScoutingAssignment();
  g_SelectedPlayer = w.rivalPlayer->id;
  action.setData(w.scout->id);
  screen->AssignScout(&action);
  // The assignment was cleared above, so the count of 1 and the one-player list come from this
  // call alone.
  EXPECT_EQ(w.scout->assignmentCount, 1);
  EXPECT_EQ(w.scout->scoutingTargets, QList<CPlayer*>{w.rivalPlayer});

  SignalLog dialog(screen.get(), &LeagueStatsScreen::openRosterLimitDialog);
  screen->PlaceOnTradeList();
  screen->RemoveFromTradeList();
  EXPECT_EQ(dialog.count(), 2);
  // Placing and removing raise the same dialog signal and differ in the first argument: 8 places
  // him, 9 removes him.
  EXPECT_EQ(dialog.first(), (QVariantList{8, -1}));
  EXPECT_EQ(dialog.at(1), (QVariantList{9, -1}));
}

TEST_F(LeaguePlayerActionsTest, TheStatsOwnMenuByThePlayersSituation) {
  LeaguePlayerActions actions(nullptr);
  // One menu is used for all three cases. Each fill must first drop the earlier entries, or the
  // lists compared below would still begin with the goalie's.
  QMenu menu;
  const auto texts = [&menu] {
    QStringList out;
    for (const QAction* a : menu.actions()) out << a->text();
    return out;
  };
  // His own player with two seasons left: the trading block and the shortlist only.
  g_SelectedPlayer = w.goalie->id;
  ASSERT_TRUE(actions.FillStatsMenu(menu));
  EXPECT_EQ(texts(), (QStringList{"Place On Trade Block", "Add To Shortlist"}));
  // Another club's player: the scouts, the shortlist and the trade.
  g_SelectedPlayer = w.rivalPlayer->id;
  ASSERT_TRUE(actions.FillStatsMenu(menu));
  // Only the first two entries are compared; the trade entries after them are not pinned down
  // here.
  EXPECT_EQ(texts().mid(0, 2), (QStringList{"Assign Scout", "Add To Shortlist"}));
  g_CurrentManager = kNoManager;
  // Without a manager there is nobody to act for: the call returns false, and the entries left
  // from the rival's menu are cleared as well.
  EXPECT_FALSE(actions.FillStatsMenu(menu));
  EXPECT_TRUE(menu.isEmpty());
}

}  // namespace
