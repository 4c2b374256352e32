#pragma once
#include "world/records/store/fwd.h"

// Private "Transactions" notices to the general manager of `team` when another club moves one of
// his players. The other club is the player's franchise team at the time of the call; a notice
// is not posted without it or when the general manager of `team` is not a human manager.
// The called-up notice (PostCalledUpNews) is declared with the computer's jobs (news/gmnews.h).

// `team` is the club the player is sent down to.
void PostSentDownNews(CPlayer* player, CTeam* team);
// `team` is the player's former franchise team; he left on a junior contract for a pro contract.
void PostProContractNotice(CPlayer* player, CTeam* team);
// `team` is the player's former franchise team; he used his termination clause.
void PostTerminationClauseNotice(CPlayer* player, CTeam* team);
