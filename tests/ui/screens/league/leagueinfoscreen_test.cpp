/*
 * Drives the league info screen over a fixture world: a test changes the league or its rules,
 * calls updateScreen and reads the labels back by object name. The league on view comes from the
 * global g_CurrentLeague, so it has to be set before the screen is built or refreshed. Further
 * tests cover a league or rules that cannot be found, the history entry a visit leaves, the panel
 * geometry in several content areas and a world without leagues.
 */
#include "ui/screens/league/leagueinfoscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/scoped_content_area.h"
#include "ui/shell/selection.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

namespace {

// The standard world's north league on view in a 1280 x 533 content area.
class LeagueInfoScreenTest : public ::testing::Test {
 protected:
  // The league is selected before Open, because the constructor already fills the labels: several
  // tests read them without calling updateScreen first.
  void SetUp() override {
    w = world.BuildStandardWorld();
    rules = w.northRules;
    g_CurrentLeague = static_cast<quint16>(w.leagues.north->id);
  }
  // The selection is global and would otherwise still name a league of this world after the world
  // is gone.
  void TearDown() override { ResetSelection(); }
  // The screen has two owners, the Qt parent and the returned pointer. That works because the
  // pointer is destroyed first, at the end of the test body, and a deleted child takes itself off
  // its parent's list.
  std::unique_ptr<LeagueInfoScreen> Open() {
    auto screen = std::make_unique<LeagueInfoScreen>(&window);
    window.show();
    return screen;
  }
  // A label that is not found yields a text such as "<no _Draft>", so a wrong name fails the
  // comparison readably instead of crashing on null.
  static QString Text(const QWidget& screen, const char* name) {
    const auto* label = screen.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
  }

