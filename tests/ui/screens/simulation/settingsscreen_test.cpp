// The game settings screen: the options page writing the world's rules control by control, the
// beard page's rows, and the switch between the two pages through the screen manager.
#include "ui/screens/simulation/settingsscreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QSpinBox>

#include "faces/facegen_data.h"
#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/halloffame.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

// Every file of the open game's folder with the hash of its bytes.
QStringList SavedWorld() {
  // The game is saved first, so a change that so far exists just in memory also shows up in the
  // hashes. Two calls can therefore be compared to find out whether the world changed in between.
  QString error;
  EXPECT_TRUE(g_Database->SaveGame(&error)) << qPrintable(error);
  QStringList files;
  const QDir folder(g_Database->GameFolderPath());
  QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    // The path is taken relative to the game's folder, and a line has the form "path hash", so a
    // differing entry names the file that changed.
    files << folder.relativeFilePath(file.fileName()) + QLatin1Char(' ') +
                 QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
  }
  // QDirIterator promises no particular order, so without sorting two equal worlds could give
  // unequal lists.
  files.sort();
  return files;
}

// The hall of fame's rules in one list, for "nothing else changed".
QList<double> HallOfFameRules() {
  // The order matters to the callers, which address an entry by its position: 0 is inductionType,
  // 6 is minSavePctGoalie, 13 is minAssistsForward and 14 is minPlusMinusForward. A new rule put
  // in the middle would shift these.
  const CHallOfFame& h = *g_HallOfFame;
  return {double(h.inductionType),   double(h.yearsRetired),        double(h.minCriteria),
          double(h.minGamesGoalie),  double(h.minWinsGoalie),       double(h.minShutoutsGoalie),
          h.minSavePctGoalie,        double(h.minGamesDefence),     double(h.minPointsDefence),
          double(h.minGoalsDefence), double(h.minPlusMinusDefence), double(h.minPointsForward),
          double(h.minGoalsForward), double(h.minAssistsForward),   double(h.minPlusMinusForward)};
}

// Finds a control anywhere below the screen by class and object name, hidden ones included, and
// gives null if either does not match.
template <class W>
W* Control(QWidget* screen, const QString& name) {
  return screen->findChild<W*>(name);
}

// The standard world open in a 1280 x 768 shell with the home screen current.
class SettingsScreenTest : public ::testing::Test {
 protected:
  // The world has to exist before the shell enters the game, as the screens are built from its
  // records.
  void SetUp() override {
    world.BuildStandardWorld();
    shell.EnterGame();
  }
  // The deferred deletes get rid of the screen that was replaced. The cast gives null if the
  // manager ended up on some other screen, which the tests check before going on.
  SettingsScreen* Open(int page) {
    shell.manager->openGameSettingsScreen(false, page);
    RunDeferredDeletes();
    return qobject_cast<SettingsScreen*>(shell.manager->currentScreen.data());
  }

  FixtureWorld world;
  ShellHarness shell;
};

