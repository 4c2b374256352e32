/*
 * Exercises the draft record on its own and against a small world: saving and loading, the age and
 * region tests for prospects, the progress of picks, setup from league rules and the pricing of
 * picks. Most tests fill the fields of a CDraft directly and then ask it one question, so the
 * fields set just before a call are its inputs. Tests that need players, leagues or nations create
 * a FixtureWorld first, because the draft looks these up in the global lists.
 */
#include "world/leagues/draft.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"

TEST(Draft, RecordRoundTripsAndDropsUnknownProspects) {
  FixtureWorld world;
  world.AddPlayer(-1);
  CDraft draft;
  draft.name = QStringLiteral("Expansion Draft");
  draft.isExpansionDraft = true;
  draft.serpentine = true;
  draft.aiPickParams[2] = 17;
  draft.date = QDate(2015, 6, 21);
  draft.pickValues = {7.105, 0.0};
  draft.order = {3, 1, 2};
  // A prospect missing from the player list is dropped on reading.
  draft.prospects = {g_PlayerList.at(0), nullptr};
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    draft.Write(out);
  }
  CDraft back;
  QDataStream in(bytes);
  back.Read(in, 1);
  ASSERT_EQ(in.status(), QDataStream::Ok);
  // Reading must use up exactly the bytes that Write produced, or whatever follows a draft in a
  // stream would be read from the wrong place.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(back.prospects, QList<CPlayer*>{g_PlayerList.at(0)});
  EXPECT_EQ(back.name, draft.name);
  EXPECT_TRUE(back.serpentine);
  EXPECT_EQ(back.aiPickParams[2], 17);
  EXPECT_EQ(back.date, draft.date);
  EXPECT_EQ(back.order, draft.order);
  EXPECT_EQ(back.pickValues, draft.pickValues);
  // The test does not set this flag, so it checks that the default survives the round trip.
  EXPECT_TRUE(back.undraftedEligibility);
}

// Age is counted in full years on the cutoff day of the draft's year. With 25 June 2015, a
// birthday on 25 June 1997 gives 18, and one a day later still gives 17. Both bounds are
// inclusive: 18 and 20 pass, 17 and 21 fail.
TEST(Draft, AgeAtTheCutoffDay) {
  CDraft draft;
  draft.date = QDate(2015, 6, 25);
  draft.cutoffMonth = 6;
  draft.cutoffDay = 25;
  draft.minAgeOne = 18;
  draft.maxAgeOne = 20;
  struct Case {
    QDate birth;
    int age;
    bool passes;
  };
  for (const Case& c :
       {Case{QDate(1997, 6, 25), 18, true}, Case{QDate(1997, 6, 26), 17, false}, Case{QDate(1997, 7, 1), 17, false},
        Case{QDate(1994, 6, 25), 21, false}, Case{QDate(1995, 1, 1), 20, true}}) {
    CPlayer player;
    player.birthDate = c.birth;
    EXPECT_EQ(draft.GetDraftAge(&player), c.age) << c.birth.toString().toStdString();
    EXPECT_EQ(draft.IsPlayerOfDraftAge(&player, false), c.passes) << c.birth.toString().toStdString();
  }
  // Negative bounds are open; set two has its own bounds.
  CPlayer old;
  old.birthDate = QDate(1950, 1, 1);
  draft.maxAgeOne = -1;
  draft.maxAgeTwo = 30;
  EXPECT_TRUE(draft.IsPlayerOfDraftAge(&old, false));
  EXPECT_FALSE(draft.IsPlayerOfDraftAge(&old, true));
  EXPECT_FALSE(draft.IsPlayerOfDraftAge(nullptr, false));
}

// The second argument picks the set of limits: true tests nationOne and regionOne, false tests
// nationTwo and regionTwo. A nation set in a pair decides alone, and the region counts once the
// nation is kNoNation.
TEST(Draft, RegionTests) {
  CPlayer player;
  player.nationality = 12;
  CDraft draft;
  EXPECT_TRUE(draft.IsPlayerFromDraftRegion(&player, true));  // set one open
  draft.nationOne = 12;
  draft.regionOne = 77;  // ignored while a nation is set
  EXPECT_TRUE(draft.IsPlayerFromDraftRegion(&player, true));
  draft.nationOne = 13;
  EXPECT_FALSE(draft.IsPlayerFromDraftRegion(&player, true));
  draft.nationTwo = 12;
  EXPECT_TRUE(draft.IsPlayerFromDraftRegion(&player, false));
  // A region alone fails for a player without nationality or with a negative region.
  draft.nationOne = kNoNation;
  player.nationality = kNoNation;
  EXPECT_FALSE(draft.IsPlayerFromDraftRegion(&player, true));
  draft.regionOne = -2;
  player.nationality = 12;
  EXPECT_FALSE(draft.IsPlayerFromDraftRegion(&player, true));
}