  // Members are destroyed in reverse order, so the window goes before the world whose objects w
  // and rules point into.
  FixtureWorld world;
  StandardWorld w;
  CLeagueRules* rules = nullptr;
  ScopedContentArea area{1280, 533};
  QWidget window;
};

// The rows run in order on one world and their changes add up. A row starting with "..." changes
// nothing and reads a second label of the state left by the row above it, so rows cannot be
// reordered or removed singly.
TEST_F(LeagueInfoScreenTest, TurnsTheRulesIntoWords) {
  CLeagueRules& r = *rules;
  const struct {
    const char* what;
    std::function<void()> change;
    const char* label;
    QString text;
  } cases[] = {
      {"cap 0", [&] { r.salaryCap = 0; }, "_SalaryCap", QStringLiteral("No Salary cap")},
      {"cap below 0", [&] { r.salaryCap = -1; }, "_SalaryCap", QStringLiteral("No Salary cap")},
      {"a cap", [&] { r.salaryCap = 60000000; }, "_SalaryCap", ConvertMoneyToString(60000000)},
      {"floor 0", [&] { r.salaryFloor = 0; }, "_SalaryFloor", QStringLiteral("No Salary Floor")},
      {"minimum age 1", [&] { r.minimumAge = 1; }, "_MinimumAge", QStringLiteral("No Minimum Age")},
      {"minimum age 2", [&] { r.minimumAge = 2; }, "_MinimumAge", QStringLiteral("2 Years")},
      {"maximum age 98", [&] { r.maximumAge = 98; }, "_MaximumAge", QStringLiteral("98 Years")},
      {"maximum age 99", [&] { r.maximumAge = 99; }, "_MaximumAge", QStringLiteral("No Maximum Age")},
      {"no minimum salary beside an entry-level maximum",
       [&] {
         // The entry-level maximum is set to show that the dash depends on the minimum salary's
         // own zero.
         r.minimumSalary = 0;
         r.entryLevelMax = 925000;
       },
       "_MinimumSalary", QStringLiteral("-")},
      {"a minimum salary without an entry-level maximum",
       [&] {
         // The reverse case; the zero set here is what the next row reads as "-" in
         // _EntryLevelMax.
         r.minimumSalary = 500000;
         r.entryLevelMax = 0;
       },
       "_MinimumSalary", ConvertMoneyToString(500000)},
      {"... whose maximum reads", [] {}, "_EntryLevelMax", QStringLiteral("-")},
      {"two prospects under 21",
       [&] {
         r.minProspects = 2;
         r.prospectAgeLimit = 21;
       },
       "_MinProspects", QStringLiteral("2 Players (Under21)")},
      {"no prospects", [&] { r.minProspects = 0; }, "_MinProspects", QStringLiteral("None")},
      {"no restricted free agents", [&] { r.restrictedFreeAgents = false; }, "_RestrictedFas", QStringLiteral("No")},
      {"... no offer sheets", [] {}, "_OfferSheets", QStringLiteral("No Offersheets")},
      {"restricted free agents",
       [&] {
         // The next row reads this date. The one after it clears the date while the flag stays
         // true, which gives "-" and not "No Offersheets".
         r.restrictedFreeAgents = true;
         r.offerSheetDeadline = QDate(2015, 7, 15);
       },
       "_RestrictedFas", QStringLiteral("Yes")},
      {"... offer sheets until", [] {}, "_OfferSheets", ConvertDateToLongString(QDate(2015, 7, 15), true)},
      {"offer sheets not dated yet", [&] { r.offerSheetDeadline = QDate(); }, "_OfferSheets", QStringLiteral("-")},
      {"no nation", [&] { w.leagues.north->nationIndex = 9999; }, "_Nation", QStringLiteral("-")},
      {"a nation", [&] { w.leagues.north->nationIndex = static_cast<quint16>(w.geography.nations.sweden->index); },
       "_Nation", QStringLiteral("Sweden")},
      {"the entry draft", [] {}, "_Draft", QStringLiteral("2 Rounds")},
      {"no second draft", [] {}, "_DraftTwo", QStringLiteral("No Draft")},
      {"a draft index naming none", [&] { w.leagues.north->secondDraftIndex = 999; }, "_DraftTwo",
       QStringLiteral("No Draft")},
      {"no relegation", [&] { r.relegationLeague = -1; }, "_RelegationLeague", QStringLiteral("No Relegation")},
      {"relegation to the south", [&] { r.relegationLeague = w.leagues.south->id; }, "_RelegationLeague",
       QStringLiteral("South League")},
      {"a relegation league naming none", [&] { r.relegationLeague = 999; }, "_RelegationLeague",
       QStringLiteral("No Relegation")},
      {"the south attached", [] {}, "_CoopLeagueOne", QStringLiteral("SL")},
      {"... and no second", [] {}, "_CoopLeagueTwo", QStringLiteral(" - ")},
      {"a league that is not full is no affiliate", [&] { w.leagues.south->isFullLeague = false; }, "_CoopLeagueOne",
       QStringLiteral(" - ")},
      {"no playoffs", [&] { r.playoffsIndex = -1; }, "_Playoffs", QStringLiteral("No Playoffs")},
      {"the playoffs", [&] { r.playoffsIndex = w.leagues.playoffs->id; }, "_Playoffs",
       ConvertDateToLongString(QDate(2015, 4, 10), true)},
      {"points for a shootout win", [&] { r.pointsWinShootout = 2; }, "_PointsWinPenaltys",
       QStringLiteral("2 Point(s)")},
      {"playoff overtime", [&] { r.overtimeLengthPlayoffs = 20; }, "_LengthOvertimePO", QStringLiteral("20 Minute(s)")},
      {"waivers", [&] { r.waiverCounter = 2; }, "_WaiverCounter", QStringLiteral("2 Day(s)")},
  };
  // One screen serves all the rows, so each refresh must also replace the text left by an earlier
  // one.
  auto screen = Open();
  for (const auto& c : cases) {
    c.change();
    screen->updateScreen();
    EXPECT_EQ(Text(*screen, c.label), c.text) << c.what;
  }
  // No row touches these values, so they must have come through all the refreshes unchanged.
  EXPECT_EQ(Text(*screen, "_Abbreviation"), QStringLiteral("NL"));
  EXPECT_EQ(Text(*screen, "_Teams"), QStringLiteral("2"));
  EXPECT_EQ(Text(*screen, "_Playable"), QStringLiteral("Yes"));
}

// The playoff row never keeps the date of the league shown before: a league whose rules name
// playoffs it has not shows "-".
TEST_F(LeagueInfoScreenTest, APlayoffRowWithoutItsTournamentShowsADash) {
  // Both leagues name the same tournament, yet only the north has it. Its id is therefore valid,
  // and the south must still not show its date.
  rules->playoffsIndex = w.leagues.playoffs->id;
  w.southRules->playoffsIndex = w.leagues.playoffs->id;
  auto screen = Open();
  EXPECT_EQ(Text(*screen, "_Playoffs"), ConvertDateToLongString(QDate(2015, 4, 10), true));
  // The same screen is kept for the second league; a new one would have no old date that could
  // remain.
  g_CurrentLeague = static_cast<quint16>(w.leagues.south->id);
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "_Playoffs"), QStringLiteral("-"));
  EXPECT_EQ(Text(*screen, "_Abbreviation"), QStringLiteral("SL"));
}

