#pragma once
#include <QDate>
#include <QtGlobal>

// While a DevelopmentGamesScope is open (the month-end development holds one), the date and kind
// of a league's schedule game are read from a table built once per league, at its first lookup,
// instead of from the game record for every line of every player. A table is built again when its
// schedule's size changes; the games' dates and kinds must not change while a scope is open.
class DevelopmentGamesScope {
 public:
  DevelopmentGamesScope();
  ~DevelopmentGamesScope();
  DevelopmentGamesScope(const DevelopmentGamesScope&) = delete;
  DevelopmentGamesScope& operator=(const DevelopmentGamesScope&) = delete;
};

// The game a stat line names (GetGameByIndex of its league, tournament and game index): false
// when there is none; else its days before `today` (QDate::daysTo) and its type.
bool LineGameFacts(int league, int tournament, int gameId, const QDate& today, qint64& daysBack, quint16& type);
// The same, and whether the game's date is valid (an invalid one counts 0 days back).
bool LineGameFacts(int league, int tournament, int gameId, const QDate& today, qint64& daysBack, quint16& type,
                   bool& dated);

// LineGameFacts for the lines of walks on `today`: the table of `league`'s schedule is found
// once, and a line of one of its schedule games read from it directly; other lines, and every line
// without a table (no scope open, verification on), take LineGameFacts itself. No schedule changes
// while the reader is used.
class LineGameFactsReader {
 public:
  // A game's facts in the day's table.
  struct Entry {
    bool exists = false;
    bool dated = false;  // a valid date: daysTo of an invalid one is 0
    qint64 julianDay = 0;
    quint16 type = 0;
  };

  LineGameFactsReader(int league, const QDate& today);
  int League() const { return m_league; }
  const QDate& Today() const { return m_today; }
  bool Facts(int league, int tournament, int gameId, qint64& daysBack, quint16& type, bool& dated) const {
    if (!m_facts || league != m_league || tournament != -1) {
      // Through locals of its own, so that a walk's own values are not taken by address.
      qint64 back = 0;
      quint16 kind = 0;
      bool valid = false;
      const bool found = LineGameFacts(league, tournament, gameId, m_today, back, kind, valid);
      if (found) {
        daysBack = back;
        type = kind;
        dated = valid;
      }
      return found;
    }
    if (gameId < 0 || gameId >= m_count || !m_facts[gameId].exists) return false;
    const Entry& game = m_facts[gameId];
    daysBack = game.dated ? m_julianDay - game.julianDay : 0;
    type = game.type;
    dated = game.dated;
    return true;
  }

 private:
  int m_league;
  QDate m_today;
  qint64 m_julianDay = 0;
  const Entry* m_facts = nullptr;  // the table's entries by game index, null without a table
  int m_count = 0;
};

// Test seam: with verification on, every table lookup is checked against the game record and
// each difference counted.
void SetDevelopmentGamesVerification(bool on);
int DevelopmentGamesMisses();
