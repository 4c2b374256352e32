// The end-of-game bookkeeping: the result into the standings, the tournament and the staff
// season records, the owners' confidence, then the statistics roll-up.
#include "sim/engine/endgame.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/leagues/tournament.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {

// Turns a final score into one result kind and carries it through every record that depends on it.
// EndGame first closes the running game state, then builds a GameResult that refers to the game
// and both teams, so the helpers change those objects in place. The game type selects the league
// or the tournament path, and both hand the staff season lines to BookStaffResult. Owners'
// confidence follows, then the statistics roll-up, and the world event goes out last.
enum class ResultKind { kRegulation, kOvertime, kShootout, kDraw, kNone };

// The margin decides first: two or more goals is always a regulation result.
ResultKind DecideResultKind(int homeGoals, int awayGoals, int overtimeCount, bool shootoutPlayed) {
  // Level goals end here as a draw whatever else was played, so a shootout counts as one only if
  // its deciding goal is already in the score.
  if (homeGoals == awayGoals) return ResultKind::kDraw;
  if (std::abs(homeGoals - awayGoals) >= 2) return ResultKind::kRegulation;
  if (shootoutPlayed) return ResultKind::kShootout;
  // With a one-goal margin and no shootout the overtime count decides: 3-2 is a regulation result
  // at 0 and an overtime result at 1. Only a negative count falls through to kNone.
  if (overtimeCount == 0) return ResultKind::kRegulation;
  if (overtimeCount > 0) return ResultKind::kOvertime;
  return ResultKind::kNone;
}

// The team counters of a decided result. The home-split counters follow in the same order
// from kStatHomeWins.
int WinCounter(ResultKind kind) {
  // Any other kind gets the plain win counter, so callers must have dealt with draws and kNone
  // beforehand.
  if (kind == ResultKind::kOvertime) return kStatOvertimeWins;
  if (kind == ResultKind::kShootout) return kStatShootoutWins;
  return kStatWins;
}
int LossCounter(ResultKind kind) {
  if (kind == ResultKind::kOvertime) return kStatOvertimeLosses;
  if (kind == ResultKind::kShootout) return kStatShootoutLosses;
  return kStatLosses;
}
// Keeps the counter's distance from kStatWins: one two places after it maps to two places after
// kStatHomeWins. Reordering either group of constants alone would book home results under the
// wrong heading.
int HomeSplitCounter(int counter) { return kStatHomeWins + (counter - kStatWins); }

// Reads the value for the staff line, while AddWinPoints credits the team. Both must branch on the
// same kinds, or a coach's points would drift from the team's.
quint16 WinPoints(const CTeam& team, ResultKind kind) {
  if (kind == ResultKind::kOvertime) return team.GetPointsOvertimeWin();
  if (kind == ResultKind::kShootout) return team.GetPointsShootoutWin();
  return team.GetPointsWin();
}
// A regulation loss earns nothing.
quint16 LossPoints(const CTeam& team, ResultKind kind) {
  if (kind == ResultKind::kOvertime) return team.GetPointsOvertimeLoss();
  if (kind == ResultKind::kShootout) return team.GetPointsShootoutLoss();
  return 0;
}
void AddWinPoints(CTeam& team, ResultKind kind) {
  if (kind == ResultKind::kOvertime)
    team.AddPointsOvertimeWin();
  else if (kind == ResultKind::kShootout)
    team.AddPointsShootoutWin();
  else
    team.AddPointsWin();
}
// A regulation loss matches neither branch and leaves the team's points alone, in step with the 0
// from LossPoints.
void AddLossPoints(CTeam& team, ResultKind kind) {
  if (kind == ResultKind::kOvertime)
    team.AddPointsOvertimeLoss();
  else if (kind == ResultKind::kShootout)
    team.AddPointsShootoutLoss();
}

// The addition is done in int and cut back to 16 bits, so 65535 would wrap to 0.
void Bump(quint16& counter) { counter = static_cast<quint16>(counter + 1); }

// One side's counters of a game in a staff season line; games is always 1.
struct StaffResult {
  // The field order matters, because the results below are built from positional braces such as
  // {0, 1, 0, 0, 0} for one loss.
  quint16 wins = 0;
  quint16 losses = 0;
  quint16 ties = 0;
  quint16 overtimeLosses = 0;
  quint16 points = 0;
};
StaffResult WinResult(quint16 points) { return {1, 0, 0, 0, points}; }
StaffResult TieResult(quint16 points) { return {0, 0, 1, 0, points}; }
// A regulation loss, or an overtime or shootout loss with the points of that kind.
StaffResult LossResult(const CTeam& loser, ResultKind kind) {
  // An overtime or shootout loss goes into overtimeLosses alone and leaves losses at 0, so the
  // single game is not counted twice.
  if (kind == ResultKind::kRegulation) return {0, 1, 0, 0, 0};
  return {0, 0, 0, 1, LossPoints(loser, kind)};
}

