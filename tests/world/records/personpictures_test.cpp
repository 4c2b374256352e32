/*
 * Checks how a person's picture file is named, imported, found and reset, when a generated
 * portrait counts as outdated, and how body shape, beard, hair and eye values are drawn. Several
 * results depend on whether a game is open, so tests open the FixtureWorld only at the point where
 * that matters. The renderer and the beard table are installed program-wide, so small helper
 * objects put fakes in place and take them out at the end of the scope. Draws run from a fixed
 * seed, which keeps sampled shares repeatable.
 */
#include "world/records/personpictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/database/worldfile.h"
#include "world/records/facedata.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
void Name(CPerson& person, const QString& first, const QString& last) {
  person.firstName = AddFirstName(first);
  person.lastName = AddLastName(last);
}

bool SaveImage(const QString& path, int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  return image.save(path, format);
}

// Answers a fixed file name and remembers the outfit it was asked for.
class FakeRenderer : public PortraitRenderer {
 public:
  QString PictureFolder() const override { return QString(); }
  QString PortraitFileName(const CPerson&, Outfit outfit) override {
    lastOutfit = outfit;
    ++calls;
    return fileName;
  }
  QString fileName = QStringLiteral("rendered.png");
  int lastOutfit = -1;
  int calls = 0;
};

// A beard table of fixed entries, installed for one test.
class FixedBeardTable : public BeardTable {
 public:
  // Installs itself for as long as it lives. The destructor sets the table to null and does not
  // bring back an earlier one, so two of these must not overlap.
  explicit FixedBeardTable(QList<QPair<qint32, qint16>> entries) : m_entries(entries) { SetBeardTable(this); }
  ~FixedBeardTable() override { SetBeardTable(nullptr); }
  int Count() const override { return m_entries.size(); }
  qint32 ModelNumber(int index) const override { return m_entries.at(index).first; }
  qint16 Weight(int index) const override { return m_entries.at(index).second; }
  void Set(int index, qint32 model, qint16 weight) override { m_entries[index] = {model, weight}; }

 private:
  QList<QPair<qint32, qint16>> m_entries;
};

class ScopedRenderer {
 public:
  // Holds only the raw pointer: declare the renderer before this object, so that it is destroyed
  // after g_PortraitRenderer has gone back to null.
  explicit ScopedRenderer(PortraitRenderer* renderer) { g_PortraitRenderer = renderer; }
  ~ScopedRenderer() { g_PortraitRenderer = nullptr; }
};
}  // namespace

TEST(PictureFiles, NamesAreSanitisedStems) {
  FixtureWorld world;
  struct Case {
    const char* first;
    const char* last;
    const char* expected;
  };
  // The date part comes from the birth date a new CPlayer has, as no row sets one. Slashes, dots,
  // quotes, colons and wildcards are dropped, while hyphens, spaces and accented letters stay. An
  // empty last name keeps its separator, hence the two underscores after "hidden".
  const Case cases[] = {
      {"Jim", "Smith", "Jim_Smith_14_5_1975.png"},
      {"../x", "Smith", "x_Smith_14_5_1975.png"},
      {".hidden", "", "hidden__14_5_1975.png"},
      {"a/b\\c", "O'Brien", "abc_OBrien_14_5_1975.png"},
      {"Jean-Luc", "Côté", "Jean-Luc_Côté_14_5_1975.png"},
      {"St. Louis", "x:y*?", "St Louis_xy_14_5_1975.png"},
  };
  CPlayer person;
  for (const Case& c : cases) {
    Name(person, QString::fromUtf8(c.first), QString::fromUtf8(c.last));
    EXPECT_EQ(person.GetPictureFileName(true), QString::fromUtf8(c.expected)) << c.first;
  }
  EXPECT_EQ(person.GetPictureFileName(false), QStringLiteral("St Louis_xy_14_5_1975"));

  const QDir folder(world.SavedGamesFolder());
  for (const char* bad : {"../x.png", ".hidden.png", "a/b.png", "a\\b.png", "", ".."})
    EXPECT_TRUE(PicturePathInFolder(folder, QString::fromLatin1(bad)).isEmpty()) << bad;
  EXPECT_EQ(PicturePathInFolder(folder, QStringLiteral("x.png")), folder.absoluteFilePath(QStringLiteral("x.png")));
}

