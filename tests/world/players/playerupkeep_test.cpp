#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
class PlayerUpkeep : public ::testing::Test {
 protected:
  PlayerUpkeep() {
    BuildMoodEventKinds();
    RandSeedValue(2014);
  }
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;

  QList<quint16> Kinds() const {
    QList<quint16> kinds;
    for (int i = 0; i + 1 < p->moodEvents.size(); i += 2) kinds << p->moodEvents.at(i);
    return kinds;
  }
  void Hold(quint16 kind, qint32 effect) {
    p->moodEvents << kind << 9999;
    ++p->moodEventCount;
    p->mood += effect;
  }
};

TEST_F(PlayerUpkeep, SentDownByRole) {
  p->supplementaryRole = kRoleStarPlayer;
  p->AddMoodEvent(0);
  p->AddMoodEvent(0);  // no add test for a star: a second -80 event
  EXPECT_EQ(Kinds(), (QList<quint16>{2, 2}));
  EXPECT_EQ(p->mood, 50 - 160);
  EXPECT_EQ(p->moodEventCount, 2);

  CPlayer* none = world.AddPlayer(w.topA->id);
  none->ambition = 11;
  for (int i = 0; i < 20; ++i) none->AddMoodEvent(0);
  EXPECT_TRUE(none->moodEvents.isEmpty());  // without a role, ambition 11 never reacts

  struct Case {
    quint16 role;
    quint16 ambition;
    double draw;
    QList<quint16> kinds;
  };
  const Case cases[] = {
      {kRoleNone, 12, 0.72, {0}},                                    // 73 < 74
      {kRoleNone, 12, 0.735, {}},     {kRoleProspect, 12, 0.0, {}},  // a prospect needs ambition 13
      {kRoleProspect, 13, 0.34, {0}}, {kRoleProspect, 13, 0.355, {}},
      {kRoleDepth, 10, 0.68, {0}},    {kRoleDepth, 10, 0.695, {1}},  // the longer event instead
  };
  for (const Case& c : cases) {
    CPlayer* player = world.AddPlayer(w.topA->id);
    player->supplementaryRole = c.role;
    player->ambition = c.ambition;
    ScopedRandScript script({c.draw});
    player->AddMoodEvent(0);
    QList<quint16> kinds;
    for (int i = 0; i < player->moodEvents.size(); i += 2) kinds << player->moodEvents.at(i);
    EXPECT_EQ(kinds, c.kinds) << c.role << " " << c.ambition << " " << c.draw;
  }

  // A held first-level event blocks another one.
  CPlayer* depth = world.AddPlayer(w.topA->id);
  depth->supplementaryRole = kRoleDepth;
  {
    ScopedRandScript script({0.0, 0.0});
    depth->AddMoodEvent(0);
    depth->AddMoodEvent(0);
  }
  EXPECT_EQ(depth->moodEventCount, 1);
}

TEST_F(PlayerUpkeep, DemotionBlocksAndReplaces) {
  Hold(4, 20);
  Hold(3, -30);
  Hold(19, 15);
  Hold(9, 15);
  Hold(21, 15);
  Hold(22, 15);
  p->supplementaryRole = kRoleFranchisePlayer;
  p->AddMoodEvent(0);
  EXPECT_EQ(Kinds(), (QList<quint16>{3, 2}));
  EXPECT_EQ(p->mood, 50 - 30 - 80);
  EXPECT_EQ(p->moodEventCount, 2);
  for (quint16 kind : {4, 8, 9, 10, 22}) {
    p->AddMoodEvent(kind);
    EXPECT_FALSE(p->HasMoodEvent(kind)) << kind;
  }
  p->AddMoodEvent(11);  // not blocked
  EXPECT_TRUE(p->HasMoodEvent(11));

  EXPECT_FALSE(p->RemoveMoodEvent(17));
  EXPECT_TRUE(p->RemoveMoodEvent(11));
  EXPECT_EQ(p->mood, 50 - 30 - 80);
  for (quint16 kind : {1, 2, 18, 19, 20, 21, 23, 28, 999}) p->AddMoodEvent(kind);  // not handled
  EXPECT_EQ(Kinds(), (QList<quint16>{3, 2}));
}

TEST_F(PlayerUpkeep, DemotionClearedWithTheFranchise) {
  Hold(3, -30);
  Hold(1, -50);
  Hold(0, -20);
  p->team = w.farm->id;
  p->ClearDemotionMoodEvents();
  EXPECT_EQ(p->moodEventCount, 3);  // still down on the farm
  p->team = w.topA->id;
  p->ClearDemotionMoodEvents();
  EXPECT_EQ(Kinds(), (QList<quint16>{3, 0}));  // the first in list order
  EXPECT_EQ(p->mood, 50 - 30 - 20);
  p->team = -1;
  p->ClearDemotionMoodEvents();
  EXPECT_EQ(Kinds(), (QList<quint16>{3}));
}

