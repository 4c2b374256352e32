#pragma once
#include <QMap>

#include "ui/screens/history/historyleaderpanels.h"
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class CLeague;
class CTeam;
class ComboBox;
class Header;
class PlayerTable;
class QLabel;
class QTreeWidgetItem;

// One season of the selected team: its record, playoffs and title, its regular-season leaders,
// and its players' regular-season or playoff lines with the team, skaters or goalies, with a
// totals row; a season box chooses among the recorded seasons and the current one.
class TeamHistorySeasonScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistorySeason;
  static constexpr int kIdColumn = 26;       // the player's index
  static constexpr int kRetiredColumn = 27;  // 1 for a retired player
  static constexpr int kNameColumn = 1;

  TeamHistorySeasonScreen(QWidget* parent, int season);
  // The saved state [league id, team id, season, view, competition key]; the fill then shows the
  // team of g_SelectedTeam.
  TeamHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistorySeasonScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;         // the season shown; the screen manager reads it after a restore from history
  int view = 0;               // 0 skaters, 1 goalies
  int competition = 1;        // 1 regular season, 5 playoffs
  CTeam* team = nullptr;      // the shown team; null: an empty page
  CLeague* league = nullptr;  // the league it played in that season

  BackgroundLabel* accomplishments = nullptr;
  QLabel* recordValue = nullptr;    // "_RecordVal"
  QLabel* playoffsValue = nullptr;  // "_PlayoffsVal"
  QLabel* championValue = nullptr;  // "_ChampVal"
  HistoryLeaderPanels leaders;
  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  ComboBox* seasonBox = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* splitBox = nullptr;
  QLabel* totalsBar = nullptr;    // "NumberLabel"
  QMap<QString, QLabel*> totals;  // by object name, "_total" included

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void updateYear(int season);

 public slots:
  void updateScreen() override;
  void SelectYearSlot(int index);
  void TableContentSlot(int index);
  void TableSplitSlot(int index);
  // A left click (column 0) opens the row's player with the table's order to browse.
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  // Over the name the player pop-up, elsewhere none.
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
  void fillSeasonBox();
  void fillTotals(const QList<CPlayer*>& players);
  void placeTotal(const QString& name, int column, const QString& text);
  void fillAccomplishments();
  void fillLeaders();
};
