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

// A team's open offer lapsed because the player signs with `signingTeam`: said as the signing
// begins, before anything of it is done. Offer sheets do not lapse this way.
struct OfferLapsed {
  static constexpr const char* kName = "OfferLapsed";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;  // the team whose offer lapsed
  qint32 signingTeam = kNoIndex;
};
// A player signed a contract: his old contract has ended, the new one is current and his moves
// to the new team are done; the roster moves that follow the signing are still to come.
struct PlayerSigned {
  static constexpr const char* kName = "PlayerSigned";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;  // the signing team
  qint32 league = kNoIndex;
  const CContract* contract = nullptr;  // the signed contract; holds only for the dispatch
  qint32 formerTeam = kNoIndex;         // the team he played for before the signing
  qint32 formerFranchise = kNoIndex;    // the team that held him before the signing
  bool hadContract = false;             // he was under contract when he signed
  quint16 formerContractType = 0;       // the CContract type of that contract
  bool outClauseUsed = false;           // he left under his old contract's termination clause
  bool withNews = false;                // a notable signing is public news
};
// The player's daily offer decision is about to sign `contract`, one of his offers.
struct OfferAccepted {
  static constexpr const char* kName = "OfferAccepted";
  qint32 player = kNoIndex;
  const CContract* contract = nullptr;  // holds only for the dispatch
};
// The player chose the offer of the current manager's team as the one he means to sign.
struct OfferChosen {
  static constexpr const char* kName = "OfferChosen";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
  qint32 league = kNoIndex;           // the team's league
  const CContract* chosen = nullptr;  // holds only for the dispatch
};
// The player turned a team's agreed offer down for the one of `chosenTeam`.
struct OfferDeclined {
  static constexpr const char* kName = "OfferDeclined";
  qint32 player = kNoIndex;
  qint32 chosenTeam = kNoIndex;
  qint32 league = kNoIndex;             // the chosen team's league
  const CContract* chosen = nullptr;    // holds only for the dispatch
  const CContract* declined = nullptr;  // the turned-down offer; holds only for the dispatch
};
// A player and his team agreed to an extension: `contract` is his next contract.
struct ContractExtended {
  static constexpr const char* kName = "ContractExtended";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
  qint32 league = kNoIndex;
  const CContract* contract = nullptr;  // holds only for the dispatch
  bool offerAnswered = false;           // he accepted the team's offer (not the computer's direct extension)
};
// A restricted player turned his team's extension offer down but holds it while he waits for
// offer sheets.
struct ExtensionOfferHeld {
  static constexpr const char* kName = "ExtensionOfferHeld";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
  qint32 league = kNoIndex;
  const CContract* offer = nullptr;  // holds only for the dispatch
};
// A computer-run team tendered its restricted player a qualifying offer.
struct QualifyingOfferMade {
  static constexpr const char* kName = "QualifyingOfferMade";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
  qint32 league = kNoIndex;
  const CContract* offer = nullptr;  // holds only for the dispatch
};
// The player accepted `team`'s offer sheet; the holder of his rights, a human club, decides
// whether to match it.
struct OfferSheetAccepted {
  static constexpr const char* kName = "OfferSheetAccepted";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;            // the offering team
  qint32 league = kNoIndex;          // its league
  const CContract* offer = nullptr;  // holds only for the dispatch
};
// The computer-run holder of the player's rights matches an offer sheet (before the match is
// carried out) or lets him go to the offering team.
struct OfferSheetAnswered {
  static constexpr const char* kName = "OfferSheetAnswered";
  qint32 player = kNoIndex;
  const CContract* offer = nullptr;  // holds only for the dispatch
  bool matched = false;
};
// A human-run offering team owes the former team the compensation of an accepted offer sheet
// before the player can sign.
struct OfferSheetCompensationDue {
  static constexpr const char* kName = "OfferSheetCompensationDue";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;        // the offering team
  qint32 formerTeam = kNoIndex;  // the holder of his rights
  qint32 manager = kNoIndex;     // the offering team's general manager (staff)
};
// The signing team handed the draft picks of an offer sheet's compensation to the former team.
struct OfferSheetCompensationPaid {
  static constexpr const char* kName = "OfferSheetCompensationPaid";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;  // the signing team
  qint32 formerTeam = kNoIndex;
  QString picks;  // the moved picks in words
};
// A team bought out the player it has just released.
struct PlayerBoughtOut {
  static constexpr const char* kName = "PlayerBoughtOut";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
};
// A team put its stalled or rejected offer to the player back on the table.
struct OfferRenewed {
  static constexpr const char* kName = "OfferRenewed";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
};
// Extension talks failed: the player will not re-sign with his team.
struct ExtensionRefused {
  static constexpr const char* kName = "ExtensionRefused";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
  bool afterRegularSeason = false;  // the team's league has played its last regular-season game
};
// A player was hurt, in a game or in practice; the injury is stored on him.
struct PlayerInjured {
  static constexpr const char* kName = "PlayerInjured";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;       // his team in a game, the practising team in practice
  const CGame* game = nullptr;  // the game he was hurt in, null in practice; holds only for the dispatch
};
// A player moved to the retired list.
struct PlayerRetired {
  static constexpr const char* kName = "PlayerRetired";
  qint32 player = kNoIndex;  // his index in g_RetiredPlayerList
  qint32 team = kNoIndex;    // the team he retires from; kNoIndex when none is known
  qint32 league = kNoIndex;  // that team's league
  qint32 staff = kNoIndex;   // his new staff record when he starts a staff career
};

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
  worldevents_detail::Dispatch(worldevents_detail::ChannelOf<Event>(), &event,
                               &worldevents_detail::CloneEvent<Event>);
}