TEST_F(PlayerUpkeep, CaptaincySteps) {
  struct Case {
    QList<quint16> held;
    quint16 request;
    QList<quint16> after;
  };
  const Case cases[] = {
      {{10}, 7, {}},                     // +3 and -3 cancel out
      {{8}, 7, {6}},                     // +1 - 3 = -2
      {{7}, 5, {7, 5}},                  // beyond the scale: beside the first
      {{}, 9, {9}},     {{9}, 8, {10}},  // +2 + 1
      {{5, 9}, 6, {5}},                  // the higher levels are looked at first: +2 - 2 = 0
  };
  for (const Case& c : cases) {
    CPlayer* player = world.AddPlayer(w.topA->id);
    for (quint16 kind : c.held) {
      player->moodEvents << kind << 60;
      ++player->moodEventCount;
    }
    player->AddMoodEvent(c.request);
    QList<quint16> kinds;
    for (int i = 0; i < player->moodEvents.size(); i += 2) kinds << player->moodEvents.at(i);
    EXPECT_EQ(kinds, c.after) << c.request;
    EXPECT_EQ(player->moodEventCount, kinds.size());
  }
}

TEST_F(PlayerUpkeep, RoleReactions) {
  p->AddMoodEvent(13);
  p->AddMoodEvent(24);  // replaces the milder refusal
  EXPECT_EQ(Kinds(), (QList<quint16>{24}));
  p->AddMoodEvent(14);  // accepted: the refusals go, nothing is added
  EXPECT_TRUE(Kinds().isEmpty());
  p->AddMoodEvent(25);
  p->AddMoodEvent(26);
  EXPECT_EQ(Kinds(), (QList<quint16>{26}));
  p->AddMoodEvent(27);
  EXPECT_TRUE(Kinds().isEmpty());
  EXPECT_EQ(p->mood, 50);
}

TEST_F(PlayerUpkeep, Captaincy) {
  w.topA->captain = p->id;
  w.topA->alternateCaptain1 = 77;
  w.topA->alternateCaptain2 = p->id;
  p->RemoveFromCaptaincy();
  EXPECT_EQ(w.topA->captain, -1);
  EXPECT_EQ(w.topA->alternateCaptain1, 77);
  EXPECT_EQ(w.topA->alternateCaptain2, -1);
  w.topA->captain = p->id;
  p->team = 99;
  p->RemoveFromCaptaincy();  // no such team: nothing
  EXPECT_EQ(w.topA->captain, p->id);
}

TEST_F(PlayerUpkeep, JerseyNumbers) {
  // Team-mates: on the roster and playing for topA; one on the farm and one retired do not count.
  auto mate = [&](int team, quint16 number) {
    CPlayer* other = world.AddPlayer(team, w.topA->id);
    other->jersey = number;
    w.topA->franchiseRoster << other;
    return other;
  };
  mate(w.topA->id, 19);
  mate(w.topA->id, 11);
  mate(w.farm->id, 91);
  mate(w.topA->id, 9)->retired = true;
  w.topA->franchiseRoster << p;

  struct Case {
    qint32 position;
    quint16 preferred;
    quint16 current;
    bool force;
    quint16 expected;
  };
  const Case cases[] = {
      {kPositionCentre, 9, 0, false, 9},     // the preferred number is free
      {kPositionCentre, 19, 33, false, 33},  // taken: he keeps his own
      {kPositionCentre, 19, 33, true, 91},   // forced: the reversed digits
      {kPositionCentre, 19, 11, false, 91},  // his own is taken
      {kPositionCentre, 19, 1, true, 9},     // a skater wearing 1 gets no derived number
      {kPositionCentre, 1, 0, false, 9},     // 1 is a goalie's number; 11 is taken
      {kPositionGoalie, 1, 0, false, 1},    {kPositionCentre, 0, 0, false, 9},  // no preference: the list
  };
  for (const Case& c : cases) {
    p->position = c.position;
    p->preferredJersey = c.preferred;
    p->jersey = c.current;
    p->AssignJerseyNumber(c.force);
    EXPECT_EQ(p->jersey, c.expected) << c.preferred << " " << c.current << " " << c.force;
  }

  // Alone on the team, a skater preferring 1 gets 11.
  CPlayer* alone = world.AddPlayer(w.topB->id);
  alone->position = kPositionLeftWing;
  alone->preferredJersey = 1;
  alone->AssignJerseyNumber(false);
  EXPECT_EQ(alone->jersey, 11);

  // Every number of the goalie list taken: the number stays.
  CPlayer* goalie = world.AddPlayer(w.euro->id);
  goalie->position = kPositionGoalie;
  goalie->SetPositionRating(kPositionGoalie, 20);
  goalie->jersey = 0;
  for (quint16 n = 1; n < 100; ++n) {
    CPlayer* other = world.AddPlayer(w.euro->id);
    other->jersey = n;
    w.euro->franchiseRoster << other;
  }
  goalie->AssignJerseyNumber(true);
  EXPECT_EQ(goalie->jersey, 0);
  CPlayer* free = world.AddPlayer(-1);
  free->jersey = 5;
  free->AssignJerseyNumber(true);
  EXPECT_EQ(free->jersey, 5);
}

