#pragma once
#include <QUrl>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The human manager's inbox. A titled page until its content is built.
class ManagerNewsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 12;

  ManagerNewsScreen(QWidget* parent, int message);
  ManagerNewsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ManagerNewsScreen() override;

  void SaveToHistory() override;

  qint32 message = -1;  // the id of the message shown; -1 none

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
  void updateActionMenu(USHORT screenId, qint32 value);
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
};
