// The transactions screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/transactions/transactionsscreens.h"

#include "ui/screens/transactions/contractofferscreen.h"
#include "ui/screens/transactions/draftlogscreen.h"
#include "ui/screens/transactions/draftscreen.h"
#include "ui/screens/transactions/tradeofferscreen.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/screens/transactions/transfersummaryscreen.h"
#include "ui/screens/transactions/unsigneddrafteesscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/selection.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/gm/tradeoffer.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

namespace {
// Fresh builds with the default arguments of the screens that take more than the parent.
ScreenBase* FreshTransferCenterScreen(QWidget* parent) { return new TransferCenterScreen(parent, false); }

// Add takes the label, an entry number, the action to run, the bar signal that switches the entry
// on or off, and optionally its starting state. The first two entries leave that state to Add's
// default, while the three that submit or match an offer pass false and wait for their enable
// signal. A click emits a signal on the bar, which WireContractOfferScreen connects to a slot of
// the screen.
void ContractOfferActions(ActionMenuBuilder& menu) {
  menu.Width(kStandardActionMenuWidth);
  menu.Add(
      UpperArea::tr("Meet Demand"), 0, [](UpperArea& bar) { emit bar.meetContractDemand(); },
      &UpperArea::enableMeedDemand);
  menu.Add(
      UpperArea::tr("Ask For Response"), 1, [](UpperArea& bar) { emit bar.askForRespond(); },
      &UpperArea::enableAskForResponse);
  menu.Add(
      UpperArea::tr("Submit Offer"), 2, [](UpperArea& bar) { emit bar.submitContractOffer(); },
      &UpperArea::enableSubmitOffer, false);
  menu.Add(
      UpperArea::tr("Match Offer"), 3, [](UpperArea& bar) { emit bar.matchOfferSheet(); }, &UpperArea::enableMatchOffer,
      false);
  menu.Add(
      UpperArea::tr("Submit Offer Sheet"), 4, [](UpperArea& bar) { emit bar.submitContractOfferSheet(); },
      &UpperArea::enableSubmitOfferSheet, false);
}

// The offer already holds something that its first team gives.
bool FirstTeamGivesSomething(const CTradeOffer& offer) {
  // One item in either list, one pick of either round or a positive sum is enough. With both lists
  // empty and both pick counts 0, moneyOne of 500 gives true and moneyOne of 0 gives false. What
  // the second team gives is not looked at, so an offer that only asks for something yields false.
  return !offer.playersOne.isEmpty() || !offer.rightsOne.isEmpty() || offer.picksOneCount != 0 ||
         offer.secondPicksOneCount != 0 || offer.moneyOne > 0;
}

// The entries start disabled; a single manager may offer at once what already gives something.
void TradeOfferActions(ActionMenuBuilder& menu) {
  const ActionContext c = ResolveActionContext();
  menu.Width(135);
  menu.Add(
      UpperArea::tr("Offer Trade"), 0, [](UpperArea& bar) { emit bar.offerTrade(); }, &UpperArea::enableOfferTrade,
      false);
  // Finalize and Force both call the bar directly with the opposite flag, rather than emitting a
  // signal for the screen. That is why WireTradeOfferScreen connects only offerTrade back into the
  // screen, though it relays the enable signals of all three entries.
  menu.Add(
      UpperArea::tr("Finalize Trade"), 1, [](UpperArea& bar) { bar.CarryOutSelectedTradeOffer(false); },
      &UpperArea::enableFinalizeTrade, false);
  menu.Add(
      UpperArea::tr("Force Trade"), 2, [](UpperArea& bar) { bar.CarryOutSelectedTradeOffer(true); },
      &UpperArea::enableForceTrade, false);
  // The lookup can yield null, in which case all three entries stay disabled. The enable signal is
  // emitted after the Add calls because the entry bound to it has to exist before it can react.
  // With several managers nothing is enabled here, and the entry waits for the screen's own
  // enableOfferTrade.
  const CTradeOffer* offer = GetTradeOfferByIndex(g_SelectedTradeOffer);
  if (offer && !c.multiManager && FirstTeamGivesSomething(*offer)) emit menu.Bar().enableOfferTrade(true);
}

// The draft screen enables its entries as the draft goes.
void DraftActions(ActionMenuBuilder& menu) {
  // Every entry passes false, so right after the menu is built nothing can be clicked. The draft
  // screen emits an enable signal, WireDraftScreen relays it to the bar's signal of the same name,
  // and the entry bound to that signal changes state. A new entry therefore needs both the Add
  // call here and the relay there.
  menu.Width(215);
  menu.Add(
      UpperArea::tr("Stop Picking"), 0, [](UpperArea& bar) { emit bar.finishDraft(); }, &UpperArea::enableFinishDraft,
      false);
  menu.Add(
      UpperArea::tr("CPU Finish Draft"), 1, [](UpperArea& bar) { emit bar.kiFinishDraft(); },
      &UpperArea::enableCpuFinishDraft, false);
  menu.Add(
      UpperArea::tr("Pick Until Human"), 2, [](UpperArea& bar) { emit bar.continueUntilHuman(); },
      &UpperArea::enablePickUntilHuman, false);
  menu.Add(
      UpperArea::tr("Forfeit Pick"), 3, [](UpperArea& bar) { emit bar.forfeitPick(); }, &UpperArea::enableForfeitPick,
      false);
  menu.Add(
      UpperArea::tr("Next Pick"), 4, [](UpperArea& bar) { emit bar.nextPick(); }, &UpperArea::enableNextPick, false);
  // Number 8 is added between 4 and 5, so entry numbers do not follow the order of the Add calls.
  // They are unique within this menu; a further entry needs an unused one, such as 9.
  menu.Add(
      UpperArea::tr("Use Draft List to Finish Round"), 8, [](UpperArea& bar) { emit bar.finishRoundWithDraftList(); },
      &UpperArea::enableFinishRoundWithDraftList, false);
  menu.Add(
      UpperArea::tr("Use Draft List"), 5, [](UpperArea& bar) { emit bar.useDraftList(); },
      &UpperArea::enableUseDraftList, false);
  menu.Add(
      UpperArea::tr("Clear Draft List"), 6, [](UpperArea& bar) { emit bar.clearDraftList(); },
      &UpperArea::enableClearDraftList, false);
  // This action emits the bar's openProtectPlayersScreen, which WireDraftScreen does not route
  // into the draft screen as it does the other eight actions. The screen has its own signal of
  // that name, connected to the manager.
  menu.Add(
      UpperArea::tr("Protect Player"), 7, [](UpperArea& bar) { emit bar.openProtectPlayersScreen(false); },
      &UpperArea::enableProtectPlayer, false);
}
}  // namespace

