#include "ui/screens/player/gamereportplayerstatsscreen.h"

#include <QPushButton>

#include "ui/widgets/menus/gametabrow.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"

GameReportPlayerstatsScreen::GameReportPlayerstatsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Player Statistics"), kBelowGameTabRow);
  // The way back to the game, in the shown player's club colours.
  const CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
  const CTeam* colours = player ? GetTeamByIndex(player->GetTeamIndex()) : nullptr;
  auto* back = new QPushButton(tr("RETURN TO GAME"), this);
  back->setObjectName(QStringLiteral("tab_first"));
  back->setGeometry(10, 5, 150, 28);
  back->setStyleSheet(MakeGameTabStyles(colours).normal);
  connect(back, &QPushButton::clicked, this, [this] { emit openGameScreen(); });
}

GameReportPlayerstatsScreen::~GameReportPlayerstatsScreen() { SaveToHistory(); }

void GameReportPlayerstatsScreen::SaveToHistory() {}

void GameReportPlayerstatsScreen::updateScreen() {}
