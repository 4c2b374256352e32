/*
 * Checks that the table of skin files, the painter that draws them and the loaders that read them
 * agree on paths, sizes and pixels. SkinFiles() is the common reference: its entries are looked up
 * by path, painted in memory, or written to temporary folders and compared with what the build
 * assembled. Its order matters too, since pictures are reached by their SkinPicture value, the
 * rating bars start at SkinPicture::Count and the 72 animation frames come last. The loader test
 * first points the global data folder at the build's data.
 */
#include "world/skin/skinpictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/leagues/award.h"
#include "world/records/base/folders.h"
#include "world/records/person.h"
#include "world/skin/palette.h"
#include "world/skin/skinfiles.h"

namespace {
QString BuildDataPath(const QString& relative) { return QDir(BuildDataDir()).filePath(relative); }
QString BuildSkin() { return BuildDataPath(QStringLiteral("skins/default")); }
// The default pictures lie in a folder beside the build's data folder, hence the step up.
QString BuildMisc() { return BuildDataPath(QStringLiteral("../default_data/misc")); }

QSet<QString> TablePaths() {
  QSet<QString> paths;
  for (const SkinFileEntry& entry : SkinFiles()) paths.insert(entry.path);
  return paths;
}

// The pointer leads into the list that SkinFiles() hands out, so it is good only as long as that
// list lives. A path that is not listed gives null.
const SkinFileEntry* FindEntry(const QString& path) {
  for (const SkinFileEntry& entry : SkinFiles())
    if (entry.path == path) return &entry;
  return nullptr;
}

// A file that cannot be opened and an empty file both give an empty array, so a caller that
// compares two results must first check that one of them holds bytes.
QByteArray ReadAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QFile::copy neither makes folders nor overwrites a file, so the target's folder is made first
// and an existing target makes the copy fail.
bool CopyFile(const QString& from, const QString& to) {
  return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to);
}
}  // namespace

