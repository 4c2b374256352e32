#include <QDate>
#include <algorithm>
#include <memory>
#include <vector>

#include "world/leagues/league.h"
#include "world/leagues/leaguegames.h"
#include "world/leagues/tournament.h"
#include "world/players/clubgames.h"
#include "world/players/estimates.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/players/templatefacts.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// League kinds (CLeague::juniorType).

constexpr int kRecentGameLines = 5;
constexpr int kRecentDays = 7;

// Style words a physical player's template carries.
constexpr quint8 kPhysicalWords = kWordPhysical | kWordEnforcer;

double LeagueDevelopmentFactor(qint32 kind) {
  switch (kind) {
    case kMajorJuniorLeague:
      return 0.4;
    case kEuropeanJuniorLeague:
    case kJuniorALeague:
      return 0.5;
    case kCollegeLeague:
    case kProfessionalLeague:
      return 0.2;
    default:
      return 0.0;
  }
}

// Head coach tactic 0 (most defensive) .. 4 (most offensive); preference 0 (physical players)
// .. 4 (technical players).
double CoachFit(quint8 style, quint16 tactic, quint16 preference) {
  double bonus = 0.0;
  if (style & kWordDefensive) bonus += tactic == 0 ? 0.5 : tactic == 1 ? 0.25 : 0.0;
  if (style & kWordTwoWay) bonus += tactic == 0 ? 0.15 : tactic == 1 ? 0.05 : 0.0;
  if (style & kWordOffensive) bonus += tactic == 4 ? 0.5 : tactic == 3 ? 0.25 : 0.0;
  if (style & kPhysicalWords) bonus += preference == 0 ? 1.0 : preference == 1 ? 0.75 : preference == 2 ? 0.2 : 0.0;
  if (style & kWordTechnical) bonus += preference == 4 ? 0.25 : preference == 3 ? 0.15 : 0.0;
  return bonus;
}

double OpponentFit(quint8 style, quint16 opponentPreference) {
  double bonus = 0.0;
  if ((style & kPhysicalWords) && opponentPreference <= 1) bonus += 0.2;
  if ((style & kWordTechnical) && opponentPreference >= 3) bonus += 0.1;
  return bonus;
}

double RoleBonus(quint16 role, const CLeague* league) {
  switch (role) {
    case kRoleFranchisePlayer:
    case kRoleLeader:
      return 0.5;
    case kRoleStarPlayer:
      return 0.25;
    case kRoleBlueChipProspect:
      return 0.8;
    case kRoleProspect:
      return 0.4;
    case kRoleFringeProspect:
      return 0.2;
    case kRolePoliceman: {
      const double fights = league ? league->fightsPerGame : 0.0;
      if (fights > 0.5) return 1.0;
      if (fights > 0.35) return 0.75;
      return fights > 0.15 ? 0.5 : 0.0;
    }
    default:
      return 0.0;
  }
}

double MoodBonus(qint32 mood) {
  if (mood < 15) return 0.3;
  if (mood < 35) return 0.1;
  return mood >= 85 ? -0.1 : 0.0;
}

// His last game lines, newest first: the sum of their game scores, how many were walked and
// how many of their games lie within the last week (or after today).
struct RecentGames {
  double scoreSum = 0.0;
  int lines = 0;
  int lastWeek = 0;
};

template <class Line>
RecentGames WalkRecentGames(const QList<Line*>& gameLines) {
  RecentGames recent;
  const QDate today = WorldDate();
  for (int i = gameLines.size() - 1; i >= 0 && recent.lines < kRecentGameLines; --i) {
    const Line& line = *gameLines.at(i);
    recent.scoreSum += line.gameScore;
    ++recent.lines;
    // A line without a competition (the All-Star Game) is keyed 0/0/0 and names no game.
    if (line.competition == kStatKindNone) continue;
    const CGame* game = GetGameByIndex(line.league, line.tournament, line.gameId);
    if (game && game->date.daysTo(today) <= kRecentDays) ++recent.lastWeek;
  }
  return recent;
}

// -0.25 after a loss, +0.15 after a win, nothing after a tie or a game without him. `last` is
// the club's last played game.
double LastResultBonus(const CTeam& club, const CGame* last, const CPlayer& player) {
  if (!last || !last->HasPlayer(&player)) return 0.0;
  const bool home = last->homeTeam == club.id;
  const int own = home ? last->homeGoals : last->awayGoals;
  const int other = home ? last->awayGoals : last->homeGoals;
  if (own < other) return -0.25;
  return own > other ? 0.15 : 0.0;
}
}  // namespace

