// Running a draft: its order, its class, the picks and its conclusion.
#include "world/leagues/draft.h"

void CDraft::SetDraftOrder(CLeague* /*first*/, CLeague* /*second*/, CLeague* /*third*/) {}
void CDraft::GenerateDraftClass(CLeague* /*first*/, CLeague* /*second*/, CLeague* /*third*/) {}
void CDraft::AdvanceToNextPick(bool /*includeHumanTeams*/) {}
void CDraft::ConcludeDraft() {}
