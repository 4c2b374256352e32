/*
 * Keeps a player's running game score and reads stored scores back. An action code is worth a
 * number of tenths of a point that depends on the player's major role; the role-by-code grid is
 * worked out at compile time, so AddOtherGameScore only looks up, adds and holds the result
 * between kMinScore and kMaxScore. Codes 69 to 75 have no amount in that grid and take off whole
 * points instead. The text of recent scores and the average work from the saved game lines, goalie
 * or skater by position, and the average also refills the player's totals.
 */
#include <QStringList>
#include <limits>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Player types (majorRole) the score tells apart.
constexpr double kMaxScore = GameScoreTable::kMax;
constexpr double kMinScore = GameScoreTable::kMin;
constexpr int kRecentScores = 5;

// General amount of each action code in tenths of a point; kNone changes nothing at all.
constexpr int kNone = std::numeric_limits<int>::min();
// The array below is sized by this count. If the count grows without new entries, the added codes
// get 0, which roles can still shade, and not kNone.
constexpr int kCodeCount = GameScoreTable::kCodes;
constexpr int kGeneralTenths[kCodeCount] = {
    50,    40,    10,    5,     2,   2,     20,    3,      // 0-7
    5,     1,     1,     50,    10,  10,    2,     kNone,  // 8-15
    8,     12,    15,    10,    20,  30,    2,     -6,     // 16-23
    -2,    -20,   -4,    -50,   -2,  -3,    -20,   -30,    // 24-31
    -15,   -5,    -1,    -4,    -4,  18,    40,    kNone,  // 32-39
    10,    20,    10,    20,    5,   4,     50,    -90,    // 40-47
    -45,   -10,   -9,    -1,    25,  20,    -2,    -1,     // 48-55
    -4,    -3,    -1,    0,     -20, kNone, -40,   -20,    // 56-63
    -10,   0,     -10,   -5,    100, kNone, kNone, kNone,  // 64-71
    kNone, kNone, kNone, kNone, -20,                       // 72-76
};

// Total changes (modifier included) that replace the general rule for a type and code.
struct ScoreOverride {
  quint16 type;
  quint16 code;
  int tenths;
};
// These amounts are final, so TypeModifier is not added on top. A playmaker's code 0 gives 49
// tenths, 4.9 points, in place of the general 50.
constexpr ScoreOverride kOverrides[] = {
    {kPlaymaker, 0, 49},
    {kPlaymaker, 1, 43},
    {kPlaymaker, 4, 5},
    {kPlaymaker, 23, -9},
    {kGoalscorer, 0, 53},
    {kGoalscorer, 1, 39},
    {kGoalscorer, 9, 4},
    {kGoalscorer, 28, -5},
    {kPowerForward, 4, 2},
    {kPowerForward, 8, 7},
    {kPowerForward, 27, -52},
    {kPowerForward, 37, 20},
    {kAgitator, 27, -51},
    {kAgitator, 37, 20},
    {kAgitator, 38, 42},
    {kAgitator, 40, 10},
    {kEnforcer, 27, -51},
    {kEnforcer, 37, 20},
    {kEnforcer, 38, 46},
    {kEnforcer, 40, 6},
    {kCheckingForward, 17, 11},
    {kCheckingForward, 35, -6},
    {kGrinder, 21, 32},
    {kGrinder, 27, -51},
    {kGrinder, 35, -6},
    {kGrinder, 37, 20},
    {kDefensiveDefenceman, 20, 22},
    {kDefensiveDefenceman, 36, -6},
};

