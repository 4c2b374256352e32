/*
 * Checks how a tactic template reaches one side of a simulated game: copied directly, named by a
 * team's gameplan, or drawn for a computer team. The tests build a fixture world, add templates,
 * set period, clock, score or lineup, make the call and read the side's template id and ice time
 * back from the simulation. Templates differ in category or first line minutes, so the values read
 * back tell which one was applied. Where the computer chooses, the random draws are scripted, and
 * their order matters: first the roll for the kind, then the pick, then a possible redraw.
 */
#include "sim/engine/tactics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/gameplan.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {
// Copies the four values out, so a snapshot taken before a call keeps the old minutes while the
// pointer goes on showing the live ones. The array must hold at least four entries.
std::vector<int> Minutes(const qint16* m) { return {m[0], m[1], m[2], m[3]}; }

// A template of the style class whose first line target is `firstLineMinutes`.
CTacticTemplate* AddStyledTemplate(FixtureWorld& world, quint16 category, int firstLineMinutes = 22) {
  CTacticTemplate* t = world.AddTacticTemplate();
  t->category = category;
  t->settings[5] = static_cast<quint16>(firstLineMinutes);
  return t;
}

// The whole figure goes into one term and the other terms are zeroed, so the parts add up to
// exactly `goals`. The limit cases such as 7.5 and 6.5 depend on there being no leftover from the
// fixture.
void SetLeagueGoalsPerGame(CLeague* league, double goals) {
  league->shotGoals[0] = goals;
  league->shotGoals[1] = league->shotGoals[2] = 0.0;
  league->reboundGoals = 0.0;
}
}  // namespace

TEST(Tactics, TemplateCopyMapsSettingsSharesAndZonesToOneSide) {
  FixtureWorld world;
  world.BuildEngineGame();
  CSim& sim = world.Sim();
  // Takes id 0, so the template under test has id 1 and an id wrongly left at zero would be
  // noticed.
  world.AddTacticTemplate();
  CTacticTemplate* t = world.AddTacticTemplate();
  // Each setting holds its index plus one, so an expected value names its source: shot targeting 1
  // comes from setting 0, and the second pull time 5 from setting 4.
  for (int i = 0; i < kTacticSettingCount; ++i) t->settings[i] = static_cast<quint16>(i + 1);
  t->zoneTable[ZoneCell(31, 23, 5)] = 17;
  t->zoneTable[ZoneCell(4, 0, 2)] = 9;
  const std::vector<int> awayMinutes = Minutes(sim.ForwardLineMinutes(kAwaySide));

  ApplyTemplateToSide(t, kHomeSide);

  EXPECT_EQ(sim.TacticTemplateId(kHomeSide), 1);
  EXPECT_EQ(sim.ShotTargeting(kHomeSide), 1);
  EXPECT_EQ(sim.PullGoalieSeconds(kHomeSide)[1], 5);
  EXPECT_EQ(Minutes(sim.ForwardLineMinutes(kHomeSide)), std::vector<int>({6, 7, 8, 9}));
  EXPECT_EQ(Minutes(sim.DefencePairMinutes(kHomeSide)), std::vector<int>({10, 11, 12, 13}));
  // The shares are not copied in straight order. The first four settings 14, 15, 16, 17 arrive as
  // 14, 16, 15, 17, and the six from 22 to 27 interleave two runs of three: 22, 25, 23, 26, 24,
  // 27. Only the last two, 32 and 33, keep their order as a pair.
  const int shares[kSpecialTeamShares] = {14, 16, 15, 17, 18, 20, 19, 21, 22, 25,
                                          23, 26, 24, 27, 28, 30, 29, 31, 32, 33};
  for (int i = 0; i < kSpecialTeamShares; ++i) EXPECT_EQ(sim.SpecialTeamShares(kHomeSide)[i], shares[i]) << i;
  // The line tactics follow the shares: 34, 50 and 123 are settings 33, 49 and 122. The last one
  // checks a high unit index, where a wrong row length would show.
  EXPECT_EQ(sim.LineTactic(kHomeSide, kTacticZoneEntry, 0), 34);
  EXPECT_EQ(sim.LineTactic(kHomeSide, kTacticCheckingEffort, 1), 50);
  EXPECT_EQ(sim.LineTactic(kHomeSide, kTacticTempo, 14), 123);
  EXPECT_EQ(sim.ZoneAssignments(kHomeSide, 31)[23][5], 17);
  EXPECT_EQ(sim.ZoneAssignments(kHomeSide, 4)[0][2], 9);
  // The other side must keep both its unset id and its minutes, since the two sides live in the
  // same simulation object.
  EXPECT_EQ(sim.TacticTemplateId(kAwaySide), -1);
  EXPECT_EQ(Minutes(sim.ForwardLineMinutes(kAwaySide)), awayMinutes);

  ApplyTemplateToSide(nullptr, kHomeSide);  // nothing to copy
  EXPECT_EQ(sim.TacticTemplateId(kHomeSide), 1);
}

