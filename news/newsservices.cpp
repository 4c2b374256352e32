#include "news/newsservices.h"

#include "news/injurynews.h"
#include "news/playersofthemonthnews.h"
#include "news/signingnews.h"
#include "world/leagues/allstars.h"
#include "world/players/signingnews.h"
#include "world/records/injury.h"

void ConnectNewsToWorld() {
  SetInjuryNewsPoster(&PostInjuryNews);
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  SigningNewsPosters signing;
  signing.offerLost = &PostOfferLostNews;
  signing.juniorSignedAway = &PostJuniorSignedAwayNews;
  signing.terminationClause = &PostTerminationClauseNews;
  signing.signingInbox = &PostSigningInboxMessage;
  signing.contractSigned = &PostContractSignedNews;
  SetSigningNewsPosters(signing);
}
