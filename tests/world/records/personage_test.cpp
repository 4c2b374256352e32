#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/store/worldstate.h"

namespace {

// The age as the calendar reads it: the years between, one less before the birthday.
int CalendarAge(const QDate& birth, const QDate& at) {
  int years = at.year() - birth.year();
  if (at.month() < birth.month() || (at.month() == birth.month() && at.day() < birth.day())) --years;
  return std::max(0, years);
}

}  // namespace

// Every birth day from 140 years back to a few days ahead, at dates around the ends of February,
// the turn of the year and near the year 1, where the ages read from the kept rows end.
TEST(PersonAge, EveryBirthDayAgreesWithTheCalendar) {
  const QDate dates[] = {{2015, 9, 30}, {2016, 2, 28},  {2016, 2, 29}, {2016, 3, 1}, {2015, 2, 28},
                         {2015, 3, 1},  {2014, 12, 31}, {2015, 1, 1},  {60, 7, 4},   {1, 1, 1}};
  CPlayer person;
  for (const QDate& at : dates) {
    int wrong = 0;
    for (QDate birth = at.addYears(-140); birth <= at.addDays(3); birth = birth.addDays(1)) {
      person.birthDate = birth;
      if (person.GetAgeAtDate(at) != CalendarAge(birth, at) && ++wrong <= 3)
        ADD_FAILURE() << qPrintable(birth.toString(Qt::ISODate)) << " at " << qPrintable(at.toString(Qt::ISODate))
                      << ": " << person.GetAgeAtDate(at) << ", the calendar " << CalendarAge(birth, at);
    }
    EXPECT_EQ(wrong, 0) << qPrintable(at.toString(Qt::ISODate));
  }
}

// The kept rows follow the date asked: one date, then another, then the first again.
TEST(PersonAge, AlternatingDatesKeepTheirOwnAges) {
  CPlayer person;
  person.birthDate = QDate(1996, 2, 29);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(person.GetAgeAtDate(QDate(2015, 2, 28)), 18);
    EXPECT_EQ(person.GetAgeAtDate(QDate(2016, 2, 29)), 20);
    EXPECT_EQ(person.GetAgeAtDate(QDate(2015, 3, 1)), 19);
  }
  person.birthDate = QDate(1850, 1, 1);  // older than the rows reach
  EXPECT_EQ(person.GetAgeAtDate(QDate(2015, 9, 30)), 165);
}

// The ages read from a copy of the world date's rows are GetAge()'s: for every birth day from
// 120 years back (past the copied rows) to a few days ahead, at world dates around 29 February and
// near the year 1, and for a birth without a date or a world without a date.
TEST(PersonAge, WorldDateAgesAgreeWithGetAge) {
  FixtureWorld world;
  CPlayer person;
  for (const QDate& at : {QDate(2015, 9, 30), QDate(2016, 2, 29), QDate(2015, 3, 1), QDate(30, 6, 1)}) {
    world.Sim().Date = at;
    const WorldDateAges ages;
    int wrong = 0;
    for (QDate birth = at.addYears(-120); birth <= at.addDays(3); birth = birth.addDays(1)) {
      person.birthDate = birth;
      if (ages.Of(person) != person.GetAge() && ++wrong <= 3)
        ADD_FAILURE() << qPrintable(birth.toString(Qt::ISODate)) << " at " << qPrintable(at.toString(Qt::ISODate))
                      << ": " << ages.Of(person) << ", GetAge " << person.GetAge();
    }
    EXPECT_EQ(wrong, 0) << qPrintable(at.toString(Qt::ISODate));
    // Another date asked meanwhile leaves the copied rows as they were.
    person.birthDate = at.addYears(-20);
    EXPECT_EQ(person.GetAgeAtDate(at.addYears(5)), CalendarAge(person.birthDate, at.addYears(5)));
    EXPECT_EQ(ages.Of(person), 20);
    person.birthDate = QDate();
    EXPECT_EQ(ages.Of(person), 0);
  }
  world.Sim().Date = QDate();
  const WorldDateAges undated;
  person.birthDate = QDate(1990, 1, 1);
  EXPECT_EQ(undated.Of(person), person.GetAge());
}

// The test of an age below a limit agrees with the age for every birth day and limit, births
// before the kept rows and without a date included, at dates around the ends of February and
// near the year 1.
TEST(PersonAge, AgeBelowALimitAgreesWithTheAge) {
  const QDate dates[] = {{2015, 9, 30}, {2016, 2, 29}, {2015, 3, 1}, {2015, 1, 1}, {60, 7, 4}, {1, 1, 1}, QDate()};
  const int limits[] = {-1, 0, 1, 2, 18, 21, 60, 127, 128, 200};
  CPlayer person;
  for (const QDate& at : dates) {
    for (const int limit : limits) {
      const AgeBelowAt below(at, limit);
      int wrong = 0;
      const QDate from = at.isValid() ? at.addYears(-140) : QDate(1900, 1, 1);
      const QDate to = at.isValid() ? at.addDays(3) : QDate(1901, 1, 1);
      for (QDate birth = from; birth <= to; birth = birth.addDays(1)) {
        person.birthDate = birth;
        if (below(person) != (person.GetAgeAtDate(at) < limit) && ++wrong <= 3)
          ADD_FAILURE() << qPrintable(birth.toString(Qt::ISODate)) << " at " << qPrintable(at.toString(Qt::ISODate))
                        << ", limit " << limit;
      }
      person.birthDate = QDate();
      EXPECT_EQ(below(person), person.GetAgeAtDate(at) < limit) << "no birth date, limit " << limit;
      EXPECT_EQ(wrong, 0) << qPrintable(at.toString(Qt::ISODate)) << ", limit " << limit;
    }
  }
}
