/*
 * Checks draft picks end to end: how a computer club scores prospects and picks one, what a named
 * pick writes, and which positions, salaries and states a pick accepts. Most tests build a small
 * world, set the draft, club or league state by hand, make one pick, then read the result from the
 * player, the clubs and the draft together. KiMakeDraftPick chooses the player itself, while
 * MakeChosenDraftPick is given him and reports by its return value whether the pick was made. Both
 * are expected to leave the same traces of an entry pick: a record row, the rights, and the lists
 * he joins or leaves. The remaining tests call the scoring, salary rounding and position check
 * directly.
 */
#include "world/gm/draftpick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "fixtures/draft_world.h"
#include "fixtures/draftowner_world.h"
#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

// A draft between two clubs over two rounds of two picks, built anew for each test or case so that
// nothing carries over.
struct DraftFixture {
  FixtureWorld world;
  DraftWorld w;
  CTeam* team = nullptr;
  CTeam* other = nullptr;

  DraftFixture() {
    w = BuildDraftWorld(world, 2, 2);
    team = w.teams.at(0);
    other = w.teams.at(1);
    w.draft->picksPerRound = 2;
    // One entry for each overall pick, counted as round x 2 + pick. `team` holds the first (0) and
    // the last (1 x 2 + 1 = 3), so it is on the clock both in an untouched draft and at round 1,
    // pick 1.
    w.draft->order = {team->id, other->id, other->id, team->id};
  }

  // Also puts the player into the draft's class, so a test that uses him as an earlier pick and
  // later compares the class must clear it first.
  CPlayer* Prospect(int position, double potential, quint16 nation = 0) {
    return AddDraftee(world, w.draft, team, position, potential, nation);
  }
};

}  // namespace

TEST(ComputerDraftPick, ScoresByPositionAlreadyDraftedAndOrigin) {
  struct Case {
    const char* name;
    int position;
    double potential;
    quint16 nation;
    quint16 penalty;
    QList<int> drafted;  // positions of this draft's earlier picks
    double score;
  };
  // The scores are shares of the potential: 8.0 x 0.4 = 3.2 for the second goalie, 7.0 x 0.9 = 6.3
  // for the foreigner, 5.0 x 0.8 = 4.0 and 4.0 x 0.5 = 2.0 for the crowded positions. The domestic
  // case repeats the foreigner's penalty to show that it leaves him at 7.0.
  const Case cases[] = {
      {"goalie after a goalie", kPositionGoalie, 8.0, 0, 0, {kPositionGoalie}, 3.2},
      {"foreign prospect, penalty 2", kPositionCentre, 7.0, 1, 2, {}, 6.3},
      {"domestic prospect, penalty 2", kPositionCentre, 7.0, 0, 2, {}, 7.0},
      {"third centre", kPositionCentre, 5.0, 0, 0, {kPositionCentre, kPositionCentre, kPositionLeftWing}, 4.0},
      {"sixth defenceman",
       kPositionLeftDefence,
       4.0,
       0,
       0,
       {kPositionLeftDefence, kPositionLeftDefence, kPositionLeftDefence, kPositionLeftDefence, kPositionLeftDefence},
       2.0},
  };
  for (const Case& c : cases) {
    DraftFixture f;
    f.team->foreignPlayerDiscount = c.penalty;
    for (int position : c.drafted) f.team->draftedPlayers << f.Prospect(position, 1.0);
    const CPlayer* prospect = f.Prospect(c.position, c.potential, c.nation);
    EXPECT_NEAR(GetEntryDraftScore(*f.team, *prospect), c.score, 1e-9) << c.name;
  }
}

