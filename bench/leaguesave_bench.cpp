// The league editor's SAVE of league 0 on the shipped world "Majors.quick" as a new game, its
// commissioner lowering the contract maximum by five and raising the salary cap by a million:
// the rules stored, the clubs cut to the limit and their rosters kept up, behind the progress
// dialog. Pinned to one core. Prints the mean time per save and the longest gap between two
// progress steps (each processes pending events); the gap must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/progressgaps.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/league/leagueeditscreen.h"
#include "ui/shell/selection.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

void BM_LeagueSave(benchmark::State& state) {
  PinToOneCore();
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld shipped = BuildShippedWeekWorld(world, 0);
  if (!shipped.error.isEmpty() || !shipped.manager) {
    state.SkipWithError(shipped.error.isEmpty() ? "no manager" : shipped.error.toUtf8().constData());
    return;
  }
  shipped.manager->commissioner = true;
  g_CurrentLeague = static_cast<quint16>(shipped.league->id);
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  auto* screen = new LeagueEditScreen(&window);
  GapMeter gaps;
  QObject::connect(screen, &LeagueEditScreen::OpenProgressBar, [&gaps](int) { gaps.Mark(QStringLiteral("open")); });
  QObject::connect(screen, &LeagueEditScreen::UpdateProgressBar,
                   [&gaps](int, const QString& text) { gaps.Mark(text); });
  QObject::connect(screen, &LeagueEditScreen::CloseProgressBar, [&gaps] { gaps.Mark(QStringLiteral("close")); });
  auto* contracts = screen->findChild<QSpinBox*>(QStringLiteral("_ContractMaximum"));
  auto* cap = screen->findChild<QSpinBox*>(QStringLiteral("_SalaryCap"));
  const double ms = MeanMsPerIteration(state, [&] {
    contracts->setValue(contracts->value() - 5);
    cap->setValue(cap->value() + 1000000);
    gaps.Start();
    screen->saveSlot();
  });
  const CLeagueRules* rules = GetRulesByIndex(shipped.league->rulesIndex);
  std::printf(
      "League save of %s on Majors.quick (%d clubs in the world, contract maximum now %d): %.1f ms per save, "
      "longest gap between progress steps %.1f ms%s (%s)\n",
      qPrintable(shipped.league->name), int(g_TeamList.size()), rules ? int(rules->contractMaximum) : -1, ms,
      gaps.LongestMs(), gaps.LongestMs() < 100.0 ? "" : "  ** over 100 ms **", gaps.Label().c_str());
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_LeagueSave)->Unit(benchmark::kMillisecond)->Iterations(3);
