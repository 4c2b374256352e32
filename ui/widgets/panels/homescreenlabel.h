#pragma once
#include <QLabel>
#include <QList>
#include <QString>

class CLeague;
class CLeagueRules;
class CMessage;
class CPersonal;
class CTeam;
class Header;
class HeaderLabelDialogBlack;
class QAction;
class QIcon;
class QMenu;
class QPushButton;
class QScrollArea;
class QTreeWidgetItem;
class Table;

// What a home-screen panel shows; the value stored per panel in CSettings::home_panels.
enum HomePanelContent : short {
  kHomePanelNone = 0,
  kHomePanelNextGame = 1,
  kHomePanelStandings = 2,
  kHomePanelYesterdaysScores = 3,
  kHomePanelWaivers = 4,
  kHomePanelShortlist = 5,
  kHomePanelNews = 6,
  kHomePanelTasks = 7,
  kHomePanelOpenOffers = 8,
  kHomePanelFinances = 9,
  kHomePanelInjuries = 10,
  kHomePanelTeamLeaderPoints = 11,
  kHomePanelTeamLeaderGoals = 12,
  kHomePanelTeamLeaderAssists = 13,
  kHomePanelLeagueLeaderPoints = 14,
  kHomePanelLeagueLeaderGoals = 15,
  kHomePanelLeagueLeaderAssists = 16,
  kHomePanelLeagueLeaderWins = 17,
  kHomePanelLeagueLeaderSavePct = 18,
};

// One of the seven configurable panels of the home screen. The content index picks the child
// widgets (createLabel) and what updateContent fills into them; the corner menu changes it and
// stores it in the settings record of the panel's number.
class HomescreenLabel : public QLabel {
  Q_OBJECT

 public:
  HomescreenLabel(QWidget* parent, short content, int panel);
  ~HomescreenLabel() override;

  // Refills the panel frame and the content's widgets from the world as it is now.
  void updateContent();

  short content() const { return m_content; }
  int panel() const { return m_panel; }
  Table* table() const { return m_table; }

