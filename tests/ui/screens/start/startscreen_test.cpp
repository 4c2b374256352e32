#include "ui/screens/start/startscreen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "world/helper/appconfig.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/personpictures.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"

namespace {
// The page on its own in a window of the given size, with every signal it emits written to
// `log` as "name" or "name(args)".
struct StartPage {
  explicit StartPage(int width = 1024, int height = 768) : savedWidth(g_ScreenWidth), savedHeight(g_ScreenHeight) {
    g_ScreenWidth = quint16(width);
    g_ScreenHeight = quint16(height);
    page = std::make_unique<StartScreen>(nullptr);
    StartScreen* p = page.get();
    auto note = [this](const QString& entry) { log << entry; };
    using Five = void (StartScreen::*)(QString, QString, QString, QString, QString);
    const struct {
      Five signal;
      const char* name;
    } fives[] = {{&StartScreen::openLoadGameDialog, "openLoadGameDialog"},
                 {&StartScreen::openEnterGameNameDialog, "openEnterGameNameDialog"},
                 {&StartScreen::openMessageDialog, "openMessageDialog"},
                 {&StartScreen::openMessageDialogLong, "openMessageDialogLong"}};
    for (const auto& f : fives) {
      const QString name = QLatin1String(f.name);
      QObject::connect(p, f.signal, [note, name](QString a, QString b, QString c, QString d, QString e) {
        note(QStringLiteral("%1(%2|%3|%4|%5|%6)").arg(name, a, b, c, d, e));
      });
    }
    using Plain = void (StartScreen::*)();
    const struct {
      Plain signal;
      const char* name;
    } plains[] = {{&StartScreen::CloseGame, "CloseGame"},
                  {&StartScreen::openLoadQuickstartDialog, "openLoadQuickstartDialog"},
                  {&StartScreen::openSettingsScreen, "openSettingsScreen"},
                  {&StartScreen::openCreditsScreen, "openCreditsScreen"},
                  {&StartScreen::openStartFictionalGame, "openStartFictionalGame"},
                  {&StartScreen::openStartHistoricalGame, "openStartHistoricalGame"},
                  {&StartScreen::closeStartScreenFromGame, "closeStartScreenFromGame"},
                  {&StartScreen::CloseProgressBar, "CloseProgressBar"}};
    for (const auto& s : plains) {
      const QString name = QLatin1String(s.name);
      QObject::connect(p, s.signal, [note, name] { note(name); });
    }
    QObject::connect(p, &StartScreen::OpenProgressBar,
                     [note](int steps) { note(QStringLiteral("OpenProgressBar(%1)").arg(steps)); });
    QObject::connect(p, &StartScreen::ContinueGame,
                     [note](QString name) { note(QStringLiteral("ContinueGame(%1)").arg(name)); });
    QObject::connect(p, &StartScreen::openNewGameDialog,
                     [note](bool flag) { note(QStringLiteral("openNewGameDialog(%1)").arg(flag)); });
  }

  ~StartPage() {
    page.reset();
    g_ScreenWidth = savedWidth;
    g_ScreenHeight = savedHeight;
  }
  StartPage(const StartPage&) = delete;
  StartPage& operator=(const StartPage&) = delete;

  QPushButton* Button(const char* name) const { return page->findChild<QPushButton*>(QLatin1String(name)); }

  quint16 savedWidth;
  quint16 savedHeight;
  std::unique_ptr<StartScreen> page;
  QStringList log;
};

// The four program switches, restored at the end.
struct ScopedSwitches {
  ScopedSwitches(bool debug, bool trace, bool facegen, bool developer)
      : saved{g_bDebug, g_trace_mode, g_DebugFacegen, g_DeveloperTools} {
    g_bDebug = debug;
    g_trace_mode = trace;
    g_DebugFacegen = facegen;
    g_DeveloperTools = developer;
  }
  ~ScopedSwitches() {
    g_bDebug = saved[0];
    g_trace_mode = saved[1];
    g_DebugFacegen = saved[2];
    g_DeveloperTools = saved[3];
  }
  bool saved[4];
};

// A renderer that renders nothing: its presence is what the start page asks about.
class IdleRenderer : public PortraitRenderer {
 public:
  QString PictureFolder() const override { return QString(); }
  QString PortraitFileName(const CPerson&, Outfit) override { return QString(); }
};

struct ScopedRenderer {
  ScopedRenderer() : saved(g_PortraitRenderer) { g_PortraitRenderer = &renderer; }
  ~ScopedRenderer() {
    CloseOffScreenRenderingWidget();
    g_PortraitRenderer = saved;
  }
  IdleRenderer renderer;
  PortraitRenderer* saved;
};
}  // namespace

