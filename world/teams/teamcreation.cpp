// New clubs of a fictional world: identity and money figures, staff, a generated roster and a
// payroll fitted to the league's limits; and the clearing of a team record.
#include <QString>
#include <QVector>
#include <algorithm>
#include <new>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/nicknames.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The loop in GenerateFictionalRoster casts its index straight to a position, so the share table
// there must keep this order.
constexpr int kPositions = 6;          // G, LD, RD, LW, C, RW
constexpr int kStateCityTries = 50;    // draws from the parent's state
constexpr int kSizedCityTries = 10;    // of those, the first leave out small cities
constexpr int kNationCityTries = 200;  // draws from the parent's nation before walking its cities
constexpr int kMinJuniorRoster = 30;
constexpr int kSingleLeagueExtra = 10;  // more players when the world has one league
constexpr int kMaxPayrollPasses = 1000;

// Truncates toward zero, so 2.9 gives 2; a caller that wants rounding adds 0.5 first. The value
// must fit an int, since the cast is undefined outside that range.
int Cut(double value) { return static_cast<int>(value); }

}  // namespace

// Inactive clubs count as well. An index of -1 would match a club that has no city, so
// FindFarmCity passes only indices that resolve to a city.
bool IsCityTaken(int cityIndex, const CTeam* except) {
  for (const CTeam* team : g_TeamList)
    if (team && team != except && team->city == cityIndex) return true;
  return false;
}

namespace {

// A city of the parent's state no other club uses, else one of its nation; -1 when every city
// of the nation is taken.
int FindFarmCity(const CTeam& farm, const CTeam& parent) {
  const CCity* parentCity = GetCityByIndex(parent.city);
  // A missing city or state skips this stage and leaves the search to the nation.
  if (const CState* state = parentCity ? GetStateByIndex(parentCity->stateIndex) : nullptr) {
    for (int attempt = 0; attempt < kStateCityTries; ++attempt) {
      const int city = state->PickRandomCity(attempt < kSizedCityTries);
      if (GetCityByIndex(city) && !IsCityTaken(city, &farm)) return city;
    }
  }
  const CNation* nation = parent.GetNation();
  if (!nation) return -1;
  for (int attempt = 0; attempt < kNationCityTries; ++attempt) {
    const int city = nation->PickRandomCity(false);
    if (GetCityByIndex(city) && !IsCityTaken(city, &farm)) return city;
  }
  // Random draws can keep hitting taken cities, so this walk in list order settles the matter: -1
  // follows only when it finds no free city either.
  for (const CCity* city : nation->cities)
    if (city && !IsCityTaken(city->id, &farm)) return city->id;
  return -1;
}

// Nation shares in percent of the home cities of the league's active clubs, in order of first
// appearance; the last nation takes what is left to 100.
struct NationShare {
  int nation = -1;
  int percent = 0;
};
QVector<NationShare> BuildNationMix(int leagueIndex) {
  QVector<NationShare> mix;
  QVector<int> counts;
  int clubs = 0;
  for (const CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != leagueIndex) continue;
    // Counted before the nation is resolved, so clubs without a known nation still enlarge the
    // divisor of the shares below. It also means a mix that is not empty has at least one club to
    // divide by.
    ++clubs;
    const CCity* city = GetCityByIndex(team->city);
    const int nation = city ? city->GetNationIndex() : -1;
    if (!GetNationByIndex(nation)) continue;
    int at = 0;
    while (at < mix.size() && mix.at(at).nation != nation) ++at;
    if (at == mix.size()) {
      mix.append({nation, 0});
      counts.append(0);
    }
    ++counts[at];
  }
  int total = 0;
  for (int i = 0; i < mix.size(); ++i) {
    // Rounds to the nearest percent, and the last entry absorbs the rounding error. With 7 clubs
    // split 3, 2 and 2 the shares are 43, 29 and 100 - 72 = 28.
    mix[i].percent = i + 1 < mix.size() ? Cut(100.0 * counts.at(i) / clubs + 0.5) : 100 - total;
    total += mix.at(i).percent;
  }
  return mix;
}

