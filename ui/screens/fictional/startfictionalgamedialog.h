#pragma once
#include <QList>
#include <QString>

#include "ui/shell/screenbase.h"

class CDraft;
class ComboBox;
class LineEdit;
class SpinBox;
class CLeague;
class CLeagueRules;
class CNation;
class CRegion;
class CTournament;
class QPushButton;
class QScrollArea;
class QSignalMapper;
struct FictionalProgress;

// The wizard that builds a fictional world: the base world is imported, then each league (main,
// then optionally a farm and a junior league) is defined page by page, and the closing page
// names the game. Every record a page creates goes into the world lists at once; CANCEL closes
// the partly built world. One file per page: fictionalimport.cpp, newleaguepage.cpp,
// leaguestructurepage.cpp, parentteamspage.cpp, leaguerulespage.cpp and createworld.cpp (START THE
// GAME); the frame and the closing page live in startfictionalgamedialog.cpp.
class StartFictionalGameDialog : public BaseDialog {
  Q_OBJECT

 public:
  StartFictionalGameDialog(QWidget* parent, const QString& title, const QString& text, const QString& ok,
                           const QString& cancel, const QString& help);

  QSignalMapper* nationMapper = nullptr;
  int step = 0;  // 0..5; 6 while the dialog finishes
  quint16 conferenceCount = 0;
  quint16 divisionCount = 0;
  qint16 gamesPerTeam = 0;
  QList<int> divisionTeamCounts;
  bool hasEntryDraft = false;
  bool hasPlayoffs = false;
  bool initialDraft = false;
  QWidget* leaguePage = nullptr;
  QWidget* structurePage = nullptr;
  QWidget* rulesPage = nullptr;
  QWidget* playoffsContent = nullptr;
  QWidget* closingPage = nullptr;
  QWidget* parentTeamsPage = nullptr;
  QWidget* structureContent = nullptr;
  QWidget* rulesContent = nullptr;
  QWidget* parentTeamsContent = nullptr;
  QScrollArea* teamRowsArea = nullptr;
  QScrollArea* rulesArea = nullptr;
  QScrollArea* playoffsArea = nullptr;
  QScrollArea* parentTeamsArea = nullptr;
  CLeague* currentLeague = nullptr;
  CLeague* mainLeague = nullptr;
  CRegion* selectedRegion = nullptr;
  CNation* selectedNation = nullptr;
  CDraft* currentDraft = nullptr;
  CLeagueRules* currentRules = nullptr;
  CLeagueRules* mainRules = nullptr;
  CTournament* currentPlayoffs = nullptr;
  quint16 startYear = 2015;
  quint16 newLeagueKind = 0;  // 0 main, 1 minor (farm), 2 junior
  int selectedDivision = -1;  // division slot (4 x conference + position); -1 none
  int selectedConference = -1;
  QPushButton* conferenceTabs[3] = {};
  QPushButton* divisionTabs[3] = {};
  QString tabStyle;
  QString selectedTabStyle;
  bool messageShown = false;

  // The structure number applied last by selectPreDefinedStructure; -1 before the first.
  int appliedStructure = -1;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openAddManagerDialog();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void closeStartDialog();

 public slots:
  void import();
  void createDialog();
  void okReactionSlot() override;
  void addLeagueSlot();
  void cancelSlot();
  void GameNameChanged(const QString& text);
  void selectPreDefinedStructure(int row);
  void changeTeamNation(const QString& rowKey);
  void showConfAndDiv();
  void selectConf1() { SelectConference(0); }
  void selectConf2() { SelectConference(1); }
  void selectConf3() { SelectConference(2); }
  void selectDiv1() { SelectDivision(0); }
  void selectDiv2() { SelectDivision(1); }
  void selectDiv3() { SelectDivision(2); }
  // The league-rules page's couplings (leaguerulespage.cpp).
  void changeSalaryCapActive();
  void changeSalaryCap();
  void changeSalaryFloorActive();
  void changeSalaryFloor();
  void changeTrading();
  void changeTradingDeadline();
  void changeTradingDeadlineDate();
  void changeTransferDeadlineDate();
  void PlayersDressedChanged();
  void ActiveRosterChanged();
  void MinAgeChanged();

 private:
  // Shows `page` (and `area` with it) and hides every other container.
  void ShowOnly(QWidget* page, QWidget* area = nullptr);
  void SetHeader(const QString& title);
  // NEXT STEP and CANCEL at the foot of a page's container.
  void AddStepButtons(QWidget* page);
  // Emits the progress step and lets pending events run.
  void ReportProgress(int value, const QString& text);
  // The world work's progress, reported through the wizard's progress signals.
  FictionalProgress MakeProgress();
  // An error message of the wizard: ("Error!", text, "OK", "", "").
  void ShowError(const QString& text);

  // New-league page (newleaguepage.cpp).
  void BuildNewLeaguePage();
  void BuildMainLeagueWidgets();
  void ShowLeagueVariant();
  // Refills the structure list with the entries that fit the variant; false when it is empty.
  bool RefillStructures();
  // NEXT STEP: the league, its rules and teams; false (and nothing made) when refused.
  bool CreateLeagueFromPage();

  // League-structure page (leaguestructurepage.cpp).
  void BuildStructurePage();
  void BuildStructureFixedWidgets();
  void BuildTabStyles();
  void FillNameEditors();
  void BuildTeamRows();
  void ApplyStructurePage();
  void SelectConference(int conference);
  void SelectDivision(int position);
  void SetTabStyles(QPushButton* const tabs[3], int selected);

  // League-rules page (leaguerulespage.cpp).
  void BuildRulesPage();
  // NEXT STEP: every input read into the league's records and hidden.
  void ReadRulesPage();
  // The input `base` + `id` below rulesContent; null when there is none.
  template <class T>
  T* RulesInput(const char* base, int id) const;
  // Lowers the day box to the days of the month box's month in the world's year.
  void LimitDeadlineDay(const char* monthBase, const char* dayBase);

  // Parent-teams page (parentteamspage.cpp).
  void BuildParentTeamsPage();
  void ApplyParentTeamsPage();

  // START THE GAME and the end of the dialog (createworld.cpp).
  // The name checked, the folder made and the world filled; false (step stays 5) when refused.
  bool StartTheGame();
  void FinishTheGame();

  void BuildClosingPage();

  // One team row of the structure page: the nine widgets, in column order.
  struct TeamRow {
    int teamIndex = -1;
    LineEdit* name = nullptr;
    LineEdit* nickname = nullptr;
    LineEdit* abbreviation = nullptr;
    ComboBox* nation = nullptr;
    LineEdit* city = nullptr;
    ComboBox* market = nullptr;
    ComboBox* fans = nullptr;
    LineEdit* arena = nullptr;
    SpinBox* capacity = nullptr;
    QList<QWidget*> Widgets() const;
  };
  QList<TeamRow> m_rows;   // the rows of currentLeague, in world-list order
  bool m_working = false;  // long work under way: pending events run, clicks are ignored
};