TEST(StartScreen, LaysOutItsButtonsForTheWindowWidth) {
  const struct {
    int width;
    int versionX;
  } sizes[] = {{1024, 262}, {1280, 340}};
  for (const auto& s : sizes) {
    StartPage start(s.width, 768);
    const struct {
      const char* name;
      QRect geometry;
    } buttons[] = {
        {"start_screen_exit", QRect(s.width - 95, 15, 80, 20)},
        {"start_screen_continue", QRect(60, 334, 299, 40)},
        {"start_screen_start_custom", QRect(430, 334, 299, 40)},
        {"start_screen_load", QRect(60, 404, 299, 40)},
        {"start_screen_start_quickstart", QRect(430, 404, 299, 40)},
        {"start_screen_start_modern", QRect(60, 474, 299, 40)},
        {"start_screen_preferences", QRect(430, 474, 299, 40)},
        {"start_screen_start_historical", QRect(60, 544, 299, 40)},
    };
    for (const auto& b : buttons) {
      QPushButton* button = start.Button(b.name);
      ASSERT_NE(button, nullptr) << b.name;
      EXPECT_EQ(button->geometry(), b.geometry) << b.name << " at " << s.width;
      EXPECT_TRUE(button->text().isEmpty()) << b.name;  // the skin draws the caption
    }
    EXPECT_EQ(start.page->objectName(), QStringLiteral("StartScreen"));
    EXPECT_EQ(start.page->geometry(), QRect(0, 0, s.width, 768));
    EXPECT_EQ(start.page->versionLabel->geometry(), QRect(s.versionX, 740, 600, 16)) << s.width;
    EXPECT_EQ(start.page->versionLabel->textFormat(), Qt::PlainText);
    EXPECT_TRUE(start.page->versionLabel->text().startsWith(QStringLiteral("Version %1, ").arg(GetVersionString())));

    QStringList small;
    for (QPushButton* b : start.page->findChildren<QPushButton*>(QStringLiteral("start_screen_small"))) {
      EXPECT_EQ(b->y(), 738);
      small << QStringLiteral("%1@%2").arg(b->text()).arg(b->x());
    }
    EXPECT_EQ(small, QStringList({"WEBSITE@60", "FORUMS@140", "MANUAL@220", "CREDITS@300"}));
    const QLabel* qrnh = start.page->findChild<QLabel*>(QStringLiteral("start_screen_qrnhlogo"));
    const QLabel* dranvel = start.page->findChild<QLabel*>(QStringLiteral("start_screen_dranvelgameslogo"));
    ASSERT_TRUE(qrnh && dranvel);
    EXPECT_EQ(qrnh->geometry(), QRect(s.width - 60, 718, 40, 41));
    EXPECT_EQ(dranvel->geometry(), QRect(s.width - 125, 718, 40, 41));
    EXPECT_TRUE(start.page->findChild<QLabel*>(QStringLiteral("start_screen_vkrlogo")));
  }
}

TEST(StartScreen, ButtonsEmitTheShellsSignals) {
  StartPage start;
  const struct {
    QPushButton* button;
    const char* expected;
  } cases[] = {
      {start.page->exitButton, "CloseGame"},
      {start.page->loadButton, "openLoadGameDialog(Load Game||OK|CANCEL|)"},
      {start.page->modernButton, "openEnterGameNameDialog(Enter a name for the game ...|Name:|OK|CANCEL|)"},
      {start.page->ownQuickstartButton, "openLoadQuickstartDialog"},
      {start.page->preferencesButton, "openSettingsScreen"},
      {start.page->creditsButton, "openCreditsScreen"},
      {start.page->fictionalButton, "openStartFictionalGame"},    // no game open: nothing to save
      {start.page->historicalButton, "openStartHistoricalGame"},  // likewise
  };
  for (const auto& c : cases) {
    start.log.clear();
    ASSERT_TRUE(c.button->isEnabled()) << c.expected;
    c.button->click();
    EXPECT_EQ(start.log, QStringList{QLatin1String(c.expected)});
  }
}

