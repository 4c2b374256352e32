/*
 * Plays one day's games through CSim::SimTodaysGames and checks which were finished, in what
 * order, and what happened to the tournaments and leagues around them. Most tests replace the
 * engine's steps with scripted ones that end a game at once, so that the choice of games is tested
 * and not the play. Finished games are gathered in a global record, which QuietProgress empties
 * when it is built, along with the progress state. The fixture also writes the progress signals
 * down as short strings, in the order they arrive.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "fixtures/fixture_world.h"
#include "sim/calendar/progress.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The games the match engine finished, with their tournaments, in order.
struct Finished {
  // The two lists run side by side: the entry at one index gives a game and the tournament it was
  // played in, which is null for a league game. The pointers belong to the test's world.
  QList<CGame*> games;
  QList<CTournament*> tournaments;
  CGame* refused = nullptr;  // the scripted set-up refuses this game
};
// The scripted steps are lambdas without captures, so they reach the results through this global.
Finished g_finished;

// This has to run at the end of a game, while the simulation still points at the game and its
// tournament.
void Record(CSim& sim) {
  g_finished.games << sim.Game;
  g_finished.tournaments << sim.Tournament;
}

// Every game is over at its first step: only the calls are seen.
void ScriptGames(CSim& sim) {
  // Returning false turns the game away before its first step. With no refused game set, all games
  // pass.
  sim.stepOverrides.setupGame = [](CSim& s) { return s.Game != g_finished.refused; };
  sim.stepOverrides.preStep = [](CSim&) { return QStringList(); };
  sim.stepOverrides.playStep = [](CSim& s) {
    // A clock below zero ends the game, so one step is enough.
    s.Clock = -1;
    return QStringList();
  };
  sim.stepOverrides.postStep = [](CSim&) { return QStringList(); };
  // The real EndGame is left out here. Tests using this script still expect the played mark, which
  // therefore does not depend on it.
  sim.stepOverrides.endGame = [](CSim& s, bool) { Record(s); };
}

// While it lives the progress clock stands still and no window events are processed.
class QuietProgress {
 public:
  // The whole progress state is replaced, so an open bar or a screen setting from an earlier test
  // is gone. The clock is fixed at 1000, so no time seems to pass between two reports.
  QuietProgress() {
    g_finished = Finished();
    ProgressReporting& state = GetProgressReporting();
    state = ProgressReporting();
    state.clock = [] { return qint64(1000); };
    state.processEvents = [] {};
  }
  ~QuietProgress() { GetProgressReporting() = ProgressReporting(); }
  // A copy would reset the shared progress state when it died, while the first object still relied
  // on it.
  QuietProgress(const QuietProgress&) = delete;
  QuietProgress& operator=(const QuietProgress&) = delete;
};

class TodaysGamesTest : public ::testing::Test {
 protected:
  // A report becomes its name and its numbers, with the three screen switches written as digits:
  // false, true, false for league 5 reads "screen 5 010".
  void SetUp() override {
    CSim& sim = world.Sim();
    QObject::connect(&sim, &CSim::OpenProgressBar, [this](int steps) { seen << QStringLiteral("open %1").arg(steps); });
    QObject::connect(&sim, &CSim::CloseProgressBar, [this] { seen << QStringLiteral("close"); });
    QObject::connect(&sim, &CSim::UpdateProgressBar,
                     [this](int step, const QString&) { seen << QStringLiteral("bar %1").arg(step); });
    QObject::connect(&sim, &CSim::UpdateSimScreen, [this](int league, bool a, bool b, bool c) {
      seen << QStringLiteral("screen %1 %2%3%4").arg(league).arg(int(a)).arg(int(b)).arg(int(c));
    });
  }

  // A tournament of the engine league starting today with one game of the two clubs today.
  CTournament* AddPlayoffs(CGame** game = nullptr) {
    CTournament* t = world.AddTournament();
    t->leagueId = w.engine.league->id;
    t->startDate = Today();
    CGame* g = world.AddTournamentGame(t, Today(), w.engine.home.team->id, w.engine.away.team->id);
    if (game) *game = g;
    return t;
  }
  // This is the date of the prepared game and not the world's current date, so it stays the same
  // when a test moves the world on.
  QDate Today() const { return w.engine.game->date; }

  // The order of these members matters: the progress state is quiet before the world is built and
  // is put back after the world is gone, and the day's games are built from a world that already
  // exists.
  QuietProgress quiet;
  FixtureWorld world;
  TodaysGamesWorld w = world.BuildTodaysGamesWorld();
  QStringList seen;
};

TEST_F(TodaysGamesTest, TodaysGamesArePlayedOnceAndTomorrowsWait) {
  RandSeedValue(2014);
  CSim& sim = world.Sim();
  // The match engine plays every game for real; only its end is watched.
  sim.stepOverrides.endGame = [](CSim& s, bool live) {
    // The game is noted first and then ended by the engine's own method, so the real result is
    // kept. The shot counts below show that play took place.
    Record(s);
    s.EndGame(live);
  };

  EXPECT_EQ(sim.SimTodaysGames(), -1);
  EXPECT_EQ(g_finished.games, w.today);
  for (const CGame* game : w.today) {
    EXPECT_TRUE(game->played);
    EXPECT_GT(game->CountShotsOnGoal(true) + game->CountShotsOnGoal(false), 0);
  }
  EXPECT_FALSE(w.tomorrow->played);

  g_finished.games.clear();
  // The date has not moved, so the same games are looked at again. Their played marks alone keep
  // them from a second run.
  EXPECT_EQ(sim.SimTodaysGames(), -1);
  EXPECT_TRUE(g_finished.games.isEmpty());
  EXPECT_FALSE(w.tomorrow->played);
}

// A computer-run club whose lines are whole but which has a forward out dresses one short,
// unless its roster check brings up a replacement before the game: in the league's schedule
// and in its playoffs.
TEST(TodaysGames, AnInjuredForwardIsReplacedBeforeTheGameWhenTheLinesHideTheHole) {
  // The real set-up chooses who dresses, while the steps after it stay scripted. One round uses a
  // league game and the other a game of playoffs already under way.
  for (const bool playoffs : {false, true}) {
    QuietProgress quiet;
    FixtureWorld fresh;
    TodaysGamesWorld g = fresh.BuildTodaysGamesWorld();
    CSim& sim = fresh.Sim();
    ScriptGames(sim);
    sim.stepOverrides.setupGame = nullptr;  // the real set-up dresses the sides
    g.engine.league->rosterDefencemen = 6;
    g.engine.league->rosterForwards = 12;
    const EngineGame::Club& home = g.engine.home;
    CGame* game = g.engine.game;
    if (playoffs) {
      // With the day's league games marked as played, the club's players are not used in one
      // before the playoff game. The tournament started yesterday and is running, so the day
      // continues it and does not open it.
      for (CGame* today : g.today) today->played = true;
      CTournament* t = fresh.AddTournament();
      t->leagueId = g.engine.league->id;
      t->startDate = game->date.addDays(-1);
      t->isRunning = true;
      game = fresh.AddTournamentGame(t, game->date, home.team->id, g.engine.away.team->id);
    }
    CPlayer* hurt = home.forwards.at(4);
    hurt->injury = 0;
    hurt->injuryDaysLeft = 3;
    hurt->dressed = false;  // as the day's upkeep leaves an unfit player
    CPlayer* reserve = fresh.AddPlayer(home.team->id);
    reserve->position = kPositionCentre;
    reserve->ability = reserve->potential = 6.0;
    GiveLineupRatings(*reserve);
    // The reserve belongs to the club but is not on its active roster. He can dress only if the
    // roster check activates him first, which the last expectation confirms.
    reserve->rosterStatus = kRosterCapNotCounted;
    home.team->franchiseRoster << reserve;

    sim.SimTodaysGames();
    QList<CPlayer*> dressed;
    for (CPlayer* p : game->dressedPlayers)
      if (p->team == home.team->id) dressed << p;
    // The league asks for 6 defencemen and 12 forwards, which with two goalies makes 20. Without
    // the reserve the hurt forward would leave 19.
    EXPECT_EQ(dressed.size(), 20) << playoffs;
    EXPECT_TRUE(dressed.contains(reserve)) << playoffs;
    EXPECT_FALSE(dressed.contains(hurt)) << playoffs;
    EXPECT_EQ(reserve->rosterStatus, kRosterActive) << playoffs;
  }
}

TEST_F(TodaysGamesTest, ADayReportsToTheProgressBarOrTheSimulationScreen) {
  CSim& sim = world.Sim();
  ScriptGames(sim);
  // The manager with the turn runs a team of another league: its id goes with every report.
  CLeague* other = world.AddLeague(QStringLiteral("Other League"));
  CPersonal* manager = world.AddHumanManager(world.AddTeam(other->id)->id);
  g_CurrentManager = static_cast<quint16>(manager->id);
  // With no games on this day, the reports left are those of the day itself.
  world.SetWorldDate(Today().addDays(3));  // no games

  sim.SimTodaysGames();
  EXPECT_EQ(seen, QStringList({"open 72", "bar 1", "close"}));
  EXPECT_FALSE(GetProgressReporting().barOpen);

  seen.clear();
  // The simulation screen takes the place of the bar: one screen report arrives instead of the
  // open, step and close.
  GetProgressReporting().simScreen = true;
  sim.SimTodaysGames();
  EXPECT_EQ(seen, QStringList({QStringLiteral("screen %1 010").arg(other->id)}));
  EXPECT_FALSE(GetProgressReporting().barOpen);
}

// The league that is not full is still playable, so its missing full mark is what keeps its game
// out. The game already played would show up in the finished list if it were run again.
TEST_F(TodaysGamesTest, GamesItMayNotPlayStayUnplayed) {
  CSim& sim = world.Sim();
  ScriptGames(sim);
  const int home = w.engine.home.team->id;
  const int away = w.engine.away.team->id;
  CLeague* notFull = world.AddLeague(QStringLiteral("Not Full"));
  notFull->isFullLeague = false;
  notFull->isPlayable = true;
  CGame* notFullGame = world.AddScheduleGame(notFull, Today(), home, away);
  CGame* noTeam = world.AddScheduleGame(w.engine.league, Today(), home, 999);
  CGame* alreadyPlayed = world.AddScheduleGame(w.engine.league, Today(), away, home);
  alreadyPlayed->played = true;
  g_finished.refused = world.AddScheduleGame(w.engine.league, Today(), away, home);
  // The buffer is emptied first, so the message found later must come from this day. Tracing is
  // switched on just for the run and then set back to what it was.
  TraceResetForTests();
  const bool savedTrace = g_trace_mode;
  g_trace_mode = true;

  sim.SimTodaysGames();
  g_trace_mode = savedTrace;
  EXPECT_EQ(g_finished.games, w.today);
  EXPECT_FALSE(notFullGame->played);
  EXPECT_FALSE(noTeam->played);
  EXPECT_FALSE(g_finished.refused->played);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("a team index names no team")))
      << TracePendingBuffer().toStdString();
}

TEST_F(TodaysGamesTest, APlayoffStartingTodayPlaysItsFirstGameAfterTheLeagueGames) {
  CSim& sim = world.Sim();
  ScriptGames(sim);
  CLeague* league = w.engine.league;
  // The pre-playoffs that feed these playoffs are still running: the playoffs stop them.
  CTournament* preRound = world.AddTournament();
  preRound->leagueId = league->id;
  preRound->isPreRound = true;
  preRound->isRunning = true;
  CTournament* otherPreRound = world.AddTournament();
  otherPreRound->leagueId = league->id;
  otherPreRound->isPreRound = true;
  otherPreRound->isRunning = true;
  otherPreRound->takeFromTop = false;  // not the league's pre-playoffs
  CGame* first = nullptr;
  CTournament* playoffs = AddPlayoffs(&first);
  // The playoffs name the pre-round that feeds them. The other one also runs in the same league,
  // but it must be left alone, which shows that the stop is not aimed at all pre-rounds.
  playoffs->preRoundId = preRound->id;
  // The league's two teams make the final, whose openers follow after the rest days.
  playoffs->startRound = kRoundFinal;

  sim.SimTodaysGames();
  EXPECT_TRUE(playoffs->isRunning);
  EXPECT_EQ(playoffs->currentRound, kRoundFinal);
  // One game was added by hand, so a count above 1 means that opening the final scheduled more.
  // They lie on later days, which is why just four games finish today: three of the league and
  // this one.
  EXPECT_GT(playoffs->GetGameCount(), 1);
  EXPECT_EQ(league->seasonPhase, kPhasePlayoffs);
  EXPECT_TRUE(league->waiversSuspended);
  EXPECT_FALSE(preRound->isRunning);
  EXPECT_TRUE(otherPreRound->isRunning);
  EXPECT_TRUE(first->played);
  ASSERT_EQ(g_finished.games.size(), 4);
  EXPECT_EQ(g_finished.games.mid(0, 3), w.today);
  EXPECT_EQ(g_finished.games.last(), first);
  EXPECT_EQ(g_finished.tournaments, QList<CTournament*>({nullptr, nullptr, nullptr, playoffs}));
}

TEST_F(TodaysGamesTest, ARoundOfWalkoversMovesOnTheDayItOpens) {
  CSim& sim = world.Sim();
  ScriptGames(sim);
  CTournament* playoffs = world.AddTournament();
  playoffs->leagueId = w.engine.league->id;
  playoffs->startDate = Today();
  // Two teams spread over two semifinals leave both without an opponent. With nothing to play, the
  // round is over as it opens and the final must follow on the same day. No game was added by
  // hand, so those counted below come from the final.
  playoffs->startRound = kRoundSemifinals;  // two teams: both semifinals are walkovers

  sim.SimTodaysGames();
  EXPECT_TRUE(playoffs->isRunning);
  EXPECT_EQ(playoffs->currentRound, kRoundFinal);
  EXPECT_GT(playoffs->GetGameCount(), 0);
}

// Each case spoils one condition of a tournament that would otherwise start today. An unchanged
// league phase shows that the playoffs were not half opened.
TEST(TodaysGames, TournamentsThatDoNotPlayToday) {
  struct Case {
    const char* name;
    void (*shape)(CTournament&, CLeague&);
  };
  const Case cases[] = {
      {"removed", [](CTournament& t, CLeague&) { t.isRemoved = true; }},
      {"its league not playable", [](CTournament&, CLeague& l) { l.isPlayable = false; }},
      {"started on another day", [](CTournament& t, CLeague&) { t.startDate = t.startDate.addDays(-1); }},
      {"a league tournament that starts in no way",
       [](CTournament& t, CLeague&) {
         t.takeFromTop = false;
         t.participantsFromLeague = false;
       }},
  };
  for (const Case& c : cases) {
    QuietProgress quiet;
    FixtureWorld fresh;
    TodaysGamesWorld day = fresh.BuildTodaysGamesWorld();
    ScriptGames(fresh.Sim());
    CTournament* t = fresh.AddTournament();
    t->leagueId = day.engine.league->id;
    t->startDate = day.engine.game->date;
    CGame* game = fresh.AddTournamentGame(t, t->startDate, day.engine.home.team->id, day.engine.away.team->id);
    // The change comes after the game is added, so the game keeps today's date even where the
    // tournament's start moves to yesterday. A start day that was missed is not made up for.
    c.shape(*t, *day.engine.league);

    fresh.Sim().SimTodaysGames();
    EXPECT_FALSE(t->isRunning) << c.name;
    EXPECT_FALSE(game->played) << c.name;
    EXPECT_EQ(day.engine.league->seasonPhase, kPhaseRegularSeason) << c.name;
  }
}

TEST_F(TodaysGamesTest, AnInterleagueTournamentTakesEveryFullLeagueItIncludesIntoThePostseason) {
  CSim& sim = world.Sim();
  ScriptGames(sim);
  CLeague* second = world.AddLeague(QStringLiteral("Second League"));
  CLeague* notFull = world.AddLeague(QStringLiteral("Not Full"));
  notFull->isFullLeague = false;
  CLeague* outside = world.AddLeague(QStringLiteral("Outside"));
  CTournament* feeder = world.AddTournament();  // the engine league's, not running
  feeder->leagueId = w.engine.league->id;
  CTournament* cup = world.AddTournament();
  cup->kind = kTournamentInterleague;
  cup->takeFromTop = false;
  cup->startDate = Today();
  // The cup reaches leagues in two ways: the engine league through its feeder tournament and the
  // second league through its own list. The league that is not full is listed too but keeps its
  // regular season, as does the one the cup does not name.
  cup->qualifyingTournamentIds = {feeder->id};
  cup->leagueIds = {second->id, notFull->id};
  CGame* game = world.AddTournamentGame(cup, Today(), w.engine.home.team->id, w.engine.away.team->id);

  sim.SimTodaysGames();
  EXPECT_TRUE(cup->isRunning);
  EXPECT_EQ(w.engine.league->seasonPhase, kPhasePlayoffs);
  EXPECT_EQ(second->seasonPhase, kPhasePlayoffs);
  EXPECT_EQ(notFull->seasonPhase, kPhaseRegularSeason);
  EXPECT_EQ(outside->seasonPhase, kPhaseRegularSeason);
  // Without a league of its own the game is played in its first feeder's league.
  EXPECT_TRUE(game->played);
  EXPECT_EQ(g_finished.tournaments.last(), cup);
}
}  // namespace
