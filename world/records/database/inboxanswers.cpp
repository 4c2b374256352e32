/*
 * Turns an inbox message into the menu codes its reader may choose from. GetOfferedInboxAnswers
 * first asks AreInboxAnswersOffered whether the entry is open to answers, then picks by action
 * code. Codes of 0 or more are trade offer indexes and go through TradeAnswers, which fetches the
 * offer with GetMessageTradeOffer and weighs its side and status.
 */
#include "world/records/database/inboxanswers.h"

#include "world/gm/tradeoffer.h"
#include "world/records/database/inboxreview.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The club of the entry's recipient; kNoIndex when he has none.
qint32 RecipientClub(const CInboxEntry& entry) {
  const CPersonal* manager = GetPersonalByIndex(entry.recipient);
  const CTeam* club = manager ? GetTeamByIndex(manager->team) : nullptr;
  return club ? club->id : kNoIndex;
}

QList<int> TradeAnswers(const CMessage& message, const CInboxEntry& entry) {
  const CTradeOffer* offer = GetMessageTradeOffer(message, entry);
  if (!offer) return {};
  // The lookup has already matched the club to one side of the offer, so past this block it is
  // teamOne.
  if (offer->teamTwo == RecipientClub(entry)) {
    QList<int> answers;
    if (offer->status == CTradeOffer::kAwaitingHuman || offer->status == CTradeOffer::kFinalWord)
      answers << kAnswerCompleteTrade;
    answers << kAnswerRejectTrade;
    if (offer->isTrade) answers << kAnswerDiscussTrade;
    return answers;
  }
  if (offer->status == CTradeOffer::kFinalWord) return {kAnswerCompleteTrade, kAnswerRejectTrade, kAnswerDiscussTrade};
  return {kAnswerDiscussTrade};
}

}  // namespace

CTradeOffer* GetMessageTradeOffer(const CMessage& message, const CInboxEntry& entry) {
  if (message.actionCode < 0) return nullptr;
  CTradeOffer* offer = GetTradeOfferByIndex(message.actionCode);
  const qint32 club = RecipientClub(entry);
  if (!offer || offer->status == CTradeOffer::kClosed || club == kNoIndex) return nullptr;
  // Both sides must fit: with teamOne 4 and teamTwo 7, a reader at club 7 needs a message about
  // team 4.
  if (offer->teamTwo == club && offer->teamOne == message.subjectId) return offer;
  if (offer->teamOne == club && offer->teamTwo == message.subjectId) return offer;
  return nullptr;
}

QList<int> GetOfferedInboxAnswers(const CMessage& message, const CInboxEntry& entry) {
  const qint32 kind = message.actionCode;
  // AreInboxAnswersOffered is false for kNegotiableOffer through its default case, so that kind
  // gets its one answer here, even when the entry is already answered.
  if (!AreInboxAnswersOffered(message, entry)) {
    if (kind == CMessage::kNegotiableOffer) return {kAnswerNegotiateWithPlayer};
    return {};
  }
  if (kind >= 0) return TradeAnswers(message, entry);
  switch (kind) {
    case CMessage::kOfferSheetToMatch:
      return {kAnswerMatchOfferSheet, kAnswerDoNotMatchOfferSheet};
    case CMessage::kJobOffer:
    case CMessage::kManagerContract:
      return {kAnswerNegotiateJobOffer, kAnswerRejectJobOffer};
    case CMessage::kScoutingReport:
      return {kAnswerNewAssignment};
    case CMessage::kCompensationToPay:
      return {kAnswerPayCompensation, kAnswerWithdrawOfferSheet};
    case CMessage::kStaffContract:
      return {kAnswerNegotiateWithStaff, kAnswerRejectStaff};
    default:
      return {};
  }
}
