#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "world/records/store/fwd.h"

// The world's one event stream: world and simulation code say what happened as typed events;
// news, the shell and tests subscribe. Dispatch is synchronous and runs in a fixed order: by
// rank (news, then the shell, then observers), and within a rank in the order of subscription.
// A subscriber never runs inside itself: an event that reaches it while it handles another is
// held and handed over as soon as it returns.
//
// Events carry indexes and values. Records without a list index of their own (a game, a
// contract, an award, a trade offer not yet listed) travel as pointers that hold only for the
// dispatch; no subscriber keeps them.

enum class WorldSubscriberRank : quint8 { kNews = 0, kShell = 1, kObserver = 2 };

// ---------------------------------------------------------------------------------------------
// The open world and the clock.

struct WorldOpened {
  static constexpr const char* kName = "WorldOpened";
  QString folder;  // the game folder it was read from; empty for a new world
};
struct WorldClosing {
  static constexpr const char* kName = "WorldClosing";
};
struct WorldClosed {
  static constexpr const char* kName = "WorldClosed";
};
// The world date moved on: `date` is the new day.
struct DayEnded {
  static constexpr const char* kName = "DayEnded";
  QDate date;
};
// A game was played to its end and its result recorded. The teams are indexes of the game's own
// list (the all-star teams for an all-star game).
struct GameFinished {
  static constexpr const char* kName = "GameFinished";
  const CGame* game = nullptr;
  qint32 league = kNoIndex;
  qint32 homeTeam = kNoIndex;
  qint32 awayTeam = kNoIndex;
  qint32 homeGoals = 0;
  qint32 awayGoals = 0;
  bool live = false;
};
// A news item or message joined the news store.
struct MessagePosted {
  static constexpr const char* kName = "MessagePosted";
  qint32 message = 0;  // its id in the news store (1-based)
};
// A message reached a human manager's inbox.
struct InboxEntryAdded {
  static constexpr const char* kName = "InboxEntryAdded";
  qint32 slot = 0;     // 1-based position in the inbox
  qint32 message = 0;  // id of its message in the news store
  qint32 recipient = kNoIndex;
  bool flagged = false;  // it asks for his attention or answer
};
// A player's team or franchise team changes, or is about to (a signing, trade, call-up,
// send-down, release or claim): the teams he had when the move was noted. A subscriber re-reads
// his fields once the action is over.
struct PlayerMoved {
  static constexpr const char* kName = "PlayerMoved";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
  qint32 franchiseTeam = kNoIndex;
};

// ---------------------------------------------------------------------------------------------
// Players: signings, offers, contracts, injuries and retirements.

// (end of the players' events)

// ---------------------------------------------------------------------------------------------
// Clubs: call-ups, send-downs, trades and transfers, staff and the daily team jobs.

// (end of the clubs' events)

// ---------------------------------------------------------------------------------------------
// Leagues: awards, waivers, tournaments, drafts, all-stars and the hall of fame.

// (end of the leagues' events)

// ---------------------------------------------------------------------------------------------
// The stream.

namespace worldevents_detail {
// One kind's subscribers; every kind's channel is made on first use.
struct Channel;
template <class Event>
Channel& ChannelOf();
Channel& NewChannel(const char* eventName);
using Handle = std::function<void(const void* event)>;
using Clone = std::shared_ptr<const void> (*)(const void* event);
int Subscribe(Channel& channel, WorldSubscriberRank rank, Handle handle);
void Dispatch(Channel& channel, const void* event, Clone clone);

template <class Event>
Channel& ChannelOf() {
  static Channel& channel = NewChannel(Event::kName);
  return channel;
}
template <class Event>
std::shared_ptr<const void> CloneEvent(const void* event) {
  return std::make_shared<const Event>(*static_cast<const Event*>(event));
}
}  // namespace worldevents_detail

// Ends a subscription when it goes out of scope (or on Reset). Movable, not copyable.
class WorldEventSubscription {
 public:
  WorldEventSubscription() = default;
  explicit WorldEventSubscription(int id) : m_id(id) {}
  WorldEventSubscription(WorldEventSubscription&& other) noexcept : m_id(other.m_id) { other.m_id = 0; }
  WorldEventSubscription& operator=(WorldEventSubscription&& other) noexcept;
  WorldEventSubscription(const WorldEventSubscription&) = delete;
  WorldEventSubscription& operator=(const WorldEventSubscription&) = delete;
  ~WorldEventSubscription() { Reset(); }
  void Reset();
  // Keeps the subscription for the life of the program.
  void Keep() { m_id = 0; }
  bool IsActive() const { return m_id != 0; }

 private:
  int m_id = 0;
};

// Subscribes to one kind of event.
template <class Event>
WorldEventSubscription SubscribeWorldEvent(WorldSubscriberRank rank, std::function<void(const Event&)> handler) {
  return WorldEventSubscription(worldevents_detail::Subscribe(
      worldevents_detail::ChannelOf<Event>(), rank,
      [handler = std::move(handler)](const void* event) { handler(*static_cast<const Event*>(event)); }));
}

// Subscribes to every kind: the handler hears each event's name, after the typed subscribers of
// the same rank.
WorldEventSubscription SubscribeAllWorldEvents(WorldSubscriberRank rank, std::function<void(const char* name)> handler);

// Hands the event to every subscriber of its kind, in order, before it returns.
template <class Event>
void EmitWorldEvent(const Event& event) {
  worldevents_detail::Dispatch(worldevents_detail::ChannelOf<Event>(), &event, &worldevents_detail::CloneEvent<Event>);
}