TEST(Tactics, GameplanPhaseFollowsPeriodAndClock) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CTeam* team = g.home.team;
  // Column 2 is the level score, so only the row varies here. Every phase gets a template of its
  // own, which makes the id enough to tell the phases apart.
  for (int phase = 0; phase < kGameplanPhases; ++phase)
    team->gameplan[phase][2] = static_cast<quint16>(AddStyledTemplate(world, kNoTacticCategory)->id);
  // The third period splits at 600 seconds left: 601 is still phase 2, while 600 is already phase
  // 3. Overtime periods stay in phase 3 whatever the clock shows.
  const struct {
    int period, clock, phase;
  } cases[] = {{0, 1200, 0}, {1, 3, 1}, {2, 601, 2}, {2, 600, 3}, {2, 0, 3}, {3, 300, 3}, {4, 0, 3}};
  for (const auto& c : cases) {
    // Several cases expect phase 3 in a row. Without this reset, a call that did nothing would
    // pass on the id left by the case before.
    sim.TacticTemplateId(kHomeSide) = -1;
    sim.Period = c.period;
    sim.Clock = c.clock;
    ApplyGameplan(team);
    EXPECT_EQ(sim.TacticTemplateId(kHomeSide), team->gameplan[c.phase][2]) << c.period << " " << c.clock;
  }
}

TEST(Tactics, GameplanScoreStateIsTheTeamsOwnGoalDifference) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  for (CTeam* team : {g.home.team, g.away.team})
    for (int score = 0; score < kGameplanScores; ++score)
      team->gameplan[0][score] = static_cast<quint16>(AddStyledTemplate(world, kNoTacticCategory)->id);
  // The columns run from a lead of two or more (0) to a deficit of two or more (4), with level at
  // 2. Larger differences are clamped: the home side at 0-5 is five behind and gets column 4. For
  // the away side the sign turns, so 1-4 is a lead of three and gets column 0.
  const struct {
    int side;
    quint16 homeGoals, awayGoals;
    int score;
  } cases[] = {{kHomeSide, 3, 1, 0}, {kHomeSide, 2, 1, 1}, {kHomeSide, 1, 1, 2}, {kHomeSide, 0, 1, 3},
               {kHomeSide, 0, 5, 4}, {kAwaySide, 1, 4, 0}, {kAwaySide, 1, 0, 3}, {kAwaySide, 6, 1, 4}};
  for (const auto& c : cases) {
    CTeam* team = g.ClubOf(c.side).team;
    g.game->homeGoals = c.homeGoals;
    g.game->awayGoals = c.awayGoals;
    ApplyGameplan(team);
    EXPECT_EQ(sim.TacticTemplateId(c.side), team->gameplan[0][c.score])
        << c.side << " " << c.homeGoals << "-" << c.awayGoals;
  }
}

TEST(Tactics, UnsetOrMissingGameplanEntryLeavesTheSideAlone) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  // The only template has id 0, so entry 1 names one that does not exist. Its 40 minutes would
  // show up if it were copied by mistake.
  AddStyledTemplate(world, kNoTacticCategory, 40);
  sim.ForwardLines[kHomeSide][3] = nullptr;  // line 2 incomplete: a rebalancing would move its minutes
  const std::vector<int> before = Minutes(sim.ForwardLineMinutes(kHomeSide));
  for (quint16 entry : {quint16(0xFFFF), kNoGameplanTemplate, quint16(1)}) {
    g.home.team->gameplan[0][2] = entry;
    ApplyGameplan(g.home.team);
    EXPECT_EQ(sim.TacticTemplateId(kHomeSide), -1) << entry;
    EXPECT_EQ(Minutes(sim.ForwardLineMinutes(kHomeSide)), before) << entry;
  }
}

