#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
class PlayerRights : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  CLeagueRules* rules = w.topRules;
  const QDate today{2014, 10, 20};

  // Waivers in the top league with the exemption tables of a main league.
  void UseWaiverTables() {
    UseWaiverRules(rules);
    for (quint16 age = 18; age <= 25; ++age)
      rules->AddExemptionSeasons(age, static_cast<quint16>(age < 24 ? 3 : 2), static_cast<quint16>(age < 24 ? 4 : 2));
  }
  void MakeGoalie(CPlayer* player) {
    player->position = kPositionGoalie;
    player->SetPositionRating(kPositionGoalie, 20);
  }
};

TEST_F(PlayerRights, RightsPairs) {
  p->SetRightsTeam(w.europe->id, kRightsReleased);
  EXPECT_EQ(p->GetRightsTeam(w.europe->id), kRightsReleased);  // released rights stay as a pair
  EXPECT_EQ(p->GetRightsCount(), 2);
  p->SetRightsTeam(w.top->id, w.topB->id);
  EXPECT_EQ(p->GetRightsTeam(w.top->id), w.topB->id);
  p->SetRightsTeam(w.europe->id, -1);
  EXPECT_EQ(p->GetRightsCount(), 1);
  EXPECT_EQ(p->GetRightsTeam(w.europe->id), -1);
}

TEST_F(PlayerRights, FranchiseSystemAndRosterRemoval) {
  EXPECT_FALSE(p->IsOutsideFranchiseSystem());  // with his franchise team
  p->team = w.farm->id;                         // the farm names topA as parent
  EXPECT_FALSE(p->IsOutsideFranchiseSystem());
  w.topA->franchiseRoster << p;
  p->RemoveFromFranchiseRoster();
  EXPECT_FALSE(w.topA->franchiseRoster.contains(p));

  p->team = w.euro->id;  // loaned to an unrelated team
  EXPECT_TRUE(p->IsOutsideFranchiseSystem());
  w.topA->franchiseRoster << p;
  w.euro->franchiseRoster << p;
  p->RemoveFromFranchiseRoster();
  EXPECT_FALSE(w.euro->franchiseRoster.contains(p));
  EXPECT_TRUE(w.topA->franchiseRoster.contains(p));
  TraceResetForTests();
  g_trace_mode = true;
  p->RemoveFromFranchiseRoster();  // not found on an empty roster: silent
  EXPECT_TRUE(TracePendingBuffer().isEmpty());
  w.euro->franchiseRoster << world.AddPlayer(w.euro->id);
  p->RemoveFromFranchiseRoster();  // not found: nothing changes, a trace line
  g_trace_mode = false;
  EXPECT_TRUE(w.topA->franchiseRoster.contains(p));
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("RemoveFromFranchiseRoster - %1 not found / %2 / (")
                                                .arg(p->GetFullName(), w.euro->GetFullName())));

  p->team = 99;  // no such team record: inside, so the franchise team's roster
  EXPECT_FALSE(p->IsOutsideFranchiseSystem());
  p->RemoveFromFranchiseRoster();
  EXPECT_FALSE(w.topA->franchiseRoster.contains(p));
  w.topA->franchiseRoster << p;
  p->franchiseTeamId = -1;
  p->team = w.topA->id;
  g_trace_mode = true;
  p->RemoveFromFranchiseRoster();
  g_trace_mode = false;
  EXPECT_TRUE(w.topA->franchiseRoster.contains(p));
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("RemoveFromFranchiseRoster - team not found / ")));
}

TEST_F(PlayerRights, WaiversByTheYearsTable) {
  UseWaiverTables();
  MakeGoalie(p);
  p->birthDate = QDate(1980, 1, 1);  // 33 at signing: above every age of the table
  CContract* contract = p->GetContract(false, false);
  contract->signingDate = QDate(2014, 7, 1);
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  contract->signingDate = QDate(2013, 10, 1);  // a year later the limit of 1 is reached
  EXPECT_TRUE(p->IsSubjectToWaivers(true, false));

  // A goalie of 19 or 20 at signing: 4 years.
  p->birthDate = QDate(1991, 6, 1);
  contract->signingDate = QDate(2011, 10, 1);
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  contract->signingDate = QDate(2010, 10, 1);
  EXPECT_TRUE(p->IsSubjectToWaivers(true, false));
  // His first entry-level deal in the league counts from its own date.
  CContract& entry = world.AddContract(p, w.topB->id, CContract::kEnded, {900000});
  entry.type = CContract::kEntryLevel;
  entry.signingDate = QDate(2012, 7, 1);
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
}

