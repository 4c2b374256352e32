#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {

constexpr double kSkaterPoint = -1000.0 / 140.0;

void Script(const QVector<double>& units) { RandScriptUnits(units.constData(), units.size()); }

int SumOf(std::initializer_list<quint16> ratings) {
  int sum = 0;
  for (quint16 r : ratings) sum += r;
  return sum;
}
int OffensiveSum(const CPlayer& p) {
  return SumOf(
      {p.screening, p.gettingOpen, p.passing, p.puckHandling, p.shootingAccuracy, p.shootingRange, p.offensiveRead});
}
int DefensiveSum(const CPlayer& p) {
  return SumOf({p.checking, p.faceoffs, p.hitting, p.positioning, p.shotBlocking, p.stickchecking, p.defensiveRead});
}
int GoalieSum(const CPlayer& p) {
  return SumOf({p.goaliePositioning, p.goaliePassing, p.pokecheck, p.blocker, p.glove, p.rebound, p.recovery,
                p.goaliePuckhandling, p.lowShots, p.goalieSkating, p.reflexes});
}

class AgingDeclineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(2120);
    w = world.BuildAgingWorld();
  }
  void TearDown() override { RandClearScript(); }
  // A player of 33 with every rating 10 on the even template, aging and coachability 10 and
  // a shown injury proneness of 10: every step's decrement is its base.
  CPlayer* Add(int position, CTeam* team = nullptr) {
    CPlayer* p = world.AddDevelopingPlayer(w.growth, team ? team : w.computer, position, 33);
    p->aging = p->coachability = 10;
    p->injuryProneness = 100;
    return p;
  }

  FixtureWorld world;
  AgingWorld w;
};

// A counter of -6.0 less D = 1.5 reaches -7.5: one rating falls and the counter restarts at 0;
// the defensive counter of the same call only moves. With report false the fall still happens.
TEST_F(AgingDeclineTest, ACounterPastOneRatingPointDropsOneRatingAndRestartsAtZero) {
  for (bool report : {true, false}) {
    SCOPED_TRACE(report);
    CPlayer* p = Add(kPositionCentre);
    p->offensiveDeclineProgress = -6.0;
    const double abilityBefore = p->ability;
    const QString text = p->ApplySkillDecline(report);
    EXPECT_DOUBLE_EQ(p->offensiveDeclineProgress, 0.0);
    EXPECT_DOUBLE_EQ(p->defensiveDeclineProgress, -1.5);
    EXPECT_EQ(OffensiveSum(*p), 69);
    EXPECT_EQ(DefensiveSum(*p), 70);
    EXPECT_NE(p->ability, abilityBefore);  // recomputed from the ratings
    if (report)
      EXPECT_TRUE(text.endsWith(QStringLiteral(" - 1"))) << qPrintable(text);
    else
      EXPECT_TRUE(text.isEmpty());
  }
}

