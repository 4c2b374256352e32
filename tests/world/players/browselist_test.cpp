#include <gtest/gtest.h>

#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// Three players with ids 10, 20, 30 in the browse list; the globals are put back afterwards.
class BrowseListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedList = g_PlayerBrowseList;
    savedPos = g_BrowsePos;
    g_PlayerBrowseList.clear();
    const int ids[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
      players[i].id = ids[i];
      g_PlayerBrowseList.append(&players[i]);
    }
  }
  void TearDown() override {
    g_PlayerBrowseList = savedList;
    g_BrowsePos = savedPos;
  }

  CPlayer players[3];
  QList<CPlayer*> savedList;
  int savedPos = -1;
};

int IdOf(const CPlayer* p) { return p ? p->id : -1; }

TEST_F(BrowseListTest, StepsWrapAtBothEndsAndLeaveThePositionAlone) {
  struct Case {
    int pos;
    int prev;
    int next;
  };
  const Case cases[] = {
      {-1, 30, 10},               // nobody shown: the last before, the first after
      {0, 30, 20},                // the first entry steps back to the last
      {1, 10, 30},  {2, 20, 10},  // the last entry steps on to the first
      {7, 10, 30},                // left over from a longer list: 7 is position 1 of 3
      {6, 30, 20},                // and 6 is position 0
      {-5, 30, 10},               // a negative position counts as nobody shown
  };
  for (const Case& c : cases) {
    g_BrowsePos = c.pos;
    EXPECT_EQ(IdOf(GetPrevBrowsePerson()), c.prev) << "position " << c.pos;
    EXPECT_EQ(IdOf(GetNextBrowsePerson()), c.next) << "position " << c.pos;
    EXPECT_EQ(g_BrowsePos, c.pos);
  }
}

TEST_F(BrowseListTest, SelectFindsTheFirstEntryWithTheId) {
  CPlayer twin;
  twin.id = 20;
  g_PlayerBrowseList.prepend(nullptr);  // a hole in the list is passed over
  g_PlayerBrowseList.append(&twin);
  SelectBrowsePerson(20);
  EXPECT_EQ(g_BrowsePos, 2);
  EXPECT_EQ(GetNextBrowsePerson(), &players[2]);
  SelectBrowsePerson(10);
  EXPECT_EQ(g_BrowsePos, 1);
  SelectBrowsePerson(99);
  EXPECT_EQ(g_BrowsePos, -1);
}

TEST_F(BrowseListTest, AnEmptyListGivesNobody) {
  g_PlayerBrowseList.clear();
  g_BrowsePos = 0;
  EXPECT_EQ(GetPrevBrowsePerson(), nullptr);
  EXPECT_EQ(GetNextBrowsePerson(), nullptr);
  SelectBrowsePerson(10);
  EXPECT_EQ(g_BrowsePos, -1);
}

// A world's records freed (a game closed, another loaded) take the profiles' browse lists with
// them: a profile opened afterwards must not step through freed players.
TEST(BrowseListRecords, FreeingTheWorldEmptiesTheBrowseLists) {
  auto* player = new CPlayer;
  auto* person = new CPersonal;
  g_PlayerList.append(player);
  g_PersonalList.append(person);
  g_PlayerBrowseList = {player};
  g_StaffBrowseList = {person};
  g_BrowsePos = 0;
  ClearAllRecordLists();
  EXPECT_TRUE(g_PlayerBrowseList.isEmpty());
  EXPECT_TRUE(g_StaffBrowseList.isEmpty());
  EXPECT_EQ(g_BrowsePos, -1);
  EXPECT_EQ(GetNextBrowsePerson(), nullptr);
}

}  // namespace
