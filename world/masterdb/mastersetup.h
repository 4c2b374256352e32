#pragma once
#include "world/fictional/fictionalprogress.h"
#include "world/masterdb/masterimport.h"

// The season set-up of an imported master database, stage by stage: the junior cup "CHL Cup"
// (modern starts), the clean-up of clubs and leagues that are not full, the selection of the
// records a modern or a historical world keeps (moved out of `import` into the world's lists),
// every reference renumbered (a reference to a record the world did not keep becomes -1), the
// leagues' playoff links, two all-star teams per playable league and, in a modern start, the
// playable leagues' schedules. Progress: a display of players / 100 + 5 steps, a step at every
// 200th player, opened and closed here.
void SetUpMasterWorld(MasterImport& import, const MasterStart& start, const FictionalProgress& progress);

// Stage 1 alone: the junior cup appended to `tournaments`, its sub-tournaments those at
// positions 2, 3 and 4 that exist.
CTournament* AppendJuniorCup(QList<CTournament*>& tournaments, int season);
