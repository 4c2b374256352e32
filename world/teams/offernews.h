#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// The news of team contract moves is written by the news layer, above the world; the program
// start hands the generators over (ConnectNewsToWorld). Unset, nothing is posted.
struct OfferNewsPosters {
  // The team's buy-out of the player it has just released.
  void (*buyout)(CTeam* team, CPlayer* player) = nullptr;
  // To the signing team: the compensation it paid to the former team for the player.
  void (*compensationPaid)(CTeam* formerTeam, const QString& text, CPlayer* player, CTeam* signingTeam) = nullptr;
  // To the former team: the compensation it received for the player.
  void (*signingCompensation)(CTeam* signingTeam, CPlayer* player, CTeam* formerTeam, const QString& text) = nullptr;
};
void SetOfferNewsPosters(const OfferNewsPosters& posters);

void PostBuyoutNews(CTeam* team, CPlayer* player);
void PostCompensationPaid(CTeam* formerTeam, const QString& text, CPlayer* player, CTeam* signingTeam);
void PostSigningCompensation(CTeam* signingTeam, CPlayer* player, CTeam* formerTeam, const QString& text);
