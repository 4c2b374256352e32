#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The picks made in the current league's drafts. A titled page until its content is built.
class DraftLogScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kDraftLog;

  explicit DraftLogScreen(QWidget* parent);
  DraftLogScreen(const CHistoryEntry& entry, QWidget* parent);
  ~DraftLogScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