// The game and what identifies its staff lines.
struct GameResult {
  // These are references, so a GameResult must not outlive the game and teams it was built from.
  CGame& game;
  CTeam& home;
  CTeam& away;
  ResultKind kind;
  quint16 season;
  quint16 recordType = 0;
  quint16 league = 0;      // 9999 for tournament games
  qint32 tournament = -1;  // -1 outside tournaments

  // With level goals this would name the away side as winner and the home side as loser, so IsDraw
  // has to be tested first.
  CTeam& Winner() const { return game.homeGoals > game.awayGoals ? home : away; }
  CTeam& Loser() const { return game.homeGoals > game.awayGoals ? away : home; }
  bool IsDraw() const { return kind == ResultKind::kDraw; }
};

void BookStaffResult(const GameResult& r, const CTeam& team, const StaffResult& result) {
  CPersonal* staff[2] = {};
  // A person who is both manager and coach comes back once, so the game enters his record a single
  // time.
  const int count = GetResultStaff(team, staff);
  CoachRecordLine line;
  line.season = r.season;
  line.team = static_cast<quint16>(team.id);
  line.league = r.league;
  line.recordType = r.recordType;
  line.tournament = r.tournament;
  line.games = 1;
  line.wins = result.wins;
  line.losses = result.losses;
  line.ties = result.ties;
  line.overtimeLosses = result.overtimeLosses;
  line.points = result.points;
  for (int i = 0; i < count; ++i) {
    // The line is shared by both people, but the stint is personal and must be set again before
    // each booking.
    line.stint = staff[i]->GetNextStint(r.game.league, r.season, r.recordType);
    staff[i]->AddGameToSeasonRecords(line, &r.game);
  }
}

// Regular season (standings set) and pre-season: the winner's side first, in a draw the home
// side.
void RecordLeagueResult(const GameResult& r, bool standings) {
  if (r.IsDraw()) {
    for (CTeam* team : {&r.home, &r.away}) {
      if (standings) {
        Bump(team->seasonLine.Counter(kStatTies));
        team->AddPointsTie();
        team->AddLastResult(kTieResult);
        if (team == &r.home) Bump(team->seasonLine.Counter(kStatHomeTies));
      }
      // Runs without standings too: a pre-season draw leaves the team's table alone but still
      // gives the staff a tie with its points.
      BookStaffResult(r, *team, TieResult(team->GetPointsTie()));
    }
    return;
  }
  CTeam& winner = r.Winner();
  CTeam& loser = r.Loser();
  if (standings) {
    const int counter = WinCounter(r.kind);
    Bump(winner.seasonLine.Counter(counter));
    AddWinPoints(winner, r.kind);
    winner.AddLastResult(kWinResult);
    // Only the home side has split counters. A home shootout win therefore raises two counters,
    // the shootout wins and their home counterpart, while an away win raises one.
    if (&winner == &r.home) Bump(winner.seasonLine.Counter(HomeSplitCounter(counter)));
  }
  BookStaffResult(r, winner, WinResult(WinPoints(winner, r.kind)));
  if (standings) {
    const int counter = LossCounter(r.kind);
    Bump(loser.seasonLine.Counter(counter));
    AddLossPoints(loser, r.kind);
    loser.AddLastResult(kLossResult);
    if (&loser == &r.home) Bump(loser.seasonLine.Counter(HomeSplitCounter(counter)));
  }
  BookStaffResult(r, loser, LossResult(loser, r.kind));
}

