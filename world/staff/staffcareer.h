#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

class CPersonal;

// One row of a staff member's career table: his season records of one competition added up
// (16-bit sums, as the records hold them).
struct StaffCareerRow {
  QString name;        // the league's or the tournament's name; empty for the total
  qint32 league = -1;  // the league id of a league row; -1 for a tournament row and the total
  bool total = false;
  quint16 games = 0;
  quint16 wins = 0;
  quint16 losses = 0;
  quint16 ties = 0;
  quint16 overtimeLosses = 0;
  quint16 points = 0;
  quint16 titles = 0;      // records with the champion flag
  quint16 awards = 0;      // records with the GM-of-the-year flag
  quint16 dismissals = 0;  // records with the fired flag
  quint16 gmScore = 0;
  quint16 coachScore = 0;
};

// His career in one record type (1 regular season, 4 pre-season, 5 playoffs): for the playoffs
// a row per tournament of the tournament list, otherwise a row per full league of the league
// list, each only when its records hold games, most games first (equal counts in list order);
// then, when his records of that type hold games at all, the total over all of them, which
// also counts records of competitions that have no row.
QList<StaffCareerRow> StaffCareerRows(const CPersonal& staff, quint16 recordType);

// One job of his job history, in history order.
struct StaffJobRow {
  QDate start;       // invalid when the entry's start is not a date
  QDate end;         // invalid while the job runs (or when the end is not a date)
  qint32 team = -1;  // the entry's team index as stored
  qint32 salary = 0;
  qint32 league = -1;  // the index of the league the team played in when he started; -1 unknown
};

// His job history: for a job that began before `season` the league from the team's history of
// the start year, else the team's present league; -1 when that league does not exist or the
// team does not. As many entries as his entry count says and his history holds.
QList<StaffJobRow> StaffJobRows(const CPersonal& staff, int season);
