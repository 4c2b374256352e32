/*
 * Runs KiCheckRoster on built clubs and their farm teams and judges it by two things: the requests
 * it passes to promotion and the rosters it leaves behind. Most tests first bend the world, by
 * taking players away or changing cap, foreigner, injury or phase settings, and then run the
 * check. An observer set with SetPromotionObserver sees the requests; PromotionLog installs one
 * for its lifetime and sorts them by team. The observer is set globally, so whoever installs one
 * has to take it down again. The last tests cover related calls: training focus, signing needs,
 * contract offers and the late signings.
 */
#include "world/gm/rostercheck.h"

#include <gtest/gtest.h>

#include <QSet>
#include <limits>

#include "fixtures/fixture_world.h"
#include "world/gm/rosterlegality.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

// Two parallel lists: the request at an index was made by the team at the same index. They are
// global because Record is a plain function with no object to write to.
QList<PromotionRequest> g_requests;
QList<qint32> g_requestTeams;

// Appends to both lists together, which keeps their indexes matched.
void Record(const CTeam& team, const PromotionRequest& request) {
  g_requests.append(request);
  g_requestTeams.append(team.id);
}

// Records the promotion requests of the checks while it lives.
struct PromotionLog {
  PromotionLog() {
    // The lists outlive any one log, so requests left from an earlier test would otherwise be
    // counted in this one.
    g_requests.clear();
    g_requestTeams.clear();
    SetPromotionObserver(Record);
  }
  // Also runs when a failed ASSERT leaves the test early; without it later checks would go on
  // being recorded.
  ~PromotionLog() { SetPromotionObserver(nullptr); }
  // Gives one team's requests in the order they were made. Filtering matters because a club's
  // check can reach its farm team too, whose requests land in the same lists.
  QList<PromotionRequest> Of(const CTeam* team) const {
    QList<PromotionRequest> out;
    for (int i = 0; i < g_requests.size(); ++i)
      if (g_requestTeams.at(i) == team->id) out.append(g_requests.at(i));
    return out;
  }
};

TEST(RosterCheck, TwentyOneActivePlayersWithoutLimitAskForTwoMore) {
  FixtureWorld world;
  // One organisation, with 0 as the active roster limit, which means no limit.
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  w.league->rosterForwards = 12;  // the 21 players meet every position target
  // A player has to be taken out of four places: the position list, the franchise roster, and his
  // own team and franchise ids. Missing one would leave him half on the club.
  CPlayer* extra = club->forwards.takeLast();
  club->franchiseRoster.removeAll(extra);
  extra->team = -1;
  extra->franchiseTeamId = -1;
  ASSERT_EQ(club->GetActiveRosterCount(), 21);
  // Three of the organisation's players play for its farm team.
  for (double ability : {6.2, 6.4, 6.6}) {
    CPlayer* prospect = world.AddFarmPlayer(club, w.farms.first(), kPositionCentre, ability, 24);
    // The contract is with the club, although he plays for the farm team, which makes him the
    // organisation's to call up.
    world.AddContract(prospect, club->id, CContract::kCurrent, {600000, 600000});
  }

  PromotionLog log;
  club->KiCheckRoster(true);
  const QList<PromotionRequest> requests = log.Of(club);
  ASSERT_EQ(requests.size(), 1) << "no position need, one request to fill up to 23";
  // 21 active players need two more to reach 23.
  EXPECT_EQ(requests.first().extra, 2);
  EXPECT_EQ(requests.first().goalies + requests.first().defencemen + requests.first().forwards, 0);
  EXPECT_FALSE(requests.first().emergency);
  EXPECT_GT(requests.first().capSpace, 2 * w.rules->minimumSalary) << "no cap: the room is unlimited";
  EXPECT_EQ(club->GetActiveRosterCount(), 23) << "two players promoted from the farm";
}

