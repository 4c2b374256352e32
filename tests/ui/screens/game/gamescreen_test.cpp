// The live game screen on the fixture engine game: its tabs and panels, a game played to the
// end, the speeds, the goal blink with User Advance, and the pauses that must hold.
#include "ui/screens/game/gamescreen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "sim/simstate.h"
#include "support/live_game_drive.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "support/shipped_texts.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/fwd.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The window the screen is built for, and the manager whose turn it is; restored afterwards.
class LiveGameWindow {
 public:
  LiveGameWindow(int width, int height, int manager)
      : width(g_ScreenWidth),
        height(g_ScreenHeight),
        contentWidth(g_ContentWidth),
        contentHeight(g_ContentHeight),
        currentManager(g_CurrentManager) {
    g_ScreenWidth = static_cast<quint16>(width);
    g_ScreenHeight = static_cast<quint16>(height);
    g_ContentWidth = width;
    g_ContentHeight = height;
    g_CurrentManager = static_cast<quint16>(manager);
  }
  ~LiveGameWindow() {
    g_ScreenWidth = width;
    g_ScreenHeight = height;
    g_ContentWidth = contentWidth;
    g_ContentHeight = contentHeight;
    g_CurrentManager = currentManager;
  }

 private:
  quint16 width, height;
  int contentWidth, contentHeight;
  quint16 currentManager;
};

// The fixture engine game set up as a live game (state 1, both clocks at 20:00), the home club's
// head coach managing.
struct LiveGame {
  LiveGame() : g(world.BuildEngineGame()) {
    GiveEngineClubsTeamLines(g);
    scoped.settings.pbp_speed = 4;
    scoped.settings.clock_speed = 4;
  }
  bool Start() { return world.Sim().StartGame(g.league, g.game, nullptr); }
  int HomeManager() const { return g.home.headCoach->id; }

  FixtureWorld world;
  EngineGame g;
  ScopedSettings scoped;
};

// PLAY, and once the first step has set the intervals, SIM PERIOD END: the rest of the period
// runs on timers of 0 ms.
bool PlayFast(GameScreen& screen) {
  screen.Panels().menu->PlayButton()->click();
  if (!RunEventsUntil([&] { return !screen.LineRecords().isEmpty(); })) return false;
  screen.Panels().menu->SimPeriodEndButton()->click();
  return screen.IsRunning();
}

// Every dressed player's penalty clock and condition, in dressed order.
QVector<int> PenaltyAndCondition(const CGame& game) {
  QVector<int> values;
  for (const CPlayer* p : game.dressedPlayers) values << p->penaltyTimeLeft << p->condition;
  return values;
}

// What a screen of the game reads of every dressed player: his game line's times and on- and
// off-ice counters, a goalie's seconds, and his energies.
QVector<int> TimesAndEnergies(const CGame& game) {
  QVector<int> values;
  for (const CPlayer* p : game.dressedPlayers) {
    if (const CSkaterGameLine* l = p->currentSkaterGameLine) {
      values << l->evenStrengthTime << l->powerPlayTime << l->shortHandedTime << l->offIceTime;
#define VKR_READ_COUNTER(name) values << l->name;
      VKR_SKATER_ICE_COUNTERS(VKR_READ_COUNTER)
#undef VKR_READ_COUNTER
    }
    if (const CGoalieGameLine* l = p->currentGoalieGameLine) values << l->secondsPlayed;
    values << p->shiftEnergy << p->gameEnergy;
  }
  return values;
}

const QStringList kMarkerCodes = {QStringLiteral("||"), QStringLiteral("**"), QString(2, QChar(0xA7)),
                                  QStringLiteral("$$"), QStringLiteral("&&"), QStringLiteral("??")};

}  // namespace

