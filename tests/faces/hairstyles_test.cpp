/*
 * Writes hair and beard pictures into a temporary folder and checks how they are loaded as styles,
 * painted on a face and used by the random beard draw. The loaders take no path: a FaceDataScope
 * points them at the folder, and they fill the global lists g_HairStyles and g_BeardStyles, which
 * the tests read directly. Those lists outlive a test, so StyleFolder releases them at its end and
 * the other tests that fill them do so themselves. Painting goes through a CFaceRenderer, which
 * needs the styles loaded first and takes the wanted style and colour from its own fields.
 */
#include "faces/hairstyles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "facegen_data.h"
#include "faces/facerenderer.h"
#include "fixtures/fixture_world.h"
#include "support/qt_print.h"
#include "world/records/base/random.h"
#include "world/records/personpictures.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldoptions.h"
#include "world/records/store/worldstate.h"

namespace {
// A style folder of pictures named and sized as given, each filled with one colour.
struct StyleFolder {
  StyleFolder() : scope(dir.path()) {
    QDir(dir.path()).mkpath(QStringLiteral("facegen/hair"));
    QDir(dir.path()).mkpath(QStringLiteral("facegen/facial_hair"));
  }
  // The body runs before the members are destroyed, so the styles go while the scope and the
  // folder still exist.
  ~StyleFolder() {
    ReleaseHairStyles();
    ReleaseBeardStyles();
  }
  // ASSERT_TRUE leaves only this function: after a failed save the test is marked as failed, but
  // its body goes on.
  void Add(const char* sub, const char* name, int width, int height, QRgb colour = qRgba(10, 20, 30, 255)) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(
        QDir(dir.path()).filePath(QStringLiteral("facegen/%1/%2").arg(QLatin1String(sub), QLatin1String(name)))));
  }
  // Must stay above scope: members are built in the order of declaration, and scope is built from
  // dir.path().
  QTemporaryDir dir;
  FaceDataScope scope;
};

// Four bytes a pixel in the order red, green, blue, alpha, with no padding between rows. In a
// picture 512 wide, (10, 1) starts at byte (512 + 10) * 4 = 2088.
QRgb Pixel(const CFaceImage& image, int x, int y) {
  const quint8* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  return qRgba(p[0], p[1], p[2], p[3]);
}

CFaceImage Texture(QRgb colour) {
  CFaceImage texture;
  QImage image(512, 512, QImage::Format_ARGB32);
  image.fill(colour);
  FaceImageFromQImage(image, &texture);
  return texture;
}
}  // namespace

TEST(HairStyles, FileNamesGiveNumbersColoursAndNames) {
  StyleFolder f;
  // Two files with the same first number make one style with two colours. The red value repeats
  // the colour number, so a pixel tells which file a colour came from.
  f.Add("hair", "hair_3_2_Short.png", 512, 512, qRgba(2, 2, 2, 255));
  f.Add("hair", "hair_3_4_Short.png", 512, 512, qRgba(4, 4, 4, 255));
  // Number 0 gives no style, which is why only 12, 3 and 5 are left of the seven files.
  f.Add("hair", "hair_0_1_Bald.png", 512, 512);
  f.Add("hair", "hair_5_1_long_curly.png", 512, 512);
  f.Add("hair", "hair_12_03_Long.png", 512, 512);
  f.Add("hair", "hair_7_Two.png", 512, 512);  // too few "_"
  f.Add("hair", "cut_8_1_Other.png", 512, 512);
  // Colour 7 lies beyond the five a style holds, so the file is skipped. The load still succeeds,
  // with an empty list.
  f.Add("facial_hair", "beard_2_7_Full.png", 460, 220);
  ASSERT_TRUE(load_hairs());
  ASSERT_TRUE(load_beards());
  EXPECT_TRUE(g_BeardStyles.isEmpty());
  ASSERT_EQ(g_HairStyles.size(), 3);
  // In the folder's name order: hair_12_..., hair_3_..., hair_5_...
  EXPECT_EQ(g_HairStyles[0]->number, 12);
  EXPECT_EQ(g_HairStyles[0]->name, QStringLiteral("Long."));
  const CHairStyle* shortHair = g_HairStyles[1];
  EXPECT_EQ(shortHair->number, 3);
  EXPECT_EQ(shortHair->name, QStringLiteral("Short"));
  EXPECT_EQ(shortHair->weight, 100);
  const int expected[5] = {2, 2, 2, 4, 2};  // colour 4 from its own file, the rest from the first file
  // colours[] counts from 0 and the file names from 1: expected[3] is colour 4.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(qRed(Pixel(shortHair->colours[c], 0, 0)), expected[c]) << c + 1;
  // The file says long_curly: each part of the name gets a capital and the underscore stays.
  EXPECT_EQ(g_HairStyles[2]->name, QStringLiteral("Long_Curly"));
}

