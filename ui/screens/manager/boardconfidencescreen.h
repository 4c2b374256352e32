#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The owner's confidence in the human manager. A titled page until its content is built.
class BoardConfidenceScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kBoardConfidence;

  explicit BoardConfidenceScreen(QWidget* parent);
  BoardConfidenceScreen(const CHistoryEntry& entry, QWidget* parent);
  ~BoardConfidenceScreen() override;

  void SaveToHistory() override;

 public slots:
  void updateScreen() override;
};
