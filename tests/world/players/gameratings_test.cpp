/*
 * Checks how lasting ratings become the separate copy used during a game, and how energy,
 * condition and injuries change around it. PrepareForGame fills gameRatings from the player's
 * ratings, the league's levels and the side. InitGameEnergy and RestoreShiftEnergy read the
 * stamina in that copy, while the fatigue and lowering methods take points from it. Condition and
 * injuries have their own after-game or daily steps. Many tests run a table of cases, each on a
 * new player, and write straight into the fields a method reads instead of preparing a game first.
 */
#include "world/players/gameratings.h"

#include <gtest/gtest.h>

#include <limits>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"

namespace {
// Sets the league's average levels on the 1..20 scale (stored as 50 times the level).
void SetLevels(CLeague* league, int offense, int defense, int physical) {
  // The arguments come in another order than the storage: physical is group 1, offence group 2,
  // defence group 3. A group has four entries and the level goes into its second, so an offence
  // level of 10 puts 500 at index 9.
  league->ratingLevels[4 * 1 + 1] = static_cast<quint16>(50 * physical);
  league->ratingLevels[4 * 2 + 1] = static_cast<quint16>(50 * offense);
  league->ratingLevels[4 * 3 + 1] = static_cast<quint16>(50 * defense);
}

// Writes the game copy directly, so a later deduction can be measured without the raises of
// PrepareForGame.
void FillGameRatings(CPlayer& p, quint16 value) {
  for (quint16& r : p.gameRatings) r = value;
}
}  // namespace

TEST(GameRatings, PrepareForGameRaisesWeakLeaguesAndCutsFighting) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Weak League"));
  // A raise is 13 less the level, and none from 13 up: 13 - 10 = 3 for offence, 13 - 12 = 1 for
  // defence, nothing for physical at 14.
  SetLevels(league, 10, 12, 14);  // o = 3, d = 1, p = 0
  league->fightsPerGame = 0.02;
  CPlayer p;
  SetAllRatings(p, 12, true);
  p.passShootTendency = 7;
  // Leftovers as from an earlier game, which the call has to clear: the time goes to -1 and
  // outOfGame to false.
  p.misconductTimeLeft = 600;
  p.outOfGame = true;
  p.PrepareForGame(nullptr, league, false);

  EXPECT_EQ(p.gameEnergy, 100);
  EXPECT_EQ(p.shiftEnergy, 100);
  EXPECT_DOUBLE_EQ(p.gameScore, 50.0);
  EXPECT_EQ(p.gameSide, 0);
  EXPECT_EQ(p.penaltyTimeLeft, -1);
  EXPECT_EQ(p.misconductTimeLeft, -1);
  EXPECT_FALSE(p.outOfGame);

  // Points into the player's own array, so it also shows the values of the second call below.
  const quint16* g = p.gameRatings;
  EXPECT_EQ(g[kGameScreening], 15);
  EXPECT_EQ(g[kGameOffensiveRead], 15);
  EXPECT_EQ(g[kGameShootingRange], 12);  // no raise
  EXPECT_EQ(g[kGameChecking], 13);
  EXPECT_EQ(g[kGameDefensiveRead], 13);
  EXPECT_EQ(g[kGameFaceoffs], 12);  // no raise
  EXPECT_EQ(g[kGameStamina], 12);
  EXPECT_EQ(g[kGameFighting], 7);  // round(4.5) = 5 points off
  EXPECT_EQ(g[kGameGoaliePositioning], 12);
  EXPECT_EQ(g[kGameReflexes], 12);
  EXPECT_EQ(g[kGameBravery], 12);
  EXPECT_EQ(g[kGameMentalToughness], 12);
  EXPECT_EQ(g[kGamePassShootTendency], 7);

  // The cut of 5 would take a fighting of 4 below zero; the result stops at 1.
  p.fighting = 4;
  p.stamina = 10;
  // Physical, at 11, is the one group still raised: by 2, which brings the stamina of 10 to 12.
  SetLevels(league, 13, 20, 11);  // level 13 or more: no raise
  // The copy is filled again from the lasting ratings, so raises do not pile up: screening goes
  // from 15 back to 12.
  p.PrepareForGame(nullptr, league, true);
  EXPECT_EQ(g[kGameFighting], 1);
  EXPECT_EQ(g[kGameStamina], 12);
  EXPECT_EQ(g[kGameScreening], 12);
  EXPECT_EQ(g[kGameChecking], 12);
  EXPECT_EQ(g[kGameBravery], 13);  // home side
  // The home side adds 1. Hitting takes no part in the physical raise of 2, or it would read 15.
  EXPECT_EQ(g[kGameHitting], 13);
  EXPECT_EQ(p.gameSide, 1);
}

