// Deleting league news: from every list in a game of one manager, from his own in a game of
// several, never a message whose entry awaits an answer; the unread count follows.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
// League 0 with two teams, each run by a human manager taking every message.
struct LeagueNewsWorld {
  // Initialised from top to bottom: the game is open before the teams are added, and both teams
  // exist before the managers who are given teams 0 and 1.
  FixtureWorld world;
  DATABASE* db = world.OpenGame();
  CSim* sim = &world.Sim();
  CTeam* a = world.AddTeam(0);
  CTeam* b = world.AddTeam(0);
  CPersonal* first = world.AddHumanManager(0);
  CPersonal* second = world.AddHumanManager(1);

  // Set before the first Post, since the tests look up an entry of both managers for a posted
  // message and use it without a null check.
  LeagueNewsWorld() {
    first->newsSubscription = 5;
    second->newsSubscription = 5;
  }
  CMessage* Post(bool flagged = false) {
    auto* m = new CMessage();
    m->delivery = CMessage::kGeneral;
    m->SetSubject(QStringLiteral("Subject"));
    // Ties the message to league 0 and has to come before PostNewsMessage handles it.
    m->AddLeagueLink(0);
    PostNewsMessage(m, flagged);
    return m;
  }
  // The lists run from the last message posted to the first, so the expected values below name
  // `kept` before `awaited`.
  QList<CMessage*> ListOf(const CPersonal* manager) const {
    QList<CMessage*> out;
    GetManagerLeagueNews(out, 0, 0, manager);
    return out;
  }
};

TEST(LeagueNewsDelete, InAGameOfOneManagerTheMessageGoesFromEveryListButAnAwaitedOneStays) {
  LeagueNewsWorld w;
  w.sim->MultipleManagers = false;
  CMessage* plain = w.Post();
  CMessage* awaited = w.Post(true);
  CMessage* kept = w.Post();
  ASSERT_EQ(w.first->unreadMessages, 3);

  // The result counts the messages that went, not those passed in: `awaited` is skipped, which
  // gives 1 of 2.
  EXPECT_EQ(DeleteLeagueNews(w.first, {plain, awaited}), 1);
  EXPECT_TRUE(plain->deleted);
  EXPECT_FALSE(awaited->deleted);
  EXPECT_EQ(FindInboxEntry(plain->messageId, w.first->id), nullptr);
  EXPECT_EQ(FindInboxEntry(plain->messageId, w.second->id), nullptr);
  EXPECT_EQ(w.first->unreadMessages, 2) << "the count follows the deleted unread entry";
  EXPECT_EQ(w.ListOf(w.first), (QList<CMessage*>{kept, awaited}));

  // Both managers' entries are marked, so that none of this message still awaits an answer.
  FindInboxEntry(awaited->messageId, w.first->id)->answered = true;
  FindInboxEntry(awaited->messageId, w.second->id)->answered = true;
  EXPECT_EQ(DeleteLeagueNews(nullptr, {awaited}), 1) << "answered, it may go; without a manager too";
  EXPECT_TRUE(awaited->deleted);
}

TEST(LeagueNewsDelete, InAGameOfSeveralManagersOnlyHisEntriesGo) {
  LeagueNewsWorld w;
  w.sim->MultipleManagers = true;
  CMessage* plain = w.Post();
  CMessage* awaited = w.Post(true);
  // Only the second manager has answered, so the same two messages give 2 for him and 1 for the
  // first.
  FindInboxEntry(awaited->messageId, w.second->id)->answered = true;

  EXPECT_EQ(DeleteLeagueNews(w.second, {plain, awaited}), 2) << "he has answered the second";
  EXPECT_EQ(DeleteLeagueNews(w.first, {plain, awaited}), 1) << "his entry of the second awaits an answer";
  // Both managers have dropped their entries for it by now, yet the message itself stays in the
  // store.
  EXPECT_FALSE(plain->deleted);
  EXPECT_EQ(w.ListOf(w.first), QList<CMessage*>{awaited});
  EXPECT_TRUE(w.ListOf(w.second).isEmpty());
  EXPECT_EQ(w.first->unreadMessages, 1);
  EXPECT_NE(FindInboxEntry(awaited->messageId, w.first->id), nullptr) << "his proposal stays unanswered in his inbox";

  // Switching the mode brings `plain` back into the first manager's list, although his entry is
  // gone, because the list is now drawn from the stored messages.
  w.sim->MultipleManagers = false;
  EXPECT_EQ(w.ListOf(w.first), (QList<CMessage*>{awaited, plain})) << "one manager: the store's own list";
}
}  // namespace
