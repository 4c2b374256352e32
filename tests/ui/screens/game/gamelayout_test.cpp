// The game-screen layout file: choosing placements by window width, the panel factory, the
// shipped layout at 1024, 1280 and 1920, the built-in fallback, the panels' connections to the
// screen and the change of view.
#include "ui/screens/game/gamelayout.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "ui/screens/simulation/screenarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"

namespace {

// Feeds the text to the reader through an in-memory device, so parsing cases need no file on disk.
// The width stands for the window width that the placements are chosen by.
QVector<GameLayoutPlacement> ReadLayoutText(const QByteArray& text, int width) {
  QBuffer buffer;
  buffer.setData(text);
  buffer.open(QIODevice::ReadOnly);
  return ReadGameLayout(&buffer, width);
}

// Flattens the placements to "name@x,y" entries parted by spaces, in reading order, so one string
// comparison checks names, order and coordinates together. No placements give an empty string.
QString LayoutNames(const QVector<GameLayoutPlacement>& placements) {
  QStringList names;
  for (const GameLayoutPlacement& p : placements) names << QStringLiteral("%1@%2,%3").arg(p.name).arg(p.x).arg(p.y);
  return names.join(QLatin1Char(' '));
}

// The placements run from the widest to the narrowest, and that order matters because the first
// one that fits is taken. With the 1024 entry in front, a 1920 window would get 5,6 instead of
// 1,2.
const QByteArray kGameLayoutThreeWidths =
    "<layout><module type=\"core\" name=\"linesbox\">"
    "<placement res=\"1900\" xaxis=\"1\" yaxis=\"2\"/>"
    "<placement res=\"1280\" xaxis=\"3\" yaxis=\"4\"/>"
    "<placement res=\"1024\" xaxis=\"5\" yaxis=\"6\"/></module></layout>";

// The custom and the shipped data folder pointed at temporary folders for one test, trace lines kept.
class GameLayoutFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the list is padded below, so TearDown brings back its original length as well
    // as its entries.
    m_saved = g_FolderList;
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    m_trace = g_trace_mode;
    // Both folders start out empty, so a test that writes no layout runs with no file in either
    // place.
    g_FolderList[VKR_CUST_DATA] = m_custom.path();
    g_FolderList[VKR_APP_DATA] = m_shipped.path();
    g_trace_mode = true;
    // Empties the trace buffer, so that a message found by a test was written during that test.
    TraceResetForTests();
  }
  // Runs even when an ASSERT ends the test body early. The temporary folders are deleted later,
  // with the fixture, so by then the global list no longer names them.
  void TearDown() override {
    g_FolderList = m_saved;
    g_trace_mode = m_trace;
    TraceResetForTests();
  }
  // Writes "database/gamescreen.xml" into the custom folder, or the shipped one.
  void WriteLayout(const QByteArray& text, bool custom = true) {
    // Both operands are lvalues of one type, so the conditional picks one of the members without
    // copying it; QTemporaryDir can't be copied.
    const QDir root((custom ? m_custom : m_shipped).path());
    // An existing folder counts as success for mkpath, so a test may write the layout several
    // times.
    root.mkpath(QStringLiteral("database"));
    QFile file(root.filePath(QStringLiteral("database/gamescreen.xml")));
    // A failed ASSERT here leaves WriteLayout only, and the calling test goes on. Opening for
    // writing truncates the file, so a later text replaces the earlier one entirely. The file is
    // flushed and closed when it goes out of scope, before the caller loads it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QTemporaryDir m_custom;
  QTemporaryDir m_shipped;
  QStringList m_saved;
  bool m_trace = false;
};

// Holds just the two panels a file must place to be accepted. Each gives one coordinate and the
// other reads as 0, hence 7,0 and 0,9, which tells this text from one with bare placements at 0,0.
const QByteArray kGameLayoutMenuAndStrip =
    "<a><module type=\"core\" name=\"gamemenubox\"><placement xaxis=\"7\"/></module>"
    "<module type=\"core\" name=\"gametextboxsmall\"><placement yaxis=\"9\"/></module></a>";

