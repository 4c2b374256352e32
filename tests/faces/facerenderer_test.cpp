/*
 * Tests starting and stopping the global face renderer: what it loads, what it writes to the
 * trace, and that missing data leaves no renderer behind. Each test opens a FaceDataScope before
 * the start, on the shared generated data or on a copy when files are changed. Results are read
 * from the global pointers and the scope's trace lines. The scope also stops the renderer at the
 * end, so a test need not do it.
 */
#include "faces/facerenderer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "facegen_data.h"
#include "faces/hairstyles.h"
#include "fixtures/fixture_world.h"
#include "support/qt_print.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "world/records/base/settings.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"

TEST(FaceRendererStartup, LoadsTheGeneratedDataAndInstallsItself) {
  FaceDataScope scope(GeneratedFaceDataRoot());
  // Setting 0 ends up as mode 1, as the trace lines below also show; a setting of 3 is kept, as a
  // later test checks.
  g_RenderingModeSetting = 0;
  ASSERT_TRUE(StartFaceRenderer());
  ASSERT_TRUE(g_FaceRenderer);
  EXPECT_EQ(g_PortraitRenderer, g_FaceRenderer);
  EXPECT_EQ(g_FaceRenderer->renderingMode, 1u);
  EXPECT_TRUE(g_FaceRenderer->baseFaceLoaded);
  // Models are addressed by slot number, so every slot must be filled and carry the name at the
  // same place in the table.
  for (int slot = 0; slot < kFaceModelCount; ++slot) {
    ASSERT_TRUE(g_FaceRenderer->models[slot]) << slot;
    EXPECT_EQ(g_FaceRenderer->modelNames[slot], QLatin1String(g_FaceModelTable[slot].name));
  }
  for (const CFaceImage& skin : g_FaceRenderer->skinDetails) EXPECT_FALSE(skin.IsEmpty());
  // Only checked for containing the lines below; other lines may stand between them.
  const QStringList lines = scope.Lines();
  for (const char* line :
       {"Rendering mode setting = 0", "Facegen rendering mode = 1", "Startup - Successfully loaded model lists",
        "Startup - Successfully loaded beards", "Startup - Successfully loaded hairs"})
    EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;

  // A game that is open with face generation on can have portraits.
  FixtureWorld world;
  // Portraits need the open game and the enabled setting along with the running renderer. The flag
  // is global and is put back below for later tests.
  g_GameFolders.gameOpen = true;
  g_WorldState->FaceGenerationEnabled = true;
  EXPECT_TRUE(IsPortraitRendererAvailable());
  g_WorldState->FaceGenerationEnabled = false;
  EXPECT_FALSE(IsPortraitRendererAvailable());
  g_GameFolders.gameOpen = false;

  // Called by hand to see the globals cleared. The scope's destructor calls it again, so a second
  // stop has to be harmless.
  StopFaceRenderer();
  EXPECT_EQ(g_FaceRenderer, nullptr);
  EXPECT_EQ(g_PortraitRenderer, nullptr);
  EXPECT_TRUE(g_HairStyles.isEmpty());
}