TEST(SkinTable, NamesEveryFileTheCodeAsksForOnce) {
  const QSet<QString> paths = TablePaths();
  // The set drops repeated paths, so its size falls below the table's as soon as one path is
  // listed twice.
  EXPECT_EQ(paths.size(), SkinFiles().size()) << "a path listed twice";
  for (const SkinFileEntry& entry : SkinFiles()) {
    EXPECT_GT(entry.width, 0) << entry.path.toStdString();
    EXPECT_GT(entry.height, 0) << entry.path.toStdString();
    EXPECT_FALSE(entry.description.isEmpty()) << entry.path.toStdString();
    EXPECT_TRUE(entry.path.endsWith(QLatin1String(".png"))) << entry.path.toStdString();
  }

  // The look-ups agree with the names their users form.
  for (int value : {0, 7, 10, 20, 25}) {
    // GetRatingBarImageName limits the value to 20 itself, while the path look-up is given a value
    // already limited. For 25 both must end at the name for 20.
    EXPECT_EQ(QFileInfo(RatingBarFilePath(std::min(value, 20))).completeBaseName(), GetRatingBarImageName(value));
    EXPECT_TRUE(paths.contains(QStringLiteral("images/%1.png").arg(GetRatingBarImageName(value)))) << value;
  }
  // The range runs past 0 and 100 so that a mood beyond either end still gets an icon that the
  // table lists.
  for (int mood = -10; mood <= 110; ++mood)
    EXPECT_TRUE(paths.contains(QStringLiteral("icons/%1.png").arg(GetMoodIconNameForMood(mood)))) << mood;
  for (int value = -2; value <= 22; ++value)
    EXPECT_TRUE(paths.contains(QStringLiteral("icons/%1.png").arg(GetMoodIconNameForValue(value)))) << value;
  for (const char* injury : {"player_status_injured", "player_status_lightly_injured"})
    EXPECT_TRUE(paths.contains(QStringLiteral("icons/%1.png").arg(QLatin1String(injury)))) << injury;
  for (const char* half : {"icons/star_half_gold.png", "icons/star_half_silver.png"})
    EXPECT_TRUE(paths.contains(QLatin1String(half))) << half;
  CAward award;
  // One award is reused with its kind changed, which ties the name the award forms to the path the
  // table's look-up gives. The first kind past the end must then give an empty name.
  for (quint16 kind = 0; kind < kAwardKindCount; ++kind) {
    award.kind = kind;
    EXPECT_EQ(AwardIconFilePath(kind), QStringLiteral("awards/") + award.GetIconFileName());
    EXPECT_TRUE(paths.contains(AwardIconFilePath(kind))) << kind;
  }
  award.kind = kAwardKindCount;
  EXPECT_TRUE(award.GetIconFileName().isEmpty());

  QSet<QString> menuFiles;
  for (int i = 0; i < static_cast<int>(PlayerMenuIcon::Count); ++i) {
    const QString path = PlayerMenuIconFilePath(static_cast<PlayerMenuIcon>(i));
    EXPECT_TRUE(path.startsWith(QLatin1String("icons/player_menu/icon_"))) << i;
    EXPECT_TRUE(paths.contains(path)) << i;
    // Equal paths fold into one in the set, so its size counts distinct files, not menu icons.
    menuFiles.insert(path);
  }
  EXPECT_EQ(menuFiles.size(), 20);  // ToActiveRoster and ToMajorTeam share a file
  EXPECT_EQ(PlayerMenuIconFilePath(PlayerMenuIcon::ToActiveRoster),
            PlayerMenuIconFilePath(PlayerMenuIcon::ToMajorTeam));

  // Frames are numbered from 1 and padded to three digits. The numbers just outside, 0 and 73,
  // give an empty path.
  EXPECT_EQ(SimAnimationFrameFilePath(1), QStringLiteral("sim_animation/001.png"));
  EXPECT_EQ(SimAnimationFrameFilePath(72), QStringLiteral("sim_animation/072.png"));
  EXPECT_TRUE(SimAnimationFrameFilePath(0).isEmpty());
  EXPECT_TRUE(SimAnimationFrameFilePath(73).isEmpty());
  EXPECT_TRUE(AwardIconFilePath(-1).isEmpty());
  EXPECT_TRUE(AwardIconFilePath(12).isEmpty());

  // Sizes the screens rely on.
  const struct {
    const char* path;
    int width, height;
  } sizes[] = {{"assistantGmPic.png", 139, 182},       {"pageHelpPic.png", 139, 182},
               {"game/active_zone.png", 70, 70},       {"icons/star_gold.png", 25, 25},
               {"awards/award_mvp.png", 27, 27},       {"sim_animation/037.png", 300, 25},
               {"upper_area/finsih_icon.png", 16, 16}, {"dud_report_screen/DUD_logo.png", 155, 150}};
  for (const auto& s : sizes) {
    const SkinFileEntry* entry = FindEntry(QLatin1String(s.path));
    // A missing entry must end the test here, because the next line reads through the pointer.
    ASSERT_NE(entry, nullptr) << s.path;
    EXPECT_EQ(QSize(entry->width, entry->height), QSize(s.width, s.height)) << s.path;
  }
  for (int frame = 1; frame <= 72; ++frame) EXPECT_EQ(FindEntry(SimAnimationFrameFilePath(frame))->height, 25);
}

TEST(SkinTable, TheAssembledDataFolderHoldsEveryFileAtItsSize) {
  EXPECT_EQ(MissingSkinFiles(BuildSkin()), QStringList());
  // These pictures are in a table of their own, which the check of the skin folder is not given. A
  // file that is missing or unreadable loads as a null image of size 0 x 0, so the size check
  // catches that as well.
  for (const SkinFileEntry& entry : DefaultPictureFiles()) {
    const QImage image(QDir(BuildMisc()).filePath(entry.path));
    EXPECT_EQ(image.size(), QSize(entry.width, entry.height)) << entry.path.toStdString();
  }
  // The copy of the source data is there too.
  EXPECT_TRUE(QFileInfo::exists(BuildDataPath(QStringLiteral("misc/hints.txt"))));
}

