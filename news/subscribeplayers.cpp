// The news of the players' events: signings, offers and offer sheets, contract tasks, injuries
// and retirements.
#include "news/contractnews.h"
#include "news/injurynews.h"
#include "news/leagueannouncements.h"
#include "news/newsservices.h"
#include "news/retirementnews.h"
#include "news/rosternotices.h"
#include "news/signingnews.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The signing limit is exclusive and the retirement limit inclusive: a signing at exactly 8.5 is
// no league news, but a retirement at exactly 6.0 is.
constexpr double kNotableSigning = 8.5;  // signings and extensions above it are league news
constexpr double kNotableRetiree = 6.0;  // retirements from it are league news
// The days count from the limit itself, the ability only above it: 10 days at 8.1 is news, 10 days
// at 8.0 is not.
constexpr int kPracticeInjuryNewsDays = 10;
constexpr double kPracticeInjuryNewsAbility = 8.0;

// The team of the manager who has the turn; kNoIndex when nobody has it.
qint32 CurrentManagerTeam() {
  // The marker for no manager is tested before the lookup, so it is never used as an index.
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  return manager ? manager->team : kNoIndex;
}

void OnOfferLapsed(const OfferLapsed& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* lapsed = GetTeamByIndex(e.team);
  // Only human-run teams are told. The signing team is not required, so it may reach the message
  // as null.
  if (player && lapsed && lapsed->IsHumanControlled())
    PostPlayerSignedElsewhereMessage(player, lapsed, GetTeamByIndex(e.signingTeam));
}

// Up to three separate items can come from one signing: a notice to the current manager about the
// player he lost, a message to a human-run signing team, and league news. The withNews flag holds
// back only the last, so the first two must stay above that test.
void OnPlayerSigned(const PlayerSigned& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (!player || !team) return;
  CLeague* league = GetLeagueByIndex(e.league);
  // The current manager hears why a player of his left.
  CTeam* franchise = GetTeamByIndex(e.formerFranchise);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  // The notice needs a playable league and the franchise run by the manager who has the turn;
  // another human manager's franchise gets none.
  if (franchiseLeague && franchiseLeague->isPlayable && franchise->id == CurrentManagerTeam()) {
    // The junior contract is tested first, so a player who had one and also used an out clause
    // causes only the pro contract notice.
    if (e.hadContract && e.formerContractType == CContract::kJunior)
      PostProContractNotice(player, franchise);
    else if (e.outClauseUsed)
      PostTerminationClauseNotice(player, franchise);
  }
  if (team->IsHumanControlled()) PostContractSignedMessage(player, team, league, e.contract);
  if (!e.withNews) return;
  const CTeam* former = GetTeamByIndex(e.formerTeam);
  // The league his ability is judged in: the signing league, else that of his former team, else
  // none. It serves only the comparison below; the news itself is still given the signing league,
  // which may be null.
  const CLeague* judged = league ? league : former ? GetLeagueByIndex(former->league) : nullptr;
  if (player->GetEstimatedAbility(nullptr, judged) > kNotableSigning)
    PostContractSignedNews(league, e.contract, player, team);
}

void OnOfferChosen(const OfferChosen& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (player && team) PostOfferChosenMessage(player, team, GetLeagueByIndex(e.league), e.chosen);
}

void OnOfferDeclined(const OfferDeclined& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* chosenTeam = GetTeamByIndex(e.chosenTeam);
  // The message goes to the team whose offer he chose, with both the chosen and the declined
  // offer.
  if (player && chosenTeam)
    PostOfferDeclinedMessage(chosenTeam, player, GetLeagueByIndex(e.league), e.chosen, e.declined);
}

void OnContractExtended(const ContractExtended& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (!player || !team) return;
  CLeague* league = GetLeagueByIndex(e.league);
  // Unlike a new signing, an extension without a league is never league news, as there is no
  // former team to judge by.
  if (league && player->GetEstimatedAbility(nullptr, league) > kNotableSigning)
    PostContractSignedNews(league, e.contract, player, team);
  // Independent of the ability test above: a human-run team hears of an answered offer even when
  // the player is too weak for league news.
  if (e.offerAnswered && team->humanControlled) PostContractSignedMessage(player, team, league, e.contract);
}

// The league news of an extension offer that stands while offer sheets may come.
template <class Event>
void OnStandingExtensionOffer(const Event& e) {
  // Works for any event with player, team, league and offer members; it is registered below for
  // two of them.
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (player && team) PostContractExtensionNews(GetLeagueByIndex(e.league), e.offer, player, team);
}

void OnOfferSheetAccepted(const OfferSheetAccepted& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (player && team) PostOfferSheetUpdateMessage(team, player, GetLeagueByIndex(e.league), e.offer);
}

void OnOfferSheetAnswered(const OfferSheetAnswered& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  // Only the player is needed, since the event's offer is handed to both news functions.
  if (!player) return;
  if (e.matched)
    PostOfferSheetMatchedNews(player, e.offer);
  else
    PostOfferSheetNotMatchedNews(player, e.offer);
}

void OnOfferSheetCompensationDue(const OfferSheetCompensationDue& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* former = GetTeamByIndex(e.formerTeam);
  CPersonal* manager = GetPersonalByIndex(e.manager);
  if (player && former && manager) PostOfferSheetCompensationMessage(former, manager, player);
}