TEST(Tactics, GameplanRebalancesAndKeepsTheLineSlots) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CTacticTemplate* t = AddStyledTemplate(world, kNoTacticCategory, 20);
  t->settings[7] = 15;  // line 3
  g.home.team->gameplan[0][2] = static_cast<quint16>(t->id);
  sim.ForwardLines[kHomeSide][8] = nullptr;  // line 3's right wing
  CPlayer* slotsBefore[kForwardLineSlots];
  std::copy_n(sim.ForwardLines[kHomeSide], kForwardLineSlots, slotsBefore);

  ApplyGameplan(g.home.team);

  EXPECT_EQ(sim.TacticTemplateId(kHomeSide), t->id);
  EXPECT_EQ(Minutes(sim.ForwardLineMinutes(kHomeSide)), std::vector<int>({27, 27, 0, 5}));
  EXPECT_EQ(Minutes(sim.DefencePairMinutes(kHomeSide)), std::vector<int>({25, 20, 15, 0}));
  EXPECT_TRUE(std::equal(slotsBefore, slotsBefore + kForwardLineSlots, sim.ForwardLines[kHomeSide]));
  EXPECT_NE(sim.DefenceLines[kHomeSide][0], nullptr);
}

TEST(Tactics, RebalancingMovesOnlyTheFirstIncompleteUnitsMinutes) {
  const struct {
    const char* name;
    std::vector<int> emptyForwardSlots, emptyDefenceSlots;
    std::vector<int> forwardsIn, forwardsOut, pairsIn, pairsOut;
  } cases[] = {
      {"complete", {}, {}, {22, 19, 15, 5}, {22, 19, 15, 5}, {25, 20, 15, 0}, {25, 20, 15, 0}},
      {"line 1 loses its minutes", {1}, {}, {22, 19, 15, 5}, {0, 19, 15, 5}, {25, 20, 15, 0}, {25, 20, 15, 0}},
      {"line 2 to line 1", {5}, {}, {22, 19, 15, 5}, {41, 0, 15, 5}, {25, 20, 15, 0}, {25, 20, 15, 0}},
      {"line 3 as 7 and 8", {6}, {}, {22, 19, 15, 5}, {29, 27, 0, 5}, {25, 20, 15, 0}, {25, 20, 15, 0}},
      {"line 4 as 1, 1 and 3", {11}, {}, {22, 19, 15, 5}, {23, 20, 18, 0}, {25, 20, 15, 0}, {25, 20, 15, 0}},
      {"lines 2 and 3: only line 2", {4, 7}, {}, {22, 19, 15, 5}, {41, 0, 15, 5}, {25, 20, 15, 0}, {25, 20, 15, 0}},
      {"line 1 without minutes is passed over",
       {0, 3},
       {},
       {0, 19, 15, 5},
       {19, 0, 15, 5},
       {25, 20, 15, 0},
       {25, 20, 15, 0}},
      {"pair 2 alone", {}, {3}, {22, 19, 15, 5}, {22, 19, 15, 5}, {25, 20, 15, 0}, {45, 0, 15, 0}},
      {"pair 4's 5 as 1, 1 and 3", {}, {}, {22, 19, 15, 5}, {22, 19, 15, 5}, {25, 20, 15, 5}, {26, 21, 18, 0}},
      {"pair 1 and line 3 at once", {8}, {0}, {22, 19, 15, 5}, {29, 27, 0, 5}, {25, 20, 15, 0}, {0, 20, 15, 0}},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();  // pair 4 is empty
    CSim& sim = world.Sim();
    for (int s : c.emptyForwardSlots) sim.ForwardLines[kAwaySide][s] = nullptr;
    for (int s : c.emptyDefenceSlots) sim.DefenceLines[kAwaySide][s] = nullptr;
    // These point into the simulation, so the same pointers read the result after the call.
    qint16* forwards = sim.ForwardLineMinutes(kAwaySide);
    qint16* pairs = sim.DefencePairMinutes(kAwaySide);
    for (int i = 0; i < 4; ++i) forwards[i] = static_cast<qint16>(c.forwardsIn[i]);
    for (int i = 0; i < 4; ++i) pairs[i] = static_cast<qint16>(c.pairsIn[i]);
    const std::vector<int> homeForwards = Minutes(sim.ForwardLineMinutes(kHomeSide));

    RebalanceIceTime(kAwaySide);

    EXPECT_EQ(Minutes(forwards), c.forwardsOut) << c.name;
    EXPECT_EQ(Minutes(pairs), c.pairsOut) << c.name;
    EXPECT_EQ(Minutes(sim.ForwardLineMinutes(kHomeSide)), homeForwards) << c.name;
  }
}