// D = 1.5: a goalie's eleven-rating threshold is passed every fourth due month, a skater's
// every fifth.
TEST_F(AgingDeclineTest, GoaliesLoseASkillEveryFourthMonthAndSkatersEveryFifth) {
  struct Case {
    int position;
    int (*sum)(const CPlayer&);
    int start;
    QVector<int> falls;  // the sum after each month
  };
  const Case cases[] = {
      {kPositionGoalie, GoalieSum, 110, {110, 110, 110, 109, 109, 109, 109, 108}},
      {kPositionCentre, OffensiveSum, 70, {70, 70, 70, 70, 69, 69, 69, 69, 69, 68}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    CPlayer* p = Add(c.position);
    QVector<int> sums;
    for (int month = 0; month < c.falls.size(); ++month) {
      p->ApplySkillDecline(false);
      sums.append(c.sum(*p));
    }
    EXPECT_EQ(sums, c.falls);
  }
}

// D = b x (1 + p x (0.9 + x / 100)), x = truncate(1 + 20u): u = 0.5 gives x = 11.
TEST_F(AgingDeclineTest, TheDecrementFollowsTheStepsPersonalityValue) {
  struct Case {
    const char* step;
    QString (CPlayer::*apply)(bool);
    double CPlayer::*counter;
    quint16 aging, proneness, coachability;
    double decrement;
  };
  const Case cases[] = {
      {"skill, aging 20", &CPlayer::ApplySkillDecline, &CPlayer::offensiveDeclineProgress, 20, 100, 10,
       1.5 * (1.0 - 0.1 * 1.01)},
      {"skill, aging 10", &CPlayer::ApplySkillDecline, &CPlayer::defensiveDeclineProgress, 10, 100, 10, 1.5},
      {"physical, proneness 15", &CPlayer::ApplyPhysicalDecline, &CPlayer::physicalDeclineProgress, 10, 150, 10,
       2.9166666666666665 * (1.0 + 0.05 * 1.01)},
      {"mental, coachability 4", &CPlayer::ApplyMentalDecline, &CPlayer::mentalDeclineProgress, 10, 100, 4,
       1.6666666666666667 * (1.0 + 0.06 * 1.01)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    CPlayer* p = Add(kPositionLeftDefence);
    p->aging = c.aging;
    p->injuryProneness = c.proneness;
    p->coachability = c.coachability;
    Script({0.5});
    (p->*c.apply)(true);
    EXPECT_DOUBLE_EQ(p->*c.counter, -c.decrement);
  }
}

// Each rating weighs 2 x its value: screening 10 holds entries 0..19 of 32, getting open (1)
// the next two; a template without offensive values weighs every rating 1. A drawn rating at 1
// stays and leaves no text; the report then lists only the other group's fall, without a stray
// separator.
TEST_F(AgingDeclineTest, TheDrawWeighsRatingsByValueAndARatingAtOneNeverFalls) {
  const qint32 noOffence = world.AddStyleProfile(w, QStringLiteral("Def Defenceman"));
  for (quint16* r : {&g_TemplateList[noOffence]->screening, &g_TemplateList[noOffence]->gettingOpen,
                     &g_TemplateList[noOffence]->passing, &g_TemplateList[noOffence]->puckHandling,
                     &g_TemplateList[noOffence]->shootingAccuracy, &g_TemplateList[noOffence]->shootingRange,
                     &g_TemplateList[noOffence]->offensiveRead})
    *r = 0;
  struct Case {
    double pick;
    bool evenTemplate;
    quint16 CPlayer::*fallen;  // null: nothing falls
    QString text;
  };
  const Case cases[] = {
      {0.6, false, &CPlayer::screening, QStringLiteral("Screening - 1, Checking - 1")},       // entry 19
      {0.65, false, nullptr, QStringLiteral("Checking - 1")},                                 // entry 20: getting open
      {0.6, true, &CPlayer::shootingAccuracy, QStringLiteral("Accuracy - 1, Checking - 1")},  // entry 4 of 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    CPlayer* p = Add(kPositionCentre);
    if (c.evenTemplate) p->archetype = noOffence;
    for (quint16* r : {&p->gettingOpen, &p->passing, &p->puckHandling, &p->shootingRange, &p->offensiveRead}) *r = 1;
    if (!c.evenTemplate) p->shootingAccuracy = 1;
    p->offensiveDeclineProgress = p->defensiveDeclineProgress = kSkaterPoint;
    const quint16 before = c.fallen ? p->*c.fallen : 0;
    Script({0.5, c.pick, 0.0});  // x, the offensive pick, the defensive pick (checking)
    EXPECT_EQ(p->ApplySkillDecline(true), c.text);
    if (c.fallen) {
      EXPECT_EQ(p->*c.fallen, before - 1);
    }
    EXPECT_EQ(p->checking, 9);
  }
}

// The index table with its texts; ratings at 1 and indexes outside the table give nothing.
TEST_F(AgingDeclineTest, DecreaseRatingLowersTheIndexedRatingWithItsText) {
  struct Case {
    int position;
    quint16 index;
    quint16 CPlayer::*rating;
    const char* text;
  };
  const Case cases[] = {
      {kPositionCentre, 0, &CPlayer::acceleration, "Acceleration - 1"},
      {kPositionCentre, 2, &CPlayer::balance, "Balance - 1"},
      {kPositionCentre, 12, &CPlayer::bravery, "Bravery - 1"},
      {kPositionCentre, 18, &CPlayer::shootingAccuracy, "Accuracy - 1"},
      {kPositionCentre, 27, &CPlayer::defensiveRead, "Defensive Read - 1"},
      {kPositionGoalie, 5, &CPlayer::goalieStamina, "Stamina - 1"},
      {kPositionGoalie, 6, &CPlayer::mentalToughness, "Mental Toughness - 1"},
      {kPositionGoalie, 14, &CPlayer::goaliePuckhandling, "Puckhandling - 1"},
      {kPositionGoalie, 16, &CPlayer::goalieSkating, "Skating - 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CPlayer* p = Add(c.position);
    EXPECT_EQ(p->DecreaseRating(c.index), QString::fromLatin1(c.text));
    EXPECT_EQ(p->*c.rating, 9);
    p->*c.rating = 1;
    EXPECT_TRUE(p->DecreaseRating(c.index).isEmpty());
    EXPECT_EQ(p->*c.rating, 1);
  }
  CPlayer* skater = Add(kPositionCentre);
  CPlayer* goalie = Add(kPositionGoalie);
  EXPECT_TRUE(skater->DecreaseRating(28).isEmpty());
  EXPECT_TRUE(goalie->DecreaseRating(18).isEmpty());
  EXPECT_EQ(goalie->reflexes, 10);
}

// Aggression falls one time in ten; temperament from 14 always, below 14 one time in ten.
TEST_F(AgingDeclineTest, AggressionAndTemperamentFallOnlyOnTheirDraws) {
  struct Case {
    int position;
    quint16 index;
    quint16 start;
    double u;
    bool falls;
  };
  const Case cases[] = {
      {kPositionCentre, 7, 10, 0.05, true},    {kPositionCentre, 7, 10, 0.1, false},
      {kPositionGoalie, 0, 10, 0.05, true},    {kPositionGoalie, 0, 10, 0.5, false},
      {kPositionCentre, 13, 13, 0.095, true},   // r = 10
      {kPositionCentre, 13, 13, 0.105, false},  // r = 11
      {kPositionCentre, 13, 14, 0.9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.start << " " << c.u);
    CPlayer* p = Add(c.position);
    quint16& rating = c.index == 13 ? p->temperament : p->aggression;
    rating = c.start;
    Script({c.u});
    EXPECT_EQ(!p->DecreaseRating(c.index).isEmpty(), c.falls);
    EXPECT_EQ(rating, c.falls ? c.start - 1 : c.start);
  }
}

// A lost skating rating puts on 1 pound (3 when lean) 60 % of the time; never above a body-mass
// index of 29, never in a historical game; other falls never touch the weight.
TEST_F(AgingDeclineTest, LostSkatingRatingsMayPutOnWeight) {
  struct Case {
    int position;
    quint16 index;
    quint16 height, weight;
    double u;
    bool historical;
    quint16 after;
  };
  const Case cases[] = {
      {kPositionCentre, 1, 72, 200, 0.5, false, 201},   // bmi 27.1
      {kPositionCentre, 3, 74, 170, 0.5, false, 173},   // bmi 21.8
      {kPositionCentre, 3, 74, 170, 0.6, false, 170},   // the 40 %
      {kPositionCentre, 1, 70, 205, 0.0, false, 205},   // bmi 29.4
      {kPositionCentre, 1, 74, 170, 0.0, true, 170},    // historical
      {kPositionCentre, 0, 74, 170, 0.0, false, 170},   // acceleration
      {kPositionGoalie, 13, 74, 170, 0.0, false, 173},  // recovery
      {kPositionGoalie, 17, 72, 200, 0.0, false, 201},  // reflexes
      {kPositionGoalie, 16, 74, 170, 0.0, false, 170},  // skating
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.height << "/" << c.weight);
    g_WorldState->GameMode = c.historical ? 2 : 0;
    CPlayer* p = Add(c.position);
    p->height = c.height;
    p->weight = c.weight;
    Script({c.u});
    EXPECT_FALSE(p->DecreaseRating(c.index).isEmpty());
    EXPECT_EQ(p->weight, c.after);
    RandClearScript();
  }
}

// A trained gain: a player strong for his build (strength + stamina above 9 x weight / height)
// puts on 3 to 8 steps, a heavy one 1, the others 1 to 4. No height: nothing.
TEST_F(AgingDeclineTest, TrainedWeightGainFollowsStrengthAndBuild) {
  struct Case {
    quint16 strength;
    quint16 height, weight;
    double u;
    quint16 after;
  };
  const Case cases[] = {
      {10, 74, 170, 0.0, 170 + 9},   // power 20 > 18: 3 x 3
      {10, 74, 170, 1.0, 170 + 24},  // 3 x 8
      {8, 72, 200, 0.5, 201},        // power 18 = build 18, 200 > 187.2
      {8, 74, 170, 0.5, 177},        // 170 <= 192.4: truncate(170 + 3 x 2.5)
      {10, 0, 170, 0.0, 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.strength << " " << c.height << "/" << c.weight << " " << c.u);
    CPlayer* p = Add(kPositionCentre);
    p->strength = c.strength;
    p->height = c.height;
    p->weight = c.weight;
    Script({c.u});
    p->AdjustWeight(true, true);
    EXPECT_EQ(p->weight, c.after);
    RandClearScript();
  }
}

// The human-run team's report is rewritten by its best scout, else its head coach; a computer
// team's report and one whose team has no staff stay as they were.
TEST_F(AgingDeclineTest, RefreshRewritesTheHumanRunTeamsReports) {
  CPlayer* p = Add(kPositionCentre);
  CScoutingReport* own = world.AddTeamView(p, w.human, 1.0, 1.0);
  CScoutingReport* rival = world.AddTeamView(p, w.computer, 1.0, 1.0);
  w.growth.organisation.farm->humanControlled = true;
  CScoutingReport* unstaffed = world.AddTeamView(p, w.growth.organisation.farm, 1.0, 1.0);
  p->RefreshScoutingReports();
  EXPECT_EQ(own->scoutId, w.scout->id);
  EXPECT_NE(own->abilityEstimate, 1.0);
  EXPECT_DOUBLE_EQ(rival->abilityEstimate, 1.0);
  EXPECT_EQ(rival->scoutId, -1);
  EXPECT_DOUBLE_EQ(unstaffed->abilityEstimate, 1.0);

  // Without a scout the head coach writes it.
  w.scout->team = -1;
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  coach->team = w.human->id;
  p->RefreshScoutingReports();
  EXPECT_EQ(own->scoutId, coach->id);
}

// The monthly chance by height and age; none outside 14..20, from 84 inches or in a
// historical game. r = truncate(1 + 100u).
TEST_F(AgingDeclineTest, TeenagersGrowByTheTableOfHeightAndAge) {
  struct Case {
    int age;
    quint16 height;
    double u;
    bool historical;
    bool grows;
  };
  const Case cases[] = {
      {14, 70, 0.205, false, true},  {14, 70, 0.215, false, false}, {20, 60, 0.195, false, true},
      {20, 60, 0.205, false, false}, {18, 82, 0.0, false, false},   {17, 71, 0.025, false, true},
      {14, 84, 0.0, false, false},   {13, 64, 0.0, false, false},   {21, 64, 0.0, false, false},
      {16, 64, 0.0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << " height " << c.height << " u " << c.u);
    g_WorldState->GameMode = c.historical ? 2 : 0;
    CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, c.age);
    p->height = c.height;
    Script({c.u});
    p->RollHeightGrowth();
    EXPECT_EQ(p->height, c.grows ? c.height + 1 : c.height);
    RandClearScript();
  }
}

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

constexpr quint16 kInsufficient = 3;
constexpr quint16 kIcetime = 4;

QList<quint16> Kinds(const CPlayer& p) {
  QList<quint16> kinds;
  for (int i = 0; i + 1 < p.moodEvents.size(); i += 2) kinds << p.moodEvents.at(i);
  return kinds;
}

class IceTime : public ::testing::Test {
 protected:
  FixtureWorld world;
  IceTimeWorld w = world.BuildIceTimeWorld();

  CPlayer* Forward(quint16 role, double minutes) { return world.AddIceTimeSkater(w, kPositionCentre, role, minutes); }
};

}  // namespace

