// Player placements between clubs, their affiliates and the development leagues, the roster and
// foreign-player limits, and the cap on a franchise system's size.
#include <QDate>
#include <QHash>
#include <QVector>
#include <algorithm>
#include <array>
#include <limits>

#include "world/leagues/heldrightsbatch.h"
#include "world/leagues/juniorreviewteams.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/movedmarks.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr int kNoLimit = 99;
constexpr int kMaxDraws = 10;
constexpr int kReleaseShareTotal = 10;
constexpr int kCollegeDraws = 5;
constexpr int kFranchiseCap = 600;
constexpr int kMaxCollected = 999;
constexpr quint16 kPlacedStateValue = 3;  // the state of contracts made by a move
constexpr qint32 kMovedMark = 999;        // keeps a moved player out of the day's random placement
constexpr quint16 kMovedStayHome = 120;
constexpr double kRetirePotential = 5.5;
constexpr int kRecentSeasons = 3;

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

bool IsJunior(const CLeague* league) { return league && league->juniorType != kProfessionalLeague; }

qint32 JuniorPay(const CLeague* league) {
  return league->juniorType == kMajorJuniorLeague ? kMajorJuniorSalary : kJuniorSalary;
}

// Up to 10,000 by hundreds, then by 500, 5,000 and 10,000.
qint32 RoundUpDemand(qint32 amount) {
  const qint32 step = amount < 10000 ? 100 : amount < 100000 ? 500 : amount < 1000000 ? 5000 : 10000;
  if (amount <= 0) return 0;
  return (amount + step - 1) / step * step;
}

bool HasYear(const CContract& contract, int slot) { return contract.GetSalary(slot, CContract::kMajor) >= 0; }

void PayYear(CContract& contract, int slot, qint32 amount) {
  contract.SetSalary(slot, CContract::kMajor, amount);
  contract.SetSalary(slot, CContract::kMinor, amount);
}

// The contract terms of a move into `team` of league `league`.
void SetMoveContract(CPlayer& player, CTeam& team, const CLeague* league) {
  CContract* contract = player.GetContract(false, false);
  const bool junior = IsJunior(league);
  const bool playable = league && league->isPlayable;
  const qint32 proPay = !league    ? 0
                        : playable ? league->financeValues[0]
                                   : RoundUpDemand(player.CalcSalaryDemand(league, &team, false, false, false));
  if (contract) {
    contract->teamId = team.id;
    const int first = contract->currentYear;
    if (junior) {
      contract->type = CContract::kJunior;
      for (int y = first; y < CContract::kYearSlots; ++y)
        if (HasYear(*contract, y)) PayYear(*contract, y, JuniorPay(league));
    } else {
      contract->type = CContract::kStandard;
      if (playable) {
        PayYear(*contract, first, proPay);
        for (int y = first + 1; y < CContract::kYearSlots; ++y) PayYear(*contract, y, -1);
      } else {
        for (int y = first; y < CContract::kYearSlots; ++y) {
          if (!HasYear(*contract, y)) continue;
          for (int figure : {CContract::kMajor, CContract::kMinor})
            if (contract->GetSalary(y, figure) < proPay) contract->SetSalary(y, figure, proPay);
        }
      }
    }
    return;
  }
  CContract* created = player.AppendContract();
  created->status = CContract::kCurrent;
  created->teamId = team.id;
  created->terminationClauseLeague = kNoIndex;
  created->offerValueC = kPlacedStateValue;
  created->signingDate = WorldDate();
  created->type = junior ? CContract::kJunior : CContract::kStandard;
  PayYear(*created, 0, junior ? JuniorPay(league) : proPay);
}

// The rights-limit trim of a team: its held players are those without a tryout whose rights in
// the league it holds or whose franchise team it is.
struct HeldRightsTrim {
  qint32 team;
  qint32 league;
  QList<CPlayer*> held;
};

bool IsHeld(const CPlayer& player, const HeldRightsTrim& trim) {
  if (player.retired || player.GetTryoutContract()) return false;
  return player.GetRightsTeam(trim.league) == trim.team || player.franchiseTeamId == trim.team;
}

