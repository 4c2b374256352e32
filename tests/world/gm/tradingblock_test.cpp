#include <gtest/gtest.h>

#include <optional>

#include "fixtures/callups_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/leaguesignings_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// A professional organisation league with salary levels 500,000 / 2,000,000 / 4,000,000 /
// 8,000,000 and no trading deadline; the team's players are veterans past the peak age unless
// a test says otherwise.
struct BlockClub {
  FixtureWorld world;
  CallUpWorld w = BuildCallUpWorld(world);
  BlockClub() {
    CLeague* league = w.org.league;
    league->juniorType = kProfessionalLeague;
    const qint32 tiers[] = {500000, 2000000, 4000000, 8000000};
    for (int slot = 0; slot < 4; ++slot) league->financeValues[slot] = tiers[slot];
  }
  CLeague* league() { return w.org.league; }
  CLeagueRules* rules() { return w.org.rules; }
  CPlayer* Add(quint16 overall, int age = 30, qint32 salary = 500000) {
    CPlayer* player = AddContractedPlayer(world, w.team, kPositionLeftWing, 6.0, age, salary);
    player->overallRating = overall;
    return player;
  }
  bool OnBlock(const CPlayer* player) { return league()->tradingBlock.contains(const_cast<CPlayer*>(player)); }
};

TEST(KiUpdateTradingBlock, TheLastMonthBeforeTheDeadlineKeepsTheClubsOwnVeterans) {
  // Far from the deadline an undressed veteran goes on the block; within 30 days (and a middle
  // standing) the club keeps its own players. A past deadline counts as far.
  const struct {
    int daysToDeadline;
    bool added;
  } cases[] = {{31, true}, {30, false}, {-1, true}};
  for (const auto& c : cases) {
    BlockClub t;
    t.rules()->hasTradingDeadline = true;
    t.rules()->tradingDeadline = WorldDate().addDays(c.daysToDeadline);
    CPlayer* veteran = t.Add(300);
    t.w.team->KiUpdateTradingBlock();
    SCOPED_TRACE(c.daysToDeadline);
    EXPECT_EQ(t.OnBlock(veteran), c.added);
  }
}

TEST(KiUpdateTradingBlock, AtMostSixAreAddedTheLowestValuedFirst) {
  BlockClub t;
  QList<CPlayer*> players;
  for (quint16 overall = 700; overall > 0; overall -= 100) players.append(t.Add(overall));
  t.w.team->KiUpdateTradingBlock();
  EXPECT_EQ(t.league()->tradingBlock.size(), 6);
  EXPECT_FALSE(t.OnBlock(players.first()));  // 700, the highest value
  for (int i = 1; i < players.size(); ++i) EXPECT_TRUE(t.OnBlock(players.at(i)));
}

TEST(KiUpdateTradingBlock, InThePostSeasonOwnEntriesGoAndNobodyIsAdded) {
  BlockClub t;
  t.league()->seasonPhase = kPhasePlayoffs;
  CPlayer* listed = t.Add(300);
  CPlayer* veteran = t.Add(200);
  CPlayer* rivals = t.world.AddOrganisationPlayer(t.w.org.rival, kPositionCentre, 6.0, 30);
  t.league()->tradingBlock = {listed, rivals};
  t.w.team->KiUpdateTradingBlock();
  EXPECT_EQ(t.league()->tradingBlock, QList<CPlayer*>{rivals});
  EXPECT_FALSE(t.OnBlock(veteran));
}

TEST(KiUpdateTradingBlock, SalaryPressureListsTwoDearPlayersThenTheNormalRulesJudge) {
  BlockClub t;
  t.rules()->salaryCap = 1000000;
  t.w.team->seasonSalaryCap = 1000000;
  // Young and dear: the normal rules would list none of them.
  CPlayer* first = t.Add(100, 20, 5000000);
  CPlayer* second = t.Add(200, 20, 5000000);
  CPlayer* third = t.Add(300, 20, 5000000);
  t.w.team->KiUpdateTradingBlock();
  EXPECT_TRUE(t.OnBlock(first));
  EXPECT_TRUE(t.OnBlock(second));
  EXPECT_FALSE(t.OnBlock(third));
}

