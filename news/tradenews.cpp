// Transactions news of completed trades and transfers.
#include "news/tradenews.h"

#include <QCoreApplication>
#include <QStringList>

#include "news/newsitem.h"
#include "news/templateids.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("TradeNews", text); }

// The message of a deal between the two teams, with both teams and their leagues attached.
CMessage* NewDealNews(const CTeam& one, const CTeam& two) {
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = NewsCategory::kTransactions;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kOther;
  // The first team stands as the item's subject, so the order of the arguments matters here
  // although both teams are linked below.
  header.subjectId = one.id;
  CMessage* message = NewNewsItem(header);
  message->AddTeamLink(one.id);
  message->AddTeamLink(two.id);
  message->AddLeagueLink(one.league);
  message->AddLeagueLink(two.league);
  return message;
}

QString PlayerLine(const CPlayer& player) {
  // The three values go into one arg call, which fills the placeholders in a single pass; a
  // percent sign with a digit inside a name cannot be taken for a later placeholder.
  return QStringLiteral("%1, %2, %3")
      .arg(player.GetHtmlLink(true, false, false), player.GetPositionAbbreviation(false),
           QString::number(player.GetAge()));
}

// Pick entries are pairs (pick index, index of the club whose table holds the pick).
void ListPicks(const QList<qint32>& pairs, bool firstTable, QStringList& entries) {
  // The bound i + 1 keeps the read of the second half inside the list. Six entries give three
  // picks; with five, the last unpaired entry is ignored.
  for (int i = 0; i + 1 < pairs.size(); i += 2) {
    const CTeam* club = GetTeamByIndex(static_cast<quint16>(pairs.at(i + 1)));
    // A pick whose club cannot be found is left out of the listing without a gap.
    if (!club) continue;
    const quint16 pick = static_cast<quint16>(pairs.at(i));
    const QString text = firstTable ? club->GetDraftPickName(pick) : club->GetDraftPickText(pick, false);
    // Escaped here because the listing is later put into the body as mark-up, past the template
    // engine's own escaping.
    entries << text.toHtmlEscaped();
  }
}

// The finished mark-up of one side, with the player who represents that side in the subject line.
// The pointer is borrowed from the world's player list and stays null when the side gave no player
// that can be found.
struct SideListing {
  QString text;
  CPlayer* firstPlayer = nullptr;
};

// What one side gives, one entry a line; "nothing" for a side that gives nothing.
SideListing ListSide(const QList<qint32>& players, const QList<qint32>& picks, const QList<qint32>& secondPicks,
                     const QList<qint32>& rights, qint32 money) {
  SideListing side;
  QStringList entries;
  for (qint32 id : players)
    if (CPlayer* player = GetPlayerByIndex(id)) {
      // Takes the first player that is found, not the first id: if the first id has no player, the
      // second one represents the side. Players in the rights list never count here.
      if (!side.firstPlayer) side.firstPlayer = player;
      entries << PlayerLine(*player);
    }
  ListPicks(picks, true, entries);
  ListPicks(secondPicks, false, entries);
  for (qint32 id : rights)
    if (const CPlayer* player = GetPlayerByIndex(id))
      entries << Tr("Rights to %1, %2, %3")
                     .arg(player->GetHtmlLink(true, false, false), player->GetPositionAbbreviation(false),
                          QString::number(player->GetAge()));
  // Zero money adds no line, so a side that gives neither assets nor money still reaches the
  // "nothing" text.
  if (money > 0) entries << ConvertMoneyToString(money);
  side.text = entries.isEmpty() ? Tr("nothing") : entries.join(QStringLiteral("<br>"));
  return side;
}

// The template engine escapes string objects; the listings are mark-up of ours (links and
// breaks), so the templates get these markers and the listings replace them afterwards.
const QString kFirstSideMarker = QStringLiteral("\x01side1\x01");
const QString kSecondSideMarker = QStringLiteral("\x01side2\x01");

// Works on its own copy of the template's result. It must run after the template text is made,
// since the markers are what the engine was given in place of the listings.
QString WithListings(QString text, const SideListing& first, const SideListing& second) {
  return text.replace(kFirstSideMarker, first.text).replace(kSecondSideMarker, second.text);
}

