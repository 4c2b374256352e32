// The league and team history by season of league 0 in the shipped world a week into the season
// after its played one (so with one past season and the running one), drawn with the built skin at 1280 x 768 and 1024
// x 768 under the top bar. With VKR_SHOTS_DIR set, the pictures are written there as "leaguehistory_<w>x<h>.png" and
// "teamhistory_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTextDocumentFragment>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/history/leaguehistorycareerscreen.h"
#include "ui/screens/history/teamhistorycareerscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/leaguezero_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Opens the two career history screens through the shell, checks a few cells and labels, then
// grabs the window and hands the picture to SaveGalleryShot. Both tests pass a callback to
// DrawLeagueZeroAtGallerySizes, which supplies the shell and the size the picture must have.
// Inside the callback the order matters: open the screen, run the deferred deletes, confirm the
// screen id, and then cast the current screen to its class. CellText reads a cell whether its text
// sits in the item or in a label laid over it.
QString CellText(QTreeWidget* table, int row, int column) {
  QTreeWidgetItem* item = table->topLevelItem(row);
  auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column));
  return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : item->text(column);
}

TEST(LeagueHistoryGallery, LeagueZeroAfterItsSeason) {
  DrawLeagueZeroAtGallerySizes(BuildShippedSeasonWeekWorld, [](ShellHarness& shell, const QSize& size) {
    shell.manager->openLeagueHistoryCareerScreen(false);
    RunDeferredDeletes();
    // A mismatch returns from this lambda, so the unchecked static_cast below does not run on a
    // screen of another class.
    ASSERT_EQ(shell.CurrentId(), LeagueHistoryCareerScreen::kScreenId);
    auto* screen = static_cast<LeagueHistoryCareerScreen*>(shell.manager->currentScreen.data());
    Table* table = screen->main.table;
    // The row count is asserted first because topLevelItem gives null for a row out of range, and
    // CellText uses the item without a check.
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(CellText(table, 0, LeagueHistoryCareerScreen::kYear), QStringLiteral("2016/2017"));
    EXPECT_EQ(CellText(table, 1, LeagueHistoryCareerScreen::kYear), QStringLiteral("2015/2016"));
    const QString champion = CellText(table, 1, LeagueHistoryCareerScreen::kChampion);
    EXPECT_FALSE(champion.isEmpty());
    EXPECT_NE(champion, QStringLiteral("-"));
    // Pending layout and paint events are handled before the grab, so the picture shows the
    // settled screen.
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("leaguehistory"));
  });
}

TEST(TeamHistoryGallery, AClubAfterItsSeason) {
  DrawLeagueZeroAtGallerySizes(BuildShippedSeasonWeekWorld, [](ShellHarness& shell, const QSize& size) {
    shell.manager->openTeamHistoryCareerScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TeamHistoryCareerScreen::kScreenId);
    auto* screen = static_cast<TeamHistoryCareerScreen*>(shell.manager->currentScreen.data());
    EXPECT_GE(screen->main.table->topLevelItemCount(), 1);
    // A total of 0 would mean that the picture shows a club without games.
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("_totalGP"))->text(), QStringLiteral("0"));
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("teamhistory"));
  });
}

}  // namespace
