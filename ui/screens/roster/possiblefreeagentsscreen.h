#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class ComboBox;
class Header;
class PlayerContextMenu;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

// The players of the selected team's organisation whose contracts run out this season without a
// signed next contract, in a player table whose content and statistics split the user chooses.
class PossibleFreeAgentsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPossibleFreeAgents;

  explicit PossibleFreeAgentsScreen(QWidget* parent);
  PossibleFreeAgentsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PossibleFreeAgentsScreen() override;

  void SaveToHistory() override;

  // The content code of a content-combo index; -1 for a separator or an index without one.
  static int ContentOfIndex(int index, bool blind);
  // The combo index of a content code; -1 when the combo does not offer it.
  static int IndexOfContent(int code, bool blind);

  qint32 teamIndex = -1;  // the team shown; taken again from g_SelectedTeam at every refresh
  quint16 contentCode = 0;
  quint16 statisticsSplit = 1;  // 1 regular season, 5 playoffs
  quint16 idColumn = 19;        // the table column holding the row's player index
  int rememberedRow = 0;

  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  PlayerContextMenu* contextMenu = nullptr;
  QLabel* numberLabel = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* splitBox = nullptr;
  QPushButton* filterButton = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void openStaffScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openRosterLimitDialog(int code, int team);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void TableSplitSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
  void FillSelectors();
};
