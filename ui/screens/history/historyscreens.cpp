// The history screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/history/historyscreens.h"

#include "ui/screens/history/gmleaderboardsscreen.h"
#include "ui/screens/history/hofscreen.h"
#include "ui/screens/history/leaguehistoryawardsscreen.h"
#include "ui/screens/history/leaguehistorycareerscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardscareerscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardsscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/leaguehistoryplayerindexscreen.h"
#include "ui/screens/history/leaguehistoryseasondraftscreen.h"
#include "ui/screens/history/leaguehistoryseasonscreen.h"
#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"
#include "ui/screens/history/leaguehistorystaffindexscreen.h"
#include "ui/screens/history/teamhistorycareerscreen.h"
#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/teamhistoryplayerindexscreen.h"
#include "ui/screens/history/teamhistoryseasondraftscreen.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/screens/history/teamhistorystaffindexscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

namespace {
// Fresh builds with the default arguments of the screens that take more than the parent.
ScreenBase* FreshTeamHistorySeasonScreen(QWidget* parent) { return new TeamHistorySeasonScreen(parent, -1); }
// Stat 0 is also what this screen's opener in the catalogue passes, so a fresh build and an opened
// page start from the same stat.
ScreenBase* FreshTeamHistoryLeaderboardsCareerScreen(QWidget* parent) {
  return new TeamHistoryLeaderboardsCareerScreen(parent, 0);
}
// The 0 has to stay in step with the stat in the catalogue's opener for this screen.
ScreenBase* FreshTeamHistoryLeaderboardsSeasonScreen(QWidget* parent) {
  return new TeamHistoryLeaderboardsSeasonScreen(parent, 0);
}
// Wraps the two-argument constructor in the parent-only form that the catalogue row takes, with
// stat 0 filled in.
ScreenBase* FreshLeagueHistoryLeaderboardsCareerScreen(QWidget* parent) {
  return new LeagueHistoryLeaderboardsCareerScreen(parent, 0);
}
// As with the career leaderboards, stat 0 stands in when nobody has chosen one.
ScreenBase* FreshLeagueHistoryLeaderboardsSeasonScreen(QWidget* parent) {
  return new LeagueHistoryLeaderboardsSeasonScreen(parent, 0);
}
// Passes -1 in place of a season, just as the catalogue's opener for this page does.
ScreenBase* FreshLeagueHistorySeasonScreen(QWidget* parent) { return new LeagueHistorySeasonScreen(parent, -1); }
// Both the season and the draft are -1, the pair that the catalogue's opener passes too. The
// two-argument opener of BaseScreen also fills in -1 for the draft.
ScreenBase* FreshLeagueHistorySeasonDraftScreen(QWidget* parent) {
  return new LeagueHistorySeasonDraftScreen(parent, -1, -1);
}
// The -1 is the season argument, in agreement with this page's opener in the catalogue.
ScreenBase* FreshLeagueHistorySeasonStandingsScreen(QWidget* parent) {
  return new LeagueHistorySeasonStandingsScreen(parent, -1);
}
// Unlike the league's draft page, the team's takes a season but no draft number, so a single -1 is
// enough.
ScreenBase* FreshTeamHistorySeasonDraftScreen(QWidget* parent) { return new TeamHistorySeasonDraftScreen(parent, -1); }
}  // namespace

// Like the other wiring functions, this relies on `base` being the class named in its own
// catalogue row, since static_cast does not check it. The Hall page is the only one here wired
// without Link and Info9, so its information line comes from the opener's InfoTeam call.
void WireHofScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<HofScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Player(bar, s);
}

// Run this once for each screen object: plain connects add up, and a second run would make each
// signal call its slot twice. Nothing has to be disconnected later, because Qt drops a connection
// when its sender or receiver is destroyed.
void WireTeamHistoryCareerScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistoryCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  // The manager is a reference and needs no test, but the bar is a pointer that may be null.
  // Connecting to a null receiver would only log a warning and connect nothing, so the step is
  // skipped and the screen works without these links.
  if (bar)
    QObject::connect(s, &TeamHistoryCareerScreen::openLeagueHistoryCareerScreen, bar,
                     &UpperArea::openLeagueHistoryCareerScreenSlot);
  // Here the season link goes to the top bar's slot, whereas the leaderboard and index pages
  // connect the same signal straight to the manager.
  if (bar)
    QObject::connect(s, &TeamHistoryCareerScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
}

