// Private notices to a human manager when another club moves one of his players.
#include "news/rosternotices.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "news/gmnews.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Posts roster moves and checks the private message that reaches the affected manager. The fixture
// tests call the posting functions directly, then pass the result through OnlyNotice, which checks
// the common fields and returns the message for its wording to be compared. DropRidgeManager
// prepares the variant without a named general manager. The last test does not use the fixture: it
// signs a real contract in a fresh world per case and looks for the notice among the posted
// messages.
class RosterNotices : public ::testing::Test {
 protected:
  FixtureWorld world;
  NewsItemsWorld w = BuildNewsItemsWorld(world);

  // The one posted notice, checked for the fields every notice shares.
  CMessage* OnlyNotice(const CTeam* otherClub) {
    const QList<CMessage*> posted = PostedMessages();
    EXPECT_EQ(posted.size(), 1);
    // The ASSERT macros need a void function, so the early exit is written out here. Callers must
    // test the result for null before using it.
    if (posted.size() != 1) return nullptr;
    CMessage* m = posted.first();
    EXPECT_EQ(m->delivery, CMessage::kPrivate);
    EXPECT_EQ(m->category, 1);
    EXPECT_EQ(m->typeByte, 0);
    EXPECT_EQ(m->subjectKind, 0);
    // The subject is the other club, not the recipient's own: a move between Ridge and Harbour
    // told to Harbour's manager carries Ridge's id.
    EXPECT_EQ(m->subjectId, otherClub->id);
    EXPECT_EQ(m->recipientId, w.manager->id);
    EXPECT_EQ(m->actionCode, CMessage::kNoAction);
    EXPECT_EQ(m->date, QDate(2014, 9, 24));
    // The slots stay at -1, so the message refers to the other club through subjectId and has the
    // player in its text alone.
    for (qint32 slot : m->playerSlots) EXPECT_EQ(slot, -1);
    for (qint32 slot : m->teamSlots) EXPECT_EQ(slot, -1);
    // An inbox entry is found by message and recipient together; posting the message must also
    // have created this entry.
    const CInboxEntry* entry = FindInboxEntry(m->messageId, w.manager->id);
    EXPECT_NE(entry, nullptr);
    if (entry) {
      // The entry is unflagged, in keeping with kNoAction: the manager is informed and nothing is
      // asked of him.
      EXPECT_FALSE(entry->flagged);
    }
    return m;
  }

  void DropRidgeManager() {
    // Both ends of the link are cleared, so neither the club nor the manager still refers to the
    // other.
    w.ridge->generalManager = kNoIndex;
    w.ridgeGm->team = kNoIndex;
  }
};

TEST_F(RosterNotices, ACallUpNamesTheParentClubAndItsManager) {
  // The second argument is the team whose manager is told. The other club is not passed in; it
  // follows from the player's franchiseTeamId, as the test that clears this field shows.
  PostCalledUpNews(w.defenceman, w.harbour);
  CMessage* m = OnlyNotice(w.ridge);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Tom Kerr called up to Hawks"));  // the nickname-first club
  EXPECT_EQ(m->GetBody(), QStringLiteral("You have just been informed by the Ridge &amp; Vale Hawks General Manager "
                                         "Carl Ode that Defenceman Tom Kerr is called up."));
}

TEST_F(RosterNotices, ACallUpByAClubWithoutManagerGivesTheShortBody) {
  DropRidgeManager();
  PostCalledUpNews(w.defenceman, w.harbour);
  CMessage* m = OnlyNotice(w.ridge);
  ASSERT_NE(m, nullptr);
  // Without a manager the whole "by the ... General Manager" phrase goes, club name included. The
  // club is then known from subjectId and the subject line.
  EXPECT_EQ(m->GetBody(), QStringLiteral("You have just been informed that Defenceman Tom Kerr is called up."));
}

