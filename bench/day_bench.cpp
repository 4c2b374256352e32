// Day advances of worlds generated from the shipped plan (BuildScaledWorld): the plan as it is
// (~216 clubs) and scaled to 250, 1,000 and 4,000 clubs. Each run starts on the world date
// (15 August 2015, pre-season) and advances consecutive days with SimTodaysGames() and
// AdvanceWorldDate(), timing every day by this thread's processor time: the first day after
// creation, the days without games, the month ends and the game days (pre-season and regular
// season; "game_day_rest_ms" is a game day less its games) are reported apart.
// Roster repairs are counted through the roster check's promotion observer; after every day the
// clubs with an active roster outside their league's limits are counted, and the clubs that asked
// for a position player without having lost one that day (repairs without a loss). The clubs whose
// roster the day's check pass ran for are counted too, and those of them that lost no player that
// day (checks without a loss: the checks the rules date, such as the regular season's start).
// "pass_reach_misses" counts the end-of-August passes whose weakest players differed from the ones
// their fill left players off by (0 in a sound run).
//
// Environment: VKR_DAYBENCH_DAYS days to run (default: through the last league's first game day
// and three more, at most 80); VKR_DAYBENCH_DAYS_4000 the same for 4,000 clubs (default 3);
// VKR_DAYBENCH_SKIP_4000=1 leaves 4,000 out; VKR_DAYBENCH_LOG=1 prints a line per day and the
// clubs repaired without a loss; VKR_DAYBENCH_REQUESTS=1 prints every promotion request;
// VKR_DAYBENCH_STEPS=<ms> adds, under each day, the day-advance steps that took at least <ms>;
// VKR_DAYBENCH_HOLD=<file> with VKR_DAYBENCH_HOLD_DATE=<yyyy-MM-dd> waits before that day until the
// file exists, then after it writes <file>.done and waits for <file>.resume, so that a profiler
// can record that one day alone.
// VKR_DAYBENCH_SAVE_AT=<yyyy-MM-dd> with VKR_DAYBENCH_SNAPSHOT=<dir> saves the world (the game's own
// save, as the game "bench" in the saved-games folder <dir>, with the draws' state in
// "random.state") before that day runs, and ends the run there; VKR_DAYBENCH_LOAD=<dir> loads such
// a snapshot in place of building the world and goes on from its date.
// VKR_DAYBENCH_VERIFY=1 checks every lookup of the open offers kept from day to day against the
// walk of the whole list (slow) and reports the answers that differ as "open_offer_misses"; it also
// checks every answer of the tryout marks kept with them against the player's contracts and
// reports the holders they missed as "tryout_misses".
// VKR_DAYBENCH_VERIFY_ROSTER=1 checks every lookup of the roster index and its pools against the
// walk of the whole list, every free agent read from the pool in ability order against the list
// built at once, the buckets and pool seed kept from the scope before, as filed again, against a
// fresh build, and the places of the pool's order kept from one sort to the next against a fresh
// fill (slow); it reports what differs as "roster_index_misses".
// VKR_DAYBENCH_VERIFY_STAFF=1 checks every lookup of the staff index against the walk of the
// whole staff list and reports the people it missed as "staff_index_misses".
// VKR_DAYBENCH_VERIFY_CAP=1 checks every lookup of the cap commitments kept from day to day against
// the walk of the whole list and reports the players it missed as "cap_index_misses".
// VKR_DAYBENCH_VERIFY_CLUBGAMES=1 checks every read of the clubs' games within the roster-check
// pass against the walk of the schedules and reports the answers that differ as "club_games_misses".
// VKR_DAYBENCH_VERIFY_FILLORDER=1 sorts every roster fill's candidates that the order shared by
// clubs that score alike places, and reports those fills and the ones whose orders differ as
// "fill_order_uses" and "fill_order_misses".
// VKR_DAYBENCH_VERIFY_DEALS=1 works out again, at every use, what the computer's deal choices keep
// between two deals, and reports the answers that differ as "deal_memo_misses".
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPair>
#include <QSet>
#include <QThread>
#include <QVector>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "bench/scaledworld_bench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "support/test_paths.h"
#include "world/gm/dailyteamjobs.h"
#include "world/gm/dealmemos.h"
#include "world/gm/fillorder.h"
#include "world/gm/passreach.h"
#include "world/gm/rostercheck.h"
#include "world/gm/rosterlegality.h"
#include "world/leagues/league.h"
#include "world/players/clubgames.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kMaxDays = 80;
constexpr int kRegularDaysToReach = 3;  // days run after the last league's first game day

