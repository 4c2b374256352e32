// The rule checks and figures of a club organisation: salary cap and payroll, contract room,
// signing, roster and transfer eligibility, contract length, farm links, staff lookups, the
// computer's management areas, the team's strength figure and its automatic scouting report.

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/gm/rosterjoin.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/cappayroll.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The summer window, 23 June to 31 August, in which a player may move under a league agreement.
// The answer for the last day asked is kept per thread (a day's signings ask it millions of times).
bool InSigningWindow(const QDate& today) {
  thread_local qint64 lastDay = std::numeric_limits<qint64>::min();
  thread_local bool lastIn = false;
  const qint64 jd = today.isValid() ? today.toJulianDay() : std::numeric_limits<qint64>::min();
  // An invalid date maps to the same minimum that lastDay starts with, so it answers false from
  // the start. After a valid day it misses the cache and is worked out again as false, since its
  // month is 0.
  if (jd == lastDay) return lastIn;
  const int month = today.month();
  lastDay = jd;
  lastIn = (month == 6 && today.day() >= 23) || month == 7 || month == 8;
  return lastIn;
}
constexpr int kNoContractLimit = 99;
constexpr int kNoAgeLimit = 99;
constexpr int kLongestContract = 10;
constexpr int kEntryLevelYears = 4;
constexpr int kOwnPlayersLengthEntry = CLeagueRules::kMaxContractLengthEntry;  // default 8
constexpr int kOtherPlayersLengthEntry = 12;                                   // default 7
// The rights value and the agreement values are separate scales: -2 means given-up rights when it
// comes from GetRightsTeam, but a move in the summer window when it comes from GetAgreement.
constexpr int kRightsGivenUp = -2;
constexpr int kAgreementBlocked = -3;
constexpr int kAgreementFree = -1;
constexpr int kAgreementInWindow = -2;
constexpr int kTopPlayersCounted = 15;

bool Counts(const CPlayer* player) { return player && !player->retired && !player->removed; }

// How many players of the maximum age a team may keep; 0 no quota.
int OverageQuota(const CLeagueRules& rules) { return rules.overAgeLimit; }

// The oldest age of the entry-level length table: the age limit of entry-level contracts.
int EntryLevelAgeLimit(const CLeagueRules& rules) {
  // Ages sit at the even positions of the table. An empty table leaves -1, which no real age is at
  // or below, so no player then counts as entry-level.
  int limit = -1;
  for (int row = 0; row * 2 < rules.entryLevelLengths.size(); ++row)
    limit = std::max<int>(limit, rules.entryLevelLengths.at(row * 2));
  return limit;
}

// The cap allowance in percent for the computer's own decisions: less the nearer the first game.
double TaperedAllowance(const CLeague& league) {
  // The limits are inclusive: 7 days before the first game give 2.5, 8 days give 5.0 and 22 days
  // give 10.0. Once the first game has passed the count is negative and the answer stays 2.5.
  const qint64 days = WorldDate().daysTo(league.GetFirstRegularSeasonGameDate());
  if (days <= 7) return 2.5;
  if (days <= 14) return 5.0;
  if (days <= 21) return 7.5;
  return 10.0;
}

qint32 AgreementEntry(const CLeague* league, int otherLeagueId) {
  // A missing league reads as 0, which is none of the agreement constants and not positive, so it
  // opens no way to sign a player.
  return league ? league->GetAgreement(otherLeagueId) : 0;
}

const CContinent* ContinentOfNation(int nationIndex) {
  const CNation* nation = GetNationByIndex(nationIndex);
  return nation ? GetContinentByIndex(nation->continentIndex) : nullptr;
}

// The earliest season he played for team field 0 (9999 when never).
int EarliestSeasonWithTeamZero(const CPlayer& player) {
  // 9999 lies above any season in play, so a caller testing "year before the earliest season" gets
  // true for a player with no such line.
  int earliest = 9999;
  if (player.position == kPositionGoalie) {
    for (const CGoalieStatLine* line : player.goalieSeasonLines)
      if (line && line->team == 0) earliest = std::min<int>(earliest, line->season);
  } else {
    for (const CSkaterStatLine* line : player.skaterSeasonLines)
      if (line && line->team == 0) earliest = std::min<int>(earliest, line->season);
  }
  return earliest;
}
}  // namespace