TEST_F(SettingsScreenTest, TheOptionsPageShowsTheRulesAndEachControlWritesItsOwnField) {
  // 33 is not a value that the combo stores, and it is set before the snapshot. A page that
  // rounded it to one of its entries while being built would show up as a changed file.
  world.Sim().AgingSpeed = 33;
  const QStringList before = SavedWorld();
  SettingsScreen* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(SavedWorld(), before);  // building the page writes nothing

  auto* assists = Control<QSpinBox>(screen, QStringLiteral("HofMinAssistsOff"));
  ASSERT_NE(assists, nullptr);
  EXPECT_EQ(assists->value(), 750);
  EXPECT_EQ(Control<QSpinBox>(screen, QStringLiteral("HofMinPlusMinusOff"))->value(), 150);
  // The rules are copied before the change and entry 13 of the copy is then set to 800 by hand. A
  // control that wrote a second field as well would make the two lists differ.
  QList<double> rules = HallOfFameRules();
  assists->setValue(800);
  EXPECT_EQ(g_HallOfFame->minAssistsForward, 800);
  rules[13] = 800;
  EXPECT_EQ(HallOfFameRules(), rules);
  Control<QSpinBox>(screen, QStringLiteral("HofMinPlusMinusOff"))->setValue(175);
  EXPECT_EQ(g_HallOfFame->minPlusMinusForward, 175);

  auto* savePct = Control<QDoubleSpinBox>(screen, QStringLiteral("HofMinSvPctGoalies"));
  ASSERT_NE(savePct, nullptr);
  EXPECT_EQ(savePct->decimals(), 3);
  EXPECT_DOUBLE_EQ(savePct->singleStep(), 0.005);
  EXPECT_DOUBLE_EQ(savePct->maximum(), 1.0);
  // One step adds 0.005 to the stored 0.910, giving 0.915. Three decimals are needed for this, as
  // with two the box would round the step away.
  savePct->stepUp();
  EXPECT_DOUBLE_EQ(g_HallOfFame->minSavePctGoalie, 0.915);
  Control<QComboBox>(screen, QStringLiteral("HofInductionType"))->setCurrentIndex(2);
  EXPECT_EQ(g_HallOfFame->inductionType, 2);

  // A stored 33 shows "Slow" and stays until another entry is picked.
  auto* aging = Control<QComboBox>(screen, QStringLiteral("AgingSpeed"));
  ASSERT_NE(aging, nullptr);
  EXPECT_EQ(aging->currentText(), QStringLiteral("Slow"));
  EXPECT_EQ(world.Sim().AgingSpeed, 33);
  // The stored value belongs to the entry and is not its index: entry 3 stores 45 and entry 1
  // stores 35, so picking an entry replaces the odd 33 for good.
  aging->setCurrentIndex(3);
  EXPECT_EQ(world.Sim().AgingSpeed, 45);
  aging->setCurrentIndex(1);
  EXPECT_EQ(world.Sim().AgingSpeed, 35);

  // The peak ages show their values but cannot be changed here.
  for (const char* name : {"PlayerPeakAge", "PhysicalPeakAge"}) {
    auto* box = Control<QSpinBox>(screen, QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    EXPECT_FALSE(box->isEnabled()) << name;
  }
  EXPECT_EQ(Control<QSpinBox>(screen, QStringLiteral("PlayerPeakAge"))->value(), world.Sim().PlayerPeakAge);

  // Pairs a check box with the world field it must write. The pointer to member lets a single loop
  // read the field before and after the click.
  struct Switch {
    const char* name;
    bool CWorldState::*field;
  };
  for (const Switch& s :
       {Switch{"_EnableInjury", &CWorldState::InjuriesEnabled},
        Switch{"_EnableDevelopment", &CWorldState::DevelopmentEnabled}, Switch{"_BlindMode", &CWorldState::BlindMode},
        Switch{"_IgnoreGames", &CWorldState::IgnoreGames}}) {
    auto* box = Control<QCheckBox>(screen, QString::fromLatin1(s.name));
    ASSERT_NE(box, nullptr) << s.name;
    // The starting state is read and not assumed, so the check works for a switch that is on as
    // well as for one that is off.
    const bool was = world.Sim().*s.field;
    EXPECT_EQ(box->isChecked(), was) << s.name;
    box->click();
    EXPECT_EQ(world.Sim().*s.field, !was) << s.name;
  }
  Control<QDoubleSpinBox>(screen, QStringLiteral("injury_box_training"))->setValue(0.5);
  EXPECT_DOUBLE_EQ(world.Sim().TrainingInjuryFrequency, 0.5);
  Control<QComboBox>(screen, QStringLiteral("AutosaveFreq"))->setCurrentIndex(4);
  EXPECT_EQ(world.Sim().AutosaveFrequency, 4);
  EXPECT_TRUE(Control<QCheckBox>(screen, QStringLiteral("_BlindMode"))
                  ->toolTip()
                  .startsWith(QStringLiteral("If this is activated")));
}

TEST_F(SettingsScreenTest, PanelsFollowTheWindowAndRowsKeepTheirPlaces) {
  SettingsScreen* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  // The right column stacks four panels with gaps of 5. Three of them are 133 high, at y = 5, 143
  // and 281, since 5 + 133 + 5 = 143. The last starts at 419 and takes what is left: 533 - 3 x 133
  // - 5 x 5 = 109, which ends 5 above the bottom edge.
  const int h = 768 - kUpperAreaHeight;  // 533: quarters of 133
  EXPECT_EQ(screen->panel(SettingsScreen::kHallOfFame)->geometry(), QRect(5, 5, 640, h - 10));
  EXPECT_EQ(screen->panel(SettingsScreen::kBeards)->geometry(), QRect(5, 5, 640, h - 10));
  // The left panel is half the width, 640, so the right column starts at 5 + 640 + 5 = 650 and is
  // 1280 - 650 - 5 = 625 wide.
  EXPECT_EQ(screen->panel(SettingsScreen::kInjuries)->geometry(), QRect(650, 5, 625, 133));
  EXPECT_EQ(screen->panel(SettingsScreen::kAutosave)->geometry(), QRect(650, 281, 625, 133));
  EXPECT_EQ(screen->panel(SettingsScreen::kOther)->geometry(), QRect(650, 419, 625, h - 399 - 25));
  auto* assists = Control<QSpinBox>(screen, QStringLiteral("HofMinAssistsOff"));
  EXPECT_EQ(assists->geometry(), QRect(256, 295, 384, 19));
  EXPECT_EQ(Control<QCheckBox>(screen, QStringLiteral("_EnableInjury"))->geometry(), QRect(0, 35, 250 + 375, 19));

  // The layout takes its width from the global, so that is changed before the event is sent.
  // sendEvent returns after the handler has run, which is why the global can be put back right
  // away.
  const int width = g_ContentWidth;
  g_ContentWidth = 1024;
  QResizeEvent resized(QSize(1024, h), screen->size());
  QApplication::sendEvent(screen, &resized);
  g_ContentWidth = width;
  EXPECT_EQ(screen->panel(SettingsScreen::kHallOfFame)->geometry(), QRect(5, 5, 512, h - 10));
  // The same sums for 1024: the left half is 512, the right column starts at 522, and 1024 - 522 -
  // 5 = 497 remains.
  EXPECT_EQ(screen->panel(SettingsScreen::kInjuries)->geometry(), QRect(522, 5, 497, 133));
  // The row keeps the 384 it got at the first layout although its panel is now 512 wide; a resize
  // moves the panels and not the controls in them.
  EXPECT_EQ(assists->geometry(), QRect(256, 295, 384, 19));
}

TEST_F(SettingsScreenTest, FacegenSettingsSwitchesPagesWithoutARebuildAndBackReturnsToThem) {
  // The QPointer turns null when the screen is destroyed, which lets the test tell a page switch,
  // where the screen survives, from leaving it for the home screen.
  QPointer<SettingsScreen> screen = Open(0);
  ASSERT_TRUE(screen);
  auto* assists = Control<QSpinBox>(screen, QStringLiteral("HofMinAssistsOff"));
  assists->setValue(900);
  EXPECT_TRUE(screen->panel(SettingsScreen::kHallOfFame)->isVisibleTo(screen));
  EXPECT_FALSE(screen->panel(SettingsScreen::kBeards)->isVisibleTo(screen));

  shell.manager->openGameSettingsScreen(false, 1);
  RunDeferredDeletes();
  ASSERT_EQ(shell.manager->currentScreen.data(), screen.data());  // the same screen
  EXPECT_EQ(screen->page, 1);
  EXPECT_FALSE(screen->panel(SettingsScreen::kHallOfFame)->isVisibleTo(screen));
  EXPECT_FALSE(screen->panel(SettingsScreen::kOther)->isVisibleTo(screen));
  EXPECT_TRUE(screen->panel(SettingsScreen::kBeards)->isVisibleTo(screen));
  shell.manager->openGameSettingsScreen(false, 0);
  // The same spin box object with its 900 shows that switching pages hides and shows panels and
  // does not build the controls again.
  EXPECT_EQ(Control<QSpinBox>(screen, QStringLiteral("HofMinAssistsOff")), assists);
  EXPECT_EQ(assists->value(), 900);

  // Left on the beard page, Back builds the screen again on it.
  shell.manager->openGameSettingsScreen(false, 1);
  shell.manager->openHomeScreen(false);
  RunDeferredDeletes();
  EXPECT_FALSE(screen);
  // The old screen is gone by now, so page 1 has to come from what the manager remembered about
  // it.
  shell.bar->BackSlot();
  RunDeferredDeletes();
  auto* back = qobject_cast<SettingsScreen*>(shell.manager->currentScreen.data());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->page, 1);
  EXPECT_TRUE(back->panel(SettingsScreen::kBeards)->isVisibleTo(back));
  EXPECT_FALSE(back->panel(SettingsScreen::kInjuries)->isVisibleTo(back));
}

