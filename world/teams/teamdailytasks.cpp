// The team's daily tasks: the five-yearly buy-out, the weekly farm-team balancing and scout
// reports, the monthly training focus and multipliers, the in-season cap accrual, the scout
// reset and the recent-trades countdown.
#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/order/stablesort.h"
#include "world/order/teamorder.h"
#include "world/players/composites.h"
#include "world/players/player.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/rosterindex.h"
#include "world/teams/staffindex.h"
#include "world/teams/staffqualities.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kStartingGoalieRole = 13;
constexpr int kMaxRandomPicks = 10;
constexpr int kMaxAreaPoints = 20;
constexpr int kFocusFetchAhead = 4;
constexpr double kBuyOutThreshold = 3000000.0;

// The training-focus flags and multipliers.
enum TrainingArea { kMentalArea = 0, kPhysicalArea, kOffenceArea, kDefenceArea, kGoalieArea };

// ---- Buy-out ----

// Counts his league lines with the team; `rating` receives the per-game rating of the first
// such line of last season that ran longer than a regular season (0 when none).
template <typename Line>
void ReadLinesWithTeam(const QList<Line*>& lines, const CTeam& team, const CLeagueRules* rules, int& seasons,
                       double& rating) {
  const int lastSeason = g_WorldState ? g_WorldState->Season - 1 : -1;
  bool rated = false;
  for (const Line* line : lines) {
    if (!line || line->team != team.id || line->tournament != -1) continue;
    ++seasons;
    if (!rated && rules && line->season == lastSeason && line->gamesPlayed > rules->regularSeasonGames) {
      // The line keeps the sum of its game ratings; the season's rating is their average.
      rating = line->gameScoreSum / line->gamesPlayed;
      rated = true;
    }
  }
}

// How much the team would gain by buying out the player's contract; 0 without one.
double BuyOutScore(const CTeam& team, const CPlayer& player, const CLeague* league, const CLeagueRules* rules) {
  const CContract* contract = player.GetContract(false, false);
  if (!contract) return 0.0;
  int seasons = 0;
  double rating = 0.0;
  if (player.IsSkater())
    ReadLinesWithTeam(player.skaterSeasonLines, team, rules, seasons, rating);
  else
    ReadLinesWithTeam(player.goalieSeasonLines, team, rules, seasons, rating);
  double score =
      contract->GetCapHit(&player, true, false) + 500000.0 * contract->GetYearsRemaining() + 100000.0 * seasons;
  if (player.id == team.captain)
    score -= 2000000.0;
  else if (player.id == team.alternateCaptain1 || player.id == team.alternateCaptain2)
    score -= 500000.0;
  score += (8.0 - player.GetEstimatedAbility(&team, league)) * 2000000.0;
  if (rating > 0.0) score += (90.0 - rating) * 100000.0;
  score -= (30 - player.GetAge()) * 200000.0;
  if (contract->IsTwoWay()) score -= 5000000.0;
  if (player.majorRole == kStartingGoalieRole) score -= 2000000.0;
  return score;
}

// ---- Farm-team balancing ----

bool SamePositionGroup(const CPlayer& d, const CPlayer& u) {
  if (d.IsForward() && u.IsForward()) return true;
  if (d.IsDefenceman() && u.IsDefenceman()) return true;
  return d.position == kPositionGoalie && u.position == kPositionGoalie;
}

// One level of a farm pair: its team, league and rules.
struct FarmLevel {
  CTeam* team = nullptr;
  CLeague* league = nullptr;
  const CLeagueRules* rules = nullptr;
};

// `in` joins the level and `out` leaves it: the level keeps its foreigners, non-prospects and
// over-age players no fewer than its rules allow for.
bool KeepsLevelRules(const FarmLevel& level, const CPlayer& in, const CPlayer& out) {
  const CLeagueRules* rules = level.rules;
  if (!rules) return true;
  if (level.league && rules->GetMaxForeignPlayers(level.team) < CLeagueRules::kNoForeignerLimit &&
      level.league->IsPlayerForeigner(&in, level.team) && !level.league->IsPlayerForeigner(&out, level.team))
    return false;
  if (rules->minProspects != 0 && in.GetAge() > rules->prospectAgeLimit && out.GetAge() <= rules->prospectAgeLimit)
    return false;
  if (rules->ageCutoffFlag != 0 && in.IsOverAgeForTeam(level.team) && !out.IsOverAgeForTeam(level.team)) return false;
  return true;
}

void AddToPositionList(CTeam& team, CPlayer& player) {
  QList<CPlayer*>& list = player.position == kPositionGoalie ? team.goalies
                          : player.IsDefenceman()            ? team.defencemen
                                                             : team.forwards;
  if (!list.contains(&player)) list.append(&player);
}

