// The online league's dialog for its commissioner, with an address and a finished download, drawn
// with the built skin at 1280 x 768 and 1024 x 768 over the home screen and the top bar. With
// VKR_SHOTS_DIR set, the pictures are written there as "createteamfile_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/teamfile_world.h"
#include "support/gallery_shot.h"
#include "ui/screens/online/createteamfile.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

TEST(CreateTeamFileGallery, CommissionersDialog) {
  FixtureWorld world;
  ScopedSettings settings;
  const OnlineLeagueWorld w = BuildOnlineLeagueWorld(world);
  const quint16 manager = quint16(w.commissioner->id);
  DrawAsManagerAtGallerySizes(settings, manager, w.standard.leagues.northA->id,
                              [&](ShellHarness& shell, const QSize& size) {
                                shell.manager->openCreateTeamFileDialog();
                                auto* dialog = shell.TopDialog<CreateTeamFile>();
                                ASSERT_NE(dialog, nullptr);
                                dialog->addressEdit->setText(QStringLiteral("ftp.example.org:2121/league/2014"));
                                dialog->passwordEdit->setText(QStringLiteral("secret"));
                                dialog->statusLabel->setText(QStringLiteral("Download finished."));
                                QApplication::processEvents();
                                const QImage picture = shell.manager->grab().toImage();
                                ASSERT_EQ(picture.size(), size);
                                SaveGalleryShot(picture, QStringLiteral("createteamfile"));
                                shell.manager->closeDialog();
                                RunDeferredDeletes();
                              });
}

}  // namespace
