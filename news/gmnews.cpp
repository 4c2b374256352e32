// Trade and transfer proposals of computer teams to human managers, and the computer's answers
// to theirs.
#include "news/gmnews.h"

#include <QCoreApplication>
#include <QStringList>

#include "news/newsitem.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Builds the private messages in which general managers propose trades and transfers and answer
// them. The three Post functions return without a message when a team or the offer is null; the
// others go through NewOfferMessage, which addresses the manager and ties the message to the
// offer. ListTradeAssets turns one side of an offer into text, using AssetList for the separators
// and PlayerEntry and AddPicks for the entries. The answer's grade decides both its verdict and
// the sentence quoted from the manager.
QString Tr(const char* text) { return QCoreApplication::translate("TradeNews", text); }

// Must agree with QuoteForGrade, where 6 is the lowest grade with an accepting sentence and 5 the
// highest with a refusal. Changing one without the other would put a refusal under an ACCEPTED
// subject, or the reverse.
constexpr int kAcceptingGrade = 6;
const char* const kBreak = "<br><br>";

// Entries of one side, each after the first preceded by ", <br>".
class AssetList {
 public:
  // Entries are added as markup without escaping, so plain names must be escaped by the caller.
  // Adding A and then B gives "A, <br>B", with nothing after the last entry.
  void Add(const QString& entry) {
    if (!m_text.isEmpty()) m_text += QLatin1String(", <br>");
    m_text += entry;
  }
  bool IsEmpty() const { return m_text.isEmpty(); }
  QString Text() const { return m_text; }

 private:
  QString m_text;
};

QString PlayerEntry(const CPlayer& player) {
  return QStringLiteral("%1-year-old %2 %3")
      .arg(QString::number(player.GetAge()), player.GetPositionName(), player.GetHtmlLink(true, false, false));
}

// Pick pairs walked by their stored count (never past the list): the pick index and the club
// whose pick table holds it, each in 16 bits.
template <typename Describe>
void AddPicks(AssetList& list, const QList<qint32>& pairs, quint16 count, Describe describe) {
  // Pair i sits at positions 2i and 2i + 1. A list of four numbers with a count of 3 yields two
  // picks: for i = 2 the position 5 is past the end and the loop stops. A leftover single number
  // is ignored for the same reason.
  for (int i = 0; i < count && 2 * i + 1 < pairs.size(); ++i) {
    // The cast keeps the low 16 bits of the stored number, so 65539 would be read as 3.
    const quint16 pick = static_cast<quint16>(pairs.at(2 * i));
    const CTeam* club = GetTeamByIndex(static_cast<quint16>(pairs.at(2 * i + 1)));
    if (!club) continue;
    list.Add(QStringLiteral("the %1 pick").arg(describe(*club, pick).toHtmlEscaped()));
  }
}

// The opening of a message: the team's general manager by name, else `fallback` and the team's
// short link.
QString GeneralManagerOrTeam(const CTeam& team, const char* fallback) {
  // The name is plain text and is escaped, whereas the link in the fallback is markup. Callers can
  // insert either result as it is and must not escape it again.
  if (const CPersonal* manager = GetPersonalByIndex(team.GetGmIndex())) return manager->GetFullName().toHtmlEscaped();
  return Tr(fallback) + team.GetHtmlLink(false, false, false);
}

QString FullTeamLink(qint32 teamId) {
  const CTeam* team = GetTeamByIndex(teamId);
  return team ? team->GetHtmlLink(true, false, false) : QString();
}

// The recipient is the manager of one team and the subject is the other team. The offer's id
// becomes the action code, so the offer needs its id before the message is built.
CMessage* NewOfferMessage(const CTeam* recipientTeam, const CTeam& about, const CTradeOffer& offer) {
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kGeneral;
  header.subjectKind = NewsSubject::kTeam;
  header.subjectId = about.id;
  header.recipientId = GeneralManagerId(recipientTeam);
  header.actionCode = offer.id;
  return NewNewsItem(header);
}