// The current manager hears of the compensation on whichever side he runs.
void OnOfferSheetCompensationPaid(const OfferSheetCompensationPaid& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  CTeam* former = GetTeamByIndex(e.formerTeam);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!player || !team || !former || !manager) return;
  // The two functions take the teams in opposite order: the signing team's manager gets the former
  // team first, the former team's manager gets the signing team first. Any other manager hears
  // nothing.
  if (manager->team == team->id)
    PostCompensationPaidMessage(former, e.picks, player, team);
  else if (manager->team == former->id)
    PostSigningCompensationNews(team, player, former, e.picks);
}

void OnPlayerBoughtOut(const PlayerBoughtOut& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (player && team) PostComplianceBuyoutNews(team, player);
}

void OnOfferRenewed(const OfferRenewed& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (player && team) PostOfferRenewedNews(team, player);
}

// Failed talks are news once the regular season is over.
void OnExtensionRefused(const ExtensionRefused& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (player && team && e.afterRegularSeason) PostNotReSignedNews(team, player);
}

// A game injury is told when long for his estimated ability or career-ending, and then only when
// longer than 20 days or to a human team; a practice injury from 10 days for a strong player.
void OnPlayerInjured(const PlayerInjured& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (!player || !team) return;
  // The length is read from the player and not from the event, so the injury must already be
  // recorded on him when the event is raised.
  const int days = player->injuryDaysLeft;
  // An event without a game means a practice injury. It is judged in the league of the player's
  // own club, which need not be the event's team, and is posted without opponent or game.
  if (!e.game) {
    const CTeam* club = GetTeamByIndex(player->team);
    if (days >= kPracticeInjuryNewsDays &&
        player->GetEstimatedAbility(nullptr, club ? GetLeagueByIndex(club->league) : nullptr) >
            kPracticeInjuryNewsAbility)
      PostInjuryNews(player, team, nullptr, nullptr);
    return;
  }
  if (!GetLeagueByIndex(team->league)) return;
  const CInjuryType* injuryType = GetInjuryTypeByIndex(player->injury);
  if (!injuryType) return;
  const double ability = player->GetEstimatedAbility(team);
  // Worked cases: 15 days at ability 8.5 is worth telling, but being no longer than 20 days it
  // reaches only a human-run team. 25 days at 7.5 is told for any team. 20 days at 7.5 passes
  // here, yet still needs a human-run team below. A career-ending injury passes at any ability or
  // length, but a short one also needs a human-run team.
  const bool worthTelling = (days >= 10 && ability > 8.0) || (days >= 20 && ability > 7.0) || injuryType->careerEnding;
  if (!worthTelling || !(days > 20 || team->humanControlled)) return;
  // The game is certain to be set here, because the practice branch has returned.
  const CGame& game = *e.game;
  // In an all-star game the sides are all-star teams: his side is the one whose roster holds him.
  const CTeam* homeSide = game.GetSideTeam(true);
  // In other games he counts as at home unless his team is the away team. In an all-star game
  // without a home side he counts as away.
  const bool atHome = game.type == CGame::kAllStarGame ? homeSide && homeSide->allStarRoster.contains(player)
                                                       : game.awayTeam != team->id;
  // GetSideTeam takes true for the home side, so the negation picks the side he did not play for.
  CTeam* opponent = game.GetSideTeam(!atHome);
  PostInjuryNews(player, team, opponent, &game);
}

void OnPlayerRetired(const PlayerRetired& e) {
  // The index refers to the retired players, so he must already be among them when the event
  // arrives.
  CPlayer* player = GetRetiredPlayerByIndex(e.player);
  CTeam* team = GetTeamByIndex(e.team);
  if (!player || !team) return;
  CLeague* league = GetLeagueByIndex(e.league);
  // A player who moves into a staff job is news at any ability; the limit applies only to those
  // who simply retire.
  if (e.staff != kNoIndex)
    PostRetiredToStaffNews(player, team, league);
  else if (player->GetEstimatedAbility(team, league) >= kNotableRetiree)
    PostRetirementNews(player, team, league);
}

// The event type is deduced from the handler's parameter, so a plain handler can be registered
// without naming it.
template <class Event>
void Subscribe(void (*handler)(const Event&)) {
  SubscribeWorldEvent<Event>(WorldSubscriberRank::kNews, handler).Keep();
}
}  // namespace

void SubscribePlayerNews() {
  Subscribe(&OnOfferLapsed);
  Subscribe(&OnPlayerSigned);
  Subscribe(&OnOfferChosen);
  Subscribe(&OnOfferDeclined);
  Subscribe(&OnContractExtended);
  // This handler is a template, so each of its two events needs its own instance, named here.
  Subscribe<ExtensionOfferHeld>(&OnStandingExtensionOffer<ExtensionOfferHeld>);
  Subscribe<QualifyingOfferMade>(&OnStandingExtensionOffer<QualifyingOfferMade>);
  Subscribe(&OnOfferSheetAccepted);
  Subscribe(&OnOfferSheetAnswered);
  Subscribe(&OnOfferSheetCompensationDue);
  Subscribe(&OnOfferSheetCompensationPaid);
  Subscribe(&OnPlayerBoughtOut);
  Subscribe(&OnOfferRenewed);
  Subscribe(&OnExtensionRefused);
  Subscribe(&OnPlayerInjured);
  Subscribe(&OnPlayerRetired);
}
