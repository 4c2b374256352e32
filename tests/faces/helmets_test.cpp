/*
 * Checks how a team's helmet picture is found or painted, and how the decals and the colour mask
 * behind it work. BuildHelmetImage() can take a season picture, the picture already in the game
 * folder, a shipped nickname picture or the home side's shipped one, and otherwise paints a decal
 * in the team's colours. For a team it returns true when a picture was loaded and false when it
 * was painted or could not be made. The team keeps a template number and a picture path for each
 * side, and these steer the next call. The tests change the uniforms folder and the game folder
 * between calls to bring about each case.
 */
#include "faces/helmets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "facegen_data.h"
#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "fixtures/fixture_world.h"
#include "world/records/base/random.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
QImage Filled(QRgb colour) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

QRgb PixelOf(const CFaceImage& image, int x, int y) {
  const quint8* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  return qRgba(p[0], p[1], p[2], p[3]);
}

// The face data in a folder of the test's own (its uniforms may change), a renderer, an open
// game and the River City Hawks with a red and blue helmet.
class HelmetPictures : public ::testing::Test {
 protected:
  // The order matters: the scope needs the copied folder, the renderer loads its decals through
  // the scope, and the team can be added only to an open world.
  void SetUp() override {
    ASSERT_TRUE(CopyFaceData(root.path()));
    scope = std::make_unique<FaceDataScope>(root.path());
    ASSERT_TRUE(StartFaceRenderer());
    r = g_FaceRenderer;
    ASSERT_EQ(g_HelmetDecals.size(), 3);
    world.OpenGame();
    team = world.AddTeam(world.AddLeague(QStringLiteral("L"))->id);
    // Name and nickname also form the names of shipped pictures, in lower case with underscores:
    // helmet_hawks.png and helmet_river_city_hawks_<season>.png.
    team->name = QStringLiteral("River City");
    team->nickname = QStringLiteral("Hawks");
    team->helmetColor1 = QColor(200, 10, 10);
    team->helmetColor2 = QColor(10, 10, 200);
  }
  // Needs the game's folders to be set, as helmetPics is used without a null test.
  QString HelmetFile(bool away) const {
    return g_GameFolders.helmetPics->filePath(team->GetHelmetImageName(false, away, false));
  }

  QTemporaryDir root;
  // Held by pointer because it can be made only once SetUp() has filled the folder.
  std::unique_ptr<FaceDataScope> scope;
  FixtureWorld world;
  CFaceRenderer* r = nullptr;
  CTeam* team = nullptr;
};
}  // namespace

// A channel counts only above 250, and the first that does picks the colour for the whole pixel.
// In (200, 251, 255) red is too low, so green decides and blue is not looked at.
TEST(HelmetMask, ChannelsAreTestedRedFirstAndAlphaStays) {
  const struct {
    QRgb in, out;
  } cases[] = {{qRgba(255, 255, 0, 255), qRgba(1, 2, 3, 255)},  // red wins over green
               {qRgba(200, 251, 255, 40), qRgba(4, 5, 6, 40)},  // then green, alpha kept
               {qRgba(0, 0, 251, 255), qRgba(7, 8, 9, 255)},
               {qRgba(250, 250, 250, 255), qRgba(250, 250, 250, 255)}};  // at 250 nothing
  for (const auto& c : cases) {
    CFaceImage image;
    image.Resize(1, 1);
    image.pixels = {quint8(qRed(c.in)), quint8(qGreen(c.in)), quint8(qBlue(c.in)), quint8(qAlpha(c.in))};
    ApplyTeamColorMask(&image, QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9));
    EXPECT_EQ(PixelOf(image, 0, 0), c.out) << std::hex << c.in;
  }
}

TEST_F(HelmetPictures, DecalsAreTakenByTheirPrefixNumberAndName) {
  QTemporaryDir uniforms;
  // The first two are taken, whatever the case of their letters. The third has no name after its
  // number and the fourth has the number 0, so both are left out.
  for (const char* name : {"helmet_default_2_Stripes.png", "Helmet_Default_5_Plain.png", "helmet_default_2.png",
                           "helmet_default_0_Zero.png"})
    ASSERT_TRUE(Filled(qRgb(255, 0, 0)).save(uniforms.filePath(QLatin1String(name))));
  // Opening for writing creates an empty file: its name fits, but it holds no picture and gives no
  // decal.
  ASSERT_TRUE(QFile(uniforms.filePath(QStringLiteral("helmet_default_3_Broken.png"))).open(QIODevice::WriteOnly));
  g_UniformsDir = QDir(uniforms.path());
  // Loading replaces the list, so the three decals from SetUp() are gone and 2 remain, not 5.
  ASSERT_TRUE(LoadHelmetDecals());
  ASSERT_EQ(g_HelmetDecals.size(), 2);
  EXPECT_EQ(g_HelmetDecals.at(0)->number, 2);
  EXPECT_EQ(g_HelmetDecals.at(0)->name, QStringLiteral("Stripes"));
  EXPECT_EQ(g_HelmetDecals.at(1)->number, 5);
  EXPECT_EQ(g_HelmetDecals.at(1)->name, QStringLiteral("Plain"));
}