TEST_F(LeagueInfoScreenTest, WithoutLeagueOrRulesTheTextsStayAndTheTraceSaysWhy) {
  rules->salaryCap = 50000000;
  auto screen = Open();
  // Taken while the cap is 50000000, as the text that both failed refreshes must leave alone.
  const QString shown = Text(*screen, "_SalaryCap");
  const bool tracing = g_trace_mode;
  g_trace_mode = true;
  TraceResetForTests();
  // With the cap at 0, a refresh that still reached the rules would write "No Salary cap" and
  // differ from the saved text.
  rules->salaryCap = 0;
  g_CurrentLeague = 9999;
  screen->updateScreen();
  // The league can be found again here, but its rules cannot, so this refresh gets one step
  // further than the one before.
  w.leagues.north->rulesIndex = 999;
  g_CurrentLeague = static_cast<quint16>(w.leagues.north->id);
  screen->updateScreen();
  g_trace_mode = tracing;
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("\tLeague Info Screen - League -> NULL \n")));
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("\tLeague Info Screen - Rules -> NULL \n")));
  EXPECT_EQ(Text(*screen, "_SalaryCap"), shown);
  // Rules out that the two equal texts above were merely the "<no ...>" placeholder.
  EXPECT_EQ(shown, ConvertMoneyToString(50000000));
}

// A visit saves the league; a return shows the league current then.
TEST_F(LeagueInfoScreenTest, TheHistoryKeepsTheLeagueButShowsTheCurrentOne) {
  ClearScreenHistory();
  // The screen is opened and destroyed at once; with the history emptied before, entry 0 can only
  // be this visit.
  Open().reset();
  ASSERT_EQ(g_ScreenHistory[0].screenId, static_cast<int>(LeagueInfoScreen::kScreenId));
  const CHistoryEntry entry = g_ScreenHistory[0];
  EXPECT_EQ(HistoryParam(entry, 0, -1), w.leagues.north->id);
  // The selection moves to the south before the restore, so the saved north id and the current
  // league differ and the test can tell which one is shown.
  g_CurrentLeague = static_cast<quint16>(w.leagues.south->id);
  LeagueInfoScreen restored(entry, &window);
  EXPECT_EQ(restored.leagueIndex, w.leagues.south->id);
  EXPECT_EQ(Text(restored, "_Abbreviation"), QStringLiteral("SL"));
  ClearScreenHistory();
}

// At 1280 x 533 the lower panels cannot hold their rows of 20 pixels under the upper ones of
// H / 1.9: the rows are lower and every row lies inside its panel. A taller area keeps the grid.
TEST_F(LeagueInfoScreenTest, EveryRowLiesInsideItsPanel) {
  for (const QSize size : {QSize(1280, 533), QSize(1024, 533), QSize(1280, 845)}) {
    SCOPED_TRACE(size.height());
    // The area has to be set before Open, since the panels are laid out from it when the screen is
    // built.
    area.Set(size.width(), size.height());
    auto screen = Open();
    // The division drops the remainder and the last column takes it up. For 1280 the third is 426:
    // the last column starts at 867, is 408 wide and ends at 1275, 5 pixels before the edge.
    const int w3 = size.width() / 3;
    EXPECT_EQ(screen->panels[0]->geometry().topLeft(), QPoint(5, 5));
    EXPECT_EQ(screen->panels[2]->x(), w3 + 10);
    EXPECT_EQ(screen->panels[4]->geometry().x(), 2 * w3 + 15);
    EXPECT_EQ(screen->panels[5]->width(), size.width() - 2 * w3 - 20);
    EXPECT_EQ(screen->panels[1]->y(), screen->panels[0]->height() + 10);
    // QRect::bottom() is y + height - 1, hence the 1 added to get the real lower edge.
    EXPECT_EQ(screen->panels[1]->geometry().bottom() + 1, size.height() - 5);
    if (size.height() == 845) {
      // 845 / 1.9 is 444.7, cut to 444.
      EXPECT_EQ(screen->panels[0]->height(), static_cast<int>(845 / 1.9));
    }
    for (const QLabel* panel : screen->panels)
      for (const QLabel* row : panel->findChildren<QLabel*>()) {
        // The panel's heading is a QLabel too, but not one of the rows.
        if (row->objectName() == QLatin1String("BoxHeaderLabel")) continue;
        EXPECT_LE(row->geometry().bottom(), panel->height()) << qPrintable(row->objectName());
        EXPECT_GE(row->height(), size.height() == 845 ? 20 : 19);
      }
  }
}

// Runs without the fixture, as that would build a league. The label must exist and stay empty when
// there is nothing to look up.
TEST(LeagueInfoScreen, OpensOnAnEmptyWorld) {
  FixtureWorld world;
  ResetSelection();
  ScopedContentArea area(1024, 533);
  QWidget window;
  LeagueInfoScreen screen(&window);
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_SalaryCap"))->text(), QString());
}

}  // namespace
