// A league's rollover into the next season: trading block, staff contracts, owner goals, the
// schedule, dates and calendar events, and the money pool.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "fixtures/seasonyear_world.h"
#include "sim/sim.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
// Fills in the staff member's side only. A test that needs him in the team's generalManager or
// headCoach slot must set that slot itself. The reputation of 60 is part of the salary and
// contract sums in the re-signing test.
CPersonal* AddTeamStaff(FixtureWorld& world, CTeam* team, int role, quint16 years, qint32 salary = 100000) {
  CPersonal* staff = world.AddStaff(role);
  staff->team = team->id;
  staff->contractYears = years;
  staff->salary = salary;
  staff->reputation = 60;
  return staff;
}

// The league's last event of the kind, dated.
CLeagueEvent* AddEvent(int kind, const CLeague& league, const QDate& date) {
  // Returning the event lets a test keep the pointer and watch the same event move through several
  // rollovers.
  AddLeagueEvent(date, kind, league.id);
  return FindLastLeagueEvent(kind, league.id);
}
}  // namespace

TEST(Rollover, TheTradingBlockKeepsOnlyPlayersWhoseTradesAHumanKeeps) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 3);
  CTeam* computer = w.teams[0];
  CTeam* humanKeeps = w.teams[1];
  CTeam* humanLeaves = w.teams[2];
  for (CTeam* team : {humanKeeps, humanLeaves}) {
    // A human's hold on trades takes both the team's flag and a manager whose trade area is his
    // own, so both teams start with the two in place.
    team->humanControlled = true;
    team->generalManager = world.AddHumanManager(team->id)->id;
  }
  // This team is still run by a human but hands its trades to the computer, so its player leaves
  // the block just like a computer team's.
  GetPersonalByIndex(humanLeaves->generalManager)->controlFlags[kAreaTrades] = false;
  CPlayer* free = world.AddPlayer(-1);
  CPlayer* lost = world.AddPlayer(77);  // names no team
  CPlayer* ofComputer = world.AddPlayer(computer->id);
  CPlayer* kept = world.AddPlayer(humanKeeps->id);
  CPlayer* leftToComputer = world.AddPlayer(humanLeaves->id);
  // Players to be removed and players to be kept are mixed, so the expected list also proves that
  // the rest keep their order.
  w.league->tradingBlock = {ofComputer, free, kept, leftToComputer, lost};

  w.league->PurgeTradingBlock();
  EXPECT_EQ(w.league->tradingBlock, (QList<CPlayer*>{free, kept, lost}));
}

// The coach asks for 300,000 x 60 / 90 = 200,000. The three offers pay 100, 95 or 90 percent of
// that, and each step down in pay adds a year: 200,000 for one year, 190,000 for two or 180,000
// for three.
TEST(Rollover, ComputerTeamsReSignStaffAtOneOfThreeOffers) {
  struct Case {
    // A draw of 0.9 gives 90, above the reputation of 60, so the offers run one to three years. A
    // draw of 0.5 gives 50, and each offer is a year longer: the lowest salary then comes with
    // four years instead of three.
    double reputationDraw;  // of [0, prestige x 100]; at most the reputation 60: longer offers
    double offerDraw;
    // The last two cases differ in this flag alone, and it lengthens the contract from four years
    // to five at the same salary.
    bool champion;
    qint32 salary;
    quint16 years;
  };
  for (const Case& c :
       {Case{0.9, 0.1, false, 200000, 1}, Case{0.9, 0.5, false, 190000, 2}, Case{0.9, 0.9, false, 180000, 3},
        Case{0.5, 0.1, false, 200000, 2}, Case{0.5, 0.9, false, 180000, 4}, Case{0.5, 0.9, true, 180000, 5}}) {
    FixtureWorld world;
    const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
    CTournament* playoffs = AddSeasonPlayoffs(world, w, w.teams[0], w.teams[1], c.champion ? 4 : 1, 4);
    Q_UNUSED(playoffs);
    // One year left means that the contract runs out in this rollover and the coach needs a new
    // one.
    CPersonal* coach = AddTeamStaff(world, w.teams[0], kRoleHeadCoach, 1, 200000);
    // With three years left the scout gets no new contract, and his years just count down to two.
    CPersonal* staying = AddTeamStaff(world, w.teams[0], kRoleScout, 3);
    // His demand: reputation 60 of prestige 1.0 x 90 of the 300,000 average salary, no base pay.
    w.league->prestige = 1.0;
    w.league->financeValues[CLeague::kSalaryAverageSlot] = 300000;
    w.league->financeValues[CLeague::kSalaryPoorSlot] = 0;
    // Scripted draws are used in order, so the reputation draw must come before the offer draw.
    const double draws[] = {0.0, c.reputationDraw, c.offerDraw};
    RandScriptUnits(draws, 3);
    w.league->ProcessNextSeason();
    EXPECT_EQ(coach->salary, c.salary) << c.reputationDraw << " " << c.offerDraw;
    EXPECT_EQ(coach->contractYears, c.years) << c.reputationDraw << " " << c.offerDraw << " " << c.champion;
    EXPECT_EQ(coach->team, w.teams[0]->id);
    EXPECT_EQ(staying->contractYears, 2);
    // The script is held outside the fixture world, so it is cleared by hand before the next case
    // builds a new one.
    RandClearScript();
  }
}

