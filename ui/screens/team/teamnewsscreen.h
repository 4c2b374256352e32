#pragma once
#include "ui/shell/screenbase.h"
#include "ui/widgets/panels/newsrows.h"

class CHistoryEntry;
class QLabel;
class QPaintEvent;
class QResizeEvent;
class QTreeWidgetItem;

// The news that names the selected team, newest first under a filter, and the message chosen.
// Showing a message reads the manager's entry for it and READ ALL reads the listed ones, both
// keeping his unread count; the deletes take the listed messages out of the news.
class TeamNewsScreen : public ScreenBase, public NewsPage {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamNews;

  explicit TeamNewsScreen(QWidget* parent);
  TeamNewsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamNewsScreen() override;

  void SaveToHistory() override;

  qint32 teamIndex = -1;
  QLabel* playerPicture = nullptr;
  // The player card's rows: heading and value, then the second heading and value.
  QLabel* cardLabels[7][4] = {};

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openLineupScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateUpperAreaNewsIcon();

 public slots:
  void updateScreen() override;
  void changeNewsItem(QTreeWidgetItem* item, int column);
  void newsFilterSlot(int index);
  void readAllMessages();
  void deleteMessage();
  void deleteAllMessages();
  void respondToMessage();
  // The player card of that player index; a negative one hides it.
  void showInfoLabel(int player);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void PlaceCard();
  void Delete(const QList<CMessage*>& doomed);
};
