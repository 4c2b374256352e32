#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

struct SendDownWorld {
  FixtureWorld world;
  OrganisationWorld w;
  SendDownWorld() {
    w = world.BuildOrganisationWorld();
    w.league->rosterForwards = 2;
  }
  // A forward of `team` under a current contract, so that he may be assigned down.
  CPlayer* AddForward(CTeam* team, double ability) {
    CPlayer* player = world.AddOrganisationPlayer(team, kPositionCentre, ability, 26);
    world.AddContract(player, team->id, CContract::kCurrent, {1000000, 1000000});
    return player;
  }
  // `count` forwards of abilities 4, 5, ... whose contracts are old enough to need waivers.
  QList<CPlayer*> AddWaivedForwards(CTeam* team, int count) {
    QList<CPlayer*> forwards;
    for (int i = 0; i < count; ++i) {
      forwards << AddForward(team, 4.0 + i);
      forwards.last()->contracts.last().signingDate = QDate(2012, 7, 1);
    }
    return forwards;
  }
};

TEST(KiSendDownPlayers, WithoutAFarmTeamTheWeakestSkaterGoesToTheReserveList) {
  SendDownWorld t;
  CTeam* club = t.w.rival;  // no farm team, no parent team
  CPlayer* weakest = t.AddForward(club, 4.0);
  CPlayer* middle = t.AddForward(club, 6.0);
  CPlayer* best = t.AddForward(club, 8.0);

  club->KiSendDownPlayers(1, 0, true);
  EXPECT_EQ(weakest->rosterStatus, kRosterCapNotCounted);
  EXPECT_EQ(weakest->team, club->id);
  EXPECT_FALSE(club->forwards.contains(weakest));
  ASSERT_FALSE(weakest->transactionHistory.isEmpty());
  const CPlayerTransaction* entry = weakest->transactionHistory.last();
  EXPECT_EQ(entry->kind, 11);
  EXPECT_EQ(entry->text, QStringLiteral("Sent To Reserve"));
  EXPECT_EQ(entry->firstTeam, club->id);
  EXPECT_EQ(entry->secondTeam, club->id);
  for (CPlayer* stays : {middle, best}) {
    EXPECT_EQ(stays->rosterStatus, kRosterActive);
    EXPECT_TRUE(club->forwards.contains(stays));
  }
}

TEST(KiSendDownPlayers, TheWeakestGoesDownToTheFarmTeamAndStaysInTheOrganisation) {
  SendDownWorld t;
  CTeam* club = t.w.team;
  CPlayer* weakest = t.AddForward(club, 4.0);
  t.AddForward(club, 6.0);
  t.AddForward(club, 8.0);

  club->KiSendDownPlayers(1, 0, true);
  EXPECT_EQ(weakest->team, t.w.farm->id);
  EXPECT_EQ(weakest->rosterStatus, kRosterActive);
  EXPECT_FALSE(club->forwards.contains(weakest));
  EXPECT_EQ(club->forwards.size(), 2);
  EXPECT_TRUE(club->franchiseRoster.contains(weakest));
  ASSERT_FALSE(weakest->transactionHistory.isEmpty());
  const CPlayerTransaction* entry = weakest->transactionHistory.last();
  EXPECT_EQ(entry->kind, 11);
  EXPECT_EQ(entry->text, QStringLiteral("Sent Down"));
  EXPECT_EQ(entry->firstTeam, t.w.farm->id);
  EXPECT_EQ(entry->secondTeam, club->id);
}

TEST(KiSendDownPlayers, NoExcessAndRoomUnderTheCapMoveNobody) {
  SendDownWorld t;
  CTeam* club = t.w.rival;
  QList<CPlayer*> forwards{t.AddForward(club, 4.0), t.AddForward(club, 6.0), t.AddForward(club, 8.0)};
  club->KiSendDownPlayers(0, 0, true);
  club->KiSendDownPlayers(0, 500000, false);
  EXPECT_EQ(club->forwards, forwards);
  for (const CPlayer* player : forwards) EXPECT_TRUE(player->transactionHistory.isEmpty());
}

TEST(KiSendDownPlayers, KeepMinimumLeavesAPositionAtItsTarget) {
  SendDownWorld t;
  CTeam* club = t.w.rival;
  QList<CPlayer*> forwards{t.AddForward(club, 4.0), t.AddForward(club, 6.0)};
  club->KiSendDownPlayers(1, 0, true);
  EXPECT_EQ(club->forwards, forwards);
}

TEST(KiSendDownPlayers, AProspectStaysWhileTheProspectCountIsAtTheMinimum) {
  SendDownWorld t;
  t.w.rules->prospectAgeLimit = 21;
  t.w.rules->minProspects = 1;
  CTeam* club = t.w.rival;
  CPlayer* prospect = t.AddForward(club, 3.0);
  prospect->SetBirthDate(WorldDate().year() - 19, 1, 1);
  club->prospectCount = 1;
  CPlayer* veteran = t.AddForward(club, 5.0);
  t.AddForward(club, 8.0);

  club->KiSendDownPlayers(1, 0, true);
  EXPECT_EQ(prospect->rosterStatus, kRosterActive);
  EXPECT_EQ(veteran->rosterStatus, kRosterCapNotCounted);
  EXPECT_EQ(club->prospectCount, 1);
}

