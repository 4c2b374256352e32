#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The answers the inbox's ACTION menu offers to a message, by menu code.
enum InboxAnswer : int {
  kAnswerCompleteTrade = 3,  // "Complete Trade", or "Finalize Offer" for a transfer
  kAnswerRejectTrade = 4,
  kAnswerDiscussTrade = 5,  // "Discuss Trade Again" on a reaction to the manager's own proposal
  kAnswerMatchOfferSheet = 7,
  kAnswerDoNotMatchOfferSheet = 8,
  kAnswerNegotiateJobOffer = 9,
  kAnswerRejectJobOffer = 10,
  kAnswerNegotiateWithPlayer = 11,
  kAnswerNewAssignment = 12,
  kAnswerPayCompensation = 13,
  kAnswerWithdrawOfferSheet = 14,
  kAnswerNegotiateWithStaff = 15,
  kAnswerRejectStaff = 16,
};

// The trade offer of a trade message (action code 0 or more) while it is still the deal the
// message speaks of: listed, not closed, one of its teams the club of the entry's recipient and
// the other the team the message names. Null otherwise, so that a closed record reused for
// another deal is never answered through an old message.
CTradeOffer* GetMessageTradeOffer(const CMessage& message, const CInboxEntry& entry);

// The answers the inbox offers now for the message to the manager with the turn (`entry` is
// his), in menu order. While AreInboxAnswersOffered holds, by the message's action code:
//  - a trade offer (GetMessageTradeOffer): a proposal received gets complete (while it awaits
//    him or is accepted), reject and, for a trade, discuss; his own proposal gets complete and
//    reject once the other side accepted it (status 5), and always discuss again;
//  - an offer sheet to match (-4): match and do not match; compensation due (-8): pay and
//    withdraw; a job offer (-5) or a club's contract (-10): negotiate and reject; a staff
//    member's contract (-9): negotiate and reject him; a scouting report (-7): a new assignment.
// Otherwise only the negotiation a contract message (-6) always offers.
QList<int> GetOfferedInboxAnswers(const CMessage& message, const CInboxEntry& entry);
