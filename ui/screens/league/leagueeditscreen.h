#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The league editor, page by page. A titled page until its content is built.
class LeagueEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueEdit;

  explicit LeagueEditScreen(QWidget* parent);
  LeagueEditScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueEditScreen() override;

  void SaveToHistory() override;

  quint16 page = 0;  // the editor page shown; the screen manager reads and writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openNextSeasonScreen(bool fromHistory);
  void openExpandLeagueDialog(int league);
  void openCreatePlayerDialog();
  void openQuestionDialog(int id);

 public slots:
  void updateScreen() override;
  // Reloads the editor after a change made elsewhere (a league expansion).
  void updateLeagueEditScreen();
};
