/*
 * Marks one inbox message about a trade offer as answered, going from the manager to his own entry
 * for each matching message.
 */
#include "world/records/database/tradeinbox.h"

#include <QList>

#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
constexpr int kTradeInboxCode = 2010;
}

void MarkTradeOfferInboxAnswered(int offerId, int managerIndex) {
  const CPersonal* manager = GetPersonalByIndex(managerIndex);
  if (!manager || offerId < 0) return;
  QList<CMessage*> inbox;
  GetManagerInbox(inbox, kTradeInboxCode);
  for (CMessage* message : inbox) {
    if (!message || message->actionCode != offerId) continue;
    CInboxEntry* entry = FindInboxEntry(message->messageId, manager->id);
    // Entries already answered are passed over, so with two open messages about offer 12 each call
    // settles one.
    if (!entry || entry->answered) continue;
    entry->answered = true;
    return;
  }
}