// Above the rules' limit on held rights, the computer gives up the weakest prospect it does not
// play, or else releases the weakest of its own signed by a move.
void TrimHeldRights(HeldRightsTrim& trim) {
  CTeam* team = GetTeamByIndex(trim.team);
  const CLeague* league = GetLeagueByIndex(trim.league);
  const CLeagueRules* rules = RulesOf(league);
  if (!team || !rules) return;
  const int limit = rules->playerProtectedList;
  QList<CPlayer*>& held = trim.held;
  if (limit == 0 || held.size() <= limit || !team->IsAreaHandledByAi(kRosterMovesArea)) return;
  std::stable_sort(held.begin(), held.end(), SortPlayersByPotentialRatingAsc);
  for (CPlayer* player : held) {
    const CTeam* playsFor = GetTeamByIndex(player->team);
    const bool withTeam = player->team == team->id || (playsFor && playsFor->IsParentTeam(team->id));
    if (withTeam) continue;
    player->SetRightsTeam(league->id, -2);
    return;
  }
  for (CPlayer* player : held) {
    const CContract* contract = player->GetContract(false, false);
    if (player->team != team->id || player->franchiseTeamId != team->id || !contract) continue;
    if (contract->offerValueC != kPlacedStateValue) continue;
    team->ReleasePlayer(player, true);
    return;
  }
}

// Fills the held lists of the trims in one walk of the player list, in list order.
void CollectHeld(QList<HeldRightsTrim>& trims) {
  if (trims.isEmpty()) return;  // most days no team asks for a trim
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    for (HeldRightsTrim& trim : trims)
      if (IsHeld(*player, trim)) trim.held.append(player);
  }
}

struct HeldRightsBatchState {
  int depth = 0;
  QList<HeldRightsTrim> pending;  // one per team, in the order first noted
};

HeldRightsBatchState& Batch() {
  static HeldRightsBatchState state;
  return state;
}

// The ids of the players MovePlayerToTeam has marked since the marks were last cleared.
QVector<qint32>& MarkedPlayers() {
  static QVector<qint32> ids;
  return ids;
}

// Trims at once, or notes the team for the open batch.
void RequestHeldRightsTrim(const CTeam& team, const CLeague& league, const CLeagueRules& rules) {
  if (rules.playerProtectedList == 0 || !team.IsAreaHandledByAi(kRosterMovesArea)) return;
  HeldRightsBatchState& batch = Batch();
  if (batch.depth > 0) {
    for (const HeldRightsTrim& trim : qAsConst(batch.pending))
      if (trim.team == team.id) return;
    batch.pending.append({team.id, league.id, {}});
    return;
  }
  QList<HeldRightsTrim> trims{{team.id, league.id, {}}};
  CollectHeld(trims);
  TrimHeldRights(trims.first());
}

// The league's active teams that are local to the player: by the team's region, else the
// league's region, else the team's nation.
QList<CTeam*> LocalTeams(const CLeague& league, const CPlayer& player) {
  QList<CTeam*> local;
  const CCity* birthCity = GetCityByIndex(player.GetBirthCityIndex());
  const CRegion* leagueRegion = GetRegionByIndex(league.regionId);
  for (CTeam* team : TeamsOfLeague(league.id)) {
    if (!team->active || team->league != league.id) continue;
    const CRegion* region =
        team->regionId >= 0 && team->regionId != kNoNation ? GetRegionByIndex(team->regionId) : nullptr;
    bool fits = false;
    if (region)
      fits = birthCity && region->ContainsCity(birthCity);
    else if (leagueRegion)
      fits = birthCity && leagueRegion->ContainsCity(birthCity);
    else if (const CCity* city = GetCityByIndex(team->city))
      fits = city->GetNationIndex() == player.GetNationIndex();
    if (fits) local.append(team);
  }
  return local;
}

QList<CTeam*> ActiveTeams(const CLeague& league) {
  QList<CTeam*> teams;
  for (CTeam* team : TeamsOfLeague(league.id))
    if (team->active && team->league == league.id) teams.append(team);
  return teams;
}

CTeam* DrawTeam(const QList<CTeam*>& teams) {
  if (teams.isEmpty()) return nullptr;
  int index = static_cast<int>(RandUnit() * teams.size());
  return teams.at(std::min(index, static_cast<int>(teams.size()) - 1));
}

