/*
 * Runs the renderer's face build on fixture players and checks what ends up in their face records
 * and in the model slots. The fixture points the data folders at the generated kit, starts the
 * renderer and gives one player a new face record. The tests set an age or edit that record and
 * then build, often more than once, because a later build reads what an earlier one stored. Seeds
 * are set where repeatable random draws matter. The last test needs no renderer and feeds tables
 * to two helper functions.
 */
#include "faces/facebuild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "facegen_data.h"
#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "fixtures/fixture_world.h"
#include "support/gallery_shot.h"
#include "support/qt_print.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/facedata.h"
#include "world/records/store/worldstate.h"

namespace {
// The generated face data loaded into a renderer, with one fixture player to draw.
class FaceBuild : public ::testing::Test {
 protected:
  // The scope and the world are members, so they exist before this runs and the renderer already
  // finds the generated folders. The renderer is only borrowed here; the scope's destructor stops
  // it.
  void SetUp() override {
    ASSERT_TRUE(StartFaceRenderer());
    r = g_FaceRenderer;
    player = world.AddPlayer();
    player->faceData = new CFaceData(player->id, -1);
  }
  // The render routine's steps before drawing.
  bool Build(CPerson* person, int ethnicity = 4) {
    // One renderer serves all builds of a test, so the resets come first and the person's values
    // are written after them, where they cannot be wiped again.
    r->ResetModelFlags();
    r->ResetPersonState();
    r->person = person;
    r->SetEthnicity(ethnicity);
    r->weight = static_cast<qint16>(person->weight);
    r->SetAge(static_cast<qint16>(person->GetAge()));
    r->SetTeamByIndex(person->team);
    r->expressionLevel = 0;
    r->eyeMorph = 0.0f;
    // The age of the stored face goes in, or 0 for a person without a record. The coordinates are
    // written to the record only when the build succeeds, and the next build reads them from
    // there.
    const bool built = r->BuildFace(person->faceData ? person->faceData->faceAge : 0, false);
    if (built) r->StoreFaceData(*r->currentCoords, person->faceData);
    return built;
  }
  // The ten extra days put the birthday safely in the past: for 24 the birth date is 24 years and
  // 10 days before the world's date, so the age is 24 and not 23.
  void SetAge(CPerson* person, int years) { person->birthDate = g_WorldState->Date.addYears(-years).addDays(-10); }

  // Declared before the world, so it is built first and destroyed last: the world is gone before
  // the renderer stops and the folders go back.
  FaceDataScope scope{GeneratedFaceDataRoot()};
  FixtureWorld world;
  CFaceRenderer* r = nullptr;
  CPlayer* player = nullptr;
};

// Slots 6 to 13 hold the eye models. None of the eight may be null, since the pointers are used
// unchecked.
int DrawnEyes(const CFaceRenderer& r) {
  int drawn = 0;
  for (int slot = 6; slot <= 13; ++slot) drawn += r.models[slot]->draw ? 1 : 0;
  return drawn;
}
}  // namespace

TEST_F(FaceBuild, AFirstBuildMakesTheFaceAndTheNextOneReadsItBack) {
  // This player gets no face record, unlike the fixture's, and BuildFace is called directly
  // because the helper is meant for people who have one.
  CPlayer* bare = world.AddPlayer();
  r->person = bare;
  EXPECT_FALSE(r->BuildFace(0, false));
  EXPECT_FALSE(r->models[0]->draw);

  SetAge(player, 24);
  RandSeedValue(21);
  ASSERT_TRUE(Build(player));
  const CFaceData& data = *player->faceData;
  EXPECT_FALSE(data.faceBytes.isEmpty());
  EXPECT_EQ(data.faceAge, 24);
  EXPECT_EQ(data.rendererValue1, 0);  // a young skin
  EXPECT_GE(data.greyAge, 35);
  EXPECT_TRUE(r->models[0]->draw);
  EXPECT_EQ(DrawnEyes(*r), 2);  // one left and one right eye of the face's colour
  EXPECT_EQ(r->models[0]->normals.size(), r->models[0]->kit.mesh.vertices.size());
  // Copies, not references: the second build works on the same model slot, and a reference would
  // compare the slot with itself.
  const std::vector<float> vertices = r->models[0]->kit.mesh.vertices;
  const std::vector<quint8> texture = r->models[0]->kit.texture.pixels;
  const QByteArray bytes = data.faceBytes;

  // Another seed on purpose. If the second build drew a new face instead of reading the stored
  // one, the vertices and pixels would differ.
  RandSeedValue(999);
  ASSERT_TRUE(Build(player));
  EXPECT_EQ(r->models[0]->kit.mesh.vertices, vertices);
  EXPECT_EQ(r->models[0]->kit.texture.pixels, texture);
  EXPECT_EQ(player->faceData->faceBytes, bytes);
}