TEST(StartScreen, ContinueNeedsTheLastGamesFolderOrAnOpenGame) {
  ScopedSettings settings;
  FixtureWorld world;
  QDir saves(world.SavedGamesFolder());
  ASSERT_TRUE(saves.mkdir(QStringLiteral("Kept.lg")));
  ASSERT_TRUE(saves.mkdir(QStringLiteral("Plain")));
  const struct {
    const char* last;
    bool enabled;
  } cases[] = {{"", false},           {"Gone.lg", false}, {"Kept.lg", true}, {"Kept", true},
               {"../Kept.lg", false}, {"Plain", false},   {"..", false}};
  for (const auto& c : cases) {
    settings.settings.last_game_name = QLatin1String(c.last);
    StartPage start;
    EXPECT_EQ(start.page->continueButton->isEnabled(), c.enabled) << c.last;
  }

  // Enabled, it loads the last game; the page refreshes it when asked to.
  settings.settings.last_game_name = QStringLiteral("Later.lg");
  StartPage start;
  EXPECT_FALSE(start.page->continueButton->isEnabled());
  ASSERT_TRUE(saves.mkdir(QStringLiteral("Later.lg")));
  start.page->UpdateScreen();
  ASSERT_TRUE(start.page->continueButton->isEnabled());
  start.page->continueButton->click();
  EXPECT_EQ(start.log, QStringList{QStringLiteral("ContinueGame(Later.lg)")});

  // With a game open it only goes back to that game, whatever the last game is.
  settings.settings.last_game_name.clear();
  world.OpenGame();
  StartPage fromGame;
  ASSERT_TRUE(fromGame.page->continueButton->isEnabled());
  fromGame.page->continueButton->click();
  EXPECT_EQ(fromGame.log, QStringList{QStringLiteral("closeStartScreenFromGame")});
}

TEST(StartScreen, FictionalAndHistoricalStartsSaveAndCloseTheOpenGameFirst) {
  const struct {
    QPushButton* StartScreen::*button;
    const char* opened;
  } roads[] = {{&StartScreen::fictionalButton, "openStartFictionalGame"},
               {&StartScreen::historicalButton, "openStartHistoricalGame"}};
  for (const auto& road : roads) {
    ScopedSettings settings;
    FixtureWorld world;
    world.BuildStandardWorld();
    const QString folder = g_Database->GameFolderPath();
    g_UpperAreaHeight = 0;
    StartPage start;
    (start.page.get()->*road.button)->click();
    EXPECT_EQ(start.log, QStringList({"OpenProgressBar(15)", "CloseProgressBar", "OpenProgressBar(15)",
                                      "CloseProgressBar", QLatin1String(road.opened)}));
    EXPECT_FALSE(g_Database);
    EXPECT_TRUE(g_TeamList.isEmpty());
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("world.dat"))) << "the game was saved";
    EXPECT_EQ(g_UpperAreaHeight, kUpperAreaHeight);
  }
}

TEST(StartScreen, AnOpenGameThatCannotBeSavedStaysOpenAndNothingStarts) {
  ScopedSettings settings;
  FixtureWorld world;
  world.BuildStandardWorld();
  DATABASE* fixtureGame = g_Database;
  auto* unsaveable = new DATABASE(QStringLiteral("bad/name.lg"));
  g_Database = unsaveable;
  const int teams = g_TeamList.size();
  StartPage start;
  for (QPushButton* button : {start.page->fictionalButton, start.page->historicalButton}) {
    start.log.clear();
    button->click();
    ASSERT_EQ(start.log.size(), 3);
    EXPECT_EQ(start.log.mid(0, 2), QStringList({"OpenProgressBar(15)", "CloseProgressBar"}));
    EXPECT_TRUE(start.log.at(2).startsWith(QStringLiteral("openMessageDialog(Error!|"))) << qPrintable(start.log.at(2));
    EXPECT_EQ(g_Database, unsaveable);
    EXPECT_EQ(g_TeamList.size(), teams);
  }
  g_Database = fixtureGame;
  delete unsaveable;
}

TEST(StartScreen, TheSlowModeNoticeListsTheSwitchesOnceAtStartUp) {
  const QString head = QStringLiteral("openMessageDialogLong(Attention!|<b>Your game may be slow:</b><br> <br>");
  const struct {
    bool debug, trace, facegen, developer;
    const char* lines;  // empty: no notice
  } cases[] = {
      {false, false, false, false, ""},
      {true, true, false, false, " - Debug mode is active.<br> - Debug trace mode is active.<br>"},
      {false, false, true, false, " - Facegen debug output mode is active.<br>"},
      {false, false, false, true, " - Developer tools are enabled.<br>"},
  };
  for (const auto& c : cases) {
    ScopedSwitches switches(c.debug, c.trace, c.facegen, c.developer);
    StartPage start;
    start.page->UpdateScreen();
    const QStringList expected =
        *c.lines ? QStringList{head + QLatin1String(c.lines) + QStringLiteral("|OK||)")} : QStringList();
    EXPECT_EQ(start.log, expected) << c.lines;
    start.log.clear();
    start.page->UpdateScreen();
    EXPECT_TRUE(start.log.isEmpty());
  }

  // Through the shell: a page opened again later or from a game shows no notice.
  ScopedSwitches switches(true, true, true, true);
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell(1024, 768);
  shell.manager->openStartScreen(false);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  shell.EnterGame();
  shell.manager->openStartScreenFromGame();
  ASSERT_TRUE(shell.manager->startScreen);
  shell.manager->startScreen->startupNoticePending = true;
  shell.manager->startScreen->UpdateScreen();  // the notice is not wired on a visit from a game
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  shell.manager->openStartScreen(true);
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 1);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Attention!"));
}