// With one goalie already drafted, the 8.0 goalies score 3.2 each and lose to the centre's 3.3, so
// a pick by plain potential would fail here.
TEST(ComputerDraftPick, EntryPickTakesTheRightsOfTheBestScore) {
  DraftFixture f;
  f.team->draftedPlayers << f.Prospect(kPositionGoalie, 1.0);
  // Takes the earlier goalie out of the class again; otherwise he would be a candidate and would
  // spoil the exact comparison of the remaining prospects.
  f.w.draft->prospects.clear();
  CPlayer* goalieA = f.Prospect(kPositionGoalie, 8.0);
  CPlayer* goalieB = f.Prospect(kPositionGoalie, 8.0);
  CPlayer* centre = f.Prospect(kPositionCentre, 3.3);
  f.other->draftList = {centre, goalieA};
  f.w.draft->currentRound = 1;
  f.w.draft->currentPick = 1;

  f.team->KiMakeDraftPick(f.w.draft->id);

  EXPECT_EQ(centre->GetRightsTeam(f.w.league->id), f.team->id);
  EXPECT_TRUE(f.team->drafteesToSign.contains(centre));
  EXPECT_TRUE(f.team->draftedPlayers.contains(centre));
  EXPECT_EQ(f.w.draft->prospects, (QList<CPlayer*>{goalieA, goalieB}));
  EXPECT_EQ(f.other->draftList, (QList<CPlayer*>{goalieA}));
  // draft, year, round, pick, team, overall pick (0-based), franchise before
  EXPECT_EQ(centre->draftRecords, (QList<qint32>{f.w.draft->id, 2015, 1, 1, f.team->id, 3, centre->franchiseTeamId}));
  // The seven values above make up one row.
  EXPECT_EQ(centre->draftRecordRows, 1);
  EXPECT_NE(goalieA->GetRightsTeam(f.w.league->id), f.team->id);
}

// Both prospects carry the same injury value, so passing over such players would leave nobody. The
// better one is added last, so taking the first in the class would fail as well.
TEST(ComputerDraftPick, InjuredPoolFallsBackToTheTopScore) {
  DraftFixture f;
  CPlayer* second = f.Prospect(kPositionCentre, 5.0);
  CPlayer* best = f.Prospect(kPositionCentre, 6.0);
  for (CPlayer* p : {second, best}) p->injury = 0;

  f.team->KiMakeDraftPick(f.w.draft->id);

  EXPECT_EQ(best->GetRightsTeam(f.w.league->id), f.team->id);
  EXPECT_EQ(f.w.draft->prospects, (QList<CPlayer*>{second}));
}

// The league's roster asks for one forward and no goalie or defenceman, yet the 6.0 goalie goes
// ahead of the 5.0 centre: the need does not filter by position.
TEST(ComputerDraftPick, AmateurNeedForForwardsAcceptsAnyPosition) {
  DraftFixture f;
  f.w.league->juniorType = kMajorJuniorLeague;
  f.w.league->rosterGoalies = 0;
  f.w.league->rosterDefencemen = 0;
  f.w.league->rosterForwards = 1;
  CPlayer* goalie = f.Prospect(kPositionGoalie, 6.0);
  f.Prospect(kPositionCentre, 5.0);

  f.team->KiMakeDraftPick(f.w.draft->id);

  EXPECT_EQ(goalie->GetRightsTeam(f.w.league->id), f.team->id);
}

TEST(ComputerDraftPick, FullRightsListGivesUpAnAgingRightsHolderFirst) {
  DraftFixture f;
  // One protected place, which `held` fills, so the club can take the rights to a prospect only by
  // giving up his.
  f.w.rules->playerProtectedList = 1;
  f.w.rules->maximumAge = 20;
  CPlayer* held = f.world.AddPlayer(f.other->id, f.other->id);
  held->SetBirthDate(1995, 1, 1);  // 20 on draft day: the maximum age
  held->SetRightsTeam(f.w.league->id, f.team->id);
  f.world.AddTeamView(held, f.team, 3.0, 6.0);
  CPlayer* pick = f.Prospect(kPositionCentre, 4.6);

  f.team->KiMakeDraftPick(f.w.draft->id);

  // 6.0 x 0.75 = 4.5 is below the pick's 4.6.
  EXPECT_EQ(held->GetRightsTeam(f.w.league->id), kRightsReleased);
  EXPECT_EQ(pick->GetRightsTeam(f.w.league->id), f.team->id);

  // The same setup with 6.2 instead of 6.0 in the club's view of the held player; that difference
  // alone turns the release into a pass.
  DraftFixture g;
  g.w.rules->playerProtectedList = 1;
  g.w.rules->maximumAge = 20;
  CPlayer* kept = g.world.AddPlayer(g.other->id, g.other->id);
  kept->SetBirthDate(1995, 1, 1);
  kept->SetRightsTeam(g.w.league->id, g.team->id);
  g.world.AddTeamView(kept, g.team, 3.0, 6.2);
  CPlayer* passed = g.Prospect(kPositionCentre, 4.6);

  g.team->KiMakeDraftPick(g.w.draft->id);

  // 6.2 x 0.75 = 4.65 and 6.2 x 0.8 = 4.96 stay above 4.6: the team passes.
  EXPECT_EQ(kept->GetRightsTeam(g.w.league->id), g.team->id);
  EXPECT_NE(passed->GetRightsTeam(g.w.league->id), g.team->id);
  EXPECT_TRUE(g.w.draft->prospects.contains(passed));
}

