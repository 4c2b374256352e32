#include "ui/widgets/tables/playercomparators.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "fixtures/comparator_world.h"
#include "fixtures/fixture_world.h"
#include "ui/shell/selection.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/orderlaws.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

using PlayerOrder = bool (*)(const CPlayer*, const CPlayer*);
using Players = QList<CPlayer*>;

Players Sorted(Players players, PlayerOrder order) {
  std::sort(players.begin(), players.end(), order);
  return players;
}

class PlayerComparatorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildComparatorWorld(world);
    g_SelectedDraft = w.draft->id;
    g_SelectedTeam = w.home->id;
  }
  void TearDown() override {
    ResetSelection();
    g_GameRatingSortLeague = -1;
  }

  // The draft-log rows the fixture gives; sorts that store keys in sortValue overwrite them.
  void ResetDraftLogRows() {
    for (CPlayer* p : qAsConst(w.players)) p->sortValue = -1;
    w.adams->sortValue = 0;
    w.dunn->sortValue = 1;
  }

  CPlayer* AddNamed(const char* last) {
    CPlayer* p = world.AddPlayer(w.home->id);
    p->lastName = AddLastName(QString::fromUtf8(last));
    return p;
  }

  FixtureWorld world;
  ComparatorWorld w;
};

TEST_F(PlayerComparatorsTest, EveryPairIsAStrictWeakOrdering) {
  const struct {
    const char* name;
    PlayerOrder order;
    bool takesMissing;
  } pairs[] = {
      {"WaiverStatusDesc", SortPlayersByWaiverStatusDesc, false},
      {"WaiverStatusAsc", SortPlayersByWaiverStatusAsc, false},
      {"InjuryDaysLeftAsc", SortPlayersByInjuryDaysLeftAsc, false},
      {"InjuryDaysLeftDesc", SortPlayersByInjuryDaysLeftDesc, false},
      {"DayToDayPercentAsc", SortPlayersByDayToDayPercentAsc, false},
      {"DayToDayPercentDesc", SortPlayersByDayToDayPercentDesc, false},
      {"InjuryMinDaysAsc", SortPlayersByInjuryMinDaysAsc, false},
      {"InjuryMinDaysDesc", SortPlayersByInjuryMinDaysDesc, false},
      {"InjuryMaxDaysAsc", SortPlayersByInjuryMaxDaysAsc, false},
      {"InjuryMaxDaysDesc", SortPlayersByInjuryMaxDaysDesc, false},
      {"InjuryBodyPartAsc", SortPlayersByInjuryBodyPartAsc, false},
      {"InjuryBodyPartDesc", SortPlayersByInjuryBodyPartDesc, false},
      {"InjuryNameAsc", SortPlayersByInjuryNameAsc, false},
      {"InjuryNameDesc", SortPlayersByInjuryNameDesc, false},
      {"CapHitDesc", SortPlayersByCapHitDesc, false},
      {"CapHitAsc", SortPlayersByCapHitAsc, false},
      {"CurrentCapHitDesc", SortPlayersByCurrentCapHitDesc, false},
      {"CurrentCapHitAsc", SortPlayersByCurrentCapHitAsc, false},
      {"ContractYearsLeftDesc", SortPlayersByContractYearsLeftDesc, false},
      {"ContractYearsLeftAsc", SortPlayersByContractYearsLeftAsc, false},
      {"ContractTypeDesc", SortPlayersByContractTypeDesc, false},
      {"ContractTypeAsc", SortPlayersByContractTypeAsc, false},
      {"MinorOptionDesc", SortPlayersByMinorOptionDesc, false},
      {"MinorOptionAsc", SortPlayersByMinorOptionAsc, false},
      {"NoMovementClauseDesc", SortPlayersByNoMovementClauseDesc, false},
      {"NoMovementClauseAsc", SortPlayersByNoMovementClauseAsc, false},
      {"NoTradeClauseDesc", SortPlayersByNoTradeClauseDesc, false},
      {"NoTradeClauseAsc", SortPlayersByNoTradeClauseAsc, false},
      {"TerminationClauseDesc", SortPlayersByTerminationClauseDesc, false},
      {"TerminationClauseAsc", SortPlayersByTerminationClauseAsc, false},
      {"FranchiseTeamDesc", SortPlayersByFranchiseTeamDesc, false},
      {"FranchiseTeamAsc", SortPlayersByFranchiseTeamAsc, false},
      {"FranchiseAbbreviationDesc", SortPlayersByFranchiseAbbreviationDesc, false},
      {"FranchiseAbbreviationAsc", SortPlayersByFranchiseAbbreviationAsc, false},
      {"FranchiseTeamWithLeagueDesc", SortPlayersByFranchiseTeamWithLeagueDesc, false},
      {"FranchiseTeamWithLeagueAsc", SortPlayersByFranchiseTeamWithLeagueAsc, false},
      {"FranchiseLeagueDesc", SortPlayersByFranchiseLeagueDesc, false},
      {"FranchiseLeagueAsc", SortPlayersByFranchiseLeagueAsc, false},
      {"WeightDesc", SortPlayersByWeightDesc, false},
      {"WeightAsc", SortPlayersByWeightAsc, false},
      {"HeightDesc", SortPlayersByHeightDesc, false},
      {"HeightAsc", SortPlayersByHeightAsc, false},
      {"MajorRoleDesc", SortPlayersByMajorRoleDesc, false},
      {"MajorRoleAsc", SortPlayersByMajorRoleAsc, false},
      {"SupplementaryRoleDesc", SortPlayersBySupplementaryRoleDesc, false},
      {"SupplementaryRoleAsc", SortPlayersBySupplementaryRoleAsc, false},
      {"TrainingFocusDesc", SortPlayersByTrainingFocusDesc, false},
      {"TrainingFocusAsc", SortPlayersByTrainingFocusAsc, false},
      {"JerseyNumberDesc", SortPlayersByJerseyNumberDesc, false},
      {"JerseyNumberAsc", SortPlayersByJerseyNumberAsc, false},
      {"HappinessDesc", SortPlayersByHappinessDesc, false},
      {"HappinessAsc", SortPlayersByHappinessAsc, false},
      {"BirthplaceDesc", SortPlayersByBirthplaceDesc, false},
      {"BirthplaceAsc", SortPlayersByBirthplaceAsc, false},
      {"HandednessDesc", SortPlayersByHandednessDesc, false},
      {"HandednessAsc", SortPlayersByHandednessAsc, false},
      {"NationAsc", SortPlayersByNationAsc, false},
      {"NationDesc", SortPlayersByNationDesc, false},
      {"SeasonGameRatingDesc", SortPlayersBySeasonGameRatingDesc, false},
      {"SeasonGameRatingAsc", SortPlayersBySeasonGameRatingAsc, false},
      {"PreSeasonGameRatingDesc", SortPlayersByPreSeasonGameRatingDesc, false},
      {"PreSeasonGameRatingAsc", SortPlayersByPreSeasonGameRatingAsc, false},
      {"PlayoffGameRatingDesc", SortPlayersByPlayoffGameRatingDesc, false},
      {"PlayoffGameRatingAsc", SortPlayersByPlayoffGameRatingAsc, false},
      {"GameRatingDesc", SortPlayersByGameRatingDesc, false},
      {"GameRatingAsc", SortPlayersByGameRatingAsc, false},
      {"TotalsGameRatingDesc", SortPlayersByTotalsGameRatingDesc, false},
      {"TotalsGameRatingAsc", SortPlayersByTotalsGameRatingAsc, false},
      {"RecentGameRatingDesc", SortPlayersByRecentGameRatingDesc, false},
      {"RecentGameRatingAsc", SortPlayersByRecentGameRatingAsc, false},
      {"CurrentGameRatingDesc", SortPlayersByCurrentGameRatingDesc, false},
      {"CurrentGameRatingAsc", SortPlayersByCurrentGameRatingAsc, false},
      {"GameEnergyDesc", SortPlayersByGameEnergyDesc, false},
      {"GameEnergyAsc", SortPlayersByGameEnergyAsc, false},
      {"FitnessDesc", SortPlayersByFitnessDesc, false},
      {"FitnessAsc", SortPlayersByFitnessAsc, false},
      {"DraftListPositionAsc", SortPlayersByDraftListPositionAsc, false},
      {"DraftListPositionDesc", SortPlayersByDraftListPositionDesc, false},
      {"ShortListDesc", SortPlayersByShortListDesc, false},
      {"ShortListAsc", SortPlayersByShortListAsc, false},
      {"DraftRoundDesc", SortPlayersByDraftRoundDesc, false},
      {"DraftRoundAsc", SortPlayersByDraftRoundAsc, false},
      {"DraftPickDesc", SortPlayersByDraftPickDesc, false},
      {"DraftPickAsc", SortPlayersByDraftPickAsc, false},
      {"DraftTeamDesc", SortPlayersByDraftTeamDesc, false},
      {"DraftTeamAsc", SortPlayersByDraftTeamAsc, false},
      {"DraftedFromDesc", SortPlayersByDraftedFromDesc, false},
      {"DraftedFromAsc", SortPlayersByDraftedFromAsc, false},
      {"PersonsByLastNameAsc", SortPersonsByLastNameAsc, false},
      {"PersonsByLastNameDesc", SortPersonsByLastNameDesc, false},
      {"FullName", SortPlayersByFullName, false},
      {"TeamDraftPickAsc", SortPlayersByTeamDraftPickAsc, false},
      {"TeamDraftPickDesc", SortPlayersByTeamDraftPickDesc, false},
      {"AmateurStatusTextAsc", SortPlayersByAmateurStatusTextAsc, false},
      {"AmateurStatusTextDesc", SortPlayersByAmateurStatusTextDesc, false},
      {"SigningDeadlineTextAsc", SortPlayersBySigningDeadlineTextAsc, false},
      {"SigningDeadlineTextDesc", SortPlayersBySigningDeadlineTextDesc, false},
      {"ScoutedPotentialAsc", SortPlayersByScoutedPotentialAsc, true},
      {"ScoutedPotentialDesc", SortPlayersByScoutedPotentialDesc, true},
      {"ScoutedAbilityAsc", SortPlayersByScoutedAbilityAsc, true},
      {"ScoutedAbilityDesc", SortPlayersByScoutedAbilityDesc, true},
  };
  const Players withMissing = w.players + Players{nullptr};
  for (const auto& p : pairs) {
    ResetDraftLogRows();
    EXPECT_TRUE(FollowsOrderingLaws(p.takesMissing ? withMissing : w.players, p.order)) << p.name;
  }
}

