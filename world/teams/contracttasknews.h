#pragma once
#include "world/records/store/fwd.h"

// The news of the team's daily contract tasks is written by the news layer, above the world;
// the program start hands the generators over (ConnectNewsToWorld). Unset, nothing is posted.
struct ContractTaskNewsPosters {
  // The team put its stalled or rejected offer to the player back on the table.
  void (*offerRenewed)(CTeam* team, CPlayer* player) = nullptr;
  // Extension talks with the player failed: he will not re-sign with the team.
  void (*notReSigned)(CTeam* team, CPlayer* player) = nullptr;
};
void SetContractTaskNewsPosters(const ContractTaskNewsPosters& posters);
