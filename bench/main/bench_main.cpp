#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "world/records/base/heappages.h"

// Every benchmark runs with its user tree in a temporary folder, never the real home.
int main(int argc, char** argv) {
  RestartWithHugeHeapPages(argv);  // before the first allocation worth keeping
  QTemporaryDir home;
  qputenv("VKR_HOME", home.path().toUtf8());
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
