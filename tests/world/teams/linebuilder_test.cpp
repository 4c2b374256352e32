#include <gtest/gtest.h>

#include <QSet>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Roster numbers of the lineup club (BuildLineupClub): 1-2 goalies; 3 LD 8.0, 4 RD 7.75, 5 LD,
// 6 RD, 7 LD, 8 RD, 9 LD 6.5; forwards 10 LW 9.0, 11 C 8.75, 12 RW 8.5, 13 LW, ... 22 LW 6.0.
const QList<int> kTwoGoalies = {1, 2};
const QList<int> kSixDefencemen = {3, 4, 5, 6, 7, 8};
const QList<int> kTwelveForwards = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

QList<int> Slice(const QList<int>& list, int from, int count) { return list.mid(from, count); }

int TemplateIndex(CPlayerTemplate* archetype) { return g_TemplateList.indexOf(archetype); }

TEST(LineBuilder, FullClubFillsEveryUnitFromItsDressedPlayers) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam& team = *club.team;
  RandSeedValue(7);
  team.KiSetDressedPlayers();
  team.KiSetLines();

  EXPECT_EQ(club.NumbersIn(team.lineupGoalies), kTwoGoalies);
  EXPECT_EQ(club.NumbersIn(team.forwardLines), kTwelveForwards);  // LW, C, RW by game value
  EXPECT_EQ(club.NumbersIn(team.defencePairs), (QList<int>{3, 4, 5, 6, 7, 8, 0, 0}));
  // 4-on-4: the weakest of each line's three sits out, the pairs of lines 1 and 2 behind them.
  EXPECT_EQ(club.NumbersIn(team.fourOnFour), (QList<int>{10, 11, 3, 4, 13, 14, 5, 6}));
  const QList<int> pp54 = club.NumbersIn(team.powerPlay54), pp53 = club.NumbersIn(team.powerPlay53);
  EXPECT_EQ(Slice(pp54, 0, 3), (QList<int>{10, 11, 12}));
  EXPECT_EQ(Slice(pp53, 0, 3), Slice(pp54, 0, 3));
  EXPECT_EQ(Slice(pp53, 5, 3), Slice(pp54, 5, 3));
  EXPECT_EQ(pp54.at(3), 3);  // the best defenceman on the point
  EXPECT_FALSE(pp54.contains(0));
  EXPECT_FALSE(pp53.contains(0));
  EXPECT_EQ(club.NumbersIn(team.extraAttackers), (QList<int>{10, 11}));

  const QList<int> shooters = club.NumbersIn(team.shootoutShooters);
  EXPECT_EQ(shooters.size(), 5);
  for (int n : shooters) EXPECT_TRUE(kTwelveForwards.contains(n) || kSixDefencemen.contains(n)) << n;
  EXPECT_EQ(QSet<int>(shooters.begin(), shooters.end()).size(), 5);

  // Every unit holds dressed players only, distinct within each 4-on-5 and 3-on-5 unit.
  for (const QVector<qint32>* vector :
       {&team.powerPlay54, &team.powerPlay53, &team.penaltyKill45, &team.penaltyKill35, &team.fourOnFour}) {
    for (int n : club.NumbersIn(*vector)) EXPECT_TRUE(n != 0 && club.Numbered(n)->dressed) << n;
  }
  const QList<int> pk45 = club.NumbersIn(team.penaltyKill45);
  EXPECT_EQ(QSet<int>(pk45.begin(), pk45.end()).size(), 12);
  EXPECT_FALSE(team.CheckLineup(false));
  EXPECT_FALSE(team.CheckLineup(true));
}

TEST(LineBuilder, EqualGameValuesGoToTheLastNames) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  club.DressExactly(kTwoGoalies + kSixDefencemen + kTwelveForwards);
  // 13 and 10 both left wings of 9.0: the roster order would put 10 first, his name does not.
  club.Numbered(13)->ability = 9.0;
  club.Numbered(10)->lastName = AddLastName(QStringLiteral("Zimmer"));
  club.team->KiSetLines();
  EXPECT_EQ(club.NumbersIn(club.team->forwardLines).at(0), 13);
  EXPECT_EQ(club.NumbersIn(club.team->extraAttackers), (QList<int>{13, 10}));
}

