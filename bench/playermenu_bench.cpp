// Building the player context menu on a large world: 10 leagues of 100 teams with 30 players each
// (30,000 players) and 3,000 staff records. The human manager runs team 0 and scouts himself;
// each iteration rebuilds the menu for one player without showing it: a player of his own team,
// a player of another team of his league, or a player of another league.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fixtures/fixture_world.h"
#include "ui/shell/selection.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
constexpr int kLeagues = 10;
constexpr int kTeamsPerLeague = 100;
constexpr int kPlayersPerTeam = 30;
constexpr int kStaff = 3000;

struct PlayerMenuBenchWorld {
  FixtureWorld world;

  PlayerMenuBenchWorld() {
    world.BuildLargeWorld(kLeagues, kTeamsPerLeague, kPlayersPerTeam, kStaff);
    CTeam* team = g_TeamList.first();
    team->humanControlled = true;
    CPersonal* manager = world.AddHumanManager(team->id);
    manager->role = kRoleGeneralManager;
    manager->GeneratePersonName();
    g_CurrentManager = static_cast<quint16>(manager->id);
    for (int s = 0; s < 4; ++s) {
      CPersonal* scout = world.AddStaff(kRoleScout);
      scout->team = team->id;
      scout->GeneratePersonName();
    }
  }
};

// The first player of team `team`.
qint32 FirstPlayerOf(int team) {
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->team == team) return player->id;
  return -1;
}

void BuildMenuFor(benchmark::State& state, int team) {
  PlayerMenuBenchWorld bench;
  PlayerContextMenu menu(nullptr);
  g_SelectedPlayer = FirstPlayerOf(team);
  int entries = 0;
  for (auto _ : state) {
    if (!menu.Build()) state.SkipWithError("no menu");
    entries = menu.actions().size();
  }
  state.counters["players"] = g_PlayerList.size();
  state.counters["entries"] = entries;
}

void BM_OwnPlayer(benchmark::State& state) { BuildMenuFor(state, 0); }
void BM_LeagueRivalPlayer(benchmark::State& state) { BuildMenuFor(state, 1); }
void BM_OtherLeaguePlayer(benchmark::State& state) { BuildMenuFor(state, kTeamsPerLeague); }
}  // namespace

BENCHMARK(BM_OwnPlayer)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_LeagueRivalPlayer)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OtherLeaguePlayer)->Unit(benchmark::kMillisecond)->Iterations(50);
