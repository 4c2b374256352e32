/*
 * Checks which events GetComingLeagueEvents lists for a league and in what order. The test fixes
 * the world date, adds events for two leagues out of date order, flags two of them by their text
 * and compares the texts returned for each league.
 */
#include "world/leagues/comingevents.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/store/worldlists.h"

namespace {
const QDate kToday(2015, 2, 10);

QStringList Texts(const QList<CLeagueEvent*>& events) {
  QStringList texts;
  for (const CLeagueEvent* event : events) texts << event->text;
  return texts;
}
}  // namespace

TEST(ComingLeagueEvents, TodayOnEarliestFirstOfTheLeagueOnly) {
  FixtureWorld world;
  world.OpenGame();
  world.SetWorldDate(kToday);
  CLeague* league = world.AddLeague(QStringLiteral("Main"));
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  const auto add = [](const QDate& date, int owner, const char* text) {
    const QString label = QString::fromLatin1(text);
    AddLeagueEvent(date, kEventPlayoffs, owner, &label);
  };
  add(kToday.addDays(9), league->id, "later");
  add(kToday.addDays(-1), league->id, "yesterday");
  add(kToday, league->id, "today");
  add(kToday.addDays(2), other->id, "other league");
  // Owner -1 belongs to no single league, and the event shows up in neither league's list.
  add(kToday.addDays(2), -1, "any league");
  add(kToday.addDays(3), league->id, "deleted");
  add(kToday.addDays(4), league->id, "processed");
  add(kToday, league->id, "today too");
  add(QDate(), league->id, "undated");
  for (CLeagueEvent* event : qAsConst(g_LeagueEventList)) {
    event->isDeleted = event->text == QLatin1String("deleted");
    event->isProcessed = event->text == QLatin1String("processed");
  }

  // Being processed does not hide an event, while being deleted does. The two events of today keep
  // the order they were added in, and "later", added first, comes last by date.
  EXPECT_EQ(Texts(GetComingLeagueEvents(*league)), (QStringList{"today", "today too", "processed", "later"}));
  EXPECT_EQ(Texts(GetComingLeagueEvents(*other)), QStringList{"other league"});
}
