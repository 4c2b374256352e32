// The TEAM + LEAGUE popup on a large world: six leagues of 30 teams of 30 players and 400 staff,
// the manager's team with three farm teams. Each iteration builds the popup (its children, both
// picker menus and every enabled state), or refreshes an open one.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fixtures/fixture_world.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/teamleaguemenu.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

struct PopupBenchWorld {
  FixtureWorld world;
  CSettings settings;
  CSettings* savedSettings = g_CSettings;

  PopupBenchWorld() {
    world.BuildLargeWorld(6, 30, 30, 400);
    CPersonal* manager = world.AddHumanManager(0);
    g_CurrentManager = quint16(manager->id);
    for (int farm = 0; farm < 3; ++farm) g_TeamList.at(30 * (farm + 1))->parentTeams[0] = 0;
    settings.team_colors = true;
    settings.style_upper_area_menu = QStringLiteral("QWidget { background: [BGCOLOR]; color: [TEXTCOLOR]; }");
    settings.style_table_header_normal = QStringLiteral("QWidget { background: #333333; }");
    g_CSettings = &settings;
    g_CurrentLeague = 0;
    g_SelectedTeam = 0;
    g_ScreenWidth = 1280;
  }
  ~PopupBenchWorld() {
    g_CSettings = savedSettings;
    ResetSelection();
  }
};

void BM_TeamLeagueMenuBuild(benchmark::State& state) {
  PopupBenchWorld bench;
  for (auto _ : state) {
    TeamLeagueMenu menu(nullptr);
    benchmark::DoNotOptimize(menu.teamList.size());
  }
}
BENCHMARK(BM_TeamLeagueMenuBuild)->Unit(benchmark::kMillisecond);

void BM_TeamLeagueMenuRefresh(benchmark::State& state) {
  PopupBenchWorld bench;
  TeamLeagueMenu menu(nullptr);
  menu.show();
  for (auto _ : state) {
    menu.updateDialog();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TeamLeagueMenuRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
