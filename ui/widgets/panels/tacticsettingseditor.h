#pragma once
#include <QWidget>
#include <functional>

#include "world/teams/teamtypes.h"

class ComboBox;
class QLabel;
class SpinBox;

// The editor of one set of tactic settings: the line-unit selector, the six tactical choices and
// the ice-time targets of the current unit, and the team rows (pull-goalie times, shot
// targeting). It writes through the world's tactic edits only; the owner keeps the data alive.
// The widget itself holds the choices and ice-time rows; the unit selector and the team rows are
// built into the parents given.
class TacticSettingsEditor : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kChoiceRows = 6;
  static constexpr int kTeamRows = 3;
  static constexpr int kRowHeight = 26;
  static constexpr int kRowStep = 28;

  // The team rows alternate their styles from the first row on; with `pullGoalieRowsAlike` both
  // pull-goalie rows take the alternate style and shot targeting the plain one.
  TacticSettingsEditor(QWidget* parent, QWidget* unitParent, QWidget* teamParent, bool pullGoalieRowsAlike = false);

  // The edited settings (null: nothing to edit) and the kept sum of the minutes groups.
  void SetData(TacticSettings* data, int gameMinutes);
  // Shows the controls, or the "No Info Available" rows in their place; with locked values shown,
  // the controls stay visible but disabled instead.
  void SetEditable(bool editable);
  void SetShowsLockedValues(bool shows) { showsLockedValues = shows; }
  // Where the edits go in place of the world's edits of the data (a running game's engine); each
  // answers whether it wrote. The data stays what the controls are filled from.
  struct Writers {
    std::function<bool(int index, int item)> choice;
    std::function<bool(bool downByTwo, int item)> pullGoalie;
    std::function<bool(int index, int value)> iceTime;
  };
  void SetWriters(Writers writers) { this->writers = std::move(writers); }
  // The defence caption's word before " (Minutes)" and " (%)"; "Defencemen" unless told.
  void SetDefenceWord(const QString& word) { defenceWord = word; }
  // A test asked before every write; a write is dropped while it answers false.
  void SetWriteCheck(std::function<bool()> check) { writeCheck = std::move(check); }
  // The current unit without signals (a return from the history); out-of-range values are ignored.
  void SetUnit(int unit);
  int Unit() const { return unit; }
  bool IsEditable() const { return editable; }
  // Fills every control from the data for the current unit, without writing.
  void Fill();
  // Places the rows in `width` (the team rows in the team parent's width).
  void LayOut(int width, int teamWidth);

  ComboBox* UnitSelector() const { return unitSelector; }
  // Rows 0..5 in display order: shoot/pass, physical, zone entry, checking, risk-taking, tempo.
  ComboBox* ChoiceSelector(int row) const;
  // Rows 0..2: pull goalie down by one, down by two, shot targeting.
  ComboBox* TeamSelector(int row) const;
  SpinBox* ForwardsBox() const { return forwardsBox; }
  SpinBox* DefenceBox() const { return defenceBox; }
  QLabel* ForwardsCaption() const { return forwardsCaption; }
  QLabel* DefenceCaption() const { return defenceCaption; }

 signals:
  // The user chose another unit (the owner refreshes and redraws the board).
  void unitChanged(int unit);
  // A value of the data changed.
  void edited();

 public slots:
  void SelectLineSlot(int item);
  void SetShotPass(int);
  void SetPhysicalInstructions(int);
  void SetOffenseZoneEntry(int);
  void SetCheckingEffort(int);
  void SetOffenseRiskTaking(int);
  void SetTempo(int);
  void SetPullGoalie(int);
  void SetPullGoalieTwo(int);
  void SetShotTargeting(int);
  void SelectIcetimeForwards();
  void SelectIcetimeDefender();

 private:
  bool MayWrite() const;
  void WriteChoice(int row);
  bool WriteChoiceAt(int index, int item);
  bool WritePullGoalie(bool downByTwo, int item);
  bool WriteIceTime(int index, int value);
  void UpdateEnabled();

  TacticSettings* data = nullptr;
  int gameMinutes = 60;
  int unit = 0;
  bool editable = true;
  bool showsLockedValues = false;
  std::function<bool()> writeCheck;
  Writers writers;
  QString defenceWord;

  ComboBox* unitSelector = nullptr;
  QWidget* teamParent = nullptr;
  QLabel* choicesHeader = nullptr;
  QLabel* iceTimeHeader = nullptr;
  QLabel* lineH = nullptr;
  QLabel* choiceCaptions[kChoiceRows] = {};
  ComboBox* choices[kChoiceRows] = {};
  QLabel* forwardsCaption = nullptr;
  QLabel* defenceCaption = nullptr;
  SpinBox* forwardsBox = nullptr;
  SpinBox* defenceBox = nullptr;
  QLabel* teamCaptions[kTeamRows] = {};
  ComboBox* teamChoices[kTeamRows] = {};
  // "no_info_1".."no_info_11" in the place of each control.
  QLabel* noInfo[kChoiceRows + 2 + kTeamRows] = {};
};
