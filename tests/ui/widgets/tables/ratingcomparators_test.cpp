/*
 * Tests the pairs of ascending and descending player orders that rank by a rating as the current
 * manager sees it. One table lists each pair with the formula of its true value, and several tests
 * run over the whole table while others pin down single formulas with worked numbers. SetViewer
 * decides what is seen: a commissioner without a team sees players through their own scouting
 * error, a club's manager through the club's reports, and a manager with neither role nor team
 * sees no ratings. When two seen values are equal, the last name decides, in the same direction
 * for both orders of a pair.
 */
#include "ui/widgets/tables/ratingcomparators.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "fixtures/comparator_world.h"
#include "fixtures/fixture_world.h"
#include "world/order/orderlaws.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

using PlayerOrder = bool (*)(const CPlayer*, const CPlayer*);
using TrueValue = int (*)(const CPlayer&);
using Players = QList<CPlayer*>;

// Every pair with the true value of its key.
struct RatingPair {
  // Printed when a check fails, since the loops over the table would otherwise not tell which pair
  // broke.
  const char* name;
  // Plain function pointers, so that an order can go straight to std::sort. Ascending and
  // descending are two functions and not one negated, because ties are broken the same way in
  // both.
  PlayerOrder asc;
  PlayerOrder desc;
  // Reads the player's fields directly, with no scouting error and no report. It can be compared
  // with an order only when the viewer sees true values, and then with a floor of 1.
  TrueValue value;
};
// A new pair of orders is covered by the general tests once it has a row here. The lambdas capture
// nothing, so they convert to function pointers; they spell out int because the ratings are
// quint16, and a deduced quint16 result would not convert to TrueValue. The averages divide whole
// numbers and drop the rest: Character with a sum of 64 is 12.
const RatingPair kPairs[] = {
    {"GoalieStamina", SortPlayersByGoalieStaminaAsc, SortPlayersByGoalieStaminaDesc,
     [](const CPlayer& p) -> int { return p.goalieStamina; }},
    {"MentalToughness", SortPlayersByMentalToughnessAsc, SortPlayersByMentalToughnessDesc,
     [](const CPlayer& p) -> int { return p.mentalToughness; }},
    {"LowShots", SortPlayersByLowShotsAsc, SortPlayersByLowShotsDesc,
     [](const CPlayer& p) -> int { return p.lowShots; }},
    {"GoaliePuckhandling", SortPlayersByGoaliePuckhandlingAsc, SortPlayersByGoaliePuckhandlingDesc,
     [](const CPlayer& p) -> int { return p.goaliePuckhandling; }},
    {"Recovery", SortPlayersByRecoveryAsc, SortPlayersByRecoveryDesc,
     [](const CPlayer& p) -> int { return p.recovery; }},
    {"Rebound", SortPlayersByReboundAsc, SortPlayersByReboundDesc, [](const CPlayer& p) -> int { return p.rebound; }},
    {"Glove", SortPlayersByGloveAsc, SortPlayersByGloveDesc, [](const CPlayer& p) -> int { return p.glove; }},
    {"Blocker", SortPlayersByBlockerAsc, SortPlayersByBlockerDesc, [](const CPlayer& p) -> int { return p.blocker; }},
    {"GoaliePokeCheck", SortPlayersByGoaliePokeCheckAsc, SortPlayersByGoaliePokeCheckDesc,
     [](const CPlayer& p) -> int { return p.pokecheck; }},
    {"GoaliePassing", SortPlayersByGoaliePassingAsc, SortPlayersByGoaliePassingDesc,
     [](const CPlayer& p) -> int { return p.goaliePassing; }},
    {"Stickchecking", SortPlayersByStickcheckingAsc, SortPlayersByStickcheckingDesc,
     [](const CPlayer& p) -> int { return p.stickchecking; }},
    {"ShotBlocking", SortPlayersByShotBlockingAsc, SortPlayersByShotBlockingDesc,
     [](const CPlayer& p) -> int { return p.shotBlocking; }},
    {"Positioning", SortPlayersByPositioningAsc, SortPlayersByPositioningDesc,
     [](const CPlayer& p) -> int { return p.positioning; }},
    {"Hitting", SortPlayersByHittingAsc, SortPlayersByHittingDesc, [](const CPlayer& p) -> int { return p.hitting; }},
    {"Checking", SortPlayersByCheckingAsc, SortPlayersByCheckingDesc,
     [](const CPlayer& p) -> int { return p.checking; }},
    {"GettingOpen", SortPlayersByGettingOpenAsc, SortPlayersByGettingOpenDesc,
     [](const CPlayer& p) -> int { return p.gettingOpen; }},
    {"DefensiveRead", SortPlayersByDefensiveReadAsc, SortPlayersByDefensiveReadDesc,
     [](const CPlayer& p) -> int { return p.defensiveRead; }},
    {"OffensiveRead", SortPlayersByOffensiveReadAsc, SortPlayersByOffensiveReadDesc,
     [](const CPlayer& p) -> int { return p.offensiveRead; }},
    {"ShootingRange", SortPlayersByShootingRangeAsc, SortPlayersByShootingRangeDesc,
     [](const CPlayer& p) -> int { return p.shootingRange; }},
    {"ShootingAccuracy", SortPlayersByShootingAccuracyAsc, SortPlayersByShootingAccuracyDesc,
     [](const CPlayer& p) -> int { return p.shootingAccuracy; }},
    {"Passing", SortPlayersByPassingAsc, SortPlayersByPassingDesc, [](const CPlayer& p) -> int { return p.passing; }},
    {"Screening", SortPlayersByScreeningAsc, SortPlayersByScreeningDesc,
     [](const CPlayer& p) -> int { return p.screening; }},
    {"Strength", SortPlayersByStrengthAsc, SortPlayersByStrengthDesc,
     [](const CPlayer& p) -> int { return p.strength; }},
    {"Stamina", SortPlayersByStaminaAsc, SortPlayersByStaminaDesc, [](const CPlayer& p) -> int { return p.stamina; }},
    {"Speed", SortPlayersBySpeedAsc, SortPlayersBySpeedDesc, [](const CPlayer& p) -> int { return p.speed; }},
    {"Balance", SortPlayersByBalanceAsc, SortPlayersByBalanceDesc, [](const CPlayer& p) -> int { return p.balance; }},
    {"Agility", SortPlayersByAgilityAsc, SortPlayersByAgilityDesc, [](const CPlayer& p) -> int { return p.agility; }},
    {"Acceleration", SortPlayersByAccelerationAsc, SortPlayersByAccelerationDesc,
     [](const CPlayer& p) -> int { return p.acceleration; }},
    {"Professionalism", SortPlayersByProfessionalismAsc, SortPlayersByProfessionalismDesc,
     [](const CPlayer& p) -> int { return p.professionalism; }},
    {"Temperament", SortPlayersByTemperamentAsc, SortPlayersByTemperamentDesc,
     [](const CPlayer& p) -> int { return p.temperament; }},
    {"Leadership", SortPlayersByLeadershipAsc, SortPlayersByLeadershipDesc,
     [](const CPlayer& p) -> int { return p.leadership; }},
    {"Teamplayer", SortPlayersByTeamplayerAsc, SortPlayersByTeamplayerDesc,
     [](const CPlayer& p) -> int { return p.teamplayer; }},
    {"Determination", SortPlayersByDeterminationAsc, SortPlayersByDeterminationDesc,
     [](const CPlayer& p) -> int { return p.determination; }},
    {"Bravery", SortPlayersByBraveryAsc, SortPlayersByBraveryDesc, [](const CPlayer& p) -> int { return p.bravery; }},
    {"Aggression", SortPlayersByAggressionAsc, SortPlayersByAggressionDesc,
     [](const CPlayer& p) -> int { return p.aggression; }},
    {"Reflexes", SortPlayersByReflexesAsc, SortPlayersByReflexesDesc,
     [](const CPlayer& p) -> int { return p.reflexes; }},
    {"GoalieSkating", SortPlayersByGoalieSkatingAsc, SortPlayersByGoalieSkatingDesc,
     [](const CPlayer& p) -> int { return p.goalieSkating; }},
    {"FightingRating", SortPlayersByFightingRatingAsc, SortPlayersByFightingRatingDesc,
     [](const CPlayer& p) -> int { return p.fighting; }},
    {"FaceoffRating", SortPlayersByFaceoffRatingAsc, SortPlayersByFaceoffRatingDesc,
     [](const CPlayer& p) -> int { return p.faceoffs; }},
    {"Puckhandling", SortPlayersByPuckhandlingAsc, SortPlayersByPuckhandlingDesc,
     [](const CPlayer& p) -> int { return p.puckHandling; }},
    {"GoalieCharacter", SortPlayersByGoalieCharacterAsc, SortPlayersByGoalieCharacterDesc,
     [](const CPlayer& p) -> int { return (p.bigGames + p.consistency + p.mentalToughness + p.leadership) / 4; }},
    {"GoalieConditioning", SortPlayersByGoalieConditioningAsc, SortPlayersByGoalieConditioningDesc,
     [](const CPlayer& p) -> int { return (p.goalieStamina + p.injuryProneness / 10) / 2; }},
    {"GoalieHighShots", SortPlayersByGoalieHighShotsAsc, SortPlayersByGoalieHighShotsDesc,
     [](const CPlayer& p) -> int { return (p.blocker + p.glove) / 2; }},
    {"GoaliePositioning", SortPlayersByGoaliePositioningAsc, SortPlayersByGoaliePositioningDesc,
     [](const CPlayer& p) -> int { return (p.goaliePositioning + p.recovery) / 2; }},
    {"GoalieTechnique", SortPlayersByGoalieTechniqueAsc, SortPlayersByGoalieTechniqueDesc,
     [](const CPlayer& p) -> int { return (p.pokecheck + p.goaliePuckhandling + p.goaliePassing) / 3; }},
    {"HockeySense", SortPlayersByHockeySenseAsc, SortPlayersByHockeySenseDesc,
     [](const CPlayer& p) -> int {
       // The choice goes by the best position, worked out from the position ratings, and not by
       // the position field that Shooting uses. A player with no ratings at all falls on the
       // defensive side.
       return p.GetBestPosition() < 3 ? (p.defensiveRead + p.positioning) / 2 : (p.offensiveRead + p.gettingOpen) / 2;
     }},
    {"Character", SortPlayersByCharacterAsc, SortPlayersByCharacterDesc,
     [](const CPlayer& p) -> int {
       // One point in a single rating often changes nothing: a sum of 60 gives 12, and so does 64.
       return (p.consistency + p.adaptability + p.bigGames + p.leadership + p.determination) / 5;
     }},
    {"Conditioning", SortPlayersByConditioningAsc, SortPlayersByConditioningDesc,
     [](const CPlayer& p) -> int { return (p.stamina + std::max(1, 20 - p.injuryProneness / 10)) / 2; }},
    {"Physical", SortPlayersByPhysicalAsc, SortPlayersByPhysicalDesc,
     [](const CPlayer& p) -> int { return (p.aggression + p.bravery + p.strength + p.hitting + p.screening) / 5; }},
    {"Defending", SortPlayersByDefendingAsc, SortPlayersByDefendingDesc,
     [](const CPlayer& p) -> int { return (p.shotBlocking + p.stickchecking + p.positioning + p.checking) / 4; }},
    {"Playmaking", SortPlayersByPlaymakingAsc, SortPlayersByPlaymakingDesc,
     [](const CPlayer& p) -> int { return (p.teamplayer + p.passShootTendency + p.passing) / 3; }},
    {"Shooting", SortPlayersByShootingAsc, SortPlayersByShootingDesc,
     [](const CPlayer& p) -> int {
       // Above the defensive positions the range counts twice but the sum is still halved, so the
       // result can pass the scale of its parts: accuracy 20 and range 20 give (20 + 40) / 2 = 30,
       // against 20 for a defenceman.
       return p.position < 3 ? (p.shootingRange + p.shootingAccuracy) / 2
                             : (p.shootingAccuracy + 2 * p.shootingRange) / 2;
     }},
    {"Skating", SortPlayersBySkatingAsc, SortPlayersBySkatingDesc,
     [](const CPlayer& p) -> int { return (p.acceleration + p.balance + p.speed) / 3; }},
};