TEST(StartScreen, TheDeveloperQuickstartButtonExistsOnlyWithTheToolsAndStaysHidden) {
  {
    ScopedSwitches switches(false, false, false, false);
    StartPage start;
    EXPECT_EQ(start.page->developerButton, nullptr);
    for (QPushButton* b : start.page->findChildren<QPushButton*>()) EXPECT_NE(b->text(), QStringLiteral("Quickstart"));
  }
  ScopedSwitches switches(false, false, false, true);
  StartPage start;
  ASSERT_NE(start.page->developerButton, nullptr);
  EXPECT_EQ(start.page->developerButton->text(), QStringLiteral("Quickstart"));
  EXPECT_EQ(start.page->developerButton->geometry(), QRect(1024 - 95, 40, 80, 20));
  EXPECT_TRUE(start.page->developerButton->isHidden());
  start.page->developerButton->click();
  EXPECT_EQ(start.log, QStringList{QStringLiteral("openNewGameDialog(0)")});
}

TEST(StartScreen, AnEmptyWebAddressDisablesItsButton) {
  {
    const std::unique_ptr<QSettings> store = OpenAppSettingsStore();
    store->setValue(QStringLiteral("web/forum"), QString());
    store->setValue(QStringLiteral("web/manual"), QStringLiteral("https://manual.example.org/"));
    store->sync();
  }
  EXPECT_TRUE(StartPageAddress(StartPageLink::kForum).isEmpty());
  EXPECT_EQ(StartPageAddress(StartPageLink::kManual), QStringLiteral("https://manual.example.org/"));
  EXPECT_FALSE(StartPageAddress(StartPageLink::kWebsite).isEmpty());  // the built-in address
  StartPage start;
  EXPECT_TRUE(start.page->websiteButton->isEnabled());
  EXPECT_FALSE(start.page->forumButton->isEnabled());
  EXPECT_TRUE(start.page->manualButton->isEnabled());
  EXPECT_TRUE(start.page->creditsButton->isEnabled());
  start.page->openForum();  // no address: nothing to open
  EXPECT_TRUE(start.log.isEmpty());

  const std::unique_ptr<QSettings> store = OpenAppSettingsStore();
  store->remove(QStringLiteral("web"));
  store->sync();
  StartPage defaults;
  EXPECT_TRUE(defaults.page->forumButton->isEnabled());
}

TEST(StartScreen, TheOffScreenWindowExistsOnlyWithARendererAndIsReplaced) {
  StartPage start;
  start.page->openOffScreenRenderingWidget();
  EXPECT_FALSE(g_OffScreenRenderingWidget);

  ScopedRenderer renderer;
  start.page->openOffScreenRenderingWidget();
  QPointer<OffScreenRenderingWidget> first = g_OffScreenRenderingWidget;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(first->geometry(), QRect(50, 50, 1152, 512));
  EXPECT_TRUE(first->testAttribute(Qt::WA_DontShowOnScreen));
  EXPECT_TRUE(first->isVisible());
  start.page->openOffScreenRenderingWidget();
  EXPECT_FALSE(first) << "the second window replaces the first";
  ASSERT_TRUE(g_OffScreenRenderingWidget);
  start.page.reset();
  EXPECT_TRUE(g_OffScreenRenderingWidget) << "the window outlives the page";
  CloseOffScreenRenderingWidget();
  EXPECT_FALSE(g_OffScreenRenderingWidget);

  // The shell makes one at start-up only, never on a visit from a game.
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell(1024, 768);
  shell.EnterGame();
  shell.manager->openStartScreenFromGame();
  EXPECT_FALSE(g_OffScreenRenderingWidget);
  shell.manager->openStartScreen(true);
  EXPECT_TRUE(g_OffScreenRenderingWidget);
}