TEST(GameScreenLines, CodesAreFoundAndRemovedEverywhere) {
  const QString section(2, QChar(0xA7));
  const struct {
    QString line, text;
    bool neutral, plain, marked, goal, slot, headline;
  } cases[] = {
      {QStringLiteral("Faceoff"), QStringLiteral("Faceoff"), false, false, false, false, false, false},
      {QStringLiteral("**The game is over"), QStringLiteral("The game is over"), true, true, false, false, false, true},
      {QStringLiteral("||a||b"), QStringLiteral("ab"), true, true, false, false, false, false},
      {section + QStringLiteral("Icing"), QStringLiteral("Icing"), true, false, true, false, false, false},
      {QStringLiteral("$$Shot&& scores"), QStringLiteral("Shot scores"), false, false, true, true, false, false},
      {QStringLiteral("In the slot??"), QStringLiteral("In the slot"), false, false, true, false, true, false},
      // A removal that joins two halves into a new code takes that code too.
      {QStringLiteral("*$$*x"), QStringLiteral("x"), true, true, true, false, false, true},
  };
  for (const auto& c : cases) {
    QString line = c.line;
    const GameLineCodes codes = TakeGameLineCodes(line);
    EXPECT_EQ(line, c.text) << c.line.toStdString();
    EXPECT_EQ(StripGameLineCodes(c.line), c.text);
    EXPECT_EQ(codes.neutral, c.neutral) << c.line.toStdString();
    EXPECT_EQ(codes.plain, c.plain) << c.line.toStdString();
    EXPECT_EQ(codes.marked, c.marked) << c.line.toStdString();
    EXPECT_EQ(codes.goal, c.goal) << c.line.toStdString();
    EXPECT_EQ(codes.slot, c.slot) << c.line.toStdString();
    EXPECT_EQ(codes.headline, c.headline) << c.line.toStdString();
  }
}

TEST(GameScreenLines, RecordsFollowPositionEventAndCodes) {
  // Start side 0 in zone 10, the home side (1) now in zone 18.
  const struct {
    const char* line;
    int index, count, event;
    int zone, textSide, rinkSide, goal;
  } cases[] = {
      {"Pass", 0, 3, 10, 10, 0, 0, -1},        // first line: start zone, start side
      {"Carries", 1, 3, 10, -1, 0, -1, -1},    // middle line without a mark: no highlight
      {"$$Skates in", 1, 3, 10, 7, 0, 1, -1},  // a mark: the side now, its zone mirrored
      {"??Shot", 1, 3, 10, 20, 0, 0, -1},      // the slot: zone 20 for the start side
      {"||Whistle", 0, 3, 10, -1, 2, -1, -1},  // neutral, no mark: no highlight even first
      {"Scores&&", 2, 3, 0, 7, 1, 1, 1},       // last line: zone now, side now, mirrored
      {"**End", 2, 3, 0, 7, 2, 2, -1},         // a headline as the last line is highlighted
      {"**End", 1, 3, 0, -1, 2, -1, -1},       // ... and in the middle of a step it is not
      {"Alone", 0, 1, 10, 7, 1, 1, -1},        // a step of one line is its last line
      {"Takeaway", 0, 2, 4, 15, 0, 1, -1},     // takeaway: the side now, start zone mirrored
      {"Turnover", 0, 2, 6, 15, 1, 1, -1},     // event 6: the text goes by the side now
  };
  for (const auto& c : cases) {
    QString line = QString::fromLatin1(c.line);
    const GameLineRecord r = BuildGameLineRecord(line, c.index, c.count, c.event, 0, 1, 10, 18);
    EXPECT_EQ(r.rinkZone, c.zone) << c.line << " " << c.index;
    EXPECT_EQ(r.textSide, c.textSide) << c.line << " " << c.index;
    EXPECT_EQ(r.rinkSide, c.rinkSide) << c.line << " " << c.index;
    EXPECT_EQ(r.goal, c.goal) << c.line << " " << c.index;
  }
}

TEST(GameScreenBuild, TabRowAndIdentity) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  for (bool managed : {true, false}) {
    LiveGameWindow window(1280, 768, managed ? live.HomeManager() : kNoManager);
    GameScreen screen(nullptr);
    EXPECT_EQ(screen.screenId, ScreenId::kGame);
    EXPECT_EQ(screen.objectName(), QStringLiteral("GameScreen1280"));
    EXPECT_EQ(screen.geometry(), QRect(0, 0, 1280, 768));
    EXPECT_EQ(screen.IsManagersTeamPlaying(), managed);
    const QStringList captions = {"GAME", "LINEUP", "TACTICS", "STATS", "BOX SCORE", "CHANGE VIEW"};
    const int xs[] = {10, 93, 198, 303, 398, 493};
    const int widths[] = {78, 100, 100, 90, 90, 110};
    for (int i = 0; i < 6; ++i) {
      QPushButton* tab = screen.Tab(i);
      ASSERT_NE(tab, nullptr);
      EXPECT_EQ(tab->text(), captions[i]);
      EXPECT_EQ(tab->objectName(), QStringLiteral("tab_first"));
      EXPECT_EQ(tab->geometry(), QRect(xs[i], 5, widths[i], 28)) << i;
      EXPECT_EQ(tab->isEnabled(), managed || (i != 1 && i != 2)) << i << " managed " << managed;
    }
    EXPECT_EQ(screen.ShownClock(), 1200);
    EXPECT_FALSE(screen.IsRunning());
    EXPECT_TRUE(screen.IsBreakTaken());
    EXPECT_EQ(screen.StepInterval(), 10);
  }
}

