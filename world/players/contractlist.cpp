/*
 * Reads and edits the list of contracts a player carries, from salary and cap figures to removing
 * contracts and closing offers. The contracts lie by value in one list, and their status tells
 * current, next, ended and offered ones apart. The money figures start from the contract
 * GetContract picks and are 0 without one. Removing an entry shifts those behind it, so both
 * removals call ForgetContractPlaces afterwards. The type of a next contract is worked out from
 * league rules, draft records and season lines.
 */
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// A status date on or before this day counts as not set.
const QDate kNoStatusDate(1900, 1, 1);

const CLeague* LeagueOf(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }

// The league of the season line lies in a nation of North America.
bool IsNorthAmericanLeague(int leagueIndex) {
  // An unknown league, nation or continent breaks the chain and counts as not North American.
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  const CNation* nation = league ? GetNationByIndex(league->nationIndex) : nullptr;
  const CContinent* continent = nation ? GetContinentByIndex(nation->continentIndex) : nullptr;
  return continent && continent->name == GeographyNames::NorthAmerica();
}

// Whether he played in North America before the draft year, and whether he has any line from
// before it.
template <class Line>
void ScanPreDraftLines(const QList<Line*>& lines, int draftYear, bool& anyLine, bool& northAmerica) {
  for (const Line* line : lines) {
    // Lines from the draft year itself are left out. The flags are only ever raised, so skater and
    // goalie lines can be scanned one after the other into the same pair.
    if (!line || line->season >= draftYear) continue;
    anyLine = true;
    if (IsNorthAmericanLeague(line->league)) northAmerica = true;
  }
}

template <class Line>
bool HasLineWithLeagueTeam(const QList<Line*>& lines, int league) {
  for (const Line* line : lines) {
    const CTeam* team = line ? GetTeamByIndex(line->team) : nullptr;
    if (team && team->league == league) return true;
  }
  return false;
}

// Keeps loops over the salary years inside the fixed table even if yearSlots holds a larger
// number.
int SlotCount(const CContract& contract) { return std::min<int>(contract.yearSlots, CContract::kYearSlots); }
}  // namespace

// Finds the entry by address, so the pointer must come from this very list; a copy with equal
// content removes nothing. Pointers into the list must not be used after the call.
void CPlayer::RemoveContract(const CContract* contract) {
  for (int i = 0; i < contracts.size(); ++i) {
    if (&contracts.at(i) == contract) {
      contracts.remove(i);
      ForgetContractPlaces();
      return;
    }
  }
}

void CPlayer::CopyContract() {
  const auto current = std::find_if(contracts.begin(), contracts.end(),
                                    [](const CContract& c) { return c.status == CContract::kCurrent; });
  if (current == contracts.end()) {
    if (g_trace_mode) TraceLog(QStringLiteral("CopyContract -> No contract found"));
    return;
  }
  // The copy is taken before the status changes, so the new entry stays current while the old one
  // becomes ended. The append comes last because it may move the list and leave `current`
  // dangling.
  CContract copy = *current;
  current->status = CContract::kEnded;
  current->preferredOffer = false;
  // The size before the append is the place the copy will get.
  copy.index = contracts.size();
  contracts.append(copy);
}

quint16 CPlayer::GetContractLength(bool current) const {
  const CContract* contract = GetContract(!current, false);
  return contract ? contract->GetYearsRemaining() : 0;
}

qint32 CPlayer::GetCapHit(quint16 mode) const {
  const CContract* contract = GetContract(false, false);
  if (!contract) return 0;
  // Mode 2 counts the franchise share only while he plays for his franchise team; 0 leaves it out
  // and any other mode includes it.
  const bool withFranchise = mode == 2 ? team == franchiseTeamId : mode != 0;
  return static_cast<qint32>(contract->GetCapHit(this, withFranchise, false));
}

