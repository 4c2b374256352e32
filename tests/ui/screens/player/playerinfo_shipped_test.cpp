// The profile's statistics and history pages on the played shipped season, through the screen
// manager.
#include <gtest/gtest.h>

#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradehistory.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"

namespace {

// The played season opened in a shell; `Show` opens a profile page through the screen manager.
class PlayerInfoSeason : public ::testing::Test {
 protected:
  // A fatal assertion here makes gtest skip the test body, so no test runs on a season that failed
  // to build, and the message prints the season's own error.
  void SetUp() override {
    ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
    shell.manager->show();
    shell.EnterGame();
  }
  // Selects by id through g_SelectedPlayer, which must be set before the manager opens the page.
  // The deferred deletes are then run so that a screen the manager has replaced is gone before the
  // caller looks. The result is null when the current screen is not a profile, and a pointer from
  // an earlier call should be fetched again after each Show.
  PlayerInfoScreen* Show(const CPlayer* player, bool retired, int page) {
    g_SelectedPlayer = player->id;
    shell.manager->openPlayerInfoScreen(false, retired, page);
    RunDeferredDeletes();
    return Current();
  }
  PlayerInfoScreen* Current() const { return qobject_cast<PlayerInfoScreen*>(shell.manager->currentScreen.data()); }

  // The order of these members matters: `season` is built from `world`, so `world` has to be
  // declared first. Destruction runs the other way, with the shell and its screens going before
  // the world they display.
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ShellHarness shell;
};

// The skater of the list with the most season lines; a retired player with lines.
const CPlayer* Veteran() {
  const CPlayer* best = nullptr;
  // The comparison is strict, so on a tie the earlier player in the list stays. Players whose team
  // index names no team are passed over, and null comes back when nobody qualifies.
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->IsSkater() && GetTeamByIndex(p->GetTeamIndex()) &&
        (!best || p->skaterSeasonLines.size() > best->skaterSeasonLines.size()))
      best = p;
  return best;
}

// A skater of a club other than `other`'s retired into the retired list with his lines.
const CPlayer* RetireAnother(const CPlayer* other) {
  // Both outcomes return from inside the loop, so it never steps on through g_PlayerList after the
  // move. Asking for more than 3 lines leaves enough career rows for the test that opens his page.
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p != other && p->IsSkater() && p->skaterSeasonLines.size() > 3 && GetTeamByIndex(p->GetTeamIndex())) {
      p->Retire();
      p->MoveToRetiredList(nullptr, true);
      // The moved player is taken from the end of the retired list, not through `p`, which is not
      // touched again after the move.
      const CPlayer* moved = g_RetiredPlayerList.isEmpty() ? nullptr : g_RetiredPlayerList.last();
      return moved && !moved->skaterSeasonLines.isEmpty() ? moved : nullptr;
    }
  return nullptr;
}

