#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {

// A skater of the club with a game line of each of the club's last `games` played games (for
// `team`), each rated `rating`; the newest line also carries his goals and plus-minus.
CPlayer* AddFormSkater(FixtureWorld& world, HotSeatWorld& w, const QString& name, int games, double rating,
                       int team = -1, int goals = 0, int plusMinus = 0) {
  CPlayer* player = world.AddPlayer(w.club->id);
  player->position = 4;
  player->lastName = AddLastName(name);
  for (int i = 30 - games; i < 30; ++i) {
    CSkaterGameLine* line = world.AddSkaterGameLine(player, *w.league->schedule.at(i), team < 0 ? w.club->id : team);
    line->gameScore = rating;
    if (i == 29) {
      line->goals = static_cast<quint16>(goals);
      line->plusMinus = static_cast<qint16>(plusMinus);
    }
  }
  return player;
}

QStringList Names(const QList<CPlayer*>& players) {
  QStringList names;
  for (const CPlayer* player : players) names << player->GetLastName();
  return names;
}

}  // namespace

TEST(PlayerForm, HotAndColdOverTheLastFiveGames) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  AddFormSkater(world, w, QStringLiteral("Steady"), 5, 85);               // B = 85: hot, score 17
  AddFormSkater(world, w, QStringLiteral("Short"), 4, 75, -1, 1);         // 300 x 0.25 = 75: hot, 16
  AddFormSkater(world, w, QStringLiteral("Flat"), 4, 70, -1, 0, -3);      // exactly 70: cold, 14 - 3
  AddFormSkater(world, w, QStringLiteral("Slump"), 5, 50, -1, 0, 2);      // cold, 10; plus-minus adds nothing
  AddFormSkater(world, w, QStringLiteral("Traded"), 5, 90, w.rival->id);  // lines for another team
  AddFormSkater(world, w, QStringLiteral("Hurt"), 5, 90)->injury = 0;
  AddFormSkater(world, w, QStringLiteral("Earlier"), 10, 90);  // only the last 5 in the stretch: 18

  const QList<CPlayer*> hot = w.club->GetFormPlayers(false);
  EXPECT_EQ(Names(hot), (QStringList{QStringLiteral("Earlier"), QStringLiteral("Steady"), QStringLiteral("Short")}));
  const QList<CPlayer*> cold = w.club->GetFormPlayers(true);
  EXPECT_EQ(Names(cold), (QStringList{QStringLiteral("Slump"), QStringLiteral("Flat")}));
  EXPECT_DOUBLE_EQ(cold.at(1)->sortScore, 11.0);
  EXPECT_EQ(cold.at(1)->skaterTotals.gamesPlayed, 4);
}

TEST(PlayerForm, FiveGamesAreNotEnough) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  AddFormSkater(world, w, QStringLiteral("Steady"), 5, 80);
  for (int i = 5; i < 30; ++i) w.league->schedule.at(i)->played = false;
  EXPECT_TRUE(w.club->GetFormPlayers(false).isEmpty());
  EXPECT_TRUE(w.club->GetFormPlayers(true).isEmpty());
}