qint32 CTeam::GetSalaryCap(bool taper, bool cushion) const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  // Zero stands for no cap, not for a cap of nothing, so callers must test for it before comparing
  // payrolls.
  if (!rules || rules->salaryCap <= 0) return 0;
  // During the regular season the figure stored on the team is returned as it is, and neither
  // taper nor cushion has an effect.
  if (own->seasonPhase == kPhaseRegularSeason) return seasonSalaryCap;
  const qint32 cap = rules->salaryCap;
  if (!cushion) return cap;
  double allowance = 10.0;
  // Only a computer-run team tapers, and only from July to December. In every other case the
  // cushion is the flat 10 percent.
  if (taper && !humanControlled && WorldDate().month() >= 7) allowance = TaperedAllowance(*own);
  // One percent is taken in whole units first, then multiplied: a cap of 80,000,000 with an
  // allowance of 10 gives 80,000,000 + 800,000 * 10 = 88,000,000.
  return ToMoney(static_cast<double>(cap) + static_cast<double>(cap / 100) * allowance);
}

qint32 CTeam::GetPayroll(bool capHits, bool capMode) const {
  // The flags select three different figures: this one is the remaining cost plus expenses already
  // booked, capHits false gives the sum of current salaries, and both flags true give the cap
  // payroll.
  if (capHits && !capMode) return ToMoney(static_cast<double>(GetRemainingPayrollCost(true)) + playerExpenses);
  if (!capHits) {
    qint64 sum = 0;
    // Salaries follow the team a player plays for, so a player under this franchise who plays
    // elsewhere is not in this sum, though the cap walk below does take him in.
    for (const CPlayer* player : RosterCandidates(id))
      if (Counts(player) && player->team == id && !player->GetTryoutContract())
        sum += player->GetCurrentSalary(0, false);
    return ToMoney(static_cast<double>(sum));
  }
  double roster = 0.0;
  double injured = 0.0;
  // The walk calls nothing that looks candidates up: one list serves every call.
  thread_local QVector<CPlayer*> candidates;
  // The shared buffer is refilled here for this team. A call added inside the loop that reaches
  // this branch again on the same thread would overwrite the list while it is being walked.
  CollectRosterCandidates(id, candidates);
  for (const CPlayer* player : qAsConst(candidates)) {
    // A player enters if this team holds him as franchise or if he plays here. GetCapHit is told
    // which of the two applies, as the charge is asked from that side.
    const bool own = player->franchiseTeamId == id;
    if (!own && player->team != id) continue;
    if (!Counts(player)) continue;
    const CContract* current = CapPayrollContract(*player);
    if (!current) continue;
    const double hit = current->GetCapHit(player, own, false);
    // Active and loaned players count in full, injured reserve is kept apart for the floor rule in
    // CapPayrollOf, and any other status adds nothing.
    if (player->rosterStatus == kRosterActive || player->rosterStatus == kRosterLoaned)
      roster += hit;
    else if (player->rosterStatus == kRosterInjuryReserve)
      injured += hit;
  }
  return CapPayrollOf(roster, injured);
}

qint32 CTeam::CapPayrollOf(double roster, double injured) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  const double floor = rules ? rules->salaryFloor : 0.0;
  const double charged = compensationSchedule.isEmpty() ? 0.0 : compensationSchedule.first();
  // The compensation charge helps to reach the floor but is not part of the result;
  // WantsToMatchOfferSheet subtracts it separately. With a floor of 50, charge 2 and roster 49
  // give 49.
  if (charged + roster >= floor) return ToMoney(roster);
  // Injured salaries only fill the gap up to the floor. With a floor of 50, no charge and a roster
  // of 45, injured hits of 3 give 48, while 10 give 50 and not 55.
  return ToMoney(std::min(roster + injured, floor));
}

qint32 CTeam::GetPayrollRoom(bool byPlayer) const {
  const qint64 charged = compensationSchedule.isEmpty() ? 0 : compensationSchedule.first();
  // The first cast makes the whole sum 64-bit, so large budgets and fees cannot overflow before
  // ToMoney turns the result into the return type. The room can be negative when more is committed
  // than budgeted.
  const qint64 room = static_cast<qint64>(payrollBudget) + transferFeesReceived - charged - transferFeesPaid -
                      openOfferSalaries - playerExpenses - GetRemainingPayrollCost(byPlayer);
  return ToMoney(static_cast<double>(room));
}

quint16 CTeam::CountContractsForMaximum(bool countAll) const {
  quint16 count = 0;
  for (const CPlayer* player : RosterCandidates(id)) {
    if (!Counts(player) || player->franchiseTeamId != id || player->GetTryoutContract()) continue;
    // Without countAll, a player who plays elsewhere counts only if that team has this one as a
    // parent. Players at unrelated teams are left out, and so are those whose team index finds no
    // team.
    if (!countAll && player->team != id) {
      const CTeam* playsFor = GetTeamByIndex(player->team);
      if (!playsFor || !playsFor->IsParentTeam(id)) {
        if (g_trace_mode) TraceLog(player->GetFullName());
        continue;
      }
    }
    ++count;
  }
  return count;
}