TEST(SkinTable, MissingSkinFilesNamesWhatIsGoneOrOfAnotherSize) {
  // The damage is done to a copy, which leaves the build's own skin whole for the other tests.
  QTemporaryDir copy;
  for (const SkinFileEntry& entry : SkinFiles())
    ASSERT_TRUE(CopyFile(QDir(BuildSkin()).filePath(entry.path), QDir(copy.path()).filePath(entry.path)));
  EXPECT_TRUE(MissingSkinFiles(copy.path()).isEmpty());

  ASSERT_TRUE(QFile::remove(QDir(copy.path()).filePath(QStringLiteral("sim_animation/037.png"))));
  // A readable PNG of the wrong size: 20 x 20 where the table has 25 x 25.
  QImage small(20, 20, QImage::Format_ARGB32);
  small.fill(Qt::transparent);
  const QString star = QDir(copy.path()).filePath(QStringLiteral("icons/star_gold.png"));
  ASSERT_TRUE(QFile::remove(star));
  ASSERT_TRUE(small.save(star, "PNG"));
  QFile broken(QDir(copy.path()).filePath(QStringLiteral("awards/award_mvp.png")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The file exists but does not decode, which must be told apart from a missing one.
  broken.write("not a picture");
  broken.close();

  // The comparison depends on order: the star comes first and the frame last, although the frame
  // was the first to be damaged.
  EXPECT_EQ(MissingSkinFiles(copy.path()), QStringList({QStringLiteral("icons/star_gold.png: 20 x 20, wants 25 x 25"),
                                                        QStringLiteral("awards/award_mvp.png: not a picture"),
                                                        QStringLiteral("sim_animation/037.png: missing")}));
  // A folder that does not exist gives one line for each entry of the table, not a single line for
  // the folder.
  EXPECT_EQ(MissingSkinFiles(QDir(copy.path()).filePath(QStringLiteral("nowhere"))).size(), SkinFiles().size());
}

TEST(SkinPictures, TwoRunsWriteTheSameBytesAsTheBuild) {
  // Writing into two separate folders shows that the painter's output depends on nothing that
  // changes between runs, down to the encoded bytes and not just the pixels.
  QTemporaryDir first, second;
  QString error;
  ASSERT_TRUE(WriteSkinPictures(first.filePath(QStringLiteral("skin")), first.filePath(QStringLiteral("misc")), &error))
      << error.toStdString();
  ASSERT_TRUE(
      WriteSkinPictures(second.filePath(QStringLiteral("skin")), second.filePath(QStringLiteral("misc")), &error));
  EXPECT_TRUE(MissingSkinFiles(first.filePath(QStringLiteral("skin"))).isEmpty());
  int compared = 0;
  for (const QString& root : {QStringLiteral("skin"), QStringLiteral("misc")}) {
    QDirIterator it(first.filePath(root), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      // The path below the root finds the same file in the second run and in the build, so the
      // order in which the iterator visits files does not matter.
      const QString relative = QDir(first.filePath(root)).relativeFilePath(file);
      const QByteArray bytes = ReadAll(file);
      // ReadAll gives an empty array on failure, so without this check two unreadable files would
      // compare as equal.
      ASSERT_FALSE(bytes.isEmpty()) << relative.toStdString();
      EXPECT_EQ(bytes, ReadAll(QDir(second.filePath(root)).filePath(relative))) << relative.toStdString();
      // The build's tool wrote the same pictures.
      const QString built = QDir(root == QLatin1String("skin") ? BuildSkin() : BuildMisc()).filePath(relative);
      EXPECT_EQ(bytes, ReadAll(built)) << relative.toStdString();
      ++compared;
    }
  }
  // The loop sees only files that were written, so a picture left out would go unnoticed there.
  // The total must match both tables together.
  EXPECT_EQ(compared, SkinFiles().size() + DefaultPictureFiles().size());

  // An output folder that cannot be made is reported.
  QFile blocker(first.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(
      WriteSkinPictures(first.filePath(QStringLiteral("file/skin")), first.filePath(QStringLiteral("misc")), &error));
  EXPECT_TRUE(error.contains(QLatin1String("file/skin"))) << error.toStdString();
}

TEST(SkinPictures, EveryPixelIsAPaletteColourOrTransparent) {
  // Drawn without antialiasing no pixel is a blend, so every colour the painter uses shows up as
  // it is; antialiasing then only mixes these colours with transparency and with each other.
  QVector<SkinFileEntry> files = SkinFiles();
  files += DefaultPictureFiles();
  for (const SkinFileEntry& entry : files) {
    const QImage image = PaintSkinPicture(entry, false);
    ASSERT_EQ(image.size(), QSize(entry.width, entry.height)) << entry.path.toStdString();
    int opaque = 0, strays = 0;
    QColor stray;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour = image.pixelColor(x, y);
        // The colour of a fully transparent pixel is never seen, so it is not held to the palette.
        if (colour.alpha() == 0) continue;
        // Partial transparency counts as a stray even when the colour itself is in the palette.
        // Only the first stray is kept, to name it in the failure message.
        if (colour.alpha() != 255 || !IsSkinPaletteColour(colour)) {
          if (strays++ == 0) stray = colour;
        }
        // This counts every pixel that is not fully transparent, strays included.
        ++opaque;
      }
    }
    EXPECT_EQ(strays, 0) << entry.path.toStdString() << ", first " << stray.name(QColor::HexArgb).toStdString();
    // Only the empty rating bar is empty; a picture without pixels is a case the painter lacks.
    const bool emptyBar = entry.group == SkinFileGroup::RatingBar && entry.index == 0;
    // The check works both ways: bar 0 must have no visible pixel, and every other picture must
    // have at least one.
    EXPECT_EQ(opaque == 0, emptyBar) << entry.path.toStdString();
  }
}

TEST(SkinPictures, ActiveZoneIsAWhiteShapeOnTheBlackKey) {
  // The enum value serves as the index into the table, and the path check below confirms that the
  // two still line up.
  const SkinFileEntry& entry = SkinFiles().at(static_cast<int>(SkinPicture::ActiveZone));
  ASSERT_EQ(entry.path, QStringLiteral("game/active_zone.png"));
  const QImage image = PaintSkinPicture(entry, true);  // drawn without antialiasing all the same
  int white = 0, black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // A blended edge would be grey and add to neither count, so the sum would fall short of the
      // pixel total. At 70 x 70 that total is 4900. Such greys would not match the black key and
      // would be filled as part of the shape.
      if (pixel == qRgb(255, 255, 255)) ++white;
      if (pixel == qRgb(0, 0, 0)) ++black;
    }
  }
  EXPECT_EQ(white + black, image.width() * image.height());
  EXPECT_GT(white, 500);
  EXPECT_GT(black, 500);
}

