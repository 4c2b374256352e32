/*
 * Covers the schedule page and its strip of game boxes: where the boxes stand, what they show,
 * what their buttons start, and how the shown day moves. The day travels in g_ScheduleShownDate:
 * the page sets it on opening, the date buttons change it, and a strip reads it when built, so a
 * strip shows later changes of the world only after a rebuild. A button puts its game into the
 * current game globals and then opens the report or starts the simulation, whose set-up step is
 * replaced by a counter.
 */
#include "ui/screens/league/schedulescreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/schedule_world.h"
#include "sim/sim.h"
#include "ui/screens/league/gamelabel.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/navhistory.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Kept outside the fixture because the hook is a plain function that gets only the simulation; the
// fixture's constructor sets it back to 0.
int g_SetupCalls = 0;
// Reports success without preparing a game, so a start can go on to the preview.
bool RecordSetup(CSim&) {
  ++g_SetupCalls;
  return true;
}

// The league's day (2014-10-20) in a content area of the given width below the top bar; the
// game set-up is a recording stub. The area globals come back at the end.
class ScheduleTest : public ::testing::Test {
 protected:
  // `w` is built from `world`, so `world` has to stay declared before it. The area globals are
  // saved before SetArea overwrites them, in the order the destructor reads them back by index.
  ScheduleTest() : w(BuildScheduleWorld(world)) {
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight, g_ScreenWidth};
    g_CurrentLeague = quint16(w.league->id);
    g_CurrentManager = quint16(w.checks.manager->id);
    g_SetupCalls = 0;
    world.Sim().stepOverrides.setupGame = &RecordSetup;
    SetArea(1280);
  }
  ~ScheduleTest() override {
    // The hook is removed while the world still stands; members are destroyed only after this
    // body.
    world.Sim().stepOverrides.setupGame = nullptr;
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    g_ScreenWidth = quint16(m_saved[4]);
    ResetSelection();
    ClearScreenHistory();
  }
  // Call this before building a screen or strip, which lay themselves out by these globals. The
  // window is higher than the area by the top bar, so the area ends at the window's lower edge.
  void SetArea(int width, int height = 768 - kUpperAreaHeight) {
    g_ScreenWidth = quint16(width);
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = width;
    g_ContentHeight = height;
    window.resize(width, height + kUpperAreaHeight);
  }
  std::unique_ptr<ScheduleScreen> Open() { return std::make_unique<ScheduleScreen>(&window); }
  // The strip takes its day from the global on construction. It has no parent here, so the
  // returned pointer alone owns it.
  std::unique_ptr<ScrollLabel> Strip(const QDate& day) {
    g_ScheduleShownDate = day;
    return std::make_unique<ScrollLabel>(nullptr);
  }
  // The box of `game` in the strip; null when it has none.
  static GameLabel* BoxOf(const ScrollLabel& strip, const CGame* game) {
    // An index alone is ambiguous, because the league's schedule and each tournament number their
    // own games. The pair is resolved to a game and compared by pointer; tournament index -1 means
    // the league's own schedule.
    for (GameLabel* label : strip.labels)
      if (GetGameByIndex(g_CurrentLeague, label->tournamentIndex, label->gameIndex) == game) return label;
    return nullptr;
  }
  // A missing box and a box without a button both give "(none)", so a comparison fails instead of
  // reading through null.
  static QString ButtonText(const GameLabel* label) {
    return label && label->button ? label->button->text() : QStringLiteral("(none)");
  }
  // The parent check leaves out buttons nested deeper, such as those inside game boxes. A caption
  // that isn't found fails the test without ending it.
  static void Click(ScheduleScreen& screen, const char* text) {
    for (QPushButton* button : screen.findChildren<QPushButton*>(QStringLiteral("action_button")))
      if (button->text() == QLatin1String(text) && button->parent() == &screen) return button->click();
    ADD_FAILURE() << "no button " << text;
  }

  FixtureWorld world;
  ScheduleWorld w;
  QWidget window;

 private:
  QList<int> m_saved;
};