// The comparison is strict: a player rated exactly at the league's good rating for his best
// position is no star.
bool IsStar(const CPlayer& player, const CLeague& league) {
  return player.overallRating > league.GetGoodRatingForPosition(player.GetBestPosition(), true);
}
}  // namespace

void PostTransferCompletedNews(const CTradeOffer* offer) {
  if (!offer) return;
  CTeam* one = GetTeamByIndex(offer->teamOne);
  CTeam* two = GetTeamByIndex(offer->teamTwo);
  // Only the first team's league is looked up; it serves as the league object of the texts. A
  // missing team or league ends the function before a message is created.
  CLeague* league = one ? GetLeagueByIndex(one->league) : nullptr;
  if (!one || !two || !league) return;
  CMessage* message = NewDealNews(*one, *two);
  CPlayer* player = GetPlayerByIndex(offer->player);
  if (player) message->AddPlayerLink(player->id);
  // Kept in a named variable because the object list is given its address, which must stay valid
  // until the texts are made.
  const QString fee = ConvertMoneyToString(offer->moneyOne);
  NewsObjects objects;
  objects.Add(one, kTextTeam)
      .Add(two, kTextTeam)
      .Add(league, kTextLeague)
      .Add(static_cast<const CPerson*>(player), kTextPlayer)
      .Add(&fee, kTextString);
  SetTemplateTexts(*message, NewsTemplate::kTransferSubject, NewsTemplate::kTransferBody, objects);
  PostNewsMessage(message, false);
}

void PostTradeCompletedNews(const CTradeOffer* offer) {
  if (!offer) return;
  CTeam* one = GetTeamByIndex(offer->teamOne);
  CTeam* two = GetTeamByIndex(offer->teamTwo);
  CLeague* league = one ? GetLeagueByIndex(one->league) : nullptr;
  if (!one || !two || !league) return;
  CMessage* message = NewDealNews(*one, *two);
  const SideListing first =
      ListSide(offer->playersOne, offer->picksOne, offer->secondPicksOne, offer->rightsOne, offer->moneyOne);
  const SideListing second =
      ListSide(offer->playersTwo, offer->picksTwo, offer->secondPicksTwo, offer->rightsTwo, offer->moneyTwo);
  // These pointers decide between the template subject, which needs a player from each side, and
  // the plain one below.
  const CPerson* q = first.firstPlayer;
  const CPerson* r = second.firstPlayer;
  NewsObjects texts;
  texts.Add(one, kTextTeam)
      .Add(two, kTextTeam)
      .Add(league, kTextLeague)
      .Add(&kFirstSideMarker, kTextString)
      .Add(&kSecondSideMarker, kTextString);
  if (q && r) {
    // Both representatives must be stars, and both are measured against the first team's league,
    // even when the second team plays in another one.
    const bool stars = IsStar(*first.firstPlayer, *league) && IsStar(*second.firstPlayer, *league);
    NewsObjects subject;
    subject.Add(one, kTextTeam).Add(two, kTextTeam).Add(league, kTextLeague).Add(q, kTextPerson).Add(r, kTextPerson);
    message->SetSubject(subject.Text(stars ? NewsTemplate::kStarTradeSubject : NewsTemplate::kTradeSubject));
    message->SetBody(
        WithListings(texts.Text(stars ? NewsTemplate::kStarTradeBody : NewsTemplate::kTradeBody), first, second));
  } else {
    // A side that gave only picks, rights or money has no player to name, so the subject names the
    // teams alone. The body still uses the ordinary trade template.
    message->SetSubject(
        Tr("Trade between %1 and %2").arg(one->GetName(false).toHtmlEscaped(), two->GetName(false).toHtmlEscaped()));
    message->SetBody(WithListings(texts.Text(NewsTemplate::kTradeBody), first, second));
  }
  // Attaches the traded players of both sides to the message; players whose rights moved are named
  // in the body only.
  for (const QList<qint32>* ids : {&offer->playersOne, &offer->playersTwo})
    for (qint32 id : *ids) message->AddPlayerLink(id);
  PostNewsMessage(message, false);
}
