#include "world/leagues/leagueedit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/playermenu_world.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

TEST(LeagueEdit, ATournamentIsRemovedOnce) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CTournament* owned = world.AddTournament();
  owned->SetLeagueId(w.league->id);
  CTournament* ownerless = world.AddTournament();
  ownerless->SetLeagueId(kNoIndex);
  const struct {
    const char* what;
    qint32 tournament;
    bool done;
    QStringList said;
  } steps[] = {
      {"the league's playoffs", owned->id, true, {"LeagueEdited"}},
      {"the same again", owned->id, false, {}},
      {"one without a league", ownerless->id, true, {"LeagueEdited"}},
      {"no tournament", 100000, false, {}},
  };
  QList<qint32> leagues;
  WorldEventSubscription edited = SubscribeWorldEvent<LeagueEdited>(
      WorldSubscriberRank::kObserver, [&leagues](const LeagueEdited& e) { leagues << e.league; });
  for (const auto& s : steps) {
    HeardEvents heard;
    EXPECT_EQ(RemoveTournament(s.tournament), s.done) << s.what;
    EXPECT_EQ(heard.names, s.said) << s.what;
  }
  EXPECT_TRUE(owned->isRemoved);
  EXPECT_TRUE(ownerless->isRemoved);
  EXPECT_EQ(leagues, (QList<qint32>{w.league->id, kNoIndex}));
}

// The engine figures go to the rules and the league in one step; a league without rules or a
// figure the engine cannot play changes nothing.
TEST(LeagueEdit, EngineValuesAreStoredInTheRulesAndTheLeague) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  CLeague* north = w.leagues.north;
  CLeagueRules* rules = w.northRules;
  const double most = MaxLeagueGoalsPerGame(*north);
  EXPECT_GT(most, north->GetGoalsPerGame());
  EXPECT_LT(most, north->GetShotsPerGame());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    qint32 league;
    double goals, assists, penalties;
    bool done;
  } steps[] = {
      {"the most goals", north->id, most, 1.7, 7.0, true},
      {"more goals than the shots", north->id, most + 0.01, 1.7, 7.0, false},
      {"figures of a league", north->id, 6.0, 1.5, 9.0, true},
      {"negative", north->id, 5.0, -0.01, 7.0, false},
      {"above 100", north->id, 5.0, 1.7, 100.5, false},
      {"not a number", north->id, nan, 1.7, 7.0, false},
      {"no league", 9999, 5.0, 1.7, 7.0, false},
      {"zeros", north->id, 0.0, 0.0, 0.0, true},
  };
  for (const auto& s : steps) {
    const double before[] = {rules->goalsPerGame, rules->assistsPerGoal, rules->penaltiesPerGame,
                             north->GetGoalsPerGame(), north->GetShotsPerGame()};
    HeardEvents heard;
    EXPECT_EQ(SetLeagueEngineValues(s.league, s.goals, s.assists, s.penalties), s.done) << s.what;
    EXPECT_NEAR(north->GetShotsPerGame(), before[4], 1e-9) << s.what;
    for (double saves : north->shotSaves) EXPECT_GE(saves, -1e-9) << s.what;
    if (s.done) {
      EXPECT_EQ(heard.names, QStringList{QStringLiteral("LeagueEdited")}) << s.what;
      EXPECT_DOUBLE_EQ(rules->goalsPerGame, s.goals) << s.what;
      EXPECT_DOUBLE_EQ(rules->assistsPerGoal, s.assists) << s.what;
      EXPECT_DOUBLE_EQ(rules->penaltiesPerGame, s.penalties) << s.what;
      EXPECT_NEAR(north->GetGoalsPerGame(), std::max(s.goals, north->reboundGoals), 1e-9) << s.what;
      EXPECT_DOUBLE_EQ(north->assistsPerGoal, s.assists) << s.what;
      EXPECT_DOUBLE_EQ(north->penaltiesPerGame, s.penalties) << s.what;
    } else {
      EXPECT_TRUE(heard.names.isEmpty()) << s.what;
      EXPECT_EQ(rules->goalsPerGame, before[0]) << s.what;
      EXPECT_EQ(rules->assistsPerGoal, before[1]) << s.what;
      EXPECT_EQ(rules->penaltiesPerGame, before[2]) << s.what;
      EXPECT_EQ(north->GetGoalsPerGame(), before[3]) << s.what;
    }
  }
  north->rulesIndex = 999;
  EXPECT_FALSE(SetLeagueEngineValues(north->id, 5.0, 1.7, 7.0));
}

// The editor's save of the north league of a standard world: what the editor loads, with the
// changes each test makes.
struct LeagueSave {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  CLeagueRules* rules = w.northRules;
  CLeague* north = w.leagues.north;

