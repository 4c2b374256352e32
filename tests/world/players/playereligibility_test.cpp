/*
 * Checks two questions asked of a player: whether his team may call up a replacement in an
 * emergency, and whether his history already holds a given transaction. The call-up tests build a
 * team whose defencemen and forwards are above the league minimums, so that the goalies decide the
 * answer. They then vary the goalies' state and the rule switches one step at a time. The
 * transaction test records one entry, rebuilds it by hand and changes single fields to see the
 * match fail.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class EmergencyCallup : public ::testing::Test {
 protected:
  // Minimum 2 goalies; the team keeps more defencemen and forwards than the league asks.
  void SetUp() override {
    // Both switches are needed; with either one off the answer is no, whatever the roster looks
    // like.
    w.topRules->rosterMinimumsRule = true;
    w.topRules->exemptionRules = true;
    w.top->rosterGoalies = 2;
    w.top->rosterDefencemen = 1;
    w.top->rosterForwards = 1;
    w.player->team = -1;  // the contract world's centre plays no part
    // Two defencemen and two forwards against minimums of one each, so neither group is short even
    // when one man is taken away.
    for (int position : {kPositionLeftDefence, kPositionRightDefence, kPositionCentre, kPositionLeftWing})
      Add(position);
  }
  CPlayer* Add(int position) { return world.AddNationalPlayer(w.topA, position, w.geography.nations.canada, 25); }

  FixtureWorld world;
  ContractWorld w = world.BuildPlacedContractWorld();
};

// The count leaves out the man himself. With three goalies two others remain, which meets the
// minimum of 2; once the third has moved to the other team only one remains, and the call-up is
// allowed.
TEST_F(EmergencyCallup, OnlyWhenHisGroupWouldFallBelowTheMinimum) {
  CPlayer* first = Add(kPositionGoalie);
  CPlayer* second = Add(kPositionGoalie);
  CPlayer* third = Add(kPositionGoalie);
  for (const CPlayer* goalie : {first, second, third}) EXPECT_FALSE(goalie->AllowsEmergencyCallup());
  third->team = w.topB->id;
  EXPECT_TRUE(first->AllowsEmergencyCallup());
  EXPECT_TRUE(second->AllowsEmergencyCallup());
  first->rosterStatus = kRosterInjuryReserve;  // after his move to the injury list alike
  EXPECT_TRUE(first->AllowsEmergencyCallup());
  // A goalie of the team that is removed, retired or off the active roster does not count.
  third->team = w.topA->id;
  for (auto mark : {&CPlayer::removed, &CPlayer::retired}) {
    // The mark is taken back at the end of the pass, so removed and retired are tried separately.
    third->*mark = true;
    EXPECT_TRUE(second->AllowsEmergencyCallup());
    third->*mark = false;
  }
  third->rosterStatus = kRosterLoaned;
  EXPECT_TRUE(second->AllowsEmergencyCallup());
  third->rosterStatus = kRosterActive;
  // With first and third both active again, second has two others beside him and the minimum is
  // met.
  first->rosterStatus = kRosterActive;
  EXPECT_FALSE(second->AllowsEmergencyCallup());
}

TEST_F(EmergencyCallup, NeverWithoutBothRosterSwitchesOrATeam) {
  CPlayer* goalie = Add(kPositionGoalie);  // the only goalie: far below the minimum
  // Shows that the call-up is allowed to begin with, so the refusals that follow come from the
  // change made just before them.
  EXPECT_TRUE(goalie->AllowsEmergencyCallup());
  w.topRules->exemptionRules = false;
  EXPECT_FALSE(goalie->AllowsEmergencyCallup());
  w.topRules->exemptionRules = true;
  w.topRules->rosterMinimumsRule = false;
  EXPECT_FALSE(goalie->AllowsEmergencyCallup());
  w.topRules->rosterMinimumsRule = true;
  // Points the league at rules that do not exist; the answer has to be a plain no.
  w.top->rulesIndex = 99;
  EXPECT_FALSE(goalie->AllowsEmergencyCallup());
  goalie->team = -1;
  EXPECT_FALSE(goalie->AllowsEmergencyCallup());
}

TEST(PlayerTransactions, HasTransactionMatchesEveryField) {
  FixtureWorld world;
  // The entry is recorded without a date argument and takes the world's date, which the copy below
  // has to repeat.
  world.SetWorldDate(QDate(2014, 10, 20));
  CPlayer* p = world.AddPlayer();
  // The kind stands between the two teams here: 3 is the first team, 1 the kind and 4 the second
  // team.
  p->AddTransactionHistoryEntry(p->id, 3, 1, 4, QStringLiteral("Signed"));
  EXPECT_FALSE(p->HasTransaction(nullptr));
  CPlayerTransaction same;
  same.date = QDate(2014, 10, 20);
  same.kind = 1;
  same.player = p->id;
  same.firstTeam = 3;
  same.secondTeam = 4;
  same.text = QStringLiteral("Signed");
  ASSERT_TRUE(p->HasTransaction(&same)) << "the entry as AddTransactionHistoryEntry writes it";
  same.workValue = 7;  // not saved: no part of the entry
  EXPECT_TRUE(p->HasTransaction(&same));

  struct Case {
    const char* field;
    void (*change)(CPlayerTransaction&);
  };
  const Case cases[] = {
      {"date", [](CPlayerTransaction& e) { e.date = e.date.addDays(1); }},
      {"kind", [](CPlayerTransaction& e) { e.kind = 2; }},
      {"player", [](CPlayerTransaction& e) { e.player += 1; }},
      {"first team", [](CPlayerTransaction& e) { e.firstTeam = 4; }},
      {"second team", [](CPlayerTransaction& e) { e.secondTeam = 3; }},
      {"text", [](CPlayerTransaction& e) { e.text = QStringLiteral("signed"); }},
  };
  for (const Case& c : cases) {
    // Starts from the matching entry again, so exactly one field differs. The text row changes
    // only the case of one letter, which must already count as a different entry.
    CPlayerTransaction other = same;
    c.change(other);
    EXPECT_FALSE(p->HasTransaction(&other)) << c.field;
  }
}
}  // namespace