// Takes the player pop-up and player profile groups besides navigation and links, as the two
// player index pages do. Its only connection made by hand is the one for the year.
void WireTeamHistorySeasonScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistorySeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  wiring::Player(bar, s);
  wiring::Info9(bar, s);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &TeamHistorySeasonScreen::updateYear, bar, &UpperArea::updateYear);
}

// The hub of the team leaderboards: besides the usual groups it connects the two signals that lead
// on to the career and the season leaderboards. The progress group is wired for the six
// leaderboard pages of teams and leagues and for no other page here.
void WireTeamHistoryLeaderboardsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistoryLeaderboardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  // Connecting by member pointer lets the compiler check the arguments: the signal has to supply a
  // bool and a season that the manager's slot can take.
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  // The slot takes a stat as its second argument, so the signal has to carry one; it ends up in
  // the builder of the career leaderboards page.
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsCareerScreen, &m,
                   &BaseScreen::openTeamHistoryLeaderboardsCareerScreen);
  // Its counterpart for single seasons. Swapping the two slots would still compile, as both take a
  // bool and an int.
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsSeasonScreen, &m,
                   &BaseScreen::openTeamHistoryLeaderboardsSeasonScreen);
  wiring::Info9(bar, s);
}

// A page reached from the team leaderboards. It has the same groups as that page but only the two
// team links, since it does not lead on to further leaderboards.
void WireTeamHistoryLeaderboardsCareerScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistoryLeaderboardsCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &TeamHistoryLeaderboardsCareerScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryLeaderboardsCareerScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

// Wired as the career leaderboards are. Only the class differs, and the cast has to name the right
// one, because the signals are taken from that type.
void WireTeamHistoryLeaderboardsSeasonScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistoryLeaderboardsSeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  // This signal carries no season, only the flag that the opener passes on as fromHistory.
  QObject::connect(s, &TeamHistoryLeaderboardsSeasonScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryLeaderboardsSeasonScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

// Combines the pop-up and player groups, which serve the name cells and the rows, with direct team
// links to the manager.
void WireTeamHistoryPlayerindexScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistoryPlayerindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &TeamHistoryPlayerindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryPlayerindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  // The player group goes through the top bar, while the team links above go to the manager, so
  // this page depends on both receivers.
  wiring::Player(bar, s);
  wiring::Info9(bar, s);
}

// Staff take the place of players here, so neither the pop-up nor the player group is wired.
void WireTeamHistoryStaffindexScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistoryStaffindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  // The staff profile opens through the manager directly. The league's staff index uses the
  // StaffInfo group with the top bar instead, so a change to one route does not reach the other.
  QObject::connect(s, &TeamHistoryStaffindexScreen::openStaffInfoScreen, &m, &BaseScreen::openStaffInfoScreen);
  QObject::connect(s, &TeamHistoryStaffindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryStaffindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

// The mirror of the team career page: its links lead down from the league to a team's career, a
// team's season or a league season, and all three go through the top bar.
void WireLeagueHistoryCareerScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistoryCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  if (bar)
    QObject::connect(s, &LeagueHistoryCareerScreen::openTeamHistoryCareerScreen, bar,
                     &UpperArea::openTeamHistoryCareerScreenSlot);
  // Each connect has its own test of the bar, so a link can be added or taken out without touching
  // its neighbours.
  if (bar)
    QObject::connect(s, &LeagueHistoryCareerScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
  // The target is the league's season page, which shows g_CurrentLeague; the signal says which
  // season, not which league.
  if (bar)
    QObject::connect(s, &LeagueHistoryCareerScreen::openLeagueHistorySeasonScreen, bar,
                     &UpperArea::openLeagueHistorySeasonScreenSlot);
}

// The league's counterpart of the team leaderboards hub. The team links stay, because the rows can
// lead to clubs, and the two leaderboard links go to the league's own pages.
void WireLeagueHistoryLeaderboardsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistoryLeaderboardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  // The league slot has to be named here: the team slot takes the same argument types and would
  // compile as well, but opens the team's page.
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsCareerScreen, &m,
                   &BaseScreen::openLeagueHistoryLeaderboardsCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsSeasonScreen, &m,
                   &BaseScreen::openLeagueHistoryLeaderboardsSeasonScreen);
  wiring::Info9(bar, s);
}

