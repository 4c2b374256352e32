// The computer's contract offers, extensions and direct signings, and the two checks they use.
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/gm/atoncerefusals.h"
#include "world/gm/offersheet.h"
#include "world/gm/salarymemo.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr qint32 kNoCapLimit = 99999999;
constexpr quint16 kExtensionMoodEvent = 17;
constexpr int kCompensationRounds = 3;
// The rules keep no qualifying-offer length of their own: one year.
constexpr int kQualifyingOfferLength = 1;

// Amounts are worked out in 64 bits and narrowed here, so a product or sum beyond the qint32 range
// stops at the nearest limit instead of wrapping to a wrong sign.
qint32 ToMoney(qint64 value) {
  return static_cast<qint32>(
      std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Drops the fraction towards zero. Random percentages below pass through it, so they come out as
// whole percents of an amount already divided by 100.
qint32 Trunc(double value) { return ToMoney(std::trunc(value)); }

// The random add-on to a demand: the larger the demand, the wider the range.
qint64 DemandAddOn(qint64 d) {
  // The bands are tested in rising order and each includes its upper bound: a demand of 600000
  // still draws on a scale of 50000, one of 600001 on a scale of 100000.
  if (d <= 200000) return Trunc(RandUnit() * 10000);
  if (d <= 600000) return Trunc(RandScaled(50000));
  if (d <= 1500000) return Trunc(RandScaled(100000));
  if (d <= 4500000) return Trunc(RandScaled(750000));
  return Trunc(RandScaled(1000000));
}

// Chance that the team grants a wanted clause, by the supplementary role of the offer.
double ClauseChanceByRole(quint16 r) {
  switch (r) {
    case 1:
      return 0.8;
    case 3:
      return 0.7;
    case 0:
    case 7:
      return 0.35;
    default:
      return 0.0;
  }
}

// Chance by role class (0 top two, 1 up to sixth, 2 up to seventeenth).
double ClauseChanceByClass(int c) {
  switch (c) {
    case 0:
      return 0.8;
    case 1:
      return 0.7;
    case 2:
      return 0.35;
    default:
      return 0.0;
  }
}

// Every year slot: the first `years` get (salary, second), the rest none.
void FillYears(CContract& contract, int years, qint32 salary, qint32 second) {
  // The loop covers all slots, not just the first `years`, so years left from a longer earlier
  // version of the contract are wiped with -1.
  for (int slot = 0; slot < CContract::kYearSlots; ++slot) {
    contract.SetSalary(slot, CContract::kMajor, slot < years ? salary : -1);
    contract.SetSalary(slot, CContract::kMinor, slot < years ? second : -1);
  }
}

// Front- and back-loads the years in mirrored pairs around `salary`: year i gets salary + s and
// its mirror salary - s, s within `limit` above and the minimum salary below.
void ShapeSalaries(CContract& contract, int years, qint32 salary, qint64 limit, qint32 minimum) {
  // The step is 5 to 20 percent of the salary, then cut so that the top year stays within `limit`
  // and the lowest stays at the minimum or above. With a salary of 2000000, a limit of 2150000 and
  // a drawn step of 200000, the step becomes 150000 and four years read 2150000, 2150000, 1850000,
  // 1850000. The total stays 8000000, and with an odd number of years the middle one keeps the
  // plain salary.
  qint64 step = RoundMoneyAmount(ToMoney(static_cast<qint64>(salary / 100) * Trunc(5 + RandScaled(15))), true);
  step = std::min(step, limit - salary);
  step = std::min(step, static_cast<qint64>(salary) - minimum);
  // Without room above the salary or above the minimum, the level years written by FillYears
  // stand.
  if (step <= 0) return;
  for (int i = 0; i < years / 2; ++i) {
    contract.SetSalary(i, CContract::kMajor, ToMoney(salary + step));
    contract.SetSalary(years - 1 - i, CContract::kMajor, ToMoney(salary - step));
    if (!contract.IsTwoWay()) {
      contract.SetSalary(i, CContract::kMinor, ToMoney(salary + step));
      contract.SetSalary(years - 1 - i, CContract::kMinor, ToMoney(salary - step));
    }
    // Half the time a step above 50000 shrinks by a quarter to a half before the next pair, so the
    // inner years lie closer to the plain salary than the outer ones.
    if (RandUnit() > 0.5 && step > 50000)
      step -= RoundMoneyAmount(ToMoney((step / 100) * Trunc(25 + RandScaled(25))), true);
    if (step <= 0) break;
  }
}

// The tests short-circuit: a random number is drawn only for contracts of three or more years that
// are not entry level. Reordering them would change the sequence of draws.
bool ShouldShape(int years, bool entryLevel, const CLeagueRules& rules) {
  return years >= 3 && !entryLevel && RandUnit() > 0.5 && rules.salaryCap > 0;
}

// An unused year holds -1 and counts as 0 here, so it can't distort the running total of open
// offers.
qint32 FirstYear(const CContract& contract) { return std::max(contract.GetSalary(0, CContract::kMajor), 0); }

}  // namespace

quint16 CTeam::CountSignedNextContracts() const {
  quint16 count = 0;
  for (const CPlayer* player : franchiseRoster)
    if (player && player->GetContract(true, false)) ++count;
  return count;
}

// False also when no existing team holds the player's rights, so callers check for a holder first.
// A salary at or below the lowest threshold costs nothing and gives true; otherwise each of the
// three rounds must be covered by enough picks.
bool CTeam::CanPayOfferSheetCompensation(const CPlayer* player, qint32 salary) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!player || !own || !GetTeamByIndex(player->GetRightsTeam(own->id))) return false;
  int level = 0;  // 1..6: the highest threshold the salary exceeds
  for (int k = CLeague::kOfferSheetCompensationLevels; k >= 1; --k) {
    if (salary > own->financeValues[CLeague::kOfferSheetCompensationSlot + k - 1]) {
      level = k;
      break;
    }
  }
  if (level == 0) return true;
  for (int round = 1; round <= kCompensationRounds; ++round) {
    // The counters hold three rounds per level, one level after another: level 2, round 3 is read
    // at 3 * 1 + 3 - 1 = 5.
    const int owed = own->seasonCounters[kCompensationRounds * (level - 1) + round - 1];
    int owned = 0;
    // The pick table is flat, with kDraftPickFields values per entry. The bound keeps the owner
    // field, the third, inside the list, and a pick counts only while that field names this team.
    for (int entry = 0; entry * kDraftPickFields + 2 < draftPicks.size(); ++entry)
      if (GetDraftPicks(entry, 1) == round && GetDraftPicks(entry, 2) == id) ++owned;
    if (owned < owed) return false;
  }
  return true;
}

