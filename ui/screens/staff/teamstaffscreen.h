#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The staff of a team: owner, managers, coaches and scouts. A titled page until its content is
// built.
class TeamStaffScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamStaff;

  explicit TeamStaffScreen(QWidget* parent);
  TeamStaffScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamStaffScreen() override;

  void SaveToHistory() override;

  qint32 teamIndex = -1;  // the team shown; the screen manager writes it when another team is selected

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openTeamTransactionsScreen(bool fromHistory);
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
  void openStaffInfoScreen(bool fromHistory);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
