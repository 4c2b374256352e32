// The main of the benchmarks that build widgets: an application of their own, the user tree in a
// temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/window/screengroups.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("VKR_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterScreenGroups();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