// The beard page over a hand-made style list, in a plain parent of 1280 x 533.
class BeardPageTest : public ::testing::Test {
 protected:
  // This fixture works without a screen manager and sets the content area by hand in Open, so the
  // four globals are kept in the order left, top, width, height and put back in TearDown.
  void SetUp() override { m_area = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight}; }
  void TearDown() override {
    // The screen goes first, so that no page is left over the style list when the list is emptied.
    screen.reset();
    ReleaseBeardStyles();
    g_ContentLeft = m_area[0];
    g_ContentTop = m_area[1];
    g_ContentWidth = m_area[2];
    g_ContentHeight = m_area[3];
  }
  // Styles 0 .. n - 1 named "Style <i>" with weight 10 x i; the indexes in `missing` left empty.
  static void MakeStyles(int n, const QList<int>& missing = {}) {
    ReleaseBeardStyles();
    for (int i = 0; i < n; ++i) {
      if (missing.contains(i)) {
        // A missing style keeps its place as a null entry, so the styles after it keep their index
        // and with it their name, weight and box.
        g_BeardStyles.append(nullptr);
        continue;
      }
      auto* style = new CHairStyle();
      style->number = i + 1;
      style->name = QStringLiteral("Style %1").arg(i);
      style->weight = qint16(10 * i);
      g_BeardStyles.append(style);
    }
  }
  // The content area is set before the screen is built because the layout reads it. The page is
  // chosen before updateScreen, which then shows page 1, the beards.
  SettingsScreen* Open() {
    parent.resize(1280, 768);
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    screen.reset(new SettingsScreen(&parent));
    screen->page = 1;
    screen->updateScreen();
    return screen.get();
  }
  // A style without a box gives a null rectangle, which a box that has been laid out cannot have.
  static QRect Place(SettingsScreen* s, int i) {
    auto* box = s->beardContent()->findChild<QSpinBox*>(QStringLiteral("_beard_val_%1").arg(i));
    return box ? box->geometry() : QRect();
  }

  FixtureWorld world;
  QWidget parent;
  // Declared after parent, so it is destroyed first. The screen then leaves its parent's child
  // list and is not deleted a second time.
  std::unique_ptr<SettingsScreen> screen;

 private:
  QList<int> m_area;
};

