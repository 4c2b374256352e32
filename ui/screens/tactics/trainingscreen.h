#pragma once
#include <QList>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CPersonal;
class CTeam;
class CTrainingSchedule;
class ComboBox;
class Header;
class HeaderLabel;
class PlayerFilter;
class PlayerTable;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QTreeWidgetItem;
class StandartLabel;
class Table;

// The team's training page: its players in a view of the player table, and the training
// schedules of its head coach with the coach who runs each and the eight weights of the current
// one. The manager of the club (or a commissioner) assigns the coaches and sets the weights.
class TrainingScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTraining;
  // The schedule table's hidden column with the row's position in the head coach's list.
  static constexpr int kSchedulePositionColumn = 5;

  explicit TrainingScreen(QWidget* parent);
  TrainingScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TrainingScreen() override;

  void SaveToHistory() override;

  // The view code of a view-chooser position; -1 for a separator or a position without a view.
  static int ViewOfPosition(int position, bool blind);

  int teamIndex = -1;
  quint16 viewCode = 0;
  int filterCode = 0;
  quint16 split = 1;        // 1 regular season, 5 playoffs
  int currentSchedule = 0;  // position in the head coach's list

  Header* header = nullptr;
  PlayerTable* table = nullptr;
  PlayerFilter* filterBox = nullptr;
  ComboBox* viewBox = nullptr;
  ComboBox* splitBox = nullptr;
  Table* scheduleTable = nullptr;
  QMenu* coachMenu = nullptr;
  HeaderLabel* headerInfo = nullptr;
  StandartLabel* intensityLabel = nullptr;
  QSlider* sliders[8] = {};

 signals:
  void openStaffScreen(bool fromHistory);
  void openLineupScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void openRosterSlot();
  void openLineupSlot();
  void openTacticSlot();
  void SetActiveFilter(int index);
  void TableContentSlot(int position);
  void TableSplitSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenScheduleSlot(QTreeWidgetItem* item, int column);
  void AssignNewCoach(QAction* action);
  void SetPhysicalSlot(int value);
  void SetOffenseSlot(int value);
  void SetDefenseSlot(int value);
  void SetShootingSlot(int value);
  void SetTechniqueSlot(int value);
  void SetTacticSlot(int value);
  void SetGoaliePhysicalSlot(int value);
  void SetGoalieTechniqueSlot(int value);
  void UpdateIntensity();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
  void FillPlayers(const CTeam* team);
  void FillSchedules(const CTeam* team);
  void FillSliders();
  void FillCoachMenu(const CTeam& team);
  void SetIntensity(int intensity, int value);
  CTrainingSchedule* CurrentSchedule() const;

  QList<QLabel*> decorations;
  QPushButton* rosterButton = nullptr;
  QPushButton* lineupButton = nullptr;
  QPushButton* tacticsButton = nullptr;
  QLabel* sliderCaptions[8] = {};
  QLabel* sliderValues[8] = {};
};