TEST(Tactics, ComputerCategoryFollowsScoreTimeCoachAndLeagueScoring) {
  // Each row changes the inputs that move the class and leaves the rest neutral. The league limits
  // are strict above and inclusive below: a standard coach needs more than 7.5 goals for class 8,
  // an offensive one more than 7.0. A very defensive coach gets class 4 at 6.5, but class 1 at
  // 6.49 or without a league.
  const struct {
    const char* name;
    quint16 own, opponent;
    int period;
    quint16 coachTactic;
    double leagueGoals;  // < 0: no league
    int expectedClass;
  } cases[] = {
      {"even, standard coach", 0, 0, 0, 2, -1, 4},
      {"two down in the 2nd", 0, 2, 1, 2, -1, 8},  // need 4; no class of kind 2 in 7-9: the category alone
      {"three down in the 3rd", 0, 3, 2, 2, -1, 10},
      {"two up in the 2nd", 2, 0, 1, 2, -1, 1},
      {"very offensive coach", 0, 0, 0, 4, -1, 8},
      {"very defensive coach", 0, 0, 0, 0, -1, 1},
      {"defensive coach", 0, 0, 0, 1, -1, 4},
      {"league above 7.5", 0, 0, 0, 2, 7.51, 8},
      {"league at 7.5", 0, 0, 0, 2, 7.5, 4},
      {"league at 7.01, offensive coach", 0, 0, 0, 3, 7.01, 8},
      {"league at 7.0, offensive coach", 0, 0, 0, 3, 7.0, 4},
      {"league at 6.5, very defensive coach", 0, 0, 0, 0, 6.5, 4},
      {"league below 6.5, very defensive coach", 0, 0, 0, 0, 6.49, 1},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    AddStyledTemplate(world, kNoTacticCategory);  // index 0: never chosen, so never kept
    // One template for each expected class, so the scripted pick of 0.0 has a single possible
    // result in every case.
    for (quint16 style : {quint16(10), quint16(8), quint16(1), quint16(4)}) AddStyledTemplate(world, style);
    sim.Period = c.period;
    g.game->homeGoals = c.own;
    g.game->awayGoals = c.opponent;
    g.home.headCoach->tactic = c.coachTactic;
    if (c.leagueGoals < 0)
      sim.League = nullptr;
    else
      SetLeagueGoalsPerGame(g.league, c.leagueGoals);
    ScopedRandScript script({0.5, 0.0});  // roll 3: kind 2; the first candidate

    ChooseComputerTactic(g.home.team);

    const CTacticTemplate* applied = GetTacticTemplateByIndex(sim.TacticTemplateId(kHomeSide));
    ASSERT_NE(applied, nullptr) << c.name;
    EXPECT_EQ(applied->category, c.expectedClass) << c.name;
    // An empty script proves that both draws were used, so the template was really picked and not
    // kept from before.
    EXPECT_EQ(script.Left(), 0) << c.name;
  }
}

// The rolls fit one plus the whole part of five times the draw: 0.5 gives 3, 0.9 gives 5, and only
// 1.0 gives 6. The more aggressive side adds one and the less aggressive side subtracts one. A
// result of 6 means kind 0 (class 5), 0 means kind 1 (class 6), and 1 to 5 mean kind 2 (class 4).
TEST(Tactics, ComputerKindFollowsTheRollAndTheAggressionEdge) {
  constexpr int kNotDressed = -1;
  const struct {
    double roll;
    int ownAggression, otherAggression;
    int expectedClass;
  } cases[] = {
      {0.5, 10, 10, 4},           // roll 3: kind 2
      {0.0, 10, 10, 4},           // roll 1
      {1.0, 10, 10, 5},           // roll 6 only for the largest draw: kind 0
      {0.9, 12, 10, 5},           // roll 5 + 1
      {0.0, 8, 10, 6},            // roll 1 - 1: kind 1
      {1.0, 8, 10, 4},            // roll 6 - 1
      {0.0, kNotDressed, 10, 4},  // the side has no dressed players: no edge
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    AddStyledTemplate(world, kNoTacticCategory);
    for (quint16 style : {quint16(5), quint16(6), quint16(4)}) AddStyledTemplate(world, style);
    QList<CPlayer*>& dressed = g.game->dressedPlayers;
    for (CPlayer* p : dressed)
      p->aggression = static_cast<quint16>(p->gameSide == kHomeSide ? c.ownAggression : c.otherAggression);
    // The home players must leave the list after the loop above, which gives them the cast of -1.
    // Treating the empty side as less aggressive would turn roll 1 into 0 and choose class 6, so
    // the expected class 4 shows that no edge is applied.
    if (c.ownAggression == kNotDressed)
      dressed.erase(std::remove_if(dressed.begin(), dressed.end(), [](CPlayer* p) { return p->gameSide == kHomeSide; }),
                    dressed.end());
    ScopedRandScript script({c.roll, 0.0});

    ChooseComputerTactic(g.home.team);

    const CTacticTemplate* applied = GetTacticTemplateByIndex(sim.TacticTemplateId(kHomeSide));
    ASSERT_NE(applied, nullptr) << c.roll;
    EXPECT_EQ(applied->category, c.expectedClass) << c.roll << " " << c.ownAggression << " " << c.otherAggression;
  }
}

