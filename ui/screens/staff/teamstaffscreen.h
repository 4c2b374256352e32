#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class CLeague;
class CPersonal;
class CTeam;
class ComboBox;
class PersonnelTable;
class QLabel;
class QMenu;
class QTreeWidgetItem;

// The staff page of a team: its owner, general manager and head coach, the staff money, everyone
// the team employs and five panels that rate its coaching in stars. A row's menu lets the human
// manager release his own scouts and coaches (the head coach only with the owner's leave) and
// hire staff away from a weaker league's club in its off-season.
class TeamStaffScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamStaff;
  static constexpr int kCoachingAreas = 5;
  static constexpr int kStars = 5;

  explicit TeamStaffScreen(QWidget* parent);
  TeamStaffScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamStaffScreen() override;

  void SaveToHistory() override;

  qint32 teamIndex = -1;    // the team shown; the screen manager writes it when another team is selected
  quint16 contentMode = 0;  // the table's column set: 0 info, 1 scouting, 2 training
  int selectedRow = 0;      // the table row last clicked; a refill scrolls to it

  BackgroundLabel* panels[4] = {};  // owner, general manager, head coach, staff finances
  BackgroundLabel* tablePanel = nullptr;
  BackgroundLabel* coachingPanels[kCoachingAreas] = {};  // mental, physical, offensive, defensive, goalie
  QLabel* ratingLabels[kCoachingAreas] = {};
  QLabel* starStrips[kCoachingAreas] = {};
  PersonnelTable* table = nullptr;
  ComboBox* contentBox = nullptr;
  QMenu* contextMenu = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openSignStaffDialog();
  void openTeamTransactionsScreen(bool fromHistory);
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
  void openStaffInfoScreen(bool fromHistory);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void OpenScoutSlot(QTreeWidgetItem* item, int column);
  void openContextMenu();
  void HireCoach();
  void ReleaseCoach();
  void HireScout();
  void ReleaseScout();
  void HireAssistantCoach();
  void ReleaseAssistantCoach();
  void ScoutTableContentSlot(int index);
  void ChangeTeamSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void PlacePanels();
  void AddRows(QWidget* panel, const char* const (*rows)[2], int count);
  void SetValue(const char* name, const QString& text);
  void SetFlag(const char* name, const CPersonal* person, const QString& none);
  void FillPerson(const char* const names[5], const CPersonal* person, const CLeague* league, const QString& none);
  void FillCoaching(const CTeam& team);
  // A release of the manager's own staff member: the selected one, when he works for the
  // manager's team.
  CPersonal* OwnStaffToRelease() const;
};
