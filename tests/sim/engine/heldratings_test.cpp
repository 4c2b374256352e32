// A background game leaves the step ratings of an unchanged ice in place from one step to the
// next instead of restoring and making them again: it plays the same game as one that restores
// them after every step, and every rating it keeps is the one the changes would make anew.
#include <gtest/gtest.h>

#include <QDataStream>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/teams/team.h"

namespace {
void WriteClub(QDataStream& out, const EngineGame::Club& club) {
  for (const QList<CPlayer*>* group : {&club.goalies, &club.defencemen, &club.forwards})
    for (const CPlayer* p : *group) {
      out << p->id << p->gameEnergy << p->shiftEnergy << p->injury << p->penaltyTimeLeft << p->outOfGame;
      for (quint16 r : p->gameRatings) out << r;
      for (const CSkaterGameLine* line : p->skaterGameLines) line->Write(out);
      for (const CGoalieGameLine* line : p->goalieGameLines) line->Write(out);
    }
}

// One seeded background game of the engine clubs with the game's penalty types; the home side's
// first line plays physically at every step, so that its tactic effects nudge ratings. A pre-step
// override (which calls the real pre-step) keeps the ratings from being held.
QByteArray PlayGame(quint32 seed, bool holding) {
  FixtureWorld world;
  EngineGame g = BuildLeagueEngineGame(world);
  CSim& sim = world.Sim();
  if (!holding) sim.stepOverrides.preStep = [](CSim& s) { return s.PreStep(); };
  sim.stepOverrides.playStep = [](CSim& s) {
    s.LineTactic(kHomeSide, kTacticPhysicalPlay, 0) = 2;
    return s.PlayStep();
  };
  RandSeedValue(seed);
  EXPECT_TRUE(sim.SimGame(g.league, g.game, nullptr));
  sim.stepOverrides = CSim::StepOverrides();
  EXPECT_FALSE(sim.ratingsHeld[kHomeSide] || sim.ratingsHeld[kAwaySide]);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  g.game->Write(out);
  WriteClub(out, g.home);
  WriteClub(out, g.away);
  return bytes;
}
}  // namespace

TEST(HeldStepRatings, ABackgroundGamePlaysAsOneThatRestoresEveryStep) {
  CSim::verifyHeldRatings = true;
  CSim::heldRatingMisses = CSim::heldRatingChecks = 0;
  for (quint32 seed : {7u, 2014u, 31337u}) {
    SCOPED_TRACE(seed);
    const qint64 checks = CSim::heldRatingChecks;
    const QByteArray restoring = PlayGame(seed, false);
    EXPECT_EQ(CSim::heldRatingChecks, checks);
    const QByteArray holding = PlayGame(seed, true);
    EXPECT_GT(CSim::heldRatingChecks, checks);
    EXPECT_EQ(holding, restoring);
  }
  CSim::verifyHeldRatings = false;
  EXPECT_EQ(CSim::heldRatingMisses, 0);
}
