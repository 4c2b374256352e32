#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class BackgroundLabel;
class CHistoryEntry;
class CPersonal;
class CTeam;
class ComboBox;
class LineEdit;
class QButtonGroup;
class QCheckBox;
class QResizeEvent;

// The human manager's own settings: profile and login, news, the auto-play stops and who runs
// each area of his team and its farm teams. Every choice is written at once except the login
// password and the computer's scout assignment, which are applied when the screen closes. The
// history constructor ignores the entry.
class ManagerOptionsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kManagerOptions;
  static constexpr int kPanelCount = 4;

  explicit ManagerOptionsScreen(QWidget* parent);
  ManagerOptionsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ManagerOptionsScreen() override;

  void SaveToHistory() override;

  // Panel n (0 profile, 1 news, 2 auto-play, 3 team control).
  BackgroundLabel* panel(int n) const { return n >= 0 && n < kPanelCount ? panels[n] : nullptr; }

 signals:
  void openHomeScreen(bool fromHistory = false);
  void openManagerNewsScreen(bool fromHistory = false, int message = -1);
  void openJobOffersScreen(bool fromHistory = false);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void updateScreen() override;
  void changeSubsciptions(int id);
  void changeInjuryFilter(int index);
  void changeDtdFilter(int index);
  void changeLineupSetting(int index);
  void changeTacticsSetting(int index);
  void changeTrainingSetting(int index);
  void changeRosterMovesSetting(int index);
  void changeTransactionSetting(int index);
  void changeTradeSetting(int index);
  void changeDraftSetting(int index);
  void changeScoutingSetting(int index);
  void changeCommishState(int state);
  void changeBlindMode(int state);
  void changeNewsSubsription(int level);
  void changeTeam(int index);
  // Hands every area of the selected team to the manager (true) or his assistant; a farm team
  // keeps its trades, draft and scouting.
  void setTeamControl(bool human);
  void setTeamControlToAi();
  void setTeamControlToHuman();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void BuildProfile();
  void BuildNews();
  void BuildAutoPlay();
  void BuildTeamControl();
  void PlacePanels();
  CPersonal* Manager() const;
  CTeam* ManagerTeam() const;
  // The farm team the combo has chosen; null in the main-team view.
  CTeam* SelectedFarm() const;
  // Stores the choice of area combo `area` (index 0: the manager, 1: the assistant).
  void ChangeArea(int area, int index);
  bool HeadCoachLocked(int area) const;
  void ApplyPlayModeState();
  void ApplyLogin(CPersonal& manager);

  qint32 managerIndex = -1;  // the manager's staff index, -1 without one
  ComboBox* injuryBox = nullptr;
  ComboBox* dtdBox = nullptr;
  ComboBox* teamBox = nullptr;
  bool pendingScoutAssignment = false;
  qint32 selectedTeam = -1;  // team id: the manager's team, then the combo's choice
  quint16 selectedIndex = 0;
  BackgroundLabel* panels[kPanelCount] = {};

  QButtonGroup* group = nullptr;
  QCheckBox* useBox = nullptr;
  LineEdit* passwordOne = nullptr;
  LineEdit* passwordTwo = nullptr;
  QCheckBox* commishBox = nullptr;
  QCheckBox* blindBox = nullptr;
  ComboBox* newsBox = nullptr;
  ComboBox* areaBoxes[8] = {};
  bool headCoach = false;
};
