#pragma once
#include <QList>
#include <QUrl>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CHistoryEntry;
class CMessage;
class CPersonal;
class ComboBox;
class HeaderLabel;
class PlayerContextMenu;
class QLabel;
class QResizeEvent;
class QTreeWidgetItem;
class Table;
class TextLabel;

// The human manager's inbox: his mail newest first under a filter, and the message chosen. Showing a
// message marks it read; reading and deleting go through the inbox operations of the news store.
class ManagerNewsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kManagerNews;

  ManagerNewsScreen(QWidget* parent, int message);
  ManagerNewsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ManagerNewsScreen() override;

  void SaveToHistory() override;

  static constexpr int kAllMessages = 2010;  // the filter code of every undeleted entry

  qint32 selectedTeam = -1;      // carried through the history only
  qint32 managerIndex = -1;      // carried through the history only
  CPersonal* manager = nullptr;  // fetched again by every refresh
  QList<CMessage*> messages;     // listed by the last refresh, newest first
  qint32 message = -1;           // the id of the message shown; -1 none
  qint32 filter = kAllMessages;
  int currentRow = 0;
  QTreeWidgetItem* currentItem = nullptr;
  int rowCount = 0;  // rows of the last refresh

  BackgroundLabel* leftPanel = nullptr;
  BackgroundLabel* rightPanel = nullptr;
  Table* table = nullptr;
  ComboBox* filterBox = nullptr;
  QLabel* footerLabel = nullptr;
  HeaderLabel* idCaption = nullptr;
  HeaderLabel* idValue = nullptr;
  QLabel* captions[4] = {};
  QLabel* statusLabel = nullptr;
  QLabel* typeLabel = nullptr;
  QLabel* subjectLabel = nullptr;
  QLabel* dateLabel = nullptr;
  QString shownSubject;  // the whole subject of the shown message
  TextLabel* textPanel = nullptr;
  PlayerContextMenu* contextMenu = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openManagerOptionsScreen(bool fromHistory);
  void openTradeOfferScreen(bool fromHistory);
  void openApplyForJobScreen(bool fromHistory);
  void openAddScoutJobDialog(int staff);
  void openJobOffersScreen(bool fromHistory);
  void openHomeScreen(bool fromHistory);
  void openLabelLink(QUrl link);
  void openRosterLimitDialog(int code, int team);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void enableReadAllMessages(bool on);
  void enableDeleteAllMessages(bool on);
  void enableDeleteMessages(bool on);
  void updateUpperAreaNewsIcon();

 public slots:
  void updateScreen() override;
  void deleteMessage();
  void nextMessage();
  void prevMessage();
  void readAllMessages();
  void deleteAllMessages();
  void reloadNewsScreen();
  void changeNewsItem(QTreeWidgetItem* item, int column);
  void newsFilterSlot(int index);
  void openContextMenuSlot();
  void OpenPlayerPopupSlot(int player, bool retired);
  void subscriptionsFilterSlot(int index);
  void startTwitter();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void PlacePanels();
  void SetListColumns();
  void FillTable();
  void ShowMessage(CMessage& shown);
  void ClearMessage();
  void ShowSubject();
  // Moves to the row `step` away from the current one; nothing past either end.
  void StepMessage(int step);
};
