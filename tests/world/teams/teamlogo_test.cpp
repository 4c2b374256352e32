/*
 * Checks how a team logo is found, drawn, cached and read again, along with the season picture
 * lookup and the marking of faces for redrawing. A logo request goes to the pixmap the team holds,
 * then to the file in the logo folder, and finally draws a new file from a template. Counters
 * record which way was taken, and the tests read those rather than timing. Folder list, cache
 * mode, counters and open game are global, so the fixture sets them before each test and restores
 * the folder and the mode afterwards.
 */
#include "world/teams/teamlogo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/facedata.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A picture whose width tells which file it came from.
void SavePicture(const QDir& dir, const QString& name, int width) {
  QImage image(width, 8, QImage::Format_ARGB32);
  image.fill(Qt::gray);
  // ASSERT_TRUE needs a function returning void, and a failure leaves just this helper: the
  // calling test goes on.
  ASSERT_TRUE(image.save(dir.absoluteFilePath(name), "PNG"));
}

class TeamLogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come first: the logo folder copied on the next line belongs to the open game.
    world.OpenGame();
    logos = *g_GameFolders.teamLogos;
    oldCustom = g_FolderList.at(VKR_CUST_DATA);
    // Logo templates are looked up below the custom data folder, so they land in a temporary one.
    g_FolderList[VKR_CUST_DATA] = custom.path();
    oldMode = g_LogoCacheMode;
    g_LogoCacheMode = 1;
    // The counters run on across tests, so without this the exact counts below would depend on the
    // test order.
    ResetLogoCounters();
    team = world.AddTeam(-1);
    team->name = QStringLiteral("Springfield");
    // Name and nickname together give the file name springfield_ice.png used in the tests.
    team->nickname = QStringLiteral("Ice");
  }
  // Runs after a failed ASSERT as well, so a broken test does not pass its folder or mode on to
  // the next.
  void TearDown() override {
    g_FolderList[VKR_CUST_DATA] = oldCustom;
    g_LogoCacheMode = oldMode;
  }

  FixtureWorld world;
  QTemporaryDir custom;
  QDir logos;
  QString oldCustom;
  qint32 oldMode = 1;
  CTeam* team = nullptr;
};