TEST(ComputerDraftPick, MissingDraftIsTracedAndPassed) {
  DraftFixture f;
  // Trace mode and its buffer live outside the fixture. The buffer is reset before the call so
  // that the message found comes from it, and mode and buffer are put back so that later tests
  // start without them.
  TraceResetForTests();
  g_trace_mode = true;
  f.team->KiMakeDraftPick(99);
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("\tKiMakeDraftPick - Draft -> NULL ")));
  TraceResetForTests();
  EXPECT_TRUE(f.team->draftedPlayers.isEmpty());
}

TEST(InitialDraftSalary, RoundsUpToTheStepOfItsBand) {
  // Amounts already on a step stay as they are, 0 included, and 99999 rounds up into six digits.
  const std::pair<qint32, qint32> cases[] = {{123456, 125000}, {9950, 10000},   {2345678, 2350000}, {9901, 10000},
                                             {100000, 100000}, {99999, 100000}, {1000000, 1000000}, {0, 0}};
  for (const auto& [salary, rounded] : cases) EXPECT_EQ(RoundInitialDraftSalary(salary), rounded) << salary;
}

TEST(DraftPick, PositionRoundsOfAnExpansionDraft) {
  struct Case {
    const char* name;
    quint16 rounds[4];  // goalie, skater, forward, defender rounds
    quint16 round;      // current round, from 0
    int position;
    const char* message;
    bool expansion = true;
  };
  // Counts are used up in the order goalie, skater, defender, forward, unlike their order in the
  // array. {2, 18, 0, 0} gives goalies rounds 0 and 1, skaters 2 to 19, and leaves round 20 open.
  // {1, 0, 2, 3} gives goalies round 0, defenders 1 to 3 and forwards 4 and 5. The last case would
  // be refused in an expansion draft, so it shows that the flag switches the check off.
  const Case cases[] = {
      {"skater in a goalie round", {2, 18, 0, 0}, 0, kPositionCentre, "Please select a Goalie!"},
      {"goalie in a goalie round", {2, 18, 0, 0}, 1, kPositionGoalie, ""},
      {"goalie in a skater round", {2, 18, 0, 0}, 2, kPositionGoalie, "Please select a Skater!"},
      {"any player past the rounds", {2, 18, 0, 0}, 20, kPositionGoalie, ""},
      {"forward in a defender round", {1, 0, 2, 3}, 1, kPositionLeftWing, "Please select a Defender!"},
      {"defenceman in a forward round", {1, 0, 2, 3}, 4, kPositionRightDefence, "Please select a forward!"},
      {"entry draft: no position rounds", {2, 20, 0, 0}, 0, kPositionCentre, "", false},
  };
  for (const Case& c : cases) {
    CDraft draft;
    std::copy(std::begin(c.rounds), std::end(c.rounds), draft.aiPickParams);
    draft.currentRound = c.round;
    draft.isExpansionDraft = c.expansion;
    CPlayer player;
    player.position = c.position;
    // An empty message means that the position is allowed.
    EXPECT_EQ(CheckDraftPickPosition(draft, player), QString::fromLatin1(c.message)) << c.name;
  }
}

