// The trade offer screen drawn with the built skin at 1280 x 768 and 1024 x 768 over the shipped
// world after its first week: an offer of two items a side to the first partner, the partner's
// players listed and the answer box filled. With VKR_SHOTS_DIR set, the pictures are written
// there as "tradeoffer_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "ui/screens/transactions/tradeofferscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("tradeoffer_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

TEST(TradeOfferGallery, TwoItemsASide) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    ASSERT_NE(manager, nullptr);
    g_SelectedTeam = manager->team;
    g_SelectedTradeOffer = -1;
    shell.manager->openTradeOfferScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TradeOfferScreen::kScreenId);
    auto* screen = static_cast<TradeOfferScreen*>(shell.manager->currentScreen.data());
    CTradeOffer* offer = GetTradeOfferByIndex(g_SelectedTradeOffer);
    ASSERT_NE(offer, nullptr);
    const CTeam* own = GetTeamByIndex(offer->teamOne);
    const CTeam* partner = GetTeamByIndex(offer->teamTwo);
    ASSERT_TRUE(own && partner);
    ASSERT_GE(own->franchiseRoster.size(), 2);
    ASSERT_GE(partner->franchiseRoster.size(), 1);
    offer->playersOne = {own->franchiseRoster.at(0)->id, own->franchiseRoster.at(1)->id};
    offer->playersTwo = {partner->franchiseRoster.at(0)->id};
    offer->moneyTwo = 250000;
    screen->updateScreen();
    QApplication::processEvents();
    EXPECT_EQ(screen->offerOneTable->topLevelItemCount(), 2);
    EXPECT_EQ(screen->offerTwoTable->topLevelItemCount(), 2);
    EXPECT_FALSE(screen->answerBox->toPlainText().isEmpty());
    EXPECT_GT(screen->playerTable->topLevelItemCount(), 0);
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  });
}

}  // namespace
