#pragma once
#include <memory>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CTeam;
class QLabel;
class TacticSettingsEditor;
class TacticsPanels;
class ZoneBoard;

// The selected team's tactics: the settings of each line unit and the team (TacticSettingsEditor),
// the zone assignments on the rink (ZoneBoard) and the players of the unit. Edits go straight into
// the team record, for the manager's own team, his farm teams and, in commissioner mode of a
// several-manager world, any team; other teams show "No Info Available".
class TacticsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTactics;

  explicit TacticsScreen(QWidget* parent);
  TacticsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TacticsScreen() override;

  void SaveToHistory() override;

  // Whether the current manager may edit `team`.
  static bool MayEditTeam(const CTeam* team);

  TacticSettingsEditor* Editor() const { return editor; }
  ZoneBoard* Board() const { return board; }
  int TeamIndex() const { return teamIndex; }
  // The link (0..4: left, centre, right, left defence, right defence) and ratings labels of the
  // selected-line panel.
  QLabel* LineLink(int column) const;
  QLabel* LineRatings(int column) const;

 signals:
  void OpenPlayerPopup(int player, bool retired);
  void OpenPlayerPopup(int player, bool retired, bool offset);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openLineupScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void enableTacticTemplateMenu();
  void disableTacticTemplateMenu();

 public slots:
  void updateScreen() override;
  void SelectTemplateSlot(int index);
  void OpenPlayerPopupSlot(int player, bool retired);
  void OpenPlayerPopupSlot(int player);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  CTeam* ShownTeam() const;
  bool MayEditShownTeam() const;

  int teamIndex = -1;
  int initialUnit = 0;
  std::unique_ptr<TacticsPanels> panels;
  ZoneBoard* board = nullptr;
  TacticSettingsEditor* editor = nullptr;
};
