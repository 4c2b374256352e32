// The demands an open contract offer carries, and the offseason demand memory by league.

#include <QString>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {
constexpr qint32 kRefusesLeague = -99;  // a remembered demand that refuses the league's offers

// Null for a null team, so it can be chained straight onto a team lookup.
const CLeague* LeagueOf(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }

qint32 SalaryTier(const CLeague& league, int slot) { return league.financeValues[slot]; }

// A whole number 0..100: RandUnit x 100 truncated.
int RandomDraw() { return static_cast<int>(RandUnit() * 100.0); }
// RandScaled(100) truncated, 0..100.
int RandomPercent() { return static_cast<int>(RandScaled(100.0)); }

// Years asked for a standard contract by age, potential against the league's levels and a draw.
int StandardLength(int age, int potential, const CLeague& league, int draw) {
  // Draws 0 to 14 take the first column, 15 to 69 the second, and 70 up the third.
  const int column = draw < 15 ? 0 : draw < 70 ? 1 : 2;
  if (age >= 34) return column == 0 ? 2 : 1;
  // Row 0 is the highest potential. At age 28, with potential between the average and good levels
  // and a draw of 50, the result is row 1, column 1 of the middle table: 5 years.
  const int row = potential > league.abilityGood ? 0 : potential > league.abilityAverage ? 1 : 2;
  // Below 26 a higher potential asks for fewer years; in the two older tables it asks for more.
  static const int kUnder26[3][3] = {{4, 2, 3}, {5, 3, 4}, {6, 4, 5}};
  static const int k26To30[3][3] = {{7, 6, 5}, {6, 5, 4}, {5, 4, 3}};
  static const int k31To33[3][3] = {{5, 4, 3}, {4, 3, 2}, {3, 2, 1}};
  if (age < 26) return kUnder26[row][column];
  if (age <= 30) return k26To30[row][column];
  return k31To33[row][column];
}

// Regular-season games of his lines in leagues at least as strong as `league`.
template <class Line>
int GamesInStrongLeagues(const QList<Line*>& lines, const CLeague& league) {
  int games = 0;
  for (const Line* line : lines) {
    // Lines that belong to a tournament do not count, nor do those of other competitions.
    if (!line || line->competition != 1 || line->tournament != -1) continue;
    const CLeague* played = GetLeagueByIndex(line->league);
    if (played && played->prestige >= league.prestige) games += line->gamesPlayed;
  }
  return games;
}
}  // namespace

void CPlayer::SetNewContractOfferIni(int teamIndex) {
  const CTeam* offering = GetTeamByIndex(teamIndex);
  if (!offering) {
    if (g_trace_mode) TraceLog(QStringLiteral("SetNewContractOfferIni - Team -> NULL "));
    return;
  }
  CContract offer;
  // The position the offer will have once appended, so index and place in the list agree.
  offer.index = contracts.size();
  offer.status = CContract::kOpenOffer;
  offer.fromFranchiseTeam = teamIndex == franchiseTeamId;
  offer.teamId = teamIndex;
  offer.type = GetContractNextTyp(offering->league);
  offer.SetSalary(0, CContract::kMajor, 0);
  // Asked after the append, the question could be answered by the new offer itself.
  const bool othersMayBeOpen = MayHoldOpenOffer(this);  // asked before the new one is there
  contracts.append(offer);
  const int index = contracts.size() - 1;
  SetContractDemands(index, false, false, othersMayBeOpen);
  // Noted once its demands are set (they ask no team's open offers): one he closes at once is none.
  if (index < contracts.size() && contracts.at(index).status == CContract::kOpenOffer) NoteOpenOffer(this);
}

void CPlayer::SetContractDemands(int index, bool allowWeakLeague, bool passOn) {
  // The answer is not known here, so every contract is looked through.
  SetContractDemands(index, allowWeakLeague, passOn, true);
}

