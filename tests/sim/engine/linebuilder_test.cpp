#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// One line-unit list of a side with its unit size.
struct UnitTable {
  const char* name;
  CPlayer* const* list;
  int size;
  int unitSize;
};

std::vector<UnitTable> Tables(const CSim& sim, int side) {
  return {{"ForwardLines", sim.ForwardLines[side], kForwardLineSlots, 3},
          {"DefenceLines", sim.DefenceLines[side], kDefenceLineSlots, 2},
          {"FourOnFourLines", sim.FourOnFourLines[side], kFourOnFourLineSlots, 4},
          {"PowerPlayLines", sim.PowerPlayLines[side], kPowerPlayLineSlots, 5},
          {"PowerPlay4Lines", sim.PowerPlay4Lines[side], kPowerPlay4LineSlots, 5},
          {"PenaltyKillLines", sim.PenaltyKillLines[side], kPenaltyKillLineSlots, 4},
          {"PenaltyKill3Lines", sim.PenaltyKill3Lines[side], kPenaltyKill3LineSlots, 3},
          {"ExtraAttackers", sim.ExtraAttackers[side], kExtraAttackerSlots, 2}};
}

// Every slot of the side's eight lists, list after list.
std::vector<CPlayer*> Snapshot(const CSim& sim, int side) {
  std::vector<CPlayer*> all;
  for (const UnitTable& t : Tables(sim, side)) all.insert(all.end(), t.list, t.list + t.size);
  return all;
}

void ClearSide(CSim& sim, int side) {
  for (const UnitTable& t : Tables(sim, side)) std::fill_n(const_cast<CPlayer**>(t.list), t.size, nullptr);
}

void ExpectNoPlayerTwiceInAUnit(const CSim& sim, int side) {
  for (const UnitTable& t : Tables(sim, side))
    for (int base = 0; base < t.size; base += t.unitSize)
      for (int i = base; i < base + t.unitSize; ++i)
        for (int j = i + 1; j < base + t.unitSize; ++j)
          if (t.list[i] && t.list[i] == t.list[j]) ADD_FAILURE() << t.name << " unit " << base / t.unitSize;
}

std::vector<CPlayer*> Slots(CPlayer* const* list, int from, int count) {
  return std::vector<CPlayer*>(list + from, list + from + count);
}

int CountIn(CPlayer* const* list, int size, const CPlayer* p) {
  return static_cast<int>(std::count(list, list + size, p));
}

bool Anywhere(const CSim& sim, int side, const CPlayer* p) {
  const std::vector<CPlayer*> all = Snapshot(sim, side);
  return std::find(all.begin(), all.end(), p) != all.end();
}

int TemplateIndex(CPlayerTemplate* t) { return g_TemplateList.indexOf(t); }

void SetPositionRating(CPlayer* p, int position, quint16 rating) { p->positionRatings[2 * position] = rating; }

// A further dressed skater of the side, rated as the fixture rates its skaters.
CPlayer* AddSkater(FixtureWorld& world, EngineGame& g, int side, int position, double ability,
                   const QString& lastName) {
  EngineGame::Club& c = g.ClubOf(side);
  CPlayer* p = world.AddPlayer(c.team->id);
  p->position = position;
  p->ability = p->potential = ability;
  p->lastName = AddLastName(lastName);
  p->lastNameId = p->lastName->index;
  GiveLineupRatings(*p);
  p->dressed = true;
  c.team->franchiseRoster << p;
  g.game->dressedPlayers << p;
  p->PrepareForGame(g.game, g.league, side == kHomeSide);
  p->InitGameEnergy();
  return p;
}

// Rebuilds the home side from empty lists.
void RebuildHome(EngineGame& g) {
  ClearSide(*g_CSim, kHomeSide);
  g_CSim->RebuildLines(g.home.team);
}

}  // namespace

