// The game preview of the engine game set up as a live game: its layout, its continue button,
// the rankings, the facts and the figures before today.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/gameday_world.h"
#include "sim/sim.h"
#include "ui/screens/gameday/content_area.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

QString Text(QWidget* root, const QString& name) {
  auto* label = root->findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<none>");
}

// Takes column 0 of the rows in table order. A table without rows gives an empty list, which the
// playoff case below relies on.
QStringList Facts(const GamePreviewScreen& screen) {
  QStringList rows;
  for (int i = 0; i < screen.gameFactsTable->topLevelItemCount(); ++i)
    rows << screen.gameFactsTable->topLevelItem(i)->text(0);
  return rows;
}

}  // namespace

TEST(GamePreview, LayoutAt1280By800AndContinue) {
  ContentArea area(1280, 800);
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  GamePreviewScreen screen(nullptr);

  // Panels sit 5 pixels apart and 5 from the edges: in the left column 50 + 285 + 5 = 340, 340 +
  // 285 + 5 = 630, and 630 + 165 = 795 of 800. Across, 5 + 426 + 5 = 436, 436 + 426 + 5 = 867, and
  // 867 + 408 = 1275 of 1280.
  EXPECT_EQ(screen.gamePreviewPanel->geometry(), QRect(5, 50, 426, 285));
  EXPECT_EQ(screen.rankingsPanel->geometry(), QRect(5, 340, 426, 285));
  EXPECT_EQ(screen.headToHeadPanel->geometry(), QRect(5, 630, 426, 165));
  EXPECT_EQ(screen.startingGoaliesPanel->geometry(), QRect(436, 50, 426, 285));
  EXPECT_EQ(screen.gameFactsPanel->geometry(), QRect(436, 630, 839, 165));
  // The four line panels alternate between 139 and 140 pixels in height, each 5 below the last: 50
  // + 139 + 5 = 194, 194 + 140 + 5 = 339. The last ends at 623, 7 above the facts panel.
  EXPECT_EQ(screen.awayForwardsPanel->geometry(), QRect(867, 50, 408, 139));
  EXPECT_EQ(screen.awayDefencePanel->geometry(), QRect(867, 194, 408, 140));
  EXPECT_EQ(screen.homeForwardsPanel->geometry(), QRect(867, 339, 408, 139));
  EXPECT_EQ(screen.homeDefencePanel->geometry(), QRect(867, 483, 408, 140));
  // The home half is the away half moved right by 208: 61 + 208 = 269, and the home name starts at
  // 208 too.
  EXPECT_EQ(screen.gamePreviewPanel->findChild<QLabel*>("logo_away")->x(), 61);
  EXPECT_EQ(screen.gamePreviewPanel->findChild<QLabel*>("logo_home")->x(), 269);
  EXPECT_EQ(screen.gamePreviewPanel->findChild<QLabel*>("name_team_home")->geometry(), QRect(208, 125, 213, 20));

  // The set-up's goalies, lines and titles.
  const CPlayer* goalie = g_CSim->awayGoalie;
  ASSERT_TRUE(goalie);
  EXPECT_EQ(Text(&screen, "goalie_away"), QStringLiteral("%1 #%2").arg(goalie->GetFullName()).arg(goalie->jersey));
  EXPECT_EQ(Text(&screen, "goalie_away_gp"), "GS");
  // Forwards are stored three to a line and defencemen two to a pair. The fourth line's right wing
  // is 3 * 3 + 2 = 11, and the third pair's right side is 2 * 2 + 1 = 5.
  EXPECT_EQ(Text(&screen, "homeLineOneC"), g.home.forwards.at(1)->GetShortName());
  EXPECT_EQ(Text(&screen, "awayLineThreeRD"), g.away.defencemen.at(5)->GetShortName());
  EXPECT_EQ(Text(&screen, "homeLineFourRW"), g.home.forwards.at(11)->GetShortName());
  // Each line panel holds several players: its title is plural.
  const QString awayNick = g.away.team->nickname.toUpper();
  const QString homeNick = g.home.team->nickname.toUpper();
  // The search starts at each panel, not at the screen, because several headers share this object
  // name.
  EXPECT_EQ(Text(screen.awayForwardsPanel, "BoxHeaderLabel"), awayNick + QStringLiteral(" FORWARDS"));
  EXPECT_EQ(Text(screen.awayDefencePanel, "BoxHeaderLabel"), awayNick + QStringLiteral(" DEFENDERS"));
  EXPECT_EQ(Text(screen.homeDefencePanel, "BoxHeaderLabel"), homeNick + QStringLiteral(" DEFENDERS"));
  EXPECT_EQ(Text(&screen, "at"), "AT");
  EXPECT_TRUE(Text(&screen, "attendance").startsWith("Attendance: "));
  EXPECT_NE(Text(&screen, "arena"), "");

  int started = 0;
  QObject::connect(&screen, &GamePreviewScreen::openGameScreen, [&] { ++started; });
  auto* next = screen.findChild<QPushButton*>("action_button");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->text(), "CONTINUE TO GAME");
  // The click runs the connected lambda before it returns, so the count can be read at once
  // without an event loop.
  next->click();
  EXPECT_EQ(started, 1);
}

