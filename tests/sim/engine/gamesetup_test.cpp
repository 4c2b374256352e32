/*
 * Runs the match set-up on a fixture world and checks what it leaves on the simulation, the game
 * and the players. SetupWorld makes the early dice predictable, so a test can script the first
 * draws by position and leave the later ones to the seed. Form rolls and line experience are also
 * called directly on g_CSim, and there the script must come out fully used. The random source, the
 * simulation object and the trace buffer are global, so seeding and scripting come after the world
 * is built and just before the call under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textgamestate.h"

namespace {
// Returns a new list in the order goalies, defencemen, forwards. The order matters little to the
// loops that set ratings, but the all-star test stores this list as a team's roster.
QList<CPlayer*> Everyone(const EngineGame::Club& c) { return c.goalies + c.defencemen + c.forwards; }

// The engine game with team slots, every player steady (his consistency beats every form
// roll) and both captains above every leadership roll: then the set-up draws two goalie rolls,
// one form roll per player and one leadership roll per side before the line rolls.
struct SetupWorld {
  // The declaration order is the initialisation order: g and sim are both taken from world, so
  // world has to stay first.
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  SetupWorld() {
    GiveEngineClubsTeamLines(g);
    for (int side : {kAwaySide, kHomeSide}) {
      // A form roll is a d20, so 21 lies above its highest result. In pre-season the consistency
      // is divided by 3 before the comparison (see FormRolls), so there 21 counts as 7 and a
      // player can still have an off day.
      for (CPlayer* p : Everyone(g.ClubOf(side))) p->consistency = 21;
      // forwards[1] is the captain on both sides. A leadership roll has to exceed his rating to
      // beat him, and a d20 cannot exceed 20, so the alternates' roll is not reached.
      g.ClubOf(side).forwards[1]->leadership = 20;
    }
  }
};

// The -1 keeps a skater without a game line apart from one whose line shows no shifts. A bench
// player expected at 0 therefore also proves that the set-up gave him a line.
int Shifts(const CPlayer* p) { return p->currentSkaterGameLine ? p->currentSkaterGameLine->shifts : -1; }
}  // namespace

// The simulation is dirtied first with values that differ from the expected ones, so a field the
// set-up forgets to reset shows up as a failure instead of passing by luck.
TEST(GameSetup, RegularSeasonGameStartsFromAFreshMatchStateWithBothUnitsOnTheIce) {
  SetupWorld w;
  CSim& sim = w.sim;
  EngineGame& g = w.g;
  // Leftovers of a previous game.
  sim.Strength = kHomeFiveOnThree;
  sim.Period = 2;
  sim.restartKind = 11;
  sim.homeNetEmpty = 1;
  sim.penaltyList[kAwaySide].append(PenaltyEntry{1, 3, 0, 0, -1});
  sim.misconductPlayers << g.away.forwards[3];
  sim.OnIcePlayers[kHomeSide][kSlotExtra] = g.home.forwards[6];
  sim.currentSpecialUnit[kAwaySide] = 9;
  sim.savedGameRatings << QList<qint32>{1, 2};
  // A centre thrown out of the last draw, that draw's winner and the puck where the game ended.
  sim.homeTakerBarred = sim.awayTakerBarred = 1;
  sim.faceoffWonByHome = 1;
  sim.PuckZone = 23;
  // The rule is in minutes and the clock in seconds: 15 * 60 gives the 900 expected below for both
  // PeriodLength and Clock.
  g.rules->periodLength = 15;
  // The two overtime rules get different numbers, so reading the playoff rule for this regular
  // season game would give 3 instead of 4.
  g.rules->overtimeSkaters = 4;
  g.rules->overtimeSkatersPlayoffs = 3;
  g.game->league = -1;
  RandSeedValue(11);
  // The goalie rolls are the first two draws of the set-up, home side first. A draw u becomes a
  // percentile roll of u * 100, cut to a whole number, plus 1, so 0.0 is roll 1 and both first
  // goalies start. The draws after these two are not scripted.
  ScopedRandScript goalieRolls({0.0, 0.0});

  ASSERT_TRUE(sim.SetupGame());

  // The list order is checked too, because savedGameRatings is compared with dressedPlayers index
  // by index further down.
  EXPECT_EQ(g.game->dressedPlayers, g_PlayerList);  // 40, home club first as created
  EXPECT_EQ(g.game->league, g.league->id);
  EXPECT_EQ(sim.overtimeSkaters, 4);
  EXPECT_EQ(sim.restartKind, 1);
  EXPECT_EQ(sim.PeriodLength, 900);
  EXPECT_EQ(sim.Clock, 900);
  EXPECT_EQ(sim.Period, 0);
  EXPECT_EQ(sim.Strength, kFiveOnFive);
  EXPECT_EQ(sim.homeNetEmpty, 0);
  EXPECT_EQ(sim.homeTakerBarred + sim.awayTakerBarred + sim.faceoffWonByHome, 0);
  EXPECT_EQ(sim.PuckZone, 11);
  EXPECT_TRUE(sim.penaltyList[kAwaySide].isEmpty());
  EXPECT_TRUE(sim.misconductPlayers.isEmpty());
  EXPECT_EQ(sim.HomeTeam, g.home.team);
  EXPECT_EQ(sim.AwayTeam, g.away.team);

  for (int side : {kAwaySide, kHomeSide}) {
    SCOPED_TRACE(side);
    const EngineGame::Club& c = g.ClubOf(side);
    // The expected skaters in slot order. The closing null stands for the extra attacker's slot,
    // where the home side still had forwards[6] from the previous game.
    const CPlayer* onIce[kOnIceSlots] = {c.forwards[0],   c.forwards[1],   c.forwards[2],
                                         c.defencemen[0], c.defencemen[1], nullptr};
    for (int slot = 0; slot < kOnIceSlots; ++slot) EXPECT_EQ(sim.OnIcePlayers[side][slot], onIce[slot]) << slot;
    EXPECT_EQ(sim.currentOffLine[side], 0);
    EXPECT_EQ(sim.currentDefPair[side], kFirstPairUnit);
    EXPECT_EQ(sim.currentSpecialUnit[side], -1);
    for (const CPlayer* p : c.defencemen + c.forwards) {
      // Membership is tested by pointer. The null entry of onIce cannot match, since p comes from
      // the club lists. Being put on the ice for the opening draw already counts as a shift, hence
      // 1 for the starters.
      const bool starter = std::find(onIce, onIce + kOnIceSlots, p) != onIce + kOnIceSlots;
      EXPECT_EQ(Shifts(p), starter ? 1 : 0) << p->id;
      EXPECT_EQ(p->gameSide, side);
    }

    // Goalies: the starter's game counts, the backup's does not and he scores nothing.
    CPlayer* starter = side == kHomeSide ? sim.homeGoalie : sim.awayGoalie;
    CPlayer* backup = side == kHomeSide ? sim.homeBackupGoalie : sim.awayBackupGoalie;
    EXPECT_EQ(starter, c.goalies[0]);
    EXPECT_EQ(backup, c.goalies[1]);
    // The lines are dereferenced right after this, so a missing one has to end the test here. The
    // backup gets a line as well, only with no game started on it.
    ASSERT_TRUE(starter->currentGoalieGameLine && backup->currentGoalieGameLine);
    EXPECT_EQ(starter->currentGoalieGameLine->gamesStarted, 1);
    EXPECT_EQ(backup->currentGoalieGameLine->gamesStarted, 0);
    EXPECT_DOUBLE_EQ(starter->gameScore, 50.0);
    EXPECT_DOUBLE_EQ(backup->gameScore, 0.0);
    EXPECT_EQ(starter->gameEnergy, 100);  // goalies keep the energies of the preparation

    // Lines from the team slots; the empty fourth pair stays empty.
    const QList<CPlayer*>& f = c.forwards;
    const QList<CPlayer*>& d = c.defencemen;
    // Units of four, two forwards followed by a defence pair. The defence pairs come in club order
    // but the forwards do not: the second unit takes f[9] and f[10], the third f[8] and f[11].
    const CPlayer* kill[kPenaltyKillLineSlots] = {f[6], f[7], d[0], d[1],  f[9], f[10],
                                                  d[2], d[3], f[8], f[11], d[4], d[5]};
    for (int i = 0; i < kPenaltyKillLineSlots; ++i) EXPECT_EQ(sim.PenaltyKillLines[side][i], kill[i]) << i;
    // Forwards lie three to a line and defencemen two to a pair, so index 11 is the last place of
    // the fourth line, index 5 closes the third pair and index 6 opens the empty fourth.
    EXPECT_EQ(sim.ForwardLines[side][11], f[11]);
    EXPECT_EQ(sim.DefenceLines[side][5], d[5]);
    EXPECT_EQ(sim.DefenceLines[side][6], nullptr);
    EXPECT_EQ(sim.ExtraAttackers[side][1], f[1]);
    EXPECT_EQ(sim.ShootoutShooters[side], (QList<CPlayer*>{f[1], f[4], f[0], f[7], f[2]}));
  }

  // The leftover entry of two numbers must be gone, otherwise there would be 41. An entry holds
  // the player's id followed by his 32 game ratings, which makes 33. The ratings are compared with
  // the players' values after the set-up, so the copy has to be taken once the ratings are final.
  ASSERT_EQ(sim.savedGameRatings.size(), 40);
  for (int i = 0; i < 40; ++i) {
    const CPlayer* p = g.game->dressedPlayers.at(i);
    const QList<qint32>& entry = sim.savedGameRatings.at(i);
    ASSERT_EQ(entry.size(), 33);
    EXPECT_EQ(entry.at(0), p->id);
    for (int r = 0; r < 32; ++r) EXPECT_EQ(entry.at(1 + r), p->gameRatings[r]) << p->id << " rating " << r;
  }
}

// The text templates read the match of the object that set up the game, and no longer once it
// is gone; another simulation object going leaves it in place.
TEST(GameSetup, TheTextTemplatesReadTheSetUpMatchUntilItsObjectGoes) {
  SetupWorld w;
  ASSERT_TRUE(w.sim.SetupGame());
  // The pointer is converted to the base type once and compared as such, because the address of a
  // base part need not equal the address of the whole object.
  const CTextGameState* match = &w.sim;
  EXPECT_EQ(g_TextGameState, match);
  { CSim other; }
  EXPECT_EQ(g_TextGameState, match);
  // w.sim refers to the object deleted here, so neither it nor match may be used from this point
  // on. The null expected at the end also shows that constructing a simulation does not register
  // it with the templates; that takes a set-up.
  delete g_CSim;
  g_CSim = new CSim();
  EXPECT_EQ(g_TextGameState, nullptr);
}

TEST(GameSetup, ClubTacticsAreCopiedWithTheSecondSettingShiftedAndTwelveSituationsLeftEmpty) {
  SetupWorld w;
  CTeam& home = *w.g.home.team;
  CTeam& away = *w.g.away.team;
  home.tacticSettings[0] = 2;  // shot targeting
  home.tacticSettings[2] = 4;  // setting 2, kept as 3 + 4
  away.tacticSettings[2] = 9;  // outside 0..4: 5
  home.tacticSettings[3] = 75;
  // ZoneCell takes situation, zone and slot, the same order in which ZoneAssignments is indexed
  // below. Situation 9 is copied and its neighbour 10 is not, so the two cells pin the border
  // between them.
  home.zoneTable[ZoneCell(9, 4, 1)] = 8;
  home.zoneTable[ZoneCell(10, 4, 1)] = 7;
  // Situation 31 is also among those left empty. Giving it and situation 10 a value in the club's
  // table makes the zero check mean something, as a table that was zero from the start would pass
  // anyway.
  away.zoneTable[ZoneCell(31, 23, 5)] = 6;
  RandSeedValue(3);

  ASSERT_TRUE(w.sim.SetupGame());

  EXPECT_EQ(w.sim.ShotTargeting(kHomeSide), 2);
  EXPECT_EQ(w.sim.tacticSetting2[kHomeSide], 7);
  EXPECT_EQ(w.sim.tacticSetting2[kAwaySide], 5);
  EXPECT_EQ(w.sim.PullGoalieSeconds(kHomeSide)[0], 75);
  EXPECT_EQ(w.sim.TacticTemplateId(kHomeSide), -1);
  EXPECT_EQ(w.sim.ForwardLineMinutes(kAwaySide)[0], 22);
  EXPECT_EQ(w.sim.ZoneAssignments(kHomeSide, 9)[4][1], 8);
  for (int situation : {10, 11, 16, 17, 20, 21, 24, 25, 26, 27, 30, 31})
    for (int side : {kAwaySide, kHomeSide}) {
      const auto& rows = w.sim.ZoneAssignments(side, situation);
      // The rows are walked as one flat run of kRinkZones * kOnIceSlots cells, which works because
      // the nested arrays lie next to each other in memory.
      EXPECT_TRUE(std::all_of(&rows[0][0], &rows[0][0] + kRinkZones * kOnIceSlots, [](quint8 z) { return z == 0; }))
          << side << " situation " << situation;
    }
  EXPECT_NE(w.sim.ZoneAssignments(kAwaySide, 0)[10][3], 0);  // a copied situation of the default table
}

// In the cases where the choice is free, the roll names the goalie who is tried first: the first
// one up to 70, the second from 71 to 96. He keeps the start unless the other one's condition is
// higher. With 99 against 100 and roll 51 the first is tried and loses to the second; with 95
// against 95 the one tried stays.
TEST(GameSetup, GoalieChoice) {
  struct Case {
    const char* name;
    int year;
    quint16 type;
    quint16 firstCondition, secondCondition;
    double roll;  // the home side's goalie roll
    bool humanLineup;
    bool noFirstGoalie;
    int starter, backup;  // goalie index, -1 none
  };
  // The draws sit in the middle of a percent step, so rounding cannot tip them over: 0.695 * 100
  // is cut to 69 and gives roll 70, while 0.705 gives 71. The pairs 70/71 and 96/97 bracket the
  // two limits.
  const Case cases[] = {
      {"before 1963 the order holds", 1962, 0, 99, 100, 0.5, false, false, 0, 1},
      {"in the playoffs the order holds", 2014, 3, 99, 100, 0.5, false, false, 0, 1},
      {"the human manager's own lineup holds", 2014, 0, 99, 100, 0.5, true, false, 0, 1},
      {"roll 51: the first is tried, the fresh second starts", 2014, 0, 99, 100, 0.5, false, false, 1, 0},
      {"pre-season is free too", 2014, 1, 99, 100, 0.5, false, false, 1, 0},
      {"roll 70, both at 95: the first tried starts", 2014, 0, 95, 95, 0.695, false, false, 0, 1},
      {"roll 71, both at 95: the second tried starts", 2014, 0, 95, 95, 0.705, false, false, 1, 0},
      {"roll 70, both fresh: the first starts", 2014, 0, 100, 100, 0.695, false, false, 0, 1},
      {"roll 71, both fresh: the second starts", 2014, 0, 100, 100, 0.705, false, false, 1, 0},
      {"roll 96, both fresh: the second starts", 2014, 0, 100, 100, 0.955, false, false, 1, 0},
      {"roll 71, the first fresh: he starts after all", 2014, 0, 100, 90, 0.705, false, false, 0, 1},
      {"roll 97: the order holds", 2014, 0, 99, 100, 0.965, false, false, 0, 1},
      {"neither fresh: the fresher starts", 2014, 0, 90, 95, 0.5, false, false, 1, 0},
      {"no first goalie: the second starts alone", 2014, 0, 100, 100, 0.5, false, true, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupWorld w;
    EngineGame& g = w.g;
    w.world.SetWorldDate(QDate(c.year, 10, 20));
    g.game->type = c.type;
    const QList<CPlayer*>& goalies = g.home.goalies;
    goalies[0]->goalieCondition = c.firstCondition;
    goalies[1]->goalieCondition = c.secondCondition;
    if (c.humanLineup) {
      // The case sets both halves of the condition: the manager of this club becomes the current
      // one, and the club is marked as human controlled.
      g_CurrentManager = static_cast<quint16>(w.world.AddHumanManager(g.home.team->id)->id);
      g.home.team->humanControlled = true;
    }
    if (c.noFirstGoalie) g.home.team->lineupGoalies[0] = kNoPlayerSlot;
    RandSeedValue(5);
    // The home side draws first, so the second number belongs to the away side. Its roll of 1
    // keeps the first away goalie in net, which is checked for each case below.
    ScopedRandScript rolls({c.roll, 0.0});

    ASSERT_TRUE(w.sim.SetupGame());

    // Turns an index of the case table into the expected pointer, with -1 standing for no goalie.
    const auto goalie = [&](int i) { return i < 0 ? nullptr : goalies[i]; };
    EXPECT_EQ(w.sim.homeGoalie, goalie(c.starter));
    EXPECT_EQ(w.sim.homeBackupGoalie, goalie(c.backup));
    EXPECT_FALSE(w.sim.IsOnIce(goalie(c.starter)));  // in his net, apart from the skaters' slots
    EXPECT_EQ(w.sim.awayGoalie, g.away.goalies[0]);
    if (c.noFirstGoalie) {
      // Dressed, but neither starter nor backup: no goalie line of this game.
      EXPECT_TRUE(g.game->HasPlayer(goalies[0]));
      EXPECT_EQ(goalies[0]->currentGoalieGameLine, nullptr);
    }
  }
}

// Two adjustments are checked together. Fighting above the caps is lowered, with a higher cap for
// the kept fighters than for the rest; a rank value of 70 takes one off both caps. Other ratings
// above 20 have their excess tripled: 21 becomes 20 + 3 * 1 = 23, 30 becomes 20 + 3 * 10 = 50, and
// 20 stays as it is.
TEST(GameSetup, FightingIsCappedByTheLeagueRankAndHighRatingsAreStretched) {
  struct Case {
    quint16 rank;  // the league's second ranking value
    // Game fighting after the set-up of home d0, d1, f0 .. f4 (entered 5, 6, 20, 18, 18, 14, 9).
    std::vector<int> fighting;
  };
  const Case cases[] = {
      {0, {5, 6, 16, 16, 11, 10, 9}},  // caps 16 / 10; f0 and f1 are the kept fighters
      {70, {5, 6, 15, 15, 11, 9, 9}},  // caps 15 / 9
      {1400, {1, 1, 1, 1, 1, 1, 1}},   // both caps held at 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    SetupWorld w;
    EngineGame::Club& home = w.g.home;
    w.g.league->rankingValues[1] = c.rank;
    // The common 5 has to be written before the entered values, or it would overwrite them. It
    // also keeps the remaining players from competing for the places of the kept fighters.
    for (int side : {kAwaySide, kHomeSide})
      for (CPlayer* p : Everyone(w.g.ClubOf(side))) p->fighting = 5;
    const std::vector<CPlayer*> order = {home.defencemen[0], home.defencemen[1], home.forwards[0], home.forwards[1],
                                         home.forwards[2],   home.forwards[3],   home.forwards[4]};
    const int entered[] = {5, 6, 20, 18, 18, 14, 9};
    for (size_t i = 0; i < order.size(); ++i) order[i]->fighting = static_cast<quint16>(entered[i]);
    // Both values lie above the limits for skaters: 20 is over the first fighting cap and 25 would
    // be stretched to 35. They must come through unchanged, because goalies are exempt from both
    // steps.
    home.goalies[0]->fighting = 20;
    home.goalies[0]->shootingRange = 25;
    CPlayer* stretched = home.forwards[5];
    stretched->shootingRange = 21;
    stretched->speed = 30;
    stretched->faceoffs = 20;
    RandSeedValue(9);

    ASSERT_TRUE(w.sim.SetupGame());

    std::vector<int> fighting;
    for (const CPlayer* p : order) fighting.push_back(p->gameRatings[kGameFighting]);
    EXPECT_EQ(fighting, c.fighting);
    EXPECT_EQ(home.goalies[0]->gameRatings[kGameFighting], 20);  // goalies keep theirs
    EXPECT_EQ(home.goalies[0]->gameRatings[kGameShootingRange], 25);
    EXPECT_EQ(stretched->gameRatings[kGameShootingRange], 23);
    EXPECT_EQ(stretched->gameRatings[kGameSpeed], 50);
    EXPECT_EQ(stretched->gameRatings[kGameFaceoffs], 20);
    // indexOf gives -1 for a player who was not dressed, so the index is checked before use. The
    // saved speed of 50 shows that the copy is made after the stretching; slot 0 of the entry is
    // the id, hence the 1 +.
    const int index = w.g.game->dressedPlayers.indexOf(stretched);
    ASSERT_GE(index, 0);
    EXPECT_EQ(w.sim.savedGameRatings.at(index).at(1 + kGameSpeed), 50);
  }
}

// A side loses its roll when the first d20 beats the captain and the second beats both alternates.
// The home bench then loses a point of determination, while the away bench is saved by the
// alternate with 20.
TEST(GameSetup, LeadershipAndToughnessRollsLowerTheBenches) {
  SetupWorld w;
  EngineGame& g = w.g;
  // Home: captain 5, alternates 3 and 4, both d20 rolls above them. Away: the captain's 5 is
  // beaten, an alternate's 20 is not.
  for (int side : {kAwaySide, kHomeSide})
    for (CPlayer* p : Everyone(g.ClubOf(side))) p->determination = p->fighting = p->aggression = 10;
  g.home.forwards[1]->leadership = 5;
  g.home.defencemen[0]->leadership = 3;
  g.home.forwards[4]->leadership = 4;
  g.away.forwards[1]->leadership = 5;
  g.away.forwards[4]->leadership = 20;
  std::vector<double> script(2 + 40, 0.5);  // goalie rolls, one form roll per player
  // As d20 rolls these are 6, 5, 11 and 11, home side first. Home: 6 beats the captain's 5, then 5
  // beats the alternates' 3 and 4. Away: 11 beats the captain's 5 but not the alternate's 20.
  for (double u : {0.25, 0.2, 0.5, 0.5}) script.push_back(u);
  script.push_back(0.0);  // toughness d10 roll 1: the home side's lost fighting makes a gap of 1
  RandSeedValue(2);
  RandScriptUnits(script.data(), static_cast<int>(script.size()));

  ASSERT_TRUE(w.sim.SetupGame());
  // A script installed by RandScriptUnits stays in force until it is cleared; leaving it would
  // feed its remains to later draws.
  RandClearScript();

  for (int side : {kAwaySide, kHomeSide})
    for (const CPlayer* p : g.ClubOf(side).defencemen + g.ClubOf(side).forwards) {
      EXPECT_EQ(p->gameRatings[kGameDetermination], side == kHomeSide ? 9 : 10) << p->id;
      EXPECT_EQ(p->gameRatings[kGameStrength], 9) << p->id;  // both benches
    }
}

// The first draw is the d20 against consistency, and a steady player stops there. Otherwise the
// second draw picks the kind of bad day and the following ones its severity. Some kinds settle for
// the mild form after the third draw, while the physical kind can still turn mild on the fourth.
TEST(GameSetup, FormRolls) {
  struct Case {
    const char* name;
    quint16 consistency;
    quint16 type;
    std::vector<double> draws;
    // Change of each group: physical, mental, reads, offence, defence tail, finishing four;
    // then aggression.
    int physical, mental, reads, offence, tail, finish, aggression;
  };
  const Case cases[] = {
      {"steady: roll 9 within consistency 10", 10, 0, {0.4}, 0, 0, 0, 0, 0, 0, 0},
      {"physical", 10, 0, {0.5, 0.0, 0.5, 0.5}, -2, 0, 0, 0, 0, -1, 0},
      {"physical, mild by the second roll", 10, 0, {0.5, 0.2, 0.5, 0.2}, -1, 0, 0, 0, 0, 0, 0},
      {"mental, mild", 10, 0, {0.5, 0.5, 0.4}, 0, -1, 0, 0, 0, 0, 1},
      {"mental", 10, 0, {0.5, 0.5, 0.5, 0.5}, 0, -2, -1, 0, 0, 0, 1},
      {"broad, mild", 10, 0, {0.5, 0.8, 0.4}, 0, -2, -2, 0, 0, 0, 1},
      {"broad", 10, 0, {0.5, 0.8, 0.5, 0.5}, -1, -2, -1, -1, -1, 0, 1},
      {"full, mild", 10, 0, {0.5, 0.9, 0.4}, -1, 0, 0, 0, 0, -1, 0},
      {"full", 10, 0, {0.5, 0.9, 0.5, 0.5}, -1, -1, 0, -1, -1, 0, 1},
      {"regular season: roll 4 within consistency 9", 9, 0, {0.15}, 0, 0, 0, 0, 0, 0, 0},
      {"pre-season: roll 4 above 9 / 3", 9, 1, {0.15, 0.0, 0.5, 0.5}, -2, 0, 0, 0, 0, -1, 0},
  };
  // The groups overlap on purpose and their changes add up. Positioning is in reads and in tail,
  // so the broad case with -1 for both expects 10 - 2 = 8.
  const std::vector<GameRating> physical = {kGameAcceleration, kGameAgility, kGameBalance, kGameFighting,
                                            kGameSpeed,        kGameStamina, kGameStrength};
  // The two stamina ratings belong to different groups: the goalie's is here, the skater's among
  // the physical ones.
  const std::vector<GameRating> mental = {kGameBravery,         kGameDetermination,   kGameLeadership,
                                          kGameMentalToughness, kGameProfessionalism, kGameGoalieStamina,
                                          kGameTeamplayer,      kGameTemperament};
  const std::vector<GameRating> reads = {kGameOffensiveRead, kGameGettingOpen, kGamePositioning, kGameDefensiveRead};
  const std::vector<GameRating> offence = {kGameGettingOpen,  kGameOffensiveRead, kGamePassing,
                                           kGamePuckHandling, kGameScreening,     kGameShootingAccuracy,
                                           kGameShootingRange};
  std::vector<GameRating> tail = {kGameChecking,      kGameDefensiveRead, kGameFaceoffs,    kGameHitting,
                                  kGameStickchecking, kGamePositioning,   kGameShotBlocking};
  // This relies on the goalie ratings from kGameGoaliePositioning to kGameReflexes being numbered
  // without a gap. A rating inserted between them would join the group unnoticed.
  for (int r = kGameGoaliePositioning; r <= kGameReflexes; ++r) tail.push_back(static_cast<GameRating>(r));
  const std::vector<GameRating> finish = {kGameShootingAccuracy, kGamePassing, kGameHitting, kGameShotBlocking};

  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CPlayer* p = g.home.forwards[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.game->type = c.type;
    // The game ratings are written directly since no set-up runs here. The refill undoes the
    // previous case, which lets the cases share one world, and it must come before the
    // consistency, which it would overwrite.
    std::fill(std::begin(p->gameRatings), std::end(p->gameRatings), quint16(10));
    p->gameRatings[kGameConsistency] = c.consistency;
    int expected[kGameRatingCount] = {};
    const auto add = [&expected](const std::vector<GameRating>& group, int k) {
      for (GameRating r : group) expected[r] += k;
    };
    add(physical, c.physical);
    add(mental, c.mental);
    add(reads, c.reads);
    add(offence, c.offence);
    add(tail, c.tail);
    add(finish, c.finish);
    expected[kGameAggression] += c.aggression;
    RandScriptUnits(c.draws.data(), static_cast<int>(c.draws.size()));

    g_CSim->RollGameForm(p);

    // An empty script proves that exactly the listed number of draws was made, so an extra or
    // missing roll fails even if the ratings agree. It has to be read before the script is
    // cleared.
    EXPECT_EQ(RandScriptLeft(), 0);
    RandClearScript();
    for (int r = 0; r < kGameRatingCount; ++r) {
      const int want = r == kGameConsistency ? c.consistency : 10 + expected[r];
      EXPECT_EQ(p->gameRatings[r], want) << "slot " << r;
    }
  }
}

TEST(GameSetup, FormLoweringsStopAtOneAndAggressionAtTwenty) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CPlayer* p = g.home.forwards[0];
  p->gameRatings[kGameConsistency] = 1;
  p->gameRatings[kGameSpeed] = 2;
  p->gameRatings[kGameBalance] = 1;
  p->gameRatings[kGameAggression] = 20;
  p->gameRatings[kGameBravery] = 2;
  {
    // Consistency 1 loses to the first roll of 11. The physical kind then takes 2 off: speed 2
    // would reach 0 and is held at 1, and balance is already there.
    ScopedRandScript physical({0.5, 0.0, 0.5, 0.5});
    g_CSim->RollGameForm(p);
  }
  EXPECT_EQ(p->gameRatings[kGameSpeed], 1);
  EXPECT_EQ(p->gameRatings[kGameBalance], 1);
  {
    // The same player goes through a second bad day, now the mental kind, so bravery 2 stops at 1
    // and the aggression gain stops at 20. The block scope ends the first script before this one
    // starts.
    ScopedRandScript mental({0.5, 0.5, 0.5, 0.5});
    g_CSim->RollGameForm(p);
  }
  EXPECT_EQ(p->gameRatings[kGameAggression], 20);
  EXPECT_EQ(p->gameRatings[kGameBravery], 1);
}

// A player in a line slot gains a point when a percentile roll lies within a chance that depends
// on his current rating. The slots are taken one by one, home before away, so the order of the
// scripted draws is part of what is tested.
TEST(GameSetup, LineSlotsRaiseLowPositionRatingsByTheirChance) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();  // lines as the club lists give them, pair 4 empty
  CPlayer* homeLeft = g.home.forwards[0];  // LW 18: 3 percent
  CPlayer* awayLeft = g.away.forwards[0];  // LW 18
  CPlayer* homeCentre = g.home.forwards[1];
  CPlayer* awayCentre = g.away.forwards[1];
  homeCentre->SetPositionRating(kPositionCentre, 19);  // never rises: no roll
  awayCentre->SetPositionRating(kPositionCentre, 1);   // 20 percent
  // Home left wing: roll 3 is within 3 percent, so 18 becomes 19. Away left wing: roll 4 misses.
  // The home centre draws nothing, so the third number goes to the away centre, whose roll of 20
  // is just within 20 percent and lifts 1 to 2.
  std::vector<double> script = {0.02, 0.03, 0.19};     // rolls 3, 4, 20
  // The other ten forward slots and six defence slots of both sides roll 100.
  script.insert(script.end(), 2 * 10 + 2 * 6, 0.99);
  RandScriptUnits(script.data(), static_cast<int>(script.size()));

  g_CSim->GainLinePositionExperience();

  // The script holds 3 + 32 draws. Nothing left over means that the empty fourth pair and the
  // centre at 19 used none.
  EXPECT_EQ(RandScriptLeft(), 0);
  RandClearScript();
  EXPECT_EQ(homeLeft->GetPositionRating(kPositionLeftWing), 19);
  EXPECT_EQ(awayLeft->GetPositionRating(kPositionLeftWing), 18);
  EXPECT_EQ(homeCentre->GetPositionRating(kPositionCentre), 19);
  EXPECT_EQ(awayCentre->GetPositionRating(kPositionCentre), 2);
  EXPECT_EQ(g.home.defencemen[0]->GetPositionRating(kPositionLeftDefence), 18);
}

TEST(GameSetup, AllStarGameTakesBothTeamsFromTheAllStarList) {
  SetupWorld w;
  EngineGame& g = w.g;
  // All-star indexes 0 and 1 are also the club indexes of home and away: the first all-star
  // team holds the away club's players, the second the home club's.
  CTeam* first = w.world.AddAllStarTeam(QStringLiteral("First Stars"));
  CTeam* second = w.world.AddAllStarTeam(QStringLiteral("Second Stars"));
  first->allStarRoster = Everyone(g.away);
  second->allStarRoster = Everyone(g.home);
  GiveTeamLines(*first, g.away);
  GiveTeamLines(*second, g.home);
  g.away.forwards[5]->dressed = false;  // his club's choice does not count here
  g.game->type = CGame::kAllStarGame;
  // The game stores indexes, and its type decides whether they point into the club list or the
  // all-star list. Crossing the players over makes a lookup in the wrong list visible, as it would
  // yield valid teams with the wrong skaters.
  g.game->homeTeam = static_cast<quint16>(first->id);
  g.game->awayTeam = static_cast<quint16>(second->id);
  w.sim.overtimeSkaters = 3;
  RandSeedValue(4);

  EXPECT_EQ(w.sim.GetGameTeam(true), first);
  ASSERT_TRUE(w.sim.SetupGame());

  EXPECT_EQ(w.sim.HomeTeam, first);
  EXPECT_EQ(w.sim.AwayTeam, second);
  EXPECT_EQ(w.sim.overtimeSkaters, 3);  // all-star games keep the previous value
  EXPECT_EQ(g.game->dressedPlayers.size(), 40);
  // The side comes from the all-star team he plays for, not from his club, which is the away club
  // here.
  EXPECT_EQ(g.away.forwards[5]->gameSide, kHomeSide);
  EXPECT_TRUE(g.game->HasPlayer(g.away.forwards[5]));
  EXPECT_EQ(w.sim.homeGoalie, g.away.goalies[0]);
  EXPECT_EQ(w.sim.awayGoalie, g.home.goalies[0]);
  EXPECT_EQ(w.sim.OnIcePlayers[kHomeSide][kSlotLeftWing], g.away.forwards[0]);
  EXPECT_EQ(w.sim.OnIcePlayers[kAwaySide][kSlotLeftWing], g.home.forwards[0]);
}

TEST(GameSetup, AGameWithoutLeagueRulesOrTeamIsTracedAndChangesNothing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; they get the
    // objects to damage as arguments.
    void (*breakIt)(EngineGame&, CSim&);
    const char* trace;
  };
  const Case cases[] = {
      {"no league", [](EngineGame&, CSim& s) { s.League = nullptr; }, "SetupGame - league -> NULL "},
      {"no rules", [](EngineGame&, CSim& s) { s.Rules = nullptr; }, "SetupGame - rules -> NULL "},
      {"home index names no team", [](EngineGame& g, CSim&) { g.game->homeTeam = 99; },
       "SetupGame - home team (99) -> NULL "},
      {"all-star index outside the all-star list", [](EngineGame& g, CSim&) { g.game->type = CGame::kAllStarGame; },
       "SetupGame - home team (0) -> NULL "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupWorld w;
    EngineGame& g = w.g;
    CSim& sim = w.sim;
    c.breakIt(g, sim);
    g.game->attendance = 1234;
    g.game->league = -7;
    sim.restartKind = 11;
    sim.Clock = 321;
    // Snapshots taken before the call. The list is held by value, and the ratings are copied byte
    // for byte because the set-up writes into the player's own array.
    const QList<CPlayer*> dressed = g.game->dressedPlayers;
    const CPlayer* p = g.home.forwards[7];
    quint16 ratings[kGameRatingCount];
    std::memcpy(ratings, p->gameRatings, sizeof(ratings));
    const int gameLines = p->skaterGameLines.size();
    const CPlayer* onIce = sim.OnIcePlayers[kHomeSide][kSlotLeftWing];
    // The buffer is emptied before tracing is switched on, so the text found afterwards can only
    // come from this set-up. Tracing goes off again straight after the call to keep it from
    // reaching other tests.
    TraceResetForTests();
    g_trace_mode = true;

    EXPECT_FALSE(sim.SetupGame());
    g_trace_mode = false;

    EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String(c.trace))) << qPrintable(TracePendingBuffer());
    EXPECT_EQ(g.game->attendance, 1234);
    EXPECT_EQ(g.game->league, -7);
    EXPECT_EQ(g.game->dressedPlayers, dressed);
    EXPECT_EQ(sim.restartKind, 11);
    EXPECT_EQ(sim.Clock, 321);
    // The team pointers are among the things a failed set-up leaves alone, even when the game's
    // home index is the damaged part.
    EXPECT_EQ(sim.HomeTeam, g.home.team);
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotLeftWing], onIce);
    EXPECT_EQ(std::memcmp(ratings, p->gameRatings, sizeof(ratings)), 0);
    EXPECT_EQ(p->skaterGameLines.size(), gameLines);
  }
  // Outside trace mode nothing is written.
  SetupWorld w;
  w.sim.League = nullptr;
  TraceResetForTests();
  EXPECT_FALSE(w.sim.SetupGame());
  EXPECT_TRUE(TracePendingBuffer().isEmpty());
}

// The set-up takes the game's season-line answer afresh: a sim that played a game of one kind
// answers for the next game's kind.
TEST(GameSetup, TakesWhetherTheGameKeepsSeasonLinesAfresh) {
  SetupWorld w;
  // The kinds alternate on one simulation, so an answer kept from the previous game would be
  // caught in both directions, from yes to no and back.
  const quint16 kinds[] = {CGame::kRegularSeason, 2, CGame::kPlayoffs, 2};
  for (const quint16 kind : kinds) {
    SCOPED_TRACE(kind);
    w.g.game->type = kind;
    ASSERT_TRUE(w.sim.SetupGame());
    EXPECT_EQ(w.sim.gameKeepsSeasonLines, kind != 2);
  }
}
