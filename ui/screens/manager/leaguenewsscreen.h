#pragma once
#include <QList>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class CMessage;
class CPersonal;
class ComboBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QTreeWidgetItem;
class Table;

// The news of the current league, newest first under a filter, and the message chosen. Showing a
// message reads the manager's entry for it; the deletes ask first and go through the league news
// operations of the news store.
class LeagueNewsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueNews;
  static constexpr int kAllMessages = 2010;   // the filter code of every message
  static constexpr int kDeleteQuestion = 13;  // the question asked before a delete

  explicit LeagueNewsScreen(QWidget* parent);
  LeagueNewsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueNewsScreen() override;

  void SaveToHistory() override;

  qint32 leagueIndex = 0;
  CLeague* league = nullptr;
  CPersonal* manager = nullptr;  // fetched again by every refresh
  QList<CMessage*> messages;     // listed by the last refresh, newest first
  qint32 message = -1;           // the id of the message shown; -1 none
  qint32 filter = kAllMessages;
  qint32 currentRow = 0;
  int rowCount = 0;  // rows of the last refresh
  // The delete waiting for the answer to the question: none, the shown message or the list.
  enum class PendingDelete { kNone, kMessage, kAll } pending = PendingDelete::kNone;

  QList<QPushButton*> tabs;
  QPushButton* deleteButton = nullptr;
  QPushButton* deleteAllButton = nullptr;
  QPushButton* readAllButton = nullptr;
  QPushButton* respondButton = nullptr;
  ComboBox* filterBox = nullptr;
  Table* table = nullptr;
  QLabel* footerLabel = nullptr;
  QLabel* idValue = nullptr;
  QLabel* statusLabel = nullptr;
  QLabel* typeLabel = nullptr;
  QLabel* subjectLabel = nullptr;
  QLabel* dateLabel = nullptr;
  QScrollArea* textArea = nullptr;
  QLabel* textLabel = nullptr;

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
  void PlaceWidgets();
  void FillTable();
  void ShowMessage(CMessage& shown);
  void Ask(PendingDelete what);

  QLabel* tabBackground = nullptr;
  QLabel* subBar[2] = {};
  QLabel* bottomBar = nullptr;
  QLabel* listPanel = nullptr;
  QLabel* footerBackground = nullptr;
  QLabel* messagePanel = nullptr;
  QLabel* titleBar = nullptr;
  QLabel* idCaption = nullptr;
  QLabel* headerBackgrounds[2] = {};
  QLabel* captions[4] = {};
};
