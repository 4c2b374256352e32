#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

struct DecisionWorld {
  FixtureWorld world;
  ContractWorld w;
  CTeam* team = nullptr;  // computer-run topB of the capped top league
  DecisionWorld() {
    w = world.BuildContractWorld();
    team = w.topB;
    team->payrollBudget = 1000000000;
    RandSeedValue(11);
  }
  // A 24-year-old centre of topB, ability 7, with a current contract of two years at `salary`.
  CPlayer* AddOwnPlayer(qint32 salary, bool restricted, double potential) {
    CPlayer* player = world.AddPlayer(team->id);
    player->position = kPositionCentre;
    player->birthDate = QDate(1990, 1, 1);
    player->nationality = static_cast<quint16>(w.geography.nations.canada->index);
    player->ability = 7.0;
    player->potential = potential;
    player->unrestrictedFreeAgent = !restricted;
    player->SetRightsTeam(w.top->id, team->id);
    world.AddContract(player, team->id, CContract::kCurrent, {salary, salary});
    team->franchiseRoster.append(player);
    player->aging = 40;  // development years far off: his potential counts as estimated
    return player;
  }
};

TEST(CountSignedNextContracts, CountsRosterPlayersWithASignedNextContract) {
  DecisionWorld d;
  CPlayer* extended = d.AddOwnPlayer(1000000, false, 7.0);
  d.world.AddContract(extended, d.team->id, CContract::kNext, {1200000});
  CPlayer* offered = d.AddOwnPlayer(1000000, false, 7.0);
  d.world.AddContract(offered, d.team->id, CContract::kOpenOffer, {1200000});
  EXPECT_EQ(d.team->CountSignedNextContracts(), 1);
}

TEST(CanPayOfferSheetCompensation, NeedsARightsHolderAndThePicksOfTheThresholdExceeded) {
  DecisionWorld d;
  CLeague* top = d.w.top;
  for (int k = 0; k < CLeague::kOfferSheetCompensationLevels; ++k)
    top->financeValues[CLeague::kOfferSheetCompensationSlot + k] = 1000000 * (k + 1);
  // Above the second threshold: one first- and one third-round pick.
  top->seasonCounters[3 + 0] = 1;
  top->seasonCounters[3 + 2] = 1;
  d.team->draftPicks = {2015, 1, static_cast<quint16>(d.team->id), 2015, 2, static_cast<quint16>(d.team->id)};
  d.team->draftPickCount = 2;
  CPlayer* player = d.w.player;  // rights with topA

  EXPECT_TRUE(d.team->CanPayOfferSheetCompensation(player, 900000));    // no threshold exceeded
  EXPECT_TRUE(d.team->CanPayOfferSheetCompensation(player, 1500000));   // level 1 owes nothing
  EXPECT_FALSE(d.team->CanPayOfferSheetCompensation(player, 2500000));  // no third-round pick
  d.team->draftPicks << 2015 << 3 << static_cast<quint16>(d.team->id);
  EXPECT_TRUE(d.team->CanPayOfferSheetCompensation(player, 2500000));

  player->SetRightsTeam(top->id, kNoIndex);
  EXPECT_FALSE(d.team->CanPayOfferSheetCompensation(player, 900000));
}

TEST(KiMakeContractOffer, RestrictedPlayerBelowHisQualifyingOfferGetsNoOffer) {
  DecisionWorld d;
  CPlayer* player = d.w.player;  // topA's, restricted, on 1,000,000 a year
  player->unrestrictedFreeAgent = false;
  const qint32 qualifying = player->GetQualifyingOffer(d.w.top);
  ASSERT_GT(qualifying, 0);
  const int entries = player->contracts.size();
  EXPECT_FALSE(d.team->KiMakeContractOffer(player->id, qualifying - 1));
  EXPECT_EQ(player->contracts.size(), entries);
  EXPECT_EQ(d.team->GetContractOffer(player->id), -1);
  EXPECT_EQ(d.team->openOfferSalaries, 0);
}

TEST(KiMakeContractOffer, OutOfRangePlayerOrNoRulesMakesNoOffer) {
  DecisionWorld d;
  EXPECT_FALSE(d.team->KiMakeContractOffer(99999, -1));
  d.team->league = kNoIndex;
  EXPECT_FALSE(d.team->KiMakeContractOffer(d.w.player->id, -1));
}

