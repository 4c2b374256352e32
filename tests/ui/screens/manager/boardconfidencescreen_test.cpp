/*
 * Checks the board confidence screen by opening it on a fixture world, finding its labels by
 * object name and comparing their texts, visibility and style sheets with the world's records. The
 * fixture points the manager and content-area globals at its own world before a screen is built,
 * and puts the geometry back afterwards. Several tests then change a record or a global and call
 * updateScreen on the same screen, so anything left over from the previous fill would show up.
 */
#include "ui/screens/manager/boardconfidencescreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/wordtables.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The labels that must fall back to a dash when there is nothing to show. The two rating bars are
// left out, because they are hidden instead.
const char* const kValues[] = {"_Team", "_Salary",     "_SignedThrough", "_Name",   "_Age",        "_DateOfBirth",
                               "_City", "_NationInfo", "_Job",           "_NatPop", "_Box2Digit2", "_SeasonObjective"};

// The staff world (manager, team and owner) under a 1280 x 768 window.
class BoardConfidenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStaffWorld();
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    // Saved as left, top, width, height; TearDown reads the list back by index, so both must keep
    // this order.
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
  }
  void TearDown() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    ResetSelection();
  }

  // The screen is a child of the window but belongs to the returned pointer. A test's local
  // pointer goes before the fixture's window does, and a destroyed child leaves its parent, so
  // nothing is deleted twice.
  std::unique_ptr<BoardConfidenceScreen> Open() { return std::make_unique<BoardConfidenceScreen>(&window); }

  static QLabel* Label(QWidget& screen, const char* name) {
    return screen.findChild<QLabel*>(QString::fromLatin1(name));
  }
  static QString Text(QWidget& screen, const char* name) {
    QLabel* label = Label(screen, name);
    // A label that is not found gives a text no expectation uses, so the comparison fails instead
    // of dereferencing null.
    return label ? label->text() : QStringLiteral("<missing>");
  }
  static QString BarStyle(int step) {
    // The skin path is joined without a separator, so it has to end in one for the url to match.
    return QStringLiteral("url(\"%1images/%2.png\")").arg(GetSkinPath(), GetRatingBarImageName(step));
  }

  FixtureWorld world;
  StaffWorld w;
  QWidget window;

 private:
  QList<int> m_saved;
};

TEST_F(BoardConfidenceTest, EmployedManagerSeesHisContractTheOwnerAndBothBars) {
  w.owner->lastName = AddLastName(QStringLiteral("<b>Moss</b>"));
  w.owner->patience = 7;
  auto screen = Open();
  // isVisible needs shown ancestors as well. The screen was created before this call, so it is
  // shown together with its window.
  window.show();
  EXPECT_EQ(Text(*screen, "_Team"), w.team->GetFullName());
  EXPECT_EQ(Text(*screen, "_Salary"), ConvertMoneyToString(w.manager->salary));
  EXPECT_EQ(Text(*screen, "_SignedThrough"), QString::number(g_CSim->Season + 2));
  EXPECT_EQ(Text(*screen, "_Name"), QStringLiteral("Irene <b>Moss</b>"));
  EXPECT_EQ(Text(*screen, "_Age"), QString::number(w.owner->GetAge()));
  EXPECT_EQ(Text(*screen, "_DateOfBirth"), w.owner->GetBirthDateText());
  EXPECT_EQ(Text(*screen, "_Job"), w.owner->GetRoleName());
  EXPECT_EQ(Text(*screen, "_NatPop"), ConvertExperienceToString(w.owner->reputation));
  EXPECT_EQ(Text(*screen, "_SeasonObjective"), w.team->GetOwnerGoalText());
  EXPECT_EQ(Text(*screen, "_Box2Digit2"), QStringLiteral("7"));
  // Names are never read as markup.
  for (const char* name : kValues) EXPECT_EQ(Label(*screen, name)->textFormat(), Qt::PlainText) << name;

  // Confidence 64 is step 12; the patience bar takes the patience itself.
  QLabel* security = Label(*screen, "_Box3Rating1");
  QLabel* patience = Label(*screen, "_Box2Rating2");
  EXPECT_TRUE(security->isVisible());
  EXPECT_TRUE(patience->isVisible());
  EXPECT_TRUE(security->styleSheet().contains(BarStyle(12))) << qPrintable(security->styleSheet());
  EXPECT_TRUE(patience->styleSheet().contains(BarStyle(7))) << qPrintable(patience->styleSheet());
  for (const char* name : {"_Box3BarBg1", "_Box2BarBg2"}) EXPECT_TRUE(Label(*screen, name)->isVisible()) << name;
}