int g_requests = 0;
QSet<qint32> g_requestClubs;
QSet<qint32> g_positionRequestClubs;  // clubs asking for a goalie, defenceman or forward
QSet<qint32> g_checkedClubs;          // clubs whose roster the day's check pass ran for

void CountCheck(KiJob job, const CTeam& team) {
  if (job == KiJob::CheckRoster) g_checkedClubs.insert(team.id);
}

void CountRequest(const CTeam& team, const PromotionRequest& request) {
  ++g_requests;
  g_requestClubs.insert(team.id);
  if (request.goalies > 0 || request.defencemen > 0 || request.forwards > 0) g_positionRequestClubs.insert(team.id);
  if (EnvInt("VKR_DAYBENCH_REQUESTS", 0))
    std::fprintf(stderr, "      request of %s: g %d d %d f %d p %d extra %d cap space %d%s%s\n",
                 qPrintable(team.GetFullName()), request.goalies, request.defencemen, request.forwards,
                 request.prospects, request.extra, request.capSpace, request.emergency ? " emergency" : "",
                 request.signFreeAgents ? " signing" : "");
}

// Waits until the file exists (a profiler is attached meanwhile), at most ten minutes.
void WaitForFile(const QString& path) {
  std::fprintf(stderr, "holding for %s\n", qPrintable(path));
  for (int i = 0; i < 6000 && !QFile::exists(path); ++i) QThread::msleep(100);
}

// The processor time of this thread in milliseconds: the days are timed by it, so that other
// work on the machine does not show in their figures.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The time of each day-advance step of one day, and of the games before them.
struct StepClock {
  double started = 0;
  QString running = QStringLiteral("Games");
  QList<QPair<QString, double>> steps;

  void Start() {
    steps.clear();
    running = QStringLiteral("Games");
    started = ThreadCpuMs();
  }
  void Next(const QString& name) {
    const double now = ThreadCpuMs();
    steps << qMakePair(running, now - started);
    running = name;
    started = now;
  }
  void Print(double atLeastMs) const {
    for (const auto& step : qAsConst(steps))
      if (step.second >= atLeastMs) std::fprintf(stderr, "      %-22s %9.1f ms\n", qPrintable(step.first), step.second);
  }
};

struct Slate {
  int regular = 0;
  int preseason = 0;
  int other = 0;
  int All() const { return regular + preseason + other; }
};

Slate GamesOn(const QDate& date) {
  Slate slate;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    for (const CGame* game : league->schedule) {
      if (!game || game->date != date || game->played) continue;
      if (game->type == CGame::kRegularSeason)
        ++slate.regular;
      else if (game->type == CGame::kPreSeason)
        ++slate.preseason;
      else
        ++slate.other;
    }
  }
  return slate;
}

// The first date from `from` with regular-season games of `league`.
QDate FirstRegularDay(const CLeague& league, const QDate& from) {
  QDate first;
  for (const CGame* game : league.schedule)
    if (game && game->type == CGame::kRegularSeason && game->date >= from && (!first.isValid() || game->date < first))
      first = game->date;
  return first;
}

// The earliest and the latest of the leagues' first regular-season days.
QPair<QDate, QDate> SeasonStarts(const QDate& from) {
  QDate earliest, latest;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    const QDate first = league ? FirstRegularDay(*league, from) : QDate();
    if (!first.isValid()) continue;
    if (!earliest.isValid() || first < earliest) earliest = first;
    if (!latest.isValid() || first > latest) latest = first;
  }
  return {earliest, latest};
}

struct Legality {
  int clubs = 0;
  int shortClubs = 0;  // fewer active goalies, defencemen or forwards than the league's minimums
  int overClubs = 0;   // more active players than the rules' active roster
  int smallest = 0;
  int largest = 0;
  QSet<qint32> outside;  // the clubs short or over
};