// The player leaves `from` for `to` in the organisation: off its lines, captaincy and position
// lists, an entry of `kind`, undressed, a new jersey number, active.
void MoveWithinOrganisation(CPlayer& player, CTeam& from, CTeam& to, quint8 kind, const QString& text) {
  player.AddTransactionHistoryEntry(player.id, to.id, kind, from.id, text);
  player.dressed = false;
  NoteRosterMove(&player);
  player.team = to.id;
  if (kind == CPlayerTransaction::kPromoted) player.ClearDemotionMoodEvents();
  player.AssignJerseyNumber(true);
  player.rosterStatus = kRosterActive;
  AddToPositionList(to, player);
}

void TakeOffTeam(CTeam& team, CPlayer& player) {
  team.RemoveFromLines(player.id);
  team.RemoveFromPositionLists(&player);
  team.RemoveFromCaptaincy(player.id);
}

// At most one swap per pair: the best player of the lower team moves up for a weaker one of
// the same position group.
void BalanceFarmPair(CTeam& team, const CLeague& ownLeague, const FarmLevel& lower, const FarmLevel& higher) {
  QList<CPlayer*> down;  // players of the lower team, best first
  QList<CPlayer*> up;    // players of the higher team, worst first
  for (CPlayer* player : team.franchiseRoster) {
    if (!player) continue;
    player->sortScore = 0.0;
    if (player->retired || (player->team != lower.team->id && player->team != higher.team->id)) continue;
    const double ability = player->GetEstimatedAbility(&team, &ownLeague);
    const double potential = player->GetEstimatedPotential(&team, &ownLeague);
    player->sortScore = ability + (potential - ability) * 0.8;
    (player->team == lower.team->id ? down : up).append(player);
  }
  std::stable_sort(down.begin(), down.end(), SortPlayersBySortScoreDesc);
  std::stable_sort(up.begin(), up.end(), SortPlayersBySortScoreAsc);
  for (CPlayer* d : down) {
    for (CPlayer* u : up) {
      if (!SamePositionGroup(*d, *u) || !(u->sortScore < d->sortScore)) continue;
      if (!KeepsLevelRules(lower, *u, *d) || !KeepsLevelRules(higher, *d, *u)) continue;
      TakeOffTeam(*lower.team, *d);
      MoveWithinOrganisation(*d, *lower.team, *higher.team, CPlayerTransaction::kPromoted,
                             QStringLiteral("Player Promoted"));
      TakeOffTeam(*higher.team, *u);
      if (u->IsTopLeagueVeteran())
        u->Retire();
      else
        MoveWithinOrganisation(*u, *higher.team, *lower.team, CPlayerTransaction::kSentDown,
                               QStringLiteral("Sent Down"));
      if (lower.team->humanControlled) {
        lower.team->lastPromotedPlayer = d->id;
        EmitWorldEvent(PlayerCalledUp{d->id, lower.team->id});
      }
      for (const FarmLevel* level : {&lower, &higher})
        if (level->league && level->league->isPlayable) level->team->rosterChanged = true;
      return;
    }
  }
}

// ---- Training focus ----

using PlayerRow = std::vector<CPlayer*>;

// Highest key first, equal keys by last name. Keys are read once per player, names only when keys
// tie, each at most once.
template <typename Key>
void SortHighestFirst(PlayerRow& players, Key key) {
  struct Entry {
    decltype(key(*players.front())) value;
    mutable const QString* lastName;  // the name table's text, looked up at the first tie
    CPlayer* player;
    const QString& Name() const {
      if (!lastName) lastName = &player->GetLastName();
      return *lastName;
    }
  };
  thread_local std::vector<Entry> entries;
  entries.clear();
  for (CPlayer* player : players) entries.push_back({key(*player), nullptr, player});
  StableSortShort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.value != b.value) return a.value > b.value;
    return a.Name() < b.Name();
  });
  for (size_t i = 0; i < players.size(); ++i) players[i] = entries[i].player;
}

// 1 to 10 random picks out of the pool of [first, last), each taken out of it.
void FlagRandomPicks(PlayerRow::const_iterator first, PlayerRow::const_iterator last, TrainingArea area) {
  if (first == last) return;
  thread_local PlayerRow pool;
  pool.assign(first, last);
  const int picks = RandRange1(kMaxRandomPicks);
  for (int pick = 0; pick < picks && !pool.empty(); ++pick) {
    const auto taken = pool.begin() + RandIndex(static_cast<int>(pool.size()));
    (*taken)->trainingFocusFlags[area] = true;
    pool.erase(taken);
  }
}