// 18 skaters (12 F, 6 D): four lines and three pairs as the club lists give them, every special
// unit full, two extra attackers; the other side and a call without a game change nothing.
TEST(RebuildLines, EighteenSkatersFillEveryUnit) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const std::vector<CPlayer*> away = Snapshot(sim, kAwaySide);
  const QList<CPlayer*>& f = g.home.forwards;
  const QList<CPlayer*>& d = g.home.defencemen;

  RebuildHome(g);
  const int home = kHomeSide;
  EXPECT_EQ(Slots(sim.ForwardLines[home], 0, 12), std::vector<CPlayer*>(f.begin(), f.end()));
  EXPECT_EQ(Slots(sim.DefenceLines[home], 0, 8),
            std::vector<CPlayer*>({d[0], d[1], d[2], d[3], d[4], d[5], nullptr, nullptr}));
  // Four on four: the two best of lines 1 and 2 (the centres' 18 at C earn 1) with pairs 1 and 2.
  EXPECT_EQ(Slots(sim.FourOnFourLines[home], 0, 8),
            std::vector<CPlayer*>({f[0], f[1], d[0], d[1], f[3], f[4], d[2], d[3]}));
  const std::vector<CPlayer*> powerPlay = {f[0], f[1], f[2], d[0], d[1], f[3], f[4], f[5], d[2], d[3]};
  EXPECT_EQ(Slots(sim.PowerPlayLines[home], 0, 10), powerPlay);
  EXPECT_EQ(Slots(sim.PowerPlay4Lines[home], 0, 10), powerPlay);
  for (const UnitTable& t : Tables(sim, home)) {
    if (std::string(t.name) == "ForwardLines" || std::string(t.name) == "DefenceLines") continue;
    for (int slot = 0; slot < t.size; ++slot) EXPECT_NE(t.list[slot], nullptr) << t.name << slot;
  }
  // Equal values go to the last names: the first defenceman is listed before the first forward.
  EXPECT_EQ(Slots(sim.ExtraAttackers[home], 0, 2), std::vector<CPlayer*>({d[0], f[0]}));
  ExpectNoPlayerTwiceInAUnit(sim, home);
  EXPECT_EQ(Snapshot(sim, kAwaySide), away);

  const std::vector<CPlayer*> built = Snapshot(sim, home);
  sim.Game = nullptr;
  ClearSide(sim, home);
  sim.RebuildLines(g.home.team);
  EXPECT_EQ(Snapshot(sim, home), std::vector<CPlayer*>(built.size(), nullptr));
  sim.Game = g.game;
  sim.RebuildLines(g.home.team);
  EXPECT_EQ(Snapshot(sim, home), built);
}

// 19 skaters want 7 defencemen: of the forwards with the highest LD or RD rating the one of
// lowest value moves over and plays in the fourth pair.
TEST(RebuildLines, NineteenSkatersMoveTheWeakestVersatileForwardToDefence) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.home.forwards;
  const QList<CPlayer*>& d = g.home.defencemen;
  CPlayer* extra = AddSkater(world, g, kHomeSide, kPositionCentre, 6.8, QStringLiteral("Skater99"));
  SetPositionRating(f[5], kPositionLeftDefence, 14);
  SetPositionRating(f[8], kPositionRightDefence, 14);

  RebuildHome(g);
  EXPECT_EQ(CountIn(sim.ForwardLines[kHomeSide], 12, f[8]), 0);
  EXPECT_EQ(CountIn(sim.ForwardLines[kHomeSide], 12, f[5]), 1);
  EXPECT_EQ(CountIn(sim.ForwardLines[kHomeSide], 12, extra), 1);
  // Pair 4: he is its only pick (on the right, his best position being RW); the left is the
  // first right defenceman of the group.
  EXPECT_EQ(Slots(sim.DefenceLines[kHomeSide], 6, 2), std::vector<CPlayer*>({d[1], f[8]}));
  ExpectNoPlayerTwiceInAUnit(sim, kHomeSide);
}

// 14 skaters of the away side (two forwards and two defencemen out of the game or serving a
// misconduct): W = 5, the weakest forward moves, three lines; the home side keeps its lists.
TEST(RebuildLines, FourteenSkatersLeaveTheAbsentOutAndPlayThreeLines) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.away.forwards;
  const QList<CPlayer*>& d = g.away.defencemen;
  f[10]->outOfGame = true;
  f[11]->misconductTimeLeft = 9999;
  d[4]->misconductTimeLeft = 600;
  d[5]->outOfGame = true;
  const std::vector<CPlayer*> home = Snapshot(sim, kHomeSide);

  ClearSide(sim, kAwaySide);
  sim.RebuildLines(g.away.team);
  const int away = kAwaySide;
  EXPECT_EQ(Slots(sim.ForwardLines[away], 0, 12),
            std::vector<CPlayer*>({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], nullptr, nullptr, nullptr}));
  EXPECT_EQ(Slots(sim.DefenceLines[away], 0, 8),
            std::vector<CPlayer*>({d[0], d[1], d[2], d[3], f[9], d[1], nullptr, nullptr}));
  for (const CPlayer* absent : {f[10], f[11], d[4], d[5]}) EXPECT_FALSE(Anywhere(sim, away, absent));
  ExpectNoPlayerTwiceInAUnit(sim, away);
  EXPECT_EQ(Snapshot(sim, kHomeSide), home);
}

