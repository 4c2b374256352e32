// Every player moves into the next season.
#include "sim/calendar/nextseason.h"

#include <QList>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/distance.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Growth, contract and personality thresholds of the season turn; the two shares are fractions of
// the league's regular-season games.
constexpr int kAgingGrowthAge = 30;
constexpr quint16 kMaxTrait = 20;
constexpr quint16 kAgingStopLevel = 17;
constexpr double kSkaterGamesShare = 0.95;
constexpr double kGoalieGamesShare = 0.6;
constexpr int kSlideAge = 19;
constexpr int kDriftAge = 30;
constexpr quint16 kTraitFloor = 2;
constexpr double kGoalieSalaryWeight = 1.3;
constexpr double kKeepRightsShare = 0.9;
constexpr int kEuropeanJuniorContractYears = 4;

// Regular-season games of this season in the league.
quint16 SeasonGames(CPlayer& p, const CLeague* league) {
  if (!league) return 0;
  if (p.position == kPositionGoalie) {
    // The count passes through the player's own totals fields, which the next call for another
    // league overwrites, so callers work with the returned value.
    p.CalcGoalieGameTotals(league->id, -1, -1, kStatRegularSeason, -1);
    return p.goalieTotals.gamesPlayed;
  }
  p.CalcSkaterGameTotals(league->id, -1, -1, kStatRegularSeason, -1);
  return p.skaterTotals.gamesPlayed;
}

// Skaters stop growing after 30 or once agingGrowthStopped is set; goalies face neither test. In
// an 82-game season a skater needs 78 games (0.95 x 82 = 77.9) and a goalie 50 (0.6 x 82 = 49.2).
void GrowAging(CPlayer& p, quint16 games, const CLeagueRules& rules) {
  const double season = rules.regularSeasonGames;
  if (p.position != kPositionGoalie) {
    if (p.GetAge() > kAgingGrowthAge || p.agingGrowthStopped) return;
    if (games >= kSkaterGamesShare * season) {
      const int r = static_cast<int>(100.0 * RandUnit());
      // The chance shrinks as the trait rises: at aging 10 the limit is 20 x 1.25 = 25, so draws 0
      // to 24 add a point; at 18 it is 15. A goalie's limit is twice as high.
      if (r < static_cast<int>((30 - p.aging) * 1.25) && p.aging < kMaxTrait) ++p.aging;
    }
    // Runs even when he played too few games to grow: from 18 upward each season has an even
    // chance of setting the flag.
    if (p.aging > kAgingStopLevel && RandUnit() < 0.5) p.agingGrowthStopped = true;
    return;
  }
  if (games >= kGoalieGamesShare * season) {
    const int r = static_cast<int>(100.0 * RandUnit());
    if (r < static_cast<int>((30 - p.aging) * 2.5) && p.aging < kMaxTrait) ++p.aging;
  }
}

// Short of the games a contract year needs in the franchise's league and in each farm team's.
bool IsShortOfContractGames(CPlayer& p, quint16 games, const CTeam& franchise, const CLeagueRules& rules) {
  // Zero needed games switches the rule off. Games are not added up across leagues: with 10
  // needed, 6 in the franchise's league and 6 in a farm team's league still leave him short.
  const quint16 needed = rules.contractYearGames;
  if (needed == 0 || games >= needed) return false;
  for (int n = 1; n <= 2; ++n) {
    const CTeam* farm = GetTeamByIndex(franchise.GetFarmTeamIndex(n));
    if (farm && SeasonGames(p, GetLeagueByIndex(farm->league)) >= needed) return false;
  }
  return true;
}

// The rules of the contract team's league do not put him over their age limit next season.
bool IsAgeEligible(const CPlayer& p, const CContract& contract) {
  const CTeam* team = GetTeamByIndex(contract.teamId);
  const CLeagueRules* rules = team ? RulesOf(GetLeagueByIndex(team->league)) : nullptr;
  if (!rules) return true;
  const qint32 season = g_WorldState->Season + 1 == -1 ? g_WorldState->Season : g_WorldState->Season + 1;
  // Age is the coming season less the birth year, not his age today: with Season at 2024, a player
  // born in 2004 counts as 21 and fails a maximum of 20.
  return rules->maximumAge >= season - p.GetBirthYear();
}

// Changes the two contract records only; a change of team or rights is left to the caller.
void StartNextContract(CContract& current, CContract& next) {
  current.status = CContract::kEnded;
  current.statusDate = WorldDate();
  next.status = CContract::kCurrent;
  next.currentYear = 0;
}

