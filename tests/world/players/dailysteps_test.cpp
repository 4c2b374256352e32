#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
class DraftRightsLapse : public ::testing::Test {
 protected:
  FixtureWorld world;
  JuniorRightsWorld w = world.BuildJuniorRightsWorld();
  qint32 TopRights(const CPlayer* p) const { return p->GetRightsTeam(w.contracts.top->id); }
};

TEST_F(DraftRightsLapse, GeneralAndCollegeChecksRunOnTheirOwnYears) {
  struct Case {
    bool college;  // his franchise team plays college hockey
    bool collegeRule;
    int season;
    bool lapses;
  };
  const Case cases[] = {
      {false, false, 2015, false}, {false, false, 2016, true}, {false, true, 2016, false}, {false, true, 2030, false},
      {true, false, 2018, false},  {true, false, 2030, false}, {true, true, 2017, false},  {true, true, 2018, true},
  };
  for (const Case& c : cases) {
    world.Sim().Season = c.season;
    CPlayer* p = world.AddDraftedPlayer(w, c.college ? w.collegeTeam : w.juniorTeam, 2014, 18);
    p->ExpireDraftRights(c.collegeRule);
    EXPECT_EQ(TopRights(p), c.lapses ? -2 : w.contracts.topA->id)
        << c.college << " " << c.collegeRule << " " << c.season;
  }
}

TEST_F(DraftRightsLapse, UsedOrOwnRightsAndOtherDraftsStay) {
  world.Sim().Season = 2016;
  CPlayer* played = world.AddDraftedPlayer(w, w.juniorTeam, 2014, 18);
  world.AddSkaterSeasonLine(played, w.contracts.topA->id, w.contracts.top->id, 1, 3, 2015);
  CPlayer* own = world.AddDraftedPlayer(w, w.contracts.topA, 2014, 18);  // held by his franchise team
  CPlayer* otherDraft = world.AddDraftedPlayer(w, w.juniorTeam, 2014, 18);
  otherDraft->draftRecords[0] = world.AddDraft()->id;
  CPlayer* lapsed = world.AddDraftedPlayer(w, w.juniorTeam, 2014, 18);
  lapsed->SetRightsTeam(w.contracts.top->id, -2);
  CPlayer* undrafted = world.AddDraftedPlayer(w, w.juniorTeam, 2014, 18);
  undrafted->ClearDraftRecords();
  for (CPlayer* p : {played, own, otherDraft, lapsed, undrafted}) p->ExpireDraftRights(false);
  EXPECT_EQ(TopRights(played), w.contracts.topA->id);
  EXPECT_EQ(TopRights(own), w.contracts.topA->id);
  EXPECT_EQ(TopRights(otherDraft), w.contracts.topA->id);
  EXPECT_EQ(TopRights(lapsed), -2);
  EXPECT_EQ(TopRights(undrafted), w.contracts.topA->id);

  // A league that is not a full league keeps its rights.
  w.contracts.top->isFullLeague = false;
  CPlayer* outside = world.AddDraftedPlayer(w, w.juniorTeam, 2014, 18);
  outside->ExpireDraftRights(false);
  EXPECT_EQ(TopRights(outside), w.contracts.topA->id);
}

TEST_F(DraftRightsLapse, AStoredRowCountBeyondTheRecordsReadsOnlyTheRecords) {
  world.Sim().Season = 2016;
  CPlayer* p = world.AddDraftedPlayer(w, w.juniorTeam, 2014, 18);
  p->draftRecordRows = 40;
  p->ExpireDraftRights(false);
  EXPECT_EQ(TopRights(p), -2);
}

class StayHomeValue : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
};

TEST_F(StayHomeValue, FromLoyaltyAdaptabilityMoodAndADrawWithAFranchise) {
  struct Case {
    bool franchise;
    qint32 mood;
    double draw;
    quint16 value;
  };
  const Case cases[] = {
      {false, 52, 0.0, 70},   // (15 - 5 + 20) x 2 + 10, no draw
      {false, 53, 0.0, 71},   // 10.6 rounds to 11
      {false, -13, 0.0, 57},  // -2.6 rounds to -3
      {true, 52, 0.0, 71},    // + 1
      {true, 52, 0.5, 116},   // + 46
      {true, 52, 1.0, 161},   // + 91
      {false, -500, 0.0, 0},  // an unbounded low mood stops at 0
  };
  for (const Case& c : cases) {
    CPlayer* p = world.AddPlayer(-1, c.franchise ? w.topA->id : -1);
    p->loyalty = 15;
    p->adaptability = 5;
    p->mood = c.mood;
    ScopedRandScript script({c.draw});
    EXPECT_EQ(p->CalcStayHomeValue(), c.value) << c.franchise << " " << c.mood << " " << c.draw;
    EXPECT_EQ(p->stayHomeValue, c.value);
    EXPECT_EQ(script.Left(), c.franchise ? 0 : 1);
  }
}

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
    EXPECT_EQ(p->moodEvents, (QList<quint16>{c.after, 9999}))
        << qPrintable(c.date.toString(Qt::ISODate)) << " " << c.kind << " " << c.draw;
    EXPECT_EQ(p->mood, before - GetMoodEventKind(c.kind)->effect + GetMoodEventKind(c.after)->effect);
    EXPECT_EQ(script.Left(), c.drawsLeft);
  }
}
}  // namespace