quint16 CTeam::GetFreeContractSlots(bool countAll) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  const int maximum = rules ? rules->contractMaximum : 0;
  // The value 99 does double duty as the "no limit" rule and the answer for it, so a caller must
  // not read it as 99 real free places.
  if (maximum <= 0 || maximum >= kNoContractLimit) return kNoContractLimit;
  // The subtraction is done in int and held at 0 before narrowing. A maximum of 50 with 52
  // contracts gives 0, where a direct cast of -2 to quint16 would give 65534.
  return static_cast<quint16>(std::max(0, maximum - CountContractsForMaximum(countAll)));
}

bool CTeam::HasContractRoom(int n, bool countAll) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  const int maximum = rules ? rules->contractMaximum : 0;
  if (maximum == 0 || maximum == kNoContractLimit) return true;
  int count = 0;
  for (const CPlayer* player : RosterCandidates(id)) {
    if (!Counts(player) || player->franchiseTeamId != id || player->GetTryoutContract()) continue;
    if (!countAll && player->team != id) {
      const CTeam* playsFor = GetTeamByIndex(player->team);
      if (!playsFor || !playsFor->IsParentTeam(id)) continue;
    }
    ++count;
  }
  // A team with no counted contract has room whatever n is. Otherwise n must fit: with a maximum
  // of 50 and 47 counted, 3 more are allowed and 4 are not.
  if (count == 0) return true;
  return maximum - count >= n;
}

quint16 CTeam::GetContractCount() const {
  quint16 count = 0;
  for (const CPlayer* player : RosterCandidates(id))
    if (Counts(player) && player->franchiseTeamId == id && !player->GetTryoutContract()) ++count;
  return count;
}

void CTeam::GetContractedPlayers(QList<CPlayer*>& out) const {
  // Players are appended and out is not cleared, so a caller can collect several teams in one list
  // but must pass an empty one to get this team alone.
  for (CPlayer* player : RosterCandidates(id))
    if (Counts(player) && player->franchiseTeamId == id && !player->GetTryoutContract()) out.append(player);
}