// Takes one of three routes. A preferred agreed offer must be beaten; a pending one lends its
// length; otherwise the demands are worked out in full. The first two return early and leave the
// later steps undone. The offer is held by reference into contracts, so nothing called from here
// may add to or remove from that list.
void CPlayer::SetContractDemands(int index, bool allowWeakLeague, bool passOn, bool othersMayBeOpen) {
  if (index < 0 || index >= contracts.size()) return;
  CContract& offer = contracts[index];
  if (majorRole != kBackupGoalie) offer.roleDemand = majorRole;
  const CTeam* team = GetTeamByIndex(offer.teamId);
  const CLeague* league = LeagueOf(team);
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!team || !league || !rules) return;

  // A star asks a weaker league for one year only. The team's longest contract is read only
  // where a length is asked (a demand that closes the talks asks none).
  auto limitLength = [&](int years) {
    const int capped = std::min<int>(years, team->GetMaxContractLength(this, false, false));
    // The floor of 0 keeps a negative limit from becoming a huge unsigned length.
    return static_cast<quint16>(league->prestige < 1.0 && ability > 8.5 ? 1 : std::max(capped, 0));
  };
  // leagueDemands is indexed by league id; a league past its end has no remembered demand.
  const bool remembers = league->id < leagueDemands.size();
  const bool offseason = league->seasonPhase == kPhaseOffseason;

  const CContract* preferred = nullptr;
  const CContract* pending = nullptr;
  const auto look = [&](const CContract& c) {
    if (c.status != CContract::kOpenOffer) return;
    if (!preferred && c.preferredOffer && c.agreed) preferred = &c;
    // The first match in list order is kept for each kind. An offer awaiting an answer counts only
    // once it has both a salary and a length.
    if (!pending && c.answerPending && c.salaryDemand > 0 && c.lengthDemand > 0) pending = &c;
  };
  if (othersMayBeOpen)
    for (const CContract& c : contracts) look(c);
  else
    look(offer);

  if (preferred) {
    const CLeague* preferredLeague = LeagueOf(GetTeamByIndex(preferred->teamId));
    // He closes the talks outright rather than name a price when the preferred offer comes from a
    // stronger league.
    if (prefersStrongerLeague && preferredLeague && preferredLeague->prestige > league->prestige) {
      offer.status = CContract::kClosedByPlayer;
      return;
    }
    // Ten percent above the preferred offer: a cap hit of 2,000,000 asks for about 2,200,000. With
    // a salary cap, the league's maximum salary limits it.
    double beat = preferred->GetCapHit(this, true, false) * 1.1;
    if (rules->salaryCap > 0) beat = std::min(beat, static_cast<double>(league->GetMaximumSalary()));
    if (remembers) {
      qint32& remembered = leagueDemands[league->id];
      // The memory only rises here. If it already holds more than the figure to beat, the higher
      // one is asked.
      if (remembered < beat) remembered = static_cast<qint32>(beat);
      offer.salaryDemand = remembered;
    } else {
      offer.salaryDemand = static_cast<qint32>(beat);
    }
    offer.lengthDemand = limitLength(preferred->GetYearsRemaining());
    offer.roleDemand = preferred->roleOffered;
    offer.supplementaryRoleDemand = preferred->supplementaryRoleOffered;
    offer.ntcDemand = preferred->ntcOffered;
    offer.nmcDemand = preferred->nmcOffered;
    // The two clauses are never demanded together; nmcDemand takes precedence. A team not run by a
    // human is asked for neither.
    if (offer.nmcDemand) offer.ntcDemand = false;
    if (!team->IsHumanControlled()) offer.ntcDemand = offer.nmcDemand = false;
    acceptsTwoWay = preferred->IsTwoWay();
    return;
  }

  if (pending) {
    offer.salaryDemand = offseason && remembers ? leagueDemands.at(league->id)
                                                : GetContractDemand(league, team, allowWeakLeague, passOn);
    offer.lengthDemand = limitLength(pending->lengthDemand);
    return;
  }

  if (offseason && remembers) {
    const qint32 remembered = leagueDemands.at(league->id);
    qint32 demand = remembered;
    if (offer.type == CContract::kEntryLevel && rules->entryLevelMax > 0)
      demand = std::min(demand, rules->entryLevelMax);
    offer.salaryDemand = demand;
    // Tested on the remembered figure, not on the capped demand. The status is what ends the
    // talks, since the marker itself has just been copied into the salary.
    if (remembered == kRefusesLeague) offer.status = CContract::kClosedByPlayer;
  } else if (overallRating > league->abilityTop && league->prestige < 1.0 && !allowWeakLeague) {
    offer.status = CContract::kClosedByPlayer;  // far too good for the league
  } else {
    offer.salaryDemand = GetContractDemand(league, team, allowWeakLeague, passOn);
  }
  // No length, clauses or roles are worked out for closed talks, and none of the draws below are
  // made.
  if (offer.status == CContract::kClosedByPlayer) return;

  const int age = GetAge();
  const int potentialValue = overallPotential;
  bool standard = false;
  switch (GetContractNextTyp(league->id)) {
    case CContract::kStandard: {
      int years = StandardLength(age, potentialValue, *league, RandomDraw());
      // The tiers are widened to 64 bits so that doubling them cannot overflow.
      const qint64 poor = SalaryTier(*league, CLeague::kSalaryPoorSlot);
      const qint64 average = SalaryTier(*league, CLeague::kSalaryAverageSlot);
      const qint64 good = SalaryTier(*league, CLeague::kSalaryGoodSlot);
      // With a poor tier of 800,000, a 27-year-old asking 1,500,000 is below 1,600,000 and gets at
      // most 2 years.
      if (age > 23 && offer.salaryDemand < 2 * poor && years > 2) years = 2;
      // Where good pay is more than twice poor pay, a player over 23 asking less than good pay is
      // held to 3 years. In the other cases, asking less than average pay does the same.
      if (good > 2 * poor && age > 23 && offer.salaryDemand < good)
        years = std::min(years, 3);
      else if (offer.salaryDemand < average)
        years = std::min(years, 3);
      offer.lengthDemand = limitLength(years);
      standard = true;
      break;
    }
    case CContract::kEntryLevel:
      if (FarmTeamIndexOf(*team, 1) != kNoIndex || FarmTeamIndexOf(*team, 2) != kNoIndex) acceptsTwoWay = true;
      if (rules->extraValue4 == 0) {
        // Three years up to age 21, two at 22 and 23, one from 24.
        offer.lengthDemand = limitLength(age <= 21 ? 3 : age <= 23 ? 2 : 1);
        // A cap of 0 or less is no cap.
        if (rules->entryLevelMax > 0) offer.extraAmount = std::min(offer.extraAmount, rules->entryLevelMax);
      }
      break;
    default:
      break;
  }

  terminationClauseLeague = kNoIndex;

  offer.ntcDemand = false;
  offer.nmcDemand = false;
  // Both clauses were just cleared, so younger players and teams not run by a human stay without
  // them.
  if (team->IsHumanControlled() && age >= 26) {
    const int best = GetBestPosition();
    const int maxLevel = league->GetMaxRatingForPosition(best);
    const int goodLevel = league->GetGoodRatingForPosition(best, false);
    const int averageLevel = league->GetAverageRatingForPosition(best, false);
    if (offer.type != CContract::kEntryLevel && (potentialValue >= goodLevel || potentialValue >= maxLevel))
      offer.nmcDemand = RandomPercent() < 99;
    // Drawn only if the stronger clause was not demanded and the rules allow trading. The chance
    // falls with potential, from about 90 in 100 at the top level to 10 at the average one.
    if (!offer.nmcDemand && rules->trading) {
      if (potentialValue >= maxLevel)
        offer.ntcDemand = RandomPercent() < 90;
      else if (potentialValue >= goodLevel)
        offer.ntcDemand = RandomPercent() < 75;
      else if (potentialValue >= averageLevel)
        offer.ntcDemand = RandomPercent() < 10;
    }
  }

  const double estimate = GetEstimatedAbility(nullptr, league);
  double outlook = estimate;
  // Youth moves the outlook towards his potential by 7.5 percent of the gap for each year under
  // 25. At 21, an estimate of 6.0 and a potential of 8.0 give 6.0 + 2.0 x 0.3 = 6.6.
  if (age < 25) outlook += (GetEstimatedPotential(nullptr, league) - estimate) * (25 - age) * 0.075;
  if (outlook < 6.5 || offer.type == CContract::kEntryLevel) {
    acceptsTwoWay = true;
  } else if (estimate > 7.0) {
    acceptsTwoWay = false;
  } else {
    const int games = position == kPositionGoalie ? GamesInStrongLeagues(goalieSeasonLines, *league)
                                                  : GamesInStrongLeagues(skaterSeasonLines, *league);
    // In the middle range, experience decides: with 82 games in a season the limit is 73.8, so 73
    // games still accept a two-way contract and 74 do not.
    acceptsTwoWay = games < 0.9 * rules->regularSeasonGames;
  }
  // This and the next rule can only turn acceptance on, so they must follow the judgement by
  // ability, which would overwrite them.
  if (!IsOneWayEligible(league)) acceptsTwoWay = true;
  if (rules->extraFlag4 && rules->minorOption && age < rules->minorOptionMaxAge &&
      (rules->minorOptionForeigners || !league->IsPlayerForeigner(this, team)))
    acceptsTwoWay = true;

  // True in about 95 of 100 cases. It is drawn after the preferred offer was handled, so it
  // affects the next time demands are set, not this one.
  prefersStrongerLeague = RandomDraw() >= 5;

  // Must follow the standard salary and length, which it reads or replaces. The player's draw is
  // made only if the offer qualifies.
  if (standard && QualifiesForBridgeContract(&offer) && WantsBridgeContract(&offer)) SetBridgeContractTerms(&offer);

  // A role that is unset or has a non-zero fit result is replaced by one the team works out for
  // him.
  if (offer.roleDemand <= 0 || GetPlayerTypeFit(static_cast<quint16>(offer.roleDemand)) != 0)
    offer.roleDemand = team->CalcRoleForNewPlayer(this);
  if (offer.supplementaryRoleOffered == 0) offer.supplementaryRoleDemand = team->CalcPlayerRole(this);
  // The offer starts out meeting the role demands. A negative role becomes 0 because it would wrap
  // in the unsigned field.
  offer.roleOffered = static_cast<quint16>(std::max(offer.roleDemand, 0));
  offer.supplementaryRoleOffered = offer.supplementaryRoleDemand;
}

