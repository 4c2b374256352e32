// The manager's lines drawn with the built skin at 1280 x 768 and 1024 x 768, a player of the
// first forward line highlighted: the shipped world after the first week of its regular season,
// under the top bar. With VKR_SHOTS_DIR set, the pictures are written there as
// "lineup_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "ui/screens/roster/lineupscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/tables/playertable.h"

namespace {

TEST(LineupGallery, TheLinesWithAPlayerHighlighted) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.settings.settings.team_colors = true;
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.manager->openLineupScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LineupScreen::kScreenId);
    auto* screen = static_cast<LineupScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->table->topLevelItemCount(), 15);
    const LineupSlotLabel* first = screen->UnitLabels(LineUnit::kForwardLines).at(1);
    EXPECT_GE(first->playerId, 0);
    screen->HighlightPlayerOffenseLineLabel(1);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
    if (shots.isEmpty()) return;
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(picture.save(
        QDir(shots).filePath(QStringLiteral("lineup_%1x%2.png").arg(picture.width()).arg(picture.height()))));
  });
}

}  // namespace
