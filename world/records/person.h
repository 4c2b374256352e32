#pragma once
#include <QDate>

#include "world/records/fwd.h"

// The part shared by players and staff.
class CPerson {
 public:
  CPerson() = default;

  bool removed = false;
  bool retired = false;
  quint16 weight = 190;
  quint16 height = 71;
  qint32 id = kNoIndex;
  QDate birthDate = QDate(1975, 5, 14);
  quint16 nationality = kNoNation;
  quint16 secondNationality = kNoNation;
  qint32 birthCity = kNoIndex;
  qint32 favouriteTeam1 = kNoIndex;
  qint32 favouriteTeam2 = kNoIndex;
  qint32 dislikedTeam = kNoIndex;
  qint32 team = kNoIndex;
  quint16 contentment = 0;
  qint32 role = -1;
  qint32 mood = 80;
};