// Three teams cover three outcomes when a one-year contract ends under a human: the head coach's
// slot passes to the manager, a scout goes without touching a slot, and losing the human manager
// ends human control.
TEST(Rollover, AHumanTeamLosesStaffWhoseContractsEnd) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 3);
  CTeam* coached = w.teams[0];
  CTeam* scouted = w.teams[1];
  CTeam* managed = w.teams[2];
  for (CTeam* team : w.teams) team->humanControlled = true;

  // The head coach leaves: the general manager becomes "GM / Head Coach" in both slots.
  CPersonal* manager = AddTeamStaff(world, coached, kRoleGeneralManager, 3);
  manager->humanManager = true;
  CPersonal* coach = AddTeamStaff(world, coached, kRoleHeadCoach, 1);
  // Gives the coach a job history entry, so the check after the rollover can show that leaving
  // didn't wipe his past.
  coach->AddJobHistoryEntry(coached->id, coach->salary, 2012, 7, 1);
  // The slots are set here because AddTeamStaff leaves them alone, and the rollover is expected to
  // rewrite headCoach.
  coached->generalManager = manager->id;
  coached->headCoach = coach->id;
  // A scout leaves: the head coach keeps his slot.
  CPersonal* scoutedCoach = AddTeamStaff(world, scouted, kRoleHeadCoach, 2);
  CPersonal* scout = AddTeamStaff(world, scouted, kRoleScout, 1);
  scouted->headCoach = scoutedCoach->id;
  // The human general manager's own contract ends: the team is no longer human-run.
  CPersonal* leaving = AddTeamStaff(world, managed, kRoleGeneralManager, 1);
  // Both this flag and the team's generalManager slot tie the team's human control to this person.
  leaving->humanManager = true;
  managed->generalManager = leaving->id;

  w.league->ProcessNextSeason();
  // Leaving staff are released completely: no team, no salary and no years left.
  for (const CPersonal* gone : {coach, scout, leaving}) {
    EXPECT_EQ(gone->team, -1);
    EXPECT_EQ(gone->salary, 0);
    EXPECT_EQ(gone->contractYears, 0);
  }
  ASSERT_FALSE(coach->jobHistory.isEmpty());
  EXPECT_EQ(coached->headCoach, manager->id);
  EXPECT_EQ(manager->role, kRoleManagerAndCoach);
  // The manager has years left, so taking over as coach doesn't cost the human his team.
  EXPECT_TRUE(coached->humanControlled);
  EXPECT_EQ(scouted->headCoach, scoutedCoach->id);
  EXPECT_EQ(scoutedCoach->contractYears, 1);
  EXPECT_FALSE(managed->humanControlled);
  EXPECT_EQ(managed->generalManager, -1);
}