// Whether the highlights' re-filter reaches the rink (the connection is taken down to find out).
bool RinkFlagsWired(const GamePanelSet& panels) {
  // disconnect returns true only if it found a connection to remove, so a second call on the same
  // set would return false. Both panels must have been created before.
  return QObject::disconnect(panels.highlights, &HighlightsBox::showRinkFlags, panels.rink, &GameFieldBox::show_flags);
}

}  // namespace

// At 1366 the 1900 entry is too wide and the 1280 entry is taken, giving 3,4. An equal width also
// fits, as the 1280 case shows. At 1000 even the 1024 entry is too wide, so the panel is left out.
TEST(GameLayout, FirstPlacementNotWiderThanTheWindow) {
  const struct {
    QByteArray text;
    int width;
    const char* expected;
  } cases[] = {
      {kGameLayoutThreeWidths, 1366, "linesbox@3,4"},
      {kGameLayoutThreeWidths, 1280, "linesbox@3,4"},
      {kGameLayoutThreeWidths, 1920, "linesbox@1,2"},
      {kGameLayoutThreeWidths, 1000, ""},
      // Missing or bad numbers read as 0; other module types and loose placements count for nothing.
      {"<a><module type=\"core\" name=\"x\"><placement res=\"wide\" yaxis=\"7\"/></module></a>", 10, "x@0,7"},
      {"<a><module type=\"extra\" name=\"x\"><placement/></module><module name=\"y\"><placement/></module>"
       "<placement/></a>",
       10, ""},
      // Any element inside the module is read; only a placement is used.
      {"<a><module type=\"core\" name=\"x\"><other res=\"0\" xaxis=\"9\"/><g><placement res=\"5\" xaxis=\"8\"/></g>"
       "</module></a>",
       10, "x@8,0"},
      // The first fitting placement ends the module; its later ones are passed over.
      {"<a><module type=\"core\" name=\"x\"><placement xaxis=\"1\"/><placement xaxis=\"2\"/></module>"
       "<module type=\"core\" name=\"y\"><placement xaxis=\"3\"/></module></a>",
       10, "x@1,0 y@3,0"},
      // A module that ends without a fitting placement creates nothing; the next one is read.
      {"<a><module type=\"core\" name=\"x\"><placement res=\"50\"/></module>"
       "<module type=\"core\" name=\"y\"><placement res=\"5\"/></module></a>",
       10, "y@0,0"},
      // A document broken inside a module ends the reading there.
      {"<a><module type=\"core\" name=\"x\"><placement res=\"50\"/><bad", 10, ""},
      {"not xml at all", 10, ""},
  };
  for (const auto& c : cases) {
    // The cases have no names, so a failure prints the XML itself.
    EXPECT_EQ(LayoutNames(ReadLayoutText(c.text, c.width)), QString::fromLatin1(c.expected)) << c.text.constData();
  }
}

