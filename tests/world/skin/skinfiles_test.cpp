/*
 * Checks how the skin folder is chosen and how pictures are found or made from it. The look-ups
 * depend on two globals, g_CSettings for the skin's name and g_FolderList[VKR_APP_DATA] for the
 * data root, so the tests set these before they call. SkinSettings swaps the settings for one
 * scope. Tests that need painted pictures move the root to the build's data folder, while the path
 * test expects the source data folder that FixtureWorld leaves in place.
 */
#include "world/skin/skinfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/test_paths.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/store/gamefolders.h"
#include "world/teams/team.h"

namespace {
// Settings with a skin name for one test; the previous settings come back afterwards.
class SkinSettings {
 public:
  // The old pointer is taken in the initialiser, before the body overwrites the global.
  explicit SkinSettings(const QString& skin) : m_previous(g_CSettings) {
    m_settings->current_skin = skin;
    g_CSettings = m_settings.get();
  }
  // The body runs before the members are destroyed, so the global is back on the old settings by
  // the time m_settings is freed.
  ~SkinSettings() { g_CSettings = m_previous; }

 private:
  std::unique_ptr<CSettings> m_settings = std::make_unique<CSettings>();
  CSettings* m_previous;
};

QString DefaultSkin() { return SourceDataPath(QStringLiteral("skins/default")) + QLatin1Char('/'); }

// The data folder the build assembles: the source data with the painted skin.
QString BuildDataPath(const QString& relative) { return QDir(BuildDataDir()).filePath(relative); }
}  // namespace

TEST(SkinFiles, SkinPathFollowsTheSettings) {
  FixtureWorld world;
  {
    SkinSettings settings(QStringLiteral("night"));
    EXPECT_EQ(GetSkinPath(), SourceDataPath(QStringLiteral("skins/night")) + QLatin1Char('/'));
  }
  EXPECT_EQ(GetSkinPath(), DefaultSkin());  // no settings yet
  // A name that is not one plain folder name falls back to the default skin, so a setting cannot
  // lead out of the skins folder. The cases cover an empty name, parent steps, both kinds of
  // slash, a leading dot and a drive colon.
  for (const char* notAFolderName : {"", "..", "../../etc", "a/b", "a\\b", ".hidden", "C:"}) {
    SkinSettings settings(QString::fromLatin1(notAFolderName));
    EXPECT_EQ(GetSkinPath(), DefaultSkin()) << notAFolderName;
  }
  // Without a data root the path must be empty. A bare "skins/default/" would be relative and
  // resolve against the working folder.
  g_FolderList[VKR_APP_DATA].clear();
  EXPECT_TRUE(GetSkinPath().isEmpty());
  EXPECT_TRUE(LoadStarIcon(true).isNull());  // nothing looked up in the working folder
}

TEST(SkinFiles, RatingBarImageNames) {
  const struct {
    int value;
    const char* name;
  } cases[] = {{0, "rating_bar_00"},  {7, "rating_bar_07"},  {9, "rating_bar_09"},  {10, "rating_bar_10"},
               {15, "rating_bar_15"}, {20, "rating_bar_20"}, {21, "rating_bar_20"}, {25, "rating_bar_20"}};
  // Values below 10 are padded to two digits, and values above 20 use the name for 20.
  for (const auto& c : cases) EXPECT_EQ(GetRatingBarImageName(c.value), QString::fromLatin1(c.name)) << c.value;
}

TEST(SkinFiles, IconsOfTheSkinOrNullWhenMissing) {
  FixtureWorld world;
  g_FolderList[VKR_APP_DATA] = BuildDataPath(QString());
  const QPixmap gold = LoadStarIcon(true);
  const QPixmap silver = LoadStarIcon(false);
  ASSERT_FALSE(gold.isNull());
  ASSERT_FALSE(silver.isNull());
  EXPECT_NE(gold.toImage(), silver.toImage());
  EXPECT_FALSE(LoadDressedIcon().isNull());

  // A well-formed name is kept even when no such skin exists: the icons come back null and are not
  // taken from the default skin.
  SkinSettings settings(QStringLiteral("no_such_skin"));
  EXPECT_TRUE(LoadStarIcon(true).isNull());
  EXPECT_TRUE(LoadStarIcon(false).isNull());
  EXPECT_TRUE(LoadDressedIcon().isNull());
}