const CNation* DrawFromMix(const QVector<NationShare>& mix) {
  if (mix.isEmpty()) return nullptr;
  // Walks the cumulative shares: with shares of 67 and 33, r from 0 to 66 picks the first nation
  // and r from 67 up the second.
  const int r = Cut(100.0 * RandUnit());
  int sum = 0;
  for (const NationShare& share : mix) {
    sum += share.percent;
    if (r < sum) return GetNationByIndex(share.nation);
  }
  return GetNationByIndex(mix.last().nation);
}

// A nation among those whose top quality threshold lies in (low, high), weighted by it.
const CNation* DrawByQuality(double low, double high) {
  double total = 0.0;
  // This filter and the one in the second loop must accept the same nations, otherwise the total
  // and the running sum would drift apart.
  for (const CNation* nation : g_NationList)
    if (nation && nation->qualityValues[0] > low && nation->qualityValues[0] < high) total += nation->qualityValues[0];
  if (total <= 0.0) return nullptr;
  const double target = total * RandUnit();
  const CNation* last = nullptr;
  double sum = 0.0;
  for (const CNation* nation : g_NationList) {
    if (!nation || nation->qualityValues[0] <= low || nation->qualityValues[0] >= high) continue;
    sum += nation->qualityValues[0];
    last = nation;
    // With weights 0.2 and 0.6 the total is 0.8; a target of 0.5 passes the first sum of 0.2 and
    // stops at the second nation.
    if (target < sum) return nation;
  }
  // Reached when rounding keeps the running sum from exceeding the target; the last nation that
  // qualified is then taken.
  return last;
}

const CNation* DrawPlayerNation(const CTeam& team, const CLeagueRules& rules, const QVector<NationShare>& mix) {
  const CNation* nation = nullptr;
  // About two draws in three skip the quality bands and go directly to the league's nation mix.
  if (Cut(100.0 * RandUnit()) >= 67) {
    const double maxForeign = rules.GetMaxForeignPlayers(&team);
    const double dressed = rules.playersDressed;
    const bool useMix = dressed <= 0.0 || (maxForeign - dressed) / dressed > 100.0 * RandUnit();
    if (!useMix) {
      if (Cut(100.0 * RandUnit()) < 90)
        nation = DrawByQuality(0.001, 1e300);
      else if (Cut(100.0 * RandUnit()) < 90)
        nation = DrawByQuality(0.0001, 0.001);
    }
  }
  // The fallbacks run from the league's mix to the club's own nation to the first nation of the
  // world. Null is left only when the world list is empty or starts with a null entry, and
  // GenerateFictionalRoster stops on it.
  if (!nation) nation = DrawFromMix(mix);
  if (!nation) nation = team.GetNation();
  if (!nation && !g_NationList.isEmpty()) nation = g_NationList.first();
  return nation;
}

// i is the player's rank within his position, so the first ones created are the strongest. The
// third skater (i = 2) starts at 3 and ends at 2, 3 or 4; from i = 4 on the start is 1, which the
// last step can raise to 2 but never lower.
quint16 QualityLevel(int position, int i, bool initialDraft) {
  if (initialDraft) return i == 0 ? 2 : 1;
  int q = 0;
  if (position == kPositionGoalie)
    q = RandUnit() < 0.5 ? 5 - i : 4 - i;
  else
    q = 5 - i;
  if (q <= 1) q = 1;
  const double u = RandUnit();
  if (u < 0.25)
    ++q;
  else if (u > 0.75 && q > 1)
    --q;
  return static_cast<quint16>(q);
}

// The steps between the thresholds equal the shares in GenerateFictionalRoster, so the players
// left over by truncation follow the same distribution.
int RandomExtraPosition() {
  const double u = RandUnit();
  if (u < 0.1) return kPositionGoalie;
  if (u < 0.25) return kPositionLeftDefence;
  if (u < 0.4) return kPositionRightDefence;
  if (u < 0.6) return kPositionRightWing;
  if (u < 0.8) return kPositionCentre;
  return kPositionLeftWing;
}

// The smaller of the active roster and the contract maximum (0: none).
int RosterTarget(const CLeagueRules& rules) {
  if (rules.contractMaximum == 0) return rules.activeRoster;
  return std::min<int>(rules.activeRoster, rules.contractMaximum);
}

