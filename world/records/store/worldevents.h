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
// The world date moved on: `date` is the new day. The day's automatic save, if any, follows.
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
// The last advance guard was released: the day advance, or the day's games, are over.
struct WorldAdvanceEnded {
  static constexpr const char* kName = "WorldAdvanceEnded";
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

// A player was called up out of `fromTeam`, the club he leaves, by his organisation. Raised
// where that club is run by a human manager, who is told.
struct PlayerCalledUp {
  static constexpr const char* kName = "PlayerCalledUp";
  qint32 player = kNoIndex;
  qint32 fromTeam = kNoIndex;
};
// A player was sent down to `toTeam`. Raised for a move to a farm team run by a human manager
// and for every return to a junior club.
struct PlayerSentDown {
  static constexpr const char* kName = "PlayerSentDown";
  qint32 player = kNoIndex;
  qint32 toTeam = kNoIndex;
};
// A computer team answered a human manager's trade or transfer offer; the offer's team one is
// the human side.
struct TradeOfferAnswered {
  static constexpr const char* kName = "TradeOfferAnswered";
  qint32 offer = kNoIndex;  // in g_TradeOfferList
  qint32 answeringTeam = kNoIndex;
  quint16 grade = 0;  // 0..10; 6 or more accepts
};
// A computer team (`proposingTeam`, the offer's team one) proposed a trade to the human-run
// `receivingTeam`; the offer waits for his answer.
struct TradeProposed {
  static constexpr const char* kName = "TradeProposed";
  qint32 offer = kNoIndex;  // in g_TradeOfferList
  qint32 receivingTeam = kNoIndex;
  qint32 proposingTeam = kNoIndex;
};
// A computer team (`proposingTeam`, the offer's team one) offered money for a player of the
// human-run `receivingTeam`.
struct TransferProposed {
  static constexpr const char* kName = "TransferProposed";
  qint32 offer = kNoIndex;  // in g_TradeOfferList
  qint32 receivingTeam = kNoIndex;
  qint32 proposingTeam = kNoIndex;
};
// A trade was carried out: players, picks, rights and money have moved.
struct TradeCompleted {
  static constexpr const char* kName = "TradeCompleted";
  qint32 offer = kNoIndex;                     // in g_TradeOfferList, when it is listed
  const CTradeOffer* unlistedOffer = nullptr;  // otherwise; holds only for the dispatch
};
// A transfer was carried out: the offer's team one bought its player for its first money.
struct TransferCompleted {
  static constexpr const char* kName = "TransferCompleted";
  qint32 offer = kNoIndex;                     // in g_TradeOfferList, when it is listed
  const CTradeOffer* unlistedOffer = nullptr;  // otherwise; holds only for the dispatch
};
// The team gave up its rights to the player to make room for a draft pick.
struct RightsRenounced {
  static constexpr const char* kName = "RightsRenounced";
  qint32 player = kNoIndex;
  qint32 team = kNoIndex;
};
// A computer-run team hired a staff member as its general manager or head coach.
struct StaffHired {
  static constexpr const char* kName = "StaffHired";
  qint32 team = kNoIndex;
  qint32 staff = kNoIndex;
  bool generalManager = false;  // else head coach
};
// The team offered its general manager post to a human manager; he may take it.
struct JobOffered {
  static constexpr const char* kName = "JobOffered";
  qint32 team = kNoIndex;
  qint32 staff = kNoIndex;
};
// A human manager took charge of the team.
struct ManagerHired {
  static constexpr const char* kName = "ManagerHired";
  qint32 team = kNoIndex;
  qint32 manager = kNoIndex;
  qint32 league = kNoIndex;   // the team's league
  bool leagueLetter = false;  // he is to get the league's deadlines, salary cap and floor
};
// A new game's human manager is sent his league's deadlines, salary cap and floor.
struct LeagueLetterDue {
  static constexpr const char* kName = "LeagueLetterDue";
  qint32 team = kNoIndex;
  qint32 manager = kNoIndex;
  qint32 league = kNoIndex;
};
// A new historical game welcomes the human manager in the league's name.
struct ManagerWelcomeDue {
  static constexpr const char* kName = "ManagerWelcomeDue";
  qint32 league = kNoIndex;
  qint32 manager = kNoIndex;
};
// A staff member left the team; raised while he still holds his posts.
struct StaffLeftTeam {
  static constexpr const char* kName = "StaffLeftTeam";
  qint32 team = kNoIndex;
  qint32 staff = kNoIndex;
};
// A human manager's attributes were raised.
struct StaffAttributesImproved {
  static constexpr const char* kName = "StaffAttributesImproved";
  qint32 staff = kNoIndex;
  int firstAttribute = -1;  // attribute codes; -1 none
  int secondAttribute = -1;
  bool reputationWordChanged = false;
};
// The owner's monthly view of the team's human general manager.
struct OwnerReviewedManager {
  static constexpr const char* kName = "OwnerReviewedManager";
  qint32 team = kNoIndex;
  qint32 manager = kNoIndex;
  quint16 band = 0;  // standing band, 1 best .. 5
  quint16 form = 0;  // form grade, 1 best .. 5
  QString record;    // last month's "W-L-O"
  bool goalMet = false;
};
// A human manager signed a new contract with his team.
struct ManagerContractExtended {
  static constexpr const char* kName = "ManagerContractExtended";
  qint32 team = kNoIndex;
  qint32 manager = kNoIndex;
};
// The team let its human manager go.
struct ManagerFired {
  static constexpr const char* kName = "ManagerFired";
  qint32 team = kNoIndex;
  qint32 manager = kNoIndex;
};
// The team dismissed its general manager (a computer one) or its head coach.
struct StaffDismissed {
  static constexpr const char* kName = "StaffDismissed";
  qint32 team = kNoIndex;
  qint32 staff = kNoIndex;
  bool generalManager = false;  // else head coach
};
// The team's general manager or head coach was put on the hot seat.
struct StaffOnHotSeat {
  static constexpr const char* kName = "StaffOnHotSeat";
  qint32 team = kNoIndex;
  qint32 staff = kNoIndex;
  bool generalManager = false;  // else head coach
};
// The head coach on the hot seat lost a fifth straight game; the team's human general manager
// is to decide on him.
struct CoachLosingRun {
  static constexpr const char* kName = "CoachLosingRun";
  qint32 team = kNoIndex;
  qint32 headCoach = kNoIndex;
  qint32 generalManager = kNoIndex;
};
// Scouts of the team reported this week.
struct ScoutsReported {
  static constexpr const char* kName = "ScoutsReported";
  qint32 team = kNoIndex;
  QList<qint32> scouts;
  QList<qint32> players;  // at the same place, the player each scout names; kNoIndex none
};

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
// A team's local TV deal was renewed at its yearly close.
struct LocalTvDealRenewed {
  static constexpr const char* kName = "LocalTvDealRenewed";
  qint32 team = kNoIndex;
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
// Edits: a world operation changed fields of one record on a user's or commissioner's word.

struct PlayerEdited {
  static constexpr const char* kName = "PlayerEdited";
  qint32 player = kNoIndex;
};
struct TeamEdited {
  static constexpr const char* kName = "TeamEdited";
  qint32 team = kNoIndex;
};
struct StaffEdited {
  static constexpr const char* kName = "StaffEdited";
  qint32 staff = kNoIndex;  // in g_PersonalList
};
struct LeagueEdited {
  static constexpr const char* kName = "LeagueEdited";
  qint32 league = kNoIndex;
};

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
