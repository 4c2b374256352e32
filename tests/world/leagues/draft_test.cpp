#include "world/leagues/draft.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

TEST(Draft, RecordRoundTripsWithUnknownProspects) {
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
  // A prospect missing from the player list is kept as an empty entry.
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
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(back.prospects, draft.prospects);
  EXPECT_EQ(back.name, draft.name);
  EXPECT_TRUE(back.serpentine);
  EXPECT_EQ(back.aiPickParams[2], 17);
  EXPECT_EQ(back.date, draft.date);
  EXPECT_EQ(back.order, draft.order);
  EXPECT_EQ(back.pickValues, draft.pickValues);
  EXPECT_TRUE(back.undraftedEligibility);
}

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
  // Within the current round the slot is taken from the first round's part of the order.
  for (const Case& c : {Case{0, 6, true}, Case{2, 4, false}, Case{1, 4, true}, Case{1, 5, false}, Case{1, 6, false},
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
  world.AddLeague(QStringLiteral("Not full"))->isFullLeague = false;
  g_LeagueList.last()->draftIndex = shared->id;
  EXPECT_EQ(shared->FindUsingLeague(), -1);
  world.AddLeague(QStringLiteral("Full"))->secondDraftIndex = shared->id;
  EXPECT_EQ(shared->FindUsingLeague(), 1);
  shared->ClearProspects();
  EXPECT_TRUE(shared->prospects.isEmpty());
  EXPECT_EQ(shared->currentPick, 0);
}
