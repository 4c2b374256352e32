#include "news/newsservices.h"

#include "news/contractnews.h"
#include "news/gmnews.h"
#include "news/injurynews.h"
#include "news/playersofthemonthnews.h"
#include "news/scoutingnews.h"
#include "news/signingnews.h"
#include "news/textlibrary.h"
#include "world/gm/gmnews.h"
#include "world/leagues/allstars.h"
#include "world/players/player.h"
#include "world/players/replytexts.h"
#include "world/players/signingnews.h"
#include "world/records/injury.h"
#include "world/teams/offernews.h"
#include "world/teams/teamdaynews.h"

namespace {
// A player's reply template, filled from him, the offering team, its league and the offer.
QString PlayerReplyText(int category, const CPlayer* player, const CTeam* team, const CLeague* league,
                        const CContract* offer) {
  return CTextLibrary::GetText(category, static_cast<const CPerson*>(player), kTextPerson, team, kTextTeam, league,
                               kTextLeague, offer, kTextContract);
}
}  // namespace

void ConnectNewsToWorld() {
  SetInjuryNewsPoster(&PostInjuryNews);
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  SetReplyTextSource(&PlayerReplyText);
  SigningNewsPosters signing;
  signing.offerLost = &PostOfferLostNews;
  signing.juniorSignedAway = &PostJuniorSignedAwayNews;
  signing.terminationClause = &PostTerminationClauseNews;
  signing.signingInbox = &PostSigningInboxMessage;
  signing.contractSigned = &PostContractSignedNews;
  SetSigningNewsPosters(signing);
  OfferNewsPosters offers;
  offers.buyout = &PostComplianceBuyoutNews;
  offers.offerSheetCompensation = &PostOfferSheetCompensationMessage;
  offers.signingCompensation = &PostSigningCompensationNews;
  SetOfferNewsPosters(offers);
  ConnectContractNews();
  SetCalledUpNewsPoster(&PostCalledUpNews);
  SetTradeReactionPoster(&PostTradeProposalReaction);
  TeamDayNewsPosters teamDay;
  teamDay.scoutingReport = &PostScoutingReportMessage;
  SetTeamDayNewsPosters(teamDay);
}