TEST(FaceRendererStartup, MissingFoldersAndFilesLeaveNoRenderer) {
  // Each case removes one thing and lists the whole trace expected from the start, in order.
  struct Case {
    const char* what;
    const char* removed;  // below "facegen"; "*" removes the whole folder
    QStringList lines;
  };
  const Case cases[] = {
      {"no facegen",
       "*",
       {QStringLiteral("Could not find /facegen folder! Facegen will be disabled!"), QStringLiteral("path is: %1"),
        QStringLiteral("Startup - Error! myfacegen delete flag was set")}},
      {"no 3d",
       "3d",
       {QStringLiteral("Could not find folder /facegen/3d! Facegen will be disabled"),
        QStringLiteral("Startup - Error! myfacegen delete flag was set")}},
      {"a model's texture", "3d/jaw.png", {QStringLiteral("Startup - Error! Could not load model list")}},
      {"a model's mesh", "3d/tongue.tri", {QStringLiteral("Startup - Error! Could not load model list")}},
      {"the last young skin", "skin/maleyoung19.jpg", {QStringLiteral("Startup - Error! myfacegen init failed")}},
      {"the control set", "3d/si.ctl", {QStringLiteral("Startup - Error! myfacegen init failed")}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    // A new copy for each case, so that only one thing is missing at a time.
    ASSERT_TRUE(CopyFaceData(dir.path()));
    // An entry can be a file or a folder. QFile::remove fails on a folder such as "3d", and the
    // removal of a whole folder then takes over.
    if (QLatin1String(c.removed) == QLatin1String("*"))
      QDir(dir.filePath(QStringLiteral("facegen"))).removeRecursively();
    else if (!QFile::remove(dir.filePath(QStringLiteral("facegen/") + QLatin1String(c.removed))))
      QDir(dir.filePath(QStringLiteral("facegen/") + QLatin1String(c.removed))).removeRecursively();
    // Opened inside the loop: its constructor resets the trace, so each case sees its own lines
    // only.
    FaceDataScope scope(dir.path());
    EXPECT_FALSE(StartFaceRenderer()) << c.what;
    EXPECT_EQ(g_FaceRenderer, nullptr) << c.what;
    EXPECT_EQ(g_PortraitRenderer, nullptr) << c.what;
    QStringList expected = c.lines;
    // The temporary folder's path is known only now, so it is filled into the one line that has a
    // place for it.
    for (QString& line : expected)
      if (line.contains(QLatin1String("%1"))) line = line.arg(QDir(dir.path()).absolutePath());
    QStringList lines = scope.Lines();
    // These two lines come with any start in this mode and are taken out; the rest must match
    // exactly, so an unexpected line fails the case.
    lines.removeAll(QStringLiteral("Rendering mode setting = 0"));
    lines.removeAll(QStringLiteral("Facegen rendering mode = 1"));
    EXPECT_EQ(lines, expected) << c.what;
  }
}

TEST(FaceRendererStartup, TexturesAreFoundByExtensionOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(CopyFaceData(dir.path()));
  const QDir three(dir.filePath(QStringLiteral("facegen/3d")));
  // The picture is read into memory before its file goes, which keeps its size for the JPEG. With
  // the PNG removed, only the .jpg is left to be found.
  QImage grey(three.filePath(QStringLiteral("eyelhi_grey.png")));
  grey.fill(qRgb(1, 2, 3));
  ASSERT_TRUE(grey.save(three.filePath(QStringLiteral("eyelhi_grey.jpg")), "JPG", 100));
  ASSERT_TRUE(QFile::remove(three.filePath(QStringLiteral("eyelhi_grey.png"))));
  FaceDataScope scope(dir.path());
  g_RenderingModeSetting = 3;
  ASSERT_TRUE(StartFaceRenderer());
  // The setting is global, so it goes back to 0 once the renderer has taken its mode from it.
  g_RenderingModeSetting = 0;
  EXPECT_EQ(g_FaceRenderer->renderingMode, 3u);
  const CFaceImage& texture = g_FaceRenderer->models[9]->kit.texture;
  ASSERT_FALSE(texture.IsEmpty());
  // Blue was filled in as 3; JPEG is lossy even at quality 100, so values up to 8 pass.
  EXPECT_LE(texture.pixels[2], 8);  // the JPEG's near-black blue, not the eye picture
}

TEST(FaceRendererStartup, InitFacegenFollowsTheSwitch) {
  FaceDataScope scope(GeneratedFaceDataRoot());
  BaseScreen screen(nullptr);
  // With the switch off no renderer is made, and the trace holds exactly two lines.
  g_FacegenEnabled = false;
  EXPECT_FALSE(screen.init_facegen());
  EXPECT_EQ(g_FaceRenderer, nullptr);
  EXPECT_EQ(scope.Lines(), QStringList({QStringLiteral("Facegen is DISABLED via command line setting"),
                                        QStringLiteral("Startup - Error! myfacegen object creation failed")}));
  // Turned on for the second half, and left on for later tests, since the switch is global.
  g_FacegenEnabled = true;
  EXPECT_TRUE(screen.init_facegen());
  EXPECT_TRUE(g_FaceRenderer);
}