TEST_F(BoardConfidenceTest, SecurityBarStepByConfidence) {
  auto screen = Open();
  const struct {
    quint16 confidence;
    int step;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {70, 14}, {100, 20}};
  // The expected steps fit the confidence divided by five and rounded down, but at least 1: 9
  // gives 1, 10 gives 2, 70 gives 14, and 0 still gives 1.
  for (const auto& c : cases) {
    w.owner->confidence = c.confidence;
    screen->updateScreen();
    EXPECT_TRUE(Label(*screen, "_Box3Rating1")->styleSheet().contains(BarStyle(c.step))) << c.confidence;
  }
}

TEST_F(BoardConfidenceTest, MissingSourcesShowDashesAndHideTheBars) {
  window.show();
  // A team without owner: the contract and the objective stay.
  w.owner->team = kNoIndex;
  auto screen = Open();
  // Here the window was already visible when the screen was made, and Qt does not show such a late
  // child by itself.
  screen->show();
  EXPECT_EQ(Text(*screen, "_Team"), w.team->GetFullName());
  EXPECT_EQ(Text(*screen, "_SeasonObjective"), w.team->GetOwnerGoalText());
  // These are the eight values that come from the owner; the other four in kValues belong to the
  // contract and the team.
  for (const char* name : {"_Name", "_Age", "_DateOfBirth", "_City", "_NationInfo", "_Job", "_NatPop", "_Box2Digit2"})
    EXPECT_EQ(Text(*screen, name), QStringLiteral("-")) << name;
  EXPECT_FALSE(Label(*screen, "_Box3Rating1")->isVisible());
  EXPECT_FALSE(Label(*screen, "_Box2Rating2")->isVisible());

  // Contract length 0: no expiry.
  w.owner->team = w.team->id;
  w.manager->contractYears = 0;
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "_SignedThrough"), QStringLiteral("-"));
  // The owner is back on the team, so the refresh must also bring back a bar that the earlier fill
  // had hidden.
  EXPECT_TRUE(Label(*screen, "_Box3Rating1")->isVisible());

  // Unemployed, and then no manager at all: every value a dash, no bars.
  for (bool employed : {false, true}) {
    w.manager->team = kNoIndex;
    // The flag only tells the passes apart: the first has a manager without a team, the second has
    // no current manager either.
    if (employed) g_CurrentManager = kNoManager;
    screen->updateScreen();
    for (const char* name : kValues) EXPECT_EQ(Text(*screen, name), QStringLiteral("-")) << name;
    EXPECT_FALSE(Label(*screen, "_Box3Rating1")->isVisible());
    EXPECT_FALSE(Label(*screen, "_Box2Rating2")->isVisible());
    // The patience number stays visible to carry its dash, although the bar beside it is hidden.
    EXPECT_TRUE(Label(*screen, "_Box2Digit2")->isVisible());
  }
}

TEST_F(BoardConfidenceTest, OpensOnTheStandardWorldAndAnEmptySelectionAndKeepsTheStaffSelection) {
  // Replaces the staff world from SetUp; from here on the test reads its manager from the new
  // world and no longer from w.
  world.Reset();
  const StandardWorld standard = world.BuildStandardWorld();
  g_CurrentManager = static_cast<quint16>(standard.manager->id);
  g_SelectedStaff = 3;
  {
    auto screen = Open();
    EXPECT_EQ(Text(*screen, "_Team"), GetTeamByIndex(standard.manager->team)->GetFullName());
  }
  // The inner scope has destroyed the screen by now. g_HistoryTop is one past the newest entry,
  // which must name this screen and keep the selected staff index 3 as its first parameter.
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].screenId, 64);
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].params.value(0).toInt(), 3);

  world.Reset();
  ResetSelection();
  g_CurrentManager = kNoManager;
  auto screen = Open();
  EXPECT_EQ(Text(*screen, "_Team"), QStringLiteral("-"));
}

}  // namespace