  LeagueSave() {
    north->isPlayable = true;
    rules->eligibleSkaters = rules->eligibleGoalies = 0;
    rules->minimumSalary = 500000;
    rules->playersDressed = 20;
  }
  LeagueEdits Loaded() const { return ReadLeagueEdits(north->id); }
  bool Save(const LeagueEdits& e) { return ApplyLeagueEdits(north->id, e); }
};

// The cap is kept at least (dressed + 5) minimum salaries, the floor that far below it, and
// cleared boxes store no cap or floor; the anchors follow only a cap that is kept.
TEST(LeagueEditSave, CapAndFloorKeepRoomForADressedRoster) {
  const struct {
    const char* what;
    qint32 cap, floor;
    bool useCap, useFloor;
    qint32 storedCap, storedFloor;
  } cases[] = {
      {"a floor too close", 30000000, 29000000, true, true, 30000000, 17500000},
      {"a cap too low", 10000000, 0, true, false, 12500000, 0},
      {"a floor close to a low cap", 10000000, 9000000, true, true, 12500000, 0},
      {"room enough", 60000000, 40000000, true, true, 60000000, 40000000},
      {"cap cleared", 50000000, 30000000, false, true, 0, 30000000},
  };
  for (const auto& c : cases) {
    LeagueSave s;
    s.rules->salaryCap = s.rules->salaryFloor = -1;
    const qint32 oldLow = s.north->financeValues[CLeague::kSalaryAverageSlot] = 1234567;
    LeagueEdits e = s.Loaded();
    e.activeRoster = 20;
    e.salaryCap = c.cap;
    e.salaryFloor = c.floor;
    e.useSalaryCap = c.useCap;
    e.useSalaryFloor = c.useFloor;
    ASSERT_TRUE(s.Save(e)) << c.what;
    EXPECT_EQ(s.rules->salaryCap, c.storedCap) << c.what;
    EXPECT_EQ(s.rules->salaryFloor, c.storedFloor) << c.what;
    if (c.storedCap > 0) {
      EXPECT_EQ(s.north->financeValues[CLeague::kSalaryGoodSlot], c.storedCap / 12) << c.what;
      EXPECT_EQ(s.north->financeValues[CLeague::kSalaryStarSlot], qint32(c.storedCap / 12 * 1.6)) << c.what;
      // Without a floor the low anchor keeps its value.
      EXPECT_EQ(s.north->financeValues[CLeague::kSalaryAverageSlot], c.storedFloor > 0 ? c.storedFloor / 20 : oldLow)
          << c.what;
    } else {
      EXPECT_EQ(s.north->financeValues[CLeague::kSalaryAverageSlot], oldLow) << c.what;
    }
  }
}

TEST(LeagueEditSave, LineupSizesFollowTheEligiblePlayers) {
  const struct {
    quint16 skaters, goalies;
    quint16 defencemen, forwards, pairs;
  } cases[] = {
      // 22 and more: 7 defencemen, which the roster count raises to two for each of the 4 pairs.
      {18, 2, 6, 12, 3},
      {19, 3, 8, 13, 4},
      {16, 1, 6, 9, 3},
      {14, 2, 4, 9, 2},
  };
  for (const auto& c : cases) {
    LeagueSave s;
    s.rules->eligibleSkaters = c.skaters;
    s.rules->eligibleGoalies = c.goalies;
    LeagueEdits e = s.Loaded();
    e.activeRoster = 18;
    ASSERT_TRUE(s.Save(e));
    const int eligible = c.skaters + c.goalies;
    EXPECT_EQ(s.north->rosterGoalies, 2) << eligible;
    EXPECT_EQ(s.north->rosterDefencemen, c.defencemen) << eligible;
    EXPECT_EQ(s.north->rosterForwards, c.forwards) << eligible;
    EXPECT_EQ(s.north->defencePairs, c.pairs) << eligible;
    EXPECT_EQ(s.rules->activeRoster, std::max(18, eligible)) << eligible;
  }
}

// Lowering the contract maximum releases each club's weakest players down to it, passing over a
// player loaned outside his organisation; keeping the maximum releases nobody.
TEST(LeagueEditSave, ALoweredContractMaximumReleasesTheWeakest) {
  LeagueSave s;
  CTeam* team = s.w.leagues.northA;
  s.rules->contractMaximum = 50;
  QList<CPlayer*> own;
  for (CPlayer* p : g_PlayerList)
    if (p && p->franchiseTeamId == team->id) own << p;
  ASSERT_GE(own.size(), 24);
  std::sort(own.begin(), own.end(),
            [](const CPlayer* a, const CPlayer* b) { return a->overallRating < b->overallRating; });
  ASSERT_LT(own.at(5)->overallRating, own.at(6)->overallRating);
  CPlayer* loaned = own.first();
  loaned->team = s.w.leagues.southA->id;  // not a farm club of northA

  LeagueEdits e = s.Loaded();
  e.activeRoster = 18;
  ASSERT_TRUE(s.Save(e));
  for (CPlayer* p : own) EXPECT_EQ(p->franchiseTeamId, team->id) << "kept maximum";

  e.contractMaximum = quint16(own.size() - 5);
  ASSERT_TRUE(s.Save(e));
  for (int i = 0; i < own.size(); ++i) EXPECT_EQ(own.at(i)->franchiseTeamId == team->id, i == 0 || i > 5) << i;
}

