// What a manager's move to a team reports through its progress callbacks.
#pragma once
#include <QList>
#include <QStringList>

#include "world/staff/humanmanagers.h"

struct MoveProgressLog {
  QList<int> opened;
  QList<int> steps;
  QStringList texts;
  int closed = 0;
  int idle = 0;
  ManagerMoveCallbacks Callbacks() {
    ManagerMoveCallbacks c;
    c.openProgress = [this](int n) { opened << n; };
    c.updateProgress = [this](int step, const QString& text) {
      steps << step;
      texts << text;
    };
    c.closeProgress = [this] { ++closed; };
    c.idle = [this] { ++idle; };
    return c;
  }
};
