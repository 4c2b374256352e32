#include "world/records/database/inboxreview.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/gm/tradeoffer.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// An open game on 2014-10-20 (season 2014) with teams 0 and 1; the manager with the turn runs 0.
class InboxReviewTest : public ::testing::Test {
 protected:
  InboxReviewTest() {
    world.AddTeam(0);
    world.AddTeam(0);
    world.AddTeam(0);
    manager = world.AddHumanManager(0);
    g_CurrentManager = quint16(manager->id);
    world.SetWorldDate(QDate(2014, 10, 20));
    world.Sim().Season = 2014;
  }

  // A message of the action code dated `date` with the manager's entry (flagged when it asks for
  // an answer).
  CInboxEntry* Post(qint32 action, const QDate& date, bool flagged = true) {
    auto* message = new CMessage();
    message->actionCode = action;
    message->date = date;
    db->AddNewsMessage(message);
    auto* entry = new CInboxEntry(message->messageId, manager->id, flagged);
    db->AddInboxEntry(entry);
    return entry;
  }
  CMessage* MessageOf(const CInboxEntry* entry) const { return db->GetMessageById(entry->messageId); }

  CTradeOffer* AddOffer(qint32 one, qint32 two, quint16 status) {
    auto* offer = new CTradeOffer();
    offer->id = g_TradeOfferList.size();
    offer->teamOne = one;
    offer->teamTwo = two;
    offer->status = status;
    g_TradeOfferList.append(offer);
    return offer;
  }

  FixtureWorld world;
  DATABASE* db = world.OpenGame();
  CPersonal* manager = nullptr;
};

TEST_F(InboxReviewTest, AnswersFollowTheInboxMenuRules) {
  const QDate today(2014, 10, 20);
  const CTradeOffer* received = AddOffer(1, 0, 1);
  const CTradeOffer* closed = AddOffer(1, 0, 2);
  const CTradeOffer* others = AddOffer(1, 2, 1);
  struct Case {
    qint32 action;
    QDate date;
    bool offered;
  } const cases[] = {
      {CMessage::kOfferSheetToMatch, QDate(2014, 1, 1), true},
      {CMessage::kCompensationToPay, QDate(2014, 1, 1), true},
      {CMessage::kScoutingReport, QDate(2014, 1, 1), true},
      {CMessage::kJobOffer, today.addDays(-1), true},
      {CMessage::kJobOffer, today.addDays(-2), false},  // the day to answer has passed
      {CMessage::kJobOffer, today, false},
      {CMessage::kManagerContract, QDate(2015, 3, 1), true},
      {CMessage::kManagerContract, QDate(2014, 9, 1), false},  // last year's offer
      {CMessage::kStaffContract, QDate(2015, 3, 1), true},
      {CMessage::kStaffContract, QDate(), false},
      {CMessage::kNegotiableOffer, today, false},
      {CMessage::kNoAction, today, false},
      {received->id, today, true},
      {closed->id, today, false},
      {others->id, today, false},
      {99, today, false},  // no such offer
  };
  for (const Case& c : cases) {
    CInboxEntry* entry = Post(c.action, c.date);
    EXPECT_EQ(AreInboxAnswersOffered(*MessageOf(entry), *entry), c.offered)
        << c.action << " " << qPrintable(c.date.toString());
    entry->answered = true;
    EXPECT_FALSE(AreInboxAnswersOffered(*MessageOf(entry), *entry)) << c.action;
  }
  // A message that asks for no answer offers none.
  CInboxEntry* plain = Post(CMessage::kOfferSheetToMatch, today, false);
  EXPECT_FALSE(AreInboxAnswersOffered(*MessageOf(plain), *plain));
  // Nobody has the turn.
  CInboxEntry* sheet = Post(CMessage::kOfferSheetToMatch, today);
  g_CurrentManager = kNoManager;
  EXPECT_FALSE(AreInboxAnswersOffered(*MessageOf(sheet), *sheet));
}

TEST_F(InboxReviewTest, ReviewCountsUnreadAndStopsOnlyForMailThatCanBeAnswered) {
  const QDate today(2014, 10, 20);
  // An expired job offer and a read manager contract of last season: answers are no longer offered.
  Post(CMessage::kJobOffer, today.addDays(-5));
  Post(CMessage::kManagerContract, QDate(2014, 3, 1))->read = true;
  Post(CMessage::kNoAction, today);
  InboxReview review = ReviewManagerInbox();
  EXPECT_FALSE(review.answerDue);
  EXPECT_EQ(review.unread, 2);
  EXPECT_EQ(manager->unreadMessages, 2);

  // Deleted entries, deleted messages and other recipients' entries do not count.
  Post(CMessage::kNoAction, today)->deleted = true;
  MessageOf(Post(CMessage::kOfferSheetToMatch, today))->deleted = true;
  auto* other = new CInboxEntry(1, manager->id + 1, true);
  db->AddInboxEntry(other);
  review = ReviewManagerInbox();
  EXPECT_FALSE(review.answerDue);
  EXPECT_EQ(review.unread, 2);

  // A job offer of yesterday stops only while the PM break is on; a scouting report never stops.
  Post(CMessage::kScoutingReport, today);
  CInboxEntry* job = Post(CMessage::kJobOffer, today.addDays(-1));
  manager->personalMessageBreak = false;
  EXPECT_FALSE(ReviewManagerInbox().answerDue);
  manager->personalMessageBreak = true;
  EXPECT_TRUE(ReviewManagerInbox().answerDue);
  job->answered = true;
  EXPECT_FALSE(ReviewManagerInbox().answerDue);
  Post(CMessage::kCompensationToPay, today)->read = true;
  review = ReviewManagerInbox();
  EXPECT_TRUE(review.answerDue);
  EXPECT_EQ(review.unread, 4);
}

TEST(InboxReview, WithoutAManagerOrGameNothingIsCounted) {
  FixtureWorld world;
  CPersonal* manager = world.AddHumanManager(-1);
  manager->unreadMessages = 7;
  g_CurrentManager = quint16(manager->id);
  const InboxReview review = ReviewManagerInbox();  // no open game
  EXPECT_EQ(review.unread, 0);
  EXPECT_FALSE(review.answerDue);
  EXPECT_EQ(manager->unreadMessages, 7);
}

}  // namespace