// He joins the team of his signed next contract.
void MoveToNextContractTeam(CPlayer& p, CTeam& franchise, CTeam& newTeam) {
  // The team he plays for can differ from the franchise, so its lines and captaincy are cleared
  // while p.team still names it.
  if (CTeam* current = GetTeamByIndex(p.team)) {
    current->RemoveFromLines(p.id);
    current->RemoveFromCaptaincy(p.id);
  }
  // This call is given no team, so it comes before franchiseTeamId is overwritten below.
  p.RemoveFromFranchiseRoster();
  // Rights are held per league: within one league the new team's entry is set below, and only a
  // move between leagues leaves an old entry to release.
  if (franchise.league != newTeam.league) {
    if (const CLeague* old = GetLeagueByIndex(franchise.league)) p.SetRightsTeam(old->id, kRightsReleased);
  }
  p.team = newTeam.id;
  p.franchiseTeamId = newTeam.id;
  p.rosterMoveValue = 0;
  p.rosterMoveFlag = false;
  if (const CLeague* league = GetLeagueByIndex(newTeam.league)) p.SetRightsTeam(league->id, newTeam.id);
  newTeam.AddToFranchiseRoster(&p);
  p.AddTransactionHistoryEntry(p.id, newTeam.id, CPlayerTransaction::kSigning, franchise.id, QStringLiteral("New FA"));
}

// The ability a computer team wants for the salary it paid him, on the star scale.
double AbilityWorthSalary(qint32 salary, const CLeague& league) {
  const double l1 = league.financeValues[CLeague::kSalaryPoorSlot];
  const double l2 = league.financeValues[CLeague::kSalaryAverageSlot];
  const double l3 = league.financeValues[CLeague::kSalaryGoodSlot];
  const double l4 = league.financeValues[CLeague::kSalaryStarSlot];
  if (salary >= l4) return 9.0;
  if (salary >= (l4 + l3) * 0.5) return 8.0;
  if (salary >= (l4 + l3) * 0.25) return 7.5;
  if (salary >= l3) return 7.0;
  if (salary >= l2) return 6.0;
  if (salary >= l1) return 5.0;
  return 4.0;
}

void ReleaseAtContractEnd(CPlayer& p, const CTeam& franchise, const CTeam* team, const CContract& current) {
  const CLeague* league = GetLeagueByIndex(franchise.league);
  bool keep = false;
  // Rights that were already released are not won back here: keep stays false.
  if (league && p.GetRightsTeam(league->id) != kRightsReleased) {
    if (franchise.humanControlled) {
      const qint32 qualifying = p.GetQualifyingOffer(league);
      for (const CContract& c : qAsConst(p.contracts)) {
        if (c.teamId != franchise.id) continue;
        // An offer the player closed counts like an open one, so a human-controlled franchise
        // keeps the rights by having offered enough, whatever his answer.
        if (c.status != CContract::kOpenOffer && c.status != CContract::kClosedByPlayer) continue;
        if (c.GetAverageSalary(false) >= qualifying) keep = true;
      }
    } else if (const CLeague* teamLeague = team ? GetLeagueByIndex(team->league) : nullptr) {
      qint32 salary = current.GetAverageSalary(false);
      // The higher figure can only raise the ability asked of a goalie: 1,000,000 is judged as
      // 1,300,000.
      if (p.position == kPositionGoalie) salary = static_cast<qint32>(salary * kGoalieSalaryWeight);
      // Pay at or above the star level asks for 9.0, so his estimate must exceed 8.1; pay below
      // the poor level asks for 4.0, so it must exceed 3.6.
      keep = p.GetEstimatedAbility(team, nullptr) > kKeepRightsShare * AbilityWorthSalary(salary, *teamLeague);
    }
  }
  p.ReleaseFromTeam(false, keep);
}