bool PlayedRecentlyInPlayableLeague(const CPlayer& player) {
  const int season = CurrentSeason();
  auto recent = [season](const CSeasonLineKey& key) {
    const CLeague* league = GetLeagueByIndex(key.league);
    return league && league->isPlayable && key.season + kRecentSeasons > season;
  };
  for (const CSkaterStatLine* line : player.skaterSeasonLines)
    if (line && recent(*line)) return true;
  for (const CGoalieStatLine* line : player.goalieSeasonLines)
    if (line && recent(*line)) return true;
  return false;
}

// The end of a placement that finds no place: release, or retirement for a weak player who has
// not played in a playable league lately.
bool ReleaseOrRetire(CPlayer& player) {
  CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  if (!PlayedRecentlyInPlayableLeague(player) && player.GetEstimatedPotential(nullptr) < kRetirePotential) {
    player.Retire();
    return true;
  }
  if (franchise) franchise->ReleasePlayer(&player, false);
  return true;
}

int AgeOf(const CPlayer& player) { return CurrentSeason() - player.GetBirthYear(); }

// His season lines in the league (goalie lines for a goalie) show a complete college career.
bool CollegeCareerComplete(const CPlayer& player, const CLeague& league) {
  int longSeasons = 0;
  int seasons = 0;
  auto count = [&](const CSeasonLineKey& key, int games) {
    if (key.league != league.id) return;
    if (games > 5) ++longSeasons;
    if (games > 0) ++seasons;
  };
  if (player.position == kPositionGoalie) {
    for (const CGoalieStatLine* line : player.goalieSeasonLines)
      if (line) count(*line, line->gamesPlayed);
  } else {
    for (const CSkaterStatLine* line : player.skaterSeasonLines)
      if (line) count(*line, line->gamesPlayed);
  }
  return longSeasons > 3 || seasons > 4;
}

const QList<qint32>& ListOf(const CTeam& team, int list) { return team.developmentLeagues[list]; }
constexpr int kListA = 0, kListB = 1, kListC = 2, kListD = 3;

// The junior-league review reads these fields of every player it looks at; each lies in another
// part of the record. They are fetched a few players ahead, so that the waits overlap. His rating
// and amateur status are read by the rarer branches alone, and are not fetched.
constexpr int kFetchAhead = 4;

[[gnu::always_inline]] inline void FetchForJuniorReview(const CPlayer* player) {
  FetchFields(&player->retired, &player->team, &player->franchiseTeamId, &player->ability, &player->position,
              &player->secondSortValue);
}

// The review's test of `season - birth year > maximumAge`, for most players by their birth day
// alone: a birth year below Y >= 1 is a birth before 1 January of Y (a date before the year 1, or
// none, has a year below 1). For a limit that reaches back before the year 1 the age decides.
class OverAgeTest {
 public:
  OverAgeTest(int season, int maximumAge) : maximumAge_(maximumAge) {
    const qint64 year = static_cast<qint64>(season) - maximumAge;
    if (year >= 1 && year <= 9999) bornBefore_ = QDate(static_cast<int>(year), 1, 1).toJulianDay();
  }
  template <typename Age>
  bool operator()(const CPlayer& player, const Age& age) const {
    if (bornBefore_ == kNone) return age() > maximumAge_;
    return player.birthDate.toJulianDay() < bornBefore_;
  }

 private:
  static constexpr qint64 kNone = std::numeric_limits<qint64>::min();
  int maximumAge_;
  qint64 bornBefore_ = kNone;
};

}  // namespace

HeldRightsBatch::HeldRightsBatch() { ++Batch().depth; }

HeldRightsBatch::~HeldRightsBatch() {
  HeldRightsBatchState& batch = Batch();
  if (--batch.depth > 0) return;
  QList<HeldRightsTrim> trims;
  trims.swap(batch.pending);
  CollectHeld(trims);
  for (HeldRightsTrim& trim : trims) TrimHeldRights(trim);
}