// The ratings a key reads, for the seeded fill.
quint16 CPlayer::*const kRatings[] = {&CPlayer::acceleration,
                                      &CPlayer::adaptability,
                                      &CPlayer::aggression,
                                      &CPlayer::agility,
                                      &CPlayer::balance,
                                      &CPlayer::bigGames,
                                      &CPlayer::blocker,
                                      &CPlayer::bravery,
                                      &CPlayer::checking,
                                      &CPlayer::consistency,
                                      &CPlayer::defensiveRead,
                                      &CPlayer::determination,
                                      &CPlayer::faceoffs,
                                      &CPlayer::fighting,
                                      &CPlayer::gettingOpen,
                                      &CPlayer::glove,
                                      &CPlayer::goaliePassing,
                                      &CPlayer::goaliePositioning,
                                      &CPlayer::goaliePuckhandling,
                                      &CPlayer::goalieSkating,
                                      &CPlayer::goalieStamina,
                                      &CPlayer::hitting,
                                      &CPlayer::leadership,
                                      &CPlayer::lowShots,
                                      &CPlayer::mentalToughness,
                                      &CPlayer::offensiveRead,
                                      &CPlayer::passShootTendency,
                                      &CPlayer::passing,
                                      &CPlayer::pokecheck,
                                      &CPlayer::positioning,
                                      &CPlayer::professionalism,
                                      &CPlayer::puckHandling,
                                      &CPlayer::rebound,
                                      &CPlayer::recovery,
                                      &CPlayer::reflexes,
                                      &CPlayer::screening,
                                      &CPlayer::shootingAccuracy,
                                      &CPlayer::shootingRange,
                                      &CPlayer::shotBlocking,
                                      &CPlayer::speed,
                                      &CPlayer::stamina,
                                      &CPlayer::stickchecking,
                                      &CPlayer::strength,
                                      &CPlayer::teamplayer,
                                      &CPlayer::temperament};

