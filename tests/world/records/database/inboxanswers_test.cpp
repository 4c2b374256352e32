/*
 * Checks which answer numbers an inbox entry offers when its message's action code is a CMessage
 * constant or the id of a trade offer. Each case posts a message with its entry, asks
 * GetOfferedInboxAnswers for the list and compares it, order included. The outcome rests on the
 * message's code and date, the entry's marks, the state of the offer and the team of the manager
 * with the turn. That manager and the world date are global state, so the constructor sets them
 * before a test body runs. AreInboxAnswersOffered and GetMessageTradeOffer are held to the same
 * cases, so that the three cannot drift apart.
 */
#include "world/records/database/inboxanswers.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/gm/tradeoffer.h"
#include "world/records/database/database.h"
#include "world/records/database/inboxreview.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

const QDate kToday(2014, 10, 20);

// An open game on 2014-10-20 (season 2014) with teams 0, 1 and 2; the manager with the turn runs
// team 0.
class InboxAnswers : public ::testing::Test {
 protected:
  InboxAnswers() {
    for (int i = 0; i < 3; ++i) world.AddTeam(0);
    manager = world.AddHumanManager(0);
    // The functions under test receive a message and an entry but no manager; whose turn it is
    // reaches them through this global 16-bit id.
    g_CurrentManager = quint16(manager->id);
    world.SetWorldDate(kToday);
    world.Sim().Season = 2014;
  }

  // A message of the action code about `subject`, with the manager's entry.
  CInboxEntry* Post(qint32 action, qint32 subject = 0, const QDate& date = kToday, bool flagged = true) {
    // The message goes into the store before the entry is built, because the entry needs messageId
    // and nothing here sets that beforehand.
    auto* message = new CMessage();
    message->actionCode = action;
    message->subjectId = subject;
    message->date = date;
    db->AddNewsMessage(message);
    auto* entry = new CInboxEntry(message->messageId, manager->id, flagged);
    db->AddInboxEntry(entry);
    return entry;
  }
  QList<int> Answers(const CInboxEntry* entry) const {
    return GetOfferedInboxAnswers(*db->GetMessageById(entry->messageId), *entry);
  }
  // Fills a record handed out by GetFreeTradeOffer. Its id then serves as the action code of the
  // message about it, so the offer has to exist before Post is called.
  CTradeOffer* AddOffer(qint32 one, qint32 two, quint16 status, bool trade = true) {
    CTradeOffer* offer = GetFreeTradeOffer();
    offer->teamOne = one;
    offer->teamTwo = two;
    offer->status = status;
    offer->isTrade = trade;
    return offer;
  }

  FixtureWorld world;
  // Members are initialised in the order they are declared: the world comes first, then its game
  // is opened, and the constructor adds teams and manager to a game already open.
  DATABASE* db = world.OpenGame();
  CPersonal* manager = nullptr;
};

}  // namespace

TEST_F(InboxAnswers, EachKindOffersItsAnswersWhileTheyAreDue) {
  // The date decides some kinds. With today at 2014-10-20, a job offer dated the 19th gives 9 and
  // 10, while one dated the 20th gives nothing yet. A contract dated in 2015 is open during season
  // 2014, one dated in 2014 is not.
  const struct {
    const char* why;
    qint32 action;
    QDate date;
    QList<int> answers;
  } cases[] = {
      {"offer sheet to match", CMessage::kOfferSheetToMatch, kToday, {7, 8}},
      {"scouting report", CMessage::kScoutingReport, kToday, {12}},
      {"compensation due", CMessage::kCompensationToPay, kToday, {13, 14}},
      {"job offer of yesterday", CMessage::kJobOffer, kToday.addDays(-1), {9, 10}},
      {"job offer of today", CMessage::kJobOffer, kToday, {}},
      {"club contract of next year", CMessage::kManagerContract, QDate(2015, 3, 1), {9, 10}},
      {"club contract of this year", CMessage::kManagerContract, kToday, {}},
      {"staff contract of next year", CMessage::kStaffContract, QDate(2015, 3, 1), {15, 16}},
      {"contract message", CMessage::kNegotiableOffer, kToday, {11}},
      {"no action", CMessage::kNoAction, kToday, {}},
  };
  for (const auto& c : cases) {
    CInboxEntry* entry = Post(c.action, 0, c.date);
    EXPECT_EQ(Answers(entry), c.answers) << c.why;
    // The day advance waits exactly for the entries the inbox offers answers to.
    EXPECT_EQ(AreInboxAnswersOffered(*db->GetMessageById(entry->messageId), *entry),
              !c.answers.isEmpty() && c.action != CMessage::kNegotiableOffer)
        << c.why;
  }
}