TEST_F(RosterNotices, ASendDownNamesTheTeamHeJoins) {
  PostSentDownNews(w.defenceman, w.harbour);
  CMessage* m = OnlyNotice(w.ridge);
  ASSERT_NE(m, nullptr);
  // The subject names the receiving team here, whereas a call-up names the club he goes up to.
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Tom Kerr sent to Harbour"));
  EXPECT_EQ(m->GetBody(), QStringLiteral("You have just been informed by the Ridge &amp; Vale Hawks General Manager "
                                         "Carl Ode that Defenceman Tom Kerr is sent down and added to your roster."));
}

TEST_F(RosterNotices, ASendDownFromAClubWithoutManagerGivesTheShortBody) {
  DropRidgeManager();
  PostSentDownNews(w.defenceman, w.harbour);
  CMessage* m = OnlyNotice(w.ridge);
  ASSERT_NE(m, nullptr);
  // The short form also drops "and added to your roster", so it is more than the long sentence
  // without the sender.
  EXPECT_EQ(m->GetBody(), QStringLiteral("You have just been informed that Defenceman Tom Kerr is sent down."));
}

// A notice is for a human manager of the team, and names nobody without the other club.
TEST_F(RosterNotices, NothingIsPostedWithoutHumanRecipientOrOtherClub) {
  PostSentDownNews(w.defenceman, w.lake);
  PostCalledUpNews(w.defenceman, w.lake);
  PostSentDownNews(w.defenceman, w.ridge);  // its manager is the computer's
  PostCalledUpNews(w.defenceman, w.ridge);
  w.defenceman->franchiseTeamId = kNoIndex;
  // Harbour does get notices in the tests above; what stops this one is the cleared franchise,
  // which leaves no other club to name.
  PostCalledUpNews(w.defenceman, w.harbour);
  PostProContractNotice(w.defenceman, w.harbour);
  PostTerminationClauseNotice(w.defenceman, w.harbour);
  // A null player must be accepted and post nothing.
  PostSentDownNews(nullptr, w.harbour);
  // The list gathers the posts of the whole test, so one check at the end covers all the calls
  // above.
  EXPECT_TRUE(PostedMessages().isEmpty());
}

// The signing itself sends the notice to the manager of the club the player leaves.
TEST(RosterNoticeSigning, APlayerLeavingTheHumanTeamForAnotherClubIsToldOnce) {
  const struct {
    bool junior;
    bool outClause;
    const char* body;  // null: no notice
  } cases[] = {
      {true, false, "You have just been informed that Centre %1 has signed a pro-contract with Euro."},
      {false, true,
       "You have just been informed that Centre %1 has used his termination clause and signed a contract with Euro."},
      {false, false, nullptr},  // a transfer
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    ContractWorld w = world.BuildContractWorld();
    world.OpenGame();
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    CPlayer* p = w.player;
    // The flags change the existing contract before the offer is added, since the kind of contract
    // he leaves decides the wording or silence of the notice.
    if (c.junior) p->contracts[0].type = CContract::kJunior;
    if (c.outClause) p->contracts[0].terminationClauseLeague = w.europe->id;
    world.AddContract(p, w.euro->id, CContract::kOpenOffer, {500000});
    // The pointer is taken after AddContract has put the offer at the end of the list. One taken
    // earlier could be left dangling when the list grows.
    p->SignContract(&p->contracts.last(), true, false);
    // The move itself must have happened; otherwise the row expecting no notice would pass without
    // proving anything.
    ASSERT_EQ(p->franchiseTeamId, w.euro->id);

    QList<CMessage*> notices;
    // A signing may post other messages too, so just the private ones of category 1 count as
    // notices.
    for (CMessage* m : PostedMessages())
      if (m->delivery == CMessage::kPrivate && m->category == 1) notices << m;
    if (!c.body) {
      EXPECT_TRUE(notices.isEmpty());
      continue;
    }
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first()->recipientId, w.manager->id);
    EXPECT_EQ(notices.first()->subjectId, w.euro->id);
    // The name is escaped once here and then used for both subject and body, which must show the
    // same form.
    const QString name = p->GetFullName().toHtmlEscaped();
    EXPECT_EQ(notices.first()->GetSubject(), QStringLiteral("%1 signed by Euro").arg(name));
    EXPECT_EQ(notices.first()->GetBody(), QString::fromUtf8(c.body).arg(name));
  }
}
}  // namespace
