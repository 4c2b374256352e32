// One negotiation exchange on an open offer, and the lowering of the player's demands.

#include <QString>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kTalksBrokenOff = 16;  // mood event: he ended the talks with his team

// Salary cut rate of one exchange at response level `level`.
double DemandCutRate(int level, quint16 contentment) {
  // A higher sum means a smaller cut. At level 3 with contentment 60, a roll of 40 becomes 52 and
  // cuts 5%. Level 8 and above adds 105, which passes the last threshold and leaves 1%. Higher
  // contentment adds less, so a contented player tends to give way more.
  int g = static_cast<int>(RandScaled(100.0) + 1.0);
  if (level >= 8)
    g += 105;
  else if (level == 6)
    g += 50;
  else if (level == 5)
    g += 25;
  else if (level == 3 || level == 4 || level == 7)
    g += contentment > 75 ? 10 : contentment > 50 ? 12 : 15;
  else
    g += contentment > 75 ? 3 : contentment > 50 ? 5 : 7;
  if (g < 25) return 0.075;
  if (g < 50) return 0.065;
  if (g < 75) return 0.05;
  if (g < 105) return 0.03;
  return 0.01;
}

// Days he waits before an accepted offer is signed: 2 to 4 (5 only on the largest draw).
qint32 DaysToAnswer() { return static_cast<qint32>(2.0 + RandScaled(3.0)); }

// Stalled means that the level did not fall since the last exchange and the average salary is not
// above the last asked one. With a previous level of 3, another 3 can stall but a 2 cannot. Call
// it after the evaluation, which fills previousResponseLevel.
bool IsStalled(const CContract& offer, int level) {
  return offer.previousResponseLevel > -1 && level >= offer.previousResponseLevel && level > 0 &&
         offer.GetAverageSalary(false) <= offer.lastAskedAverage;
}
}  // namespace

bool CPlayer::AskForResponse(CContract* offer) {
  if (!offer) {
    if (g_trace_mode) TraceLog(QStringLiteral("AskForResponse - Contract -> NULL "));
    return false;
  }
  // The offer must be one of his own: its index decides which entry is appraised and lowered.
  int index = -1;
  // Matched by address: a copy of the contract with equal contents is refused.
  for (int i = 0; i < contracts.size(); ++i)
    if (&contracts[i] == offer) index = i;
  if (index < 0) {
    if (g_trace_mode) TraceLog(QStringLiteral("AskForResponse - Contract not of this player "));
    return false;
  }

  // Run this once per exchange: it moves the last level to previousResponseLevel, so a second run
  // would compare the new answer with itself.
  auto evaluate = [&]() {
    offer->answerPending = false;
    const int level = CalcResponseLevel(index);
    offer->previousResponseLevel = offer->responseLevel;
    offer->responseLevel = level;
    return level;
  };
  // Lowers his demands; true when that made the offer agreed.
  auto reduce = [&](int level) {
    // ReduceContractDemand only ever sets the flag and never clears it, so it is cleared first to
    // see whether this call set it. An earlier agreement is then put back, but not reported as
    // new.
    const bool before = offer->agreed;
    offer->agreed = false;
    ReduceContractDemand(level, index);
    const bool madeAgreed = offer->agreed;
    offer->agreed = before || madeAgreed;
    return madeAgreed;
  };
  // Out of patience with his own team: an unrestricted player ends the talks; a restricted one
  // keeps the offer, agreed, and waits for offer sheets.
  auto exhaustFranchiseTalks = [&]() {
    offer->patience = 0;
    if (unrestrictedFreeAgent) {
      offer->status = CContract::kClosedByPlayer;
      AddMoodEvent(kTalksBrokenOff);
    } else {
      waitsForOfferSheets = true;
      offer->offerSheet = true;
      offer->agreed = true;
    }
  };

  const bool open = offer->status == CContract::kOpenOffer;
  // Both cases are settled here because the evaluation clears answerPending, which they test.
  const bool franchiseFree = open && offer->answerPending && (franchiseTeamId == kNoIndex || offer->offerSheet);
  const bool franchise = !franchiseFree && open && offer->teamId == franchiseTeamId && offer->answerPending;

  if (franchiseFree) {
    const int level = evaluate();
    if (IsStalled(*offer, level)) {
      if (offer->ReducePatience(static_cast<quint16>(level)) == 0) offer->status = CContract::kClosedByPlayer;
      return false;
    }
    if (level == 0) {
      offer->daysToAnswer = DaysToAnswer();
      return true;
    }
    const bool accepted = reduce(level);
    // On this path the agreement is passed on by the return value alone.
    if (accepted) offer->agreed = false;
    // The refusal that uses up the last patience does not close the offer here; the next one does,
    // on finding 0. A stalled offer closes at once.
    if (offer->patience > 0)
      offer->ReducePatience(static_cast<quint16>(level));
    else
      offer->status = CContract::kClosedByPlayer;
    return accepted;
  }

  if (franchise) {
    const int level = evaluate();
    if (IsStalled(*offer, level)) {
      if (offer->ReducePatience(static_cast<quint16>(level)) == 0) exhaustFranchiseTalks();
      return false;
    }
    if (level == 0) return !offer->agreed;
    reduce(level);
    // With no patience left the reduction is skipped. Unlike the other paths, using up the last of
    // it ends the talks in the same exchange.
    if (offer->patience == 0 || offer->ReducePatience(static_cast<quint16>(level)) == 0) exhaustFranchiseTalks();
    return false;
  }

  const CTeam* team = GetTeamByIndex(offer->teamId);
  // Tested before the evaluation, so an unavailable player leaves the offer's pending flag and
  // levels as they were.
  if (!team || !team->IsPlayerAvailableToSign(this, true)) return false;
  const int level = evaluate();
  if (IsStalled(*offer, level)) {
    if (offer->ReducePatience(static_cast<quint16>(level)) == 0) offer->status = CContract::kClosedByPlayer;
    return false;
  }
  if (level == 0) {
    offer->agreed = true;
    offer->daysToAnswer = DaysToAnswer();
    return true;
  }
  reduce(level);
  if (offer->patience > 0)
    offer->ReducePatience(static_cast<quint16>(level));
  else
    offer->status = CContract::kClosedByPlayer;
  return false;
}

