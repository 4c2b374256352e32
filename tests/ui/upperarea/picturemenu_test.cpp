// PICTURE on the player and staff profiles, with a renderer that makes a new face record where
// there is none and writes a small picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "faces/facegen_data.h"
#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "fixtures/fixture_world.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "world/players/player.h"
#include "world/records/facedata.h"
#include "world/records/personpictures.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {
// Does the renderer's work at once and without a 3D face: it fills in the face record, saves a
// flat blue picture and marks the person as having a generated one. The counters let a test tell a
// repeated render from a new face.
class StubRenderer : public PortraitRenderer {
 public:
  QString PictureFolder() const override { return g_GameFolders.playerPics->path(); }
  QString PortraitFileName(const CPerson& who, Outfit outfit) override {
    // The interface passes a const person, but rendering must update the record. The cast is valid
    // because the people handed in by these tests are not const objects themselves.
    auto* person = const_cast<CPerson*>(&who);
    ++renders;
    lastOutfit = outfit;
    // A face is made only when none exists, and its bytes are a running number: the first face
    // holds "1", the next "2". Unchanged bytes therefore mean that the face was kept, and
    // different bytes that it was dropped before the render.
    if (!person->faceData) {
      person->faceData = new CFaceData(person->id, -1);
      person->faceData->faceBytes = QByteArray::number(++faces);
    }
    // The outfit alone picks the folder, so a staff portrait must be looked for in personnelPics.
    QDir* folder = outfit == kStaff ? g_GameFolders.personnelPics : g_GameFolders.playerPics;
    QImage picture(170, 154, QImage::Format_ARGB32);
    // Tests read this blue back from the saved file to see that a failed import has not
    // overwritten it.
    picture.fill(qRgb(0, 0, 200));
    picture.save(folder->filePath(person->GetPictureFileName(true)));
    CFaceData* face = person->faceData;
    // The face notes the age, team, weight, mood and beard this picture was made for and clears
    // its update mark, so that record and file agree after a render.
    face->homePictureNeedsUpdate = false;
    face->renderedAge = static_cast<qint16>(person->GetAge());
    face->renderedTeam = person->team;
    face->renderedWeight = static_cast<qint16>(person->weight);
    face->renderedMood = static_cast<qint16>(person->mood);
    face->renderedBeard = face->beard;
    person->pictureSource = CPerson::kSourceGenerated;
    person->photoStatus = CPerson::kPhotoPresent;
    return person->GetPictureFileName(true);
  }
  int renders = 0, faces = 0;
  // Starts at a value other than kStaff, so the staff test can pass only if a render has really
  // happened.
  Outfit lastOutfit = kSkater;
};

// The answer ChosenFile gives. A plain function pointer can carry no state of its own, so the path
// goes through this global.
QString g_ChosenFile;
QString ChosenFile(QWidget*, const QString&, const QString&, const QString&) { return g_ChosenFile; }

