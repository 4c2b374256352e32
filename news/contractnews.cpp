#include "news/contractnews.h"

#include "news/signingnews.h"
#include "world/players/offerdecisions.h"

void PostOfferDeclinedMessage(CTeam* /*chosenTeam*/, CPlayer* /*player*/, CLeague* /*league*/, CContract* /*chosen*/,
                              CContract* /*declined*/) {}

void PostOfferChosenMessage(CPlayer* /*player*/, CTeam* /*chosenTeam*/, CLeague* /*league*/, CContract* /*chosen*/) {}

void PostContractSignedMessage(CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/, CContract* /*contract*/) {}

void PostOfferSheetUpdateMessage(CTeam* /*offerSheetTeam*/, CPlayer* /*player*/, CLeague* /*league*/,
                                 CContract* /*offer*/) {}

void PostOfferSheetMatchedNews(CPlayer* /*player*/, CContract* /*offer*/) {}

void PostOfferSheetNotMatchedNews(CPlayer* /*player*/, CContract* /*offer*/) {}

void PostOfferSheetCompensationMessage(CTeam* /*formerTeam*/, CPersonal* /*manager*/, CPlayer* /*player*/) {}

void PostContractExtensionNews(CLeague* /*league*/, CContract* /*contract*/, CPlayer* /*player*/, CTeam* /*team*/) {}

void PostComplianceBuyoutNews(CTeam* /*team*/, CPlayer* /*player*/) {}

void PostSigningCompensationNews(CTeam* /*signingTeam*/, CPlayer* /*player*/, CTeam* /*formerTeam*/,
                                 const QString& /*text*/) {}

void ConnectContractNews() {
  OfferDecisionPosters posters;
  posters.offerDeclined = &PostOfferDeclinedMessage;
  posters.offerChosen = &PostOfferChosenMessage;
  posters.contractSigned = &PostContractSignedMessage;
  posters.offerSheetUpdate = &PostOfferSheetUpdateMessage;
  posters.offerSheetMatched = &PostOfferSheetMatchedNews;
  posters.offerSheetNotMatched = &PostOfferSheetNotMatchedNews;
  posters.offerSheetCompensation = &PostOfferSheetCompensationMessage;
  posters.contractSignedNews = &PostContractSignedNews;
  posters.contractExtensionNews = &PostContractExtensionNews;
  SetOfferDecisionPosters(posters);
}