void CLeague::MovePlayerToTeam(CPlayer* player, CTeam* team) {
  if (!player || !team) return;
  player->AddTransactionHistoryEntry(player->id, team->id, CPlayerTransaction::kSentDown, player->team,
                                     QStringLiteral("Move"));
  if (CTeam* franchise = GetTeamByIndex(player->franchiseTeamId)) {
    const CLeague* franchiseLeague = GetLeagueByIndex(franchise->league);
    if (franchiseLeague && franchiseLeague->isPlayable) franchise->franchiseRoster.removeAll(player);
  }
  if (CTeam* current = GetTeamByIndex(player->team)) {
    current->RemoveFromPositionLists(player);
    current->RemoveFromLines(player->id);
    current->RemoveFromCaptaincy(player->id);
  }
  NoteRosterMove(player);
  player->team = team->id;
  player->franchiseTeamId = team->id;

  CLeague* destination = GetLeagueByIndex(team->league);
  SetMoveContract(*player, *team, destination);
  const CLeagueRules* rules = RulesOf(destination);
  if (destination && rules && rules->leagueRights) player->SetRightsTeam(destination->id, team->id);
  if (destination && destination->isPlayable) {
    player->AssignJerseyNumber(true);
    player->ApplyRestrictedFreeAgencyRule(player->GetContract(false, false));
    team->AddToFranchiseRoster(player);
    destination->NotifyHumanTeamsOfPlayer(player);
    team->UpdateRosterCounts(false);
    if (rules) RequestHeldRightsTrim(*team, *destination, *rules);
  }
  player->secondSortValue = kMovedMark;
  MarkedPlayers().append(player->id);
  player->stayHomeValue = kMovedStayHome;
}

void ClearMovedMarks() {
  // A mark is only ever set here, so a player of the list who carries one was moved under his
  // id; his slot may have a new record since, which is read as it is.
  QVector<qint32>& marked = MarkedPlayers();
  for (qint32 id : qAsConst(marked)) {
    CPlayer* player = RecordAt(g_PlayerList, id);
    if (player && player->secondSortValue == kMovedMark) player->secondSortValue = 0;
  }
  marked.clear();
}

bool CLeague::PlaceInDevelopmentLeague(const QList<qint32>& list, CPlayer* player, bool forced) {
  if (!player) return false;
  // Most lists weigh no league: unforced, that ends the placement before any draw.
  if (!forced && !HasPlacementWeight(list)) return false;
  // A working copy of ten pairs, on the stack; rejected leagues lose their weight here only.
  std::array<qint32, 2 * kMaxDraws> pairs;
  pairs.fill(-1);
  for (int i = 0; i < std::min<int>(list.size(), 2 * kMaxDraws); ++i) pairs[i] = list.at(i);
  // His age is read at the first league that asks for it: most lists have none to draw.
  int age = -1;
  const auto ageOf = [&age, player] { return age >= 0 ? age : (age = AgeOf(*player)); };

  for (int draw = 0; draw < kMaxDraws; ++draw) {
    int total = 0;
    for (int i = 0; i < kMaxDraws; ++i)
      if (pairs.at(2 * i) >= 0) total += std::max(0, pairs.at(2 * i + 1));
    if (total == 0) return forced ? ReleaseOrRetire(*player) : false;
    const bool releaseShare = total < kReleaseShareTotal;
    const int drawTotal = releaseShare ? kReleaseShareTotal : total;
    const int r = static_cast<int>(RandUnit() * drawTotal);
    int drawn = -1;
    int running = 0;
    for (int i = 0; i < kMaxDraws; ++i) {
      if (pairs.at(2 * i) < 0) continue;
      running += std::max(0, pairs.at(2 * i + 1));
      if (running > r) {
        drawn = i;
        break;
      }
    }
    if (drawn < 0) return ReleaseOrRetire(*player);  // the release share
    CLeague* league = GetLeagueByIndex(pairs.at(2 * drawn));
    if (!league && releaseShare) return ReleaseOrRetire(*player);

    CTeam* team = nullptr;
    const CLeagueRules* rules = RulesOf(league);
    if (league && rules && !league->isPlayable && ageOf() >= rules->minimumAge && ageOf() <= rules->maximumAge &&
        league->minPlacementRating <= player->overallRating && (!IsJunior(league) || player->CanPlayInLeague(league))) {
      team = league->juniorType == kProfessionalLeague && !league->isOtherLeague
                 ? DrawTeam(ActiveTeams(*league))
                 : DrawTeam(LocalTeams(*league, *player));
    }
    if (team) {
      if (league->juniorType != kEuropeanJuniorLeague) {
        MovePlayerToTeam(player, team);
        return true;
      }
      const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
      const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
      if (!franchiseLeague || team->levelValue <= franchise->levelValue) {
        if (!forced) return false;
        return ReleaseOrRetire(*player);
      }
      const int d = 1 + static_cast<int>(RandIntMax(99));
      if (d > static_cast<qint16>(franchiseLeague->stayHomeBonus) + player->stayHomeValue || forced) {
        MovePlayerToTeam(player, team);
        return true;
      }
      return false;
    }
    pairs[2 * drawn + 1] = 0;
  }
  // Ten leagues turned him down: he stays where he is, and the caller learns it.
  return false;
}

