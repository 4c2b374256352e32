#pragma once
#include <QList>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CHistoryEntry;
class CPlayer;
class CTeam;
class ComboBox;
class Header;
class PlayerContextMenu;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

// The selected team's players in one of the roster lists, in a player table whose content and
// statistics split the user chooses, over a line of counts against the league's limits.
class RosterScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kRoster;

  // Content codes: each is also the player table kind that shows it.
  enum Content : quint16 {
    kInfo = 0,
    kBiography = 1,
    kHealth = 3,
    kSkaterRatings = 4,
    kGoalieRatings = 5,
    kMentalRatings = 6,
    kGoalieDetailRatings = 10,
    kStatsSummary = 11,
    kGoalieStats = 17,
    kContract = 18,
    kTraining = 19,
  };

  RosterScreen(QWidget* parent, int listMode);
  RosterScreen(const CHistoryEntry& entry, QWidget* parent);
  ~RosterScreen() override;

  void SaveToHistory() override;

  qint32 listMode = -1;   // the player list shown; the screen manager reads and writes it
  qint32 teamIndex = -1;  // the team shown; taken again from g_SelectedTeam at every refresh
  quint16 contentCode = kInfo;
  quint16 statisticsSplit = 1;  // 1 regular season, 5 playoffs, 4 pre-season
  quint16 idColumn = 19;        // the table column holding the row's player index
  int rememberedRow = 0;
  bool keepBrowseList = true;  // while set, closing gives the earlier browse list back

  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  PlayerContextMenu* contextMenu = nullptr;
  QLabel* numberLabel = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* splitBox = nullptr;
  QPushButton* filterButton = nullptr;

  // The content code of a content-combo index; -1 for a separator or an index without one.
  static int ContentOfIndex(int index, bool blind);
  // The combo index of a content code; -1 when the combo does not offer it.
  static int IndexOfContent(int code, bool blind);

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openLineupScreen(bool fromHistory);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void openOfferContractScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void TableSplitSlot(int index);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);
  void changeMentalTraining(const QString& player);
  void changePhysicalTraining(const QString& player);
  void changeOffensiveTraining(const QString& player);
  void changeDefensiveTraining(const QString& player);
  void changeGoalieTraining(const QString& player);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void FillList(const CTeam* team);
  void SetUpTable(const CTeam* team);
  QString NumberText(const CTeam* team) const;
  void FillSelectors();
  void ToggleDressed(QTreeWidgetItem* item);
  bool MayEditPlayer(const CPlayer& player) const;
  // The training toggle of one area for the player whose index is the text.
  void ToggleTraining(const QString& player, int area);
  void PlaceWidgets();

  QList<CPlayer*> savedBrowseList;
  int savedBrowsePos = -1;
};