TEST_F(PlayerComparatorsTest, NoContractCountsAsNoClause) {
  // A has no contract, B the no-trade clause, C a contract without it. Were A placed by name
  // alone, A < B < C < A.
  CPlayer* a = AddNamed("B");
  CPlayer* b = AddNamed("Z");
  world.AddContract(b, w.home->id, CContract::kCurrent, {500000}).ntcOffered = true;
  CPlayer* c = AddNamed("A");
  world.AddContract(c, w.home->id, CContract::kCurrent, {500000});
  Players start = {a, b, c};
  std::sort(start.begin(), start.end());
  do {
    EXPECT_EQ(Sorted(start, SortPlayersByNoTradeClauseDesc), (Players{b, c, a}));
    EXPECT_EQ(Sorted(start, SortPlayersByNoTradeClauseAsc), (Players{c, a, b}));
  } while (std::next_permutation(start.begin(), start.end()));
  // The other clauses the same way: no contract is no option, no flag and "None".
  for (PlayerOrder order : {SortPlayersByNoTradeClauseDesc, SortPlayersByMinorOptionDesc,
                            SortPlayersByNoMovementClauseDesc, SortPlayersByTerminationClauseAsc})
    EXPECT_TRUE(FollowsOrderingLaws(Players{a, b, c}, order));
  EXPECT_TRUE(SortPlayersByTerminationClauseAsc(c, a));  // "None" each: by name
  EXPECT_TRUE(SortPlayersByMinorOptionDesc(w.adams, w.baker));
  EXPECT_TRUE(SortPlayersByNoMovementClauseDesc(w.nameless, w.baker));
}

