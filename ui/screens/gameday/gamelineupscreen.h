#pragma once
#include <QList>

#include "ui/shell/screenbase.h"
#include "ui/widgets/lineup/lineupgrid.h"

class CGame;
class CLeague;
class CLeagueRules;
class CPlayer;
class CSim;
class CTeam;
class ComboBox;
class Header;
class LineupDressedTable;
class QTreeWidgetItem;

// The lineup editor during a live game: the manager's dressed players beside a grid of the 75
// slots of the lines the match engine uses for his side right now. A drop puts a dressed player
// of the shown side into a slot at once, a right click empties a slot and a left click
// highlights a slot's player in every unit. The editor works on the engine's lists and keeps no
// copy; GAME, TACTICS and STATS are refused while the game runs with an open spot.
class GameLineupScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameLineup;
  static constexpr int kNoHighlight = -2;

  explicit GameLineupScreen(QWidget* parent);
  ~GameLineupScreen() override;

  void SaveToHistory() override;

  const LineupGrid& Grid() const { return grid; }
  LineupDressedTable* Table() const { return playerTable; }
  ComboBox* ContentBox() const { return contentBox; }
  bool IsEditable() const { return editable; }
  bool IsHomeTeam() const { return isHomeTeam; }
  int HighlightedPlayer() const { return highlightedPlayer; }
  quint16 ContentKind() const { return contentKind; }

 signals:
  void openGameScreen();
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openGameReportPlayerstatsScreen();

 public slots:
  void updateScreen() override;
  // The GAME, TACTICS and STATS tabs leave the editor through these.
  void openGameScreenSlot();
  void openGameTacticSlot();
  void openGameStatsSlot();

  void ShowLineupTable();
  void TableContentSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void ShowPlayer();
  void SetLineupLabel();

  void UpdateOffenseLineLabel(USHORT slot);
  void UpdateDefenseLineLabel(USHORT slot);
  void UpdatePowerplayOneLabel(USHORT slot);
  void UpdatePowerplayTwoLabel(USHORT slot);
  void UpdatePenaltyKillingOneLabel(USHORT slot);
  void UpdatePenaltyKillingTwoLabel(USHORT slot);
  void UpdateEvenStrengthLabel(USHORT slot);
  void UpdateExtraAttackerLabel(USHORT slot);
  void UpdateGoalieLabel(USHORT slot);
  void ClearOffenseLineLabel(USHORT slot);
  void ClearDefenseLineLabel(USHORT slot);
  void ClearPowerplayOneLabel(USHORT slot);
  void ClearPowerplayTwoLabel(USHORT slot);
  void ClearPenaltyKillingOneLabel(USHORT slot);
  void ClearPenaltyKillingTwoLabel(USHORT slot);
  void ClearEvenStrengthLabel(USHORT slot);
  void ClearExtraAttackerLabel(USHORT slot);
  void ClearGoalieLabel(USHORT slot);
  void HighlightPlayerOffenseLineLabel(USHORT slot);
  void HighlightPlayerDefenseLineLabel(USHORT slot);
  void HighlightPlayerPPOneLabel(USHORT slot);
  void HighlightPlayerPPTwoLabel(USHORT slot);
  void HighlightPlayerPKOneLabel(USHORT slot);
  void HighlightPlayerPKTwoLabel(USHORT slot);
  void HighlightPlayerEvenStrengthLabel(USHORT slot);
  void HighlightPlayerExtraAttackerLabel(USHORT slot);
  void HighlightPlayerGoalieLabel(USHORT slot);

 private:
  void setupUi();
  // The dressed table and its content chooser in the dressed panel.
  void BuildDressedTable();
  // Leaves through `leave` unless the game runs and the shown side's lineup has an open spot.
  template <class Signal>
  void LeaveUnlessOpen(Signal leave);
  int Side() const;
  // The engine list of a skater unit for the shown side, with its size; null for the goalies
  // and the shootout.
  CPlayer** EngineList(LineUnit unit, int* size) const;
  // The dressed player of the shown side with this index; null for anyone else.
  CPlayer* ShownSidePlayer(int playerIndex) const;
  void UpdateUnit(LineUnit unit, USHORT slot);
  void ClearUnit(LineUnit unit, USHORT slot);
  void HighlightUnit(LineUnit unit, USHORT slot);

  LineupGrid grid;
  LineupDressedTable* playerTable = nullptr;
  Header* header = nullptr;
  ComboBox* contentBox = nullptr;
  int activeFilter = 0;
  quint16 contentKind = kLineupInfo;
  quint16 idColumn = 17;
  int teamIndex = -1;  // the active human manager's club
  CTeam* team = nullptr;
  CLeague* league = nullptr;
  const CLeagueRules* rules = nullptr;
  CGame* game = nullptr;
  bool isHomeTeam = false;
  bool editable = false;
  int highlightedPlayer = kNoHighlight;
  quint16 splitIndex = 1;
};