TEST(GamePreview, RankingsHeadToHeadAndFacts) {
  ContentArea area(1280, 800);
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  // A third club makes a tie possible: with 200, 210 and 210 goals against, the home club shares
  // second place.
  CTeam* third = world.AddTeam(g.league->id);
  g.away.team->seasonLine.Counter(kStatGoalsAgainst) = 200;
  g.home.team->seasonLine.Counter(kStatGoalsAgainst) = 210;
  third->seasonLine.Counter(kStatGoalsAgainst) = 210;
  g.home.team->seasonLine.Counter(kStatGoalsFor) = 9;

  // One played meeting each way, one unplayed, one against another club.
  const QDate day = g.game->date;
  CGame* before = world.AddScheduleGame(g.league, day.addDays(-9), g.home.team->id, g.away.team->id, 1);
  before->played = true;
  before->homeGoals = 4;
  before->awayGoals = 2;
  CGame* reversed = world.AddScheduleGame(g.league, day.addDays(-5), g.away.team->id, g.home.team->id);
  reversed->played = true;
  world.AddScheduleGame(g.league, day.addDays(5), g.away.team->id, g.home.team->id);
  world.AddScheduleGame(g.league, day.addDays(-3), g.home.team->id, third->id)->played = true;

  // Milestones within reach and not.
  CPlayer* sniper = g.home.forwards.at(2);
  // 96 goals are 4 short of 100 and must give a fact; the 94 below are 6 short and must not.
  world.AddSkaterSeasonLine(sniper, sniper->team, g.league->id, kStatRegularSeason, 80)->goals = 96;
  CPlayer* near = g.away.forwards.at(2);
  world.AddSkaterSeasonLine(near, near->team, g.league->id, kStatRegularSeason, 80)->goals = 94;

  GamePreviewScreen screen(nullptr);
  EXPECT_EQ(Text(&screen, "goals_against_rnk"), "Goals Against");
  // Fewest goals against rank first, whereas the most goals for do. No power play figures are set,
  // so that rank is a tie for first.
  EXPECT_EQ(Text(&screen, "goals_against_rnk_away"), "200 (1)");
  EXPECT_EQ(Text(&screen, "goals_against_rnk_home"), "210 (t-2)");
  EXPECT_EQ(Text(&screen, "goals_rnk_home"), "9 (1)");
  EXPECT_EQ(Text(&screen, "pp_perc_rnk_home"), "0 (t-1)");
  EXPECT_NE(screen.findChild<BoxAlternateRowLabel*>("goals_rnk_home"), nullptr);
  EXPECT_NE(screen.findChild<BoxRowLabel*>("goals_pp_rnk_home"), nullptr);

  // Of the four games added only the two played meetings count, and today's game is not listed
  // either.
  ASSERT_EQ(screen.headToHeadTable->topLevelItemCount(), 2);
  const QString away = g.away.team->abbreviation;
  const QString home = g.home.team->abbreviation;
  EXPECT_EQ(screen.headToHeadTable->topLevelItem(0)->text(1), QStringLiteral("%1 @ %2").arg(away, home));
  // The score follows the order of the clubs in the title, away first: 2 for the visitors, 4 for
  // the home side.
  EXPECT_EQ(screen.headToHeadTable->topLevelItem(0)->text(2), "2 - 4");
  EXPECT_EQ(screen.headToHeadTable->topLevelItem(1)->text(1), QStringLiteral("%1 @ %2").arg(home, away));

  const QStringList facts = Facts(screen);
  const QString reach =
      QStringLiteral("%1 (%2) could reach 100 goals (currently 96).").arg(sniper->GetFullName(), home);
  EXPECT_TRUE(facts.contains(reach)) << facts.join('|').toStdString();
  // Searching the joined text rules out a fact about him in whatever wording, not just the 100
  // goal one.
  EXPECT_FALSE(facts.join('|').contains(near->GetFullName()));
}

