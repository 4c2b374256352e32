/*
 * Both constructors only forward to the shared player index; the saved entry, or null, is the sole
 * difference.
 */
#include "ui/screens/history/teamhistoryplayerindexscreen.h"

TeamHistoryPlayerindexScreen::TeamHistoryPlayerindexScreen(QWidget* parent)
    : HistoryPlayerIndexScreen(parent, kScreenId, false, nullptr) {}

TeamHistoryPlayerindexScreen::TeamHistoryPlayerindexScreen(const CHistoryEntry& entry, QWidget* parent)
    : HistoryPlayerIndexScreen(parent, kScreenId, false, &entry) {}