constexpr bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The type's shading of a code, in tenths.
constexpr int TypeModifier(quint16 type, int code) {
  int m = 0;
  if (InRange(type, kOffensiveForward, kOffensiveDefenceman)) {
    if (InRange(code, 0, 12)) m += 1;
    if (InRange(code, 23, 30)) m -= 1;
  }
  if (InRange(type, kCheckingForward, kDefensiveDefenceman)) {
    if (code == 13 || code == 14 || InRange(code, 16, 22)) m += 1;
    if (InRange(code, 31, 36) || InRange(code, 54, 60) || InRange(code, 62, 65)) m -= 1;
  }
  if (code == 23 && (type == kPlaymaker || type == kOffensiveDefenceman)) m -= 1;
  if (code == 28 && type == kGoalscorer) m -= 1;
  if (code == 16 && type == kDefensiveDefenceman) m += 2;
  if (code == 16 && type == kCheckingForward) m += 1;
  if (code == 17 && type == kCheckingForward) m -= 3;
  if (code == 17 && type == kDefensiveDefenceman) m -= 1;
  if ((code == 37 || code == 38 || code == 40) &&
      (type == kPowerForward || type == kAgitator || type == kEnforcer || type == kGrinder))
    m += 1;
  return m;
}

// The change of a code in tenths before the end-of-game deductions; kNone when the code changes
// nothing.
constexpr int ScoreTenths(quint16 type, int code) {
  for (const ScoreOverride& entry : kOverrides)
    if (entry.type == type && entry.code == code) return entry.tenths;
  // kNone has to be caught before the shading, because subtracting from the lowest int overflows.
  // A general 0 is different from kNone: code 59 is worth 0 in general but -1 tenth for a checking
  // forward.
  if (code >= kCodeCount || kGeneralTenths[code] == kNone) return kNone;
  return kGeneralTenths[code] + TypeModifier(type, code);
}

// ScoreTenths() of every major role and code as the change it makes, read in place of the
// override search.
constexpr GameScoreTable MakeScoreTable() {
  GameScoreTable table = {};
  for (quint16 type = 0; type < kMajorRoleCount; ++type)
    for (int code = 0; code < kCodeCount; ++code) {
      const int tenths = ScoreTenths(type, code);
      // The flag keeps a code that changes nothing apart from one whose change happens to be 0;
      // both store 0.0 as the change.
      table.moves[type][code] = tenths != kNone;
      table.change[type][code] = tenths != kNone ? tenths / 10.0 : 0.0;
    }
  return table;
}
}  // namespace

constexpr GameScoreTable kGameScoreTable = MakeScoreTable();

