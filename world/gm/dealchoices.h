#pragma once
#include <QtGlobal>
#include <functional>

#include "world/records/store/fwd.h"

// The choices behind the computer's trades and transfers (world/gm/dealchoices.cpp): which team
// needs whom, which partner has a surplus, which player is asked for, what is paid and whether
// the buyer can afford a transfer. The generators (dealgenerators.cpp, transfergenerators.cpp)
// draw the teams and hand the choices to the deal routines.

// What a player-for-player trade of kinds 1..10 is about.
enum class TradeNeed { kStartingGoalie, kBackupGoalie, kTopDefence, kDefenceDepth, kTopForward, kForwardDepth };
struct TradeKind {
  TradeNeed need;
  int position;  // forward kinds: 3, 4 or 5; otherwise unused
};

// What a money transfer of kinds 0..4 is about.
enum class TransferNeed { kGoalie, kDefence, kForward };
struct TransferKind {
  TransferNeed need;
  int position;  // kForward: 3, 4 or 5
};

using PlayerRule = std::function<bool(const CPlayer&)>;

// A player the computer may put into a deal: he exists, has no tryout contract and is not named
// in an open offer.
bool IsDealable(const CPlayer* player);
// His age this season lies within the limits of the team's rules.
bool IsAgeEligibleFor(const CTeam& team, const CPlayer& player);
// The asked player may move to `receiving`: not injured, no favourite-team or disliked-team bar,
// no trade-protecting or entry-level contract, not traded already, and not a young star.
bool PassesAskedPlayerTest(const CPlayer& player, const CTeam& receiving);

// Trades.
// The initiator lacks what the kind is about.
bool InitiatorNeeds(const CTeam& initiator, TradeKind kind);
// The partner has a surplus of the kind, and the player it gives: the lowest-rated fitting player
// as the initiator sees him; null without surplus or player. Sorts the partner's franchise roster.
CPlayer* ChooseAskedPlayer(CTeam& partner, const CTeam& initiator, TradeKind kind);
// What the initiator pays for a player it rates `askedValue`: a prospect when the partner is
// rebuilding, else a roster player rated above askedValue + 0.25 outside its three best
// prospects and its best players; null when none. Sorts the initiator's franchise roster.
CPlayer* ChooseTradePayment(CTeam& initiator, const CTeam& partner, const CLeague& league, TradeKind kind,
                            double askedValue);
// Among the young players whose rights in `league` `holder` holds (and who meet `rule`), the one
// of lowest potential above `bar` as `viewer` sees it; null unless that potential is below the
// holder's second-best prospect's, so that the two best are never given away.
CPlayer* ScanProspect(const CLeague& league, const CTeam& holder, const CTeam& viewer, double bar,
                      const PlayerRule& rule);
// The initiator's best-rated trading-block player of the league (above 0), fit to be offered.
CPlayer* BestTradingBlockOffer(const CLeague& league, const CTeam& initiator);
// What a contending or middle partner gives for a block player rated `bar`: the first player
// from the low end of its roster (past its three best prospects and eight best players) that it
// rates above `bar`. Sorts the partner's franchise roster.
CPlayer* ChooseBlockDealReturn(CTeam& partner, const CTeam& initiator, double bar);

// Trade proposal to a human team: the bar of the computer team's offered player for a human
// player rated `worth`, lowered by its general manager's negotiating skill.
double ProposalValueBar(const CTeam& proposer, double worth);

// Transfers.
bool BuyerNeeds(const CTeam& buyer, TransferKind kind);
// The seller's two best players of the kind (as the buyer sees them) are both above 7.5, or it is
// rebuilding and its best is above 7.5 and older than 30. Sorts the seller's franchise roster.
bool SellerHasSurplus(CTeam& seller, const CTeam& buyer, TransferKind kind);
// The seller's player of the kind that is free to be sold to the buyer and is rated lowest above
// the kind's limit; null when none.
CPlayer* ChooseTransferPlayer(const CTeam& seller, const CTeam& buyer, TransferKind kind);
// The room under the buyer's cap for a new salary (only meaningful when its rules have a cap).
qint64 TransferCapRoom(const CTeam& buyer);
// TransferCapRoom for the sellers one buyer tries: next season's part, a walk of the player list,
// is worked out at its first need only and kept, since nothing of the buyer's changes until a
// deal is made; so is the buyer's payroll room.
class TransferCapRoomMemo {
 public:
  explicit TransferCapRoomMemo(const CTeam& buyer) : buyer_(buyer) {}
  // The salary is above TransferCapRoom(buyer).
  bool Exceeds(qint64 salary);
  // buyer.GetPayrollRoom(true).
  qint64 PayrollRoom();
  const CTeam& Buyer() const { return buyer_; }

 private:
  const CTeam& buyer_;
  bool nextKnown_ = false;
  qint64 nextSeason_ = 0;
  bool roomKnown_ = false;
  qint64 room_ = 0;
};
// The price, 10 percent higher when the drawn league's salary grade of it is not above `worth`.
qint32 AdjustTransferPrice(const CLeague& drawn, qint32 price, double worth);
// The buyer can take the player, afford the price and pay his salary; *price the price asked.
bool PassesTransferMoneyTest(const CLeague& home, const CLeague& drawn, const CTeam& buyer, const CPlayer& player,
                             qint32* price, TransferCapRoomMemo* capRoom = nullptr);
// The same for a bid on a human seller's player rated `worth` (priced as the seller judges him).
bool PassesProposalMoneyTest(const CLeague& home, const CLeague& drawn, const CTeam& buyer, const CTeam& seller,
                             const CPlayer& player, double worth, qint32* price);

// Steps of the generators between the draws.
// The partner's side of a trade of kinds 1..10: the asked player (after the asked-player test,
// which one failure in ten still passes) and the initiator's payment; false when the partner
// has nothing to give or the initiator nothing to pay.
bool MatchTradePartner(CTeam& initiator, CTeam& partner, const CLeague& league, TradeKind kind, CPlayer** asked,
                       CPlayer** payment);
// The partner's side of a trading-block deal for a block player rated *bar: a contending or
// middle partner raises *bar by 0.25 first; a rebuilding partner without a prospect sets
// *dropBlock. Null when this partner gives nothing.
CPlayer* MatchBlockDealPartner(CTeam& partner, const CTeam& initiator, const CLeague& league, double* bar,
                               bool* dropBlock);
// A human team's block player as it rates him: potential while 23 or younger, else ability.
double HumanPlayerWorth(const CPlayer& player, const CTeam& human);
// The computer team's offer for the human team's block player: a player of its own that the
// human team may take; the offer waits for the human's answer. Null (and no offer left open)
// when it has none.
CTradeOffer* ProposeTradeForBlockPlayer(CTeam& proposer, CTeam& human, CPlayer& blockPlayer);
// The seller's player of the kind that the buyer can afford, and his price; null when none.
CPlayer* FindTransferDeal(const CLeague& home, const CLeague& drawn, const CTeam& buyer, CTeam& seller,
                          TransferKind kind, qint32* price, TransferCapRoomMemo* capRoom = nullptr);