TEST_F(InboxAnswers, AnsweredOrUnflaggedEntriesKeepOnlyTheContractNegotiation) {
  CInboxEntry* answered = Post(CMessage::kOfferSheetToMatch);
  answered->answered = true;
  EXPECT_TRUE(Answers(answered).isEmpty());
  EXPECT_TRUE(Answers(Post(CMessage::kCompensationToPay, 0, kToday, false)).isEmpty());
  // Both marks that emptied the lists above apply here at once, unflagged and answered, and 11 is
  // still offered.
  CInboxEntry* negotiation = Post(CMessage::kNegotiableOffer, 0, kToday, false);
  negotiation->answered = true;
  EXPECT_EQ(Answers(negotiation), QList<int>({11}));
}

TEST_F(InboxAnswers, TradeAnswersFollowTheSideAndTheOffersState) {
  // The manager runs team 0, so an offer is received when `two` is 0 and his own when `one` is 0.
  // Rejection takes 3 from a received trade and leaves 4 and 5, but leaves his own proposal with 5
  // alone. In the last case the offer joins teams 2 and 0 while the message names team 1, so the
  // message no longer belongs to it.
  const struct {
    const char* why;
    qint32 one, two;
    quint16 status;
    bool trade;
    qint32 subject;  // the team the message names
    QList<int> answers;
  } cases[] = {
      {"trade proposal received", 1, 0, CTradeOffer::kAwaitingHuman, true, 1, {3, 4, 5}},
      {"transfer proposal received", 1, 0, CTradeOffer::kAwaitingHuman, false, 1, {3, 4}},
      {"proposal received, rejected since", 1, 0, CTradeOffer::kRejected, true, 1, {4, 5}},
      {"own proposal accepted", 0, 1, CTradeOffer::kFinalWord, true, 1, {3, 4, 5}},
      {"own proposal refused", 0, 1, CTradeOffer::kRejected, true, 1, {5}},
      {"closed", 1, 0, CTradeOffer::kClosed, true, 1, {}},
      {"between two other clubs", 1, 2, CTradeOffer::kAwaitingHuman, true, 1, {}},
      {"record reused for a deal with another club", 2, 0, CTradeOffer::kAwaitingHuman, true, 1, {}},
  };
  for (const auto& c : cases) {
    CTradeOffer* offer = AddOffer(c.one, c.two, c.status, c.trade);
    CInboxEntry* entry = Post(offer->id, c.subject);
    EXPECT_EQ(Answers(entry), c.answers) << c.why;
    // The lookup must return null exactly when the list is empty, or a caller could show answers
    // without an offer behind them.
    EXPECT_EQ(GetMessageTradeOffer(*db->GetMessageById(entry->messageId), *entry) != nullptr, !c.answers.isEmpty())
        << c.why;
    offer->status = CTradeOffer::kClosed;  // free for the next case
  }
}

TEST_F(InboxAnswers, AnUnemployedManagerHasNoTradeToAnswer) {
  const CTradeOffer* offer = AddOffer(1, 0, CTradeOffer::kAwaitingHuman);
  CInboxEntry* entry = Post(offer->id, 1);
  // This is the offer that gives 3, 4 and 5 in the table above. The team is taken away after
  // posting, so the result has to follow the manager's present team.
  manager->team = -1;
  EXPECT_TRUE(Answers(entry).isEmpty());
  EXPECT_EQ(GetMessageTradeOffer(*db->GetMessageById(entry->messageId), *entry), nullptr);
}
