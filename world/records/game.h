#pragma once
#include <QDataStream>
#include <QDate>

#include "world/records/fwd.h"

// One scheduled or played game.
class CGame {
 public:
  CGame() = default;

  // Reads and writes the fields the league and tournament files need so far.
  void Read(QDataStream& in);
  void Write(QDataStream& out) const;

  qint32 attendance = 0;
  qint32 league = -1;
  qint32 tournament = -1;
  qint32 arena = -1;
  qint32 id = -1;
  QDate date;
  bool played = false;
  quint16 homeGoals = 0;
  quint16 awayGoals = 0;
  quint16 homeTeam = 0;
  quint16 awayTeam = 0;
  quint16 type = 0;
};
