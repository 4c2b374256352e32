/*
 * Binds the shared staff index to the team scope; a null entry means that no saved view is
 * restored.
 */
#include "ui/screens/history/teamhistorystaffindexscreen.h"

TeamHistoryStaffindexScreen::TeamHistoryStaffindexScreen(QWidget* parent)
    : HistoryStaffIndexScreen(parent, kScreenId, Scope::kTeam, nullptr) {}

TeamHistoryStaffindexScreen::TeamHistoryStaffindexScreen(const CHistoryEntry& entry, QWidget* parent)
    : HistoryStaffIndexScreen(parent, kScreenId, Scope::kTeam, &entry) {}
