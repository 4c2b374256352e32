/*
 * Checks who enters a draft class when GenerateDraftClass runs for regular, shared, initial and
 * expansion drafts. Each test builds a league with its draft and teams through BuildDraftWorld,
 * adds candidates, changes single fields on them and compares the resulting prospects. The call
 * takes the league and up to two partner leagues, and it also sets picksPerRound and, for the
 * regular class, the pick values. Draft flags and league links must be set before the call, since
 * they decide which rules apply.
 */
#include <gtest/gtest.h>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

TEST(DraftClass, RegularClassKeepsThePicksAndThreeHundredMoreOfTheEligible) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 30, 7);
  const QList<CPlayer*> candidates = AddDraftCandidates(world, 1000);
  // Players who may not enter, each above every candidate.
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  CTeam* otherTeam = world.AddTeam(other->id);
  const struct {
    const char* why;
    void (*make)(CPlayer&, const DraftWorld&, CTeam* otherTeam);
    bool enters;
  } cases[] = {
      {"retired", [](CPlayer& p, const DraftWorld&, CTeam*) { p.retired = true; }, false},
      {"removed", [](CPlayer& p, const DraftWorld&, CTeam*) { p.removed = true; }, false},
      {"no nationality", [](CPlayer& p, const DraftWorld&, CTeam*) { p.nationality = kNoNation; }, false},
      {"not draftable", [](CPlayer& p, const DraftWorld& d, CTeam*) { p.SetRightsTeam(d.league->id, -2); }, false},
      {"rights held", [](CPlayer& p, const DraftWorld& d, CTeam*) { p.SetRightsTeam(d.league->id, 3); }, false},
      {"franchise in the league", [](CPlayer& p, const DraftWorld& d, CTeam*) { p.franchiseTeamId = d.teams[0]->id; },
       false},
      {"too old", [](CPlayer& p, const DraftWorld&, CTeam*) { p.SetBirthDate(1990, 1, 15); }, false},
      {"franchise elsewhere", [](CPlayer& p, const DraftWorld&, CTeam* t) { p.franchiseTeamId = t->id; }, true},
      {"a goalie", [](CPlayer& p, const DraftWorld&, CTeam*) { p.position = kPositionGoalie; }, true},
  };
  QList<CPlayer*> special;
  for (const auto& c : cases) {
    CPlayer* p = AddDraftCandidates(world, 1).first();
    // A potential of 2000 puts each special player above the size cut, so if he is missing, the
    // rule named in his case kept him out.
    p->overallPotential = 2000;
    c.make(*p, w, otherTeam);
    special.append(p);
  }

  w.draft->GenerateDraftClass(w.league, nullptr, nullptr);
  EXPECT_EQ(w.draft->picksPerRound, 30);
  // The class has room for 210 picks and 300 more, 510 in all. Two special players are admitted,
  // the one with a franchise elsewhere and the goalie, which leaves 508 places for the ordinary
  // candidates.
  ASSERT_EQ(w.draft->prospects.size(), 7 * 30 + 300);
  for (int i = 0; i < int(std::size(cases)); ++i)
    EXPECT_EQ(w.draft->prospects.contains(special[i]), cases[i].enters) << cases[i].why;
  // The best 508 candidates by overall potential are kept; the rest are dropped.
  EXPECT_TRUE(w.draft->prospects.contains(candidates[507]));
  EXPECT_FALSE(w.draft->prospects.contains(candidates[508]));
  EXPECT_EQ(w.draft->pickValues.size(), 210);
}

// The goalie stays out when three things hold together: the rule is on, the draft is the league's
// second one, and the world is not fictional. Each admitted case below breaks one of the three.
TEST(DraftClass, RulesMayBarGoaliesFromTheSecondDraftOutsideFictionalWorlds) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 2, 1);
  CPlayer* goalie = AddDraftCandidates(world, 2).first();
  goalie->position = kPositionGoalie;
  goalie->overallPotential = 2000;
  const struct {
    const char* why;
    bool barred;
    bool secondDraft;
    quint16 mode;
    bool enters;
  } cases[] = {
      {"second draft, goalies barred", true, true, kModernWorld, false},
      {"historical world", true, true, kHistoricalWorld, false},
      {"first draft", true, false, kModernWorld, true},
      {"fictional world", true, true, kFictionalWorld, true},
      {"goalies allowed", false, true, kModernWorld, true},
  };
  for (const auto& c : cases) {
    w.rules->noGoaliesInSecondDraft = c.barred;
    // The draft hangs on one link at a time and the other is set to -1, so it is clearly either
    // the first or the second draft.
    w.league->draftIndex = c.secondDraft ? -1 : w.draft->id;
    w.league->secondDraftIndex = c.secondDraft ? w.draft->id : -1;
    world.Sim().GameMode = c.mode;
    w.draft->GenerateDraftClass(w.league, nullptr, nullptr);
    EXPECT_EQ(w.draft->prospects.contains(goalie), c.enters) << c.why;
  }
}

