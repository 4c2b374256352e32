#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class QLabel;
class QPushButton;

// The season information page: an "INFO" tab, an "EDIT LEAGUE" tab for a commissioner that opens
// the league editor, and the "SEASON INFO" box, which holds nothing yet. It always opens fresh
// and leaves no history entry, so Back and Next never lead to it.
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
  void openLeagueEditScreen(bool fromHistory = false);

 public slots:
  void updateScreen() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();

  QLabel* topBar = nullptr;
  QPushButton* infoTab = nullptr;
  QPushButton* editTab = nullptr;
  QLabel* subBar = nullptr;
  QLabel* bottomBar = nullptr;
  QLabel* box = nullptr;
  QLabel* title = nullptr;
  QLabel* dash = nullptr;
  QLabel* value = nullptr;
};
