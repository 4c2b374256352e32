#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// Extra-training marks that a manager sets on his players by hand.

// The training areas of CPlayer::trainingFocusFlags.
enum TrainingFocusArea : int {
  kFocusMental = 0,
  kFocusPhysical = 1,
  kFocusOffensive = 2,
  kFocusDefensive = 3,
  kFocusGoalie = 4,
};

// Inverts the player's mark of `area` and marks him changed. Goalie training is exclusive among
// `listed`: every other listed player loses it first; so is mental training among the listed
// goalies when the player is a goalie. An area out of range changes nothing.
void ToggleTrainingFocus(const QList<CPlayer*>& listed, CPlayer& player, int area);
