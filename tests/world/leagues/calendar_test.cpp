/*
 * Tests the calendar of league events: adding them, finding them by kind, owner and date, reusing
 * deleted slots and moving them a year on. The events live in the global g_LeagueEventList, and
 * look-ups for today depend on the world date, so each test first creates a CalendarWorld, which
 * opens a game and sets that date. Tests then edit the flags of listed events directly and check
 * which look-ups still see them. The last test repeats a set of look-ups with and without the
 * owner index and expects equal answers.
 */
#include "world/leagues/calendar.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/leagueevent.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {
const QDate kToday(2015, 2, 10);

struct CalendarWorld {
  FixtureWorld world;
  DATABASE* db = world.OpenGame();
  CalendarWorld() { world.SetWorldDate(kToday); }
  // Returns the last match in list order, which is the new event unless it went into a reused slot
  // with another event of the same kind and owner behind it.
  CLeagueEvent* Add(const QDate& date, int kind, int owner) {
    AddLeagueEvent(date, kind, owner);
    return FindLastLeagueEvent(kind, owner);
  }
};
}  // namespace

TEST(Calendar, ProcessedEventsAreFoundButNotDue) {
  CalendarWorld w;
  CLeagueEvent* e = w.Add(kToday, kEventTradingDeadline, 1);
  EXPECT_TRUE(HasLeagueEventToday(kEventTradingDeadline, 1));
  // An owner of -1 matches an event whoever owns it.
  EXPECT_TRUE(HasLeagueEventToday(kEventTradingDeadline, -1));
  EXPECT_FALSE(HasLeagueEventToday(kEventTradingDeadline, 2));
  e->isProcessed = true;
  // The look-ups treat the flags differently: FindLeagueEventToday ignores both,
  // HasLeagueEventOnDate skips deleted events but accepts processed ones, and HasLeagueEventToday
  // skips processed ones.
  EXPECT_EQ(FindLeagueEventToday(kEventTradingDeadline, 1), e);
  EXPECT_TRUE(HasLeagueEventOnDate(kEventTradingDeadline, 1, kToday));
  EXPECT_FALSE(HasLeagueEventToday(kEventTradingDeadline, 1));
  e->isDeleted = true;
  EXPECT_FALSE(HasLeagueEventOnDate(kEventTradingDeadline, 1, kToday));
  EXPECT_EQ(FindLeagueEventToday(kEventTradingDeadline, 1), e);

  w.Add(kToday.addDays(1), kEventPlayoffs, 0);
  EXPECT_FALSE(HasLeagueEventToday(kEventPlayoffs, 0));
  // With the third argument set the look-up reaches tomorrow's event.
  EXPECT_TRUE(HasLeagueEventToday(kEventPlayoffs, 0, true));
}

TEST(Calendar, WithinDays) {
  CalendarWorld w;
  w.Add(kToday, kEventDraft, 0);
  w.Add(kToday.addDays(3), kEventPlayoffs, 0);
  const struct {
    int kind, n;
    bool expected;
  } cases[] = {{kEventDraft, 0, false},
               {kEventDraft, 30, false},  // today is never "within"
               {kEventPlayoffs, 0, false},
               {kEventPlayoffs, 2, false},
               {kEventPlayoffs, 3, true}};
  // The last day of the span counts: playoffs 3 days ahead are missed with n = 2 and found with n
  // = 3.
  for (const auto& c : cases) EXPECT_EQ(HasLeagueEventWithinDays(c.kind, 0, c.n), c.expected) << c.kind << " " << c.n;
}

TEST(Calendar, SlotReuseAndFlags) {
  CalendarWorld w;
  for (int i = 0; i < 6; ++i) w.Add(kToday.addDays(i), kEventRegularSeasonStart, i);
  // Deleting just sets a flag and the entry keeps its place. The next event added takes slot 4, so
  // the size stays 6; with no deleted slot left, the one after is appended as slot 6.
  g_LeagueEventList[4]->isDeleted = true;
  const QString text = QStringLiteral("Entry draft");
  AddLeagueEvent(kToday, kEventDraft, 3, &text);
  ASSERT_EQ(g_LeagueEventList.size(), 6);
  CLeagueEvent* reused = g_LeagueEventList[4];
  EXPECT_EQ(reused->kind, kEventDraft);
  EXPECT_EQ(reused->slotIndex, 4);
  EXPECT_EQ(reused->text, text);
  EXPECT_TRUE(reused->stopsSimulation);
  EXPECT_FALSE(g_LeagueEventList[0]->stopsSimulation);
  AddLeagueEvent(kToday, kEventDraft, 3);
  EXPECT_EQ(g_LeagueEventList.size(), 7);
  EXPECT_EQ(g_LeagueEventList[6]->slotIndex, 6);
  // The last matching event, even a deleted one.
  g_LeagueEventList[6]->isDeleted = true;
  // Slot 4 holds a live draft of the same owner, yet the deleted one in slot 6 is returned because
  // it comes later.
  EXPECT_EQ(FindLastLeagueEvent(kEventDraft, 3), g_LeagueEventList[6]);
  EXPECT_EQ(FindLastLeagueEvent(kEventDraft, 9), nullptr);
}

