#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The posts offered to the human manager; its history constructor ignores the entry. A titled page
// until its content is built.
class JobOffersScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kJobOffers;

  explicit JobOffersScreen(QWidget* parent);
  JobOffersScreen(const CHistoryEntry& entry, QWidget* parent);
  ~JobOffersScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openManagerOptionsScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int message);
  void openTeamHomeScreen(bool fromHistory);
  void openApplyForJobScreen(bool fromHistory);
  void openHomeScreen(bool fromHistory);
  void openApplyForJobDialog();
  void ReloadTeamLeaueMenu();

 public slots:
  void updateScreen() override;
};
