#pragma once
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <optional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/shell/gamestart.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// The shipped world after the first week of its regular season, with the built skin, for the
// screen galleries: each size gets a shell of its own, entered into the game with the game's
// selection (a harness resets the selection when it goes). The game is closed and the data
// folders are put back at the end.
class ShippedWeekGallery {
 public:
  ShippedWeekGallery() {
    week = BuildShippedWeekWorld(world, 7, true);
    if (!week.error.isEmpty()) return;
    skin.emplace();
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    m_manager = g_CurrentManager;
    m_league = g_CurrentLeague;
    m_team = g_SelectedTeam;
  }
  ~ShippedWeekGallery() { m_folders.Close(); }
  ShippedWeekGallery(const ShippedWeekGallery&) = delete;
  ShippedWeekGallery& operator=(const ShippedWeekGallery&) = delete;

  bool Ready() const { return week.error.isEmpty() && skin && skin->loaded; }

  // The shown club's next game started as a live game is, with the draws seeded by `seed`; null when
  // it has none or it does not start.
  static CGame* StartShownClubsNextGame(int seed) {
    CTeam* team = GetTeamByIndex(g_SelectedTeam);
    CGame* game = team ? team->GetNextGame() : nullptr;
    CLeague* league = game ? GetLeagueByIndex(game->league) : nullptr;
    if (!league) return nullptr;
    RandSeedValue(seed);
    return StartScheduledGame(*league, *game, nullptr) == LiveGameStart::kStarted ? game : nullptr;
  }

  // `draw` for each size (1280 x 768 and 1024 x 768 unless told), each in a shown shell that has
  // entered the game.
  void ForEachSize(const std::function<void(ShellHarness&, const QSize&)>& draw,
                   std::initializer_list<QSize> sizes = {QSize(1280, 768), QSize(1024, 768)}) {
    for (const QSize size : sizes) {
      g_CurrentManager = m_manager;
      g_CurrentLeague = m_league;
      g_SelectedTeam = m_team;
      ShellHarness shell(size.width(), size.height());
      shell.manager->show();
      shell.EnterGame();
      draw(shell, size);
    }
  }

 private:
  ShippedGameFolders m_folders{false};
  quint16 m_manager = 0;
  quint16 m_league = 0;
  qint32 m_team = -1;

 public:
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld week;
  std::optional<BuiltSkin> skin;
};