// The counts before today: today's game leaves the regular-season figures only in a
// regular-season game of the league.
TEST(GamePreview, StartsAndGamesBeforeToday) {
  ContentArea area(1280, 800);
  for (quint16 type : {quint16(CGame::kRegularSeason), quint16(CGame::kPlayoffs)}) {
    // A new world for each type keeps the first game's figures out of the second pass.
    FixtureWorld world;
    EngineGame g = StartEngineGame(world, type);
    CPlayer* goalie = g_CSim->awayGoalie;
    ASSERT_TRUE(goalie);
    goalie->CalcGoalieGameTotals(g.league->id, -1, -1, kStatRegularSeason, -1);
    // Copied before the screen is built, so a later recalculation of the totals cannot change the
    // expected value.
    const int starts = goalie->goalieTotals.gamesStarted;
    GamePreviewScreen screen(nullptr);
    EXPECT_EQ(Text(&screen, "goalie_away_gp_val"), QString::number(type == CGame::kRegularSeason ? starts - 1 : starts))
        << type;
    // Together with the check above this fixes the starts themselves: 1 in the regular season,
    // where 1 - 1 = 0, and 0 in the playoffs.
    EXPECT_EQ(Text(&screen, "goalie_away_gp_val"), "0") << type;
    EXPECT_EQ(Text(&screen, "captain_away_gp_val"), "0") << type;
    EXPECT_EQ(Facts(screen).isEmpty(), type != CGame::kRegularSeason) << type;
  }
}

// Names go on the screen as they are written.
TEST(GamePreview, ClubNamesArePlainText) {
  ContentArea area(1280, 800);
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  g.home.team->name = QStringLiteral("<b>Bold</b>");
  g.away.team->abbreviation = QStringLiteral("A&B");
  GamePreviewScreen screen(nullptr);
  // Only direct children are searched, since the panels have headers of the same name further
  // down.
  auto* heading = screen.findChild<QLabel*>("BoxHeaderLabel", Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(heading);
  // A QLabel's default format detects markup and would draw this name in bold without its tags.
  EXPECT_EQ(heading->textFormat(), Qt::PlainText);
  EXPECT_TRUE(heading->text().contains(QStringLiteral(" at <b>Bold</b>"))) << heading->text().toStdString();
  EXPECT_EQ(screen.findChild<QLabel*>("name_team_home")->textFormat(), Qt::PlainText);
  // The home club's record names its opponent. The ampersand must stay single and unescaped, and
  // no played meetings give 0-0-0.
  EXPECT_EQ(Text(&screen, "record_between_home"), QStringLiteral("0-0-0 vs. A&B"));
}