TEST(RosterCheck, WithoutRoomForTwoMinimumSalariesNobodyIsAskedFor) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  w.league->rosterForwards = 12;
  CPlayer* extra = club->forwards.takeLast();
  club->franchiseRoster.removeAll(extra);
  extra->team = -1;
  extra->franchiseTeamId = -1;
  // The cap is lowered in the rules and in the club's own season figure, so both agree that there
  // is no room.
  w.rules->salaryCap = 1000000;
  club->seasonSalaryCap = 1000000;
  PromotionLog tight;
  club->KiCheckRoster(true);
  // A check that makes no request at all passes as well, since nobody is asked for then either.
  for (const PromotionRequest& request : tight.Of(club)) EXPECT_EQ(request.extra, 0);
}

// A club the cap keeps below a full side still dresses one: the missing skaters come as
// emergency needs, from the organisation or, with no room at all, as tryout players.
TEST(RosterCheck, AComputerClubShortOfAFullSideFillsItWhateverTheCap) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  w.league->isPlayable = true;
  w.league->rosterForwards = 8;  // the position targets ask for nobody
  w.league->rosterDefencemen = 4;
  w.rules->eligibleGoalies = 2;
  // Two goalies and 18 skaters make up the 20 who dress.
  w.rules->eligibleSkaters = 18;
  w.rules->playersDressed = 20;
  // Three forwards fewer leaves 19 players, two goalies and 17 skaters, which is one skater short
  // of a full side.
  for (int i = 0; i < 3; ++i) {
    CPlayer* gone = club->forwards.takeLast();
    club->franchiseRoster.removeAll(gone);
    gone->team = kNoIndex;
    gone->franchiseTeamId = kNoIndex;
  }
  ASSERT_EQ(club->GetActiveRosterCount(), 19);
  w.rules->salaryCap = 1000000;  // far over the cap: no fill-up to 23
  club->seasonSalaryCap = 1000000;

  PromotionLog log;
  club->KiCheckRoster(true);
  // Counted from the world's player list rather than the club's position lists, so a skater counts
  // only if he can really dress: active, fit and not on his way out through waivers.
  int fitSkaters = 0;
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->team == club->id && p->rosterStatus == kRosterActive && p->IsFitToPlay() && p->IsSkater() &&
        !IsWaivedToLeave(*p))
      ++fitSkaters;
  EXPECT_GE(fitSkaters, 18);
  bool asked = false;
  // It does not matter which request carries the emergency forward, as long as one does.
  for (const PromotionRequest& request : log.Of(club)) asked |= request.emergency && request.forwards >= 1;
  EXPECT_TRUE(asked);
}

TEST(RosterCheck, PositionNeedsGoToPromotion) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  // He stays in the goalie list, so the need for one goalie can arise only if the check looks at
  // fitness and not just at the size of the list.
  club->goalies.first()->injury = 5;  // out for good
  club->goalies.first()->injuryDaysLeft = 40;
  CPlayer* gone = club->defencemen.takeLast();
  club->franchiseRoster.removeAll(gone);
  gone->team = kNoIndex;
  gone->franchiseTeamId = kNoIndex;

  PromotionLog log;
  club->KiCheckRoster(true);
  const QList<PromotionRequest> requests = log.Of(club);
  ASSERT_FALSE(requests.isEmpty());
  // Only the first request is read, as it shows the needs before any promotion has changed them.
  EXPECT_EQ(requests.first().goalies, 1);
  EXPECT_EQ(requests.first().defencemen, 1);
  EXPECT_EQ(requests.first().forwards, 0);
  EXPECT_EQ(requests.first().prospects, -99) << "no prospect minimum";
  EXPECT_TRUE(requests.first().emergency) << "regular season of a league that is not played";
}