TEST(Calendar, MoveToNextYear) {
  CalendarWorld w;
  const QDate leap(2016, 2, 29);
  CLeagueEvent* a = w.Add(leap, kEventTradingDeadline, 2);
  AddLeagueEvent(leap, kEventTradingDeadline, 2);
  CLeagueEvent* b = FindLastLeagueEvent(kEventTradingDeadline, 2);
  CLeagueEvent* done = w.Add(leap, kEventTradingDeadline, 2);
  done->isProcessed = true;
  CLeagueEvent* other = w.Add(leap, kEventTradingDeadline, 3);
  // Both open events of owner 2 move, not just the first. 2017 has no 29 February, so they land on
  // the 28th.
  MoveLeagueEventToNextYear(kEventTradingDeadline, 2, leap);
  EXPECT_EQ(a->date, QDate(2017, 2, 28));
  EXPECT_EQ(b->date, QDate(2017, 2, 28));
  EXPECT_EQ(done->date, leap);
  EXPECT_EQ(other->date, leap);
}

namespace {
// Every look-up of a few kinds and owners around today, as one comparable list.
QVector<qintptr> CalendarAnswers() {
  // Pointers and booleans are stored as integers so that one comparison covers them all: 3 kinds,
  // 5 owners and 6 look-ups make 90 answers. Pointers compare by identity, so both lists must come
  // from the same world.
  QVector<qintptr> answers;
  for (int kind : {kEventDraft, kEventTradingDeadline, kEventPlayoffs}) {
    for (int owner = -1; owner <= 3; ++owner) {
      answers << reinterpret_cast<qintptr>(FindLeagueEventToday(kind, owner))
              << reinterpret_cast<qintptr>(FindLastLeagueEvent(kind, owner)) << HasLeagueEventToday(kind, owner)
              << HasLeagueEventToday(kind, owner, true) << HasLeagueEventWithinDays(kind, owner, 3)
              << HasLeagueEventOnDate(kind, owner, kToday.addDays(2));
    }
  }
  return answers;
}
}  // namespace

// With the owner index open, look-ups and moves give what the walk of the whole list gives,
// after new events, reused slots (of another owner) and edited flags.
TEST(Calendar, OwnerIndexAnswersAsTheWalk) {
  CalendarWorld w;
  const int kinds[] = {kEventDraft, kEventTradingDeadline, kEventPlayoffs};
  // Kinds repeat every 3 and owners every 4, so the 24 events give each pair of kind and owner
  // twice. The day offset equals the owner: owner 0's events are today, owner 3's in three days.
  for (int i = 0; i < 24; ++i) w.Add(kToday.addDays(i % 4), kinds[i % 3], i % 4);
  QVector<qintptr> indexed;
  {
    const LeagueEventIndexScope scope;
    // The look-up has to come before the edits below, so that they hit an index already built.
    EXPECT_TRUE(HasLeagueEventToday(kEventDraft, 0));  // builds the index
    g_LeagueEventList[5]->isDeleted = true;            // owner 1
    g_LeagueEventList[10]->isProcessed = true;
    AddLeagueEvent(kToday, kEventDraft, 3);  // into slot 5
    AddLeagueEvent(kToday.addDays(2), kEventPlayoffs, 2);
    AddLeagueEvent(kToday, kEventPlayoffs, 1);
    EXPECT_EQ(g_LeagueEventList[5]->ownerId, 3);
    MoveLeagueEventToNextYear(kEventDraft, 0, kToday);
    MoveLeagueEventToNextYear(kEventPlayoffs, 1, kToday);
    indexed = CalendarAnswers();
  }
  // The scope has closed, so this second set of answers comes from walking the list.
  EXPECT_EQ(indexed, CalendarAnswers());
  EXPECT_FALSE(HasLeagueEventToday(kEventDraft, 0));
  EXPECT_FALSE(HasLeagueEventToday(kEventPlayoffs, 1));
  // Owner 3's original drafts are three days ahead, so this can only be the event put into slot 5,
  // which belonged to owner 1 when the index was built.
  EXPECT_TRUE(HasLeagueEventToday(kEventDraft, 3));
  EXPECT_EQ(FindLastLeagueEvent(kEventPlayoffs, 1), g_LeagueEventList.last());
  EXPECT_EQ(g_LeagueEventList.last()->date, kToday.addYears(1));
}