TEST(HairStyles, BeardsSortByNameWithEqualWeights) {
  StyleFolder f;
  // The numbers run against the alphabet, so a list left in file or number order would fail.
  f.Add("facial_hair", "beard_1_1_Goatee.png", 460, 220);
  f.Add("facial_hair", "beard_2_1_Full.png", 460, 220);
  f.Add("facial_hair", "beard_3_1_Chin.png", 460, 220);
  ASSERT_TRUE(load_beards());
  QStringList names;
  for (const CHairStyle* s : qAsConst(g_BeardStyles)) {
    names << s->name;
    EXPECT_EQ(s->weight, 166);
  }
  EXPECT_EQ(names, QStringList({QStringLiteral("Chin"), QStringLiteral("Full"), QStringLiteral("Goatee")}));
}

TEST(HairStyles, MissingFoldersAreReported) {
  QTemporaryDir dir;
  FaceDataScope scope(dir.path());
  EXPECT_FALSE(load_hairs());
  // With facegen present the second load gets one step further and fails on the subfolder, so the
  // two messages name different folders.
  QDir(dir.path()).mkpath(QStringLiteral("facegen"));
  EXPECT_FALSE(load_beards());
  EXPECT_EQ(scope.Lines(), QStringList({QStringLiteral("load_beards - Could not open facegen folder"),
                                        QStringLiteral("load_beards - Could not open facial_hair folder")}));
}

TEST(HairStyles, PaintingBlendsByAlphaAndChecksSizes) {
  StyleFolder f;
  // Left half opaque red, right half clear.
  QImage hair(512, 512, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. The loop sets only the left half, so the right half needs
  // this fill to be clear.
  hair.fill(Qt::transparent);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 256; ++x) hair.setPixel(x, y, qRgba(200, 0, 0, 255));
  ASSERT_TRUE(hair.save(f.dir.filePath(QStringLiteral("facegen/hair/hair_1_1_Half.png"))));
  // One pixel short of the 512 x 512 a hair picture must have.
  f.Add("hair", "hair_2_1_Narrow.png", 511, 512);
  f.Add("facial_hair", "beard_1_1_Full.png", 460, 220, qRgba(0, 0, 250, 255));
  f.Add("facial_hair", "beard_1_2_Full.png", 400, 200, qRgba(0, 250, 0, 255));
  ASSERT_TRUE(load_hairs());
  ASSERT_TRUE(load_beards());
  CFaceRenderer renderer;
  CFaceImage face = Texture(qRgba(100, 100, 100, 255));
  renderer.hairStyle = 1;
  renderer.hairColour = 1;
  ASSERT_TRUE(renderer.PaintHair(face));
  EXPECT_EQ(Pixel(face, 10, 10), qRgba(200, 0, 0, 255));
  EXPECT_EQ(Pixel(face, 300, 10), qRgba(100, 100, 100, 255));

  // Taken after the hair is painted: it shows that refused calls change nothing, and later what
  // lies outside the beard.
  const CFaceImage before = face;
  renderer.hairStyle = 2;
  EXPECT_FALSE(renderer.PaintHair(face));
  renderer.hairStyle = 1;
  // Colours run from 1 to 5, so 6 is refused.
  renderer.hairColour = 6;
  EXPECT_FALSE(renderer.PaintHair(face));
  EXPECT_EQ(face.pixels, before.pixels);

  // Colour 2 is 400 x 200: the first colour of the right size (1) is painted.
  renderer.beardStyle = 1;
  renderer.beardColour = 2;
  ASSERT_TRUE(renderer.PaintBeard(face));
  // The beard's top left corner is at (26, 272). At 460 x 220 its last pixel is (26 + 459, 272 +
  // 219) = (485, 491), so the next two checks look just outside it.
  EXPECT_EQ(Pixel(face, 26, 272), qRgba(0, 0, 250, 255));
  EXPECT_EQ(Pixel(face, 485, 491), qRgba(0, 0, 250, 255));
  EXPECT_EQ(Pixel(face, 486, 491), Pixel(before, 486, 491));
  EXPECT_EQ(Pixel(face, 26, 271), Pixel(before, 26, 271));
}