TEST(RosterCheck, FourOrganisationsEndWithinTheLimitAndWithoutRepeats) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(4, 23);
  // A repeated franchise-roster entry, and a farm that has just received a player.
  w.clubs.at(1)->franchiseRoster.append(w.clubs.at(1)->forwards.first());
  // Only the clubs are checked below, so this flag can be cleared only if a club's check goes on
  // to its farm team.
  w.farms.at(2)->rosterChanged = true;

  for (CTeam* club : w.clubs) club->KiCheckRoster(true);

  for (int i = 0; i < w.clubs.size(); ++i) {
    for (CTeam* team : {w.clubs.at(i), w.farms.at(i)}) {
      SCOPED_TRACE(team->name.toStdString());
      EXPECT_LE(team->GetActiveRosterCount(), w.rules->activeRoster);
      // Position minimums come from the league the team itself plays in, while the active roster
      // limit comes from the shared rules.
      const CLeague* own = team == w.clubs.at(i) ? w.league : w.farmLeague;
      EXPECT_GE(team->goalies.size(), own->rosterGoalies);
      EXPECT_GE(team->defencemen.size(), own->rosterDefencemen);
      EXPECT_GE(team->forwards.size(), own->rosterForwards);
      QSet<const CPlayer*> seen;
      for (const CPlayer* player : team->franchiseRoster) seen.insert(player);
      // A set drops repeats, so the sizes match only when the entry added twice above has been
      // cleaned out.
      EXPECT_EQ(seen.size(), team->franchiseRoster.size()) << "no player twice";
      EXPECT_FALSE(team->rosterChanged);
    }
  }
}

TEST(RosterCheck, NestedAndCircularChecksEnd) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(2, 23);
  // Two clubs that are each other's farm teams, in a playable league.
  w.league->isPlayable = true;
  // Checking one club leads to the other as its farm team, and that one leads back again, so
  // without a bound the chain would not end.
  w.clubs.at(0)->parentTeams[0] = w.clubs.at(1)->id;
  w.clubs.at(1)->parentTeams[0] = w.clubs.at(0)->id;
  for (CTeam* club : w.clubs) club->forwards.removeLast();  // 21 players: a promotion each time

  // Static so that the lambda can count without a capture; it is reset because a static keeps its
  // value if the test is run again.
  static int nested = 0;
  nested = 0;
  SetPromotionObserver([](const CTeam& team, const PromotionRequest&) {
    // A promotion that checks its own team again, as trades and moves do.
    if (++nested < 100) const_cast<CTeam&>(team).KiCheckRoster(true);
  });
  w.clubs.at(0)->KiCheckRoster(true);
  SetPromotionObserver(nullptr);
  // Above zero shows that nested checks really took place. Below 100 shows that the check ended
  // the chain itself, and not the observer's own stop at 100.
  EXPECT_GT(nested, 0);
  EXPECT_LT(nested, 100) << "the chain of checks is bounded";
}

TEST(RosterCheck, ForeignerOverTheLimitWithoutFarmGoesToTheReserveList) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  // Cuts the link to the farm team, so nobody can be sent down and the reserve list is the only
  // way out.
  w.farms.first()->parentTeams[0] = -1;
  w.rules->maxForeignPlayers = 2;
  CPlayer* goalie = club->goalies.first();   // the weakest foreigner, passed over
  CPlayer* weaker = club->forwards.at(0);    // ability 6.9
  CPlayer* stronger = club->forwards.at(5);  // ability 7.4
  // Three foreigners against a limit of two means exactly one has to move. The goalie is passed
  // over, and of the forwards 6.9 goes before 7.4.
  for (CPlayer* player : {goalie, weaker, stronger}) player->nationality = 7;

  club->KiCheckRoster(true);
  // This status marks the reserve list. He leaves the active forwards but stays with the club.
  EXPECT_EQ(weaker->rosterStatus, kRosterCapNotCounted);
  EXPECT_FALSE(club->forwards.contains(weaker));
  ASSERT_FALSE(weaker->transactionHistory.isEmpty());
  EXPECT_EQ(weaker->transactionHistory.last()->text, QStringLiteral("Sent To Reserve"));
  EXPECT_EQ(stronger->rosterStatus, kRosterActive);
  EXPECT_EQ(goalie->rosterStatus, kRosterActive);
  EXPECT_TRUE(club->goalies.contains(goalie));
}

