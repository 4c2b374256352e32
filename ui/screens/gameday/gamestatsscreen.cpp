#include "ui/screens/gameday/gamestatsscreen.h"

#include "ui/widgets/menus/gametabrow.h"
#include "world/records/store/worldlists.h"

GameStatsScreen::GameStatsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  LayOutPlaceholderScreen(this, tr("Game Statistics"), kBelowGameTabRow);
  BuildGameTabRow(this, GameTab::kStats, GetTeamByIndex(teamIndex), HumanTeamPlays(), GameTabSignals(this));
}

GameStatsScreen::~GameStatsScreen() { SaveToHistory(); }

void GameStatsScreen::SaveToHistory() {}

void GameStatsScreen::updateScreen() {}