// The first, the last and the second-to-last of the ranking, then random picks among the
// third to the fourth-to-last.
void FlagEndsOfRanking(const PlayerRow& ranked, TrainingArea area) {
  const size_t size = ranked.size();
  if (size == 0) return;
  ranked.front()->trainingFocusFlags[area] = true;
  ranked.back()->trainingFocusFlags[area] = true;
  if (size > 1) ranked[size - 2]->trainingFocusFlags[area] = true;
  if (size > 5) FlagRandomPicks(ranked.begin() + 2, ranked.end() - 3, area);
}

// The three with the most room to grow (potential over the rating sum on the 0..1000 scale),
// then random picks among the rest.
void FlagMostRoom(const PlayerRow& skaters, TrainingArea area) {
  thread_local PlayerRow ranked;
  ranked = skaters;
  for (CPlayer* player : ranked) {
    const bool offence = area == kOffenceArea;
    const int sum = offence ? player->SumOffensiveRatings() : player->SumDefensiveRatings();
    const qint32 potential = offence ? player->offensivePotential : player->defensivePotential;
    // Up to the largest sum of seven ratings the rounded share is the group's composite.
    const qint32 share =
        sum <= 140 ? kSevenRatingComposites.values[sum] : static_cast<qint32>(std::floor(sum / 140.0 * 1000.0 + 0.5));
    player->sortValue = potential - share;
  }
  StableSortShort(ranked.begin(), ranked.end(),
                  [](const CPlayer* a, const CPlayer* b) { return a->sortValue > b->sortValue; });
  const size_t best = std::min<size_t>(3, ranked.size());
  for (size_t i = 0; i < best; ++i) ranked[i]->trainingFocusFlags[area] = true;
  FlagRandomPicks(ranked.cbegin() + static_cast<std::ptrdiff_t>(best), ranked.cend(), area);
}

int AreaShare(int points, int players) { return players > 0 ? std::min(points / players, kMaxAreaPoints) : 0; }

}  // namespace

void CTeam::KiBuyOutContract() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return;
  const CLeagueRules* rules = RulesOf(own);
  QList<CPlayer*> ranked;
  for (CPlayer* player : franchiseRoster) {
    if (!player || player->retired) continue;
    player->sortScore = BuyOutScore(*this, *player, own, rules);
    ranked.append(player);
  }
  if (ranked.isEmpty()) return;
  std::stable_sort(ranked.begin(), ranked.end(), SortPlayersBySortScoreDesc);
  CPlayer* worst = ranked.first();
  if (worst->sortScore >= kBuyOutThreshold) ReleasePlayerWithNews(worst);
}

void CTeam::KiBalanceFarmTeams() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own || own->juniorType != kProfessionalLeague) return;
  QList<CTeam*> farms;
  for (CTeam* farm : GetFarmTeams(false)) {
    const CLeague* farmLeague = farm ? GetLeagueByIndex(farm->league) : nullptr;
    if (!farmLeague || farmLeague->juniorType != kProfessionalLeague) continue;
    farm->statValue = farmLeague->prestige;
    farms.append(farm);
  }
  std::stable_sort(farms.begin(), farms.end(), SortTeamsByStatValueAsc);
  for (int i = 0; i + 1 < farms.size(); ++i) {
    FarmLevel lower{farms.at(i), GetLeagueByIndex(farms.at(i)->league), nullptr};
    FarmLevel higher{farms.at(i + 1), GetLeagueByIndex(farms.at(i + 1)->league), nullptr};
    lower.rules = RulesOf(lower.league);
    higher.rules = RulesOf(higher.league);
    if (lower.rules) BalanceFarmPair(*this, *own, lower, higher);
  }
}

void CTeam::CollectScoutReports() {
  const QDate today = WorldDate();
  if (!humanControlled || !today.isValid() || today.month() == 7 || today.month() == 8) return;
  ScoutsReported report{id, {}, {}};
  QList<CPersonal*> finished;
  for (CPersonal* staff : g_PersonalList) {
    if (!staff || staff->team != id || staff->role != kRoleScout || !staff->assignmentStartDate.isValid()) continue;
    const qint64 days = staff->assignmentStartDate.daysTo(today);
    if (days < 0 || days % 7 != 0) continue;
    qint32 playerId = kNoIndex;
    const qint16 result = staff->DoScoutingWork(playerId);
    if (result != 1 && result != 2) continue;
    report.scouts.append(staff->id);
    report.players.append(GetPlayerByIndex(playerId) ? playerId : kNoIndex);
    if (result == 2) finished.append(staff);
  }
  if (!report.scouts.isEmpty()) EmitWorldEvent(report);
  if (finished.isEmpty()) return;
  for (CPersonal* scout : finished) scout->ClearScoutingAssignment();
  if (IsAreaHandledByAi(kScoutingArea)) KiAssignScouts();
}

