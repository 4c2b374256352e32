#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's draft, pick by pick. A titled page until its content is built.
class DraftScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 28;

  explicit DraftScreen(QWidget* parent);
  DraftScreen(const CHistoryEntry& entry, QWidget* parent);
  ~DraftScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openScheduleScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openProtectPlayersScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void enableFinishDraft(bool on);
  void enableCpuFinishDraft(bool on);
  void enablePickUntilHuman(bool on);
  void enableForfeitPick(bool on);
  void enableNextPick(bool on);
  void enableUseDraftList(bool on);
  void enableClearDraftList(bool on);
  void enableProtectPlayer(bool on);
  void enableFinishRoundWithDraftList(bool on);

 public slots:
  void updateScreen() override;
  void FinalizePick();
  void FinishDraftSlot();
  void KiFinishDraftSlot();
  void finishRoundWithDraftListSlot();
  void ContinueUntilHumanSlot();
  void ForfeitPickSlot();
  void ContinueSlot();
  void UseDraftListSlot();
  void ClearDraftListSlot();
};