TEST(GameRatings, FightingCutByFightsPerGame) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // Levels of 13 give no raises, which leaves the fighting cut as the one thing measured.
  SetLevels(league, 13, 13, 13);
  struct Case {
    double fights;
    int expected;  // game fighting of a player with fighting 12
  };
  // The points taken, 8, 6, 5, 3 and 2, fit 7.5 less 1.5 for each hundredth of a fight, with
  // halves rounded up: 0.02 gives 4.5, so 5. Above 0.04 the cut ends at once: 0.041 leaves the
  // full 12, although the same line would still give 1.
  for (const Case& c :
       {Case{0.0, 4}, Case{0.01, 6}, Case{0.02, 7}, Case{0.03, 9}, Case{0.04, 10}, Case{0.041, 12}, Case{0.4, 12}}) {
    league->fightsPerGame = c.fights;
    CPlayer p;
    p.fighting = 12;
    p.PrepareForGame(nullptr, league, false);
    EXPECT_EQ(p.gameRatings[kGameFighting], c.expected) << c.fights;
  }
}

TEST(GameRatings, GameAndShiftEnergy) {
  struct Case {
    qint32 position;
    quint16 condition;
    quint16 stamina;  // the game copy
    int shift;
    int game;
  };
  // Game energy is in seconds, scaled by condition as a percentage: the goalie at 50 gets 28 x 60
  // x 0.5 = 840. Condition does not touch the shift energy: a stamina of 15 gives 74 to the centre
  // at 100 and to the right wing at 70.
  for (const Case& c : {
           Case{kPositionCentre, 100, 15, 74, 1140},  // 19:00 and a 74-second shift
           Case{kPositionGoalie, 50, 20, 79, 840},
           Case{kPositionLeftDefence, 100, 10, 73, 1080},
           Case{kPositionRightWing, 70, 15, 74, 798},  // 0.7 x 19 x 60 exactly, not 797
           Case{kPositionLeftWing, 100, 12, 72, 960},
       }) {
    CPlayer p;
    p.position = c.position;
    p.condition = c.condition;
    // InitGameEnergy reads the game copy of stamina, so that copy has to be filled before the
    // call.
    p.gameRatings[kGameStamina] = c.stamina;
    p.InitGameEnergy();
    EXPECT_EQ(p.shiftEnergy, c.shift) << c.position << " " << c.condition;
    EXPECT_EQ(p.gameEnergy, c.game) << c.position << " " << c.condition;
  }
}

TEST(GameRatings, RestoreShiftEnergyUpToItsCap) {
  CPlayer p;
  p.position = kPositionCentre;
  p.gameRatings[kGameStamina] = 15;  // cap 74
  p.gameEnergy = 500;
  p.shiftEnergy = 20;
  p.RestoreShiftEnergy(10, false);
  EXPECT_EQ(p.shiftEnergy, 30);
  // 30 + 60 would be 90; the cap holds it at 74.
  p.RestoreShiftEnergy(60, false);
  EXPECT_EQ(p.shiftEnergy, 74);
  p.shiftEnergy = -40;
  // With the flag set the amount does not matter: adding 0 still goes from -40 straight to the
  // cap.
  p.RestoreShiftEnergy(0, true);
  EXPECT_EQ(p.shiftEnergy, 74);

  p.gameEnergy = 0;  // spent: the cap drops by 30
  // A full restore can also lower the value: 74 comes down to the reduced cap, 74 - 30 = 44.
  p.RestoreShiftEnergy(0, true);
  EXPECT_EQ(p.shiftEnergy, 44);
  p.RestoreShiftEnergy(5, false);
  EXPECT_EQ(p.shiftEnergy, 44);

  p.position = kPositionRightDefence;  // cap 79
  // One unit of game energy is enough for the full cap: 44 + 10 = 54, where a reduced cap of 79 -
  // 30 = 49 would have stopped it.
  p.gameEnergy = 1;
  p.RestoreShiftEnergy(10, false);
  EXPECT_EQ(p.shiftEnergy, 54);
}

