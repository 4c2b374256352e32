// How long every screen of the catalogue takes to open on the shipped world a week into its second
// season (a season, its playoffs, draft and turn played), in a shown 1280 x 768 shell with its top
// bar under the built skin, a human manager on the first club of league 0: from the screen
// manager's open slot to the screen being current with the posted events processed and the window
// painted once. Each screen opens kOpens times from the home screen (the roster for the home screen
// itself; the game-day screens from a live game screen, as the program opens them; the
// commissioner's screens with the manager made commissioner for the open); the time holds the close
// of the screen it replaces. Prints the slowest ten by median, with the first open beside it, and
// how many screens take over 200 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kOpens = 3;
constexpr double kLimitMs = 200.0;
constexpr int kSlowest = 10;
// Turns of the event loop after an open that wait for the window's first paint.
constexpr int kPaintTurns = 10;

// Counts the paint events of one window.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() == m_window) ++paints;
    }
    return false;
  }

 private:
  QWidget* m_window;
};

struct Opening {
  const ScreenCatalogueRow* row = nullptr;
  std::vector<double> ms;
  bool opened = true;  // current after every open
  double Median() const {
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    return n == 0 ? 0.0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
};

void Settle() {
  RunDeferredDeletes();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  RunDeferredDeletes();
}

bool CommissionerOnly(ScreenId id) {
  return id == ScreenId::kTeamEdit || id == ScreenId::kLeagueSettings || id == ScreenId::kPlayerEdit ||
         id == ScreenId::kLeagueEdit;
}

// The screen the row's open starts from, current and painted.
void OpenBaseline(ShellHarness& shell, const ScreenCatalogueRow& row) {
  if (row.overLiveGame) {
    shell.manager->openGameScreen();
  } else if (row.id == ScreenId::kHome) {
    shell.manager->openRosterScreen(false, 0);
  } else {
    shell.manager->openHomeScreen(false);
  }
  Settle();
}

// One timed open of the row's screen; false when it did not become current.
bool TimedOpen(ShellHarness& shell, const ScreenCatalogueRow& row, double* ms) {
  OpenBaseline(shell, row);
  CPersonal* commissioner = CommissionerOnly(row.id) ? GetCurrentHumanManager() : nullptr;
  if (commissioner) commissioner->commissioner = true;
  PaintCounter painted(shell.manager);
  QElapsedTimer clock;
  clock.start();
  row.open(*shell.manager, false);
  RunDeferredDeletes();
  for (int turn = 0; turn < kPaintTurns && (turn == 0 || painted.paints == 0); ++turn)
    QCoreApplication::processEvents();
  *ms = clock.nsecsElapsed() / 1e6;
  if (commissioner) commissioner->commissioner = false;
  const bool current = row.id == ScreenId::kGame ? shell.manager->gameScreen && !shell.manager->gameScreen->isHidden()
                                                 : shell.CurrentId() == row.id;
  if (shell.manager->gameScreen) shell.manager->closeGameScreen();
  if (row.id == ScreenId::kCredits) shell.EnterGame();  // the credits lead to the start page only
  while (!shell.manager->OpenDialogs().isEmpty()) {
    shell.manager->closeDialog();
    RunDeferredDeletes();
  }
  Settle();
  return current && painted.paints > 0;
}

void BM_EveryScreenOpens(benchmark::State& state) {
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWeekWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return;
  }
  CTeam* club = FirstLeagueClub(season.league);
  if (!club) {
    state.SkipWithError("league 0 has no club");
    return;
  }
  CPersonal* manager = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  if (!MoveHumanManagerToTeam(*manager, club)) {
    state.SkipWithError("the manager did not take the club over");
    return;
  }
  BuiltSkin skin;
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  settings.settings.team_colors = true;

  std::vector<Opening> openings;
  for (auto _ : state) {
    openings.clear();
    g_CurrentManager = quint16(manager->GetId());
    g_CurrentLeague = quint16(season.league->id);
    ShellHarness shell(1280, 768);
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = quint16(manager->GetId());
    g_CurrentLeague = quint16(season.league->id);
    g_SelectedTeam = club->id;
    Settle();
    for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
      Opening opening;
      opening.row = row;
      for (int i = 0; i < kOpens; ++i) {
        double ms = 0;
        opening.opened = TimedOpen(shell, *row, &ms) && opening.opened;
        opening.ms.push_back(ms);
      }
      openings.push_back(opening);
    }
  }

  std::vector<const Opening*> slowest;
  for (const Opening& opening : openings) slowest.push_back(&opening);
  std::sort(slowest.begin(), slowest.end(),
            [](const Opening* a, const Opening* b) { return a->Median() > b->Median(); });
  const int over = int(std::count_if(slowest.begin(), slowest.end(),
                                     [](const Opening* opening) { return opening->Median() > kLimitMs; }));
  std::printf(
      "Screen opens a week into the shipped world's second season (%d players, %d clubs), %d opens each, %s of %s:\n",
      int(g_PlayerList.size()), int(g_TeamList.size()), kOpens, qPrintable(manager->GetFullName()),
      qPrintable(club->GetFullName()));
  std::printf("  %-34s %4s %10s %10s %10s\n", "screen", "id", "median ms", "first ms", "max ms");
  for (int i = 0; i < int(slowest.size()) && i < kSlowest; ++i) {
    const Opening& opening = *slowest[i];
    std::printf("  %-34s %4d %10.1f %10.1f %10.1f%s\n", opening.row->className, int(opening.row->id), opening.Median(),
                opening.ms.front(), *std::max_element(opening.ms.begin(), opening.ms.end()),
                opening.opened ? "" : "  (not current)");
  }
  std::printf("  %d of %d screens over %.0f ms (median)\n", over, int(openings.size()), kLimitMs);
  for (const Opening& opening : openings)
    if (!opening.opened)
      std::printf("  %s (id %d) was not current after its open\n", opening.row->className, int(opening.row->id));
  if (!slowest.empty()) state.counters["slowest_median_ms"] = slowest.front()->Median();
  state.counters["screens"] = double(openings.size());
  state.counters["over_200ms"] = double(over);
}

}  // namespace

BENCHMARK(BM_EveryScreenOpens)->Unit(benchmark::kMillisecond)->Iterations(1);
