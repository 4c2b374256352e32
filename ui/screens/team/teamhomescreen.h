#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class CLeague;
class CPlayer;
class CTeam;
class Header;
class QLabel;
class QResizeEvent;
class QTreeWidgetItem;
class Table;

// The selected team's home page on nine panels in four columns: its conference (or league)
// standings and its next games, the scoring leaders with the photo of each category's first,
// nine statistics with the team's rank in its league, its injuries, who is hot and who is not
// over the last five games, and its farm and parent teams. A standings row opens that team's
// roster; names are links.
class TeamHomeScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHome;
  static constexpr int kPanelCount = 9;
  // The standings table's hidden column with the row team's index.
  static constexpr int kTeamIdColumn = 5;

  explicit TeamHomeScreen(QWidget* parent);
  TeamHomeScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHomeScreen() override;

  void SaveToHistory() override;

  // The panels: standings, next games, scoring leaders, rankings, injuries, who's hot, who's
  // not, affiliations, parent teams.
  BackgroundLabel* panel(int n) const { return panels[n]; }

  int teamIndex = -1;  // the team shown; the one value of the history entry
  CTeam* team = nullptr;
  Table* standingsTable = nullptr;
  Table* nextGamesTable = nullptr;
  Header* standingsHeader = nullptr;
  Header* nextGamesHeader = nullptr;

 signals:
  void openTeamHomeScreen(bool fromHistory = false);
  void openTeamScheduleScreen(bool fromHistory = false);
  void openPlayerInfoScreen(bool fromHistory = false, bool retired = false, int page = 0);
  void openLabelLink(QString link);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void openRosterScreen(bool fromHistory = false, int mode = -1);
  void BackSlotClicked();
  void NextSlotClicked();

 public slots:
  void updateScreen() override;
  // A standings row: its team becomes the selected team and its roster opens.
  void OpenTeamSlot(QTreeWidgetItem* item, int button);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlacePanels();
  QLabel* Find(const char* name) const;
  void SetText(const char* name, const QString& text);
  void ShowLeaders();
  void ShowRankings(const CLeague* league);
  void ShowInjuries();
  void ShowForm();
  void ShowTeamEntry(const char* const names[4], CTeam* shown);
  void ShowAffiliations();
  void ShowStandings(CLeague* league);
  void ShowNextGames(const CLeague* league);

  BackgroundLabel* panels[kPanelCount] = {};
};
