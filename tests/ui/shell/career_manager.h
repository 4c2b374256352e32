#pragma once
// The start of a career test on a built fixture world: the skin's button styles read into the
// test's settings and a human manager put on the first club of league 0.
#include <QString>

#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

struct CareerManager {
  CTeam* club = nullptr;
  CPersonal* manager = nullptr;
  QString error;  // empty, or what failed
};

inline CareerManager PutManagerOnFirstClub(const ShippedSeasonWorld& season, const BuiltSkin& skin,
                                           ScopedSettings& settings) {
  CareerManager out;
  if (!season.error.isEmpty()) {
    out.error = season.error;
    return out;
  }
  if (!skin.loaded) {
    out.error = QStringLiteral("the skin was not built");
    return out;
  }
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  out.club = FirstLeagueClub(season.league);
  if (!out.club) {
    out.error = QStringLiteral("league 0 has no club");
    return out;
  }
  out.manager = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  if (!out.manager || !MoveHumanManagerToTeam(*out.manager, out.club))
    out.error = QStringLiteral("no manager could take over the club");
  return out;
}