TEST_F(PlayerComparatorsTest, InjuriesAndContracts) {
  // Healthy players (an injury index beyond the list counts healthy) tie on every injury key
  // and go by name, in both directions; the day-to-day percentage counts whatever the injury.
  for (PlayerOrder order :
       {SortPlayersByInjuryDaysLeftAsc, SortPlayersByInjuryDaysLeftDesc, SortPlayersByInjuryMinDaysDesc,
        SortPlayersByInjuryMaxDaysDesc, SortPlayersByInjuryBodyPartAsc, SortPlayersByInjuryBodyPartDesc,
        SortPlayersByInjuryNameAsc, SortPlayersByInjuryNameDesc}) {
    EXPECT_TRUE(order(w.nameless, w.adams));
    EXPECT_FALSE(order(w.adams, w.nameless));
  }
  EXPECT_EQ(Sorted({w.blank, w.nameless, w.adams}, SortPlayersByDayToDayPercentDesc),
            (Players{w.blank, w.nameless, w.adams}));
  EXPECT_EQ(Sorted({w.blank, w.baker, w.adams}, SortPlayersByInjuryBodyPartAsc),
            (Players{w.adams, w.baker, w.blank}));  // "", "Arm", "Head"
  EXPECT_EQ(Sorted({w.blank, w.baker, w.adams}, SortPlayersByInjuryMaxDaysDesc), (Players{w.blank, w.baker, w.adams}));

  // Without a contract: the empty type text first, 0 years.
  EXPECT_EQ(Sorted(w.players, SortPlayersByContractTypeAsc).first(), w.baker);
  EXPECT_EQ(Sorted({w.adams, w.blank, w.nameless, w.baker}, SortPlayersByContractYearsLeftDesc),
            (Players{w.nameless, w.adams, w.blank, w.baker}));
}