// The clubs of playable leagues, their active rosters against the limits the roster check uses.
Legality CheckRosters() {
  // The active counts read the players by team from the index, not the whole list for each club.
  const RosterIndexScope rosterIndex;
  QVector<int> goalies(g_TeamList.size()), defence(g_TeamList.size()), forwards(g_TeamList.size());
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired || player->removed || player->rosterStatus != kRosterActive) continue;
    if (player->team < 0 || player->team >= g_TeamList.size()) continue;
    if (player->position == kPositionGoalie)
      ++goalies[player->team];
    else if (IsDefencePosition(player->position))
      ++defence[player->team];
    else if (player->position >= kPositionLeftWing)
      ++forwards[player->team];
  }
  Legality legality;
  legality.smallest = 999;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    const CLeague* league = team && team->active ? GetLeagueByIndex(team->league) : nullptr;
    const CLeagueRules* rules = league && league->isPlayable ? GetRulesByIndex(league->rulesIndex) : nullptr;
    if (!rules) continue;
    ++legality.clubs;
    const int t = team->id;
    if (goalies[t] < league->rosterGoalies || defence[t] < league->rosterDefencemen ||
        forwards[t] < league->rosterForwards) {
      ++legality.shortClubs;
      legality.outside.insert(t);
    }
    const int active = team->GetActiveRosterCount();
    if (rules->activeRoster > 0 && active > rules->activeRoster) {
      ++legality.overClubs;
      legality.outside.insert(t);
    }
    legality.smallest = std::min(legality.smallest, active);
    legality.largest = std::max(legality.largest, active);
  }
  return legality;
}

// Transaction entries of every player, to count the day's releases.
QVector<int> HistorySizes() {
  QVector<int> sizes;
  sizes.reserve(g_PlayerList.size());
  for (const CPlayer* player : qAsConst(g_PlayerList)) sizes << (player ? player->transactionHistory.size() : 0);
  return sizes;
}

int ReleasesSince(const QVector<int>& sizes) {
  int released = 0;
  for (int i = 0; i < sizes.size() && i < g_PlayerList.size(); ++i) {
    const CPlayer* player = g_PlayerList.at(i);
    for (int h = sizes.at(i); player && h < player->transactionHistory.size(); ++h)
      if (player->transactionHistory.at(h)->kind == CPlayerTransaction::kReleased) ++released;
  }
  return released;
}

constexpr const char* kSnapshotGame = "bench";
constexpr const char* kRandomStateFile = "random.state";

QString EnvText(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// The game "bench" in the saved-games folder `dir`, open as g_Database.
DATABASE* OpenSnapshotGame(FixtureWorld& world, const QString& dir) {
  QDir().mkpath(dir);
  g_FolderList[VKR_SAVEDGAMES] = QDir(dir).absolutePath();
  return world.OpenGame(QString::fromLatin1(kSnapshotGame));
}

// Saves the world and the draws' state into `dir`. The game stays open; the run ends after the
// save.
bool SaveSnapshot(FixtureWorld& world, const QString& dir, QString* error) {
  DATABASE* game = OpenSnapshotGame(world, dir);
  if (!game->SaveGame(error)) return false;
  QFile random(QDir(dir).filePath(QString::fromLatin1(kRandomStateFile)));
  if (!random.open(QIODevice::WriteOnly) ||
      random.write(reinterpret_cast<const char*>(&g_RandomGenerator), sizeof g_RandomGenerator) !=
          static_cast<qint64>(sizeof g_RandomGenerator)) {
    *error = QStringLiteral("cannot write %1").arg(random.fileName());
    return false;
  }
  return true;
}

// Loads the snapshot of `dir` into the empty world and restores the draws' state. The game is
// left open only as the loader needs it: g_Database and the open flag are cleared afterwards, as a
// built world runs without a game open.
bool LoadSnapshot(FixtureWorld& world, const QString& dir, ScaledWorld& built, QString* error) {
  QElapsedTimer timer;
  timer.start();
  g_FolderList[VKR_APP_DATA] = BuildDataDir();
  DATABASE* game = OpenSnapshotGame(world, dir);
  if (!game->LoadGame(error)) return false;
  QFile random(QDir(dir).filePath(QString::fromLatin1(kRandomStateFile)));
  if (!random.open(QIODevice::ReadOnly) || random.size() != static_cast<qint64>(sizeof g_RandomGenerator) ||
      random.read(reinterpret_cast<char*>(&g_RandomGenerator), sizeof g_RandomGenerator) !=
          static_cast<qint64>(sizeof g_RandomGenerator)) {
    *error = QStringLiteral("cannot read %1").arg(random.fileName());
    return false;
  }
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->active) ++built.teams;
  built.leagues = g_LeagueList.size();
  built.buildMs = timer.elapsed();
  built.built = true;
  return true;
}