// Counts the whole franchise roster, whichever team a player is currently assigned to.
int CountForeigners(const CTeam& team, const CLeague& league) {
  int count = 0;
  for (const CPlayer* player : team.franchiseRoster)
    if (player && league.IsPlayerForeigner(player, &team)) ++count;
  return count;
}

}  // namespace

// Level 0 and level 1 each set their own money figures; other levels leave them as they were,
// apart from the staff budget. A cityIndex of -1 at level 1 asks for a farm club, whose city and
// name then come from a parent.
void CTeam::SetUpFictionalTeam(int cityIndex, CLeague* newLeague, int newConference, int newDivision, int level) {
  if (const CCity* home = GetCityByIndex(cityIndex)) name = home->GetName();
  nickname = GetRandomNickName();
  league = newLeague ? g_LeagueList.indexOf(newLeague) : kNoIndex;
  conference = newConference;
  division = newDivision;
  previousResultClass = kResultAverage;
  active = true;
  city = cityIndex;
  staffBudget = 0;
  humanControlled = false;

  if (level == 0) {
    market = static_cast<quint16>(Cut(2 + 4 * RandUnit()));
    fans = static_cast<quint16>(Cut(1 + 4 * RandUnit()));
    const int s = market + fans;
    ticketPrice = 2 * s + 40;
    // Market and fans drive all three figures through s. If each draw gave 0.5, market would be 4
    // and fans 3, so s = 7, the ticket price 54, the payroll budget 69,500,000 and the average
    // attendance 17,875.
    payrollBudget = Cut(5000000 * RandUnit() + 1000000.0 * s) + 60000000;
    averageAttendance = Cut(750 * RandUnit() + 500.0 * s) + 14000;
    nationalTvShare = 1.0;
    localTvRevenue = 15000000;
    tvContractYears = 3;
  } else if (level == 1) {
    market = static_cast<quint16>(Cut(2 + 2 * RandUnit()));
    fans = static_cast<quint16>(Cut(1 + 3 * RandUnit()));
    const int s = market + fans;
    ticketPrice = 2 * s + 15;
    payrollBudget = Cut(5000000 * RandUnit() + 1000000.0 * s) + 18000000;
    averageAttendance = Cut(1000 * RandUnit() + 500.0 * s) + 2500;
    localTvRevenue = 5000000;
    tvContractYears = 3;
    nationalTvShare = 1.0;
    if (cityIndex == -1) {
      CTeam* parent = nullptr;
      // Takes the first club in list order that plays in league 0 and has no farm team at level 1,
      // so farm clubs created one after another depend on the order of the team list.
      for (CTeam* team : g_TeamList)
        if (team && team != this && team->league == 0 && team->GetFarmTeamIndex(1) == -1) {
          parent = team;
          break;
        }
      if (parent) {
        parentTeams[0] = parent->id;
        // May be -1 when no city is free; the parent link stays and the name is left alone.
        city = FindFarmCity(*this, *parent);
        if (const CCity* home = GetCityByIndex(city)) name = home->GetName();
      }
    }
  }

  // Has to follow the farm branch, which may still change the city and the name.
  CreateUniqueAbbreviation();
  QString problem;
  // Missing colours do not stop the setup; the reason is only traced, and only in trace mode.
  if (!SetColoursFromColourFile(&problem) && g_trace_mode) TraceLog(QStringLiteral("Create Team - %1").arg(problem));
}

// Each call appends ten new staff members and replaces none, so a second call for the same club
// would double its staff.
void CTeam::CreateFictionalStaff() {
  static const qint32 kRoles[] = {1, 3, 4, 4, 4, 2, 5, 5, 5, 5};
  const CLeague* own = GetLeagueByIndex(league);
  const CCity* home = GetCityByIndex(city);
  const CState* state = home ? GetStateByIndex(home->stateIndex) : nullptr;
  const int nation = state && GetNationByIndex(state->nationIndex) ? state->nationIndex : -1;
  for (qint32 role : kRoles) {
    auto* staff = new CPersonal();
    // The id is the index in the global list, so it must be read before the append.
    staff->id = g_PersonalList.size();
    g_PersonalList.append(staff);
    staff->GenerateFictionalStaff(role, id, own);
    if (nation >= 0) {
      // The nationality is set before the name is generated, so the generator finds the home
      // nation in place. When the home nation cannot be resolved, the person keeps what
      // GenerateFictionalStaff gave.
      staff->SetNationality(static_cast<quint16>(nation));
      staff->GeneratePersonName();
    }
  }
}

