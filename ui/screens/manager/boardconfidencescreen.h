#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CPersonal;
class QLabel;
class QResizeEvent;

// Where the human manager stands with his team's owner: his contract, the owner's card with his
// patience, and the season objective with the owner's confidence as a job-security bar. Reads only.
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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void PlacePanels();
  // A caption and its value label at row `y` of `panel`; returns the value label.
  QLabel* AddRow(QWidget* panel, int y, bool alternate, const char* caption, const char* valueName);
  void SetValue(const char* name, const QString& text);
  void FillOwner(const CPersonal* owner);

  QLabel* panels[3] = {};
  int selectedStaff = -1;  // the staff selection on opening, kept for the history
};