TEST(PictureFiles, ResetAndImportStayInsideTheFolder) {
  FixtureWorld world;
  QDir root(world.SavedGamesFolder());
  root.mkdir(QStringLiteral("pics"));
  const QDir pics(root.filePath(QStringLiteral("pics")));
  CPlayer person;
  // Once cleaned, this name gives victim_Smith_14_5_1975.png, the same as the file placed one
  // level above pics. Import and reset must therefore touch only the copy in pics.
  Name(person, QStringLiteral("../victim"), QStringLiteral("Smith"));
  const QString outside = root.filePath(QStringLiteral("victim_Smith_14_5_1975.png"));
  ASSERT_TRUE(SaveImage(outside, 4, 4, "PNG"));
  const QString source = root.filePath(QStringLiteral("source.jpg"));
  ASSERT_TRUE(SaveImage(source, 400, 300, "JPG"));

  person.photoStatus = CPerson::kPhotoPresent;
  person.pictureSource = CPerson::kSourcePhoto;
  person.pictureLocked = true;
  person.faceData = new CFaceData(0, -1);
  ASSERT_TRUE(person.ImportPicture(source, &pics));
  EXPECT_EQ(person.faceData, nullptr);
  EXPECT_EQ(person.photoStatus, CPerson::kPhotoNotSet);
  EXPECT_EQ(person.pictureSource, CPerson::kSourceNotSet);
  EXPECT_FALSE(person.pictureLocked);
  const QImage stored(pics.filePath(QStringLiteral("victim_Smith_14_5_1975.png")));
  // 400 x 300 is scaled to width 170: 300 * 170 / 400 = 127.5, cut to 127. The 100 x 60 picture
  // further down is not enlarged.
  EXPECT_EQ(stored.size(), QSize(170, 127));
  EXPECT_TRUE(QFile::exists(outside));

  person.ResetPortrait(&pics);
  EXPECT_FALSE(QFile::exists(pics.filePath(QStringLiteral("victim_Smith_14_5_1975.png"))));
  EXPECT_TRUE(QFile::exists(outside));

  EXPECT_FALSE(person.ImportPicture(source, nullptr));
  EXPECT_FALSE(person.ImportPicture(root.filePath(QStringLiteral("missing.png")), &pics));
  const QString small = root.filePath(QStringLiteral("small.png"));
  ASSERT_TRUE(SaveImage(small, 100, 60, "PNG"));
  ASSERT_TRUE(person.ImportPicture(small, &pics));
  EXPECT_EQ(QImage(pics.filePath(person.GetPictureFileName(true))).size(), QSize(100, 60));
}

TEST(PictureFiles, LoadPictureLooksForPngThenJpgThenRenderedPortrait) {
  FixtureWorld world;
  world.Sim();
  CPlayer* player = world.AddPlayer();
  Name(*player, QStringLiteral("Erik"), QStringLiteral("Berg"));
  QImage image;
  EXPECT_FALSE(player->LoadPicture(image, true));  // no open game

  // The comma operator makes OpenGame run before playerPics is read; the pointer is wanted as it
  // stands once the game is open.
  const QDir* pics = (world.OpenGame(), g_GameFolders.playerPics);
  ASSERT_TRUE(pics && pics->exists());
  EXPECT_FALSE(player->LoadPicture(image, true));
  EXPECT_EQ(player->photoStatus, CPerson::kPhotoNotSet);

  // The sizes differ so that the loaded image tells which file was read. The JPG stays in place
  // when the PNG is added, which shows that the PNG goes first.
  ASSERT_TRUE(SaveImage(pics->filePath(QStringLiteral("Erik_Berg_14_5_1975.jpg")), 8, 6, "JPG"));
  EXPECT_TRUE(player->LoadPicture(image, true));
  EXPECT_EQ(image.size(), QSize(8, 6));
  EXPECT_EQ(player->photoStatus, CPerson::kPhotoNotSet);

  ASSERT_TRUE(SaveImage(pics->filePath(QStringLiteral("Erik_Berg_14_5_1975.png")), 5, 5, "PNG"));
  EXPECT_TRUE(player->LoadPicture(image, true));
  EXPECT_EQ(image.size(), QSize(5, 5));
  EXPECT_EQ(player->photoStatus, CPerson::kPhotoPresent);
  EXPECT_EQ(player->pictureSource, CPerson::kSourcePhoto);

  // A generated face whose portrait is outdated is rendered again first.
  QFile::remove(pics->filePath(QStringLiteral("Erik_Berg_14_5_1975.png")));
  QFile::remove(pics->filePath(QStringLiteral("Erik_Berg_14_5_1975.jpg")));
  FakeRenderer renderer;
  ScopedRenderer installed(&renderer);
  ASSERT_TRUE(SaveImage(pics->filePath(renderer.fileName), 7, 7, "PNG"));
  // A new face record starts with its home picture marked as needing an update, which makes this
  // portrait outdated. The fake renderer does not refresh the record, and one load reaches it
  // twice.
  player->faceData = new CFaceData(0, -1);
  player->pictureSource = CPerson::kSourceGenerated;
  EXPECT_TRUE(player->LoadPicture(image, true));
  EXPECT_EQ(image.size(), QSize(7, 7));
  EXPECT_EQ(renderer.calls, 2);
  renderer.fileName = QStringLiteral("../outside.png");
  EXPECT_FALSE(player->LoadPicture(image, true));
}