// The list is taken by value, so one list can be sorted several ways in a test. std::sort does not
// keep the order of equal elements, so an expected result must not depend on two players who tie
// in both key and name.
Players Sorted(Players players, PlayerOrder order) {
  std::sort(players.begin(), players.end(), order);
  return players;
}

class RatingComparatorsTest : public ::testing::Test {
 protected:
  // w points to objects inside world, so it is filled here, once world exists, and world is
  // declared before it.
  void SetUp() override { w = BuildComparatorWorld(world); }

  // A player of `home` with every rating `value`, no scouting error and no report.
  CPlayer* AddPlayer(const char* last, quint16 value, int position = 4) {
    CPlayer* p = world.AddPlayer(w.home->id);
    p->lastName = AddLastName(QString::fromUtf8(last));
    p->position = position;
    // Walks the table of member pointers, so a rating missing from kRatings would keep whatever
    // value the world gave it. Tests then change the few ratings they are about.
    for (quint16 CPlayer::*rating : kRatings) p->*rating = value;
    // Kept out of kRatings because it has its own scale, which goes beyond 200 in these tests.
    // With 0 the conditioning formula adds the full 20.
    p->injuryProneness = 0;
    return p;
  }
  // Eight fixture players and twelve more, ratings drawn from a narrow range (many equal keys),
  // some scouted by `home` with their own errors, three last names among the added ones.
  Players SeededPlayers() {
    // The fixed seed makes every run draw the same players. The draws form one sequence, so
    // adding, removing or moving a call changes all the players and errors after it.
    RandSeedValue(7);
    Players players = w.players;
    const char* names[] = {"Hall", "Irwin", "Hall"};
    // The rating of 1 is a placeholder that the next loop overwrites. The names repeat in threes,
    // which gives eight players called Hall and four called Irwin, enough for ties in both key and
    // name.
    for (int i = 0; i < 12; ++i) players << AddPlayer(names[i % 3], 1);
    for (CPlayer* p : players) {
      // The narrow range starting at 8 makes equal keys common. With widely spread ratings the tie
      // rule would hardly be reached.
      for (quint16 CPlayer::*rating : kRatings) p->*rating = static_cast<quint16>(8 + RandIntMax(4));
      p->injuryProneness = static_cast<quint16>(RandIntMax(250));
      // The shift by 20 gives errors of both signs, so some players look better than they are and
      // others worse.
      p->scoutingError = static_cast<qint32>(RandIntMax(40)) - 20;
      // The draw comes first and happens for each player, whatever the second condition says. That
      // second condition keeps a player whom the club has already scouted from getting another
      // report.
      if (RandIntMax(1) && !w.home->HasScoutedPlayer(p))
        world.AddTeamView(p, w.home, 5.0, 5.0)->error = static_cast<double>(RandIntMax(30)) - 15;
    }
    return players;
  }
  // Changes the manager record that the orders look at, so it takes effect with the next
  // comparison. A team of -1 means none, and 999 stands for an index past the team list.
  void SetViewer(qint32 team, bool commissioner) {
    w.manager->team = team;
    w.manager->commissioner = commissioner;
  }

