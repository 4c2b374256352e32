#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
class MoodEventAging : public ::testing::Test {
 protected:
  MoodEventAging() { BuildMoodEventKinds(); }
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;

  void Hold(quint16 kind, quint16 days) {
    p->moodEvents << kind << days;
    ++p->moodEventCount;
    p->mood += GetMoodEventKind(kind)->effect;
  }
};

TEST_F(MoodEventAging, EventsCountDownAndLeaveWithTheirEffect) {
  world.SetWorldDate(QDate(2014, 10, 20));
  p->mood = 50;
  Hold(12, 9999);  // favourite team +10, until removed
  Hold(22, 1);     // award +15, runs out today
  Hold(5, 30);     // captaincy -7
  Hold(19, 0);     // good team performance: no days left, leaves at once
  Hold(17, 2);     // new contract +15
  p->AgeMoodEventsDaily();
  EXPECT_EQ(p->moodEvents, (QList<quint16>{12, 9999, 5, 29, 17, 1}));
  EXPECT_EQ(p->moodEventCount, 3);
  EXPECT_EQ(p->mood, 50 + 10 - 7 + 15);
  p->AgeMoodEventsDaily();
  EXPECT_EQ(p->moodEvents, (QList<quint16>{12, 9999, 5, 28}));
  EXPECT_EQ(p->mood, 50 + 10 - 7);
  for (int day = 0; day < 400; ++day) p->AgeMoodEventsDaily();
  EXPECT_EQ(p->moodEvents, (QList<quint16>{12, 9999}));
  EXPECT_EQ(p->moodEventCount, 1);
  EXPECT_EQ(p->mood, 60);
}

TEST_F(MoodEventAging, ASentDownEventMayEscalateOnTheFifthOnly) {
  struct Case {
    QDate date;
    quint16 kind;
    double draw;
    quint16 after;
    int drawsLeft;
  };
  const Case cases[] = {
      {QDate(2014, 11, 5), 0, 0.03, 1, 0},   // 4 < 5: the longer demotion
      {QDate(2014, 11, 5), 0, 0.04, 0, 0},   // 5 is not below 5
      {QDate(2014, 11, 5), 1, 0.0, 2, 0},    // and on to the longest
      {QDate(2014, 11, 5), 2, 0.0, 2, 1},    // the longest escalates no further: no draw
      {QDate(2014, 11, 6), 0, 0.0, 0, 1},    // other days never
      {QDate(2014, 11, 5), 12, 0.0, 12, 1},  // a kind without a next kind
  };
  for (const Case& c : cases) {
    world.SetWorldDate(c.date);
    p->moodEvents.clear();
    p->moodEventCount = 0;
    p->mood = 50;
    Hold(c.kind, 9999);
    const qint32 before = p->mood;
    ScopedRandScript script({c.draw});
    p->AgeMoodEventsDaily();
    EXPECT_EQ(p->moodEvents, (QList<quint16>{c.after, 9999})) << qPrintable(c.date.toString(Qt::ISODate)) << " " << c.kind << " " << c.draw;
    EXPECT_EQ(p->mood, before - GetMoodEventKind(c.kind)->effect + GetMoodEventKind(c.after)->effect);
    EXPECT_EQ(script.Left(), c.drawsLeft);
  }
}
}  // namespace