TEST(Tactics, ComputerKeepsAFittingTemplateOnlyWhenNotBehind) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  AddStyledTemplate(world, 4, 30);  // index 0 fits (category 4, kind 2)
  CTacticTemplate* other = AddStyledTemplate(world, 4, 31);

  // An id of -1 is tested against index 0: kept, nothing copied, one draw taken.
  sim.ForwardLineMinutes(kHomeSide)[0] = 77;
  {
    // The roll is needed before the current template can be judged, because the kind is part of
    // the fit. The second value must remain unused.
    ScopedRandScript script({0.5, 0.99});
    ChooseComputerTactic(g.home.team);
    EXPECT_EQ(script.Left(), 1);
  }
  EXPECT_EQ(sim.TacticTemplateId(kHomeSide), -1);
  EXPECT_EQ(sim.ForwardLineMinutes(kHomeSide)[0], 77);

  // One goal down: the need is 1, still category 4, yet the side draws; a draw of the current
  // template is drawn again over the others.
  g.game->awayGoals = 1;
  {
    // 0.5 sets the kind, the first 0.0 picks index 0, which counts as the current template under
    // id -1, and the last 0.0 takes the first of the others, id 1.
    ScopedRandScript script({0.5, 0.0, 0.0});
    ChooseComputerTactic(g.home.team);
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(sim.TacticTemplateId(kHomeSide), other->id);
  EXPECT_EQ(sim.ForwardLineMinutes(kHomeSide)[0], 31);
}

TEST(Tactics, ComputerBehindAvoidsRepeatingItsTemplate) {
  // With three candidates a pick of 0.4 lands on index 1, since 0.4 times 3 is 1.2. If that is the
  // current template, the redraw runs over ids 0 and 2, and 0.5 times 2 gives position 1, id 2. A
  // redraw of exactly 1.0 falls past the end of that list, so the first pick stands.
  const struct {
    const char* name;
    int candidates;  // templates of class 4, ids 0..n-1
    int current;     // the side's template id
    double pick, redraw;
    int expected;  // template id applied
    int drawsLeft;
  } cases[] = {
      {"pick is another template: no redraw", 3, 1, 0.0, 0.0, 0, 1},
      {"pick repeats: redraw over the rest", 3, 1, 0.4, 0.5, 2, 0},
      {"pick repeats, largest redraw keeps it", 3, 1, 0.4, 1.0, 1, 0},
      {"single candidate: repeated without a redraw", 1, 0, 0.0, 0.0, 0, 1},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    for (int i = 0; i < c.candidates; ++i) AddStyledTemplate(world, 4, 30 + i);
    g.game->awayGoals = 1;  // need 1: category 4
    sim.TacticTemplateId(kHomeSide) = c.current;
    // A marker that no template carries: it must be overwritten even when the same template is
    // applied again.
    sim.ForwardLineMinutes(kHomeSide)[0] = 77;
    ScopedRandScript script({0.5, c.pick, c.redraw});  // kind 2, pick, redraw

    ChooseComputerTactic(g.home.team);

    EXPECT_EQ(sim.TacticTemplateId(kHomeSide), c.expected) << c.name;
    EXPECT_EQ(sim.ForwardLineMinutes(kHomeSide)[0], 30 + c.expected) << c.name;  // copied, even when repeated
    EXPECT_EQ(script.Left(), c.drawsLeft) << c.name;
  }
}

