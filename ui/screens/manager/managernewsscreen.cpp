#include "ui/screens/manager/managernewsscreen.h"

#include "world/records/base/navhistory.h"

ManagerNewsScreen::ManagerNewsScreen(QWidget* parent, int message) : ScreenBase(parent, kScreenId), message(message) {
  LayOutPlaceholderScreen(this, tr("Inbox"));
}

ManagerNewsScreen::ManagerNewsScreen(const CHistoryEntry& entry, QWidget* parent) : ManagerNewsScreen(parent, -1) {
  message = HistoryParam(entry, 0, -1);
}

ManagerNewsScreen::~ManagerNewsScreen() { SaveToHistory(); }

void ManagerNewsScreen::SaveToHistory() { PushScreenHistory(screenId, {message}); }

void ManagerNewsScreen::updateScreen() {}

void ManagerNewsScreen::deleteMessage() {}

void ManagerNewsScreen::nextMessage() {}

void ManagerNewsScreen::prevMessage() {}

void ManagerNewsScreen::readAllMessages() {}

void ManagerNewsScreen::deleteAllMessages() {}
