// Sixty seeded days of the fixture world with a regular season (today's games, then the day advance) end on a world
// digest kept in tests/data/golden_run_digest.txt. VKR_WRITE_GOLDEN=1 rewrites the file, e.g.
//   VKR_WRITE_GOLDEN=1 build/tests/vkr_world_tests --gtest_filter='GoldenRun.*'
// after a change that is meant to move the simulation. A run that saves on day 30 (or 60 of
// 120), closes, loads the save and goes on must end on the same digest as the run without it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QStringList>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "support/record_digest.h"
#include "support/test_paths.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
constexpr quint32 kSeed = 60;
constexpr int kDays = 60;
constexpr int kSaveDay = 30;

QString GoldenPath() { return TestSourceDir() + QStringLiteral("/tests/data/golden_run_digest.txt"); }

// Standings, every team's roster and money, every player's season totals, the news subjects.
QStringList WorldDigest() {
  QStringList d;
  d << QStringLiteral("date %1").arg(g_CSim->Date.toString(Qt::ISODate));
  for (const CTeam* t : qAsConst(g_TeamList)) {
    if (!t) continue;
    QStringList results;
    for (quint16 c : t->seasonLine.counters) results << QString::number(c);
    d << QStringLiteral("team %1 %2 standings %3").arg(t->id).arg(t->name, results.join(QLatin1Char(' ')));
    d << QStringLiteral("team %1 roster G[%2] D[%3] F[%4] org[%5]")
             .arg(t->id)
             .arg(PlayerIds(t->goalies), PlayerIds(t->defencemen), PlayerIds(t->forwards),
                  PlayerIds(t->franchiseRoster));
    d << QStringLiteral("team %1 money %2 %3 %4 %5 %6 %7")
             .arg(t->id)
             .arg(t->playerExpenses)
             .arg(qRound64(t->playerExpensesAccumulator))
             .arg(t->staffExpenses)
             .arg(t->transferFeesReceived)
             .arg(t->transferFeesPaid)
             .arg(t->openOfferSalaries);
  }
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p) continue;
    QStringList lines;
    for (const CSkaterStatLine* l : p->skaterSeasonLines) lines << RecordMd5(*l);
    for (const CGoalieStatLine* l : p->goalieSeasonLines) lines << RecordMd5(*l);
    d << QStringLiteral("player %1 team %2 %3").arg(p->id).arg(p->team).arg(lines.join(QLatin1Char(' ')));
  }
  for (CMessage* m : qAsConst(g_Database->news))
    if (m) d << QStringLiteral("news %1").arg(m->GetSubject());
  return d;
}

void Advance(CSim& sim, int days) {
  for (int i = 0; i < days; ++i) {
    sim.SimTodaysGames();
    sim.AdvanceWorldDate();
  }
}

// Closes the open game and reads it back from its folder, as the load screen does.
void Reload(DATABASE& game) {
  game.CloseGame(false);
  qDeleteAll(game.news);
  game.news.clear();
  qDeleteAll(game.inbox);
  game.inbox.clear();
  qDeleteAll(g_LeagueEventList);
  g_LeagueEventList.clear();
  QString error;
  ASSERT_TRUE(game.LoadGame(&error)) << error.toStdString();
}

// The fixture world's first `saveDay` days, then up to `days`; with `reload` the game is saved,
// closed and loaded on the save day. The generator is seeded again on the save day, since the
// save does not keep it, so that both runs draw the same numbers from there on.
QStringList RunDays(int saveDay, int days, bool reload) {
  FixtureWorld world;
  world.BuildSeasonWorld(20);  // a regular season of 20 rounds, one every other day
  DATABASE* game = world.OpenGame();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(kSeed);
  Advance(sim, saveDay);
  QString error;
  EXPECT_TRUE(game->SaveGame(&error)) << error.toStdString();
  if (reload) Reload(*game);
  RandSeedValue(kSeed + saveDay);
  Advance(*g_CSim, days - saveDay);
  return WorldDigest();
}

void ExpectSameDigest(const QStringList& straight, const QStringList& reloaded) {
  ASSERT_EQ(straight.size(), reloaded.size());
  for (int i = 0; i < straight.size(); ++i) EXPECT_EQ(straight.at(i), reloaded.at(i));
}
}  // namespace

TEST(GoldenRun, SixtyDaysEndOnTheKeptDigest) {
  const QStringList digest = RunDays(kSaveDay, kDays, false);
  if (qEnvironmentVariableIntValue("VKR_WRITE_GOLDEN") == 1) {
    ASSERT_TRUE(WriteFileBytes(GoldenPath(), digest.join(QLatin1Char('\n')).toUtf8() + '\n'));
  }
  const QStringList kept = QString::fromUtf8(ReadFileBytes(GoldenPath())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(kept.isEmpty()) << "no digest kept: run once with VKR_WRITE_GOLDEN=1";
  EXPECT_EQ(kept, digest);
}

// A save on day 30 keeps everything the last thirty days read.
TEST(GoldenRun, SaveAndLoadOnDayThirtyEndsOnTheSameDigest) {
  ExpectSameDigest(RunDays(kSaveDay, kDays, false), RunDays(kSaveDay, kDays, true));
}

// Sixty days, a save and load, sixty more after the regular season's end: no field is patched
// by hand, the loaded game plays on as the one without the save.
TEST(GoldenRun, SaveAndLoadOnDaySixtyPlaysOnAsWithoutIt) {
  ExpectSameDigest(RunDays(kDays, 2 * kDays, false), RunDays(kDays, 2 * kDays, true));
}
