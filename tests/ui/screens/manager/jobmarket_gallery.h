#pragma once
// The world of the job screens' pictures: the played shipped season, an unemployed human manager
// and coach (named from a seeded draw) with the reputation league 0 asks for and the posts of the
// first `vacancies` owned clubs of league 0 open (OpenJobMarket), drawn with the built skin.
#include <QSize>
#include <QString>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/staff/personal.h"

class JobMarketGallery {
 public:
  explicit JobMarketGallery(int vacancies) : season(BuildShippedSeasonWorld(world)) {
    if (!season.error.isEmpty()) return;
    RandSeedValue(120);  // the manager's name
    market = OpenJobMarket(world, season.league, vacancies);
    managerIndex = static_cast<quint16>(market.manager->id);
    skin = std::make_unique<BuiltSkin>();  // after the world, which sets folders of its own
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    settings.settings.team_colors = true;
  }

  // Why the pictures cannot be drawn; empty when the world and the skin stand.
  QString Error() const {
    if (!season.error.isEmpty()) return season.error;
    return skin && skin->loaded ? QString() : QStringLiteral("the built skin did not load");
  }

  // The game entered in `shell` with the job seeker the current manager.
  void Enter(ShellHarness& shell) const {
    g_CurrentManager = managerIndex;
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = managerIndex;
  }

  static constexpr QSize kSizes[] = {QSize(1280, 768), QSize(1024, 768)};

 private:
  ShippedGameFolders folders{false};
  FixtureWorld world;
  ScopedSettings settings;

 public:
  const ShippedSeasonWorld season;
  JobMarket market;

 private:
  quint16 managerIndex = 0;
  std::unique_ptr<BuiltSkin> skin;
};
