#include "news/contractnews.h"

#include "news/leagueseasonnews.h"
#include "news/newsitem.h"
#include "news/signingnews.h"
#include "news/textlibrary.h"
#include "world/leagues/league.h"
#include "world/players/offerdecisions.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/contracttasknews.h"
#include "world/teams/team.h"

namespace {
constexpr qint32 kContractsCategory = 2;
constexpr quint8 kTeamNewsType = 2;
constexpr qint32 kContractNewsSubject = 5;  // league and other news

// A league news item of the team about the player, subject and body from the template pair.
void PostPlayerTeamNews(CTeam* team, CPlayer* player, int subjectText, int bodyText) {
  if (!team || !player) return;
  CLeague* league = GetLeagueByIndex(team->league);
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = kContractsCategory;
  header.typeByte = kTeamNewsType;
  CMessage* message = NewNewsItem(header);
  message->AddPlayerLink(player->id);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(team->league);
  const CPerson* person = player;
  message->SetSubject(CTextLibrary::GetText(subjectText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  message->SetBody(CTextLibrary::GetText(bodyText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  PostNewsMessage(message, false);
}

// League news of the player's contract with `team` (and `other`, the second club of an offer
// sheet) in the league: subject and body from the template pair, then the contract summary.
void PostContractNews(int subjectText, int bodyText, CPlayer* player, CTeam* team, CTeam* other, CLeague* league,
                      CContract* contract) {
  if (!player || !team) return;
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = kContractsCategory;
  header.typeByte = kTeamNewsType;
  header.subjectKind = kContractNewsSubject;
  CMessage* message = NewNewsItem(header);
  message->AddPlayerLink(player->id);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(league->id);
  NewsObjects objects;
  objects.Add(player, kTextPerson).Add(team, kTextTeam);
  if (other) objects.Add(other, kTextTeam);
  objects.Add(league, kTextLeague).Add(contract, kTextContract);
  SetTemplateTexts(*message, subjectText, bodyText, objects);
  message->AppendBody(QStringLiteral("<br><br>") + GetContractNewsSummary(contract));
  PostNewsMessage(message, false);
}

// The rights holder matched the offer sheet or let the player go to the offering club: the
// club the news is about comes first and gives the league.
void PostOfferSheetNews(CPlayer* player, CContract* offer, bool matched) {
  if (!player || !offer) return;
  CTeam* offering = GetTeamByIndex(offer->teamId);
  if (!offering) return;
  CTeam* holder = GetTeamByIndex(player->GetRightsTeam(offering->league));
  if (!holder) return;
  CTeam* first = matched ? holder : offering;
  CTeam* second = matched ? offering : holder;
  PostContractNews(matched ? 56 : 54, matched ? 55 : 53, player, first, second, GetLeagueByIndex(first->league), offer);
}
}  // namespace

void PostOfferDeclinedMessage(CTeam* /*chosenTeam*/, CPlayer* /*player*/, CLeague* /*league*/, CContract* /*chosen*/,
                              CContract* /*declined*/) {}

void PostOfferChosenMessage(CPlayer* /*player*/, CTeam* /*chosenTeam*/, CLeague* /*league*/, CContract* /*chosen*/) {}

void PostContractSignedMessage(CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/, CContract* /*contract*/) {}

void PostOfferSheetUpdateMessage(CTeam* /*offerSheetTeam*/, CPlayer* /*player*/, CLeague* /*league*/,
                                 CContract* /*offer*/) {}

void PostOfferSheetMatchedNews(CPlayer* player, CContract* offer) { PostOfferSheetNews(player, offer, true); }

void PostOfferSheetNotMatchedNews(CPlayer* player, CContract* offer) { PostOfferSheetNews(player, offer, false); }

void PostOfferSheetCompensationMessage(CTeam* /*formerTeam*/, CPersonal* /*manager*/, CPlayer* /*player*/) {}

void PostContractExtensionNews(CLeague* league, CContract* contract, CPlayer* player, CTeam* team) {
  PostContractNews(50, 49, player, team, nullptr, league, contract);
}

void PostContractSignedNews(CLeague* league, CContract* contract, CPlayer* player, CTeam* team) {
  const bool nextSeason = contract && contract->status == CContract::kNext;
  PostContractNews(nextSeason ? 7 : 5, nextSeason ? 6 : 4, player, team, nullptr, league, contract);
}

void PostSigningCompensationNews(CTeam* /*signingTeam*/, CPlayer* /*player*/, CTeam* /*formerTeam*/,
                                 const QString& /*text*/) {}

void PostNotReSignedNews(CTeam* team, CPlayer* player) { PostPlayerTeamNews(team, player, 228, 229); }

void PostOfferRenewedNews(CTeam* team, CPlayer* player) { PostPlayerTeamNews(team, player, 246, 247); }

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
  ContractTaskNewsPosters tasks;
  tasks.offerRenewed = &PostOfferRenewedNews;
  tasks.notReSigned = &PostNotReSignedNews;
  SetContractTaskNewsPosters(tasks);
}