// Playoff and relegation games. False when nothing was recorded.
bool RecordTournamentResult(const GameResult& r, CTournament* tournament) {
  if (!tournament) return false;
  // A relegation game reaches the group path only through the round-robin flag; the interleague
  // group stage is tested for playoff games alone.
  const bool group =
      tournament->isRoundRobin || (r.game.type == CGame::kPlayoffs && tournament->kind == kTournamentInterleague &&
                                   tournament->currentRound == kRoundGroupStage);
  if (group) {
    CTeamStatLine homeRecord;
    CTeamStatLine awayRecord;
    if (!r.IsDraw()) {
      CTeam& winner = r.Winner();
      CTeam& loser = r.Loser();
      const bool homeWon = &winner == &r.home;
      // Binding the lines by outcome lets one block fill them, while homeRecord and awayRecord
      // still name the right team when they are added below.
      CTeamStatLine& winnerRecord = homeWon ? homeRecord : awayRecord;
      CTeamStatLine& loserRecord = homeWon ? awayRecord : homeRecord;
      const int winCounter = WinCounter(r.kind);
      const int lossCounter = LossCounter(r.kind);
      winnerRecord.Counter(winCounter) = 1;
      winnerRecord.Counter(kStatPoints) = WinPoints(winner, r.kind);
      loserRecord.Counter(lossCounter) = 1;
      loserRecord.Counter(kStatPoints) = LossPoints(loser, r.kind);
      homeRecord.Counter(HomeSplitCounter(homeWon ? winCounter : lossCounter)) = 1;
      BookStaffResult(r, winner, WinResult(WinPoints(winner, r.kind)));
      BookStaffResult(r, loser, LossResult(loser, r.kind));
    }
    r.home.AddGameLineToCompetition(homeRecord, &r.game);
    r.away.AddGameLineToCompetition(awayRecord, &r.game);
    return true;
  }
  // Depends on the order of the tournament kinds: those after kTournamentInterleague leave here
  // with no series point and no staff line.
  if (tournament->kind > kTournamentInterleague) return false;
  if (tournament->IsTwoLegTieRound()) {
    // The tally of a two-leg tie is the aggregate score.
    for (int goal = 0; goal < r.game.awayGoals; ++goal) tournament->AddSeriesPoint(r.away.id);
    // One call per goal, so a 3-1 home win adds three for the home side after one for the away
    // side. A drawn leg counts too, unlike in the single-winner branch below.
    for (int goal = 0; goal < r.game.homeGoals; ++goal) tournament->AddSeriesPoint(r.home.id);
  } else if (!r.IsDraw()) {
    tournament->AddSeriesPoint(r.Winner().id);
  }
  if (!r.IsDraw()) {
    // Outside groups no points are given, and a loss is booked as a plain loss even when it came
    // in overtime. A drawn leg books no staff line.
    BookStaffResult(r, r.Winner(), WinResult(0));
    BookStaffResult(r, r.Loser(), {0, 1, 0, 0, 0});
  }
  return true;
}

// A draw of n: the integer part of RandUnit x n.
int DrawOf(int n) { return static_cast<int>(EngineRandUnit() * n); }

// Owners' confidence rows by the club's season objective, 0 the most demanding; the last row
// serves every objective above it.
constexpr int kObjectiveRows = 5;
// Caps the row so that it can index the five-entry tables: an objective of 7 uses row 4.
int ObjectiveRow(quint16 objective) { return std::min<int>(objective, kObjectiveRows - 1); }

int LoserOwnerChange(quint16 objective, bool playoff, int patience) {
  constexpr int kPlayoffLoss[] = {-4, -2, -1};
  constexpr int kDrawSize[kObjectiveRows] = {14, 16, 18, 20, 22};
  const int row = ObjectiveRow(objective);
  // The row test also guards the three-entry table. Less demanding objectives fall through to the
  // draw even in the playoffs.
  if (playoff && row < 3) return kPlayoffLoss[row];
  // A higher patience value makes a drop likelier. In row 0 with patience 7 the draw of 14 is
  // below 7 when RandUnit is under 0.5; in row 4, with 22, only under about 0.32.
  return DrawOf(kDrawSize[row]) < patience ? -1 : 0;
}

int WinnerOwnerChange(quint16 objective, bool playoff, bool home) {
  constexpr int kHomeAbove[kObjectiveRows] = {7, 6, 5, 5, 3};
  constexpr int kAwayAbove[kObjectiveRows] = {7, 6, 5, 4, -1};  // the last row: always
  const int row = ObjectiveRow(objective);
  if (playoff) return row + 1;
  // Returns before any draw is made, so this case uses up no random number and later draws keep
  // their place in the sequence.
  if (!home && row == kObjectiveRows - 1) return 1;
  // The comparison is strict: a threshold of 7 needs a draw of 8 or more, which means RandUnit of
  // at least 0.8.
  return DrawOf(10) > (home ? kHomeAbove[row] : kAwayAbove[row]) ? 1 : 0;
}

int DrawOwnerChange(quint16 objective, int patience) {
  // Only the most demanding objective can lose confidence over a draw. Objectives 1 and 2 never
  // move, and from 3 upwards it rises by 1 when RandUnit is below 0.5.
  if (objective == 0) return DrawOf(22) < patience ? -1 : 0;
  if (objective >= 3) return DrawOf(10) < 5 ? 1 : 0;
  return 0;
}

// Confidence stays on its 0..100 scale: a drop stops at 0, a raise at 100 (a value left above
// 100 by the season-end review is not lowered by a raise).
void MoveConfidence(CPersonal* owner, int change) {
  if (!owner || change == 0) return;
  // Held as an int so that a drop can pass below zero before it is clamped: 2 with a change of -4
  // gives -2 and is stored as 0.
  int value = owner->confidence;
  if (change < 0)
    value = std::max(0, value + change);
  else if (value < 100)
    value = std::min(100, value + change);
  owner->confidence = static_cast<quint16>(value);
}