// For a roster excess the weakest of the group who can go down at once goes before a player who
// must clear waivers; only when there is none is he waived, and nobody is waived with him. The
// waived player leaves the active roster at once.
bool OnTheWire(const CLeague& league, qint32 player) {
  for (int i = 0; i + 1 < league.waiverSlots.size(); i += 2)  // pairs of player and days
    if (league.waiverSlots.at(i) == player) return true;
  return false;
}

TEST(KiSendDownPlayers, ForAnExcessThePlayerWhoLeavesAtOnceGoesBeforeOneWhoNeedsWaivers) {
  struct Case {
    std::array<bool, 4> waived;  // forwards weakest first; the two weakest are the chosen
    int goes;                    // the one sent down, -1 for nobody
    int onWire;                  // the one waived, -1 for nobody
    int activeAfter;
  };
  for (const Case& c : {Case{{false, false, false, false}, 0, -1, 3}, Case{{true, false, false, false}, 1, -1, 3},
                        Case{{true, true, false, false}, 2, -1, 3}, Case{{true, true, true, false}, 3, -1, 3},
                        Case{{true, true, true, true}, -1, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << c.waived[0] << c.waived[1] << c.waived[2] << c.waived[3]);
    SendDownWorld t;
    UseWaiverRules(t.w.rules);
    CTeam* club = t.w.team;
    QList<CPlayer*> forwards;
    for (int i = 0; i < 4; ++i) {
      CPlayer* player = t.AddForward(club, 4.0 + i);
      if (c.waived[i]) player->contracts.last().signingDate = QDate(2012, 7, 1);
      ASSERT_EQ(player->IsSubjectToWaivers(true, false), c.waived[i]);
      forwards << player;
    }

    club->KiSendDownPlayers(1, 0, true);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(forwards[i]->team, i == c.goes ? t.w.farm->id : club->id);
      EXPECT_EQ(OnTheWire(*t.w.league, forwards[i]->id), i == c.onWire);
    }
    EXPECT_EQ(club->GetActiveRosterCount(), c.activeAfter);
  }
}

// A player the send-down waives goes on the wire as every waiver path puts him there: his waiver
// status, the news of his placement, and the farm team he joins when he clears.
TEST(KiSendDownPlayers, AWaivedPlayerIsPlacedOnTheWireWithHisStatusNewsAndDestination) {
  SendDownWorld t;
  UseWaiverRules(t.w.rules);
  CTeam* club = t.w.team;
  const QList<CPlayer*> forwards = t.AddWaivedForwards(club, 3);
  CPlayer* weakest = forwards.first();
  static QList<qint32> placed;
  placed.clear();
  const WorldEventSubscription news = SubscribeWorldEvent<PlayerPlacedOnWaivers>(
      WorldSubscriberRank::kObserver, [](const PlayerPlacedOnWaivers& e) { placed.append(e.player); });

  club->KiSendDownPlayers(1, 0, true);
  ASSERT_TRUE(OnTheWire(*t.w.league, weakest->id));
  EXPECT_EQ(weakest->waiverStatus, 2);
  EXPECT_EQ(weakest->waiverDestination, t.w.farm->id);
  EXPECT_EQ(placed, QList<qint32>{weakest->id});

  t.w.league->ResolveWaiverClaims(weakest->id);
  EXPECT_EQ(weakest->team, t.w.farm->id);
  EXPECT_FALSE(OnTheWire(*t.w.league, weakest->id));
}

// A player already on the wire is not chosen again (a second placement would be a no-op): the
// excess goes to one who leaves at once, and without one to the next player who needs waivers.
TEST(KiSendDownPlayers, APlayerAlreadyOnTheWireIsNotMovedAgain) {
  for (const bool withExempt : {false, true}) {
    SCOPED_TRACE(withExempt);
    SendDownWorld t;
    UseWaiverRules(t.w.rules);
    CTeam* club = t.w.team;
    const QList<CPlayer*> forwards = t.AddWaivedForwards(club, 3);
    CPlayer* exempt = withExempt ? t.AddForward(club, 8.0) : nullptr;
    if (exempt) t.w.league->rosterForwards = 3;
    CPlayer* onWire = forwards.first();
    t.w.league->MoveOnWaiver(onWire->id, 1);
    onWire->waiverDestination = t.w.farm->id;
    const int activeBefore = club->GetActiveRosterCount();

    club->KiSendDownPlayers(1, 0, true);
    EXPECT_EQ(onWire->team, club->id);
    EXPECT_EQ(onWire->waiverDestination, t.w.farm->id);
    if (exempt) {
      EXPECT_EQ(t.w.league->waiverSlots.size(), 2) << "nobody else is waived";
      EXPECT_EQ(exempt->team, t.w.farm->id);
    } else {
      ASSERT_EQ(t.w.league->waiverSlots.size(), 4);
      EXPECT_EQ(t.w.league->waiverSlots.at(2), forwards.at(1)->id) << "the next weakest is waived";
    }
    EXPECT_EQ(club->GetActiveRosterCount(), activeBefore - 1);
  }
}

