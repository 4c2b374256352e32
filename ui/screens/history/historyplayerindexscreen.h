#pragma once
#include <QString>

#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CLeague;
class CTeam;
class ComboBox;
class Header;
class PlayerTable;
class QTreeWidgetItem;

// The player index of a league (one initial letter of the last name at a time) or of a team (all
// names at once): every player, active or retired, with skater or goalie lines there, his totals
// over the regular season or the playoffs and his first and last season. A row opens the player's
// profile; hovering his name shows the player pop-up.
class HistoryPlayerIndexScreen : public ScreenBase {
  Q_OBJECT

 public:
  ~HistoryPlayerIndexScreen() override;

  // [id of the shown league or team (-1 for none), view, filter, competition key].
  void SaveToHistory() override;

  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  ComboBox* letterBox = nullptr;   // "A" to "Z"; hidden in a team's index
  ComboBox* contentBox = nullptr;  // "Skater", "Goalies"
  ComboBox* splitBox = nullptr;    // "Regular Season", "Playoffs"
  int view = 0;                    // 0 skaters, 1 goalies
  QString filter = QStringLiteral("a");
  int competition = 1;  // 1 regular season, 5 playoffs

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
  // 0 skaters (sorted by "A"), 1 goalies (sorted by "MIN").
  void TableContentSlot(int index);
  // The letter of the entry, "A" for 0 up to "Z" for 25.
  void TableFilterSlot(int index);
  // 0 the regular season, 1 the playoffs.
  void TableSplitSlot(int index);
  // The name cell shows the row's player pop-up; any other cell closes it.
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  // The row's player selected, the shown order handed to the profile's arrows, his profile opened
  // on its first page.
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);

 protected:
  // A league's index (`leagueScope`) or a team's; `entry`, when given, is the saved view.
  HistoryPlayerIndexScreen(QWidget* parent, ScreenId id, bool leagueScope, const CHistoryEntry* entry);
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
  void showState();

  bool leagueScope;
  CLeague* league = nullptr;  // the shown league (league scope); null: an empty page
  CTeam* team = nullptr;      // the shown team (team scope); null: an empty page
};
