#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class QResizeEvent;
class QScrollArea;
class QWidget;

// The open world's options on two pages: page 0 the hall-of-fame rules, injuries, development,
// the autosave interval and three switches; page 1 how often generated persons wear each beard.
// Every control writes its value through the world operations the moment it changes; building a
// page writes nothing (the no-beard box apart, which stores its shown value once).
class SettingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSettings;
  enum Panel { kHallOfFame, kInjuries, kDevelopment, kAutosave, kOther, kBeards, kPanelCount };
  static constexpr int kBeardRowHeight = 60;
  static constexpr int kFirstBeardRow = 120;

  explicit SettingsScreen(QWidget* parent);
  SettingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~SettingsScreen() override;

  void SaveToHistory() override;

  BackgroundLabel* panel(int n) const { return n >= 0 && n < kPanelCount ? panels[n] : nullptr; }
  QWidget* beardContent() const { return m_beardContent; }

  quint16 page = 0;  // the page shown; the screen manager reads and writes it

 signals:
  void init_facegen();

 public slots:
  void updateScreen() override;
  void showActiveWidget();
  void openSetupWidget();
  void openFacegenWidget();

  void changeHofInductionType();
  void changeHofYearsRetired();
  void changeHofMinCriteria();
  void changeHofMinGamesGoalies();
  void changeHofMinWinsGoalies();
  void changeHofMinShutoutsGoalies();
  void changeHofMinSvPctGoalies();
  void changeHofMinGamesDef();
  void changeHofMinPointsDef();
  void changeHofMinGoalsDef();
  void changeHofMinPlusMinusDef();
  void changeHofMinPointsOff();
  void changeHofMinGoalsOff();
  void changeHofMinAssistsOff();
  void changeHofMinPlusMinusOff();
  void changeEnableInjuries();
  void changeInjuryFreq();
  void changeInjuryFreqTraining();
  void changeEnableDevelopment();
  void changePlayerPeakAge();
  void changePhysicalPeakAge();
  void changeAgingSpeed();
  void changeAutosaveFrequency();
  void changeBlindMode();
  void changeIgnoreGames();
  void changeFacegen();
  void changeNoBeardVal();
  // The beard box of that index of g_BeardStyles; nothing without such a box or style.
  void changeBeardVal(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlacePanels();
  void BuildOptionRows();
  void BuildBeardPage();
  // Reads the control of that object name and stores its state through its row's operation.
  void StoreRow(const char* objectName);

  BackgroundLabel* panels[kPanelCount] = {};
  QScrollArea* m_beardScroll = nullptr;
  QWidget* m_beardContent = nullptr;
};