// A foreigner over the limit who needs waivers to go down goes on the wire toward the farm team,
// with his waiver status, and joins the farm team when he clears.
TEST(RosterCheck, AForeignerWaivedForTheLimitJoinsTheFarmTeamWhenHeClears) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  CTeam* farm = w.farms.first();
  // Two foreign forwards against a limit of one, so the weaker one has to leave.
  w.rules->maxForeignPlayers = 1;
  UseWaiverRules(w.rules);
  CPlayer* weaker = club->forwards.at(0);
  CPlayer* stronger = club->forwards.at(5);
  for (CPlayer* player : {weaker, stronger}) player->nationality = 7;
  world.AddContract(weaker, club->id, CContract::kCurrent, {1000000, 1000000});
  weaker->contracts.last().signingDate = QDate(2010, 7, 1);
  // Makes sure the rules, contract and signing date set above really require waivers; otherwise he
  // could go down directly and the wire would not be tested.
  ASSERT_TRUE(weaker->IsSubjectToWaivers(true, true));

  club->KiCheckRoster(true);
  ASSERT_TRUE(weaker->IsOnFranchiseLeagueList());
  EXPECT_EQ(weaker->waiverStatus, 2);
  EXPECT_EQ(weaker->waiverDestination, farm->id);
  // He leaves the position list as soon as he is on the wire, before any claim is settled.
  EXPECT_FALSE(club->forwards.contains(weaker));

  // The test enters no claim for him, so settling the wire sends him to the destination stored
  // when he was waived.
  w.league->ResolveWaiverClaims(weaker->id);
  EXPECT_EQ(weaker->team, farm->id);
  EXPECT_EQ(weaker->rosterStatus, kRosterActive);
  EXPECT_FALSE(weaker->IsOnFranchiseLeagueList());
  EXPECT_EQ(stronger->team, club->id);
}

// The room the check works with is the cap payroll as the foreigners' removal leaves it: the
// foreigner sent to the reserve list no longer counts.
TEST(RosterCheck, TheRoomCountsThePayrollAfterTheForeignersLeave) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  w.farms.first()->parentTeams[0] = -1;
  w.rules->maxForeignPlayers = 2;
  w.rules->salaryCap = 60000000;
  club->seasonSalaryCap = 60000000;
  CPlayer* weaker = club->forwards.at(0);
  for (CPlayer* player : {club->goalies.first(), weaker, club->forwards.at(5)}) player->nationality = 7;
  // 22 contracts of 1,500,000 make 33,000,000 against a cap of 60,000,000. Whether the departed
  // foreigner is counted therefore moves the room by 1,500,000, enough for the comparison to
  // notice.
  for (QList<CPlayer*>* list : {&club->goalies, &club->defencemen, &club->forwards})
    for (CPlayer* player : *list) world.AddContract(player, club->id, CContract::kCurrent, {1500000, 1500000});

  // Static because the observer lambda captures nothing, and emptied below so that a repeated run
  // starts fresh.
  static const CPlayer* sentAway = nullptr;
  static QList<qint32> rooms;
  static QList<qint32> expectedRooms;
  static QList<bool> onReserve;
  sentAway = weaker;
  rooms.clear();
  expectedRooms.clear();
  onReserve.clear();
  SetPromotionObserver([](const CTeam& team, const PromotionRequest& request) {
    // The expected room is worked out at the moment of the request, since the promotion that
    // follows can change the payroll again.
    expectedRooms.append(team.GetSalaryCap(true, true) - team.GetOfferedCapHits() - team.GetPayroll(true, true));
    rooms.append(request.capSpace);
    onReserve.append(sentAway->rosterStatus == kRosterCapNotCounted);
  });
  club->KiCheckRoster(true);
  SetPromotionObserver(nullptr);
  ASSERT_FALSE(rooms.isEmpty()) << "the forward sent away is asked for";
  // The foreigner must already be on the reserve list when the first request goes out; if he were
  // not, equal rooms would say nothing about the order of the steps.
  EXPECT_TRUE(onReserve.first());
  EXPECT_EQ(rooms.first(), expectedRooms.first());
}

