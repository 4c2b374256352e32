// The credits screen: its three tables, BACK to the start page, no history, and the pictures at
// 1280 x 768 and 1024 x 768 (CreditsGallery, written to $VKR_SHOTS_DIR as "credits_<w>x<h>.png").
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "support/gallery_shot.h"
#include "ui/screens/simulation/creditsscreen.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/records/base/navhistory.h"

namespace {

// Opens the credits through the shell and lets the replaced screen be deleted before anything is
// checked. The result is null when some other screen is current, so callers assert on it first.
CreditsScreen* OpenCredits(ShellHarness& shell) {
  shell.manager->openCreditsScreen();
  RunDeferredDeletes();
  return qobject_cast<CreditsScreen*>(shell.manager->currentScreen.data());
}

TEST(CreditsScreen, ThreeTablesOverTheWholeWindowAndBackLeavesNoHistory) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  ClearScreenHistory();
  CreditsScreen* credits = OpenCredits(shell);
  ASSERT_NE(credits, nullptr);
  // Counted with the credits already open, so the equal count after BACK shows that leaving them
  // adds no visit.
  const int visits = g_HistoryTop;  // the home screen's visit
  // The top bar may be missing or merely hidden; either way the credits get the window from its
  // upper edge down.
  EXPECT_FALSE(shell.manager->upperArea && shell.manager->upperArea->isVisible());
  EXPECT_EQ(credits->geometry(), QRect(0, 0, shell.manager->width(), shell.manager->height()));
  EXPECT_EQ(credits->upperLeftTable->topLevelItemCount(), 14);
  EXPECT_EQ(credits->lowerLeftTable->topLevelItemCount(), 9);
  EXPECT_EQ(credits->rightTable->topLevelItemCount(), 85);
  EXPECT_EQ(credits->upperLeftTable->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(credits->lowerLeftTable->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // A section heading on its first row only; the rows between sections are empty.
  auto cell = [](Table* table, int row, int column) {
    auto* label = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
    return label ? label->text() : QStringLiteral("<none>");
  };
  EXPECT_FALSE(cell(credits->upperLeftTable, 0, 0).isEmpty());
  EXPECT_TRUE(cell(credits->upperLeftTable, 1, 0).isEmpty());
  EXPECT_TRUE(cell(credits->upperLeftTable, 2, 1).isEmpty());
  // Row 84 is the last of the 85 rows, and its second column holds a label without text.
  EXPECT_EQ(cell(credits->rightTable, 84, 1), QString());

  QPushButton* back = nullptr;
  for (QPushButton* button : credits->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("BACK")) back = button;
  ASSERT_NE(back, nullptr);
  back->click();
  RunDeferredDeletes();
  EXPECT_NE(shell.manager->startScreen.data(), nullptr);
  EXPECT_EQ(g_HistoryTop, visits);
}

// A window under 445 pixels high leaves the lower table no height.
TEST(CreditsScreen, ALowWindowLeavesTheLowerTableNoHeight) {
  // At 420 pixels the space left for the lower table would fall below zero; the height must stop
  // at 0.
  ShellHarness shell(1024, 420);
  CreditsScreen* credits = OpenCredits(shell);
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(credits->lowerLeftTable->height(), 0);
}

TEST(CreditsGallery, ThePage) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  // A new shell is built for each size, while the skin is loaded once before them and outlives
  // both.
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    ASSERT_NE(OpenCredits(shell), nullptr);
    const QImage picture = shell.manager->grab().toImage();
    // A picture of another size would be saved under a misleading name, so the test stops before
    // writing it.
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("credits"));
  }
}

}  // namespace