TEST(PictureFiles, PortraitFileNameAsksTheRendererForTheOutfit) {
  FixtureWorld world;
  world.Sim();
  world.OpenGame();
  CPlayer* goalie = world.AddPlayer();
  goalie->position = 0;
  CPlayer* skater = world.AddPlayer();
  skater->position = 4;
  CPersonal* coach = world.AddStaff(2);
  EXPECT_TRUE(goalie->GetPortraitFileName(true).isEmpty());  // no renderer

  FakeRenderer renderer;
  ScopedRenderer installed(&renderer);
  // A player at position 0 gets outfit 1, one at position 4 gets outfit 0, and staff get outfit 2.
  // With false as the argument, further down, the goalie gets outfit 2 as well.
  const std::pair<CPerson*, int> cases[] = {{goalie, 1}, {skater, 0}, {coach, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.first->GetPortraitFileName(true), renderer.fileName);
    EXPECT_EQ(renderer.lastOutfit, c.second);
  }
  EXPECT_EQ(goalie->GetPortraitFileName(false), renderer.fileName);
  EXPECT_EQ(renderer.lastOutfit, 2);
  g_CSim->FaceGenerationEnabled = false;
  EXPECT_TRUE(goalie->GetPortraitFileName(true).isEmpty());
}

TEST(Portraits, OutdatedWhenTheRenderedSnapshotDrifts) {
  FixtureWorld world;
  world.Sim().Date = QDate(2014, 8, 15);
  CPlayer person;
  person.birthDate = QDate(1990, 1, 1);  // 24
  person.mood = 60;
  person.team = 1;
  person.weight = 190;
  EXPECT_FALSE(person.IsPortraitOutdated());  // no face record

  // Attaches a fresh record whose snapshot matches the person, with the update flag cleared
  // because a new record has it set. The old record is released first, so a pointer from an
  // earlier call must not be used again.
  auto current = [&] {
    person.ReleaseFaceData();
    auto* f = new CFaceData(0, -1);
    f->homePictureNeedsUpdate = false;
    f->renderedMood = 60;
    f->renderedAge = 24;
    f->renderedTeam = 1;
    f->renderedWeight = 190;
    person.faceData = f;
    return f;
  };
  struct Case {
    const char* what;
    std::function<void(CFaceData*)> change;
    bool outdated;
  };
  // Paired rows sit on both sides of a limit. Mood may drift 20 either way from 60; weight may
  // fall 17 or rise 22 from 190, so the band is not symmetric; age may differ by 2, so 24 against
  // 26 passes and 24 against 27 does not. A different team or beard counts at once, but the team
  // no longer does after retirement.
  const Case cases[] = {
      {"unchanged", [](CFaceData*) {}, false},
      {"home flag", [](CFaceData* f) { f->homePictureNeedsUpdate = true; }, true},
      {"mood 80", [&](CFaceData*) { person.mood = 80; }, false},
      {"mood 81", [&](CFaceData*) { person.mood = 81; }, true},
      {"mood 40", [&](CFaceData*) { person.mood = 40; }, false},
      {"mood 39", [&](CFaceData*) { person.mood = 39; }, true},
      {"weight 173", [&](CFaceData*) { person.weight = 173; }, false},
      {"weight 172", [&](CFaceData*) { person.weight = 172; }, true},
      {"weight 212", [&](CFaceData*) { person.weight = 212; }, false},
      {"weight 213", [&](CFaceData*) { person.weight = 213; }, true},
      {"age 26", [](CFaceData* f) { f->renderedAge = 26; }, false},
      {"age 27", [](CFaceData* f) { f->renderedAge = 27; }, true},
      {"team", [](CFaceData* f) { f->renderedTeam = 2; }, true},
      {"beard", [](CFaceData* f) { f->beard = 3; }, true},
      {"retired drift",
       [&](CFaceData* f) {
         person.retired = true;
         f->renderedTeam = 2;
       },
       false},
  };
  for (const Case& c : cases) {
    // Rows change the person as well as the record, so both are put back before the next change is
    // applied.
    person.mood = 60;
    person.weight = 190;
    person.retired = false;
    CFaceData* f = current();
    c.change(f);
    EXPECT_EQ(person.IsPortraitOutdated(), c.outdated) << c.what;
  }

  // A bearded face on a team that allows no beards loses the beard while a game is open.
  person.retired = false;
  world.OpenGame();
  g_TeamList << new CTeam() << new CTeam();
  CFaceData* f = current();
  // Beard and rendered beard agree, so there is no drift until the team rule changes. The person's
  // team is 1, which is why two teams are added and the second one is altered.
  f->beard = f->renderedBeard = 4;
  EXPECT_FALSE(person.IsPortraitOutdated());
  g_TeamList[1]->beardsAllowed = false;
  EXPECT_TRUE(person.IsPortraitOutdated());
  // IsPortraitOutdated is more than a query: it sets the beard to 0 here, which then differs from
  // the rendered beard 4.
  EXPECT_EQ(f->beard, 0);
}