namespace {

// ReadClubGames's counts, one game at a time.
class ClubGamesReader {
 public:
  ClubGamesReader() : today_(WorldDate()), since_(today_.addDays(-kRecentDays)) {}
  // A game of the club.
  void Visit(const CGame& game) {
    if (game.date > since_ && game.date < today_) ++count_;
    if (game.played && (!last_ || game.date > last_->date)) last_ = &game;
  }
  void Into(CPlayer::ClubGames& games) const {
    games.sinceLastWeek = count_;
    games.lastPlayed = last_;
  }

 private:
  QDate today_;
  QDate since_;
  quint16 count_ = 0;
  const CGame* last_ = nullptr;
};

}  // namespace

namespace {

// One game of a team, with the league id of its tournament (schedule games: unused).
struct GameOfTeam {
  CGame* game;
  qint32 leagueId;
};

// A run of a team's games in a TeamGames table.
struct GameSpan {
  const GameOfTeam* begin = nullptr;
  const GameOfTeam* end = nullptr;
};

// The games of one walk by the ids of the teams they name, each team's in walk order: the walk
// adds its games, then Seal files them in one flat list.
class TeamGames {
 public:
  explicit TeamGames(size_t games) { pending_.reserve(2 * games); }
  void AddGame(CGame* game, qint32 leagueId) {
    const quint16 home = game->homeTeam;
    const quint16 away = game->awayTeam;
    Add(home, {game, leagueId});
    if (away != home) Add(away, {game, leagueId});
  }
  void Seal() {
    // begin_ holds each team's count: it becomes where its games start, then one past the end.
    int start = 0;
    for (int& count : begin_) {
      const int size = count;
      count = start;
      start += size;
    }
    begin_.push_back(start);
    entries_.resize(pending_.size());
    std::vector<int> next(begin_.begin(), begin_.end() - 1);
    for (const Pending& pending : pending_) entries_[static_cast<size_t>(next[pending.slot]++)] = pending.entry;
    std::vector<Pending>().swap(pending_);
  }
  GameSpan Of(qint32 id) const {
    if (id < 0 || id >= static_cast<qint32>(slotById_.size())) return {};
    const int slot = slotById_[static_cast<size_t>(id)];
    if (slot < 0) return {};
    const GameOfTeam* first = entries_.data();
    return {first + begin_[static_cast<size_t>(slot)], first + begin_[static_cast<size_t>(slot) + 1]};
  }

 private:
  struct Pending {
    size_t slot;
    GameOfTeam entry;
  };
  void Add(quint16 id, GameOfTeam entry) {
    if (id >= slotById_.size()) slotById_.resize(id + 1u, -1);
    int& slot = slotById_[id];
    if (slot < 0) {
      slot = static_cast<int>(begin_.size());
      begin_.push_back(0);
    }
    ++begin_[static_cast<size_t>(slot)];
    pending_.push_back({static_cast<size_t>(slot), entry});
  }