// A negative `amount` lets the team work out its own price and budget; any other value serves as
// both. An open offer to the player is raised or withdrawn, and only without one is a new entry
// set up. The first year of a standing offer is included in openOfferSalaries, so each path that
// changes or closes such an offer must adjust that total.
bool CTeam::KiMakeContractOffer(int playerIndex, qint32 amount) {
  DropSalaryStructureMemo();  // an offer may move the rooms, the contracts and the sort values it priced
  CPlayer* player = GetPlayerByIndex(playerIndex);
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!player || !own || !rules) return false;

  // One the open-offer index knows to hold no open offer holds none of this team either.
  const int existing = MayHoldOpenOffer(player) ? GetContractOffer(playerIndex) : -1;
  if (existing >= 0) {
    CContract& offer = player->contracts[existing];
    // extraAmount is the ceiling stored when the offer was made. Once the demand has reached it
    // there is nothing left to raise, so the offer is closed and its first year is given back to
    // openOfferSalaries.
    if (offer.salaryDemand >= offer.extraAmount) {
      openOfferSalaries = std::max(openOfferSalaries - FirstYear(offer), 0);
      const bool closing = offer.status != CContract::kClosedByPlayer;
      offer.status = CContract::kClosedByPlayer;
      if (closing) NoteTalksChanged(player);
      return false;
    }
    const int best = player->GetBestPosition();
    offer.offerValueC = player->overallRating > own->GetGoodRatingForPosition(best, true) ? 3 : 2;
    // The raise is 10 to 15 percent over the demand, held to the ceiling: a demand of 1000000 with
    // a draw of 12 gives 1120000, but 1100000 if extraAmount is 1100000.
    qint64 s = offer.salaryDemand + static_cast<qint64>(offer.salaryDemand / 100) * Trunc(10 + RandUnit() * 5);
    s = std::min<qint64>(s, offer.extraAmount);
    // This offer's first year is already inside openOfferSalaries, so it is added back before the
    // total is subtracted. With 5000000 of space, 1000000 in this offer and 3000000 in all offers,
    // the limit is 4850000 + 1000000 - 3000000 = 2850000.
    const qint64 limit =
        static_cast<qint64>(std::trunc(0.97 * GetCapSpace(true))) + FirstYear(offer) - openOfferSalaries;
    qint32 second = ToMoney(s);
    if (player->acceptsTwoWay) second = ToMoney(static_cast<qint64>(s / 100) * Trunc(10 + RandScaled(5)));
    const int c = GetExpectedRole(playerIndex);
    if (offer.ntcDemand && !offer.ntcOffered) {
      offer.ntcOffered = RandUnit() < ClauseChanceByClass(c);
      if (!offer.ntcOffered) s = static_cast<qint64>(s * 1.15);
    }
    if (offer.nmcDemand && !offer.nmcOffered) {
      offer.nmcOffered = RandUnit() < ClauseChanceByClass(c);
      if (!offer.nmcOffered) s = static_cast<qint64>(s * 1.15);
    }
    const qint32 raised = RoundMoneyAmount(ToMoney(s), true);
    const int years = std::max(offer.GetLength(), 1);
    // A one-year offer may go over the limit, a longer one may not. On this exit the old salaries
    // and the open-offer total stay as they were.
    if (raised >= limit && years != 1) return false;
    // Must be read before FillYears overwrites the first slot. Shaping can lift the first year
    // again, so the total is corrected by the real difference afterwards.
    const qint32 before = FirstYear(offer);
    FillYears(offer, years, raised, player->acceptsTwoWay ? std::min(second, raised) : raised);
    if (ShouldShape(years, offer.type == CContract::kEntryLevel, *rules))
      ShapeSalaries(offer, years, raised, limit, rules->minimumSalary);
    // The raised first year replaces the one already committed.
    openOfferSalaries = ToMoney(static_cast<qint64>(openOfferSalaries) - before + FirstYear(offer));
    return true;
  }

  const bool ownPlayer = player->franchiseTeamId == id && player->team == id;
  const bool noFranchise = player->franchiseTeamId < 0;
  // Only kind 2 changes anything below: a player who has a franchise and is not an unrestricted
  // free agent must be offered at least his qualifying offer.
  const int kind = noFranchise ? 0 : (player->unrestrictedFreeAgent ? 1 : 2);
  const bool decide = amount < 0;

  qint64 d = amount;
  // For its own player the team stretches the price by role and by position need. Role 1 at a
  // position with need 0 gives 1.2 * 1.1 = 1.32 times the demand. The index test covers a best
  // position outside the need table.
  if (decide) {
    double demand = player->CalcSalaryDemand(own, this, true, false, false);
    if (ownPlayer) {
      const int best = player->GetBestPosition();
      switch (player->supplementaryRole) {
        case 1:
          demand *= 1.2;
          break;
        case 2:
        case 4:
          demand *= 1.15;
          break;
        case 8:
          break;
        default:
          demand *= 1.1;
          break;
      }
      if (best >= 0 && best < kPositionNeedCount) {
        if (positionNeeds[best] == 0) demand *= 1.1;
        if (positionNeeds[best] == 2) demand *= 0.9;
      }
    }
    d = static_cast<qint64>(demand);
    d += DemandAddOn(d);
  }

  // The role codes read nothing the offer's set-up writes, and an offer that ends before its
  // clauses needs neither: they are worked out where first read, at once where the demand takes
  // them or the supplementary role writes the fighters' sort values.
  quint16 major = 0;
  quint16 r = 0;
  bool rolesTaken = false;
  const auto takeRoles = [&]() {
    if (rolesTaken) return;
    major = CalcRoleForNewPlayer(player);
    r = CalcPlayerRole(player);
    rolesTaken = true;
  };
  if (decide || PlayerRoleRanksFighters(*player)) takeRoles();
  if (decide) {
    const qint64 share = d / 100;
    if (r == 0) d += share * 3;
    if (r == 1) d += share * 7;
    if (r == 3 || r == 7) d += share * 6;
  }

  int minimumLength = 1;
  if (kind == 2) {
    minimumLength = kQualifyingOfferLength;
    if (d < player->GetQualifyingOffer(own)) return false;
  }
  const qint64 maximum = rules->salaryCap > 0 ? own->GetMaximumSalary() : 0;  // 0: none
  if (decide) d = std::min<qint64>(d, GetPayrollSpareAfterExpiries());

  const qint32 otherLeague = player->terminationClauseLeague;  // the demand set-up clears it
  const TalksChangeNotice talks(player);                       // and so is his new offer
  // The set-up may add no entry, and comparing sizes detects that. Later exits that call
  // removeLast rely on the new entry still being the last one.
  const int before = player->contracts.size();
  player->SetNewContractOfferIni(id);
  if (player->contracts.size() <= before) return false;
  CContract* offer = &player->contracts.last();
  if (offer->status == CContract::kClosedByPlayer) {
    // Refused before any draw: a club whose refusals are kept apart keeps no entry of it.
    if (KeepsRefusalsApart(*this, *own)) {
      player->contracts.removeLast();
      KeepAtOnceRefusal(*player, id);
    }
    return false;
  }
  if (otherLeague >= 0 && otherLeague != league) offer->terminationClauseLeague = otherLeague;

  if (offer->ntcDemand || offer->nmcDemand) takeRoles();
  const double clauseChance = ClauseChanceByRole(r);
  offer->ntcOffered = false;
  offer->nmcOffered = false;
  // A refused clause is paid for in money, and two refusals compound: 1000000 becomes 1150000 and
  // then about 1322500.
  if (offer->ntcDemand) {
    offer->ntcOffered = RandUnit() < clauseChance;
    if (!offer->ntcOffered) d = static_cast<qint64>(d * 1.15);
  }
  if (offer->nmcDemand) {
    offer->nmcOffered = RandUnit() < clauseChance;
    if (!offer->nmcOffered) d = static_cast<qint64>(d * 1.15);
  }
  // A price above 80 percent of the league maximum is replaced, not just capped: with a maximum of
  // 10000000, a price of 9500000 becomes 8000000 plus a draw on a scale of 750000.
  if (maximum > 0 && 0.8 * maximum < d) d = Trunc(RandScaled(0.075 * maximum)) + Trunc(0.8 * maximum);
  const qint64 offered = maximum > 0 ? std::min(d, maximum) : d;

  const qint32 wanted = std::max(offer->salaryDemand, rules->minimumSalary);
  if (offered < wanted) {
    player->contracts.removeLast();  // no offer: the entry goes again
    return false;
  }
  takeRoles();

  // The salary starts from what the player wants, not from what the team would pay, and gains a
  // few whole percent according to the gap. With 1000000 wanted and a price of 1300000 the scale
  // is 3, so a draw of 2.4 gives 1020000.
  qint64 salary = wanted;
  const qint64 share = wanted / 100;
  if (2 * static_cast<qint64>(wanted) < d)
    salary += share * Trunc(RandScaled(7));
  else if (d > 1.5 * wanted)
    salary += share * Trunc(RandScaled(5));
  else if (d > 1.25 * wanted)
    salary += share * Trunc(RandScaled(3));
  else if (d > 1.1 * wanted)
    salary += share * Trunc(RandScaled(2));

  const bool entryLevel = !ownPlayer && player->IsEntryLevelEligible(id);
  const int age = player->GetAge();
  const int y = offer->lengthDemand;
  int n = y;
  if (entryLevel && rules->entryLevelContracts && rules->entryLevelLengthRows > 0) {
    n = 3;
    // There is no break, so the last row whose age limit is not below the player's age decides,
    // and the order of the rows matters. Without a match the length stays 3.
    for (int row = 0; row < rules->entryLevelLengthRows && 2 * row + 1 < rules->entryLevelLengths.size(); ++row)
      if (rules->GetEntryLevelLength(static_cast<quint16>(row), 0) >= age)
        n = rules->GetEntryLevelLength(static_cast<quint16>(row), 1);
  } else if (r == 0 || r == 7) {
    // Older players get shorter terms than they ask for, and the first matching test wins: at 33
    // with a demand of five years the result is 3. A demand already short enough is kept.
    if (age >= 35 && y > 2)
      n = 2;
    else if (age > 31 && y > 3)
      n = 3;
    else if (age > 28 && y > 4)
      n = 4;
  } else if (r == 1 || r == 3) {
    const int cut = r == 1 ? 32 : 31;
    if (age >= 35 && y > 2)
      n = 2;
    else if (age > cut && y > 3)
      n = 3;
    else if (age < 30 && (r == 1 ? y < 2 : y <= 2))
      n = y + 1;
  } else if (age > 30 && y > 1) {
    n = 1;
  }
  // Applied after the role rules and replacing their result, so it can lengthen a one-year term as
  // well as shorten a long one.
  if (age > 23 && salary < 2 * static_cast<qint64>(own->financeValues[CLeague::kSalaryPoorSlot])) n = 2;
  if (own->prestige < 1.0) {
    const double ability = player->GetEstimatedAbility(this);
    if (ability > 8.5)
      n = 1;
    else if (ability > 8.0)
      n = std::min(n, 2);
  } else if (n > 3 && wanted < own->financeValues[CLeague::kSalaryAverageSlot]) {
    n = 3;
  }
  n = std::min<int>(n, GetMaxContractLength(player, false, false));
  // The lower bound is applied after the league's maximum, so the term is never below one year.
  n = std::max(n, std::max(minimumLength, 1));

  const bool offseason = own->seasonPhase == kPhaseOffseason;
  qint64 budget = amount;
  if (decide) {
    budget = kNoCapLimit;
    const qint64 cap = rules->salaryCap;
    if (cap > 0) {
      // Players without a franchise, and offers made in the offseason, are measured against the
      // current cap; the rest against next season's. The current cap also keeps a reserve, the
      // smaller of six minimum salaries and 7 percent of the cap: 4500000 for a minimum of 750000
      // and a cap of 80000000.
      if (noFranchise || offseason)
        budget = static_cast<qint64>(GetSalaryCap(true, true)) - compensationSchedule.value(0, 0) -
                 GetPayroll(true, true) - openOfferSalaries -
                 std::min<qint64>(6 * static_cast<qint64>(rules->minimumSalary), Trunc(0.07 * cap));
      else
        budget = static_cast<qint64>(GetNextSeasonCapSpace(false)) - Trunc(0.07 * cap);
    }
    if (noFranchise || offseason)
      budget = std::min<qint64>(budget, Trunc(0.9 * GetPayrollRoom(true)));
    else
      budget = std::min<qint64>(budget, Trunc(0.8 * GetPayrollSpareAfterExpiries()));
  }

  qint64 second = salary;
  if (player->acceptsTwoWay) {
    second = (salary / 100) * Trunc(10 + RandScaled(3));
    if (entryLevel && rules->maxMinorSalary > 0) second = std::min<qint64>(second, rules->maxMinorSalary);
    n = std::min(n, 3);
  }
  const qint32 s = RoundMoneyAmount(ToMoney(salary), true);
  if (!player->acceptsTwoWay) second = s;

  // One-year offers pass even above the budget. Nothing has been added to openOfferSalaries yet,
  // so closing the entry here and at the compensation check needs no correction of the total.
  if (budget < s && n != 1) {
    offer->status = CContract::kClosedByPlayer;
    return false;
  }
  const qint32 holder = player->GetRightsTeam(own->id);
  if (holder >= 0 && holder != id && GetTeamByIndex(holder) && !CanPayOfferSheetCompensation(player, s)) {
    offer->status = CContract::kClosedByPlayer;
    return false;
  }

  FillYears(*offer, n, s, ToMoney(second));
  if (ShouldShape(n, entryLevel, *rules)) ShapeSalaries(*offer, n, s, budget, rules->minimumSalary);

  // Read once the offer stands: most end before (the set-up changes no position rating).
  const int best = player->GetBestPosition();
  offer->offerValueC = player->overallRating > own->GetGoodRatingForPosition(best, true) ? 3 : 2;
  offer->roleOffered = major;
  offer->supplementaryRoleOffered = r;
  qint64 money = offered;
  // extraAmount limits later raises. For a player without a franchise who is rated below the
  // average for his position it is no more than this first salary.
  if (noFranchise && player->overallRating < own->GetAverageRatingForPosition(best, true)) money = s;
  offer->extraAmount = ToMoney(std::min(budget, money));
  if (ownPlayer) {
    offer->answerPending = true;
    offer->daysToAnswer = Trunc(2 + RandScaled(3));
    offer->type = CContract::kStandard;
  } else {
    offer->daysToAnswer = 99;
    offer->type = entryLevel ? CContract::kEntryLevel : CContract::kStandard;
    // Closed before its first year enters openOfferSalaries, so the total must not be reduced for
    // it. The result is still true.
    if (offer->GetCapHit(player, true, false) < offer->salaryDemand) {
      offer->status = CContract::kClosedByPlayer;
      return true;
    }
  }
  openOfferSalaries = ToMoney(static_cast<qint64>(openOfferSalaries) + FirstYear(*offer));
  return true;
}

