#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// Building a trade offer on the trade screen: adding items, the checks before it is submitted,
// the answer given on the spot and the sending of the offer.

// Items one side may hold, players, rights and picks of both tables together (money is free).
constexpr int kTradeSideItemLimit = 5;

enum class TradeItemKind { kPlayer, kRights, kPick, kSecondPick };

struct TradeItem {
  TradeItemKind kind = TradeItemKind::kPlayer;
  const CPlayer* player = nullptr;  // players and rights
  int pick = -1;                    // picks: slot in the origin team's table
  int pickTeam = -1;                // picks: the origin team's index
};

// An edit of a built offer reopens it: a refused (3) or accepted (5) offer is back to 0.
void ReopenTradeOffer(CTradeOffer& offer);

// Puts the item on side one (sideOne) or side two. `checkRules` applies the waiver-claim and
// no-trade tests to players; `shownIsOwn` picks the waiver message for the manager's own team.
// Empty text when the item was added (the offer reopens), else the refusal and nothing changes.
QString AddTradeOfferItem(CTradeOffer& offer, bool sideOne, const TradeItem& item, bool checkRules, bool shownIsOwn);

// Whether the side gives a player, rights, a pick of either table or money.
bool TradeSideGives(const CTradeOffer& offer, bool sideOne);

// The contract-count limit of `rules` after the trade: empty when both teams stay within it or do
// not gain players, else the refusal for the first team that would go past it.
QString CheckTradeContractMax(const CTradeOffer& offer, const CLeagueRules* rules);

// Whether the other side answers at once: the first team over the cap or under the floor, or for a
// manager with a team (`own`) the trading deadline of his league today or within 7 days, or its
// entry draft today.
bool IsTradeAnsweredAtOnce(const CTradeOffer& offer, const CTeam* own);

// The offer seen from the other side: teams, items and money swapped, the player kept, trade flag
// 1, dated today, status 4 with an answer delay of 1..3 days. The old offer is closed. Null when no
// record could be taken.
CTradeOffer* MirrorTradeOffer(CTradeOffer& offer);

// The answer on the spot for a grade (0 the refusal of the offer's answer code).
QString GetTradeGradeText(quint16 grade, const CTradeOffer& offer);
// The grade counts as acceptance: a grade of 6 or more sets status 5 (what "Finalize Trade" asks).
void ApplyTradeGrade(CTradeOffer& offer, quint16 grade);

// Sends the offer for an answer by the day advance: the trade flag from `moneyTransfer` (a
// transfer dates the player's last transfer offer), then for a human first team status 4 and an
// answer delay of 1..3 days, else the mirror. Returns the offer that waits for the answer (null
// when no record was free for the mirror). MarkTradeOfferInboxAnswered then settles the inbox.
CTradeOffer* SendTradeOffer(CTradeOffer& offer, bool moneyTransfer);
