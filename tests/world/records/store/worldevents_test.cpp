// The event stream: dispatch order by rank, held events instead of re-entry, ended
// subscriptions and subscribers to every kind.
#include "world/records/store/worldevents.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
// kName is the text that a subscriber to all events receives in place of the event itself.
struct Ping {
  static constexpr const char* kName = "Ping";
  int value = 0;
};
struct Pong {
  static constexpr const char* kName = "Pong";
};
}  // namespace

TEST(WorldEvents, SubscribersRunByRankThenInTheOrderTheyCame) {
  QStringList calls;
  // The handles are kept in variables because a subscription ends with its handle. They are made
  // in roughly the reverse of the expected order, so rank and not arrival has to decide.
  auto observer = SubscribeWorldEvent<Ping>(WorldSubscriberRank::kObserver, [&](const Ping&) { calls << "observer"; });
  auto shell = SubscribeWorldEvent<Ping>(WorldSubscriberRank::kShell, [&](const Ping&) { calls << "shell"; });
  auto news1 = SubscribeWorldEvent<Ping>(WorldSubscriberRank::kNews, [&](const Ping&) { calls << "news1"; });
  auto news2 = SubscribeWorldEvent<Ping>(WorldSubscriberRank::kNews, [&](const Ping&) { calls << "news2"; });
  // Shares the rank of news1 and news2 and came after them, so it runs third, before the shell.
  auto every = SubscribeAllWorldEvents(WorldSubscriberRank::kNews, [&](const char* name) { calls << name; });
  auto other = SubscribeWorldEvent<Pong>(WorldSubscriberRank::kNews, [&](const Pong&) { calls << "pong"; });
  EmitWorldEvent(Ping{1});
  EXPECT_EQ(calls, QStringList({"news1", "news2", "Ping", "shell", "observer"}));
}

TEST(WorldEvents, AnEventThatReachesARunningSubscriberWaitsUntilItReturns) {
  QStringList calls;
  WorldEventSubscription first = SubscribeWorldEvent<Ping>(WorldSubscriberRank::kNews, [&](const Ping& e) {
    calls << QStringLiteral("first %1 in").arg(e.value);
    // Emits from inside the handler, which is the case under test. The limit of 3 ends the chain.
    if (e.value < 3) EmitWorldEvent(Ping{e.value + 1});
    calls << QStringLiteral("first %1 out").arg(e.value);
  });
  WorldEventSubscription second = SubscribeWorldEvent<Ping>(
      WorldSubscriberRank::kShell, [&](const Ping& e) { calls << QStringLiteral("second %1").arg(e.value); });
  // "second 1" comes last because the outer dispatch moves on to the second subscriber only after
  // the first has worked through the events held for it.
  EmitWorldEvent(Ping{1});
  // The second subscriber hears each nested event at once; the first one hears its own after it returned,
  // with the values they were emitted with.
  EXPECT_EQ(calls, QStringList({"first 1 in", "second 2", "first 1 out", "first 2 in", "second 3", "first 2 out",
                                "first 3 in", "first 3 out", "second 1"}));
}

TEST(WorldEvents, AnEndedSubscriptionHearsNothingEvenInTheMiddleOfADispatch) {
  int later = 0;
  // Declared ahead of the first subscription so that its handler can capture it, and filled in
  // afterwards.
  WorldEventSubscription second;
  // The news rank runs before the shell rank, so the reset happens while the same Ping is still on
  // its way to the second subscriber.
  auto first = SubscribeWorldEvent<Ping>(WorldSubscriberRank::kNews, [&](const Ping&) { second.Reset(); });
  second = SubscribeWorldEvent<Ping>(WorldSubscriberRank::kShell, [&](const Ping&) { ++later; });
  EXPECT_TRUE(second.IsActive());
  EmitWorldEvent(Ping{});
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(second.IsActive());
  {
    // Hears the Pong inside the block and brings the counter to 1. The handle is destroyed at the
    // closing brace, so the next Pong is not counted.
    auto scoped = SubscribeWorldEvent<Pong>(WorldSubscriberRank::kNews, [&](const Pong&) { ++later; });
    EmitWorldEvent(Pong{});
  }
  EmitWorldEvent(Pong{});
  EXPECT_EQ(later, 1);
  // A moved subscription stays one subscription.
  WorldEventSubscription moved = SubscribeWorldEvent<Pong>(WorldSubscriberRank::kNews, [&](const Pong&) { ++later; });
  // Had the source stayed subscribed as well, the next Pong would raise the counter from 1 to 3
  // and not to 2.
  WorldEventSubscription target = std::move(moved);
  EmitWorldEvent(Pong{});
  EXPECT_EQ(later, 2);
  target.Reset();
  EmitWorldEvent(Pong{});
  EXPECT_EQ(later, 2);
}
