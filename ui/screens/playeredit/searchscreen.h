#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The search for players and staff members, by search mode. A titled page until its content is
// built.
class SearchScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSearch;

  explicit SearchScreen(QWidget* parent);
  SearchScreen(const CHistoryEntry& entry, QWidget* parent);
  ~SearchScreen() override;

  void SaveToHistory() override;

  quint16 searchMode = 0;  // the search mode; the screen manager writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openStaffInfoScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