// Has no link to other leaderboards; the hub page makes those connections.
void WireLeagueHistoryLeaderboardsCareerScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistoryLeaderboardsCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryLeaderboardsCareerScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsCareerScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

// Kept apart from the career version because the cast and the member pointers need the concrete
// screen class, even though the steps are the same.
void WireLeagueHistoryLeaderboardsSeasonScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistoryLeaderboardsSeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryLeaderboardsSeasonScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsSeasonScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

// Takes the same groups and team links as the team's player index, with the league class in the
// cast.
void WireLeagueHistoryPlayerindexScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistoryPlayerindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryPlayerindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryPlayerindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Player(bar, s);
  wiring::Info9(bar, s);
}

// Staff profiles go through the StaffInfo group and the top bar, as on the awards and general
// manager pages.
void WireLeagueHistoryStaffindexScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistoryStaffindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryStaffindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryStaffindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::StaffInfo(bar, s);
  wiring::Info9(bar, s);
}

// Awards can lead to clubs and to staff, so the page has the team links and the StaffInfo group,
// but it takes no player or pop-up group of its own.
void WireLeagueHistoryAwardsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistoryAwardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryAwardsScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryAwardsScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::StaffInfo(bar, s);
  wiring::Info9(bar, s);
}

// From a league season the way leads to a team's season through the top bar. The year relay is
// found on this page, the team's season page and both draft pages.
void WireLeagueHistorySeasonScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistorySeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  if (bar)
    QObject::connect(s, &LeagueHistorySeasonScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &LeagueHistorySeasonScreen::updateYear, bar, &UpperArea::updateYear);
}

// The team link goes to the team's draft page, not to its season page, so the user stays with
// drafts when moving from the league to a club.
void WireLeagueHistorySeasonDraftScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistorySeasonDraftScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  if (bar)
    QObject::connect(s, &LeagueHistorySeasonDraftScreen::openTeamHistorySeasonDraftScreen, bar,
                     &UpperArea::openTeamHistorySeasonDraftScreenSlot);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &LeagueHistorySeasonDraftScreen::updateYear, bar, &UpperArea::updateYear);
}

// Differs from the league's season page in having no year relay; the season in the information
// line is set by the opener's Info call.
void WireLeagueHistorySeasonStandingsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LeagueHistorySeasonStandingsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  if (bar)
    QObject::connect(s, &LeagueHistorySeasonStandingsScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
}

// Leads on to the same team's season page, whereas the league's draft page leads to this one.
void WireTeamHistorySeasonDraftScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHistorySeasonDraftScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  if (bar)
    QObject::connect(s, &TeamHistorySeasonDraftScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &TeamHistorySeasonDraftScreen::updateYear, bar, &UpperArea::updateYear);
}

// Staff profiles use the top bar and team pages use the manager. No progress group is wired,
// unlike on the other leaderboard pages.
void WireGmLeaderboardsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GmLeaderboardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &GmLeaderboardsScreen::openTeamHistoryCareerScreen, &m, &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &GmLeaderboardsScreen::openTeamHistorySeasonScreen, &m, &BaseScreen::openTeamHistorySeasonScreen);
  wiring::StaffInfo(bar, s);
  wiring::Info9(bar, s);
}

