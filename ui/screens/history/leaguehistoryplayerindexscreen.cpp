/*
 * Both constructors leave the work to HistoryPlayerIndexScreen, passing null for a fresh opening
 * or the saved entry.
 */
#include "ui/screens/history/leaguehistoryplayerindexscreen.h"

LeagueHistoryPlayerindexScreen::LeagueHistoryPlayerindexScreen(QWidget* parent)
    : HistoryPlayerIndexScreen(parent, kScreenId, true, nullptr) {}

LeagueHistoryPlayerindexScreen::LeagueHistoryPlayerindexScreen(const CHistoryEntry& entry, QWidget* parent)
    : HistoryPlayerIndexScreen(parent, kScreenId, true, &entry) {}
