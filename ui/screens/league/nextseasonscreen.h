#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The preparations for the next season. A titled page until its content is built.
// It always opens fresh and leaves no history entry, so Back and Next never lead to it.
class NextSeasonScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kNextSeason;

  explicit NextSeasonScreen(QWidget* parent);
  // The entry is ignored.
  NextSeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~NextSeasonScreen() override;

  void SaveToHistory() override;

 signals:
  void openLeagueEditScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