QString QuoteForGrade(const CTradeOffer& offer, int grade) {
  const QString kidding = Tr("You are kidding, right? I'd never accept this deal!");
  // Handled ahead of the switch because it covers a range: 9 and any higher grade share this
  // answer.
  if (grade >= 9) return Tr("That is a great offer. I'm accepting immediately!");
  switch (grade) {
    case 8:
      return Tr("That is a good offer. Let's do this trade right now, ok?");
    case 7:
      return Tr("OK, that doesn't sound too bad. I agree to execute this trade now.");
    case 6:
      return Tr("This is barely fair, so let's trade now before I reconsider.");
    case 5:
      return Tr("I cannot agree to this trade, but it's close to being alright.");
    case 4:
      return Tr("That's not a fair deal, you have to offer us some more.");
    case 3:
      return Tr("That's not a fair offer, don't bother me with talks like that.");
    case 2:
      return Tr("That's a bad deal for us, I don't bother discussing this.!");
    case 1:
      return kidding;
    // Reached only by grades of 0 and below. An answer of -1 means there is no reason to look up;
    // grade 1 uses the generic sentence without asking for one.
    default: {
      // A refusal reason without words of its own keeps the generic sentence.
      const QString reason = offer.answer == -1 ? QString() : offer.GetRefusalText();
      return reason.isEmpty() ? kidding : reason;
    }
  }
}
}  // namespace

// Lists players, the two kinds of picks, rights and then cash, in that order. Ids that find no
// player and picks whose club is not found are left out without a trace in the text.
QString ListTradeAssets(const CTradeOffer& offer, bool firstSide, bool withCash) {
  AssetList list;
  for (qint32 id : firstSide ? offer.playersOne : offer.playersTwo)
    if (const CPlayer* player = GetPlayerByIndex(id)) list.Add(PlayerEntry(*player));
  AddPicks(list, firstSide ? offer.picksOne : offer.picksTwo, firstSide ? offer.picksOneCount : offer.picksTwoCount,
           [](const CTeam& club, quint16 pick) { return club.GetDraftPickName(pick); });
  // The same pair layout as the picks above, but named by GetDraftPickText instead of
  // GetDraftPickName.
  AddPicks(list, firstSide ? offer.secondPicksOne : offer.secondPicksTwo,
           firstSide ? offer.secondPicksOneCount : offer.secondPicksTwoCount,
           [](const CTeam& club, quint16 pick) { return club.GetDraftPickText(pick, false); });
  bool firstRight = true;
  for (qint32 id : firstSide ? offer.rightsOne : offer.rightsTwo) {
    const CPlayer* player = GetPlayerByIndex(id);
    if (!player) continue;
    QString entry = PlayerEntry(*player);
    // The words stand once, before the first right actually listed. The flag is cleared only after
    // an entry is added, so an id without a player does not use them up.
    if (firstRight) entry.prepend(QStringLiteral("the rights of <br>"));
    if (!firstSide) entry += QLatin1String(kBreak);
    list.Add(entry);
    firstRight = false;
  }
  QString text = list.Text();
  const qint32 money = firstSide ? offer.moneyOne : offer.moneyTwo;
  // Proposals pass false for withCash and the reaction passes true. Cash is added outside the
  // list, so it has to put in the separator itself, and only when something stands before it.
  if (withCash && money > 0) {
    if (!list.IsEmpty()) text += QLatin1String(", <br>");
    text += ConvertMoneyToString(money) + QStringLiteral(" cash") + QStringLiteral("<br>");
  }
  // Keeps the sentence around it readable when a side has no entries: "would send: nothing".
  return text.isEmpty() ? QStringLiteral("nothing") : text;
}