TEST(GameScreenBuild, TabsEmitAndTakeTheTeamColours) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  live.scoped.settings.team_colors = true;
  live.scoped.settings.style_normal = QStringLiteral("n [PRIMARY_COLOR] [PRIMARY_COLOR_HOVER] [TEXTCOLOR]");
  live.scoped.settings.style_active = QStringLiteral("a [PRIMARY_COLOR] [PRIMARY_COLOR_HOVER] [TEXTCOLOR]");
  live.g.away.team->primaryColor = QColor(0x60, 0x30, 0x90);
  live.g.away.team->textColor = QColor(0xff, 0xff, 0xff);
  // The away club's manager: his colours; nobody's: the home club's.
  LiveGameWindow window(1280, 768, live.g.away.headCoach->id);
  GameScreen screen(nullptr);
  const QString hover = QColor(0x60, 0x30, 0x90).darker(120).name();
  EXPECT_EQ(screen.Tab(0)->styleSheet(), QStringLiteral("a %1 %1 #ffffff").arg(hover));
  EXPECT_EQ(screen.Tab(3)->styleSheet(), QStringLiteral("n #603090 %1 #ffffff").arg(hover));

  QStringList emitted;
  QObject::connect(&screen, &GameScreen::openGameLineupScreen, [&] { emitted << "lineup"; });
  QObject::connect(&screen, &GameScreen::openGameTacticScreen, [&] { emitted << "tactics"; });
  QObject::connect(&screen, &GameScreen::openGameStatsScreen, [&] { emitted << "stats"; });
  QObject::connect(&screen, &GameScreen::openGameReportScreen, [&] { emitted << "report"; });
  for (int i = 0; i < 6; ++i) screen.Tab(i)->click();
  EXPECT_EQ(emitted, QStringList({"lineup", "tactics", "stats", "report"}));
  // CHANGE VIEW puts the player statistics in the rink's place.
  EXPECT_EQ(screen.View(), 2);
  EXPECT_FALSE(screen.Panels().rink->isVisibleTo(&screen));
  EXPECT_TRUE(screen.Panels().playerStats->isVisibleTo(&screen));
}

// The screen draws its steady tabs from pictures of them over its background: it must look as a
// screen whose tabs paint themselves, whatever the tabs go through, and a tab under the mouse,
// changing at every paint or with a panel below it paints itself.
TEST(GameScreenBuild, KeptTabsLookAsTabsPaintingThemselves) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  LiveGameWindow window(1280, 768, live.HomeManager());
  const QString sheet = QStringLiteral(
      "#GameScreen1280 { background-color: #13233A; }"
      "QPushButton#tab_first { background-color: #1C3455; color: #FFFFFF; border: none;"
      " border-top-left-radius: 3px; border-top-right-radius: 3px; font-weight: bold; }"
      "QPushButton#tab_first:hover { background-color: #2F4B6E; }"
      "QPushButton#tab_first:disabled { color: #56677C; }");
  GameScreen kept(nullptr);
  GameScreen alone(nullptr);
  alone.SetKeepsTabPictures(false);
  for (GameScreen* screen : {&kept, &alone}) screen->setStyleSheet(sheet);
  const QRect row(0, 0, 1280, 40);  // the tabs and the screen around them
  const struct {
    const char* state;
    std::function<void(GameScreen&)> change;
    bool keptAfter;  // whether tab 3 is drawn from its picture after the second paint
  } steps[] = {
      {"first", [](GameScreen&) {}, true},
      {"renamed", [](GameScreen& s) { s.Tab(3)->setText(QStringLiteral("STATISTICS")); }, true},
      {"renamed at every paint", [](GameScreen& s) { s.Tab(3)->setText(s.Tab(3)->text() + QLatin1Char('!')); }, false},
      {"steady again", [](GameScreen&) {}, true},
      {"hovered", [](GameScreen& s) { s.Tab(3)->setAttribute(Qt::WA_UnderMouse, true); }, false},
      {"left", [](GameScreen& s) { s.Tab(3)->setAttribute(Qt::WA_UnderMouse, false); }, true},
      {"disabled", [](GameScreen& s) { s.Tab(3)->setEnabled(false); }, true},
      {"restyled", [](GameScreen& s) { s.Tab(3)->setStyleSheet(QStringLiteral("color: #D4A017;")); }, true},
      {"moved", [](GameScreen& s) { s.Tab(3)->move(320, 8); }, true},
      {"panel below",
       [](GameScreen& s) {
         s.Panels().menu->lower();
         s.Panels().menu->move(300, 0);
       },
       false},
  };
  for (const auto& step : steps) {
    for (int pass = 0; pass < 2; ++pass) {
      // The same change on both screens at each pass: "at every paint" changes twice.
      if (pass == 0 || QByteArray(step.state).endsWith("every paint")) {
        step.change(kept);
        step.change(alone);
      }
      EXPECT_EQ(kept.grab(row).toImage(), alone.grab(row).toImage()) << step.state << " pass " << pass;
    }
    EXPECT_EQ(kept.IsTabKept(3), step.keptAfter) << step.state;
    EXPECT_TRUE(kept.IsTabKept(0)) << step.state;
    EXPECT_FALSE(alone.IsTabKept(0));
  }
}

