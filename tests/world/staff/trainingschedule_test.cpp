/*
 * Checks how a training schedule's load is put into words, what the standard set of schedules
 * contains and how an assistant is tied to one of them. The load is a weighted sum of the
 * intensities, while the focus weights come with the standard set. A coach owns the list, so the
 * later tests fill it with AddStandardTrainingSchedules before they look at it or assign anyone.
 */
#include "world/staff/trainingschedule.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "world/staff/personal.h"

TEST(TrainingSchedule, DifficultyWords) {
  using S = CTrainingSchedule;
  // The rows sit close to the limits of the load: 49 is "Hard" and 50 "Very Hard". Goalie weights
  // count double, so 19 + 2 * 20 = 59 is still "Very Hard" and 20 + 20 + 2 * 10 = 60 is "Extreme
  // Hard".
  const struct {
    QList<QPair<int, quint16>> intensities;
    const char* word;
  } cases[] = {
      {{}, "None"},
      {{{S::kTactic, 9}}, "Very Easy"},
      {{{S::kGoaliePhysical, 5}}, "Easy"},  // counts twice: load 10
      {{{S::kPhysical, 10}, {S::kOffense, 19}}, "Average"},
      {{{S::kDefense, 20}, {S::kShooting, 19}}, "Above Average"},
      {{{S::kPhysical, 20}, {S::kOffense, 20}, {S::kDefense, 9}}, "Hard"},
      {{{S::kPhysical, 20}, {S::kOffense, 20}, {S::kDefense, 10}}, "Very Hard"},
      {{{S::kTechnique, 19}, {S::kGoalieTechnique, 20}}, "Very Hard"},  // 59
      {{{S::kPhysical, 20}, {S::kOffense, 20}, {S::kGoaliePhysical, 10}}, "Extreme Hard"},
  };
  for (const auto& c : cases) {
    // A fresh schedule for each row, because only the listed weights are set and the rest must be
    // 0.
    S schedule;
    for (const auto& i : c.intensities) schedule.intensities[i.first] = i.second;
    EXPECT_EQ(schedule.GetDifficultyText(), QLatin1String(c.word)) << c.word;
  }
}

// Each standard schedule weighs the group named first 2 and the one named second 1.
TEST(TrainingSchedule, StandardSchedulesFollowTheirNames) {
  using S = CTrainingSchedule;
  const QList<QPair<QString, int>> groups = {
      {QStringLiteral("OffensiveMental"), S::kOffensiveMental}, {QStringLiteral("OffensiveSkill"), S::kOffensiveSkill},
      {QStringLiteral("DefensiveMental"), S::kDefensiveMental}, {QStringLiteral("DefensiveSkill"), S::kDefensiveSkill},
      {QStringLiteral("GoalieMental"), S::kGoalieMental},       {QStringLiteral("GoalieSkill"), S::kGoalieSkill}};
  // Turns half of a schedule name into its focus index by dropping the spaces: "Goalie Skill"
  // finds GoalieSkill. Unknown words give -1, which the ASSERT_GE checks catch before the index is
  // used.
  auto group = [&](QString words) {
    words.remove(QLatin1Char(' '));
    for (const auto& g : groups)
      if (g.first == words) return g.second;
    return -1;
  };
  CPersonal coach;
  coach.AddStandardTrainingSchedules();
  ASSERT_EQ(coach.trainingSchedules.size(), 14);
  EXPECT_EQ(coach.trainingSchedules[0].name, QStringLiteral("Offensive Skill / Offensive Mental"));
  EXPECT_EQ(coach.trainingSchedules[12].name, QStringLiteral("Goalie Skill / Goalie Mental"));
  QStringList seen;
  for (int i = 0; i < coach.trainingSchedules.size(); ++i) {
    const S& s = coach.trainingSchedules[i];
    SCOPED_TRACE(s.name.toStdString());
    seen << s.name;
    const QStringList parts = s.name.split(QStringLiteral(" / "));
    ASSERT_EQ(parts.size(), 2);
    const int main = group(parts[0]), second = group(parts[1]);
    ASSERT_GE(main, 0);
    ASSERT_GE(second, 0);
    // For "Offensive Skill / Offensive Mental", kOffensiveSkill must hold 2, kOffensiveMental 1
    // and the other groups 0.
    for (int f = 0; f < S::kFocusCount; ++f) EXPECT_EQ(s.focus[f], f == main ? 2 : f == second ? 1 : 0) << f;
    EXPECT_EQ(s.index, i);
    EXPECT_EQ(s.link, -1);
    EXPECT_EQ(s.assignedCoach, -1);
    for (quint16 intensity : s.intensities) EXPECT_EQ(intensity, 0);
  }
  // A repeated name would shrink the list below 14, so this proves the names distinct.
  seen.removeDuplicates();
  EXPECT_EQ(seen.size(), 14);
}

TEST(TrainingSchedule, AnAssistantRunsOneScheduleOfACoach) {
  CPersonal coach;
  coach.AddStandardTrainingSchedules();
  coach.AssignTrainingScheduleCoach(3, 21);
  coach.AssignTrainingScheduleCoach(1, 22);
  // Coach 21 moves from schedule 3 to 5, which empties 3. Coach 22 on schedule 1 isn't touched.
  coach.AssignTrainingScheduleCoach(5, 21);
  EXPECT_EQ(coach.GetTrainingSchedule(3)->assignedCoach, -1);
  EXPECT_EQ(coach.GetTrainingSchedule(5)->assignedCoach, 21);
  EXPECT_EQ(coach.GetTrainingSchedule(1)->assignedCoach, 22);
  coach.AssignTrainingScheduleCoach(14, 22);  // no such schedule: nothing moves
  // If the old assignment were cleared before the schedule number is checked, 22 would have lost
  // schedule 1 here.
  EXPECT_EQ(coach.GetTrainingSchedule(1)->assignedCoach, 22);
}