// 18 skaters want 6 defencemen: a surplus defenceman plays forward, a shortage brings forwards
// back, the players reaching the highest rating threshold first and of them the weakest.
TEST(LineBuilder, DefenceSurplusOrShortageMovesTheMostVersatileWeakestPlayers) {
  const struct {
    const char* what;
    QList<int> skaters;
    QList<QPair<int, int>> ratings;  // (roster number, the rating at the other group's positions)
    QList<int> moved;
  } cases[] = {
      {"7 defencemen: the only one rated 15 at forward moves, though weaker ones are rated 14",
       kSixDefencemen + QList<int>{9} + Slice(kTwelveForwards, 0, 11),
       {{3, 15}, {9, 14}},
       {3}},
      {"7 defencemen rated 15 at forward: the weakest moves",
       kSixDefencemen + QList<int>{9} + Slice(kTwelveForwards, 0, 11),
       {{3, 15}, {9, 15}},
       {9}},
      {"4 defencemen: the two weakest forwards rated 15 at defence move, not the one rated 16",
       Slice(kSixDefencemen, 0, 4) + kTwelveForwards + QList<int>{22},
       {{10, 16}, {12, 15}, {21, 15}, {22, 15}},
       {22, 21}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    club.DressExactly(kTwoGoalies + c.skaters);
    for (const auto& [number, rating] : c.ratings) {
      CPlayer* p = club.Numbered(number);
      const bool defenceman = p->IsDefenceman();
      for (int position : defenceman ? QList<int>{3, 4, 5} : QList<int>{1, 2}) p->positionRatings[2 * position] = 5;
      p->positionRatings[2 * (defenceman ? 4 : 2)] = static_cast<quint16>(rating);
    }
    club.team->KiSetLines();
    const QList<int> lines = club.NumbersIn(club.team->forwardLines);
    const QList<int> pairs = club.NumbersIn(club.team->defencePairs);
    EXPECT_EQ(pairs.count(0) + 6, 8);  // three full pairs
    for (int n : c.skaters) {
      const bool defenceman = club.Numbered(n)->IsDefenceman();
      EXPECT_EQ(pairs.contains(n), defenceman != c.moved.contains(n)) << n;
      EXPECT_EQ(lines.contains(n), !defenceman != c.moved.contains(n)) << n;
    }
  }
}

TEST(LineBuilder, TenForwardsFillTheFourthLineByRepeatingACentreAndARightWing) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  club.DressExactly(kTwoGoalies + kSixDefencemen + Slice(kTwelveForwards, 0, 10));
  club.team->KiSetLines();
  EXPECT_EQ(club.NumbersIn(club.team->forwardLines), (QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 11, 12}));
}