TEST(HairStyles, GeneratedStylesLoadAndFeedTheBeardDraw) {
  FaceDataScope scope(GeneratedFaceDataRoot());
  ASSERT_TRUE(StartFaceRenderer());
  ASSERT_EQ(g_HairStyles.size(), 3);
  ASSERT_EQ(g_BeardStyles.size(), 3);
  QStringList beards;
  for (const CHairStyle* s : qAsConst(g_BeardStyles)) beards << s->name;
  EXPECT_EQ(beards, QStringList({QStringLiteral("Chin_Strap"), QStringLiteral("Full"), QStringLiteral("Goatee")}));
  for (const CHairStyle* s : qAsConst(g_HairStyles))
    for (const CFaceImage& image : s->colours)
      EXPECT_EQ(image.width * 1000 + image.height, 512512) << s->name.toStdString();

  FixtureWorld world;
  ASSERT_TRUE(g_WorldState);
  g_WorldState->NoBeardFrequency = 50;
  ASSERT_EQ(GetBeardTable()->Count(), 3);
  // A fixed seed makes the 300 draws the same on each run. Result 0 stands for no beard, 1 to 3
  // for the loaded beards.
  RandSeedValue(5);
  QSet<int> drawn;
  for (int i = 0; i < 300; ++i) drawn.insert(PickBeard());
  EXPECT_EQ(drawn, QSet<int>({0, 1, 2, 3}));
  // Also drops the beard table, and stands in for the release that StyleFolder does elsewhere.
  StopFaceRenderer();
  EXPECT_EQ(GetBeardTable(), nullptr);
}

TEST(HairStyles, ABeardsFrequencyIsSetByIndexWithinItsRange) {
  // Empties the list first, so that the styles added here have the indexes 0 to 2.
  ReleaseBeardStyles();
  for (int i = 0; i < 2; ++i) g_BeardStyles.append(new CHairStyle());
  g_BeardStyles.append(nullptr);  // a style missing from the list
  // Declared before the subscription, whose callback holds a reference to it, and so destroyed
  // after it.
  int edits = 0;
  const WorldEventSubscription heard = SubscribeWorldEvent<WorldOptionsEdited>(
      WorldSubscriberRank::kObserver, [&edits](const WorldOptionsEdited&) { ++edits; });
  EXPECT_TRUE(SetBeardStyleFrequency(1, 0));
  EXPECT_EQ(g_BeardStyles[1]->weight, 0);
  EXPECT_EQ(g_BeardStyles[0]->weight, 100);
  EXPECT_TRUE(SetBeardStyleFrequency(0, 32767));
  EXPECT_EQ(edits, 2);
  // Setting the value already held succeeds but sends no event, so edits stays at 2.
  EXPECT_TRUE(SetBeardStyleFrequency(0, 32767));  // no change
  // Refused are weights outside 0 to 32767, index 2 with its null entry, and the indexes 3 and -1
  // outside the list.
  for (const std::pair<int, int>& refused : {std::pair<int, int>{0, -1}, {0, 32768}, {2, 5}, {3, 5}, {-1, 5}})
    EXPECT_FALSE(SetBeardStyleFrequency(refused.first, refused.second)) << refused.first << " " << refused.second;
  EXPECT_EQ(g_BeardStyles[0]->weight, 32767);
  EXPECT_EQ(edits, 2);
  ReleaseBeardStyles();
}