TEST_F(BeardPageTest, TwoStylesARowFromY120WhateverEntriesAreMissing) {
  // k is 305, so the boxes stand at x = 255 on the left and 560 on the right. Style i is in row i
  // / 2 at y = 120 + 60 x (i / 2): style 3 gets row 1, y = 180, right half. The height is 120 plus
  // 60 a row, so five styles in three rows need 300.
  const int k = (640 - 30) / 2;  // the column width in a panel of 640
  struct Case {
    int styles;
    QList<int> missing;
    QList<QPoint> boxes;  // style i's box at (x + K - 50, y); (-1, -1) for none
    int contentHeight;
  };
  const QPoint none(-1, -1);
  const Case cases[] = {
      {5, {}, {{k - 50, 120}, {2 * k - 50, 120}, {k - 50, 180}, {2 * k - 50, 180}, {k - 50, 240}}, 300},
      // An odd style after a missing even one stays in its own row's right half.
      {4, {1}, {{k - 50, 120}, none, {k - 50, 180}, {2 * k - 50, 180}}, 240},
      {4, {2}, {{k - 50, 120}, {2 * k - 50, 120}, none, {2 * k - 50, 180}}, 240},
      {0, {}, {}, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.styles);
    MakeStyles(c.styles, c.missing);
    SettingsScreen* s = Open();
    for (int i = 0; i < c.boxes.size(); ++i) {
      const QRect place = Place(s, i);
      if (c.boxes[i] == none)
        EXPECT_TRUE(place.isNull()) << i;
      else
        EXPECT_EQ(place, QRect(c.boxes[i], QSize(50, 59))) << i;
    }
    EXPECT_EQ(s->beardContent()->height(), c.contentHeight);
    // A missing style has no box, and the no-beard row adds one: 4 styles with 1 missing give 4 -
    // 1 + 1 = 4 boxes.
    EXPECT_EQ(s->beardContent()->findChildren<QSpinBox*>().size(), c.boxes.size() - c.missing.size() + 1);
  }
}

