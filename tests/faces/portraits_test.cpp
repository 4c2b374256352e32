// Portraits drawn on Mesa's OpenGL under Xvfb (rendering mode 2) into an open game's folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include "facegen_data.h"
#include "faces/facerenderer.h"
#include "faces/facetargets.h"
#include "fixtures/fixture_world.h"
#include "ui/screens/start/startscreen.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/facedata.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {
class Portraits : public ::testing::Test {
 protected:
  void SetUp() override {
    // Leaves r, team and skater null, so each test must start with VKR_RUN_WITH_DISPLAY() before
    // it touches them.
    if (!OpenGlHere()) return;  // the test body runs itself again under a display
    g_RenderingModeSetting = 2;
    // The result is kept and tested only after the mode is set back: an assertion here would leave
    // the function with mode 2 still set.
    started = StartFaceRenderer();
    g_RenderingModeSetting = 0;
    ASSERT_TRUE(started);
    // Closes a widget an earlier test may have left, as the pointer is overwritten next.
    CloseOffScreenRenderingWidget();
    g_OffScreenRenderingWidget = new OffScreenRenderingWidget();
    r = g_FaceRenderer;
    ASSERT_TRUE(r->framebufferTarget && r->framebufferTarget->IsUsable());
    world.OpenGame();
    g_WorldState->FaceGenerationEnabled = true;
    const int league = world.AddLeague(QStringLiteral("L"))->id;
    team = world.AddTeam(league);
    team->name = QStringLiteral("River City");
    team->nickname = QStringLiteral("Hawks");
    team->jerseyColor1 = QColor(20, 160, 40);
    team->helmetColor1 = QColor(200, 10, 10);
    other = world.AddTeam(league);
    other->name = QStringLiteral("Lake");
    other->nickname = QStringLiteral("Owls");
    skater = world.AddPlayer(team->id);
    // Any position but 0 makes him a skater; 0 is the goalie.
    skater->position = 4;
    RandSeedValue(5);
  }
  // Also runs when SetUp() returned early, with neither the renderer nor the widget made here.
  void TearDown() override {
    CloseOffScreenRenderingWidget();
    StopFaceRenderer();
  }
  QString PictureOf(const CPerson* person, bool player) const {
    const QDir* folder = player ? g_GameFolders.playerPics : g_GameFolders.personnelPics;
    return folder->filePath(person->GetPictureFileName(true));
  }

  // Declared before world, so the face data is still in place while the world is destroyed.
  FaceDataScope scope{GeneratedFaceDataRoot()};
  FixtureWorld world;
  bool started = false;
  CFaceRenderer* r = nullptr;
  CTeam* team = nullptr;
  CTeam* other = nullptr;
  CPlayer* skater = nullptr;
};
}  // namespace

TEST_F(Portraits, APortraitIsWrittenOnceAndAgainWhenTheTeamChanges) {
  VKR_RUN_WITH_DISPLAY();
  QImage shown;
  ASSERT_TRUE(skater->LoadPicture(shown, true));
  // rendersDone counts the portraits drawn, which tells a new drawing from a file that was only
  // loaded.
  EXPECT_EQ(r->rendersDone, 1u);
  const QString path = PictureOf(skater, true);
  const QImage picture(path);
  ASSERT_EQ(picture.size(), QSize(170, 154));
  EXPECT_EQ(shown.size(), picture.size());
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(169, 0)), 0);
  const QRgb face = picture.pixel(85, 60);
  EXPECT_EQ(qAlpha(face), 255);
  EXPECT_GT(qRed(face), qBlue(face));  // skin, lit
  EXPECT_EQ(skater->pictureSource, CPerson::kSourceGenerated);
  EXPECT_EQ(skater->photoStatus, CPerson::kPhotoPresent);
  ASSERT_TRUE(skater->faceData);
  EXPECT_FALSE(skater->faceData->homePictureNeedsUpdate);
  EXPECT_EQ(skater->faceData->renderedTeam, team->id);

  // Nothing changed: the file is shown as it is.
  const QDateTime written = QFileInfo(path).lastModified();
  // Lets the clock move on, so that a file written again would show a later time.
  QThread::msleep(20);
  ASSERT_TRUE(skater->LoadPicture(shown, true));
  EXPECT_EQ(r->rendersDone, 1u);
  EXPECT_EQ(QFileInfo(path).lastModified(), written);

  // Only the team is changed and no update mark is set: the portrait is drawn again because
  // renderedTeam no longer matches.
  skater->team = other->id;
  ASSERT_TRUE(skater->LoadPicture(shown, true));
  EXPECT_EQ(r->rendersDone, 2u);
  EXPECT_EQ(skater->faceData->renderedTeam, other->id);

  // A goalie and a staff member, each in his folder.
  CPlayer* goalie = world.AddPlayer(team->id);
  goalie->position = 0;
  // Asking for the name draws the portrait if need be: no LoadPicture() was called for the goalie,
  // yet his file exists on the next line.
  EXPECT_EQ(goalie->GetPortraitFileName(true), goalie->GetPictureFileName(true));
  EXPECT_EQ(QImage(PictureOf(goalie, true)).size(), QSize(170, 154));
  CPersonal* coach = world.AddStaff(1);
  coach->team = team->id;
  QImage staffPicture;
  ASSERT_TRUE(coach->LoadPicture(staffPicture, false));
  EXPECT_TRUE(QFile::exists(PictureOf(coach, false)));
}

