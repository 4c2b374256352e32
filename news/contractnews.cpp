/*
 * Writes the news that follows contract decisions: private messages to the manager of a club
 * involved, and league notices linked to the player and the clubs. The public functions mostly
 * pick a template pair, the recipient and the order of the clubs, then leave the building to the
 * helpers in the unnamed namespace; a few compose their HTML text by hand. Each path checks its
 * inputs before creating a message, then fills it and ends with PostNewsMessage. The player, team
 * and contract data are read at the moment of the call, so the caller's timing decides what the
 * text says.
 */
#include "news/contractnews.h"

#include <QCoreApplication>

#include "news/leagueseasonnews.h"
#include "news/newsitem.h"
#include "news/signingnews.h"
#include "news/templateids.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// Covers the texts composed by hand here; the template texts are chosen by number and do not pass
// through this function.
QString Tr(const char* text) { return QCoreApplication::translate("ContractNews", text); }

// A private contracts message to the manager, naming no player, team or league.
CMessage* NewContractMessage(qint32 manager, qint32 subjectKind, qint32 subjectId, qint32 actionCode) {
  // The type byte is not set here, so it keeps the default of NewsHeader.
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kContracts;
  header.subjectKind = subjectKind;
  header.subjectId = subjectId;
  header.recipientId = manager;
  header.actionCode = actionCode;
  return NewNewsItem(header);
}

// To the manager of `recipientTeam`: subject and body from the template pair with the player,
// the team, the league and the contract.
void PostOfferTemplateMessage(const CTeam* recipientTeam, int subjectText, int bodyText, qint32 actionCode,
                              CPlayer* player, CTeam* team, CLeague* league, const CContract* contract) {
  // The recipient's club and the club named in the text are separate arguments, since a manager
  // may be told about another club's deal. Without a manager to receive it, no message is created.
  const qint32 manager = GeneralManagerId(recipientTeam);
  if (!player || !team || manager == kNoIndex) return;
  CMessage* message = NewContractMessage(manager, NewsSubject::kPlayer, player->id, actionCode);
  NewsObjects objects;
  // The contract goes in with the objects so that the templates can draw on its terms. League and
  // contract are not checked here, unlike player and team.
  objects.Add(player, kTextPerson).Add(team, kTextTeam).Add(league, kTextLeague).Add(contract, kTextContract);
  SetTemplateTexts(*message, subjectText, bodyText, objects);
  PostNewsMessage(message, false);
}

// A private transactions notice of an offer sheet's compensation about the other club.
CMessage* NewCompensationNotice(qint32 manager, qint32 teamId) {
  // Differs from NewContractMessage in its category and in having a club as its subject; no action
  // code is set, so the header's default stays.
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kTransactions;
  header.subjectKind = NewsSubject::kTeam;
  header.subjectId = teamId;
  header.recipientId = manager;
  return NewNewsItem(header);
}