// Sets up a new entry, settles clauses, length and available room, and ends in one of three ways:
// the entry becomes the next contract, a restricted player gets a tender, or the entry is removed
// and his contentment drops.
void CTeam::KiExtendContract(CPlayer* player) {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!player || !own || !rules) return;
  const int before = player->contracts.size();
  player->SetNewContractOfferIni(id);
  if (player->contracts.size() <= before) return;
  if (player->contracts.last().status == CContract::kClosedByPlayer) return;
  const int index = player->contracts.size() - 1;
  CContract* entry = &player->contracts[index];
  const int c = GetExpectedRole(player->id);

  // Unlike in KiMakeContractOffer, a refused clause raises this limit and not the salary, which
  // stays at the player's demand.
  qint64 limit = Trunc(0.9 * GetPayrollSpareAfterExpiries());
  const double chance = ClauseChanceByClass(c);
  entry->ntcOffered = false;
  entry->nmcOffered = false;
  if (entry->ntcDemand) {
    entry->ntcOffered = RandUnit() < chance;
    if (!entry->ntcOffered) limit = static_cast<qint64>(limit * 1.15);
  }
  if (entry->nmcDemand) {
    entry->nmcOffered = RandUnit() < chance;
    if (!entry->nmcOffered) limit = static_cast<qint64>(limit * 1.15);
  }
  qint64 demand = std::max(entry->salaryDemand, rules->minimumSalary);

  const int age = player->GetAge();
  int m = entry->lengthDemand;
  if (c == 0 || c == 1) {
    const int top = c == 0 ? 37 : 36;
    const int middle = c == 0 ? 33 : 32;
    if (age >= top && m >= 4)
      m = 3;
    else if (age >= middle && m >= 5)
      m = 4;
    else if (age < 30 && m < 3)
      ++m;
  } else if (c == 2) {
    if (age >= 36 && m >= 3)
      m = 2;
    else if (age >= 32 && m >= 4)
      m = 3;
    else if (age >= 29 && m >= 5)
      m = 4;
  } else if (c == 3) {
    if (age >= 31 && m >= 2) m = 1;
  }
  // Draws of 0 to 34 add a year, 35 to 60 keep the term, and 61 upwards take one off unless it is
  // already one year. The league's maximum is applied afterwards.
  const int k = Trunc(RandUnit() * 100);
  if (k < 35)
    ++m;
  else if (k >= 61 && m >= 2)
    --m;
  m = std::min<int>(m, GetMaxContractLength(player, true, true));
  m = std::max(m, 1);

  const double cap = rules->salaryCap > 0 ? rules->salaryCap : 0.0;
  const bool restricted = !player->unrestrictedFreeAgent;
  double room = 0.0;
  if (cap <= 0.0) {
    room = 0.8 * GetPayrollSpareAfterExpiries();
  } else {
    const double v = player->GetEstimatedAbility(this);
    const double s = GetNextSeasonCapSpace(false);
    const bool keepAnyway = restricted && player->GetEstimatedPotential(this) >= 8.5;
    // With a cap of 80000000 the two marks are 12000000 and 6000000. An ability of 6.5 with
    // 10000000 of space and three signed next contracts gives a room of 0, which rules out both a
    // signing and a tender. Restricted players with a potential of 8.5 or more are exempt.
    const bool tight = (v < 7.0 && s < 0.15 * cap && CountSignedNextContracts() >= 3) || (s < 0.075 * cap && v < 8.5);
    if (tight && !keepAnyway) {
      room = 0.0;
    } else {
      double pending = 0.0;
      // Unanswered offers of this team reserve space too. The entry being priced sits in the same
      // list and is skipped by its address, or it could count against itself.
      if (own->seasonPhase != kPhaseRegularSeason) {
        for (const CPlayer* member : franchiseRoster) {
          if (!member) continue;
          for (const CContract& contract : member->contracts)
            if (&contract != entry && contract.teamId == id && contract.status == CContract::kOpenOffer &&
                contract.answerPending && !contract.answerAccepted)
              pending += contract.GetCapHit(member, true, false);
        }
      }
      room = std::min(0.9 * s - pending, cap / 6.5);
    }
  }
  room = std::min(room, static_cast<double>(limit));

  qint64 second = demand;
  if (player->acceptsTwoWay) {
    second = (demand / 100) * Trunc(10 + 3 * RandUnit());
    m = std::min(m, 3);
  }
  const qint32 d = RoundMoneyAmount(ToMoney(demand), true);
  if (!player->acceptsTwoWay) second = d;
  room = std::min(room, 1.2 * own->financeValues[CLeague::kSalaryStarSlot]);
  qint32 capRoom = ToMoney(room);
  // With a room of zero or more, KiReduceCapHit sees no overrun, moves nobody and returns the
  // value passed in.
  room = std::min(room, static_cast<double>(KiReduceCapHit(capRoom, player)));

  entry = &player->contracts[index];  // the cap-hit step may have changed his contract list
  if (d < room) {
    FillYears(*entry, m, d, ToMoney(second));
    // Shaping reads the type left by the set-up, so it has to run before the type is set to
    // standard below.
    if (ShouldShape(m, entry->type == CContract::kEntryLevel, *rules))
      ShapeSalaries(*entry, m, d, static_cast<qint64>(room), rules->minimumSalary);
    entry->status = CContract::kNext;
    player->ForgetContractPlaces();
    NoteCapCommitment(player);
    entry->type = CContract::kStandard;
    entry->extraAmount = d;
    EmitWorldEvent(ContractExtended{player->id, id, league, entry, false});
    if (entry->ntcOffered || entry->nmcOffered) entry->BuildTeamClauseList(*player);
    player->AddMoodEvent(kExtensionMoodEvent);
    player->AddTransactionHistoryEntry(player->id, id, CPlayerTransaction::kExtension, kNoIndex,
                                       QStringLiteral("Extension Signed"));
    return;
  }
  if (restricted) {
    m = std::max(m, kQualifyingOfferLength);
    // The tender is the whole room, not the demand: with a demand of 3000000, a room of 2500000
    // and a qualifying offer of 2000000 he is tendered 2500000.
    const qint32 tender = ToMoney(room);
    if (tender > 0 && player->GetQualifyingOffer(own) <= tender) {
      FillYears(*entry, m, tender, ToMoney(std::min<qint64>(second, tender)));
      entry->type = CContract::kStandard;
      entry->extraAmount = tender;
      openOfferSalaries = ToMoney(static_cast<qint64>(openOfferSalaries) + tender);
      EmitWorldEvent(QualifyingOfferMade{player->id, id, league, entry});
      return;
    }
  }
  player->contracts.removeAt(index);  // nothing offered: the entry goes again
  player->ChangeContentment(-15);
}

