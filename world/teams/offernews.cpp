/*
 * Forwards three kinds of contract news through function pointers kept in one file-local table, so
 * a post whose pointer is null does nothing.
 */
#include "world/teams/offernews.h"

namespace {
OfferNewsPosters g_OfferNewsPosters;
}  // namespace

// Replaces the whole table: a member left null in `posters` switches that news off.
void SetOfferNewsPosters(const OfferNewsPosters& posters) { g_OfferNewsPosters = posters; }

void PostBuyoutNews(CTeam* team, CPlayer* player) {
  if (g_OfferNewsPosters.buyout) g_OfferNewsPosters.buyout(team, player);
}

void PostCompensationPaid(CTeam* formerTeam, const QString& text, CPlayer* player, CTeam* signingTeam) {
  if (g_OfferNewsPosters.compensationPaid) g_OfferNewsPosters.compensationPaid(formerTeam, text, player, signingTeam);
}

void PostSigningCompensation(CTeam* signingTeam, CPlayer* player, CTeam* formerTeam, const QString& text) {
  if (g_OfferNewsPosters.signingCompensation)
    g_OfferNewsPosters.signingCompensation(signingTeam, player, formerTeam, text);
}