// 4 skaters want 10 defencemen: every forward with an LD or RD rating moves, one rated 0 there
// stays. The power play runs short (unit 2 reuses unit 1, by score at five on four and by the
// second score at five on three) and the penalty kill reuses its one forward.
TEST(RebuildLines, FourSkatersMoveEveryVersatileForwardAndReuseUnits) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.home.forwards;
  const QList<CPlayer*>& d = g.home.defencemen;
  for (int i = 3; i < 12; ++i) f[i]->outOfGame = true;
  for (int i = 1; i < 6; ++i) d[i]->outOfGame = true;
  SetPositionRating(f[2], kPositionLeftDefence, 0);
  SetPositionRating(f[2], kPositionRightDefence, 0);

  RebuildHome(g);
  const int home = kHomeSide;
  std::vector<CPlayer*> lines(12, nullptr);
  lines[2] = f[2];
  EXPECT_EQ(Slots(sim.ForwardLines[home], 0, 12), lines);
  EXPECT_EQ(Slots(sim.DefenceLines[home], 0, 8),
            std::vector<CPlayer*>({d[0], f[0], nullptr, f[1], nullptr, nullptr, nullptr, nullptr}));
  EXPECT_EQ(Slots(sim.PowerPlayLines[home], 0, 10),
            std::vector<CPlayer*>({nullptr, nullptr, f[2], d[0], f[0], nullptr, nullptr, f[2], d[0], f[1]}));
  EXPECT_EQ(Slots(sim.PowerPlay4Lines[home], 0, 10),
            std::vector<CPlayer*>({nullptr, nullptr, f[2], d[0], f[0], nullptr, nullptr, f[2], d[0], f[0]}));
  for (int unit = 0; unit < 3; ++unit) EXPECT_EQ(sim.PenaltyKillLines[home][4 * unit], f[2]) << unit;
  EXPECT_EQ(Slots(sim.FourOnFourLines[home], 0, 8),
            std::vector<CPlayer*>({nullptr, nullptr, d[0], f[0], nullptr, nullptr, nullptr, f[1]}));
  ExpectNoPlayerTwiceInAUnit(sim, home);
}

// A lead of 6 puts a "Standard" coach's team in mode 0 (defensive types up, offensive down); a
// "Very Offensive" coach counts the lead 2 lower.
TEST(RebuildLines, TheLineModeWeighsPlayerTypes) {
  struct Case {
    quint16 coachTactic;
    quint16 homeGoals, awayGoals;
    int firstLeftWing;  // index in the forwards
  };
  const Case cases[] = {{2, 6, 0, 3}, {4, 6, 0, 0}, {2, 5, 0, 0}, {2, 0, 6, 0}};
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    const QList<CPlayer*>& f = g.home.forwards;
    f[0]->majorRole = kGoalscorer;
    f[3]->majorRole = kCheckingForward;
    g.home.headCoach->tactic = c.coachTactic;
    g.game->homeGoals = c.homeGoals;
    g.game->awayGoals = c.awayGoals;
    RebuildHome(g);
    EXPECT_EQ(g_CSim->ForwardLines[kHomeSide][0], f[c.firstLeftWing])
        << c.coachTactic << " " << c.homeGoals << "-" << c.awayGoals;
  }
}

// An "Enf" template costs 2 in the forward pool unless the coach is "Very Physical" or there is
// no coach (the match is case-sensitive); a spent game reserve costs 2 whoever coaches.
TEST(RebuildLines, TheEnforcerMarkAndASpentReserveCostTwoInTheForwardPool) {
  struct Case {
    const char* templateName;
    int coachPreference;  // -1: no coach
    bool spent;
    int firstLeftWing;
  };
  const Case cases[] = {{"Enforcer", 2, false, 3},  {"Enforcer", 1, false, 3}, {"Enforcer", 0, false, 0},
                        {"Enforcer", -1, false, 0}, {"enforcer", 2, false, 0}, {"Sniper", 0, true, 3}};
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    const QList<CPlayer*>& f = g.home.forwards;
    f[0]->archetype = TemplateIndex(world.AddPlayerTemplate(QString::fromLatin1(c.templateName)));
    if (c.spent) f[0]->gameEnergy = 0;
    f[2]->ability = 7.0;  // line 1's right wing comes from the third pick either way
    if (c.coachPreference < 0)
      g.home.team->headCoach = g.home.team->generalManager = -1;
    else
      g.home.headCoach->playerPreference = static_cast<quint16>(c.coachPreference);
    RebuildHome(g);
    EXPECT_EQ(g_CSim->ForwardLines[kHomeSide][0], f[c.firstLeftWing])
        << c.templateName << " " << c.coachPreference << " " << c.spent;
  }
}