TEST_F(Portraits, ATeamsFirstPortraitPaintsItsUniformAndAColourChangeRepaintsTheHelmet) {
  VKR_RUN_WITH_DISPLAY();
  // This call draws the first portrait, and with it the team's jersey and helmet files checked
  // below.
  ASSERT_FALSE(skater->GetPortraitFileName(true).isEmpty());
  const QDir jerseys = *g_GameFolders.jerseyPics, helmets = *g_GameFolders.helmetPics;
  const QImage jersey(jerseys.filePath(team->GetJerseyImageName()));
  ASSERT_FALSE(jersey.isNull());
  EXPECT_EQ(jersey.pixel(100, 500), qRgb(20, 160, 40));  // the body in the jersey's main colour
  // Takes off the four characters of ".png" and adds the ending of the second file: "a.png"
  // becomes "a_d.png".
  const QString map = team->GetJerseyImageName().chopped(4) + QStringLiteral("_d.png");
  EXPECT_TRUE(QFile::exists(jerseys.filePath(map)));
  const QString helmetName = team->GetHelmetImageName(false, false, false);
  EXPECT_EQ(QImage(helmets.filePath(helmetName)).pixel(20, 20), qRgb(200, 10, 10));
  // A number from 1 up shows that the helmet was painted from a decal and not copied from a
  // shipped picture.
  EXPECT_GE(team->GetHelmetTemplateId(false), 1);

  TeamEdits edits = ReadTeamEdits(*team);
  edits.colours[3] = QColor(0, 0, 220);  // helmet main colour
  ASSERT_TRUE(ApplyTeamEdits(team->id, edits));
  // The edit only deletes the helmet file. That makes the portrait outdated, and the next load
  // paints the helmet in the new colour before drawing.
  EXPECT_FALSE(QFile::exists(helmets.filePath(helmetName)));
  EXPECT_TRUE(skater->IsPortraitOutdated());
  QImage shown;
  ASSERT_TRUE(skater->LoadPicture(shown, true));
  EXPECT_EQ(QImage(helmets.filePath(helmetName)).pixel(20, 20), qRgb(0, 0, 220));
  EXPECT_EQ(QImage(helmets.filePath(team->GetHelmetImageName(false, false, true))).pixel(20, 20),
            qRgb(0, 0, 220));                                                // the goalie helmet too
  EXPECT_TRUE(QFile::exists(jerseys.filePath(team->GetJerseyImageName())));  // the jersey kept
}

TEST_F(Portraits, AFailedWriteReturnsNothingAndKeepsTheUpdateMark) {
  VKR_RUN_WITH_DISPLAY();
  // A folder in the picture's place: the picture cannot be written.
  ASSERT_TRUE(QDir(g_GameFolders.playerPics->path()).mkpath(skater->GetPictureFileName(true)));
  EXPECT_EQ(r->RenderPortrait(skater, 0, 0, 0), QString());
  ASSERT_TRUE(skater->faceData);
  // The mark stays set, so a later load tries again.
  EXPECT_TRUE(skater->faceData->homePictureNeedsUpdate);
  EXPECT_NE(skater->photoStatus, CPerson::kPhotoPresent);

  // Without face generation for the game nothing is drawn.
  g_WorldState->FaceGenerationEnabled = false;
  // Read only now, so that the failed attempt above cannot affect the comparison.
  const quint32 done = r->rendersDone;
  // A new player, whose file name is not blocked by the folder made above: the empty answer can
  // come only from the switch.
  EXPECT_EQ(r->RenderPortrait(world.AddPlayer(team->id), 0, 0, 0), QString());
  EXPECT_EQ(r->rendersDone, done);
}
