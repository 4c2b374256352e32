#include "ui/screens/gameday/gamereportscreen.h"

#include "ui/widgets/menus/gametabrow.h"
#include "world/records/store/worldlists.h"

GameReportScreen::GameReportScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  LayOutPlaceholderScreen(this, tr("Game Report"), kBelowGameTabRow);
  BuildGameTabRow(this, GameTab::kBoxScore, GetTeamByIndex(teamIndex), HumanTeamPlays(), GameTabSignals(this));
}

GameReportScreen::~GameReportScreen() { SaveToHistory(); }

void GameReportScreen::SaveToHistory() {}

void GameReportScreen::updateScreen() {}