  std::vector<int> slotById_;
  std::vector<int> begin_;  // sealed: by slot, where its games start, and the end after the last
  std::vector<GameOfTeam> entries_;
  std::vector<Pending> pending_;
};

struct ClubGamesTable {
  int depth = 0;
  std::vector<std::unique_ptr<TeamGames>> byLeague;  // by league index, built at its first read
  std::unique_ptr<TeamGames> tournaments;            // every tournament's, built at the first read
  bool verify = false;
  int misses = 0;
};

ClubGamesTable& Table() {
  static ClubGamesTable table;
  return table;
}

// The walks' games of the club from the scope's table: its league's schedule, then every
// tournament's.
struct IndexedClubGames {
  GameSpan schedule;
  GameSpan tournaments;
};

IndexedClubGames IndexedGamesOf(const CTeam& club, const CLeague* own) {
  ClubGamesTable& table = Table();
  IndexedClubGames lists;
  if (own) {
    const size_t index = static_cast<size_t>(club.league);
    if (index >= table.byLeague.size()) table.byLeague.resize(index + 1);
    std::unique_ptr<TeamGames>& games = table.byLeague[index];
    if (!games) {
      games = std::make_unique<TeamGames>(static_cast<size_t>(own->schedule.size()));
      for (CGame* game : own->schedule)
        if (game) games->AddGame(game, own->id);
      games->Seal();
    }
    lists.schedule = games->Of(club.id);
  }
  if (!table.tournaments) {
    size_t games = 0;
    for (const CTournament* tournament : g_TournamentList)
      if (tournament) games += static_cast<size_t>(tournament->games.size());
    table.tournaments = std::make_unique<TeamGames>(games);
    for (const CTournament* tournament : g_TournamentList) {
      if (!tournament) continue;
      for (CGame* game : tournament->games)
        if (game) table.tournaments->AddGame(game, tournament->leagueId);
    }
    table.tournaments->Seal();
  }
  lists.tournaments = table.tournaments->Of(club.id);
  return lists;
}

void ResetClubGames(CPlayer::ClubGames& games, const CTeam& club) {
  games.club = &club;
  games.sinceLastWeek = 0;
  games.lastPlayed = nullptr;
}

void WalkClubGames(const CTeam& club, const CLeague& own, CPlayer::ClubGames& games) {
  ClubGamesReader reader;
  VisitLeagueGames(own, [&](const CGame& game) {
    if (game.Involves(club.id)) reader.Visit(game);
  });
  reader.Into(games);
}

CGame* WalkClubGamesAndNextGame(const CTeam& club, const CLeague* own, CPlayer::ClubGames& games) {
  ClubGamesReader reader;
  CGame* next = nullptr;
  // The league's schedule, then every tournament: the next game is looked for in all of them,
  // the club games in the league's own.
  const auto walk = [&](const QList<CGame*>& list, bool clubGames) {
    for (CGame* game : list) {
      if (!game || !game->Involves(club.id)) continue;
      if (clubGames) reader.Visit(*game);
      if (!game->played && (!next || game->date < next->date)) next = game;
    }
  };
  if (own) walk(own->schedule, true);
  for (const CTournament* tournament : g_TournamentList)
    if (tournament) walk(tournament->games, own && tournament->leagueId == own->id);
  if (own) reader.Into(games);
  return next;
}

CGame* IndexedClubGamesAndNextGame(const CTeam& club, const CLeague* own, CPlayer::ClubGames& games) {
  const IndexedClubGames lists = IndexedGamesOf(club, own);
  ClubGamesReader reader;
  CGame* next = nullptr;
  const auto visit = [&](CGame* game, bool clubGames) {
    if (clubGames) reader.Visit(*game);
    if (!game->played && (!next || game->date < next->date)) next = game;
  };
  for (const GameOfTeam* entry = lists.schedule.begin; entry != lists.schedule.end; ++entry) visit(entry->game, true);
  for (const GameOfTeam* entry = lists.tournaments.begin; entry != lists.tournaments.end; ++entry)
    visit(entry->game, own && entry->leagueId == own->id);
  if (own) reader.Into(games);
  return next;
}

bool SameClubGames(const CPlayer::ClubGames& one, const CPlayer::ClubGames& other) {
  return one.club == other.club && one.sinceLastWeek == other.sinceLastWeek && one.lastPlayed == other.lastPlayed;
}

}  // namespace

ClubGamesScope::ClubGamesScope() { ++Table().depth; }

ClubGamesScope::~ClubGamesScope() {
  ClubGamesTable& table = Table();
  if (--table.depth > 0) return;
  table.byLeague.clear();
  table.tournaments.reset();
}

void SetClubGamesVerification(bool on) {
  Table().verify = on;
  Table().misses = 0;
}

int ClubGamesMisses() { return Table().misses; }

void ReadClubGames(const CTeam& club, CPlayer::ClubGames& games) {
  ResetClubGames(games, club);
  const CLeague* own = GetLeagueByIndex(club.league);
  if (!own) return;
  ClubGamesTable& table = Table();
  if (table.depth == 0) {
    WalkClubGames(club, *own, games);
    return;
  }
  IndexedClubGamesAndNextGame(club, own, games);  // the next game is not asked
  if (table.verify) {
    CPlayer::ClubGames walked;
    ResetClubGames(walked, club);
    WalkClubGames(club, *own, walked);
    if (!SameClubGames(walked, games)) ++table.misses;
  }
}

CGame* ReadClubGamesAndNextGame(const CTeam& club, CPlayer::ClubGames& games) {
  ResetClubGames(games, club);
  const CLeague* own = GetLeagueByIndex(club.league);
  ClubGamesTable& table = Table();
  if (table.depth == 0) return WalkClubGamesAndNextGame(club, own, games);
  CGame* next = IndexedClubGamesAndNextGame(club, own, games);
  if (table.verify) {
    CPlayer::ClubGames walked;
    ResetClubGames(walked, club);
    if (WalkClubGamesAndNextGame(club, own, walked) != next || !SameClubGames(walked, games)) ++table.misses;
  }
  return next;
}

GameValueView GameValueViewOf(int team, quint16 gameType) {
  GameValueView view;
  view.club = GetTeamByIndex(team);
  view.league = view.club ? GetLeagueByIndex(view.club->league) : nullptr;
  if (const CLeague* league = view.league) {
    const CTeam* club = view.club;
    double factor = LeagueDevelopmentFactor(league->juniorType);
    if (gameType == CGame::kPreSeason) factor += 0.3;
    if (club->HasParentTeam()) factor += 0.2;
    if (club->developmentBonus) factor += 0.2;
    if (gameType == CGame::kPlayoffs || gameType == CGame::kRelegation) factor *= 0.5;
    view.factor = std::min(factor, 1.0);
    view.rules = GetRulesByIndex(league->rulesIndex);
  }
  return view;
}

