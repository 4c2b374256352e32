/*
 * Checks who a club may sign or trade for, how it counts and picks over-age players, and what it
 * offers. Most tests build a small world of leagues and clubs, change one rule, date or player
 * field at a time, and read the answer again. Steps within a test build on each other, so moving
 * one can change why a later check passes. In the refusal checks "Signing not Possible" is the
 * fallback text: it shows that none of the more specific reasons applied.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/salaryoffer.h"
#include "world/teams/team.h"

namespace {

constexpr qint32 kSigningLocked = 1;  // any lock other than none: the player cannot be signed now

struct EligibilityWorld {
  FixtureWorld world;
  // Built from the member above it, so world has to stay declared first: members are initialised
  // in the order of their declaration.
  ContractWorld w = world.BuildContractWorld();
  // A player of the Euro club under contract, whom nobody may sign now.
  CPlayer* EuroPlayer() {
    CPlayer* p = world.AddPlayer(w.euro->id);
    p->birthDate = QDate(1990, 1, 1);
    world.AddContract(p, w.euro->id, CContract::kCurrent, {800000, 800000});
    p->signingLock = kSigningLocked;
    return p;
  }
  // The list is indexed by the other league's id and is padded with zeros up to it: for id 3 and
  // an empty list four zeros go in, then entry 3 is overwritten. Entries already there for other
  // leagues keep their values.
  void SetTransferEntry(CLeague* league, const CLeague* other, qint32 value) {
    while (league->perLeagueValues.size() <= other->id) league->perLeagueValues << 0;
    league->perLeagueValues[other->id] = value;
  }
};

TEST(OfferEligibility, FreeAgentsTheClubMayNotSignGetTheAgeOrTheFallbackText) {
  EligibilityWorld e;
  e.w.topRules->minimumAge = 18;
  e.w.topRules->maximumAge = 35;
  struct Case {
    int birthYear;
    const char* text;
  };
  // All three carry the same lock, so the birth year alone picks the text. The 1990 player lies
  // between the limits of 18 and 35 and gets the fallback.
  const Case cases[] = {
      {1990, "Signing not Possible"}, {1998, "The player is too young."}, {1970, "The player is too old."}};
  for (const Case& c : cases) {
    CPlayer* p = e.world.AddPlayer();
    p->birthDate = QDate(c.birthYear, 5, 5);
    p->signingLock = kSigningLocked;
    EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QLatin1String(c.text)) << c.birthYear;
  }
  // No player at all is a permitted argument and gets the fallback too.
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(nullptr), QStringLiteral("Signing not Possible"));
}

TEST(OfferEligibility, TransfersLimitedToTheWindowNameItOutsideIt) {
  EligibilityWorld e;
  CPlayer* p = e.EuroPlayer();
  // The entry -2 ties signings from the Euro League to the window. Its first day already counts as
  // inside: June 22nd is refused with the dates, June 23rd is not.
  e.SetTransferEntry(e.w.top, e.w.europe, -2);
  e.world.SetWorldDate(QDate(2014, 6, 22));
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p),
            QStringLiteral("You can only sign this player between Jun. 23rd, 2014 and Aug. 31st, 2014"));
  e.world.SetWorldDate(QDate(2014, 6, 23));  // inside: the transfer rules clear him
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QStringLiteral("Signing not Possible"));

  // The date is still inside the window, so this refusal comes from the entry 0 alone.
  e.SetTransferEntry(e.w.top, e.w.europe, 0);
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p),
            QStringLiteral("It's not possible to sign players from the Euro League"));
  e.w.topB->AddTradedPlayer(p->id, e.w.euro->id);  // a player just traded for is clear
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QStringLiteral("Signing not Possible"));

  // The trade recorded above still stands, but it does not cover league rights: topA holds them,
  // so topB is refused again.
  e.w.topRules->leagueRights = true;
  p->SetRightsTeam(e.w.top->id, e.w.topA->id);
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QStringLiteral("You don't own the league rights"));
}

// The clause names the Top League. Each of the first two steps keeps just one league out of its
// offseason, and the text has to name that one.
TEST(OfferEligibility, AnOutClauseWaitsForBothOffseasons) {
  EligibilityWorld e;
  CPlayer* p = e.EuroPlayer();
  p->contracts[0].terminationClauseLeague = e.w.top->id;
  e.w.europe->seasonPhase = kPhaseRegularSeason;
  e.w.top->seasonPhase = kPhaseOffseason;
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QStringLiteral("It's not Offseason in the Euro League"));
  e.w.europe->seasonPhase = kPhaseOffseason;
  e.w.top->seasonPhase = kPhasePreseason;
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QStringLiteral("It's not Offseason in the Top League"));
  e.w.top->seasonPhase = kPhaseOffseason;
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QStringLiteral("Signing not Possible"));  // clear
  // Both leagues are still in their offseason here, so the new next contract alone brings the
  // refusal back.
  e.world.AddContract(p, e.w.euro->id, CContract::kNext, {900000});
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QString(p->GetFullName() + " has renewed his contract."));
}

TEST(OfferEligibility, SignablePlayersCanStillRefuseTheLeague) {
  EligibilityWorld e;
  CPlayer* p = e.world.AddPlayer();
  p->SetRightsTeam(e.w.europe->id, e.w.euro->id);
  e.w.europe->prestige = 1.0;
  // The entry sits in the Euro League's list and points at the Top League, the reverse of the
  // window test: here the league where his rights are held does the refusing. At prestige 1.0 the
  // refusal counts, at 0.9 it no longer does.
  e.SetTransferEntry(e.w.europe, e.w.top, -3);
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p),
            QString(p->GetFullName() + " does not want to play in the Top League"));
  e.w.europe->prestige = 0.9;  // a weaker league's refusal does not count
  EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p), QStringLiteral("Signing not Possible"));
}

TEST(OfferEligibility, IronCurtainHoldsPlayersOnlyFrom1956To1990) {
  EligibilityWorld e;
  e.world.Sim().GameMode = 2;
  CPlayer* p = e.world.AddPlayer();
  p->nationality = static_cast<quint16>(e.w.geography.nations.russia->index);
  p->birthCity = e.w.geography.cities.moscow->id;
  p->stayHomeValue = 0;  // willing to play in North America: only the Iron Curtain holds him
  const QString held = QStringLiteral("This player is not permitted to sign with a foreign team.");
  struct Case {
    int year;
    bool held;
  };
  // The years stand on both sides of each edge: 1956 and 1990 are held, 1955 and 1991 are not.
  // Only equality with the one text is compared, so a free year may still give some other refusal.
  for (const Case& c : {Case{1955, false}, Case{1956, true}, Case{1990, true}, Case{1991, false}}) {
    e.world.SetWorldDate(QDate(c.year, 9, 1));
    EXPECT_EQ(e.w.topB->GetContractOfferRefusalText(p) == held, c.held) << c.year;
  }
  // A season at home frees him from that season on.
  e.world.SetWorldDate(QDate(1970, 9, 1));
  // 1970 lies inside the held years, so the season line of 1969 is what changes the answer.
  e.world.AddSkaterSeasonLine(p, 0, 0, 1, 40, 1969);
  EXPECT_NE(e.w.topB->GetContractOfferRefusalText(p), held);
}

TEST(OfferEligibility, TradesNeedTheSameLeagueTradingAndTheDeadline) {
  EligibilityWorld e;
  e.w.topRules->trading = true;
  e.w.topRules->hasTradingDeadline = true;
  e.w.topRules->tradingDeadline = QDate(2015, 3, 2);
  // The deadline day itself is still open for trades; the day after is closed.
  e.world.SetWorldDate(QDate(2015, 3, 2));
  EXPECT_TRUE(e.w.topB->CanTradeForPlayer(e.w.player));
  EXPECT_FALSE(e.w.topA->CanTradeForPlayer(e.w.player));  // his own club
  EXPECT_FALSE(e.w.euro->CanTradeForPlayer(e.w.player));  // another league
  e.world.SetWorldDate(QDate(2015, 3, 3));
  EXPECT_FALSE(e.w.topB->CanTradeForPlayer(e.w.player));
  // The date is still past the deadline, so the stored deadline must be ignored once the flag is
  // off.
  e.w.topRules->hasTradingDeadline = false;
  EXPECT_TRUE(e.w.topB->CanTradeForPlayer(e.w.player));
  e.w.topRules->trading = false;
  EXPECT_FALSE(e.w.topB->CanTradeForPlayer(e.w.player));
}

TEST(OfferEligibility, RecentTradesCountWhileDaysAreLeft) {
  EligibilityWorld e;
  e.w.topA->AddTradedPlayer(7, e.w.topB->id);
  e.w.topA->AddTradedPlayer(8, e.w.topB->id);
  // The list is flat, three numbers to a trade: player id, the other club's id and the days left,
  // which start at 14. The count is of trades, not numbers: 2 for six entries.
  EXPECT_EQ(e.w.topA->recentTrades, (QList<qint32>{7, e.w.topB->id, 14, 8, e.w.topB->id, 14}));
  EXPECT_EQ(e.w.topA->recentTradesCount, 2);
  EXPECT_TRUE(e.w.topA->IsRecentlyTraded(8));
  // Index 5 is the days left of the second trade. At 0 the trade stays in the list but no longer
  // counts.
  e.w.topA->recentTrades[5] = 0;
  EXPECT_FALSE(e.w.topA->IsRecentlyTraded(8));
  EXPECT_FALSE(e.w.topA->IsRecentlyTraded(9));
}

TEST(OfferEligibility, WeaknessTextNamesTheFirstWeakPosition) {
  EligibilityWorld e;
  struct Case {
    QList<int> weak;
    const char* text;
  };
  // A need of 0 marks a weak position. The lowest index wins, whatever the order in the row: {3,
  // 0} gives the goalie and {2, 4} the right defence.
  const Case cases[] = {{{}, "none."},   {{5}, "Right Wing"},  {{3, 0}, "Goalie"}, {{2, 4}, "Right Defense"},
                        {{4}, "Center"}, {{1}, "Left Defense"}};
  for (const Case& c : cases) {
    // The same club serves all rows, so the needs are reset first; otherwise weak positions of
    // earlier rows would linger.
    for (quint16& need : e.w.topA->positionNeeds) need = 1;
    for (int position : c.weak) e.w.topA->positionNeeds[position] = 0;
    EXPECT_EQ(e.w.topA->GetWeaknessText(), QLatin1String(c.text));
  }
}

TEST(OfferEligibility, OverAgeCountsContractsOfTheClubAndItsOffers) {
  EligibilityWorld e;
  e.w.topRules->maximumAge = 21;
  auto add = [&](int birthYear, int franchise) {
    CPlayer* p = e.world.AddPlayer(franchise);
    p->birthDate = QDate(birthYear, 7, 1);
    return p;
  };
  CPlayer* signed21 = add(1993, e.w.topA->id);  // 21 by year: counts
  e.world.AddContract(signed21, e.w.topA->id, CContract::kCurrent, {500000, 500000});
  add(1992, e.w.topA->id);                   // no contract: does not count
  CPlayer* young = add(1994, e.w.topA->id);  // 20: counts next season when his next contract is taken
  e.world.AddContract(young, e.w.topA->id, CContract::kCurrent, {500000});
  e.world.AddContract(young, e.w.topA->id, CContract::kNext, {600000});
  CPlayer* other = add(1990, e.w.topB->id);  // two open offers from topA
  // Both offers go to the same player and are counted one by one: they are the second 2 in the
  // sums below.
  e.world.AddContract(other, e.w.topA->id, CContract::kOpenOffer, {1});
  e.world.AddContract(other, e.w.topA->id, CContract::kOpenOffer, {1});
  add(1990, e.w.topB->id)->retired = true;

  // The fixture's player (24, three years with topA) counts as well.
  EXPECT_EQ(e.w.topA->CountOverAgePlayers(false), 2 + 2);
  // With true the sum is 5: signed21 and the fixture's player have years left beyond this one, the
  // 1994 player joins through his next contract, and the two offers stay in.
  EXPECT_EQ(e.w.topA->CountOverAgePlayers(true), 2 + 1 + 2);
}

TEST(OfferEligibility, ExcessOverAgePlayersAreTheWeakestBeyondTheLimit) {
  EligibilityWorld e;
  e.w.topRules->maximumAge = 21;
  e.w.topRules->overAgeLimit = 1;
  struct Row {
    double ability;
    int birthYear;
  };
  QList<CPlayer*> players;
  for (const Row& row : {Row{6.0, 1992}, Row{3.0, 1993}, Row{4.0, 1990}, Row{3.0, 1991}, Row{1.0, 1995}}) {
    CPlayer* p = e.world.AddPlayer(e.w.topA->id);
    p->ability = row.ability;
    p->birthDate = QDate(row.birthYear, 1, 1);
    players << p;
  }
  const QList<CPlayer*> excess = GetExcessOverAgePlayers(*e.w.topA);
  // Five are over age (the 1995 one is not): the strongest, the fixture's player (7.0), stays;
  // the rest go weakest first.
  ASSERT_EQ(excess.size(), 4);
  // The four that go have abilities 3.0, 3.0, 4.0 and 6.0 in that order, so the rows of 4.0 and
  // 6.0 take places 2 and 3.
  EXPECT_EQ(excess.at(2), players.at(2));
  EXPECT_EQ(excess.at(3), players.at(0));
  // The two players of ability 3.0 tie, so they may fill the first two places in either order.
  EXPECT_TRUE(excess.mid(0, 2).contains(players.at(1)) && excess.mid(0, 2).contains(players.at(3)));
  EXPECT_FALSE(excess.contains(e.w.player));
  e.w.topRules->overAgeLimit = 0;  // no limit
  EXPECT_TRUE(GetExcessOverAgePlayers(*e.w.topA).isEmpty());
}

TEST(OfferEligibility, WeakestAbilityLooksAtTheGroupWithoutTryouts) {
  EligibilityWorld e;
  CTeam* club = e.w.topB;
  auto add = [&](int position, double ability) {
    CPlayer* p = e.world.AddPlayer(club->id);
    p->position = position;
    p->SetPositionRating(position, 20);
    p->ability = ability;
    club->franchiseRoster << p;
    return p;
  };
  CPlayer* goalie = add(kPositionGoalie, 6.0);
  CPlayer* defence = add(kPositionRightDefence, 5.0);
  CPlayer* wing = add(kPositionLeftWing, 4.0);
  // Same position as the wing above but weaker: if tryouts counted, he would be the answer for
  // groups 5 and -1.
  CPlayer* tryout = add(kPositionLeftWing, 1.0);
  e.world.AddContract(tryout, club->id, CContract::kCurrent, {100000}).type = CContract::kTryout;
  // The argument picks the group and -1 takes them all together, where the wing's 4.0 is the
  // lowest. A group without players gives 99.0 instead of failing.
  EXPECT_DOUBLE_EQ(club->GetWeakestAbility(0), goalie->GetEstimatedAbility(club));
  EXPECT_DOUBLE_EQ(club->GetWeakestAbility(1), defence->GetEstimatedAbility(club));
  EXPECT_DOUBLE_EQ(club->GetWeakestAbility(5), wing->GetEstimatedAbility(club));
  EXPECT_DOUBLE_EQ(club->GetWeakestAbility(4), 99.0);  // no centre
  EXPECT_DOUBLE_EQ(club->GetWeakestAbility(-1), wing->GetEstimatedAbility(club));
}

TEST(OfferEligibility, OfferSheetFlagNeedsMoneyOwnPicksAndAPatientOwner) {
  EligibilityWorld e;
  CTeam* club = e.w.topB;
  club->seasonSalaryCap = e.w.topRules->salaryCap;  // the season's stored cap
  // Picks are stored flat, three numbers each with the year first and the owner last, so index 5
  // is the owner of the 2016 pick. The separate count has to be set along with the list.
  auto ownPicks = [club](int owner) {
    club->draftPicks.clear();
    for (int year = 2015; year <= 2017; ++year) club->draftPicks << year << 1 << owner;
    club->draftPickCount = 3;
  };
  ownPicks(club->id);
  club->UpdateOfferSheetFlag();
  EXPECT_TRUE(club->offerSheetFlag);  // no entry draft
  e.w.top->draftIndex = e.world.AddDraft()->id;
  club->UpdateOfferSheetFlag();
  EXPECT_TRUE(club->offerSheetFlag);  // no owner
  CPersonal* owner = e.world.AddStaff(kRoleOwner);
  owner->team = club->id;
  RandSeedValue(7);
  // The patient value comes last on purpose for the steps below: they start from a true flag, so
  // each false has its own cause.
  for (quint16 patience : {quint16(9), quint16(22)}) {
    owner->financialPatience = patience;
    club->UpdateOfferSheetFlag();
    EXPECT_EQ(club->offerSheetFlag, patience == 22) << patience;
  }
  club->draftPicks[5] = static_cast<quint16>(e.w.topA->id);  // the 2016 pick is gone
  club->UpdateOfferSheetFlag();
  EXPECT_FALSE(club->offerSheetFlag);
  // The picks are whole again, so only the money can clear the flag now.
  ownPicks(club->id);
  club->compensationSchedule[0] = 50000000;  // no money left under the cap
  club->UpdateOfferSheetFlag();
  EXPECT_FALSE(club->offerSheetFlag);
  // The money is back as well, which leaves the restricted free agents rule as the one thing that
  // changed.
  club->compensationSchedule[0] = 0;
  e.w.topRules->restrictedFreeAgents = false;
  club->UpdateOfferSheetFlag();
  EXPECT_FALSE(club->offerSheetFlag);
}

TEST(OfferEligibility, SalaryOfferOfAnUnknownPlayerIsNothing) {
  // Neither id belongs to a player, and the answer is 0 rather than a read outside the player
  // list.
  EligibilityWorld e;
  EXPECT_EQ(e.w.topA->GetSalaryOfferFor(-1), 0);
  EXPECT_EQ(e.w.topA->GetSalaryOfferFor(9999), 0);
}

// The demand's offer rounds half away from zero, before the rules' cap factors end it at 0 or
// more: 10 x 1.05 is 10.5 and 50 x 1.05 a little above 52.5.
TEST(OfferEligibility, SalaryOfferForADemandRoundsHalfAwayFromZero) {
  EligibilityWorld e;
  CTeam& club = *e.w.topA;
  e.w.topRules->salaryCap = 0;
  const int best = kPositionCentre;
  club.positionNeeds[best] = 1;  // neither factor
  // At x 1.05, 30 gives 31.5 and so 32, while 7 gives 7.35 and 9 gives 9.45, which round down. -10
  // would round to -11 but ends at 0. The largest demand gives 2,100,000,000, still within a
  // qint32.
  const struct {
    qint32 demand;
    qint32 offer;
  } cases[] = {{10, 11}, {50, 53}, {30, 32}, {7, 7}, {9, 9}, {-10, 0}, {0, 0}, {2000000000, 2100000000}};
  for (const auto& c : cases) EXPECT_EQ(SalaryOfferForDemand(club, best, c.demand, e.w.topRules), c.offer) << c.demand;
  // Rounding happens once, after both factors: rounding 10.5 to 11 first would give 11.55 and an
  // offer of 12.
  club.positionNeeds[best] = 0;  // x 1.05 again: 11.025
  EXPECT_EQ(SalaryOfferForDemand(club, best, 10, e.w.topRules), 11);
}

}  // namespace
