#pragma once
#include "world/records/store/fwd.h"

// The news and manager messages of a signing are written by the news layer, above the world;
// the program start sets them (ConnectNewsToWorld). An unset poster posts nothing.
struct SigningNewsPosters {
  // To a human team whose open offer lapsed: the player signed with `signingTeam`.
  void (*signedElsewhere)(CPlayer* player, CTeam* lapsedTeam, CTeam* signingTeam) = nullptr;
  // To the human manager of his former team: a junior signed a pro contract elsewhere.
  void (*juniorSignedAway)(CPlayer* player, CTeam* formerTeam) = nullptr;
  // To the human manager of his former team: he used his termination clause.
  void (*terminationClause)(CPlayer* player, CTeam* formerTeam) = nullptr;
  // The contract message to the manager of the human team that signed him.
  void (*signingInbox)(CPlayer* player, CTeam* team, CLeague* league, CContract* contract) = nullptr;
  // The public transactions news of the signing.
  void (*contractSigned)(CLeague* league, CContract* contract, CPlayer* player, CTeam* team) = nullptr;
};
void SetSigningNewsPosters(const SigningNewsPosters& posters);