TEST(GameRatings, FatiguePenaltyBands) {
  struct Case {
    qint32 shift;
    quint16 gameEnergy;
    // Defence pays one point more than offence while game energy is left. At 0 game energy a
    // further 1, 4 and 3 points come off: at shift 10, the losses 2, 3, 2 become 3, 7, 5.
    int offence, defence, physical;  // points taken
  };
  // The loss does not rise steadily with shift energy, so the cases sit on the edges of the bands:
  // 31 and 60 cost 3 offence points, 61 and 89 none, 90 costs 4 and 91 none again. The smallest
  // qint32 is included because it has no positive counterpart: code that negated it would
  // overflow.
  for (const Case& c : {
           Case{10, 600, 2, 3, 2},
           Case{75, 600, 0, 1, 0},
           Case{0, 600, 1, 2, 1},
           Case{-29, 600, 1, 2, 1},
           Case{-30, 600, 2, 3, 2},
           Case{30, 600, 2, 3, 2},
           Case{31, 600, 3, 4, 3},
           Case{60, 600, 3, 4, 3},
           Case{61, 600, 0, 1, 0},
           Case{89, 600, 0, 1, 0},
           Case{90, 600, 4, 5, 4},
           Case{91, 600, 0, 1, 0},
           Case{-89, 600, 3, 4, 3},
           Case{-90, 600, 0, 1, 0},
           Case{-91, 600, 0, 1, 0},
           Case{100000, 600, 0, 1, 0},
           Case{std::numeric_limits<qint32>::min(), 600, 0, 1, 0},
           Case{10, 0, 3, 7, 5},
           Case{75, 0, 1, 5, 3},
       }) {
    CPlayer p;
    FillGameRatings(p, 15);
    p.shiftEnergy = c.shift;
    p.gameEnergy = c.gameEnergy;
    p.ApplyFatiguePenalty();
    const quint16* g = p.gameRatings;
    const std::string at = "shift " + std::to_string(c.shift) + " game " + std::to_string(c.gameEnergy);
    for (GameRating r : {kGameScreening, kGameShootingRange, kGameOffensiveRead}) EXPECT_EQ(g[r], 15 - c.offence) << at;
    for (GameRating r : {kGameChecking, kGameFaceoffs, kGameShotBlocking, kGameDefensiveRead})
      EXPECT_EQ(g[r], 15 - c.defence) << at;
    for (GameRating r : {kGameAcceleration, kGameStrength, kGameTeamplayer}) EXPECT_EQ(g[r], 15 - c.physical) << at;
    // Fatigue leaves these alone. For stamina this matters beyond the rating, since the shift
    // energy cap is worked out from the same copy.
    for (GameRating r : {kGameStamina, kGameFighting, kGameGoaliePositioning, kGameBravery, kGameBigGames})
      EXPECT_EQ(g[r], 15) << at;
  }
}