 signals:
  void openStandingsScreen();
  void openScheduleScreen();
  void openRosterScreen(bool fromHistory = false, int view = -1);
  void openReportScreen(bool fromHistory = false);
  void openMessageDialog(QString, QString, QString, QString, QString);
  void openPlayerInfoScreen(bool fromHistory, bool retired = false, int view = 0);
  void openLeagueRosterScreen(bool fromHistory = false, int view = -1);
  void openOfferContractScreen(bool fromHistory = false);
  void openTradeOfferScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory = false, int message = -1);
  void openLabelLink(QString link);
  void openFinanceScreen(bool fromHistory = false);
  void openTransferCenterScreen(bool fromHistory = false, bool second = false);
  void openPlayerContextMenu();
  void openLeagueStatsScreen(bool fromHistory = false, int view = -1);
  void OpenPlayerPopup(int player, bool retired = false);
  void ClosePlayerPopup();

 public slots:
  void selectContent(QAction* action);
  void createLabel();
  void OpenTeamSlot(QTreeWidgetItem* item, int column);
  void openLabelLinkSlot(QString link);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerWaiverSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerOfferSlot(QTreeWidgetItem* item, int column);
  void changeNewsItem(QTreeWidgetItem* item, int column);
  void OpenPlayerPopup(QTreeWidgetItem* item, int column);
  void openShortlistSlot();
  void openWaiverSlot();
  void openLeagueStatsSlot();
  void openLeagueStatsGoalieSlot();

 private:
  // What updateContent reads at its start; valid while a fill runs.
  struct Context {
    CPersonal* manager = nullptr;  // null when there is no human manager
    CTeam* team = nullptr;         // the manager's team; null when he has none
    CLeague* league = nullptr;     // the team's league, else league 0; may be null in an empty world
    CLeagueRules* rules = nullptr;
    int width = 0;
    int height = 0;
  };

  // Child widgets of a content (createLabel).
  enum class Children {
    None,
    NextGame,     // CreateNextGameSet
    Standings,    // "alternate_row_color", no sorting, vertical scroll bar always on, rows -> OpenTeamSlot
    Scores,       // "NoHover", rows of differing heights, no sorting
    PlayerTable,  // "alternate_row_color", icons 70 x 15, sorting on, hover popup
    News,         // "alternate_row_color", icons 26 x 14, no sorting, rows -> changeNewsItem
    Tasks,        // tasks area "scheduleArea" with tasks text "transparent"
    Offers,       // "alternate_row_color", icons 26 x 14, no sorting, hover popup
    Finances,     // CreateFinanceRows
  };
  // Where the link button's clicked() goes.
  enum class LinkTarget {
    Standings,
    Schedule,
    Waivers,
    Shortlist,
    News,
    TransferCenter,
    Finances,
    Roster,
    LeagueStats,
    LeagueStatsGoalie,
  };
  // Row of the content table that createLabel and updateContent walk.
  struct ContentInfo {
    HomePanelContent content;
    const char* menuText;  // null: not in the menu
    const char* title;
    const char* linkText;
    LinkTarget target;
    Children children;
    void (HomescreenLabel::*rowClick)(QTreeWidgetItem*, int);  // null: none
    void (HomescreenLabel::*fill)();                           // one of these two is set
    void (HomescreenLabel::*fillKind)(HomePanelContent);
  };
  static const ContentInfo* FindContent(short content);
  static const QList<ContentInfo>& Contents();

  void ReadContext();
  void PlaceFrame(const ContentInfo& info);
  void ConnectLinkButton(LinkTarget target);
  void MakeTable(const ContentInfo& info);
  void MakeTasksArea();
  void DeleteFinanceRows();

  // Shared row helpers. A team link: child QLabel "table_click" with the escaped name as a
  // "Team#<id>" link, routed to openLabelLinkSlot, set as the item widget of that cell.
  QLabel* SetTeamLinkCell(QTreeWidgetItem* item, int column, int teamId);
  static QIcon TeamLogoIcon(const CTeam* team);
  static const char* LinkStyle();  // the style literal of the panel links, quotes included

  // homescreenlabel.cpp
  void FillStandings();
  void FillYesterdaysScores();

  // --- homepanel_nextgame.cpp (content 1; own frame steps) ---
  // Makes the next-game children, including the "NoHover" schedule table as m_table (its
  // header hidden); updateContent does not place the frame for content 1.
  void CreateNextGameSet();
  void FillNextGame();
  // --- end homepanel_nextgame.cpp ---

  // --- homepanel_tasks.cpp (contents 6 and 7) ---
  void FillTasks();
  void FillNews();
  // --- end homepanel_tasks.cpp ---

  // --- homepanel_lists.cpp (contents 4, 5, 8, 9, 10 to 18) ---
  // Creates the fourteen finance rows with the panel as parent (names as DeleteFinanceRows).
  void CreateFinanceRows();
  void FillFinances();
  void FillPlayerList(HomePanelContent content);  // 4, 5, 8, 10
  void FillLeaders(HomePanelContent content);     // 11 to 18
  // --- end homepanel_lists.cpp ---

  int m_panel = 0;
  short m_content = 0;
  Context m_ctx;

  QLabel* m_title = nullptr;            // "BoxHeaderLabel"
  QPushButton* m_menuButton = nullptr;  // "drop_down_home"
  QPushButton* m_linkButton = nullptr;  // "text_link_button"
  QMenu* m_menu = nullptr;

  Header* m_header = nullptr;
  Table* m_table = nullptr;
  // The news content's messages (not owned). A news row holds its message in column 23 under
  // Qt::UserRole as QVariant::fromValue(reinterpret_cast<quintptr>(message)); changeNewsItem
  // follows only pointers that are in this list.
  QList<CMessage*> m_messages;
  int m_highlightedMessage = -1;
  int m_messageFilter = 2010;
  QScrollArea* m_tasksArea = nullptr;
  QLabel* m_tasksText = nullptr;

  // Next-game labels; forgotten (not deleted) by createLabel.
  QLabel* m_awayLink = nullptr;
  QLabel* m_homeLink = nullptr;
  QLabel* m_awayRecord = nullptr;
  QLabel* m_homeRecord = nullptr;
  HeaderLabelDialogBlack* m_upperGameHeader = nullptr;
  HeaderLabelDialogBlack* m_lowerGameHeader = nullptr;

  friend class HomescreenLabelTest;
};
