/*
 * Decides whether an open contract offer becomes a bridge deal, a short contract at a reduced
 * salary. The three methods belong in sequence: the offer must qualify, the player must want it by
 * a draw, and then the terms overwrite the offer's demands. Each looks up the offer's team, league
 * and rules afresh and does nothing, or answers false, when one is not found. The salary and type
 * must already be on the offer, since the test and the new terms are worked out from them.
 */
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
struct OfferContext {
  const CTeam* team = nullptr;
  const CLeague* league = nullptr;
  const CLeagueRules* rules = nullptr;
  bool complete() const { return team && league && rules; }
};

// Each lookup depends on the one before it, so a failure leaves the rest null and complete()
// false. A null offer gives an empty context.
OfferContext ContextOf(const CContract* offer) {
  OfferContext c;
  if (!offer) return c;
  c.team = GetTeamByIndex(offer->teamId);
  c.league = c.team ? GetLeagueByIndex(c.team->league) : nullptr;
  c.rules = c.league ? GetRulesByIndex(c.league->rulesIndex) : nullptr;
  return c;
}

// His age by birth year in the season the offer starts: the next one for his franchise team's
// offer made after June.
int AgeForOffer(const CPlayer& player, const CContract& offer) {
  const QDate today = WorldDate();
  // For a player born in 2000, an August 2025 offer gives 26 from his franchise team and 25 from
  // another; in March 2025 both give 25.
  const int year = today.year() + (offer.fromFranchiseTeam && today.month() > 6 ? 1 : 0);
  return year - player.birthDate.year();
}
}  // namespace

bool CPlayer::QualifiesForBridgeContract(const CContract* offer) const {
  const OfferContext c = ContextOf(offer);
  if (!c.complete()) return false;
  if (!c.rules->restrictedFreeAgents || c.rules->ufaAge < 26 || c.rules->ufaAge > 28) return false;
  if (GetRightsTeam(c.league->id) != c.team->id || unrestrictedFreeAgent) return false;
  if (offer->type == CContract::kEntryLevel) return false;
  // Held in 64 bits so that tripling it cannot overflow. With a tier of 1,000,000 the demand must
  // be above 3,000,000.
  const qint64 poor = c.league->financeValues[CLeague::kSalaryPoorSlot];
  return AgeForOffer(*this, *offer) < c.rules->ufaAge && 3 * poor < offer->salaryDemand;
}

bool CPlayer::WantsBridgeContract(const CContract* offer) const {
  const OfferContext c = ContextOf(offer);
  if (!c.complete()) return false;
  const int age = AgeForOffer(*this, *offer);
  // Potential still to be reached: for a skater, offence and defence added together.
  const int room = position == kPositionGoalie ? goaliePotential - GetGoalieRating()
                                               : (offensivePotential - GetOffensiveRating(false)) +
                                                     (defensivePotential - GetDefensiveRating(false));
  // Whole-number division makes the room count in steps of 300: 299 adds nothing, 300 adds 40.
  // With ufaAge 27, age 23, loyalty 10, aging 30, greed 10 and room 350 the value is 18 + 20 + 15
  // - 10 + 40 = 83.
  const int value = 6 * (c.rules->ufaAge - age - 1) + 2 * loyalty + aging / 2 - greed + (room / 300) * 40;
  // The draw starts at 1, so a value of 0 or less always refuses.
  return static_cast<int>(90.0 * RandUnit() + 1.0) <= value;
}

void CPlayer::SetBridgeContractTerms(CContract* offer) const {
  const OfferContext c = ContextOf(offer);
  if (!c.complete()) return;
  const int draw = static_cast<int>(100.0 * RandUnit() + 1.0);
  // Loyalty raises the chance of keeping the full length; from 25 up the limit reaches 100. A
  // failed draw costs one year.
  int years = draw <= 2 * loyalty + 50 ? 0 : -1;
  const int age = AgeForOffer(*this, *offer);
  const int ufaAge = c.rules->ufaAge;
  if (age <= ufaAge - 5)
    years += 3;
  else if (age <= ufaAge - 2)
    years += 2;
  else
    years += 1;
  // The lost year could otherwise bring a one-year deal down to 0.
  years = std::max(years, 1);
  years = std::min<int>(years, c.team->GetMaxContractLength(this, false, offer->fromFranchiseTeam));

  // Fewer years keep more of the demand: 75 percent for one year, 65 for two, 55 for three. Two
  // years on 4,000,000 ask 2,600,000.
  qint32 salary = static_cast<qint32>(std::trunc(((4 - years) / 10.0 + 0.45) * offer->salaryDemand));
  if (c.rules->minimumSalary > 0 && c.rules->minimumSalary > salary) salary = c.rules->minimumSalary;

  const CContract* held = GetContract(offer->fromFranchiseTeam, false);
  // Leaves before anything is written, so the offer keeps its earlier length and salary when the
  // deal would pay less than his present contract.
  if (held && salary < held->GetAverageSalary(false)) return;
  offer->lengthDemand = static_cast<quint16>(years);
  offer->salaryDemand = salary;
  offer->bridgeDemand = true;
}