// Rounds and picks count from 0, so round 1, pick 1 means the second slot of the second round is
// on the clock. Team 6 in slot 0 has picked; team 5 in slot 1 and team 4 in slot 2 have not.
// Earlier rounds count as done and later ones as open. Team 9 has no slot in the round and counts
// as having picked. On any day but the draft's own the answer here is false, even for round 0.
TEST(Draft, HasTeamPickedOnlyOnTheDraftDay) {
  FixtureWorld world;
  CDraft draft;
  draft.date = QDate(2015, 6, 25);
  draft.picksPerRound = 3;
  draft.order = {4, 5, 6, 6, 5, 4};
  draft.currentRound = 1;
  draft.currentPick = 1;
  world.SetWorldDate(QDate(2015, 6, 24));
  EXPECT_FALSE(draft.HasTeamPicked(0, 4));
  world.SetWorldDate(draft.date);
  struct Case {
    int round, team;
    bool picked;
  };
  // Within the current round the slot is taken from that round's part of the order (6, 5, 4).
  for (const Case& c : {Case{0, 6, true}, Case{2, 4, false}, Case{1, 4, false}, Case{1, 5, false}, Case{1, 6, true},
                        Case{1, 9, true}}) {
    EXPECT_EQ(draft.HasTeamPicked(c.round, c.team), c.picked) << c.round << " " << c.team;
  }
}

TEST(Draft, SetupForLeagueAndUsingLeague) {
  FixtureWorld world;
  CLeagueRules rules;
  rules.minimumAge = 99;
  rules.maximumAge = 21;
  CDraft draft;
  // With the last argument true the ages come out as 16 to 20, although the rules hold 99 and 21.
  // The later call with false takes its minimum of 17 from the rules.
  draft.SetupForLeague(QStringLiteral("Junior Entry Draft"), &rules, true);
  EXPECT_EQ(draft.rounds, 7);
  EXPECT_EQ(draft.minAgeOne, 16);
  EXPECT_EQ(draft.maxAgeOne, 20);
  EXPECT_EQ(draft.date, QDate(2014, 6, 25));
  EXPECT_EQ(draft.cutoffMonth, 6);
  EXPECT_EQ(draft.aiPickParams[1], 0);
  rules.minimumAge = 17;
  draft.SetupForLeague(QStringLiteral("Entry Draft"), &rules, false);
  EXPECT_EQ(draft.minAgeOne, 17);

  CDraft* shared = world.AddDraft();
  shared->prospects = {nullptr};
  shared->currentPick = 4;
  // This league points at the draft, but a league that is not full is passed over, so the search
  // still ends at -1. The full league added next is found through its second draft index, and the
  // result 1 is its place in the league list.
  world.AddLeague(QStringLiteral("Not full"))->isFullLeague = false;
  g_LeagueList.last()->draftIndex = shared->id;
  EXPECT_EQ(shared->FindUsingLeague(), -1);
  world.AddLeague(QStringLiteral("Full"))->secondDraftIndex = shared->id;
  EXPECT_EQ(shared->FindUsingLeague(), 1);
  // Clearing the class also rewinds the pick counter from 4 to 0.
  shared->ClearProspects();
  EXPECT_TRUE(shared->prospects.isEmpty());
  EXPECT_EQ(shared->currentPick, 0);
}

