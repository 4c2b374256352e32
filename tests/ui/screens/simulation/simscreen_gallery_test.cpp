// The simulation screen drawn with the built skin at 1280 x 768 and 1024 x 768: the shipped world
// after the first week of its regular season (under the top bar, as a run shows it), and a one-conference playoff
// bracket of a fixture league. With VKR_SHOTS_DIR set, the pictures are written there as "simscreen_week_<w>x<h>.png"
// and "simscreen_bracket_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/simulation/screenarea.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/helper/helper.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Does nothing unless VKR_SHOTS_DIR is set, so an ordinary run leaves no pictures behind. The size
// in the file name is read from the picture itself: a 1280 x 768 grab with the stem
// "simscreen_week" becomes "simscreen_week_1280x768.png".
void Save(const QImage& picture, const QString& stem) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  // A fatal assertion returns from this function only, so the calling test goes on when the folder
  // can't be made.
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("%1_%2x%3.png").arg(stem).arg(picture.width()).arg(picture.height()))));
}

// The helper with the built skin's animation frames, for the life of the guard.
struct AnimationFrames {
  // The app folder is remembered before anything changes. When a helper already exists the
  // constructor stops here, own stays empty, and neither the helper nor the folder list is
  // touched.
  AnimationFrames() : app(g_FolderList.value(VKR_APP)) {
    if (g_CHelper) return;
    own = std::make_unique<CHelper>();
    g_CHelper = own.get();
    // The app folder points beside the build's data directory only while the frames load, then
    // goes back to the remembered path.
    g_FolderList[VKR_APP] = BuildDataDir() + QStringLiteral("/..");
    LoadSimAnimationFrames();
    g_FolderList[VKR_APP] = app;
  }
  ~AnimationFrames() {
    // Runs before the member own is destroyed, so the global never points at a deleted helper. A
    // helper that this guard did not make stays in place.
    if (own) g_CHelper = nullptr;
  }
  QString app;
  std::unique_ptr<CHelper> own;
};

TEST(SimScreenGallery, TheShippedWorldAfterAWeek) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  AnimationFrames frames;
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    shell.manager->openSimScreen();
    RunDeferredDeletes();
    // Guards the static_cast below, which checks nothing at run time. Failing here leaves the
    // lambda, not the test body.
    ASSERT_EQ(shell.CurrentId(), SimScreen::kScreenId);
    auto* screen = static_cast<SimScreen*>(shell.manager->currentScreen.data());
    // Asks for the refresh with standings and leaders, which the row counts below depend on. The
    // events are processed before the grab so that pending layout and paint work is done.
    screen->UpdateSimScreen(true, false);
    QApplication::processEvents();
    EXPECT_EQ(screen->shownView, SimScreen::View::Panels);
    EXPECT_GT(screen->standingsTable->topLevelItemCount(), 0);
    EXPECT_GT(screen->pointsTable->topLevelItemCount(), 0);
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture, QStringLiteral("simscreen_week"));
  });
}

// Screen-area globals of a window of its own: the content area is the whole window.
class WindowArea : public ScopedScreenArea {
 public:
  explicit WindowArea(const QSize& size) : ScopedScreenArea(0, 0, size.width(), size.height(), size.width(), 0) {}
};

// One standings table of 24 teams with its marked places (12 and 20), as "simscreen_marks".
TEST(SimScreenGallery, MarkedStandingsPlaces) {
  FixtureWorld world;
  LeagueShape shape;
  // One conference holding one division of 24 teams.
  shape.teams = {{24}};
  shape.conferences = false;
  shape.divisions = false;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Wide League"), shape);
  w.playoffs->calcPartMode = 0;
  CTournament* pre = world.AddTournament();
  pre->kind = kTournamentPlayoffs;
  pre->leagueId = w.shaped.league->id;
  pre->isPreRound = true;
  // A quarterfinal start means eight teams and four winners. Those four fill the last of the 16
  // playoff places, so places 1 to 12 qualify directly and 13 to 20 play the extra round.
  pre->startRound = kRoundQuarterfinals;
  pre->calcPartMode = 0;
  w.shaped.league->seasonPhase = kPhaseRegularSeason;
  ScopedSettings settings;
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  AnimationFrames frames;
  const QSize size(1280, 768);
  WindowArea area(size);
  g_CurrentLeague = quint16(w.shaped.league->id);
  // Declared after the area, the frames and the skin, so it is destroyed before them, and the
  // screen goes with it as its child.
  QWidget window;
  window.resize(size);
  auto* screen = new SimScreen(&window);
  window.show();
  QApplication::processEvents();
  // Rows count from 0, so item 11 is place 12.
  EXPECT_TRUE(screen->standingsTable->topLevelItem(11)->isSelected());
  Save(window.grab().toImage(), QStringLiteral("simscreen_marks"));
  ResetSelection();
}

TEST(SimScreenGallery, APlayoffBracket) {
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    LeagueShape shape;
    shape.teams = {{16}};
    shape.conferences = false;
    shape.divisions = false;
    PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Coast League"), shape);
    static const char* const kCities[16] = {
        "Harbour",   "Ridge",    "Lakeside", "Pine Falls", "Northgate", "Riverton",  "Stonebridge", "Oakmont",
        "Westfield", "Eastport", "Summit",   "Brookvale",  "Fairhaven", "Kingsford", "Marlow",      "Ashby"};
    for (int i = 0; i < 16; ++i) w.shaped.teams.at(i)->name = QString::fromLatin1(kCities[i]);
    world.SetWorldDate(QDate(2015, 5, 10));
    w.shaped.league->seasonPhase = kPhasePlayoffs;
    CTournament* t = w.playoffs;
    t->isRunning = true;
    t->startRound = kRoundOfSixteen;
    t->currentRound = kRoundQuarterfinals;
    // Taken by reference, since a copy would leave the tournament unchanged.
    for (quint16& wins : t->winsNeeded) wins = 4;
    // The round of sixteen decided, the quarterfinals under way.
    for (int slot = 0; slot < 16; ++slot) {
      // Column 0 of a slot holds the team id and column 1 its wins. Slots 0 to 7 get the four wins
      // needed, the others fewer: slot 13 gets 13 % 4 = 1.
      t->SetBracketSlot(kRoundOfSixteen, slot, 0, w.shaped.teams.at(slot)->id);
      t->SetBracketSlot(kRoundOfSixteen, slot, 1, slot < 8 ? 4 : slot % 4);
    }
    for (int slot = 0; slot < 8; ++slot) {
      t->SetBracketSlot(kRoundQuarterfinals, slot, 0, w.shaped.teams.at(slot)->id);
      // Gives 0, 1 or 2 wins, so no quarterfinal reaches the four that would end it.
      t->SetBracketSlot(kRoundQuarterfinals, slot, 1, slot % 3);
    }
    ScopedSettings settings;
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    AnimationFrames frames;
    WindowArea area(size);
    g_CurrentLeague = quint16(w.shaped.league->id);
    {
      // The inner block ends the window and its screen while the area, skin, frames and world they
      // were built on still exist.
      QWidget window;
      window.resize(size);
      auto* screen = new SimScreen(&window);
      window.show();
      QApplication::processEvents();
      EXPECT_EQ(screen->shownView, SimScreen::View::OneConference);
      EXPECT_TRUE(screen->bracketOverlay->isVisible());
      const QImage picture = window.grab().toImage();
      ASSERT_EQ(picture.size(), size);
      Save(picture, QStringLiteral("simscreen_bracket"));
    }
  }
  ResetSelection();
}

}  // namespace