TEST(GameScreenBuild, ShippedLayoutFitsTheWindow) {
  LiveGame live;
  ShippedTextLibrary texts;  // points the custom data folder at the shipped data
  ASSERT_TRUE(live.Start());
  for (int width : {1024, 1280}) {
    LiveGameWindow window(width, 768, live.HomeManager());
    GameScreen screen(nullptr);
    const GamePanelSet& p = screen.Panels();
    ASSERT_TRUE(p.menu && p.textSmall && p.boxScore && p.rink && p.lines && p.highlights) << width;
    QList<QRect> taken;
    for (int i = 0; i < 6; ++i) taken << screen.Tab(i)->geometry();
    const QRect window_rect(0, 0, width, 768);
    for (const QWidget* panel :
         std::initializer_list<const QWidget*>{p.boxScore, p.rink, p.lines, p.highlights, p.menu, p.textSmall}) {
      EXPECT_TRUE(window_rect.contains(panel->geometry())) << width << " " << panel->objectName().toStdString();
      for (const QRect& other : taken)
        EXPECT_FALSE(other.intersects(panel->geometry())) << width << " " << panel->objectName().toStdString();
      taken << panel->geometry();
    }
  }
}

TEST(GameScreenSpeeds, IntervalsByIndexAndTheStoredIndex) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  LiveGameWindow window(1280, 768, live.HomeManager());
  GameScreen screen(nullptr);
  screen.SetPbpSpeedSlot(4);
  EXPECT_EQ(screen.PbpInterval(), 500);
  screen.SetClockSpeedSlot(0);
  EXPECT_EQ(screen.ClockInterval(), 350);
  screen.SetPbpSpeedSlot(7);
  screen.SetClockSpeedSlot(7);
  EXPECT_EQ(screen.PbpInterval(), 500);
  EXPECT_EQ(screen.ClockInterval(), 350);
  EXPECT_EQ(live.scoped.settings.pbp_speed, 7);
  EXPECT_EQ(live.scoped.settings.clock_speed, 7);
  // Full Game runs the clock at 1 ms; another mode takes the clock speed again (7: unchanged).
  screen.SetWatchMode(0);
  EXPECT_EQ(screen.ClockInterval(), 1);
  screen.SetWatchMode(2);
  EXPECT_EQ(screen.ClockInterval(), 1);
  live.scoped.settings.clock_speed = 1;
  screen.SetWatchMode(3);
  EXPECT_EQ(screen.ClockInterval(), 250);
  const int pbp[] = {2500, 2000, 1500, 1000, 500};
  const int clock[] = {350, 250, 150, 80, 30};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(PbpIntervalForSpeed(i), pbp[i]);
    EXPECT_EQ(ClockIntervalForSpeed(i), clock[i]);
  }
  EXPECT_EQ(PbpIntervalForSpeed(-1), -1);
  EXPECT_EQ(ClockIntervalForSpeed(5), -1);
}

