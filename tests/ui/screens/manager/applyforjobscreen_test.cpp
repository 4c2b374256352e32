// The owner's offer page: the offer fixed on the first fill and kept, the team's money, the
// escaped links, a team without owner, and taking the offer from ACTION.
#include "ui/screens/manager/applyforjobscreen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The seeker, unemployed, looks at the offer of the low club's owner.
class ApplyForJobScreenTest : public ::testing::Test {
 protected:
  // The manager and team are selected after EnterGame, so they are the values in force when a test
  // opens the page.
  void SetUp() override {
    w = BuildJobPostWorld(world);
    shell.EnterGame();
    g_CurrentManager = static_cast<quint16>(w.market.seeker->id);
    g_SelectedTeam = w.club->id;
  }
  void TearDown() override { ResetSelection(); }

  // Goes through the shell as the game does and lets the previous page be destroyed. Returns null
  // when some other page ended up in front.
  ApplyForJobScreen* Open() {
    shell.manager->openApplyForJobScreen(false);
    RunDeferredDeletes();
    return qobject_cast<ApplyForJobScreen*>(shell.manager->currentScreen.data());
  }
  // A label that doesn't exist gives "<missing>", which can't be mistaken for an empty one.
  QString Text(const char* name) const {
    auto* label = shell.manager->currentScreen->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
  }

  // Members are destroyed in reverse order, so the shell and its pages go before the world they
  // show.
  FixtureWorld world;
  JobPostWorld w;
  ShellHarness shell;
};

TEST_F(ApplyForJobScreenTest, TheFirstFillFixesTheOfferAndAReopeningShowsIt) {
  // The seed makes the owner's draws repeatable. The offer is read from his record, where the
  // first fill puts it: a salary above 0, 2 to 4 years and at least 3 answers.
  RandSeedValue(3);
  ASSERT_NE(Open(), nullptr);
  const qint32 salary = w.owner->offeredSalary;
  const quint16 length = w.owner->offeredLength;
  const quint16 patience = w.owner->answersLeft;
  ASSERT_GT(salary, 0);
  EXPECT_GE(length, 2);
  EXPECT_LE(length, 4);
  EXPECT_GE(patience, 3);
  const QString reply = Text("clip_content_background");
  EXPECT_TRUE(reply.startsWith(QStringLiteral("Thank you very much for your interest in the job.")));
  EXPECT_TRUE(reply.contains(ConvertMoneyToString(salary)));
  EXPECT_EQ(Text("_League"), QStringLiteral("Low League"));
  EXPECT_EQ(Text("SalaryCap"), QStringLiteral("No Salary Cap"));
  EXPECT_EQ(Text("SalaryCapSpare"), QStringLiteral("-"));

  // Leaving for the home page destroys the offer page, so the next Open builds a new one.
  shell.manager->openHomeScreen(false);
  RunDeferredDeletes();
  // Another seed: an offer drawn again would most likely differ, so equal values show that the
  // stored one is used.
  RandSeedValue(99);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(w.owner->offeredSalary, salary);
  EXPECT_EQ(w.owner->offeredLength, length);
  EXPECT_EQ(w.owner->answersLeft, patience);
  EXPECT_EQ(Text("clip_content_background"), reply);
}

TEST_F(ApplyForJobScreenTest, AcceptOfferGivesHimBothPostsAndOpensTheHome) {
  ASSERT_NE(Open(), nullptr);
  // Sent from the top bar, so the connection from there to the open page is tested too, not just
  // the page's slot.
  emit shell.bar->acceptJobOffer();
  RunDeferredDeletes();
  CPersonal* seeker = w.market.seeker;
  // Both sides of the link must agree: the seeker's team names the club, and the club names him as
  // general manager and head coach. The two men he replaces lose their team.
  EXPECT_EQ(seeker->team, w.club->id);
  EXPECT_EQ(w.club->generalManager, seeker->id);
  EXPECT_EQ(w.club->headCoach, seeker->id);
  EXPECT_EQ(w.gm->team, -1);
  EXPECT_EQ(w.gm->salary, 0);  // let go with pay and contract ended
  EXPECT_EQ(w.coach->team, -1);
  EXPECT_EQ(w.owner->offeredSalary, 0);  // the talks are closed
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
}

TEST_F(ApplyForJobScreenTest, MoneyRemainingAndLinks) {
  CLeagueRules* rules = world.AddRules();
  // The rules reach the page through the league's index, so they have to be attached before it
  // opens.
  w.market.leagues[0]->rulesIndex = rules->id;
  CPlayer* player = w.clubPlayers.first();
  world.AddContract(player, w.club->id, CContract::kCurrent, {750000});
  rules->salaryCap = 750000;  // exactly the active payroll: nothing left, still in the green
  w.club->name = QStringLiteral("Low <b>Club</b>");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ApplyForJobScreen::ActiveRosterPayroll(w.club->id), 750000);
  // 750000 - 750000 = 0 is shown as an amount, unlike the "-" of a league without a cap.
  EXPECT_EQ(Text("SalaryCapSpare"), ConvertMoneyToString(0));
  auto* spare = shell.manager->currentScreen->findChild<QLabel*>(QStringLiteral("SalaryCapSpare"));
  EXPECT_TRUE(spare->styleSheet().contains(QStringLiteral("green")));
  EXPECT_TRUE(Text("_Team").contains(QStringLiteral("Low &lt;b&gt;Club&lt;/b&gt;")));
  EXPECT_FALSE(Text("_Team").contains(QStringLiteral("<b>")));
  EXPECT_TRUE(Text("_Teamowner").startsWith(QStringLiteral("<a href=")));

  // 700000 - 750000 = -50000, below zero, so the colour changes to red. updateScreen fills the
  // same label again, which is why `spare` can still be used.
  rules->salaryCap = 700000;
  shell.manager->currentScreen->updateScreen();
  EXPECT_TRUE(spare->styleSheet().contains(QStringLiteral("red")));
}

// A team without an owner has no offer to show or to take: the page says so.
TEST_F(ApplyForJobScreenTest, WithoutAnOwnerThereIsNoOfferToTake) {
  // The owner is taken away before the page opens, so its first fill already finds none.
  w.owner->team = -1;
  ApplyForJobScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text("_Teamowner"), QStringLiteral("-"));
  EXPECT_EQ(Text("clip_content_background"), QStringLiteral("This team has no owner."));
  SignalLog message(screen, &ApplyForJobScreen::openMessageDialog);
  // The slot is called directly. It has to answer with the message and leave the seeker without a
  // team.
  screen->ContinueSlot();
  ASSERT_EQ(message.count(), 1);
  EXPECT_EQ(message.first().at(1).toString(), QStringLiteral("This team has no owner."));
  EXPECT_EQ(w.market.seeker->team, -1);
}

}  // namespace
