#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CTeam;
class ComboBox;
class Header;
class PlayerTable;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// The cut-down to the league's limits: a title with the players (and foreigners among them) the
// manager's club must still let go, its franchise players in a player table whose content the
// user chooses, a menu that releases the chosen player, and a line of the contracts against the
// maximum and the payroll beside the salary cap and floor.
class RemovePlayersScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kRemovePlayers;

  explicit RemovePlayersScreen(QWidget* parent);
  RemovePlayersScreen(const CHistoryEntry& entry, QWidget* parent);
  ~RemovePlayersScreen() override;

  void SaveToHistory() override;

  int leagueIndex = 0;  // taken again from g_CurrentLeague at every refresh
  int teamIndex = -1;   // the club shown, chosen once: the manager's, else the league's first active
  quint16 contentCode = 0;
  quint16 statisticsSplit = 1;  // 1 regular season, 5 playoffs
  quint16 idColumn = 19;        // the table column holding the row's player index

  QLabel* titleLabel = nullptr;
  QLabel* numberLabel = nullptr;
  QPushButton* assistantButton = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* splitBox = nullptr;
  QMenu* contextMenu = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void TableSplitSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  void openContextMenu();
  void ReleasePlayerSlot();
  void AskAssistant();

 private:
  void setupUi();
  // The manager runs the club shown, or is a commissioner; checked where a release acts.
  bool MayRelease() const;
  void FillTable(const CTeam* team);
  QString NumberText(const CTeam& team) const;
  void FillSelectors();
};
