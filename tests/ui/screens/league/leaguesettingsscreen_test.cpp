/*
 * Checks the league settings page from the stored ratings and rules to its widgets, and back
 * through a save. The tests prepare the world and the current league and manager, build the
 * screen, then find its labels and spin boxes by object name. Saves are made by calling the slot
 * directly, and their result is read from the rules, the league, the message signal and the
 * announced events. The later tests cover who may open the page, what its closing leaves in the
 * history, and opening with no league at all.
 */
#include "ui/screens/league/leaguesettingsscreen.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "support/scoped_content_area.h"
#include "ui/screens/league/leagueinfoscreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// The standard world's north league under its human manager, a commissioner, in a 1280 x 533
// content area.
class LeagueSettingsScreenTest : public ::testing::Test {
 protected:
  // The selection globals take their ids from the world, so the world is built first; both must be
  // set before a test calls Open.
  void SetUp() override {
    w = world.BuildStandardWorld();
    league = w.leagues.north;
    rules = w.northRules;
    w.manager->commissioner = true;
    g_CurrentLeague = static_cast<quint16>(league->id);
    g_CurrentManager = static_cast<quint16>(w.manager->id);
  }
  // Runs while the world member still exists, so the selection never outlasts the records it
  // names.
  void TearDown() override { ResetSelection(); }
  // The screen has two owners, the window as its parent and the returned pointer. The pointer must
  // go first: destroying the screen takes it off the window's list of children, so the window does
  // not delete it again. A screen built before the window is shown appears along with it.
  std::unique_ptr<LeagueSettingsScreen> Open() {
    auto screen = std::make_unique<LeagueSettingsScreen>(&window);
    window.show();
    return screen;
  }
  static QDoubleSpinBox* Box(const QWidget& screen, const char* name) {
    return screen.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
  }
  // A missing label gives a text such as "<no MentalMinBox>", so a failed comparison names the
  // label instead of reading through null.
  static QString Level(const QWidget& screen, const char* name) {
    const auto* label = screen.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
  }

  // The order matters for destruction, which runs from the bottom up: the window goes first and
  // the world last.
  FixtureWorld world;
  StandardWorld w;
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  ScopedContentArea area{1280, 533};
  QWidget window;
};

TEST_F(LeagueSettingsScreenTest, ShowsTheLevelsOnTheDisplayScaleAndTheRulesFigures) {
  // The shown level is the stored rating divided by 50, rounded to the nearest whole with halves
  // going up: 24 gives 0.48 and shows 0, 25 gives 0.5 and shows 1, 74 gives 1.48 and shows 1, 75
  // gives 1.5 and shows 2. The slot counts grades within groups: 11 is 2 x 4 + 3, the offense
  // group's maximum.
  const struct {
    int slot;  // in ratingLevels: group x 4 + grade
    quint16 stored;
    const char* label;
    const char* shown;
  } levels[] = {
      {0, 24, "MentalMinBox", "0"},     {1, 25, "MentalAvBox", "1"},    {2, 74, "MentalGoodBox", "1"},
      {3, 75, "MentalMaxBox", "2"},     {6, 0, "PhysicalGoodBox", "0"}, {11, 1000, "OffenseMaxBox", "20"},
      {12, 510, "DefenseMinBox", "10"}, {17, 650, "GoalieAvBox", "13"}, {19, 900, "GoalieMaxBox", "18"},
  };
  for (const auto& l : levels) league->ratingLevels[l.slot] = l.stored;
  rules->goalsPerGame = 5.8;
  rules->assistsPerGoal = 1.6;
  rules->penaltiesPerGame = 0.0;
  auto screen = Open();
  for (const auto& l : levels) EXPECT_EQ(Level(*screen, l.label), QLatin1String(l.shown)) << l.label;
  EXPECT_DOUBLE_EQ(Box(*screen, "value_one")->value(), 5.8);
  EXPECT_DOUBLE_EQ(Box(*screen, "value_two")->value(), 1.6);
  EXPECT_DOUBLE_EQ(Box(*screen, "value_three")->value(), 0.0);
  EXPECT_TRUE(screen->saveButton->isVisibleTo(screen.get()));
  EXPECT_TRUE(screen->saveButton->isEnabled());
  // The spin boxes hold what a save could store.
  Box(*screen, "value_two")->setValue(150.0);
  // QDoubleSpinBox cuts a set value to its range, here 0 to 100, so 150 becomes 100 and -1 becomes
  // 0.
  EXPECT_DOUBLE_EQ(Box(*screen, "value_two")->value(), 100.0);
  Box(*screen, "value_two")->setValue(-1.0);
  EXPECT_DOUBLE_EQ(Box(*screen, "value_two")->value(), 0.0);
}

