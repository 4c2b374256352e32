#pragma once
#include <QList>
#include <QString>

#include "world/order/statorder.h"
#include "world/records/store/fwd.h"

// The sixteen statistics of the leaderboards (ten skater boards, six goalie boards): what the
// overview, the career leaders and the single-season leaders rank, read from a player's scratch
// totals as the last gathering left them.

enum class LeaderboardGroup { kSkater, kGoalie };

// How a value shows: counts as whole numbers, the save percentage as ".915", the goals-against
// average with two decimals.
enum class LeaderboardFormat { kCount, kSavePercentage, kAverage };

struct LeaderboardStat {
  LeaderboardGroup group;
  int board;                // place on the overview, within the group
  int code;                 // the statistic code the screens pass on
  const char* title;        // board name on the overview (untranslated)
  const char* columnTitle;  // value column of the leader screens (untranslated)
  PlayerOrder order;        // ranking predicate: true when the first ranks before the second
  double (*value)(const CPlayer& player);
  LeaderboardFormat format;
  bool smallerFirst;  // only the goals-against average ranks the smaller value first
  // Rate minimums (0: none): games played in one season (overview) and over a career; a
  // rate needs at least that many.
  int seasonMinimumGames;
  int careerMinimumGames;
  // The code asked of the league and team services: the rates travel as goalie games (611),
  // since the services read 605 as goals against and 606 as saves.
  int serviceCode;
};

// The catalogue in overview order: the skater boards 0..9, then the goalie boards 0..5.
const QList<LeaderboardStat>& LeaderboardStats();
// The statistic of a code; null for a code outside the catalogue.
const LeaderboardStat* FindLeaderboardStat(int code);
// The boards of one group, in board order.
QList<const LeaderboardStat*> LeaderboardBoards(LeaderboardGroup group);

// The translated board name and column title.
QString LeaderboardTitle(const LeaderboardStat& stat);
QString LeaderboardColumnTitle(const LeaderboardStat& stat);

// The player's value from his totals as they stand; 0 without a player.
double LeaderboardValue(const LeaderboardStat& stat, const CPlayer* player);
// Games played of the statistic's group in the player's totals; 0 without a player.
int LeaderboardGames(const LeaderboardStat& stat, const CPlayer* player);
// Whether `value` strictly beats `other`: greater, or for the goals-against average smaller.
bool BeatsLeaderboardValue(const LeaderboardStat& stat, double value, double other);
// Whether the games played reach the statistic's rate minimum for one season or a career.
bool MeetsRateMinimum(const LeaderboardStat& stat, int gamesPlayed, bool career);
// Whether a value can hold a board of the overview: above zero (a plus/minus of 0 or below, a
// rate of 0 and a count of 0 hold none).
inline bool IsBoardValue(double value) { return value > 0.0; }
// The value as its cell shows it.
QString FormatLeaderboardValue(const LeaderboardStat& stat, double value);
