// The manager's active roster drawn with the built skin at 1280 x 768 and 1024 x 768, in the
// "Info", "Contract" and "Training" contents: the shipped world after the first week of its regular season,
// under the top bar. With VKR_SHOTS_DIR set, the pictures are written there as
// "roster_<content>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/tables/playertable.h"
#include "world/players/playerlists.h"

namespace {

void Save(const QImage& picture, const char* content) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(QDir(shots).filePath(
      QStringLiteral("roster_%1_%2x%3.png").arg(QLatin1String(content)).arg(picture.width()).arg(picture.height()))));
}

TEST(RosterGallery, TheActiveRosterInInfoAndContract) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.settings.settings.team_colors = true;
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.manager->openRosterScreen(false, kListActiveRoster);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
    auto* screen = static_cast<RosterScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->table->topLevelItemCount(), 15);
    const struct {
      int index;
      const char* name;
    } contents[] = {
        {0, "info"}, {2, "contract"}, {RosterScreen::IndexOfContent(RosterScreen::kTraining, false), "training"}};
    for (const auto& content : contents) {
      ASSERT_GE(content.index, 0) << content.name;
      screen->TableContentSlot(content.index);
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      Save(picture, content.name);
    }
  });
}

}  // namespace
