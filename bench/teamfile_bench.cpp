// An online league's team file on the played season of the shipped world (pinned to one
// core): the first club of league 0, run by a human manager, writes its file (its players marked
// changed, as after a day of roster work), and the copy of a second human-run club imports it: the
// whole file read into scratch records, checked and applied. Prints the file's size and the mean
// time of each.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "online/teamfile.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

struct OnlineSeason {
  FixtureWorld world;
  ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  CTeam* writer = nullptr;
  CTeam* importer = nullptr;
  CPersonal* manager = nullptr;

  bool Ready(benchmark::State& state) {
    if (!season.error.isEmpty()) {
      state.SkipWithError(season.error.toUtf8().constData());
      return false;
    }
    writer = FirstLeagueClub(season.league);
    importer = FirstLeagueClub(season.league, [this](const CTeam& t) { return &t != writer; });
    if (!writer || !importer) {
      state.SkipWithError("league 0 has fewer than two clubs");
      return false;
    }
    g_WorldState->MultipleManagers = true;
    for (CTeam* team : {writer, importer}) {
      CPersonal* gm = world.AddHumanManager(team->id);
      team->generalManager = gm->id;
      team->humanControlled = true;
      if (team == writer) manager = gm;
    }
    return true;
  }
  void MarkWritersPlayers() const {
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player) player->changed = player->franchiseTeamId == writer->id ? 1 : 0;
  }
  QByteArray Write() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    WriteTeamFile(out, *writer, *manager);
    return bytes;
  }
};

void BM_TeamFileWriteAndImport(benchmark::State& state) {
  PinToOneCore();
  OnlineSeason online;
  if (!online.Ready(state)) return;
  online.MarkWritersPlayers();
  QByteArray bytes;
  const double writeMs = MeanMsPerIteration(state, [&] { bytes = online.Write(); });
  QElapsedTimer clock;
  const int imports = 20;
  int imported = 0;
  clock.start();
  for (int i = 0; i < imports; ++i) {
    const TeamFileOutcome outcome = ImportTeamFileBytes(bytes, online.importer->id, CurrentTeamFileStamp());
    if (outcome.verdict == TeamFileVerdict::Imported) ++imported;
  }
  const double importMs = clock.nsecsElapsed() / 1e6 / imports;
  std::printf(
      "Team file of %s (%d players in the world): %lld bytes, write %.3f ms, import %.3f ms (%d of %d imported)\n",
      qPrintable(online.writer->GetFullName(-1)), int(g_PlayerList.size()), static_cast<long long>(bytes.size()),
      writeMs, importMs, imported, imports);
}

}  // namespace

BENCHMARK(BM_TeamFileWriteAndImport)->Unit(benchmark::kMillisecond)->Iterations(20);
