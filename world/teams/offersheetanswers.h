#pragma once
#include "world/records/store/fwd.h"

// A human club's answers to an accepted offer sheet: the club holding the player's rights
// matches it or lets him go; the club that made the sheet pays the compensation or withdraws.

// The offer sheet he accepted: his first open offer carrying the offer-sheet and the chosen
// mark; null when none.
CContract* FindAcceptedOfferSheet(CPlayer& player);

// `holder` matches the sheet he accepted: the matched news goes out, `holder` takes the contract
// over (CTeam::match_offer_sheet) and he gets the "Offersheet Matched" mood event. False, with
// nothing changed, without such a sheet, when another club made it or when `holder` does not
// hold his rights in that club's league.
bool MatchAcceptedOfferSheet(CTeam& holder, CPlayer& player);

// `holder` lets him go to the club of the sheet: that club pays the compensation (which tells
// the former club), the not-matched news goes out and he signs the sheet, counting among that
// club's foreigners when he is one in its league. The same refusals as the match.
bool DeclineAcceptedOfferSheet(CTeam& holder, CPlayer& player);

// The club's first open offer to him that he chose and agreed to; null when none.
CContract* FindChosenAgreedOffer(const CTeam& team, CPlayer& player);

// The club settles the offer sheet he accepted: it pays the compensation, the not-matched news
// goes out and he signs, counting among its foreigners when he is one in its league. False,
// with nothing changed, without such an offer.
bool PayOfferSheetAndSign(CTeam& team, CPlayer& player);

// The club withdraws that offer: closed by the player (status 5) without its chosen and agreed
// marks, its first-year salary off the club's open-offer sum. False without such an offer.
bool WithdrawChosenAgreedOffer(CTeam& team, CPlayer& player);