TEST(SkinPictures, NeighbouringFramesAndBarsDiffer) {
  // The frames are the last 72 entries. Entry firstFrame + i is frame i + 1, so 71 steps compare
  // each frame with the next, up to 71 against 72.
  const int firstFrame = SkinFiles().size() - 72;
  for (int i = 0; i < 71; ++i) {
    EXPECT_NE(PaintSkinPicture(SkinFiles().at(firstFrame + i)), PaintSkinPicture(SkinFiles().at(firstFrame + i + 1)))
        << i + 1;
  }
  // The bars follow directly after the pictures named by the enum, so bar 0 sits at index Count
  // and bar 20 at Count + 20.
  const int firstBar = static_cast<int>(SkinPicture::Count);
  // A longer rating fills more of the bar.
  int previous = -1;
  // Starting from -1 lets the empty bar pass with 0 filled pixels. From then on each step must
  // fill strictly more than the one before.
  for (int step = 0; step <= 20; ++step) {
    const QImage bar = PaintSkinPicture(SkinFiles().at(firstBar + step), false);
    int filled = 0;
    // Each comparison adds 0 or 1, which counts the opaque pixels along the middle row.
    // Antialiasing is off, so no half-covered edge pixel blurs the count.
    for (int x = 0; x < bar.width(); ++x) filled += qAlpha(bar.pixel(x, bar.height() / 2)) == 255;
    EXPECT_GT(filled, previous) << step;
    previous = filled;
  }
}

