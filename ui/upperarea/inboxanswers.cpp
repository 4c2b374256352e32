// The inbox block of the ACTION menu: the inbox commands and the answers to the message shown.
#include "world/records/database/inboxanswers.h"

#include <QAction>
#include <QMenu>

#include "ui/shell/selection.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/gm/tradeoffer.h"
#include "world/gm/tradeofferanswers.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/jobofferanswer.h"
#include "world/staff/personal.h"
#include "world/teams/offersheetanswers.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {

constexpr int kInboxMenuWidth = 145;
constexpr int kDeleteAllQuestion = 13;

// These share one int with the answer codes and are handled first in AnswerInboxMessage, so an
// answer code must not take the values 0 to 2.
enum InboxCommand : int { kReadAll = 0, kDeleteAll = 1, kDeleteMessage = 2 };

// The message shown and the active manager's entry for it; both null unless both exist.
struct ShownMessage {
  CMessage* message = nullptr;
  CInboxEntry* entry = nullptr;
  // Set even when no message is found. A non-null message implies a non-null manager, so callers
  // test the message alone.
  CPersonal* manager = nullptr;
};

// The lookup goes from the number to the message and then to the active manager's entry, and a gap
// at any step leaves both null. Numbers of 0 and below find nothing. The menu and the answer each
// call it anew, so no pointer is kept between showing the menu and the click.
ShownMessage FindShownMessage(int number) {
  ShownMessage shown;
  shown.manager = GetPersonalByIndex(g_CurrentManager);
  CMessage* message = g_Database && number > 0 ? g_Database->GetMessageById(number) : nullptr;
  CInboxEntry* entry = message && shown.manager ? FindInboxEntry(message->messageId, shown.manager->id) : nullptr;
  if (message && entry) {
    shown.message = message;
    shown.entry = entry;
  }
  return shown;
}

// The entry's text: the answers' texts are the system's own and are not translated.
QString AnswerText(int code, const CTradeOffer* offer, bool ownProposal) {
  switch (code) {
    case kAnswerCompleteTrade:
      // Only an offer known not to be a trade is finalized. Without an offer at hand the text is
      // that of a trade.
      return offer && !offer->isTrade ? QStringLiteral("Finalize Offer") : QStringLiteral("Complete Trade");
    case kAnswerRejectTrade:
      return QStringLiteral("Reject Trade");
    case kAnswerDiscussTrade:
      return ownProposal ? QStringLiteral("Discuss Trade Again") : QStringLiteral("Discuss Trade");
    case kAnswerMatchOfferSheet:
      return QStringLiteral("Match Offer");
    case kAnswerDoNotMatchOfferSheet:
      return QStringLiteral("Don't Match Offer");
    case kAnswerNegotiateJobOffer:
    case kAnswerNegotiateWithPlayer:
      return QStringLiteral("Negotiate Offer");
    case kAnswerRejectJobOffer:
      return QStringLiteral("Reject Offer");
    case kAnswerNewAssignment:
      return QStringLiteral("New Assignment");
    case kAnswerPayCompensation:
      return QStringLiteral("Pay Compensation");
    case kAnswerWithdrawOfferSheet:
      return QStringLiteral("Withdraw Offer");
    case kAnswerNegotiateWithStaff:
      return QStringLiteral("Negotiate");
    case kAnswerRejectStaff:
      return QStringLiteral("Reject");
    default:
      return QString();
  }
}

}  // namespace

// Every code of the inbox, an entry's or not, goes to AnswerInboxMessage, which checks an answer
// against the message shown.
void UpperArea::AddInboxEntries(ActionMenuBuilder& menu) {
  const qint32 message = menu.Value();
  // The inner function holds its own copy of the code, so an entry still works after this method
  // has returned.
  const auto answer = [](int code) { return [code](UpperArea& bar) { bar.AnswerInboxMessage(code); }; };
  menu.Width(kInboxMenuWidth);
  menu.OtherCodes([](UpperArea& bar, int code) { bar.AnswerInboxMessage(code); });
  // Reset before the early return. With no message on display the index stays -1, FindShownMessage
  // then finds nothing, and an answer code arriving later has no effect.
  selectedMessageIndex = -1;
  // A value of 0 passes, so the three commands are added, but the lookup needs a number above 0
  // and no answers follow.
  if (message <= -1) return;
  menu.Add(tr("Read All Messages"), kReadAll, answer(kReadAll), &UpperArea::enableReadAllMessages);
  menu.Add(tr("Delete All Messages"), kDeleteAll, answer(kDeleteAll), &UpperArea::enableDeleteAllMessages);
  menu.Add(tr("Delete Message"), kDeleteMessage, answer(kDeleteMessage), &UpperArea::enableDeleteMessages);
  selectedMessageIndex = message;

  const ShownMessage shown = FindShownMessage(message);
  if (!shown.message) return;
  const CTradeOffer* offer = nullptr;
  bool ownProposal = false;
  // The offer is looked up only for a flagged entry with an action that is still unanswered.
  // Otherwise it stays null and AnswerText falls back to its wording without an offer.
  if (shown.message->actionCode >= 0 && shown.entry->flagged && !shown.entry->answered) {
    // Reading a trade message settles the stop it raised.
    if (CTeam* club = GetTeamByIndex(shown.manager->team)) {
      SeeTeamNotice(*club, TeamNotice::kTradeProposal);
      offer = GetMessageTradeOffer(*shown.message, *shown.entry);
      // The offer is his own when his club is its first team, which changes the discuss entry to
      // "Discuss Trade Again".
      ownProposal = offer && offer->teamOne == club->id;
    }
  }
  // The same function later decides whether an answer is accepted, so the menu and the check
  // follow one rule.
  for (int code : GetOfferedInboxAnswers(*shown.message, *shown.entry))
    menu.Add(AnswerText(code, offer, ownProposal), code, answer(code));
}

