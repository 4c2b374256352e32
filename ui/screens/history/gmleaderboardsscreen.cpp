/*
 * Both constructors just choose the GM rankings scope of the base screen; a null entry means no
 * saved view.
 */
#include "ui/screens/history/gmleaderboardsscreen.h"

GmLeaderboardsScreen::GmLeaderboardsScreen(QWidget* parent)
    : HistoryStaffIndexScreen(parent, kScreenId, Scope::kGmRankings, nullptr) {}

GmLeaderboardsScreen::GmLeaderboardsScreen(const CHistoryEntry& entry, QWidget* parent)
    : HistoryStaffIndexScreen(parent, kScreenId, Scope::kGmRankings, &entry) {}
