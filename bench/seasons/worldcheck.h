#pragma once
// The day's checks of the open world: indexes, links, rosters, contracts, limits, goals and
// standings. Every break is counted by its kind; the first few of each kind are printed.
#include <QDate>
#include <QMap>
#include <QString>

class BreakLog {
 public:
  explicit BreakLog(int printedPerKind = 5) : m_printed(printedPerKind) {}
  void Add(const char* kind, const QDate& date, const QString& what);
  int Total() const;
  const QMap<QString, int>& ByKind() const { return m_counts; }
  void Clear() { m_counts.clear(); }

 private:
  int m_printed;
  QMap<QString, int> m_counts;
  QMap<QString, int> m_everPrinted;  // across seasons, so that a standing break prints once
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
