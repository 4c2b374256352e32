#pragma once
#include "world/records/store/fwd.h"

// The news items and manager messages of the daily offer decision. The news layer hands its
// generators over at start-up (ConnectNewsToWorld); a poster left null posts nothing.
struct OfferDecisionPosters {
  // To the manager of the team whose offer lost to `chosen`.
  void (*offerDeclined)(CTeam* chosenTeam, CPlayer* player, CLeague* league, CContract* chosen,
                        CContract* declined) = nullptr;
  // To the current human manager, whose team's offer the player chose.
  void (*offerChosen)(CPlayer* player, CTeam* chosenTeam, CLeague* league, CContract* chosen) = nullptr;
  // To the manager of the team whose extension the player agreed to.
  void (*contractSigned)(CPlayer* player, CTeam* team, CLeague* league, CContract* contract) = nullptr;
  // To the manager of the rights holder: an accepted offer sheet of `offerSheetTeam` to match.
  void (*offerSheetUpdate)(CTeam* offerSheetTeam, CPlayer* player, CLeague* league, CContract* offer) = nullptr;
  void (*offerSheetMatched)(CPlayer* player, CContract* offer) = nullptr;
  void (*offerSheetNotMatched)(CPlayer* player, CContract* offer) = nullptr;
  // To the human manager of the offering team: the compensation owed to `formerTeam`.
  void (*offerSheetCompensation)(CTeam* formerTeam, CPersonal* manager, CPlayer* player) = nullptr;
  void (*contractSignedNews)(CLeague* league, CContract* contract, CPlayer* player, CTeam* team) = nullptr;
  void (*contractExtensionNews)(CLeague* league, CContract* contract, CPlayer* player, CTeam* team) = nullptr;
};
void SetOfferDecisionPosters(const OfferDecisionPosters& posters);
const OfferDecisionPosters& GetOfferDecisionPosters();

// Sees every offer the daily decision is about to sign with CPlayer::SignContract (tests).
using OfferSigningObserver = void (*)(const CPlayer* player, const CContract* offer);
void SetOfferSigningObserver(OfferSigningObserver observer);
