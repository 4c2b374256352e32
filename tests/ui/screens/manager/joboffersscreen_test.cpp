// The posts open to the human manager as rows, and what a click on a row offers him.
#include "ui/screens/manager/joboffersscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The job market: Low (requirement 31) with its post filled, Mid (31) and High (55) vacant and
// owned; the unemployed seeker has reputation 54.
class JobOffersScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    market = BuildJobMarketWorld(world);
    market.leagues[1]->prestige = 0.5;
    market.clubs[1]->jobOffered = true;
    market.clubs[2]->jobOffered = true;
    market.seeker->reputation = 54;
    g_CurrentManager = static_cast<quint16>(market.seeker->id);
  }
  void TearDown() override { ResetSelection(); }

  std::unique_ptr<JobOffersScreen> Open() { return std::make_unique<JobOffersScreen>(&window); }
  static QStringList Actions(const JobOffersScreen& screen) {
    QStringList texts;
    for (const QAction* action : screen.contextMenu->actions()) texts << action->text();
    return texts;
  }

  FixtureWorld world;
  JobMarketWorld market;
  QWidget window;
};

TEST_F(JobOffersScreenTest, ListsOnlyThePostsHisReputationReaches) {
  ASSERT_EQ(market.leagues[2]->GetRequiredManagerReputation(), 55);
  auto screen = Open();
  Table* table = screen->table;
  ASSERT_EQ(table->topLevelItemCount(), 1);
  const QTreeWidgetItem* row = table->topLevelItem(0);
  EXPECT_EQ(row->text(1), market.clubs[1]->GetFullName());
  EXPECT_EQ(row->text(3), QStringLiteral("Mid League"));
  EXPECT_EQ(row->text(4), market.clubs[1]->GetOwnerGoalText());
  EXPECT_EQ(row->data(JobOffersScreen::kTeamColumn, Qt::DisplayRole).toInt(), market.clubs[1]->id);
  EXPECT_TRUE(table->isColumnHidden(JobOffersScreen::kTeamColumn));
  EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("TEAM"));

  // No manager, or nothing open: the headers over an empty table.
  g_CurrentManager = kNoManager;
  screen->updateScreen();
  EXPECT_EQ(table->topLevelItemCount(), 0);
  EXPECT_EQ(table->headerItem()->text(4), QStringLiteral("OBJECTIVE"));
}

TEST_F(JobOffersScreenTest, ARightClickOffersTheApplicationAndTheLogoTheTeamsHome) {
  auto screen = Open();
  SignalLog apply(screen.get(), &JobOffersScreen::openApplyForJobDialog);
  SignalLog home(screen.get(), &JobOffersScreen::openTeamHomeScreen);
  QTreeWidgetItem* row = screen->table->topLevelItem(0);
  ASSERT_NE(row, nullptr);

  screen->OpenTeamSlot(row, 1);  // the right button
  EXPECT_EQ(g_SelectedTeam, market.clubs[1]->id);
  ASSERT_EQ(Actions(*screen), QStringList{QStringLiteral("Apply For Job")});
  screen->contextMenu->actions().first()->trigger();
  EXPECT_EQ(apply.count(), 1);
  screen->contextMenu->hide();

  g_SelectedTeam = market.clubs[0]->id;
  screen->OpenTeamSlot(row, 0);  // the left button
  EXPECT_EQ(g_SelectedTeam, market.clubs[1]->id);
  EXPECT_EQ(home.count(), 1);
  screen->OpenTeamSlot(nullptr, 1);
  EXPECT_EQ(apply.count(), 1);
}

TEST_F(JobOffersScreenTest, AnEmployedManagerGetsNoMenuAndACommissionerTakesTeamsOver) {
  market.seeker->team = market.clubs[0]->id;  // employed elsewhere; the Mid post stays listed
  auto screen = Open();
  ASSERT_EQ(screen->table->topLevelItemCount(), 1);
  screen->OpenTeamSlot(screen->table->topLevelItem(0), 1);
  EXPECT_TRUE(Actions(*screen).isEmpty());
  EXPECT_FALSE(screen->contextMenu->isVisible());

  // A commissioner sees every active team of a playable league, his own included.
  market.seeker->commissioner = true;
  screen->updateScreen();
  EXPECT_EQ(screen->table->topLevelItemCount(), 3);
  screen->OpenTeamSlot(screen->table->topLevelItem(0), 1);
  EXPECT_EQ(Actions(*screen), QStringList{QStringLiteral("Take Over Team")});
  screen->contextMenu->hide();

  // Out of commissioner mode, a menu left open takes nothing over.
  SignalLog apply(screen.get(), &JobOffersScreen::openApplyForJobDialog);
  market.seeker->commissioner = false;
  screen->take_over_slot();
  EXPECT_TRUE(apply.isEmpty());
  market.seeker->commissioner = true;
  screen->take_over_slot();
  EXPECT_EQ(apply.count(), 1);
}

}  // namespace