TEST_F(PlayerInfoSeason, PagesFillForACurrentAndARetiredPlayer) {
  const CPlayer* veteran = Veteran();
  // The veteran is chosen first and handed in as the one to leave alone, so the two pages show
  // different players.
  const CPlayer* retired = RetireAnother(veteran);
  ASSERT_NE(veteran, nullptr);
  ASSERT_NE(retired, nullptr);
  // The flag does double duty: it is passed to the manager as `retired` and it flips the
  // expectations below.
  for (const auto& [player, fromRetired] : {std::make_pair(veteran, false), std::make_pair(retired, true)}) {
    SCOPED_TRACE(player->GetFullName().toStdString());
    PlayerInfoScreen* screen = Show(player, fromRetired, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->boxes[PlayerInfoScreen::kMentalBox]->isVisibleTo(screen));
    EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("Rating_Aggression"))->text().isEmpty());
    screen = Show(player, fromRetired, 2);
    EXPECT_TRUE(screen->boxes[PlayerInfoScreen::kReportInfoBox]->isVisibleTo(screen));
    EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("_ReportInfo"))->text().isEmpty());
    screen = Show(player, fromRetired, 3);
    EXPECT_TRUE(screen->boxes[PlayerInfoScreen::kContractDetailsBox]->isVisibleTo(screen));
    // Comparing with the flag checks both directions at once: a current player must have a
    // contract type and rows in the second contract table, a retired one must have neither.
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("BoxRowContent_Type"))->text().isEmpty(), fromRetired);
    EXPECT_EQ(screen->contractTables[1]->topLevelItemCount() > 0, !fromRetired);
    screen = Show(player, fromRetired, 4);
    for (const Table* table : screen->seasonTables) EXPECT_EQ(table->topLevelItemCount(), 3);
    screen = Show(player, fromRetired, 5);
    EXPECT_EQ(screen->shownPlayer, player);
    EXPECT_TRUE(screen->boxes[PlayerInfoScreen::kCareerBox]->isVisibleTo(screen));
    EXPECT_GT(screen->careerTable->topLevelItemCount(), 2);
    screen = Show(player, fromRetired, 6);
    EXPECT_TRUE(screen->boxes[PlayerInfoScreen::kHistoryBox]->isVisibleTo(screen));
    EXPECT_TRUE(screen->historyTables[1]->isVisibleTo(screen));
    screen = Show(player, fromRetired, 7);
    EXPECT_TRUE(screen->boxes[PlayerInfoScreen::kGameLogBox]->isVisibleTo(screen));
    // A current player must have game rows. For a retired one the table has to agree with his
    // data: rows if he has game lines, none if he has not.
    EXPECT_EQ(screen->gameLogTable->topLevelItemCount() > 0, !fromRetired || !player->skaterGameLines.isEmpty());
  }
  // Nobody selected: no page shows anything.
  g_SelectedPlayer = -1;
  shell.manager->openPlayerInfoScreen(false, false, 6);
  RunDeferredDeletes();
  ASSERT_NE(Current(), nullptr);
  // isHidden reads each box's own flag, so the check does not depend on whether the window around
  // it is showing.
  for (const BackgroundLabel* box : Current()->boxes) EXPECT_TRUE(box->isHidden());
}

TEST_F(PlayerInfoSeason, ATradedPlayersHistoryTellsTheDealAndBackKeepsTheView) {
  const CTradeHistoryEntry* deal = nullptr;
  const CPlayer* traded = nullptr;
  // The first id in a deal's `playersOne` that still resolves to a player wins, and `!traded`
  // keeps later matches from replacing it. Both pointers are set together, so the assertion on
  // `traded` also covers the use of `deal`.
  for (const CTradeHistoryEntry* entry : qAsConst(g_TradeHistoryList))
    for (qint32 id : entry->playersOne)
      if (!traded && GetPlayerByIndex(id)) {
        deal = entry;
        traded = GetPlayerByIndex(id);
      }
  ASSERT_NE(traded, nullptr) << "a season without a trade";
  PlayerInfoScreen* screen = Show(traded, false, 6);
  ASSERT_NE(screen, nullptr);
  const Table* complete = screen->historyTables[1];
  QStringList sentences;
  // The sentences are label widgets placed in column 1, not item text, so they are read through
  // itemWidget. Rows without a label there are skipped.
  for (int r = 0; r < complete->topLevelItemCount(); ++r)
    if (auto* label = qobject_cast<QLabel*>(complete->itemWidget(complete->topLevelItem(r), 1)))
      sentences << label->text();
  EXPECT_TRUE(sentences.contains(deal->GetHtmlDescription())) << qPrintable(sentences.join(QStringLiteral("\n")));

  // The chosen view survives another screen and Back, then Next.
  screen->historyViewSelector->setCurrentIndex(2);
  screen->TableSetSlotHistory(2);
  shell.manager->openHomeScreen(false);
  RunDeferredDeletes();
  // Goes back until a profile is current, with at most four steps so that a broken history ends in
  // a failed assertion and not an endless loop.
  for (int step = 0; step < 4 && !Current(); ++step) {
    shell.bar->BackSlot();
    RunDeferredDeletes();
  }
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->shownPlayer, traded);
  EXPECT_EQ(Current()->historyView, 2);
  EXPECT_EQ(Current()->historyViewSelector->currentText(), QStringLiteral("Awards"));
  // Leaves the profile once more and returns with Next. Current() is asked again afterwards,
  // because the earlier screen may have been replaced.
  shell.bar->BackSlot();
  RunDeferredDeletes();
  shell.bar->NextSlot();
  RunDeferredDeletes();
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->historyView, 2);
  EXPECT_EQ(Current()->historyViewSelector->currentText(), QStringLiteral("Awards"));
}

}  // namespace
