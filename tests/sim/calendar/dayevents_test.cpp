// What the world says while it runs: sixty days of the season world heard on the event stream,
// and saves, loads and closes asked for from inside a day, which wait for the day to end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

namespace {
void PlayDay(CSim& sim) {
  sim.SimTodaysGames();
  sim.AdvanceWorldDate();
}

// The season world, open as a saved game that never saves itself.
DATABASE* OpenSeasonWorld(FixtureWorld& world) {
  world.BuildSeasonWorld(20);
  DATABASE* game = world.OpenGame();
  world.Sim().AutosaveFrequency = 4;
  return game;
}

int PlayedGames() {
  int played = 0;
  for (const CLeague* league : qAsConst(g_LeagueList))
    for (const CGame* game : league->schedule)
      if (game && game->played) ++played;
  return played;
}
}  // namespace

TEST(DayEvents, SixtyDaysOfTheSeasonWorldSayWhatHappened) {
  FixtureWorld world;
  DATABASE* game = OpenSeasonWorld(world);
  CSim& sim = world.Sim();
  RandSeedValue(60);
  const int playedBefore = PlayedGames();
  const int newsBefore = game->news.size();
  const int inboxBefore = game->inbox.size();

  QMap<QString, int> kinds;
  QList<QDate> days;
  QSet<qint32> posted;
  QList<qint32> delivered;
  int games = 0;
  auto every = SubscribeAllWorldEvents(WorldSubscriberRank::kObserver, [&](const char* name) { ++kinds[name]; });
  auto dayEnded = SubscribeWorldEvent<DayEnded>(WorldSubscriberRank::kObserver, [&](const DayEnded& e) {
    EXPECT_EQ(e.date, sim.Date);
    days << e.date;
  });
  auto messages = SubscribeWorldEvent<MessagePosted>(WorldSubscriberRank::kObserver, [&](const MessagePosted& e) {
    // News posts first: the message is in the store when observers hear of it.
    ASSERT_NE(game->GetMessageById(e.message), nullptr);
    posted.insert(e.message);
  });
  auto inbox = SubscribeWorldEvent<InboxEntryAdded>(WorldSubscriberRank::kObserver, [&](const InboxEntryAdded& e) {
    ASSERT_GE(e.slot, 1);
    EXPECT_EQ(game->inbox.at(e.slot - 1)->messageId, e.message);
    delivered << e.slot;
  });
  auto finished = SubscribeWorldEvent<GameFinished>(WorldSubscriberRank::kObserver, [&](const GameFinished& e) {
    ASSERT_NE(e.game, nullptr);
    EXPECT_EQ(e.game->date, sim.Date);
    EXPECT_EQ(e.homeGoals, e.game->homeGoals);
    EXPECT_FALSE(e.live);
    ++games;
  });

  const QDate start = sim.Date;
  for (int day = 0; day < 60; ++day) PlayDay(sim);

  ASSERT_EQ(days.size(), 60);
  for (int i = 0; i < days.size(); ++i) EXPECT_EQ(days.at(i), start.addDays(i + 1));
  EXPECT_EQ(games, PlayedGames() - playedBefore);
  EXPECT_GT(games, 0);
  // Every message that joined the store was announced once, and nothing else.
  QSet<qint32> stored;
  for (int i = newsBefore; i < game->news.size(); ++i) stored.insert(game->news.at(i)->messageId);
  EXPECT_EQ(posted, stored);
  EXPECT_EQ(kinds.value("MessagePosted"), game->news.size() - newsBefore);
  EXPECT_EQ(delivered.size(), game->inbox.size() - inboxBefore);
  EXPECT_EQ(kinds.value("InboxEntryAdded"), delivered.size());
  EXPECT_EQ(kinds.value("DayEnded"), 60);
  EXPECT_EQ(kinds.value("GameFinished"), games);
  EXPECT_GT(kinds.value("PlayerMoved"), 0);
  for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) RecordProperty(it.key().toStdString(), it.value());
}

// A subscriber that asks for a save, a load or a close in the middle of the day's games is
// refused with a message; the day goes on, the world is the same and the save works after it.
TEST(DayEvents, SavesLoadsAndClosesFromInsideADayAreRefused) {
  FixtureWorld world;
  DATABASE* game = OpenSeasonWorld(world);
  CSim& sim = world.Sim();
  const QString savedWorld = QDir(game->GameFolderPath()).filePath(QStringLiteral("players.dat"));
  ASSERT_FALSE(QFile::exists(savedWorld));

  QStringList refusals;
  bool tried = false;
  int players = 0;
  int teams = 0;
  auto attempt = SubscribeWorldEvent<GameFinished>(WorldSubscriberRank::kObserver, [&](const GameFinished&) {
    if (tried) return;
    tried = true;
    players = g_PlayerList.size();
    teams = g_TeamList.size();
    QString error;
    EXPECT_FALSE(game->SaveGame(&error));
    refusals << error;
    EXPECT_FALSE(game->CloseGame(false, &error));
    refusals << error;
    EXPECT_FALSE(game->LoadGame(&error));
    refusals << error;
    EXPECT_EQ(g_PlayerList.size(), players);
    EXPECT_EQ(g_TeamList.size(), teams);
    EXPECT_FALSE(QFile::exists(savedWorld));
  });
  for (int day = 0; day < 5 && !tried; ++day) PlayDay(sim);
  ASSERT_TRUE(tried) << "no game in the first five days";
  ASSERT_EQ(refusals.size(), 3);
  EXPECT_TRUE(refusals.at(0).contains(QStringLiteral("cannot be saved while a day is being played")));
  EXPECT_TRUE(refusals.at(1).contains(QStringLiteral("cannot be closed")));
  EXPECT_TRUE(refusals.at(2).contains(QStringLiteral("No game can be loaded")));
  EXPECT_FALSE(QFile::exists(savedWorld));
  EXPECT_FALSE(IsWorldAdvancing());
  QString error;
  EXPECT_TRUE(game->SaveGame(&error)) << error.toStdString();
  EXPECT_TRUE(QFile::exists(savedWorld));
}