// Builds a bar and a one-player world, with the stub as renderer and the file question answered
// without a dialog. A test changes the player, calls Build() and then reads or triggers the
// entries of the bar's picture menu.
class PictureMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ScreenWidth = 1280;
    bar = std::make_unique<UpperArea>(nullptr);
    world.OpenGame();
    g_WorldState->FaceGenerationEnabled = true;
    g_PortraitRenderer = &stub;
    // Works from the inside out: the league's id goes to the team and the team's id to the player.
    player = world.AddPlayer(world.AddTeam(world.AddLeague(QStringLiteral("L"))->id)->id);
    player->position = 4;
    g_SelectedPlayer = player->id;
    // The previous question function must be saved before it is replaced, since TearDown puts it
    // back.
    savedAsk = g_AskTemplateFile;
    g_AskTemplateFile = &ChosenFile;
  }
  // stub is a member of the fixture, so the global must let go of its address here; otherwise it
  // would point at a destroyed object after the test.
  void TearDown() override {
    g_AskTemplateFile = savedAsk;
    g_PortraitRenderer = nullptr;
    ResetSelection();
  }
  // Fills the menu for the given screen. Marks and enabled states are worked out during this call,
  // so a test that edits the face directly must build again to see the change.
  void Build(ScreenId screen = ScreenId::kPlayerInfo) { bar->updatePictureMenu(screen, -1); }
  QStringList Texts(const QMenu* menu) const {
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    return texts;
  }
  // Finds a plain entry by its text and a submenu by its title, or gives null. The match is exact:
  // a marked entry is "* Brown", not "Brown". Look entries up afresh after each action, because a
  // rebuild replaces the submenus.
  QAction* Entry(const QMenu* menu, const QString& text) const {
    for (QAction* action : menu->actions())
      if (action->text() == text || (action->menu() && action->menu()->title() == text)) return action;
    return nullptr;
  }
  // Chooses an entry of a submenu by its text.
  void Choose(const QString& submenu, const QString& text) {
    // A failed assertion below returns only from this helper, not from the test that called it.
    QMenu* sub = Entry(bar->pictureMenu, submenu)->menu();
    QAction* action = Entry(sub, text);
    ASSERT_NE(action, nullptr) << text.toStdString();
    // The signal is sent from the submenu, with the action as its argument. The handler may
    // rebuild the whole menu while it runs, so sub and action must not be used after this line.
    emit sub->triggered(action);
  }
  QString PortraitPath() const { return g_GameFolders.playerPics->filePath(player->GetPictureFileName(true)); }

  // Members are destroyed in reverse order, so the bar goes before the renderer and the world it
  // works with.
  FixtureWorld world;
  StubRenderer stub;
  std::unique_ptr<UpperArea> bar;
  CPlayer* player = nullptr;
  TemplateFileQuestion savedAsk = nullptr;
};
}  // namespace

TEST_F(PictureMenu, EntriesMarksAndStatesFollowTheFace) {
  Build();
  EXPECT_TRUE(bar->pictureButton->isVisibleTo(bar.get()));
  EXPECT_EQ(bar->pictureMenu->width(), 220);
  const QStringList expected = {"Regenerate same picture",
                                "New fictional picture",
                                "Import PhotoFit (Facegen) file",
                                "Import photo file",
                                "Auto-reload picture",
                                "Set beard style",
                                "Set hair color",
                                "Set beard color",
                                "Set facial type",
                                "Set eye color",
                                "Show Info"};
  // Submenus are listed by their title and plain entries by their action text, in menu order.
  QStringList texts;
  for (const QAction* action : bar->pictureMenu->actions())
    texts << (action->menu() ? action->menu()->title() : action->text());
  EXPECT_EQ(texts, expected);
  // No face yet: the feature menus are off and "Not set" is the marked facial type.
  EXPECT_FALSE(Entry(bar->pictureMenu, QStringLiteral("Set hair color"))->isEnabled());
  // The facial type is kept on the player (faceType) and not in the face record, so it can be
  // chosen while faceData is null.
  EXPECT_TRUE(Entry(bar->pictureMenu, QStringLiteral("Set facial type"))->isEnabled());
  EXPECT_TRUE(Texts(Entry(bar->pictureMenu, QStringLiteral("Set facial type"))->menu()).contains("* Not set"));

  player->faceData = new CFaceData(player->id, -1);
  // The value is the row in the submenu counted from zero: Not set 0, Black 1, Brown 2, Red 3, so
  // 3 puts the mark on Red.
  player->faceData->hairColour = 3;
  player->faceData->eyeColour = 2;
  player->faceType = 2;
  Build();
  EXPECT_TRUE(Entry(bar->pictureMenu, QStringLiteral("Set hair color"))->isEnabled());
  EXPECT_EQ(Texts(Entry(bar->pictureMenu, QStringLiteral("Set hair color"))->menu()),
            QStringList({"Not set", "Black", "Brown", "* Red", "Blond", "Gray"}));
  EXPECT_TRUE(Texts(Entry(bar->pictureMenu, QStringLiteral("Set eye color"))->menu()).contains("* Blue"));
  EXPECT_TRUE(Texts(Entry(bar->pictureMenu, QStringLiteral("Set facial type"))->menu()).contains("* Asian"));
  EXPECT_TRUE(Texts(Entry(bar->pictureMenu, QStringLiteral("Set beard style"))->menu()).contains("* (None)"));

  // Any other screen: the menu stays empty.
  Build(ScreenId::kRoster);
  EXPECT_TRUE(bar->pictureMenu->actions().isEmpty());
}

