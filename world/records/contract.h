#pragma once
#include <QVector>

#include "world/records/fwd.h"

// A contract or contract offer.
class CContract {
 public:
  CContract() = default;

  qint32 teamId = -1;
  quint16 status = 0;  // 0 current, 1 next, 2 ended, 3 open offer, 4 closed offer, 5 closed by the player
  QVector<qint32> salaries = QVector<qint32>(28, -1);  // year y: 2y major, 2y + 1 minor; -1 no such year
};
