/*
 * Connects the world's events about roster moves, trades and transfers, and staff to the functions
 * that write their news. SubscribeClubNews registers the three groups, each handler under the
 * kNews rank. Events carry mostly indexes, so a handler first looks up the objects, usually stops
 * when the main person or player is not found, and then calls one news function. Teams and leagues
 * are mostly passed on as the lookup returned them, which leaves a missing one to the news
 * function.
 */
#include <QList>

#include "news/capreminder.h"
#include "news/gmnews.h"
#include "news/leagueseasonnews.h"
#include "news/managernotices.h"
#include "news/newsservices.h"
#include "news/rosternotices.h"
#include "news/scoutingnews.h"
#include "news/staffnews.h"
#include "news/templatenews.h"
#include "news/tradenews.h"
#include "world/gm/tradeoffer.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

namespace {

// The event type has to be named at each call, since it cannot be deduced from a lambda.
template <class Event>
void OnEvent(std::function<void(const Event&)> handler) {
  SubscribeWorldEvent<Event>(WorldSubscriberRank::kNews, std::move(handler)).Keep();
}

CTeam* Team(qint32 index) { return GetTeamByIndex(index); }
CPersonal* Staff(qint32 index) { return GetPersonalByIndex(index); }

// A completed deal names its offer by index when it is listed, else carries it.
template <class Event>
const CTradeOffer* DealOffer(const Event& e) {
  // The carried pointer wins; the index is read only when the pointer is null.
  return e.unlistedOffer ? e.unlistedOffer : GetTradeOfferByIndex(e.offer);
}

void SubscribeRosterMoves() {
  OnEvent<PlayerCalledUp>([](const PlayerCalledUp& e) {
    // A call-up names the team he comes from, while the send-down below names the team he goes to.
    if (CPlayer* player = GetPlayerByIndex(e.player)) PostCalledUpNews(player, Team(e.fromTeam));
  });
  OnEvent<PlayerSentDown>([](const PlayerSentDown& e) {
    if (CPlayer* player = GetPlayerByIndex(e.player)) PostSentDownNews(player, Team(e.toTeam));
  });
  OnEvent<RightsRenounced>([](const RightsRenounced& e) {
    if (CPlayer* player = GetPlayerByIndex(e.player)) PostRightsRenouncedNews(player, Team(e.team));
  });
}

void SubscribeDeals() {
  // The offering side of an answered offer is its team one.
  OnEvent<TradeOfferAnswered>([](const TradeOfferAnswered& e) {
    // The offer must be found, because the offering team is read from it and not from the event.
    if (CTradeOffer* offer = GetTradeOfferByIndex(e.offer))
      PostTradeReactionMessage(Team(offer->teamOne), Team(e.answeringTeam), offer, e.grade);
  });
  OnEvent<TradeProposed>([](const TradeProposed& e) {
    // The receiving team comes first and the proposing team second. Both have the same type, so a
    // swap would compile unnoticed; the transfer handler below keeps the same order.
    PostTradeProposalMessage(Team(e.receivingTeam), Team(e.proposingTeam), GetTradeOfferByIndex(e.offer));
  });
  OnEvent<TransferProposed>([](const TransferProposed& e) {
    PostTransferProposalMessage(Team(e.receivingTeam), Team(e.proposingTeam), GetTradeOfferByIndex(e.offer));
  });
  // Completed deals go through DealOffer, as their offer may not be in the list; the proposals
  // above are looked up by index alone.
  OnEvent<TradeCompleted>([](const TradeCompleted& e) { PostTradeCompletedNews(DealOffer(e)); });
  OnEvent<TransferCompleted>([](const TransferCompleted& e) { PostTransferCompletedNews(DealOffer(e)); });
}

void SubscribeStaff() {
  OnEvent<StaffHired>([](const StaffHired& e) {
    if (CPersonal* person = Staff(e.staff)) PostStaffHiredNews(e.generalManager, Team(e.team), person);
  });
  OnEvent<JobOffered>([](const JobOffered& e) {
    if (CPersonal* person = Staff(e.staff)) PostJobOfferMessage(Team(e.team), person);
  });
  OnEvent<ManagerHired>([](const ManagerHired& e) {
    CTeam* team = Team(e.team);
    CPersonal* manager = Staff(e.manager);
    // The team is required here along with the manager, while the league may be missing.
    if (!team || !manager) return;
    CLeague* league = GetLeagueByIndex(e.league);
    PostManagerHiredNews(team, manager, league);
    // The letter follows the hiring news and is sent only when the event asks for it.
    // LeagueLetterDue below sends the same letter without any hiring news.
    if (e.leagueLetter) PostLeagueInfoMessage(manager, team, league);
  });
  OnEvent<LeagueLetterDue>([](const LeagueLetterDue& e) {
    if (CPersonal* manager = Staff(e.manager)) PostLeagueInfoMessage(manager, Team(e.team), GetLeagueByIndex(e.league));
  });
  OnEvent<ManagerWelcomeDue>([](const ManagerWelcomeDue& e) {
    if (CPersonal* manager = Staff(e.manager)) PostManagerWelcomeMessage(GetLeagueByIndex(e.league), manager);
  });
  OnEvent<StaffLeftTeam>([](const StaffLeftTeam& e) {
    if (CPersonal* person = Staff(e.staff)) PostStaffLeftTeamNews(Team(e.team), person);
  });
  OnEvent<StaffAttributesImproved>([](const StaffAttributesImproved& e) {
    if (CPersonal* manager = Staff(e.staff))
      PostAttributeImprovementMessage(e.firstAttribute, manager, e.secondAttribute, e.reputationWordChanged);
  });
  OnEvent<OwnerReviewedManager>([](const OwnerReviewedManager& e) {
    // The event's names differ from the parameters they fill: band is the season grade, form the
    // grade of the last month and goalMet the on-track flag.
    if (CPersonal* manager = Staff(e.manager))
      PostBoardConfidenceUpdate(Team(e.team), manager, e.band, e.form, e.record, e.goalMet);
  });
  OnEvent<ManagerContractExtended>([](const ManagerContractExtended& e) {
    if (CPersonal* manager = Staff(e.manager)) PostManagerExtensionNews(Team(e.team), manager);
  });
  OnEvent<ManagerFired>([](const ManagerFired& e) {
    if (CPersonal* manager = Staff(e.manager)) PostManagerFiredMessage(Team(e.team), manager);
  });
  OnEvent<StaffDismissed>([](const StaffDismissed& e) {
    if (CPersonal* person = Staff(e.staff)) PostStaffDismissedNews(e.generalManager, Team(e.team), person);
  });
  OnEvent<StaffOnHotSeat>([](const StaffOnHotSeat& e) {
    if (CPersonal* person = Staff(e.staff)) PostStaffUnderPressureNews(e.generalManager, Team(e.team), person);
  });
  OnEvent<CoachLosingRun>([](const CoachLosingRun& e) {
    // Nothing is tested here, as PostCoachPressureNews posts nothing when the team, the coach or
    // the general manager is missing.
    PostCoachPressureNews(Team(e.team), Staff(e.headCoach), Staff(e.generalManager));
  });
  OnEvent<ScoutsReported>([](const ScoutsReported& e) {
    QList<CPersonal*> scouts;
    QList<CPlayer*> players;
    // Every index adds one entry, whatever the lookup returns, so both lists keep the length and
    // order of the event's lists.
    for (qint32 scout : e.scouts) scouts.append(Staff(scout));
    for (qint32 player : e.players) players.append(GetPlayerByIndex(player));
    PostScoutingReportMessage(scouts, players);
  });
}

}  // namespace

void SubscribeClubNews() {
  SubscribeRosterMoves();
  SubscribeDeals();
  SubscribeStaff();
}