TEST(SkinFiles, ArenaBackgroundByEraAndWidth) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  team->name = QStringLiteral("Springfield");
  team->nickname = QStringLiteral("Ice");
  EXPECT_TRUE(GetArenaBackgroundPath(team, 1280).isEmpty());  // no game open

  world.OpenGame();
  QDir folder(g_GameFolders.game->filePath(QStringLiteral("graphics")));
  ASSERT_TRUE(folder.mkpath(QStringLiteral("arena_backgrounds")));
  ASSERT_TRUE(folder.cd(QStringLiteral("arena_backgrounds")));
  const QString key = team->GetLogoFileName(false);
  ASSERT_FALSE(key.isEmpty());
  // The files stay empty because only their paths are compared. Two are traps: "_1280_1900" has a
  // year too early to count, and "_1280_02012" would beat 2010 for season 2014 if its five-digit
  // year were accepted.
  for (const QString& stem :
       {key + QStringLiteral("_1280_1990"), key + QStringLiteral("_1280_2010"), key + QStringLiteral("_1280_1900"),
        key + QStringLiteral("_1280_02012"), key + QStringLiteral("_1900"), QStringLiteral("Other_Team_1280_2005")}) {
    QFile file(folder.filePath(stem + QStringLiteral(".png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  auto file = [&](const QString& suffix) { return folder.filePath(key + suffix); };

  // The latest year not after the season plus one wins: 2005 allows up to 2006 and gets 1990,
  // while 2009 allows 2010. The largest season checks that adding one does not overflow. A width
  // of 1900 takes the file without a year, 1899 still takes the 1280 files, and 1024 is too narrow
  // for either.
  const struct {
    quint16 width;
    qint32 season;
    QString expected;
  } cases[] = {
      {1280, 2005, file(QStringLiteral("_1280_1990.png"))},
      {1280, 2014, file(QStringLiteral("_1280_2010.png"))},
      {1280, 2009, file(QStringLiteral("_1280_2010.png"))},  // next season's picture already
      {1280, 1950, QString()},                               // 1900 is before the first year
      {1280, 2147483647, file(QStringLiteral("_1280_2010.png"))},
      {1900, 2014, file(QStringLiteral("_1900.png"))},
      {1899, 2014, file(QStringLiteral("_1280_2010.png"))},
      {1024, 2014, QString()},
  };
  for (const auto& c : cases) {
    world.Sim().Season = c.season;
    EXPECT_EQ(GetArenaBackgroundPath(team, c.width), c.expected) << c.width << " wide, season " << c.season;
  }
  EXPECT_TRUE(GetArenaBackgroundPath(nullptr, 1280).isEmpty());
}

TEST(SkinFiles, ActiveZoneMarkerInTheTeamColour) {
  FixtureWorld world;
  QImage source;
  g_FolderList[VKR_APP_DATA] = BuildDataPath(QString());
  ASSERT_TRUE(source.load(BuildDataPath(QStringLiteral("skins/default/game/active_zone.png"))));
  CTeam* team = world.AddTeam(-1);
  team->primaryColor = QColor(0x12, 0x34, 0x56);
  SkinSettings settings(QStringLiteral("night"));  // the default skin's marker all the same

  for (const CTeam* owner : {static_cast<const CTeam*>(nullptr), static_cast<const CTeam*>(team)}) {
    const QImage marker = CreateActiveZoneImage(owner);
    ASSERT_EQ(marker.size(), source.size());
    // A marker without an owner is filled with a fixed grey.
    const QColor fill = owner ? owner->primaryColor : QColor(QStringLiteral("#A3A3A3"));
    int filled = 0, cleared = 0;
    for (int x = 0; x < source.width(); ++x) {
      for (int y = 0; y < source.height(); ++y) {
        // Black in the source is the key for transparency. name() leaves out alpha, so the test is
        // on red, green and blue alone.
        if (source.pixelColor(x, y).name() == QLatin1String("#000000")) {
          EXPECT_EQ(marker.pixel(x, y), qRgba(0, 0, 0, 0));
          ++cleared;
        } else {
          EXPECT_EQ(marker.pixelColor(x, y), fill);
          ++filled;
        }
      }
    }
    // Both counts must be above zero, or a source of one kind of pixel would leave one branch
    // unchecked.
    EXPECT_GT(filled, 0);
    EXPECT_GT(cleared, 0);
  }

  g_FolderList[VKR_APP_DATA] = world.SavedGamesFolder();  // no skins there
  EXPECT_TRUE(CreateActiveZoneImage(team).isNull());
}
