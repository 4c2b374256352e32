#pragma once
#include "world/records/store/fwd.h"

// What the inbox of the manager with the turn (g_CurrentManager) asks of him: the answers it
// offers to a message, and the look at the whole inbox that the day advance takes before a day.

// The inbox offers answers to `message` now: its entry asks for an answer that is not given yet,
// and by the message's action code: a trade offer (0 or more) that exists, is not closed and has
// the manager's club as one of its two clubs; an offer sheet to match (-4), a scouting report
// (-7) or compensation to pay (-8) always; a job offer (-5) only on the day after its date; a
// staff contract (-9) or a manager contract (-10) only when its year is the season's year + 1.
// Any other code offers no answer. False without a world state or a manager.
bool AreInboxAnswersOffered(const CMessage& message, const CInboxEntry& entry);

struct InboxReview {
  int unread = 0;          // undeleted messages whose entry is unread
  bool answerDue = false;  // a message waits for an answer the run must stop for
};
// Walks the manager's undeleted entries of undeleted messages once: stores the count of unread
// ones as his unread-message count, and tells whether one of them waits for an answer that the
// inbox offers now, with the code -4, -8 or -10, or -5 while his PM break is on. Nothing (and an
// empty review) without a manager or an open game.
InboxReview ReviewManagerInbox();