CTeam* CLeague::FindJuniorFarmTeam(CPlayer* player, CTeam* team, const CLeagueRules* rules) {
  if (!player || !team || !rules) return nullptr;
  struct Farm {
    CTeam* team;
    int minimumAge;
    double prestige;
    const CLeague* league;
  };
  QList<Farm> farms;
  for (CTeam* farm : team->GetFarmTeams(false)) {
    const CLeague* league = farm ? GetLeagueByIndex(farm->league) : nullptr;
    const CLeagueRules* farmRules = RulesOf(league);
    farms.append({farm, farmRules ? farmRules->minimumAge : kNoLimit, league ? league->prestige : 0.0, league});
  }
  std::stable_sort(farms.begin(), farms.end(), [](const Farm& a, const Farm& b) {
    if (a.minimumAge == b.minimumAge) return false;
    return a.prestige < b.prestige;
  });
  for (const Farm& farm : farms) {
    if (!farm.team || !IsJunior(farm.league) || farm.minimumAge < rules->minimumAge) continue;
    if (!farm.team->CanPlayerJoinRoster(player) || !farm.team->IsAreaHandledByAi(kTransactionsArea)) continue;
    return farm.team;
  }
  return nullptr;
}

void CLeague::SendToCollegeTeam(CPlayer* player) {
  if (!player) return;
  QList<CTeam*> candidates;
  for (CTeam* team : g_TeamList) {
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (league && !league->isPlayable && league->isFullLeague && league->prestige > 0.7 &&
        league->juniorType == kCollegeLeague)
      candidates.append(team);
  }
  for (int draw = 0; draw < kCollegeDraws && !candidates.isEmpty(); ++draw) {
    CTeam* team = DrawTeam(candidates);
    if (CTeam* holder = GetTeamByIndex(player->GetRightsTeam(team->league))) team = holder;
    const CLeagueRules* rules = RulesOf(GetLeagueByIndex(team->league));
    if (!rules || team->CountContractsForMaximum(true) >= rules->contractMaximum) continue;
    MovePlayerToTeam(player, team);
    return;
  }
}

