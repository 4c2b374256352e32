#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// One season of the selected team's history. A titled page until its content is built.
class TeamHistorySeasonScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistorySeason;

  TeamHistorySeasonScreen(QWidget* parent, int season);
  TeamHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistorySeasonScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;  // the season shown; the screen manager reads it after a restore from history

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void updateYear(int season);

 public slots:
  void updateScreen() override;
};
