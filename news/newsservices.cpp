#include "news/newsservices.h"

#include "news/allstarnews.h"
#include "news/capreminder.h"
#include "news/contractnews.h"
#include "news/draftnews.h"
#include "news/gmnews.h"
#include "news/injurynews.h"
#include "news/leagueannouncements.h"
#include "news/leagueseasonnews.h"
#include "news/managernotices.h"
#include "news/playersofthemonthnews.h"
#include "news/retirementnews.h"
#include "news/rosternotices.h"
#include "news/scoutingnews.h"
#include "news/signingnews.h"
#include "news/staffnews.h"
#include "news/teamdaynews.h"
#include "news/templatenews.h"
#include "news/tournamentnews.h"
#include "news/tradenews.h"
#include "world/gm/draftstaffnews.h"
#include "world/gm/gmnews.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/allstars.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/leaguenews.h"
#include "world/leagues/tournament.h"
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

void ConnectNewsToWorld() {
  SetInjuryNewsPoster(&PostInjuryNews);
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  SetAwardWinnerNewsPoster(&PostAwardWinnerNews);
  SetSalaryCapExpandedPoster(&PostSalaryCapExpandedMessage);
  SetPlacedOnWaiversPoster(&PostPlacedOnWaiversNews);
  SetWaiverClaimPoster(&PostWaiverClaimNews);
  SetMoneyPoolNewsPoster(&PostMoneyPoolNews);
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
  TournamentNewsPosters tournaments;
  tournaments.championship = &PostChampionshipNews;
  tournaments.playoffsStart = &PostPlayoffsStartNews;
  tournaments.playoffPreview = &PostPlayoffPreview;
  tournaments.tournamentHost = &PostTournamentHostNews;
  SetTournamentNewsPosters(tournaments);
  // The hall of fame announces per full league; the items themselves name no league.
  HallOfFameNewsPosters hallOfFame;
  hallOfFame.nominees = [](CLeague*) { PostHallOfFameNomineesNews(); };
  hallOfFame.induction = [](CPlayer* player, CLeague*) { PostHallOfFameInducteeNews(player); };
  SetHallOfFameNewsPosters(hallOfFame);
  DraftNewsPosters draft;
  draft.prospectRanking = &PostProspectRankingNews;
  draft.draftOrder = [](CLeague* league, int draftId, qint32 winner) { PostDraftOrderNews(draftId, league, winner); };
  draft.prospectPreview = [](CLeague* league, int draftId, const QList<CPlayer*>& players) {
    PostDraftPreviewNews(draftId, league, players);
  };
  draft.leagueInfo = [](CPersonal* manager, CLeague* league) {
    if (manager) PostLeagueInfoMessage(manager, GetTeamByIndex(manager->team), league);
  };
  SetDraftNewsPosters(draft);
  SetAllStarRostersNewsPoster(&PostAllStarRostersNews);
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