TEST(KiUpdateTradingBlock, CaptainsTradedPlayersTryoutsAndNewContractsAreNotOffered) {
  BlockClub t;
  CPlayer* captain = t.Add(100);
  t.w.team->captain = captain->id;
  CPlayer* traded = t.Add(100);
  traded->traded = true;
  CPlayer* fresh = t.Add(900);  // value above the league average less 50
  fresh->contracts.last().signingDate = WorldDate().addDays(-200);
  CPlayer* cheapFresh = t.Add(10);
  cheapFresh->contracts.last().signingDate = WorldDate();
  CPlayer* tryout = t.Add(10);  // a tryout contract after his current one
  tryout->AddTryoutContract(t.w.team->id);
  t.league()->abilityAverage = 500;
  t.w.team->KiUpdateTradingBlock();
  EXPECT_EQ(t.league()->tradingBlock, QList<CPlayer*>{cheapFresh});
}

// Draftees: the rights of the league's prospects belong to the club.
struct DrafteeClub : BlockClub {
  DrafteeClub() {
    w.team->payrollBudget = 50000000;
    // The weakest roster left wing: 6.3.
    AddContractedPlayer(world, w.team, kPositionLeftWing, 6.3, 27)->overallRating = 600;
  }
  CPlayer* Draftee(int age, double ability, double potential) {
    return AddRightsPlayer(world, league(), w.team, kPositionLeftWing, age, ability, potential);
  }
};

// Inside the day's roster index the club's own players are those of the whole-list walk: one who
// joined after the index was built and one new to the list are judged as well.
TEST(KiUpdateTradingBlock, TheDaysRosterIndexOffersThePlayersOfTheWholeList) {
  QList<qint32> blocks[2];
  for (int indexed = 0; indexed < 2; ++indexed) {
    BlockClub t;
    t.Add(300);
    CPlayer* joins = t.Add(250);
    joins->team = joins->franchiseTeamId = t.w.org.rival->id;  // the rival's at the build
    std::optional<RosterIndexScope> scope;
    if (indexed) {
      scope.emplace();
      RosterCandidates(t.w.team->id);
    }
    NoteRosterMove(joins);
    joins->team = joins->franchiseTeamId = t.w.team->id;
    t.Add(200);
    t.w.team->KiUpdateTradingBlock();
    for (const CPlayer* player : qAsConst(t.league()->tradingBlock)) blocks[indexed] << player->id;
    EXPECT_TRUE(t.OnBlock(joins)) << indexed;
  }
  EXPECT_EQ(blocks[1], blocks[0]);
}

TEST(KiSignRightsPlayers, YoungDrafteesCountHalfTheirGrowthAgainstTheWeakestAtTheirPosition) {
  // Age 23: 6.0 + (8.0 - 6.0) / 2 = 7.0 beats 6.3 + 0.5; at 24 he is valued 6.0 and passed over.
  for (int age : {23, 24}) {
    DrafteeClub t;
    CPlayer* draftee = t.Draftee(age, 6.0, 8.0);
    t.w.team->KiSignRightsPlayers();
    SCOPED_TRACE(age);
    if (age == 23) {
      // A professional league without entry-level contracts queues the signing at his position.
      EXPECT_EQ(t.w.team->signingCandidates, QList<CPlayer*>{draftee});
      EXPECT_EQ(t.w.team->signingNeeds, (QList<qint32>{kPositionLeftWing, 0}));
      EXPECT_EQ(t.w.team->signingNeedsCount, 1);
    } else {
      EXPECT_TRUE(t.w.team->signingCandidates.isEmpty());
      EXPECT_EQ(t.w.team->signingNeedsCount, 0);
    }
  }
}

TEST(KiSignRightsPlayers, AFullClubReleasesItsWeakestOnlyForABetterProspect) {
  const struct {
    double weakestPotential;
    bool released;
  } cases[] = {{9.0, false}, {5.0, true}};
  for (const auto& c : cases) {
    DrafteeClub t;
    t.league()->seasonPhase = kPhaseOffseason;
    t.rules()->contractMaximum = 2;
    CPlayer* weakest = t.Add(100, 30);
    weakest->potential = c.weakestPotential;
    CPlayer* draftee = t.Draftee(20, 7.0, 8.0);
    t.w.team->KiSignRightsPlayers();
    SCOPED_TRACE(c.weakestPotential);
    EXPECT_EQ(weakest->franchiseTeamId == t.w.team->id, !c.released);
    EXPECT_EQ(t.w.team->signingCandidates.contains(draftee), c.released);
  }
}

TEST(KiSignRightsPlayers, ASpentClubSignsNobody) {
  DrafteeClub t;
  t.w.team->payrollBudget = 0;
  t.w.team->openOfferSalaries = 1;
  t.Draftee(20, 7.0, 8.0);
  t.w.team->KiSignRightsPlayers();
  EXPECT_TRUE(t.w.team->signingCandidates.isEmpty());
}

}  // namespace
