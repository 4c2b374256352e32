#pragma once
#include "world/records/store/fwd.h"

// Private "General News" messages to a human manager in fixed formats.
// The salary cap reminder (PostSalaryCapReminder, declared with the league calendar news in
// news/leaguecalendarnews.h) goes to the team's general manager; it names the offseason cap
// (the cap plus 10 %), the cap and the date of the league's Regular Season Start event, and is
// not posted for a league without a cap or without that event.

// The manager's own staff attributes `first` and `second` (0..10, -1 none) improved; `newWord`
// tells whether his reputation word changed. Nothing is posted without an attribute.
void PostAttributeImprovementMessage(int first, CPersonal* manager, int second, bool newWord);