TEST_F(BeardPageTest, EachBoxWritesItsStylesFrequencyAndNamesArePlainText) {
  MakeStyles(3);
  g_BeardStyles[1]->name = QStringLiteral("<b>Goatee</b>");
  SettingsScreen* s = Open();
  auto* box = s->beardContent()->findChild<QSpinBox*>(QStringLiteral("_beard_val_2"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->value(), 20);
  box->setValue(0);  // accepted: the style is no longer drawn
  EXPECT_EQ(g_BeardStyles[2]->weight, 0);
  EXPECT_EQ(g_BeardStyles[1]->weight, 10);
  box->setValue(10000);
  EXPECT_EQ(g_BeardStyles[2]->weight, 10000);
  // An index without a box or style must be ignored quietly; with three styles the valid ones are
  // 0 to 2.
  s->changeBeardVal(7);  // no such box or style
  // Stays false if no label has the literal text or if its format is not plain. With automatic
  // detection a QLabel would take the tags as markup and show the name in bold.
  bool shown = false;
  for (const QLabel* label : s->beardContent()->findChildren<QLabel*>())
    if (label->text() == QStringLiteral("<b>Goatee</b>")) shown = label->textFormat() == Qt::PlainText;
  EXPECT_TRUE(shown);
}

TEST_F(BeardPageTest, TheNoBeardShareIsShownAndStoredWithinItsRange) {
  MakeStyles(0);
  // 150 lies above the box's maximum of 100. Unlike a value off the list on the options page, it
  // is corrected in the world as soon as the page is built, before anything is touched.
  world.Sim().NoBeardFrequency = 150;
  SettingsScreen* s = Open();
  auto* box = s->beardContent()->findChild<QSpinBox*>(QStringLiteral("_no_beard_val"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->value(), 100);
  EXPECT_EQ(world.Sim().NoBeardFrequency, 100);
  box->setValue(80);
  EXPECT_EQ(world.Sim().NoBeardFrequency, 80);
  // Without a face kit the page holds the information label and the no-beard row alone.
  EXPECT_EQ(s->beardContent()->findChildren<QLabel*>().size(), 2);
  EXPECT_NE(s->beardContent()->findChild<QLabel*>(QStringLiteral("beard_info")), nullptr);
}

TEST_F(BeardPageTest, TheFaceKitsStylesEachGetAPictureAndABox) {
  FaceDataScope scope(GeneratedFaceDataRoot());
  ReleaseBeardStyles();
  ASSERT_TRUE(load_beards());
  ASSERT_GE(g_BeardStyles.size(), 2);
  SettingsScreen* s = Open();
  int pictures = 0;
  for (const QLabel* label : s->beardContent()->findChildren<QLabel*>())
    if (!label->pixmap(Qt::ReturnByValue).isNull()) {
      ++pictures;
      EXPECT_LE(label->pixmap(Qt::ReturnByValue).width(), 95);
    }
  // One picture for each style, so the kit's list must hold no empty entries. The spin boxes
  // number one more because of the no-beard row.
  EXPECT_EQ(pictures, g_BeardStyles.size());
  EXPECT_EQ(s->beardContent()->findChildren<QSpinBox*>().size(), g_BeardStyles.size() + 1);
  EXPECT_FALSE(scope.Lines().contains(QStringLiteral("load_beards - Could not open facegen folder")));
}

TEST_F(BeardPageTest, SwitchingPortraitsOnAsksForTheFaceGeneratorWhenNoneRuns) {
  // The request is made only when no renderer is running, so this has to hold for the count below
  // to mean anything.
  ASSERT_EQ(g_FaceRenderer, nullptr);
  world.Sim().FaceGenerationEnabled = false;
  SettingsScreen* s = Open();
  int asked = 0;
  QObject::connect(s, &SettingsScreen::init_facegen, [&asked] { ++asked; });
  auto* box = s->findChild<QCheckBox*>(QStringLiteral("_EnableFacegen"));
  ASSERT_NE(box, nullptr);
  box->click();
  EXPECT_TRUE(world.Sim().FaceGenerationEnabled);
  EXPECT_EQ(asked, 1);
  // Switching off stores the choice but asks for nothing, so the count stays at 1.
  box->click();
  EXPECT_FALSE(world.Sim().FaceGenerationEnabled);
  EXPECT_EQ(asked, 1);
}

}  // namespace
