/*
 * Exercises a team's draft pick tables, its draft list and the act of picking a player, in a small
 * world of one league, one draft and one team. A pick table is a flat list of year, round and
 * owner triples, reached by entry index or by year and round; a second table has its own count and
 * accessors. DraftFromDraftList takes the first listed player who is still in the draft's pool,
 * and the kind of draft decides whether he gives the team his rights, joins it outright or brings
 * his contract along. The world structs build their state in the constructors, so a test sets the
 * draft's flags before it picks.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// A league whose draft (2015-06-25) has `rounds` rounds, and a team with a table of `tableRounds`
// rounds over 2015 .. 2018, year by year.
struct PickWorld {
  PickWorld(int rounds, int tableRounds) {
    league->draftIndex = draft->id;
    draft->rounds = static_cast<quint16>(rounds);
    draft->date = QDate(2015, 6, 25);
    for (int year = 2015; year < 2019; ++year)
      for (int round = 1; round <= tableRounds; ++round)
        team->draftPicks << static_cast<quint16>(year) << static_cast<quint16>(round) << static_cast<quint16>(team->id);
    // Three numbers make one entry: two rounds over four years give 24 numbers and a count of 8.
    team->draftPickCount = static_cast<quint16>(team->draftPicks.size() / 3);
  }
  QList<int> Rounds(const QVector<quint16>& picks) const {
    QList<int> rounds;
    // Index 1 is the round of the first triple, and steps of three reach the round of each later
    // one.
    for (int i = 1; i < picks.size(); i += 3) rounds << picks.at(i);
    return rounds;
  }
  // This member has to stay first, because the pointers below are initialized by calls on it.
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Pick League"));
  CDraft* draft = world.AddDraft();
  CTeam* team = world.AddTeam(league->id);
};

TEST(DraftPicks, IndexAndYearRoundAccess) {
  PickWorld w(2, 2);
  CTeam* team = w.team;
  // Entries count from 0. With two rounds a year, 2015 fills entries 0 and 1, so entry 3 is round
  // 2 of 2016.
  team->SetDraftPicksDirect(3, 7);
  EXPECT_EQ(team->GetDraftPicks(3, 0), 2016);
  EXPECT_EQ(team->GetDraftPicks(3, 1), 2);
  EXPECT_EQ(team->GetDraftPicks(3, 2), 7);
  EXPECT_EQ(team->GetDraftPickOwner(2016, 2), 7);
  EXPECT_EQ(team->GetDraftPickOwner(2015, 2), team->id);
  EXPECT_EQ(team->GetDraftPickOwner(2015, 3), -1);
  team->SetDraftPickOwner(2018, 1, 9);
  // Round 1 of 2018 comes after three years of two rounds, hence entry 6.
  EXPECT_EQ(team->GetDraftPicks(6, 2), 9);
  team->SetDraftPickOwner(2019, 1, 9);  // no such pick

  // Outside the table nothing is read or written.
  const QVector<quint16> before = team->draftPicks;
  // The table has entries 0 to 7, so 8 is the first index past the end.
  for (int entry : {-1, 8, 100}) {
    EXPECT_EQ(team->GetDraftPicks(entry, 0), -1) << entry;
    team->SetDraftPicksDirect(entry, 5);
  }
  EXPECT_EQ(team->draftPicks, before);
  // Picks beyond the pick count are not found by year and round.
  team->draftPickCount = 2;
  // Round 1 of 2016 is entry 2. With a count of 2 the search covers entries 0 and 1, although the
  // triple is still in the list.
  EXPECT_EQ(team->GetDraftPickOwner(2016, 1), -1);

  // The second table is its own.
  EXPECT_EQ(team->GetDaftPicks(0, 0), -1);
  team->draftPicks2 = {2015, 1, 4};
  team->draftPickCount2 = 1;
  EXPECT_EQ(team->GetDaftPickOwner(2015, 1), 4);
  // Both setters reach the same triple: its owner goes from 4 to 6 by index and then to 8 by year
  // and round, which is what the index then reads.
  team->SetDaftPicksDirect(0, 6);
  team->SetDaftPickOwner(2015, 1, 8);
  EXPECT_EQ(team->GetDaftPicks(0, 2), 8);
}

TEST(DraftPicks, FittingToTheDraftRounds) {
  {
    // Seven rounds into five keep 20 entries in their old order.
    PickWorld w(5, 7);
    // The foreign owner marks one entry so that it can be followed: removing rounds 6 and 7 of
    // 2015 moves it from entry 10 to entry 8, and owner 3 has to move with it.
    w.team->SetDraftPickOwner(2016, 4, 3);
    w.team->FitDraftPicksToRounds();
    EXPECT_EQ(w.team->draftPickCount, 20);
    EXPECT_EQ(w.team->draftPicks.size(), 60);
    EXPECT_EQ(w.Rounds(w.team->draftPicks), (QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
    EXPECT_EQ(w.team->GetDraftPickOwner(2016, 4), 3);
  }
  {
    // Three rounds in a five-round draft gain rounds 4 and 5 of every year, owned by the team.
    PickWorld w(5, 3);
    w.team->FitDraftPicksToRounds();
    // Twelve old entries plus two new rounds in each of four years make 20.
    EXPECT_EQ(w.team->draftPickCount, 20);
    for (int year = 2015; year < 2019; ++year)
      for (int round = 1; round <= 5; ++round)
        EXPECT_EQ(w.team->GetDraftPickOwner(year, round), w.team->id) << year << " " << round;
    EXPECT_EQ(w.team->GetDraftPicks(0, 1), 1);  // the old entries keep their places
  }
  {
    PickWorld w(3, 3);
    const QVector<quint16> before = w.team->draftPicks;
    // The table already matches the draft's three rounds, so the call must leave it exactly as it
    // was.
    w.team->FitDraftPicksToRounds();
    EXPECT_EQ(w.team->draftPicks, before);
    // The second table follows the second draft; an empty one takes the draft's four years.
    CDraft* second = w.world.AddDraft();
    second->rounds = 2;
    second->date = QDate(2015, 7, 1);
    w.league->secondDraftIndex = second->id;
    w.team->FitDaftPicksToRounds();
    // Two rounds over 2015 to 2018 make 8 entries. The first draft has three rounds, so a count of
    // 12 would mean that the wrong draft was used.
    EXPECT_EQ(w.team->draftPickCount2, 8);
    EXPECT_EQ(w.team->GetDaftPickOwner(2018, 2), w.team->id);
  }
}

TEST(DraftPicks, PositionFactorFromTheDraftedPlayers) {
  PickWorld w(1, 1);
  const auto drafted = [&](int position) {
    CPlayer* p = w.world.AddPlayer(-1);
    p->positionRatings = QVector<quint16>(12, 0);
    // Each position takes a pair of numbers, hence the doubled index; the other ratings stay 0, so
    // the player counts for this position alone.
    p->positionRatings[2 * position] = 18;
    w.team->draftedPlayers << p;
  };
  EXPECT_DOUBLE_EQ(w.team->GetDraftPositionFactor(0), 1.0);
  drafted(0);
  // At position 0 the first drafted player brings the factor straight down to 0.4, and the second
  // lowers it no further.
  EXPECT_DOUBLE_EQ(w.team->GetDraftPositionFactor(0), 0.4);
  drafted(0);
  EXPECT_DOUBLE_EQ(w.team->GetDraftPositionFactor(0), 0.4);
  const double expected[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.5};
  // The factor is read before the next player is added, so expected[n] belongs to n players at
  // position 4: 0.1 less for each, down to 0.5. The two players drafted at position 0 do not count
  // here, as the first value of 1.0 shows.
  for (int n = 0; n < 7; ++n) {
    EXPECT_DOUBLE_EQ(w.team->GetDraftPositionFactor(4), expected[n]) << n;
    drafted(4);
  }
}

// A regular draft with a pool of three prospects and the team's draft list.
struct DraftListWorld : PickWorld {
  DraftListWorld() : PickWorld(2, 2) {
    world.SetWorldDate(QDate(2015, 6, 25));
    draft->picksPerRound = 4;
    draft->currentRound = 1;
    draft->currentPick = 2;
    draft->order = {team->id, 20, 21, 22};
    for (int i = 0; i < 3; ++i) draft->prospects << world.AddPlayer(-1, -1);
    outsider = world.AddPlayer(-1, -1);
    // The outsider heads the list without being in the pool, so a pick has to pass over him.
    // Prospect 1 is left off the list and therefore stays in the pool to the end.
    team->draftList = {outsider, draft->prospects.at(2), draft->prospects.at(0)};
  }
  CPlayer* outsider = nullptr;
};

TEST(DraftPicks, RightsDraftFromTheDraftList) {
  DraftListWorld w;
  // The pointer is taken before the pick, which removes him from the pool.
  CPlayer* chosen = w.draft->prospects.at(2);
  ASSERT_TRUE(w.team->DraftFromDraftList(w.draft));
  EXPECT_FALSE(w.draft->prospects.contains(chosen));
  EXPECT_EQ(w.draft->prospects.size(), 2);
  // Round 1 and pick 2 come from the draft's current position. The last number is the previous
  // franchise team, -1 for a player who had none.
  EXPECT_EQ(chosen->draftRecords, (QList<qint32>{w.draft->id, 2015, 1, 2, w.team->id, 7, -1}));
  EXPECT_EQ(chosen->draftRecordRows, 1);
  EXPECT_EQ(chosen->GetRightsTeam(w.league->id), w.team->id);
  EXPECT_EQ(chosen->franchiseTeamId, -1);  // rights only
  EXPECT_EQ(w.team->drafteesToSign, (QList<CPlayer*>{chosen}));
  EXPECT_EQ(w.team->draftedPlayers, (QList<CPlayer*>{chosen}));

  ASSERT_TRUE(w.team->DraftFromDraftList(w.draft));  // the next listed one in the pool
  EXPECT_EQ(w.team->draftedPlayers.last(), g_PlayerList.at(0));
  // Prospect 1 is still available, but he is not on the list, so no pick is made.
  EXPECT_FALSE(w.team->DraftFromDraftList(w.draft));  // the outsider is not in the pool
  w.draft->prospects.clear();
  EXPECT_FALSE(w.team->DraftFromDraftList(w.draft));
  EXPECT_FALSE(w.team->DraftFromDraftList(nullptr));
}

TEST(DraftPicks, InitialDraftSignsAndClosesOffers) {
  DraftListWorld w;
  w.draft->isInitialDraft = true;
  CPlayer* chosen = w.draft->prospects.at(2);
  CTeam* bidder = w.world.AddTeam(w.league->id);
  CContract offer;
  offer.teamId = bidder->id;
  offer.status = CContract::kOpenOffer;
  offer.SetSalary(0, CContract::kMajor, 400000);
  // The player holds contracts by value, so the offer is filled in before it is appended; later
  // changes to the local would not reach him.
  chosen->contracts << offer;
  // The open offer of 400000 counts within this sum, so closing it must bring the bidder down to
  // 600000.
  bidder->openOfferSalaries = 1000000;
  auto* trade = new CTradeOffer();
  trade->playersOne << chosen->id;
  g_TradeOfferList << trade;

  ASSERT_TRUE(w.team->DraftFromDraftList(w.draft));
  // A regular draft leaves the franchise at -1; an initial draft gives the team the player
  // himself.
  EXPECT_EQ(chosen->franchiseTeamId, w.team->id);
  EXPECT_EQ(chosen->team, w.team->id);
  EXPECT_TRUE(w.team->franchiseRoster.contains(chosen));
  EXPECT_EQ(chosen->contracts.at(0).status, CContract::kClosedOffer);
  EXPECT_EQ(bidder->openOfferSalaries, 600000);
  EXPECT_EQ(trade->status, 2);
  ASSERT_EQ(chosen->transactionHistory.size(), 1);
  EXPECT_EQ(chosen->transactionHistory.at(0)->kind, 3);
  EXPECT_EQ(chosen->transactionHistory.at(0)->firstTeam, w.team->id);
  EXPECT_EQ(chosen->transactionHistory.at(0)->date, QDate(2015, 6, 25));
  EXPECT_TRUE(chosen->transactionHistory.at(0)->text.isEmpty());
}

TEST(DraftPicks, ExpansionDraftMovesThePlayerWithHisContract) {
  DraftListWorld w;
  w.draft->isExpansionDraft = true;
  CTeam* old = w.world.AddTeam(w.league->id);
  CPlayer* chosen = w.draft->prospects.at(2);
  chosen->team = old->id;
  chosen->franchiseTeamId = old->id;
  old->franchiseRoster << chosen;
  // He stands in two places of the old team's line around another player's id. Both of his become
  // -1, while the 40 and the length of the list are kept.
  old->forwardLines = {chosen->id, 40, chosen->id};
  CContract current;
  current.teamId = old->id;
  current.SetSalary(0, CContract::kMajor, 900000);
  chosen->contracts << current;

  ASSERT_TRUE(w.team->DraftFromDraftList(w.draft));
  EXPECT_EQ(old->forwardLines, (QVector<qint32>{-1, 40, -1}));
  EXPECT_FALSE(old->franchiseRoster.contains(chosen));
  EXPECT_TRUE(old->rosterChanged);
  EXPECT_EQ(chosen->draftRecords.last(), old->id);  // his previous franchise team
  EXPECT_EQ(chosen->franchiseTeamId, w.team->id);
  // The running contract changes teams with its salary intact.
  EXPECT_EQ(chosen->GetContract(false, false)->teamId, w.team->id);
  EXPECT_EQ(chosen->GetContract(false, false)->GetSalary(0, CContract::kMajor), 900000);
  EXPECT_EQ(chosen->transactionHistory.at(0)->secondTeam, old->id);
}

TEST(DraftPicks, DraftListUpkeep) {
  DraftListWorld w;
  CPlayer* a = w.team->draftList.at(0);
  CPlayer* b = w.team->draftList.at(1);
  CPlayer* c = w.team->draftList.at(2);
  // Places count from 1, so place 1 is the head of the list. Place 9 lies beyond the three entries
  // and puts him last.
  w.team->MoveInDraftList(c, 1);
  EXPECT_EQ(w.team->draftList, (QList<CPlayer*>{c, a, b}));
  w.team->MoveInDraftList(c, 9);
  EXPECT_EQ(w.team->draftList, (QList<CPlayer*>{a, b, c}));
  EXPECT_TRUE(w.team->IsInDraftList(b));

  // Removal only for a team that picks in the draft.
  CTeam* other = w.world.AddTeam(w.league->id);
  other->draftList = {b};
  other->RemoveFromDraftList(b, w.draft);
  EXPECT_EQ(other->draftList.size(), 1);
  w.team->RemoveFromDraftList(b, w.draft);
  EXPECT_EQ(w.team->draftList, (QList<CPlayer*>{a, c}));
  EXPECT_FALSE(w.team->IsInDraftList(b));
  EXPECT_FALSE(w.team->IsInDraftList(nullptr));
}

TEST(DraftPicks, WeakestRightsPlayerScoutingAndCity) {
  PickWorld w(1, 1);
  EXPECT_EQ(w.team->GetWeakestRightsPlayer(), nullptr);
  QList<CPlayer*> holders;
  for (double stars : {6.0, 3.5, 4.0, 2.0}) {
    CPlayer* p = w.world.AddPlayer(-1, -1);
    p->ability = p->potential = stars;
    p->SetRightsTeam(w.league->id, w.team->id);
    holders << p;
  }
  // Retiring the player at 2.0 makes the one at 3.5 the weakest. The player at 1.0 is lower still,
  // but the team does not hold his rights.
  holders.at(3)->retired = true;
  w.world.AddPlayer(-1, -1)->ability = 1.0;  // rights elsewhere
  EXPECT_EQ(w.team->GetWeakestRightsPlayer(), holders.at(1));

  // Only a human general manager's team writes a report.
  CPlayer* drafted = holders.at(0);
  w.team->ScoutDraftedPlayer(drafted);
  EXPECT_TRUE(drafted->scoutingReports.isEmpty());
  CPersonal* manager = w.world.AddHumanManager(w.team->id);
  manager->role = kRoleGeneralManager;
  w.team->ScoutDraftedPlayer(drafted);
  ASSERT_EQ(drafted->scoutingReports.size(), 1);
  EXPECT_EQ(drafted->scoutingReports.at(0)->teamId, w.team->id);
  EXPECT_EQ(drafted->scoutingReports.at(0)->reportId, 0);
  // A second call for the same player must not add another report.
  w.team->ScoutDraftedPlayer(drafted);
  EXPECT_EQ(drafted->scoutingReports.size(), 1);

  const Geography geography = w.world.BuildGeography();
  w.team->SetCityByKey(geography.cities.helsinki->id);
  EXPECT_EQ(w.team->city, geography.cities.helsinki->id);
  // No city in this world has the key 999, so the city is reset to -1 and does not stay at the
  // earlier one.
  w.team->SetCityByKey(999);
  EXPECT_EQ(w.team->city, -1);
}

}  // namespace