void CLeague::UpdateJuniorLeaguePlayers() {
  const CLeagueRules* rules = RulesOf(this);
  if (!rules) return;
  const int kind = juniorType;
  // His current team is in this league: each player is found once, under his current team, in
  // list order. One look-up for the league's teams reads every player of theirs.
  const QVector<CTeam*> teams = TeamsOfLeague(id);
  QVector<qint32> teamIds;
  teamIds.reserve(teams.size());
  for (CTeam* team : teams)
    if (team->league == id) teamIds.append(team->id);
  const JuniorReviewTeams view(*this, teamIds);
  // Kept for its capacity only: every review fills it afresh.
  static QVector<CPlayer*> players;
  players.clear();
  if (!teamIds.isEmpty()) {
    CollectTeamPlayers(teamIds.constData(), teamIds.size(), players);
    const auto byId = [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; };
    if (!std::is_sorted(players.begin(), players.end(), byId)) std::sort(players.begin(), players.end(), byId);
  }
  const auto placeUnforced = [this, &view](const CTeam& team, int list, CPlayer* player) {
    return view.Weighs(team, list) && PlaceInDevelopmentLeague(ListOf(team, list), player, false);
  };
  // The first farm teams of each franchise in team-list order, as CTeam::GetFarmTeamIndex
  // finds them.
  QHash<qint32, QVector<qint32>> farmsOf;
  if (!players.isEmpty()) farmsOf = FarmTeamsByFranchise();
  static const QVector<qint32> kNoFarms;
  const auto farmTeams = [&farmsOf](const CTeam& franchise) -> const QVector<qint32>& {
    const auto found = farmsOf.constFind(franchise.id);
    return found != farmsOf.cend() ? *found : kNoFarms;
  };

  // The first parent slot that names a team (a slot without one holds a negative id), kept for
  // the last franchise asked: no move of the review edits a team's parent links.
  const CTeam* parentsOf = nullptr;
  CTeam* firstParentFound = nullptr;
  const auto firstParent = [&](const CTeam& franchise) {
    if (parentsOf == &franchise) return firstParentFound;
    firstParentFound = nullptr;
    for (int slot = 0; !firstParentFound && slot < kParentTeamSlots; ++slot)
      if (franchise.parentTeams[slot] >= 0) firstParentFound = RecordAt(g_TeamList, franchise.parentTeams[slot]);
    parentsOf = &franchise;
    return firstParentFound;
  };

  const int season = CurrentSeason();
  const OverAgeTest overAge(season, rules->maximumAge);
  // Nothing in the review changes the league's trade frequency.
  const double tradeShare = tradeFrequency / 100.0;
  for (int n = 0; n < std::min(kFetchAhead, static_cast<int>(players.size())); ++n) FetchForJuniorReview(players.at(n));
  for (int n = 0; n < players.size(); ++n) {
    CPlayer* player = players.at(n);
    if (n + kFetchAhead < players.size()) FetchForJuniorReview(players.at(n + kFetchAhead));
    if (player->retired) continue;
    CTeam* current = RecordAt(g_TeamList, player->team);
    if (!current || current->league != id) continue;
    const bool withFranchise = player->team == player->franchiseTeamId;
    if (!withFranchise && !current->IsParentTeam(player->franchiseTeamId)) continue;
    // His rating is read where a branch needs it: nothing before that changes it unless he moved.
    const auto rating = [player] { return player->overallRating; };
    // His age is worked out where a branch needs it; the test of every player is by birth day.
    int knownAge = -1;
    const auto age = [&] { return knownAge >= 0 ? knownAge : (knownAge = season - view.BirthYear(*player)); };
    bool moved = false;
    bool careerComplete = false;

    if (withFranchise) {
      CTeam* franchise = current;
      const double ability = view.EstimatedAbility(*player, *franchise, *this);
      if ((kind == kEuropeanJuniorLeague || kind == kJuniorALeague) && age() > 17 &&
          player->amateurStatus == kAmateurCollege &&
          1.0 + player->GetEstimatedPotential(franchise, this) + 3.0 * RandUnit() >= 8.0) {
        SendToCollegeTeam(player);
        moved = player->team != franchise->id;
      }
      if (kind == kCollegeLeague) careerComplete = CollegeCareerComplete(*player, *this);
      if (!moved && ability >= 7.0) {
        CTeam* parent = firstParent(*franchise);
        bool leftToParent = false;
        if (parent) {
          const CLeague* parentLeague = GetLeagueByIndex(parent->league);
          const bool candidate =
              parentLeague && parent->CanPlayerJoinRoster(player) && rating() > parentLeague->abilityLow;
          if (candidate && !parentLeague->isPlayable) {
            MovePlayerToTeam(player, parent);
            moved = true;
          } else if (candidate) {
            if (kind == kEuropeanJuniorLeague && parent->IsAreaHandledByAi(kTransactionsArea)) {
              MovePlayerToTeam(player, parent);
              moved = true;
            } else {
              leftToParent = true;
            }
          }
          if (!moved && kind == kEuropeanJuniorLeague) {
            if (CTeam* farm = FindJuniorFarmTeam(player, parent, rules)) {
              MovePlayerToTeam(player, farm);
              moved = true;
              leftToParent = false;
            }
          }
        }
        if (!moved && !leftToParent && age() < rules->maximumAge && kind == kEuropeanJuniorLeague) {
          moved = placeUnforced(*franchise, kListD, player) || placeUnforced(*franchise, kListA, player);
        }
        if (leftToParent) moved = true;  // his parent's own roster moves deal with him
      } else if (!moved && ability <= 5.0) {
        CTeam* taker = nullptr;
        bool playableFit = false;
        for (qint32 farmIndex : farmTeams(*franchise)) {
          CTeam* farm = GetTeamByIndex(farmIndex);
          const CLeague* farmLeague = farm ? GetLeagueByIndex(farm->league) : nullptr;
          if (!farmLeague || !farm->CanPlayerJoinRoster(player) || farmLeague->abilityTop <= rating()) continue;
          if (farmLeague->isPlayable)
            playableFit = true;
          else
            taker = farm;
        }
        if (taker) {
          MovePlayerToTeam(player, taker);
          moved = true;
        } else if (!playableFit) {
          moved = placeUnforced(*franchise, kListB, player);
        }
      }
    } else if (kind == kCollegeLeague) {
      careerComplete = CollegeCareerComplete(*player, *this);
    }

    if (!moved && (overAge(*player, age) || careerComplete)) {
      CTeam* owner = nullptr;
      for (int slot = 0; slot < kParentTeamSlots; ++slot)
        if (current->parentTeams[slot] >= 0 && current->parentTeams[slot] == player->franchiseTeamId)
          owner = GetTeamByIndex(current->parentTeams[slot]);
      const CLeague* ownerLeague = owner ? GetLeagueByIndex(owner->league) : nullptr;
      if (owner && ownerLeague && owner->CanPlayerJoinRoster(player) && rating() > ownerLeague->abilityLow &&
          owner->IsAreaHandledByAi(kTransactionsArea)) {
        MovePlayerToTeam(player, owner);
        moved = true;
      } else if (owner && kind == kEuropeanJuniorLeague) {
        if (CTeam* farm = FindJuniorFarmTeam(player, owner, rules)) {
          MovePlayerToTeam(player, farm);
          moved = true;
        }
      }
      if (!moved) {
        CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
        const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
        if (franchise && franchiseLeague && franchiseLeague->isPlayable)
          franchise->ReleasePlayer(player, false);
        else
          PlaceInDevelopmentLeague(ListOf(*current, kListC), player, true);
        moved = true;
      }
    }

    if (!moved && withFranchise && player->secondSortValue == 0 && RandUnit() < tradeShare)
      placeUnforced(*current, kListD, player);
  }
}