TEST_F(PlayerUpkeep, CoachingTotalsByFlagsAndPosition) {
  CPersonal* coach = world.AddStaff(5);
  coach->coachOffence = 15;
  coach->coachGoalies = 15;
  p->aging = 10;  // 24 years old: young enough while below 10 + 23 - 5
  p->coachability = 10;
  p->coachingFlagA = true;
  p->coachingFlagB = true;
  p->RollCoachingProgress(coach, 1200, -1, nullptr);
  for (int i = 0; i < kCoachingTotalCount; ++i) EXPECT_EQ(p->coachingTotals[i] > 0, i == 6 || i == 7) << i;
  EXPECT_GE(p->coachingTotals[6], 215);
  EXPECT_LE(p->coachingTotals[6], 215 + 130);
  EXPECT_GE(p->coachingTotals[7], 225);
  EXPECT_LE(p->coachingTotals[7], 225 + 122);

  CPlayer* goalie = world.AddPlayer(w.topA->id);
  goalie->position = kPositionGoalie;
  goalie->birthDate = QDate(1996, 1, 1);
  goalie->aging = 10;
  goalie->RollCoachingProgress(coach, 3600, -1, nullptr);
  for (int i = 0; i < kCoachingTotalCount; ++i) EXPECT_EQ(goalie->coachingTotals[i] > 0, i >= 4) << i;

  p->aging = 0;  // too old now: nothing grows
  p->coachingTotals[6] = 0;
  p->coachingTotals[7] = 0;
  p->RollCoachingProgress(nullptr, -1, -1, nullptr);
  for (quint16 total : p->coachingTotals) EXPECT_EQ(total, 0);
}

TEST_F(PlayerUpkeep, CoachingLevelBonus) {
  const quint16 levels[5] = {0, 0, 0, 0, 0};
  std::copy(levels, levels + 5, w.top->rankingValues);
  // A scorer far above the league loses 50: with no coach and no ice time every value ends at 0.
  p->ability = 10.0;
  p->aging = 10;
  p->RollCoachingProgress(nullptr, 0, 2, w.top);
  const quint16 bases[kCoachingTotalCount] = {215, 225, 215, 225, 215, 225, 215, 225, 0, 0};
  for (int i = 0; i < kCoachingTotalCount; ++i) EXPECT_EQ(p->coachingTotals[i], bases[i]) << i;
  // Without points the bonus is not taken: values 1..51.
  std::fill(std::begin(p->coachingTotals), std::end(p->coachingTotals), 0);
  p->RollCoachingProgress(nullptr, 0, 0, w.top);
  EXPECT_GT(p->coachingTotals[0], 215);
  EXPECT_LE(p->coachingTotals[0], 215 + 51);
  // A weak scorer gains 25 more: 26..76, capped at 122.
  p->ability = 5.0;
  std::fill(std::begin(p->coachingTotals), std::end(p->coachingTotals), 0);
  p->RollCoachingProgress(nullptr, 0, 1, w.top);
  EXPECT_GE(p->coachingTotals[0], 215 + 26);
  EXPECT_LE(p->coachingTotals[0], 215 + 76);
  // The 16-bit totals stop at their top.
  p->coachingTotals[0] = 65500;
  p->RollCoachingProgress(nullptr, 0, 1, w.top);
  EXPECT_EQ(p->coachingTotals[0], 65535);
}

