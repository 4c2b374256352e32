// Sorting and filling the staff table with 1,000 scouts: the scouting layout (kind 1, a flag label
// per row) by EV. POTENTIAL, whose keys are rating words built on every comparison, and the
// assignment layout (kind 5) by CURRENT JOB, whose keys are assignment texts. Each iteration starts
// from the same shuffled list; the pending layout and paint of the shown table count too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <random>

#include "fixtures/fixture_world.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
struct StaffBenchWorld {
  FixtureWorld world;
  QList<CPersonal*> staff;

  StaffBenchWorld() {
    world.SetWorldDate(QDate(2015, 11, 20));
    const Geography g = world.BuildGeography();
    std::mt19937 draw(11);
    for (int i = 0; i < 1000; ++i) {
      CPersonal* s = world.AddStaff(4);
      s->firstName = AddFirstName(QStringLiteral("Scout"));
      s->lastName = AddLastName(QStringLiteral("Name%1").arg(draw() % 5000));
      s->birthDate = QDate(1950 + int(draw() % 40), 1 + int(draw() % 12), 1);
      s->nationality = quint16(draw() % g_NationList.size());
      s->homeRegion = g.regions.nordic->id;
      s->scoutAbilities = quint16(1 + draw() % 20);
      s->scoutPotential = quint16(1 + draw() % 20);
      if (i % 3) {
        ScoutJobCriteria job;
        job.lengthDays = 7 * int(1 + draw() % 10);
        if (i % 3 == 1) job.region = 0;
        s->SetScoutingAssignment(job);
      }
      staff << s;
    }
    std::shuffle(staff.begin(), staff.end(), draw);
    g_SelectedTeam = -1;
    g_ScreenWidth = 1280;
  }
};

void SortAndFill(benchmark::State& state, int kind, int column) {
  StaffBenchWorld bench;
  PersonnelTable table(nullptr);
  table.setHeader(new Header(&table));
  table.EnableHeaderSorting();
  table.resize(1260, 700);
  table.show();
  table.tableKind = kind;
  g_TableIdColumn = quint16(table.IdColumn());
  for (auto _ : state) {
    state.PauseTiming();
    table.staff = bench.staff;
    table.header()->setSortIndicator(column, Qt::AscendingOrder);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    table.customSortByColumn(column);
    QCoreApplication::processEvents();
  }
  state.counters["staff"] = bench.staff.size();
  state.counters["rows"] = table.topLevelItemCount();
}

void BM_ScoutingLayoutByPotential(benchmark::State& state) { SortAndFill(state, 1, 6); }
void BM_AssignmentLayoutByJob(benchmark::State& state) { SortAndFill(state, 5, 4); }
}  // namespace

BENCHMARK(BM_ScoutingLayoutByPotential)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AssignmentLayoutByJob)->Unit(benchmark::kMillisecond)->Iterations(10);