// The goal depends on the team's expected place and its owner's patience. Both tables are indexed
// by place less one, and the expected goals change when the league has no playoffs.
TEST(Rollover, OwnerGoalsFollowPlaceAndPatience) {
  struct Goal {
    quint16 patience;
    quint16 goal;
  };
  // Ten teams, strongest first; the playoffs start with the semifinals (four teams).
  const Goal withPlayoffs[] = {{3, 0}, {8, 1}, {12, 2}, {5, 1}, {15, 2}, {10, 2}, {4, 1}, {5, 3}, {15, 4}, {7, 3}};
  // A lower place doesn't always mean a higher goal number: the second team's owner with patience
  // 8 sets 1, while the third team's with patience 5 sets 0.
  const Goal withoutPlayoffs[] = {{7, 0}, {8, 1}, {5, 0}, {11, 1}, {11, 2}, {5, 1}, {11, 2}, {12, 4}, {7, 3}, {8, 4}};
  for (bool playoffs : {true, false}) {
    FixtureWorld world;
    const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 10);
    const Goal* goals = playoffs ? withPlayoffs : withoutPlayoffs;
    if (playoffs) {
      CTournament* t = AddSeasonPlayoffs(world, w, w.teams[0], w.teams[1], 0, 0);
      t->startRound = kRoundSemifinals;
      // The rules must name the playoffs as well, so the round they start with can be found
      // through the league's rules.
      w.rules->playoffsIndex = t->id;
    }
    for (int t = 0; t < 10; ++t) {
      // One player a team, with abilities from 10 down to 1, makes the strength order the same as
      // the index order.
      world.AddPlayer(w.teams[t]->id)->ability = 10.0 - t;
      AddTeamStaff(world, w.teams[t], kRoleOwner, 0)->patience = goals[t].patience;
    }
    // One draw for each of the ten owners.
    double draws[10];
    for (double& d : draws) d = 0.5;  // 7u - 3 = 0.5: the patience as it is
    RandScriptUnits(draws, 10);
    w.league->SetOwnerGoals();
    RandClearScript();
    for (int t = 0; t < 10; ++t)
      EXPECT_EQ(w.teams[t]->ownerGoal, goals[t].goal) << (playoffs ? "playoffs" : "none") << " place " << t + 1;
  }
}

// The ranking adds a team's place by roster to its place by last season's points, so a weak roster
// with a strong last season can climb.
TEST(Rollover, LastSeasonMovesATeamInTheOwnersRanking) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 5);
  // By roster 0 > 1 > 2 > 3 > 4; last season 4 had the most points, then 0, 1, 2, 3.
  const quint16 points[] = {80, 70, 60, 50, 90};
  for (int t = 0; t < 5; ++t) {
    world.AddPlayer(w.teams[t]->id)->ability = 10.0 - t;
    // Equal patience and equal draws leave the ranking as the only thing that can make the goals
    // differ.
    AddTeamStaff(world, w.teams[t], kRoleOwner, 0)->patience = 10;
    auto* entry = new CTeamHistoryEntry(w.teams[t]->id);
    // The world's running season follows 2014, so this entry is read as last season's.
    entry->season = 2014;
    entry->seasonCounters[8] = points[t];
    w.teams[t]->history << entry;
  }
  double draws[5] = {0.5, 0.5, 0.5, 0.5, 0.5};
  RandScriptUnits(draws, 5);
  w.league->SetOwnerGoals();
  RandClearScript();
  // Ranks 0+1, 1+2, 2+3, 3+4, 4+0: the order 0, 1, 4, 2, 3.
  const quint16 expected[] = {1, 1, 4, 4, 2};
  // The sums are 1, 3, 5, 7 and 4 for teams 0 to 4. Team 4 rises to third and gets goal 2, while
  // teams 2 and 3 drop to fourth and fifth and get goal 4.
  for (int t = 0; t < 5; ++t) EXPECT_EQ(w.teams[t]->ownerGoal, expected[t]) << t;
}

