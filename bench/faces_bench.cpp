// The portrait renderer's start-up load (control set, reference face, skin details, twenty models,
// hair and beard styles) from the generated face data, one face build for a player (a new face and
// a stored one read back), and, with a display (run it under xvfb-run), one portrait drawn and
// written and a team's first portrait, which paints its uniform and helmet pictures too.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/benchtiming.h"
#include "faces/facedatawriter.h"
#include "faces/facerenderer.h"
#include "faces/facetargets.h"
#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "ui/screens/start/startscreen.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/facedata.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// The face data written once into a folder of its own, made the custom data folder.
const QTemporaryDir& FaceData() {
  static QTemporaryDir dir;
  static const bool written = [] {
    const bool ok = WriteFaceKitData(dir.filePath(QStringLiteral("facegen")), nullptr);
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    g_FolderList[VKR_CUST_DATA] = dir.path();
    g_FolderList[VKR_USER_DATA] = dir.path();
    g_FolderList[VKR_APP_DATA] = BuildDataDir();  // the shaders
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

// A renderer drawing into a framebuffer on the display, an open game and one player of a team.
struct PortraitRun {
  PortraitRun() {
    FaceData();
    g_RenderingModeSetting = 2;
    StartFaceRenderer();
    g_RenderingModeSetting = 0;
    if (!g_FaceRenderer || QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    g_OffScreenRenderingWidget = new OffScreenRenderingWidget();
    r = g_FaceRenderer;
    if (!r->framebufferTarget || !r->framebufferTarget->IsUsable()) return;
    world.OpenGame();
    g_WorldState->FaceGenerationEnabled = true;
    team = world.AddTeam(world.AddLeague(QStringLiteral("L"))->id);
    team->name = QStringLiteral("River City");
    team->nickname = QStringLiteral("Hawks");
    player = world.AddPlayer(team->id);
    player->position = 4;
    RandSeedValue(1);
    ready = !r->RenderPortrait(player, 0, 0, 0).isEmpty();
  }
  ~PortraitRun() {
    CloseOffScreenRenderingWidget();
    StopFaceRenderer();
  }
  // The team's uniform and helmet pictures and textures gone, as after its colours changed.
  void ForgetTeamUniform() {
    r->DropTeamUniforms(team->id, true, true);
    for (QDir* folder : {g_GameFolders.jerseyPics, g_GameFolders.helmetPics})
      for (const QString& file : folder->entryList(QDir::Files)) folder->remove(file);
  }
  FixtureWorld world;
  CFaceRenderer* r = nullptr;
  CTeam* team = nullptr;
  CPlayer* player = nullptr;
  bool ready = false;
};

void RenderRun(benchmark::State& state, bool firstOfTeam) {
  PortraitRun run;
  if (!run.ready) {
    state.SkipWithError("no OpenGL display: run the bench under xvfb-run");
    return;
  }
  const double ms = MeanMsPerIteration(state, [&] {
    if (firstOfTeam) run.ForgetTeamUniform();
    run.r->RenderPortrait(run.player, 0, 0, 0);
  });
  state.counters["ms"] = ms;
  printf("faces_bench: %s %.1f ms\n", firstOfTeam ? "a team's first portrait (uniform painted)" : "one portrait", ms);
}
void BM_Portrait(benchmark::State& state) { RenderRun(state, false); }
void BM_FirstTeamPortrait(benchmark::State& state) { RenderRun(state, true); }
BENCHMARK(BM_Portrait)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstTeamPortrait)->Unit(benchmark::kMillisecond);
}  // namespace