void UpperArea::AnswerInboxMessage(int code) {
  switch (code) {
    case kReadAll:
      emit readAllMessages();
      break;
    case kDeleteAll:
      emit openQuestionDialog(kDeleteAllQuestion);
      break;
    case kDeleteMessage:
      emit deleteMessage();
      break;
    default: {
      // An answer acts only while the message still offers it.
      const ShownMessage shown = FindShownMessage(selectedMessageIndex);
      // Between the menu and the click the entry may have been answered or the offer withdrawn.
      // Such a code does nothing beyond the refresh at the end.
      if (!shown.message || !GetOfferedInboxAnswers(*shown.message, *shown.entry).contains(code)) break;
      CMessage& message = *shown.message;
      CInboxEntry& entry = *shown.entry;
      // Club, offer and player may each be null, because a message carries only what its kind
      // needs. The cases test the ones they depend on.
      CTeam* club = GetTeamByIndex(shown.manager->team);
      CTradeOffer* offer = GetMessageTradeOffer(message, entry);
      // The subject is a player for some answers, but a team for job offers and a staff member for
      // staff answers. Those cases look the same number up in their own list.
      CPlayer* player = message.subjectId >= 0 ? GetPlayerByIndex(message.subjectId) : nullptr;
      switch (code) {
        case kAnswerCompleteTrade: {
          if (!offer) break;
          // The kind, the buyer and the player are copied before Execute, so nothing after it has
          // to read the offer again.
          const bool transfer = !offer->isTrade;
          const qint32 buyerId = offer->teamOne;
          const qint32 playerId = offer->player;
          const bool done = offer->Execute(false);
          // The entry counts as answered even if the trade fails, while the contract screen below
          // requires success.
          entry.answered = true;
          // A manager who bought a player negotiates his contract.
          const CTeam* buyer = GetTeamByIndex(buyerId);
          if (done && transfer && buyer && buyer->humanControlled) {
            g_SelectedPlayer = playerId;
            emit openOfferContractScreen(false);
          }
          break;
        }
        case kAnswerRejectTrade:
          if (!offer) break;
          RejectTradeOffer(*offer);
          entry.answered = true;
          break;
        case kAnswerDiscussTrade:
          if (!offer) break;
          // Discussing does not settle the message. The entry stays unanswered, so this step alone
          // does not withdraw the other answers.
          g_SelectedTradeOffer = offer->id;
          emit openTradeOfferScreen(false);
          break;
        case kAnswerMatchOfferSheet:
          // Marked as answered only on success. If matching fails, the entry stays open and the
          // manager can still choose.
          if (club && player && MatchAcceptedOfferSheet(*club, *player)) entry.answered = true;
          break;
        case kAnswerDoNotMatchOfferSheet:
          if (club && player && DeclineAcceptedOfferSheet(*club, *player)) entry.answered = true;
          break;
        case kAnswerNegotiateJobOffer:
          if (!GetTeamByIndex(message.subjectId)) break;
          // The selection is made before the signal, as a directly connected slot runs during the
          // emit.
          g_SelectedTeam = message.subjectId;
          entry.answered = true;
          emit openApplyForJobScreen(false);
          break;
        case kAnswerRejectJobOffer:
          DeclineJobOffer(GetTeamByIndex(message.subjectId));
          entry.answered = true;
          break;
        case kAnswerNegotiateWithPlayer:
          if (!club || !player) break;
          g_SelectedPlayer = player->id;
          // The contract screen opens only for a player whose contract no club holds. For the
          // others he is merely selected, and in both cases the entry stays unanswered.
          if (!GetTeamByIndex(player->franchiseTeamId)) emit openOfferContractScreen(false);
          break;
        case kAnswerNewAssignment:
          entry.answered = true;
          emit openScoutingScreen(false);
          break;
        case kAnswerPayCompensation:
          if (club && player) PayOfferSheetAndSign(*club, *player);
          entry.answered = true;
          break;
        case kAnswerWithdrawOfferSheet:
          if (club && player) WithdrawChosenAgreedOffer(*club, *player);
          entry.answered = true;
          break;
        case kAnswerNegotiateWithStaff:
          if (!GetPersonalByIndex(message.subjectId)) break;
          g_SelectedStaff = message.subjectId;
          entry.answered = true;
          emit openSignStaffDialog();
          break;
        case kAnswerRejectStaff:
          // Rejecting staff has no effect here beyond closing the entry.
          entry.answered = true;
          break;
        default:
          break;
      }
      break;
    }
  }
  // Reached by the commands and by refused answers too, since the breaks above leave only the
  // switch.
  emit updateMainScreen(false);  // an answer marks its inbox entry, which says nothing on the event stream
}