TEST(GameScreenPlay, PlayedToTheEndLogsEveryLineAndEndsOnce) {
  LiveGame live;
  ShippedTextLibrary texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  RandSeedValue(2014);
  ASSERT_TRUE(live.Start());
  LiveGameWindow window(1280, 768, live.HomeManager());
  auto* screen = new GameScreen(nullptr);
  int closed = 0;
  QObject::connect(screen, &GameScreen::closeMatch, [&closed] { ++closed; });
  ASSERT_TRUE(PlayGameScreenToTheEnd(*screen));

  const GameMenuBox* menu = screen->Panels().menu;
  EXPECT_FALSE(menu->PlayButton()->isEnabled());
  EXPECT_FALSE(menu->StopButton()->isEnabled());
  EXPECT_FALSE(menu->SimEndButton()->isVisibleTo(menu));
  EXPECT_FALSE(menu->SimPeriodEndButton()->isVisibleTo(menu));
  EXPECT_FALSE(menu->UserAdvanceButton()->isEnabled());
  EXPECT_TRUE(menu->EndGameButton()->isEnabled());
  EXPECT_NE(live.g.game->stars[0], kNoIndex);

  EXPECT_GT(g_PlayByPlayLog.size(), 1000);
  EXPECT_EQ(g_PlayByPlayLog.size(), screen->LineRecords().size());
  EXPECT_TRUE(g_PlayByPlayLog.contains(QStringLiteral("The game is over")));
  for (const QString& line : qAsConst(g_PlayByPlayLog))
    for (const QString& code : kMarkerCodes) ASSERT_FALSE(line.contains(code)) << line.toStdString();

  EXPECT_FALSE(live.g.game->played);
  menu->EndGameButton()->click();
  menu->EndGameButton()->click();
  EXPECT_TRUE(live.g.game->played);
  EXPECT_EQ(closed, 1);
  delete screen;
}

TEST(GameScreenPlay, NoPostStepAfterTheFinalWhistle) {
  // The same game three times from one seed: the engine's own loop, which skips the post-step
  // once the game is over, then SIM END and PLAY on the screen.
  QVector<int> reference;
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    LiveGame live;
    LiveGameWindow window(1280, 768, live.HomeManager());
    RandSeedValue(77);
    ASSERT_TRUE(live.Start());
    if (run == 0) {
      for (int step = 0; step < CSim::kMaxGameSteps && g_CSim->Clock != -1; ++step) {
        g_CSim->PreStep();
        g_CSim->PlayStep();
        if (g_CSim->Clock != -1) g_CSim->PostStep();
      }
      reference = PenaltyAndCondition(*live.g.game);
      reference << live.g.game->homeGoals << live.g.game->awayGoals;
      continue;
    }
    GameScreen screen(nullptr);
    if (run == 1) {
      screen.simToEnd();
    } else {
      ASSERT_TRUE(PlayGameScreenToTheEnd(screen));
    }
    EXPECT_TRUE(screen.Panels().menu->EndGameButton()->isVisibleTo(screen.Panels().menu));
    QVector<int> values = PenaltyAndCondition(*live.g.game);
    values << live.g.game->homeGoals << live.g.game->awayGoals;
    EXPECT_EQ(values, reference);
  }
}

TEST(GameScreenPlay, BetweenStepsEveryTimeReadsAsTheChargeInPlaceLeavesIt) {
  // The same game twice from one seed, step by step on the screen and then SIM END: with the ice
  // time charged in place at every post-step, and as the engine runs it, by the ice clock.
  QVector<QVector<int>> reads[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    LiveGame live;
    LiveGameWindow window(1280, 768, live.HomeManager());
    RandSeedValue(31337);
    ASSERT_TRUE(live.Start());
    if (run == 0) g_CSim->iceTimeLazy = false;
    GameScreen screen(nullptr);
    for (int step = 1; step <= 900 && g_CSim->Clock != -1; ++step) {
      screen.simStep();
      if (step % 150 == 0) reads[run] << TimesAndEnergies(*live.g.game);
    }
    screen.simToEnd();
    reads[run] << TimesAndEnergies(*live.g.game);
  }
  ASSERT_EQ(reads[1].size(), 7);
  ASSERT_EQ(reads[1].size(), reads[0].size());
  for (int i = 0; i < reads[0].size(); ++i) EXPECT_EQ(reads[1][i], reads[0][i]) << "read " << i;
}

