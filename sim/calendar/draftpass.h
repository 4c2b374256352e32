#pragma once
#include <functional>

#include "world/records/store/fwd.h"

// A draft may be shared: the partners of a league for one of its drafts are the first two
// other full leagues, in list order, that use it as their first or second draft.
struct DraftPartners {
  CLeague* first = nullptr;
  CLeague* second = nullptr;
};
DraftPartners FindDraftPartners(const CLeague& league, const CDraft& draft);
// Of the leagues sharing a draft, only the one with the lowest id sets its order.
bool SetsSharedDraftOrder(const CLeague& league, const DraftPartners& partners);

// ---- The draft run from the draft screen ----

// Who is on the clock. Plain: the owner recorded in the order team's pick table for the round
// (the second table when the draft is not the league's first), or the order team in an initial
// or expansion draft. Strict: that owner only when he exists, is active and plays in the order
// team's league, else the order team. No team when the draft is complete or the slot lies past
// the order.
enum class DraftClockRule { kPlain, kStrict };
CTeam* FindTeamOnClock(const CDraft& draft, const CLeague& league, DraftClockRule rule);
// The owner of an overall pick (an upcoming pick of the screen) by the plain rule; null when
// the slot lies past the order or has no team.
CTeam* FindPickOwner(const CDraft& draft, const CLeague& league, int overallPick);

// What a run of the draft screen works on. `managerTeam` is the active manager's team (null
// none); `progress` is called after each step of a long run with the step (from 0).
struct DraftRun {
  CDraft* draft = nullptr;
  CLeague* league = nullptr;
  CTeam* managerTeam = nullptr;
  bool protectionDone = false;
  std::function<void(int)> progress;
};

// The 1967 expansion draft waits at the start of rounds 1, 2 and 6 to 19 (from 0) while the
// manager's team has lost a player and has not met the protection minimums.
bool DraftWaitsForProtection(const DraftRun& run);
// The end of the draft: the concluded news to the manager's team, in an entry draft the draft
// event of the league and of each sharing league moved a year, then CDraft::ConcludeDraft.
void EndDraft(const DraftRun& run);

// The runs. Each moves the draft on, ends it when its last pick is made, and returns whether
// anything moved.
bool DraftNextPick(DraftRun& run);              // one computer pick unless the manager is on the clock
bool DraftUntilHuman(DraftRun& run);            // computer picks until a human-run team is on the clock
bool DraftStopPicking(DraftRun& run);           // computer picks to the end; the manager's picks pass
bool DraftCpuFinish(DraftRun& run);             // every remaining pick by the computer
bool DraftFinishRoundFromLists(DraftRun& run);  // this round from the draft lists
bool DraftUseDraftList(DraftRun& run);          // one pick from the list of the team on the clock
bool DraftForfeitPick(DraftRun& run);           // the pick passes
// The team on the clock (strict) empties its draft list; false without such a team.
bool ClearDraftListOnClock(DraftRun& run);
// The manager's pick of `player` for the team on the clock (plain rule), ending the draft when
// it was the last pick; false when nothing was picked.
bool DraftChosenPlayer(DraftRun& run, CPlayer& player);
