#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CLeague;
class CTeam;
class ComboBox;
class Header;
class PersonnelTable;
class QTreeWidgetItem;

// The staff members of a league's or of a team's history (general managers or coaches, with their
// regular-season results in the current league), or the general managers of the whole world
// ranked by their results in every league. A row opens the staff member's profile.
class HistoryStaffIndexScreen : public ScreenBase {
  Q_OBJECT

 public:
  // What the screen lists.
  enum class Scope { kLeague, kTeam, kGmRankings };

  ~HistoryStaffIndexScreen() override;

  // [id of the shown league or team (-1 for none), view].
  void SaveToHistory() override;

  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PersonnelTable* table = nullptr;
  ComboBox* viewBox = nullptr;  // "General Managers", "Coaches"; none in the GM rankings
  int view = 0;                 // 0 general managers, 1 coaches

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openStaffInfoScreen(bool fromHistory);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
  // 0 the general managers, 1 the coaches; the sort column and order stay.
  void TableContentSlot(int index);
  // The row's staff member selected and his profile opened, whichever cell was clicked.
  void OpenStaffSlot(QTreeWidgetItem* item, int column);

 protected:
  // `entry`, when given, is the saved view.
  HistoryStaffIndexScreen(QWidget* parent, ScreenId id, Scope scope, const CHistoryEntry* entry);
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();

  Scope scope;
  CLeague* league = nullptr;  // the league scope and the GM rankings; null: an empty page
  CTeam* team = nullptr;      // the team scope; null: an empty page
};