TEST_F(PlayerRights, WaiverGates) {
  UseWaiverTables();
  p->birthDate = QDate(1980, 1, 1);
  p->GetContract(false, false)->signingDate = QDate(2010, 7, 1);
  ASSERT_TRUE(p->IsSubjectToWaivers(true, false));

  p->waiverClaimDate = today.addDays(-30);  // a waiver move 30 days ago
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  p->waiverClaimDate = today.addDays(-31);
  EXPECT_TRUE(p->IsSubjectToWaivers(true, false));

  p->onWaivers = true;  // claimed on waivers this season
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  p->onWaivers = false;

  w.top->waiversSuspended = true;
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  EXPECT_TRUE(p->IsSubjectToWaivers(false, false));
  w.top->waiversSuspended = false;

  p->team = w.farm->id;  // away from his franchise team only an assignment counts
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  EXPECT_TRUE(p->IsSubjectToWaivers(true, true));
  p->team = w.topA->id;

  rules->waiverCounter = 0;
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  rules->waiverCounter = 1;
  rules->exemptionRules = false;
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  rules->exemptionRules = true;
  p->franchiseTeamId = -1;
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  p->franchiseTeamId = w.topA->id;
  p->ClearContracts();  // no signing date at all
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
}

// The games table read through the ages of the years table, each with its own row count.
TEST_F(PlayerRights, WaiversByTheGamesTable) {
  rules->exemptionRules = true;
  rules->waiverCounter = 1;
  rules->exemptionGamesActive = true;
  rules->AddExemptionSeasons(18, 3, 4);
  rules->AddExemptionSeasons(19, 3, 4);
  rules->AddExemptionSeasons(20, 3, 4);
  rules->AddExemptionGames(18, 160, 80);
  rules->AddExemptionGames(19, 120, 80);
  rules->AddExemptionGames(20, 80, 60);
  rules->AddExemptionGames(21, 70, 60);
  p->SetPositionRating(kPositionCentre, 18);
  p->GetContract(false, false)->signingDate = QDate(2013, 7, 1);
  struct Case {
    QDate birth;
    quint16 games;
    bool subject;
  };
  const Case cases[] = {
      {QDate(1995, 7, 1), 160, false},  // 18 at signing: the first row
      {QDate(1995, 7, 1), 161, true},
      {QDate(1980, 7, 1), 70, false},  // from the last age both tables hold: the games table's last row
      {QDate(1980, 7, 1), 71, true},
      {QDate(1994, 7, 1), 120, false},  // 19: the row of that age
      {QDate(1994, 7, 1), 121, true},
  };
  for (const Case& c : cases) {
    qDeleteAll(p->skaterSeasonLines);
    p->skaterSeasonLines.clear();
    p->birthDate = c.birth;
    world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, static_cast<quint16>(c.games - 1), 2013);
    world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 4, 1, 2014);
    world.AddSkaterSeasonLine(p, w.farm->id, w.minor->id, 1, 50, 2014);  // another league
    EXPECT_EQ(p->IsSubjectToWaivers(true, false), c.subject) << c.birth.year() << " " << c.games;
  }

  // Dated by his first season with games in the league (1 September 2013): 19 at signing.
  p->ClearContracts();
  EXPECT_TRUE(p->IsSubjectToWaivers(true, false));  // 121 games against 120
  // Row counts above the values held read only the rows held.
  rules->exemptionSeasonRows = 9;
  rules->exemptionGameRows = 9;
  EXPECT_TRUE(p->IsSubjectToWaivers(true, false));
  p->skaterSeasonLines.first()->gamesPlayed = 119;
  EXPECT_FALSE(p->IsSubjectToWaivers(true, false));
  // An empty games table reads as 0 games.
  rules->exemptionGames.clear();
  EXPECT_TRUE(p->IsSubjectToWaivers(true, false));
}