TEST_F(PlayerComparatorsTest, FranchiseTexts) {
  // "-" (no franchise team, or one beyond the list) before the names in Asc, after them in
  // Desc; the last names ascending among equals in both.
  const Players players = {w.nameless, w.cole, w.adams, w.baker};
  EXPECT_EQ(Sorted(players, SortPlayersByFranchiseTeamAsc), (Players{w.baker, w.cole, w.adams, w.nameless}));
  EXPECT_EQ(Sorted(players, SortPlayersByFranchiseTeamDesc), (Players{w.nameless, w.adams, w.baker, w.cole}));
  EXPECT_EQ(Sorted(players, SortPlayersByFranchiseLeagueDesc), (Players{w.nameless, w.adams, w.baker, w.cole}));
  EXPECT_TRUE(SortPlayersByFranchiseAbbreviationAsc(w.adams, w.nameless));  // "AA" < "BB"
  EXPECT_TRUE(SortPlayersByFranchiseTeamWithLeagueDesc(w.nameless, w.adams));
  EXPECT_TRUE(SortPlayersByFranchiseTeamDesc(w.blank, w.dunn));  // both home's
  EXPECT_FALSE(SortPlayersByFranchiseTeamDesc(w.dunn, w.blank));
}

TEST_F(PlayerComparatorsTest, PersonKeysAndNations) {
  // No supplementary role counts 99: after role 98 in Asc, before it in Desc.
  EXPECT_TRUE(SortPlayersBySupplementaryRoleAsc(w.adams, w.baker));
  EXPECT_TRUE(SortPlayersBySupplementaryRoleDesc(w.baker, w.adams));

  // Nationality 9999 (and one beyond the list) leads in Asc and trails in Desc; two without a
  // nation, and two of one nation, are equal both ways; a nation with the empty name is a nation.
  const Players players = {w.adams, w.dunn, w.baker, w.blank};
  EXPECT_EQ(Sorted(players, SortPlayersByNationAsc), (Players{w.baker, w.dunn, w.adams, w.blank}));
  EXPECT_EQ(Sorted(players, SortPlayersByNationDesc), (Players{w.blank, w.adams, w.dunn, w.baker}));
  for (PlayerOrder order : {SortPlayersByNationAsc, SortPlayersByNationDesc}) {
    EXPECT_FALSE(order(w.baker, w.cole));
    EXPECT_FALSE(order(w.cole, w.baker));
    EXPECT_FALSE(order(w.adams, w.twin));
    EXPECT_FALSE(order(w.twin, w.adams));
  }

  // Birthplace: no city (or one beyond the list) is the empty text.
  EXPECT_EQ(Sorted({w.adams, w.cole, w.baker}, SortPlayersByBirthplaceAsc), (Players{w.baker, w.cole, w.adams}));

  // Names without tie-break; the same order serves the staff table.
  EXPECT_FALSE(SortPersonsByLastNameAsc(w.adams, w.twin));
  EXPECT_FALSE(SortPersonsByLastNameAsc(w.twin, w.adams));
  EXPECT_EQ(Sorted(w.players, SortPersonsByLastNameDesc).first(), w.zed);
  bool (*staffOrder)(const CPersonal*, const CPersonal*) = SortPersonsByLastNameAsc;
  CPersonal* other = world.AddStaff();
  other->lastName = AddLastName(QStringLiteral("Able"));
  EXPECT_TRUE(staffOrder(other, w.manager));
  EXPECT_TRUE(SortPlayersByFullName(w.adams, w.baker));
}