TEST(GameRatings, LoweringsStopAtOne) {
  CPlayer p;
  // The ratings are unsigned 16-bit values: 2 - 7 stored without a floor would wrap to 65531, a
  // huge rating instead of a poor one.
  FillGameRatings(p, 2);
  p.gameRatings[kGameBravery] = 1;
  p.shiftEnergy = 10;
  p.gameEnergy = 0;
  p.ApplyFatiguePenalty();  // takes 3, 7 and 5
  EXPECT_EQ(p.gameRatings[kGameScreening], 1);
  EXPECT_EQ(p.gameRatings[kGameChecking], 1);
  EXPECT_EQ(p.gameRatings[kGameSpeed], 1);

  FillGameRatings(p, 5);
  p.gameRatings[kGameBravery] = 1;
  // Takes 1 from strength, hitting and screening and leaves determination; LowerComposure below
  // takes determination and fighting and leaves strength. Bravery starts at 1 to show that neither
  // call goes below it.
  p.LowerPhysicalPresence();
  EXPECT_EQ(p.gameRatings[kGameBravery], 1);
  for (GameRating r : {kGameStrength, kGameHitting, kGameScreening}) EXPECT_EQ(p.gameRatings[r], 4);
  EXPECT_EQ(p.gameRatings[kGameDetermination], 5);
  p.LowerComposure();
  EXPECT_EQ(p.gameRatings[kGameBravery], 1);
  EXPECT_EQ(p.gameRatings[kGameDetermination], 4);
  EXPECT_EQ(p.gameRatings[kGameFighting], 4);
  EXPECT_EQ(p.gameRatings[kGameStrength], 4);
}

TEST(GameRatings, ConditionLossByGameEnergyLeft) {
  struct Case {
    quint16 gameEnergy;
    double u;
    int loss;
  };
  // The loss is a draw from 1 to 5 on top of a base that falls by 5 for each minute of game energy
  // left: 20 at 0, 15 up to 60, then 10, 5 and 0. With u = 0.99 at 60 it is 15 + 5 = 20. Above 240
  // nothing is lost.
  for (const Case& c : {
           Case{0, 0.0, 21},
           Case{0, 0.99, 25},
           Case{1, 0.0, 16},
           Case{60, 0.99, 20},
           Case{61, 0.0, 11},
           Case{120, 0.99, 15},
           Case{121, 0.0, 6},
           Case{180, 0.99, 10},
           Case{181, 0.5, 3},
           Case{240, 0.0, 1},
           Case{241, 0.99, 0},
           Case{1500, 0.5, 0},
       }) {
    CPlayer p;
    p.condition = 90;
    p.gameEnergy = c.gameEnergy;
    ForceNextRandUnits({c.u});
    p.ApplyGameConditionLoss();
    EXPECT_EQ(p.condition, 90 - c.loss) << c.gameEnergy << " " << c.u;
  }
  CPlayer p;
  // The loss of 21 would take everything; 1 is left.
  p.condition = 21;
  p.gameEnergy = 0;
  ForceNextRandUnits({0.0});
  p.ApplyGameConditionLoss();
  EXPECT_EQ(p.condition, 1);  // not more than he has
}

TEST(GameRatings, DailyConditionRecovery) {
  struct Case {
    quint16 condition;
    bool injured, playingHurt;
    quint16 expected;
  };
  // A healthy player gains his stamina, here 15, up to 100. One playing hurt gains half of it,
  // rounded down: 70 + 7 = 77, and stops at 80, though a condition already above 80 is not pulled
  // down. An injured player who sits out gains nothing.
  for (const Case& c : {
           Case{99, false, false, 100},
           Case{50, false, false, 65},
           Case{100, false, false, 100},
           Case{79, true, true, 80},
           Case{70, true, true, 77},
           Case{90, true, true, 90},
           Case{60, true, false, 60},
       }) {
    CPlayer p;
    p.stamina = 15;
    p.condition = c.condition;
    // Index 0 is a real injury type, so a healthy player must hold kNoInjury and not 0.
    p.injury = c.injured ? 0 : kNoInjury;
    p.playingHurt = c.playingHurt;
    p.RecoverConditionDaily();
    EXPECT_EQ(p.condition, c.expected) << c.condition << " " << c.injured << c.playingHurt;
  }
}