  FixtureWorld world;
  ComparatorWorld w;
};

// std::sort has undefined behaviour when an order contradicts itself, for example when a comes
// before b and b before a, or when ties are not transitive. Seen values depend on the viewer, so
// the laws are checked anew for each kind of viewer.
TEST_F(RatingComparatorsTest, EveryPairIsAStrictWeakOrderingForEveryViewer) {
  const Players players = SeededPlayers();
  const struct {
    const char* viewer;
    qint32 team;
    bool commissioner;
  } viewers[] = {{"home", w.home->id, false},
                 {"commissioner with home", w.home->id, true},
                 {"commissioner without team", -1, true},
                 {"unemployed", -1, false},
                 {"team beyond list", 999, false}};
  for (const auto& viewer : viewers) {
    // One viewer stays fixed while all pairs are checked. The laws hold within one view; changing
    // the viewer in the middle of a sort would change the keys.
    SetViewer(viewer.team, viewer.commissioner);
    for (const RatingPair& pair : kPairs) {
      EXPECT_TRUE(FollowsOrderingLaws(players, pair.asc, 3, 600)) << pair.name << "Asc, " << viewer.viewer;
      EXPECT_TRUE(FollowsOrderingLaws(players, pair.desc, 3, 600)) << pair.name << "Desc, " << viewer.viewer;
    }
  }
}