TEST(Appearance, BodyMassIndexAndShape) {
  struct Case {
    float bmi, value;
  };
  // The value drops by 0.243 for each half point of BMI, in steps. At 25.0 it is 5 - 0.243 * 21 =
  // -0.103. 14.99 gives the top value 5, and 33.5 and 60 share the lowest one.
  for (const Case& c : {Case{14.99f, 5.0f}, Case{15.0f, 4.757f}, Case{15.49f, 4.757f}, Case{25.0f, -0.103f},
                        Case{33.5f, -4.234f}, Case{60.0f, -4.234f}})
    EXPECT_NEAR(BMIShapeValue(c.bmi), c.value, 1e-4) << c.bmi;

  CPlayer person;
  person.height = 72;
  person.weight = 200;
  EXPECT_NEAR(person.GetBMI(), 27.12f, 0.01f);
  EXPECT_NEAR(person.GetBMIShapeValue(1.0f), 5.0f - 0.243f * 25, 1e-4);

  RandSeedValue(21);
  for (int i = 0; i < 300; ++i) {
    // Zero makes GetBMI roll height and weight and store them in the person. Both are zeroed in
    // each round, and GetBMI has to run before they are checked.
    person.height = 0;
    person.weight = 0;
    EXPECT_GT(person.GetBMI(), 0.0f);
    ASSERT_GE(person.height, 69);
    ASSERT_LE(person.height, 78);
    ASSERT_EQ(person.weight % 5, 0);
    ASSERT_GE(person.weight, 130);
    ASSERT_LE(person.weight, 270);
    const double factor = person.RollBMIFactor();
    ASSERT_TRUE(person.GetBMI() > 25.0f ? (factor == 0.85 || factor == 0.9 || factor == 0.95) : factor == 1.0);
  }
}

TEST(Appearance, BeardDrawsHonourTheNoBeardShare) {
  FixtureWorld world;
  EXPECT_EQ(PickBeard(), 0);  // no table
  FixedBeardTable table({{7, 100}, {9, 300}});
  world.Sim().NoBeardFrequency = 20;
  RandSeedValue(17);
  int counts[10] = {};
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ++counts[PickBeard()];
  // 20 percent are beardless; the other 80 percent are split by weight 100 to 300, so model 7 gets
  // 0.8 * 0.25 = 0.2 and model 9 gets 0.6.
  EXPECT_NEAR(counts[0] / double(draws), 0.2, 0.01);
  EXPECT_NEAR(counts[7] / double(draws), 0.2, 0.01);
  EXPECT_NEAR(counts[9] / double(draws), 0.6, 0.01);
  for (const int percent : {100, 150}) {
    g_CSim->NoBeardFrequency = percent;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(PickBeard(), 0) << percent;
  }
  g_CSim->NoBeardFrequency = 0;
  for (int i = 0; i < 100; ++i) ASSERT_NE(PickBeard(), 0);
}

