// The day advance: the order and conditions of its steps, the counter, the trace without a
// manager and the automatic save.
#include "sim/calendar/dayadvance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <limits>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
struct DayOptions {
  bool logoCache = false;
  bool debug = false;
  bool multipleManagers = false;
  QDate nextSeason;
  quint16 autosave = 4;
};

// The steps the day advance runs on `d`, in order: every condition spelled out by date. `report`: the
// month's development report of the manager's players has lines (only a month end can).
QStringList ExpectedSteps(const QDate& d, const DayOptions& o, bool report) {
  const bool monthEnd = d.day() == d.daysInMonth();
  QStringList s{QStringLiteral("Opening"), QStringLiteral("HairGreying"), QStringLiteral("StaffPass")};
  if (monthEnd) s << QStringLiteral("MonthEndReset");
  s << QStringLiteral("LeagueFirstPass");
  if (o.logoCache && (d.day() == 1 || d.day() == 15)) s << QStringLiteral("LogoRelease");
  s << QStringLiteral("TeamFirstPass");
  if (monthEnd) s << QStringLiteral("MonthEndDevelopment");
  s << QStringLiteral("PlayerPass");
  if (monthEnd && report) s << QStringLiteral("DevelopmentReport");
  s << QStringLiteral("UnplayedLeagues") << QStringLiteral("TeamSecondPass") << QStringLiteral("ContractDecisions")
    << QStringLiteral("LeagueSecondPass") << QStringLiteral("TradeOfferAnswers");
  if (d.month() == 11 && d.day() == 1) s << QStringLiteral("UnattachedPlayers");
  if (d.month() == 11 && d.day() == 2) s << QStringLiteral("UnattachedJuniors");
  if (d.month() == 8 && d.day() == 31) s << QStringLiteral("AugustSignings");
  if (d.month() != 7 && d.month() != 8) {
    if (d.day() == 1) s << QStringLiteral("SigningQueue");
    s << QStringLiteral("SigningTurns");
  }
  s << QStringLiteral("RosterCheck") << QStringLiteral("TradeConfirmations");
  if (d.month() == 11 && d.day() == 11) s << QStringLiteral("CollegeRights");
  s << QStringLiteral("HallOfFame");
  if (o.debug && d.day() == 1) s << QStringLiteral("LineupTrace");
  if (d.addDays(1) == o.nextSeason) s << QStringLiteral("RatingTrace");
  if (d == o.nextSeason) s << QStringLiteral("SeasonTurn");
  if (o.multipleManagers) s << QStringLiteral("ClearChanged");
  s << QStringLiteral("DateMoved");
  if (IsAutosaveDay(o.autosave, d)) s << QStringLiteral("Autosave");
  return s;
}

class DayAdvanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStandardWorld();
    world.OpenGame();
    SetDayStepObserver(
        [this](DayStep step, const QDate& today) { trace[today] << QString::fromLatin1(DayStepName(step)); });
    savedLogoMode = g_LogoCacheMode;
    savedDebug = g_bDebug;
    savedTrace = g_trace_mode;
  }
  void TearDown() override {
    SetDayStepObserver(nullptr);
    g_LogoCacheMode = savedLogoMode;
    g_bDebug = savedDebug;
    g_trace_mode = savedTrace;
  }

  void Apply(const DayOptions& o) {
    g_LogoCacheMode = o.logoCache ? 1 : 0;
    g_bDebug = o.debug;
    world.Sim().MultipleManagers = o.multipleManagers;
    world.Sim().AutosaveFrequency = o.autosave;
    if (o.nextSeason.isValid()) g_LeagueList.first()->seasonDate = o.nextSeason;
  }
  // Advances `days` days from `start` and checks each day's steps.
  void RunAndCheck(const QDate& start, int days, const DayOptions& o) {
    Apply(o);
    world.SetWorldDate(start);
    for (int i = 0; i < days; ++i) {
      const QDate today = world.Sim().Date;
      EXPECT_TRUE(world.Sim().AdvanceWorldDate());
      ASSERT_EQ(world.Sim().Date, today.addDays(1));
      const QStringList steps = trace.value(today);
      const bool report = steps.contains(QStringLiteral("DevelopmentReport"));
      EXPECT_EQ(steps, ExpectedSteps(today, o, report)) << today.toString(Qt::ISODate).toStdString();
    }
  }

  FixtureWorld world;
  StandardWorld w;
  QMap<QDate, QStringList> trace;
  qint32 savedLogoMode = 0;
  bool savedDebug = false;
  bool savedTrace = false;
};
}  // namespace