TEST_F(IceTime, SkaterAgainstTheMinutesHisRoleExpects) {
  const struct {
    int position;
    quint16 role;
    double minutes;
    QList<quint16> kinds;
  } cases[] = {
      {kPositionCentre, kRoleFranchisePlayer, 17.5, {kInsufficient}},  // expects 18
      {kPositionCentre, kRoleFranchisePlayer, 18.0, {}},
      {kPositionCentre, kRoleFranchisePlayer, 25.0, {}},  // a franchise player is never too pleased
      {kPositionLeftWing, kRoleLeader, 15.9, {kInsufficient}},
      {kPositionRightWing, kRoleNone, 14.1, {kIcetime}},  // more than 12 + 2
      {kPositionRightWing, kRoleNone, 14.0, {}},
      {kPositionCentre, kRoleDepth, 0.5, {}},  // depth never asks for more
      {kPositionCentre, kRoleDepth, 6.5, {kIcetime}},
      {kPositionCentre, kRolePoliceman, 3.5, {kInsufficient}},  // expects 4
      {kPositionLeftDefence, kRoleFranchisePlayer, 19.5, {kInsufficient}},
      {kPositionRightDefence, kRoleStarPlayer, 16.5, {kInsufficient}},
      {kPositionLeftDefence, kRoleBlueChipProspect, 14.5, {kIcetime}},
      {kPositionLeftDefence, kRoleProspect, 8.5, {kIcetime}},  // expects 6
      {kPositionRightDefence, kRoleProspect, 6.0, {}},
  };
  for (const auto& c : cases) {
    CPlayer* p = world.AddIceTimeSkater(w, c.position, c.role, c.minutes);
    p->CheckIceTime();
    EXPECT_EQ(Kinds(*p), c.kinds) << c.position << " " << c.role << " " << c.minutes;
  }
}

