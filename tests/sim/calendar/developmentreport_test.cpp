/*
 * Feeds prepared players to AddDevelopmentReportLines and checks its two effects: text lines added
 * to the day's improvements, and decline steps run on the player. Lines depend on the manager's
 * organisation, while a decline step depends on age, aging and the three onset values, whatever
 * the team. Each case sets the player's fields first, then builds a DayState, then makes the call.
 * The decline tests read the steps back through a StepSpy, which has to exist before the call to
 * record them.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/calendar/playerpass.h"
#include "support/player_step_spy.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/teams/team.h"

namespace {

TEST(DevelopmentReport, LinesForTheManagersOrganisationOnly) {
  FixtureWorld world;
  const PlayerDayWorld w = world.BuildPlayerDayWorld();
  CPlayer* both = world.AddDayPlayer(w.human->id, kPositionLeftDefence, 25);
  both->improvedAttribute = 1;
  both->improvedPosition = 1;
  CPlayer* positionOnly = world.AddDayPlayer(w.human->id, kPositionRightDefence, 25);
  positionOnly->improvedPosition = 2;
  CPlayer* goalie = world.AddDayPlayer(w.human->id, kPositionGoalie, 25);
  goalie->improvedAttribute = 17;
  goalie->improvedPosition = 1;  // goalies get no position item
  CPlayer* outOfRange = world.AddDayPlayer(w.human->id, kPositionGoalie, 25);
  outOfRange->improvedAttribute = 18;
  CPlayer* rightsHeld = world.AddDayPlayer(-1, kPositionCentre, 19);
  // He has no team (-1), so the rights held by the manager's team are what bring him into the
  // report. His line therefore reads Free Agent where a team would stand.
  rightsHeld->SetRightsTeam(w.league->id, w.human->id);
  rightsHeld->improvedAttribute = 27;
  // Another human manager's player stays private to him.
  w.computer->humanControlled = true;
  CPlayer* rival = world.AddDayPlayer(w.computer->id, kPositionCentre, 25);
  rival->improvedAttribute = 0;

  // The lines come out in the order of the calls, so the indexes 0 to 3 below stand for both,
  // positionOnly, goalie and rightsHeld. The goalie with attribute 18 and the rival add nothing.
  DayState day = DayOf(world, w, QDate(2015, 3, 31));
  for (CPlayer* p : {both, positionOnly, goalie, outOfRange, rightsHeld, rival}) AddDevelopmentReportLines(day, *p);

  // A hard stop, because the checks below index four entries and would read past a shorter list.
  ASSERT_EQ(day.improvements.size(), 4) << qPrintable(day.improvements.join(QStringLiteral("\n")));
  EXPECT_TRUE(day.improvements[0].startsWith(QStringLiteral("LD ")));
  EXPECT_TRUE(day.improvements[0].endsWith(QStringLiteral(": Agility + 1, Left Defender + 1")));
  EXPECT_TRUE(day.improvements[1].endsWith(QStringLiteral(": Right Defender + 1")));
  EXPECT_TRUE(day.improvements[2].endsWith(QStringLiteral(": Reflexes + 1")));
  EXPECT_TRUE(day.improvements[3].endsWith(QStringLiteral(" (19), Free Agent: Defensive Read + 1")));
  EXPECT_TRUE(day.improvements[0].contains(QStringLiteral(" (25), ")));
  EXPECT_TRUE(day.declines.isEmpty());

  // Without a manager team nothing is written.
  DayState none = DayOf(world, w, QDate(2015, 3, 31), false);
  AddDevelopmentReportLines(none, *both);
  EXPECT_TRUE(none.improvements.isEmpty());
}

TEST(DevelopmentReport, AgeDeclineThresholds) {
  FixtureWorld world;
  const PlayerDayWorld w = world.BuildPlayerDayWorld();
  world.SetWorldDate(QDate(2015, 3, 31));
  // 30 years: 360 months; aging 10 adds 115 to every threshold.
  const struct {
    int position;
    // An onset of 1000 keeps a step out: 0.6 x 1000 + 115 = 715 is above both 360 and 324. A
    // skater's peak counts in full, so 244 + 115 = 359 is due by a single month. A physical onset
    // of 0 gives 115 and would be due for a skater, which is why the goalie case uses it.
    quint16 skill, physical, peak;
    int team;
    QVector<PlayerStep> steps;
  } cases[] = {
      // Equal peaks: the goalie's counts 0.6 x 300 = 180 and reaches 295 < 360; the skater's 415 does not.
      {kPositionGoalie, 1000, 1000, 300, w.human->id, {PlayerStep::MentalDecline}},
      {kPositionCentre, 1000, 1000, 300, w.human->id, {}},
      {kPositionCentre, 1000, 1000, 244, w.human->id, {PlayerStep::MentalDecline}},
      // 0.6 x 400 + 115 = 355 < 360; physical: 0.9 x 360 = 324 > 0.6 x 340 + 115 = 319.
      {kPositionCentre, 400, 340, 1000, w.human->id, {PlayerStep::SkillDecline, PlayerStep::PhysicalDecline}},
      {kPositionGoalie, 1000, 0, 1000, w.human->id, {}},  // goalies have no physical step
      // Outside the report the decline still runs.
      {kPositionCentre, 400, 1000, 1000, w.computer->id, {PlayerStep::SkillDecline}},
  };
  for (const auto& c : cases) {
    CPlayer* player = world.AddDayPlayer(c.team, c.position, 30);
    player->skillDeclineOnset = c.skill;
    player->physicalDeclineOnset = c.physical;
    player->mentalDeclineOnset = c.peak;
    DayState day = DayOf(world, w, QDate(2015, 3, 31));
    StepSpy spy;
    AddDevelopmentReportLines(day, *player);
    // The comparison covers order as well as content, so the skill step has to run before the
    // physical one.
    EXPECT_EQ(spy.Of(player), c.steps) << c.position << " " << c.skill << " " << c.physical << " " << c.peak;
  }
}

// Aging 10 and a skill onset of 300: due from 25 (300 > 0.6 x 300 + 115 = 295), not at 24
// (288); aging 20 waits until 35 (420 > 410).
TEST(DevelopmentReport, TheSkillStepIsDueOnceTwelveTimesTheAgePassesTheOnset) {
  FixtureWorld world;
  const PlayerDayWorld w = world.BuildPlayerDayWorld();
  world.SetWorldDate(QDate(2015, 3, 31));
  const struct {
    int age;
    quint16 aging;
    bool due;
  } cases[] = {{24, 10, false}, {25, 10, true}, {34, 20, false}, {35, 20, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << " aging " << c.aging);
    CPlayer* player = world.AddDayPlayer(w.computer->id, kPositionCentre, c.age);
    player->aging = c.aging;
    player->skillDeclineOnset = 300;
    // With these onsets the other two steps stay out at the ages used here: their lowest threshold
    // is 0.6 x 1000 + 115 = 715, against at most 35 x 12 = 420 months.
    player->physicalDeclineOnset = player->mentalDeclineOnset = 1000;
    DayState day = DayOf(world, w, QDate(2015, 3, 31));
    StepSpy spy;
    AddDevelopmentReportLines(day, *player);
    // At 34 with aging 20 the step just misses: 34 x 12 = 408 against 0.6 x 300 + 230 = 410.
    EXPECT_EQ(spy.Of(player), c.due ? QVector<PlayerStep>{PlayerStep::SkillDecline} : QVector<PlayerStep>{});
    EXPECT_EQ(player->offensiveDeclineProgress < 0.0, c.due);  // the counter moves only when due
  }
}

}  // namespace
