#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Far over the cap with no one dear enough to release: the thinning stops at the keep counts
// (forwards 56.5 % and defencemen 30.4 % of the active roster, rounded up), and no single
// remaining player covers a tenth of the excess.
TEST(KiReduceCapHit, SurplusSkatersAreThinnedToTheKeepCounts) {
  struct Case {
    quint16 activeRoster;
    int forwards;
    int defencemen;
  };
  for (const Case& c : {Case{20, 12, 7}, Case{23, 13, 7}}) {
    SCOPED_TRACE(c.activeRoster);
    FixtureWorld world;
    RosterCheckWorld w = world.BuildRosterCheckWorld(1, c.activeRoster);
    CTeam* club = w.clubs.first();
    for (CPlayer* player : club->franchiseRoster)
      world.AddContract(player, club->id, CContract::kCurrent, {1000000, 1000000});
    w.league->financeValues[CLeague::kSalaryAverageSlot] = 100000000;
    const qint64 relief = club->forwards.first()->GetMinorsCapRelief(true, false);
    ASSERT_GT(relief, 0);
    qint32 capSpace = static_cast<qint32>(-20 * relief);
    const qint32 result = club->KiReduceCapHit(capSpace);
    EXPECT_EQ(result, capSpace);
    EXPECT_EQ(club->forwards.size(), c.forwards);
    EXPECT_EQ(club->defencemen.size(), c.defencemen);
    EXPECT_GE(capSpace, -20 * relief);
  }
}

TEST(KiReduceCapHit, UnderTheCapNothingMoves) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 20);
  CTeam* club = w.clubs.first();
  qint32 capSpace = 100;
  EXPECT_EQ(club->KiReduceCapHit(capSpace), 100);
  EXPECT_EQ(club->forwards.size(), 13);
}

// Over the cap by 3,000,000 with one forward dearer than 1.65 x the average salary: he goes to
// the other computer club for the third entry of its pick table when trading is open and the
// draft has four rounds; otherwise he is released. A refused offer is left closed.
TEST(KiReduceCapHit, TheDearestAreTradedForALatePickWhenTradingIsOpen) {
  struct Case {
    const char* name;
    bool online;
    int deadlineOffset;  // days from today; no deadline when 99
    quint16 rounds;
    double ability;
    bool traded;
  };
  const Case cases[] = {
      {"open", false, 99, 4, 9.5, true},
      {"deadline today", false, 0, 4, 9.5, true},
      {"deadline passed", false, -1, 4, 9.5, false},
      {"three rounds", false, 99, 3, 9.5, false},
      {"online league", true, 99, 4, 9.5, false},
      {"refused", false, 99, 4, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    RosterCheckWorld w = world.BuildRosterCheckWorld(2, 23);
    CTeam* club = w.clubs.at(0);
    CTeam* partner = w.clubs.at(1);
    world.Sim().MultipleManagers = c.online;
    w.rules->trading = true;
    w.rules->salaryCap = 100000000;
    w.rules->hasTradingDeadline = c.deadlineOffset != 99;
    w.rules->tradingDeadline = WorldDate().addDays(c.deadlineOffset);
    w.league->financeValues[CLeague::kSalaryAverageSlot] = 1000000;
    CDraft* draft = world.AddDraft();
    draft->rounds = c.rounds;
    w.league->draftIndex = draft->id;
    for (CTeam* team : w.clubs) {
      team->seasonSalaryCap = 100000000;
      team->payrollBudget = 100000000;
      for (CPlayer* player : team->franchiseRoster)
        world.AddContract(player, team->id, CContract::kCurrent, {500000, 500000});
    }
    partner->draftPicks.clear();
    for (int round = 1; round <= c.rounds; ++round)
      partner->draftPicks << 2015 << static_cast<quint16>(round) << static_cast<quint16>(partner->id);
    partner->draftPickCount = c.rounds;
    CPlayer* dear = club->forwards.last();
    dear->ability = c.ability;
    dear->contracts.clear();
    world.AddContract(dear, club->id, CContract::kCurrent, {5000000, 5000000});
    const qint32 capHit = static_cast<qint32>(dear->GetContract(false, false)->GetCapHit(dear, true, true));
    ASSERT_GT(capHit, 1650000);

    qint32 capSpace = -3000000;
    club->KiReduceCapHit(capSpace);
    EXPECT_EQ(dear->franchiseTeamId == partner->id, c.traded);
    EXPECT_EQ(partner->GetDraftPicks(2, 2), c.traded ? club->id : partner->id);
    EXPECT_FALSE(club->forwards.contains(dear));
    if (c.traded) {
      EXPECT_EQ(capSpace, -3000000 + capHit);
    } else {
      EXPECT_NE(dear->franchiseTeamId, club->id);  // released instead
    }
    for (const CTradeOffer* offer : g_TradeOfferList) EXPECT_EQ(offer->status, CTradeOffer::kClosed);
  }
}

}  // namespace