// Length and salary move only when the next contract is a standard one, but the closing test of
// all terms runs for other types too.
void CPlayer::ReduceContractDemand(int level, int index) {
  CContract* offer = index >= 0 && index < contracts.size() ? &contracts[index] : nullptr;
  if (!offer) {
    if (g_trace_mode) TraceLog(QStringLiteral("ReduceContractDemand - Contract -> NULL "));
    return;
  }
  // A bridge contract's terms are fixed; a refusal marker (-99, -98) is no amount to lower.
  if (offer->bridgeDemand || offer->salaryDemand < 0) return;
  const CTeam* team = GetTeamByIndex(offer->teamId);
  if (!team) {
    if (g_trace_mode) TraceLog(QStringLiteral("ReduceContractDemand - Team -> NULL "));
    return;
  }
  const CLeague* league = GetLeagueByIndex(team->league);
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("ReduceContractDemand - League -> NULL "));
    return;
  }
  const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);

  if (GetContractNextTyp(team->league) == CContract::kStandard) {
    const int offered = offer->GetYearsRemaining();
    // Positive when he wants more years than offered. The demand moves at most one year per
    // exchange: wanting 5 against 3 gives 2, and a draw of 10 lowers it to 4. At -2 or below it
    // stays.
    const int d = static_cast<int>(offer->lengthDemand) - offered;
    if (d != 0) {
      const int p = static_cast<int>(RandScaled(100.0));
      if ((d >= 2 && p < 15) || (d == 1 && p < 25))
        --offer->lengthDemand;
      else if (d == -1 && p < 25)
        ++offer->lengthDemand;
      if (offer->lengthDemand == offered) offer->lengthVerdict = 0;
      if (league->prestige < 1.0 && ability > 8.5) offer->lengthDemand = 1;
    }

    const double c = DemandCutRate(level, contentment);
    const double demand = offer->salaryDemand;
    qint32 n = RoundMoneyAmount(static_cast<int>(demand - demand * c), true);
    // A restricted player's demand to his own team does not fall below his qualifying offer.
    if (offer->fromFranchiseTeam && !unrestrictedFreeAgent) n = std::max(n, GetQualifyingOffer(league));
    const double capHit = offer->GetCapHit(this, true, false);
    // A demand that has dropped to the offer's cap hit or lower is set to the cap hit, so he never
    // asks for less than he is offered. A demand of 1,000,000 cut by 5% is 950,000; against a cap
    // hit of 970,000 it becomes 970,000. Unhappiness with his role blocks this unless the money
    // verdict was already 0.
    if (n <= capHit && offer->lengthVerdict == 0 &&
        (offer->moneyVerdict == 0 || (!offer->roleUnhappy && !offer->supplementaryRoleUnhappy))) {
      n = static_cast<qint32>(capHit);
      offer->moneyVerdict = 0;
    }
    if (n > 0) {
      // The league minimum comes last and so wins over the match above; without rules there is no
      // floor.
      const qint32 minimum = rules ? rules->minimumSalary : 0;
      offer->salaryDemand = minimum > 0 ? std::max(n, minimum) : n;
    }
  }

  const bool twoWayMet = !offer->IsTwoWay() || (acceptsTwoWay && offer->minorSalaryOk);
  // Only a negative money verdict blocks agreement, while the length verdict must be exactly 0. A
  // clause he demands must be offered, and a two-way deal needs both his consent and an acceptable
  // minor salary.
  if (offer->moneyVerdict >= 0 && offer->lengthVerdict == 0 && (!offer->ntcDemand || offer->ntcOffered) &&
      (!offer->nmcDemand || offer->nmcOffered) && twoWayMet)
    offer->agreed = true;
}