// Appends exactly one entry per call. Since the list is read by league id, the calls must come
// once per league in index order.
void CPlayer::AddLeagueDemandEntry(int leagueIndex) {
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league || !league->isPlayable) {
    // The 0 holds the place of a league that cannot be played, keeping later entries at their own
    // index.
    leagueDemands.append(0);
    return;
  }
  const qint32 demand = GetContractDemand(league, nullptr, false, false);
  const CContract* ended = GetLastEndedContract();
  if (!ended) {
    leagueDemands.append(demand);
    return;
  }
  const qint32 average = ended->GetAverageSalary(false);
  const qint32 half = static_cast<qint32>(average * 0.5);
  const CLeague* endedLeague = LeagueOf(GetTeamByIndex(ended->teamId));
  // Holds for a player whose last ended contract paid above average in a league of prestige 1.0,
  // when this league is weaker and in neither of his nations.
  const bool topEarnerAbroad = endedLeague && endedLeague->prestige == 1.0 && league->prestige < 1.0 &&
                               average > SalaryTier(*endedLeague, CLeague::kSalaryAverageSlot) &&
                               league->nationIndex != nationality && league->nationIndex != secondNationality;
  // With an old average of 5,000,000 and a demand of 3,000,000, such a player asks 2,500,000, even
  // though that is less. Anyone else asks the larger of the two, 3,000,000, so never below half
  // his old pay.
  leagueDemands.append(topEarnerAbroad ? half : std::max(demand, half));
}
