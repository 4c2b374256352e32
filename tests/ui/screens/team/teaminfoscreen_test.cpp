/*
 * Opens the team pop-up on a small built world, reads its rows as a user would see them and
 * follows its roster button. The pop-up takes its team from g_SelectedTeam when it is built and
 * keeps it, so a later change of the selection does not reach it. The roster button closes it,
 * puts its own team back into the selection and asks for the roster. This is checked on a pop-up
 * alone and then through the screen manager.
 */
#include "ui/screens/team/teaminfoscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/money.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The value of the row whose name label reads `name`: the label level with it on the right.
QString Value(const QWidget& popup, const QString& name) {
  // Name labels share one object name, so the text tells them apart. If two rows had the same
  // name, the last one found would count.
  const QLabel* caption = nullptr;
  for (const QLabel* label : popup.findChildren<QLabel*>(QStringLiteral("standartBlueBold")))
    if (label->text() == name) caption = label;
  if (!caption) return QStringLiteral("<no row>");
  // A value label has no object name and is recognised by its place: same height, to the right and
  // less than 100 pixels away. The limit keeps out labels further along the same line. A change of
  // the pop-up's column widths can therefore make this return "<no value>".
  for (const QLabel* label : popup.findChildren<QLabel*>())
    if (label->objectName().isEmpty() && label->y() == caption->y() && label->x() > caption->x() &&
        label->x() - caption->x() < 100)
      return label->text();
  return QStringLiteral("<no value>");
}

class TeamInfoScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { w = world.BuildStandardWorld(); }
  void TearDown() override { ResetSelection(); }
  // A null team selects -1, which stands for no team. The pop-up has no parent and belongs to the
  // returned pointer, so a test that lets it close itself must release it first.
  std::unique_ptr<TeamInfoScreen> Open(const CTeam* team) {
    g_SelectedTeam = team ? team->id : -1;
    return std::make_unique<TeamInfoScreen>(nullptr);
  }
  FixtureWorld world;
  StandardWorld w;
};

TEST_F(TeamInfoScreenTest, ShowsLeagueMoneyArenaAndAffiliations) {
  CTeam* team = w.leagues.northA;
  team->arena = w.arenas[1]->id;
  w.arenas[1]->quality = 4;
  w.arenas[1]->luxuryBoxes = 1200;
  auto popup = Open(team);
  EXPECT_EQ(popup->findChild<QLabel*>(QStringLiteral("header"))->text(),
            QStringLiteral("%1:  Team Info").arg(team->GetFullName(-1)));
  EXPECT_EQ(Value(*popup, QStringLiteral("League")), QStringLiteral("North League"));
  EXPECT_EQ(Value(*popup, QStringLiteral("Conference")), QStringLiteral("East"));
  EXPECT_EQ(Value(*popup, QStringLiteral("Name")), QStringLiteral("Arena 1"));
  EXPECT_EQ(Value(*popup, QStringLiteral("Quality")), QStringLiteral("4 / 5"));
  EXPECT_EQ(Value(*popup, QStringLiteral("Budget (Spare)")), ConvertMoneyToString(team->GetPayrollRoom(true)));
  EXPECT_EQ(Value(*popup, QStringLiteral("Affiliation")), QStringLiteral("-"));  // no farm team
  EXPECT_EQ(Value(*popup, QStringLiteral("Affiliation From")), QStringLiteral("-"));

  // A farm team, its name markup: each side names the other, as plain text.
  CTeam* farm = AddFarmTeam(world, team, w.leagues.south->id);
  farm->name = QStringLiteral("<b>Farm</b>");
  EXPECT_EQ(Value(*Open(team), QStringLiteral("Affiliation")), farm->GetFullName(-1));
  auto farmPopup = Open(farm);
  EXPECT_EQ(Value(*farmPopup, QStringLiteral("Affiliation From")), team->GetFullName(-1));
  EXPECT_EQ(farmPopup->findChild<QLabel*>(QStringLiteral("header"))->textFormat(), Qt::PlainText);
}

TEST_F(TeamInfoScreenTest, WithoutLeagueArenaOrTeamTheRowsReadADash) {
  CTeam* team = w.leagues.northB;
  // No league has the id 77, which empties the first three rows below. The arena id of -1 empties
  // the other four.
  team->league = 77;
  team->arena = -1;
  auto popup = Open(team);
  for (const char* row : {"League", "Conference", "Division", "Name", "Capacity", "Quality", "Club Seats"})
    EXPECT_EQ(Value(*popup, QString::fromLatin1(row)), QStringLiteral("-")) << row;
  auto none = Open(nullptr);
  EXPECT_EQ(Value(*none, QStringLiteral("Budget")), QStringLiteral("-"));
  // With the world emptied there are no teams to search for affiliations either. The pointers in w
  // must not be used after this.
  world.Reset();
  auto empty = Open(nullptr);
  EXPECT_EQ(Value(*empty, QStringLiteral("Affiliation")), QStringLiteral("-"));
}

TEST_F(TeamInfoScreenTest, RosterClosesThePopupAndOpensThatTeamsRoster) {
  auto popup = Open(w.leagues.southA);
  SignalLog roster(popup.get(), &TeamInfoScreen::openRosterScreen);
  g_SelectedTeam = w.leagues.northA->id;               // moved behind the pop-up
  // Ownership passes from the unique_ptr to the pop-up itself, since both deleting it would free
  // it twice. QPointer turns null when the object is gone, which is how the test sees the closing.
  // The deletion is deferred, so it has to be run before the check.
  QPointer<TeamInfoScreen> closing = popup.release();  // it deletes itself on close
  closing->findChild<QPushButton*>(QStringLiteral("tab"))->click();
  RunDeferredDeletes();
  EXPECT_TRUE(closing.isNull());
  ASSERT_EQ(roster.count(), 1);
  EXPECT_EQ(roster.first(), QVariantList({false, -1}));
  // The pop-up's own team is selected again, not northA, which was chosen while it was open.
  EXPECT_EQ(g_SelectedTeam, w.leagues.southA->id);
  // The button of the page already on show is disabled, so it cannot be pressed again.
  EXPECT_FALSE(Open(w.leagues.southA)->findChild<QPushButton*>(QStringLiteral("tabdown"))->isEnabled());

  // Through the screen manager: the pop-up over the screen, then the roster.
  ShellHarness shell;
  shell.EnterGame();
  g_SelectedTeam = w.leagues.southA->id;
  shell.manager->openTeamInfoScreen();
  // The manager owns this pop-up, so here it is looked up as a child and neither released nor
  // deleted by the test.
  auto* shown = shell.manager->findChild<TeamInfoScreen*>();
  ASSERT_NE(shown, nullptr);
  shown->findChild<QPushButton*>(QStringLiteral("tab"))->click();
  RunDeferredDeletes();
  EXPECT_EQ(shell.manager->findChild<TeamInfoScreen*>(), nullptr);
  EXPECT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  EXPECT_EQ(g_SelectedTeam, w.leagues.southA->id);
}

}  // namespace
