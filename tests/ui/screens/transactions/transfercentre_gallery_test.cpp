// The free-agent centre drawn with the built skin at 1280 x 768 and 1024 x 768 on the shipped
// world after its first week, in its "Contract" view. With VKR_SHOTS_DIR set, the pictures are
// written there as "transfercentre_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// A three-year open offer of the selected team to the first two free agents, once.
void OfferToTwoFreeAgents() {
  CTeam* team = GetTeamByIndex(g_SelectedTeam);
  if (!team) return;
  int made = 0;
  for (CPlayer* p : g_PlayerList) {
    if (made == 2) break;
    if (!p || p->retired || p->franchiseTeamId >= 0 || team->GetContractOffer(p->id) >= 0) continue;
    CContract offer;
    offer.teamId = team->id;
    offer.status = CContract::kOpenOffer;
    offer.active = made == 0;
    for (int y = 0; y < 3; ++y) offer.SetSalary(y, CContract::kMajor, 750000 + 250000 * y);
    p->contracts.append(offer);
    team->openOfferSalaries += offer.GetSalary(0, CContract::kMajor);
    ++made;
  }
}

void SaveTransferCentreShot(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("transfercentre_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

TEST(TransferCentreGallery, TheContractViewOnTheShippedWorld) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.settings.settings.team_colors = true;
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    OfferToTwoFreeAgents();
    shell.manager->openTransferCenterScreen(false, false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TransferCenterScreen::kScreenId);
    auto* screen = static_cast<TransferCenterScreen*>(shell.manager->currentScreen.data());
    screen->TableContentSlot(TransferCenterScreen::PositionOfView(18, false));
    EXPECT_EQ(screen->table->tableKind, 18);
    EXPECT_GT(screen->table->topLevelItemCount(), 0);
    EXPECT_GE(screen->offersTable->topLevelItemCount(), 2);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveTransferCentreShot(picture);
  });
}

}  // namespace
