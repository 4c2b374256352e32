#pragma once
#include <QDataStream>
#include <QtGlobal>

// A staff member's results for one season, team, competition and stint.
class CoachRecordLine {
 public:
  CoachRecordLine() = default;

  // Stream form: the five keys, the tournament, the three flags, the two scores, the six
  // counters.
  static constexpr qint64 kStreamBytes = 5 * 2 + 4 + 3 + 2 * 2 + 6 * 2;
  void Read(QDataStream& in);
  void Write(QDataStream& out) const;

  // Takes over the other line's keys and scores, sets each flag the other has set, and adds
  // the six counters (16-bit arithmetic).
  CoachRecordLine& Add(const CoachRecordLine& other);
  // Zeroes the three flags and the six counters.
  void ClearResults();

  quint16 season = 0;  // year in which the season began
  quint16 team = 0;
  quint16 league = 0;      // 9999 for a tournament's record
  quint16 recordType = 0;  // 1 regular season, 4 pre-season, 5 playoffs or tournament, 8 relegation
  quint16 stint = 0;       // 0 for the first record of that season, league and type
  quint16 gmScore = 0;
  quint16 coachScore = 0;
  qint32 tournament = 0;  // tournament index for types 5 and 8 of a tournament, else -1
  bool dismissed = false;
  bool title = false;
  bool award = false;
  quint16 games = 0;
  quint16 wins = 0;
  quint16 losses = 0;
  quint16 ties = 0;
  quint16 overtimeLosses = 0;
  quint16 points = 0;
};
