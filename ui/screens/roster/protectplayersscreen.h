#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CDraft;
class CHistoryEntry;
class CTeam;
class ComboBox;
class Header;
class PlayerTable;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// The selected team's protection list for the coming expansion draft of the current league: the
// protected players over a line that counts them against the draft's limits, the exposed ones
// below; the manager of the team protects and unprotects through a small menu, and during the
// draft makes good each lost player with one more protection.
class ProtectPlayersScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kProtectPlayers;

  // Content codes: each is also the player table kind that shows it.
  enum Content : quint16 {
    kInfo = 0,
    kHealth = 3,
    kStatsSummary = 11,
    kContract = 18,
  };

  explicit ProtectPlayersScreen(QWidget* parent);
  ProtectPlayersScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ProtectPlayersScreen() override;

  void SaveToHistory() override;

  // The content code of a content-combo index; -1 for a separator or an index without one.
  static int ContentOfIndex(int index, bool blind);
  // The combo index of a content code; -1 when the combo does not offer it.
  static int IndexOfContent(int code, bool blind);

  quint16 leagueIndex = 0;  // taken again from g_CurrentLeague at every refresh
  qint32 teamIndex = -1;    // taken again from g_SelectedTeam at every refresh
  quint16 contentCode = kInfo;
  quint16 statisticsSplit = 1;    // 1 regular season, 5 playoffs
  quint16 idColumn = 19;          // the table column holding the row's player index
  bool draftRunning = false;      // set once the draft has made its first pick; kept while the screen lives
  bool keepSort = false;          // the next refresh keeps the lower table's sort
  qint32 pendingProtection = -1;  // the player the protection question names; -1 none

  BackgroundLabel* upperPanel = nullptr;
  BackgroundLabel* lowerPanel = nullptr;
  Header* upperHeader = nullptr;
  Header* lowerHeader = nullptr;
  PlayerTable* protectedTable = nullptr;
  PlayerTable* exposedTable = nullptr;
  QLabel* numberLabel = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* splitBox = nullptr;
  QPushButton* filterButton = nullptr;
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
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void updateActionButton(ScreenId screenId);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void TableSplitSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);       // the exposed players
  void OpenPlayerSlotTwo(QTreeWidgetItem* item, int button);    // the protected players
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);  // the protected players
  void OpenPlayerPopupTwo(QTreeWidgetItem* item, int column);   // the exposed players
  void openContextMenu();
  void ProtectPlayerSlot();
  void UnprotectPlayerSlot();
  void FinalizeProtection();
  void AskAssistant();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  PlayerTable* AddTable(BackgroundLabel* panel, Header*& header);
  void PlaceWidgets();
  // The team when the current manager runs it; null otherwise.
  CTeam* OwnTeam() const;
  CDraft* SelectedDraft() const;
  QString SummaryText(const CTeam& team, const CDraft& draft) const;
  void SetUpTable(PlayerTable* table);
  void FillSelectors();
  void OpenPlayer(PlayerTable* table, QTreeWidgetItem* item, int button);
  void HoverPlayer(PlayerTable* table, QTreeWidgetItem* item, int column, int popupShift);
};