TEST_F(LeagueSettingsScreenTest, SaveStoresTheThreeFiguresInTheRulesAndTheLeague) {
  auto screen = Open();
  SignalLog messages(screen.get(), &LeagueSettingsScreen::openMessageDialog);
  // Taken before the save, because the new goals figure must be reached without moving the shots.
  const double shots = league->GetShotsPerGame();
  Box(*screen, "value_one")->setValue(4.5);
  Box(*screen, "value_two")->setValue(0.0);
  Box(*screen, "value_three")->setValue(8.25);
  // Listening starts after the boxes are filled, so the list holds just what the save announces.
  HeardEvents heard;
  screen->saveSlot();
  EXPECT_EQ(heard.names, QStringList{QStringLiteral("LeagueEdited")});
  EXPECT_DOUBLE_EQ(rules->goalsPerGame, 4.5);
  EXPECT_DOUBLE_EQ(rules->assistsPerGoal, 0.0);
  EXPECT_DOUBLE_EQ(rules->penaltiesPerGame, 8.25);
  EXPECT_NEAR(league->GetGoalsPerGame(), 4.5, 1e-9);
  EXPECT_NEAR(league->GetShotsPerGame(), shots, 1e-9);  // the shots stay; saves make up the rest
  // Zero is a figure like others and is stored, not taken as "unset".
  EXPECT_DOUBLE_EQ(league->assistsPerGoal, 0.0);
  EXPECT_DOUBLE_EQ(league->penaltiesPerGame, 8.25);
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.first().at(1).toString(), QStringLiteral("Saved!"));

  // More goals than the league's shots can give: refused with the most there can be.
  Box(*screen, "value_one")->setValue(99.0);
  heard.Clear();
  screen->saveSlot();
  EXPECT_TRUE(heard.names.isEmpty());
  // The refusal leaves the 4.5 of the first save in place; 99 is not cut down to the possible
  // maximum and stored.
  EXPECT_DOUBLE_EQ(rules->goalsPerGame, 4.5);
  ASSERT_EQ(messages.count(), 2);
  EXPECT_TRUE(messages.last().at(1).toString().contains(QStringLiteral("at most")));
}

TEST_F(LeagueSettingsScreenTest, WithoutRulesTheLevelsShowAndNothingIsStored) {
  league->ratingLevels[0] = 500;
  // No rules are found under this index. The levels come from the league itself, so 500 still
  // shows as 10.
  league->rulesIndex = 999;
  auto screen = Open();
  EXPECT_EQ(Level(*screen, "MentalMinBox"), QStringLiteral("10"));
  EXPECT_DOUBLE_EQ(Box(*screen, "value_two")->value(), 1.72);  // the values before any fill
  EXPECT_DOUBLE_EQ(Box(*screen, "value_three")->value(), 6.27);
  HeardEvents heard;
  screen->saveSlot();
  EXPECT_TRUE(heard.names.isEmpty());
}

