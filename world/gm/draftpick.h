#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// The computer's value of a prospect in an entry draft as the team sees him: his estimated
// potential times the team's position factor, less the team's foreign-player penalty (steps of
// 5 percent) for a player who is not domestic.
double GetEntryDraftScore(const CTeam& team, const CPlayer& player);

// A salary of the initial draft rounded up: to a multiple of 100 below 10,000, of 500 below
// 100,000, of 5,000 below 1,000,000, else of 10,000.
qint32 RoundInitialDraftSalary(qint32 salary);

// The length of an initial draftee's contract, drawn from his salary's tier in `league`: up to 3
// years below the good tier, 5 below the star tier, else 8 (the league's maximum is applied by the
// caller).
int DrawnContractYears(const CLeague& league, qint32 salary);

// The position rule of the current round of an expansion draft for a pick of `player`: the
// warning text ("Please select a Goalie!" ...) when he does not fit, else empty. Other drafts
// have no position rounds.
QString CheckDraftPickPosition(const CDraft& draft, const CPlayer& player);

// The manager's pick of `player` for `team` in `draft` of `league`: rights in an entry draft,
// a signed player in an initial draft, a player with his contract (or his rights) in an
// expansion draft. He leaves the class and every draft list, and the draft moves on. False,
// and nothing changes, when he cannot be picked.
bool MakeChosenDraftPick(CTeam& team, CDraft& draft, CLeague& league, CPlayer& player);

// The manager's draft list: a player is appended once; a removal takes his first entry; the
// list may be emptied.
void AddToDraftList(CTeam& team, CPlayer* player);
void RemoveFirstFromDraftList(CTeam& team, const CPlayer* player);
void ClearDraftList(CTeam& team);
