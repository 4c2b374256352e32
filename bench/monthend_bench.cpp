// Pieces of a month end on a saved world: VKR_MONTHBENCH_LOAD=<dir> names a snapshot saved by
// day_bench (the game "bench" in that saved-games folder), loaded once; without it the benchmarks
// are skipped. The snapshot is only read.
// - BM_OpenOfferBuild: the open-offer index's build from the whole player list, as the first
//   lookup of a day after a load makes it.
// - BM_MonthDevelopment: the month's development of every club's players, club by club.
// - BM_MonthTraining: the month's training of every club as the team pass gives it: the focus of a
//   computer-trained club of a played league, the multipliers and the development of its players.
// - BM_MonthShortfall: every club player's games-played shortfall of the month (the development's
//   walk of his recent lines), with the month-end tables open.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QList>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/calendar/development.h"
#include "support/test_paths.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/players/developmentgames.h"
#include "world/players/monthlines.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/openofferindex.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

// The loaded world, closed with the application: left to the end of the program it would close
// after the indexes its teardown empties (statics made during the load, so destroyed before it).
std::unique_ptr<FixtureWorld> world;

void CloseLoadedWorld() { world.reset(); }

FixtureWorld* LoadedWorld(benchmark::State& state) {
  static bool tried = false;
  if (!tried) {
    tried = true;
    const QString dir = QString::fromLocal8Bit(qgetenv("VKR_MONTHBENCH_LOAD"));
    if (!dir.isEmpty()) {
      world = std::make_unique<FixtureWorld>();
      qAddPostRoutine(CloseLoadedWorld);
      g_FolderList[VKR_APP_DATA] = BuildDataDir();
      g_FolderList[VKR_SAVEDGAMES] = QDir(dir).absolutePath();
      DATABASE* game = world->OpenGame(QStringLiteral("bench"));
      QString error;
      if (!game->LoadGame(&error)) {
        state.SkipWithError(qPrintable(error));
        world.reset();
        return nullptr;
      }
      g_Database = nullptr;
    }
  }
  if (!world) state.SkipWithError("set VKR_MONTHBENCH_LOAD to a snapshot folder");
  return world.get();
}

void BM_OpenOfferBuild(benchmark::State& state) {
  if (!LoadedWorld(state)) return;
  const CPlayer* first = nullptr;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && (first = player)) break;
  for (auto _ : state) {
    state.PauseTiming();
    DropOpenOfferIndex();
    state.ResumeTiming();
    {
      const OpenOfferIndexScope scope;
      benchmark::DoNotOptimize(MayHoldOpenOffer(first));
      state.PauseTiming();  // the scope's end files what was built
    }
    state.ResumeTiming();
  }
  DropOpenOfferIndex();
  state.counters["players"] = g_PlayerList.size();
  qint64 contracts = 0, offers = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player) {
      contracts += player->contracts.size();
      for (const CContract& c : player->contracts) offers += c.status == CContract::kOpenOffer;
    }
  state.counters["contracts"] = static_cast<double>(contracts);
  state.counters["offers"] = static_cast<double>(offers);
}
BENCHMARK(BM_OpenOfferBuild)->Unit(benchmark::kMillisecond);

void BM_MonthShortfall(benchmark::State& state) {
  if (!LoadedWorld(state)) return;
  const DevelopmentGamesScope games;
  const MonthLinesScope monthLines(MonthLinesScope::Keep::kReviewedLeagues);
  qint64 sum = 0;
  for (auto _ : state)
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player && !player->retired && player->team >= 0) sum += player->GetGamesPlayedShortfall();
  benchmark::DoNotOptimize(sum);
  qint64 skaters = 0, lines = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->retired && player->team >= 0 && player->IsSkater()) {
      ++skaters;
      lines += player->skaterGameLines.size();
    }
  state.counters["skaters"] = static_cast<double>(skaters);
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["linebytes"] = sizeof(CSkaterGameLine);
}
BENCHMARK(BM_MonthShortfall)->Unit(benchmark::kMillisecond);

// The month's development of every club's players, club by club (the ratings move on at each
// iteration; the draws go on from the snapshot's).
void BM_MonthDevelopment(benchmark::State& state) {
  if (!LoadedWorld(state)) return;
  QHash<qint32, QList<CPlayer*>> byTeam;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->retired && player->team >= 0) byTeam[player->team].append(player);
  const DevelopmentGamesScope games;
  const MonthLinesScope monthLines(MonthLinesScope::Keep::kReviewedLeagues);
  for (auto _ : state)
    for (CTeam* team : qAsConst(g_TeamList))
      if (team && byTeam.contains(team->id)) DevelopPlayersByTemplate(byTeam.value(team->id), team);
}
BENCHMARK(BM_MonthDevelopment)->Unit(benchmark::kMillisecond);

// The month's training of every club (the team pass's order and lists; the focus, ratings and
// draws move on at each iteration).
void BM_MonthTraining(benchmark::State& state) {
  if (!LoadedWorld(state)) return;
  QHash<qint32, QList<CPlayer*>> byTeam;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->team >= 0) byTeam[player->team].append(player);
  QHash<qint32, QList<CPlayer*>> trained;
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isPlayable) {
      trained[team->id] = byTeam.value(team->id);
      continue;
    }
    QList<CPlayer*>& players = trained[team->id];
    QList<const QList<CPlayer*>*> rosters{&team->franchiseRoster};
    for (const CTeam* parent : team->GetParentTeams())
      if (parent) rosters.append(&parent->franchiseRoster);
    for (const QList<CPlayer*>* roster : rosters)
      for (CPlayer* player : *roster)
        if (player && player->team == team->id && !players.contains(player)) players.append(player);
  }
  // The team pass's scopes: the clubs' staff from one index, the farm links kept.
  const StaffIndexScope teamStaff;
  const LeagueTeamsScope farmTeams;
  const DevelopmentGamesScope games;
  const MonthLinesScope monthLines(MonthLinesScope::Keep::kReviewedLeagues);
  for (auto _ : state)
    for (CTeam* team : qAsConst(g_TeamList)) {
      if (!team || !team->active) continue;
      const CLeague* league = GetLeagueByIndex(team->league);
      if (league && league->isPlayable && team->IsAreaHandledByAi(kTrainingArea)) team->KiSetMonthlyTrainingFocus();
      const QList<CPlayer*> players = trained.value(team->id);
      team->UpdateTrainingMultipliers(players);
      DevelopPlayersByTemplate(players, team);
    }
}
BENCHMARK(BM_MonthTraining)->Unit(benchmark::kMillisecond);

}  // namespace