// The chosen player has the lower potential, so this also shows that a named pick is not replaced
// by a better-scored one.
TEST(DraftPick, EntryPickWritesTheRowAndTheRightsAndLeavesEveryList) {
  DraftFixture f;
  CPlayer* chosen = f.Prospect(kPositionCentre, 5.0);
  CPlayer* kept = f.Prospect(kPositionCentre, 6.0);
  f.team->draftList = {chosen, kept};
  f.other->draftList = {kept, chosen};
  f.w.draft->currentRound = 1;
  f.w.draft->currentPick = 1;

  ASSERT_TRUE(MakeChosenDraftPick(*f.team, *f.w.draft, *f.w.league, *chosen));

  EXPECT_EQ(chosen->draftRecords, (QList<qint32>{f.w.draft->id, 2015, 1, 1, f.team->id, 3, chosen->franchiseTeamId}));
  EXPECT_EQ(chosen->GetRightsTeam(f.w.league->id), f.team->id);
  EXPECT_TRUE(f.team->drafteesToSign.contains(chosen));
  EXPECT_TRUE(f.team->draftedPlayers.contains(chosen));
  EXPECT_EQ(f.w.draft->prospects, (QList<CPlayer*>{kept}));
  EXPECT_EQ(f.team->draftList, (QList<CPlayer*>{kept}));
  EXPECT_EQ(f.other->draftList, (QList<CPlayer*>{kept}));
  EXPECT_TRUE(f.w.draft->IsComplete()) << "the last pick of two rounds of two";

  // A player no longer in the class is not picked again.
  EXPECT_FALSE(MakeChosenDraftPick(*f.team, *f.w.draft, *f.w.league, *chosen));
}

TEST(DraftPick, InitialPickSignsHimForThePresetYears) {
  DraftFixture f;
  f.w.draft->isInitialDraft = true;
  CPlayer* chosen = f.Prospect(kPositionCentre, 5.0);
  chosen->demandedContractLength = 2;

  ASSERT_TRUE(MakeChosenDraftPick(*f.team, *f.w.draft, *f.w.league, *chosen));

  EXPECT_EQ(chosen->franchiseTeamId, f.team->id);
  EXPECT_EQ(chosen->team, f.team->id);
  EXPECT_TRUE(f.team->franchiseRoster.contains(chosen));
  // value(6) gives 0 when the list is too short, so a missing row fails here too instead of
  // reading past the end.
  EXPECT_EQ(chosen->draftRecords.value(6), -1) << "no former team in an initial draft";
  EXPECT_EQ(chosen->demandedContractLength, 0);
  const CContract* contract = chosen->GetContract(false, false);
  ASSERT_NE(contract, nullptr);
  // Two demanded years fill seasons 0 and 1 with the same salary; season 2 reads -1, which marks a
  // season without one.
  EXPECT_EQ(contract->GetSalary(1, CContract::kMajor), contract->GetSalary(0, CContract::kMajor));
  EXPECT_NE(contract->GetSalary(1, CContract::kMajor), -1);
  EXPECT_EQ(contract->GetSalary(2, CContract::kMajor), -1);
  EXPECT_EQ(f.w.draft->currentPick, 1);
}

// A refused pick must leave no half-written state: the club stays on the clock, the player stays
// in the class and no record row is added.
TEST(DraftPick, ExpansionPickOfAPlayerWithoutATeamOrRightsChangesNothing) {
  DraftFixture f;
  f.w.draft->isExpansionDraft = true;
  CPlayer* chosen = f.Prospect(kPositionCentre, 5.0);

  EXPECT_FALSE(MakeChosenDraftPick(*f.team, *f.w.draft, *f.w.league, *chosen));
  EXPECT_EQ(f.w.draft->currentPick, 0);
  EXPECT_TRUE(f.w.draft->prospects.contains(chosen));
  EXPECT_TRUE(chosen->draftRecords.isEmpty());
}
