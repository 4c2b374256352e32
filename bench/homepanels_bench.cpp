// The home screen's seven panels refreshed on a large world: six leagues of 30 teams of 30
// players and 400 staff, the manager's league with a season of 1,230 games, its first game
// played yesterday. Each iteration refreshes all seven (next game, standings, yesterday's scores,
// tasks, news, finances, league points leaders), as a home refresh does.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "fixtures/fixture_world.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {
constexpr int kTeams = 30;

void BM_HomePanelsRefresh(benchmark::State& state) {
  FixtureWorld world;
  world.BuildLargeWorld(6, kTeams, 30, 400);
  CLeague* league = g_LeagueList.first();
  const QDate today = WorldDate();
  for (int round = 0; round < 82; ++round)
    for (int g = 0; g < kTeams / 2; ++g) {
      CGame* game = world.AddScheduleGame(league, today.addDays(round * 2 - 1), (g + round) % kTeams,
                                          (kTeams - 1 - g + round) % kTeams);
      if (round == 0) {
        game->played = true;
        game->homeGoals = 3;
        game->awayGoals = 2;
      }
    }
  CPersonal* manager = world.AddHumanManager(0);
  g_CurrentManager = quint16(manager->id);
  CSettings settings;
  CSettings* saved = g_CSettings;
  g_CSettings = &settings;
  g_ScreenWidth = 1280;

  QWidget home;
  home.resize(1280, 533);
  const short contents[] = {kHomePanelNextGame, 2, 3, 7, 6, 9, 14};
  QList<HomescreenLabel*> panels;
  for (int i = 0; i < 7; ++i) {
    auto* panel = new HomescreenLabel(&home, contents[i], i + 1);
    panel->setGeometry(10 + 180 * i, 10, 300, 250);
    panels << panel;
  }
  for (auto _ : state)
    for (HomescreenLabel* panel : panels) panel->updateContent();
  g_CSettings = saved;
}
BENCHMARK(BM_HomePanelsRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
