// The trade offer screen on the shipped world "Majors.quick" as a new game, seen from the human
// manager's club: a new offer to the first partner, the partner's players listed, one refresh
// (offer tables, answer box with the scout's appraisal, the player table) timed, pinned to one
// core. Prints the mean time per refresh; it must stay under 100 ms. The window is not shown.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/transactions/tradeofferscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "world/gm/tradeoffer.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void BM_TradeOfferRefresh(benchmark::State& state) {
  PinToOneCore();
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld shipped = BuildShippedWeekWorld(world, 0);
  if (!shipped.error.isEmpty()) {
    state.SkipWithError(shipped.error.toUtf8().constData());
    return;
  }
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) {
    state.SkipWithError("no manager");
    return;
  }
  g_SelectedTeam = manager->team;
  g_SelectedTradeOffer = -1;
  UseBenchScreenArea(633);
  QWidget window;
  window.resize(1280, 633);
  auto* screen = new TradeOfferScreen(&window);
  screen->TableContentSlot(screen->contentCombo->count() / 2);  // the partner's players
  const int listed = screen->playerTable->topLevelItemCount();
  if (listed == 0) state.SkipWithError("no partner players listed");
  const double ms = MeanMsPerIteration(state, [&] { screen->updateScreen(); });
  std::printf("Trade offer screen on Majors.quick (%d partner players listed): %.2f ms per refresh%s\n", listed, ms,
              ms < 100.0 ? "" : "  ** over 100 ms **");
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_TradeOfferRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);