// The check has two stages. First it looks for one way the player may come: farm junior, free to
// sign, pre-agreement, league agreement or offer sheet. Then region, league, college and
// historical rules may still refuse him, so a found way is not yet a yes.
bool CTeam::IsPlayerAvailableToSign(const CPlayer* player, bool allowOfferSheets) const {
  if (!player) return false;
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  const QDate today = WorldDate();
  // A computer-run team without offerSheetFlag loses this way in even when the caller allows it,
  // so the caller's argument is only an upper bound.
  if (!humanControlled && !offerSheetFlag) allowOfferSheets = false;

  const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const bool farm = franchise && franchise->IsParentTeam(id);
  const bool europeanJuniorFranchise = franchiseLeague && franchiseLeague->juniorType == kEuropeanJuniorLeague;

  if (g_WorldState && g_WorldState->MultipleManagers && own) {
    const CDraft* initial = GetDraftByIndex(own->initialDraftIndex);
    // With several managers, no player can be signed until the league's initial draft is
    // concluded. A league without such a draft is not held back.
    if (initial && !initial->isConcluded) return false;
  }

  bool result = false;
  if (farm && europeanJuniorFranchise) {
    result = true;
  } else if (player->CanBeSignedByTeam(id, league)) {
    for (const CPlayer::RightsEntry& entry : player->rights) {
      const CLeague* holder = GetLeagueByIndex(entry.first);
      // A rights-holding league blocks the signing only if its prestige is at least equal to this
      // league's and its agreement with this league is -3. One such holder is enough, whatever the
      // other entries say.
      if (holder && own && holder->prestige >= own->prestige && AgreementEntry(holder, own->id) == kAgreementBlocked)
        return false;
    }
    result = true;
    if (europeanJuniorFranchise) {
      // This status test stands in both this branch and the next, because a junior can get in by
      // either. Only the farm branch above goes without it.
      if (!(player->amateurStatus == kAmateurEuropeanJunior)) return false;
      if (own && own->seasonPhase == kPhaseOffseason && !player->AcceptsTeamLevel(this)) return false;
    }
  } else {
    bool rightsBlock = false;
    if (franchise && franchiseLeague && franchise != this) {
      if (rules && rules->leagueRights) {
        const qint32 holder = player->GetRightsTeam(league);
        // Where league rights apply, only given-up rights or rights held by this very team leave
        // the way open. Any other holder value closes the agreement ways below, but not the offer
        // sheet.
        rightsBlock = holder != kRightsGivenUp && holder != id;
      }
      if (!rightsBlock) {
        const qint32 agreement = AgreementEntry(own, franchiseLeague->id);
        // A pre-agreement comes first and needs no agreement between leagues. Without one, a
        // player whose franchise is in this same league finds no way here and depends on the offer
        // sheet.
        if (HasPreAgreement(player)) {
          result = true;
        } else if (franchiseLeague != own) {
          // His contracts are read only when both leagues are off: the others need neither.
          const bool bothOff =
              own && own->seasonPhase == kPhaseOffseason && franchiseLeague->seasonPhase == kPhaseOffseason;
          // This is a lambda so that the contract and its team are looked up only if the cheaper
          // tests before it in the condition hold.
          const auto contractHere = [&] {
            const CContract* current = player->GetContract(false, false);
            const CTeam* contractTeam = current ? GetTeamByIndex(current->teamId) : nullptr;
            return contractTeam && contractTeam->league == league;
          };
          // The off-season way asks for a contract with a team of this league. Failing that, the
          // agreement decides: -1 opens at any date, while -2 or a positive value opens only from
          // 23 June to 31 August. So -2 passes on 10 July and fails on 1 September; 0 and -3 never
          // pass here.
          if (bothOff && !player->GetContract(true, false) && contractHere())
            result = true;
          else if (agreement == kAgreementFree)
            result = true;
          else if ((agreement > 0 || agreement == kAgreementInWindow) && InSigningWindow(today))
            result = true;
        }
      }
    }
    // The offer sheet is tried last and also serves players stopped by the rights test, provided
    // the league has restricted free agents and another team holds the player's rights.
    if (!result && allowOfferSheets && rules && rules->restrictedFreeAgents && player->IsRightsHeldByOtherTeam(this))
      result = true;
    if (europeanJuniorFranchise && !(player->amateurStatus == kAmateurEuropeanJunior)) return false;
    if (!result) return false;
  }

  const quint16 startMode = WorldGameMode();
  const CNation* nation = GetNation();
  const CContinent* first = ContinentOfNation(player->nationality);
  if (nation && GetNationByIndex(player->nationality)) {
    const CContinent* home = GetContinentByIndex(nation->continentIndex);
    const bool secondExists = GetNationByIndex(player->secondNationality) != nullptr;
    // Either nationality can bring a player close: he is far away only if neither lies on the
    // team's continent. A second nationality that names no nation does not help him.
    const bool farAway = home != first && (!secondExists || home != ContinentOfNation(player->secondNationality));
    if (farAway && startMode != kFictionalWorld && !player->IsWillingToPlayInTeamRegion(this)) return false;
  }
  if (own && own->juniorType != kProfessionalLeague && !player->CanPlayInLeague(own)) return false;
  if (player->WantsToStayInCollege(own) && startMode == kModernWorld) return false;

  const int year = startMode == kHistoricalWorld ? today.year() : 0;
  if (startMode == kHistoricalWorld && year >= 1956 && year <= 1990) {
    const CNation* first = GetNationByIndex(player->nationality);
    const QString firstName = first ? first->GetName() : QString();
    if (firstName != QLatin1String("The United States") && firstName != QLatin1String("Canada")) {
      const CRegion* ironCurtain = GetRegionByName(QStringLiteral("Iron Curtain"));
      const CCity* birthCity = GetCityByIndex(player->birthCity);
      // A player born inside the region is kept out until the season of his first line for team 0.
      // If that is 1989, he is refused in 1988 and passes in 1989; without such a line the 9999
      // keeps him out through 1990.
      if (ironCurtain && birthCity && ironCurtain->ContainsCity(birthCity) &&
          year < EarliestSeasonWithTeamZero(*player))
        return false;
    }
  }
  return result;
}

bool CTeam::CanPlayerJoinRoster(const CPlayer* player) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own || !Counts(player) || !KiCheckPlayerMinMaxAge(player->id, false, false)) return false;
  const CLeagueRules* rules = RulesOf(own);
  // The foreigner limit is looked at only for a foreigner, so a full quota does not stop a home
  // player. With a limit of 4, a count of 3 lets one more in and a count of 4 does not.
  if (rules && own->IsPlayerForeigner(player, this) && rules->maxForeignPlayers < kNoContractLimit)
    return foreignerCount < rules->maxForeignPlayers;
  return true;
}

namespace {
constexpr qint64 kFirstJulianDayOfYearOne = 1721426;  // 1 January of the year 1
}  // namespace

