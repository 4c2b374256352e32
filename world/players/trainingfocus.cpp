/*
 * Flips one player's mark in a training area, first clearing it from listed rivals where the area
 * is exclusive; players whose marks change are flagged as changed.
 */
#include "world/players/trainingfocus.h"

#include "world/players/player.h"
#include "world/players/playertypes.h"

void ToggleTrainingFocus(const QList<CPlayer*>& listed, CPlayer& player, int area) {
  if (area < 0 || area >= kRatingGroupCount) return;
  const bool goalie = player.position == kPositionGoalie;
  const bool exclusive = area == kFocusGoalie || (area == kFocusMental && goalie);
  if (exclusive)
    for (CPlayer* other : listed) {
      if (!other || other == &player || !other->trainingFocusFlags[area]) continue;
      // Skaters keep their mental marks when a goalie's is toggled.
      if (area == kFocusMental && other->position != kPositionGoalie) continue;
      other->trainingFocusFlags[area] = false;
      other->changed = 1;
    }
  player.trainingFocusFlags[area] = !player.trainingFocusFlags[area];
  player.changed = 1;
}
