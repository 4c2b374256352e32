/*
 * Checks how a goalie's condition recovers from day to day, how a poor condition lowers his
 * game-day ratings, and which values are derived from ratings for shots, conditioning, hockey
 * sense and skating. The recovery test runs in a fixture world, because the result depends on the
 * season, the league's phase and whether he has a team. The other tests set fields on a bare
 * player. Random draws are forced just before the call that uses them.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/teams/team.h"

TEST(GoalieCondition, DailyRecoveryBySeasonAndPhase) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  CPlayer* goalie = world.AddPlayer(team->id);
  goalie->position = kPositionGoalie;
  goalie->goalieStamina = 13;
  goalie->injuryProneness = 50;
  goalie->bigGames = 6;

  struct Case {
    int season;
    quint16 phase;
    quint16 condition;
    quint16 expected;
  };
  // Stamina 13 brings 13 x 2.75 = 35.75 in 2014, 13 x 4 = 52 in 1965 and 13 x 5 = 65 in 1963, less
  // 5 each time. So 10 becomes 10 - 5 + 52 = 57 in 1964, and 6 big games turn 91 into 97 in the
  // playoffs. The cap shows at 60 - 5 + 52 = 107, which ends as 100.
  for (const Case& c : {
           Case{2014, kPhaseRegularSeason, 60, 91},  // 60 - 5 + qRound(35.75)
           Case{1971, kPhaseRegularSeason, 20, 51},
           Case{1965, kPhaseRegularSeason, 60, 100},  // + 52
           Case{1964, kPhaseRegularSeason, 10, 57},
           Case{1963, kPhaseRegularSeason, 10, 70},  // + 65
           Case{2014, kPhasePlayoffs, 60, 97},       // + big games
           Case{2014, kPhaseRegularSeason, 100, 100},
       }) {
    world.Sim().Season = c.season;
    league->seasonPhase = c.phase;
    // The call overwrites the condition, so each case has to set it anew.
    goalie->goalieCondition = c.condition;
    goalie->RecoverGoalieConditionDaily();
    EXPECT_EQ(goalie->goalieCondition, c.expected) << c.season << " " << c.phase << " " << c.condition;
  }

  // The proneness may take him below 0: he stops at 0.
  world.Sim().Season = 2014;
  league->seasonPhase = kPhaseRegularSeason;
  goalie->goalieStamina = 1;
  goalie->injuryProneness = 200;
  goalie->goalieCondition = 10;
  goalie->RecoverGoalieConditionDaily();
  EXPECT_EQ(goalie->goalieCondition, 0);

  // Without a team he is rested at once.
  CPlayer* freeAgent = world.AddPlayer(-1);
  freeAgent->goalieCondition = 20;
  freeAgent->RecoverGoalieConditionDaily();
  EXPECT_EQ(freeAgent->goalieCondition, 100);
}

TEST(GoalieCondition, GameDayFormLowersGoalieAndMentalCopies) {
  auto prepare = [](CPlayer& p, quint16 condition) {
    for (quint16& r : p.gameRatings) r = 10;
    // One copy starts at 1 to show the floor, while the copies at 10 show a drop of one point as
    // 9.
    p.gameRatings[kGameGlove] = 1;
    p.goalieCondition = condition;
  };
  // The form strikes when 1 + 100u exceeds the condition.
  {
    CPlayer p;
    prepare(p, 90);
    // 1 + 50 = 51 does not exceed 90; the draw of 0.9 in the next block gives 91 and does.
    ForceNextRandUnits({0.5});
    p.ApplyGoalieGameDayForm();
    EXPECT_EQ(p.gameRatings[kGameReflexes], 10);
  }
  {
    CPlayer p;
    prepare(p, 90);
    ForceNextRandUnits({0.9});
    p.ApplyGoalieGameDayForm();
    for (GameRating r : {kGameGoaliePositioning, kGameGoaliePassing, kGamePokecheck, kGameBlocker, kGameRebound,
                         kGameRecovery, kGameGoaliePuckhandling, kGameLowShots, kGameGoalieSkating, kGameReflexes,
                         kGameAggression, kGameDetermination, kGameTeamplayer, kGameLeadership, kGameProfessionalism,
                         kGameBravery, kGameTemperament, kGameGoalieStamina, kGameMentalToughness})
      EXPECT_EQ(p.gameRatings[r], 9) << r;
    EXPECT_EQ(p.gameRatings[kGameGlove], 1);  // a copy at 1 stays
    // These copies keep their 10 although the form has struck.
    for (GameRating r : {kGameScreening, kGameDefensiveRead, kGameStamina, kGameBigGames, kGameConsistency})
      EXPECT_EQ(p.gameRatings[r], 10) << r;
  }
  {
    CPlayer p;
    prepare(p, 99);  // strikes only for a draw above 0.98
    ForceNextRandUnits({0.981});
    p.ApplyGoalieGameDayForm();
    EXPECT_EQ(p.gameRatings[kGameReflexes], 9);
  }
  {
    CPlayer p;
    prepare(p, 100);  // never, even on the highest draw
    ForceNextRandUnits({1.0});
    p.ApplyGoalieGameDayForm();
    EXPECT_EQ(p.gameRatings[kGameReflexes], 10);
  }
}

TEST(GoalieCondition, ShotValues) {
  CPlayer g;
  g.gameRatings[kGameGoaliePositioning] = 12;
  g.gameRatings[kGameReflexes] = 15;
  g.gameRatings[kGameBlocker] = 9;
  g.gameRatings[kGameLowShots] = 6;
  g.gameRatings[kGameGlove] = 18;
  // The first argument picks the rating averaged with positioning and reflexes: (12 + 15 + 9) / 3
  // = 12 with the blocker, (12 + 15 + 6) / 3 = 11 with low shots, (12 + 15 + 18) / 3 = 15 with the
  // glove.
  EXPECT_DOUBLE_EQ(g.GetGoalieSaveValue(0, false), 12.0);
  EXPECT_DOUBLE_EQ(g.GetGoalieSaveValue(1, false), 11.0);
  EXPECT_DOUBLE_EQ(g.GetGoalieSaveValue(2, false), 15.0);
  EXPECT_DOUBLE_EQ(g.GetGoalieSaveValue(7, true), 12.0);

  CPlayer s;
  s.gameRatings[kGameShootingAccuracy] = 14;
  s.gameRatings[kGameGettingOpen] = 16;
  s.passShootTendency = 5;
  EXPECT_DOUBLE_EQ(s.GetShotChoiceValue(false), 14.0);
  EXPECT_DOUBLE_EQ(s.GetShotChoiceValue(true), 24.0);  // 15 x 10 x 16 / 100
  // 20 - 25 is negative, so the value is held at 0.
  s.passShootTendency = 25;
  EXPECT_DOUBLE_EQ(s.GetShotChoiceValue(true), 0.0);
}

TEST(GoalieCondition, ConditioningAndHockeySense) {
  CPlayer p;
  p.stamina = 15;
  struct Case {
    quint16 proneness, expected;
  };
  // Here c is 20 less a tenth of the proneness, but at least 1, and the result is its truncated
  // average with stamina: (15 + 20) / 2 gives 17. At proneness 200 a c of 0 would give 7 instead
  // of 8.
  for (const Case& c : {Case{50, 15}, Case{0, 17}, Case{190, 8}, Case{200, 8}}) {
    p.injuryProneness = c.proneness;
    EXPECT_EQ(p.GetConditioningValue(), c.expected) << c.proneness;  // c = 15, 20, 1, 1 (not 0)
  }

  p.defensiveRead = 14;
  p.positioning = 11;
  p.offensiveRead = 5;
  p.gettingOpen = 16;
  p.positionRatings = QVector<quint16>(kPositionRatingValues, 0);
  // Each position takes two places in the list, hence the factor 2. The highest rating decides
  // which pair of skills is averaged, so the steps below must each write a higher one: 18, 19,
  // then 20.
  p.positionRatings[2 * kPositionRightDefence] = 18;
  EXPECT_EQ(p.GetHockeySenseValue(), 12);
  p.positionRatings[2 * kPositionCentre] = 19;
  EXPECT_EQ(p.GetHockeySenseValue(), 10);  // (5 + 16) / 2
  p.positionRatings[2 * kPositionGoalie] = 20;
  EXPECT_EQ(p.GetHockeySenseValue(), 12);  // (14 + 11) / 2

  p.acceleration = 10;
  p.balance = 11;
  p.speed = 13;
  EXPECT_EQ(p.GetSkatingValue(), 11);  // 34 / 3, truncated
}