// 18 skaters with a seventh defenceman (one forward out): W = 6, so of the defencemen with the
// highest rating at a forward position the one of lowest value plays forward.
TEST(RebuildLines, ASurplusDefencemanMovesToTheForwards) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.home.forwards;
  const QList<CPlayer*>& d = g.home.defencemen;
  f[11]->outOfGame = true;
  CPlayer* seventh = AddSkater(world, g, kHomeSide, kPositionLeftDefence, 6.0, QStringLiteral("Skater98"));
  SetPositionRating(d[5], kPositionLeftWing, 13);
  SetPositionRating(d[4], kPositionLeftWing, 14);

  RebuildHome(g);
  EXPECT_EQ(CountIn(sim.ForwardLines[kHomeSide], kForwardLineSlots, d[4]), 1);
  EXPECT_EQ(CountIn(sim.DefenceLines[kHomeSide], kDefenceLineSlots, d[4]), 0);
  for (const CPlayer* p : {d[0], d[1], d[2], d[3], d[5], seventh})
    EXPECT_EQ(CountIn(sim.DefenceLines[kHomeSide], kDefenceLineSlots, p), 1);
  EXPECT_EQ(sim.DefenceLines[kHomeSide][6], nullptr);
  ExpectNoPlayerTwiceInAUnit(sim, kHomeSide);
}

// A pair's second pick is scored for the open side, an offensive type losing 1 beside an
// offensive partner; four on four takes the two best of a line, a centre rated 15 or more at C
// gaining 1.
TEST(RebuildLines, PairsAndFourOnFourWeighTheirPartners) {
  struct Case {
    bool offensiveLeft;
    bool offensiveRight;
    int pair1Right;
  };
  for (const Case& c : {Case{true, true, 3}, Case{false, true, 1}, Case{true, false, 1}}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    const QList<CPlayer*>& d = g.home.defencemen;
    if (c.offensiveLeft) d[0]->majorRole = kOffensiveDefenceman;
    if (c.offensiveRight) d[1]->majorRole = kOffensiveDefenceman;
    RebuildHome(g);
    EXPECT_EQ(Slots(g_CSim->DefenceLines[kHomeSide], 0, 2), std::vector<CPlayer*>({d[0], d[c.pair1Right]}))
        << c.offensiveLeft << c.offensiveRight;
  }

  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  const QList<CPlayer*>& f = g.home.forwards;
  f[5]->ability = 7.65;  // line 2: 7.7, 7.6 + 1 at C, 7.65
  RebuildHome(g);
  EXPECT_EQ(Slots(g_CSim->ForwardLines[kHomeSide], 3, 3), std::vector<CPlayer*>({f[3], f[4], f[5]}));
  EXPECT_EQ(Slots(g_CSim->FourOnFourLines[kHomeSide], 4, 2), std::vector<CPlayer*>({f[3], f[4]}));
}

// Up to 1996 a first-line star of 9.8 or more doubles on the fourth line when its best remaining
// forward is at most 8.0; the pool keeps that forward.
TEST(RebuildLines, AStarDoublesOnTheFourthLineUpTo1996) {
  struct Case {
    int year;
    double starAbility;
    bool doubled;
  };
  const Case cases[] = {{1990, 9.9, true}, {1996, 9.8, true}, {1997, 9.9, false}, {1990, 9.7, false}};
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    const QList<CPlayer*>& f = g.home.forwards;
    world.SetWorldDate(QDate(c.year, 10, 20));
    f[1]->ability = f[1]->potential = c.starAbility;
    RebuildHome(g);
    const std::vector<CPlayer*> line4 = Slots(g_CSim->ForwardLines[kHomeSide], 9, 3);
    EXPECT_EQ(g_CSim->ForwardLines[kHomeSide][1], f[1]) << c.year;
    EXPECT_EQ(line4, std::vector<CPlayer*>({f[9], c.doubled ? f[1] : f[10], f[11]})) << c.year << " " << c.starAbility;
  }
}