// A season picture beats the plain one if its year is not after the current season. In 2016 that
// makes 2010 the choice over 2018 and over the plain file.
TEST_F(TeamLogoTest, SeasonPictureLookup) {
  world.Sim().Season = 2016;
  const struct {
    const char* what;
    QList<QPair<QString, int>> files;  // file name, width
    int expectedWidth;                 // 0: nothing found
  } cases[] = {
      {"newest not after the season", {{"club.png", 10}, {"club_2010.png", 20}, {"club_2018.png", 30}}, 20},
      {"plain only", {{"club.png", 10}}, 10},
      {"only a season before 1901", {{"club_1899.png", 40}}, 0},
      {"season pictures of another name", {{"club.png", 10}, {"club_b_2014.png", 50}}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    QDir dir(folder.path());
    for (const auto& file : c.files) SavePicture(dir, file.first, file.second);
    QPixmap picture;
    // On success the call stores a pixmap from the heap here, which the test has to delete. If
    // nothing is found it may stay null, and deleting null does nothing.
    QPixmap* kept = nullptr;
    const bool found = FindPicturePath(&dir, kept, QStringLiteral("club"), picture);
    EXPECT_EQ(found, c.expectedWidth > 0);
    if (found) {
      EXPECT_EQ(picture.width(), c.expectedWidth);
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(kept->width(), c.expectedWidth);
    }
    delete kept;
  }
  QPixmap picture;
  QPixmap* kept = nullptr;
  EXPECT_FALSE(FindPicturePath(nullptr, kept, QStringLiteral("club"), picture));
}

// The lookup is for the season after the current one, so in 2016 it wants club_2017.png. A miss
// leaves the held picture in place; a hit sets the pointer to null.
TEST_F(TeamLogoTest, NextSeasonPictureReleasesTheHeldOne) {
  world.Sim().Season = 2016;
  QTemporaryDir folder;
  QDir dir(folder.path());
  auto* held = new QPixmap(4, 4);
  EXPECT_FALSE(FindPicturePathSimple(&dir, held, QStringLiteral("club")));
  EXPECT_NE(held, nullptr);
  SavePicture(dir, QStringLiteral("club_2017.png"), 12);
  EXPECT_TRUE(FindPicturePathSimple(&dir, held, QStringLiteral("club")));
  EXPECT_EQ(held, nullptr);
}

TEST_F(TeamLogoTest, CacheModeDecidesWhetherTheTeamKeepsItsLogo) {
  SavePicture(logos, QStringLiteral("springfield_ice.png"), 24);
  for (qint32 mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    g_LogoCacheMode = mode;
    // Drops the logo kept by the mode before. Otherwise mode 2 would find the one from mode 1 in
    // memory and read nothing from disk.
    team->ReleaseLogoPixmap();
    ResetLogoCounters();
    EXPECT_EQ(team->GetLogoPixmap().width(), 24);
    EXPECT_EQ(team->GetLogoPixmap().width(), 24);
    const LogoCounters& counters = GetLogoCounters();
    // Mode 0 keeps nothing, so both requests read the file. The other modes read it once and serve
    // the second request from memory.
    EXPECT_EQ(counters.readFromDisk, mode == 0 ? 2 : 1);
    EXPECT_EQ(counters.readFromMemory, mode == 0 ? 0 : 1);
    EXPECT_EQ(counters.created, 0);
    EXPECT_EQ(team->HasLogo(), mode != 0);
    // The size is that of the held pixmap, so it is empty in mode 0 even though the logo has just
    // been delivered.
    EXPECT_EQ(team->GetLogoSize(), mode == 0 ? QSize(0, 0) : QSize(24, 8));
  }
}

TEST_F(TeamLogoTest, MissingLogoIsCreatedOnceThenFoundOnDisk) {
  RandSeedValue(11);
  const QPixmap& first = team->GetLogoPixmap();
  EXPECT_FALSE(first.isNull());
  EXPECT_TRUE(logos.exists(QStringLiteral("springfield_ice.png")));
  EXPECT_EQ(GetLogoCounters().created, 1);
  team->ReleaseLogoPixmap();
  EXPECT_FALSE(team->HasLogo());
  EXPECT_FALSE(team->GetLogoPixmap().isNull());
  EXPECT_EQ(GetLogoCounters().created, 1);
  // One read for each request: the new logo is written to disk first and then loaded from there
  // like any other.
  EXPECT_EQ(GetLogoCounters().readFromDisk, 2);
}

TEST_F(TeamLogoTest, WithoutAGameNoLogoIsLoaded) {
  delete g_Database;
  g_Database = nullptr;
  EXPECT_FALSE(team->LoadLogoPixmap());
  team->GetLogoPixmap();
  EXPECT_FALSE(team->HasLogo());
  EXPECT_EQ(GetLogoCounters().created, 0);
  // Opens a game again, so that the fixture is torn down in the state it was set up in.
  world.OpenGame();
}

TEST_F(TeamLogoTest, RandomLogoIsWhiteAndTheSecondaryColour) {
  const struct {
    QColor secondary;
    // White on white would not show, so a white secondary colour is drawn in black.
    QColor drawn;
  } cases[] = {{QColor(0xff, 0xff, 0xff), QColor(Qt::black)}, {QColor(0xc8, 0x10, 0x2e), QColor(0xc8, 0x10, 0x2e)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondary.name().toStdString());
    RandSeedValue(3);
    team->secondaryColor = c.secondary;
    ASSERT_TRUE(CreateTeamRandomLogo(team));
    const QImage logo(logos.absoluteFilePath(team->GetLogoFileName(true)));
    ASSERT_FALSE(logo.isNull());
    int white = 0, drawn = 0, other = 0;
    for (int y = 0; y < logo.height(); ++y) {
      for (int x = 0; x < logo.width(); ++x) {
        const QColor pixel = logo.pixelColor(x, y);
        // Partly transparent pixels carry mixed colours and would count as other.
        if (pixel.alpha() < 255) continue;  // edges and background
        if (pixel.rgb() == QColor(Qt::white).rgb()) {
          ++white;
        } else if (pixel.rgb() == c.drawn.rgb()) {
          ++drawn;
        } else {
          ++other;
        }
      }
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(drawn, 0);
    // Blends inside the logo stay opaque and match neither colour. With 400 pure pixels, fewer
    // than 100 of them are accepted.
    EXPECT_LT(other, (white + drawn) / 4);  // only anti-aliased blends
  }
  EXPECT_FALSE(CreateTeamRandomLogo(nullptr));
  // The drawn template pair stays for the next logo.
  EXPECT_EQ(QDir(custom.path() + QStringLiteral("/logo_templates")).entryList(QDir::Files).size(), 2);
}

TEST_F(TeamLogoTest, TemplateNamesAndFailures) {
  // The number is padded to four digits; false gives the A picture of a pair and true the B
  // picture.
  EXPECT_EQ(LogoTemplateFileName(1, false), QStringLiteral("logo_0001_A.png"));
  EXPECT_EQ(LogoTemplateFileName(42, true), QStringLiteral("logo_0042_B.png"));
  EXPECT_EQ(LogoTemplateFileName(100, false), QStringLiteral("logo_0100_A.png"));
  // A file name that would leave the folder is refused.
  EXPECT_FALSE(DATABASE::create_random_team_logo(nullptr, g_GameFolders.teamLogos, QStringLiteral("../escape.png"),
                                                 Qt::white, Qt::black));
  EXPECT_FALSE(QFile::exists(logos.absoluteFilePath(QStringLiteral("../escape.png"))));
  // Without a custom data folder there are no templates.
  g_FolderList[VKR_CUST_DATA].clear();
  // The target folder and the file name are valid here, so the missing templates are what makes it
  // fail.
  EXPECT_FALSE(DATABASE::create_random_team_logo(nullptr, g_GameFolders.teamLogos, QStringLiteral("x.png"), Qt::white,
                                                 Qt::black));
}

TEST_F(TeamLogoTest, TeamFacesMarkedDirty) {
  CPlayer* own = world.AddPlayer(team->id);
  // The next id stands for a different team, whose faces have to stay untouched.
  CPlayer* other = world.AddPlayer(team->id + 1);
  CPersonal* coach = world.AddStaff(2);
  coach->team = team->id;
  for (CPerson* person : QList<CPerson*>{own, other, coach}) {
    person->faceData = new CFaceData(person->id);
    // Both flags start as false, so a true one further down can only come from the marking.
    person->faceData->homePictureNeedsUpdate = false;
    person->faceData->awayPictureNeedsUpdate = false;
  }
  // The marking goes through the whole team and has to pass over a player whose face data is not
  // there.
  world.AddPlayer(team->id);  // no face data
  MarkTeamFacesDirty(team);
  MarkTeamFacesDirty(nullptr);
  EXPECT_TRUE(own->faceData->homePictureNeedsUpdate && own->faceData->awayPictureNeedsUpdate);
  EXPECT_TRUE(coach->faceData->homePictureNeedsUpdate && coach->faceData->awayPictureNeedsUpdate);
  EXPECT_FALSE(other->faceData->homePictureNeedsUpdate || other->faceData->awayPictureNeedsUpdate);
}

}  // namespace
