#pragma once
#include <QPointer>

#include "ui/shell/screenbase.h"

class CDraft;
class CHistoryEntry;
class CLeague;
class CPlayer;
class CTeam;
class ComboBox;
class Header;
class PlayerTabBar;
class PlayerTable;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;
struct DraftRun;

// A draft of the current league: the class and the manager's draft list before it, the picks
// made and to come on draft day, and the picks of the manager and the computer.
class DraftScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kDraft;

  explicit DraftScreen(QWidget* parent);
  DraftScreen(const CHistoryEntry& entry, QWidget* parent);
  ~DraftScreen() override;

  void SaveToHistory() override;

  // The view chooser's kind at a position and back, as offered with or without blind mode.
  static int KindOfPosition(int position, bool blind);
  static int PositionOfKind(int kind, bool blind);

  // Screen state.
  quint16 leagueIndex = 0;
  int draftIndex = -1;
  bool running = false;
  quint16 tableContent = 0;  // 0 draft class, 1 draft list
  quint16 tableKind = 26;
  quint16 idColumn = 0;
  quint16 competitionKey = 1;
  quint16 page = 0;
  int rememberedRow = 0;
  quint8 listChanged = 0;
  quint8 protectionDone = 0;

  // Widgets.
  QLabel* topPanel = nullptr;
  QLabel* roundLabel = nullptr;
  QLabel* payrollLabel = nullptr;
  QPushButton* filterButton = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* viewBox = nullptr;
  ComboBox* seasonBox = nullptr;
  PlayerTabBar* tabBar = nullptr;
  PlayerTable* playerTable = nullptr;
  Header* playerHeader = nullptr;
  QLabel* madePanel = nullptr;
  Table* madeTable = nullptr;
  QLabel* infoText = nullptr;
  QLabel* upcomingPanel = nullptr;
  Table* upcomingTable = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openScheduleScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openProtectPlayersScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void enableFinishDraft(bool on);
  void enableCpuFinishDraft(bool on);
  void enablePickUntilHuman(bool on);
  void enableForfeitPick(bool on);
  void enableNextPick(bool on);
  void enableUseDraftList(bool on);
  void enableClearDraftList(bool on);
  void enableProtectPlayer(bool on);
  void enableFinishRoundWithDraftList(bool on);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void TableSetSlot(int index);
  void TableSplitSlot(int index);
  void changeTab(int tab);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerSlotTwo(QTreeWidgetItem* item, int column);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  void openContextMenu();
  void AddToDraftListSlot();
  void RemoveFromDraftListSlot();
  void ChangeDraftListPositionSlot(QAction* action);
  void addToShortListSlot();
  void removeFromShortListSlot();
  void DraftPlayerSlot();
  void FinalizePick();
  void FinishDraftSlot();
  void KiFinishDraftSlot();
  void finishRoundWithDraftListSlot();
  void ContinueUntilHumanSlot();
  void ForfeitPickSlot();
  void ContinueSlot();
  void UseDraftListSlot();
  void ClearDraftListSlot();

 public:
  // The context menu as built for the selected player (shown by openContextMenu).
  QMenu* BuildContextMenu();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlacePanels();
  CDraft* Draft() const;
  CLeague* League() const;
  CTeam* ManagerTeam() const;
  CPlayer* SelectedPlayer() const;
  bool MayPickForClock(const CTeam* onClock) const;
  bool MayActOnClock() const;
  DraftRun MakeRun();
  // A long run under the progress dialog with the top bar off; false when the screen is gone.
  bool RunLong(int steps, bool (*run)(DraftRun&));
  void AfterMove();
  void FillPlayerList(const CDraft* draft, const CTeam* own, const CTeam* onClock);
  void FillUpcoming(const CDraft* draft, const CLeague* league);
  void FillMade(const CDraft* draft);
  void SendActions(const CDraft* draft, const CTeam* own, const CTeam* onClock);
  void SendAllActions(bool on);
  void FillLabels(const CDraft* draft, const CTeam* onClock);
};