// The cast is unchecked, so base must really be a TradeOfferScreen; the catalogue row ensures this
// by pairing this function with the builders of the same class. The same holds for the other Wire
// functions below. Qt drops a connection when either end is destroyed, so a screen that is built
// anew has to be wired again, and the old one leaves no connections behind.
void WireTradeOfferScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TradeOfferScreen*>(base);
  // The manager is a reference and always there, but the bar is a pointer that may be null, hence
  // the test before each direct connection to it. Without a bar the screen keeps its links to the
  // manager and loses those to the menu.
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &TradeOfferScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &TradeOfferScreen::enableOfferTrade, bar, &UpperArea::enableOfferTrade);
  if (bar) QObject::connect(s, &TradeOfferScreen::enableFinalizeTrade, bar, &UpperArea::enableFinalizeTrade);
  if (bar) QObject::connect(s, &TradeOfferScreen::enableForceTrade, bar, &UpperArea::enableForceTrade);
  // into the screen, from the top bar:
  if (bar) QObject::connect(bar, &UpperArea::offerTrade, s, &TradeOfferScreen::OfferTradeSlot);
}

// The draft screen is driven from two sides: the manager hands it a finalized pick, and the bar
// sends the menu commands. In return it reports to the manager which screens and dialogs to open
// and to the bar which menu entries are usable.
void WireDraftScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<DraftScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Progress(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &DraftScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &DraftScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  // BaseScreen has several functions of this name, so the address alone would be ambiguous and
  // qOverload picks the one taking a bool. Adding an overload to a slot that is connected by its
  // plain name would stop that connection from compiling.
  QObject::connect(s, &DraftScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &DraftScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &DraftScreen::openProtectPlayersScreen, &m,
                   qOverload<bool>(&BaseScreen::openProtectPlayersScreen));
  // The draft's question carries an int alone; the contract offer screen uses the overload that
  // also takes a QString. The signal's parameters must suit the chosen overload.
  QObject::connect(s, &DraftScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &DraftScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &DraftScreen::enableFinishDraft, bar, &UpperArea::enableFinishDraft);
  if (bar) QObject::connect(s, &DraftScreen::enableCpuFinishDraft, bar, &UpperArea::enableCpuFinishDraft);
  if (bar) QObject::connect(s, &DraftScreen::enablePickUntilHuman, bar, &UpperArea::enablePickUntilHuman);
  if (bar) QObject::connect(s, &DraftScreen::enableForfeitPick, bar, &UpperArea::enableForfeitPick);
  if (bar) QObject::connect(s, &DraftScreen::enableNextPick, bar, &UpperArea::enableNextPick);
  if (bar) QObject::connect(s, &DraftScreen::enableUseDraftList, bar, &UpperArea::enableUseDraftList);
  if (bar) QObject::connect(s, &DraftScreen::enableClearDraftList, bar, &UpperArea::enableClearDraftList);
  if (bar) QObject::connect(s, &DraftScreen::enableProtectPlayer, bar, &UpperArea::enableProtectPlayer);
  if (bar)
    QObject::connect(s, &DraftScreen::enableFinishRoundWithDraftList, bar, &UpperArea::enableFinishRoundWithDraftList);
  // into the screen, from the manager and the top bar:
  QObject::connect(&m, &BaseScreen::finalizeDraftPick, s, &DraftScreen::FinalizePick);
  if (bar) QObject::connect(bar, &UpperArea::finishDraft, s, &DraftScreen::FinishDraftSlot);
  if (bar) QObject::connect(bar, &UpperArea::kiFinishDraft, s, &DraftScreen::KiFinishDraftSlot);
  if (bar) QObject::connect(bar, &UpperArea::finishRoundWithDraftList, s, &DraftScreen::finishRoundWithDraftListSlot);
  if (bar) QObject::connect(bar, &UpperArea::continueUntilHuman, s, &DraftScreen::ContinueUntilHumanSlot);
  if (bar) QObject::connect(bar, &UpperArea::forfeitPick, s, &DraftScreen::ForfeitPickSlot);
  // The names differ along some of these paths: "Next Pick" emits nextPick and ends in
  // ContinueSlot. Follow a command from its Add call in DraftActions through the bar's signal to
  // the slot named here.
  if (bar) QObject::connect(bar, &UpperArea::nextPick, s, &DraftScreen::ContinueSlot);
  if (bar) QObject::connect(bar, &UpperArea::useDraftList, s, &DraftScreen::UseDraftListSlot);
  if (bar) QObject::connect(bar, &UpperArea::clearDraftList, s, &DraftScreen::ClearDraftListSlot);
}