TEST_F(PlayerComparatorsTest, FitnessIsStoredInSortValue) {
  // Fitness: condition; 100 - 30 for Blank, who plays day-to-day; 0 for an injured player who
  // does not (Baker; Nameless, whose injury index is set but names no type). They go last,
  // below Cole's condition 1, the empty name before "Baker".
  const Players sorted = Sorted(w.players, SortPlayersByFitnessDesc);
  EXPECT_EQ(sorted.mid(sorted.size() - 4), (Players{w.blank, w.cole, w.nameless, w.baker}));
  const QList<qint32> expected = {90, 0, 70, 0, 1, 100, 90, 100};
  for (int i = 0; i < w.players.size(); ++i) EXPECT_EQ(w.players.at(i)->sortValue, expected.at(i)) << i;
  EXPECT_EQ(Sorted(w.players, SortPlayersByFitnessAsc).first(), w.nameless);
}

TEST_F(PlayerComparatorsTest, DraftListShortListAndDraftedByTheSelectedTeam) {
  // The viewing team's draft list: Adams 1, Dunn 2, the rest 9999 by name; Desc is the exact
  // reverse, names descending.
  const Players players = {w.zed, w.dunn, w.baker, w.adams};
  EXPECT_EQ(Sorted(players, SortPlayersByDraftListPositionAsc), (Players{w.adams, w.dunn, w.baker, w.zed}));
  EXPECT_EQ(Sorted(players, SortPlayersByDraftListPositionDesc), (Players{w.zed, w.baker, w.dunn, w.adams}));
  EXPECT_EQ(w.dunn->sortValue, 2);
  EXPECT_EQ(w.zed->sortValue, 9999);

  // The viewer's shortlist first in Desc; without a viewer only the names decide.
  EXPECT_FALSE(SortPlayersByShortListDesc(w.blank, w.adams));
  EXPECT_TRUE(SortPlayersByShortListAsc(w.blank, w.adams));

  // The selected team's last draft record of each player: Dunn's second record (overall 0,
  // 2013) decides; without one 0 and 0.
  EXPECT_EQ(Sorted(players, SortPlayersByTeamDraftPickAsc), (Players{w.baker, w.zed, w.dunn, w.adams}));
  EXPECT_EQ(Sorted(players, SortPlayersByTeamDraftPickDesc), (Players{w.adams, w.dunn, w.baker, w.zed}));

  g_CurrentManager = kNoManager;
  g_SelectedTeam = -1;
  EXPECT_TRUE(SortPlayersByShortListDesc(w.blank, w.adams));
  EXPECT_EQ(Sorted(players, SortPlayersByDraftListPositionAsc), (Players{w.adams, w.baker, w.dunn, w.zed}));
  EXPECT_EQ(Sorted(players, SortPlayersByTeamDraftPickDesc), (Players{w.adams, w.baker, w.dunn, w.zed}));
}

