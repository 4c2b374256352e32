// First contracts of generated players, and the rollover and load clean-ups of contract lists.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kYoungMinorAge = 25;

int Trunc(double value) { return static_cast<int>(value); }

// Renumbers the entries after a removal: each contract keeps its own position.
void RenumberContracts(QVector<CContract>& contracts) {
  for (int i = 0; i < contracts.size(); ++i) contracts[i].index = i;
}
}  // namespace

// Appends one contract and makes it current: a salary is drawn around his demand and held within
// the league's limits, then the length is drawn by salary class, and the minor salary is derived
// last.
void CPlayer::GenerateFictionalContract(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("GenerateFictionalContract: League -> NULL"));
    return;
  }
  const int before = contracts.size();
  SetNewContractOfferIni(team->id);
  // When no entry was added, last() would be an older contract or fail on an empty list.
  if (contracts.size() == before) return;
  CContract& c = contracts.last();

  const qint32 demand = CalcSalaryDemand(league, team, true, true, true);
  c.salaryDemand = demand;
  const qint32 v = Trunc(0.25 * demand);
  // A demand of 1,000,000 becomes either 1,250,000 or 750,000, with even chances.
  qint32 salary = RandUnit() < 0.5 ? demand + v : demand - v;

  const int age = GetAge();
  // With a minimum age of 18, players up to 21 get an entry-level contract.
  const bool entry = rules->entryLevelContracts && age <= rules->minimumAge + 3;
  const qint32 poor = league->financeValues[CLeague::kSalaryPoorSlot];
  const qint32 good = league->financeValues[CLeague::kSalaryGoodSlot];
  const qint32 star = league->financeValues[CLeague::kSalaryStarSlot];
  // The later limits win: the league's minimum salary overrides the star ceiling and the poor
  // floor, and the entry-level maximum further down overrides them all.
  if (salary > star) salary = star;
  if (salary < poor) salary = poor;
  if (salary < rules->minimumSalary) salary = rules->minimumSalary;
  // A limit of 0 or less is none.
  if (entry) {
    c.type = CContract::kEntryLevel;
    if (rules->entryLevelMax > 0) salary = std::min(salary, rules->entryLevelMax);
  } else {
    c.type = CContract::kStandard;
  }

  int length = 0;
  if (salary < good)
    length = Trunc(1.0 + RandScaled(3.0));
  else if (salary < star)
    length = Trunc(1.0 + RandScaled(5.0));
  else
    length = Trunc(1.0 + RandScaled(8.0));
  const int longest = rules->GetMaxContractLength();
  if (longest > 0) length = std::min(length, longest);
  // He must not be under contract past the maximum age. With a maximum of 40, a player of 38 who
  // drew 5 years gets 2.
  if (age + length > rules->maximumAge) {
    if (rules->maximumAge - age > 0) {
      length = rules->maximumAge - age;
    } else {
      birthDate = birthDate.addYears(1);  // one year younger: a one-year contract fits
      length = 1;
    }
  }
  // At least one year, and no more than the contract has salary slots for.
  length = std::max(1, std::min(length, static_cast<int>(CContract::kYearSlots)));

  qint32 minor = salary;
  // Cheap players under 25 get a tenth of their pay in the minors, 70,000 for 700,000. The others
  // earn the same in both.
  if (salary < good && age < kYoungMinorAge) {
    minor = Trunc(0.1 * salary);
    if (entry && rules->maxMinorSalary > 0) minor = std::min(minor, rules->maxMinorSalary);
  }
  salary = RoundMoneyAmount(salary, true);
  minor = RoundMoneyAmount(minor, true);
  // Set after the rounding, so the amateur amount is stored exactly as it stands.
  if (league->juniorType != kProfessionalLeague) salary = minor = kGeneratedAmateurSalary;

  // All slots are written: -1 marks a year the contract does not cover.
  for (int year = 0; year < CContract::kYearSlots; ++year) {
    c.SetSalary(year, CContract::kMajor, year < length ? salary : -1);
    c.SetSalary(year, CContract::kMinor, year < length ? minor : -1);
  }
  c.status = CContract::kCurrent;
  c.teamId = team->id;
  c.terminationClauseLeague = kNoIndex;
  c.ntcOffered = false;
  c.nmcOffered = false;
  // The comparison is strict: with a ufaAge of 27, a contract that ends at 27 leaves him
  // restricted and one that ends at 28 does not. Under rules without restricted free agents the
  // flag is left alone.
  if (rules->restrictedFreeAgents) unrestrictedFreeAgent = age + length > rules->ufaAge;
}

// Drops closed offers and the open ones that were not agreed or came from his franchise team. An
// agreed offer from another team stays.
void CPlayer::ClearOpenOffers() {
  for (int i = 0; i < contracts.size();) {
    const CContract& contract = contracts.at(i);
    bool drop = contract.status == CContract::kClosedOffer || contract.status == CContract::kClosedByPlayer;
    if (contract.status == CContract::kOpenOffer) {
      drop = !contract.agreed || contract.fromFranchiseTeam;
      // The offering team had this first-year salary counted among its open offers, so it is given
      // back before the entry goes.
      if (drop)
        if (CTeam* offering = GetTeamByIndex(contract.teamId))
          offering->openOfferSalaries -= std::max(contract.GetSalary(0, CContract::kMajor), 0);  // -1: no such year
    }
    if (drop)
      contracts.remove(i);
    else
      ++i;
  }
  // Each index must equal the position in the list again before anything looks a contract up.
  RenumberContracts(contracts);
  // The summer's offers are gone for the year: their room goes with them.
  contracts.squeeze();
  ForgetContractPlaces();
}

// Open offers survive here, and no team's offer total is touched. The remaining contracts keep
// their order.
void CPlayer::PurgeOldContracts() {
  contracts.erase(std::remove_if(contracts.begin(), contracts.end(),
                                 [](const CContract& c) {
                                   return c.status == CContract::kEnded || c.status == CContract::kClosedOffer ||
                                          c.status == CContract::kClosedByPlayer;
                                 }),
                  contracts.end());
  RenumberContracts(contracts);
  ForgetContractPlaces();
}