// The owner of a club; all-star teams have none.
CPersonal* ClubOwner(const CTeam& team) {
  if (team.teamKind != kClubTeam) return nullptr;
  return GetPersonalByIndex(FindTeamOwnerIndex(team));
}

void UpdateOwners(const GameResult& r) {
  CPersonal* homeOwner = ClubOwner(r.home);
  CPersonal* awayOwner = ClubOwner(r.away);
  if (r.IsDraw()) {
    // The away owner draws before the home owner, and swapping them would give each the other's
    // random number. The null test must stay here because patience is read before MoveConfidence
    // is entered.
    if (awayOwner) MoveConfidence(awayOwner, DrawOwnerChange(r.away.ownerGoal, awayOwner->patience));
    if (homeOwner) MoveConfidence(homeOwner, DrawOwnerChange(r.home.ownerGoal, homeOwner->patience));
    return;
  }
  const bool playoff = r.game.type == CGame::kPlayoffs || r.game.type == CGame::kRelegation;
  CTeam& winner = r.Winner();
  CTeam& loser = r.Loser();
  const bool homeWon = &winner == &r.home;
  CPersonal* winnerOwner = homeWon ? homeOwner : awayOwner;
  CPersonal* loserOwner = homeWon ? awayOwner : homeOwner;
  // The loser's change is drawn before the winner's, whichever side is at home.
  if (loserOwner) MoveConfidence(loserOwner, LoserOwnerChange(loser.ownerGoal, playoff, loserOwner->patience));
  if (winnerOwner) MoveConfidence(winnerOwner, WinnerOwnerChange(winner.ownerGoal, playoff, homeWon));
  for (CTeam* team : {&r.away, &r.home})
    if (team->teamKind == kClubTeam) team->UpdateHotSeatAfterGame(team == &winner);
}

}  // namespace

int GetResultStaff(const CTeam& team, CPersonal* staff[2]) {
  int count = 0;
  CPersonal* manager = GetPersonalByIndex(team.GetGeneralManagerIndex());
  // Entries are packed from the front, so a coach without a manager lands in slot 0. Slots past
  // the returned count are not written.
  if (manager) staff[count++] = manager;
  CPersonal* coach = GetPersonalByIndex(team.headCoach);
  if (coach && coach != manager) staff[count++] = coach;
  return count;
}

void CSim::EndGame(bool live) {
  liveGameOpen = false;
  SettleWholeBench();
  StopIceClock();
  iceTimeLazy = false;
  GameFinished finished;
  if (Game && HomeTeam && AwayTeam) {
    // The event's data is copied up front, before the recording and before any pending events can
    // run.
    finished = GameFinished{Game, Game->league, Game->homeTeam, Game->awayTeam, Game->homeGoals, Game->awayGoals, live};
    GameResult r{*Game, *HomeTeam, *AwayTeam,
                 DecideResultKind(Game->homeGoals, Game->awayGoals, overtimeCount, shootoutPlayed != 0),
                 static_cast<quint16>(Season)};
    const bool tournamentGame = Game->type == CGame::kPlayoffs || Game->type == CGame::kRelegation;
    r.league = tournamentGame ? kTournamentLeague : static_cast<quint16>(Game->league);
    r.tournament = tournamentGame ? Game->tournament : -1;
    bool recorded = false;  // a branch after which pending user-interface events may run
    // Tested before the game type, so a result without a kind reaches no standings or staff line.
    if (r.kind == ResultKind::kNone) {
      if (g_bDebug) TraceLog(QStringLiteral("Sim - No logical result"));
    } else if (Game->type == CGame::kRegularSeason) {
      // The record type must be set before the call, because BookStaffResult copies it from r into
      // each line.
      r.recordType = kRecordRegularSeason;
      RecordLeagueResult(r, true);
      recorded = true;
    } else if (Game->type == CGame::kPreSeason) {
      r.recordType = kRecordPreSeason;
      RecordLeagueResult(r, false);
    } else if (tournamentGame) {
      r.recordType = Game->type == CGame::kPlayoffs ? kRecordPlayoffs : kRecordRelegation;
      recorded = RecordTournamentResult(r, Tournament);
    }
    // Pending events run only after the result is recorded, and before the confidence and
    // statistics steps. Live games, pre-season games and unrecorded tournament games skip this.
    if (recorded && !live && IsWorldAdvancing() && QCoreApplication::instance()) QCoreApplication::processEvents();
    UpdateOwners(r);
  }
  // Runs even when the game or a team is missing; only the event depends on a game having been
  // found.
  RollUpGameStatistics();
  if (finished.game) EmitWorldEvent(finished);
}
