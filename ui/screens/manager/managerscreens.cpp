// The manager screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/manager/managerscreens.h"

#include "ui/screens/manager/applyforjobscreen.h"
#include "ui/screens/manager/boardconfidencescreen.h"
#include "ui/screens/manager/financescreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/manager/joboffersscreen.h"
#include "ui/screens/manager/leaguenewsscreen.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/screens/manager/manageroptionsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

namespace {
// Fresh builds with the default arguments of the screens that take more than the parent.
ScreenBase* FreshManagerNewsScreen(QWidget* parent) { return new ManagerNewsScreen(parent, -1); }

// The team-control switch of the manager options.
void ManagerOptionsActions(ActionMenuBuilder& menu) {
  menu.Width(kStandardActionMenuWidth);
  // UpperArea::tr looks the label up in the translation context of UpperArea, so a renamed string
  // needs its entry there. Both rows emit the same signal and differ only in the bool: true
  // arrives in ManagerOptionsScreen::setTeamControl as the manager taking over, false as his
  // assistant.
  menu.Add(UpperArea::tr("Team Control to Human"), 0, [](UpperArea& bar) { emit bar.setTeamControlToHuman(true); });
  menu.Add(UpperArea::tr("Team Control to AI"), 1, [](UpperArea& bar) { emit bar.setTeamControlToHuman(false); });
}

void ApplyForJobActions(ActionMenuBuilder& menu) {
  // This menu sets a width of its own instead of kStandardActionMenuWidth. The label is
  // translated, so a longer translation has to fit in it too.
  menu.Width(120);
  // The row emits on the bar, and WireApplyForJobScreen connects that signal straight to
  // ApplyForJobScreen::ContinueSlot. The signal carries no offer, so the screen has to know which
  // one is meant.
  menu.Add(UpperArea::tr("Accept Offer"), 0, [](UpperArea& bar) { emit bar.acceptJobOffer(); });
}

// The inbox commands and the answers to the message shown.
void InboxActions(ActionMenuBuilder& menu) { menu.Bar().AddInboxEntries(menu); }
}  // namespace