void CTeam::KiSetMonthlyTrainingFocus() {
  thread_local PlayerRow skaters;
  thread_local PlayerRow goalies;
  thread_local PlayerRow ranked;
  skaters.clear();
  goalies.clear();
  // The roster's records lie far apart: the walk fetches a record's first fields some entries
  // ahead, and a taken player's ratings, flags, sort value and name entry for the rankings below,
  // which read the names at ties of their keys.
  const auto collect = [&](const CTeam& owner) {
    const int size = owner.franchiseRoster.size();
    CPlayer* const* roster = size > 0 ? &owner.franchiseRoster.at(0) : nullptr;
    for (int i = 0; i < size; ++i) {
      if (i + kFocusFetchAhead < size)
        if (const CPlayer* ahead = roster[i + kFocusFetchAhead]) FetchFields(&ahead->lastName, &ahead->team);
      CPlayer* player = roster[i];
      if (player && player->team == id && player->rosterStatus == kRosterActive) {
        FetchFields(&player->screening, &player->acceleration, &player->goaliePotential, &player->trainingFocusFlags,
                    &player->sortValue);
        if (player->lastName) FetchFields(player->lastName);
        (player->IsSkater() ? skaters : goalies).push_back(player);
      }
    }
  };
  collect(*this);
  // The parent teams as GetParentTeams lists them, read in place.
  for (const qint32 parentIndex : parentTeams) {
    const CTeam* parent = GetTeamByIndex(parentIndex);
    if (parent && parent != this) collect(*parent);
  }
  // The names' texts, once their entries are at hand.
  for (const PlayerRow* row : {&skaters, &goalies})
    for (const CPlayer* player : *row)
      if (const CPersonName* name = player->lastName) FetchBlockOf(name->text);

  ranked = skaters;
  SortHighestFirst(ranked, [](const CPlayer& p) { return p.GetMentalRating(false); });
  FlagEndsOfRanking(ranked, kMentalArea);
  ranked = skaters;
  SortHighestFirst(ranked, [](const CPlayer& p) { return p.GetPhysicalRating(false); });
  FlagEndsOfRanking(ranked, kPhysicalArea);
  if (!skaters.empty()) {
    FlagMostRoom(skaters, kOffenceArea);
    FlagMostRoom(skaters, kDefenceArea);
  }
  if (!goalies.empty()) {
    ranked = goalies;
    SortHighestFirst(ranked, [](const CPlayer& p) { return p.GetGoalieRating(); });
    ranked.front()->trainingFocusFlags[kGoalieArea] = true;
    SortHighestFirst(ranked, [](const CPlayer& p) { return p.GetMentalRating(false); });
    ranked.front()->trainingFocusFlags[kMentalArea] = true;
  }
  for (CPlayer* player : skaters) player->sortValue = -1;
  for (CPlayer* player : goalies) player->sortValue = -1;
}

