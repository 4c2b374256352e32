#pragma once
#include <QList>

#include "ui/shell/screenbase.h"
#include "ui/widgets/panels/newsrows.h"

class CHistoryEntry;
class CLeague;
class QPushButton;
class QResizeEvent;
class QTreeWidgetItem;

// The news of the current league, newest first under a filter, and the message chosen. Showing a
// message reads the manager's entry for it; the deletes ask first and go through the league news
// operations of the news store.
class LeagueNewsScreen : public ScreenBase, public NewsPage {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueNews;
  static constexpr int kDeleteQuestion = 13;  // the question asked before a delete

  explicit LeagueNewsScreen(QWidget* parent);
  LeagueNewsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueNewsScreen() override;

  void SaveToHistory() override;

  qint32 leagueIndex = 0;
  CLeague* league = nullptr;
  // The delete waiting for the answer to the question: none, the shown message or the list.
  enum class PendingDelete { kNone, kMessage, kAll } pending = PendingDelete::kNone;

  QList<QPushButton*> tabs;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openLeagueHomeScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void updateUpperAreaNewsIcon();

 public slots:
  void updateScreen() override;
  void reloadNewsScreen();
  void changeNewsItem(QTreeWidgetItem* item, int column);
  void newsFilterSlot(int index);
  void readAllMessages();
  void deleteMessage();
  void deleteAllMessages();
  // The question was answered Yes: the waiting delete is carried out.
  void confirmDelete();
  void respondToMessage();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void Ask(PendingDelete what);
};