// The cap payroll and the agreed offers each at the top of the money range: the cap room and
// the floor gap are summed in 64 bits and stop at the bottom of the range rather than wrapping
// round to a room the club does not have.
TEST(RosterCheck, TheCapRoomAndFloorGapStopAtTheBottomOfTheMoneyRange) {
  constexpr qint32 kMost = std::numeric_limits<qint32>::max();
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  w.league->seasonPhase = kPhaseOffseason;
  w.rules->salaryCap = 60000000;
  w.rules->salaryFloor = 40000000;
  club->seasonSalaryCap = 60000000;
  // Some twenty contracts of 200,000,000 add up to over 4,000,000,000, well past the largest
  // 32-bit amount of 2,147,483,647, so the payroll stops there.
  for (QList<CPlayer*>* list : {&club->goalies, &club->defencemen, &club->forwards})
    for (CPlayer* player : *list) world.AddContract(player, club->id, CContract::kCurrent, {200000000, 200000000});
  // A forward short, so the check asks for one with its room and gap.
  CPlayer* leaving = club->forwards.takeLast();
  club->franchiseRoster.removeAll(leaving);
  leaving->team = -1;
  leaving->franchiseTeamId = -1;
  // An agreed offer counts against the room although the player is no longer on the roster, which
  // brings the second amount to the top of the range.
  world.AddContract(leaving, club->id, CContract::kOpenOffer, {kMost}).agreed = true;
  // Both amounts must stand at the top before the check runs, or the sums below would not leave
  // the range.
  ASSERT_EQ(club->GetPayroll(true, true), kMost);
  ASSERT_EQ(club->GetOfferedCapHits(), kMost);

  PromotionLog log;
  club->KiCheckRoster(false);
  const QList<PromotionRequest> requests = log.Of(club);
  ASSERT_FALSE(requests.isEmpty());
  for (const PromotionRequest& request : requests) {
    // The room is 60,000,000 less 2,147,483,647 twice, or -4,234,967,294, which is below the
    // 32-bit range. Wrapped round it would read 60,000,002 and look like plenty of room.
    EXPECT_EQ(request.capSpace, std::numeric_limits<qint32>::min());
    EXPECT_EQ(request.floorGap, std::numeric_limits<qint32>::min());
  }
}

// The roster limit is held against the roster as the counts leave it: a long-injured player
// they move to the injury list makes the room, so nobody is sent down and the tryout stays.
TEST(RosterCheck, APlayerTheCountsListAsInjuredMakesRoomUnderTheLimit) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 23);
  CTeam* club = w.clubs.first();
  // This centre and the tryout below bring the 22 players to 24, one over the limit of 23.
  world.AddOrganisationPlayer(club, kPositionCentre, 6.5, 25);
  CPlayer* tryout = world.AddOrganisationPlayer(club, kPositionCentre, 6.6, 25);
  world.AddContract(tryout, club->id, CContract::kCurrent, {500000}).type = CContract::kTryout;
  ASSERT_TRUE(tryout->HasTryoutContract());
  CPlayer* injured = club->forwards.at(3);
  injured->injury = 2;
  injured->injuryDaysLeft = 30;
  ASSERT_EQ(club->GetActiveRosterCount(), 24);

  club->KiCheckRoster(true);
  // Moving him to the injury list takes the active count from 24 to 23, so the limit is met before
  // anyone has to be cut.
  EXPECT_EQ(injured->rosterStatus, kRosterInjuryReserve);
  EXPECT_EQ(club->GetActiveRosterCount(), 23);
  EXPECT_TRUE(tryout->HasTryoutContract());
  for (CPlayer* player : club->franchiseRoster) {
    if (player == injured) continue;
    EXPECT_EQ(player->team, club->id) << "nobody sent down";
  }
}

