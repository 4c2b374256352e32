#pragma once
#include <QList>

#include "world/records/store/fwd.h"

class CHallOfFame;

// The hall of fame's pages: its skaters, its goalies and its builders (none are kept).
enum class HallOfFamePage { kSkaters = 0, kGoalies = 1, kBuilders = 2 };

// One inductee with his career regular-season totals, summed over his season lines.
struct HallOfFameRow {
  int player = -1;  // his index in the retired list
  const CPlayer* record = nullptr;
  int firstSeason = 0, lastSeason = 0;  // 0 when he has no regular-season line
  // Skaters.
  int games = 0, goals = 0, assists = 0, points = 0, penaltyMinutes = 0, plusMinus = 0;
  int powerPlayGoals = 0, powerPlayAssists = 0, shortHandedGoals = 0, shortHandedAssists = 0;
  int gameWinningGoals = 0, shots = 0, hits = 0;
  // Goalies (games above).
  qint64 secondsPlayed = 0;
  int wins = 0, losses = 0, overtimeLosses = 0, emptyNetGoalsAgainst = 0, shutouts = 0, goalsAgainst = 0;
  int shotsAgainst = 0;
};

// The inductees of a page in induction order: skaters or goalies, each once for every entry of
// the inductee list that names a retired player (an entry naming none is skipped). The
// builders page, any other page and a missing hall list nobody.
QList<HallOfFameRow> BuildHallOfFameRows(const CHallOfFame* hall, int page);