// Submitting, matching, asking for a response and meeting the demand all start in the bar's menu
// and end in slots of this screen. The screen answers with five enable signals, one for each entry
// of ContractOfferActions.
void WireContractOfferScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ContractOfferScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Link(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &ContractOfferScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  QObject::connect(s, &ContractOfferScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // This question comes with a text, so the overload with int and QString is chosen.
  QObject::connect(s, &ContractOfferScreen::openQuestionDialog, &m,
                   qOverload<int, QString>(&BaseScreen::openQuestionDialog));
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  // Going back from here is handed to the bar's BackSlot, so this route needs a bar.
  if (bar) QObject::connect(s, &ContractOfferScreen::openBackSlot, bar, &UpperArea::BackSlot);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &ContractOfferScreen::enableSubmitOffer, bar, &UpperArea::enableSubmitOffer);
  if (bar) QObject::connect(s, &ContractOfferScreen::enableSubmitOfferSheet, bar, &UpperArea::enableSubmitOfferSheet);
  if (bar) QObject::connect(s, &ContractOfferScreen::enableMatchOffer, bar, &UpperArea::enableMatchOffer);
  if (bar) QObject::connect(s, &ContractOfferScreen::enableAskForResponse, bar, &UpperArea::enableAskForResponse);
  if (bar) QObject::connect(s, &ContractOfferScreen::enableMeedDemand, bar, &UpperArea::enableMeedDemand);
  // into the screen, from the top bar:
  if (bar) QObject::connect(bar, &UpperArea::submitContractOffer, s, &ContractOfferScreen::ContinueSlot);
  // An offer and an offer sheet are separate commands with separate slots: "Submit Offer" runs
  // ContinueSlot, "Submit Offer Sheet" runs SubmitOfferSheetSlot. Swapping the two would still
  // compile, as both connections have the same form.
  if (bar) QObject::connect(bar, &UpperArea::submitContractOfferSheet, s, &ContractOfferScreen::SubmitOfferSheetSlot);
  if (bar) QObject::connect(bar, &UpperArea::matchOfferSheet, s, &ContractOfferScreen::MatchOfferSheetSlot);
  if (bar) QObject::connect(bar, &UpperArea::askForRespond, s, &ContractOfferScreen::AskForRespond);
  if (bar) QObject::connect(bar, &UpperArea::meetContractDemand, s, &ContractOfferScreen::MeetDemand);
}

void WireUnsignedDrafteesScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<UnsignedDrafteesScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Contract(m, s);
  wiring::MsgLong(m, s);
  // The manager's slot receives just the fromHistory flag. Which offer is meant is read from
  // g_SelectedTradeOffer, as TradeOfferActions does, so the selection has to be set before this
  // signal is emitted.
  QObject::connect(s, &UnsignedDrafteesScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &UnsignedDrafteesScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &UnsignedDrafteesScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

// The log has no commands of its own in the bar's menu, so the shared wiring groups cover
// everything and no direct connection is made.
void WireDraftLogScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<DraftLogScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Player(bar, s);
}

void WireTransferCenterScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TransferCenterScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &TransferCenterScreen::openTransferSummaryScreen, &m, &BaseScreen::openTransferSummaryScreen);
  QObject::connect(s, &TransferCenterScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TransferCenterScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &TransferCenterScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &TransferCenterScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  // Contract offers are opened through the bar's slot, while trade offers above go straight to the
  // manager. Without a bar the signal leads nowhere.
  if (bar)
    QObject::connect(s, &TransferCenterScreen::openOfferContractScreen, bar, &UpperArea::openContractOfferScreenSlot);
}

// The bar is not used here at all, so this screen is wired the same whether or not there is one.
void WireTransferSummaryScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TransferSummaryScreen*>(base);
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &TransferSummaryScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
}

// Each row ties a screen id to its name, a builder for a fresh screen, one that restores it from a
// history entry, its wiring, its opener, two flags, its ACTION menu and the events that refresh
// it. A nullptr menu means the screen brings no entries. The transfer center names its own fresh
// builder because its constructor takes a second argument. The event lists differ on purpose of
// content: PlayerMoved is in every row but the contract offer's, and DayEnded in every row but the
// transfer center's.
void RegisterTransactionsScreens(ScreenCatalogue& catalogue) {
  const ScreenCatalogueRow rows[] = {
      {TradeOfferScreen::kScreenId, "TradeOfferScreen", BuildScreen<TradeOfferScreen>, RestoreScreen<TradeOfferScreen>,
       WireTradeOfferScreen, [](BaseScreen& m, bool h) { m.openTradeOfferScreen(h); }, false, false, TradeOfferActions,
       RefreshOn<DayEnded, TradeOfferAnswered, TradeCompleted, TransferCompleted, PlayerMoved>()},
      {DraftScreen::kScreenId, "DraftScreen", BuildScreen<DraftScreen>, RestoreScreen<DraftScreen>, WireDraftScreen,
       [](BaseScreen& m, bool h) { m.openDraftScreen(h); }, false, false, DraftActions,
       RefreshOn<DayEnded, PlayerMoved, DraftOrderSet, DraftProspectsRanked, InitialDraftClassDrawn,
                 InitialDraftConcluded, RightsRenounced, StaffEdited>()},
      {ContractOfferScreen::kScreenId, "ContractOfferScreen", BuildScreen<ContractOfferScreen>,
       RestoreScreen<ContractOfferScreen>, WireContractOfferScreen,
       [](BaseScreen& m, bool h) { m.openContractOfferScreen(h); }, false, false, ContractOfferActions,
       RefreshOn<DayEnded, PlayerSigned, OfferAccepted, OfferChosen, OfferDeclined, OfferRenewed, ContractExtended,
                 ExtensionRefused, OfferSheetAccepted, OfferSheetAnswered>()},
      {UnsignedDrafteesScreen::kScreenId, "UnsignedDrafteesScreen", BuildScreen<UnsignedDrafteesScreen>,
       RestoreScreen<UnsignedDrafteesScreen>, WireUnsignedDrafteesScreen,
       [](BaseScreen& m, bool h) { m.openUnsignedDrafteesScreen(h); }, false, false, nullptr,
       RefreshOn<PlayerMoved, PlayerSigned, ContractExtended, DayEnded>()},
      {DraftLogScreen::kScreenId, "DraftLogScreen", BuildScreen<DraftLogScreen>, RestoreScreen<DraftLogScreen>,
       WireDraftLogScreen, [](BaseScreen& m, bool h) { m.openDraftLogScreen(h); }, false, false, nullptr,
       RefreshOn<PlayerMoved, PlayerSigned, ContractExtended, DayEnded>()},
      {TransferCenterScreen::kScreenId, "TransferCenterScreen", FreshTransferCenterScreen,
       RestoreScreen<TransferCenterScreen>, WireTransferCenterScreen,
       [](BaseScreen& m, bool h) { m.openTransferCenterScreen(h, false); }, false, false, nullptr,
       RefreshOn<PlayerSigned, PlayerMoved, OfferLapsed, OfferChosen, OfferDeclined, OfferRenewed, PlayerEdited,
                 TeamEdited, StaffEdited>()},
      {TransferSummaryScreen::kScreenId, "TransferSummaryScreen", BuildScreen<TransferSummaryScreen>,
       RestoreScreen<TransferSummaryScreen>, WireTransferSummaryScreen,
       [](BaseScreen& m, bool h) { m.openTransferSummaryScreen(h); }, false, false, nullptr,
       RefreshOn<PlayerMoved, PlayerSigned, ContractExtended, DayEnded, TradeCompleted>()},
  };
  // A screen missing from the array gets no catalogue entry from here, even if its Wire function
  // and its opener exist.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
