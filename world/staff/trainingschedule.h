#pragma once
#include <QDataStream>
#include <QString>

#include "world/records/store/fwd.h"

// A head coach's training plan, held by value on his staff record.
class CTrainingSchedule {
 public:
  static constexpr int kFocusCount = 6;      // offensive mental, offensive skill, defensive mental,
                                             // defensive skill, goalie mental, goalie skill
  static constexpr int kIntensityCount = 8;  // physical, offense, defense, shooting, technique, tactic,
                                             // goalie physical, goalie technique
  enum Focus : int {
    kOffensiveMental = 0,
    kOffensiveSkill = 1,
    kDefensiveMental = 2,
    kDefensiveSkill = 3,
    kGoalieMental = 4,
    kGoalieSkill = 5,
  };
  enum Intensity : int {
    kPhysical = 0,
    kOffense = 1,
    kDefense = 2,
    kShooting = 3,
    kTechnique = 4,
    kTactic = 5,
    kGoaliePhysical = 6,
    kGoalieTechnique = 7,
  };
  static constexpr quint16 kMainFocus = 2;
  static constexpr quint16 kSecondFocus = 1;
  // Bytes of a schedule with an empty name in the stream.
  static constexpr qint64 kMinStreamBytes = 4 + 4 + 4 + 2 * kIntensityCount + 2 * kFocusCount + 4;

  CTrainingSchedule() = default;

  // Index, link, name, the eight intensities, the six focus weights, the assigned coach.
  void Read(QDataStream& in);
  void Write(QDataStream& out) const;

  // The load is 2 x (goalie physical + goalie technique) plus the six skater intensities,
  // summed in 16 bits: "None", "Very Easy" .. "Extreme Hard".
  QString GetDifficultyText() const;

  quint16 focus[kFocusCount] = {};  // kMainFocus, kSecondFocus or 0
  qint32 index = kNoIndex;          // its position in the coach's list
  qint32 link = kNoIndex;           // stored only
  QString name;
  quint16 intensities[kIntensityCount] = {};
  qint32 assignedCoach = kNoIndex;  // person id of the assistant coach who runs it
};