// Must run once for each screen object. These are plain connects, so a second run would add each
// link again and one emission would run its slot twice. No teardown is needed, because Qt drops a
// connection when either end is destroyed.
void WireHomeScreen(BaseScreen& m, ScreenBase* base) {
  // The cast is unchecked. It holds because the catalogue row pairs this function with
  // BuildScreen<HomeScreen> and RestoreScreen<HomeScreen>; a row that mixed classes would still
  // compile and then be undefined behaviour here.
  auto* s = static_cast<HomeScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  wiring::Contract(m, s);
  wiring::Report(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &HomeScreen::openManagerOptionsScreen, &m, &BaseScreen::openManagerOptionsScreen);
  // BaseScreen has several functions of this name, so qOverload picks one by its parameter list;
  // the bare address would be ambiguous and not compile.
  QObject::connect(s, &HomeScreen::openManagerNewsScreen, &m, qOverload<bool, int>(&BaseScreen::openManagerNewsScreen));
  QObject::connect(s, &HomeScreen::openJobOffersScreen, &m, qOverload<bool>(&BaseScreen::openJobOffersScreen));
  // relayed to the manager's signal:
  QObject::connect(s, &HomeScreen::UpdateUpperArea, &m, &BaseScreen::ReloadUpperArea);
  QObject::connect(s, &HomeScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &HomeScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  // Connects without qOverload rely on the name having a single overload. Adding a second
  // openApplyForJobScreen to BaseScreen would stop this line and its counterparts in the other
  // wiring functions from compiling.
  QObject::connect(s, &HomeScreen::openApplyForJobScreen, &m, &BaseScreen::openApplyForJobScreen);
  QObject::connect(s, &HomeScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &HomeScreen::openSelectGmDialog, &m, &BaseScreen::openSelectGmDialog);
  QObject::connect(s, &HomeScreen::openApplyForJobDialog, &m, &BaseScreen::openApplyForJobDialog);
  QObject::connect(s, &HomeScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  // These two groups take the top bar as their other end, not the screen manager as the groups
  // above do.
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  // The five requests below go to slots of the top bar, while WireLeagueNewsScreen sends its
  // standings, statistics and league roster requests straight to BaseScreen. Without a bar they
  // are not connected here, and an emission with no receiver does nothing.
  if (bar) {
    QObject::connect(s, &HomeScreen::openRosterScreen, bar, &UpperArea::openRosterScreenSlot);
    QObject::connect(s, &HomeScreen::openStandingsScreen, bar, &UpperArea::openStandingsScreenSlot);
    QObject::connect(s, &HomeScreen::openLeagueStatsScreen, bar, &UpperArea::openLeagueStatsScreenSlot);
    QObject::connect(s, &HomeScreen::openLeagueRosterScreen, bar, &UpperArea::openLeagueRosterScreenSlot);
    QObject::connect(s, &HomeScreen::openTransferCenterScreen, bar, &UpperArea::openTransferCenterScreenSlot);
  }
  // into the screen:
  QObject::connect(&m, &BaseScreen::updateHomeScreen, s, &HomeScreen::updateScreen);
}

void WireFinanceScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<FinanceScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Help(m, s);
  wiring::Staff(m, s);
  // The screen can ask for its own kind. The request still goes through BaseScreen, like a request
  // for another screen.
  QObject::connect(s, &FinanceScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &FinanceScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &FinanceScreen::openPossibleFreeAgentsScreen, &m, &BaseScreen::openPossibleFreeAgentsScreen);
  QObject::connect(s, &FinanceScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  // A connection can only pass on what the signal carries, so the lambda supplies the second
  // argument: a request with fromHistory true becomes openSalaryObligationsScreen(true, false).
  // Naming &m as the context object ends the connection when m is destroyed, so the captured
  // reference is not used after that.
  QObject::connect(s, &FinanceScreen::openSalaryObligationsScreen, &m,
                   [&m](bool fromHistory) { m.openSalaryObligationsScreen(fromHistory, false); });
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

// Traffic runs both ways. The screen tells the top bar which inbox commands to enable,
// InboxActions lets the bar add its own entries to the menu, and the commands come back as signals
// from the bar or from BaseScreen. A new command therefore needs a link in each direction.
void WireManagerNewsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ManagerNewsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &ManagerNewsScreen::openManagerOptionsScreen, &m, &BaseScreen::openManagerOptionsScreen);
  QObject::connect(s, &ManagerNewsScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &ManagerNewsScreen::openApplyForJobScreen, &m, &BaseScreen::openApplyForJobScreen);
  QObject::connect(s, &ManagerNewsScreen::openAddScoutJobDialog, &m, &BaseScreen::openAddScoutJobDialog);
  QObject::connect(s, &ManagerNewsScreen::openJobOffersScreen, &m, qOverload<bool>(&BaseScreen::openJobOffersScreen));
  QObject::connect(s, &ManagerNewsScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  QObject::connect(s, &ManagerNewsScreen::openLabelLink, &m, qOverload<QUrl>(&BaseScreen::openLabelLink));
  QObject::connect(s, &ManagerNewsScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  if (bar) {
    // the three enable signals are relayed to the top bar's signals
    QObject::connect(s, &ManagerNewsScreen::enableReadAllMessages, bar, &UpperArea::enableReadAllMessages);
    QObject::connect(s, &ManagerNewsScreen::enableDeleteAllMessages, bar, &UpperArea::enableDeleteAllMessages);
    QObject::connect(s, &ManagerNewsScreen::enableDeleteMessages, bar, &UpperArea::enableDeleteMessages);
    QObject::connect(s, &ManagerNewsScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
  }
  // into the screen:
  QObject::connect(&m, &BaseScreen::deleteNews, s, &ManagerNewsScreen::deleteMessage);
  // Stepping through the messages comes from BaseScreen, so it is connected even when there is no
  // top bar; the commands for all messages below need the bar.
  QObject::connect(&m, &BaseScreen::nextNews, s, &ManagerNewsScreen::nextMessage);
  QObject::connect(&m, &BaseScreen::prevNews, s, &ManagerNewsScreen::prevMessage);
  if (bar) {
    QObject::connect(bar, &UpperArea::readAllMessages, s, &ManagerNewsScreen::readAllMessages);
    // LeagueNewsScreen is wired to this same signal, with confirmDelete as its slot. Qt delivers
    // an emission to each connected screen that is still alive, so a change to when the bar emits
    // it affects both screens.
    QObject::connect(bar, &UpperArea::deleteAllMessages, s, &ManagerNewsScreen::deleteAllMessages);
    // This is a second way into deleteMessage, beside BaseScreen::deleteNews above. Each emission
    // of either signal runs the slot, so a command that raised both would run it twice.
    QObject::connect(bar, &UpperArea::deleteMessage, s, &ManagerNewsScreen::deleteMessage);
  }
}

// The team-control link at the end listens to BaseScreen, although the menu rows emit the signal
// of the same name on UpperArea. One slot with a bool serves both rows, so the screen's two slots
// without arguments are not connected here.
void WireManagerOptionsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ManagerOptionsScreen*>(base);
  UpperArea* bar = m.upperArea;
  QObject::connect(s, &ManagerOptionsScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  // The default arguments of the signal are filled in where it is emitted, so a bare
  // openManagerNewsScreen() arrives as (false, -1). The catalogue row for the manager news passes
  // the same -1.
  QObject::connect(s, &ManagerOptionsScreen::openManagerNewsScreen, &m,
                   qOverload<bool, int>(&BaseScreen::openManagerNewsScreen));
  QObject::connect(s, &ManagerOptionsScreen::openJobOffersScreen, &m,
                   qOverload<bool>(&BaseScreen::openJobOffersScreen));
  wiring::Msg(m, s);
  wiring::Action(bar, s);
  // into the screen:
  QObject::connect(&m, &BaseScreen::setTeamControlToHuman, s, &ManagerOptionsScreen::setTeamControl);
}

// What the screen's tab row and table emit; no help, player, DUD or league-info requests.
void WireLeagueNewsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueNewsScreen*>(base);
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueNewsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueNewsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueNewsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueNewsScreen::openLeagueStatsScreen, &m,
                   qOverload<bool>(&BaseScreen::openLeagueStatsScreen));
  QObject::connect(s, &LeagueNewsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueNewsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueNewsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  // The dialog's answer does not return through this connection. It comes later as a signal from
  // the top bar, so confirmDelete is only connected when there is a bar.
  QObject::connect(s, &LeagueNewsScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  if (UpperArea* bar = m.upperArea) {
    QObject::connect(s, &LeagueNewsScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
    // the delete question's Yes
    QObject::connect(bar, &UpperArea::deleteAllMessages, s, &LeagueNewsScreen::confirmDelete);
  }
}

// The bar is needed for the last relay alone; with a null bar the connections made directly to
// BaseScreen are still in place.
void WireJobOffersScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<JobOffersScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  QObject::connect(s, &JobOffersScreen::openManagerOptionsScreen, &m, &BaseScreen::openManagerOptionsScreen);
  QObject::connect(s, &JobOffersScreen::openManagerNewsScreen, &m,
                   qOverload<bool, int>(&BaseScreen::openManagerNewsScreen));
  QObject::connect(s, &JobOffersScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &JobOffersScreen::openApplyForJobScreen, &m, &BaseScreen::openApplyForJobScreen);
  QObject::connect(s, &JobOffersScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  QObject::connect(s, &JobOffersScreen::openApplyForJobDialog, &m, &BaseScreen::openApplyForJobDialog);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &JobOffersScreen::ReloadTeamLeaueMenu, bar, &UpperArea::ReloadTeamLeaueMenu);
}

// Accepting an offer enters through the last connection: the ACTION menu row emits acceptJobOffer
// on the bar and ContinueSlot runs. Without a bar that path is not connected here.
void WireApplyForJobScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ApplyForJobScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Progress(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Msg(m, s);
  // relayed to the manager's signal:
  QObject::connect(s, &ApplyForJobScreen::ReloadUpperArea, &m, &BaseScreen::ReloadUpperArea);
  QObject::connect(s, &ApplyForJobScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  wiring::Action(bar, s);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &ApplyForJobScreen::ReloadTeamLeaueMenu, bar, &UpperArea::ReloadTeamLeaueMenu);
  // into the screen:
  if (bar) QObject::connect(bar, &UpperArea::acceptJobOffer, s, &ApplyForJobScreen::ContinueSlot);
}

void RegisterManagerScreens(ScreenCatalogue& catalogue) {
  // Rows are filled by position: id, name, fresh build, restore from history, wiring, opener, two
  // flags, ACTION menu, refresh events. The flags share a type, so swapping them would compile
  // unnoticed. Id, builders and wiring in a row must name the same class, because the wiring casts
  // without a check. The opener receives only the history flag, so the manager news row adds -1
  // itself. A screen without connections or menu of its own has nullptr there, as
  // BoardConfidenceScreen does for both.
  const ScreenCatalogueRow rows[] = {
      {HomeScreen::kScreenId, "HomeScreen", BuildScreen<HomeScreen>, RestoreScreen<HomeScreen>, WireHomeScreen,
       [](BaseScreen& m, bool h) { m.openHomeScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, MessagePosted, InboxEntryAdded, GameFinished, PlayerMoved, PlayerEdited, TeamEdited,
                 StaffEdited>()},
      {FinanceScreen::kScreenId, "FinanceScreen", BuildScreen<FinanceScreen>, RestoreScreen<FinanceScreen>,
       WireFinanceScreen, [](BaseScreen& m, bool h) { m.openFinanceScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, GameFinished>()},
      {ManagerNewsScreen::kScreenId, "ManagerNewsScreen", FreshManagerNewsScreen, RestoreScreen<ManagerNewsScreen>,
       WireManagerNewsScreen, [](BaseScreen& m, bool h) { m.openManagerNewsScreen(h, -1); }, false, false, InboxActions,
       RefreshOn<InboxEntryAdded>()},
      {ManagerOptionsScreen::kScreenId, "ManagerOptionsScreen", BuildScreen<ManagerOptionsScreen>,
       RestoreScreen<ManagerOptionsScreen>, WireManagerOptionsScreen,
       [](BaseScreen& m, bool h) { m.openManagerOptionsScreen(h); }, false, false, ManagerOptionsActions,
       RefreshOn<StaffEdited, TeamEdited, ManagerHired, ManagerFired>()},
      {LeagueNewsScreen::kScreenId, "LeagueNewsScreen", BuildScreen<LeagueNewsScreen>, RestoreScreen<LeagueNewsScreen>,
       WireLeagueNewsScreen, [](BaseScreen& m, bool h) { m.openLeagueNewsScreen(h); }, false, false, nullptr,
       RefreshOn<MessagePosted>()},
      {JobOffersScreen::kScreenId, "JobOffersScreen", BuildScreen<JobOffersScreen>, RestoreScreen<JobOffersScreen>,
       WireJobOffersScreen, [](BaseScreen& m, bool h) { m.openJobOffersScreen(h); }, false, false, nullptr,
       RefreshOn<JobOffered, ManagerHired, ManagerFired>()},
      {ApplyForJobScreen::kScreenId, "ApplyForJobScreen", BuildScreen<ApplyForJobScreen>,
       RestoreScreen<ApplyForJobScreen>, WireApplyForJobScreen,
       [](BaseScreen& m, bool h) { m.openApplyForJobScreen(h); }, false, false, ApplyForJobActions, RefreshOn<>()},
      {BoardConfidenceScreen::kScreenId, "BoardConfidenceScreen", BuildScreen<BoardConfidenceScreen>,
       RestoreScreen<BoardConfidenceScreen>, nullptr, [](BaseScreen& m, bool h) { m.openBoardConfidenceScreen(h); },
       false, false, nullptr,
       RefreshOn<DayEnded, OwnerReviewedManager, ManagerHired, ManagerFired, StaffEdited, TeamEdited>()},
  };
  // Rows are added in the order written above. The array is local, so a pointer or reference to
  // one of its rows must not be used after this function returns.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
