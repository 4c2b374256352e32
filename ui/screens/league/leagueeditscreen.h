#pragma once
#include <QList>
#include <functional>

#include "ui/shell/screenbase.h"
#include "world/leagues/leaguestaging.h"

class BackgroundLabel;
class CHistoryEntry;
class QAction;
class QPushButton;
class QResizeEvent;
struct LeagueEdits;

// The commissioner's editor of the current league: its names, engine values and awards with a
// box of one-click actions (page 0), its roster, league, contract and game rules (page 1), an
// empty awards-and-finances page (3). SAVE stores every field in one world operation; the
// structure slots stage conference, division and team changes for it. Only a commissioner
// opens it, saves on it, runs its actions or finds it in the history.
class LeagueEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueEdit;

  explicit LeagueEditScreen(QWidget* parent);
  LeagueEditScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueEditScreen() override;

  // Nothing is kept for a manager without commissioner mode.
  void SaveToHistory() override;

  quint16 page = 0;  // 0 league, 1 rules, 2 names, 3 awards and finances, 4 playoffs
  int leagueIndex = 0;
  int firstDraft = -1;
  int secondDraft = -1;
  int chosenLeague = -1;
  LeagueStaging staging;

  QPushButton* saveButton = nullptr;
  QPushButton* expandButton = nullptr;
  BackgroundLabel* detailsPanel = nullptr;
  BackgroundLabel* commissionerPanel = nullptr;
  BackgroundLabel* awardsPanel = nullptr;
  BackgroundLabel* infoPanel = nullptr;
  BackgroundLabel* rosterRulesPanel = nullptr;
  BackgroundLabel* leagueRulesPanel = nullptr;
  BackgroundLabel* contractRulesPanel = nullptr;
  BackgroundLabel* gameRulesPanel = nullptr;
  BackgroundLabel* playoffRulesPanel = nullptr;

  // The widgets' fields for the save; the fields no widget shows come from the league.
  LeagueEdits CollectEdits() const;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openNextSeasonScreen(bool fromHistory);
  void openExpandLeagueDialog(int league);
  void openCreatePlayerDialog();
  void openQuestionDialog(int id);

 public slots:
  void updateScreen() override;
  // Fills every widget from the current league, its rules and awards.
  void updateLeagueEditScreen();
  // Stores the widgets behind the progress dialog and reloads them.
  void saveSlot();

  void openLeagueWidget();
  void openRulesWidget();
  void openNamesWidget();
  void openFinanceWidget();
  void openPlayoffWidget();

  // Pairs of widgets kept consistent.
  void PlayersDressedChanged(int value);
  void ActiveRosterChanged(int value);
  void changeSalaryCap(int value);
  void changeSalaryFloor(int value);
  void changeSalaryCapActive(int state);
  void changeSalaryFloorActive(int state);
  void TradingDeadlineDateChanged(int month);
  void MinAgeChanged(int value);
  void MaxAgeChanged(int value);
  void OfferSheetsDateChanged(int month);

  // The commissioner's actions (leagueeditscreen_actions.cpp).
  void calcContractSlot();
  void resetInjuriesSlot();
  void resetContentmentSlot();
  void cpuManagerSlot();
  void createPlayerSlot();
  void generateScheduleSlot();
  void expandLeagueSlot();
  void randomPlayerNamesSlot();
  void randomPersonnelNamesSlot();
  void clearRosterSlot();
  void exportScheduleSlot();
  void eraseCareerStatsSlot();

  // Structure, competitions and drafts (leagueeditscreen_actions.cpp).
  void add_conf_slot();
  void add_div_slot(int conference);
  void remove_conf_slot(int conference);
  void remove_div_slot(int slot);
  void add_team_slot(int slot);
  void remove_team_slot(int team);
  void remove_team_slot_final(int team);
  void addPlayoffsSlot();
  void addPrePlayoffsSlot();
  void addRelegationSlot();
  void addInterleagueSlot();
  void removePlayoffsSlot();
  void removePrePlayoffsSlot();
  void removeRelegationSlot();
  void removeInterleagueSlot();
  void setDraftOne(int row);
  void setDraftTwo(int row);
  void updateDraftOne();
  void updateDraftTwo();
  void SelectLeague(QAction* action);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  // Shows `e` in the rules widgets (load), or stores the widgets in it.
  void TransferRules(LeagueEdits& e, bool load) const;
  void BuildLeaguePage();
  void BuildRulesPage();
  void PlacePanels();
  void showActiveWidget();
  // The expansion is offered on 1 July for the playable league with id 0.
  void UpdateExpandButton();
  // A commissioner acts: false, with a trace line, for anyone else.
  bool MayAct() const;
  // Runs a commissioner's league action and says it is done.
  void RunAction(bool (*action)(qint32));
  // Runs a naming action behind the progress dialog.
  void RunNamingAction(bool (*action)(qint32, const std::function<void(int, int)>&), int extraSteps);

  QList<QWidget*> leaguePanels() const;
  QList<QWidget*> rulesPanels() const;
  int awardRows = 0;
};