// A league news item of the team about the player, subject and body from the template pair.
void PostPlayerTeamNews(CTeam* team, CPlayer* player, int subjectText, int bodyText) {
  if (!team || !player) return;
  // The league comes from the team. When it is not found the link is left out, but the news is
  // still posted.
  CLeague* league = GetLeagueByIndex(team->league);
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = NewsCategory::kContracts;
  header.typeByte = NewsType::kRegular;
  CMessage* message = NewNewsItem(header);
  message->AddPlayerLink(player->id);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(team->league);
  // The player is passed as his CPerson base, matching the kTextPerson tag that tells the text
  // library how to treat the pointer.
  const CPerson* person = player;
  message->SetSubject(CTextLibrary::GetText(subjectText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  message->SetBody(CTextLibrary::GetText(bodyText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  PostNewsMessage(message, false);
}

// League news of the player's contract with `team` (and `other`, the second club of an offer
// sheet) in the league: subject and body from the template pair, then the contract summary.
void PostContractNews(int subjectText, int bodyText, CPlayer* player, CTeam* team, CTeam* other, CLeague* league,
                      const CContract* contract) {
  // League, contract and other are not part of this check. The league link and the second team are
  // skipped when null, so news about one club passes nullptr for other.
  if (!player || !team) return;
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = NewsCategory::kContracts;
  header.typeByte = NewsType::kRegular;
  header.subjectKind = NewsSubject::kOther;
  CMessage* message = NewNewsItem(header);
  message->AddPlayerLink(player->id);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(league->id);
  NewsObjects objects;
  objects.Add(player, kTextPerson).Add(team, kTextTeam);
  // Both clubs carry the same kTextTeam tag, so the order of adding is what tells them apart: team
  // must go in before other.
  if (other) objects.Add(other, kTextTeam);
  objects.Add(league, kTextLeague).Add(contract, kTextContract);
  SetTemplateTexts(*message, subjectText, bodyText, objects);
  // Has to come after SetTemplateTexts, because the summary is added to the end of the body that
  // call sets.
  message->AppendBody(QStringLiteral("<br><br>") + GetContractNewsSummary(contract));
  PostNewsMessage(message, false);
}

// The rights holder matched the offer sheet or let the player go to the offering club: the
// club the news is about comes first and gives the league.
void PostOfferSheetNews(CPlayer* player, const CContract* offer, bool matched) {
  if (!player || !offer) return;
  CTeam* offering = GetTeamByIndex(offer->teamId);
  if (!offering) return;
  // The holder is looked up at the time of the call, in the offering club's league. The news must
  // therefore be posted while the rights still lie with the former club; once they have moved,
  // both names would be the offering club.
  CTeam* holder = GetTeamByIndex(player->GetRightsTeam(offering->league));
  if (!holder) return;
  // If club A holds the rights and club B made the offer, a matched sheet gives A then B, an
  // unmatched one B then A. In both cases the first is the club that ends up with the player.
  CTeam* first = matched ? holder : offering;
  CTeam* second = matched ? offering : holder;
  PostContractNews(matched ? NewsTemplate::kOfferSheetMatchedSubject : NewsTemplate::kOfferSheetNotMatchedSubject,
                   matched ? NewsTemplate::kOfferSheetMatchedBody : NewsTemplate::kOfferSheetNotMatchedBody, player,
                   first, second, GetLeagueByIndex(first->league), offer);
}
}  // namespace

// The recipient comes from the declined contract, while the text describes the winning one. If the
// player turns down club A for club B, A's manager gets the message, with B and B's contract as
// the template objects. The action code marks the offer as negotiable.
void PostOfferDeclinedMessage(CTeam* chosenTeam, CPlayer* player, CLeague* league, const CContract* chosen,
                              const CContract* declined) {
  if (!declined) return;
  PostOfferTemplateMessage(GetTeamByIndex(declined->teamId), NewsTemplate::kOfferDeclinedSubject,
                           NewsTemplate::kOfferDeclinedBody, CMessage::kNegotiableOffer, player, chosenTeam, league,
                           chosen);
}

// Counterpart of PostOfferDeclinedMessage for the winning club: the same team is both the
// recipient and the club in the text, and no action is attached.
void PostOfferChosenMessage(CPlayer* player, CTeam* chosenTeam, CLeague* league, const CContract* chosen) {
  PostOfferTemplateMessage(chosenTeam, NewsTemplate::kOfferChosenSubject, NewsTemplate::kOfferChosenBody,
                           CMessage::kNoAction, player, chosenTeam, league, chosen);
}

// Takes the same route as PostOfferChosenMessage, with the signing club as recipient and subject
// of the text, but with the template pair for a signed contract.
void PostContractSignedMessage(CPlayer* player, CTeam* team, CLeague* league, const CContract* contract) {
  PostOfferTemplateMessage(team, NewsTemplate::kContractSignedMessageSubject, NewsTemplate::kContractSignedMessageBody,
                           CMessage::kNoAction, player, team, league, contract);
}

// Tells the manager of the club holding the player's rights in this league that he accepted
// another club's offer sheet. The text is a letter in the player's own voice, and the action code
// marks the sheet as one to be matched.
void PostOfferSheetUpdateMessage(CTeam* offerSheetTeam, CPlayer* player, CLeague* league, const CContract* offer) {
  if (!offerSheetTeam || !player || !league || !offer) return;
  CTeam* holder = GetTeamByIndex(player->GetRightsTeam(league->id));
  const qint32 manager = GeneralManagerId(holder);
  if (manager == kNoIndex) return;
  CMessage* message = NewContractMessage(manager, NewsSubject::kPlayer, player->id, CMessage::kOfferSheetToMatch);
  // Names are escaped before insertion because the subject is treated as HTML; the links from
  // GetHtmlLink are already markup and go in unescaped.
  message->SetSubject(
      Tr("%1 %2: Offer Sheets Update")
          .arg(player->GetPositionAbbreviation(false).toHtmlEscaped(), player->GetFullName().toHtmlEscaped()));
  const int years = offer->GetYearsRemaining();
  QString body = Tr("I have decided to accept an offer sheet from the %1!<br>")
                     .arg(offerSheetTeam->GetHtmlLink(true, false, false));
  body += Tr("The terms of the %1-year %2 contract are:<br><br>")
              .arg(QString::number(years), ConvertMoneyToString(offer->GetTotalValue()).toHtmlEscaped());
  // Salary slot 0 is labelled with the current world year. A three-year offer in 2030 is listed as
  // 2030, 2031 and 2032.
  const int firstYear = WorldDate().year();
  const QString abbreviation = league->abbreviation.toHtmlEscaped();
  // The second bound keeps the index inside the contract's salary slots whatever number of years
  // is reported; with no years remaining, no salary line is written.
  for (int i = 0; i < years && i < CContract::kYearSlots; ++i) {
    const QString salary = ConvertMoneyToString(offer->GetSalary(i, CContract::kMajor)).toHtmlEscaped();
    const qint32 minor = offer->GetSalary(i, CContract::kMinor);
    // The minor league salary is shown just for the years in which one is set; a zero amount gives
    // the shorter line.
    if (minor > 0)
      body +=
          Tr("%1: %2 Salary: %3, Minor Salary: %4 <br>")
              .arg(QString::number(firstYear + i), abbreviation, salary, ConvertMoneyToString(minor).toHtmlEscaped());
    else
      body += Tr("%1: %2 Salary: %3<br>").arg(QString::number(firstYear + i), abbreviation, salary);
  }
  // Closes the letter with a link to the player, in the place of a signature.
  body += QStringLiteral("<br><br>") + player->GetHtmlLink(false, false, false);
  message->SetBody(body);
  PostNewsMessage(message, true);
}

// Goes to the manager of the club that lost out, and that club, not the signing one, is the
// message's subject. The signing club appears in the text alone.
void PostPlayerSignedElsewhereMessage(CPlayer* player, CTeam* lapsedTeam, CTeam* signingTeam) {
  const qint32 manager = GeneralManagerId(lapsedTeam);
  if (!player || !signingTeam || manager == kNoIndex) return;
  CMessage* message = NewContractMessage(manager, NewsSubject::kTeam, lapsedTeam->id, CMessage::kNoAction);
  // The sentence is joined from separately translated pieces that carry their own spaces, so a
  // translation has to keep the leading and trailing blanks.
  message->SetSubject(player->GetFullName().toHtmlEscaped() + Tr(" signs with ") +
                      signingTeam->GetFullName().toHtmlEscaped());
  message->SetBody(Tr("You have just been informed by ") + player->GetHtmlLink(true, false, false) +
                   Tr(" that he has signed a contract with the ") + signingTeam->GetHtmlLink(true, false, false) +
                   QStringLiteral("."));
  PostNewsMessage(message, false);
}

// The flag selects the template pair and puts the rights holder first; the unmatched variant below
// puts the offering club first.
void PostOfferSheetMatchedNews(CPlayer* player, const CContract* offer) { PostOfferSheetNews(player, offer, true); }

void PostOfferSheetNotMatchedNews(CPlayer* player, const CContract* offer) { PostOfferSheetNews(player, offer, false); }

// Addressed to the manager who has to pay, given directly instead of being looked up from a club.
// The header is filled in here because this message is general, major news with an action code,
// which neither private header helper provides.
void PostOfferSheetCompensationMessage(CTeam* formerTeam, CPersonal* manager, CPlayer* player) {
  if (!formerTeam || !manager || !player) return;
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kGeneral;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kPlayer;
  header.subjectId = player->id;
  header.recipientId = manager->id;
  header.actionCode = CMessage::kCompensationToPay;
  CMessage* message = NewNewsItem(header);
  // The league link needs both the manager's club and its league; if either is missing, the
  // message is posted without it.
  const CTeam* own = GetTeamByIndex(manager->team);
  if (own && GetLeagueByIndex(own->league)) message->AddLeagueLink(own->league);
  message->SetSubject(Tr("Offer Sheet Compensation for ") + player->GetShortName().toHtmlEscaped());
  // The amount is worked out for the paying manager's club, while the link names the former club
  // that receives it.
  message->SetBody(Tr("You have to pay an compensation for ") + player->GetHtmlLink(true, false, false) +
                   Tr(" to his former team, the ") + formerTeam->GetHtmlLink(true, false, false) + Tr(" of: ") +
                   QStringLiteral("<br>") + player->GetOfferSheetCompensationText(manager->team));
  PostNewsMessage(message, true);
}

void PostContractExtensionNews(CLeague* league, const CContract* contract, CPlayer* player, CTeam* team) {
  PostContractNews(NewsTemplate::kContractExtensionSubject, NewsTemplate::kContractExtensionBody, player, team, nullptr,
                   league, contract);
}

void PostContractSignedNews(CLeague* league, const CContract* contract, CPlayer* player, CTeam* team) {
  // A contract with status kNext, one for the coming season, gets its own template pair. Subject
  // and body are chosen by the same flag so that they always belong together.
  const bool nextSeason = contract && contract->status == CContract::kNext;
  PostContractNews(nextSeason ? NewsTemplate::kNextSeasonContractSubject : NewsTemplate::kContractSignedSubject,
                   nextSeason ? NewsTemplate::kNextSeasonContractBody : NewsTemplate::kContractSignedBody, player, team,
                   nullptr, league, contract);
}

// Tells the former club what it receives; the signing club is the subject of the notice. The text
// is appended as it stands, so the caller must supply it ready for an HTML body.
void PostSigningCompensationNews(CTeam* signingTeam, CPlayer* player, CTeam* formerTeam, const QString& text) {
  const qint32 manager = GeneralManagerId(formerTeam);
  if (!signingTeam || !player || manager == kNoIndex) return;
  CMessage* message = NewCompensationNotice(manager, signingTeam->id);
  message->SetSubject(Tr("Compensation For Signing of ") + player->GetShortName().toHtmlEscaped() + Tr(" Received!"));
  message->SetBody(Tr("You have just been informed by the Office of the Commissioner that your player ") +
                   player->GetHtmlLink(true, false, false) + Tr(" has signed with the ") +
                   signingTeam->GetHtmlLink(true, false, false) +
                   Tr(".<br><br>You are eligible to get a compensation, which in this case is: <br>") + text);
  PostNewsMessage(message, false);
}

// The paying side of PostSigningCompensationNews: the signing club's manager is the recipient and
// the former club the subject. The two functions take their clubs in opposite order, and since
// both are CTeam pointers the compiler will not notice a swap.
void PostCompensationPaidMessage(CTeam* formerTeam, const QString& text, CPlayer* player, CTeam* signingTeam) {
  const qint32 manager = GeneralManagerId(signingTeam);
  if (!formerTeam || !player || manager == kNoIndex) return;
  CMessage* message = NewCompensationNotice(manager, formerTeam->id);
  message->SetSubject(Tr("Compensation For Signing of ") + player->GetShortName().toHtmlEscaped());
  message->SetBody(Tr("You have just been informed by the Office of the Commissioner that the signing of ") +
                   player->GetHtmlLink(true, false, false) +
                   Tr(" results in a compensation for his former team, the ") +
                   formerTeam->GetHtmlLink(true, false, false) +
                   Tr(". They received the following compensation from your team: <br>") + text);
  PostNewsMessage(message, false);
}

// League news, not a message to the club's manager. The shared helper posts nothing when team or
// player is null.
void PostNotReSignedNews(CTeam* team, CPlayer* player) {
  PostPlayerTeamNews(team, player, NewsTemplate::kNotReSignedSubject, NewsTemplate::kNotReSignedBody);
}

// Differs from PostNotReSignedNews in the template pair alone, so a change to PostPlayerTeamNews
// affects both.
void PostOfferRenewedNews(CTeam* team, CPlayer* player) {
  PostPlayerTeamNews(team, player, NewsTemplate::kOfferRenewedSubject, NewsTemplate::kOfferRenewedBody);
}