TEST_F(HelmetPictures, TheStoredDecalIsPaintedAgainAndAMissingOneIsReplaced) {
  team->SetHelmetTemplateId(2, false);
  CFaceImage image;
  EXPECT_FALSE(r->BuildHelmetImage(team, &image, false));  // painted, not loaded
  ASSERT_EQ(image.width, 256);
  EXPECT_EQ(team->GetHelmetTemplateId(false), 2);
  EXPECT_EQ(PixelOf(image, 20, 20), qRgb(200, 10, 10));    // main colour
  EXPECT_EQ(PixelOf(image, 128, 100), qRgb(10, 10, 200));  // decal 2's stripe: second colour
  EXPECT_EQ(PixelOf(image, 20, 250), qRgb(0, 0, 0));       // the rim: black
  EXPECT_EQ(QImage(HelmetFile(false)).pixel(20, 20), qRgb(200, 10, 10));

  // The picture in the game folder is used as it is, whatever the colours.
  team->helmetColor1 = QColor(Qt::yellow);
  CFaceImage again;
  // True this time, as the file written by the first call is loaded. The red pixel shows that the
  // new yellow was not used.
  EXPECT_TRUE(r->BuildHelmetImage(team, &again, false));
  EXPECT_EQ(PixelOf(again, 20, 20), qRgb(200, 10, 10));

  // Only templates 1 to 3 exist. For 7 another is drawn and its number stored with the team; the
  // seed keeps the draw the same on each run.
  team->SetHelmetTemplateId(7, true);
  RandSeedValue(3);
  CFaceImage away;
  r->BuildHelmetImage(team, &away, true);
  EXPECT_FALSE(away.IsEmpty());
  EXPECT_GE(team->GetHelmetTemplateId(true), 1);
  EXPECT_LE(team->GetHelmetTemplateId(true), 3);
  EXPECT_TRUE(QFile::exists(HelmetFile(true)));
}

TEST_F(HelmetPictures, ShippedPicturesAreCopiedAndMarked) {
  ASSERT_TRUE(Filled(qRgb(0, 120, 0)).save(g_UniformsDir.filePath(QStringLiteral("helmet_hawks.png"))));
  CFaceImage home;
  EXPECT_TRUE(r->BuildHelmetImage(team, &home, false));
  // -1 marks a picture that was not painted from a decal.
  EXPECT_EQ(team->GetHelmetTemplateId(false), -1);
  EXPECT_EQ(QImage(HelmetFile(false)).pixel(1, 1), qRgb(0, 120, 0));
  EXPECT_EQ(PixelOf(home, 1, 1), qRgb(0, 120, 0));

  // Without the nickname picture the away side copies the home side's shipped one.
  ASSERT_TRUE(QFile::remove(g_UniformsDir.filePath(QStringLiteral("helmet_hawks.png"))));
  // Only the text of the path matters here. The green pixels can come only from the home picture
  // in the game folder, since the uniforms folder no longer has one.
  team->SetHelmetPicturePath(QStringLiteral("/shipped/helmet_hawks.png"), false);
  CFaceImage away;
  EXPECT_TRUE(r->BuildHelmetImage(team, &away, true));
  EXPECT_EQ(team->GetHelmetTemplateId(true), -1);
  EXPECT_EQ(team->GetHelmetPicturePath(true), QStringLiteral("/shipped/helmet_hawks.png"));
  EXPECT_EQ(QImage(HelmetFile(true)).pixel(1, 1), qRgb(0, 120, 0));
}

TEST_F(HelmetPictures, ASeasonPictureReplacesTheGamesPictureOnce) {
  const QString season = QStringLiteral("helmet_river_city_hawks_%1.png").arg(g_WorldState->Season);
  ASSERT_TRUE(Filled(qRgb(0, 0, 90)).save(g_UniformsDir.filePath(season)));
  // A picture already in the game folder would otherwise be used as it is; the season picture goes
  // before it.
  ASSERT_TRUE(Filled(qRgb(90, 0, 0)).save(HelmetFile(false)));
  CFaceImage image;
  EXPECT_TRUE(r->BuildHelmetImage(team, &image, false));
  EXPECT_EQ(PixelOf(image, 1, 1), qRgb(0, 0, 90));
  EXPECT_EQ(team->GetHelmetPicturePath(false), g_UniformsDir.absoluteFilePath(season));
  EXPECT_EQ(team->GetHelmetTemplateId(false), -1);
  // Recorded: the game's picture, changed since, is kept.
  ASSERT_TRUE(Filled(qRgb(0, 90, 0)).save(HelmetFile(false)));
  // The stored path now equals the season picture's, so it is not copied a second time over the
  // green one.
  EXPECT_TRUE(r->BuildHelmetImage(team, &image, false));
  EXPECT_EQ(PixelOf(image, 1, 1), qRgb(0, 90, 0));
}

TEST_F(HelmetPictures, NothingWithoutAGameOrADecalAndATemplateWithoutATeam) {
  // An open game and no team: the template in red, white and black, nothing saved.
  CFaceImage plain;
  // Without a team the result is true although nothing was loaded from the game folder.
  EXPECT_TRUE(r->BuildHelmetImage(nullptr, &plain, false));
  EXPECT_EQ(PixelOf(plain, 10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(g_GameFolders.helmetPics->entryList(QDir::Files).size(), 0);

  // No decal loaded: the helmet stays empty.
  ReleaseHelmetDecals();
  CFaceImage none;
  EXPECT_FALSE(r->BuildHelmetImage(team, &none, false));
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_FALSE(QFile::exists(HelmetFile(false)));

  ASSERT_TRUE(LoadHelmetDecals());
  // Only this pointer is cleared, so helmetPics can still be used to count the files at the end.
  // It is put back because the world is still to be taken down.
  QDir* game = g_GameFolders.game;
  g_GameFolders.game = nullptr;  // no game open
  // The cast gives both entries the type CTeam*; a braced list of nullptr and team would have no
  // common type.
  for (CTeam* club : {static_cast<CTeam*>(nullptr), team}) {
    CFaceImage closed;
    EXPECT_FALSE(r->BuildHelmetImage(club, &closed, false));
    EXPECT_TRUE(closed.IsEmpty());
  }
  g_GameFolders.game = game;
  EXPECT_EQ(g_GameFolders.helmetPics->entryList(QDir::Files).size(), 0);
}
