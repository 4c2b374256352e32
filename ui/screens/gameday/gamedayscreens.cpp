// The gameday screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/gameday/gamedayscreens.h"

#include "ui/screens/gameday/boxscorescreen.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/gameday/gamestatsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

// The cast is unchecked: this function may only be given a GameLineupScreen. The catalogue row
// below ensures that by naming it next to the builder of the same class. The other wiring
// functions here depend on the same pairing.
void WireGameLineupScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GameLineupScreen*>(base);
  QObject::connect(s, &GameLineupScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  // The screen can ask for itself; the manager then handles it like any other open request.
  QObject::connect(s, &GameLineupScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameLineupScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameLineupScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameLineupScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
  // Needed for openMessageDialog, which the screen emits when a skater is dropped on a goalie
  // slot.
  wiring::Msg(m, s);
  QObject::connect(s, &GameLineupScreen::openGameReportPlayerstatsScreen, &m,
                   &BaseScreen::openGameReportPlayerstatsScreen);
}

// Connects the ways to the other in-game screens and to the player statistics report. Unlike the
// lineup and statistics screens, this one has no connection for opening itself again.
void WireGameReportScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GameReportScreen*>(base);
  QObject::connect(s, &GameReportScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &GameReportScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameReportScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameReportScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameReportScreen::openGameReportPlayerstatsScreen, &m,
                   &BaseScreen::openGameReportPlayerstatsScreen);
}

// The one way on from the preview that is connected here is the game itself.
void WireGamePreviewScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GamePreviewScreen*>(base);
  QObject::connect(s, &GamePreviewScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
}

// The box score is reached outside a running game, so it gets the league pages, help and links
// instead of the in-game screens. Connecting the same screen twice would make every request run
// twice, so this belongs once after each construction.
void WireBoxscoreScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<BoxscoreScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &BoxscoreScreen::setAreaHeight, &m, &BaseScreen::setAreaHeight);
  // The manager has several functions of this name, and a plain member pointer would be ambiguous;
  // qOverload picks the one taking the history flag. The league statistics below need the same.
  QObject::connect(s, &BoxscoreScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &BoxscoreScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueStatsScreen, &m, qOverload<bool>(&BaseScreen::openLeagueStatsScreen));
  QObject::connect(s, &BoxscoreScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  // Requests for a player's page are wired through the top bar, while the connections above go to
  // the manager.
  wiring::Player(bar, s);
}

// Has the same five targets as the first five connections of the lineup screen, its own page
// included, but neither messages nor the player statistics report.
void WireGameStatsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GameStatsScreen*>(base);
  QObject::connect(s, &GameStatsScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &GameStatsScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameStatsScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameStatsScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameStatsScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
}

// Each row ties a screen id to its name, its builder, its wiring function and the manager slot
// that opens it. Id, builder and wiring must name the same class, because the wiring casts without
// a check.
void RegisterGameDayScreens(ScreenCatalogue& catalogue) {
  // The entry after the builder recreates a screen from the history. Just the box score has one,
  // matching its constructor that takes a CHistoryEntry; the other four have null there. Its
  // opener is also the one that passes the history flag on, since the other open slots take no
  // argument.
  const ScreenCatalogueRow rows[] = {
      {GameLineupScreen::kScreenId, "GameLineupScreen", BuildScreen<GameLineupScreen>, nullptr, WireGameLineupScreen,
       [](BaseScreen& m, bool) { m.openGameLineupScreen(); }, true, true, nullptr, RefreshOn<>()},
      {GameReportScreen::kScreenId, "GameReportScreen", BuildScreen<GameReportScreen>, nullptr, WireGameReportScreen,
       [](BaseScreen& m, bool) { m.openGameReportScreen(); }, true, true, nullptr, RefreshOn<>()},
      {GamePreviewScreen::kScreenId, "GamePreviewScreen", BuildScreen<GamePreviewScreen>, nullptr,
       WireGamePreviewScreen, [](BaseScreen& m, bool) { m.openGamePreviewScreen(); }, true, false, nullptr,
       RefreshOn<>()},
      {BoxscoreScreen::kScreenId, "BoxscoreScreen", BuildScreen<BoxscoreScreen>, RestoreScreen<BoxscoreScreen>,
       WireBoxscoreScreen, [](BaseScreen& m, bool h) { m.openBoxscoreScreen(h); }, false, false, nullptr,
       RefreshOn<>()},
      {GameStatsScreen::kScreenId, "GameStatsScreen", BuildScreen<GameStatsScreen>, nullptr, WireGameStatsScreen,
       [](BaseScreen& m, bool) { m.openGameStatsScreen(); }, true, true, nullptr, RefreshOn<>()},
  };
  // The array ends with this function, so no pointer or reference to a row may be kept beyond it.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
