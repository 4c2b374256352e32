#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CContract;
class CHistoryEntry;
class CLeagueRules;
class CPersonal;
class CPlayer;
class CScoutingReport;
class CTeam;
class ComboBox;
class PlayerContractLabel;
class PlayerPersonalDetailsLabel;
class QAction;
class QResizeEvent;
class QTreeWidgetItem;
class Table;

// The full-window profile of the player at g_SelectedPlayer (from the retired list with
// `retired`) on one of eight pages: 0 profile, 1 ratings, 2 scouting report, 3 contract,
// 4 season statistics, 5 career statistics, 6 history, 7 game log. The widgets are built once;
// every update reads the player afresh, shows the boxes of its page and fills them.
class PlayerInfoScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPlayerInfo;
  static constexpr int kPageCount = 8;

  // The boxes in the order every update hides and shows them.
  enum Box : int {
    kPositionRatingsBox,
    kStatusBox,
    kOffensiveRatingsBox,
    kDefensiveRatingsBox,
    kGoalieRatingsBox,
    kShotHandlingBox,
    kOtherRatingsBox,
    kOtherGoalieRatingsBox,
    kAbilityBox,
    kSplitBox,
    kSummaryBox,
    kAllOffensiveBox,
    kAllDefensiveBox,
    kAllGoalieBox,
    kMentalBox,
    kPhysicalBox,
    kPersonalityBox,
    kStrengthsBox,
    kReportAbilityBox,
    kCurrentRoleBox,
    kWeaknessesBox,
    kReportPotentialBox,
    kReportInfoBox,
    kContractDetailsBox,
    kRenewedContractBox,
    kContractTableBox,                        // four: league rights, contract years, renewed years, draft
    kSeasonTableBox = kContractTableBox + 4,  // four
    kCareerBox = kSeasonTableBox + 4,
    kGameLogBox,
    kHistoryBox,
    kBoxCount
  };

  PlayerInfoScreen(QWidget* parent, bool retired, int page);
  // Rebuilds a visit: the entry's player becomes the selected player before the build.
  PlayerInfoScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PlayerInfoScreen() override;

  void SaveToHistory() override;
  // Back or next onto this open profile: the entry's six values, its player selected, an update.
  void ApplyHistoryEntry(const CHistoryEntry& entry);
  // Whether the viewer may see the key ratings: commissioner mode, or his team's report.
  bool RatingsVisible() const;
  // The page whose boxes an update shows: `page`, or 0 for a page outside 0..7.
  int ShownPage() const;

  bool retired = false;  // the player is read from the retired players; the screen manager writes it
  qint32 playerIndex = -1;
  CPlayer* shownPlayer = nullptr;

  Table* splitTable = nullptr;
  Table* summaryTable = nullptr;
  Table* careerTable = nullptr;
  Table* seasonTables[4] = {};
  Table* contractTables[4] = {};  // league rights, contract years, renewed years, draft
  Table* historyTables[2] = {};   // history, complete history
  Table* gameLogTable = nullptr;
  ComboBox* splitSelector = nullptr;
  ComboBox* careerSetSelector = nullptr;
  ComboBox* historyViewSelector = nullptr;

  qint32 page = 0;  // the page shown; the screen manager writes it
  qint32 historyView = 0;
  quint16 careerTableSet = 0;
  quint16 split = 1;
  // x, y under the all-ratings offensive box, y under the goalie box, width, skater height,
  // goalie height.
  qint32 mentalBoxPlacement[6] = {};

  PlayerPersonalDetailsLabel* personalPanel = nullptr;
  PlayerContractLabel* contractPanel = nullptr;
  BackgroundLabel* boxes[kBoxCount] = {};

  // The lookups of the last update.
  CPersonal* viewer = nullptr;
  CTeam* viewerTeam = nullptr;
  CTeam* playerTeam = nullptr;
  CScoutingReport* viewerReport = nullptr;
  CContract* currentContract = nullptr;
  CContract* nextContract = nullptr;
  CLeagueRules* franchiseRules = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openOfferContractScreen(bool fromHistory = false);
  void openReportScreen(bool fromHistory = false);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openDoneDialog(int id);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openRosterLimitDialog(int code, int team);
  void openRosterScreen(bool fromHistory = false, int mode = -1);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode = -1,
                           bool retired = false);
  void updateActionMenu(ScreenId screenId, qint32 value = -1);
  void openTeamHistoryCareerScreen(bool fromHistory = false);
  void openTeamHistorySeasonScreen(bool fromHistory = false, int season = -1);
  void openLeagueHistorySeasonScreen(bool fromHistory = false, int season = -1);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory = false, int season = -1, int draft = -1);
  void updateSubBackAndForth(bool on);
  void updatePictureMenu(ScreenId screenId, int value = -1);
  void openPlayerSeasonstatsScreen(bool fromHistory, bool retired = false);
  void openPlayerCareerstatsScreen(bool fromHistory, bool retired = false);
  void openPlayerScoutingScreen(bool fromHistory, bool retired = false);
  void openPlayerContractScreen(bool fromHistory, bool retired = false);
  void openPlayerRatingsScreen(bool fromHistory = false, bool retired = false);
  void openPlayerHistoryScreen(bool fromHistory, bool retired = false);
  void openPlayerEditScreen(bool fromHistory = false);

 public slots:
  void updateScreen() override;
  bool get_retired() const { return retired; }

  // Links, selectors and table rows of the pages; the actions are the top bar's.
  void openLabelLinkSlot(QString link);
  void TableSplitSlot(int index);
  void TableSetSlotCareerStats(int index);
  void TableSetSlotHistory(int index);
  void OpenTeamSlot(QTreeWidgetItem* item, int column);
  void OpenDraftInfoSlot(QTreeWidgetItem* item, int column);
  void load_next_player();
  void load_prev_player();
  void openPlayerSeasonstatsSlot();
  void openPlayerCareerstatsSlot();
  void openPlayerScoutingSlot();
  void openPlayerContractSlot();
  void openPlayerRatingsSlot();
  void openPlayerHistorySlot();
  void openPlayerEditSlot();
  void openWaiverPickSlot();
  void setScout(QAction* action);
  void setPosition(QAction* action);
  void openActionMenu();
  void openSetPositionMenu();
  void openTradeOfferSlot();
  void openTransferSlot();
  void openScoutingSlot();
  void setRole(QAction* action);
  void setAction(QAction* action);
  void addToShortListSlot();
  void removeFromShortListSlot();
  void moveToTeam(USHORT team);
  void moveToActiveRoster();
  void LentPlayer();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceOnContentArea();
  void Build();
  // The widgets of each page (playerinfo_profile.cpp for page 0).
  void BuildProfilePage();
  void BuildLaterPages();
  // The boxes and rows of pages 1 to 3 (playerinfo_ratings.cpp, playerinfo_scouting.cpp,
  // playerinfo_contract.cpp).
  void BuildRatingsPage();
  void BuildScoutingPage();
  void BuildContractPage();
  BackgroundLabel* AddBox(int box, const QString& title, int x, int y, int width, int height);
  Table* AddTable(QWidget* box, const QString& objectName, const QRect& geometry);
  void LookUpPlayer();
  void ClearPanels();
  // Page 0: ratings and condition, then the summary and split tables.
  void FillProfilePage();
  void FillProfileRatings();
  void FillSummaryTable();
  void FillSplitTable();
  // Pages 1 to 3: every rating as the viewer's club sees it, the club's report, the contracts
  // with the rights and draft record.
  void FillRatingsPage();
  void FillScoutingPage();
  void FillContractPage();
  // Pages 4 to 7 (playerinfo_season.cpp, playerinfo_career.cpp, playerinfo_history.cpp,
  // playerinfo_gamelog.cpp).
  void FillSeasonPage();
  void FillCareerPage();
  void FillHistoryPage();
  void FillGameLogPage();
  // The three selectors on the stored split, career set and history view.
  void ShowSelectorValues();
};