// Puts the history pages into the catalogue, one row each. A row ties together the screen id, the
// class name, the functions that build, restore and wire the screen, and the opener. These have to
// name the same class, because the wiring function casts without a check and a mismatch would
// still compile.
void RegisterHistoryScreens(ScreenCatalogue& catalogue) {
  // The openers capture nothing and pass on the history flag with neutral arguments: -1 for a
  // season or draft, 0 for a stat or view. The RefreshOn list names the world events tied to the
  // page. Career pages list the end of a day, finished games and team or league edits; player
  // indexes add retired and edited players; staff indexes and the general manager page have staff
  // hired or edited in place of games. Season, leaderboard, awards and Hall pages list none.
  const ScreenCatalogueRow rows[] = {
      {HofScreen::kScreenId, "HofScreen", BuildScreen<HofScreen>, RestoreScreen<HofScreen>, WireHofScreen,
       [](BaseScreen& m, bool h) { m.openHofScreen(h, 0); }, false, false, nullptr, RefreshOn<>()},
      {TeamHistoryCareerScreen::kScreenId, "TeamHistoryCareerScreen", BuildScreen<TeamHistoryCareerScreen>,
       RestoreScreen<TeamHistoryCareerScreen>, WireTeamHistoryCareerScreen,
       [](BaseScreen& m, bool h) { m.openTeamHistoryCareerScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, GameFinished, TeamEdited, LeagueEdited>()},
      {TeamHistorySeasonScreen::kScreenId, "TeamHistorySeasonScreen", FreshTeamHistorySeasonScreen,
       RestoreScreen<TeamHistorySeasonScreen>, WireTeamHistorySeasonScreen,
       [](BaseScreen& m, bool h) { m.openTeamHistorySeasonScreen(h, -1); }, false, false, nullptr, RefreshOn<>()},
      {TeamHistoryLeaderboardsScreen::kScreenId, "TeamHistoryLeaderboardsScreen",
       BuildScreen<TeamHistoryLeaderboardsScreen>, RestoreScreen<TeamHistoryLeaderboardsScreen>,
       WireTeamHistoryLeaderboardsScreen, [](BaseScreen& m, bool h) { m.openTeamHistoryLeaderboardsScreen(h); }, false,
       false, nullptr, RefreshOn<>()},
      {TeamHistoryLeaderboardsCareerScreen::kScreenId, "TeamHistoryLeaderboardsCareerScreen",
       FreshTeamHistoryLeaderboardsCareerScreen, RestoreScreen<TeamHistoryLeaderboardsCareerScreen>,
       WireTeamHistoryLeaderboardsCareerScreen,
       [](BaseScreen& m, bool h) { m.openTeamHistoryLeaderboardsCareerScreen(h, 0); }, false, false, nullptr,
       RefreshOn<>()},
      {TeamHistoryLeaderboardsSeasonScreen::kScreenId, "TeamHistoryLeaderboardsSeasonScreen",
       FreshTeamHistoryLeaderboardsSeasonScreen, RestoreScreen<TeamHistoryLeaderboardsSeasonScreen>,
       WireTeamHistoryLeaderboardsSeasonScreen,
       [](BaseScreen& m, bool h) { m.openTeamHistoryLeaderboardsSeasonScreen(h, 0); }, false, false, nullptr,
       RefreshOn<>()},
      {TeamHistoryPlayerindexScreen::kScreenId, "TeamHistoryPlayerindexScreen",
       BuildScreen<TeamHistoryPlayerindexScreen>, RestoreScreen<TeamHistoryPlayerindexScreen>,
       WireTeamHistoryPlayerindexScreen, [](BaseScreen& m, bool h) { m.openTeamHistoryPlayerindexScreen(h); }, false,
       false, nullptr, RefreshOn<DayEnded, GameFinished, PlayerRetired, PlayerEdited, TeamEdited, LeagueEdited>()},
      {TeamHistoryStaffindexScreen::kScreenId, "TeamHistoryStaffindexScreen", BuildScreen<TeamHistoryStaffindexScreen>,
       RestoreScreen<TeamHistoryStaffindexScreen>, WireTeamHistoryStaffindexScreen,
       [](BaseScreen& m, bool h) { m.openTeamHistoryStaffindexScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, StaffHired, StaffEdited, TeamEdited, LeagueEdited>()},
      {LeagueHistoryCareerScreen::kScreenId, "LeagueHistoryCareerScreen", BuildScreen<LeagueHistoryCareerScreen>,
       RestoreScreen<LeagueHistoryCareerScreen>, WireLeagueHistoryCareerScreen,
       [](BaseScreen& m, bool h) { m.openLeagueHistoryCareerScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, GameFinished, TeamEdited, LeagueEdited>()},
      {LeagueHistoryLeaderboardsScreen::kScreenId, "LeagueHistoryLeaderboardsScreen",
       BuildScreen<LeagueHistoryLeaderboardsScreen>, RestoreScreen<LeagueHistoryLeaderboardsScreen>,
       WireLeagueHistoryLeaderboardsScreen, [](BaseScreen& m, bool h) { m.openLeagueHistoryLeaderboardsScreen(h); },
       false, false, nullptr, RefreshOn<>()},
      {LeagueHistoryLeaderboardsCareerScreen::kScreenId, "LeagueHistoryLeaderboardsCareerScreen",
       FreshLeagueHistoryLeaderboardsCareerScreen, RestoreScreen<LeagueHistoryLeaderboardsCareerScreen>,
       WireLeagueHistoryLeaderboardsCareerScreen,
       [](BaseScreen& m, bool h) { m.openLeagueHistoryLeaderboardsCareerScreen(h, 0); }, false, false, nullptr,
       RefreshOn<>()},
      {LeagueHistoryLeaderboardsSeasonScreen::kScreenId, "LeagueHistoryLeaderboardsSeasonScreen",
       FreshLeagueHistoryLeaderboardsSeasonScreen, RestoreScreen<LeagueHistoryLeaderboardsSeasonScreen>,
       WireLeagueHistoryLeaderboardsSeasonScreen,
       [](BaseScreen& m, bool h) { m.openLeagueHistoryLeaderboardsSeasonScreen(h, 0); }, false, false, nullptr,
       RefreshOn<>()},
      {LeagueHistoryPlayerindexScreen::kScreenId, "LeagueHistoryPlayerindexScreen",
       BuildScreen<LeagueHistoryPlayerindexScreen>, RestoreScreen<LeagueHistoryPlayerindexScreen>,
       WireLeagueHistoryPlayerindexScreen, [](BaseScreen& m, bool h) { m.openLeagueHistoryPlayerindexScreen(h); },
       false, false, nullptr,
       RefreshOn<DayEnded, GameFinished, PlayerRetired, PlayerEdited, TeamEdited, LeagueEdited>()},
      {LeagueHistoryStaffindexScreen::kScreenId, "LeagueHistoryStaffindexScreen",
       BuildScreen<LeagueHistoryStaffindexScreen>, RestoreScreen<LeagueHistoryStaffindexScreen>,
       WireLeagueHistoryStaffindexScreen, [](BaseScreen& m, bool h) { m.openLeagueHistoryStaffindexScreen(h); }, false,
       false, nullptr, RefreshOn<DayEnded, StaffHired, StaffEdited, TeamEdited, LeagueEdited>()},
      {LeagueHistoryAwardsScreen::kScreenId, "LeagueHistoryAwardsScreen", BuildScreen<LeagueHistoryAwardsScreen>,
       RestoreScreen<LeagueHistoryAwardsScreen>, WireLeagueHistoryAwardsScreen,
       [](BaseScreen& m, bool h) { m.openLeagueHistoryAwardsScreen(h); }, false, false, nullptr, RefreshOn<>()},
      {LeagueHistorySeasonScreen::kScreenId, "LeagueHistorySeasonScreen", FreshLeagueHistorySeasonScreen,
       RestoreScreen<LeagueHistorySeasonScreen>, WireLeagueHistorySeasonScreen,
       [](BaseScreen& m, bool h) { m.openLeagueHistorySeasonScreen(h, -1); }, false, false, nullptr, RefreshOn<>()},
      {LeagueHistorySeasonDraftScreen::kScreenId, "LeagueHistorySeasonDraftScreen", FreshLeagueHistorySeasonDraftScreen,
       RestoreScreen<LeagueHistorySeasonDraftScreen>, WireLeagueHistorySeasonDraftScreen,
       [](BaseScreen& m, bool h) { m.openLeagueHistorySeasonDraftScreen(h, -1, -1); }, false, false, nullptr,
       RefreshOn<>()},
      {LeagueHistorySeasonStandingsScreen::kScreenId, "LeagueHistorySeasonStandingsScreen",
       FreshLeagueHistorySeasonStandingsScreen, RestoreScreen<LeagueHistorySeasonStandingsScreen>,
       WireLeagueHistorySeasonStandingsScreen,
       [](BaseScreen& m, bool h) { m.openLeagueHistorySeasonStandingsScreen(h, -1); }, false, false, nullptr,
       RefreshOn<>()},
      {TeamHistorySeasonDraftScreen::kScreenId, "TeamHistorySeasonDraftScreen", FreshTeamHistorySeasonDraftScreen,
       RestoreScreen<TeamHistorySeasonDraftScreen>, WireTeamHistorySeasonDraftScreen,
       [](BaseScreen& m, bool h) { m.openTeamHistorySeasonDraftScreen(h, -1); }, false, false, nullptr, RefreshOn<>()},
      {GmLeaderboardsScreen::kScreenId, "GmLeaderboardsScreen", BuildScreen<GmLeaderboardsScreen>,
       RestoreScreen<GmLeaderboardsScreen>, WireGmLeaderboardsScreen,
       [](BaseScreen& m, bool h) { m.openGmLeaderboardsScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, StaffHired, StaffEdited, TeamEdited, LeagueEdited>()},
  };
  // Rows are added in the order written above, so a new page needs only its row there and no
  // change to this loop.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