// A commissioner without a team sees every player through his own error; with none, the key is
// the true value (at least 1), so each pair orders by its formula, ties by last name.
TEST_F(RatingComparatorsTest, EachPairOrdersByItsTrueValue) {
  Players players = SeededPlayers();
  // Clearing the errors is what makes the seen value equal to the true one. The reports drawn in
  // SeededPlayers do no harm, because the viewer set next has no team to read them for.
  for (CPlayer* p : players) p->scoutingError = 0;
  SetViewer(-1, true);
  for (const RatingPair& pair : kPairs) {
    const auto key = [&](const CPlayer* p) { return std::max(1, pair.value(*p)); };
    // Both loops cover the full list of 20, so a pair is tried both ways round and each player
    // also meets himself, where both orders must say false.
    for (const CPlayer* a : players)
      for (const CPlayer* b : players) {
        // The name test is shared by both directions. Descending is therefore not the mirror of
        // ascending: with equal keys, Hall comes before Irwin in both.
        const bool names = a->GetLastName() < b->GetLastName();
        const bool desc = key(a) != key(b) ? key(a) > key(b) : names;
        const bool asc = key(a) != key(b) ? key(a) < key(b) : names;
        ASSERT_EQ(pair.desc(a, b), desc) << pair.name << " " << a->id << " " << b->id;
        ASSERT_EQ(pair.asc(a, b), asc) << pair.name << " " << a->id << " " << b->id;
      }
  }
}

