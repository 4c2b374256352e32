// The BOX SCORE and STATS tabs of a live game: what they show of the game so far and where a row
// click leads; and the live game screen's own row.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QTreeWidgetItem>

#include "fixtures/gameday_world.h"
#include "ui/screens/game/live_shell.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/gameday/gamestatsscreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/gametabrow.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {

Table* SideTable(QWidget* box, int side) {
  for (Table* t : box->findChildren<Table*>())
    if (t->property("side").toInt() == side) return t;
  return nullptr;
}

// PLAYER SUMMARY's top in the stored box score of the engine game.
int StoredPlayerSummaryY(const EngineGame& g) {
  ScrollBoxLabel stored(nullptr);
  stored.leagueIndex = g.league->id;
  stored.gameIndex = g.game->id;
  stored.SetBoxscore();
  return stored.playerSummaryBox ? stored.playerSummaryBox->y() : -1;
}

template <class Screen>
Screen* OpenTab(LiveShell& s, int tab) {
  s.live->Tab(tab)->click();
  RunDeferredDeletes();
  return qobject_cast<Screen*>(s.shell.manager->currentScreen.data());
}

}  // namespace

TEST(LiveGameTabs, GameStaysActiveAndEnabledWithChangeViewSixth) {
  LiveShell s(true);
  ASSERT_TRUE(s.started && s.live);
  ASSERT_TRUE(s.live->Tab(5));
  EXPECT_TRUE(s.live->Tab(0)->isEnabled());
  // The home club's colours: the manager's own.
  const GameTabStyles styles = MakeGameTabStyles(s.g.home.team);
  ASSERT_NE(styles.active, styles.normal);
  EXPECT_EQ(s.live->Tab(0)->styleSheet(), styles.active);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(s.live->Tab(i)->styleSheet(), styles.normal) << i;
  EXPECT_EQ(s.live->Tab(5)->text(), QStringLiteral("CHANGE VIEW"));
  EXPECT_EQ(s.live->Tab(5)->geometry(), QRect(493, 5, 110, 28));
  EXPECT_TRUE(s.live->Tab(1)->isEnabled() && s.live->Tab(2)->isEnabled());
  s.live->Tab(0)->click();  // the page on view: nothing happens
  RunDeferredDeletes();
  EXPECT_FALSE(s.shell.manager->currentScreen);
}

TEST(GameReportScreen, ShowsTheGameSoFarAndARowOpensTheInGameProfile) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  const int storedY = StoredPlayerSummaryY(s.g);
  auto* screen = OpenTab<GameReportScreen>(s, 4);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(s.PageTab(QStringLiteral("LINEUP"))->isEnabled());
  EXPECT_FALSE(s.PageTab(QStringLiteral("BOX SCORE"))->isEnabled());
  ScrollBoxGameLabel* box = screen->boxScoreLabel();
  ASSERT_TRUE(box && screen->area());
  // Down to the screen's bottom edge, not past it.
  EXPECT_EQ(screen->area()->geometry(), QRect(0, 53, g_ContentWidth, screen->height() - 53));
  EXPECT_EQ(box->width(), g_ContentWidth - 13);

  // No stars yet: three "-".
  QStringList stars;
  for (const QLabel* cell : box->starsBox->findChildren<QLabel*>())
    if (cell->x() == 60) stars << cell->text();
  EXPECT_EQ(stars, QStringList({"-", "-", "-"}));

  // Both clubs' dressed skaters, with their live rating as a number.
  Table* home = SideTable(box->playerSummaryBox, 1);
  Table* away = SideTable(box->playerSummaryBox, 0);
  ASSERT_TRUE(home && away);
  EXPECT_GE(home->topLevelItemCount(), 18);
  EXPECT_GE(away->topLevelItemCount(), 18);
  EXPECT_EQ(home->topLevelItem(0)->data(2, Qt::DisplayRole).type(), QVariant::Double);
  Table* goalies = SideTable(box->goalieSummaryBox, 1);
  ASSERT_TRUE(goalies);
  EXPECT_EQ(goalies->topLevelItemCount(), 2);  // the backup too, who has not played

  // No shootout: PLAYER SUMMARY 30 pixels above the stored box score's; three attempts, 90 below.
  ASSERT_GT(storedY, 0);
  EXPECT_EQ(box->playerSummaryBox->y(), storedY - 30);
  CGame& game = *g_CSim->Game;
  AddGameEvent(game, 1, 5, s.g.away.team->id, s.g.away.forwards.at(1)->id);
  AddGameEvent(game, 2, 5, s.g.home.team->id, s.g.home.forwards.at(1)->id);
  AddGameEvent(game, 1, 5, s.g.away.team->id, s.g.away.forwards.at(4)->id);
  screen->updateScreen();
  box = screen->boxScoreLabel();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->shootoutBox->isVisibleTo(box));
  EXPECT_EQ(box->playerSummaryBox->y(), storedY + 90);

  // A row without a player opens nothing; a player's row selects him and opens his profile once.
  int opened = 0;
  QObject::connect(screen, &GameReportScreen::openGameReportPlayerstatsScreen, [&] { ++opened; });
  QTreeWidgetItem empty;
  box->OpenPlayerSlot(&empty, 0);
  box->OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(opened, 0);
  home = SideTable(box->playerSummaryBox, 1);
  QTreeWidgetItem* row = home->topLevelItem(0);
  const int id = row->text(kBoxscoreIdColumn).toInt();
  g_SelectedPlayer = -1;
  emit home->itemClicked(row, 4);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(g_SelectedPlayer, id);
  EXPECT_EQ(s.shell.CurrentId(), ScreenId::kGameReportPlayerstats);
}

