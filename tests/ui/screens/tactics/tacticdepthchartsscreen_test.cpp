/*
 * Checks the screen that offers one template chooser for each gameplan entry of the selected team.
 * The fixture fills the global lists, builds the screen on a team and works the choosers as a user
 * would; the tests then read the stored plan back through GetGameplanEntry. Entries are numbered
 * flat while the plan has two dimensions, five entries to a first index: gameplan[1][2] is entry
 * 7, gameplan[3][4] entry 19. Manager and team are globals, so they are set before the screen is
 * built or refreshed.
 */
#include "ui/screens/tactics/tacticdepthchartsscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/gameplan.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

// The standard world with the manager of northA current and three templates: "Trap" (0) and
// "Rush" (2) may be named, "Shootout Drill" (1) is of another category.
class GameplanScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_CurrentManager = quint16(w.manager->id);
    team = w.leagues.northA;
    world.AddTacticTemplate(QStringLiteral("Trap"));
    world.AddTacticTemplate(QStringLiteral("Shootout Drill"))->category = 4;
    world.AddTacticTemplate(QStringLiteral("Rush"));
    Show(team);
  }

  // Null selects index -1, which stands for no team. The const_cast is there because indexOf on a
  // list of CTeam* takes a non-const pointer; the team is not changed.
  void Show(const CTeam* shown) {
    g_SelectedTeam = shown ? g_TeamList.indexOf(const_cast<CTeam*>(shown)) : -1;
    delete screen;
    screen = new TacticDepthChartsScreen(shell.manager);
    screen->show();
  }

  void Choose(int entry, int item) {
    ComboBox* box = screen->Chooser(entry);
    box->setCurrentIndex(item);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted by hand
    // to make the screen store the choice.
    emit box->activated(item);
  }

  QVector<quint16> Plan(const CTeam* t) const {
    QVector<quint16> plan;
    for (int entry = 0; entry < kGameplanEntries; ++entry) plan << GetGameplanEntry(*t, entry);
    return plan;
  }

  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  CTeam* team = nullptr;
  QPointer<TacticDepthChartsScreen> screen;
};

TEST_F(GameplanScreenTest, AnUneditedTeamShowsTheDashEverywhereAndOnlyOfferedTemplates) {
  for (int entry = 0; entry < kGameplanEntries; ++entry) {
    ComboBox* box = screen->Chooser(entry);
    ASSERT_NE(box, nullptr) << entry;
    EXPECT_FALSE(box->isHidden()) << entry;
    EXPECT_EQ(box->currentText(), QStringLiteral(" - ")) << entry;
    // The dash and the two templates that may be named. Item data holds the position in the
    // template list, not in the chooser: "Trap" is item 1 with data 0, "Rush" item 2 with data 2.
    ASSERT_EQ(box->count(), 3) << entry;
    EXPECT_EQ(box->itemText(1), QStringLiteral("Trap"));
    EXPECT_EQ(box->itemData(2).toInt(), 2);
  }
  // The third period's second half two goals down is the last chooser, its first period even the third.
  EXPECT_EQ(screen->Chooser(19)->geometry().topLeft(), QPoint(720, 175));
  EXPECT_EQ(screen->Chooser(2)->geometry().topLeft(), QPoint(180, 115));
  EXPECT_EQ(screen->Chooser(kGameplanEntries), nullptr);
  EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("BoxHeaderLabelSmall")), nullptr);
}

// A choice writes the plan back from the choosers. An entry whose value matches no item shows
// index -1 and must keep that value when another entry is chosen, or it would be lost.
TEST_F(GameplanScreenTest, OneChoiceStoresEveryEntryAndAnEmptyChooserKeepsItsOwn) {
  team->gameplan[0][0] = 1;     // another category: no item shows it
  team->gameplan[3][4] = 4000;  // names no template
  team->gameplan[1][2] = 0;
  screen->updateScreen();
  const QVector<quint16> opened = Plan(team);
  EXPECT_EQ(screen->Chooser(0)->currentIndex(), -1);
  EXPECT_EQ(screen->Chooser(19)->currentIndex(), -1);
  EXPECT_EQ(screen->Chooser(7)->currentText(), QStringLiteral("Trap"));
  screen->updateScreen();
  Show(team);
  EXPECT_EQ(Plan(team), opened);  // opening and refreshing store nothing

  Choose(2, 2);  // first period, even: "Rush"

  QVector<quint16> expected(kGameplanEntries, kNoGameplanTemplate);
  expected[0] = 1;
  expected[19] = 4000;
  expected[7] = 0;
  expected[2] = 2;
  EXPECT_EQ(Plan(team), expected);
  EXPECT_EQ(team->GetGameplanTemplate(0, 2), g_TacticTemplateList.at(2));

  Choose(2, 0);  // back to " - "
  EXPECT_EQ(GetGameplanEntry(*team, 2), kNoGameplanTemplate);
}

TEST_F(GameplanScreenTest, AnotherClubsPlanShowsNoChoosersAndCannotBeWritten) {
  CTeam* other = w.leagues.southA;
  other->ResetGameplan();
  Show(other);
  for (int entry = 0; entry < kGameplanEntries; ++entry) {
    EXPECT_TRUE(screen->Chooser(entry)->isHidden()) << entry;
    EXPECT_FALSE(screen->Chooser(entry)->isEnabled()) << entry;
  }
  const QVector<quint16> before = Plan(other);
  // Neither a changed item nor a direct call of the slot, which the disabled chooser does not
  // stop, may reach the plan.
  screen->Chooser(4)->setCurrentIndex(1);
  screen->SetDepthCharts(1);
  EXPECT_EQ(Plan(other), before);

  other->parentTeams[0] = team->id;  // the manager's farm team
  screen->updateScreen();
  EXPECT_FALSE(screen->Chooser(4)->isHidden());
  Choose(4, 1);
  EXPECT_EQ(GetGameplanEntry(*other, 4), 0);
}

TEST_F(GameplanScreenTest, TheHistoryShowsTheTeamSelectedNow) {
  team->gameplan[0][1] = 2;
  CHistoryEntry entry;
  entry.screenId = static_cast<int>(TacticDepthChartsScreen::kScreenId);
  // The entry names southA while northA is selected, so the checks below fail if the screen takes
  // its team from the history.
  entry.SetParams({g_TeamList.indexOf(w.leagues.southA)});
  delete screen;
  screen = new TacticDepthChartsScreen(entry, shell.manager);
  EXPECT_EQ(screen->TeamIndex(), g_TeamList.indexOf(team));
  EXPECT_EQ(screen->Chooser(1)->currentText(), QStringLiteral("Rush"));
}

TEST_F(GameplanScreenTest, NoSelectedTeamShowsTheFrameOnly) {
  Show(nullptr);
  for (int entry = 0; entry < kGameplanEntries; ++entry) EXPECT_TRUE(screen->Chooser(entry)->isHidden());
  screen->SetDepthCharts(0);
  // Without a current manager, even the team that was editable until now gets no choosers.
  g_CurrentManager = kNoManager;
  Show(team);
  EXPECT_TRUE(screen->Chooser(0)->isHidden());
}

}  // namespace