// The constructor works out everything that depends on the team alone, so that testing many
// players stays cheap. Season, rules and foreigner count are taken as they are now: after a
// signing or a new season a new object is needed.
RosterJoinCheck::RosterJoinCheck(const CTeam& team) : team_(team) {
  const CLeague* own = GetLeagueByIndex(team.league);
  league_ = own != nullptr;
  if (!own) return;
  const CLeagueRules* rules = RulesOf(own);
  if (!rules) return;
  // As KiCheckPlayerMinMaxAge(id, false, false): no over-age place is counted.
  ages_ = true;
  season_ = g_WorldState ? g_WorldState->Season : WorldDate().year();
  minimumAge_ = rules->minimumAge;
  maximumAge_ = rules->maximumAge;
  if (rules->overAgeLimit > 0) --maximumAge_;
  // minimumAge_ <= season_ - year <= maximumAge_: born from 1 January of season_ - maximumAge_ to
  // before 1 January of season_ - minimumAge_ + 1.
  const qint64 firstYear = static_cast<qint64>(season_) - maximumAge_;
  // For season 2024 and ages 16 to 20 this gives 1 January 2004 up to, but not including, 1
  // January 2009: 2024 - 2004 = 20 and 2024 - 2008 = 16 both still pass.
  const qint64 afterYear = static_cast<qint64>(season_) - minimumAge_ + 1;
  constexpr qint64 kLastYear = 1000000;
  // Only years from 1 to 1,000,000 are turned into day numbers, which keeps the casts to int and
  // the dates valid. Outside that range the call operator compares ages in years instead.
  if (firstYear >= 1 && afterYear >= 1 && firstYear <= kLastYear && afterYear <= kLastYear) {
    byDay_ = true;
    bornFrom_ = QDate(static_cast<int>(firstYear), 1, 1).toJulianDay();
    bornBefore_ = QDate(static_cast<int>(afterYear), 1, 1).toJulianDay();
  }
  foreignersFull_ = rules->maxForeignPlayers < kNoContractLimit && !(team.foreignerCount < rules->maxForeignPlayers);
  // As CLeague::IsPlayerForeigner.
  foreignersNamed_ = rules->GetMaxForeignPlayers(&team) < CLeagueRules::kNoForeignerLimit;
  byRegion_ = own->foreignersByRegion;
  // The team's own region goes before the league's, which serves only when the team has none set.
  if (byRegion_)
    region_ = GetRegionById(team.regionId != kNoIndex ? team.regionId : own->regionId);
  else
    nation_ = team.GetNation();
}

bool RosterJoinCheck::Foreigner(const CPlayer& player) const {
  if (!foreignersNamed_) return false;
  // One matching nationality is enough to be at home. If the region or nation to compare with is
  // missing, nobody counts as a foreigner.
  if (byRegion_)
    return region_ && !region_->ContainsNation(player.nationality) &&
           !region_->ContainsNation(player.secondNationality);
  if (!nation_) return false;
  const auto isOwn = [this](quint16 nationIndex) {
    const CNation* nation = GetNationByIndex(nationIndex);
    return nation && nation->id == nation_->id;
  };
  return !isOwn(player.nationality) && !isOwn(player.secondNationality);
}

bool RosterJoinCheck::operator()(const CPlayer* player) const {
  if (!league_ || !Counts(player)) return false;
  if (ages_) {
    // The age check reads the player his id names.
    if (const CPlayer* named = GetPlayerByIndex(player->id)) {
      const qint64 born = named->birthDate.toJulianDay();
      // A day before year 1 goes to the year comparison, and so does a missing birth date, whose
      // day number is far below zero. The day bounds were worked out only for years from 1 on.
      if (byDay_ && born >= kFirstJulianDayOfYearOne) {
        if (!(bornFrom_ <= born && born < bornBefore_)) return false;
      } else {
        const int age = season_ - named->GetBirthYear();
        if (!(minimumAge_ <= age && age <= maximumAge_)) return false;
      }
    }
  }
  // The nationality lookups run only when the foreign places are full, since before that a
  // foreigner is accepted like anyone else.
  return !(foreignersFull_ && Foreigner(*player));
}

bool CTeam::CanMakeTransferOffer(const CPlayer* player) const {
  if (!player) return false;
  const CTeam* playsFor = GetTeamByIndex(player->team);
  const CLeague* otherLeague = playsFor ? GetLeagueByIndex(playsFor->league) : nullptr;
  // An offer needs a player at another team that belongs to a league. Free players and those
  // already here are refused before any rule is read.
  if (!otherLeague || playsFor == this) return false;
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  const CLeagueRules* otherRules = RulesOf(otherLeague);
  const QDate today = WorldDate();
  // The deadlines of both leagues count, and the earlier one decides. The deadline day itself is
  // still open, because only a date before today refuses.
  for (const CLeagueRules* set : {rules, otherRules})
    if (set && set->hasTransferDeadline && set->transferDeadline.isValid() && set->transferDeadline < today)
      return false;
  const bool sameLeague = otherLeague->id == league;
  // Both sides must permit the kind of move: within one league by transfersInLeague, between two
  // leagues by transfersOtherLeagues. A league without rules sets no condition.
  for (const CLeagueRules* set : {rules, otherRules})
    if (set && !(sameLeague ? set->transfersInLeague : set->transfersOtherLeagues)) return false;
  if (rules && rules->leagueRights) {
    const qint32 holder = player->GetRightsTeam(league);
    if (holder != kRightsGivenUp && holder != id) return false;
  }
  return true;
}