TEST(LineBuilder, FourthLineDoubleShiftsTheStarBefore1997) {
  const struct {
    int year;
    double starAbility;
    QList<int> fourthLine;
  } cases[] = {
      {1990, 10.0, {10, 20, 21}}, {1996, 9.8, {10, 20, 21}}, {1997, 10.0, {19, 20, 21}}, {1990, 9.75, {19, 20, 21}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    world.SetWorldDate(QDate(c.year, 1, 10));
    club.DressExactly(kTwoGoalies + kSixDefencemen + kTwelveForwards);
    club.Numbered(10)->ability = c.starAbility;
    club.team->KiSetLines();
    const QList<int> lines = club.NumbersIn(club.team->forwardLines);
    EXPECT_EQ(lines.at(0), 10);
    EXPECT_EQ(Slice(lines, 9, 3), c.fourthLine);
  }
}

// Line 1 is 10 (LW) and 11 (C); its right wing is the third pick, 12 (8.5) or the best other.
TEST(LineBuilder, ThirdPickShunsAThirdGoalscorerOrPlaymaker) {
  const struct {
    quint16 roles[3];  // of 10, 11 and 12; 1 is an offensive forward of neither kind
    double ability15;  // the next right wing; 18 (7.0) follows him
    bool twelveOnLineOne;
  } cases[] = {
      {{1, 1, 3}, 7.75, true},                           // no scorer on the line: 6.5 against 5.75
      {{1, 3, 3}, 7.75, false},                          // one: 5.5 against 5.75
      {{1, 3, 3}, 6.0, true},                            // one: 5.5 against 18's 5.0
      {{3, 3, 3}, 6.0, false},                           // two: 2.5 against 5.0
      {{1, 2, 2}, 7.75, false},                          // the same for playmakers
      {{2, 2, 2}, 6.0, false},  {{2, 2, 3}, 6.0, true},  // playmakers do not count against a scorer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.roles[0] << c.roles[1] << c.roles[2] << " " << c.ability15);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    club.DressExactly(kTwoGoalies + kSixDefencemen + kTwelveForwards);
    for (int n : kTwelveForwards) club.Numbered(n)->majorRole = 1;
    for (int i = 0; i < 3; ++i) club.Numbered(10 + i)->majorRole = c.roles[i];
    club.Numbered(14)->ability = 7.5;  // keeps 11 the second pick
    club.Numbered(15)->ability = c.ability15;
    club.team->KiSetLines();
    const QList<int> lines = club.NumbersIn(club.team->forwardLines);
    EXPECT_EQ(Slice(lines, 0, 2), (QList<int>{10, 11}));
    EXPECT_EQ(lines.at(2) == 12, c.twelveOnLineOne) << lines.at(2);
  }
}

// 11 carries an "Enforcer" template: while the coach is not very physical he loses 2.0 and 14
// takes the centre of line 1 at the second pick.
TEST(LineBuilder, EnforcerMarkDependsOnTheCoachFoundInOrder) {
  const struct {
    const char* what;
    int headCoachPreference;  // -1: no head coach
    int assistantPreference;  // -1: no assistant coach
    int managerPreference;    // -1: no general manager
    int lineOneCentre;
  } cases[] = {
      {"balanced head coach", 2, 0, -1, 14},
      {"very physical head coach", 0, 2, 2, 11},
      {"assistant coach without a head coach", -1, 3, 0, 14},
      {"general manager without coaches", -1, -1, 1, 14},
      {"nobody", -1, -1, -1, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    CTeam& team = *club.team;
    club.DressExactly(kTwoGoalies + kSixDefencemen + kTwelveForwards);
    club.Numbered(11)->archetype = TemplateIndex(world.AddPlayerTemplate(QStringLiteral("Enforcer")));
    club.Numbered(12)->ability = 7.9;
    club.headCoach->playerPreference = static_cast<quint16>(qMax(0, c.headCoachPreference));
    if (c.headCoachPreference < 0) team.headCoach = -1;
    if (c.assistantPreference >= 0) {
      CPersonal* assistant = world.AddStaff(5);
      assistant->team = team.id;
      assistant->playerPreference = static_cast<quint16>(c.assistantPreference);
    }
    if (c.managerPreference >= 0) {
      CPersonal* manager = world.AddStaff(1);
      manager->team = team.id;
      manager->playerPreference = static_cast<quint16>(c.managerPreference);
      team.generalManager = manager->id;
    }
    team.KiSetLines();
    EXPECT_EQ(club.NumbersIn(team.forwardLines).mid(0, 3), (QList<int>{10, c.lineOneCentre, 12}));
  }
}

TEST(LineBuilder, FourOnFourKeepsACentreRated15OverAWingerOfEqualValue) {
  const struct {
    quint16 centreRating;
    QList<int> unit;
  } cases[] = {{18, {10, 11}}, {15, {10, 11}}, {14, {10, 12}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centreRating);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    club.DressExactly(kTwoGoalies + kSixDefencemen + kTwelveForwards);
    club.Numbered(11)->ability = 8.5;  // as 12
    club.Numbered(11)->positionRatings[2 * 4] = c.centreRating;
    club.team->KiSetLines();
    EXPECT_EQ(Slice(club.NumbersIn(club.team->forwardLines), 0, 3), (QList<int>{10, 11, 12}));
    EXPECT_EQ(Slice(club.NumbersIn(club.team->fourOnFour), 0, 2), c.unit);
  }
}

// 7 has an "Off" template: the 5-on-4 fifth skater takes him by his bonuses, the 5-on-3 one
// ranks without them and takes 4.
TEST(LineBuilder, PowerPlayUnitsShareTheirForwardsButMayDifferAtTheFifthSkater) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam& team = *club.team;
  club.DressExactly(kTwoGoalies + kSixDefencemen + kTwelveForwards);
  club.Numbered(3)->majorRole = 5;  // an offensive defenceman keeps the point
  club.Numbered(7)->archetype = TemplateIndex(world.AddPlayerTemplate(QStringLiteral("Off Defenceman")));
  team.KiSetLines();
  const QList<int> pp54 = club.NumbersIn(team.powerPlay54), pp53 = club.NumbersIn(team.powerPlay53);
  EXPECT_EQ(Slice(pp54, 0, 3), Slice(pp53, 0, 3));
  EXPECT_EQ(Slice(pp54, 5, 3), Slice(pp53, 5, 3));
  EXPECT_EQ(pp54.at(3), 3);
  EXPECT_EQ(pp53.at(3), 3);
  EXPECT_EQ(pp54.at(4), 7);
  EXPECT_EQ(pp53.at(4), 4);
}

TEST(LineBuilder, FewPowerPlayCandidatesLetTheSecondUnitRepeatTheFirst) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam& team = *club.team;
  club.DressExactly({1, 2, 3, 4, 10, 11, 12});
  team.KiSetLines();
  const QList<int> pp54 = club.NumbersIn(team.powerPlay54), pp53 = club.NumbersIn(team.powerPlay53);
  EXPECT_EQ(Slice(pp54, 0, 5), (QList<int>{10, 11, 12, 3, 4}));
  EXPECT_EQ(Slice(pp54, 5, 5), (QList<int>{0, 11, 12, 3, 10}));
  EXPECT_EQ(Slice(pp53, 5, 5), Slice(pp54, 5, 5));
}

