#pragma once
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/teams/team.h"

// The played shipped season made by `build`, the built skin with its button styles and team
// colours (after the world, which sets folders of its own), then `draw` at 1280 x 768 and
// 1024 x 768, each in a shown shell that has entered the game with league 0 current and its first
// club selected.
inline void DrawLeagueZeroAtGallerySizes(ShippedSeasonWorld (*build)(FixtureWorld&),
                                         const std::function<void(ShellHarness&, const QSize&)>& draw) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = build(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  settings.settings.team_colors = true;
  const CTeam* club = FirstLeagueClub(season.league);
  ASSERT_NE(club, nullptr);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_CurrentLeague = quint16(season.league->id);
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentLeague = quint16(season.league->id);
    g_SelectedTeam = club->id;
    draw(shell, size);
  }
}