// When the waived player's group has nobody who leaves at once, a skater group above or at its
// target gives one; a group below its target gives nobody.
TEST(KiSendDownPlayers, AnotherGroupAboveOrAtItsTargetGivesThePlayerWhoLeavesAtOnce) {
  for (const int defenceTarget : {1, 2, 3}) {
    SCOPED_TRACE(defenceTarget);
    SendDownWorld t;
    UseWaiverRules(t.w.rules);
    t.w.league->rosterDefencemen = defenceTarget;
    CTeam* club = t.w.team;
    const QList<CPlayer*> forwards = t.AddWaivedForwards(club, 3);
    CPlayer* defenceman = nullptr;
    for (double ability : {5.0, 8.0}) {
      defenceman = t.world.AddOrganisationPlayer(club, kPositionLeftDefence, ability, 26);
      t.world.AddContract(defenceman, club->id, CContract::kCurrent, {1000000, 1000000});
    }
    CPlayer* weakDefenceman = club->defencemen.first();
    ASSERT_FALSE(weakDefenceman->IsSubjectToWaivers(true, false));

    club->KiSendDownPlayers(1, 0, true);
    const bool defenceGives = defenceTarget <= 2;
    EXPECT_EQ(weakDefenceman->team, defenceGives ? t.w.farm->id : club->id);
    EXPECT_EQ(OnTheWire(*t.w.league, forwards[0]->id), !defenceGives);
    EXPECT_EQ(club->GetActiveRosterCount(), 4);
  }
}

TEST(KiRemoveTryoutPlayers, TryoutsAbsorbTheSurplusAndNoMore) {
  SendDownWorld t;
  CTeam* club = t.w.team;
  CPlayer* first = t.world.AddOrganisationPlayer(club, kPositionCentre, 5.0, 24);
  first->AddTryoutContract(club->id);
  CPlayer* second = t.world.AddOrganisationPlayer(club, kPositionLeftWing, 5.0, 24);
  second->AddTryoutContract(club->id);
  CPlayer* goalie = t.world.AddOrganisationPlayer(club, kPositionGoalie, 5.0, 24);
  goalie->AddTryoutContract(club->id);

  int g = 0, d = 0, f = -1, p = 0;
  EXPECT_TRUE(club->KiRemoveTryoutPlayers(g, d, f, p));
  EXPECT_EQ(f, 0);
  EXPECT_FALSE(club->franchiseRoster.contains(first));
  EXPECT_TRUE(club->franchiseRoster.contains(second));
  EXPECT_TRUE(club->franchiseRoster.contains(goalie));

  g = 0, d = -1, f = -2, p = 0;
  EXPECT_FALSE(club->KiRemoveTryoutPlayers(g, d, f, p));
  EXPECT_EQ(d, -1);
  EXPECT_EQ(f, -1);
  EXPECT_FALSE(club->franchiseRoster.contains(second));
}

TEST(MoveToInjuryList, StatusDaysAndHistory) {
  SendDownWorld t;
  t.w.rules->injuryCounter = 10;
  CPlayer* player = t.AddForward(t.w.team, 6.0);
  t.w.team->MoveToInjuryList(player);
  EXPECT_EQ(player->rosterStatus, kRosterInjuryReserve);
  EXPECT_EQ(player->irlDaysLeft, 10);
  ASSERT_EQ(player->transactionHistory.size(), 1);
  EXPECT_EQ(player->transactionHistory.last()->kind, 12);
  EXPECT_EQ(player->transactionHistory.last()->text, QStringLiteral("To Injury List"));
}

}  // namespace

// A minimum salary of INT_MIN put straight into the rules makes his minors charge far below
// the money range: the cap total saturates instead of wrapping round to a large negative sum.
TEST(KiSendDownPlayers, AnAbsurdMinorsChargeLeavesTheCapTotalInRange) {
  SendDownWorld t;
  CTeam* club = t.w.team;
  t.w.rules->minimumSalary = std::numeric_limits<qint32>::min();
  CPlayer* weakest = t.world.AddOrganisationPlayer(club, kPositionCentre, 4.0, 26);
  t.world.AddContract(weakest, club->id, CContract::kCurrent, {1000000});
  t.AddForward(club, 6.0);
  t.AddForward(club, 8.0);
  EXPECT_EQ(weakest->GetMinorsCapRelief(true, false), std::numeric_limits<qint32>::min());
  club->activeCapTotal = 3000000;

  club->KiSendDownPlayers(1, 0, true);
  ASSERT_EQ(weakest->team, t.w.farm->id);
  EXPECT_EQ(club->activeCapTotal, std::numeric_limits<qint32>::max());
}