// A league without games still needs its rules' deadlines, season date and calendar events moved
// on a year, while its game-day counters start again from zero.
TEST(Rollover, ALeagueNotPlayedMovesItsDatesAndEventsOnWithoutASchedule) {
  FixtureWorld world;
  world.OpenGame();
  world.SetWorldDate(QDate(2015, 6, 30));
  CLeague* league = world.AddBackgroundLeague(QStringLiteral("Paper"), 0.5, kProfessionalLeague, 2);
  CLeagueRules* rules = AddPaperRules(world, league, 60, 18);
  rules->tradingDeadline = QDate(2015, 2, 26);
  rules->transferDeadline = QDate(2015, 1, 31);
  rules->freeAgents = true;
  league->seasonDate = QDate(2015, 6, 30);
  // Both counters start away from zero, so the reset is visible.
  league->gameDayAccumulator = 0.7;
  league->gameDayNumber = 59;
  // The yearly draft must open again for the new season, but the initial draft is held once and
  // has to stay concluded.
  CDraft* entryDraft = world.AddDraft();
  entryDraft->isConcluded = true;
  CDraft* initialDraft = world.AddDraft();
  initialDraft->isInitialDraft = initialDraft->isConcluded = true;
  CLeagueEvent* deadline = AddEvent(kEventTradingDeadline, *league, QDate(2015, 2, 26));
  CLeagueEvent* transfer = AddEvent(kEventTransferDeadline, *league, QDate(2015, 1, 31));
  CLeagueEvent* announce = AddEvent(kEventAllStarAnnouncement, *league, QDate(2015, 1, 10));
  CLeagueEvent* allStar = AddEvent(kEventAllStarGame, *league, QDate(2015, 1, 25));

  league->ProcessNextSeason();
  EXPECT_TRUE(league->schedule.isEmpty());
  EXPECT_EQ(league->seasonPhase, kPhaseOffseason);
  EXPECT_EQ(rules->tradingDeadline, QDate(2016, 2, 26));
  EXPECT_EQ(rules->transferDeadline, QDate(2016, 1, 31));
  EXPECT_EQ(league->gameDayNumber, 0);
  EXPECT_DOUBLE_EQ(league->gameDayAccumulator, 0.0);
  EXPECT_FALSE(entryDraft->isConcluded);
  EXPECT_TRUE(initialDraft->isConcluded);
  EXPECT_EQ(league->seasonDate, QDate(2016, 6, 30));
  // Both dates follow from the new season date of 30 June 2016: free agency opens 7 days before it
  // and offer sheets 14 days before it.
  EXPECT_EQ(rules->extraDate2, QDate(2016, 6, 23));          // free agency
  EXPECT_EQ(rules->offerSheetDeadline, QDate(2016, 6, 16));  // offer sheets
  EXPECT_EQ(deadline->date, QDate(2016, 2, 26));
  EXPECT_EQ(transfer->date, QDate(2016, 1, 31));
  EXPECT_EQ(announce->date, QDate(2016, 1, 10));
  EXPECT_EQ(allStar->date, QDate(2016, 1, 25));
  // With no schedule there is no first game to date a season start from, so no such event is made.
  EXPECT_EQ(FindLastLeagueEvent(kEventRegularSeasonStart, league->id), nullptr);

  // A historical world keeps its deadlines' events where they are.
  world.Sim().GameMode = kHistoricalWorld;
  // The second rollover tells the two kinds of event apart: the trading deadline's event stays in
  // 2016, while the all-star game moves on to 2017.
  league->ProcessNextSeason();
  EXPECT_EQ(deadline->date, QDate(2016, 2, 26));
  EXPECT_EQ(allStar->date, QDate(2017, 1, 25));
}

TEST(Rollover, TheMoneyPoolChangesEveryFewSeasonsByAtMostFifteenPercent) {
  FixtureWorld world;
  world.OpenGame();
  world.SetWorldDate(QDate(2015, 6, 30));
  CLeague* league = world.AddBackgroundLeague(QStringLiteral("Pool"), 0.5, kProfessionalLeague, 0);
  league->sharedMoneyPool = 1000000;
  // The countdown falls by one a season, and the pool changes in the season that uses up the last
  // one. From 3, two rollovers leave it at 1 with the money untouched, and the third makes the
  // change.
  league->moneyPoolCountdown = 3;
  // Counted beforehand because a change is announced with one news item, and seasons without a
  // change must add none.
  const int news = g_Database->news.size();

  league->ProcessNextSeason();
  league->ProcessNextSeason();
  EXPECT_EQ(league->moneyPoolCountdown, 1);
  EXPECT_EQ(league->sharedMoneyPool, 1000000);
  EXPECT_EQ(g_Database->news.size(), news);

  // Countdown trunc(1 + 5 x 0.5) = 3, change 10,000 x trunc(1 + 15 x 0.6) = 100,000, falling.
  const double falls[] = {0.5, 0.6, 0.2};
  // The draws are used in order: the new countdown, the size of the change, then its direction,
  // where 0.2 means a fall and the later 0.9 a rise.
  RandScriptUnits(falls, 3);
  league->ProcessNextSeason();
  EXPECT_EQ(league->moneyPoolCountdown, 3);
  EXPECT_EQ(league->sharedMoneyPool, 900000);
  EXPECT_EQ(g_Database->news.size(), news + 1);

  // The largest rise: 15 percent.
  league->moneyPoolCountdown = 1;
  // Draws at the very top would give 6 and 16 by the same sums, but the results stay at the limits
  // of 5 seasons and 15 percent.
  const double rises[] = {1.0, 1.0, 0.9};
  RandScriptUnits(rises, 3);
  league->ProcessNextSeason();
  EXPECT_EQ(league->moneyPoolCountdown, 5);
  // The percentage applies to the current pool: one percent of 900,000 is 9,000, so the pool grows
  // by 135,000 to 1,035,000.
  EXPECT_EQ(league->sharedMoneyPool, 900000 + 9000 * 15);
}