quint16 CTeam::GetMaxContractLength(const CPlayer* player, bool byRosterSize, bool nextSeason) const {
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetMaxContractLength - Player -> NULL "));
    return 0;
  }
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  const int worldYear = WorldDate().year();
  // Age here is the difference of calendar years, so it does not change on the birthday.
  const int age = worldYear - player->birthDate.year();
  int years = kLongestContract;
  if (rules && rules->maximumAge < kNoAgeLimit) {
    int maximumAge = rules->maximumAge;
    const int quota = OverageQuota(*rules);
    // With an over-age quota, the last year of age is not taken for granted. Without byRosterSize
    // it is dropped at once; with it, only when more over-age players are counted than the quota
    // allows.
    if (quota > 0 && (!byRosterSize || CountOverAgePlayers(nextSeason) > quota)) --maximumAge;
    // The current season counts as a year unless the contract starts next season. With a maximum
    // age of 20, an 18-year-old gets 20 - 18 + 1 = 3 years now, or 2 from next season.
    years = std::min(kLongestContract, maximumAge - age + (nextSeason ? 0 : 1));
  }
  // This sets the length instead of lowering it, so an age result of 3 becomes 4 here. The table
  // limit below must come after it to hold for entry-level players too.
  if (rules && rules->entryLevelContracts && age <= EntryLevelAgeLimit(*rules)) years = kEntryLevelYears;
  if (rules) {
    const bool own = player->franchiseTeamId == id;
    years = std::min<int>(years, rules->contractValues[own ? kOwnPlayersLengthEntry : kOtherPlayersLengthEntry]);
  }
  // A player beyond the maximum age gives a negative number, which would turn into a huge length
  // in quint16 without the clamp to 0.
  return static_cast<quint16>(std::max(years, 0));
}

// A human decides first if he runs this team, then a human manager of a parent team through his
// farm table. If neither claims the area, the computer has it.
bool CTeam::IsAreaHandledByAi(int area) const {
  const CPersonal* manager = GetPersonalByIndex(generalManager);
  if (!manager || !manager->humanManager) {
    manager = nullptr;
    // A human-run team whose manager slot is not filled in: its human staff member decides.
    if (humanControlled) {
      for (const CPersonal* staff : g_PersonalList)
        if (staff && staff->humanManager && staff->team == id) {
          manager = staff;
          break;
        }
      // A human-run team with no human staff member on record still keeps the computer out of
      // every area, including numbers outside the valid range.
      if (!manager) return false;
    }
  }
  if (manager) {
    if (area < 0 || area >= kManagementAreaCount) return true;
    return !manager->controlFlags[area];
  }
  if (area < 0 || area >= kManagementAreaCount) return true;
  // Most teams have no parent: every slot then holds a negative id, and the sign bit survives an
  // AND of them all.
  qint32 allSlots = -1;
  // Slots of -1, -1 and 12 leave 12, which is not negative, so the parents are walked. Slots of -1
  // alone leave -1 and end the search.
  for (const qint32 parentIndex : parentTeams) allSlots &= parentIndex;
  if (allSlots < 0) return true;
  // The parent teams as GetParentTeams lists them, read in place.
  for (const qint32 parentIndex : parentTeams) {
    const CTeam* parent = GetTeamByIndex(parentIndex);
    if (!parent) continue;
    const CPersonal* parentManager = GetPersonalByIndex(parent->GetGmIndex());
    if (!parentManager || !parentManager->humanManager) continue;
    // Each row starts with a farm team's id, followed by one value per area, where nonzero means
    // that the parent's manager keeps it. The loop bound skips an incomplete last row, and area
    // was checked against its range above.
    const QList<quint16>& table = parentManager->farmControl;
    for (int row = 0; (row + 1) * kFarmControlRowSize <= table.size(); ++row)
      if (table.at(row * kFarmControlRowSize) == static_cast<quint16>(id) &&
          table.at(row * kFarmControlRowSize + 1 + area) != 0)
        return false;
  }
  return true;
}

qint32 CTeam::GetGmIndex() const {
  // The search goes from the named general manager to the head coach, then to the first staff
  // member with a fitting role, and last to a scout. The result can therefore name somebody who is
  // not a manager, or be kNoIndex.
  if (GetPersonalByIndex(generalManager)) return generalManager;
  if (GetPersonalByIndex(headCoach)) return headCoach;
  qint32 lastScout = kNoIndex;
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (!staff || staff->team != id || staff->retired || staff->removed) continue;
    const bool gmRole = staffSearch ? staff->role == kRoleAssistantCoach
                                    : (staff->role == kRoleManagerAndCoach || staff->role == kRoleGeneralManager ||
                                       staff->role == kRoleCommissioner);
    if (gmRole) return index;
    // Scouts are only remembered, not returned, because a fitting role may still follow in the
    // list. With several scouts the last one stays.
    if (staff->role == kRoleScout) lastScout = index;
  }
  return lastScout;
}

