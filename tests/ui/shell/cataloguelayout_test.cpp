// Every screen of the catalogue laid out at both window sizes on the shipped world a week into its
// second season, as the manager of a club of league 0 sees it: no text or control cut or outside
// its screen, none over another, no label's text past its edge.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/career_manager.h"
#include "ui/shell/layout_checks.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Overlaps the screens' own geometry gives: the credits' upper left table reaches five pixels
// into the lower one, over its empty last rows.
const struct {
  const char* screen;
  const char* fault;
} kPlacedSo[] = {
    {"CreditsScreen", "Table \"NoHover\" at 5,85 "},
};

bool PlacedSo(const char* screen, const QString& fault) {
  for (const auto& placed : kPlacedSo)
    if (qstrcmp(placed.screen, screen) == 0 && fault.startsWith(QLatin1String(placed.fault)) &&
        fault.endsWith(QLatin1String(" overlap")))
      return true;
  return false;
}

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  RunDeferredDeletes();
}

}  // namespace

TEST(CatalogueLayout, EveryScreenAtBothSizesOnThePlayedSeason) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWeekWorld(world);
  BuiltSkin skin;
  const CareerManager career = PutManagerOnFirstClub(season, skin, settings);
  ASSERT_TRUE(career.error.isEmpty()) << qPrintable(career.error);
  settings.settings.team_colors = true;
  CTeam* club = career.club;
  CPersonal* manager = career.manager;
  ASSERT_FALSE(club->franchiseRoster.isEmpty());
  const CPlayer* player = club->franchiseRoster.first();

  // With VKR_SHOTS_DIR set, a picture of each screen goes there.
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  QStringList faults;
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    g_CurrentManager = quint16(manager->id);
    shell.manager->show();
    shell.EnterGame();
    for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
      g_CurrentManager = quint16(manager->id);
      g_CurrentLeague = quint16(season.league->id);
      g_SelectedTeam = club->id;
      g_SelectedPlayer = player->id;
      g_SelectedStaff = club->GetHeadCoachIndex() >= 0 ? club->GetHeadCoachIndex() : manager->id;
      g_SelectedDraft = season.league->draftIndex;
      manager->commissioner = true;  // the editors open for the commissioner only
      if (row->overLiveGame) shell.manager->openGameScreen();
      row->open(*shell.manager, false);
      Settle();
      manager->commissioner = false;
      QWidget* screen = shell.manager->currentScreen;
      if (row->id == ScreenId::kGame && shell.manager->gameScreen) screen = shell.manager->gameScreen;
      const QString where = QStringLiteral("%1x%2 %3: ").arg(size.width()).arg(size.height()).arg(row->className);
      if (!screen) {
        faults << where + QStringLiteral("no screen");
      } else {
        // The part of the screen inside the window.
        const QRect visible =
            QRect(screen->mapFrom(shell.manager, QPoint(0, 0)), shell.manager->size()) & screen->rect();
        for (const QString& fault : layoutcheck::Faults(*screen, visible))
          if (!PlacedSo(row->className, fault)) faults << where + fault;
      }
      if (!shots.isEmpty())
        shell.manager->grab().save(QDir(shots).filePath(QStringLiteral("season_%1_%2_%3x%4.png")
                                                            .arg(static_cast<int>(row->id), 2, 10, QLatin1Char('0'))
                                                            .arg(QLatin1String(row->className))
                                                            .arg(size.width())
                                                            .arg(size.height())));
      // The game-day screens take the whole window; leaving them gives the top bar back.
      if (shell.manager->gameScreen || row->gameDay || row->overLiveGame) shell.manager->closeGameScreen();
      if (row->id == ScreenId::kCredits) shell.EnterGame();
      shell.manager->closeDialog();
      Settle();
    }
  }
  for (const QString& fault : faults) std::printf("%s\n", qPrintable(fault));
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout faults";
}