TEST_F(IceTime, HeldEventsComeOffWhenSatisfiedAndTheShortfallEventAlternates) {
  CPlayer* satisfied = Forward(kRoleFranchisePlayer, 18.0);
  satisfied->AddMoodEvent(kInsufficient);
  ASSERT_EQ(satisfied->mood, 20);
  satisfied->CheckIceTime();
  EXPECT_TRUE(Kinds(*satisfied).isEmpty());
  EXPECT_EQ(satisfied->mood, 50);

  CPlayer* pleased = Forward(kRoleNone, 12.0);
  pleased->AddMoodEvent(kIcetime);
  pleased->CheckIceTime();
  EXPECT_TRUE(Kinds(*pleased).isEmpty());

  // Still short: the held event comes off at this check, and the next adds it again.
  CPlayer* short1 = Forward(kRoleFranchisePlayer, 10.0);
  short1->CheckIceTime();
  EXPECT_EQ(Kinds(*short1), QList<quint16>{kInsufficient});
  short1->CheckIceTime();
  EXPECT_TRUE(Kinds(*short1).isEmpty());
  short1->CheckIceTime();
  EXPECT_EQ(Kinds(*short1), QList<quint16>{kInsufficient});

  // Plenty of ice time while holding the shortfall event: no "Icetime", the old event goes.
  CPlayer* both = Forward(kRoleNone, 20.0);
  both->AddMoodEvent(kInsufficient);
  both->CheckIceTime();
  EXPECT_TRUE(Kinds(*both).isEmpty());
}