TEST(GameLayout, FactoryCreatesKindsWithTheirSizeAndVisibility) {
  QWidget screen;
  screen.resize(1280, 768);
  GamePanelSet panels;
  // The object name is the one the skin paints the panel by.
  const struct {
    const char* name;
    int width, height;
    bool shown;
    const char* objectName;
  } cases[] = {
      {"boxscorebox", 780, 150, true, "Scoreboard_background_1024"},
      {"gamefieldbox", 640, 320, true, "GameRink"},
      {"playerstatsbox", 780, 320, false, "GameBox"},
      {"linesbox", 780, 202, true, "GameBox"},
      {"gametextboxsmall", 1017, 50, true, "GameBoxTransparent"},
      {"highlightsbox", 232, 465, true, "GameBox"},
      {"gamemenubox", 232, 202, true, "GameBox"},
      {"statsbox", 232, 325, true, "GameBox"},
      {"playerinfobox", 232, 392, true, "GameBox"},
  };
  for (const auto& c : cases) {
    Module* panel = CreateGamePanel(&screen, QString::fromLatin1(c.name), 10, 20, 1280, panels);
    // Has to stop the test on null, since the checks below dereference the panel.
    ASSERT_NE(panel, nullptr) << c.name;
    EXPECT_EQ(panel->geometry(), QRect(10, 20, c.width, c.height)) << c.name;
    // The screen is never shown, so isVisible would be false for all panels. isVisibleTo tells
    // whether the panel would appear if the screen did, which exposes the player statistics'
    // hidden start.
    EXPECT_EQ(panel->isVisibleTo(&screen), c.shown) << c.name;
    EXPECT_EQ(panel->objectName(), QString::fromLatin1(c.objectName)) << c.name;
    // Being a child also settles ownership: Qt deletes the panel together with the screen.
    EXPECT_EQ(panel->parentWidget(), &screen);
  }
  // One entry per table row. The next check shows that each kind also filled its own pointer in
  // the set.
  EXPECT_EQ(panels.loaded.size(), 9);
  EXPECT_TRUE(panels.boxScore && panels.rink && panels.playerStats && panels.lines && panels.textSmall &&
              panels.highlights && panels.menu && panels.stats && panels.playerInfo);
  // Names outside the table, the unspecified text panel included, create nothing.
  for (const char* name : {"gametextbox", "GameMenuBox", ""}) {
    EXPECT_EQ(CreateGamePanel(&screen, QString::fromLatin1(name), 0, 0, 1280, panels), nullptr) << name;
  }
  // A kind named twice: the screen drives the last one.
  Module* second = CreateGamePanel(&screen, QStringLiteral("gamemenubox"), 0, 0, 1280, panels);
  EXPECT_EQ(second, panels.menu);
}

// Both kinds are 232 wide. At x 1100 the right edge would be 1332, past 1280, so nothing is
// created; at 1048 it is exactly 1280, which still fits.
TEST(GameLayout, SidePanelsOnlyInsideTheWindow) {
  QWidget screen;
  for (const char* name : {"statsbox", "playerinfobox"}) {
    // A fresh set for each name, so the list checked below can hold that name alone.
    GamePanelSet panels;
    EXPECT_EQ(CreateGamePanel(&screen, QString::fromLatin1(name), 1100, 0, 1280, panels), nullptr) << name;
    EXPECT_NE(CreateGamePanel(&screen, QString::fromLatin1(name), 1048, 0, 1280, panels), nullptr) << name;
    // The name appears once after two attempts: a refused panel leaves no entry in the list.
    EXPECT_EQ(panels.loaded, QStringList{QString::fromLatin1(name)});
  }
}

// The connection is made while the highlights panel is being created, to the rink already in the
// set. A rink created afterwards isn't hooked up, so the order of modules in the layout file has
// an effect beyond the drawing.
TEST(GameLayout, HighlightsReachTheRinkOnlyWhenItCameFirst) {
  QWidget screen;
  GamePanelSet early;
  CreateGamePanel(&screen, QStringLiteral("highlightsbox"), 0, 0, 1280, early);
  CreateGamePanel(&screen, QStringLiteral("gamefieldbox"), 0, 0, 1280, early);
  EXPECT_FALSE(RinkFlagsWired(early));

  GamePanelSet inOrder;
  CreateGamePanel(&screen, QStringLiteral("gamefieldbox"), 0, 0, 1280, inOrder);
  CreateGamePanel(&screen, QStringLiteral("highlightsbox"), 0, 0, 1280, inOrder);
  EXPECT_TRUE(RinkFlagsWired(inOrder));
}