// Returns whether he left junior hockey over age.
bool AdvanceContract(CPlayer& p, CTeam& franchise, const CLeague& league, const CLeagueRules* rules, quint16 games) {
  CContract* current = p.GetContract(false, false);
  CContract* next = p.GetContract(true, false);
  if (!current) {
    if (g_trace_mode) TraceLog(QStringLiteral("Set Player Next Season - Contract -> NULL"));
    return false;
  }
  // An ineligible player cannot play on under this contract, even with years left: he falls
  // through to the ending cases below.
  const bool eligible = IsAgeEligible(p, *current);
  const bool shortOfGames = rules && p.GetAge() <= kSlideAge && current->type == CContract::kEntryLevel &&
                            IsShortOfContractGames(p, games, franchise, *rules);
  const quint16 years = current->GetYearsRemaining();
  if (years > 1 && eligible) {
    // A short entry-level season is not counted: the contract keeps its year and so its remaining
    // length.
    if (!shortOfGames) ++current->currentYear;
    return false;
  }
  // The same relief in the last year: the contract neither ends nor gives way to a signed next
  // one.
  if (shortOfGames && eligible) return false;
  if (current->type == CContract::kJunior) {
    if (next) {
      StartNextContract(*current, *next);
      return false;
    }
    const bool keep = league.juniorType == kProfessionalLeague && rules && rules->keepJuniorRights;
    p.ReleaseFromTeam(false, keep);
    // Only a player put out by the age limit reports true, not one whose contract merely ran out;
    // SettleSeasonEnd() may then retire him.
    return league.juniorType >= kMajorJuniorLeague && !eligible;
  }
  const CTeam* team = GetTeamByIndex(p.team);
  const CLeague* teamLeague = team ? GetLeagueByIndex(team->league) : nullptr;
  // Without a present team in a playable league the contract is left untouched.
  if (!teamLeague || !teamLeague->isPlayable) return false;
  if (years == 1 && next) {
    CTeam* newTeam = GetTeamByIndex(next->teamId);
    StartNextContract(*current, *next);
    // A next contract with the same franchise needs no move, so roster, lines and rights stay as
    // they are.
    if (newTeam && newTeam != &franchise) MoveToNextContractTeam(p, franchise, *newTeam);
    return false;
  }
  ReleaseAtContractEnd(p, franchise, team, *current);
  return false;
}

void JoinAmateurTeam(CPlayer& p, CTeam& team, const char* text, bool alwaysJunior) {
  CLeague* league = GetLeagueByIndex(team.league);
  p.team = team.id;
  p.franchiseTeamId = team.id;
  if (league && league->isPlayable) team.AddToFranchiseRoster(&p);
  const quint16 length = league ? AmateurContractLength(team, *league, p) : 0;
  CContract* contract = p.AppendContract();
  // alwaysJunior makes a junior contract even when the length comes out as 0.
  if (length > 0 || alwaysJunior) contract->MakeJuniorContract(team.id, length);
  p.AddTransactionHistoryEntry(p.id, team.id, CPlayerTransaction::kSigning, kNoIndex, QLatin1String(text));
}

// A young entrant who belongs to nobody joins one of the amateur teams of his nation nearest his
// birthplace, the nearest likeliest.
void PlaceNewEntrant(CPlayer& p) {
  // Runs for each player without a franchise team whose signingLock is not negative; the leagues'
  // own age limits decide who counts as young.
  const CCity* birthCity = GetCityByIndex(p.birthCity);
  const int age = p.GetAge();
  QList<CTeam*> candidates;
  CTeam* fallback = nullptr;
  for (CTeam* team : g_TeamList) {
    const CLeague* league = team && team->active ? GetLeagueByIndex(team->league) : nullptr;
    if (!league) continue;
    if (league->nationIndex != p.nationality && league->nationIndex != p.secondNationality) continue;
    if (league->juniorType < kMajorJuniorLeague || league->draftIndex != -1 || league->secondDraftIndex != -1) continue;
    const CLeagueRules* rules = RulesOf(league);
    if (!rules || rules->minimumAge > age || age > rules->maximumAge) continue;
    // Overwritten by each team that passes the tests so far, so the last one in list order
    // remains. It needs no known city and skips the foreigner test.
    fallback = team;
    const CCity* city = GetCityByIndex(team->city);
    if (!city || !birthCity || league->IsPlayerForeigner(&p, team)) continue;
    // statValue serves as a sort key shared by all players' searches, valid only until the next
    // entrant is placed.
    team->statValue = GetDistanceKm(birthCity->latitude, birthCity->longitude, city->latitude, city->longitude);
    candidates.append(team);
  }
  if (!candidates.isEmpty()) {
    std::stable_sort(candidates.begin(), candidates.end(), SortTeamsByStatValueAsc);
    const int n = candidates.size();
    // With six or more teams the odds from nearest to sixth are 40, 20, 15, 8, 10 and 7 in 100.
    // With fewer, a high draw falls to the farthest one there is: among three teams, 0.95 picks
    // the third.
    const double u = RandUnit();
    int index = 0;
    if (u > 0.93 && n > 5)
      index = 5;
    else if (u > 0.83 && n > 4)
      index = 4;
    else if (u > 0.75 && n > 3)
      index = 3;
    else if (u > 0.6 && n > 2)
      index = 2;
    else if (u > 0.4 && n > 1)
      index = 1;
    JoinAmateurTeam(p, *candidates.at(index), "New Free Agent 1", false);
  } else if (p.franchiseTeamId == kNoIndex && fallback) {
    // Reached only when no team could be measured or all count him as a foreigner.
    JoinAmateurTeam(p, *fallback, "New Free Agent 2", true);
  }
}

bool HoldsAnyRights(const CPlayer& p) {
  for (const CPlayer::RightsEntry& entry : qAsConst(p.rights)) {
    if (entry.second != kNoIndex) return true;
  }
  return false;
}