TEST(GameRatings, InjuryHealsAndRaisesProneness) {
  FixtureWorld world;
  auto addType = [](quint16 maxDays, quint16 bodyPart) {
    auto* type = new CInjuryType();
    // Taken before the append, so the id equals the type's index in the list.
    type->id = g_InjuryTypeList.size();
    type->minDays = 1;
    type->maxDays = maxDays;
    type->bodyPart = bodyPart;
    g_InjuryTypeList.append(type);
    return type->id;
  };

  CPlayer p;
  p.injury = addType(20, CInjuryType::kLeg);
  p.injuryDaysLeft = 20;
  p.playingHurt = true;
  p.injuryReduction = 15;
  // Nineteen days bring 20 down to 1 and leave the proneness alone; the twentieth call heals him
  // and adds the gain.
  for (int day = 1; day < 20; ++day) p.AdvanceInjuryDay();
  EXPECT_EQ(p.injuryDaysLeft, 1);
  EXPECT_NE(p.injury, kNoInjury);
  EXPECT_EQ(p.injuryProneness, 50);
  p.AdvanceInjuryDay();
  EXPECT_EQ(p.injury, kNoInjury);
  EXPECT_FALSE(p.playingHurt);
  EXPECT_EQ(p.injuryReduction, 0);
  EXPECT_EQ(p.injuryProneness, 53);
  EXPECT_EQ(p.injuryProneness2, 53);  // the leg
  EXPECT_EQ(p.injuryProneness3, 50);
  EXPECT_EQ(p.injuryProneness4, 50);
  p.AdvanceInjuryDay();  // healthy: nothing
  EXPECT_EQ(p.injuryProneness, 53);

  // Gains by the type's length, and the counter of each body area.
  struct Case {
    quint16 days, bodyPart;
    int gain;
    // A pointer to member, so that a case can name the counter it expects to rise.
    quint16 CPlayer::*area;  // null: no area counter
  };
  for (const Case& c : {
           Case{6, CInjuryType::kArm, 0, &CPlayer::injuryProneness4},
           Case{7, CInjuryType::kArm, 2, &CPlayer::injuryProneness4},
           Case{29, CInjuryType::kTorso, 3, &CPlayer::injuryProneness3},
           Case{30, CInjuryType::kTorso, 4, &CPlayer::injuryProneness3},
           Case{60, CInjuryType::kLeg, 5, &CPlayer::injuryProneness2},
           Case{90, CInjuryType::kLeg, 8, &CPlayer::injuryProneness2},
           Case{120, CInjuryType::kHead, 10, nullptr},
           Case{365, CInjuryType::kUndisclosed, 10, nullptr},
       }) {
    CPlayer q;
    q.injury = addType(c.days, c.bodyPart);
    // With one day left he heals on the first call and still gets the full gain, which therefore
    // follows the type's maxDays and not the days he sat out.
    q.injuryDaysLeft = 1;
    q.AdvanceInjuryDay();
    EXPECT_EQ(q.injuryProneness, 50 + c.gain) << c.days;
    // Reading the four counters shows a gain that lands in the wrong one. For the head and
    // undisclosed cases area is null, so each must stay at 50.
    for (quint16 CPlayer::*counter : {&CPlayer::injuryProneness2, &CPlayer::injuryProneness3,
                                      &CPlayer::injuryProneness4, &CPlayer::injuryProneness5})
      EXPECT_EQ(q.*counter, counter == c.area ? 50 + c.gain : 50) << c.days;
  }

  CPlayer capped;
  capped.injury = addType(200, CInjuryType::kArm);
  capped.injuryDaysLeft = 1;
  // The gain would carry 195 past 200, the upper limit; the arm counter already stands on it.
  capped.injuryProneness = 195;
  capped.injuryProneness4 = 200;
  capped.AdvanceInjuryDay();
  EXPECT_EQ(capped.injuryProneness, 200);
  EXPECT_EQ(capped.injuryProneness4, 200);

  // An index that names no injury type: nothing changes.
  CPlayer unknown;
  // With no type to look up there is no length to work from, so he is neither healed nor moved on
  // by a day.
  unknown.injury = 999;
  unknown.injuryDaysLeft = 1;
  unknown.AdvanceInjuryDay();
  EXPECT_EQ(unknown.injury, 999);
  EXPECT_EQ(unknown.injuryDaysLeft, 1);
}
