// The in-game tab row: its five tabs, the current one and the lineup and tactics tabs disabled,
// the team colours in the skin's templates, and who plays.
#include "ui/widgets/menus/gametabrow.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The row is found by object name, so every tab must be named tab_first and be a direct child of
// the screen. Qt lists children in the order they were added, which lets the test use the index as
// the tab number.
QList<QPushButton*> RowOf(const QWidget& screen) {
  return screen.findChildren<QPushButton*>(QStringLiteral("tab_first"), Qt::FindDirectChildrenOnly);
}

}  // namespace

TEST(GameTabRow, EveryTabInPlaceTheCurrentOneAndTheRefusedOnesDisabled) {
  ScopedSettings scoped;
  scoped.settings.style_normal_no_team = QStringLiteral("normal");
  scoped.settings.style_active_no_team = QStringLiteral("active");
  const QStringList captions = {"GAME", "LINEUP", "TACTICS", "STATS", "BOX SCORE"};
  // Each tab starts 5 pixels after the one before it ends: 10 + 78 + 5 = 93, 93 + 100 + 5 = 198,
  // 198 + 100 + 5 = 303, 303 + 90 + 5 = 398.
  const QRect places[] = {{10, 5, 78, 28}, {93, 5, 100, 28}, {198, 5, 100, 28}, {303, 5, 90, 28}, {398, 5, 90, 28}};
  for (const GameTab current :
       {GameTab::kGame, GameTab::kLineup, GameTab::kTactics, GameTab::kStats, GameTab::kBoxScore})
    for (const bool lineupTactics : {true, false}) {
      QWidget screen;
      QList<int> clicked;
      GameTabActions actions;
      // i is captured by value so that each action logs its own tab; clicked is shared by
      // reference and collects the whole row's clicks.
      for (int i = 0; i < 5; ++i) actions[i] = [&clicked, i] { clicked << i; };
      actions[3] = nullptr;  // an empty action: the tab does nothing
      BuildGameTabRow(&screen, current, nullptr, lineupTactics, actions);
      const QList<QPushButton*> row = RowOf(screen);
      ASSERT_EQ(row.size(), 5);
      QList<int> expected;
      for (int i = 0; i < 5; ++i) {
        // The enum value serves as the row index, so GameTab must keep the order of the captions.
        const bool isCurrent = i == static_cast<int>(current);
        const bool refused = !lineupTactics && (i == 1 || i == 2);
        const std::string at = "tab " + std::to_string(i) + " of " + std::to_string(static_cast<int>(current));
        EXPECT_EQ(row[i]->text(), captions[i]) << at;
        EXPECT_EQ(row[i]->geometry(), places[i]) << at;
        EXPECT_EQ(row[i]->styleSheet(), isCurrent ? QStringLiteral("active") : QStringLiteral("normal")) << at;
        EXPECT_EQ(row[i]->isEnabled(), !isCurrent && !refused) << at << " lineup/tactics " << lineupTactics;
        row[i]->click();  // a disabled button does not click
        // With the first tab current and lineup and tactics refused, tabs 3 and 4 are enabled; 3
        // has no action, so the log must be just {4}.
        if (row[i]->isEnabled() && i != 3) expected << i;
      }
      EXPECT_EQ(clicked, expected);
    }
}

TEST(GameTabRow, StylesTakeTheColourTeamOnlyWithTeamColoursOn) {
  ScopedSettings scoped;
  scoped.settings.style_normal = QStringLiteral("[PRIMARY_COLOR]/[PRIMARY_COLOR_HOVER]/[TEXTCOLOR] [PRIMARY_COLOR]");
  scoped.settings.style_active = QStringLiteral("[PRIMARY_COLOR]/[PRIMARY_COLOR_HOVER]/[TEXTCOLOR] [TEXTCOLOR]");
  scoped.settings.style_normal_no_team = QStringLiteral("plain [PRIMARY_COLOR]");
  scoped.settings.style_active_no_team = QStringLiteral("plain active");
  CTeam team;
  team.primaryColor = QColor(0x20, 0x40, 0xc0);
  team.textColor = QColor(0xff, 0xee, 0x00);
  const QString hover = team.primaryColor.darker(120).name();

  scoped.settings.team_colors = true;
  GameTabStyles styles = MakeGameTabStyles(&team);
  EXPECT_EQ(styles.normal, QStringLiteral("#2040c0/%1/#ffee00 #2040c0").arg(hover));
  // The active style gets the hover shade in place of the primary colour too, and a placeholder
  // that occurs twice is replaced both times.
  EXPECT_EQ(styles.active, QStringLiteral("%1/%1/#ffee00 #ffee00").arg(hover));
  // No colour team, or the option off: the plain styles as they stand.
  for (const CTeam* colours : {static_cast<const CTeam*>(nullptr), static_cast<const CTeam*>(&team)}) {
    // One condition is missing in each pass: first the option is on without a team, then a team is
    // given with the option off.
    scoped.settings.team_colors = colours == nullptr;
    styles = MakeGameTabStyles(colours);
    EXPECT_EQ(styles.normal, QStringLiteral("plain [PRIMARY_COLOR]"));
    EXPECT_EQ(styles.active, QStringLiteral("plain active"));
  }
}

TEST(GameTabRow, TheHumanTeamPlaysWhenTheManagersClubIsHomeOrAway) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  const quint16 saved = g_CurrentManager;
  CPersonal* outsider = world.AddStaff(2);
  // The outsider manages a real club of the same league that is not in this game, so having a club
  // is not enough to play.
  CTeam* third = world.AddTeam(g.league->id);
  outsider->team = third->id;
  const struct {
    int manager;
    bool plays;
  } cases[] = {{g.home.headCoach->id, true}, {g.away.headCoach->id, true}, {outsider->id, false}, {kNoManager, false}};
  for (const auto& c : cases) {
    g_CurrentManager = static_cast<quint16>(c.manager);
    EXPECT_EQ(HumanTeamPlays(), c.plays) << c.manager;
  }
  outsider->team = -1;  // a manager without a club
  g_CurrentManager = static_cast<quint16>(outsider->id);
  EXPECT_FALSE(HumanTeamPlays());
  // The manager index is global, so the value found at the start is put back for the tests that
  // follow.
  g_CurrentManager = saved;
}
