// A seeded world of 250 clubs generated from the shipped plan, advanced from 30 August through
// the end-of-August signings to 30 September, ends on the digest kept in
// tests/data/august_signings_digest.txt: one hashed line a part (the games played, the history
// entries written, every current, next and open contract by its terms, the clubs' rosters and money,
// the news).
// VKR_WRITE_GOLDEN=1 rewrites the file after a change meant to move the simulation;
// VKR_AUGUST_DIGEST_DUMP=<file> writes every digest line there, to find what moved;
// VKR_AUGUST_DIGEST_CLUBS=<n> runs a world of n clubs instead and only writes the dump.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QMap>
#include <QStringList>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "support/record_digest.h"
#include "support/test_paths.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr quint32 kSeed = 117;
const QDate kFrom(2015, 8, 30);
const QDate kTo(2015, 9, 30);

QString GoldenPath() { return TestSourceDir() + QStringLiteral("/tests/data/august_signings_digest.txt"); }

using Parts = QMap<QString, QStringList>;

Parts WorldParts() {
  Parts parts;
  for (const CLeague* league : qAsConst(g_LeagueList))
    for (const CGame* game : league ? league->schedule : QList<CGame*>())
      if (game && game->played && game->date >= kFrom)
        parts[QStringLiteral("games")] << QStringLiteral("%1 %2").arg(league->id).arg(RecordMd5(*game));
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p) continue;
    for (const CPlayerTransaction* t : p->transactionHistory)
      if (t && t->date >= kFrom)
        parts[QStringLiteral("history")] << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                                .arg(p->id)
                                                .arg(t->kind)
                                                .arg(t->date.toString(Qt::ISODate))
                                                .arg(t->firstTeam)
                                                .arg(t->secondTeam)
                                                .arg(t->text);
    for (const CContract& c : p->contracts)
      if (c.status == CContract::kCurrent || c.status == CContract::kNext || c.status == CContract::kOpenOffer) {
        // Its terms, not its place in his list: the refused offers before it are not all kept.
        CContract terms = c;
        terms.index = 0;
        parts[QStringLiteral("contracts")]
            << QStringLiteral("%1 %2 %3 %4").arg(p->id).arg(c.teamId).arg(c.status).arg(RecordMd5(terms));
      }
    parts[QStringLiteral("players")] << QStringLiteral("%1 team %2 franchise %3 status %4")
                                            .arg(p->id)
                                            .arg(p->team)
                                            .arg(p->franchiseTeamId)
                                            .arg(p->rosterStatus);
  }
  for (const CTeam* t : qAsConst(g_TeamList)) {
    if (!t) continue;
    parts[QStringLiteral("teams")] << QStringLiteral("%1 G[%2] D[%3] F[%4] org[%5] money %6 %7 %8 %9 %10")
                                          .arg(t->id)
                                          .arg(PlayerIds(t->goalies), PlayerIds(t->defencemen), PlayerIds(t->forwards),
                                               PlayerIds(t->franchiseRoster))
                                          .arg(t->playerExpenses)
                                          .arg(t->staffExpenses)
                                          .arg(t->transferFeesReceived)
                                          .arg(t->transferFeesPaid)
                                          .arg(t->openOfferSalaries);
  }
  for (CMessage* m : qAsConst(g_Database->news))
    if (m) parts[QStringLiteral("news")] << m->GetSubject() + QLatin1Char('|') + m->GetBody();
  return parts;
}

// One line a part: its name, its lines and the hash of them all.
QStringList Digest(const Parts& parts) {
  QStringList digest;
  digest << QStringLiteral("date %1").arg(WorldDate().toString(Qt::ISODate));
  for (auto it = parts.cbegin(); it != parts.cend(); ++it)
    digest << QStringLiteral("%1 %2 %3")
                  .arg(it.key())
                  .arg(it.value().size())
                  .arg(QString::fromLatin1(
                      QCryptographicHash::hash(it.value().join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Md5)
                          .toHex()));
  return digest;
}

void Advance(CSim& sim, const QDate& until) {
  for (int guard = 0; WorldDate() < until && guard < 400; ++guard) {
    sim.SimTodaysGames();
    sim.AdvanceWorldDate();
  }
}
}  // namespace

TEST(AugustSignings, AMonthOverTheSigningsEndsOnTheKeptDigest) {
  FixtureWorld world;
  // VKR_AUGUST_DIGEST_CLUBS=<n>: a world of n clubs, for the dump only.
  const int clubs = qEnvironmentVariableIntValue("VKR_AUGUST_DIGEST_CLUBS");
  const ScaledWorld built = BuildScaledWorld(world, clubs > 0 ? clubs : 250, 1);
  ASSERT_TRUE(built.built) << built.error.toStdString();
  world.OpenGame();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(kSeed);
  Advance(sim, kFrom);
  ASSERT_EQ(WorldDate(), kFrom);
  Advance(sim, kTo);
  ASSERT_EQ(WorldDate(), kTo);

  const Parts parts = WorldParts();
  const QString dump = qEnvironmentVariable("VKR_AUGUST_DIGEST_DUMP");
  if (!dump.isEmpty()) {
    QStringList lines;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
      for (const QString& line : it.value()) lines << it.key() + QLatin1Char(' ') + line;
    ASSERT_TRUE(WriteFileBytes(dump, lines.join(QLatin1Char('\n')).toUtf8() + '\n'));
  }
  const QStringList digest = Digest(parts);
  if (clubs > 0) return;
  if (qEnvironmentVariableIntValue("VKR_WRITE_GOLDEN") == 1) {
    ASSERT_TRUE(WriteFileBytes(GoldenPath(), digest.join(QLatin1Char('\n')).toUtf8() + '\n'));
  }
  const QStringList kept = QString::fromUtf8(ReadFileBytes(GoldenPath())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(kept.isEmpty()) << "no digest kept: run once with VKR_WRITE_GOLDEN=1";
  EXPECT_EQ(kept, digest);
  // The signings of 31 August are in it.
  EXPECT_GT(parts.value(QStringLiteral("history")).size(), 100);
}