// Contract years below the league's minimum salary are raised to it; the minor figures and the
// contracts of other leagues' players stay.
TEST(LeagueEditSave, ContractsAreRaisedToTheMinimumSalary) {
  LeagueSave s;
  s.rules->minimumSalary = 900000;
  ASSERT_TRUE(s.Save(s.Loaded()));
  int belowByLeague[2] = {};
  for (CPlayer* p : g_PlayerList) {
    const CTeam* franchise = p ? GetTeamByIndex(p->franchiseTeamId) : nullptr;
    const CContract* c = franchise ? p->GetContract(false, false) : nullptr;
    if (!c) continue;
    const bool north = franchise->league == s.north->id;
    for (int y = 0; y < CContract::kYearSlots; ++y) {
      const qint32 salary = c->GetSalary(y, CContract::kMajor);
      if (salary > 0 && salary < 900000) ++belowByLeague[north ? 0 : 1];
      if (salary > 0) {
        EXPECT_EQ(c->GetSalary(y, CContract::kMinor), 80000) << p->id;
      }
    }
  }
  EXPECT_EQ(belowByLeague[0], 0);
  EXPECT_GT(belowByLeague[1], 0);
}

// The deadline takes the world's year when it is still ahead this year, keeps its own year
// otherwise, and stays a valid date; its calendar event is marked deleted and revived with it.
TEST(LeagueEditSave, TheTradingDeadlineAndItsEvent) {
  const struct {
    QDate today;
    int day, month;
    QDate stored;
  } cases[] = {
      {QDate(2014, 12, 15), 26, 2, QDate(2014, 2, 26)},
      {QDate(2015, 1, 10), 26, 2, QDate(2015, 2, 26)},
      {QDate(2014, 12, 15), 29, 2, QDate(2014, 2, 28)},
  };
  for (const auto& c : cases) {
    LeagueSave s;
    s.world.SetWorldDate(c.today);
    s.rules->tradingDeadline = QDate(2014, 3, 1);
    LeagueEdits e = s.Loaded();
    e.deadlineDay = c.day;
    e.deadlineMonth = c.month;
    e.hasTradingDeadline = true;
    ASSERT_TRUE(s.Save(e));
    EXPECT_EQ(s.rules->tradingDeadline, c.stored) << qPrintable(c.today.toString());
  }
  LeagueSave s;
  auto deadlineEvents = [&s] {
    QList<CLeagueEvent*> found;
    for (CLeagueEvent* ev : g_LeagueEventList)
      if (ev && ev->ownerId == s.north->id && ev->kind == kEventTradingDeadline) found << ev;
    return found;
  };
  for (CLeagueEvent* ev : deadlineEvents()) ev->ownerId = -5;
  LeagueEdits e = s.Loaded();
  e.hasTradingDeadline = true;
  ASSERT_TRUE(s.Save(e));
  ASSERT_EQ(deadlineEvents().size(), 1);
  CLeagueEvent* deadline = deadlineEvents().first();
  EXPECT_EQ(deadline->date, s.rules->tradingDeadline);
  e.hasTradingDeadline = false;
  ASSERT_TRUE(s.Save(e));
  EXPECT_TRUE(deadline->isDeleted);
  e.hasTradingDeadline = true;
  ASSERT_TRUE(s.Save(e));
  EXPECT_EQ(deadlineEvents(), QList<CLeagueEvent*>{deadline});
  EXPECT_FALSE(deadline->isDeleted);
}

// A league without rules is refused unchanged; the load shows free agency ticked where the rules
// keep no league rights, and the save stores it so.
TEST(LeagueEditSave, NoRulesAndNoLeagueRights) {
  LeagueSave s;
  s.rules->leagueRights = false;
  s.rules->freeAgents = false;
  LeagueEdits e = s.Loaded();
  EXPECT_TRUE(e.freeAgents);
  e.freeAgents = false;
  e.name = QStringLiteral("Renamed");
  {
    HeardEvents heard;
    ASSERT_TRUE(s.Save(e));
    EXPECT_EQ(heard.names, QStringList{"LeagueEdited"});
  }
  EXPECT_TRUE(s.rules->freeAgents);
  EXPECT_EQ(s.north->name, "Renamed");
  s.north->rulesIndex = 999;
  e.name = QStringLiteral("Again");
  HeardEvents heard;
  EXPECT_FALSE(s.Save(e));
  EXPECT_EQ(s.north->name, "Renamed");
  EXPECT_TRUE(heard.names.isEmpty());
}

}  // namespace
