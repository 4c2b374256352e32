#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class QLabel;
class QPushButton;
class QResizeEvent;

// The commissioner's page of the current league's match-engine figures: the twenty ability
// reference levels, read-only, and goals per game, assists per goal and penalties per game in
// spin boxes that SAVE writes to the league and its rules. Only a commissioner opens it, saves
// on it or finds it in the history.
class LeagueSettingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueSettings;

  explicit LeagueSettingsScreen(QWidget* parent);
  LeagueSettingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueSettingsScreen() override;

  // The human manager with the turn plays in commissioner mode.
  static bool CommissionerMode();

  // Nothing is kept for a manager without commissioner mode.
  void SaveToHistory() override;

  quint16 leagueIndex = 0;
  QLabel* abilitiesPanel = nullptr;
  QLabel* enginePanel = nullptr;
  QPushButton* saveButton = nullptr;

 signals:
  void openLeagueHomeScreen(bool fromHistory = false);
  void openLeagueInfoScreen(bool fromHistory = false);
  void openMessageDialog(QString header, QString text, QString okText, QString cancelText, QString helpText);

 public slots:
  void updateScreen() override;
  // Stores the three spin boxes in the league and its rules; a commissioner's only.
  void saveSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void PlacePanels();
};
