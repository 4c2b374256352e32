/*
 * Keeps the page and the retired flag of the full-window profile across visits: a history entry
 * supplies both when a visit is rebuilt, and the destructor pushes both back to the history.
 */
#include "ui/screens/player/playerinfoscreen.h"

#include "world/records/base/navhistory.h"

PlayerInfoScreen::PlayerInfoScreen(QWidget* parent, bool retired, int page)
    : ScreenBase(parent, kScreenId), page(page), retired(retired) {
  LayOutPlaceholderScreen(this, tr("Player Profile"));
}

PlayerInfoScreen::PlayerInfoScreen(const CHistoryEntry& entry, QWidget* parent) : PlayerInfoScreen(parent, false, 0) {
  // The positions must match the order in which SaveToHistory lists the values.
  page = HistoryParam(entry, 0, 0);
  retired = HistoryParam(entry, 1, 0) != 0;
}

PlayerInfoScreen::~PlayerInfoScreen() {
  emit updateSubBackAndForth(false);  // the top bar's player-browse arrows go with the profile
  SaveToHistory();
}

void PlayerInfoScreen::SaveToHistory() { PushScreenHistory(screenId, {page, retired}); }

void PlayerInfoScreen::updateScreen() {}
