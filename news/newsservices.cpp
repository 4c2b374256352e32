#include "news/newsservices.h"

#include "news/contractnews.h"
#include "news/injurynews.h"
#include "news/playersofthemonthnews.h"
#include "world/leagues/allstars.h"
#include "world/records/injury.h"
#include "world/teams/offernews.h"

void ConnectNewsToWorld() {
  SetInjuryNewsPoster(&PostInjuryNews);
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  OfferNewsPosters offers;
  offers.buyout = &PostComplianceBuyoutNews;
  offers.offerSheetCompensation = &PostOfferSheetCompensationMessage;
  offers.signingCompensation = &PostSigningCompensationNews;
  SetOfferNewsPosters(offers);
}