TEST(Draft, RegionRestrictionByNationOrHomeCity) {
  FixtureWorld world;
  const Geography g = world.BuildGeography();
  CDraft draft;
  draft.regionOne = g.regions.nordic->GetId();
  draft.regionTwo = g.regions.greatLakes->GetId();  // a region of states
  CPlayer player;
  // A player fits a region through either his nation or his birth city. The Canadian born in
  // Stockholm enters set one by the city alone, and the Russian born in Detroit enters set two
  // because that region is made of states. Montreal lies in neither region.
  const struct {
    CNation* nation;
    CCity* home;
    bool setOne, setTwo;
  } cases[] = {
      {g.nations.finland, nullptr, true, false},
      {g.nations.canada, g.cities.stockholm, true, false},  // by his home city
      {g.nations.canada, nullptr, false, false},
      {g.nations.russia, g.cities.detroit, false, true},
      {g.nations.canada, g.cities.montreal, false, false},
  };
  for (const auto& c : cases) {
    player.nationality = static_cast<quint16>(g_NationList.indexOf(c.nation));
    // An id of -1 clears the city left by the previous case, since one player object serves all
    // cases.
    player.SetBirthCity(c.home ? c.home->id : -1);
    EXPECT_EQ(draft.IsPlayerFromDraftRegion(&player, true), c.setOne) << c.nation->GetName().toStdString();
    EXPECT_EQ(draft.IsPlayerFromDraftRegion(&player, false), c.setTwo) << c.nation->GetName().toStdString();
  }
  draft.regionOne = 999;  // no such region
  player.nationality = static_cast<quint16>(g_NationList.indexOf(g.nations.finland));
  EXPECT_FALSE(draft.IsPlayerFromDraftRegion(&player, true));
}

TEST(Draft, PickValuesFromTheClass) {
  FixtureWorld world;
  CDraft draft;
  draft.rounds = 2;
  draft.picksPerRound = 3;
  // A weak class of two: the floor 0.98 x (8.25 - sqrt(i + 1)) prices the first picks.
  CPlayer* weakA = world.AddPlayer(-1);
  CPlayer* weakB = world.AddPlayer(-1);
  draft.prospects = {weakA, nullptr, weakB};
  draft.CalcPickValues();
  // There is one value per pick, 2 rounds of 3. The two weak prospects get the floor: 0.98 x (8.25
  // - 1) = 7.105 and 0.98 x (8.25 - 1.414) = 6.70. The four picks beyond the class are worth 0.
  ASSERT_EQ(draft.pickValues.size(), 6);
  EXPECT_DOUBLE_EQ(draft.pickValues.at(0), 0.98 * 7.25);
  EXPECT_NEAR(draft.pickValues.at(1), 6.70, 0.005);
  EXPECT_EQ(draft.pickValues.mid(2), (QList<double>{0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(draft.prospects.size(), 2);  // the empty entry is gone

  // A strong prospect leads the class; equal scores go by last name.
  CPlayer* star = world.AddPlayer(-1);
  star->position = 4;
  GiveLineupRatings(*star);
  for (quint16* rating : {&star->screening,        &star->gettingOpen,   &star->passing,       &star->puckHandling,
                          &star->shootingAccuracy, &star->shootingRange, &star->offensiveRead, &star->checking,
                          &star->faceoffs,         &star->hitting,       &star->positioning,   &star->shotBlocking,
                          &star->stickchecking,    &star->defensiveRead, &star->acceleration,  &star->agility,
                          &star->balance,          &star->speed,         &star->stamina,       &star->strength,
                          &star->determination,    &star->teamplayer,    &star->leadership,    &star->professionalism,
                          &star->mentalToughness})
    *rating = 20;
  star->offensivePotential = star->defensivePotential = 1000;
  weakA->lastName = AddLastName(QStringLiteral("Zeller"));
  weakB->lastName = AddLastName(QStringLiteral("Adams"));
  draft.prospects << star;
  draft.CalcPickValues();
  // The star leads by score. The two weak players tie, so Adams goes ahead of Zeller, although
  // Zeller was added first.
  EXPECT_EQ(draft.prospects, (QList<CPlayer*>{star, weakB, weakA}));
  // His score has to beat the first pick's floor of 7.25, or the next check would meet the floor
  // instead of the score. The third pick falls back to the floor for i = 2.
  EXPECT_GT(star->sortScore, 7.25);
  EXPECT_DOUBLE_EQ(draft.pickValues.at(0), 0.98 * star->sortScore);
  EXPECT_DOUBLE_EQ(draft.pickValues.at(2), 0.98 * (8.25 - std::sqrt(3.0)));
}