// Seventy days over the end of February 2015 with every optional step switched on, the season
// turn on 15 March after every other step of the day.
TEST_F(DayAdvanceTest, SeventyDaysRunTheStepsInOrder) {
  g_CurrentManager = static_cast<quint16>(w.manager->id);
  DayOptions o;
  o.logoCache = true;
  o.debug = true;
  o.multipleManagers = true;
  o.nextSeason = QDate(2015, 3, 15);
  RunAndCheck(QDate(2015, 1, 10), 70, o);
  EXPECT_TRUE(trace.value(QDate(2015, 2, 28)).contains(QStringLiteral("MonthEndDevelopment")));
  EXPECT_FALSE(trace.value(QDate(2015, 2, 27)).contains(QStringLiteral("MonthEndReset")));
}

// The leap day is the month end of February 2016; the calendar steps of August and November.
TEST_F(DayAdvanceTest, LeapDayAndTheAutumnCalendar) {
  g_CurrentManager = static_cast<quint16>(w.manager->id);
  RunAndCheck(QDate(2016, 2, 20), 12, DayOptions{});
  EXPECT_TRUE(trace.value(QDate(2016, 2, 29)).contains(QStringLiteral("MonthEndReset")));
  EXPECT_FALSE(trace.value(QDate(2016, 2, 28)).contains(QStringLiteral("MonthEndReset")));
  RunAndCheck(QDate(2016, 8, 28), 80, DayOptions{});
  EXPECT_TRUE(trace.value(QDate(2016, 11, 11)).contains(QStringLiteral("CollegeRights")));
}

TEST_F(DayAdvanceTest, MonthEndDevelopmentFollowsTheGameMode) {
  struct Case {
    quint16 mode;
    quint16 historical;
    bool enabled;
    bool runs;
  };
  for (const Case& c : {Case{0, 0, true, true}, Case{0, 1, false, false}, Case{1, 0, true, true},
                        Case{2, 1, false, true}, Case{2, 0, true, false}})
    EXPECT_EQ(MonthlyDevelopmentRuns(c.mode, c.historical, c.enabled), c.runs) << c.mode << c.historical << c.enabled;
  world.Sim().GameMode = 2;
  world.Sim().HistoricalDevelopment = 0;
  world.SetWorldDate(QDate(2015, 2, 28));
  world.Sim().AdvanceWorldDate();
  EXPECT_TRUE(trace.value(QDate(2015, 2, 28)).contains(QStringLiteral("MonthEndReset")));
  EXPECT_FALSE(trace.value(QDate(2015, 2, 28)).contains(QStringLiteral("MonthEndDevelopment")));
  // No juniors are placed outside a modern game.
  world.SetWorldDate(QDate(2015, 11, 2));
  world.Sim().AdvanceWorldDate();
  EXPECT_FALSE(trace.value(QDate(2015, 11, 2)).contains(QStringLiteral("UnattachedJuniors")));
}