TEST_F(PlayerComparatorsTest, DraftLogRows) {
  // 30 picks per round: round 2 (stored 1), pick 5 (stored 4) is pick 35; an unset pick within
  // the round falls back to the overall pick; no selected draft too; no row is 0.
  EXPECT_EQ(GetDraftLogPickNumber(*w.adams, 0), 35);
  EXPECT_EQ(GetDraftLogPickNumber(*w.dunn, 0), 71);
  EXPECT_EQ(GetDraftLogPickNumber(*w.dunn, 1), 1);
  EXPECT_EQ(GetDraftLogPickNumber(*w.dunn, 2), 0);
  const Players players = {w.adams, w.dunn, w.baker};
  EXPECT_EQ(Sorted(players, SortPlayersByDraftPickDesc), (Players{w.adams, w.dunn, w.baker}));
  EXPECT_EQ(Sorted(players, SortPlayersByDraftRoundDesc), (Players{w.adams, w.dunn, w.baker}));
  // Drafted from Beta Bears, from a team beyond the list, or no row: the empty texts first.
  EXPECT_EQ(Sorted(players, SortPlayersByDraftedFromAsc), (Players{w.baker, w.dunn, w.adams}));
  EXPECT_EQ(Sorted(players, SortPlayersByDraftTeamDesc), (Players{w.adams, w.dunn, w.baker}));

  g_SelectedDraft = -1;
  EXPECT_EQ(GetDraftLogPickNumber(*w.adams, 0), 41);
  EXPECT_EQ(GetDraftLogPickNumber(*w.dunn, 1), 1);
}

TEST_F(PlayerComparatorsTest, GameRatingsKeepTheTotalsAndFollowTheTableLeague) {
  // Game scores in the league: Blank and Adams 70, the goalie Dunn 65, Nameless 40, Twin none.
  const Players players = {w.twin, w.nameless, w.adams, w.blank, w.dunn};
  EXPECT_EQ(Sorted(players, SortPlayersByGameRatingDesc), (Players{w.blank, w.adams, w.dunn, w.nameless, w.twin}));
  // The scratch totals a table shows beside the column stay as they were.
  EXPECT_EQ(w.twin->skaterTotals.gamesPlayed, 4);
  EXPECT_EQ(w.adams->skaterTotals.gamesPlayed, 0);
  EXPECT_EQ(Sorted(players, SortPlayersByTotalsGameRatingDesc).first(), w.twin);  // 220 / 4
  // The season pair asks for skaters only: the goalie counts 0.
  EXPECT_EQ(Sorted(players, SortPlayersBySeasonGameRatingDesc),
            (Players{w.blank, w.adams, w.nameless, w.twin, w.dunn}));

  // Bound to another league (none of these games there): 0 each, by name.
  EXPECT_TRUE(SortPlayersByGameRatingDesc(w.dunn, w.twin));
  g_GameRatingSortLeague = w.lower->id;
  EXPECT_FALSE(SortPlayersByGameRatingDesc(w.dunn, w.twin));
  EXPECT_TRUE(SortPlayersByGameRatingDesc(w.twin, w.dunn));
}

TEST_F(PlayerComparatorsTest, ScoutedEstimatesReadTheViewingTeamsReports) {
  // Adams and Twin have the same true ability and potential; the reports decide.
  world.AddTeamView(w.twin, w.home, 7.0, 8.0);
  EXPECT_TRUE(SortPlayersByScoutedAbilityDesc(w.twin, w.adams));    // 7.0 > 6.5
  EXPECT_TRUE(SortPlayersByScoutedPotentialDesc(w.adams, w.twin));  // 8.5 > 8.0
  EXPECT_TRUE(SortPlayersByScoutedAbilityAsc(w.adams, w.twin));
  // A missing player counts 9999 in Asc and 0 in Desc: last either way.
  for (PlayerOrder order : {SortPlayersByScoutedAbilityAsc, SortPlayersByScoutedAbilityDesc,
                            SortPlayersByScoutedPotentialAsc, SortPlayersByScoutedPotentialDesc}) {
    EXPECT_EQ(Sorted({nullptr, w.adams, w.zed}, order).last(), nullptr);
    EXPECT_FALSE(order(nullptr, nullptr));
  }
}

}  // namespace
