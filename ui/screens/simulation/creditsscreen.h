#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class Table;

// The people and parts behind the program in three tables; BACK returns to the start screen. It
// reads nothing of the world and never enters the history.
class CreditsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kCredits;

  explicit CreditsScreen(QWidget* parent);
  ~CreditsScreen() override;

  void SaveToHistory() override;

  Table* upperLeftTable = nullptr;  // two columns
  Table* lowerLeftTable = nullptr;  // one column
  Table* rightTable = nullptr;      // two columns
  BackgroundLabel* panel = nullptr;

 signals:
  void openStartScreen(bool atStartup = false);

 public slots:
  void updateScreen() override;

 private:
  void setupUi();
};