TEST_F(GameLayoutFolder, ShippedLayoutFitsTheScreenWithoutOverlaps) {
  QFile file(SourceDataPath(QStringLiteral("database/gamescreen.xml")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  // Goes to the shipped folder while the custom one stays empty, so the loader has to get past the
  // missing custom copy.
  WriteLayout(file.readAll(), false);
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  ScopedSettings scoped;
  for (const QSize size : {QSize(1024, 768), QSize(1280, 768), QSize(1920, 1080)}) {
    // Must be in place before the screen is built, because the constructor already loads the
    // layout and creates the panels. It is also destroyed after the screen.
    ScopedScreenArea area(0, 0, size.width(), size.height(), size.width(), 0);
    GameScreen screen(nullptr);
    const GamePanelSet& panels = screen.Panels();
    QStringList expected{"boxscorebox",   "gamefieldbox", "playerstatsbox",  "linesbox",
                         "highlightsbox", "gamemenubox",  "gametextboxsmall"};
    // The side panels only where they fit.
    if (size.width() >= 1900)
      expected << "statsbox"
               << "playerinfobox";
    // List equality covers order too, so this checks that panels are created in the order the file
    // names them.
    EXPECT_EQ(panels.loaded, expected) << size.width();
    ASSERT_TRUE(panels.playerStats);
    // The click at the end of the body moves to the next view, so the first round checks the rink
    // view and the second the player statistics.
    for (int view = 1; view <= 2; ++view) {
      QList<QWidget*> shown;
      // Direct children only: their geometry is in the screen's coordinates and can be compared,
      // which wouldn't hold for modules nested deeper.
      for (QWidget* panel : screen.findChildren<Module*>(QString(), Qt::FindDirectChildrenOnly))
        if (panel->isVisibleTo(&screen)) shown << panel;
      // One of the rink and the player statistics is hidden in either view, so 7 loaded panels
      // show 6 at 1280 and 9 show 8 at 1920.
      ASSERT_EQ(shown.size(), panels.loaded.size() - 1) << "the rink or the player statistics";
      for (int i = 0; i < shown.size(); ++i) {
        const QRect r = shown[i]->geometry();
        // The class name is used in messages because several panels share the object name
        // "GameBox".
        const std::string name = shown[i]->metaObject()->className();
        EXPECT_TRUE(screen.rect().contains(r)) << name << " at " << size.width();
        for (int tab = 0; tab < 6; ++tab)
          EXPECT_FALSE(r.intersects(screen.Tab(tab)->geometry())) << name << " / tab " << tab << " at " << size.width();
        // Starting at i + 1 compares each pair once and never a panel with itself. Panels that
        // merely touch at an edge don't count as intersecting.
        for (int j = i + 1; j < shown.size(); ++j) {
          EXPECT_FALSE(r.intersects(shown[j]->geometry()))
              << name << " / " << shown[j]->metaObject()->className() << " at " << size.width();
        }
      }
      // CHANGE VIEW puts the player statistics in the rink's place, and back.
      EXPECT_EQ(screen.View(), view);
      EXPECT_EQ(panels.rink->isVisibleTo(&screen), view == 1);
      EXPECT_EQ(panels.playerStats->isVisibleTo(&screen), view == 2);
      screen.Tab(5)->click();
    }
    // The rink's re-filter is wired, since the file lists it before the highlights.
    EXPECT_TRUE(RinkFlagsWired(panels));
  }
  // The built-in copy gives the same placements as this file at 1280, so the panels alone can't
  // prove that the file was read. The missing trace line does.
  EXPECT_FALSE(TracePendingBuffer().contains(QStringLiteral("Load Game Layout")));
}

TEST_F(GameLayoutFolder, CustomCopyThenShippedCopyIsUsedWhenItHasMenuAndStrip) {
  WriteLayout(
      "<a><module type=\"core\" name=\"gamemenubox\"><placement/></module>"
      "<module type=\"core\" name=\"gametextboxsmall\"><placement/></module></a>",
      false);
  // Only the shipped copy exists at this point, and its bare placements read as 0,0.
  EXPECT_EQ(LayoutNames(LoadGameLayoutPlacements(1280)), QStringLiteral("gamemenubox@0,0 gametextboxsmall@0,0"));
  WriteLayout(kGameLayoutMenuAndStrip);
  // Now both copies are there, and the coordinates 7,0 and 0,9 can only come from the custom one.
  EXPECT_EQ(LayoutNames(LoadGameLayoutPlacements(1280)), QStringLiteral("gamemenubox@7,0 gametextboxsmall@0,9"));
  // Also shows that lacking a custom copy isn't traced as long as the shipped one is usable.
  EXPECT_FALSE(TracePendingBuffer().contains(QStringLiteral("Load Game Layout")));
}

TEST_F(GameLayoutFolder, MissingOrIncompleteFileFallsBackToTheBuiltInCopy) {
  QFile shipped(SourceDataPath(QStringLiteral("database/gamescreen.xml")));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly | QIODevice::Text));
  // The built-in layout is compared with the file in the source data. Changing the 1280 placements
  // in one of them means changing the other as well, or this test fails.
  const QString builtIn1280 = LayoutNames(ReadLayoutText(shipped.readAll(), 1280));
  // Without this guard, two empty results would compare equal and the test would prove nothing.
  ASSERT_FALSE(builtIn1280.isEmpty());

  // No file at all.
  EXPECT_EQ(LayoutNames(LoadGameLayoutPlacements(1280)), builtIn1280);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("not readable, using the built-in layout")));
  // Clears the message just checked, so the loop below can't match against old trace text.
  TraceResetForTests();

  // A file whose game menu has no placement at this width, one without a strip, an empty one.
  const QByteArray incomplete[] = {
      "<a><module type=\"core\" name=\"gamemenubox\"><placement res=\"1900\"/></module>"
      "<module type=\"core\" name=\"gametextboxsmall\"><placement/></module></a>",
      "<a><module type=\"core\" name=\"gamemenubox\"><placement/></module></a>",
      "",
  };
  for (const QByteArray& text : incomplete) {
    WriteLayout(text);
    // The full built-in list is expected, so a file lacking one of the two panels is dropped as a
    // whole. In the first text the strip would fit at 1280, but the menu needs 1900, and the
    // strip's placement isn't kept either.
    EXPECT_EQ(LayoutNames(LoadGameLayoutPlacements(1280)), builtIn1280) << text.constData();
    // A different message from the one for an unreadable file. The empty text ends up here too:
    // the file opens, but yields no placements.
    EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("has no game menu or play-by-play strip")));
    TraceResetForTests();
  }
}

