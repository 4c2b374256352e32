#pragma once
#include <QString>

#include "world/records/fwd.h"

// An arena.
class CArena {
 public:
  CArena() = default;

  qint32 capacity = 0;
  quint16 luxuryBoxes = 0;
  quint16 id = 0;
  QString name;
  quint16 quality = 0;
};
