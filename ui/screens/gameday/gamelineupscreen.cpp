#include "ui/screens/gameday/gamelineupscreen.h"

#include "ui/widgets/menus/gametabrow.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

GameLineupScreen::GameLineupScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  teamIndex = manager ? manager->GetTeamIndex() : -1;
  LayOutPlaceholderScreen(this, tr("Game Lineup"), kBelowGameTabRow);
  BuildGameTabRow(this, GameTab::kLineup, GetTeamByIndex(teamIndex), true,
                  {[this] { openGameScreenSlot(); }, nullptr, [this] { openGameTacticSlot(); },
                   [this] { openGameStatsSlot(); }, [this] { emit openGameReportScreen(); }});
}

GameLineupScreen::~GameLineupScreen() { SaveToHistory(); }

void GameLineupScreen::SaveToHistory() {}

void GameLineupScreen::updateScreen() {}

void GameLineupScreen::openGameScreenSlot() { emit openGameScreen(); }

void GameLineupScreen::openGameTacticSlot() { emit openGameTacticScreen(); }

void GameLineupScreen::openGameStatsSlot() { emit openGameStatsScreen(); }
