// Two hundred seeded games with commentary on end on a kept digest: their lines, events,
// statistics and the players' game state. A change that is meant to move the match engine
// prints the new digest here.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDataStream>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/shipped_texts.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/teams/team.h"

namespace {
// The loop adds this many games to one hash, so a different count gives a different digest even
// with an unchanged engine.
constexpr int kDigestGames = 200;
// Compared as text with the lower-case hex that toHex gives, so a new digest must be written in
// the same form.
constexpr char kEngineDigest[] = "a809da52f0f086bd09032261918025e5";

// Writes the players in roster order, goalies first, so the order of these lists and of the fields
// below is part of the digest. Swapping two writes moves it without any change in play.
void WriteClubState(QDataStream& out, const EngineGame::Club& club) {
  QList<CPlayer*> players = club.goalies + club.defencemen + club.forwards;
  for (const CPlayer* p : qAsConst(players)) {
    out << p->id << p->gameEnergy << p->shiftEnergy << p->gameScore << p->energy << p->condition << p->injury
        << p->injuryDaysLeft << p->playingHurt << p->penaltyTimeLeft << p->misconductTimeLeft << p->outOfGame;
    for (quint16 r : p->gameRatings) out << r;
    for (const CSkaterGameLine* line : p->skaterGameLines) line->Write(out);
    for (const CGoalieGameLine* line : p->goalieGameLines) line->Write(out);
  }
}
}  // namespace

TEST(EngineDigest, TwoHundredCommentaryGamesEndOnTheKeptDigest) {
  FixtureWorld world;
  EngineGame g = BuildLeagueEngineGame(world);
  ASSERT_FALSE(g.league->penaltyTypes.isEmpty());
  // Loading shuffles the templates, and every game shuffles on from that order.
  RandSeedValue(999);
  ShippedTextLibrary texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  CSim& sim = world.Sim();

  QCryptographicHash hash(QCryptographicHash::Md5);
  int goals = 0;
  for (int i = 0; i < kDigestGames; ++i) {
    // Seeds 1000 to 1199, one a game: a change in the number of draws of one game does not shift
    // the random numbers of the next. State that a game leaves behind can still reach later ones.
    RandSeedValue(static_cast<quint32>(1000 + i));
    ClearGameResult(*g.game);
    ASSERT_TRUE(sim.StartGame(g.league, g.game, nullptr)) << "game " << i;
    sim.CommentaryEnabled = true;
    QStringList lines;
    for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1; ++step) {
      lines << sim.PreStep();
      lines << sim.PlayStep();
      // PlayStep can end the game by setting the clock to -1, and no post-step follows then. The
      // step limit keeps a game that never ends from hanging the test.
      if (sim.Clock != -1) lines << sim.PostStep();
    }
    ASSERT_EQ(sim.Clock, -1) << "game " << i;
    sim.EndGame(true);
    goals += g.game->homeGoals + g.game->awayGoals;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << lines;
    g.game->Write(out);
    WriteClubState(out, g.home);
    WriteClubState(out, g.away);
    for (const CTeam* team : {g.home.team, g.away.team})
      for (quint16 c : team->seasonLine.counters) out << c;
    // Adds to the same hash game after game, so the result covers all of them in order.
    hash.addData(bytes);
  }
  // More than one goal a game on average, so that a digest taken from an engine that hardly scores
  // is not accepted.
  EXPECT_GT(goals, kDigestGames);
  EXPECT_EQ(QString::fromLatin1(hash.result().toHex()).toStdString(), kEngineDigest);
}