void CLeague::EnforceRosterLimits() {
  const CLeagueRules* rules = RulesOf(this);
  // An active roster of 0 means no limit, as everywhere else in the rules.
  if (!rules || rules->activeRoster == 0 || rules->activeRoster >= kNoLimit) return;
  const int foreignLimit = rules->maxForeignPlayers;
  for (CTeam* team : TeamsOfLeague(id)) {
    if (!team->active || team->league != id) continue;
    QList<CPlayer*> players;
    QList<CPlayer*> foreigners;
    for (CPlayer* player : RosterCandidates(team->id)) {
      if (player->team != team->id || player->retired || players.size() >= kMaxCollected) continue;
      players.append(player);
      if (foreignLimit < kNoLimit && IsPlayerForeigner(player, team)) foreigners.append(player);
    }
    auto placeWeakest = [&](QList<CPlayer*> group, int excess, QList<CPlayer*>* alsoFrom) {
      std::stable_sort(group.begin(), group.end(), SortPlayersByOverallRatingAsc);
      int placed = 0;
      for (int i = 0; i < group.size() && placed < excess; ++i) {
        CPlayer* player = group.at(i);
        if (player->franchiseTeamId != team->id) continue;  // skipped: the walk takes one more
        if (PlaceInDevelopmentLeague(ListOf(*team, kListB), player, true) && player->team != team->id) {
          if (alsoFrom) alsoFrom->removeAll(player);
        }
        ++placed;
      }
    };
    if (foreignLimit < kNoLimit && foreigners.size() > foreignLimit)
      placeWeakest(foreigners, std::min(kMaxCollected, static_cast<int>(foreigners.size()) - foreignLimit), &players);
    QList<CPlayer*> staying;
    for (CPlayer* player : players)
      if (player->team == team->id && !player->retired) staying.append(player);
    if (staying.size() > rules->activeRoster)
      placeWeakest(staying, std::min(kMaxCollected, static_cast<int>(staying.size()) - rules->activeRoster), nullptr);
  }
}

void CapFranchisePlayerCounts() {
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isOtherLeague) continue;
    for (CTeam* team : TeamsOfLeague(league->id)) {
      if (team->league != league->id) continue;
      QList<CPlayer*> system;
      for (CPlayer* player : RosterCandidates(team->id))
        if (!player->retired && player->franchiseTeamId == team->id) system.append(player);
      if (system.size() <= kFranchiseCap) continue;
      std::stable_sort(system.begin(), system.end(), SortPlayersByPotentialAsc);
      const int excess = system.size() - kFranchiseCap;
      for (int i = 0; i < excess; ++i) system.at(i)->Retire();
    }
  }
}
