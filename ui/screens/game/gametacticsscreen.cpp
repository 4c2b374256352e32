#include "ui/screens/game/gametacticsscreen.h"

#include "ui/widgets/menus/gametabrow.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

GameTacticsScreen::GameTacticsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  LayOutPlaceholderScreen(this, tr("Game Tactics"), kBelowGameTabRow);
  BuildGameTabRow(this, GameTab::kTactics, manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr, true,
                  GameTabSignals(this));
}

GameTacticsScreen::~GameTacticsScreen() { SaveToHistory(); }

void GameTacticsScreen::SaveToHistory() {}

void GameTacticsScreen::updateScreen() {}
