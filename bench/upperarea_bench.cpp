// The top bar's refreshes on a large world: six leagues of 30 teams of 30 players, 400 staff, the
// manager's league with a full season of 1,230 games and a playoff tournament of 105 games. Each
// iteration refreshes the calendar strip alone, or fills the bar for a team or a player, which
// ends with the same refresh.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fixtures/fixture_world.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kTeams = 30;

struct TopBarBenchWorld {
  FixtureWorld world;
  CSettings settings;
  CSettings* savedSettings = g_CSettings;

  TopBarBenchWorld() {
    world.BuildLargeWorld(6, kTeams, 30, 400);
    CLeague* league = g_LeagueList.first();
    // 82 games a team: 82 rounds of 15 games from 1 October on, a few rounds a day.
    const QDate start(2014, 10, 1);
    for (int round = 0; round < 82; ++round)
      for (int g = 0; g < kTeams / 2; ++g) {
        const int home = (g + round) % kTeams;
        const int away = (kTeams - 1 - g + round) % kTeams;
        world.AddScheduleGame(league, start.addDays(round * 2), home, away);
      }
    CTournament* playoffs = world.AddTournament();
    playoffs->leagueId = league->id;
    for (int g = 0; g < 105; ++g) playoffs->AddGame(QDate(2015, 4, 10).addDays(g / 4), g % 16, (g + 1) % 16, -1);
    CPersonal* manager = world.AddHumanManager(0);
    g_CurrentManager = quint16(manager->id);
    manager->unreadMessages = 3;
    g_WorldState->GameStarted = true;
    settings.style_upper_area_menu_button =
        QStringLiteral("QPushButton { background: [BGCOLOR]; color: [TEXTCOLOR]; }");
    settings.style_upper_area_menu_quick = QStringLiteral("QLabel { background: [BGCOLOR]; }");
    settings.style_finish_today_button = QStringLiteral("QPushButton { background: [BGCOLOR]; color: [TEXTCOLOR]; }");
    settings.style_table_header_normal = QStringLiteral("QPushButton { background: #333333; }");
    g_CSettings = &settings;
    g_SelectedTeam = 0;
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
  }
  ~TopBarBenchWorld() { g_CSettings = savedSettings; }
};

void BM_TopBarRefresh(benchmark::State& state) {
  TopBarBenchWorld bench;
  UpperArea bar(nullptr);
  bar.show();
  for (auto _ : state) {
    bar.UpdateUpperArea();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TopBarRefresh)->Unit(benchmark::kMillisecond);

void BM_TopBarTeamInfo(benchmark::State& state) {
  TopBarBenchWorld bench;
  UpperArea bar(nullptr);
  bar.show();
  int team = 0;
  for (auto _ : state) {
    bar.UpdateUpperAreaInfo(-1, -1, team, -1, -1);
    QApplication::processEvents();
    team = (team + 7) % g_TeamList.size();
  }
}
BENCHMARK(BM_TopBarTeamInfo)->Unit(benchmark::kMillisecond);

void BM_TopBarPlayerInfo(benchmark::State& state) {
  TopBarBenchWorld bench;
  UpperArea bar(nullptr);
  bar.show();
  int player = 0;
  for (auto _ : state) {
    bar.UpdateUpperAreaInfo(-1, -1, -1, player, -1);
    QApplication::processEvents();
    player = (player + 97) % g_PlayerList.size();
  }
}
BENCHMARK(BM_TopBarPlayerInfo)->Unit(benchmark::kMillisecond);
}  // namespace