TEST_F(IceTime, GoalieStartShareOfTheGamesHeDressedFor) {
  const struct {
    quint16 majorRole;
    int starts;
    int dressed;
    QList<quint16> kinds;
  } cases[] = {
      {kStartingGoalie, 17, 20, {}},  // 0.85: the starter is never too pleased
      {kStartingGoalie, 11, 20, {kInsufficient}},
      {kStartingGoalie, 12, 20, {}},
      {kBackupGoalie, 9, 20, {kIcetime}},  // 0.45 above 0.2 + 0.2
      {kBackupGoalie, 8, 20, {}},
      {kBackupGoalie, 3, 20, {kInsufficient}},
      {kMajorRoleNone, 2, 4, {kIcetime}},      // half the games he dressed for
      {kBackupGoalie, 0, 0, {kInsufficient}},  // never dressed
      {kPowerForward, 0, 0, {}},               // a goalie of no goalie role expects nothing
      {kPowerForward, 5, 10, {kIcetime}},
  };
  for (const auto& c : cases) {
    CPlayer* g = world.AddIceTimeGoalie(w, c.majorRole, c.starts, c.dressed);
    g->CheckIceTime();
    EXPECT_EQ(Kinds(*g), c.kinds) << c.majorRole << " " << c.starts << "/" << c.dressed;
  }
}

