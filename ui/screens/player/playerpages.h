#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CContract;
class CLeagueRules;
class CPersonal;
class CPlayer;
class CScoutingReport;
class CTeam;
class ComboBox;
class PlayerContractLabel;
class PlayerPersonalDetailsLabel;
class QLabel;
class QResizeEvent;
class QTreeWidgetItem;
class Table;

// How a screen lays out and wires the profile's pages.
struct PlayerPagesLayout {
  int top = 5;           // y of the first row of boxes
  bool tooltips = true;  // the captions explain themselves on hover
  bool links = true;     // links and table rows lead to other pages
  bool inGame = false;   // the live game's captions, panel sizes and statistics columns
};

// The eight pages of a player's profile: 0 profile, 1 ratings, 2 scouting report, 3 contract,
// 4 season statistics, 5 career statistics, 6 history, 7 game log, with the personal-details and
// contract boxes on the left. The widgets are built once; every refresh reads the player at
// g_SelectedPlayer afresh, shows the boxes of its page and fills them.
class PlayerPagesScreen : public ScreenBase {
  Q_OBJECT

 public:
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

  PlayerPagesScreen(QWidget* parent, ScreenId id, const PlayerPagesLayout& layout);

  // Whether the viewer may see the key ratings: commissioner mode, or his team's report.
  bool RatingsVisible() const;
  // The page whose boxes an update shows: `page`, or 0 for a page outside 0..7.
  int ShownPage() const;

  const PlayerPagesLayout layout;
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
  void openLabelLink(QString link);
  void openReportScreen(bool fromHistory = false);
  void openRosterScreen(bool fromHistory = false, int mode = -1);
  void openTeamHistorySeasonScreen(bool fromHistory = false, int season = -1);
  void openLeagueHistorySeasonScreen(bool fromHistory = false, int season = -1);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory = false, int season = -1, int draft = -1);

 public slots:
  bool get_retired() const { return retired; }
  // Links, selectors and table rows of the pages.
  void openLabelLinkSlot(QString link);
  void TableSplitSlot(int index);
  void TableSetSlotCareerStats(int index);
  void TableSetSlotHistory(int index);
  void OpenTeamSlot(QTreeWidgetItem* item, int column);
  void OpenDraftInfoSlot(QTreeWidgetItem* item, int column);

 public:
  // A label's links lead to the screen's link signal or its own link slot when the layout has links.
  void ConnectLink(QLabel* label);
  void ConnectLinkSlot(QLabel* label);

 protected:
  // The content area below the upper area, over the parent's whole width; a resize restores it.
  void PlaceOnContentArea();
  void resizeEvent(QResizeEvent* event) override;
  // The left column's two boxes and every page's widgets, in the screen's present size.
  void BuildPages();
  // Looks the player and the viewer up again, shows the current page's boxes and fills them.
  void RefreshPages();

 private:
  void BuildProfilePage();
  void BuildStatisticsPages();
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
