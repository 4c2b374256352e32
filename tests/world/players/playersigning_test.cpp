/*
 * Tests the two ways a player gets a contract here: signing an open offer with SignContract, and
 * having one made for him by CreateFranchiseContract. The signing tests add offers to a player,
 * sign one by its place in his list, and then check his contracts, team, rights and transaction
 * history. They also subscribe to the signing and lapse events and collect them in lists, so the
 * event contents can be compared with the new state. The second fixture checks type, length and
 * salary of made contracts against the league's rules and a scripted random draw.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// The order of the members matters. The world is built before the records taken from it, and the
// event lists are declared before the subscriptions that append to them, so the subscriptions are
// destroyed first.
class PlayerSigning : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  QList<PlayerSigned> signings;
  QList<OfferLapsed> lapsed;
  WorldEventSubscription signingObserver = SubscribeWorldEvent<PlayerSigned>(
      WorldSubscriberRank::kObserver, [this](const PlayerSigned& e) { signings << e; });
  WorldEventSubscription lapseObserver =
      SubscribeWorldEvent<OfferLapsed>(WorldSubscriberRank::kObserver, [this](const OfferLapsed& e) { lapsed << e; });

  // Needs at least one history entry, so call it after a signing that succeeded.
  const CPlayerTransaction& LastEntry(const CPlayer* player) const { return *player->transactionHistory.last(); }
  int CountStatus(const CPlayer* player, quint16 status) const {
    int n = 0;
    for (const CContract& c : player->contracts) n += c.status == status;
    return n;
  }
};

// Three offers compete: one from a human team, an offer sheet, and the one that gets signed.
// Signing has to settle his team, his other offers, the teams' offer sums, his history and the
// events in one call.
TEST_F(PlayerSigning, AFreeAgentSigningClosesTheOtherOffersAndMovesNoMoney) {
  CPlayer* agent = world.AddPlayer(-1);
  agent->favouriteTeam1 = w.topB->id;
  agent->mood = 80;
  agent->signingLock = 5;
  world.AddContract(agent, w.topA->id, CContract::kOpenOffer, {800000});
  // AddContract returns a reference to the stored contract, so extra terms are set at once; later
  // the offers are addressed by their index in the list.
  world.AddContract(agent, w.euro->id, CContract::kOpenOffer, {700000}).offerSheet = true;
  world.AddContract(agent, w.topB->id, CContract::kOpenOffer, {900000, 900000}).roleOffered = 4;
  // The sums are set by hand to the first-year salary of each offer. The two-year offer of topB
  // therefore counts 900000, not 1800000.
  w.topA->openOfferSalaries = 800000;
  w.topB->openOfferSalaries = 900000;

  // topB is computer-run: without the keep-team flag its roster moves place him.
  EXPECT_TRUE(agent->SignContract(&agent->contracts[2], false, false));
  EXPECT_EQ(agent->team, w.topB->id);
  EXPECT_EQ(agent->franchiseTeamId, w.topB->id);
  // The lock of 5 set above does not stop the signing and is lifted by it.
  EXPECT_EQ(agent->signingLock, kNoSigningBlock);
  EXPECT_EQ(agent->majorRole, 4);
  EXPECT_EQ(agent->mood, 50);
  EXPECT_EQ(agent->contracts.at(2).status, CContract::kCurrent);
  EXPECT_EQ(agent->contracts.at(2).signingDate, WorldDate());
  EXPECT_EQ(CountStatus(agent, CContract::kOpenOffer), 0);
  EXPECT_EQ(CountStatus(agent, CContract::kClosedByPlayer), 2);
  EXPECT_EQ(w.topA->openOfferSalaries, 0);  // a human team's offer leaves its sum
  EXPECT_EQ(w.topB->openOfferSalaries, 0);  // the signed offer's first year leaves its sum
  EXPECT_EQ(w.topB->transferFeesPaid, 0);
  ASSERT_EQ(agent->transactionHistory.size(), 1);
  const CPlayerTransaction& entry = LastEntry(agent);
  EXPECT_EQ(entry.text, QStringLiteral("Free Agent Signing"));
  EXPECT_EQ(entry.kind, 0);
  EXPECT_EQ(entry.player, agent->id);
  EXPECT_EQ(entry.firstTeam, w.topB->id);
  EXPECT_EQ(entry.secondTeam, kNoIndex);
  EXPECT_EQ(entry.date, WorldDate());
  EXPECT_EQ(entry.workValue, -1);
  // The offer sheet does not lapse; the signing names no former club.
  ASSERT_EQ(lapsed.size(), 1);
  EXPECT_EQ(lapsed.first().player, agent->id);
  EXPECT_EQ(lapsed.first().team, w.topA->id);
  EXPECT_EQ(lapsed.first().signingTeam, w.topB->id);
  ASSERT_EQ(signings.size(), 1);
  EXPECT_EQ(signings.first().player, agent->id);
  EXPECT_EQ(signings.first().team, w.topB->id);
  EXPECT_EQ(signings.first().league, w.topB->league);
  // The event points at the contract inside the player's own list, not at a copy, so the pointer
  // is compared before that list changes again.
  EXPECT_EQ(signings.first().contract, &agent->contracts.at(2));
  EXPECT_EQ(signings.first().formerTeam, kNoIndex);
  EXPECT_EQ(signings.first().formerFranchise, kNoIndex);
  EXPECT_FALSE(signings.first().hadContract);
  // The last argument of SignContract comes back as withNews: false here, true in the transfer
  // test below.
  EXPECT_FALSE(signings.first().withNews);

  // With the flag he stays with the team that signed him.
  CPlayer* kept = world.AddPlayer(-1);
  world.AddContract(kept, w.topB->id, CContract::kOpenOffer, {600000});
  kept->SignContract(&kept->contracts[0], true, false);
  EXPECT_EQ(kept->team, w.topB->id);
}

// A termination clause works only for the league it names. Named for the new club's league it
// gives a plain signing of kind 0; with another league or none the move is recorded as a transfer
// of kind 1.
TEST_F(PlayerSigning, AContractUnderAFranchiseEndsAsATransferOrThroughTheOutClause) {
  struct Case {
    qint32 outClauseLeague;
    quint8 kind;
    QString text;
  };
  const Case cases[] = {{w.europe->id, 0, QStringLiteral("Signed with Termination Clause")},
                        {w.minor->id, 1, QStringLiteral("Transfer (%1)").arg(ConvertMoneyToString(0))},
                        {kNoIndex, 1, QStringLiteral("Transfer (%1)").arg(ConvertMoneyToString(0))}};
  for (const Case& c : cases) {
    CPlayer* player = world.AddPlayer(w.topA->id);
    world.AddContract(player, w.topA->id, CContract::kCurrent, {1000000, 1000000}).terminationClauseLeague =
        c.outClauseLeague;
    world.AddContract(player, w.euro->id, CContract::kOpenOffer, {1500000, 1500000});
    // A third contract that stays unsigned, to show that leftover offers are closed in this path
    // too.
    world.AddContract(player, w.topB->id, CContract::kOpenOffer, {1100000});
    // The observer keeps collecting through the whole test, so the list is emptied for each case.
    signings.clear();
    player->SignContract(&player->contracts[1], true, true);
    ASSERT_EQ(signings.size(), 1);
    EXPECT_EQ(signings.first().formerTeam, w.topA->id);
    EXPECT_EQ(signings.first().formerFranchise, w.topA->id);
    EXPECT_TRUE(signings.first().hadContract);
    EXPECT_EQ(signings.first().formerContractType, CContract::kStandard);
    EXPECT_EQ(signings.first().outClauseUsed, c.outClauseLeague == w.europe->id);
    EXPECT_TRUE(signings.first().withNews);
    EXPECT_EQ(player->contracts.at(0).status, CContract::kEnded);
    EXPECT_EQ(player->contracts.at(0).statusDate, WorldDate());
    // The old contract has ended, so the lookup of his contract now has to find the signed one.
    EXPECT_EQ(player->GetContract(false, false), &player->contracts.at(1));
    EXPECT_EQ(player->team, w.euro->id);
    EXPECT_EQ(player->franchiseTeamId, w.euro->id);
    EXPECT_EQ(CountStatus(player, CContract::kOpenOffer), 0);
    ASSERT_EQ(player->transactionHistory.size(), 1);
    EXPECT_EQ(LastEntry(player).text, c.text);
    EXPECT_EQ(LastEntry(player).kind, c.kind);
    EXPECT_EQ(LastEntry(player).secondTeam, w.topA->id);
  }
}

// A current junior contract turns the entry into a signing from his club, of kind 0, where a
// standard contract would give a transfer.
TEST_F(PlayerSigning, AJuniorLeavingHisClubIsSignedFromIt) {
  p->contracts[0].type = CContract::kJunior;
  world.AddContract(p, w.euro->id, CContract::kOpenOffer, {500000});
  p->SignContract(&p->contracts[1], true, false);
  EXPECT_EQ(LastEntry(p).text, QStringLiteral("Signed from Top A"));
  EXPECT_EQ(LastEntry(p).kind, 0);

  // His club's league is gone: the plain text.
  CPlayer* other = world.AddPlayer(w.farm->id);
  world.AddContract(other, w.farm->id, CContract::kCurrent, {100000}).type = CContract::kJunior;
  world.AddContract(other, w.euro->id, CContract::kOpenOffer, {500000});
  // No league has this index, so the text naming the former club is replaced by the plain one.
  w.farm->league = 99;
  other->SignContract(&other->contracts[1], true, false);
  EXPECT_EQ(LastEntry(other).text, QStringLiteral("Signing"));
}

TEST_F(PlayerSigning, OnlyHisOwnContractOfAnExistingTeamIsSigned) {
  // This contract names an existing team but is not in the player's list, so it is refused for
  // that reason alone.
  CContract stranger;
  stranger.teamId = w.topB->id;
  EXPECT_FALSE(p->SignContract(&stranger, true, false));
  EXPECT_FALSE(p->SignContract(nullptr, true, false));
  // Here the contract is his own, but no team record has the index 77.
  world.AddContract(p, 77, CContract::kOpenOffer, {500000});
  EXPECT_FALSE(p->SignContract(&p->contracts[1], true, false));
  // A refused signing must leave no trace: the old contract still runs, the offer stays open and
  // the history is empty.
  EXPECT_EQ(p->contracts.at(0).status, CContract::kCurrent);
  EXPECT_EQ(p->contracts.at(1).status, CContract::kOpenOffer);
  EXPECT_TRUE(p->transactionHistory.isEmpty());
}

// He leaves topA while being its captain, so besides his rights the captain's slot of the old team
// has to be cleared.
TEST_F(PlayerSigning, TheLeaguesRightsRuleMovesHisRights) {
  w.topRules->leagueRights = true;
  w.topRules->freeAgents = true;
  w.topA->captain = p->id;
  world.AddContract(p, w.topB->id, CContract::kOpenOffer, {1000000, 1000000});
  p->SignContract(&p->contracts[1], true, false);
  EXPECT_EQ(p->GetRightsTeam(w.top->id), w.topB->id);
  EXPECT_EQ(w.topA->captain, kNoPlayerSlot);
}

// The rights of topB cover prospects with a potential of 300 and 400 when a player of 900 signs.
// The limit of 2 costs the team one prospect, the one with 300; his rights become released, while
// the other's stay.
TEST_F(PlayerSigning, TheProtectedListLimitRemovesOneProspectsRights) {
  w.topRules->playerProtectedList = 2;
  QList<CPlayer*> prospects;
  for (int i = 0; i < 2; ++i) {
    CPlayer* prospect = world.AddPlayer(w.euro->id);
    prospect->overallPotential = static_cast<quint16>(300 + 100 * i);
    prospect->SetRightsTeam(w.top->id, w.topB->id);
    prospects << prospect;
  }
  world.AddContract(p, w.topB->id, CContract::kOpenOffer, {1000000});
  p->overallPotential = 900;
  p->SignContract(&p->contracts[1], true, false);
  EXPECT_EQ(prospects[0]->GetRightsTeam(w.top->id), kRightsReleased);  // the weaker one
  EXPECT_EQ(prospects[1]->GetRightsTeam(w.top->id), w.topB->id);
}
}  // namespace

namespace {
class FranchiseContract : public ::testing::Test {
 protected:
  FranchiseContract() {
    CLeagueRules* rules = w.contracts.topRules;
    // The list holds pairs of age and years, here 18 to 3, 21 to 2 and 24 to 1. The row count must
    // match the number of pairs, so the two are changed together.
    rules->entryLevelLengths = {18, 3, 21, 2, 24, 1};
    rules->entryLevelLengthRows = 3;
  }
  FixtureWorld world;
  JuniorRightsWorld w = world.BuildJuniorRightsWorld();
  CTeam* pro = w.contracts.topA;

  // The new contract, the last of his list.
  const CContract& Made(const CPlayer* p) const { return p->contracts.last(); }
  static int Years(const CContract& c) { return c.GetLength(); }
  // Major and minor salary must both match in every year of the contract. With a length of zero
  // nothing is compared and the result is true.
  static bool EveryYearPays(const CContract& c, qint32 salary) {
    for (int y = 0; y < c.GetLength(); ++y)
      if (c.GetSalary(y, CContract::kMajor) != salary || c.GetSalary(y, CContract::kMinor) != salary) return false;
    return true;
  }
};

TEST_F(FranchiseContract, ADrafteeGetsAnEntryLevelContractFromTheTable) {
  CPlayer* p = world.AddDraftedPlayer(w, pro, 2014, 18);
  world.AddContract(p, w.juniorTeam->id, CContract::kCurrent, {3000, 3000});
  // The date moves on after the setup, so the end of the old contract and the signing of the new
  // one must both carry the day of the call.
  world.SetWorldDate(QDate(2014, 10, 21));
  // The first argument asks for professional terms, and the length of 0 leaves the years to the
  // entry-level table.
  p->CreateFranchiseContract(true, 0, false, false, 0);
  ASSERT_EQ(p->contracts.size(), 2);
  EXPECT_EQ(p->contracts.at(0).status, CContract::kEnded);
  EXPECT_EQ(p->contracts.at(0).statusDate, QDate(2014, 10, 21));
  const CContract& c = Made(p);
  EXPECT_EQ(c.status, CContract::kCurrent);
  EXPECT_EQ(c.type, CContract::kEntryLevel);
  EXPECT_EQ(c.teamId, pro->id);
  EXPECT_EQ(c.index, 1);
  EXPECT_EQ(c.signingDate, QDate(2014, 10, 21));
  EXPECT_EQ(c.terminationClauseLeague, kNoIndex);
  EXPECT_EQ(Years(c), 1);  // the last row whose age is at least his 18
  EXPECT_GT(c.salaryDemand, 0);
  EXPECT_TRUE(EveryYearPays(c, c.salaryDemand));
  EXPECT_FALSE(c.twoWayOffered);
  EXPECT_EQ(p->GetContract(false, false), &c);
}

TEST_F(FranchiseContract, LengthTypeAndTwoWayTerms) {
  CLeagueRules* rules = w.contracts.topRules;
  // A row for older players gives more years than the team may offer a draftee (4).
  rules->entryLevelLengths = {30, 6};
  rules->entryLevelLengthRows = 1;
  CPlayer* capped = world.AddDraftedPlayer(w, pro, 2014, 18);
  capped->CreateFranchiseContract(true, 0, false, false, 0);
  EXPECT_EQ(Years(Made(capped)), 4);

  CPlayer* given = world.AddDraftedPlayer(w, pro, 2014, 18);  // a given length stands
  given->CreateFranchiseContract(true, 6, false, false, 0);
  EXPECT_EQ(Years(Made(given)), 6);
  // Years are counted from 0, so index 6 lies just past a six-year contract and reads as -1.
  EXPECT_EQ(Made(given).GetSalary(6, CContract::kMajor), -1);

  CPlayer* refused = world.AddDraftedPlayer(w, pro, 2014, 18);
  // The third argument rules out an entry-level deal, so a draftee who would otherwise qualify
  // gets a standard contract.
  refused->CreateFranchiseContract(true, 2, true, false, 0);
  EXPECT_EQ(Made(refused).type, CContract::kStandard);

  CPlayer* veteran = world.AddDraftedPlayer(w, pro, 2010, 22);  // three seasons in the league
  for (int season : {2011, 2012, 2013}) world.AddSkaterSeasonLine(veteran, pro->id, w.contracts.top->id, 1, 40, season);
  veteran->CreateFranchiseContract(true, 2, false, false, 0);
  EXPECT_EQ(Made(veteran).type, CContract::kStandard);

  rules->minorOption = true;
  // The age limit is exclusive: the player of 19 gets the two-way terms, the one of 20 does not.
  rules->minorOptionMaxAge = 20;
  CPlayer* young = world.AddDraftedPlayer(w, pro, 2014, 19);
  young->CreateFranchiseContract(true, 1, false, false, 0);
  EXPECT_TRUE(Made(young).twoWayOffered);
  CPlayer* old = world.AddDraftedPlayer(w, pro, 2014, 20);
  old->CreateFranchiseContract(true, 1, false, false, 0);
  EXPECT_FALSE(Made(old).twoWayOffered);
}

TEST_F(FranchiseContract, JuniorTerms) {
  struct Case {
    CTeam* team;
    int age;
    quint16 length;
    bool atLeastOneYear;
    double draw;
    int years;
    qint32 salary;
  };
  // For the junior club the years are 20 - age + 1: 3 at the age of 18, but -1 at 22, which
  // becomes 0, or 1 when at least one year is asked for. For the college team the draw is spread
  // over four years, so 0.5 gives 1 + 2 = 3.
  const Case cases[] = {
      {w.juniorTeam, 18, 0, false, 0.0, 3, 3000},  // the club's longest: 20 - 18 + 1
      {w.juniorTeam, 18, 7, false, 0.0, 3, 3000},  // a league with an age limit ignores the length
      {w.juniorTeam, 22, 0, false, 0.0, 0, 3000},  // too old for the club
      {w.juniorTeam, 22, 0, true, 0.0, 1, 3000},
      {w.collegeTeam, 18, 0, false, 0.0, 1, 1000},  // no age limit: 1 + 0..4
      {w.collegeTeam, 18, 0, false, 0.5, 3, 1000},
      {w.collegeTeam, 18, 0, false, 1.0, 5, 1000},
      {w.collegeTeam, 18, 12, false, 0.0, 9, 1000},    // never more than nine years
      {w.contracts.topA, 18, 2, false, 0.0, 2, 1000},  // no professional terms asked for
  };
  for (const Case& c : cases) {
    CPlayer* p = world.AddDraftedPlayer(w, c.team, 2014, c.age);
    // The script fixes the random draw for one case and ends with the loop round.
    ScopedRandScript script({c.draw});
    p->CreateFranchiseContract(false, c.length, false, c.atLeastOneYear, 0);
    const CContract& made = Made(p);
    EXPECT_EQ(made.type, CContract::kJunior) << c.team->name.toStdString() << " " << c.age << " " << c.length;
    EXPECT_EQ(made.status, CContract::kCurrent);
    EXPECT_EQ(made.offerValueC, 2);
    EXPECT_EQ(Years(made), c.years) << c.team->name.toStdString() << " " << c.age << " " << c.length;
    EXPECT_TRUE(EveryYearPays(made, c.salary));
  }
}

TEST_F(FranchiseContract, NothingWithoutAFranchiseTeamOrRules) {
  CPlayer* free = world.AddDraftedPlayer(w, nullptr, 2014, 18);
  world.AddContract(free, pro->id, CContract::kCurrent, {500000});
  free->CreateFranchiseContract(true, 0, false, true, 0);
  ASSERT_EQ(free->contracts.size(), 1);
  EXPECT_EQ(free->contracts.at(0).status, CContract::kCurrent);

  // No rules record has this index, so the junior league has no rules to build a contract from.
  w.junior->rulesIndex = 999;
  CPlayer* junior = world.AddDraftedPlayer(w, w.juniorTeam, 2014, 18);
  world.AddContract(junior, w.juniorTeam->id, CContract::kCurrent, {3000});
  junior->CreateFranchiseContract(false, 0, false, true, 0);
  // The missing rules are noticed before the old contract is ended, so he keeps it; asking for at
  // least one year does not change that.
  ASSERT_EQ(junior->contracts.size(), 1);
  EXPECT_EQ(junior->contracts.at(0).status, CContract::kCurrent);
}
}  // namespace