// In the third pick a Goalscorer loses 4 when two Goalscorers stand in the line and 1 when one
// does; Playmakers likewise.
TEST(RebuildLines, ThirdPickMarksDownAThirdScorerOrPlaymaker) {
  struct Case {
    quint16 role;
    bool centreShares;
    int rightWing;
  };
  const Case cases[] = {{kGoalscorer, true, 5}, {kGoalscorer, false, 2}, {kPlaymaker, true, 5}, {kPlaymaker, false, 2}};
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    const QList<CPlayer*>& f = g.home.forwards;
    f[0]->ability = 9.5;
    f[1]->ability = 9.4;
    for (int i : {5, 8, 11}) f[i]->ability = 5.0;
    f[0]->majorRole = f[2]->majorRole = c.role;
    if (c.centreShares) f[1]->majorRole = c.role;
    RebuildHome(g);
    EXPECT_EQ(Slots(g_CSim->ForwardLines[kHomeSide], 0, 3), std::vector<CPlayer*>({f[0], f[1], f[c.rightWing]}))
        << c.role << " " << c.centreShares;
  }
}

// The four-man faceoff man is the eligible forward with the highest C rating, the pool order
// on ties. Each defenceman is the first eligible in the pool: the open-side deduction reorders
// only later units, and the three-man units keep the order the last four-man unit left.
TEST(RebuildLines, PenaltyKillTakesFaceoffMenByCRatingAndDefenceInPoolOrder) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.home.forwards;
  const QList<CPlayer*>& d = g.home.defencemen;
  SetPositionRating(f[6], kPositionCentre, 20);
  SetPositionRating(f[9], kPositionCentre, 20);

  RebuildHome(g);
  EXPECT_EQ(Slots(sim.PenaltyKillLines[kHomeSide], 0, 12),
            std::vector<CPlayer*>({f[6], f[0], d[0], d[1], f[9], f[1], d[5], d[3], f[4], f[2], d[2], d[4]}));
  EXPECT_EQ(Slots(sim.PenaltyKill3Lines[kHomeSide], 0, 6), std::vector<CPlayer*>({f[0], d[0], d[1], f[1], d[2], d[3]}));
}

// The fifth skater of the first power-play unit: the rest pool's best by the second score at
// five on three and by the score (1 more for a defenceman, 2 for an "Off" template) at five on
// four: the same player, or a forward, or two different players.
TEST(RebuildLines, PowerPlayFifthSkaterBySecondScoreAndByScore) {
  enum Setup { kFixture, kWeakDefence, kOffensiveTemplateOnDefence };
  for (Setup setup : {kFixture, kWeakDefence, kOffensiveTemplateOnDefence}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    const QList<CPlayer*>& d = g.home.defencemen;
    if (setup == kWeakDefence)
      for (int i = 1; i < 6; ++i) d[i]->ability = 3.0;
    if (setup == kOffensiveTemplateOnDefence) {
      d[0]->ability = 9.5;
      for (int i = 1; i < 6; ++i) d[i]->ability = 6.0;
      d[3]->ability = 7.0;
      d[3]->archetype = TemplateIndex(world.AddPlayerTemplate(QStringLiteral("Offensive Defenceman")));
    }
    RebuildHome(g);
    CPlayer* fifth4 = sim.PowerPlayLines[kHomeSide][4];
    CPlayer* fifth3 = sim.PowerPlay4Lines[kHomeSide][4];
    ASSERT_NE(fifth4, nullptr);
    ASSERT_NE(fifth3, nullptr);
    EXPECT_EQ(sim.PowerPlayLines[kHomeSide][3], d[0]);
    EXPECT_EQ(sim.PowerPlay4Lines[kHomeSide][3], d[0]);
    switch (setup) {
      case kFixture:
        EXPECT_EQ(fifth4, d[1]);
        EXPECT_EQ(fifth3, d[1]);
        break;
      case kWeakDefence:
        EXPECT_EQ(fifth4, fifth3);
        EXPECT_GE(fifth4->position, kPositionLeftWing);
        break;
      case kOffensiveTemplateOnDefence:
        EXPECT_EQ(fifth4, d[3]);
        EXPECT_GE(fifth3->position, kPositionLeftWing);
        // Unit 2's point: d[3] (free only at five on three) is replaced there by d[1], free in both.
        EXPECT_EQ(sim.PowerPlayLines[kHomeSide][8], d[1]);
        EXPECT_EQ(sim.PowerPlay4Lines[kHomeSide][8], d[1]);
        break;
    }
    ExpectNoPlayerTwiceInAUnit(sim, kHomeSide);
  }
}
