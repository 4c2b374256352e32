#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's settings. A titled page until its content is built.
class LeagueSettingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueSettings;

  explicit LeagueSettingsScreen(QWidget* parent);
  LeagueSettingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueSettingsScreen() override;

  void SaveToHistory() override;

 signals:
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
