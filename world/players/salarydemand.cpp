// The salary a player asks, and the demand for his next contract.

#include <algorithm>
#include <limits>

#include "world/gm/salarymemo.h"
#include "world/leagues/league.h"
#include "world/lookups/worldlookups.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr quint16 kRegularSeason = 1;
constexpr qint32 kNoTournament = -1;
constexpr qint32 kNoRulesGames = 9999;  // games per season of a league without rules
constexpr quint16 kDefaultPhysicalPeakAge = 23;

// Money work values run in doubles; this is the int truncation of the steps, kept in range.
qint32 Truncate(double value) {
  if (!(value > std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
  if (value >= std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
  return static_cast<qint32>(value);
}

double Tier(const CLeague& league, int slot) { return league.financeValues[slot]; }

qint32 CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

quint16 PhysicalPeakAge() { return g_WorldState ? g_WorldState->PhysicalPeakAge : kDefaultPhysicalPeakAge; }

// Value d on the star scale into money on the salary scale of `scale`.
double SalaryForValue(const CLeague& scale, double d) {
  const double a = Tier(scale, CLeague::kSalaryPoorSlot);
  const double b = Tier(scale, CLeague::kSalaryAverageSlot);
  const double c = Tier(scale, CLeague::kSalaryGoodSlot);
  const double star = Tier(scale, CLeague::kSalaryStarSlot);
  if (d > 10.5) return star * d / 10.5;
  if (d > 9.5) {
    const double m = (c + star) / 2;
    return m + (star - m) * (d - 9.5);
  }
  if (d > 8.5) return c + ((c + star) / 2 - c) * (d - 8.5);
  if (d > 7.0) {
    const double n = (b + c) / 2;
    return n + (c - n) * (d - 7.0);
  }
  if (d > 6.0) return a + (b - a) * (d - 6.0);
  return a;
}

// What the walk over his season lines finds.
struct CareerRecord {
  double factor = 1.0;          // F
  double games82 = 0.0;         // S82: games of the last three seasons scaled to 82-game seasons
  int recentGames = 0;          // GP2: games of the last two seasons
  int comparableGames = 0;      // GPALL
  int ratedSeasons = 0;         // NAV
  double ratingSum = 0.0;       // SUMAV
  double lastAverage = 0.0;     // AVL
  double average = 0.0;         // AVG
  int strongLeagueGames = 0;    // GP08
  qint32 strongLeaguePoor = 0;  // W
  double strongLeaguePrestige = -1.0;
  int seasons = 0;                 // J
  int leagueGames = 0;             // E
  double bestLeagueAverage = 0.0;  // V
  bool strongSeason = false;
};

int PointsOf(const CSkaterStatLine& line) { return line.goals + line.assists; }
int PointsOf(const CGoalieStatLine& /*line*/) { return 0; }

template <class Line>
void WalkSeasonLines(const QList<Line*>& lines, bool goalie, bool skaterTemplate, const CLeague& given,
                     CareerRecord& r) {
  const qint32 season = CurrentSeason();
  const CLeagueRules* givenRules = RulesOf(&given);
  const int givenGames = givenRules ? givenRules->regularSeasonGames : kNoRulesGames;
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line* line = lines.at(i);
    if (!line) continue;
    const CLeague* league = GetLeagueByIndex(line->league);
    const CLeagueRules* rules = RulesOf(league);
    // A league whose rules give no games counts as one without rules: 82 / N stays finite.
    const int n = rules && rules->regularSeasonGames > 0 ? rules->regularSeasonGames : kNoRulesGames;
    const int games = line->gamesPlayed;
    const double lineAverage = games > 0 ? line->gameScoreSum / games : 0.0;
    const bool regular = line->competition == kRegularSeason;
    if (regular && line->tournament == kNoTournament && league && league->prestige >= given.prestige) {
      if (line->season == season - 1 || line->season == season - 2) {
        if (!goalie && skaterTemplate) {
          const int points = PointsOf(*line);
          if (points > 1.1 * n)
            r.factor = 1.35;
          else if (points >= 0.9 * n && r.factor < 1.2)
            r.factor = 1.25;
          else if (points >= 0.5 * n && r.factor < 1.1)
            r.factor = 1.15;
        } else if (goalie) {
          if (games > 0.85 * n)
            r.factor = 1.3;
          else if (games >= 0.65 * n && r.factor < 1.2)
            r.factor = 1.2;
          else if (games >= 0.15 * n && r.factor < 1.1)
            r.factor = 1.1;
        }
        r.games82 += 82.0 / n * games;
        r.recentGames += games;
      } else if (line->season == season - 3) {
        r.games82 += 82.0 / n * games;
      }
      if (line->season == season - 1 && games > 0) r.lastAverage = lineAverage;
      r.comparableGames += games;
      if (games > 0) {
        ++r.ratedSeasons;
        r.ratingSum += lineAverage;
      }
      if (games > 0 && games >= n / 2 && lineAverage >= 75.0) r.strongSeason = true;
    }
    if (regular && league && league->prestige >= 0.8) {
      r.strongLeagueGames += games;
      const qint32 poor = league->financeValues[CLeague::kSalaryPoorSlot];
      if (league->prestige > r.strongLeaguePrestige ||
          (league->prestige == r.strongLeaguePrestige && poor > r.strongLeaguePoor)) {
        r.strongLeaguePrestige = league->prestige;
        r.strongLeaguePoor = poor;
      }
    }
    if (regular && line->tournament == kNoTournament) ++r.seasons;
    if (line->league == given.id && line->tournament == kNoTournament) {
      r.leagueGames = games;
      if ((line->season == season || line->season == season - 1) && games > givenGames / 2)
        r.bestLeagueAverage = std::max(r.bestLeagueAverage, lineAverage);
    }
  }
  r.average = r.ratedSeasons > 0 ? r.ratingSum / r.ratedSeasons : 0.0;
}

// What a demand reads of the player himself.
struct DemandInputs {
  decltype(CPlayer::ability) ability = 0.0;
  decltype(CPlayer::potential) potential = 0.0;
  decltype(CPlayer::scoutingError) scoutingError = 0;
  decltype(CPlayer::position) position = 0;
  int age = 0;
  decltype(CPlayer::greed) greed = 0;
  decltype(CPlayer::loyalty) loyalty = 0;
  decltype(CPlayer::ambition) ambition = 0;
  decltype(CPlayer::team) team = kNoIndex;
  decltype(CPlayer::franchiseTeamId) franchise = kNoIndex;
  qint32 favouriteTeam = kNoIndex;
  qint32 dislikedTeam = kNoIndex;
  quint16 nationality = 0;
  quint16 secondNationality = 0;
  bool unrestrictedFreeAgent = false;
};

DemandInputs InputsOf(const CPlayer& player) {
  DemandInputs in;
  in.ability = player.ability;
  in.potential = player.potential;
  in.scoutingError = player.scoutingError;
  in.position = player.position;
  in.age = player.GetAge();
  in.greed = player.greed;
  in.loyalty = player.loyalty;
  in.ambition = player.ambition;
  in.team = player.team;
  in.franchise = player.franchiseTeamId;
  in.favouriteTeam = player.favouriteTeam1;
  in.dislikedTeam = player.dislikedTeam;
  in.nationality = player.nationality;
  in.secondNationality = player.secondNationality;
  in.unrestrictedFreeAgent = player.unrestrictedFreeAgent;
  return in;
}

// The season-line walk of a player for one league, kept while a SalaryDemandMemo is open, with
// what the demand reads of him; both are trusted until he is noted as moved.
struct MemoEntry {
  quint32 generation = 0;  // the scope it was taken in: one of an earlier scope is empty
  qint32 league = kNoIndex;
  qint32 season = 0;
  int lines = -1;  // his season lines at the walk
  bool inputsTaken = false;
  bool moved = false;  // noted as moved: read again at the next demand
  DemandInputs inputs;
  bool hasTemplate = false;
  bool experienced = false;
  CareerRecord record;
  // The last demand of each view (0 the team's, 1 his own) and the team and clubs it was for.
  struct Demand {
    qint32 team = kNoIndex;
    qint32 playsFor = kNoIndex;
    qint32 franchise = kNoIndex;
    qint32 value = 0;
  } demands[2];
};

// What OwnViewSalaryDemandFloor keeps of a player for one league, taken from his memo entry and
// trusted as long as it (until he is noted as moved or changed).
struct FloorEntry {
  quint32 generation = 0;  // as MemoEntry's
  qint32 league = kNoIndex;
  qint32 season = 0;
  bool valid = false;
  bool proved = false;          // false: no floor above the minimum salary
  qint32 start = 0;             // the demand before the club factors
  qint32 lowered = 0;           // the steps after them, by their lower form, from `start`
  qint32 team = kNoIndex;       // the club he plays for (its loyalty factor)
  qint32 favourite = kNoIndex;  // his favourite club (0.95)
  double loyaltyFactor = 1.0;   // 1.1 - loyalty / 100
  double ambitionShare = 0.0;   // ambition / 200
};

struct DemandMemo {
  int depth = 0;
  // Each outermost scope has a generation of its own; the tables are kept from scope to scope
  // (not freed and filled again) and an entry of another generation is taken as empty.
  quint32 generation = 0;
  WorldEventSubscription moves;
  QVector<MemoEntry> entries;  // by player id
  QVector<FloorEntry> floors;  // by player id
  bool topKnown = false;       // the top full league is found once
  const CLeague* top = nullptr;
  // What the last team priced for contributes of its own (no games: its history stays).
  const CTeam* termsTeam = nullptr;
  qint32 termsTeamId = kNoIndex;
  double termsSuccess = -1.0;
  const CNation* termsNation = nullptr;
  // What the last team OwnViewSalaryDemandFloor was asked for contributes: its success and the
  // product of its general manager's and nation's factors at their least, and the league's
  // minimum salary; its general manager's index tells a change.
  const CTeam* floorTeam = nullptr;
  qint32 floorTeamId = kNoIndex;
  const CLeague* floorLeague = nullptr;
  qint32 floorManager = kNoIndex;
  double floorSuccess = -1.0;
  double floorClubFactor = 1.0;
  qint32 floorMinimum = 0;
};

DemandMemo& Memo() {
  static DemandMemo memo;
  return memo;
}

// What his season lines say for `league`; false when he has no template (no walk then).
bool WalkCareer(const CPlayer& player, const CLeague& league, CareerRecord& record, bool& experienced) {
  const CPlayerTemplate* plan = GetTemplateByIndex(player.archetype);
  if (!plan) return false;
  const bool goalie = player.position == kPositionGoalie;
  const bool skaterTemplate = plan->templateClass == 0 || plan->templateClass == 2;
  if (goalie)
    WalkSeasonLines(player.goalieSeasonLines, true, skaterTemplate, league, record);
  else
    WalkSeasonLines(player.skaterSeasonLines, false, skaterTemplate, league, record);
  experienced = record.seasons > 2 || (goalie && player.goalieSeasonLines.size() > 2);
  return true;
}

// The walks a CareerWalkMemo keeps, by player id, with what each was walked for.
struct WalkEntry {
  qint32 league = kNoIndex;
  qint32 season = 0;
  qint32 archetype = kNoIndex;
  int skaterLines = -1;
  int goalieLines = -1;
  const void* firstLine = nullptr;
  const void* lastLine = nullptr;
  bool goalie = false;
  bool hasTemplate = false;
  bool experienced = false;
  CareerRecord record;
};

struct WalkMemo {
  int depth = 0;
  QVector<WalkEntry> entries;
};

WalkMemo& Walks() {
  static WalkMemo memo;
  return memo;
}

// The first and last of the season lines WalkCareer walks for him.
template <class Line>
std::pair<const void*, const void*> EndsOf(const QList<Line*>& lines) {
  if (lines.isEmpty()) return {nullptr, nullptr};
  return {lines.first(), lines.last()};
}

// WalkCareer through the open CareerWalkMemo: its kept walk while nothing the walk reads of him,
// the league or the season differs; walked into `record` without one.
bool KeptWalkCareer(const CPlayer& player, const CLeague& league, CareerRecord& record, bool& experienced) {
  WalkMemo& memo = Walks();
  if (memo.depth == 0 || player.id < 0) return WalkCareer(player, league, record, experienced);
  if (player.id >= memo.entries.size()) memo.entries.resize(std::max(player.id + 1, g_PlayerList.size()));
  WalkEntry& entry = memo.entries[player.id];
  const bool goalie = player.position == kPositionGoalie;
  const auto ends = goalie ? EndsOf(player.goalieSeasonLines) : EndsOf(player.skaterSeasonLines);
  const qint32 season = CurrentSeason();
  if (entry.league != league.id || entry.season != season || entry.archetype != player.archetype ||
      entry.skaterLines != player.skaterSeasonLines.size() || entry.goalieLines != player.goalieSeasonLines.size() ||
      entry.firstLine != ends.first || entry.lastLine != ends.second || entry.goalie != goalie) {
    entry = WalkEntry();
    entry.hasTemplate = WalkCareer(player, league, entry.record, entry.experienced);
    entry.league = league.id;
    entry.season = season;
    entry.archetype = player.archetype;
    entry.skaterLines = player.skaterSeasonLines.size();
    entry.goalieLines = player.goalieSeasonLines.size();
    entry.firstLine = ends.first;
    entry.lastLine = ends.second;
    entry.goalie = goalie;
  }
  record = entry.record;
  experienced = entry.experienced;
  return entry.hasTemplate;
}

// His memo entry for `league`, walked when it is stale (another league or season, or season lines
// added); null while no memo is open. What he is read for is trusted until he is noted as moved.
MemoEntry* MemoFor(const CPlayer& player, const CLeague& league) {
  DemandMemo& memo = Memo();
  if (memo.depth == 0 || player.id < 0) return nullptr;
  if (player.id >= memo.entries.size()) memo.entries.resize(std::max(player.id + 1, g_PlayerList.size()));
  MemoEntry& entry = memo.entries[player.id];
  if (entry.generation != memo.generation) {
    entry = MemoEntry();
    entry.generation = memo.generation;
  }
  const qint32 season = CurrentSeason();
  const int lines = player.skaterSeasonLines.size() + player.goalieSeasonLines.size();
  const bool walked = entry.league == league.id && entry.season == season && entry.lines == lines;
  if (walked && entry.inputsTaken && !entry.moved) return &entry;
  if (!walked) {
    entry = MemoEntry();
    entry.generation = memo.generation;
    entry.hasTemplate = WalkCareer(player, league, entry.record, entry.experienced);
    entry.league = league.id;
    entry.season = season;
    entry.lines = lines;
  }
  entry.inputs = InputsOf(player);
  entry.inputsTaken = true;
  entry.moved = false;
  return &entry;
}

// Success of the team last season: (wins + 2 x shootout wins + overtime wins) over its games,
// from the results the history entry keeps (its season line is kept only in part).
double LastSeasonSuccess(const CTeam& team) {
  const int lastYear = WorldDate().year() - 1;
  int points = 0;
  quint16 games = 0;
  for (const CTeamHistoryEntry* entry : team.history) {
    if (!entry || (entry->season & 0xFFFF) != lastYear) continue;
    quint16 results[7] = {};  // wins, losses, ties, overtime wins and losses, shootout wins and losses
    std::copy(entry->seasonCounters + 1, entry->seasonCounters + 8, results);
    const auto [wins, losses, ties, overtimeWins, overtimeLosses, shootoutWins, shootoutLosses] = results;
    points += wins + 2 * shootoutWins + overtimeWins;
    games = static_cast<quint16>(wins + losses + ties + overtimeWins + overtimeLosses + shootoutWins + shootoutLosses);
  }
  return games > 0 ? static_cast<double>(points) / games : -1.0;
}

qint32 ContinentOf(quint16 nationIndex) {
  const CNation* nation = GetNationByIndex(nationIndex);
  return nation ? nation->continentIndex : -1;
}

// CPlayer::GetEstimatedAbility(team, &league) from his inputs, step for step; a human team asks
// the player (its scouting reports decide).
double EstimatedAbility(const CPlayer& player, const DemandInputs& in, const CTeam* team, const CLeague& league) {
  if (team && team->humanControlled) return player.GetEstimatedAbility(team, &league);
  const double error = team ? (40.0 - team->scoutingLevel) * in.scoutingError / 40.0 : in.scoutingError;
  const double a = in.ability;
  const double estimate = qBound(a - 0.5, a + error * a / 100.0, a + 0.5);
  const quint16* q = league.rankingValues;
  const double term =
      in.position == kPositionGoalie ? 0.2 * q[0] + 0.8 * q[4] : 0.075 * q[0] + 0.2 * q[1] + 0.375 * q[2] + 0.35 * q[3];
  return estimate + term / 25.0 * 0.4;
}

// The league whose scale prices a player's own view of a strong player, from the memo when one is open.
const CLeague* TopFullLeague() {
  DemandMemo& memo = Memo();
  if (memo.depth == 0) return GetTopFullLeague();
  if (!memo.topKnown) {
    memo.top = GetTopFullLeague();
    memo.topKnown = true;
  }
  return memo.top;
}

struct TeamTerms {
  double success;
  const CNation* nation;
};

// LastSeasonSuccess and the nation of the team, taken once per team in a row while a memo is open.
TeamTerms TermsOf(const CTeam& team) {
  DemandMemo& memo = Memo();
  if (memo.depth == 0) return {LastSeasonSuccess(team), team.GetNation()};
  if (memo.termsTeam != &team || memo.termsTeamId != team.id) {
    memo.termsTeam = &team;
    memo.termsTeamId = team.id;
    memo.termsSuccess = LastSeasonSuccess(team);
    memo.termsNation = team.GetNation();
  }
  return {memo.termsSuccess, memo.termsNation};
}

// An experienced player's demand scaled by his games of the last three seasons, when he is young,
// restricted or short of two seasons' games.
qint32 ScaledByGames(qint32 h, const CareerRecord& record, const DemandInputs& in, const CLeagueRules& rules, int age,
                     bool goalie) {
  const int games = rules.regularSeasonGames;
  if (age < PhysicalPeakAge() || (rules.restrictedFreeAgents && !in.unrestrictedFreeAgent) ||
      record.games82 < 2 * games) {
    const double x = std::clamp(record.games82 / (goalie ? 125.0 : 215.0), 0.5, 1.0);
    return Truncate(x * h);
  }
  return h;
}

// The cap an experienced player's record puts on his demand (0 none), from the poor, average and
// good tiers.
qint32 RecordCap(const CareerRecord& record, int games, double a, double b, double c) {
  if (record.comparableGames < 0.9 * games) return Truncate((a + b) * 0.4);
  if (record.recentGames < games) return Truncate(b);
  if (record.average > 0) {
    const double last = record.lastAverage;
    if (record.average < 68 && last > 0 && last < 68) return Truncate((b + c) * 0.45);
    if (record.average < 73 && last > 0 && last < 73) return Truncate((b + c) * 0.55);
  }
  return 0;
}

}  // namespace

void NoteSalaryDemandInputsChanged(qint32 playerId) {
  DemandMemo& memo = Memo();
  if (memo.depth > 0 && playerId >= 0 && playerId < memo.entries.size()) memo.entries[playerId].moved = true;
  if (memo.depth > 0 && playerId >= 0 && playerId < memo.floors.size()) memo.floors[playerId].valid = false;
}

SalaryDemandMemo::SalaryDemandMemo() {
  DemandMemo& memo = Memo();
  if (memo.depth++ > 0) return;
  if (++memo.generation == 0) {  // wrapped: no entry may pass for this scope's
    memo.entries.clear();
    memo.floors.clear();
    memo.generation = 1;
  }
  memo.moves = SubscribeWorldEvent<PlayerMoved>(WorldSubscriberRank::kObserver, [](const PlayerMoved& moved) {
    DemandMemo& open = Memo();
    if (moved.player < 0) return;
    if (moved.player >= open.entries.size()) open.entries.resize(std::max(moved.player + 1, g_PlayerList.size()));
    open.entries[moved.player].moved = true;
    if (moved.player < open.floors.size()) open.floors[moved.player].valid = false;
  });
}

SalaryDemandMemo::~SalaryDemandMemo() {
  DemandMemo& memo = Memo();
  if (--memo.depth > 0) return;
  memo.moves.Reset();
  memo.topKnown = false;
  memo.top = nullptr;
  memo.termsTeam = nullptr;
  memo.floorTeam = nullptr;
}

CareerWalkMemo::CareerWalkMemo() { ++Walks().depth; }

CareerWalkMemo::~CareerWalkMemo() {
  WalkMemo& memo = Walks();
  if (--memo.depth == 0) memo.entries.clear();
}

void PrefetchSalaryDemandMemo(qint32 playerId) {
  const DemandMemo& memo = Memo();
  if (memo.depth == 0 || playerId < 0 || playerId >= memo.entries.size()) return;
  const char* at = reinterpret_cast<const char*>(memo.entries.constData() + playerId);
  for (std::size_t line = 0; line < sizeof(MemoEntry); line += 64) __builtin_prefetch(at + line);
  if (playerId < memo.floors.size()) {  // an entry may cross into the next line
    const char* floor = reinterpret_cast<const char*>(memo.floors.constData() + playerId);
    __builtin_prefetch(floor);
    __builtin_prefetch(floor + sizeof(FloorEntry) - 1);
  }
}

qint32 CPlayer::CalcSalaryDemand(const CLeague* league, const CTeam* team, bool teamView, bool estimateOnly,
                                 bool moderate) const {
  if (!league) return 0;
  // A team's demand is asked again and again in a signing pass: the memo keeps the last of each view.
  const int view = teamView ? 0 : 1;
  const bool memoized = team && !estimateOnly && !moderate;
  MemoEntry* entry = MemoFor(*this, *league);  // no demand is asked below: the entry stays in place
  DemandInputs taken;
  if (!entry) taken = InputsOf(*this);
  const DemandInputs& in = entry ? entry->inputs : taken;
  if (entry && memoized) {
    const MemoEntry::Demand& kept = entry->demands[view];
    if (kept.team == team->id && kept.playsFor == in.team && kept.franchise == in.franchise) return kept.value;
  }

  // Base value and the league whose salary scale prices it.
  double d = 0.0;
  const CLeague* scale = league;
  const double e = EstimatedAbility(*this, in, team, *league);
  if (teamView) {
    d = e;
    if (team && team->foreignPlayerDiscount != 0 && league->IsPlayerForeigner(this, team))
      d -= (d / 100) * (5 * team->foreignPlayerDiscount);
  } else if (in.ability >= 6.0 && !estimateOnly) {
    d = in.ability;
    if (const CLeague* top = TopFullLeague()) scale = top;
  } else {
    d = EstimatedAbility(*this, in, nullptr, *league);
  }

  const int age = in.age;
  if (age <= PhysicalPeakAge()) d += (in.potential - in.ability) * ((25 - age) * 0.075);

  qint32 h = Truncate((in.greed / 100.0 + 0.9) * Truncate(SalaryForValue(*scale, d)));

  if (team && !teamView) {
    if (team->id == in.team) h = Truncate(h * (1.1 - in.loyalty / 100.0));
    if (team->id == in.favouriteTeam) h = Truncate(h * 0.95);
    if (team->id == in.dislikedTeam) h = Truncate(h * 1.3);
    const TeamTerms terms = TermsOf(*team);
    const double success = terms.success;
    // A share above one (several entries of a season) cannot turn the demand negative.
    if (success >= 0.0) h = Truncate(h * std::max(0.0, 1.0 - success * (in.ambition / 200.0)));
    if (const CPersonal* gm = GetPersonalByIndex(team->GetGeneralManagerIndex()))
      h = Truncate(h * (1.1 - gm->negotiatingSkill / 100.0));
    if (const CNation* nation = terms.nation) {
      const qint32 own = nation->index;
      if (own == in.nationality || own == in.secondNationality) {
        h = Truncate(h * 0.9);
      } else if (ContinentOf(in.nationality) != nation->continentIndex &&
                 ContinentOf(in.secondNationality) != nation->continentIndex && league->prestige < 1.0) {
        h = Truncate(h * 1.2);
      }
    }
  }

  const double a = Tier(*league, CLeague::kSalaryPoorSlot);
  const double b = Tier(*league, CLeague::kSalaryAverageSlot);
  const double c = Tier(*league, CLeague::kSalaryGoodSlot);
  const double star = Tier(*league, CLeague::kSalaryStarSlot);

  // The memo's walk is read in place; without a memo the lines are walked here.
  CareerRecord walked;
  bool experienced = false;
  bool hasTemplate = false;
  if (entry) {
    experienced = entry->experienced;
    hasTemplate = entry->hasTemplate;
  } else {
    hasTemplate = KeptWalkCareer(*this, *league, walked, experienced);
  }
  const CareerRecord& record = entry ? entry->record : walked;
  const bool goalie = in.position == kPositionGoalie;
  if (hasTemplate) {
    h = Truncate(record.factor * h);
    if (h > 1.15 * star) h = Truncate(1.15 * star);
  }

  const CLeagueRules* rules = RulesOf(league);
  if (moderate && h > Tier(*scale, CLeague::kSalaryAverageSlot)) {
    h = Truncate(0.9 * h);
  } else if (experienced && rules) {
    const int games = rules->regularSeasonGames;
    h = ScaledByGames(h, record, in, *rules, age, goalie);
    const qint32 cap = RecordCap(record, games, a, b, c);
    if (cap > 0 && h > cap) h = cap;
    if (record.leagueGames > games / 2) {
      const double v = record.bestLeagueAverage;
      if (v >= 85) {
        if (h < 1.4 * b) h = Truncate(1.4 * b);
      } else if (v >= 80) {
        if (h < 1.2 * b) h = Truncate(1.2 * b);
      } else if (v >= 75) {
        if (h < b) h = Truncate(1.2 * b);
      } else if (v >= 70) {
        if (h < 0.8 * b) h = Truncate(1.2 * b);
      }
    }
  }

  const quint16 mode = g_WorldState ? g_WorldState->GameMode : 0;
  if (mode == 0 && team && league->prestige == 1.0 && e >= 8.0 && in.ambition >= 10 && team->history.size() < 3)
    h = Truncate(h * (age < 30 ? 1.2 : 1.4));
  if (age >= 23 && record.strongLeagueGames >= 100 && h < record.strongLeaguePoor) h = record.strongLeaguePoor;
  if (e < 9.5) {
    h = std::min(h, Truncate(e / 9.5 * star));
    const qint32 startSeason = g_WorldState ? g_WorldState->StartSeason : 0;
    if (CurrentSeason() > startSeason && !record.strongSeason) h = std::min(h, Truncate(c));
  }
  const qint32 demand = std::max(h, rules ? rules->minimumSalary : 0);
  if (entry && memoized) entry->demands[view] = {team->id, in.team, in.franchise, demand};
  return demand;
}

namespace {

// The steps of CalcSalaryDemand after the club factors, each by a lower form that rises with h
// and keeps m x its value (less a few units of truncation) for 0 <= m <= 1: the raise of a new
// club's star is left out, a floor that lifts past itself counts as lifting to itself, and the
// caps of the ability estimate take its lowest value. -1 when a cap below zero breaks that.
qint32 LoweredSteps(const MemoEntry& entry, const CLeague& league, qint32 h) {
  const DemandInputs& in = entry.inputs;
  const CareerRecord& record = entry.record;
  const double b = Tier(league, CLeague::kSalaryAverageSlot);
  const double c = Tier(league, CLeague::kSalaryGoodSlot);
  const double star = Tier(league, CLeague::kSalaryStarSlot);
  const double a = Tier(league, CLeague::kSalaryPoorSlot);
  if (a < 0 || b < 0 || c < 0 || star < 0) return -1;
  const int age = in.age;
  const bool goalie = in.position == kPositionGoalie;
  if (entry.hasTemplate) h = std::min(Truncate(record.factor * h), Truncate(1.15 * star));
  const CLeagueRules* rules = RulesOf(&league);
  if (entry.experienced && rules) {
    const int games = rules->regularSeasonGames;
    h = ScaledByGames(h, record, in, *rules, age, goalie);
    const qint32 cap = RecordCap(record, games, a, b, c);
    if (cap > 0) h = std::min(h, cap);
    if (record.leagueGames > games / 2) {
      // A whole h below F is at most Truncate(F).
      const double v = record.bestLeagueAverage;
      if (v >= 85)
        h = std::max(h, Truncate(1.4 * b));
      else if (v >= 80)
        h = std::max(h, Truncate(1.2 * b));
      else if (v >= 75)
        h = std::max(h, std::min(Truncate(1.2 * b), Truncate(b)));
      else if (v >= 70)
        h = std::max(h, std::min(Truncate(1.2 * b), Truncate(0.8 * b)));
    }
  }
  if (age >= 23 && record.strongLeagueGames >= 100) h = std::max(h, record.strongLeaguePoor);
  // EstimatedAbility of a computer team is at least its lowest bound.
  const quint16* q = league.rankingValues;
  const double term = goalie ? 0.2 * q[0] + 0.8 * q[4] : 0.075 * q[0] + 0.2 * q[1] + 0.375 * q[2] + 0.35 * q[3];
  const double lowest = (in.ability - 0.5) + term / 25.0 * 0.4;
  const qint32 byEstimate = Truncate(lowest / 9.5 * star);
  if (byEstimate < 0) return -1;
  h = std::min(h, byEstimate);
  const qint32 startSeason = g_WorldState ? g_WorldState->StartSeason : 0;
  if (CurrentSeason() > startSeason && !record.strongSeason) h = std::min(h, Truncate(c));
  return h;
}

FloorEntry TakeFloor(const CPlayer& player, const CLeague& league, qint32 season) {
  FloorEntry floor;
  floor.league = league.id;
  floor.season = season;
  floor.valid = true;
  const MemoEntry* entry = MemoFor(player, league);
  if (!entry) return floor;
  const DemandInputs& in = entry->inputs;
  // The start of CalcSalaryDemand's own view, which no club changes.
  double d = 0.0;
  const CLeague* scale = &league;
  if (in.ability >= 6.0) {
    d = in.ability;
    if (const CLeague* top = TopFullLeague()) scale = top;
  } else {
    d = EstimatedAbility(player, in, nullptr, league);
  }
  if (in.age <= PhysicalPeakAge()) d += (in.potential - in.ability) * ((25 - in.age) * 0.075);
  floor.start = Truncate((in.greed / 100.0 + 0.9) * Truncate(SalaryForValue(*scale, d)));
  if (floor.start <= 0) return floor;
  floor.lowered = LoweredSteps(*entry, league, floor.start);
  if (floor.lowered <= 0) return floor;
  floor.proved = true;
  floor.team = in.team;
  floor.favourite = in.favouriteTeam;
  floor.loyaltyFactor = 1.1 - in.loyalty / 100.0;
  floor.ambitionShare = in.ambition / 200.0;
  return floor;
}

}  // namespace

qint32 OwnViewSalaryDemandFloor(const CPlayer& player, const CLeague& league, const CTeam& team) {
  // Units the truncations of the club factors (up to 6, each x 1.3 at most after it) and of the
  // lowered steps can take off.
  constexpr double kFactorSlack = 32.0;
  constexpr double kStepSlack = 16.0;
  DemandMemo& memo = Memo();
  if (memo.depth == 0 || player.id < 0 || team.humanControlled) return 0;
  const qint32 manager = team.GetGeneralManagerIndex();
  if (memo.floorTeam != &team || memo.floorTeamId != team.id || memo.floorLeague != &league ||
      memo.floorManager != manager) {
    memo.floorTeam = &team;
    memo.floorTeamId = team.id;
    memo.floorLeague = &league;
    memo.floorManager = manager;
    const TeamTerms terms = TermsOf(team);
    memo.floorSuccess = terms.success;
    // Each club factor at no more than 1 (one above 1 leaves a whole h at least as it was).
    double factor = 1.0;
    if (const CPersonal* gm = GetPersonalByIndex(manager)) factor *= std::min(1.0, 1.1 - gm->negotiatingSkill / 100.0);
    if (terms.nation) factor *= 0.9;
    memo.floorClubFactor = factor;
    const CLeagueRules* rules = RulesOf(&league);
    memo.floorMinimum = std::max(rules ? rules->minimumSalary : 0, 0);
  }
  const qint32 minimum = memo.floorMinimum;
  if (player.id >= memo.floors.size()) memo.floors.resize(std::max(player.id + 1, g_PlayerList.size()));
  FloorEntry& floor = memo.floors[player.id];
  const qint32 season = CurrentSeason();
  if (floor.generation != memo.generation || !floor.valid || floor.league != league.id || floor.season != season) {
    floor = TakeFloor(player, league, season);
    floor.generation = memo.generation;
  }
  if (!floor.proved) return minimum;
  double product = memo.floorClubFactor;
  if (team.id == floor.team) product *= std::min(1.0, floor.loyaltyFactor);
  if (team.id == floor.favourite) product *= 0.95;
  if (memo.floorSuccess >= 0.0) product *= std::min(1.0, std::max(0.0, 1.0 - memo.floorSuccess * floor.ambitionShare));
  const double share = std::min(1.0, product - kFactorSlack / floor.start);
  if (!(product > 0.0) || !(share > 0.0)) return minimum;
  return std::max(minimum, Truncate(share * floor.lowered - kStepSlack));
}

qint32 CPlayer::GetContractDemand(const CLeague* league, const CTeam* team, bool estimateOnly, bool moderate) const {
  if (!league) return 0;
  qint32 demand = CalcSalaryDemand(league, team, false, estimateOnly, moderate);
  const qint32 poor = league->financeValues[CLeague::kSalaryPoorSlot];
  const CLeagueRules* rules = RulesOf(league);
  switch (GetContractNextTyp(league->id)) {
    case CContract::kStandard:
      if (franchiseTeamId >= 0 && !unrestrictedFreeAgent) demand = std::max(demand, GetQualifyingOffer(league));
      demand = RoundMoneyAmount(std::max(demand, poor), true);
      break;
    case CContract::kEntryLevel:
      if (rules && rules->entryLevelMax > 0 && rules->entryLevelMax < demand) demand = rules->entryLevelMax;
      demand = RoundMoneyAmount(std::max(demand, poor), true);
      break;
    default:
      return 0;  // no floor lifts a contract type that pays nothing
  }

  // The floor his pay so far sets.
  qint32 floor = 0;
  const int age = GetAge();
  if (franchiseTeamId < 0) {
    const CContract* ended = GetLastEndedContract();
    if (ended && age > 30) floor = Truncate(ended->GetAverageSalary(false) * 0.75);
  } else if (team && franchiseTeamId == team->id) {
    if (const CContract* current = GetContract(false, false)) {
      const double average = current->GetAverageSalary(false);
      if (age < 32)
        floor = Truncate(average * (1.05 + RandScaled(0.05)));
      else if (age == 34)
        floor = Truncate(average * (0.7 + RandScaled(0.3)));
      else if (age == 35 || age == 36)
        floor = Truncate(average * (0.65 + RandScaled(0.3)));
      else if (age >= 37)
        floor = Truncate(average * (0.4 + RandScaled(0.3)));
    }
  }
  return demand < floor ? RoundMoneyAmount(floor, true) : demand;
}