TEST(GameScreenPlay, SimEndShowsTheLastLineAndLeavesOnlyEndGame) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  LiveGameWindow window(1280, 768, live.HomeManager());
  GameScreen screen(nullptr);
  screen.Panels().menu->PlayButton()->click();
  ASSERT_TRUE(RunEventsUntil([&] { return !screen.LineRecords().isEmpty(); }));
  const int records = screen.LineRecords().size();
  screen.simToEnd();
  EXPECT_EQ(g_CSim->Clock, -1);
  EXPECT_FALSE(screen.IsRunning());
  EXPECT_EQ(screen.LineRecords().size(), records);  // the simulated rest is not logged
  EXPECT_EQ(g_PlayByPlayLog.size(), records);
  EXPECT_EQ(screen.Panels().textSmall->Label()->text(), StripGameLineCodes(screen.StepLines().last()));
  EXPECT_FALSE(screen.Panels().menu->PlayButton()->isEnabled());
  // Nothing runs on afterwards.
  EXPECT_FALSE(screen.StepTimer()->isActive() || screen.PbpTimer()->isActive() || screen.ClockTimer()->isActive());
}

TEST(GameScreenPlay, StopJustAfterAStepHoldsTheEngine) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  LiveGameWindow window(1280, 768, live.HomeManager());
  GameScreen screen(nullptr);
  screen.Panels().menu->PlayButton()->click();
  // A step's lines and clock are through and the next step is pending.
  ASSERT_TRUE(RunEventsUntil([&] { return !screen.LineRecords().isEmpty() && screen.StepTimer()->isActive(); }));
  screen.Panels().menu->StopButton()->click();
  const int records = screen.LineRecords().size();
  const int clock = g_CSim->Clock;
  RunEventsUntil([] { return false; }, 200);
  EXPECT_EQ(screen.LineRecords().size(), records);
  EXPECT_EQ(g_CSim->Clock, clock);
  EXPECT_FALSE(screen.IsRunning());
  EXPECT_TRUE(screen.Panels().menu->PlayButton()->isVisibleTo(screen.Panels().menu));
  // PLAY goes on with one step.
  screen.Panels().menu->PlayButton()->click();
  ASSERT_TRUE(RunEventsUntil([&] { return screen.LineRecords().size() > records; }));
}

namespace {

// Every play event is a shot that scores at once, followed by two more lines; the puck stays in
// the neutral zone.
QString ScriptedGoal(CSim& sim, int, int, bool) {
  sim.shotOutcome = 0;
  sim.PuckZone = 10;
  return QStringLiteral("Shot $$scores&&#Rebound one#Rebound two");
}
int AlwaysShoot(CSim&, int) { return 0; }
QString PlayGoesOn(CSim&, int, int, bool) { return QStringLiteral("Play goes on"); }

// Counts the visibility changes of a widget.
class VisibilityCounter : public QObject {
 public:
  int toggles = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) ++toggles;
    return false;
  }
};

}  // namespace

TEST(GameScreenFeed, GoalLineBlinksThenUserAdvanceGoesOn) {
  LiveGame live;
  live.scoped.settings.user_advance = true;
  ASSERT_TRUE(live.Start());
  live.world.Sim().playOverrides.chooseEvent = AlwaysShoot;
  live.world.Sim().playOverrides.runEvent = ScriptedGoal;
  LiveGameWindow window(1280, 768, live.HomeManager());
  GameScreen screen(nullptr);
  screen.show();
  EXPECT_TRUE(screen.UserAdvance());
  screen.Panels().menu->PlayButton()->click();
  // Press on (as Space does) until the goal line is shown.
  ASSERT_TRUE(RunEventsUntil([&] {
    if (screen.GoalTimer()->isActive()) return true;
    if (screen.CanAdvancePlayByPlay()) screen.ShowNextPlay();
    return false;
  }));
  QLabel* text = screen.Panels().textSmall->Label();
  EXPECT_EQ(text->text(), QStringLiteral("Shot scores"));
  EXPECT_EQ(screen.GoalTimer()->interval(), 80);
  VisibilityCounter counter;
  screen.Panels().textSmall->installEventFilter(&counter);
  QElapsedTimer blink;
  blink.start();
  ASSERT_TRUE(RunEventsUntil([&] { return !screen.GoalTimer()->isActive(); }, 5000));
  EXPECT_GE(blink.elapsed(), 20 * 80 - 10);
  EXPECT_EQ(counter.toggles, 20);
  EXPECT_TRUE(screen.Panels().textSmall->isVisible());
  // The next line came at once, and the next press shows one more.
  EXPECT_EQ(text->text(), QStringLiteral("Rebound one"));
  ASSERT_TRUE(screen.CanAdvancePlayByPlay());
  screen.ShowNextPlay();
  EXPECT_EQ(text->text(), QStringLiteral("Rebound two"));
}