TEST_F(IceTime, LeftAloneWhenUnsettled) {
  // Each player would otherwise lose his held event (18 minutes as a franchise player) or gain
  // one (10 minutes).
  auto satisfied = [this] {
    CPlayer* p = Forward(kRoleFranchisePlayer, 18.0);
    p->AddMoodEvent(kInsufficient);
    return p;
  };
  const QDate today = WorldDate();

  CPlayer* calm = Forward(kRoleFranchisePlayer, 10.0);
  calm->ambition = 7;
  CPlayer* traded = satisfied();
  traded->AddTransactionHistoryEntry(traded->id, w.team->id, 1, w.rival->id, QStringLiteral("Traded"));
  traded->transactionHistory.last()->date = today.addDays(-10);
  CPlayer* tradedLongAgo = satisfied();
  tradedLongAgo->AddTransactionHistoryEntry(tradedLongAgo->id, w.team->id, 1, w.rival->id, QStringLiteral("Traded"));
  tradedLongAgo->transactionHistory.last()->date = today.addMonths(-1).addDays(-1);
  CPlayer* injured = satisfied();
  injured->injury = 2;
  CPlayer* recovering = satisfied();
  recovering->AddInjuryHistoryEntry(today.addDays(-40), 2, 15);  // healed 25 days ago
  CPlayer* healed = satisfied();
  healed->AddInjuryHistoryEntry(today.addDays(-45), 2, 15);  // healed 30 days ago
  CPlayer* knock = satisfied();
  knock->AddInjuryHistoryEntry(today.addDays(-8), 2, 6);  // too short to count
  CPlayer* unattached = satisfied();
  unattached->team = -1;

  for (CPlayer* p : {calm, traded, tradedLongAgo, injured, recovering, healed, knock, unattached}) p->CheckIceTime();
  EXPECT_TRUE(Kinds(*calm).isEmpty());
  EXPECT_EQ(Kinds(*traded), QList<quint16>{kInsufficient});
  EXPECT_TRUE(Kinds(*tradedLongAgo).isEmpty());
  EXPECT_EQ(Kinds(*injured), QList<quint16>{kInsufficient});
  EXPECT_EQ(Kinds(*recovering), QList<quint16>{kInsufficient});
  EXPECT_TRUE(Kinds(*healed).isEmpty());
  EXPECT_TRUE(Kinds(*knock).isEmpty());
  EXPECT_EQ(Kinds(*unattached), QList<quint16>{kInsufficient});

  // Fewer than 10 games for his team so far.
  CPlayer* early = Forward(kRoleFranchisePlayer, 10.0);
  w.team->seasonLine.Counter(kStatWins) = 0;
  w.team->seasonLine.Counter(kStatOvertimeLosses) = 0;
  w.team->seasonLine.Counter(kStatLosses) = 9;
  early->CheckIceTime();
  EXPECT_TRUE(Kinds(*early).isEmpty());
  w.team->seasonLine.Counter(kStatTies) = 1;
  early->CheckIceTime();
  EXPECT_EQ(Kinds(*early), QList<quint16>{kInsufficient});
}

