// The player filter dialog: what it shows, OK, RESET and CANCEL on the league roster's free agents,
// its nation list, and that every FILTER button of the catalogue's screens opens it.
#include "ui/screens/simulation/filterdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "support/gallery_shot.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "world/players/playerlists.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

// The player filter is a global that outlives a test. Resetting it in a destructor also covers a
// test that an ASSERT ends early.
struct FilterReset {
  ~FilterReset() { ResetPlayerFilter(); }
};

// Finds a widget of the dialog by type and object name. A fatal ASSERT cannot be used in a
// function that returns a value, so a missing widget is reported with its name through EXPECT.
template <class W>
W* Field(const FilterDialog& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The fixture world with a free agent of each position, in a shell showing the north league's
// free agents.
class FilterDialogTest : public ::testing::Test {
 protected:
  // The players are added before the shell enters the game and the list is opened, so the roster
  // is filled with them. Passing no team makes them free agents.
  FilterDialogTest() {
    w = world.BuildStandardWorld();
    for (int position = 0; position < CPlayerFilter::kPositions; ++position)
      AddMenuPlayer(world, nullptr, position, quint16(10 + position), "Free", "Agent");
    shell.EnterGame();
    g_CurrentLeague = quint16(w.leagues.north->id);
    shell.manager->openLeagueRosterScreen(false, kListFreeAgents);
    // Null when another screen came up. Tests that use the list assert on it first, and Rows()
    // then gives -1, which no real list can have.
    roster = CurrentAs<LeagueRosterScreen>(shell.manager->currentScreen);
  }
  FilterDialog* Open() {
    shell.manager->openFilterDialog();
    return shell.TopDialog<FilterDialog>();
  }
  int Rows() const { return roster ? roster->table->topLevelItemCount() : -1; }

  // Declared first and so destroyed last: the filter is reset once the shell and the world are
  // gone.
  FilterReset reset;
  FixtureWorld world;
  StandardWorld w;
  ShellHarness shell;
  // A plain pointer that is not cleared when the screen goes, so Rows() is meant for tests that
  // keep the roster open.
  LeagueRosterScreen* roster = nullptr;
};

TEST_F(FilterDialogTest, ShowsTheFilterAndOkStoresItAndRefreshesTheListOnce) {
  ASSERT_NE(roster, nullptr);
  const int all = Rows();
  ASSERT_GT(all, 0);
  CPlayerFilter start;
  start.minAge = 18;
  start.positions[0] = false;
  start.minPotential = 1.5;
  start.nationality = w.geography.nations.sweden->GetIndex();
  // The filter must be in place before the dialog opens, since the dialog fills its boxes from it.
  ASSERT_TRUE(SetPlayerFilter(start));
  FilterDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->header->text(), QStringLiteral("FILTER"));
  EXPECT_EQ(dialog->panel->size(), QSize(580, 500));
  EXPECT_EQ(Field<QSpinBox>(*dialog, "minAgeBox")->value(), 18);
  EXPECT_FALSE(Field<QCheckBox>(*dialog, "goalieBox")->isChecked());
  EXPECT_TRUE(Field<QCheckBox>(*dialog, "centerBox")->isChecked());
  EXPECT_EQ(Field<QDoubleSpinBox>(*dialog, "minPotentialBox")->value(), 1.5);
  EXPECT_EQ(Field<QComboBox>(*dialog, "natCombo")->currentText(), w.geography.nations.sweden->GetName());

  // No player passes with every position cleared; the list follows on OK, refreshed once.
  for (const char* box : {"leftDefenderBox", "rightDefenderBox", "leftWingBox", "centerBox", "rightWingBox"})
    Field<QCheckBox>(*dialog, box)->setChecked(false);
  Field<QSpinBox>(*dialog, "maxAgeBox")->setValue(15);  // below the minimum: taken as entered
  // Connected before the click, so that a second refresh would be counted too.
  SignalLog refreshes(dialog, &FilterDialog::updateMainScreen);
  // Taken just before OK, so the empty list afterwards can be put down to the click.
  const int shownBefore = Rows();
  dialog->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(refreshes.count(), 1);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  for (bool position : g_PlayerFilter.positions) EXPECT_FALSE(position);
  EXPECT_EQ(g_PlayerFilter.minAge, 18);
  EXPECT_EQ(g_PlayerFilter.maxAge, 15);
  EXPECT_EQ(g_PlayerFilter.nationality, w.geography.nations.sweden->GetIndex());
  EXPECT_GT(shownBefore, 0);
  EXPECT_EQ(Rows(), 0);
}

TEST_F(FilterDialogTest, ResetReachesTheFilterAtOnceAndOkKeepsTheEightStarMaxima) {
  CPlayerFilter narrow;
  narrow.maxAbility = narrow.maxPotential = 3.0;
  narrow.signableOnly = true;
  ASSERT_TRUE(SetPlayerFilter(narrow));
  FilterDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->resetButton, nullptr);
  EXPECT_EQ(dialog->resetButton->text(), QStringLiteral("RESET"));
  // RESET writes the defaults into the filter itself, without waiting for OK, and refills the
  // boxes.
  dialog->resetButton->click();
  EXPECT_EQ(g_PlayerFilter.maxAbility, 99.0);  // the defaults, before any OK
  EXPECT_FALSE(g_PlayerFilter.signableOnly);
  EXPECT_EQ(Field<QDoubleSpinBox>(*dialog, "maxAbilityBox")->value(), 8.0);  // the box stops at 8
  EXPECT_EQ(Field<QComboBox>(*dialog, "natCombo")->currentText(), QStringLiteral(" - "));
  // OK reads the boxes back. The default maximum of 99 was shown as 8.0, the box's upper limit, so
  // 8.0 is what gets stored.
  dialog->okReactionSlot();
  EXPECT_EQ(g_PlayerFilter.maxAbility, 8.0);
  EXPECT_EQ(g_PlayerFilter.maxPotential, 8.0);
  EXPECT_EQ(g_PlayerFilter.nationality, -1);
}