double CPlayer::CalcGameDevelopmentAmount(quint16 gameType) const {
  return GameValue(*this, GameValueViewOf(team, gameType));
}

double GameValue(const CPlayer& player, const GameValueView& view) {
  return GameValueGiven(player, view, player.GetEstimatedAbility(view.club, view.league));
}

double GameValueGiven(const CPlayer& player, const GameValueView& view, double estimated) {
  // The ability estimate and the age are each asked once, for the potential estimate too.
  int age = -1;
  double growth = std::max(
      0.0, (EstimatedPotentialGiven(player, view.club, view.league, estimated, age) - estimated) * view.factor);

  // Age limit: half a step per year he has left in the league (negative past its age).
  // Without a retirement-age roll there is no allowance at all.
  if (player.physicalDeclineOnset == 0) {
    growth = 0.0;
  } else {
    const CLeagueRules* rules = view.rules;
    if (rules && rules->maximumAge > 0) {
      if (age < 0) age = player.GetAge();
      growth = std::min(growth, (rules->maximumAge - age + 1) * 0.5);
    }
  }
  return estimated + growth + player.limitedIceTimeCount / 100.0;
}

DressView DressViewOf(int team, const CGame* game) {
  DressView view;
  view.club = GetTeamByIndex(team);
  if (view.club) {
    view.league = GetLeagueByIndex(view.club->league);
    view.coach = GetPersonalByIndex(view.club->headCoach);
  }
  if (game) {
    const int opponent = team == game->homeTeam ? game->awayTeam : game->homeTeam;
    const CTeam* opponentTeam = GetTeamByIndex(opponent);
    view.opponentCoach = opponentTeam ? GetPersonalByIndex(opponentTeam->headCoach) : nullptr;
  }
  return view;
}

double CPlayer::CalcDressValue(const CGame* game, ClubGames* clubGames) const {
  return DressValue(*this, game, DressViewOf(team, game), clubGames);
}

double DressValue(const CPlayer& player, const CGame* game, const DressView& view, CPlayer::ClubGames* clubGames,
                  DressFacts* facts) {
  using ClubGames = CPlayer::ClubGames;
  const CTeam* club = view.club;
  const CLeague* league = view.league;
  const CPlayerTemplate* archetypeTemplate = GetTemplateByIndex(player.archetype);
  const quint8 style = TemplateWordsOf(player.archetype);
  // view.league is the club's, the league the estimate views him from.
  const double estimated = player.GetEstimatedAbility(club, league);
  if (facts) {
    facts->estimated = estimated;
    facts->words = style;
  }
  double value = estimated;

  if (archetypeTemplate && club)
    if (const CPersonal* coach = view.coach) value += CoachFit(style, coach->tactic, coach->playerPreference);
  if (archetypeTemplate && game)
    if (const CPersonal* coach = view.opponentCoach) value += OpponentFit(style, coach->playerPreference);
  const quint16 supplementaryRole = player.supplementaryRole;
  const qint32 injury = player.injury;
  value += RoleBonus(supplementaryRole, league);
  if (league && league->fightsPerGame >= 0.3 && (style & kPhysicalWords)) value += 0.25;
  if (injury != kNoInjury) value -= 0.5;

  if (league) {
    const CContract* contract = player.GetContract(false, false);
    const double capHit = contract ? contract->GetCapHit(&player, true, false) : 0.0;
    if (capHit >= league->financeValues[CLeague::kSalaryGoodSlot]) {
      value += 0.25;
      if (capHit >= league->financeValues[CLeague::kSalaryStarSlot]) value += 0.5;
    }
  }
  value += MoodBonus(player.mood);
  if (game && club && club->coachReleaseAllowed) value += (1.0 + 10.0 * RandUnit()) / 20.0;

  const RecentGames recent = player.position != kPositionGoalie ? WalkRecentGames(player.skaterGameLines)
                                                                : WalkRecentGames(player.goalieGameLines);
  if (recent.lines > 0) {
    const double average = recent.scoreSum / recent.lines;
    if (average > 85.0)
      value += 0.5;
    else if (average > 75.0)
      value += 0.25;
  }
  if (game && (game->type == CGame::kPlayoffs || game->type == CGame::kRelegation)) value += player.bigGames / 20.0;

  if (club) {
    // Rest: the club's games of the last week that he sat out.
    ClubGames own;
    ClubGames& games = clubGames ? *clubGames : own;
    if (games.club != club) ReadClubGames(*club, games);
    const int rested = games.sinceLastWeek - recent.lastWeek;
    if (rested > 0) value += 0.25 * rested;
    value += LastResultBonus(*club, games.lastPlayed, player);
  }
  return value;
}
