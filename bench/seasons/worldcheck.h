#pragma once
// The day's checks of the open world: indexes, links, rosters, contracts, limits, goals and
// standings. Every break is counted by its kind; the first few of each kind in a season are
// printed. The kinds: id (a list id is not its index), dead (a removed or retired player on a
// roster), duplicate (a player twice on rosters), ownLists (a roster holds another team's
// player), link (an index names no record), contracts (more than one current contract),
// standings, goalBalance, and on game days rosterOverLimit, rosterUnderDressed (fewer than
// dress), rosterGoalies (fewer than two goalies), dressedShort and dressedGoalies (a side of a
// game dressed fewer players or goalies than its rules).
#include <QDate>
#include <QMap>
#include <QString>

class BreakLog {
 public:
  explicit BreakLog(int printedPerKind = 5) : m_printedPerKind(printedPerKind) {}
  void Add(const char* kind, const QDate& date, const QString& what);
  int Total() const;
  const QMap<QString, int>& ByKind() const { return m_counts; }
  // A new season: no breaks counted, and the first few of each kind printed again.
  void Clear() {
    m_counts.clear();
    m_printed.clear();
  }

 private:
  int m_printedPerKind;
  QMap<QString, int> m_counts;
  QMap<QString, int> m_printed;
};

// Figures of the game day's dressing: sides dressed short and the shortest active roster.
struct GameDayFigures {
  int sidesDressedShort = 0;
  int sidesWithoutTwoGoalies = 0;
  int shortestActiveRoster = -1;  // -1: no game day yet
};

// The checks that hold every day.
void CheckWorld(const QDate& date, BreakLog& log);
// The checks of a game day, after today's games: the rosters of the clubs that played inside
// their league's limits and the sides each game dressed.
void CheckGameDay(const QDate& date, BreakLog& log, GameDayFigures& figures);