qint32 CPlayer::GetMinorsCapRelief(bool reliefSign, bool plainCapHit) const {
  const CContract* contract = GetContract(false, false);
  // The plain figure needs no league rules, so it is answered before the franchise is looked up.
  if (plainCapHit) return contract ? static_cast<qint32>(contract->GetCapHit(this, false, false)) : 0;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeagueRules* rules = RulesOf(LeagueOf(franchise));
  if (!contract || !rules) return 0;
  const qint64 threshold = static_cast<qint64>(rules->minimumSalary) + rules->minorsCapAllowance;

  qint64 capHit = 0;
  qint64 relief = 0;
  // A fixed cap hit takes the place of the yearly average. With a minimum salary of 700000 and an
  // allowance of 300000 the threshold is 1000000; a fixed hit of 2500000 has 1500000 relief, so
  // the result is 1000000 with reliefSign and -1000000 without.
  if (contract->fixedCapHit > 0) {
    capHit = contract->fixedCapHit;
    if (threshold > 0 && rules->minorsCapAllowance > 0 && capHit > threshold) relief = capHit - threshold;
  } else {
    qint64 total = 0;
    for (int y = 0; y < SlotCount(*contract); ++y)
      if (contract->GetSalary(y, CContract::kMajor) >= 0) total += contract->GetSalary(y, CContract::kMajor);
    const int years = contract->GetYearsRemaining();
    if (years == 0) {
      // Equal values cancel out to a result of 0 and avoid dividing by zero years.
      capHit = relief = 1;
    } else {
      capHit = static_cast<qint64>(static_cast<double>(total / years) + 0.5);
      relief = static_cast<qint64>(static_cast<double>((total - threshold) / years) + 0.5);
    }
  }
  const qint64 result = reliefSign ? capHit - relief : relief - capHit;
  return static_cast<qint32>(
      std::clamp<qint64>(result, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint32 CPlayer::GetCapHitOverValue() const {
  const CContract* contract = GetContract(false, false);
  const qint32 capHit = contract ? static_cast<qint32>(contract->GetCapHit(this, true, false)) : 0;
  // Positive when he costs more against the cap than his value, negative when he is a bargain.
  // Without a cap hit the answer is 0, not a negative value.
  return capHit > 0 ? capHit - GetPlayerCompensationValue(this) : 0;
}

qint32 CPlayer::GetCurrentSalary(int /*unused*/, bool keepMajor) const {
  const CContract* current = GetContract(false, false);
  if (!current) return 0;
  const int year = current->currentYear;
  // An expired contract can have its year past the last slot, which must not be read.
  if (year >= SlotCount(*current)) return 0;
  const qint32 major = current->GetSalary(year, CContract::kMajor);
  const qint32 minor = current->GetSalary(year, CContract::kMinor);
  // The minor salary applies only away from the franchise team, on a two-way contract with a minor
  // amount set; keepMajor overrules it.
  if (team != franchiseTeamId && current->IsTwoWay() && !keepMajor && minor > 0) return minor;
  return std::max(major, 0);  // a negative figure marks a year the contract does not have
}

qint32 CPlayer::GetRemainingContractValue() const {
  const CContract* current = GetContract(false, false);
  if (!current) return 0;
  qint64 sum = 0;
  // The running year counts in full, and years marked negative are skipped.
  for (int y = current->currentYear; y < SlotCount(*current); ++y)
    if (current->GetSalary(y, CContract::kMajor) >= 0) sum += current->GetSalary(y, CContract::kMajor);
  return static_cast<qint32>(std::min<qint64>(sum, std::numeric_limits<qint32>::max()));
}

quint16 CPlayer::GetContractNextTyp(int leagueIndex) const {
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetContractNextTyp - League -> NULL "));
    return CContract::kStandard;
  }
  const bool amateurLeague = league->juniorType > -1;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  // A player whose franchise already plays in this league gets no entry-level contract, whatever
  // his age.
  if (franchise && franchise->league == league->id) return amateurLeague ? CContract::kJunior : CContract::kStandard;

  const CLeagueRules* rules = RulesOf(league);
  const bool candidate = rules && rules->entryLevelContracts && rules->extraValue4 == 0 && IsEntryLevelAge(league);
  if (amateurLeague) return CContract::kJunior;
  if (!candidate) return CContract::kStandard;
  // Any earlier line with a team of this league ends the entry-level right, even when age and
  // rules would allow it.
  const bool playedThere = position == kPositionGoalie ? HasLineWithLeagueTeam(goalieSeasonLines, league->id)
                                                       : HasLineWithLeagueTeam(skaterSeasonLines, league->id);
  return playedThere ? CContract::kStandard : CContract::kEntryLevel;
}

// Under 25 he qualifies, from 28 on he does not. From 25 to 27 it depends on his past: he needs a
// line from before his draft year and none of those in North America. Without a draft record for
// this league he counts as coming from outside.
bool CPlayer::IsEntryLevelAge(const CLeague* league) const {
  if (!league) return true;
  bool outside = true;
  const int rows = GetDraftRecordCount();
  for (int row = 0; row < rows; ++row) {
    if (GetDraftRecordValue(row, kDraftRecordDraft) != league->draftIndex) continue;
    const int draftYear = GetDraftRecordValue(row, kDraftRecordYear);
    if (draftYear != 0) {
      bool anyLine = false;
      bool northAmerica = false;
      ScanPreDraftLines(skaterSeasonLines, draftYear, anyLine, northAmerica);
      ScanPreDraftLines(goalieSeasonLines, draftYear, anyLine, northAmerica);
      if (northAmerica || !anyLine) outside = false;
    }
    // Only the first record of this league's draft decides, even if its year is 0.
    break;
  }
  const int age = (g_WorldState ? g_WorldState->Season : 0) - birthDate.year();
  if (age < 25) return true;
  return age <= 27 ? outside : false;
}

void CPlayer::CloseContractOffers() {
  for (CContract& contract : contracts) {
    if (contract.status != CContract::kOpenOffer) continue;
    CTeam* offering = GetTeamByIndex(contract.teamId);
    // An offer of an unknown team stays open.
    if (!offering) continue;
    contract.status = CContract::kClosedOffer;
    // The team's total held this amount while the offer was open. Since only open offers get here,
    // a second call takes nothing off twice.
    offering->openOfferSalaries -= std::max(contract.GetSalary(0, CContract::kMajor), 0);  // -1: no such year
  }
}

void CPlayer::ClearOfferSheetMarks() {
  for (CContract& contract : contracts) contract.preferredOffer = false;
}

// The pointer leads into the list and holds only until the list changes. On equal dates the
// earlier entry wins.
const CContract* CPlayer::GetLastEndedContract() const {
  const CContract* last = nullptr;
  for (const CContract& contract : contracts) {
    if (contract.status != CContract::kEnded || !(contract.statusDate > kNoStatusDate)) continue;
    if (!last || contract.statusDate > last->statusDate) last = &contract;
  }
  return last;
}

const CContract* CPlayer::GetEndedTryoutContract() const {
  for (const CContract& contract : contracts)
    if (contract.type == CContract::kTryoutReleased) return &contract;
  return nullptr;
}

void CPlayer::RemoveNextContract() {
  for (int i = 0; i < contracts.size(); ++i) {
    if (contracts.at(i).status == CContract::kNext) {
      contracts.remove(i);
      ForgetContractPlaces();
      return;
    }
  }
}
