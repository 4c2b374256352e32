#pragma once
#include <QDate>

#include "world/records/fwd.h"

// A player: ratings, status, contracts and statistics.
class CPlayer {
 public:
  CPlayer() = default;
  bool retired = false;
  qint32 id = -1;
  QDate birthDate = QDate(1975, 5, 14);
  quint16 nationality = kNoNation;
  qint32 team = -1;
  qint32 franchiseTeam = -1;
  qint32 injury = -1;
};