// Professionalism works both ways: at 10, ambition drops on draws 11 to 15 of 15, a third of the
// time, and greed on 1 to 10 of 50, a fifth. Neither is lowered once at 2.
void DriftPersonality(CPlayer& p) {
  if (p.GetAge() < kDriftAge) return;
  if (p.ambition > kTraitFloor) {
    const int r = static_cast<int>(1.0 + 15.0 * RandUnit());
    if (r > p.professionalism) --p.ambition;
  }
  if (p.greed > kTraitFloor) {
    const int r = static_cast<int>(1.0 + 50.0 * RandUnit());
    if (r <= p.professionalism) --p.greed;
  }
}

// The computer teams' open offers to him are withdrawn.
void WithdrawComputerOffers(CPlayer& p) {
  for (CContract& c : p.contracts) {
    if (c.status != CContract::kOpenOffer) continue;
    CTeam* team = GetTeamByIndex(c.teamId);
    if (!team || !team->IsAreaHandledByAi(kTransactionsArea)) continue;
    c.status = CContract::kClosedOffer;
    // The team's running total of open offers gives back the first-year major salary, in step with
    // the closed status.
    team->openOfferSalaries -= c.GetSalary(0, CContract::kMajor);
  }
}

// `retiredBefore`: he had retired before the season turn reached him; his record now leaves the
// active list for the retired players' list.
void SettleSeasonEnd(CPlayer& p, bool leftJuniorOverAge, bool retiredBefore) {
  p.CalcOverallRating(false);
  p.CalcAbility(false, false);
  // qDeleteAll() frees the lines but leaves the pointers in the list, hence the clear(); the two
  // current-line pointers are reset so that none refers to a freed line.
  qDeleteAll(p.skaterGameLines);
  p.skaterGameLines.clear();
  qDeleteAll(p.goalieGameLines);
  p.goalieGameLines.clear();
  p.currentSkaterGameLine = nullptr;
  p.currentGoalieGameLine = nullptr;
  if (!p.removed && !p.retired) {
    if (leftJuniorOverAge && !HoldsAnyRights(p)) p.Retire();
    // Tested again because the line above may just have retired him.
    if (!p.removed && !p.retired && p.careerEndingInjury) p.Retire();
  }
  // The record is still used after this call.
  if (retiredBefore) p.MoveToRetiredList(nullptr, false);
  p.ClearOpenOffers();
  if (!p.removed && !p.retired) {
    p.ExpireDraftRights(false);
    DriftPersonality(p);
  }
  if (!p.retired) WithdrawComputerOffers(p);
}

}  // namespace

// PlaceNewEntrant() reaches this through JoinAmateurTeam(). European junior leagues give a fixed
// four years; elsewhere the team's own maximum for the player applies.
quint16 AmateurContractLength(const CTeam& team, const CLeague& league, const CPlayer& p) {
  if (league.juniorType == kEuropeanJuniorLeague) return kEuropeanJuniorContractYears;
  return team.GetMaxContractLength(&p, false, false);
}

void SetPlayersNextSeason() {
  if (!g_WorldState) return;
  const bool historical = g_WorldState->GameMode == kHistoricalWorld;
  for (int i = 0; i < g_PlayerList.size(); ++i) {
    CPlayer* player = g_PlayerList.at(i);
    if (!player) continue;
    CPlayer& p = *player;
    // Read before the turn can retire him: a player who retires in SettleSeasonEnd() is not moved
    // to the retired list by this pass.
    const bool retiredBefore = p.retired && !p.removed;
    p.ReduceScoutingError();
    p.RollDevelopmentNoise();

    bool leftJuniorOverAge = false;
    if (CTeam* franchise = GetTeamByIndex(p.franchiseTeamId)) {
      CLeague* league = GetLeagueByIndex(franchise->league);
      if (league && league->isPlayable) {
        const CLeagueRules* rules = RulesOf(league);
        // Counted once, for both the aging growth and the contract-year test.
        const quint16 games = SeasonGames(p, league);
        if (!historical && rules) GrowAging(p, games, *rules);
        leftJuniorOverAge = AdvanceContract(p, *franchise, *league, rules, games);
        p.UpdateRightsLeague(league);
      }
    } else if (p.signingLock >= 0) {
      PlaceNewEntrant(p);
    }
    SettleSeasonEnd(p, leftJuniorOverAge, retiredBefore);
  }
  // A career's contracts are final once he is in the retired list, and at the turn nothing holds
  // them: the room his list kept for more goes back.
  for (CPlayer* retired : qAsConst(g_RetiredPlayerList))
    if (retired) retired->contracts.squeeze();
}