TEST(Appearance, ColourAgeAndSquintDraws) {
  FixtureWorld world;
  RandSeedValue(8);
  for (int i = 0; i < 500; ++i) {
    const int grey = RollGreyAge();
    ASSERT_GE(grey, 35);
    ASSERT_LE(grey, 85);
    const int squint = RollSquint();
    ASSERT_GE(squint, 0);
    ASSERT_LE(squint, 60);
    const int beard = PickBeardColour(2);
    ASSERT_TRUE(beard == 1 || beard == 2);
  }
  for (const auto& c : {std::make_pair(6, 1), std::make_pair(5, 5), std::make_pair(1, 1)})
    EXPECT_EQ(PickBeardColour(c.first), c.second);

  world.Sim().Date = QDate(2014, 8, 15);
  CPlayer person;
  person.birthDate = QDate(1970, 1, 1);  // 44
  EXPECT_EQ(person.RollHairColour(40), 5);
  EXPECT_EQ(person.RollHairColour(0), 5);  // below 1 means 35
  person.faceType = 2;
  // The argument is the age at which hair is grey. 44 is below 50, so the colour now depends on
  // faceType: 2 gives 1, while 4 gives some value from 1 to 4.
  EXPECT_EQ(person.RollHairColour(50), 1);
  person.faceType = 4;
  int eyes[4] = {};
  for (int i = 0; i < 2000; ++i) {
    const int hair = person.RollHairColour(50);
    ASSERT_TRUE(hair >= 1 && hair <= 4);
    ++eyes[person.RollEyeColour()];
  }
  EXPECT_NEAR(eyes[0] / 2000.0, 0.85, 0.03);
  EXPECT_EQ(GetHairColourName(5), QLatin1String("Gray"));
  EXPECT_EQ(GetEyeColourName(3), QLatin1String("Green"));
}

TEST(Appearance, HairGreysWithAge) {
  FixtureWorld world;
  world.Sim().Date = QDate(2014, 8, 15);
  RandSeedValue(4);
  CPlayer person;
  person.birthDate = QDate(1960, 1, 1);
  person.RollHairGreying();  // no face record: nothing happens
  person.faceData = new CFaceData(0, -1);
  person.faceData->hairColour = 2;
  person.faceData->beardColour = 2;
  person.faceData->greyAge = 50;
  CPlayer photofit;
  photofit.birthDate = person.birthDate;
  photofit.faceData = new CFaceData(0, -1);
  photofit.faceData->hairColour = 2;
  photofit.faceData->fromPhotofit = true;
  // Greying is left to chance on each call, so the loop repeats until it happens; the bound keeps
  // a failure from running forever. The photofit person gets the same number of rolls, which gives
  // its unchanged colour some meaning.
  for (int i = 0; i < 5000 && person.faceData->hairColour != 5; ++i) {
    person.RollHairGreying();
    photofit.RollHairGreying();
  }
  EXPECT_EQ(person.faceData->hairColour, 5);
  EXPECT_EQ(person.faceData->beardColour, 5);
  EXPECT_EQ(photofit.faceData->hairColour, 2);
}

TEST(Portraits, StatusText) {
  FixtureWorld world;
  CPlayer person;
  person.height = 71;
  person.weight = 190;
  Name(person, QStringLiteral("Erik"), QStringLiteral("Berg"));
  EXPECT_EQ(person.GetPictureStatusText(),
            QLatin1String("Picture status not set. VKR did not search for this picture yet."));
  person.photoStatus = CPerson::kPhotoPresent;
  person.pictureSource = CPerson::kSourcePhoto;
  EXPECT_EQ(person.GetPictureStatusText(), QLatin1String("File name: Erik_Berg_14_5_1975.png, No face data object\n"
                                                         "photo status: has picture, source: photo, NOT locked"));
  person.faceData = new CFaceData(4, -1);
  person.faceData->beard = 3;
  person.faceData->beardColour = 2;
  // The shape value follows the steps tested above: BMI 26.4993 falls in step 23, so 5 - 0.243 *
  // 23 = -0.5890. Apart from the ids and the beard, the face values are those of a new record.
  EXPECT_EQ(person.GetPictureStatusText(),
            QLatin1String("File name: Erik_Berg_14_5_1975.png, face data person ID: 4, person type: -1, face data "
                          "object exists, hair color: Not set, gray age: -1, hair style: 1, beard: Brown #3, eye "
                          "color: Brown, squint: 0, home picture needs update, away picture needs update, BMI: "
                          "26.4993, BMI factor: 1.0000, BMI equi.: -0.5890, weight: 0, buffer size: 0, ears out: 0, "
                          "photo status: has picture, source: photo, NOT locked"));
}