void CTeam::UpdateTrainingMultipliers(const QList<CPlayer*>& players) {
  const CLeague* own = GetLeagueByIndex(league);
  const bool playable = own && own->isPlayable;

  int mentalSkaters = 0;
  int mentalGoalies = 0;
  int focused[kRatingGroupCount] = {};
  for (const CPlayer* player : players) {
    if (!player) continue;
    if (player->trainingFocusFlags[kMentalArea]) ++(player->IsSkater() ? mentalSkaters : mentalGoalies);
    for (int area = kPhysicalArea; area < kRatingGroupCount; ++area)
      if (player->trainingFocusFlags[area]) ++focused[area];
  }

  // The best trainer of each group among the head coaches and assistants; a general manager or
  // head coach counts 2 less than an assistant of the same skill.
  int forwardCoaching = 10;
  int defenceCoaching = 10;
  int goalieCoaching = 10;
  // The assistants, in the walk's order, also make up the staff qualities below.
  thread_local std::vector<const CPersonal*> assistants;
  assistants.clear();
  if (playable) {
    forwardCoaching = defenceCoaching = goalieCoaching = 0;
    VisitTeamStaff(id, [&](qint32, const CPersonal& staff) {
      if (staff.team != id) return true;
      if (staff.role != kRoleManagerAndCoach && staff.role != kRoleHeadCoach && staff.role != kRoleAssistantCoach)
        return true;
      if (staff.role == kRoleAssistantCoach) assistants.push_back(&staff);
      const int lowered = staff.role == kRoleAssistantCoach ? 0 : 2;
      forwardCoaching = std::max(forwardCoaching, staff.offensiveSkills - lowered);
      defenceCoaching = std::max(defenceCoaching, staff.defensiveSkills - lowered);
      goalieCoaching = std::max(goalieCoaching, staff.coachGoalies - lowered);
      return true;
    });
  }

  enum { kMentalSkater, kMentalGoalie, kPhysical, kOffence, kDefence, kGoalie, kAreaValues };
  int points[kAreaValues] = {};
  if (playable) {
    const TeamStaffQualities quality = GetTeamStaffQualities(*this, assistants);
    points[kMentalSkater] = AreaShare(quality.mental, mentalSkaters);
    points[kMentalGoalie] = mentalGoalies > 0 ? AreaShare(quality.mental, 5) : 0;
    points[kPhysical] = AreaShare(quality.physical, focused[kPhysicalArea]);
    points[kOffence] = AreaShare(quality.offensive, focused[kOffenceArea]);
    points[kDefence] = AreaShare(quality.defensive, focused[kDefenceArea]);
    points[kGoalie] = focused[kGoalieArea] > 0 ? AreaShare(quality.goalie, 5) : 0;
  }

  for (CPlayer* player : players) {
    if (!player) continue;
    // His shares: the points of the areas he trains (as GetTrainingShares gives them), spread
    // over his focus areas.
    const bool* trains = player->trainingFocusFlags;
    const bool areaTrained[kAreaValues] = {trains[kMentalArea],  trains[kMentalArea],  trains[kPhysicalArea],
                                           trains[kOffenceArea], trains[kDefenceArea], trains[kGoalieArea]};
    int values[kAreaValues];
    for (int area = 0; area < kAreaValues; ++area) values[area] = areaTrained[area] ? points[area] : 0;
    const int flags = playable ? static_cast<int>(std::count(player->trainingFocusFlags,
                                                             player->trainingFocusFlags + kRatingGroupCount, true))
                               : 0;
    if (flags > 1)
      for (int& value : values) value /= flags;
    const int coaching = player->position == kPositionGoalie ? goalieCoaching
                         : player->IsDefenceman()            ? defenceCoaching
                                                             : forwardCoaching;
    const double base = 1.0 + coaching / 200.0 + (player->ambition + 2.0 * player->coachability) / 600.0;
    double* multipliers = player->trainingMultipliers;
    if (player->IsSkater()) {
      multipliers[kMentalArea] = base + values[kMentalSkater] / 100.0;
      multipliers[kPhysicalArea] = base + values[kPhysical] / 100.0;
      multipliers[kOffenceArea] = base + values[kOffence] / 100.0;
      multipliers[kDefenceArea] = base + values[kDefence] / 100.0;
    } else {
      multipliers[kMentalArea] = base + values[kMentalGoalie] / 100.0;
      multipliers[kGoalieArea] = base + values[kGoalie] / 100.0;
    }
  }
}

void CTeam::AccrueSalaryCap() {
  const CLeague* own = GetLeagueByIndex(league);
  const QDate today = WorldDate();
  if (!own || !today.isValid()) return;
  const QDate last = own->GetLastRegularSeasonGameDate();
  if (today.daysTo(last) < 2) return;
  const auto seasonDays = static_cast<quint16>(own->GetFirstRegularSeasonGameDate().daysTo(last));
  // A regular season within one day leaves no days to spread the cap over: it stays.
  if (seasonDays == 0) return;
  const CLeagueRules* rules = RulesOf(own);
  if (!rules || rules->salaryCap <= 0) return;
  // The day's share of the cap that the payroll and the compensation charge leave free.
  const qint64 charged =
      static_cast<qint64>(GetPayroll(true, true)) + (compensationSchedule.isEmpty() ? 0 : compensationSchedule.first());
  const qint64 accrued = static_cast<qint64>(seasonSalaryCap) + rules->salaryCap / seasonDays - charged / seasonDays;
  seasonSalaryCap = static_cast<qint32>(
      std::clamp<qint64>(accrued, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

void CTeam::ClearScoutAssignments() {
  for (CPersonal* staff : g_PersonalList)
    if (staff && staff->team == id && staff->role == kRoleScout) staff->ClearScoutingAssignment();
}

void CTeam::CountDownRecentTrades() {
  const int rows = std::min<int>(recentTradesCount, recentTrades.size() / kRecentTradeFields);
  for (int row = 0; row < rows; ++row) {
    qint32& daysLeft = recentTrades[row * kRecentTradeFields + 2];
    if (daysLeft > 0) --daysLeft;
  }
}
