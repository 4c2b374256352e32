#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The drafted players whose rights the selected team holds unsigned. A titled page until its content is built.
class UnsignedDrafteesScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kUnsignedDraftees;

  explicit UnsignedDrafteesScreen(QWidget* parent);
  UnsignedDrafteesScreen(const CHistoryEntry& entry, QWidget* parent);
  ~UnsignedDrafteesScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openFilterDialog();
  void openRosterLimitDialog(int code, int team);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
