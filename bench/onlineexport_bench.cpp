// The online league's exports of the played shipped season, pinned to one core: the web pages
// (standings and schedule per playable league, a roster page per team, a profile page per
// player) with the longest wait between two progress updates, where the dialog lets the event
// loop turn; and the ten CSV files. Prints the page count, the time and the longest gap (aim:
// under 100 ms), and the CSV files' time and size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/progressgaps.h"
#include "bench/shippedclubbench.h"
#include "online/csvexport.h"
#include "online/htmlexport.h"

namespace {
// Files below `folder` and their bytes.
QPair<int, qint64> CountFiles(const QString& folder) {
  QPair<int, qint64> count{0, 0};
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    ++count.first;
    count.second += it.fileInfo().size();
  }
  return count;
}

void BM_HtmlExport(benchmark::State& state) {
  PinToOneCore();
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state)) return;
  QTemporaryDir folder;
  const QDir html(folder.filePath(QStringLiteral("html")));
  GapMeter gaps;
  const FictionalProgress meter = gaps.Progress();
  FictionalProgress progress = meter;
  progress.update = [&meter](int value, const QString& text) {
    meter.Update(value, text);
    QCoreApplication::processEvents();
  };
  const double ms = MeanMsPerIteration(state, [&] {
    gaps.Start();
    WriteOnlineLeaguePages(html, progress);
    gaps.Mark();
  });
  const auto files = CountFiles(html.path());
  std::printf(
      "HTML export of the shipped season: %d pages (%.1f MB) in %.2f s, longest gap between progress "
      "updates %.1f ms (%s)%s\n",
      files.first, files.second / 1e6, ms / 1000.0, gaps.LongestMs(), gaps.Label().c_str(),
      gaps.LongestMs() < 100.0 ? "" : "  ** over 100 ms **");
}

void BM_CsvExport(benchmark::State& state) {
  PinToOneCore();
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state)) return;
  QTemporaryDir folder;
  const QDir csv(folder.path());
  qint64 longestNs = 0;
  QElapsedTimer one;
  const double ms = MeanMsPerIteration(state, [&] {
    for (auto writer :
         {WritePlayerBioCsv, WritePlayerRatingsCsv, WriteSkaterStatsCsv, WriteGoalieStatsCsv, WritePlayerInjuriesCsv,
          WritePersonnelCsv, WriteTeamsCsv, WriteLeaguesCsv, WriteSchedulesCsv, WriteInjuryTypesCsv}) {
      one.start();
      writer(csv);
      longestNs = std::max(longestNs, one.nsecsElapsed());
    }
  });
  const auto files = CountFiles(csv.path());
  std::printf("CSV export of the shipped season: %d files (%.1f MB) in %.1f ms, longest file %.1f ms\n", files.first,
              files.second / 1e6, ms, longestNs / 1e6);
}
}  // namespace

BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(5);