// A non-commissioner cannot save, is shown the league's rules when he asks for the page (Back
// into it included), and leaves no history entry of it.
TEST_F(LeagueSettingsScreenTest, AManagerWithoutCommissionerModeIsRefused) {
  w.manager->commissioner = false;
  {
    auto screen = Open();
    EXPECT_FALSE(screen->saveButton->isVisibleTo(screen.get()));
    EXPECT_FALSE(Box(*screen, "value_one")->isEnabled());
    // A disabled spin box still takes a value from code. With 2.0 waiting in it, the direct call
    // shows that the slot itself refuses, not just the hidden button.
    Box(*screen, "value_one")->setValue(2.0);
    HeardEvents heard;
    screen->saveSlot();
    EXPECT_TRUE(heard.names.isEmpty());
    EXPECT_DOUBLE_EQ(rules->goalsPerGame, w.northRules->goalsPerGame);
    EXPECT_NE(rules->goalsPerGame, 2.0);
    // Emptied while the screen is still open, so an entry found after the closing brace could come
    // only from its destruction.
    ClearScreenHistory();
  }
  EXPECT_EQ(g_HistoryTop, 0);
  // Opened and destroyed at once: the closing is what records a visit. The same step in
  // commissioner mode, below, leaves one entry.
  Open().reset();
  EXPECT_EQ(g_HistoryTop, 0);
  w.manager->commissioner = true;
  Open().reset();
  ASSERT_EQ(g_HistoryTop, 1);
  EXPECT_EQ(HistoryParam(g_ScreenHistory[0], 0, -1), league->id);

  for (bool commissioner : {true, false}) {
    for (bool fromHistory : {false, true}) {
      SCOPED_TRACE(commissioner ? "commissioner" : "manager");
      SCOPED_TRACE(fromHistory ? "back" : "fresh");
      ShellHarness shell;
      shell.EnterGame();
      // Set again after EnterGame, so the case does not depend on what entering the game selects.
      g_CurrentManager = static_cast<quint16>(w.manager->id);
      g_CurrentLeague = static_cast<quint16>(league->id);
      w.manager->commissioner = commissioner;
      if (fromHistory) {
        // Going back needs an entry to go back to: the history is cut to this one page and the
        // position put on it.
        ClearScreenHistory();
        PushScreenHistory(LeagueSettingsScreen::kScreenId, {league->id});
        g_HistoryPos = 0;
      }
      shell.manager->openLeagueSettingsScreen(fromHistory);
      RunDeferredDeletes();
      EXPECT_EQ(shell.CurrentId(), commissioner ? LeagueSettingsScreen::kScreenId : LeagueInfoScreen::kScreenId);
    }
  }
}

// Opened from the history after the league changed, the page shows the current league.
TEST_F(LeagueSettingsScreenTest, FromTheHistoryItShowsTheCurrentLeague) {
  // The two leagues are told apart by their level: 300 shows as 6, while 700 would show as 14.
  w.leagues.south->ratingLevels[0] = 300;
  league->ratingLevels[0] = 700;
  CHistoryEntry entry;
  entry.screenId = static_cast<int>(LeagueSettingsScreen::kScreenId);
  entry.SetParams({league->id});
  g_CurrentLeague = static_cast<quint16>(w.leagues.south->id);
  LeagueSettingsScreen screen(entry, &window);
  EXPECT_EQ(screen.leagueIndex, w.leagues.south->id);
  EXPECT_EQ(Level(screen, "MentalMinBox"), QStringLiteral("6"));
  ClearScreenHistory();
}

// With no league the level stays an empty text, not "0", and the first figure is 0. The save must
// come back without a league or rules to write to.
TEST(LeagueSettingsScreen, OpensOnAnEmptyWorld) {
  FixtureWorld world;
  ResetSelection();
  ScopedContentArea area(1024, 533);
  QWidget window;
  LeagueSettingsScreen screen(&window);
  screen.saveSlot();
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("MentalMinBox"))->text(), QString());
  EXPECT_DOUBLE_EQ(screen.findChild<QDoubleSpinBox*>(QStringLiteral("value_one"))->value(), 0.0);
}

}  // namespace
