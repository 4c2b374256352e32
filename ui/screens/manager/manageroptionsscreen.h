#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The human manager's options; its history constructor ignores the entry. A titled page until its
// content is built.
class ManagerOptionsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 31;

  explicit ManagerOptionsScreen(QWidget* parent);
  ManagerOptionsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ManagerOptionsScreen() override;

  void SaveToHistory() override;

 signals:
  void openHomeScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int message);
  void openJobOffersScreen(bool fromHistory);
  void updateActionMenu(USHORT screenId, qint32 value);

 public slots:
  void updateScreen() override;
  // Hands the team's control to the human manager or the computer.
  void setTeamControl(bool human);
};