TEST(Tactics, ComputerWithoutCandidateOnlyRebalances) {
  // The two passes reach the same result in different ways: 0.0 with no candidate at all, and 1.0
  // with one candidate, where the scaled draw falls just past the end of the list.
  for (double pick : {0.0, 1.0}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    AddStyledTemplate(world, kNoTacticCategory, 40);
    AddStyledTemplate(world, 0, 40);                   // class 0: no category produces it
    if (pick == 1.0) AddStyledTemplate(world, 6, 40);  // a candidate, but the largest draw takes none
    sim.ForwardLines[kHomeSide][4] = nullptr;          // line 2 incomplete
    ScopedRandScript script({0.5, pick});

    ChooseComputerTactic(g.home.team);

    EXPECT_EQ(sim.TacticTemplateId(kHomeSide), -1) << pick;
    EXPECT_EQ(Minutes(sim.ForwardLineMinutes(kHomeSide)), std::vector<int>({41, 0, 14, 5})) << pick;
  }
}

TEST(Tactics, BothTeamsAwayFirstByWhoHandlesTheirTactics) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CTacticTemplate* first = AddStyledTemplate(world, 4);
  CTacticTemplate* second = AddStyledTemplate(world, 4);
  CTacticTemplate* planned = AddStyledTemplate(world, kNoTacticCategory);
  sim.TacticTemplateId(kAwaySide) = sim.TacticTemplateId(kHomeSide) = planned->id;  // neither is kept
  {
    // With two candidates 0.0 takes the first and 0.9 the second. If home went first, the two ids
    // checked below would be swapped.
    ScopedRandScript script({0.5, 0.0, 0.5, 0.9});  // away: first; home: second
    ApplyTacticsToBothTeams();
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(sim.TacticTemplateId(kAwaySide), first->id);
  EXPECT_EQ(sim.TacticTemplateId(kHomeSide), second->id);

  g.home.team->humanControlled = true;
  // The home side now follows its gameplan and takes no draws. It holds the second template from
  // the step before, so ending on the planned one shows that the gameplan was applied.
  g.home.team->gameplan[0][2] = static_cast<quint16>(planned->id);
  sim.TacticTemplateId(kAwaySide) = planned->id;
  {
    ScopedRandScript script({0.5, 0.9});  // the away side's draws only
    ApplyTacticsToBothTeams();
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(sim.TacticTemplateId(kAwaySide), second->id);
  EXPECT_EQ(sim.TacticTemplateId(kHomeSide), planned->id);
}

// Runs the whole chain instead of single calls: the plan is stored on the team, the game is
// started, and the side is checked after every step while the period is the first and the score is
// level.
TEST(Tactics, APlayedGameFollowsTheStoredGameplanWhileTheFirstPeriodIsEven) {
  for (const bool planned : {true, false}) {
    SCOPED_TRACE(planned ? "template named" : "no template");
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    GiveEngineClubsTeamLines(g);
    CSim& sim = world.Sim();
    CTacticTemplate* rush = AddStyledTemplate(world, kNoTacticCategory, 24);
    rush->settings[0] = 2;  // shot targeting
    g.home.team->humanControlled = true;
    // The team's own shot targeting differs from the template's 2, so without a plan the value 1
    // with id -1 shows the side playing by the team's settings.
    g.home.team->tacticSettings[0] = 1;
    // The plan is stored flat, and entry 2 is the first phase with a level score. All other
    // entries name no template.
    QVector<int> plan(kGameplanEntries, kNoGameplanTemplate);
    if (planned) plan[2] = rush->id;  // first period, even
    ASSERT_TRUE(SetTeamGameplan(*g.home.team, plan));

    RandSeedValue(7);
    ASSERT_TRUE(sim.StartGame(g.league, g.game, nullptr));
    int evenSteps = 0;
    // A clock of -1 marks the end of the game. It is tested again between the steps because the
    // play step itself can end it, and the post step must then be left out.
    for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1 && sim.Period == 0; ++step) {
      sim.PreStep();
      sim.PlayStep();
      if (sim.Clock != -1) sim.PostStep();
      // Other periods and uneven scores read other plan entries, so they are outside this test.
      // The loop goes on because the score can become level again.
      if (sim.Period != 0 || g.game->homeGoals != g.game->awayGoals) continue;
      ++evenSteps;
      ASSERT_EQ(sim.TacticTemplateId(kHomeSide), planned ? rush->id : -1) << step;
      ASSERT_EQ(sim.ShotTargeting(kHomeSide), planned ? 2 : 1) << step;
    }
    // Guards against passing without checking anything, which would happen if an early goal or a
    // stopped game left hardly any level steps.
    EXPECT_GT(evenSteps, 100);
  }
}
