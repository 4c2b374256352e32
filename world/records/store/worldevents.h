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
// A game was played to its end and its result recorded.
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
// A news item or an inbox message joined the store.
struct MessagePosted {
  static constexpr const char* kName = "MessagePosted";
  qint32 message = kNoIndex;  // its index in the news store
  bool inbox = false;         // a manager's private message rather than public news
};
// A player changed team (a signing, trade, call-up, send-down, release or claim).
struct PlayerMoved {
  static constexpr const char* kName = "PlayerMoved";
  qint32 player = kNoIndex;
  qint32 fromTeam = kNoIndex;
  qint32 toTeam = kNoIndex;
};

// ---------------------------------------------------------------------------------------------
// Players: signings, offers, contracts, injuries and retirements.

// (end of the players' events)

// ---------------------------------------------------------------------------------------------
// Clubs: call-ups, send-downs, trades and transfers, staff and the daily team jobs.

// (end of the clubs' events)

// ---------------------------------------------------------------------------------------------
// Leagues: awards, waivers, tournaments, drafts, all-stars and the hall of fame.

// A season award was won. The award (in its league's award list) holds only for the dispatch.
struct AwardWon {
  static constexpr const char* kName = "AwardWon";
  const CAward* award = nullptr;
  qint32 league = kNoIndex;
  qint32 player = kNoIndex;  // kNoIndex for the general-manager award
  qint32 team = kNoIndex;    // the winner's team
  qint32 staff = kNoIndex;   // the general manager who won it (that award only)
};
// The league's off-season started under a salary cap, which stays expanded until the season.
struct SalaryCapExpanded {
  static constexpr const char* kName = "SalaryCapExpanded";
  qint32 league = kNoIndex;
};
// The player went on the league's waivers.
struct PlayerPlacedOnWaivers {
  static constexpr const char* kName = "PlayerPlacedOnWaivers";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;  // his franchise team, which placed him
  qint32 league = kNoIndex;
};
// A team's claim won the player off the league's waivers.
struct WaiverClaimed {
  static constexpr const char* kName = "WaiverClaimed";
  qint32 player = kNoIndex;
  qint32 claimingTeam = kNoIndex;
  qint32 league = kNoIndex;
  qint32 formerTeam = kNoIndex;  // the franchise team that lost him
};
// The league's shared money pool changed at the rollover.
struct SharedMoneyPoolChanged {
  static constexpr const char* kName = "SharedMoneyPoolChanged";
  qint32 league = kNoIndex;
};

// A tournament other than a pre-round or relegation round was won. The deciding game holds
// only for the dispatch.
struct ChampionshipWon {
  static constexpr const char* kName = "ChampionshipWon";
  qint32 tournament = kNoIndex;
  qint32 champion = kNoIndex;  // the winning team
  QString score;               // the final series, "%1 - %2" with the champion's wins first
  const CGame* decidingGame = nullptr;
};
// The start round of the league's playoffs was filled.
struct PlayoffsStarted {
  static constexpr const char* kName = "PlayoffsStarted";
  qint32 league = kNoIndex;
  qint32 tournament = kNoIndex;
};
// The tournament's host team was drawn from its qualifying tournaments' leagues.
struct TournamentHostNamed {
  static constexpr const char* kName = "TournamentHostNamed";
  qint32 tournament = kNoIndex;
  qint32 host = kNoIndex;
};

// The order of a regular draft (not an initial or expansion one) was set.
struct DraftOrderSet {
  static constexpr const char* kName = "DraftOrderSet";
  qint32 draft = kNoIndex;
  QList<qint32> leagues;            // the leagues that share it, the first one first
  qint32 lotteryWinner = kNoIndex;  // the team that won the first-pick lottery
};
// An initial draft's class was drawn up from the players without a club.
struct InitialDraftClassDrawn {
  static constexpr const char* kName = "InitialDraftClassDrawn";
  qint32 draft = kNoIndex;
  qint32 league = kNoIndex;
  QList<qint32> topProspects;  // the best of the class, best first, at most 25 players
};
// A human-run team's scout (or assistant coach) ranked a regular draft's prospects for it.
struct DraftProspectsRanked {
  static constexpr const char* kName = "DraftProspectsRanked";
  qint32 team = kNoIndex;
  qint32 scout = kNoIndex;  // in g_PersonalList
  qint32 draft = kNoIndex;
  QList<qint32> ranking;  // players, best first, one round's worth
};
// An initial draft was concluded: its leagues' teams are set up for the season (the other
// drafts of the new world are prepared after it).
struct InitialDraftConcluded {
  static constexpr const char* kName = "InitialDraftConcluded";
  qint32 draft = kNoIndex;
};
// An expansion draft was concluded for one of its expansion teams, which from now on is a
// regular team of its league.
struct ExpansionTeamDrafted {
  static constexpr const char* kName = "ExpansionTeamDrafted";
  qint32 team = kNoIndex;
  qint32 draft = kNoIndex;
};

// The league's month's best skater and goalie were named.
struct PlayersOfTheMonthNamed {
  static constexpr const char* kName = "PlayersOfTheMonthNamed";
  qint32 league = kNoIndex;
  qint32 skater = kNoIndex;
  qint32 goalie = kNoIndex;
  qint32 skaterTeam = kNoIndex;  // each one's team
  qint32 goalieTeam = kNoIndex;
};
// The rosters of the league's all-star teams were chosen (stored on its all-star teams).
struct AllStarRostersNamed {
  static constexpr const char* kName = "AllStarRostersNamed";
  qint32 league = kNoIndex;
};

// The hall of fame's committee named this year's nominees (in g_HallOfFame->nominees).
struct HallOfFameNomineesNamed {
  static constexpr const char* kName = "HallOfFameNomineesNamed";
};
// A retired player was inducted into the hall of fame, automatically or by the committee's vote.
struct HallOfFameInducted {
  static constexpr const char* kName = "HallOfFameInducted";
  qint32 retiredPlayer = kNoIndex;  // in g_RetiredPlayerList
  bool byCommittee = false;
};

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
