// The league screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/league/leaguescreens.h"

#include "ui/screens/league/leaguedudscreen.h"
#include "ui/screens/league/leagueeditscreen.h"
#include "ui/screens/league/leagueeventsscreen.h"
#include "ui/screens/league/leaguehomescreen.h"
#include "ui/screens/league/leagueinfoscreen.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/screens/league/leaguestatsscreen.h"
#include "ui/screens/league/milestonewatchscreen.h"
#include "ui/screens/league/nextseasonscreen.h"
#include "ui/screens/league/schedulescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

namespace {
// Fresh builds with the default arguments of the screens that take more than the parent.
ScreenBase* FreshLeagueRosterScreen(QWidget* parent) { return new LeagueRosterScreen(parent, 0); }
}  // namespace

// Connects a newly built ScheduleScreen to the manager. The cast is unchecked, so `base` must
// really be a ScheduleScreen; the row in RegisterLeagueScreens sees to that by naming the builder,
// the restorer and this function for one class. Run it once for a screen: Qt accepts duplicate
// connections, so a second run would make each request reach the manager twice. Nothing has to be
// disconnected, since Qt drops a connection when either end is destroyed. The other Wire functions
// follow the same rules.
void WireScheduleScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ScheduleScreen*>(base);
  wiring::Help(m, s);
  wiring::Report(m, s);
  wiring::Msg(m, s);
  // Connections by member pointer are checked when compiled: the receiving member must accept the
  // signal's arguments. Changing the parameters of one side therefore breaks the build here, where
  // a connection by name would fail only at run time.
  QObject::connect(s, &ScheduleScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  // BaseScreen::openStandingsScreen is overloaded, so its plain address would be ambiguous;
  // qOverload<bool> picks the one that takes a single bool.
  QObject::connect(s, &ScheduleScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  // The screen may also ask for itself; such a request goes through the manager like one for any
  // other screen.
  QObject::connect(s, &ScheduleScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  // Of the screens wired here, only the schedule leads on to a game or its preview.
  QObject::connect(s, &ScheduleScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &ScheduleScreen::openGamePreviewScreen, &m, &BaseScreen::openGamePreviewScreen);
}

// Besides the requests going out to the manager, one connection runs the other way, from the
// manager's updateLeagueEditScreen into the screen. The editor's catalogue row names no world
// events, so an update has to reach it by such a direct call. Keep sender and receiver in that
// order when changing the last connection.
void WireLeagueEditScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueEditScreen*>(base);
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &LeagueEditScreen::openNextSeasonScreen, &m, &BaseScreen::openNextSeasonScreen);
  QObject::connect(s, &LeagueEditScreen::openExpandLeagueDialog, &m, &BaseScreen::openExpandLeagueDialog);
  QObject::connect(s, &LeagueEditScreen::openCreatePlayerDialog, &m, &BaseScreen::openCreatePlayerDialog);
  // The overload with one int takes the id of the question to ask.
  QObject::connect(s, &LeagueEditScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::updateLeagueEditScreen, s, &LeagueEditScreen::updateLeagueEditScreen);
}

// This screen uses none of the shared wiring groups: each target is connected by hand. A signal
// newly added to the screen has no effect until it gets a line here.
void WireLeagueInfoScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueInfoScreen*>(base);
  QObject::connect(s, &LeagueInfoScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueInfoScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueSettingsScreen, &m, &BaseScreen::openLeagueSettingsScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  // The manager has a form with one bool and another with a second argument, which the catalogue
  // row of the statistics screen calls. The signal is tied to the one-argument form, so it has to
  // be picked by type.
  QObject::connect(s, &LeagueInfoScreen::openLeagueStatsScreen, &m,
                   qOverload<bool>(&BaseScreen::openLeagueStatsScreen));
  QObject::connect(s, &LeagueInfoScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueInfoScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
}

// The only way out wired here is back to the league editor, which in turn opens this screen
// through openNextSeasonScreen. The bool form of openLeagueEditScreen is chosen, since the manager
// also has one with a second argument, used by the editor's catalogue row.
void WireNextSeasonScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<NextSeasonScreen*>(base);
  QObject::connect(s, &NextSeasonScreen::openLeagueEditScreen, &m, qOverload<bool>(&BaseScreen::openLeagueEditScreen));
}

void WireLeagueDudScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueDudScreen*>(base);
  // The bar is read once, at this moment, and the connections below go to that object. It has to
  // exist before the screen is wired, because a bar set later would not receive this screen's
  // signals.
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueDudScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueDudScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  wiring::Player(bar, s);
  // The check lets the screen work without a top bar: connect() with a null receiver would only
  // print a warning and connect nothing.
  if (bar) QObject::connect(s, &LeagueDudScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
}

// Passes the roster list's requests on to the manager. Many of them are relayed twice: a child of
// the screen emits, the screen repeats it as its own signal, and the connection here takes it to
// the manager. A click on FILTER, for example, becomes the screen's openFilterDialog and then the
// manager's. The manager thus needs no knowledge of the screen's widgets.
void WireLeagueRosterScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueRosterScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &LeagueRosterScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueRosterScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  // Carries a list mode beside the bool, so both arguments pass through to the manager and the
  // request can name the list to show.
  QObject::connect(s, &LeagueRosterScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueRosterScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // Two sources feed this one signal, the shared player context menu and the list's own
  // LeaguePlayerActions. The latter is made at the first player action, possibly long after this
  // function has run; as it emits through the screen, it needs no wiring here. The trade offer
  // signal below works the same way.
  QObject::connect(s, &LeagueRosterScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &LeagueRosterScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &LeagueRosterScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &LeagueRosterScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
}

// Link clicks come in two forms here, as text and as a QUrl. Each form of openLabelLink is
// connected to the manager's overload of the same type, with qOverload needed on both sides.
void WireLeagueHomeScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHomeScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  // the screen's openLabelLink is overloaded, so the Link group cannot take it
  QObject::connect(s, qOverload<QString>(&LeagueHomeScreen::openLabelLink), &m,
                   qOverload<QString>(&BaseScreen::openLabelLink));
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &LeagueHomeScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueHomeScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  // The QUrl half of the pair. Without it, links sent as a QUrl would go nowhere, while those sent
  // as text still worked.
  QObject::connect(s, qOverload<QUrl>(&LeagueHomeScreen::openLabelLink), &m,
                   qOverload<QUrl>(&BaseScreen::openLabelLink));
  QObject::connect(s, &LeagueHomeScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueHomeScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueHomeScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  QObject::connect(s, &LeagueHomeScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &LeagueHomeScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &LeagueHomeScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  // Guarded like the same connection in WireLeagueDudScreen, as there may be no top bar.
  if (bar) QObject::connect(s, &LeagueHomeScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
}

// Does not touch the top bar, so it needs no UpperArea and no null check. Apart from the
// navigation group its connections are plain requests for other league screens, the draft and
// itself.
void WireLeagueEventsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueEventsScreen*>(base);
  wiring::Nav(m, s);
  QObject::connect(s, &LeagueEventsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueEventsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueStatsScreen, &m,
                   qOverload<bool>(&BaseScreen::openLeagueStatsScreen));
  QObject::connect(s, &LeagueEventsScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueEventsScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
}

// Like the roster list, this screen offers actions on players, so it too connects the roster limit
// dialog, the trade offer and the filter dialog. A new player action that needs the manager
// usually has to be connected in both functions.
void WireLeagueStatsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueStatsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  wiring::Msg(m, s);
  wiring::Contract(m, s);
  QObject::connect(s, &LeagueStatsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueStatsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueStatsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &LeagueStatsScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &LeagueStatsScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &LeagueStatsScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &LeagueStatsScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  // Only this screen and the roster list connect the filter dialog in this group of screens.
  QObject::connect(s, &LeagueStatsScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
}

// Leads back to the league's home and info screens; among the screens wired here, the info screen
// is the one that opens the settings.
void WireLeagueSettingsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueSettingsScreen*>(base);
  QObject::connect(s, &LeagueSettingsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueSettingsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  wiring::Msg(m, s);
}

// The roster is the only screen it asks for by a connection of its own; the rest comes through the
// shared groups.
void WireMilestoneWatchScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<MilestoneWatchScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &MilestoneWatchScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Player(bar, s);
}

// Adds one catalogue row for each league screen. Within a row, the id, builder, restorer and
// wiring function must belong to the same class, because the wiring casts without a check. The
// events in RefreshOn decide which world changes concern an open screen: the roster list names
// player moves, signings and injuries among others, the Dud screen only posted messages, while an
// empty RefreshOn<>() names none. A screen that starts to show new data needs the matching event
// added to its row.
void RegisterLeagueScreens(ScreenCatalogue& catalogue) {
  // The small lambdas open a screen through the manager and capture nothing. They hand `h` on as
  // the first argument, and where the manager's function takes a second one they pass 0, as for
  // the editor, the roster list, the statistics and the milestones. The roster list also has a
  // builder of its own, since its constructor needs a list mode that a builder given only the
  // parent cannot supply; its restorer is the common template.
  const ScreenCatalogueRow rows[] = {
      {ScheduleScreen::kScreenId, "ScheduleScreen", BuildScreen<ScheduleScreen>, RestoreScreen<ScheduleScreen>,
       WireScheduleScreen, [](BaseScreen& m, bool h) { m.openScheduleScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, GameFinished, TeamEdited>()},
      {LeagueEditScreen::kScreenId, "LeagueEditScreen", BuildScreen<LeagueEditScreen>, RestoreScreen<LeagueEditScreen>,
       WireLeagueEditScreen, [](BaseScreen& m, bool h) { m.openLeagueEditScreen(h, 0); }, false, false, nullptr,
       RefreshOn<>()},
      {LeagueInfoScreen::kScreenId, "LeagueInfoScreen", BuildScreen<LeagueInfoScreen>, RestoreScreen<LeagueInfoScreen>,
       WireLeagueInfoScreen, [](BaseScreen& m, bool h) { m.openLeagueInfoScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, LeagueEdited>()},
      {NextSeasonScreen::kScreenId, "NextSeasonScreen", BuildScreen<NextSeasonScreen>, RestoreScreen<NextSeasonScreen>,
       WireNextSeasonScreen, [](BaseScreen& m, bool h) { m.openNextSeasonScreen(h); }, false, false, nullptr,
       RefreshOn<>()},
      {LeagueDudScreen::kScreenId, "LeagueDudScreen", BuildScreen<LeagueDudScreen>, RestoreScreen<LeagueDudScreen>,
       WireLeagueDudScreen, [](BaseScreen& m, bool h) { m.openLeagueDudScreen(h); }, false, false, nullptr,
       RefreshOn<MessagePosted>()},
      {LeagueRosterScreen::kScreenId, "LeagueRosterScreen", FreshLeagueRosterScreen, RestoreScreen<LeagueRosterScreen>,
       WireLeagueRosterScreen, [](BaseScreen& m, bool h) { m.openLeagueRosterScreen(h, 0); }, false, false, nullptr,
       RefreshOn<DayEnded, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, PlayerRetired, GameFinished,
                 TeamEdited, StaffEdited>()},
      {LeagueHomeScreen::kScreenId, "LeagueHomeScreen", BuildScreen<LeagueHomeScreen>, RestoreScreen<LeagueHomeScreen>,
       WireLeagueHomeScreen, [](BaseScreen& m, bool h) { m.openLeagueHomeScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, GameFinished, MessagePosted, PlayerMoved, PlayerSigned, PlayerInjured, PlayerRetired,
                 TradeCompleted, TeamEdited, PlayerEdited>()},
      {LeagueEventsScreen::kScreenId, "LeagueEventsScreen", BuildScreen<LeagueEventsScreen>,
       RestoreScreen<LeagueEventsScreen>, WireLeagueEventsScreen,
       [](BaseScreen& m, bool h) { m.openLeagueEventsScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, LeagueEdited>()},
      {LeagueStatsScreen::kScreenId, "LeagueStatsScreen", BuildScreen<LeagueStatsScreen>,
       RestoreScreen<LeagueStatsScreen>, WireLeagueStatsScreen,
       [](BaseScreen& m, bool h) { m.openLeagueStatsScreen(h, 0); }, false, false, nullptr,
       RefreshOn<DayEnded, GameFinished, PlayerMoved, PlayerSigned, PlayerEdited, PlayerRetired, TeamEdited,
                 StaffEdited>()},
      {LeagueSettingsScreen::kScreenId, "LeagueSettingsScreen", BuildScreen<LeagueSettingsScreen>,
       RestoreScreen<LeagueSettingsScreen>, WireLeagueSettingsScreen,
       [](BaseScreen& m, bool h) { m.openLeagueSettingsScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, LeagueEdited>()},
      {MilestoneWatchScreen::kScreenId, "MilestoneWatchScreen", BuildScreen<MilestoneWatchScreen>,
       RestoreScreen<MilestoneWatchScreen>, WireMilestoneWatchScreen,
       [](BaseScreen& m, bool h) { m.openMilestoneWatchScreen(h, 0); }, false, false, nullptr, RefreshOn<>()},
  };
  // The rows are added in the order of the table, and the array itself lasts only until this
  // function returns.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
