// BaseScreen's open slots of the trade, contract, draft and transfer screens.
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"

// A rebuild makes the first test true, so OpenScreen is skipped and the info area and menu are
// still refreshed. If another screen is current, the turn is pending or the build fails,
// OpenScreen decides instead, and any result but kNewScreen leaves both as they were.
void BaseScreen::openTradeOfferScreen(bool fromHistory) {
  // Built anew even when current: the selected offer may have changed.
  const bool rebuilt = CurrentScreenId() == ScreenId::kTradeOffer && !RefusedWhileTurnPending("openTradeOfferScreen") &&
                       BuildFromCatalogue(ScreenId::kTradeOffer, fromHistory, {});
  if (rebuilt || OpenScreen(ScreenId::kTradeOffer, fromHistory, SameId::kNothing) == Switch::kNewScreen) {
    InfoTeam();
    Menu(ScreenId::kTradeOffer);
  }
}

void BaseScreen::openContractOfferScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kContractOffer, fromHistory, SameId::kNothing) == Switch::kNewScreen) {
    Info(-1, -1, -1, g_SelectedPlayer, -1);
    Menu(ScreenId::kContractOffer);
    // Runs after Menu, so enable signals emitted during this update meet the new screen's menu.
    currentScreen->updateScreen();
  }
}

// Info area and menu are set for every result. A new screen is then updated directly, while the
// other two results, kSameScreen and kNoScreen, go out as updateActiveScreen(-1).
void BaseScreen::openDraftScreen(bool fromHistory) {
  const Switch done = OpenScreen(ScreenId::kDraft, fromHistory, SameId::kNothing);
  InfoLeague();
  Menu(ScreenId::kDraft);
  if (done == Switch::kNewScreen)
    currentScreen->updateScreen();
  else
    emit updateActiveScreen(-1);
}

void BaseScreen::openDraftLogScreen(bool fromHistory) {
  OpenScreen(ScreenId::kDraftLog, fromHistory, SameId::kReload);
  InfoLeague();
}

// refreshTables travels only in the builder given to OpenScreen; a screen that is already current
// gets updateScreen instead. The transferCenter pointer is replaced just for a new screen, and
// Sub(0) is skipped when no screen was opened.
void BaseScreen::openTransferCenterScreen(bool fromHistory, bool refreshTables) {
  const Switch done = OpenScreen(TransferCenterScreen::kScreenId, fromHistory, SameId::kNothing,
                                 Build<TransferCenterScreen>(refreshTables));
  if (done == Switch::kNewScreen) transferCenter = CurrentAs<TransferCenterScreen>(currentScreen);
  if (done != Switch::kNoScreen) Sub(0);
  if (done == Switch::kSameScreen) currentScreen->updateScreen();
  InfoTeam();
}

void BaseScreen::openTransferCenterScreen(bool fromHistory) { openTransferCenterScreen(fromHistory, false); }

void BaseScreen::openTransferSummaryScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kTransferSummary, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(1);
  InfoTeam();
}

void BaseScreen::openUnsignedDrafteesScreen(bool fromHistory) {
  OpenScreen(ScreenId::kUnsignedDraftees, fromHistory, SameId::kReload);
  InfoTeam();
}
