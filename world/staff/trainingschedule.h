#pragma once
#include <QString>

#include "world/records/fwd.h"

// A head coach's training plan, held by value on his staff record.
class CTrainingSchedule {
 public:
  static constexpr int kFocusCount = 6;      // offensive mental, offensive skill, defensive mental,
                                             // defensive skill, goalie mental, goalie skill
  static constexpr int kIntensityCount = 8;  // physical, offense, defense, shooting, technique, tactic,
                                             // goalie physical, goalie technique
  CTrainingSchedule() = default;

  quint16 focus[kFocusCount] = {};  // 2 main focus, 1 second focus, 0 none
  qint32 index = kNoIndex;          // its position in the coach's list
  qint32 link = kNoIndex;           // stored only
  QString name;
  quint16 intensities[kIntensityCount] = {};
  qint32 assignedCoach = kNoIndex;  // person id of the assistant coach who runs it
};