namespace {

class ReportDrift : public ::testing::Test {
 protected:
  ReportDrift() { player->franchiseTeamId = franchise->id; }
  FixtureWorld world;
  CTeam* own = world.AddTeam(-1);
  CTeam* franchise = world.AddTeam(-1);
  CTeam* other = world.AddTeam(-1);
  CPlayer* player = world.AddPlayer(own->id);

  // A full report of `team`, error `error`, estimates 6 and 8, dated `weeks` weeks ago.
  CScoutingReport* Report(CTeam* team, double error, int weeks, quint16 state = 4) {
    CScoutingReport* report = world.AddTeamView(player, team, 6.0, 8.0);
    report->error = error;
    report->secondError = error;
    report->state = state;
    report->date = WorldDate().addDays(-7 * weeks);
    return report;
  }
};

}  // namespace

TEST_F(ReportDrift, AFullReportOfAnotherTeamDriftsByChanceOfItsAge) {
  CScoutingReport* report = Report(other, 5.0, 10);
  {
    ScopedRandScript draws({0.095, 0.5});  // 9.5 < 10 weeks: drift of 10
    player->AgeOtherTeamsReports();
  }
  EXPECT_EQ(report->state, 3);
  EXPECT_DOUBLE_EQ(report->error, 15.0);
  EXPECT_DOUBLE_EQ(report->secondError, 5.0);
  EXPECT_DOUBLE_EQ(report->abilityEstimate, 6.6);
  EXPECT_DOUBLE_EQ(report->potentialEstimate, 8.8);

  // A stale report stays as it is.
  player->AgeOtherTeamsReports();
  EXPECT_DOUBLE_EQ(report->error, 15.0);

  const struct {
    double error;
    int weeks;
    double chance;
    double size;
    double after;
    quint16 state;
  } cases[] = {
      {-5.0, 10, 0.0, 0.99, -24.0, 3},                              // a negative error moves further down; 19 at most
      {0.0, 3, 0.02, 0.0, 0.0, 3},                                  // a drift of 0 still makes it stale
      {0.0, 3, 0.03, 0.5, 0.0, 4},                                  // 3 is not below 3 weeks
      {2.0, 40, 0.395, 0.25, 7.0, 3},  {2.0, 1, 1.0, 0.0, 2.0, 4},  // a draw of 1 never drifts
  };
  for (const auto& c : cases) {
    CPlayer* p = world.AddPlayer(own->id);
    CScoutingReport* r = world.AddTeamView(p, other, 6.0, 8.0);
    r->error = c.error;
    r->state = 4;
    r->date = WorldDate().addDays(-7 * c.weeks);
    ScopedRandScript draws({c.chance, c.size});
    p->AgeOtherTeamsReports();
    EXPECT_DOUBLE_EQ(r->error, c.after) << c.error << " " << c.weeks;
    EXPECT_EQ(r->state, c.state) << c.error << " " << c.weeks;
  }
}

TEST_F(ReportDrift, OwnTeamsAndFreshReportsNeverDrift) {
  CScoutingReport* ownReport = Report(own, 5.0, 50);
  CScoutingReport* franchiseReport = Report(franchise, 5.0, 50);
  CScoutingReport* fresh = Report(other, 5.0, 0);
  CScoutingReport* sixDays = Report(other, 5.0, 0);
  sixDays->date = WorldDate().addDays(-6);
  CScoutingReport* undated = Report(other, 5.0, 0);
  undated->date = QDate();
  CScoutingReport* partial = Report(other, 5.0, 50, 2);
  ScopedRandScript draws({0.0, 0.5});
  player->AgeOtherTeamsReports();
  for (const CScoutingReport* r : {ownReport, franchiseReport, fresh, sixDays, undated, partial}) {
    EXPECT_DOUBLE_EQ(r->error, 5.0);
    EXPECT_DOUBLE_EQ(r->abilityEstimate, 6.0);
  }
  EXPECT_EQ(fresh->state, 4);
  EXPECT_EQ(draws.Left(), 2);  // none of them drew
}