// The layout names eight modules, including "gametextbox", which the reader passes on but the
// factory doesn't create. Seven panels are therefore expected, with the rest unaffected by the
// unknown name.
TEST_F(GameLayoutFolder, PanelsReachTheScreenAndTheControlsTakeItsUserAdvanceFlag) {
  WriteLayout(
      "<a><module type=\"core\" name=\"gamefieldbox\"><placement/></module>"
      "<module type=\"core\" name=\"gametextbox\"><placement/></module>"
      "<module type=\"core\" name=\"playerstatsbox\"><placement/></module>"
      "<module type=\"core\" name=\"linesbox\"><placement/></module>"
      "<module type=\"core\" name=\"highlightsbox\"><placement/></module>"
      "<module type=\"core\" name=\"playerinfobox\"><placement/></module>"
      "<module type=\"core\" name=\"gamemenubox\"><placement/></module>"
      "<module type=\"core\" name=\"gametextboxsmall\"><placement/></module></a>");
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  ASSERT_TRUE(world.Sim().StartGame(g.league, g.game, nullptr));
  ScopedSettings scoped;
  // Set before the screen is built, since the check box is expected to be ticked straight after
  // construction.
  scoped.settings.user_advance = true;
  ScopedScreenArea area(0, 0, 1280, 768, 1280, 0);
  GameScreen screen(nullptr);
  const GamePanelSet& panels = screen.Panels();
  EXPECT_EQ(panels.loaded, (QStringList{"gamefieldbox", "playerstatsbox", "linesbox", "highlightsbox", "playerinfobox",
                                        "gamemenubox", "gametextboxsmall"}));
  // The controls got the screen's User Advance flag, stored it and told the screen.
  GameMenuBox* menu = panels.menu;
  EXPECT_TRUE(menu->UserAdvanceCheck()->isChecked());
  EXPECT_TRUE(scoped.settings.user_advance);
  EXPECT_TRUE(screen.UserAdvance());

  // One list gathers all relayed signals, so a single comparison checks their order and that none
  // is lost or sent twice.
  QStringList relayed;
  QObject::connect(&screen, &GameScreen::openLabelLink, [&relayed](const QString& link) { relayed << link; });
  QObject::connect(&screen, &GameScreen::openPlayerInfoGameScreen, [&relayed] { relayed << "playerInfo"; });
  QObject::connect(&screen, &GameScreen::openQuestionDialog,
                   [&relayed](int id) { relayed << QStringLiteral("question %1").arg(id); });
  // Panel signals are emitted by hand in place of a user's click on a link. The connections run at
  // once in the same thread, so the list can be checked without an event loop.
  emit panels.lines->openLabelLink(QStringLiteral("player_game#1"));
  emit panels.highlights->openLabelLink(QStringLiteral("player_game#2"));
  emit panels.playerInfo->openLabelLink(QStringLiteral("player_game#3"));
  emit panels.playerStats->openPlayerInfoGameScreen();
  // A real click this time: the button's press has to arrive at the screen as a question with the
  // id 14.
  menu->SimEndButton()->click();
  EXPECT_EQ(relayed, (QStringList{"player_game#1", "player_game#2", "player_game#3", "playerInfo", "question 14"}));

  // The controls drive the screen.
  emit menu->WatchModeBox()->activated(4);
  emit menu->PbpSpeedBox()->activated(4);
  emit menu->ClockSpeedBox()->activated(0);
  EXPECT_EQ(screen.WatchMode(), 4);
  // The speed controls send an index and the screen holds an interval: index 4 gives 500 here, and
  // index 0 of the clock speed gives 350 below.
  EXPECT_EQ(screen.PbpInterval(), 500);
  EXPECT_EQ(screen.ClockInterval(), 350);
  // The box was ticked, so one click unticks it, and the screen's flag must follow.
  menu->UserAdvanceCheck()->click();
  EXPECT_FALSE(screen.UserAdvance());
  menu->PlayButton()->click();
  EXPECT_TRUE(screen.IsRunning());
  menu->StopButton()->click();
  EXPECT_FALSE(screen.IsRunning());
}

