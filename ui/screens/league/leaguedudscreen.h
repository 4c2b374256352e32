#pragma once
#include <QList>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class CMessage;
class CPersonal;
class ComboBox;
class Header;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QTreeWidgetItem;
class Table;

// The league's news-network reports: their subjects on the left, newest first, and the report
// chosen on the right with its headline, the league's logo and the body, whose links are live.
// Showing a report reads the active manager's entry for it, so his unread count follows. The
// league combo at the top right switches g_CurrentLeague.
class LeagueDudScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueDud;
  static constexpr int kAllMessages = 2010;  // the filter code of every category

  explicit LeagueDudScreen(QWidget* parent);
  LeagueDudScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueDudScreen() override;

  void SaveToHistory() override;

  int leagueIndex = 0;  // follows g_CurrentLeague at every update
  CLeague* league = nullptr;
  CPersonal* manager = nullptr;  // the active manager, fetched again by every update
  int selectedReport = -1;       // the message id of the report shown; -1 none
  int newsFilter = kAllMessages;
  QList<CMessage*> news;  // the league's news of the last update, newest first

  QPushButton* tab = nullptr;
  ComboBox* leagueCombo = nullptr;
  Table* table = nullptr;
  QLabel* shownId = nullptr;  // hidden: the id shown, -1 none
  QScrollArea* textArea = nullptr;
  QWidget* textContainer = nullptr;
  QLabel* headline = nullptr;
  QLabel* logo = nullptr;
  QLabel* body = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openStandingsScreen(bool fromHistory = false);
  void openScheduleScreen(bool fromHistory = false);
  void openLeagueNewsScreen(bool fromHistory = false);
  void openLeagueHomeScreen(bool fromHistory = false);
  void openLeagueInfoScreen(bool fromHistory = false);
  void openLeagueEventsScreen(bool fromHistory = false);
  void openLeagueRosterScreen(bool fromHistory = false, int mode = 0);
  void openPlayerInfoScreen(bool fromHistory, bool retired = false, int page = 0);
  // Showing or reading lowered the manager's unread count.
  void updateUpperAreaNewsIcon();

 public slots:
  void changeNewsItem(QTreeWidgetItem* item, int column);
  void updateScreen() override;
  void reloadNewsScreen();
  void closeScreen();
  void readAllMessages();
  void deleteAllMessages();
  void deleteMessage();
  void newsFilterSlot(int filter);
  void ChangeLeagueSlot(int item);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* topBar = nullptr;
  QLabel* subBars[2] = {};
  QLabel* bottomBar = nullptr;
  QLabel* teaser = nullptr;
  QLabel* listBackdrop = nullptr;
  QLabel* textBackdrop = nullptr;
  QLabel* containerBackdrop = nullptr;

  void setupUi();
  void PlaceWidgets();
  void FillLeagueCombo();
  void FitText();
};
