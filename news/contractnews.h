#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// News items and manager messages about contract offers and signings. The messages go privately
// to the general manager of the team named; a team without one gets nothing.

// To the manager of the team whose offer `declined` lost to `chosen` of `chosenTeam`; the offer
// stays open to negotiation.
void PostOfferDeclinedMessage(CTeam* chosenTeam, CPlayer* player, CLeague* league, const CContract* chosen,
                              const CContract* declined);
// To the manager of the chosen team: the player chose its offer.
void PostOfferChosenMessage(CPlayer* player, CTeam* chosenTeam, CLeague* league, const CContract* chosen);
// To the manager of the signing team.
void PostContractSignedMessage(CPlayer* player, CTeam* team, CLeague* league, const CContract* contract);
// To the manager of the team holding the player's rights in the league: an offer sheet of
// `offerSheetTeam` to match, with its yearly terms. Needs an answer.
void PostOfferSheetUpdateMessage(CTeam* offerSheetTeam, CPlayer* player, CLeague* league, const CContract* offer);
// To the manager of the team whose open offer lapsed: the player signed with `signingTeam`.
void PostPlayerSignedElsewhereMessage(CPlayer* player, CTeam* lapsedTeam, CTeam* signingTeam);
// League news of an offer sheet (of the club at its team index) that the holder of the player's
// rights in that club's league matched, or did not match.
void PostOfferSheetMatchedNews(CPlayer* player, const CContract* offer);
void PostOfferSheetNotMatchedNews(CPlayer* player, const CContract* offer);
// To the human manager whose team owes `formerTeam` the compensation of an offer sheet: pay it or
// withdraw the offer. Needs an answer.
void PostOfferSheetCompensationMessage(CTeam* formerTeam, CPersonal* manager, CPlayer* player);
// League news of the team's extension with the player. It and the other contract news end their
// body with "<br><br>" and the contract summary.
void PostContractExtensionNews(CLeague* league, const CContract* contract, CPlayer* player, CTeam* team);

// The compliance-buyout news is a league announcement (news/leagueannouncements.h).
// To the former team's manager: the compensation `text` it receives for the player.
void PostSigningCompensationNews(CTeam* signingTeam, CPlayer* player, CTeam* formerTeam, const QString& text);
// To the signing team's manager: the compensation `text` it has paid to the former team.
void PostCompensationPaidMessage(CTeam* formerTeam, const QString& text, CPlayer* player, CTeam* signingTeam);
// The contract-signed news is the signing's (news/signingnews.h).

// League news from the texts 228/229 and 246/247 with the player, the team and the team's
// league: extension talks failed, and the team renewed its offer.
void PostNotReSignedNews(CTeam* team, CPlayer* player);
void PostOfferRenewedNews(CTeam* team, CPlayer* player);