TEST_F(RatingComparatorsTest, CompositeEdgeValues) {
  SetViewer(-1, true);
  // Shooting by the position code: a forward's 20/20 is 30, a defenceman's 20.
  CPlayer* forward = AddPlayer("Forward", 20, 4);
  CPlayer* defence = AddPlayer("Defence", 20, 1);
  defence->shootingRange = defence->shootingAccuracy = 20;
  CPlayer* plain = AddPlayer("Plain", 20, 1);
  plain->shootingRange = 20;
  plain->shootingAccuracy = 19;  // 19
  // The keys are 30, 20 and 19, the last from (20 + 19) / 2 with the half dropped. Ordering by the
  // plain average for everyone would tie the first two.
  EXPECT_EQ(Sorted({plain, defence, forward}, SortPlayersByShootingDesc), Players({forward, defence, plain}));
  // No position rating at all: hockey sense by the defensive formula.
  CPlayer* unrated = AddPlayer("Unrated", 10, 4);
  unrated->positionRatings.fill(0);
  unrated->defensiveRead = unrated->positioning = 14;
  CPlayer* offensive = AddPlayer("Offensive", 10, 4);
  offensive->positionRatings.fill(0);
  offensive->offensiveRead = offensive->gettingOpen = 18;  // not read while unrated
  // By the defensive formula the keys are 14 and 10, so unrated leads. By the offensive one they
  // would be 10 and 18 and the result would turn round.
  EXPECT_TRUE(SortPlayersByHockeySenseDesc(unrated, offensive));
  // Injury proneness 200 or more leaves 1 of 20; none leaves 20. Goalie conditioning adds it.
  CPlayer* fragile = AddPlayer("Fragile", 10);
  fragile->injuryProneness = 250;  // (10 + 1) / 2 = 5; goalie (10 + 25) / 2 = 17
  CPlayer* sound = AddPlayer("Sound", 10);
  sound->injuryProneness = 0;  // (10 + 20) / 2 = 15; goalie 5
  CPlayer* edge = AddPlayer("Edge", 10);
  edge->injuryProneness = 200;  // (10 + 1) / 2 = 5, equal to fragile
  // Fragile and Edge tie at 5, so the name puts Edge in front. The formula never takes off more
  // than leaves 1, which is why 200 and 250 count the same.
  EXPECT_EQ(Sorted({fragile, sound, edge}, SortPlayersByConditioningDesc), Players({sound, edge, fragile}));
  // Here the proneness is added: 17 for Fragile, 15 for Edge from (10 + 20) / 2, and 5 for Sound.
  // The same three players come out almost reversed.
  EXPECT_EQ(Sorted({fragile, sound, edge}, SortPlayersByGoalieConditioningDesc), Players({fragile, edge, sound}));
}

TEST_F(RatingComparatorsTest, TheHomeViewSeesOnlyScoutedPlayersAndFightingAscPutsTheOthersFirst) {
  SetViewer(w.home->id, false);
  CPlayer* scoutedLow = AddPlayer("Low", 3);
  CPlayer* scoutedHigh = AddPlayer("High", 15);
  // The report is what makes these two visible to the club. They belong to it like the other two,
  // so being on the team is not enough to be seen.
  world.AddTeamView(scoutedLow, w.home, 5.0, 5.0);
  world.AddTeamView(scoutedHigh, w.home, 5.0, 5.0);
  CPlayer* hiddenStrong = AddPlayer("Strong", 20);  // true 20, counts 0
  CPlayer* hiddenAble = AddPlayer("Able", 19);
  // The names are chosen against the true ratings: Strong has 20 and Able 19, yet both are unseen,
  // so they tie and Able comes first. Seen keys are 3 and 15.
  const Players list{hiddenStrong, scoutedLow, hiddenAble, scoutedHigh};
  EXPECT_EQ(Sorted(list, SortPlayersByFightingRatingDesc),
            Players({scoutedHigh, scoutedLow, hiddenAble, hiddenStrong}));
  EXPECT_EQ(Sorted(list, SortPlayersByFightingRatingAsc), Players({hiddenAble, hiddenStrong, scoutedLow, scoutedHigh}));
  // A composite hides unscouted players as a single rating does, and ascending again lists them
  // before the scouted ones.
  EXPECT_EQ(Sorted(list, SortPlayersBySkatingAsc), Players({hiddenAble, hiddenStrong, scoutedLow, scoutedHigh}));
  // A team index beyond the list shows nothing: the names decide.
  SetViewer(999, false);
  EXPECT_EQ(Sorted(list, SortPlayersByFightingRatingDesc),
            Players({hiddenAble, scoutedHigh, scoutedLow, hiddenStrong}));
}