// A played league's off-season: a club that lost its second goalie, with a free-agent goalie
// and a free-agent centre on the market.
struct OffseasonLoss {
  FixtureWorld world;
  RosterCheckWorld w;
  CTeam* club = nullptr;
  CPlayer* freeGoalie = nullptr;
  CPlayer* freeCentre = nullptr;
  OffseasonLoss() {
    w = world.BuildRosterCheckWorld(1, 23);
    club = w.clubs.first();
    w.league->isPlayable = true;
    // Both leagues are put in the off-season, so that the club and its farm team are checked in
    // the same phase.
    for (CLeague* league : {w.league, w.farmLeague}) {
      league->seasonPhase = kPhaseOffseason;
      league->financeValues[CLeague::kSalaryAverageSlot] = 2000000;
      league->financeValues[CLeague::kSalaryGoodSlot] = 4000000;
    }
    CPlayer* gone = club->goalies.takeLast();
    club->franchiseRoster.removeAll(gone);
    gone->team = kNoIndex;
    gone->franchiseTeamId = kNoIndex;
    // With his team and franchise cleared he would look like another free-agent goalie; marking
    // him removed leaves the one added below as the goalie on the market.
    gone->removed = true;
    freeGoalie = AddFreeAgent(kPositionGoalie);
    freeCentre = AddFreeAgent(kPositionCentre);
  }
  // The free agents differ only in position, so who gets signed depends on the club's need and not
  // on who is better.
  CPlayer* AddFreeAgent(int position) {
    CPlayer* player = world.AddPlayer(-1);
    player->position = position;
    player->ability = 6.0;
    player->SetBirthDate(1988, 1, 1);
    return player;
  }
};

TEST(RosterCheck, OffseasonHolesAreFilledFromTheOrganisationFirst) {
  // Seeded before the world is built, so that the building and the check both repeat the same
  // draws.
  RandSeedValue(31);
  OffseasonLoss t;
  CPlayer* farmGoalie = t.world.AddFarmPlayer(t.club, t.w.farms.first(), kPositionGoalie, 6.5, 25);
  // Being under contract to the club makes the farm goalie the organisation's own player, who
  // comes before the free agent.
  t.world.AddContract(farmGoalie, t.club->id, CContract::kCurrent, {600000, 600000});
  t.club->KiCheckRoster(true);
  EXPECT_EQ(farmGoalie->team, t.club->id);
  EXPECT_EQ(t.club->goalies.size(), 2);
  EXPECT_EQ(t.freeGoalie->team, kNoIndex) << "nobody is signed while the organisation has the player";
  EXPECT_EQ(t.freeCentre->team, kNoIndex);
}

TEST(RosterCheck, OffseasonHolesTheOrganisationCannotFillAreSignedFor) {
  RandSeedValue(31);
  OffseasonLoss t;
  // If he could not be signed at all, the failure below would say nothing about the roster check.
  ASSERT_TRUE(t.club->IsPlayerAvailableToSign(t.freeGoalie, false));
  t.club->KiCheckRoster(true);
  EXPECT_EQ(t.freeGoalie->team, t.club->id);
  EXPECT_EQ(t.freeGoalie->franchiseTeamId, t.club->id);
  EXPECT_TRUE(CheckRosterLegality(*t.club).Legal());
  EXPECT_EQ(t.freeCentre->team, kNoIndex) << "the fill to 23 signs nobody in the off-season";
  // 21 players and the new goalie make 22. The place up to 23 stays open, although a centre is
  // there to be had.
  EXPECT_EQ(t.club->GetActiveRosterCount(), 22);
}

