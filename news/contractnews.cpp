#include "news/contractnews.h"

#include "news/signingnews.h"
#include "news/textlibrary.h"
#include "world/players/offerdecisions.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/contracttasknews.h"
#include "world/teams/team.h"

namespace {
constexpr qint32 kContractsCategory = 2;
constexpr quint8 kTeamNewsType = 2;

// A league news item of the team about the player, subject and body from the template pair.
void PostPlayerTeamNews(CTeam* team, CPlayer* player, int subjectText, int bodyText) {
  if (!team || !player) return;
  CLeague* league = GetLeagueByIndex(team->league);
  auto* message = new CMessage;
  message->date = WorldDate();
  message->delivery = CMessage::kLeagueNotice;
  message->category = kContractsCategory;
  message->typeByte = kTeamNewsType;
  message->subjectKind = 0;
  message->AddPlayerLink(player->id);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(team->league);
  const CPerson* person = player;
  message->SetSubject(CTextLibrary::GetText(subjectText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  message->SetBody(CTextLibrary::GetText(bodyText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  PostNewsMessage(message, false);
}
}  // namespace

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