TEST(LineBuilder, PenaltyKillUnitsStartWithTheBestCentreByRating) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam& team = *club.team;
  club.DressExactly(kTwoGoalies + kSixDefencemen + kTwelveForwards);
  club.Numbered(17)->positionRatings[2 * 4] = 20;  // C 7.25, the best-rated centre
  team.KiSetLines();
  const QList<int> pk45 = club.NumbersIn(team.penaltyKill45);
  EXPECT_EQ(pk45.at(0), 17);
  EXPECT_EQ(pk45.at(1), 10);  // then the best penalty-kill score
  EXPECT_EQ(pk45.at(4), 11);  // the next unit: the better of the centres rated 18
  EXPECT_EQ(pk45.at(5), 12);  // the best score left, not the centre just placed
  EXPECT_EQ(pk45.at(2), 3);   // the best defenceman at his side
  EXPECT_EQ(pk45.at(3), 4);
}

// The fewest players a human club may play with (two goalies, nine forwards) and five
// defencemen: the last 4-on-5 unit repeats a defenceman of another unit rather than leave his
// slot open, so that the assistant's lineup passes the lineup check.
TEST(LineBuilder, FiveDefencemenFillEveryPenaltyKillSlot) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam& team = *club.team;
  club.DressExactly(kTwoGoalies + Slice(kSixDefencemen, 0, 5) + Slice(kTwelveForwards, 0, 9));
  ASSERT_TRUE(team.HasMinimumPlayers());
  team.KiSetLines();
  const QList<int> pk45 = club.NumbersIn(team.penaltyKill45);
  const QList<int> pk35 = club.NumbersIn(team.penaltyKill35);
  EXPECT_FALSE(pk45.contains(0)) << testing::PrintToString(pk45);
  EXPECT_FALSE(pk35.contains(0)) << testing::PrintToString(pk35);
  for (int unit = 0; unit < 3; ++unit) {
    const QList<int> members = pk45.mid(4 * unit, 4);
    EXPECT_EQ(QSet<int>(members.begin(), members.end()).size(), 4) << unit;
  }
  EXPECT_FALSE(team.CheckLineup(false));
}

TEST(LineBuilder, AllStarTeamUsesItsRosterAndOtherKindsGetAnEmptyLineup) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam* stars = world.AddAllStarTeam(QStringLiteral("Stars"));
  for (int n : kTwoGoalies + kSixDefencemen + kTwelveForwards) stars->allStarRoster << club.Numbered(n);
  stars->allStarRoster << club.Numbered(10) << nullptr;  // repeated and missing entries count once, not at all
  stars->KiSetLines();                                   // nobody is dressed: the all-star roster does not ask
  EXPECT_EQ(club.NumbersIn(stars->forwardLines), kTwelveForwards);
  EXPECT_EQ(club.NumbersIn(stars->lineupGoalies), kTwoGoalies);

  stars->teamKind = 2;
  stars->KiSetLines();
  for (const QVector<qint32>* v : {&stars->forwardLines, &stars->defencePairs, &stars->powerPlay54, &stars->powerPlay53,
                                   &stars->penaltyKill45, &stars->penaltyKill35, &stars->fourOnFour,
                                   &stars->extraAttackers, &stars->shootoutShooters, &stars->lineupGoalies})
    EXPECT_EQ(v->count(-1), v->size());
}

// Too few players leave slots empty (the lineup check then fails) and never read past a list;
// vectors cut short by a bad record get their fixed sizes back.
TEST(LineBuilder, BrokenRostersLeaveHolesAtFixedVectorSizes) {
  const struct {
    const char* what;
    QList<int> dressed;
    int shooters;
  } cases[] = {
      {"nobody dressed", {}, 0},
      {"a goalie and two forwards", {1, 10, 11}, 2},
      {"no goalie, five skaters", {3, 4, 5, 10, 11}, 5},
      {"one defenceman and many forwards", {1, 2, 3, 10, 11, 12, 13, 14, 15, 16}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    CTeam& team = *club.team;
    club.DressExactly(c.dressed);
    team.forwardLines.resize(2);
    team.shootoutShooters.clear();
    RandSeedValue(3);
    team.KiSetLines();
    EXPECT_EQ(team.forwardLines.size(), 12);
    EXPECT_EQ(team.defencePairs.size(), 8);
    EXPECT_EQ(team.powerPlay54.size(), 10);
    EXPECT_EQ(team.penaltyKill45.size(), 12);
    EXPECT_EQ(team.shootoutShooters.size(), 5);
    EXPECT_EQ(5 - team.shootoutShooters.count(-1), c.shooters);
    EXPECT_TRUE(team.CheckLineup(false));
  }
}

}  // namespace
