#include "news/newsservices.h"

#include "news/capreminder.h"
#include "news/contractnews.h"
#include "news/gmnews.h"
#include "news/injurynews.h"
#include "news/leagueannouncements.h"
#include "news/leagueseasonnews.h"
#include "news/managernotices.h"
#include "news/retirementnews.h"
#include "news/rosternotices.h"
#include "news/scoutingnews.h"
#include "news/signingnews.h"
#include "news/staffnews.h"
#include "news/teamdaynews.h"
#include "news/templatenews.h"
#include "news/textlibrary.h"
#include "news/tradenews.h"
#include "world/gm/draftstaffnews.h"
#include "world/gm/gmnews.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/players/replytexts.h"
#include "world/players/retirementnews.h"
#include "world/players/scoutingreport.h"
#include "world/players/signingnews.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/staffnews.h"
#include "world/teams/offernews.h"
#include "world/teams/teamdaynews.h"

namespace {
// A player's reply template, filled from him, the offering team, its league and the offer.
QString PlayerReplyText(int category, const CPlayer* player, const CTeam* team, const CLeague* league,
                        const CContract* offer) {
  return CTextLibrary::GetText(category, static_cast<const CPerson*>(player), kTextPerson, team, kTextTeam, league,
                               kTextLeague, offer, kTextContract);
}

// A scouting-report sentence: the player, the second player when there is one, the report team
// and its league.
QString ScoutingReportText(int category, const CPlayer* player, const CPlayer* second, const CTeam* team,
                           const CLeague* league) {
  const CPerson* scouted = player;
  const CPerson* compared = second;
  if (!compared)
    return CTextLibrary::GetText(category, scouted, kTextPlayer, team, kTextTeam, league,
                                 league ? kTextLeague : kTextNone);
  return CTextLibrary::GetText(category, scouted, kTextPlayer, compared, kTextPlayer, team, kTextTeam, league,
                               league ? kTextLeague : kTextNone);
}
}  // namespace

void ConnectNewsToWorld() {
  SetInjuryNewsPoster(&PostInjuryNews);
  SetReplyTextSource(&PlayerReplyText);
  SetScoutingTextSource(&ScoutingReportText);
  SigningNewsPosters signing;
  signing.signedElsewhere = &PostPlayerSignedElsewhereMessage;
  signing.juniorSignedAway = &PostProContractNotice;
  signing.terminationClause = &PostTerminationClauseNotice;
  signing.signingInbox = &PostContractSignedMessage;
  signing.contractSigned = &PostContractSignedNews;
  SetSigningNewsPosters(signing);
  RetirementNewsPosters retirement;
  retirement.retiredToStaff = &PostRetiredToStaffNews;
  retirement.retirement = &PostRetirementNews;
  SetRetirementNewsPosters(retirement);
  OfferNewsPosters offers;
  offers.buyout = &PostComplianceBuyoutNews;
  offers.compensationPaid = &PostCompensationPaidMessage;
  offers.signingCompensation = &PostSigningCompensationNews;
  SetOfferNewsPosters(offers);
  ConnectContractNews();
  SetCalledUpNewsPoster(&PostCalledUpNews);
  SetSentDownNewsPoster(&PostSentDownNews);
  // The offering side of an answered offer is its team one.
  SetTradeReactionPoster([](CTradeOffer* offer, CTeam* answeringTeam, quint16 grade) {
    if (offer) PostTradeReactionMessage(GetTeamByIndex(offer->teamOne), answeringTeam, offer, grade);
  });
  SetTradeProposalPoster(&PostTradeProposalMessage);
  SetTransferProposalPoster(&PostTransferProposalMessage);
  SetTradeCompletedNewsPoster(&PostTradeCompletedNews);
  SetTransferCompletedNewsPoster(&PostTransferCompletedNews);
  TeamDayNewsPosters teamDay;
  teamDay.scoutingReport = &PostScoutingReportMessage;
  SetTeamDayNewsPosters(teamDay);
  StaffNewsPosters staff;
  staff.jobOffer = &PostJobOfferMessage;
  staff.managerHired = &PostManagerHiredNews;
  staff.leagueInfo = &PostLeagueInfoMessage;
  staff.staffLeftTeam = &PostStaffLeftTeamNews;
  staff.attributeImprovement = &PostAttributeImprovementMessage;
  staff.boardConfidenceUpdate = &PostBoardConfidenceUpdate;
  staff.managerFired = &PostManagerFiredMessage;
  staff.staffDismissed = &PostStaffDismissedNews;
  staff.staffUnderPressure = &PostStaffUnderPressureNews;
  staff.coachPressure = &PostCoachPressureNews;
  SetStaffNewsPosters(staff);
  SetRightsRenouncedPoster(&PostRightsRenouncedNews);
  SetStaffHiredPoster(&PostStaffHiredNews);
  SubscribeNewsToWorld();
}

void SubscribeNewsToWorld() {
  static bool subscribed = false;
  if (subscribed) return;
  subscribed = true;
  SubscribePlayerNews();
  SubscribeClubNews();
  SubscribeLeagueNews();
}
