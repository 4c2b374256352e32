#include "world/records/store/worldevents.h"

#include <algorithm>

namespace worldevents_detail {
namespace {

struct Subscriber {
  int id = 0;
  WorldSubscriberRank rank = WorldSubscriberRank::kObserver;
  bool active = true;
  bool running = false;
  Handle typed;                                 // null for a subscriber to every kind
  std::function<void(const char* name)> named;  // set for a subscriber to every kind
  std::vector<std::function<void()>> held;      // events that reached it while it ran
};
using SubscriberPtr = std::shared_ptr<Subscriber>;

}  // namespace

struct Channel {
  const char* name = "";
  std::vector<SubscriberPtr> subscribers;  // typed, in rank and then subscription order
};

namespace {

int g_nextId = 1;
std::vector<SubscriberPtr> g_everyKind;  // subscribers to every kind, same order

// Owns every channel for the life of the program; channels never move once made.
std::vector<std::unique_ptr<Channel>>& Channels() {
  static std::vector<std::unique_ptr<Channel>> channels;
  return channels;
}

void Insert(std::vector<SubscriberPtr>& list, SubscriberPtr subscriber) {
  const auto at = std::upper_bound(list.begin(), list.end(), subscriber->rank,
                                   [](WorldSubscriberRank rank, const SubscriberPtr& s) { return rank < s->rank; });
  list.insert(at, std::move(subscriber));
}

void Erase(std::vector<SubscriberPtr>& list, int id) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->id != id) continue;
    (*it)->active = false;
    (*it)->held.clear();
    list.erase(it);
    return;
  }
}

// Runs the call for the subscriber, or holds it while the subscriber is already running; a
// running subscriber's held calls follow in arrival order once it returns.
void Deliver(const SubscriberPtr& subscriber, std::function<void()> call) {
  if (!subscriber->active) return;
  if (subscriber->running) {
    subscriber->held.push_back(std::move(call));
    return;
  }
  subscriber->running = true;
  call();
  // Index-based: a held call may hold more.
  for (size_t i = 0; i < subscriber->held.size() && subscriber->active; ++i) {
    std::function<void()> next = std::move(subscriber->held[i]);
    next();
  }
  subscriber->held.clear();
  subscriber->running = false;
}

}  // namespace

Channel& NewChannel(const char* eventName) {
  Channels().push_back(std::make_unique<Channel>());
  Channels().back()->name = eventName;
  return *Channels().back();
}

int Subscribe(Channel& channel, WorldSubscriberRank rank, Handle handle) {
  auto subscriber = std::make_shared<Subscriber>();
  subscriber->id = g_nextId++;
  subscriber->rank = rank;
  subscriber->typed = std::move(handle);
  Insert(channel.subscribers, subscriber);
  return subscriber->id;
}

void Dispatch(Channel& channel, const void* event, Clone clone) {
  if (channel.subscribers.empty() && g_everyKind.empty()) return;
  // Snapshots: a subscriber may subscribe or end subscriptions while it runs.
  const std::vector<SubscriberPtr> typed = channel.subscribers;
  const std::vector<SubscriberPtr> every = g_everyKind;
  std::shared_ptr<const void> copy;  // made once, when a running subscriber must hold it
  const char* name = channel.name;
  size_t t = 0;
  size_t e = 0;
  while (t < typed.size() || e < every.size()) {
    const bool takeTyped = e >= every.size() || (t < typed.size() && typed[t]->rank <= every[e]->rank);
    if (takeTyped) {
      const SubscriberPtr& s = typed[t++];
      if (s->running) {
        if (!copy) copy = clone(event);
        Deliver(s, [s, copy]() { s->typed(copy.get()); });
      } else {
        Deliver(s, [s, event]() { s->typed(event); });
      }
    } else {
      const SubscriberPtr& s = every[e++];
      Deliver(s, [s, name]() { s->named(name); });
    }
  }
}

}  // namespace worldevents_detail

using namespace worldevents_detail;

WorldEventSubscription& WorldEventSubscription::operator=(WorldEventSubscription&& other) noexcept {
  if (this != &other) {
    Reset();
    m_id = other.m_id;
    other.m_id = 0;
  }
  return *this;
}

void WorldEventSubscription::Reset() {
  if (m_id == 0) return;
  for (auto& channel : Channels()) Erase(channel->subscribers, m_id);
  Erase(g_everyKind, m_id);
  m_id = 0;
}

WorldEventSubscription SubscribeAllWorldEvents(WorldSubscriberRank rank,
                                               std::function<void(const char* name)> handler) {
  auto subscriber = std::make_shared<Subscriber>();
  subscriber->id = g_nextId++;
  subscriber->rank = rank;
  subscriber->named = std::move(handler);
  Insert(g_everyKind, subscriber);
  return WorldEventSubscription(subscriber->id);
}
