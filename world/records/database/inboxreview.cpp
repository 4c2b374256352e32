/*
 * Decides whether an inbox entry can still be answered and sums up the current manager's inbox.
 * AreInboxAnswersOffered tests the entry's flags first, then the trade offer's state or the
 * message's date. ReviewManagerInbox counts unread messages and uses the same test to find one
 * that demands an answer; it also writes the count to the manager's record.
 */
#include "world/records/database/inboxreview.h"

#include <QDate>

#include "world/gm/tradeoffer.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {

constexpr quint16 kTradeOfferClosed = 2;

CPersonal* CurrentManager() { return g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager); }

bool TradeOfferAnswerable(const CTradeOffer* offer, qint32 ownTeam) {
  if (!offer || offer->status == kTradeOfferClosed || ownTeam < 0) return false;
  return offer->teamOne == ownTeam || offer->teamTwo == ownTeam;
}

}  // namespace

bool AreInboxAnswersOffered(const CMessage& message, const CInboxEntry& entry) {
  const CPersonal* manager = CurrentManager();
  if (!g_WorldState || !manager) return false;
  if (!entry.flagged || entry.answered) return false;
  const int code = message.actionCode;
  if (code >= 0) return TradeOfferAnswerable(GetTradeOfferByIndex(code), manager->GetTeamIndex());
  const QDate today = g_WorldState->Date;
  switch (code) {
    case CMessage::kOfferSheetToMatch:
    case CMessage::kScoutingReport:
    case CMessage::kCompensationToPay:
      return true;
    case CMessage::kJobOffer:
      // Open for one day only: an offer dated 4 March can be answered on 5 March, not on the 4th
      // or the 6th.
      return message.date.isValid() && message.date == today.addDays(-1);
    case CMessage::kStaffContract:
    case CMessage::kManagerContract:
      // With Season 2023, only a message dated in 2024 passes.
      return message.date.isValid() && message.date.year() == g_WorldState->Season + 1;
    default:
      return false;
  }
}

InboxReview ReviewManagerInbox() {
  InboxReview review;
  CPersonal* manager = CurrentManager();
  if (!manager || !g_Database) return review;
  for (const CInboxEntry* entry : qAsConst(g_Database->inbox)) {
    if (!entry || entry->deleted || entry->recipient != manager->id) continue;
    const CMessage* message = g_Database->GetMessageById(entry->messageId);
    if (!message || message->deleted) continue;
    if (!entry->read) ++review.unread;
    // The unread count must cover the whole inbox, so the loop runs on after a due answer is found
    // and skips only the test below.
    if (review.answerDue) continue;
    const int code = message->actionCode;
    const bool stops = code == CMessage::kOfferSheetToMatch || code == CMessage::kCompensationToPay ||
                       code == CMessage::kManagerContract ||
                       (code == CMessage::kJobOffer && manager->personalMessageBreak);
    if (stops && AreInboxAnswersOffered(*message, *entry)) review.answerDue = true;
  }
  // The cast keeps 16 bits: without the cap, 70000 unread messages would be stored as 4464.
  manager->unreadMessages = quint16(qMin(review.unread, 65535));
  return review;
}