TEST(GameLayout, ChangeViewSwapsRinkAndPlayerStatisticsWhenThereAreAny) {
  QWidget screen;
  GamePanelSet panels;
  for (const char* name : {"gamefieldbox", "linesbox", "gametextboxsmall"})
    CreateGamePanel(&screen, QString::fromLatin1(name), 0, 0, 1280, panels);
  // The screen isn't shown in this test, so visibility is asked relative to it.
  const auto shown = [&screen](QWidget* panel) { return panel->isVisibleTo(&screen); };
  // No player-statistics panel: CHANGE VIEW keeps the rink view.
  EXPECT_EQ(ChangeGameView(1, panels), 1);
  EXPECT_TRUE(shown(panels.rink));

  // This panel starts hidden, so adding it leaves the set in view 1, matching the argument of the
  // next call.
  CreateGamePanel(&screen, QStringLiteral("playerstatsbox"), 0, 0, 1280, panels);
  EXPECT_EQ(ChangeGameView(1, panels), 2);
  EXPECT_FALSE(shown(panels.rink));
  // The lines and the strip belong to both views, so a change in either direction must leave them
  // visible.
  EXPECT_TRUE(shown(panels.playerStats) && shown(panels.lines) && shown(panels.textSmall));
  EXPECT_EQ(ChangeGameView(2, panels), 1);
  EXPECT_TRUE(shown(panels.rink) && shown(panels.lines) && shown(panels.textSmall));
  EXPECT_FALSE(shown(panels.playerStats));
}