TEST_F(PlayerUpkeep, RetirementRoll) {
  g_WorldState->GameMode = 0;
  g_WorldState->PlayerPeakAge = 24;
  g_WorldState->PhysicalPeakAge = 23;
  p->aging = 6;
  p->ambition = 7;
  p->offensivePotential = 800;
  p->defensivePotential = 500;
  // Born 313 months ago: the age at which both the retirement and the mental development age
  // fall with the lowest draws, so their month counts left are 0.
  p->birthDate = QDate(2014, 10, 20).addDays(-9546);
  ASSERT_EQ(p->GetAgeInMonths(), 313);
  {
    ScopedRandScript script({0.0, 0.0, 0.0, 0.0});
    p->RollRetirementAge();
  }
  EXPECT_EQ(p->skillDeclineOnset, 12 * 24 + 2 * 13 - 1);
  EXPECT_EQ(p->physicalDeclineOnset, 1 - 40 + 12 * 23);
  EXPECT_EQ(p->mentalDeclineOnset, 1 + 12 * 26);
  EXPECT_EQ(p->developmentPeak, 313 - 1);
  EXPECT_DOUBLE_EQ(p->currentDevelopmentRates[0], 0.75);  // no months left: the floor
  EXPECT_DOUBLE_EQ(p->currentDevelopmentRates[2], 0.0);
  for (int i = 0; i < kRatingGroupCount; ++i) {
    EXPECT_TRUE(std::isfinite(p->currentDevelopmentRates[i])) << i;
    EXPECT_EQ(p->developmentRates[i], p->currentDevelopmentRates[i]) << i;
  }

  // A young offensive talent draws from 50 months instead of 80.
  p->birthDate = QDate(1997, 1, 1);
  {
    ScopedRandScript script({0.5, 0.5, 0.5, 0.5});
    p->RollRetirementAge();
  }
  EXPECT_EQ(p->skillDeclineOnset, 12 * 24 + 26 - 26);
  EXPECT_GT(p->currentDevelopmentRates[2], 0.0);  // offensive potential above the composite

  // A defenceman lasts a month longer.
  p->position = kPositionLeftDefence;
  p->birthDate = QDate(1990, 1, 1);
  {
    ScopedRandScript script({0.5, 0.5, 0.5, 0.5, 0.5});
    p->RollRetirementAge();
  }
  EXPECT_EQ(p->skillDeclineOnset, 12 * 24 + 26 - 41 + 1);

  // Historical worlds end the career with the template's third and fourth years; without them
  // the ordinary roll stands.
  g_WorldState->GameMode = 2;
  p->templateYears[2] = 2026;
  p->templateYears[3] = 2029;
  p->RollRetirementAge();
  EXPECT_EQ(p->skillDeclineOnset, (2028 - 1990) * 12);
  p->templateYears[2] = 0;
  p->RollRetirementAge();
  EXPECT_GE(p->skillDeclineOnset, 12 * 24 + 26 - 80 + 1);
  EXPECT_LE(p->skillDeclineOnset, 12 * 24 + 26);
}

TEST_F(PlayerUpkeep, DailySalary) {
  w.topA->todaysPayroll = 1234;
  CContract* contract = p->GetContract(false, false);
  contract->SetSalary(0, CContract::kMinor, 73000);
  EXPECT_EQ(p->PayDailySalary(), 1234 + 2739);  // 1,000,000 / 365
  EXPECT_NEAR(w.topA->playerExpensesAccumulator, 1000000.0 / 365, 1e-9);
  p->team = w.farm->id;  // away from the franchise: the minor figure
  EXPECT_EQ(p->PayDailySalary(), 3973 + 200);
  contract->currentYear = 5;  // a year the contract does not have
  EXPECT_EQ(p->PayDailySalary(), 4173);

  world.SetWorldDate(QDate(2016, 1, 10));
  contract->currentYear = 0;
  p->team = w.topA->id;
  w.topA->todaysPayroll = 0;
  EXPECT_EQ(p->PayDailySalary(), 2732);  // 1,000,000 / 366

  p->ClearContracts();
  const double before = w.topA->playerExpensesAccumulator;
  EXPECT_EQ(p->PayDailySalary(), 2732);  // nothing booked, the payroll unchanged
  EXPECT_EQ(w.topA->playerExpensesAccumulator, before);
  p->franchiseTeamId = -1;
  EXPECT_EQ(p->PayDailySalary(), 0);
}
}  // namespace

namespace {
TEST_F(PlayerUpkeep, MoodSummaryAndTheOwnKindTest) {
  p->mood = 50;
  const QString word = GetMoodTextForMood(50);
  EXPECT_EQ(p->GetMoodSummaryHtml(), word);
  Hold(12, 10);
  Hold(0, -20);
  EXPECT_EQ(p->GetMoodSummaryHtml(),
            GetMoodTextForMood(40) + QStringLiteral("<br>Favourite Team<br>Was Sent to Lower-Level Team"));

  // A held kind with a replace list blocks its own kind; one without never blocks.
  EXPECT_FALSE(p->CanAddMoodEvent(GetMoodEventKind(0)));
  EXPECT_TRUE(p->CanAddMoodEvent(GetMoodEventKind(12)));
  EXPECT_TRUE(p->CanAddMoodEvent(nullptr));
}
}  // namespace
