// Rendered portraits in the top bar of the played shipped season, under Xvfb, at 1280 x 768 and
// 1024 x 768: a skater's and a goalie's player profile and a staff member's profile, and the
// PICTURE menu open on the skater. With VKR_SHOTS_DIR set, the pictures are written there as
// "portrait_<kind>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "facegen_data.h"
#include "faces/facerenderer.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/standingstable.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Returns the first player of the club who has not retired. Position 0 is the goalie, so comparing
// that test with the flag serves both kinds; null if there is none.
const CPlayer* PlayerOf(const CTeam* club, bool goalie) {
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && !p->retired && p->team == club->id && (p->position == 0) == goalie) return p;
  return nullptr;
}

// The human manager is on g_PersonalList with the same club, so he is passed as not_ to keep him
// from being picked as the staff member.
const CPersonal* StaffOf(const CTeam* club, const CPersonal* not_) {
  for (const CPersonal* s : qAsConst(g_PersonalList))
    if (s && s != not_ && s->team == club->id) return s;
  return nullptr;
}

// The photo holds a rendered portrait: transparent at its top corners, opaque in its middle.
void ExpectRendered(const QLabel* photo, const char* kind) {
  const QImage picture = photo->pixmap(Qt::ReturnByValue).toImage();
  ASSERT_EQ(picture.size(), QSize(170, 154)) << kind;
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << kind;
  EXPECT_EQ(qAlpha(picture.pixel(85, 60)), 255) << kind;
}
}  // namespace

TEST(PortraitGallery, TopBarPortraitsAndThePictureMenu) {
  VKR_RUN_WITH_DISPLAY();
  FaceDataScope scope(GeneratedFaceDataRoot());
  // The mode is needed only while the renderer starts and is set back right after.
  g_RenderingModeSetting = 2;
  ASSERT_TRUE(StartFaceRenderer());
  g_RenderingModeSetting = 0;
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const QList<CTeam*> teams = ActiveTeamsOfLeague(*season.league);
  ASSERT_FALSE(teams.isEmpty());
  // Must come before StaffOf(), which leaves this manager out.
  const CPersonal* manager = world.AddHumanManager(teams.first()->id);
  const CPlayer* skater = PlayerOf(teams.first(), false);
  const CPlayer* goalie = PlayerOf(teams.first(), true);
  const CPersonal* staff = StaffOf(teams.first(), manager);
  ASSERT_TRUE(skater && goalie && staff);
  g_CurrentLeague = quint16(season.league->id);

  // The callback runs once for each window size, so what it creates must allow for a second run.
  DrawAsManagerAtGallerySizes(
      settings, quint16(manager->id), teams.first()->id, [&](ShellHarness& shell, const QSize& size) {
        // Portraits are drawn only while the game has face generation switched on.
        g_WorldState->FaceGenerationEnabled = true;
        // Made in the first run and used again in the second; it is closed after both.
        if (!g_OffScreenRenderingWidget) g_OffScreenRenderingWidget = new OffScreenRenderingWidget();
        UpperArea* bar = shell.bar;
        for (const auto& [player, kind] : {std::make_pair(skater, "skater"), std::make_pair(goalie, "goalie")}) {
          // The profile screen takes no player: it shows the one selected here, so the selection
          // comes first.
          g_SelectedPlayer = player->id;
          shell.manager->openPlayerInfoScreen(false, false, 0);
          RunDeferredDeletes();
          ExpectRendered(bar->photo, kind);
          EXPECT_TRUE(QFile::exists(g_GameFolders.playerPics->filePath(player->GetPictureFileName(true))));
          SaveGalleryShot(shell.manager->grab().toImage(), QStringLiteral("portrait_%1").arg(QLatin1String(kind)));
        }
        g_SelectedStaff = staff->id;
        shell.manager->openStaffInfoScreen(false);
        RunDeferredDeletes();
        ExpectRendered(bar->photo, "staff");
        EXPECT_TRUE(QFile::exists(g_GameFolders.personnelPics->filePath(staff->GetPictureFileName(true))));
        SaveGalleryShot(shell.manager->grab().toImage(), QStringLiteral("portrait_staff"));

        // The staff profile is still open, so the skater is selected and opened again for the
        // menu.
        g_SelectedPlayer = skater->id;
        shell.manager->openPlayerInfoScreen(false, false, 0);
        RunDeferredDeletes();
        ASSERT_TRUE(bar->pictureButton->isVisible());
        QMenu* menu = bar->pictureMenu;
        // popup() returns at once, where exec() would wait for a choice. The events are then
        // processed so that the menu is laid out before it is measured.
        menu->popup(bar->pictureButton->mapToGlobal(QPoint(bar->pictureMenuOffsetX, 27)));
        QApplication::processEvents();
        // The same point as for popup(), but in the window's coordinates instead of the screen's,
        // to test that the menu lies wholly inside the window.
        const QRect inWindow(bar->pictureButton->mapTo(shell.manager, QPoint(bar->pictureMenuOffsetX, 27)),
                             menu->size());
        EXPECT_TRUE(shell.manager->rect().contains(inWindow)) << size.width();
        EXPECT_LE(menu->sizeHint().width(), menu->width()) << "no text is cut";
        QImage picture = shell.manager->grab().toImage();
        // The menu is a window of its own and is missing from the grab of the manager, so its
        // picture is painted in where it stands.
        QPainter painter(&picture);
        painter.drawImage(inWindow.topLeft(), menu->grab().toImage());
        // The painter must let go of the image before it is saved.
        painter.end();
        SaveGalleryShot(picture, QStringLiteral("portrait_menu"));
        menu->hide();
      });
  CloseOffScreenRenderingWidget();
}
