// The manager's inbox drawn with the built skin at 1280 x 768 and 1024 x 768, under the top bar:
// ten listed messages (a day's mail over an older trade proposal), the newest shown. With VKR_SHOTS_DIR set, the
// pictures are written there as "inbox_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/records/base/settings.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"

namespace {

// The file name comes from the picture's own size, so 1280 x 768 gives "inbox_1280x768.png". A
// failed ASSERT leaves only this function; the calling test goes on to its next size.
void Save(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(
      picture.save(QDir(shots).filePath(QStringLiteral("inbox_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

// Ten rows come from the eight messages added here plus m1 and m3 of the inbox world, whose third
// message, m2, gets no row.
TEST(InboxGallery, TenMessages) {
  // The last two literals have no comma between them and join into one long subject. It is added
  // last, so it is the newest message and the one on show.
  static const char* const kSubjects[] = {"Ridge Hawks sign a free agent",
                                          "Injury update: Tom Kerr",
                                          "Contract extension for the captain",
                                          "Player of the week",
                                          "Board meeting next Monday",
                                          "Scouting report ready",
                                          "Season ticket sales up 12%",
                                          "A long subject line about the trade deadline "
                                          "and what it means for the club"};
  // Paired with kSubjects by index; the loop below runs to a fixed 8, so both arrays need eight
  // elements.
  static const int kCategories[] = {NewsCategory::kTransactions, NewsCategory::kInjury,      NewsCategory::kContracts,
                                    NewsCategory::kAwards,       NewsCategory::kGeneral,     NewsCategory::kGeneral,
                                    NewsCategory::kGeneral,      NewsCategory::kTransactions};
  // The world is rebuilt for each size because opening the inbox marks a message as read, and the
  // second picture would otherwise start from a changed inbox.
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    ScopedSettings settings;
    InboxWorld w = BuildInboxWorld(world);
    for (int i = 0; i < 8; ++i)
      AddInboxMessage(w.manager, kCategories[i], InboxWorld::Today(), QString::fromLatin1(kSubjects[i]),
                      QStringLiteral("<b>%1</b><br><br>The club reports on this matter. More news follows "
                                     "as the story develops.")
                          .arg(QString::fromLatin1(kSubjects[i]).toHtmlEscaped()));
    // Loaded after the world is built, since the world sets folders of its own.
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    // Kept across the building of the harness and put back, so the inbox opened is that of this
    // world's manager.
    const quint16 manager = g_CurrentManager;
    ShellHarness shell(size.width(), size.height());
    g_CurrentManager = manager;
    shell.manager->show();
    shell.EnterGame();
    shell.manager->openManagerNewsScreen(false, -1);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), ManagerNewsScreen::kScreenId);
    auto* screen = static_cast<ManagerNewsScreen*>(shell.manager->currentScreen.data());
    EXPECT_EQ(screen->table->topLevelItemCount(), 10);
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    // A grab is measured in device pixels: at a scale factor of 2 the picture would be 2560 x 1536
    // and fail here.
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  }
}

}  // namespace
