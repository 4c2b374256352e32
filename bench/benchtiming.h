#pragma once
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

// Runs `work` once per benchmark iteration and returns its mean wall time in milliseconds; work
// done around the loop is not timed.
template <typename Work>
double MeanMsPerIteration(benchmark::State& state, Work&& work) {
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 calls = 0;
  for (auto _ : state) {
    clock.start();
    work();
    total += clock.nsecsElapsed();
    ++calls;
  }
  return calls ? total / 1e6 / double(calls) : 0.0;
}
