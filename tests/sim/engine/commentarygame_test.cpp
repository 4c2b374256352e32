// Whole games with commentary on, every event played for real, drawing their lines from the
// game's own template file.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/shipped_texts.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/texts/textlibrary.h"

TEST(CommentaryGame, NoLineOfAPlayedGameIsATextError) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  g.rules->overtimeLength = 5;
  g.rules->penaltyShots = 3;
  g.rules->overtimeDraw = false;
  QString error;
  // ASSERT stops the test here, since a game played without its penalty types or texts would prove
  // nothing.
  ASSERT_TRUE(ReadPenaltyTypesCsv(PenaltyTypesCsvPath(), g.league->penaltyTypes, &error)) << error.toStdString();
  ShippedTextLibrary texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  CSim& sim = world.Sim();

  for (quint32 seed : {3u, 17u, 2014u}) {
    SCOPED_TRACE(seed);
    RandSeedValue(seed);
    // One game object is replayed for each seed, so the score and events of the previous run must
    // go first. qDeleteAll frees the events, and clear then drops the dangling pointers.
    g.game->homeGoals = g.game->awayGoals = 0;
    qDeleteAll(g.game->events);
    g.game->events.clear();
    ASSERT_TRUE(sim.StartGame(g.league, g.game, nullptr));
    sim.CommentaryEnabled = true;
    QStringList lines;
    // A play step that ends the game sets Clock to -1, and no post step follows it. The step bound
    // keeps an endless game from hanging the test; the Clock check after the loop then fails.
    for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1; ++step) {
      lines << sim.PreStep();
      lines << sim.PlayStep();
      if (sim.Clock != -1) lines << sim.PostStep();
    }
    EXPECT_EQ(sim.Clock, -1);
    sim.EndGame(true);

    // Without this check an empty list of lines would pass the loop below unnoticed.
    EXPECT_GT(lines.filter(QStringLiteral("Faceoff: ")).size(), 0);
    // The line splitting eats the "#" of a failure text that stands first in its line.
    for (const QString& line : lines)
      EXPECT_FALSE(line.contains(QLatin1String("#Error")) || line.contains(QLatin1String("#ERROR")) ||
                   line.contains(QLatin1String("Error: category not found")) ||
                   line.contains(QLatin1String("ERROR: TEXT_CATEGORY")))
          << line.toStdString();
  }
}
