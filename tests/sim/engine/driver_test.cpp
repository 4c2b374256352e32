/*
 * Tests how CSim drives a game: which steps SimGame and StartGame call and how often, which games
 * they refuse, and when a lineup is repaired first. Every test but the last uses Install to
 * replace the five steps with counting stubs, so a game lasts as many play steps as the test asks
 * for. The stubs write to the global g_calls, which Install resets, so Install has to come before
 * the call under test. The last test installs no stubs: it leaves a live game half-played and
 * checks that it is finished and booked once.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/database/quickstart.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// What the driver called, through the step seam.
struct Calls {
  int setup = 0, pre = 0, play = 0, post = 0, endGame = 0;
  // Stays -1 until the end step runs, then holds its live argument as 0 or 1, so "not called"
  // differs from "called with false".
  int endLive = -1;
  int clockOverAt = 0;  // the play step call that sets the clock to -1; 0 never
  bool setupResult = true;
  // The commentary flag as the latest pre step saw it, since the driver may change the flag again
  // before it returns.
  bool commentaryInSteps = true;
};
// The stubs capture nothing, so they share their counts and settings through this global.
Calls g_calls;

void Install(CSim& sim, int clockOverAt, bool setupResult = true) {
  g_calls = Calls();
  g_calls.clockOverAt = clockOverAt;
  g_calls.setupResult = setupResult;
  sim.stepOverrides.setupGame = [](CSim&) {
    ++g_calls.setup;
    return g_calls.setupResult;
  };
  sim.stepOverrides.preStep = [](CSim& s) {
    ++g_calls.pre;
    g_calls.commentaryInSteps = s.CommentaryEnabled;
    return QStringList{QStringLiteral("pre")};
  };
  sim.stepOverrides.playStep = [](CSim& s) {
    // The count goes up before the comparison, so the first call is number 1. With clockOverAt 3
    // the third call ends the game; 0 matches no call and the clock is left running.
    if (++g_calls.play == g_calls.clockOverAt) s.Clock = -1;
    return QStringList{QStringLiteral("play")};
  };
  sim.stepOverrides.postStep = [](CSim&) {
    ++g_calls.post;
    return QStringList();
  };
  sim.stepOverrides.endGame = [](CSim&, bool live) {
    ++g_calls.endGame;
    g_calls.endLive = live;
  };
}

// Tracing on for the scope, with an empty pending buffer.
class ScopedTraceMode {
 public:
  // With on false the scope runs untraced. The destructor brings back the old flag even when an
  // ASSERT leaves the test early; the buffer is emptied only here, at the start of the next scope.
  explicit ScopedTraceMode(bool on) : m_saved(g_trace_mode) {
    TraceResetForTests();
    g_trace_mode = on;
  }
  ~ScopedTraceMode() { g_trace_mode = m_saved; }

 private:
  bool m_saved;
};

// Both clubs with the computer's lines, so that neither lineup has an open spot.
void CompleteLineups(EngineGame& g) {
  for (int side : {kAwaySide, kHomeSide}) {
    g.ClubOf(side).team->KiSetLines(g.game);
    // CheckLineup returns true when a spot is open. A failed ASSERT returns from this helper only,
    // so the calling test would still go on.
    ASSERT_FALSE(g.ClubOf(side).team->CheckLineup(false));
  }
}
}  // namespace

TEST(GameDriver, StepsUntilThePlayStepEndsTheGame) {
  for (bool trace : {false, true}) {
    for (int n : {1, 3, 40}) {
      FixtureWorld world;
      EngineGame g = world.BuildEngineGame();
      CompleteLineups(g);
      CSim& sim = world.Sim();
      ScopedTraceMode tracing(trace);
      Install(sim, n);
      // The stubbed set-up does not touch the clock, so a running value is put in by hand.
      sim.Clock = 1200;
      // Turned off first, so that finding it on after the game shows that the driver set it.
      sim.CommentaryEnabled = false;

      EXPECT_TRUE(sim.SimGame(g.league, g.game, nullptr));
      EXPECT_EQ(g_calls.setup, 1);
      EXPECT_EQ(g_calls.pre, n) << n;
      EXPECT_EQ(g_calls.play, n) << n;
      // The play step that ends the game gets no post step: n = 3 gives three pre, three play and
      // two post steps, and n = 1 gives no post step at all.
      EXPECT_EQ(g_calls.post, n - 1) << n;
      EXPECT_EQ(g_calls.endGame, 1);
      EXPECT_EQ(g_calls.endLive, 0);
      // A background game comments only while tracing; afterwards commentary is on again.
      EXPECT_EQ(g_calls.commentaryInSteps, trace);
      EXPECT_TRUE(sim.CommentaryEnabled);
      EXPECT_EQ(sim.Game, g.game);
      EXPECT_EQ(sim.League, g.league);
      EXPECT_EQ(sim.Rules, g.rules);
      EXPECT_EQ(sim.Tournament, nullptr);
      // The played flag is the caller's; the game's stored lines stay empty.
      EXPECT_FALSE(g.game->played);
      EXPECT_TRUE(g.game->textLines.isEmpty());
    }
  }
}

TEST(GameDriver, AGameThatNeverEndsIsEndedAtTheStepBound) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CompleteLineups(g);
  CSim& sim = world.Sim();
  ScopedTraceMode tracing(true);
  // With 0 no play step ends the game, so only the driver's own bound can stop the loop, and every
  // play step is followed by a post step.
  Install(sim, 0);
  sim.Clock = 1200;

  EXPECT_TRUE(sim.SimGame(g.league, g.game, nullptr));
  EXPECT_EQ(g_calls.pre, CSim::kMaxGameSteps);
  EXPECT_EQ(g_calls.play, CSim::kMaxGameSteps);
  EXPECT_EQ(g_calls.post, CSim::kMaxGameSteps);
  EXPECT_EQ(g_calls.endGame, 1);
  EXPECT_EQ(g_calls.endLive, 0);
  // No stub wrote this -1: the driver ends the clock itself when it reaches the bound.
  EXPECT_EQ(sim.Clock, -1);
  EXPECT_TRUE(sim.CommentaryEnabled);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("still running after 20000 steps")));
}

TEST(GameDriver, AGameThatCannotBeSetUpIsSkippedUntouched) {
  struct Case {
    const char* name;
    void (*spoil)(EngineGame&);
    bool setupRefuses;
    const char* trace;
  };
  // The first three games must be refused before the set-up is called, so its count stays 0. The
  // last one reaches the set-up, which returns false, and no further step may follow.
  const Case cases[] = {
      {"away index names no team", [](EngineGame& g) { g.game->awayTeam = 77; }, false, "a team index names no team"},
      {"home index names no team", [](EngineGame& g) { g.game->homeTeam = 77; }, false, "a team index names no team"},
      {"rules index outside the list", [](EngineGame& g) { g.league->rulesIndex = 40; }, false, "no rules"},
      {"the set-up refuses", [](EngineGame&) {}, true, nullptr},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    ScopedTraceMode tracing(true);
    // An open spot and an undressed player that a repair would fill and dress.
    CTeam* home = g.home.team;
    CPlayer* backup = g.home.goalies[1];
    backup->dressed = false;
    const QVector<qint32> lines = home->forwardLines;
    c.spoil(g);
    Install(sim, 1, !c.setupRefuses);

    EXPECT_FALSE(sim.SimGame(g.league, g.game, nullptr)) << c.name;
    EXPECT_EQ(g_calls.setup, c.setupRefuses ? 1 : 0) << c.name;
    EXPECT_EQ(g_calls.pre + g_calls.play + g_calls.post + g_calls.endGame, 0) << c.name;
    EXPECT_FALSE(g.game->played) << c.name;
    EXPECT_TRUE(sim.CommentaryEnabled) << c.name;
    // The rows with a trace text are also those refused before any repair, so the lineup and the
    // undressed backup must be as they were. Nothing is claimed about the lineups when the set-up
    // itself refuses.
    if (c.trace) {
      EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String(c.trace))) << c.name;
      EXPECT_EQ(home->forwardLines, lines) << c.name;
      EXPECT_FALSE(backup->dressed) << c.name;
    }
  }
}

TEST(GameDriver, TheLeagueOfATournamentGame) {
  enum Subs { kNone, kLeagueFirst, kOtherFirst };
  struct Case {
    const char* name;
    bool ownLeague;  // the tournament names the league
    quint16 kind;
    Subs subs;  // the sub-tournament list: none, or the league's and another, in either order
    bool found;
  };
  // SimGame gets a null league here and has to find one through the tournament. Its own leagueId
  // serves in the first row, even with a list that starts badly. Otherwise only
  // kTournamentInterleague looks at the list, and only at its first entry: with kOtherFirst that
  // entry leads to league 55, and the second is not tried.
  const Case cases[] = {
      {"a playoff game", true, kTournamentPlayoffs, kOtherFirst, true},
      {"several leagues: the first sub-tournament's", false, kTournamentInterleague, kLeagueFirst, true},
      {"several leagues: only the first sub-tournament counts", false, kTournamentInterleague, kOtherFirst, false},
      {"several leagues without sub-tournaments", false, kTournamentInterleague, kNone, false},
      {"sub-tournaments count only for several leagues", false, kTournamentRelegation, kLeagueFirst, false},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CompleteLineups(g);
    CSim& sim = world.Sim();
    ScopedTraceMode tracing(true);
    CTournament* other = world.AddTournament();
    other->leagueId = 55;  // names no league
    CTournament* sub = world.AddTournament();
    sub->leagueId = g.league->id;
    CTournament* t = world.AddTournament();
    t->kind = c.kind;
    t->leagueId = c.ownLeague ? g.league->id : -1;
    if (c.subs == kLeagueFirst) t->qualifyingTournamentIds = {sub->id, other->id};
    if (c.subs == kOtherFirst) t->qualifyingTournamentIds = {other->id, sub->id};
    Install(sim, 2);

    EXPECT_EQ(sim.SimGame(nullptr, g.game, t), c.found) << c.name;
    // The tournament is stored even when the game is refused, while League and Rules must then be
    // null.
    EXPECT_EQ(sim.Tournament, t) << c.name;
    EXPECT_EQ(sim.League, c.found ? g.league : nullptr) << c.name;
    EXPECT_EQ(sim.Rules, c.found ? g.rules : nullptr) << c.name;
    EXPECT_EQ(g_calls.endGame, c.found ? 1 : 0) << c.name;
    EXPECT_EQ(TracePendingBuffer().contains(QStringLiteral("Sim Game - league -> NULL ")), !c.found) << c.name;
  }

  // A league game without a league or a tournament is skipped too.
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  Install(world.Sim(), 1);
  EXPECT_FALSE(world.Sim().SimGame(nullptr, g.game, nullptr));
  EXPECT_EQ(g_calls.setup, 0);
}

TEST(GameDriver, OnlyAnOpenLineupSpotCallsTheComputerManager) {
  struct Case {
    const char* name;
    bool openSpot;
    bool human;
  };
  const Case cases[] = {
      {"complete lineups stay as they are", false, false},
      {"an open spot is filled", true, false},
      {"a human club with its minimum players is repaired too", true, true},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CompleteLineups(g);
    CSim& sim = world.Sim();
    ScopedTraceMode tracing(true);
    CTeam* home = g.home.team;
    home->humanControlled = c.human;
    // Marks a repair would undo: two forwards swapped, the backup goalie undressed.
    std::swap(home->forwardLines[0], home->forwardLines[1]);
    const QVector<qint32> swapped = home->forwardLines;
    CPlayer* backup = g.home.goalies[1];
    backup->dressed = false;
    // One empty power play slot is enough to trigger the repair, and the repair reaches beyond
    // that slot: it also dresses the backup and changes the swapped forward lines. That is how the
    // marks tell a repaired lineup from one left alone.
    if (c.openSpot) home->powerPlay54[0] = kNoPlayerSlot;
    const QVector<qint32> awayLines = g.away.team->forwardLines;
    Install(sim, 1);

    EXPECT_TRUE(sim.SimGame(g.league, g.game, nullptr)) << c.name;
    EXPECT_FALSE(home->CheckLineup(false)) << c.name;
    EXPECT_EQ(backup->dressed, c.openSpot) << c.name;
    EXPECT_EQ(home->forwardLines != swapped, c.openSpot) << c.name;
    // The repair is made per club, so the away lines stay the same even when the home lineup is
    // filled.
    EXPECT_EQ(g.away.team->forwardLines, awayLines) << c.name;
    EXPECT_EQ(TracePendingBuffer().contains(QStringLiteral("SimGame - Home Lineup Open Spot (Engine Home) - ")),
              c.openSpot)
        << c.name;
    EXPECT_FALSE(TracePendingBuffer().contains(QStringLiteral("Away Lineup Open Spot"))) << c.name;
  }
}

TEST(GameDriver, TheAllStarGameTakesItsTeamsFromTheAllStarList) {
  for (quint16 type : {quint16(CGame::kAllStarGame), quint16(CGame::kRegularSeason)}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CompleteLineups(g);
    CSim& sim = world.Sim();
    // Three all-star teams: index 2 names no club.
    for (const char* name : {"North Stars", "South Stars", "West Stars"}) world.AddAllStarTeam(QLatin1String(name));
    g.game->type = type;
    // Index 2 exists only in the all-star list. The same game must therefore run as an all-star
    // game and be refused as a regular season game, before its set-up.
    g.game->homeTeam = 2;
    g.game->awayTeam = 0;
    Install(sim, 1);

    EXPECT_EQ(sim.SimGame(g.league, g.game, nullptr), type == CGame::kAllStarGame) << type;
    EXPECT_EQ(g_calls.setup, type == CGame::kAllStarGame ? 1 : 0) << type;
  }
}

TEST(GameDriver, StartGamePreparesALiveGameOnly) {
  for (bool refuses : {false, true}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    Install(sim, 1, !refuses);
    sim.CommentaryEnabled = false;  // left as it is
    // Cleared so that the check below proves StartGame filled it in, which it must do even when
    // the set-up refuses.
    sim.Rules = nullptr;

    EXPECT_EQ(sim.StartGame(g.league, g.game, nullptr), !refuses);
    EXPECT_EQ(g_calls.setup, 1);
    // StartGame stops after the set-up; stepping and ending a live game are left to its caller.
    EXPECT_EQ(g_calls.pre + g_calls.play + g_calls.post + g_calls.endGame, 0);
    EXPECT_EQ(sim.Game, g.game);
    EXPECT_EQ(sim.Rules, g.rules);
    EXPECT_FALSE(sim.CommentaryEnabled);
  }
}

namespace {
// Adds up the skater season lines only, so it says nothing about a goalie's games.
int SeasonGames(const CPlayer& player) {
  int games = 0;
  for (const CSkaterStatLine* line : player.skaterSeasonLines) games += line->gamesPlayed;
  return games;
}
int GameLines(const CPlayer& player, const CGame& game) {
  int lines = 0;
  for (const CSkaterGameLine* line : player.skaterGameLines)
    lines += line->gameId == quint16(game.id) && line->league == quint16(game.league);
  // Each comparison adds 0 or 1, so a result of 2 would mean that the same game was entered twice
  // for the player.
  return lines;
}
}  // namespace

// A live game left open in its first period, met by each road that would keep it half-played
// or leave it behind: the engine plays it out once, and it is booked once.
TEST(GameDriver, ALiveGameLeftOpenIsPlayedOutOnceByTheRoadThatMeetsIt) {
  enum class Road { kSaved, kQuickstart, kDaysGames, kOtherGameStarted, kWorldClosed };
  const struct {
    Road road;
    const char* name;
  } cases[] = {{Road::kSaved, "saved and loaded"},
               {Road::kQuickstart, "written as a quick start"},
               {Road::kDaysGames, "the day's games"},
               {Road::kOtherGameStarted, "another game started live"},
               {Road::kWorldClosed, "the world closed unsaved"}};
  for (const auto& c : cases) {
    FixtureWorld world;
    TodaysGamesWorld w = world.BuildTodaysGamesWorld();
    CSim& sim = world.Sim();
    RandSeedValue(7);
    ASSERT_TRUE(sim.StartGame(w.engine.league, w.engine.game, nullptr)) << c.name;
    // This game counted once, at its set-up: his season games and his lines of this game.
    QMap<int, int> seasonGames;
    QMap<int, int> gameLines;
    for (const CPlayer* p : w.engine.game->dressedPlayers) {
      // Goalies are left out because both counts read skater lines.
      if (!p->IsSkater()) continue;
      seasonGames[p->id] = SeasonGames(*p);
      gameLines[p->id] = GameLines(*p, *w.engine.game);
    }
    // At most 80 steps, meant to leave the game inside its first period. The two ASSERTs that
    // follow stop the test if it got further, since no half-played game would be left to meet.
    for (int step = 0; step < 80 && sim.Clock != -1; ++step) {
      sim.PreStep();
      sim.PlayStep();
      if (sim.Clock != -1) sim.PostStep();
    }
    ASSERT_EQ(sim.Period, 0) << c.name;
    ASSERT_TRUE(sim.IsLiveGameOpen()) << c.name;
    // Plain ids are kept because the reload on the saved road builds the world anew. The league
    // and the game are looked up again by these ids after the switch, and the players are matched
    // by id too.
    const int leagueId = w.engine.league->id;
    const int gameId = w.engine.game->id;
    switch (c.road) {
      case Road::kSaved: {
        world.OpenGame();
        QString error;
        ASSERT_TRUE(world.ReloadGame(&error)) << qPrintable(error);
        break;
      }
      case Road::kQuickstart: {
        QTemporaryDir target;
        QString error;
        EXPECT_TRUE(WriteQuickstartFolder(target.filePath(QStringLiteral("live.quick")), QString(),
                                          {QStringLiteral("live"), QStringLiteral("live")}, {}, &error))
            << qPrintable(error);
        break;
      }
      case Road::kDaysGames:
        // The very game that is open is handed in again: it must be played to its end and not set
        // up a second time, which would raise the counts taken above.
        EXPECT_TRUE(sim.SimGame(w.engine.league, w.engine.game, nullptr)) << c.name;
        break;
      case Road::kOtherGameStarted:
        // Starting the second game has to finish the open one first. The second game is then open
        // itself, so this is the one road after which a live game is still expected.
        EXPECT_TRUE(sim.StartGame(w.engine.league, w.today.at(1), nullptr)) << c.name;
        EXPECT_EQ(sim.Game, w.today.at(1)) << c.name;
        break;
      case Road::kWorldClosed:
        sim.ResetWorld();
        EXPECT_FALSE(sim.IsLiveGameOpen());
        EXPECT_FALSE(sim.FinishLiveGame()) << "a game of a closed world is not played";
        EXPECT_FALSE(w.engine.game->played);
        // Continues the loop over the roads, not the switch: the closed world has no finished game
        // for the checks below.
        continue;
    }
    EXPECT_EQ(sim.IsLiveGameOpen(), c.road == Road::kOtherGameStarted) << c.name;
    const CLeague* league = GetLeagueByIndex(leagueId);
    ASSERT_NE(league, nullptr) << c.name;
    const CGame* game = league->GetScheduleGame(gameId);
    ASSERT_NE(game, nullptr) << c.name;
    EXPECT_TRUE(game->played) << c.name;
    // Goals are counted again from the events, away at index 0 and home at index 1, and must match
    // the booked score.
    int goals[2] = {0, 0};
    for (const CGameEvent* event : game->events)
      if (event->kind == 2) ++goals[event->team == game->homeTeam ? 1 : 0];
    EXPECT_EQ(goals[1], game->homeGoals) << c.name;
    EXPECT_EQ(goals[0], game->awayGoals) << c.name;
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
      if (!seasonGames.contains(p->id)) continue;
      // A player who is also in the second game has one more season game from its set-up. The road
      // is tested first, so w.today is not read after a reload has replaced the games.
      const int otherGame = c.road == Road::kOtherGameStarted && w.today.at(1)->HasPlayer(p);
      // The counts were taken after the set-up, so finishing the game must add neither a line nor
      // a season game.
      EXPECT_EQ(GameLines(*p, *game), gameLines.value(p->id)) << c.name << " " << qPrintable(p->GetFullName());
      EXPECT_EQ(SeasonGames(*p), seasonGames.value(p->id) + otherGame) << c.name << " " << qPrintable(p->GetFullName());
    }
  }
}