// The offer's role codes are the team's view of him before the offer, whether the demand is
// decided or given; an offer he refuses by his league demand leaves its closed entry and no role.
TEST(KiMakeContractOffer, OfferCarriesTheRolesOfTheTeamsViewARefusedOneStaysClosed) {
  struct Case {
    const char* label;
    qint32 amount;    // -1: the team decides the demand
    qint32 remember;  // his remembered league demand; 0: none
    bool made;
  } cases[] = {
      {"decided", -1, 0, true},
      {"given", 6000000, 0, true},
      {"refused", 6000000, -99, false},
  };
  for (const Case& c : cases) {
    DecisionWorld d;
    d.world.SetWorldDate(QDate(2014, 7, 10));
    d.w.top->seasonPhase = kPhaseOffseason;
    CPlayer* member = d.AddOwnPlayer(900000, false, 7.0);  // a teammate the roles compare with
    member->ability = 8.0;
    CPlayer* player = d.world.AddPlayer(kNoIndex, kNoIndex);
    player->position = kPositionCentre;
    player->birthDate = QDate(1988, 1, 1);
    player->nationality = static_cast<quint16>(d.w.geography.nations.canada->index);
    player->ability = 8.2;
    player->potential = 8.4;
    d.world.AddPlayerTemplate(QStringLiteral("Playmaking Forward"));
    player->archetype = g_TemplateList.size() - 1;
    while (player->leagueDemands.size() <= d.w.top->id) player->leagueDemands.append(0);
    player->leagueDemands[d.w.top->id] = c.remember != 0 ? c.remember : 1500000;
    const quint16 major = d.team->CalcRoleForNewPlayer(player);
    const quint16 role = d.team->CalcPlayerRole(player);
    ASSERT_NE(major, kMajorRoleNone);
    ASSERT_NE(role, kRoleNone);
    const int entries = player->contracts.size();

    EXPECT_EQ(d.team->KiMakeContractOffer(player->id, c.amount), c.made) << c.label;
    ASSERT_EQ(player->contracts.size(), entries + 1) << c.label;
    const CContract& offer = player->contracts.last();
    EXPECT_EQ(offer.teamId, d.team->id) << c.label;
    if (c.made) {
      EXPECT_EQ(offer.status, CContract::kOpenOffer) << c.label;
      EXPECT_EQ(offer.roleOffered, major) << c.label;
      EXPECT_EQ(offer.supplementaryRoleOffered, role) << c.label;
    } else {
      EXPECT_EQ(offer.status, CContract::kClosedByPlayer) << c.label;
      EXPECT_EQ(d.team->openOfferSalaries, 0) << c.label;
    }
  }
}

// Next season's cap space brought to 1,000,000: the room is 0.9 x that.
void TightenNextSeasonCap(CTeam* team) {
  team->openOfferSalaries = 0;
  team->openOfferSalaries = team->GetNextSeasonCapSpace(false) - 1000000;
}

TEST(KiExtendContract, DemandAboveTheRoomTendersARestrictedPlayerAtTheRoom) {
  DecisionWorld d;
  CPlayer* player = d.AddOwnPlayer(600000, true, 9.0);
  TightenNextSeasonCap(d.team);
  const qint32 committed = d.team->openOfferSalaries;
  const int entries = player->contracts.size();
  d.team->KiExtendContract(player);

  ASSERT_EQ(player->contracts.size(), entries + 1);
  const CContract& tender = player->contracts.last();
  EXPECT_EQ(tender.status, CContract::kOpenOffer);
  EXPECT_EQ(tender.type, CContract::kStandard);
  EXPECT_EQ(tender.extraAmount, 900000);
  EXPECT_EQ(tender.GetSalary(0, CContract::kMajor), 900000);
  EXPECT_LE(tender.GetSalary(0, CContract::kMinor), 900000);
  EXPECT_EQ(d.team->openOfferSalaries, committed + 900000);
}

TEST(KiExtendContract, UnrestrictedPlayerWithoutRoomLosesFifteenContentment) {
  DecisionWorld d;
  CPlayer* player = d.AddOwnPlayer(600000, false, 9.0);
  player->contentment = 50;
  TightenNextSeasonCap(d.team);
  const int entries = player->contracts.size();
  d.team->KiExtendContract(player);
  EXPECT_EQ(player->contracts.size(), entries);  // nothing offered, nothing left behind
  EXPECT_EQ(player->contentment, 35);
}

TEST(SignPlayerDirectly, SignsOneProfessionalYearWithinTheBounds) {
  struct Case {
    qint32 highest;
    qint32 lowest;
    bool useMinimum;
    qint32 salary;
  } cases[] = {
      {-1, -1, true, 500000},        // the minimum salary
      {-1, 700000, true, 700000},    // raised to the lowest
      {400000, -1, true, 500000},    // never below the minimum salary
      {-1, 9000000, true, 7000000},  // at most the league's star salary
  };
  for (const Case& c : cases) {
    DecisionWorld d;
    CPlayer* player = d.world.AddPlayer(kNoIndex, kNoIndex);
    player->position = kPositionLeftWing;
    player->birthDate = QDate(1990, 1, 1);
    player->nationality = static_cast<quint16>(d.w.geography.nations.canada->index);
    player->ability = 5.0;
    EXPECT_EQ(d.team->SignPlayerDirectly(player, c.highest, c.lowest, true, c.useMinimum), c.salary);
    const CContract* contract = player->GetContract(false, false);
    ASSERT_NE(contract, nullptr) << c.lowest;
    EXPECT_EQ(contract->GetSalary(0, CContract::kMajor), c.salary);
    EXPECT_EQ(contract->GetLength(), 1);
    EXPECT_EQ(player->franchiseTeamId, d.team->id);
    // The signing's roster check recounts the prospects: a 24-year-old is none.
    EXPECT_EQ(d.team->prospectCount, 0);
    EXPECT_EQ(d.team->openOfferSalaries, 0);  // committed, then settled by the signing
  }
}

}  // namespace
