#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// Every player who has played for the selected team. A titled page until its content is built.
class TeamHistoryPlayerindexScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryPlayerindex;

  explicit TeamHistoryPlayerindexScreen(QWidget* parent);
  TeamHistoryPlayerindexScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryPlayerindexScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
};
