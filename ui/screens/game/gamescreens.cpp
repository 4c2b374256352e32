// The game screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/game/gamescreens.h"

#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

// RegisterGameScreens hands this out as a function pointer, so the screen arrives as a plain
// ScreenBase. The cast is unchecked: this function has to stay in the same row as the
// GameTacticsScreen builder. Run it once per screen object, since a second call would connect each
// signal again and one emit would then run its slot twice.
void WireGameTacticsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GameTacticsScreen*>(base);
  QObject::connect(s, &GameTacticsScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &GameTacticsScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameTacticsScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameTacticsScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameTacticsScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
  // qOverload names the form of the slot whose int and two bools match the signal's player,
  // retired and offset one for one.
  QObject::connect(s, &GameTacticsScreen::OpenPlayerPopup, &m,
                   qOverload<int, bool, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, &GameTacticsScreen::ClosePlayerPopup, &m, &BaseScreen::ClosePlayerPopup);
  wiring::Link(m, s);
}

// The unchecked cast relies on the GameScreen row pairing this function with the GameScreen
// builder.
void WireGameScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GameScreen*>(base);
  QObject::connect(s, &GameScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
  // Signal and slot are named differently here: this one leads to the player statistics slot of
  // the game report.
  QObject::connect(s, &GameScreen::openPlayerInfoGameScreen, &m, &BaseScreen::openGameReportPlayerstatsScreen);
  QObject::connect(s, &GameScreen::openLabelLink, &m, qOverload<QString>(&BaseScreen::openLabelLink));
  // The game ends through closeMatch() alone; it leads home.
  QObject::connect(s, &GameScreen::closeMatch, &m, &BaseScreen::closeGameScreen);
  QObject::connect(s, &GameScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  // into the screen:
  QObject::connect(&m, &BaseScreen::simToEnd, s, &GameScreen::simToEnd);
}

void RegisterGameScreens(ScreenCatalogue& catalogue) {
  // The fields are filled by position. The id, builder and wiring function of a row must belong to
  // the same screen class, because the wiring casts without a check. Both opening lambdas drop
  // their bool argument, so either value opens the screen alike.
  const ScreenCatalogueRow rows[] = {
      {GameTacticsScreen::kScreenId, "GameTacticsScreen", BuildScreen<GameTacticsScreen>, nullptr,
       WireGameTacticsScreen, [](BaseScreen& m, bool) { m.openGameTacticScreen(); }, true, true, nullptr,
       RefreshOn<>()},
      {GameScreen::kScreenId, "GameScreen", BuildScreen<GameScreen>, nullptr, WireGameScreen,
       [](BaseScreen& m, bool) { m.openGameScreen(); }, true, false, nullptr, RefreshOn<>()},
  };
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