// Each rebuild (every profile shown, every feature chosen) replaces the five feature submenus
// instead of keeping the old ones beside them.
TEST_F(PictureMenu, ARebuildLeavesOnlyItsOwnSubmenus) {
  player->faceData = new CFaceData(player->id, -1);
  const auto submenus = [this] {
    // Submenus removed with deleteLater() stay children until their delete event is handled.
    // Without this line the count would include the ones already given up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return bar->pictureMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size();
  };
  Build();
  EXPECT_EQ(submenus(), 5);
  // If old submenus were kept, these three rebuilds would bring the count from 5 to 20.
  for (int i = 0; i < 3; ++i) Build();
  EXPECT_EQ(submenus(), 5);
  Choose(QStringLiteral("Set hair color"), QStringLiteral("Brown"));  // rebuilt from its own entry
  EXPECT_EQ(submenus(), 5);
  EXPECT_TRUE(Texts(Entry(bar->pictureMenu, QStringLiteral("Set hair color"))->menu()).contains("* Brown"));
  Build(ScreenId::kRoster);
  EXPECT_EQ(submenus(), 0);
}

TEST_F(PictureMenu, BeardNamesShowTheirAmpersand) {
  // The style is found by number, not by its place in the list: number 7 is the only entry, and a
  // beard of 7 selects it.
  auto* style = new CHairStyle();
  style->number = 7;
  style->name = QStringLiteral("Salt & Pepper");
  g_BeardStyles.append(style);
  player->faceData = new CFaceData(player->id, -1);
  player->faceData->beard = 7;
  Build();
  // A single & in a menu text marks a keyboard shortcut and is not drawn. Doubled, it shows as
  // one, so the entry reads "* Salt & Pepper" on screen.
  EXPECT_EQ(Texts(Entry(bar->pictureMenu, QStringLiteral("Set beard style"))->menu()),
            QStringList({"(None)", "* Salt && Pepper"}));
  // The list is global, so the style must go before the next test. The check above is an EXPECT,
  // so this line is reached even when it fails.
  ReleaseBeardStyles();
}

TEST_F(PictureMenu, RegenerateKeepsTheFaceAndNewMakesAnother) {
  Build();
  Entry(bar->pictureMenu, QStringLiteral("New fictional picture"))->trigger();
  ASSERT_TRUE(player->faceData);
  // A copy, because the next new picture may replace the face record that holds these bytes.
  const QByteArray first = player->faceData->faceBytes;
  EXPECT_EQ(stub.renders, 1);
  EXPECT_FALSE(bar->photo->pixmap(Qt::ReturnByValue).isNull());

  // The render count rises while the bytes stay "1", so the same face was drawn again. The new
  // picture further down must end with "2", which the stub gives only if the old face was removed
  // first.
  Entry(bar->pictureMenu, QStringLiteral("Regenerate same picture"))->trigger();
  EXPECT_EQ(stub.renders, 2);
  EXPECT_EQ(player->faceData->faceBytes, first);

  Entry(bar->pictureMenu, QStringLiteral("New fictional picture"))->trigger();
  EXPECT_EQ(stub.renders, 3);
  EXPECT_NE(player->faceData->faceBytes, first);
}

