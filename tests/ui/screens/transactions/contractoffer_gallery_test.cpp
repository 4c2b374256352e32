// The contract offer screen drawn with the built skin at 1280 x 768 and 1024 x 768 over the
// shipped world after its first week: a three-year offer of the manager's team to an unsigned
// player. With VKR_SHOTS_DIR set, the pictures are written there as "contractoffer_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>

#include "ui/screens/transactions/contractofferscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("contractoffer_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

// The first unsigned player of his prime without a franchise, or -1.
int FirstFreeAgent() {
  for (const CPlayer* player : g_PlayerList)
    if (player && !player->retired && !player->removed && player->franchiseTeamId == kNoIndex &&
        player->team == kNoIndex && player->GetAge() >= 22 && player->GetAge() <= 30)
      return player->id;
  return -1;
}

TEST(ContractOfferGallery, ThreeYearOffer) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    g_SelectedPlayer = FirstFreeAgent();
    ASSERT_GE(g_SelectedPlayer, 0);
    shell.manager->openContractOfferScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), ContractOfferScreen::kScreenId);
    auto* screen = static_cast<ContractOfferScreen*>(shell.manager->currentScreen.data());
    ASSERT_NE(screen->Offer(), nullptr);
    auto* length = screen->findChild<QComboBox*>(QStringLiteral("LengthCombo"));
    ASSERT_NE(length, nullptr);
    const int three = length->findData(3);
    ASSERT_GE(three, 0);
    length->setCurrentIndex(three);
    screen->SelectLength(three);
    for (int n = 1; n <= 3; ++n)
      if (auto* box = screen->findChild<MoneySpinBox*>(QStringLiteral("major%1").arg(n)))
        box->setValue(box->minimum() + 250000 * n);
    screen->AskForRespond();
    QApplication::processEvents();
    auto* third = screen->findChild<MoneySpinBox*>(QStringLiteral("major3"));
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->isHidden());
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  });
}

}  // namespace