void CTeam::GenerateFictionalRoster(bool initialDraft, bool freeAgentPool) {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  if (!own || !rules) return;

  int n = 0;
  if (own->juniorType != kProfessionalLeague) {
    n = std::max<int>(rules->activeRoster, kMinJuniorRoster);
  } else {
    // A professional club also stocks its level 1 farm team, so both roster targets are added up;
    // without a farm team, or without rules for its league, only its own target counts.
    n = RosterTarget(*rules);
    const CTeam* farm = GetTeamByIndex(GetFarmTeamIndex(1));
    const CLeague* farmLeague = farm ? GetLeagueByIndex(farm->league) : nullptr;
    if (const CLeagueRules* farmRules = farmLeague ? GetRulesByIndex(farmLeague->rulesIndex) : nullptr)
      n += RosterTarget(*farmRules);
  }
  if (g_LeagueList.size() == 1) n += kSingleLeagueExtra;

  static const double kShares[kPositions] = {0.1, 0.15, 0.15, 0.2, 0.2, 0.2};
  int counts[kPositions] = {};
  int assigned = 0;
  for (int p = 0; p < kPositions; ++p) {
    // Truncation leaves players unassigned: n = 48 gives 4, 7, 7, 9, 9 and 9, which is 45, and the
    // next loop hands out the other 3 at random.
    counts[p] = Cut(kShares[p] * n);
    assigned += counts[p];
  }
  for (int extra = assigned; extra < n; ++extra) ++counts[RandomExtraPosition()];

  const QVector<NationShare> mix = BuildNationMix(league);
  const quint16 foreignLimit = rules->GetMaxForeignPlayers(this);
  for (int position = 0; position < kPositions; ++position) {
    for (int i = 0; i < counts[position]; ++i) {
      const quint16 quality = QualityLevel(position, i, initialDraft);
      const CNation* nation = DrawPlayerNation(*this, *rules, mix);
      // Checked before the player is allocated, so stopping here leaves no half-made record in the
      // world list; players already created stay.
      if (!nation) return;
      auto* player = new CPlayer();
      player->id = g_PlayerList.size();
      g_PlayerList.append(player);
      player->GenerateRequestedPlayer(own, nation, static_cast<quint16>(position), quality, QString(), QString());

      // Draft players get neither contract nor club; only their rights entry is set, in each
      // league with a draft index of 0 or more.
      if (initialDraft) {
        for (int l = 0; l < g_LeagueList.size(); ++l)
          if (g_LeagueList.at(l) && g_LeagueList.at(l)->draftIndex >= 0) player->SetRightsTeam(l, -2);
        continue;
      }
      // Pool players remain in the world list without contract or club. In a junior league the
      // flag has no effect and the players join the club.
      if (freeAgentPool && own->juniorType == kProfessionalLeague) continue;
      player->GenerateFictionalContract(this);
      player->team = id;
      player->franchiseTeamId = id;
      if (rules->leagueRights) player->SetRightsTeam(league, id);
      AddToFranchiseRoster(player);
      // He is already on the roster and counts himself, hence the strict comparison: with a limit
      // of 3, the fourth foreigner is the first to be given the club's own nation.
      if (own->IsPlayerForeigner(player, this) && CountForeigners(*this, *own) > foreignLimit) {
        if (const CNation* home = GetNation()) {
          player->SetNationality(static_cast<quint16>(home->GetIndex()));
          player->SetBirthCity(home->PickRandomCity(false));
        }
      }
    }
  }
}