void PostTransferProposalMessage(CTeam* receiving, CTeam* proposing, CTradeOffer* offer) {
  if (!receiving || !proposing || !offer) return;
  // A transfer of nobody could be accepted from the inbox: it is not proposed.
  const CPlayer* player = GetPlayerByIndex(offer->player);
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("Trade Proposal - KeyPlayer -> NULL "));
    return;
  }
  CMessage* message = NewOfferMessage(receiving, *proposing, *offer);
  message->SetSubject(Tr("Transfer Proposal from ") + proposing->GetFullName(-1).toHtmlEscaped());
  // The text with %2 has no other marker, and arg() fills the lowest one present, so the receiving
  // team's name lands there. The paying team and the sum are read from the offer's first side, not
  // from the proposing parameter.
  message->SetBody(GeneralManagerOrTeam(*proposing, "The general manager of ") +
                   Tr(" proposes the following transfer:") + QLatin1String(kBreak) + Tr("The ") +
                   FullTeamLink(offer->teamOne) + Tr(" would offer:") + QLatin1String(kBreak) +
                   ConvertMoneyToString(offer->moneyOne) + QLatin1String(kBreak) +
                   QStringLiteral("to the %2, getting:").arg(receiving->GetFullName(-1).toHtmlEscaped()) +
                   QLatin1String(kBreak) + PlayerEntry(*player) + Tr(" in return."));
  PostNewsMessage(message, true);
}

void PostTradeProposalMessage(CTeam* receiving, CTeam* proposing, CTradeOffer* offer) {
  if (!receiving || !proposing || !offer) return;
  CMessage* message = NewOfferMessage(receiving, *proposing, *offer);
  message->SetSubject(Tr("Trade Proposal from ") + proposing->GetFullName(-1).toHtmlEscaped());
  // Who sends what comes from the offer: teamOne with the first side's assets, teamTwo with the
  // second's. The proposing team is used only for the subject and the opening.
  message->SetBody(GeneralManagerOrTeam(*proposing, "The general manager of ") + Tr(" proposes the following trade:") +
                   QLatin1String(kBreak) + Tr("The ") + FullTeamLink(offer->teamOne) + Tr(" would send:") +
                   QLatin1String(kBreak) + ListTradeAssets(*offer, true, false) + QLatin1String(kBreak) +
                   Tr(" to the ") + FullTeamLink(offer->teamTwo) + Tr(", getting: ") + QLatin1String(kBreak) +
                   ListTradeAssets(*offer, false, false) + Tr(" in return.") +
                   Tr("<br><br>You have 14 days to complete or reject the trade. Use the controls above."));
  PostNewsMessage(message, true);
}

void PostTradeReactionMessage(CTeam* offering, CTeam* answering, CTradeOffer* offer, int grade) {
  if (!offering || !answering || !offer) return;
  // One flag drives the subject, the opening sentence and the closing instructions, so these three
  // cannot disagree.
  const bool accepted = grade >= kAcceptingGrade;
  CMessage* message = NewOfferMessage(offering, *answering, *offer);
  message->SetSubject(Tr("Reaction to Trade Proposal from ") + answering->GetFullName(-1).toHtmlEscaped() +
                      QStringLiteral(": ") + (accepted ? Tr("ACCEPTED!") : Tr("NO WAY!")));
  // The quote is escaped as a whole, since a refusal reason from the offer is plain text. The
  // asset lists are markup and are added unescaped, here with cash included.
  QString body =
      Tr("You have just been informed by ") + GeneralManagerOrTeam(*answering, "the general manager of the ") +
      (accepted ? Tr(" that he accepts your trade prosposal.") : Tr(" that he cannot accept your trade proposal.")) +
      Tr(" He said: ") + QLatin1Char('"') + QuoteForGrade(*offer, grade).toHtmlEscaped() + QLatin1Char('"') +
      QLatin1String(kBreak) + Tr("The ") + FullTeamLink(offer->teamOne) + Tr(" would send:") + QLatin1String(kBreak) +
      ListTradeAssets(*offer, true, true) + QLatin1String(kBreak) + Tr(" to the ") + FullTeamLink(offer->teamTwo) +
      Tr(", getting: ") + QLatin1String(kBreak) + ListTradeAssets(*offer, false, true) + Tr(" in return.");
  // Only an accepted offer leaves something to do: a trade is to be completed or rejected, while
  // any other offer leads to contract talks with the player.
  if (accepted)
    body += offer->isTrade ? Tr("\n\n You have 14 days to complete or reject the trade. Use the Action Menu.")
                           : Tr("\n\n You have 14 days to negotiate a new contract and sign the player after "
                                "finalizing this offer. Use the Action Menu.");
  message->SetBody(body);
  PostNewsMessage(message, true);
}
