#pragma once
// What the benchmarks over generated worlds share: their environment switches and the start of a
// run on a world of `teams` clubs.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "sim/sim.h"
#include "world/records/base/random.h"

// The whole number of the environment variable, or `fallback` when it is unset or empty.
inline int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// Builds the world with the shipped plan's generator, turns autosaves off and seeds the draws;
// false (the run skipped with the reason) when the world cannot be built.
inline bool StartScaledWorld(benchmark::State& state, FixtureWorld& world, int teams, ScaledWorld& built) {
  built = BuildScaledWorld(world, teams, 1);
  if (!built.built) {
    state.SkipWithError(qPrintable(built.error));
    return false;
  }
  world.Sim().AutosaveFrequency = 4;
  RandSeedValue(1);
  return true;
}