void CTeam::FitFictionalPayroll() {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  if (!rules) return;
  const qint64 compensation = GetPlayerCompensation();
  const qint64 capPayroll = GetPayroll(true, true);
  // The first operand is widened so that the sum is computed in 64 bits.
  const qint64 freeMoney = static_cast<qint64>(transferFeesReceived) + payrollBudget - compensation - transferFeesPaid -
                           openOfferSalaries - playerExpenses - GetRemainingPayrollCost(true);
  const qint64 cap = GetSalaryCap(false, true);
  qint64 room = freeMoney;
  // The tighter of free money and cap space decides; a cap of 0 or less sets no limit.
  if (cap > 0) room = std::min(room, cap - capPayroll - compensation);

  QList<CContract*> contracts;
  // Only players assigned to this very team are adjusted; franchise players placed elsewhere keep
  // their salaries. The list borrows the contracts and does not own them.
  for (CPlayer* player : franchiseRoster)
    if (player && player->team == id)
      if (CContract* contract = player->GetContract(false, false)) contracts.append(contract);

  qint64 over = -room;
  // Each pass cuts every contract above the minimum by about 10 percent, for example from
  // 1,000,000 to 900,000, which lowers the excess by 100,000. The excess is tested only between
  // passes, so the burden is shared instead of falling on the first in the list.
  for (int pass = 0; over > 0 && pass < kMaxPayrollPasses; ++pass) {
    bool lowered = false;
    for (CContract* contract : contracts) {
      const qint32 old = contract->GetSalary(0, CContract::kMajor);
      const qint32 cut = std::max(Cut(0.9 * old), rules->minimumSalary);
      if (cut >= old) continue;
      contract->SetSalary(0, CContract::kMajor, cut);
      over += cut - old;
      lowered = true;
    }
    // No contract could go lower, so further passes would change nothing even if an excess
    // remains.
    if (!lowered) break;
  }

  if (rules->salaryFloor <= 0) return;
  // Aims 10 percent above the floor: a floor of 50,000,000 gives a target of 55,000,000.
  qint64 gap = Cut(1.1 * rules->salaryFloor) - capPayroll - compensation;
  for (int pass = 0; gap > 0 && pass < kMaxPayrollPasses; ++pass) {
    bool raised = false;
    for (CContract* contract : contracts) {
      const qint32 old = contract->GetSalary(0, CContract::kMajor);
      qint32 raise = Cut(1.1 * old);
      // With a maximum of 950,000, an entry-level salary of 900,000 rises to 950,000 instead of
      // 990,000, and the next pass skips it. A salary already above the maximum is not lowered.
      if (contract->type == CContract::kEntryLevel && rules->entryLevelMax > 0)
        raise = std::min(raise, rules->entryLevelMax);
      if (raise <= old) continue;
      contract->SetSalary(0, CContract::kMajor, raise);
      gap -= raise - old;
      raised = true;
    }
    if (!raised) break;
  }
}

// Selects by franchise rather than by current team, so players assigned to a farm team are updated
// too.
void CTeam::UpdatePlayerRoles() {
  for (CPlayer* player : g_PlayerList)
    if (player && player->franchiseTeamId == id) player->supplementaryRole = CalcPlayerRole(player);
}

quint16 CTeam::SetPlayerRole(CPlayer* player) {
  if (!player) return 0;
  player->supplementaryRole = CalcPlayerRole(player);
  return player->supplementaryRole;
}

// Writes majorRole, whereas SetPlayerRole writes supplementaryRole. A null player yields 0 and
// nothing is stored.
quint16 CTeam::SetNewPlayerRole(CPlayer* player) {
  if (!player) return 0;
  player->majorRole = CalcRoleForNewPlayer(player);
  return player->majorRole;
}

// Rebuilds the object in place, so its address stays the same while everything except the five
// colours returns to its constructed state, the id included. The colours must be copied out first,
// because the destructor ends the life of the members.
void CTeam::Clear() {
  const QColor jersey[3] = {jerseyColor1, jerseyColor2, jerseyColor3};
  const QColor helmet[2] = {helmetColor1, helmetColor2};
  this->~CTeam();
  new (this) CTeam();
  jerseyColor1 = jersey[0];
  jerseyColor2 = jersey[1];
  jerseyColor3 = jersey[2];
  helmetColor1 = helmet[0];
  helmetColor2 = helmet[1];
}
