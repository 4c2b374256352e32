// The portrait renderer's start-up load (control set, reference face, skin details, twenty models,
// hair and beard styles) from the generated face data, and one face build for a player: a new
// face and a stored one read back.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/benchtiming.h"
#include "faces/facedatawriter.h"
#include "faces/facerenderer.h"
#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/facedata.h"

namespace {
// The face data written once into a folder of its own, made the custom data folder.
const QTemporaryDir& FaceData() {
  static QTemporaryDir dir;
  static const bool written = [] {
    const bool ok = WriteFaceKitData(dir.filePath(QStringLiteral("facegen")), nullptr);
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    g_FolderList[VKR_CUST_DATA] = dir.path();
    return ok;
  }();
  if (!written) fprintf(stderr, "faces_bench: the face data could not be written\n");
  return dir;
}

void BM_StartUpLoad(benchmark::State& state) {
  FaceData();
  const double ms = MeanMsPerIteration(state, [] {
    StartFaceRenderer();
    StopFaceRenderer();
  });
  state.counters["ms"] = ms;
  printf("faces_bench: start-up load %.1f ms\n", ms);
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

void BuildOne(benchmark::State& state, bool stored) {
  FaceData();
  FixtureWorld world;
  CPlayer* player = world.AddPlayer();
  player->faceData = new CFaceData(player->id, -1);
  StartFaceRenderer();
  CFaceRenderer* r = g_FaceRenderer;
  RandSeedValue(1);
  auto build = [&] {
    r->ResetModelFlags();
    r->ResetPersonState();
    r->person = player;
    r->SetEthnicity(player->faceType);
    r->SetAge(static_cast<qint16>(player->GetAge()));
    r->BuildFace(player->faceData->faceAge, false);
    r->StoreFaceData(*r->currentCoords, player->faceData);
  };
  build();
  const double ms = MeanMsPerIteration(state, [&] {
    if (!stored) player->faceData->faceBytes.clear();
    build();
  });
  state.counters["ms"] = ms;
  printf("faces_bench: BuildFace (%s face) %.1f ms\n", stored ? "stored" : "new", ms);
  StopFaceRenderer();
}
void BM_BuildNewFace(benchmark::State& state) { BuildOne(state, false); }
void BM_BuildStoredFace(benchmark::State& state) { BuildOne(state, true); }
BENCHMARK(BM_BuildNewFace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildStoredFace)->Unit(benchmark::kMillisecond);
}  // namespace
