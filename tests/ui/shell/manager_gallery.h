#pragma once
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <functional>

#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/records/base/settings.h"

// The built skin with its button styles and team colours over a world already built (the world sets
// folders of its own first), then `draw` at 1280 x 768 and 1024 x 768, each in a shown shell that
// has entered the game as `manager` with `team` selected (a harness resets the selection).
inline void DrawAsManagerAtGallerySizes(ScopedSettings& settings, quint16 manager, qint32 team,
                                        const std::function<void(ShellHarness&, const QSize&)>& draw) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    g_CurrentManager = manager;
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = manager;
    g_SelectedTeam = team;
    draw(shell, size);
  }
}