TEST_F(FaceBuild, AStoredFaceFollowsTheAgeOnlyBeyondOneYear) {
  SetAge(player, 30);
  ASSERT_TRUE(Build(player));
  // Reads the renderer's current coordinates at each call, so it reports on the latest build.
  auto age = [&] { return KitGetDemographic(r->controls, *r->currentCoords, 0, 0, KitDemographic::kAge); };
  const float stored = age();
  // One year past the stored age of 30 is still within the limit, so the face keeps its age value.
  SetAge(player, 31);
  ASSERT_TRUE(Build(player));
  EXPECT_FLOAT_EQ(age(), stored);
  // Put back to 30 whatever the last build stored, so that 32 is two years away and the face must
  // be aged.
  player->faceData->faceAge = 30;
  SetAge(player, 32);
  ASSERT_TRUE(Build(player));
  EXPECT_NEAR(age(), 32.0f, 0.01f);
  EXPECT_NEAR(KitGetDemographic(r->controls, *r->currentCoords, 0, 1, KitDemographic::kAge), 32.0f, 0.01f);
}

TEST_F(FaceBuild, AStoredFaceTurnsGreyAtItsGreyAge) {
  // The first build makes the face, so that the second one takes the path for stored faces with
  // the edited values.
  SetAge(player, 40);
  ASSERT_TRUE(Build(player));
  CFaceData& data = *player->faceData;
  // Equal to the player's age, which already counts as reached. Both colours then go from 2 to 5,
  // and the grey age moves to 100 so that the change is not due again.
  data.greyAge = 40;
  data.hairColour = 2;
  data.beardColour = 2;
  ASSERT_TRUE(Build(player));
  EXPECT_EQ(data.hairColour, 5);
  EXPECT_EQ(data.beardColour, 5);
  EXPECT_EQ(data.greyAge, 100);
}

TEST_F(FaceBuild, GeneratedFacesDrawEveryHairStyleAndOneWithout) {
  QSet<int> styles;
  // Seeded once, outside the loop: seeding in each round would repeat the same face sixty times.
  RandSeedValue(4);
  for (int i = 0; i < 60; ++i) {
    // Without stored bytes the build makes a new face; otherwise it would read back the first one
    // and its hair style.
    player->faceData->faceBytes.clear();
    ASSERT_TRUE(Build(player));
    styles.insert(player->faceData->hairStyle);
  }
  EXPECT_EQ(styles, QSet<int>({1, 2, 3, 4}));  // three styles loaded; 4 leaves the head bare
}

TEST_F(FaceBuild, AnEmptyModelSlotFailsTheBuild) {
  // The slot is set to null after the delete so that neither the build nor the renderer's own
  // cleanup touches the freed model.
  delete r->models[3];
  r->models[3] = nullptr;
  EXPECT_FALSE(Build(player));
  // Starts behind the empty slot, which has no flag to read. A failed build must not leave later
  // models marked for drawing.
  for (int slot = 4; slot < kFaceModelCount; ++slot) EXPECT_FALSE(r->models[slot]->draw) << slot;
}

TEST_F(FaceBuild, ImportsTakeOnlyAWholeFileOfTheseBases) {
  QTemporaryDir dir;
  SetAge(player, 27);
  ASSERT_TRUE(Build(player));
  CFaceData& data = *player->faceData;
  // A known value to look for after the import.
  data.hairColour = 3;
  const QByteArray before = data.faceBytes;

  KitControls otherBases = r->controls;
  // Flipping bits gives an id that surely differs, while everything else in the control set stays
  // equal. The file is well formed and can be refused only for its bases.
  otherBases.textureBasisId ^= 7;
  KitCoords foreign;
  KitCoordsInit(&foreign, &otherBases);
  ASSERT_TRUE(kit::WriteFgFile(dir.filePath(QStringLiteral("foreign.fg")), foreign));
  EXPECT_FALSE(load_photofit_file(player, QFileInfo(dir.filePath(QStringLiteral("foreign.fg")))));
  EXPECT_FALSE(load_photofit_file(player, QFileInfo(dir.path())));  // a folder is no face file
  EXPECT_EQ(data.faceBytes, before);
  EXPECT_FALSE(data.fromPhotofit);

  KitCoords face;
  KitCoordsInit(&face, &r->controls);
  RandSeedValue(8);
  KitRandomFace(r->controls, &face, 1);
  ASSERT_TRUE(kit::WriteFgFile(dir.filePath(QStringLiteral("face.fg")), face));
  // The renderer last drew someone else.
  CPlayer* other = world.AddPlayer();
  other->faceData = new CFaceData(other->id, -1);
  ASSERT_TRUE(Build(other));
  ASSERT_TRUE(load_photofit_file(player, QFileInfo(dir.filePath(QStringLiteral("face.fg")))));
  EXPECT_EQ(data.faceBytes, KitEncodeFg(face));
  EXPECT_TRUE(data.fromPhotofit);
  EXPECT_TRUE(data.homePictureNeedsUpdate && data.awayPictureNeedsUpdate);
  EXPECT_EQ(data.hairColour, 3);  // his own, not the last portrait's
  EXPECT_EQ(data.beard, 0);
  EXPECT_DOUBLE_EQ(data.bmiFactor, 1.0);
  EXPECT_EQ(player->pictureSource, CPerson::kSourcePhotofit);
  EXPECT_EQ(player->photoStatus, CPerson::kPhotoPresent);

  // A person without face data gets it even when the file is refused.
  CPlayer* bare = world.AddPlayer();
  EXPECT_FALSE(load_photofit_file(bare, QFileInfo(dir.filePath(QStringLiteral("foreign.fg")))));
  ASSERT_TRUE(bare->faceData);
  EXPECT_TRUE(bare->faceData->faceBytes.isEmpty());
}