TEST(Rollover, APlayableLeagueGetsANewScheduleDatedFromItsFirstGame) {
  FixtureWorld world;
  world.OpenGame();
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 4, 12);
  world.SetWorldDate(QDate(2015, 6, 30));
  // A fixed seed makes the random parts of the schedule repeat from run to run.
  RandSeedValue(35);
  // Last season's schedule held no regular-season game: the new one starts on 15 September.
  world.AddScheduleGame(w.league, QDate(2014, 9, 20), w.teams[0]->id, w.teams[1]->id, CGame::kPreSeason);

  w.league->ProcessNextSeason();
  const QDate first = w.league->GetFirstRegularSeasonGameDate();
  EXPECT_EQ(first, QDate(2015, 9, 15));
  int regular = 0;
  int preseason = 0;
  for (const CGame* game : w.league->schedule) {
    regular += game->type == CGame::kRegularSeason ? 1 : 0;
    preseason += game->type == CGame::kPreSeason ? 1 : 0;
  }
  // Each of the 4 teams plays 12 games and a game counts for two teams, which gives 24.
  EXPECT_EQ(regular, 4 * 12 / 2);
  // Four teams fill two games in each pre-season round.
  EXPECT_EQ(preseason, 2 * w.league->preseasonGames);
  const CLeagueEvent* start = FindLastLeagueEvent(kEventRegularSeasonStart, w.league->id);
  const CLeagueEvent* preseasonStart = FindLastLeagueEvent(kEventPreseasonStart, w.league->id);
  // These checks stop the test before a missing event would be dereferenced.
  ASSERT_NE(start, nullptr);
  ASSERT_NE(preseasonStart, nullptr);
  EXPECT_EQ(start->date, first);
  // Counted back from the first game on 15 September, the pre-season starts on 1 September and
  // extraDate1 falls on 3 September.
  EXPECT_EQ(preseasonStart->date, first.addDays(-14));
  EXPECT_EQ(w.rules->extraDate1, first.addDays(-12));
}

TEST(Rollover, ALeagueNotPlayedThatHadAScheduleGetsTheNextOneWithoutPreseason) {
  FixtureWorld world;
  world.OpenGame();
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 4, 12);
  w.league->isPlayable = false;
  world.SetWorldDate(QDate(2015, 6, 30));
  RandSeedValue(35);
  // This one old game makes the difference: an unplayed league with an empty schedule would get no
  // new one.
  CGame* last = world.AddScheduleGame(w.league, QDate(2014, 10, 4), w.teams[0]->id, w.teams[1]->id);
  last->played = true;

  w.league->ProcessNextSeason();
  int regular = 0;
  for (const CGame* game : w.league->schedule) {
    EXPECT_EQ(game->type, CGame::kRegularSeason);
    // The old game was marked as played, so this also shows that it was not carried over into the
    // new schedule.
    EXPECT_FALSE(game->played);
    EXPECT_GT(game->date, QDate(2015, 6, 30));
    ++regular;
  }
  EXPECT_EQ(regular, 4 * 12 / 2);
  // Each season again.
  world.SetWorldDate(QDate(2016, 6, 30));
  w.league->ProcessNextSeason();
  // Still 24 games and not 48: the new schedule replaces the previous one instead of adding to it.
  EXPECT_EQ(w.league->schedule.size(), 4 * 12 / 2);
  EXPECT_GT(w.league->GetFirstRegularSeasonGameDate(), QDate(2016, 6, 30));
}