qint32 CTeam::GetAssistantCoachIndex() const {
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (staff && staff->team == id && staff->role == kRoleAssistantCoach) return index;
  }
  return kNoIndex;
}

qint32 CTeam::GetOwnerIndex() const {
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (staff && staff->team == id && staff->role == kRoleOwner) return index;
  }
  return kNoIndex;
}

qint32 CTeam::GetBestScoutIndex(int skill) const {
  qint32 best = kNoIndex;
  // Starting at -1 lets a scout with skill 0 be chosen, so kNoIndex means that the team has no
  // working scout. On equal skill the first in the list wins.
  int bestValue = -1;
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (!staff || staff->team != id || staff->role != kRoleScout || staff->retired) continue;
    const int value = skill == 0 ? staff->scoutAbilities : staff->scoutPotential;
    if (value > bestValue) {
      bestValue = value;
      best = index;
    }
  }
  return best;
}

// Empty parent slots hold negative ids, so a negative teamId is turned away before it can be
// compared with them.
bool CTeam::IsParentTeam(int teamId) const { return teamId >= 0 && IsParentTeamOf(*this, teamId); }

qint32 CTeam::GetFarmTeamIndex(int n) const {
  // Inside a scope the day's table answers for the first farms; a franchise with every slot of
  // the table filled may have more, found by the walk.
  if (id >= 0 && n >= 1 && LeagueTeamsScopeOpen()) {
    const QVector<qint32> farms = FarmTeamsByFranchise().value(id);
    if (n <= farms.size()) return farms.at(n - 1);
    // Fewer farms than slots means that the table is complete and there is no n-th farm. A full
    // table may have been cut off, so the walk below starts again from the first team and counts
    // all of them.
    if (farms.size() < kParentTeamSlots) return kNoIndex;
  }
  int seen = 0;
  for (int index = 0; index < g_TeamList.size(); ++index) {
    const CTeam* other = g_TeamList.at(index);
    if (!other) continue;
    bool farm = false;
    // Leaving the loop at the first match counts a team once even if it names this franchise in
    // two slots. The first two slots need an active team, the later ones do not.
    for (int slot = 0; slot < kParentTeamSlots && !farm; ++slot)
      farm = other->parentTeams[slot] == id && (slot >= 2 || other->active);
    if (farm && ++seen == n) return index;
  }
  return kNoIndex;
}

QList<CTeam*> CTeam::GetFarmTeams(bool playableOnly) const {
  QList<CTeam*> farms;
  for (int n = 1; n <= g_TeamList.size(); ++n) {
    CTeam* farm = GetTeamByIndex(GetFarmTeamIndex(n));
    // Farms are numbered from 1 without gaps, so the first missing number ends the list. A farm
    // without a league is passed over even when playableOnly is false.
    if (!farm) break;
    const CLeague* farmLeague = GetLeagueByIndex(farm->league);
    if (farmLeague && (farmLeague->isPlayable || !playableOnly)) farms.append(farm);
  }
  return farms;
}

QString CTeam::GetFullName(int season) const {
  QString teamName = name;
  QString teamNickname = nickname;
  if (season != -1) {
    for (const CTeamHistoryEntry* entry : history) {
      // The first entry for the season replaces name and nickname together. If none matches, the
      // current names stay, so a season without history still gives a usable name.
      if (entry && static_cast<quint16>(entry->season) == static_cast<quint16>(season)) {
        teamName = entry->seasonName;
        teamNickname = entry->seasonNickname;
        break;
      }
    }
  }
  if (teamNickname.isEmpty()) return teamName;
  return nicknameFirst ? QStringLiteral("%1 %2").arg(teamNickname, teamName)
                       : QStringLiteral("%1 %2").arg(teamName, teamNickname);
}

QString CTeam::GetNameInSeason(int season) const {
  // The running season takes the team's present name without a look at the history. For other
  // seasons a missing entry or an empty name falls back to it as well.
  if (season == -1 || (g_WorldState && season == g_WorldState->Season)) return name;
  const CTeamHistoryEntry* entry = GetHistoryEntry(static_cast<quint16>(season));
  return entry && !entry->seasonName.isEmpty() ? entry->seasonName : name;
}