TEST_F(PlayerRights, GamesPlayedRule) {
  CDraft* draft = world.AddDraft();
  draft->minAgeOne = 20;
  struct Case {
    bool goalie;
    quint16 lastSeason;
    quint16 earlier;
    bool meets;
  };
  const Case cases[] = {
      {false, 40, 0, true}, {false, 39, 30, false}, {false, 0, 70, true},
      {true, 10, 0, true},  {true, 9, 15, false},   {true, 0, 25, true},
  };
  for (const Case& c : cases) {
    CPlayer* player = world.AddPlayer(w.topA->id);
    player->birthDate = QDate(1990, 1, 1);
    player->position = c.goalie ? kPositionGoalie : kPositionLeftWing;
    if (c.goalie) {
      world.AddGoalieSeasonLine(player, w.topA->id, w.top->id, 1, c.lastSeason, 2013);
      world.AddGoalieSeasonLine(player, w.topA->id, w.top->id, 1, c.earlier, 2011);
      world.AddGoalieSeasonLine(player, w.farm->id, w.minor->id, 1, 60, 2012);
    } else {
      world.AddSkaterSeasonLine(player, w.topA->id, w.top->id, 1, c.lastSeason, 2013);
      world.AddSkaterSeasonLine(player, w.topA->id, w.top->id, 1, c.earlier, 2011);
      world.AddSkaterSeasonLine(player, w.farm->id, w.minor->id, 1, 60, 2012);
    }
    EXPECT_EQ(player->MeetsGamesPlayedRule(w.topA, draft), c.meets) << c.goalie << " " << c.lastSeason;
  }

  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 80, 2013);
  p->birthDate = QDate(1990, 1, 1);
  EXPECT_TRUE(p->MeetsGamesPlayedRule(w.topA, draft));
  EXPECT_FALSE(p->MeetsGamesPlayedRule(w.topB, draft));  // neither his franchise nor his rights
  p->SetRightsTeam(w.top->id, w.topB->id);
  EXPECT_TRUE(p->MeetsGamesPlayedRule(w.topB, draft));
  draft->minAgeOne = 25;
  EXPECT_FALSE(p->MeetsGamesPlayedRule(w.topA, draft));
  EXPECT_FALSE(p->MeetsGamesPlayedRule(nullptr, draft));
  EXPECT_FALSE(p->MeetsGamesPlayedRule(w.topA, nullptr));
}

TEST_F(PlayerRights, RestrictedFreeAgency) {
  rules->freeAgents = true;
  p->birthDate = QDate(1991, 3, 1);  // 26 when the three-year contract ends: one year short
  const CContract* contract = p->GetContract(false, false);
  world.AddSkaterSeasonLine(p, w.farm->id, w.minor->id, 1, 70, 2010);  // not a pro season there
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 5, 2010);     // before his first 10-game season
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 12, 2011);
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 3, 2012);
  world.AddSkaterSeasonLine(p, w.topB->id, w.top->id, 1, 20, 2012);  // traded: the same season
  p->unrestrictedFreeAgent = false;
  p->ApplyRestrictedFreeAgencyRule(contract);
  EXPECT_FALSE(p->unrestrictedFreeAgent);  // 2 seasons + 3 years

  world.AddSkaterSeasonLine(p, w.topB->id, w.top->id, 1, 1, 2013);
  p->ApplyRestrictedFreeAgencyRule(contract);
  EXPECT_TRUE(p->unrestrictedFreeAgent);  // 3 + 3 = 6

  rules->freeAgents = false;
  p->ApplyRestrictedFreeAgencyRule(contract);
  EXPECT_FALSE(p->unrestrictedFreeAgent);
  p->birthDate = QDate(1990, 3, 1);  // reaches the age at the contract's end
  p->ApplyRestrictedFreeAgencyRule(contract);
  EXPECT_TRUE(p->unrestrictedFreeAgent);

  p->birthDate = QDate(1995, 3, 1);
  rules->restrictedFreeAgents = false;
  p->ApplyRestrictedFreeAgencyRule(contract);
  EXPECT_TRUE(p->unrestrictedFreeAgent);
  rules->restrictedFreeAgents = true;
  p->ApplyRestrictedFreeAgencyRule(nullptr);
  EXPECT_TRUE(p->unrestrictedFreeAgent);
  p->franchiseTeamId = -1;
  p->ApplyRestrictedFreeAgencyRule(contract);
  EXPECT_TRUE(p->unrestrictedFreeAgent);
}

TEST_F(PlayerRights, LeagueAdjustedValues) {
  const quint16 levels[5] = {10, 20, 30, 40, 50};
  std::copy(levels, levels + 5, w.top->rankingValues);
  p->potential = 6.0;
  p->ability = 5.0;
  EXPECT_DOUBLE_EQ(p->GetLeagueAdjustedPotential(w.top), 6.0 + 0.27 * 30.0 / 25.0);
  EXPECT_DOUBLE_EQ(p->GetLeagueAdjustedAbility(w.top), 5.0 + 0.27 * 30.0 / 25.0);
  EXPECT_DOUBLE_EQ(p->GetLeagueAdjustedPotential(nullptr), 6.0);
  p->position = kPositionGoalie;
  EXPECT_DOUBLE_EQ(p->GetLeagueAdjustedPotential(w.top), 6.0 + 0.27 * 42.0 / 25.0);
}
}  // namespace
