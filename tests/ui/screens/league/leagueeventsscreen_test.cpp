/*
 * Checks which of a league's events the calendar screen lists, in what order, and how it follows a
 * change of day or league. The fixture fills the global event list with cases to keep and to drop
 * before a screen is made, and the tests compare whole columns of the table, so a surplus row
 * fails as surely as a missing one. The last test opens the screen through the shell, because
 * leaving it there writes the history entry that is examined.
 */
#include "ui/screens/league/leagueeventsscreen.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/dateformat.h"
#include "world/records/store/worldlists.h"

namespace {
const QDate kToday(2015, 2, 10);

// League 0's calendar on 2015-02-10: yesterday's and today's deadline, the playoffs in nine days
// and a deleted slot; league 1 has the draft in two days.
class LeagueEvents : public ::testing::Test {
 protected:
  LeagueEvents() {
    world.OpenGame();
    world.SetWorldDate(kToday);
    main = world.AddLeague(QStringLiteral("Main"));
    other = world.AddLeague(QStringLiteral("Other"));
    Add(kToday.addDays(9), kEventPlayoffs, main->id, "Playoffs");
    Add(kToday.addDays(-1), kEventTradingDeadline, main->id, "Yesterday's Deadline");
    Add(kToday, kEventTradingDeadline, main->id, "Trading Deadline");
    Add(kToday.addDays(2), kEventDraft, other->id, "Entry Draft");
    Add(kToday.addDays(3), kEventDraft, main->id, "Deleted");
    // Marks the event added just before, so this line has to follow that call. Its date and league
    // would qualify, which leaves the flag as the only reason to drop it.
    g_LeagueEventList.last()->isDeleted = true;
    g_CurrentLeague = quint16(main->id);
  }
  void Add(const QDate& date, int kind, int owner, const char* text) {
    const QString label = QString::fromLatin1(text);
    AddLeagueEvent(date, kind, owner, &label);
  }
  QStringList Column(int column) const {
    QStringList out;
    for (int i = 0; i < screen->table->topLevelItemCount(); ++i) out << screen->table->topLevelItem(i)->text(column);
    return out;
  }

  FixtureWorld world;
  CLeague* main = nullptr;
  CLeague* other = nullptr;
  ShellHarness shell;
  // Turns null by itself if the shell deletes the screen first.
  QPointer<LeagueEventsScreen> screen;
};

TEST_F(LeagueEvents, TodaysEventIsListedYesterdaysNotEarliestFirst) {
  screen = new LeagueEventsScreen(shell.manager);
  EXPECT_EQ(Column(1), (QStringList{"Trading Deadline", "Playoffs"}));
  EXPECT_EQ(Column(0),
            (QStringList{ConvertDateToLongString(kToday, true), ConvertDateToLongString(kToday.addDays(9), true)}));
  // The hidden column holds each event's place in g_LeagueEventList: the playoffs were added
  // first, at 0, and today's deadline third, at 2. Sorting by date changes the rows but not these
  // numbers.
  EXPECT_EQ(Column(LeagueEventsScreen::kIndexColumn), (QStringList{"2", "0"})) << "the events' places in the list";
  EXPECT_TRUE(screen->table->isColumnHidden(LeagueEventsScreen::kIndexColumn));
  EXPECT_EQ(screen->table->headerItem()->text(0), QStringLiteral("DATE"));
  EXPECT_EQ(screen->table->headerItem()->text(1), QStringLiteral("EVENT"));
  EXPECT_EQ(screen->table->header()->sectionSize(0), LeagueEventsScreen::kDateWidth);
  EXPECT_EQ(screen->table->parentWidget(), screen->panel);
  EXPECT_EQ(screen->table->geometry(), QRect(0, 5, screen->width() - 10, screen->height() - 25));

  // The day moves on: the shell's refresh drops the deadline.
  world.SetWorldDate(kToday.addDays(1));
  screen->refreshFromWorld();
  EXPECT_EQ(Column(1), QStringList{"Playoffs"});

  // The same screen takes up the new selection on updateScreen(), without being built again.
  g_CurrentLeague = quint16(other->id);
  screen->updateScreen();
  EXPECT_EQ(Column(1), QStringList{"Entry Draft"});
  EXPECT_EQ(screen->leagueIndex, other->id);
}

TEST_F(LeagueEvents, OpensOnAnEmptyCalendarAndWithoutALeague) {
  CLeague* empty = world.AddLeague(QStringLiteral("Empty"));
  g_CurrentLeague = quint16(empty->id);
  screen = new LeagueEventsScreen(shell.manager);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(screen->table->headerItem()->text(1), QStringLiteral("EVENT")) << "the headers stand";

  // No league has this id, so the screen has to open with an empty table.
  g_CurrentLeague = 99;
  auto* none = new LeagueEventsScreen(shell.manager);
  EXPECT_EQ(none->table->topLevelItemCount(), 0);
  delete none;
}

TEST_F(LeagueEvents, TheShellOpensItAndItsHistoryEntryNamesItsLeague) {
  shell.EnterGame();
  // Set after entering the game, so that nothing selected on entering can replace it.
  g_CurrentLeague = quint16(main->id);
  shell.manager->openLeagueEventsScreen(false);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), LeagueEventsScreen::kScreenId);
  shell.manager->openLeagueHomeScreen(false);
  RunDeferredDeletes();
  // g_HistoryTop counts the entries, so the newest is at g_HistoryTop - 1; at 0 that index would
  // be -1. The entry's first parameter is the league's id.
  ASSERT_GT(g_HistoryTop, 0);
  const CHistoryEntry& entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, int(LeagueEventsScreen::kScreenId));
  EXPECT_EQ(entry.params.value(0).toInt(), main->id);
}

}  // namespace