TEST(GameScreenFeed, StopDuringTheBlinkKeepsTheFeedWaiting) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  live.world.Sim().playOverrides.chooseEvent = AlwaysShoot;
  live.world.Sim().playOverrides.runEvent = ScriptedGoal;
  LiveGameWindow window(1280, 768, live.HomeManager());
  GameScreen screen(nullptr);
  ASSERT_TRUE(PlayFast(screen));
  ASSERT_TRUE(RunEventsUntil([&] { return screen.GoalTimer()->isActive(); }));
  screen.Panels().menu->StopButton()->click();
  ASSERT_TRUE(RunEventsUntil([&] { return !screen.GoalTimer()->isActive(); }, 5000));
  const QString shown = screen.Panels().textSmall->Label()->text();
  RunEventsUntil([] { return false; }, 600);
  EXPECT_EQ(screen.Panels().textSmall->Label()->text(), shown);
  EXPECT_FALSE(screen.PbpTimer()->isActive());
  EXPECT_FALSE(screen.StepTimer()->isActive());
  // PLAY goes on with the feed.
  screen.Panels().menu->PlayButton()->click();
  EXPECT_TRUE(screen.PbpTimer()->isActive());
}

TEST(GameScreenWatch, AllShotsBeforeAnyZoneEntryEndsAndStepsOn) {
  LiveGame live;
  live.scoped.settings.watch_mode = 2;
  ASSERT_TRUE(live.Start());
  live.world.Sim().playOverrides.chooseEvent = AlwaysShoot;
  live.world.Sim().playOverrides.runEvent = ScriptedGoal;
  LiveGameWindow window(1280, 768, live.HomeManager());
  GameScreen screen(nullptr);
  EXPECT_EQ(screen.WatchMode(), 2);
  screen.Panels().menu->PlayButton()->click();
  // The opening steps, then the first shot: a replay while no zone entry has been seen.
  ASSERT_TRUE(RunEventsUntil([&] { return screen.StepLines().join(QString()).contains(QLatin1String("Rebound")); }));
  EXPECT_EQ(screen.AttackStart(), g_PlayByPlayLog.size());
  EXPECT_TRUE(screen.IsFeedActive());
  // The replay starts with this step's first line, ends, and the next step runs.
  const QString first = StripGameLineCodes(screen.StepLines().first());
  const int records = screen.LineRecords().size();
  bool firstShown = false;
  ASSERT_TRUE(RunEventsUntil([&] {
    firstShown = firstShown || screen.Panels().textSmall->Label()->text() == first;
    return screen.LineRecords().size() > records;
  }));
  EXPECT_TRUE(firstShown);
}

TEST(GameScreenWatch, LeavingFullGameCutsTheStepShort) {
  LiveGame live;
  ASSERT_TRUE(live.Start());
  live.world.Sim().playOverrides.chooseEvent = AlwaysShoot;
  live.world.Sim().playOverrides.runEvent = ScriptedGoal;
  LiveGameWindow window(1280, 768, live.HomeManager());
  GameScreen screen(nullptr);
  screen.Panels().menu->PlayButton()->click();
  ASSERT_TRUE(RunEventsUntil([&] { return screen.GoalTimer()->isActive(); }));
  // Later steps say something else, so a rebound line can only come from the cut step.
  live.world.Sim().playOverrides.runEvent = PlayGoesOn;
  screen.SetWatchMode(5);
  EXPECT_TRUE(screen.IsFeedFinished());
  const QLabel* strip = screen.Panels().textSmall->Label();
  bool reboundShown = false;
  // A shown line stays for a whole play-by-play interval, so polling sees every one.
  RunEventsUntil(
      [&] {
        reboundShown = reboundShown || strip->text().startsWith(QStringLiteral("Rebound"));
        return false;
      },
      3000);
  EXPECT_FALSE(reboundShown);
}
