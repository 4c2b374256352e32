/*
 * Tests the queries that read signings out of the players' transaction histories and offers out of
 * their contracts. The fixture first empties the histories, so the signing query can find only
 * entries a test has added. Each case then takes a fresh contracted player, gives him one entry
 * and notes whether he should be listed, which ties a result to a single case. The offer test
 * works on one player instead and changes his contracts step by step.
 */
#include "world/players/recentsignings.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The standard world with every transaction history emptied.
class RecentSigningsTest : public ::testing::Test {
 protected:
  RecentSigningsTest() {
    w = world.BuildStandardWorld();
    world.SetWorldDate(QDate(2014, 10, 20));
    for (CPlayer* p : g_PlayerList)
      if (p) {
        // The histories hold raw pointers, so the entries are deleted first and the list cleared
        // at once, before anything can follow a dangling pointer.
        qDeleteAll(p->transactionHistory);
        p->transactionHistory.clear();
      }
  }
  // The next player of `team` with a current contract that no case has used yet.
  CPlayer* NextOf(const CTeam* team) {
    // Marking a player as used keeps the entries of two cases from meeting in one history. A team
    // that runs out of contracted players gives null, which the callers check with ASSERT_NE.
    for (CPlayer* p : g_PlayerList)
      if (p && !p->retired && p->team == team->id && p->GetContract(false, false) && !used.contains(p)) {
        used << p;
        return p;
      }
    return nullptr;
  }
  static void AddEntry(CPlayer* p, int daysAgo, quint8 kind, const CTeam* joined, const CTeam* other) {
    auto* entry = new CPlayerTransaction;
    // A negative daysAgo gives a date after today: -3 becomes 23 October.
    entry->date = QDate(2014, 10, 20).addDays(-daysAgo);
    entry->kind = kind;
    entry->player = p->id;
    entry->firstTeam = joined ? joined->id : kNoIndex;
    entry->secondTeam = other ? other->id : kNoIndex;
    p->transactionHistory.append(entry);
  }

  FixtureWorld world;
  StandardWorld w;
  QList<CPlayer*> used;
};

TEST_F(RecentSigningsTest, KeepsTheLeaguesRecentSigningsOfPlayersStillWithTheirClub) {
  const TwoLeagueWorld& l = w.leagues;
  struct Case {
    const char* what;
    CTeam* playsFor;
    int daysAgo;
    quint8 kind;
    CTeam* joined;
    CTeam* other;
    bool listed;
  };
  // Ninety days before 20 October 2014 is 22 July, the oldest date still listed; 21 July is out.
  // The player who went south is listed for the north because his entry names a northern club as
  // the other team.
  const Case cases[] = {
      {"90 days ago", l.northA, 90, CPlayerTransaction::kSigning, l.northA, nullptr, true},
      {"91 days ago", l.northA, 91, CPlayerTransaction::kSigning, l.northA, nullptr, false},
      {"dated after today", l.northB, -3, CPlayerTransaction::kSigning, l.northB, nullptr, true},
      {"a transfer", l.northA, 5, CPlayerTransaction::kTransfer, l.northA, l.northB, false},
      {"moved on since", l.northA, 10, CPlayerTransaction::kSigning, l.northB, nullptr, false},
      {"left the league for the south", l.southA, 20, CPlayerTransaction::kSigning, l.southA, l.northB, true},
      {"signed in the south only", l.southB, 20, CPlayerTransaction::kSigning, l.southB, nullptr, false},
  };
  QList<const CPlayer*> expected;
  for (const Case& c : cases) {
    CPlayer* p = NextOf(c.playsFor);
    ASSERT_NE(p, nullptr) << c.what;
    AddEntry(p, c.daysAgo, c.kind, c.joined, c.other);
    if (c.listed) expected << p;
  }
  // Without a current contract a signing is not listed.
  CPlayer* unsigned_ = NextOf(l.northB);
  ASSERT_NE(unsigned_, nullptr);
  AddEntry(unsigned_, 1, CPlayerTransaction::kSigning, l.northB, nullptr);
  // Only the status changes: the contract stays in his list and his team stays set, so the lack of
  // a current contract is the one thing that keeps him out.
  for (CContract& c : unsigned_->contracts)
    if (c.status == CContract::kCurrent) c.status = CContract::kEnded;
  ASSERT_EQ(unsigned_->GetContract(false, false), nullptr);

  const QList<RecentSigning> signings = CollectRecentSignings(l.north->id, QDate(2014, 10, 20));
  QList<const CPlayer*> listed;
  for (const RecentSigning& s : signings) listed << s.player;
  // Newest first: after today, 20 days ago, 90 days ago.
  ASSERT_EQ(listed.size(), 3);
  // The expected players stand in case order (90 days ago, after today, 20 days ago), so sorting
  // by date reads them as 1, 2, 0.
  EXPECT_EQ(listed.at(0), expected.at(1));
  EXPECT_EQ(listed.at(1), expected.at(2));
  EXPECT_EQ(listed.at(2), expected.at(0));
  for (int i = 0; i + 1 < signings.size(); ++i) EXPECT_GE(signings.at(i).entry->date, signings.at(i + 1).entry->date);
}

TEST_F(RecentSigningsTest, OpenOffersAndTopOffer) {
  const TwoLeagueWorld& l = w.leagues;
  EXPECT_TRUE(CollectOpenOfferPlayers(nullptr).isEmpty());
  CPlayer* p = NextOf(l.northB);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(FindTopOffer(p), nullptr);
  CContract offer;
  offer.teamId = l.northA->id;
  offer.status = CContract::kOpenOffer;
  offer.preferredOffer = true;
  p->contracts.append(offer);
  // The copy differs in team, status and preference, so the southern team has an offer on record
  // that must not count as open.
  CContract closed = offer;
  closed.teamId = l.southA->id;
  closed.status = CContract::kClosedOffer;
  closed.preferredOffer = false;
  p->contracts.append(closed);
  EXPECT_TRUE(CollectOpenOfferPlayers(l.northA).contains(p));
  EXPECT_FALSE(CollectOpenOfferPlayers(l.southA).contains(p));
  ASSERT_NE(FindTopOffer(p), nullptr);
  EXPECT_EQ(FindTopOffer(p)->teamId, l.northA->id);
  // His open offer is still in place, so retirement alone must take him off the list.
  p->retired = true;
  EXPECT_FALSE(CollectOpenOfferPlayers(l.northA).contains(p));
}

}  // namespace