TEST(GameStatsScreen, ComparesTheClubsAwayOnTheLeft) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  auto* screen = OpenTab<GameStatsScreen>(s, 3);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(s.PageTab(QStringLiteral("TACTICS"))->isEnabled());
  EXPECT_FALSE(s.PageTab(QStringLiteral("STATS"))->isEnabled());
  Table* table = screen->statsTable();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->geometry(), QRect(0, 38, g_ContentWidth, 320));
  EXPECT_EQ(table->headerItem()->text(0), s.g.away.team->GetFullName(-1).toUpper());
  EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("STAT"));
  EXPECT_EQ(table->headerItem()->text(2), s.g.home.team->GetFullName(-1).toUpper());
  const QStringList names = {"GOALS",         "POWERPLAYS",   "POWER PLAY GOALS", "SHORTHANDED GOALS", "SHOTS",
                             "SHOTS BLOCKED", "SHOTS MISSED", "FACEOFFS WON",     "FACEOFFS LOST",     "GIVEAWAYS",
                             "TAKEAWAYS",     "HITS",         "PENALTY MINUTES"};
  ASSERT_EQ(table->topLevelItemCount(), names.size());
  // The opening faceoff: 0 and 0 on every row.
  for (int r = 0; r < names.size(); ++r) {
    const QTreeWidgetItem* row = table->topLevelItem(r);
    EXPECT_EQ(row->text(1), names[r]);
    EXPECT_EQ(row->data(0, Qt::DisplayRole), QVariant(0)) << r;
    EXPECT_EQ(row->data(2, Qt::DisplayRole), QVariant(0)) << r;
  }

  // Goals, a penalty of the home club, shots, and faceoffs won by each side.
  CGame& game = *g_CSim->Game;
  game.homeGoals = 2;
  AddGameEvent(game, 3, 1, s.g.home.team->id, s.g.home.forwards.at(0)->id);
  AddGameEvent(game, 2, 1, s.g.home.team->id, s.g.home.forwards.at(0)->id);
  AddGameEvent(game, 1, 2, s.g.away.team->id, s.g.away.forwards.at(0)->id);
  s.g.home.forwards.at(1)->currentSkaterGameLine->faceoffsWon = 6;
  s.g.away.forwards.at(1)->currentSkaterGameLine->faceoffsWon = 4;
  screen->updateScreen();
  const auto value = [&](int r, int c) { return table->topLevelItem(r)->data(c, Qt::DisplayRole).toInt(); };
  EXPECT_EQ(value(0, 0), 0);
  EXPECT_EQ(value(0, 2), 2);
  EXPECT_EQ(value(1, 0), 1);  // the away club's power play
  EXPECT_EQ(value(1, 2), 0);
  EXPECT_EQ(value(4, 0), 1);
  EXPECT_EQ(value(4, 2), 1);
  EXPECT_EQ(value(7, 0), 4);
  EXPECT_EQ(value(7, 2), 6);
  EXPECT_EQ(value(8, 0), 6);  // lost: the other side's won
  EXPECT_EQ(value(8, 2), 4);
}
