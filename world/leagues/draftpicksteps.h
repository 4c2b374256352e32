#pragma once
#include <QtGlobal>

class CDraft;
class CLeague;
class CPlayer;

// The world's side of a human manager's draft screen and pick question.

// Before the draft's first pick nobody has lost a player to it: every team's expansion-loss mark
// is cleared. Nothing without a draft or once a pick is made.
void ClearExpansionLossesBeforeFirstPick(const CDraft* draft);

// The contract length in years (at least 1) a prospect of an initial draft asks at `salary` in
// `league`: drawn, capped by the rules' maximum length and kept on him, so that the pick signs
// him for the length he named.
int DrawDemandedDraftContractLength(CPlayer& player, const CLeague& league, qint32 salary);