TEST_F(RatingComparatorsTest, AnUnemployedViewerSortsByNameInBothDirections) {
  SetViewer(-1, false);
  CPlayer* strong = AddPlayer("Young", 20);
  CPlayer* weak = AddPlayer("Best", 2);
  // The report belongs to home and the viewer has no team, so it must not make the strong player
  // visible.
  world.AddTeamView(strong, w.home, 5.0, 5.0);
  for (const RatingPair& pair : kPairs) {
    // The weak player has the earlier name. A descending order that still read the ratings, 20
    // against 2, would put him last, so this catches any pair that lets a value through.
    EXPECT_TRUE(pair.desc(weak, strong)) << pair.name;
    EXPECT_TRUE(pair.asc(weak, strong)) << pair.name;
    EXPECT_FALSE(pair.desc(strong, weak)) << pair.name;
  }
  // Without a current manager there is no record to read a team or role from. The orders must cope
  // with that and fall back on the names.
  g_CurrentManager = kNoManager;  // no viewer record: the same
  EXPECT_TRUE(SortPlayersByPassingDesc(weak, strong));
  EXPECT_FALSE(SortPlayersByPassingAsc(strong, weak));
}

TEST_F(RatingComparatorsTest, EachPlayerIsSeenThroughHisOwnError) {
  SetViewer(-1, true);
  CPlayer* raised = AddPlayer("Zimmer", 10);
  // The error is a percentage of the rating: 10 per cent of 10 adds 1.
  raised->scoutingError = 10;  // 10 -> 11
  CPlayer* plain = AddPlayer("Abel", 10);
  // Abel has the earlier name and the same true rating, so Zimmer can lead only because he is seen
  // as 11.
  EXPECT_TRUE(SortPlayersByPassingDesc(raised, plain));
  EXPECT_TRUE(SortPlayersByPassingAsc(plain, raised));
  // Character 12 and 13, both seen as 12 through the home report: equal keys, names decide.
  SetViewer(w.home->id, false);
  w.home->humanControlled = true;  // sees through its reports
  CPlayer* lower = AddPlayer("Young", 12);
  CPlayer* higher = AddPlayer("Best", 13);
  world.AddTeamView(lower, w.home, 5.0, 5.0)->error = 0.0;
  // The club's error is a percentage as well: 5 per cent of 13 is 0.65, and 12.35 is cut to 12.
  // The small difference between the two players is lost in the view.
  world.AddTeamView(higher, w.home, 5.0, 5.0)->error = -5.0;  // trunc(13 - 0.65) = 12
  // Best leads in both directions, which can happen only with equal keys. Seen as 13 against 12,
  // he would come second in the ascending order.
  EXPECT_TRUE(SortPlayersByCharacterDesc(higher, lower));
  EXPECT_TRUE(SortPlayersByCharacterAsc(higher, lower));
  // An order has to say false for a player compared with himself, in a tie as anywhere else.
  EXPECT_FALSE(SortPlayersByCharacterDesc(higher, higher));
}

// Two players alike in key and name count as equivalent, and there is no further tie-break such as
// the id. Their order after a sort is therefore left open.
TEST_F(RatingComparatorsTest, EqualKeysAndEqualNamesAreEqualBothWays) {
  SetViewer(-1, true);
  CPlayer* first = AddPlayer("Hall", 9);
  CPlayer* second = AddPlayer("Hall", 9);
  CPlayer* unnamed = AddPlayer("", 9);
  for (const RatingPair& pair : kPairs) {
    // Neither may come before the other. Using "less or equal" in the name step would make both
    // calls true and break the rules std::sort relies on.
    EXPECT_FALSE(pair.desc(first, second) || pair.desc(second, first)) << pair.name;
    EXPECT_TRUE(pair.desc(unnamed, first) && pair.asc(unnamed, first)) << pair.name;
  }
}

}  // namespace