struct Day {
  QDate date;
  double ms = 0;
  double gamesMs = 0;  // the games of the day, before the day advance
  Slate slate;
  int released = 0;
  int requests = 0;
  int requestClubs = 0;
  int lostClubs = 0;      // clubs that lost an active player during the day
  int unlostRepairs = 0;  // clubs asking for a position player without having lost one
  int checks = 0;         // clubs the day's check pass ran for
  int unlostChecks = 0;   // of them, clubs that lost no player
  Legality after;
};

struct Mean {
  double sum = 0;
  int n = 0;
  void Add(double v) {
    sum += v;
    ++n;
  }
  double Value() const { return n ? sum / n : 0.0; }
};

void RunDays(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  if (teams >= 4000 && EnvInt("VKR_DAYBENCH_SKIP_4000", 0)) {
    state.SkipWithError("4,000 clubs left out (VKR_DAYBENCH_SKIP_4000)");
    for (auto _ : state) {
    }
    return;
  }
  const bool log = EnvInt("VKR_DAYBENCH_LOG", 0) != 0;
  const bool verify = EnvInt("VKR_DAYBENCH_VERIFY", 0) != 0;
  const bool verifyRoster = EnvInt("VKR_DAYBENCH_VERIFY_ROSTER", 0) != 0;
  const bool verifyDeals = EnvInt("VKR_DAYBENCH_VERIFY_DEALS", 0) != 0;
  const bool verifyStaff = EnvInt("VKR_DAYBENCH_VERIFY_STAFF", 0) != 0;
  const bool verifyCap = EnvInt("VKR_DAYBENCH_VERIFY_CAP", 0) != 0;
  const bool verifyFillOrder = EnvInt("VKR_DAYBENCH_VERIFY_FILLORDER", 0) != 0;
  const bool verifyClubGames = EnvInt("VKR_DAYBENCH_VERIFY_CLUBGAMES", 0) != 0;
  for (auto _ : state) {
    FixtureWorld world;
    ScaledWorld built;
    const QString load = EnvText("VKR_DAYBENCH_LOAD");
    if (load.isEmpty()) {
      if (!StartScaledWorld(state, world, teams, built)) break;
    } else {
      QString error;
      if (!LoadSnapshot(world, load, built, &error)) {
        state.SkipWithError(qPrintable(QStringLiteral("snapshot %1: %2").arg(load, error)));
        break;
      }
      world.Sim().AutosaveFrequency = 4;
      // The run goes on without the game open, as the run that saved it did.
      g_Database = nullptr;
      g_GameFolders.gameOpen = false;
    }
    const QDate saveAt = QDate::fromString(EnvText("VKR_DAYBENCH_SAVE_AT"), Qt::ISODate);
    const QString snapshot = EnvText("VKR_DAYBENCH_SNAPSHOT");
    CSim& sim = world.Sim();
    SetPromotionObserver(CountRequest);
    if (verify) SetOpenOfferIndexVerification(true);
    if (verifyRoster) SetRosterIndexVerification(true);
    if (verifyDeals) SetDealMemoVerification(true);
    if (verifyStaff) SetStaffIndexVerification(true);
    if (verifyClubGames) SetClubGamesVerification(true);
    if (verifyCap) SetCapCommitmentIndexVerification(true);
    if (verifyFillOrder) SetFillOrderVerification(true);
    SetKiJobObserver(CountCheck);
    const int stepsAtLeast = EnvInt("VKR_DAYBENCH_STEPS", -1);
    StepClock clock;
    if (stepsAtLeast >= 0)
      SetDayStepObserver([&clock](DayStep step, const QDate&) { clock.Next(QString::fromLatin1(DayStepName(step))); });

    const QDate start = WorldDate();
    const QPair<QDate, QDate> starts = SeasonStarts(start);
    int days = starts.second.isValid() ? static_cast<int>(start.daysTo(starts.second)) + 1 : kMaxDays;
    days = std::min(days + kRegularDaysToReach, kMaxDays);
    days = EnvInt(teams >= 4000 ? "VKR_DAYBENCH_DAYS_4000" : "VKR_DAYBENCH_DAYS", teams >= 4000 ? 3 : days);
    const Legality before = CheckRosters();
    const QString hold = QString::fromLocal8Bit(qgetenv("VKR_DAYBENCH_HOLD"));
    const QDate holdDate = QDate::fromString(QString::fromLocal8Bit(qgetenv("VKR_DAYBENCH_HOLD_DATE")), Qt::ISODate);
    if (log)
      std::fprintf(stderr,
                   "[%d] clubs %d, leagues %d, players %d, build %lld ms, first regular days %s .. %s; at creation %d "
                   "clubs short, %d over, active %d..%d\n",
                   teams, built.teams, built.leagues, g_PlayerList.size(), static_cast<long long>(built.buildMs),
                   qPrintable(starts.first.toString(Qt::ISODate)), qPrintable(starts.second.toString(Qt::ISODate)),
                   before.shortClubs, before.overClubs, before.smallest, before.largest);

    QList<Day> run;
    for (int d = 0; d < days; ++d) {
      if (saveAt.isValid() && WorldDate() == saveAt && !snapshot.isEmpty()) {
        state.PauseTiming();
        QString error;
        if (!SaveSnapshot(world, snapshot, &error))
          state.SkipWithError(qPrintable(QStringLiteral("snapshot %1: %2").arg(snapshot, error)));
        else if (log)
          std::fprintf(stderr, "[%d] saved %s into %s\n", teams, qPrintable(saveAt.toString(Qt::ISODate)),
                       qPrintable(snapshot));
        state.ResumeTiming();
        break;
      }
      Day day;
      day.date = WorldDate();
      day.slate = GamesOn(day.date);
      state.PauseTiming();
      const QVector<int> history = HistorySizes();
      ActiveRosterSnapshot rosters;
      rosters.Take();
      if (!hold.isEmpty() && day.date == holdDate) WaitForFile(hold);
      state.ResumeTiming();
      g_requests = 0;
      g_requestClubs.clear();
      g_positionRequestClubs.clear();
      g_checkedClubs.clear();
      const double started = ThreadCpuMs();
      clock.Start();
      sim.SimTodaysGames();
      day.gamesMs = ThreadCpuMs() - started;
      sim.AdvanceWorldDate();
      day.ms = ThreadCpuMs() - started;
      if (stepsAtLeast >= 0) clock.Next(QString());
      day.requests = g_requests;
      day.requestClubs = g_requestClubs.size();
      state.PauseTiming();
      if (!hold.isEmpty() && day.date == holdDate) {
        QFile done(hold + QStringLiteral(".done"));
        if (done.open(QIODevice::WriteOnly)) done.close();
        WaitForFile(hold + QStringLiteral(".resume"));
      }
      day.after = CheckRosters();
      const QSet<qint32> lost = rosters.ClubsThatLostPlayers();
      day.lostClubs = lost.size();
      day.unlostRepairs = (g_positionRequestClubs - lost).size();
      day.checks = g_checkedClubs.size();
      day.unlostChecks = (g_checkedClubs - lost).size();
      day.released = ReleasesSince(history);
      state.ResumeTiming();
      run << day;
      if (log)
        std::fprintf(stderr,
                     "[%d] %s %9.1f ms games %3d reg %3d pre; released %3d; requests %4d clubs %3d; lost %3d, repairs "
                     "without a loss %2d; checks %4d, without a loss %4d; after: short %3d over %3d active %d..%d\n",
                     teams, qPrintable(day.date.toString(Qt::ISODate)), day.ms, day.slate.regular, day.slate.preseason,
                     day.released, day.requests, day.requestClubs, day.lostClubs, day.unlostRepairs, day.checks,
                     day.unlostChecks, day.after.shortClubs, day.after.overClubs, day.after.smallest,
                     day.after.largest);
      if (log)
        for (qint32 id : g_positionRequestClubs - lost)
          if (const CTeam* team = GetTeamByIndex(id))
            std::fprintf(stderr, "      repaired without a loss: %s (%d active)\n", qPrintable(team->GetFullName()),
                         team->GetActiveRosterCount());
      if (log && stepsAtLeast >= 0) clock.Print(stepsAtLeast);
    }
    SetPromotionObserver(nullptr);
    SetKiJobObserver(nullptr);
    SetDayStepObserver(nullptr);

    Mean quiet, monthEnd, preseason, regular, regularRest, regularGames, preseasonGames;
    for (int i = 1; i < run.size(); ++i) {
      const Day& day = run.at(i);
      const bool lastOfMonth = day.date.addDays(1).month() != day.date.month();
      if (lastOfMonth) {
        monthEnd.Add(day.ms);
      } else if (day.slate.All() == 0) {
        quiet.Add(day.ms);
      } else if (day.slate.regular > 0) {
        regular.Add(day.ms);
        regularRest.Add(day.ms - day.gamesMs);
        regularGames.Add(day.slate.All());
      } else {
        preseason.Add(day.ms);
        preseasonGames.Add(day.slate.All());
      }
    }
    int requests = 0;
    for (const Day& day : qAsConst(run)) requests += day.requests;
    state.counters["clubs"] = built.teams;
    state.counters["players"] = g_PlayerList.size();
    state.counters["build_ms"] = static_cast<double>(built.buildMs);
    state.counters["days"] = run.size();
    state.counters["first_ms"] = run.isEmpty() ? 0.0 : run.first().ms;
    state.counters["first_requests"] = run.isEmpty() ? 0 : run.first().requests;
    state.counters["quiet_ms"] = quiet.Value();
    state.counters["month_end_ms"] = monthEnd.Value();
    state.counters["pre_game_ms"] = preseason.Value();
    state.counters["pre_games"] = preseasonGames.Value();
    state.counters["game_day_ms"] = regular.Value();
    state.counters["game_day_rest_ms"] = regularRest.Value();
    state.counters["games"] = regularGames.Value();
    state.counters["requests_per_day"] = run.isEmpty() ? 0.0 : static_cast<double>(requests) / run.size();
    int released = 0;
    for (const Day& day : qAsConst(run)) released += day.released;
    state.counters["first_released"] = run.isEmpty() ? 0 : run.first().released;
    state.counters["released"] = released;
    state.counters["short_clubs_last"] = run.isEmpty() ? 0 : run.last().after.shortClubs;
    // A club may end one day outside its limits; two days running count against the world.
    int outsideTwoDays = 0, unlostRepairs = 0;
    for (int i = 0; i < run.size(); ++i) {
      if (i > 0) outsideTwoDays += (run.at(i).after.outside & run.at(i - 1).after.outside).size();
      unlostRepairs += run.at(i).unlostRepairs;
    }
    state.counters["outside_two_days"] = outsideTwoDays;
    state.counters["repairs_without_loss"] = unlostRepairs;
    state.counters["pass_reach_misses"] = PassReachMisses();
    if (verify) {
      state.counters["open_offer_checks"] = OpenOfferIndexChecks();
      state.counters["open_offer_misses"] = OpenOfferIndexMisses();
      state.counters["tryout_checks"] = TryoutMarkChecks();
      state.counters["tryout_misses"] = TryoutMarkMisses();
      SetOpenOfferIndexVerification(false);
    }
    if (verifyRoster) {
      state.counters["roster_index_misses"] = RosterIndexMisses();
      SetRosterIndexVerification(false);
    }
    if (verifyDeals) {
      state.counters["deal_memo_misses"] = DealMemoMisses();
      SetDealMemoVerification(false);
    }
    if (verifyStaff) {
      state.counters["staff_index_misses"] = StaffIndexMisses();
      SetStaffIndexVerification(false);
    }
    if (verifyClubGames) {
      state.counters["club_games_misses"] = ClubGamesMisses();
      SetClubGamesVerification(false);
    }
    if (verifyCap) {
      state.counters["cap_index_checks"] = CapCommitmentIndexChecks();
      state.counters["cap_index_misses"] = CapCommitmentIndexMisses();
      SetCapCommitmentIndexVerification(false);
    }
    if (verifyFillOrder) {
      state.counters["fill_order_uses"] = FillOrderUses();
      state.counters["fill_order_misses"] = FillOrderMisses();
      SetFillOrderVerification(false);
    }
    int checks = 0, unlostChecks = 0;
    for (const Day& day : qAsConst(run)) {
      checks += day.checks;
      unlostChecks += day.unlostChecks;
    }
    state.counters["roster_checks"] = checks;
    state.counters["checks_without_loss"] = unlostChecks;
  }
}

}  // namespace

// 0: the plan as it is. The benchmark's time includes building the world; the counters hold the
// figures of the days.
BENCHMARK(RunDays)->Name("BM_Days")->Arg(0)->Arg(250)->Arg(1000)->Arg(4000)->Iterations(1)->Unit(
    benchmark::kMillisecond);