TEST_F(FaceBuild, FaceTexturesOfThreeAgesAndGroups) {
  const struct {
    const char* stem;
    int age, ethnicity;
  } faces[] = {{"face_young_caucasian", 21, 4}, {"face_middle_african", 42, 1}, {"face_older_asian", 58, 2}};
  RandSeedValue(12);
  // With this on, a build also writes its finished texture as a picture into the face folder,
  // which is compared below.
  g_DebugFacegen = true;
  for (const auto& f : faces) {
    SetAge(player, f.age);
    // One player serves for all three faces, so his record is cleared each time; stored bytes
    // would bring back the previous face.
    player->faceData->faceBytes.clear();
    player->faceData->greyAge = -1;
    ASSERT_TRUE(Build(player, f.ethnicity));
    QImage texture;
    FaceImageToQImage(r->models[0]->kit.texture, &texture);
    SaveGalleryShot(texture, QLatin1String(f.stem));
    EXPECT_EQ(texture.size(), QSize(512, 512));
    // The debug picture of the finished face texture.
    const QString debug = r->facegenFolder.absoluteFilePath(QStringLiteral("debug_0_0_e.png"));
    EXPECT_EQ(QImage(debug).convertToFormat(QImage::Format_ARGB32), texture) << f.stem;
  }
  g_DebugFacegen = false;
  // The generated folder is shared by the whole test program, so the pictures must not stay in it.
  for (const QString& name : r->facegenFolder.entryList({QStringLiteral("debug_*")}, QDir::Files))
    QFile::remove(r->facegenFolder.absoluteFilePath(name));
}

TEST(FaceBuildSteps, SkinDetailsAndEyeWeights) {
  // Group 0 covers details 0 to 19, group 1 covers 20 to 29 and group 2 covers 30 and 31. A stored
  // choice that still suits the age is kept: at 50, group 1 with index 5 gives 20 + 5 = 25. At 51
  // the group becomes 2 and a new detail is picked. Ages 32 and 33 lie on either side of the other
  // limit, and -1 means nothing was chosen yet.
  const struct {
    int age;
    qint16 group, index;
    qint16 wantGroup;
    int lowest, highest;  // the index into the 32 details
  } skins[] = {{51, 1, 5, 2, 30, 31},
               {50, 1, 5, 1, 25, 25},
               {32, 0, 19, 0, 19, 19},
               {33, 0, 3, 1, 20, 29},
               {20, -1, -1, 0, 0, 19}};
  for (const auto& c : skins) {
    // Copies, because the function changes both through the pointers.
    qint16 group = c.group, index = c.index;
    const int detail = ChooseSkinDetail(c.age, false, &group, &index);
    EXPECT_EQ(group, c.wantGroup) << c.age;
    EXPECT_GE(detail, c.lowest) << c.age;
    EXPECT_LE(detail, c.highest) << c.age;
  }
  qint16 group = 2, index = 1;
  EXPECT_EQ(ChooseSkinDetail(60, true, &group, &index), 0);

  // The weights are multiples of 0.0325: 0.05 gives 6 of them, 0.229 gives 23 and 0.23 gives 24,
  // so a step lies between the last two. The sign does not count, as -0.05 shows.
  const struct {
    float value, weight;
  } eyes[] = {{0.005f, 0.0325f}, {0.01f, 0.065f}, {0.05f, 0.195f}, {-0.05f, 0.195f}, {0.229f, 0.7475f}, {0.23f, 0.78f}};
  for (const auto& c : eyes) EXPECT_FLOAT_EQ(EyeMorphWeight(c.value), c.weight) << c.value;
}
