#pragma once
#include <QList>
#include <QString>

#include "ui/shell/screenbase.h"

class BackgroundLabel;
class BackgroundLabelTransparent;
class CLeague;
class CLeagueRules;
class CMessage;
class CPlayer;
class CTeam;
class CTournament;
class QLabel;
class QResizeEvent;
class QWidget;
class Table;

// Calls of UpdateSimScreen over the program's run: animation ticks, full refreshes with the
// standings, and the rest.
extern int g_SimScreenAnimationCalls;
extern int g_SimScreenStandingsCalls;
extern int g_SimScreenOtherCalls;
// Writes the three counts to the trace as "UpdateSimScreen: animation only=…, standings=…,
// else=…" (while tracing).
void TraceSimScreenCalls();

// The page shown while the world advances by more than one day: the animation strip with the stop
// button, then either the league's leaders, standings and news in eight panels or one of three
// playoff brackets. Every widget is made by the constructor; a refresh only fills, shows and hides.
class SimScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSim;
  static constexpr int kAnimationFrames = 72;

  // Which of the page's views the last full refresh chose.
  enum class View { None, Panels, OneConference, TwoConferences, Group };

  explicit SimScreen(QWidget* parent);
  ~SimScreen() override;

  void SaveToHistory() override;

  QString animationStyle;
  quint16 leagueIndex = 0;
  CLeague* league = nullptr;  // null when the current league names none
  CTeam* managerTeam = nullptr;
  Table* standingsTable = nullptr;
  Table* standingsTable2 = nullptr;
  Table* groupStandingsTable = nullptr;
  Table* newsTable = nullptr;
  Table* goalsTable = nullptr;
  Table* assistsTable = nullptr;
  Table* pointsTable = nullptr;
  Table* goalieWinsTable = nullptr;
  Table* gaaTable = nullptr;
  Table* savePctTable = nullptr;
  QList<CMessage*> newsItems;
  qint32 newsFilterCode = -1;  // every category
  quint16 animationFrame = 0;
  BackgroundLabel* standingsPanel = nullptr;
  BackgroundLabel* newsPanel = nullptr;
  BackgroundLabel* goalsPanel = nullptr;
  BackgroundLabel* assistsPanel = nullptr;
  BackgroundLabel* pointsPanel = nullptr;
  BackgroundLabel* goalieWinsPanel = nullptr;
  BackgroundLabel* savePctPanel = nullptr;
  BackgroundLabel* gaaPanel = nullptr;
  BackgroundLabelTransparent* bracketOverlay = nullptr;
  BackgroundLabelTransparent* twoConferenceBracketOverlay = nullptr;
  BackgroundLabelTransparent* groupBracketOverlay = nullptr;
  BackgroundLabelTransparent* groupStandingsOverlay = nullptr;

  View shownView = View::None;

  // The calls of this screen, by the kinds of the global counters.
  int animationUpdates = 0;
  int standingsUpdates = 0;
  int otherUpdates = 0;

 public slots:
  void updateScreen() override;
  void UpdateSimScreen(bool standings, bool animationOnly);
  void UpdateSimScreen(bool standings);
  void UpdateSimScreen();
  // Asks the running days to stop after the one in progress: the current manager's stop word
  // becomes 1. Nothing happens without a current manager record.
  void StopSim();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildPanels(int w, int h);
  void PlacePanels(int w, int h);
  void BuildTables(int w, int h);
  void BuildTwoConferenceBracket(int w, int h);
  void BuildOneConferenceBracket(int w, int h);
  void BuildGroupBracket(int w, int h);
  // An item of a bracket layout, hidden at once when its round (3 .. 0) is not played by the
  // bracket tournament.
  QLabel* AddBracketItem(QWidget* overlay, bool box, const QString& name, int x, int y, int width, int height,
                         int round);
  void ShowView(View view);

  // simscreen_refresh.cpp
  void AdvanceAnimation();
  void FillLeaderTables();
  void FillLeaderTable(Table* table, const QList<CPlayer*>& leaders, int valueKind);
  void FillStandings(CTournament* playoffs, CTournament* prePlayoffs, const CLeagueRules* rules);
  void FillLeagueStandings(CTournament* playoffs, CTournament* prePlayoffs, const CLeagueRules* rules);
  void FillConferenceTable(Table* table, const QList<CTeam*>& teams, const CLeagueRules* rules);
  void FillNews();

  // simscreen_playoffs.cpp
  void RefreshPlayoffView(bool standings, CTournament* playoffs, CTournament* prePlayoffs, const CLeagueRules* rules);
  void FillGroupBracket(CTournament* tournament);
  void FillTwoConferenceBracket(CTournament* tournament);
  void FillOneConferenceBracket(CTournament* tournament);
  void FillGroupStandings(CTournament* tournament, const CLeagueRules* rules);

  bool m_roundHidden[4] = {false, false, false, false};  // by round code: the build hides its items
  qint32 m_managerTeamIndex = -1;                        // the team of the current manager at the build
  bool m_wideLeaders = true;                             // the leader tables' five-column set
};