using GameLabelTest = ScheduleTest;
using ScheduleScreenTest = ScheduleTest;

TEST_F(GameLabelTest, TheStripPacksTheDaysBoxesByTheAreaWidth) {
  // Boxes are 408 x 100 and stand 415 apart across and 110 down. A third column ends at 830 + 408
  // = 1238, which fits 1280 but not 1024, so seven games fall into rows of 3, 3, 1 or 2, 2, 2, 1.
  const struct {
    int width;
    QList<QPoint> places;
  } cases[] = {
      {1280, {{0, 5}, {415, 5}, {830, 5}, {0, 115}, {415, 115}, {830, 115}, {0, 225}}},
      {1024, {{0, 5}, {415, 5}, {0, 115}, {415, 115}, {0, 225}, {415, 225}, {0, 335}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    SetArea(c.width);
    auto strip = Strip(w.day);
    ASSERT_EQ(strip->labels.size(), c.places.size());
    EXPECT_EQ(strip->count, c.places.size());
    for (int i = 0; i < c.places.size(); ++i) {
      EXPECT_EQ(strip->labels[i]->geometry(), QRect(c.places[i], QSize(408, 100))) << i;
      EXPECT_EQ(strip->labels[i]->objectName(), QStringLiteral("boxScore"));
    }
    // The league's own games in schedule order, then the interleague game that includes it.
    EXPECT_EQ(strip->labels.last()->tournamentIndex, g_TournamentList.indexOf(w.interleague));
    EXPECT_EQ(strip->labels.last()->gameIndex, 1);
    for (int i = 0; i + 1 < strip->labels.size(); ++i) EXPECT_EQ(strip->labels[i]->tournamentIndex, -1);
  }
  // A day without games gives an empty strip.
  EXPECT_TRUE(Strip(w.day.addDays(30))->labels.isEmpty());
}

TEST_F(GameLabelTest, ButtonsFollowTheManagerTheDayAndTheResult) {
  // On the league's day the manager's own open game offers "Play", a played one "Report" and the
  // open games of others "View".
  auto strip = Strip(w.day);
  EXPECT_EQ(ButtonText(BoxOf(*strip, w.engineGame)), QStringLiteral("Play"));
  EXPECT_EQ(ButtonText(BoxOf(*strip, w.overtimeGame)), QStringLiteral("Report"));
  EXPECT_EQ(ButtonText(BoxOf(*strip, w.shootoutGame)), QStringLiteral("Report"));
  for (const CGame* game : w.otherGames) EXPECT_EQ(ButtonText(BoxOf(*strip, game)), QStringLiteral("View"));
  EXPECT_EQ(ButtonText(strip->labels.last()), QStringLiteral("View"));

  // Without a manager no game is his own, so the same game falls back to "View". The strip is
  // rebuilt because the button is chosen when the box is made.
  g_CurrentManager = kNoManager;
  strip = Strip(w.day);
  EXPECT_EQ(ButtonText(BoxOf(*strip, w.engineGame)), QStringLiteral("View"));
  EXPECT_EQ(ButtonText(BoxOf(*strip, w.otherGames[0])), QStringLiteral("View"));

  // Another day: unplayed games offer nothing, played ones their report.
  strip = Strip(w.day.addDays(1));
  ASSERT_EQ(strip->labels.size(), 1);
  EXPECT_EQ(ButtonText(strip->labels[0]), QStringLiteral("(none)"));
  // The played flag alone turns the missing button into a report.
  w.checks.games.tomorrow->played = true;
  strip = Strip(w.day.addDays(1));
  EXPECT_EQ(ButtonText(strip->labels[0]), QStringLiteral("Report"));
}

TEST_F(GameLabelTest, PlayedBoxesShowPeriodsOvertimeShootoutAndTheStoredScore) {
  using C = GameLabel;
  auto strip = Strip(w.day);
  // The overtime game adds up to 0 + 1 + 0 + 0 = 1 against 1 + 0 + 0 + 1 = 2. The shootout game
  // stands 1 to 1 after the periods, and the shootout won 1 to 0 makes the total 2 to 1. An empty
  // mark means there was no shootout, which differs from a 0.
  const struct {
    const char* what;
    const CGame* game;
    QStringList away, home;  // 1, 2, 3, OT, SO, T
  } cases[] = {
      {"overtime", w.overtimeGame, {"0", "1", "0", "0", "", "1"}, {"1", "0", "0", "1", "", "2"}},
      {"shootout", w.shootoutGame, {"0", "0", "1", "0", "1", "2"}, {"1", "0", "0", "0", "0", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameLabel* box = BoxOf(*strip, c.game);
    ASSERT_NE(box, nullptr);
    // The cell number is also the index into the expected lists, so these must follow the order of
    // the cell constants. Row 0 is the away team, row 1 the home team.
    for (int cell = C::kPeriod1; cell < C::kCellCount; ++cell) {
      ASSERT_NE(box->cells[0][cell], nullptr);
      EXPECT_EQ(box->cells[0][cell]->text(), c.away[cell]) << cell;
      EXPECT_EQ(box->cells[1][cell]->text(), c.home[cell]) << cell;
    }
  }
  // No overtime: both marks empty. Unplayed: dashes and no overtime or shootout cells.
  w.overtimeGame->events.first()->period = 1;
  // Events from the third on are freed, then the list is cut to the first two. Between the two
  // lines it holds dead pointers, so nothing may read it there.
  qDeleteAll(w.overtimeGame->events.mid(2));
  w.overtimeGame->events = w.overtimeGame->events.mid(0, 2);
  strip = Strip(w.day);
  const GameLabel* regulation = BoxOf(*strip, w.overtimeGame);
  EXPECT_EQ(regulation->cells[1][C::kOvertime]->text(), QString());
  EXPECT_EQ(regulation->cells[0][C::kShootout]->text(), QString());
  const GameLabel* open = BoxOf(*strip, w.engineGame);
  EXPECT_EQ(open->cells[0][C::kPeriod1]->text(), QStringLiteral(" - "));
  // For an open game the cell isn't created at all, while a played game without overtime has one
  // with empty text.
  EXPECT_EQ(open->cells[0][C::kOvertime], nullptr);
  EXPECT_EQ(open->typeHeader->text(), QStringLiteral(" Regular Season"));
}

TEST_F(GameLabelTest, TeamNamesArePlainText) {
  auto strip = Strip(w.day);
  const GameLabel* box = BoxOf(*strip, w.otherGames[0]);
  ASSERT_NE(box, nullptr);
  // Away row first: the game's away team is "<b>Bold</b> City".
  EXPECT_EQ(box->names[0]->text(), QStringLiteral("<b>Bold</b> City"));
  // The name is stored unescaped; the plain text format is what keeps its tags from being rendered
  // as markup.
  EXPECT_EQ(box->names[0]->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->names[1]->text(), QStringLiteral("North Stars"));
}

TEST_F(GameLabelTest, PlayStartsTheGameThroughTheChecksAndThePreview) {
  auto screen = Open();
  SignalLog preview(screen.get(), &ScheduleScreen::openGamePreviewScreen);
  SignalLog messages(screen.get(), &ScheduleScreen::openMessageDialog);
  GameLabel* play = BoxOf(*screen->strip, w.engineGame);
  ASSERT_EQ(ButtonText(play), QStringLiteral("Play"));

  // A hole in the human club's lineup refuses the start.
  const QVector<qint32> pairs = w.checks.club->defencePairs;
  // -1 marks an empty slot. The pairs were copied above, so the lineup can be put back for the
  // second attempt.
  w.checks.club->defencePairs[0] = -1;
  play->button->click();
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.first().at(1).toString(), QStringLiteral("Please check your lineup."));
  // The refusal comes before the set-up and before the preview.
  EXPECT_EQ(g_SetupCalls, 0);
  EXPECT_EQ(preview.count(), 0);

  // The computer rival's broken lineup is repaired before the start.
  w.checks.club->defencePairs = pairs;
  w.checks.rival->forwardLines[0] = -1;
  // CheckLineup returns true for a faulty lineup: true here, and false after the click, shows that
  // the start repaired it.
  ASSERT_TRUE(w.checks.rival->CheckLineup(false));
  play->button->click();
  EXPECT_FALSE(w.checks.rival->CheckLineup(false));
  // The game is handed on as a pair of globals, its index and its tournament, with -1 for the
  // league schedule.
  EXPECT_EQ(g_CurrentGameIndex, w.engineGame->id);
  EXPECT_EQ(g_CurrentGameTournament, -1);
  EXPECT_EQ(g_SetupCalls, 1);
  EXPECT_EQ(g_CSim->Game, w.engineGame);
  EXPECT_EQ(g_CSim->League, w.league);
  EXPECT_EQ(preview.count(), 1);

  // "View" on the interleague game starts it with its tournament; a stale box of a game played
  // meanwhile starts nothing.
  GameLabel* view = screen->strip->labels.last();
  // The strip still holds the boxes made on opening. This start raises the count to 2 and brings
  // the tournament along.
  view->button->click();
  EXPECT_EQ(g_CurrentGameTournament, g_TournamentList.indexOf(w.interleague));
  EXPECT_EQ(g_CurrentGameIndex, 1);
  EXPECT_EQ(g_CSim->Tournament, w.interleague);
  EXPECT_EQ(g_SetupCalls, 2);
  // The flag changes after the box was built, so its button still says "View". The click has to
  // look at the game again; both counts stay at 2.
  w.otherGames[1]->played = true;
  BoxOf(*screen->strip, w.otherGames[1])->button->click();
  EXPECT_EQ(g_SetupCalls, 2);
  EXPECT_EQ(preview.count(), 2);
  EXPECT_EQ(messages.count(), 1);
}

TEST_F(GameLabelTest, ReportOpensTheBoxScoreOfItsGame) {
  auto screen = Open();
  SignalLog reports(screen.get(), &ScheduleScreen::openReportScreen);
  BoxOf(*screen->strip, w.shootoutGame)->button->click();
  ASSERT_EQ(reports.count(), 1);
  EXPECT_EQ(reports.first().at(0).toBool(), false);
  EXPECT_EQ(g_CurrentGameIndex, w.shootoutGame->id);
  EXPECT_EQ(g_CurrentGameTournament, -1);
  // Opening a report selects the game but never runs the set-up.
  EXPECT_EQ(g_SetupCalls, 0);
}

TEST_F(ScheduleScreenTest, OpensOnTheWorldDateAndStepsByDayWeekAndMonth) {
  // A leftover date from elsewhere; opening the page must replace it with the world's date.
  g_ScheduleShownDate = QDate(2010, 1, 1);
  auto screen = Open();
  EXPECT_EQ(g_ScheduleShownDate, w.day);
  EXPECT_EQ(screen->dateCaption->text(), QStringLiteral("10 / 20 / 2014"));
  Click(*screen, "NEXT DAY");
  EXPECT_EQ(g_ScheduleShownDate, w.day.addDays(1));
  Click(*screen, "PREV DAY");
  EXPECT_EQ(g_ScheduleShownDate, w.day);
  // Stepping away and back rebuilds the strip with all seven boxes of the day.
  EXPECT_EQ(screen->strip->labels.size(), 7);

  // Weeks cross the year's end in both directions. A month step keeps the day where it can and
  // otherwise takes the month's last one: March 31 goes to February 29 in 2016, January 31 to
  // February 28 in 2015. Captions have no leading zeros.
  const struct {
    QDate from;
    const char* button;
    QDate to;
    const char* caption;
  } cases[] = {
      {{2014, 12, 28}, "NEXT WEEK", {2015, 1, 4}, "1 / 4 / 2015"},
      {{2015, 1, 4}, "PREV WEEK", {2014, 12, 28}, "12 / 28 / 2014"},
      {{2016, 3, 31}, "PREV MONTH", {2016, 2, 29}, "2 / 29 / 2016"},
      {{2015, 1, 31}, "NEXT MONTH", {2015, 2, 28}, "2 / 28 / 2015"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Steps start from the global, so each case can begin at any date without reopening the page.
    g_ScheduleShownDate = c.from;
    Click(*screen, c.button);
    EXPECT_EQ(g_ScheduleShownDate, c.to);
    EXPECT_EQ(screen->dateCaption->text(), QLatin1String(c.caption));
  }
}

TEST_F(ScheduleScreenTest, TheStripIsTallEnoughForItsLastRow) {
  const QDate day = w.day.addDays(10);
  // Rows are 110 high. 16 games in three columns need 6 rows, so 660; 9 games in two columns need
  // 5, so 550. With no games the strip keeps the height of the visible part, 400 - 25 - 25 = 350.
  const struct {
    int width;
    int games;
    int height;
  } cases[] = {{1280, 16, 660}, {1024, 9, 550}, {1280, 0, 400 - 25 - 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.games);
    // Moves the games of the previous round off the day, so that exactly c.games remain on it.
    for (CGame* game : w.league->schedule)
      if (game->date == day) game->date = day.addDays(1);
    for (int i = 0; i < c.games; ++i)
      world.AddScheduleGame(w.league, day, w.others[i % 4]->id, w.others[(i + 1) % 4]->id);
    SetArea(c.width, 400);
    auto screen = Open();
    // Opening goes back to the world's date, so the day is reached by 7 + 1 + 1 + 1 = 10 days of
    // steps.
    Click(*screen, "NEXT WEEK");
    Click(*screen, "NEXT DAY");
    Click(*screen, "NEXT DAY");
    Click(*screen, "NEXT DAY");
    ASSERT_EQ(g_ScheduleShownDate, day);
    EXPECT_EQ(screen->strip->labels.size(), c.games);
    EXPECT_EQ(screen->strip->height(), c.height);
    // With 16 games the last row begins at 5 + 5 * 110 = 555 and its bottom is 654, inside 660.
    for (const GameLabel* label : screen->strip->labels) EXPECT_LE(label->geometry().bottom(), c.height);
    EXPECT_EQ(screen->scrollArea->widget(), screen->strip);
    EXPECT_EQ(screen->scrollArea->objectName(), QStringLiteral("scheduleArea"));
  }
}

TEST_F(ScheduleScreenTest, TheShownDayFollowsTheWorldAndComesBackFromTheHistory) {
  SubscribeScreenStateToWorld();
  auto screen = Open();
  // The world's date moves before the event is sent. The event names the day that ended, while the
  // page must show the new one.
  world.SetWorldDate(w.day.addDays(1));
  EmitWorldEvent(DayEnded{w.day});
  EXPECT_EQ(g_ScheduleShownDate, w.day.addDays(1));

  ClearScreenHistory();
  // The destroyed screen stores this date in its history entry.
  g_ScheduleShownDate = QDate(2015, 3, 5);
  screen.reset();
  ASSERT_EQ(g_HistoryTop, 1);
  const CHistoryEntry entry = g_ScreenHistory[0];
  EXPECT_EQ(HistoryEntryScreen(entry), ScheduleScreen::kScreenId);
  // Emptied, so the date can only come back from the entry. A page restored from history keeps its
  // stored day instead of jumping to the world's date.
  g_ScheduleShownDate = QDate();
  ScheduleScreen restored(entry, &window);
  EXPECT_EQ(g_ScheduleShownDate, QDate(2015, 3, 5));
  EXPECT_EQ(restored.dateCaption->text(), QStringLiteral("3 / 5 / 2015"));
}

}  // namespace
