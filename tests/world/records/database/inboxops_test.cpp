/*
 * Runs the operations on a manager's inbox against a prepared world of three unread messages:
 * showing, deleting, handling whole lists, indexing and clearing the mail stop. The unread count
 * is a number stored on the manager, apart from the read marks of the entries, so the tests check
 * that both move together. Deleting a message also reaches the trade offer linked to it, which is
 * why offer states are compared as well. Entries belong to one manager each, and a second manager
 * is added where his entries must stay untouched.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "world/gm/tradeoffer.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

class InboxOperations : public ::testing::Test {
 protected:
  // Null once this manager's entry is deleted, even if another manager still has one for the same
  // message.
  CInboxEntry* Entry(const CMessage* m) const { return FindInboxEntry(m->messageId, w.manager->id); }
  QList<CMessage*> Inbox(int code) const {
    QList<CMessage*> out;
    GetManagerInbox(out, code);
    return out;
  }

  FixtureWorld world;
  // Must stay below `world`: members are initialised in declaration order and this one is built
  // from it.
  InboxWorld w = BuildInboxWorld(world);
};

TEST_F(InboxOperations, ShowingMarksReadAndLowersTheCountOnce) {
  // The count starts at 3. The first showing takes it to 2; the second finds the entry read,
  // returns false and leaves it at 2.
  EXPECT_TRUE(ShowInboxMessage(*w.manager, w.m3->messageId));
  EXPECT_TRUE(Entry(w.m3)->read);
  EXPECT_EQ(w.manager->unreadMessages, 2);
  EXPECT_FALSE(ShowInboxMessage(*w.manager, w.m3->messageId));
  EXPECT_EQ(w.manager->unreadMessages, 2);
  // No entry for the message, or an id outside the store: nothing.
  CPersonal* other = world.AddHumanManager(w.ridge->id);
  // A count above 0 makes a wrong decrement visible, since the floor at 0 would hide it.
  other->unreadMessages = 4;
  EXPECT_FALSE(ShowInboxMessage(*other, w.m1->messageId));
  EXPECT_FALSE(ShowInboxMessage(*w.manager, 0));
  EXPECT_FALSE(ShowInboxMessage(*w.manager, 99));
  EXPECT_EQ(other->unreadMessages, 4);
  EXPECT_FALSE(Entry(w.m1)->read);
  // The count never goes below 0.
  w.manager->unreadMessages = 0;
  // The result follows the entry, which was still unread, and not the stored count, which would
  // otherwise drop to -1.
  EXPECT_TRUE(ShowInboxMessage(*w.manager, w.m1->messageId));
  EXPECT_EQ(w.manager->unreadMessages, 0);
}

TEST_F(InboxOperations, DeletingRejectsOnlyItsOwnOpenOffer) {
  CTradeOffer* other = GetFreeTradeOffer();
  // Left open so that it would change too if the deletion reached beyond the offer of m1.
  other->status = CTradeOffer::kOpen;
  CMessage* m4 = AddInboxMessage(w.manager, NewsCategory::kTransactions, InboxWorld::Today(),
                                 QStringLiteral("Another offer"), QString(), other->id);
  // The count goes from 3 to 4 with m4, back to 3 as the unread m1 is deleted, to 2 when m4 is
  // shown, and stays at 2 when m4 is deleted already read.
  EXPECT_TRUE(DeleteInboxMessage(*w.manager, w.m1->messageId));
  EXPECT_EQ(w.offer->status, CTradeOffer::kRejected);
  EXPECT_EQ(other->status, CTradeOffer::kOpen);
  EXPECT_EQ(Entry(w.m1), nullptr);
  EXPECT_EQ(w.manager->unreadMessages, 3);
  // A closed offer stays closed; a read entry leaves the count.
  other->status = CTradeOffer::kClosed;
  ShowInboxMessage(*w.manager, m4->messageId);
  EXPECT_FALSE(DeleteInboxMessage(*w.manager, m4->messageId));
  EXPECT_EQ(other->status, CTradeOffer::kClosed);
  EXPECT_EQ(Entry(m4), nullptr);
  EXPECT_EQ(w.manager->unreadMessages, 2);
  EXPECT_FALSE(DeleteInboxMessage(*w.manager, -1));
  EXPECT_EQ(w.manager->unreadMessages, 2);
}

TEST_F(InboxOperations, ListsActOnTheListedAndCountWhatIsLeftUnread) {
  // A second entry for m3 (a short-list copy) and one of another manager stay out of the count.
  g_Database->AddInboxEntry(new CInboxEntry(w.m3->messageId, w.manager->id, false));
  CPersonal* other = world.AddHumanManager(w.ridge->id);
  g_Database->AddInboxEntry(new CInboxEntry(w.m1->messageId, other->id, false));

  ReadInboxMessages(*w.manager, Inbox(kNewsGeneral));
  EXPECT_EQ(w.manager->unreadMessages, 2);  // m1 and m2; both copies of m3 read
  // The recount from the entries has to match the number stored on the manager.
  EXPECT_EQ(CountUnreadInboxEntries(w.manager->id), 2);

  DeleteInboxMessages(*w.manager, Inbox(kNewsTransactions));
  EXPECT_EQ(w.offer->status, CTradeOffer::kRejected);
  EXPECT_EQ(Entry(w.m1), nullptr);
  // Deletion by one manager removes his own entry and leaves the other's entry for the same
  // message.
  EXPECT_NE(FindInboxEntry(w.m1->messageId, other->id), nullptr);
  EXPECT_EQ(w.manager->unreadMessages, 1);  // m2

  ReadInboxMessages(*w.manager, Inbox(2010));
  EXPECT_EQ(w.manager->unreadMessages, 0);
  EXPECT_TRUE(Entry(w.m2)->read);
  DeleteInboxMessages(*w.manager, Inbox(2010));
  EXPECT_TRUE(Inbox(2010).isEmpty());
  EXPECT_EQ(w.manager->unreadMessages, 0);
  EXPECT_EQ(CountUnreadInboxEntries(other->id), 1);
}

TEST_F(InboxOperations, TheIndexHoldsWhatFindInboxEntryFinds) {
  // This manager now has three entries for m1: a deleted one, `later`, and one added after it. The
  // first that is not deleted wins, so m1 adds a single key and the index has 3 keys, for m1, m2
  // and m3. The other manager's entry for m2 must not appear.
  Entry(w.m1)->deleted = true;
  auto* later = new CInboxEntry(w.m1->messageId, w.manager->id, false);
  g_Database->AddInboxEntry(later);
  g_Database->AddInboxEntry(new CInboxEntry(w.m1->messageId, w.manager->id, false));
  CPersonal* other = world.AddHumanManager(w.ridge->id);
  g_Database->AddInboxEntry(new CInboxEntry(w.m2->messageId, other->id, false));
  const QHash<qint32, const CInboxEntry*> index = IndexInboxEntries(w.manager->id);
  EXPECT_EQ(index.size(), 3);
  for (const CMessage* m : {w.m1, w.m2, w.m3}) EXPECT_EQ(index.value(m->messageId), Entry(m)) << m->messageId;
  // Names the expected entry outright, as the comparison above would also pass if both lookups
  // picked the same wrong one.
  EXPECT_EQ(index.value(w.m1->messageId), later);
  EXPECT_EQ(IndexInboxEntries(other->id).size(), 1);
}

TEST_F(InboxOperations, LookingAtTheInboxSettlesTheMailStop) {
  // The stop is kept on the manager's team, so clearing it means going from the manager to his
  // team.
  w.harbour->personalMessageStop = true;
  ClearPersonalMessageStop(*w.manager);
  EXPECT_FALSE(w.harbour->personalMessageStop);
  w.manager->team = kNoIndex;
  // Nothing is compared afterwards; the point is that the call returns without looking up a team
  // at index kNoIndex.
  ClearPersonalMessageStop(*w.manager);  // no team: nothing
}

}  // namespace
