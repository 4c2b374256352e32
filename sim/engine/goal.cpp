// A goal: scorer, assists, plus/minus and the game record.
#include "sim/sim.h"

QString CSim::GoalScored(int side, quint16 shotKind, bool breakaway, bool deke) { return {}; }