// Without a human manager the day still advances; the missing manager is traced only while
// tracing is on.
TEST_F(DayAdvanceTest, NoManagerStillAdvancesAndIsTracedOnlyWhileTracing) {
  g_CurrentManager = kNoManager;
  const QString line = QStringLiteral("Advance World Date - Human Manager -> NULL ");
  for (bool tracing : {false, true}) {
    TraceResetForTests();
    g_trace_mode = tracing;
    const QDate today = world.Sim().Date;
    world.Sim().AdvanceWorldDate();
    EXPECT_EQ(world.Sim().Date, today.addDays(1));
    EXPECT_EQ(TracePendingBuffer().contains(line), tracing);
  }
  // With a manager his team's stop markers are cleared for the coming day.
  g_CurrentManager = static_cast<quint16>(w.manager->id);
  CTeam* team = GetTeamByIndex(w.manager->GetTeamIndex());
  ASSERT_NE(team, nullptr);
  team->injuryReturnPlayer = 5;
  team->personalMessageStop = true;
  team->tradeProposalStop = true;
  world.Sim().NewGame = true;
  world.Sim().AdvanceWorldDate();
  EXPECT_EQ(team->injuryReturnPlayer, -1);
  EXPECT_FALSE(team->personalMessageStop);
  EXPECT_FALSE(team->tradeProposalStop);
  EXPECT_FALSE(world.Sim().NewGame);
}

TEST_F(DayAdvanceTest, TheCallCounterStopsAtItsTop) {
  g_AdvanceWorldDateCalls = 7;
  world.Sim().AdvanceWorldDate();
  EXPECT_EQ(g_AdvanceWorldDateCalls, 8);
  g_AdvanceWorldDateCalls = std::numeric_limits<qint32>::max();
  world.Sim().AdvanceWorldDate();
  EXPECT_EQ(g_AdvanceWorldDateCalls, std::numeric_limits<qint32>::max());

  // The close-time line, written only while tracing.
  const QString line = QStringLiteral("AdvanceWorldDate was called 2147483647 times.");
  for (bool tracing : {false, true}) {
    TraceResetForTests();
    g_trace_mode = tracing;
    TraceAdvanceWorldDateCalls();
    EXPECT_EQ(TracePendingBuffer().contains(line), tracing);
  }
  g_trace_mode = false;
}

TEST(SimProgressText, TheDateInTheNumericFormatOfTheSettings) {
  const QDate date(2015, 1, 5);
  for (const auto& c : {std::pair<quint16, const char*>{0, "Sim (1/5/2015)"}, {1, "Sim (5/1/2015)"}}) {
    ScopedFormatSettings settings(0, c.first);
    EXPECT_EQ(SimProgressText(date), QLatin1String(c.second));
  }
}

// The save follows the day just processed: a Sunday is saved when the date shows Monday.
TEST_F(DayAdvanceTest, AutosaveTestsTheDayJustProcessed) {
  struct Case {
    quint16 frequency;
    QDate today;
    bool saves;
  };
  for (const Case& c :
       {Case{0, QDate(2015, 3, 4), true}, Case{1, QDate(2015, 3, 8), true}, Case{1, QDate(2015, 3, 9), false},
        Case{2, QDate(2015, 3, 1), true}, Case{2, QDate(2015, 3, 2), false}, Case{3, QDate(2015, 8, 1), true},
        Case{3, QDate(2015, 8, 2), false}, Case{4, QDate(2015, 3, 1), false}})
    EXPECT_EQ(IsAutosaveDay(c.frequency, c.today), c.saves)
        << c.frequency << " " << c.today.toString(Qt::ISODate).toStdString();

  const QString worldFile = QDir(g_Database->GameFolderPath()).filePath(QStringLiteral("world.dat"));
  QFile::remove(worldFile);
  world.Sim().AutosaveFrequency = 1;
  world.SetWorldDate(QDate(2015, 3, 7));
  world.Sim().AdvanceWorldDate();
  EXPECT_FALSE(QFile::exists(worldFile));
  world.Sim().AdvanceWorldDate();
  EXPECT_EQ(world.Sim().Date, QDate(2015, 3, 9));
  EXPECT_TRUE(QFile::exists(worldFile));
  EXPECT_TRUE(g_AutosaveError.isEmpty()) << g_AutosaveError.toStdString();

  // A save that cannot run leaves its reason for the day loop instead of passing in silence.
  DATABASE* game = g_Database;
  g_Database = nullptr;
  world.Sim().AutosaveFrequency = 0;
  world.Sim().AdvanceWorldDate();
  g_Database = game;
  EXPECT_FALSE(g_AutosaveError.isEmpty());
  world.Sim().AdvanceWorldDate();
  EXPECT_TRUE(g_AutosaveError.isEmpty());
}