double CTeam::GetTopPlayersAverage() const {
  QList<CPlayer*> players;
  for (CPlayer* player : g_PlayerList)
    if (Counts(player) && player->team == id) players.append(player);
  if (players.isEmpty()) return 0.0;
  std::sort(players.begin(), players.end(), SortPlayersByAbilityDesc);
  const int counted = std::min<int>(kTopPlayersCounted, players.size());
  double sum = 0.0;
  for (int i = 0; i < counted; ++i) sum += players.at(i)->ability;
  // The sum is divided by the players counted, not by 15, so a team with only 12 players is not
  // marked down for the missing three.
  return sum / counted;
}

CNation* CTeam::GetNation() const {
  const CCity* home = GetCityByIndex(city);
  const CState* state = home ? GetStateByIndex(home->stateIndex) : nullptr;
  return state ? GetNationByIndex(state->nationIndex) : nullptr;
}

void CTeam::GenerateScoutReport(CPlayer* player) {
  if (!player) return;
  const CTeam* playsFor = GetTeamByIndex(player->team);
  const CCity* place = nullptr;
  const CRegion* teamRegion = nullptr;
  // A player with a team is scouted where that team is, by its city or else by its region. Only a
  // player without a team is looked for at his birth city.
  if (playsFor) {
    place = GetCityByIndex(playsFor->city);
    if (!place) teamRegion = GetRegionById(playsFor->regionId);
  } else {
    place = GetCityByIndex(player->birthCity);
  }
  if (!place && !teamRegion) {
    if (!playsFor && g_trace_mode)
      TraceLog(QStringLiteral("Generate Scout Report - %1 Hometown -> NULL ").arg(player->GetFullName()));
    return;
  }
  const CRegion* scoutingRegion = nullptr;
  const CRegion* homeRegion = nullptr;
  for (const CRegion* region : g_RegionList) {
    if (!region) continue;
    const bool holds = place ? region->ContainsCity(place) : region->Overlaps(teamRegion);
    // The first matching state region is the one scouts are assigned to; the first matching region
    // of the other kind serves only for the home bonus. That one needs a city, so a player placed
    // by region alone never earns the bonus.
    if (region->stateRegion) {
      if (!scoutingRegion && holds) scoutingRegion = region;
    } else if (!homeRegion && place && region->ContainsCity(place)) {
      homeRegion = region;
    }
  }
  const CLeague* own = GetLeagueByIndex(league);
  const double kind = own && own->juniorType != kProfessionalLeague ? 1.0 : 0.0;
  double bestAbility = 0.0;
  double bestPotential = 0.0;
  for (const CPersonal* scout : g_PersonalList) {
    if (!scout || scout->team != id || scout->role != kRoleScout) continue;
    int count = 0;
    // Each job takes a fixed block of values, and an incomplete block at the end is not read. A
    // job counts when its first value is the region's id and its ninth fits the kind of league.
    for (int job = 0; (job + 1) * kAssignmentValuesPerJob <= scout->assignmentValues.size(); ++job) {
      const int base = job * kAssignmentValuesPerJob;
      if (scoutingRegion && scout->assignmentValues.at(base) == scoutingRegion->id &&
          scout->assignmentValues.at(base + 8) == kind)
        ++count;
    }
    // Two matching jobs of a scout with skill 15 give 2 * 5 * 15 / 25 = 6, and 12 if this is his
    // home region. Without a matching job both figures are 0, and doubling changes nothing.
    double ability = count * 5.0 * scout->scoutAbilities / 25.0;
    double potential = count * 5.0 * scout->scoutPotential / 25.0;
    if (homeRegion && scout->homeRegion == homeRegion->id) {
      ability *= 2.0;
      potential *= 2.0;
    }
    // The two maxima are kept apart, so ability may come from one scout and potential from
    // another. Scouts do not add up.
    bestAbility = std::max(bestAbility, ability);
    bestPotential = std::max(bestPotential, potential);
  }
  // The return comes before FindOrAddScoutingReport, so a player nobody covers does not get an
  // empty report.
  if (bestAbility <= 0.0 && bestPotential <= 0.0) return;
  CScoutingReport* report = FindOrAddScoutingReport(player);
  report->UpdateEstimates(player, this, bestAbility, bestPotential);
}

void CTeam::BookPendingPayments() {
  playerExpenses = ToMoney(static_cast<double>(playerExpenses) + playerExpensesAccumulator);
  staffExpenses = ToMoney(static_cast<double>(staffExpenses) + staffExpensesAccumulator);
  // The accumulators are cleared only after they have been added. A second call in a row therefore
  // adds nothing, while leaving them filled would book the same payments again.
  playerExpensesAccumulator = 0.0;
  staffExpensesAccumulator = 0.0;
}

int FarmTeamIndexOf(const CTeam& team, int n) { return team.GetFarmTeamIndex(n); }
