#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The players the team's scouts report on. A titled page until its content is built.
class ActiveScoutingScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kActiveScouting;

  explicit ActiveScoutingScreen(QWidget* parent);
  ActiveScoutingScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ActiveScoutingScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
