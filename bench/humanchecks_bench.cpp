// The checks of the human teams on a large world: six playable leagues of 30 teams of 30 players,
// 400 staff, and four human managers in a game of several managers, each running a club of his
// own league with its lines, captains and a game today. Each iteration is one pass of the day
// advance's checks over their clubs: on a quiet day without payroll limits, or under the leagues'
// caps, which the fixture's salaries exceed, so that the active manager's club stops on the cap
// and the computer repairs the other managers' clubs every pass.
#include <benchmark/benchmark.h>

#include <QString>

#include "fixtures/fixture_world.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kLeagues = 6;
constexpr int kTeams = 30;
constexpr int kManagers = 4;

struct ChecksBenchWorld {
  FixtureWorld world;
  CSettings settings;
  CSettings* savedSettings = g_CSettings;

  explicit ChecksBenchWorld(bool payrollLimits) {
    g_CSettings = &settings;
    world.BuildLargeWorld(kLeagues, kTeams, 30, 400);
    for (CLeague* league : g_LeagueList) league->isPlayable = true;
    g_WorldState->MultipleManagers = true;
    g_HumanManagerList.clear();
    for (int m = 0; m < kManagers; ++m) {
      CTeam* club = g_TeamList.at(m * kTeams);
      CPersonal* manager = world.AddHumanManager(club->id);
      manager->role = 1;
      club->generalManager = manager->id;
      club->humanControlled = true;
      // Ratings by position, so that the computer dresses a full lineup.
      for (CPlayer* player : g_PlayerList)
        if (player->team == club->id) GiveLineupRatings(*player);
      club->KiPrepareNextGame();
      club->KiChooseCaptains(true, false);
      CLeagueRules* rules = GetRulesByIndex(GetLeagueByIndex(club->league)->rulesIndex);
      if (rules && !payrollLimits) rules->salaryCap = rules->salaryFloor = 0;
      // A game today, so that the lineup and captain checks look at the club.
      CLeague* league = GetLeagueByIndex(club->league);
      world.AddScheduleGame(league, WorldDate(), club->id, club->id + 1);
      g_HumanManagerList << manager;
    }
    g_CurrentManager = static_cast<quint16>(g_HumanManagerList.first()->id);
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
  }
  ~ChecksBenchWorld() { g_CSettings = savedSettings; }
};

void RunPasses(benchmark::State& state, bool payrollLimits) {
  ChecksBenchWorld bench(payrollLimits);
  UpperArea bar(nullptr);
  QString shown;  // the last message of a pass, as the label
  QObject::connect(&bar, &UpperArea::openMessageDialog,
                   [&shown](QString title, QString text, QString, QString, QString) { shown = title + ": " + text; });
  int notices = 0;
  for (auto _ : state) {
    bool stop = false;
    bool notice = false;
    bar.CheckHumanTeams(stop, notice);
    if (notice) ++notices;
  }
  state.SetLabel(shown.toStdString());
  state.counters["notices"] = benchmark::Counter(notices, benchmark::Counter::kAvgIterations);
}

void BM_HumanChecksQuietDay(benchmark::State& state) { RunPasses(state, false); }
BENCHMARK(BM_HumanChecksQuietDay)->Unit(benchmark::kMillisecond);

void BM_HumanChecksOverTheCap(benchmark::State& state) { RunPasses(state, true); }
BENCHMARK(BM_HumanChecksOverTheCap)->Unit(benchmark::kMillisecond);
}  // namespace