TEST(SkinLoaders, LoadTheTablesFilesFromTheSkin) {
  FixtureWorld world;
  // The loaders build their paths from this global, and the painted pictures are in the build's
  // data folder.
  g_FolderList[VKR_APP_DATA] = BuildDataPath(QString());
  const struct {
    const char* name;
    QPixmap (*load)();
    SkinPicture size;  // a picture of the same size, or Count for a player menu icon
  } loaders[] = {
      {"LoadDressedIcon", LoadDressedIcon, SkinPicture::DressedIcon},
      {"LoadRatingBarBackground", LoadRatingBarBackground, SkinPicture::RatingBarBackground},
      {"LoadNewsNetworkLogo", LoadNewsNetworkLogo, SkinPicture::NewsNetworkLogo},
      {"LoadIconRemoveOffer", LoadIconRemoveOffer, SkinPicture::Count},
      {"LoadIconToInjuryList", LoadIconToInjuryList, SkinPicture::Count},
      {"LoadIconToActiveRoster", LoadIconToActiveRoster, SkinPicture::Count},
      {"LoadIconToReserveList", LoadIconToReserveList, SkinPicture::Count},
      {"LoadIconClaimPlayer", LoadIconClaimPlayer, SkinPicture::Count},
      {"LoadIconWithdrawClaim", LoadIconWithdrawClaim, SkinPicture::Count},
      {"LoadIconAssignScout", LoadIconAssignScout, SkinPicture::Count},
      {"LoadIconChangeTeamRole", LoadIconChangeTeamRole, SkinPicture::Count},
      {"LoadIconChangePosition", LoadIconChangePosition, SkinPicture::Count},
      {"LoadIconChangeJerseyNo", LoadIconChangeJerseyNo, SkinPicture::Count},
      {"LoadIconScratchPlayer", LoadIconScratchPlayer, SkinPicture::Count},
      {"LoadIconRenewContract", LoadIconRenewContract, SkinPicture::Count},
      {"LoadIconTradeOffer", LoadIconTradeOffer, SkinPicture::Count},
      {"LoadIconToMajorTeam", LoadIconToMajorTeam, SkinPicture::Count},
      {"LoadIconToFarmTeam", LoadIconToFarmTeam, SkinPicture::Count},
      {"LoadIconBuyoutRights", LoadIconBuyoutRights, SkinPicture::Count},
      {"LoadIconRemoveFromTradeBlock", LoadIconRemoveFromTradeBlock, SkinPicture::Count},
      {"LoadIconPlaceOnTradeBlock", LoadIconPlaceOnTradeBlock, SkinPicture::Count},
      {"LoadIconAddToShortlist", LoadIconAddToShortlist, SkinPicture::Count},
      {"LoadIconRemoveFromShortlist", LoadIconRemoveFromShortlist, SkinPicture::Count},
      {"LoadIconLapsePlayerRights", LoadIconLapsePlayerRights, SkinPicture::Count},
  };
  for (const auto& l : loaders) {
    const QPixmap pixmap = l.load();
    // All menu icons are measured against the entry for RemoveOffer, so this also requires them to
    // share one size. The other loaders are measured against their own entries.
    const SkinFileEntry* entry = l.size == SkinPicture::Count
                                     ? FindEntry(PlayerMenuIconFilePath(PlayerMenuIcon::RemoveOffer))
                                     : &SkinFiles().at(static_cast<int>(l.size));
    EXPECT_EQ(pixmap.size(), QSize(entry->width, entry->height)) << l.name;
  }
  // Size alone would not reveal a loader that reads the wrong menu icon, so the pixels are
  // compared: two loaders share a picture and a third must differ.
  EXPECT_EQ(LoadIconToActiveRoster().toImage(), LoadIconToMajorTeam().toImage());
  EXPECT_NE(LoadIconToFarmTeam().toImage(), LoadIconToMajorTeam().toImage());
  EXPECT_NE(LoadHalfStarIcon(true).toImage(), LoadStarIcon(true).toImage());
  EXPECT_NE(LoadHalfStarIcon(true).toImage(), LoadHalfStarIcon(false).toImage());
  // Ratings above 20 load the full bar, while neighbours such as 7 and 8 must look different.
  EXPECT_EQ(LoadRatingBarImage(25).toImage(), LoadRatingBarImage(20).toImage());
  EXPECT_NE(LoadRatingBarImage(7).toImage(), LoadRatingBarImage(8).toImage());
  // These two functions return paths, not pictures, so the folder and the file's existence are
  // checked directly.
  for (const QString& path : {GetFinishTodayIconPath(), GetTopBarMenuButtonPath()}) {
    EXPECT_TRUE(path.startsWith(BuildDataPath(QStringLiteral("skins/default/upper_area/")))) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
  }

  // With a root that has no skins the loaders return null pictures. With an empty root the path is
  // empty too, so nothing is looked up relative to the working folder.
  g_FolderList[VKR_APP_DATA] = world.SavedGamesFolder();  // no skins there
  EXPECT_TRUE(LoadIconAssignScout().isNull());
  EXPECT_TRUE(LoadRatingBarImage(10).isNull());
  EXPECT_TRUE(LoadNewsNetworkLogo().isNull());
  g_FolderList[VKR_APP_DATA].clear();
  EXPECT_TRUE(GetFinishTodayIconPath().isEmpty());
  EXPECT_TRUE(LoadHalfStarIcon(false).isNull());
}