TEST(DraftClass, AmateurStatusLimitsTheClass) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 2, 1);
  QList<CPlayer*> players = AddDraftCandidates(world, 4);
  players[0]->amateurStatus = kAmateurNone;
  players[1]->amateurStatus = kAmateurCollege;
  players[2]->amateurStatus = kAmateurJunior;
  players[3]->amateurStatus = kAmateurCollege;
  w.draft->GenerateDraftClass(w.league, nullptr, nullptr);
  EXPECT_EQ(w.draft->prospects.size(), 4) << "status 0 takes every player";
  w.draft->classAmateurStatus = kAmateurCollege;
  // Running it again on the same draft rebuilds the class instead of adding to it: four prospects
  // shrink to the two college players.
  w.draft->GenerateDraftClass(w.league, nullptr, nullptr);
  EXPECT_EQ(w.draft->prospects.size(), 2);
  EXPECT_TRUE(w.draft->prospects.contains(players[1]));
  EXPECT_TRUE(w.draft->prospects.contains(players[3]));
}

TEST(DraftClass, SharedDraftCountsThePicksOfEveryLeague) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 3, 2);
  CLeague* partner = world.AddLeague(QStringLiteral("Partner"));
  world.AddTeam(partner->id);
  // An inactive team gets no pick, so the round has 3 + 1 = 4 picks.
  world.AddTeam(partner->id)->active = false;
  CPlayer* heldThere = AddDraftCandidates(world, 2).first();
  heldThere->SetRightsTeam(partner->id, 4);
  w.draft->GenerateDraftClass(w.league, partner, nullptr);
  EXPECT_EQ(w.draft->picksPerRound, 4);
  EXPECT_EQ(w.draft->prospects.size(), 1) << "rights in the partner league keep him out";
}

TEST(DraftClass, InitialDraftTakesThePlayersWithoutAClubByPotential) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 2, 5);
  w.draft->isInitialDraft = true;
  w.rules->minimumAge = 17;
  w.rules->maximumAge = 40;
  QList<CPlayer*> players = AddDraftCandidates(world, 4);
  // Equal values for everyone leave the raise of player 1 below as the one difference that can set
  // the order.
  for (CPlayer* p : players) p->potential = p->ability = 6.0;
  players[1]->potential = 9.0;
  players[1]->ability = 7.0;
  players[2]->franchiseTeamId = w.teams[0]->id;
  players[3]->SetBirthDate(1970, 1, 1);  // 45: too old
  QList<CPlayer*> preview;
  // The subscription has to exist before the class is generated, because the event is sent during
  // that call.
  auto sub =
      SubscribeWorldEvent<InitialDraftClassDrawn>(WorldSubscriberRank::kObserver, [&](const InitialDraftClassDrawn& e) {
        EXPECT_EQ(e.draft, w.draft->id);
        EXPECT_EQ(e.league, w.league->id);
        for (qint32 index : e.topProspects) preview << GetPlayerByIndex(index);
      });
  w.draft->GenerateDraftClass(w.league, nullptr, nullptr);
  EXPECT_EQ(w.draft->picksPerRound, 2);
  EXPECT_EQ(w.draft->prospects, (QList<CPlayer*>{players[1], players[0]}));
  // The event names its top prospects by player index in class order. With two players in the
  // class, the preview equals the whole class.
  EXPECT_EQ(preview, w.draft->prospects);
  EXPECT_TRUE(w.draft->pickValues.isEmpty()) << "no pick values for an initial draft";
}

TEST(DraftClass, ExpansionDraftTakesTheUnprotectedPlayersOfTheOldTeams) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 3, 2);
  w.draft->isExpansionDraft = true;
  w.draft->minAgeOne = 0;
  w.teams[2]->expansionTeam = true;
  QList<CPlayer*> players = AddDraftCandidates(world, 5);
  players[0]->franchiseTeamId = w.teams[0]->id;
  players[1]->franchiseTeamId = w.teams[0]->id;
  w.teams[0]->protectionList.append(players[1]);
  // Holding a player's rights is enough to expose him, even though he has no franchise with that
  // team.
  players[2]->SetRightsTeam(w.league->id, w.teams[1]->id);
  players[3]->franchiseTeamId = w.teams[2]->id;  // the expansion team's own
  // players[4] belongs to nobody.
  for (CPlayer* p : players) world.AddSkaterSeasonLine(p, p->franchiseTeamId, w.league->id, 1, 82, 2014);
  w.draft->GenerateDraftClass(w.league, nullptr, nullptr);
  EXPECT_TRUE(w.draft->prospects.contains(players[0]));
  EXPECT_FALSE(w.draft->prospects.contains(players[1])) << "protected";
  EXPECT_TRUE(w.draft->prospects.contains(players[2])) << "rights holder's player";
  EXPECT_FALSE(w.draft->prospects.contains(players[3])) << "an expansion team's player";
  EXPECT_FALSE(w.draft->prospects.contains(players[4]));
}