TEST(RosterCheck, TrainingFocusDrawStaysInItsTable) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  struct Case {
    CPlayer* player;
    double draw;
    qint32 focus;
  };
  // Skaters and goalies get different results from the draw. The cases 0.0 and 1.0 are its two
  // ends, and 1.0 has to give the last entry rather than one past it.
  const Case cases[] = {{club->forwards.first(), 0.0, 2},
                        {club->forwards.first(), 1.0, 7},  // the top of the draw
                        {club->goalies.first(), 0.2, 4},
                        {club->goalies.first(), 0.9, 5}};
  for (const Case& c : cases) {
    // Scripts a single draw, so it has to be set again before each call.
    RandScriptUnits(&c.draw, 1);
    club->AssignTrainingFocus(c.player);
    EXPECT_EQ(c.player->primaryTrainingFocus, c.focus) << c.draw;
  }
  CPlayer* elsewhere = w.farms.first()->forwards.first();
  // Starts from a focus other than -1, so that the clearing can be seen.
  elsewhere->primaryTrainingFocus = 3;
  club->AssignTrainingFocus(elsewhere);
  EXPECT_EQ(elsewhere->primaryTrainingFocus, -1) << "cleared, and no focus for another team's player";
}

TEST(RosterCheck, FillRosterListsAFirstTeamGoalieFirst) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  // Only the goalies are emptied, which makes them the most pressing need and so the first entry.
  club->goalies.clear();
  RandSeedValue(7);
  club->KiFillRoster(true);
  ASSERT_GE(club->signingNeedsCount, 2);
  // The needs are one flat list of numbers. Only the first four are compared, which leaves the
  // order of the later needs open.
  EXPECT_EQ(club->signingNeeds.mid(0, 4), (QList<qint32>{0, 2, 0, 0}));
}

}  // namespace

namespace {

TEST(RosterCheck, SignPlayerOffersAtLeastTheMinimumSalary) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  ASSERT_EQ(w.league->juniorType, -1);
  CPlayer* agent = world.AddPlayer(-1, -1);
  agent->position = kPositionCentre;
  agent->ability = 5.0;
  agent->potential = 5.0;
  agent->SetBirthDate(1990, 1, 1);
  RandSeedValue(3);
  club->KiSignPlayer(agent);
  ASSERT_FALSE(agent->contracts.isEmpty());
  const CContract& offer = agent->contracts.last();
  // KiSignPlayer makes an offer and no more: the contract is open, not current.
  EXPECT_EQ(offer.status, CContract::kOpenOffer);
  EXPECT_EQ(offer.teamId, club->id);
  // Salary and length are tested by their bounds, so the test does not depend on the exact figures
  // drawn.
  EXPECT_GE(offer.GetSalary(0, CContract::kMajor), w.rules->minimumSalary);
  EXPECT_GE(offer.GetLength(), 1);
  EXPECT_LE(offer.GetLength(), 3);
  // With a single offer out, the club's running total of open offers has to equal that offer's
  // salary.
  EXPECT_EQ(club->openOfferSalaries, offer.GetSalary(0, CContract::kMajor));
}

}  // namespace

namespace {

TEST(RosterCheck, TheEndOfAugustSigningsFillOnlyComputerClubs) {
  // Both rounds build the same world and use the same seed, so who runs the club is the only
  // difference.
  for (const bool human : {false, true}) {
    SCOPED_TRACE(human);
    FixtureWorld world;
    RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
    CTeam* club = w.clubs.first();
    club->humanControlled = human;
    club->goalies.clear();
    // Cleared so that any need counted afterwards must come from the call below.
    club->signingNeeds.clear();
    club->signingNeedsCount = 0;
    RandSeedValue(7);
    w.league->SignRemainingFreeAgents();
    // A computer club must end with at least one need listed and a human one with none, even
    // though both lack goalies.
    EXPECT_EQ(club->signingNeedsCount > 0, !human);
  }
}

}  // namespace