// Negative values of `highest` and `lowest` mean no bound. Returns the yearly salary, or 0 if no
// contract could be set up.
qint32 CTeam::SignPlayerDirectly(CPlayer* player, qint32 highest, qint32 lowest, bool countAsProspect,
                                 bool useMinimum) {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!player || !own || !rules) return 0;
  const int open = GetContractOffer(player->id);
  // An earlier open offer of this team is closed and its money released first, so the player is
  // not counted twice in openOfferSalaries.
  if (open >= 0) {
    CContract& old = player->contracts[open];
    openOfferSalaries = std::max(openOfferSalaries - FirstYear(old), 0);
    old.status = CContract::kClosedByPlayer;
  }
  const int before = player->contracts.size();
  player->SetNewContractOfferIni(id);
  if (player->contracts.size() <= before) return 0;
  CContract& contract = player->contracts.last();
  contract.teamId = id;
  NoteCapCommitment(player);
  NoteOpenOffer(player);  // the contract is an open offer until the signing below

  qint64 u = useMinimum ? rules->minimumSalary : contract.salaryDemand;
  if (rules->salaryCap > 0 &&
      static_cast<qint64>(GetNextSeasonCapSpace(false)) - 3 * static_cast<qint64>(rules->minimumSalary) <
          0.15 * rules->salaryCap)
    u = rules->minimumSalary;
  // The order sets the priority: `lowest` beats `highest`, and the league minimum beats both. A
  // demand of 2000000 with highest 1500000 and lowest 1600000 gives 1600000.
  if (highest >= 0) u = std::min<qint64>(u, highest);
  if (lowest >= 0) u = std::max<qint64>(u, lowest);
  u = std::max<qint64>(u, rules->minimumSalary);

  const bool professional = own->juniorType == kProfessionalLeague;
  int years = 1;
  qint32 salary = 0;
  if (professional) {
    salary = ToMoney(std::min<qint64>(u, own->financeValues[CLeague::kSalaryStarSlot]));
  } else {
    // With a contract maximum of 99 or more the length is drawn from 1 to 5. Rounding makes 1 and
    // 5 about half as likely as the lengths between. Outside professional leagues the salary is a
    // fixed amount and the demand plays no part.
    years = rules->contractMaximum >= 99 ? 1 + qRound(RandUnit() * 4) : GetMaxContractLength(player, false, false);
    years = std::clamp(years, 1, 9);
    salary = own->juniorType == kMajorJuniorLeague ? kMajorJuniorSalary : kJuniorSalary;
  }
  FillYears(contract, years, salary, salary);
  contract.roleOffered = CalcRoleForNewPlayer(player);
  contract.supplementaryRoleOffered = CalcPlayerRole(player);
  contract.terminationClauseLeague = kNoIndex;
  contract.type = professional ? CContract::kStandard : CContract::kJunior;
  contract.status = CContract::kOpenOffer;
  NoteOpenOffer(player);  // the demands may have closed it
  openOfferSalaries = ToMoney(static_cast<qint64>(openOfferSalaries) + salary);
  // BookLeaving lowers these same two counts when a player goes for cap reasons.
  if (countAsProspect) ++prospectCount;
  if (!IsDomesticPlayer(player)) ++foreignerCount;
  player->SignContract(&contract, false, false);
  return salary;
}