TEST_F(PictureMenu, FeaturesAreStoredAndRenderedAndInfoShowsTheStatus) {
  player->faceData = new CFaceData(player->id, -1);
  Build();
  Choose(QStringLiteral("Set hair color"), QStringLiteral("Blond"));
  EXPECT_EQ(player->faceData->hairColour, 4);
  EXPECT_EQ(stub.renders, 1);
  // Choosing a colour stores it, renders once and rebuilds the menu, so the mark has moved without
  // a call to Build().
  EXPECT_TRUE(Texts(Entry(bar->pictureMenu, QStringLiteral("Set hair color"))->menu()).contains("* Blond"));
  Choose(QStringLiteral("Set eye color"), QStringLiteral("Green"));
  EXPECT_EQ(player->faceData->eyeColour, 3);

  // "Not set" is no facial type: the first one is taken.
  Choose(QStringLiteral("Set facial type"), QStringLiteral("Not set"));
  EXPECT_EQ(player->faceType, 1);

  // The log must be attached before the entry is triggered, since it records only signals sent
  // from then on.
  SignalLog info(bar.get(), &UpperArea::openMessageDialogLong);
  Entry(bar->pictureMenu, QStringLiteral("Show Info"))->trigger();
  ASSERT_EQ(info.count(), 1);
  EXPECT_EQ(info.at(0).at(0).toString(), QStringLiteral("Picture Info"));
  EXPECT_EQ(info.at(0).at(1).toString(), player->GetPictureStatusText());
  EXPECT_EQ(info.at(0).at(2).toString(), QStringLiteral("OK"));
}

TEST_F(PictureMenu, ABadFaceFileOrAFolderLeavesTheFaceAndPicture) {
  FaceDataScope scope(GeneratedFaceDataRoot());
  ASSERT_TRUE(StartFaceRenderer());
  // Set again after the start so that portraits still come from the stub; the render count at the
  // end relies on it.
  g_PortraitRenderer = &stub;
  Build();
  // Gives the player a face and a picture first, so that there is something for a failed import to
  // damage.
  Entry(bar->pictureMenu, QStringLiteral("New fictional picture"))->trigger();
  CFaceData* face = player->faceData;
  ASSERT_TRUE(face);
  // The pointer shows whether the record was replaced and this copy whether its contents changed,
  // so both are kept.
  const QByteArray bytes = face->faceBytes;
  QTemporaryDir dir;
  QFile bad(dir.filePath(QStringLiteral("bad.fg")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a face");
  // Closing writes the buffered text to disk before the import opens the file.
  bad.close();
  // Two ways to fail: a file that opens but holds no face, and a path that is a folder.
  for (const QString& chosen : {bad.fileName(), dir.path()}) {
    g_ChosenFile = chosen;
    Entry(bar->pictureMenu, QStringLiteral("Import PhotoFit (Facegen) file"))->trigger();
    EXPECT_EQ(player->faceData, face) << chosen.toStdString();
    EXPECT_EQ(face->faceBytes, bytes);
    EXPECT_TRUE(QFile::exists(PortraitPath()));
    EXPECT_EQ(player->pictureSource, CPerson::kSourceGenerated);
  }
  // Still the one render from the first picture, so neither failed import drew anything.
  EXPECT_EQ(stub.renders, 1);
  // A folder is no photo either.
  g_ChosenFile = dir.path();
  Entry(bar->pictureMenu, QStringLiteral("Import photo file"))->trigger();
  EXPECT_EQ(QImage(PortraitPath()).pixel(1, 1), qRgb(0, 0, 200));
  // The global outlives the fixture, so the path is not left for a later test.
  g_ChosenFile.clear();
  // Stops while scope is still alive, because the face data it covers is released only at the end
  // of the test body.
  StopFaceRenderer();
}

TEST_F(PictureMenu, TheStaffProfileRendersAStaffPortrait) {
  CPersonal* coach = world.AddStaff(1);
  // The player from SetUp stays selected as well, so it is the screen passed to Build that decides
  // whose picture is made.
  g_SelectedStaff = coach->id;
  Build(ScreenId::kStaffInfo);
  Entry(bar->pictureMenu, QStringLiteral("New fictional picture"))->trigger();
  EXPECT_EQ(stub.lastOutfit, PortraitRenderer::kStaff);
  EXPECT_TRUE(QFile::exists(g_GameFolders.personnelPics->filePath(coach->GetPictureFileName(true))));
  EXPECT_TRUE(coach->faceData);
}