namespace {
constexpr const GameScoreTable& kScoreTable = kGameScoreTable;

// The change of a code before the end-of-game deductions; false when the code changes nothing.
bool ScoreChange(quint16 type, int code, double* change) {
  if (type < kMajorRoleCount && code >= 0 && code < kCodeCount) {
    *change = kScoreTable.change[type][code];
    return kScoreTable.moves[type][code];
  }
  // Reached by a role outside the grid or a code past its end. Such a role still gets the general
  // amount, while a code of 77 or more has no entry and yields false with the output left
  // untouched.
  const int tenths = ScoreTenths(type, code);
  if (tenths == kNone) return false;
  *change = tenths / 10.0;
  return true;
}

constexpr int kFirstDeductionCode = GameScoreTable::kFirstDeduction;
constexpr int kLastDeductionCode = 75;

// The end-of-game deduction of codes 69 to 75 for this player.
double EndOfGameDeduction(const CPlayer& player, int code) {
  // Stops the build if the first deduction code moves, since the case labels are written as plain
  // numbers.
  static_assert(kFirstDeductionCode == 69 && kLastDeductionCode == 75, "the cases below");
  const quint16 type = player.majorRole;
  const bool defenceman = player.position == kPositionLeftDefence || player.position == kPositionRightDefence;
  switch (code) {
    case 69:
      return InRange(type, kOffensiveForward, kOffensiveDefenceman) ? 5 : 0;
    case 70:
      return type == kGoalscorer ? 3 : 0;
    case 71:
      return type == kPlaymaker || type == kOffensiveDefenceman ? 3 : 0;
    case 72:
      return type == kAgitator || type == kGrinder ? 5 : 0;
    case 73:
      return InRange(type, kCheckingForward, kDefensiveDefenceman) ? 3 : 0;
    case 74:
      return defenceman ? 5 : 0;
    case 75:
      // The best position is asked only for players not lined up on defence, so code 75 costs such
      // a centre 3 points.
      return !defenceman && player.GetBestPosition() == kPositionCentre ? 3 : 0;
    default:
      return 0;
  }
}

// Gives up to five scores, oldest on the left and newest on the right. Two games scored 70 and
// then 80 read "-/-/-/70/80"; no games at all read "-/-/-/-/-".
template <class Line>
QString RecentScoresText(const QList<Line*>& lines) {
  QStringList scores;  // newest first
  for (int i = lines.size() - 1; i >= 0 && scores.size() < kRecentScores; --i)
    scores.append(ConvertDoubleToString(0, lines.at(i)->gameScore));
  QString text;
  // A placeholder per missing game; only a player without games gets the fifth, which ends the text.
  for (int i = 0; i <= kRecentScores - 1 - scores.size(); ++i)
    text += i < kRecentScores - 1 ? QLatin1String("-/") : QLatin1String("-");
  // The list was collected newest first, so walking it backwards puts the latest score at the end,
  // without a slash after it.
  for (int i = scores.size() - 1; i >= 0; --i) {
    text += scores.at(i);
    if (i > 0) text += QLatin1Char('/');
  }
  return text;
}

enum AverageKind : quint16 { kLeagueGames = 0, kPreSeasonGames = 1, kPlayoffGames = 3 };

// Sums into `totals` the lines of the kind; the mean stored score, 0 without games.
template <class Line, class Totals>
double AverageScore(const QList<Line*>& lines, Totals& totals, const CLeague& league, quint16 kind) {
  // Cleared before the early returns, so an unknown kind or a league without playoffs leaves empty
  // totals and not those of an earlier call.
  totals.Clear();
  qint32 playoffs = kNoIndex;
  if (kind == kPlayoffGames) {
    const CTournament* t = league.GetPlayoffTournament(false);
    if (!t) return 0.0;  // no playoffs: no line is a playoff line of this league
    playoffs = t->id;
  } else if (kind != kLeagueGames && kind != kPreSeasonGames) {
    return 0.0;
  }
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line& line = *lines.at(i);
    const CGame* game = GetGameByIndex(line.league, line.tournament, line.gameId);
    if (!game) continue;
    // Playoff lines are matched by tournament id alone. The kind kLeagueGames takes every line
    // carrying this league's id, pre-season games included; a line whose game can't be found was
    // already skipped.
    const bool counts = kind == kPlayoffGames
                            ? line.tournament == playoffs
                            : line.league == league.id && (kind == kLeagueGames || game->type == CGame::kPreSeason);
    if (counts) totals.AddGameLine(line);
  }
  return totals.gamesPlayed > 0 ? totals.gameScoreSum / totals.gamesPlayed : 0.0;
}
}  // namespace

void CPlayer::AddOtherGameScore(quint16 code) {
  const quint16 type = majorRole;
  double change = 0.0;
  if (ScoreChange(type, code, &change)) {
    gameScore += change;
    if (gameScore > kMaxScore) gameScore = kMaxScore;
  }
  // The table holds kNone for these codes, so a call with one of them only deducts. The upper
  // limit therefore matters only after an added change, while the lower limit is checked on every
  // call.
  if (Q_UNLIKELY(code >= kFirstDeductionCode && code <= kLastDeductionCode))
    gameScore -= EndOfGameDeduction(*this, code);
  if (gameScore < kMinScore) gameScore = kMinScore;
}

QString CPlayer::GetRecentScoresText() const {
  return position == kPositionGoalie ? RecentScoresText(goalieGameLines) : RecentScoresText(skaterGameLines);
}

// An unknown league index falls back to the league of his current team. The totals member is
// overwritten by each average that is really computed, but keeps its old contents when no league
// is found or the filter is refused.
double CPlayer::GetAverageGameScore(quint16 kind, qint32 leagueIndex, qint32 filter) {
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league)
    if (const CTeam* own = GetTeamByIndex(team)) league = GetLeagueByIndex(own->league);
  if (!league) return 0.0;
  if (position == kPositionGoalie) {
    // Goalies accept only the filter -1; skaters accept -1 and 0 alike, with the same result.
    if (filter != -1) return 0.0;
    return AverageScore(goalieGameLines, goalieTotals, *league, kind);
  }
  if (filter != -1 && filter != 0) return 0.0;
  return AverageScore(skaterGameLines, skaterTotals, *league, kind);
}