TEST_F(FilterDialogTest, CancelLeavesTheFilterAndTheList) {
  ASSERT_NE(roster, nullptr);
  const int rows = Rows();
  FilterDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Field<QCheckBox>(*dialog, "goalieBox")->setChecked(false);
  // The edits live in the boxes until OK. After CANCEL the filter still has its default minimum
  // age of 13 and its goalies, and the list was not refreshed.
  Field<QSpinBox>(*dialog, "minAgeBox")->setValue(40);
  SignalLog refreshes(dialog, &FilterDialog::updateMainScreen);
  dialog->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(refreshes.count(), 0);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_EQ(g_PlayerFilter.minAge, 13);
  EXPECT_TRUE(g_PlayerFilter.positions[0]);
  EXPECT_EQ(Rows(), rows);
}

// The nations sorted by name after " - ", each storing its own list index; a name with markup
// reads as it is written.
TEST_F(FilterDialogTest, TheNationListIsSortedAndStoresListIndexes) {
  // Added last but sorted to the front, this nation has a list index that differs clearly from its
  // place in the box.
  CNation* marked = world.AddNation(QStringLiteral("<b>Aland</b>"), QStringLiteral("ALA"), 30000);
  FilterDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  QComboBox* nations = Field<QComboBox>(*dialog, "natCombo");
  // One entry more than there are nations, for the leading " - ", which stores -1 and means any
  // nationality.
  ASSERT_EQ(nations->count(), g_NationList.size() + 1);
  EXPECT_EQ(nations->itemText(0), QStringLiteral(" - "));
  EXPECT_EQ(nations->itemData(0).toInt(), -1);
  QStringList names;
  for (int i = 1; i < nations->count(); ++i) names << nations->itemText(i);
  QStringList sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names, sorted);
  const int at = nations->findText(QStringLiteral("<b>Aland</b>"));
  ASSERT_GT(at, 0);  // the markup is the text: "<" sorts it before the letters
  nations->setCurrentIndex(at);
  dialog->okReactionSlot();
  EXPECT_EQ(g_PlayerFilter.nationality, g_NationList.indexOf(marked));
  // In an unsorted box the nation with index n would stand at place n + 1. The inequality makes
  // sure the check above could not pass by storing the place.
  EXPECT_NE(at, g_NationList.indexOf(marked) + 1);  // its place in the list is not its index
}

// Every FILTER button on the catalogue's screens opens the filter dialog.
TEST_F(FilterDialogTest, EveryFilterButtonOpensIt) {
  QStringList opened;
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    // Screens that need a game in progress are left out, as the fixture world has none.
    if (row->overLiveGame) continue;
    row->open(*shell.manager, false);
    RunDeferredDeletes();
    shell.manager->closeDialog();  // a message some screens open on the fixture world
    RunDeferredDeletes();
    // A screen that does not come up on this world is skipped without failing; the list of
    // required names at the end keeps such skips from emptying the test.
    if (!shell.manager->currentScreen || shell.CurrentId() != row->id) continue;
    for (QPushButton* button : shell.manager->currentScreen->findChildren<QPushButton*>()) {
      if (button->text() != QLatin1String("FILTER")) continue;
      SCOPED_TRACE(row->className);
      button->click();
      EXPECT_NE(shell.TopDialog<FilterDialog>(), nullptr);
      // Closed after each click, so the next button is judged by a dialog of its own and not by
      // one left open.
      shell.manager->closeDialog();
      RunDeferredDeletes();
      opened << QLatin1String(row->className);
    }
  }
  // These screens must have been reached and must have a FILTER button. The failure text lists the
  // ones that were opened.
  for (const char* screen : {"LeagueRosterScreen", "LeagueStatsScreen", "RosterScreen", "SearchScreen",
                             "PossibleFreeAgentsScreen", "TransferCenterScreen", "ActiveScoutingScreen"})
    EXPECT_TRUE(opened.contains(QLatin1String(screen))) << screen << " in " << qPrintable(opened.join(", "));
}

// The dialog over the league roster's free agents with the built skin, at both widths
// ("filter_<w>x<h>.png").
TEST(FilterDialogGallery, OverTheFreeAgents) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  // This test does not use the fixture class, so it needs its own reset of the global filter.
  FilterReset reset;
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  // Twelve free agents, i % 6 giving two for each of the six positions.
  for (int i = 0; i < 12; ++i) AddMenuPlayer(world, nullptr, i % 6, quint16(20 + i), "Free", "Agent");
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentLeague = quint16(w.leagues.north->id);
    shell.manager->openLeagueRosterScreen(false, kListFreeAgents);
    CPlayerFilter shown;
    shown.minAge = 20;
    shown.positions[0] = false;
    shown.minAbility = 2.5;
    // Settings that differ from the defaults, so the picture shows filled boxes and a cleared
    // position.
    SetPlayerFilter(shown);
    shell.manager->openFilterDialog();
    ASSERT_NE(shell.TopDialog<FilterDialog>(), nullptr);
    RunDeferredDeletes();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("filter"));
    // The dialog is closed and its deletion carried out before the shell goes at the end of the
    // round.
    shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}

}  // namespace
