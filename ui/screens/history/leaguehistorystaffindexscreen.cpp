/*
 * Both constructors only forward to the shared staff index with league scope; the null entry
 * stands for no saved view.
 */
#include "ui/screens/history/leaguehistorystaffindexscreen.h"

LeagueHistoryStaffindexScreen::LeagueHistoryStaffindexScreen(QWidget* parent)
    : HistoryStaffIndexScreen(parent, kScreenId, Scope::kLeague, nullptr) {}

LeagueHistoryStaffindexScreen::LeagueHistoryStaffindexScreen(const CHistoryEntry& entry, QWidget* parent)
    : HistoryStaffIndexScreen(parent, kScreenId, Scope::kLeague, &entry) {}
