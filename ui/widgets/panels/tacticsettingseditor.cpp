/*
 * Edits the tactic settings of one unit at a time, plus three settings for the whole team. SetData
 * stores a pointer to the settings and SetUnit picks the unit, but the controls show them only
 * after Fill. A change by the user runs a slot that asks MayWrite, writes through one of the Write
 * functions and emits edited() if the write reports success. Picking another unit emits
 * unitChanged() and leaves the refill to the receiver.
 */
#include "ui/widgets/panels/tacticsettingseditor.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/rowlabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/teams/tacticedit.h"

namespace {

// One row of tactical choices. The position in `items` is the stored value, so for the first row 0
// is "Shoot" and 1 is "Neutral"; reordering the items would change the meaning of existing
// settings.
struct ChoiceRow {
  const char* caption;
  const char* tip;
  int firstIndex;  // the unit's value is at firstIndex + unit
  QStringList items;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is tied to the `setters` array in the constructor and to the numbers
// passed to WriteChoice. `row` is not checked and must be below kChoiceRows.
const ChoiceRow& Row(int row) {
  static const ChoiceRow rows[TacticSettingsEditor::kChoiceRows] = {
      {QT_TRANSLATE_NOOP("TacticSettingsEditor", "Shoot/Pass Preference"),
       QT_TRANSLATE_NOOP("TacticSettingsEditor",
                         "Whether your team tends to shoot at every opportunity, or prefers to pass to improve the "
                         "scoring chance."),
       kSettingShotPass,
       {QStringLiteral("Shoot"), QStringLiteral("Neutral"), QStringLiteral("Pass")}},
      {QT_TRANSLATE_NOOP("TacticSettingsEditor", "Physical Instructions"),
       QT_TRANSLATE_NOOP("TacticSettingsEditor",
                         "Whether your team plays physically at the risk of more penalties, or backs off to lower the "
                         "odds of being penalized."),
       kSettingPhysical,
       {QStringLiteral("Avoid Penalties"), QStringLiteral("Normal Play"), QStringLiteral("Physical Play")}},
      {QT_TRANSLATE_NOOP("TacticSettingsEditor", "Offensive Zone Entry"),
       QT_TRANSLATE_NOOP("TacticSettingsEditor",
                         "Whether you prefer to skate the puck into the zone, set up a pass near the blueline, or dump "
                         "the puck in and attempt to recover it."),
       kSettingZoneEntry,
       {QStringLiteral("Dump"), QStringLiteral("Skate"), QStringLiteral("Pass")}},
      {QT_TRANSLATE_NOOP("TacticSettingsEditor", "Checking Effort"),
       QT_TRANSLATE_NOOP("TacticSettingsEditor",
                         "The level at which you pressure the puck carrier; more active pressure increases the "
                         "likelihood of a turnover but also leaves you more vulnerable to defensive breakdowns."),
       kSettingCheckingEffort,
       {QStringLiteral("Very Passive"), QStringLiteral("Passive"), QStringLiteral("Normal"), QStringLiteral("Active"),
        QStringLiteral("Very Active")}},
      {QT_TRANSLATE_NOOP("TacticSettingsEditor", "Offensive Risk-Taking"),
       QT_TRANSLATE_NOOP("TacticSettingsEditor",
                         "The number of offensive risks you take; more risks lead to more scoring, but also to more "
                         "turnovers by your team."),
       kSettingRiskTaking,
       {QStringLiteral("Very Low-Risk"), QStringLiteral("Low-Risk"), QStringLiteral("Normal"),
        QStringLiteral("High-Risk"), QStringLiteral("Very High-Risk")}},
      {QT_TRANSLATE_NOOP("TacticSettingsEditor", "Tempo"),
       QT_TRANSLATE_NOOP("TacticSettingsEditor",
                         "The pace of the game you attempt to enforce while controlling the puck; slower tempos will "
                         "make your team's actions take slightly longer."),
       kSettingTempo,
       {QStringLiteral("Very Low"), QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High"),
        QStringLiteral("Very High")}},
  };
  return rows[row];
}

// Indexed by unit number, the same number that is added to a setting's first index, so the order
// cannot be changed freely.
const char* const kUnitTexts[kTacticUnitCount] = {"1st Line",      "2nd Line",      "3rd Line",      "4th Line",
                                                  "1st PP 5 on 4", "2nd PP 5 on 4", "1st PP 5 on 3", "2nd PP 5 on 3",
                                                  "1st PK 4 on 5", "2nd PK 4 on 5", "3rd PK 4 on 5", "1st PK 3 on 5",
                                                  "2nd PK 3 on 5", "1st 4 on 4",    "2nd 4 on 4"};

// Units after which the selector shows a separator.
bool EndsUnitGroup(int unit) { return unit == 3 || unit == 5 || unit == 7 || unit == 10 || unit == 12; }

// Fill chooses between these tips: the minutes pair for the line units, the percentage pair for
// the special units.
const QString kMinutesForwardsTip = QStringLiteral(
    "The number of minutes your assistant will attempt to use the forwards listed below.  This may vary according in "
    "response to changing game situations like penalties, ejections, and injuries.");
const QString kMinutesDefenceTip = QStringLiteral(
    "The number of minutes your assistant will attempt to use the defencemen listed below.  This may vary according in "
    "response to changing game situations like penalties, ejections, and injuries.");
const QString kShareForwardsTip = QStringLiteral(
    "The percentage of time your assistant will attempt to use the forwards listed below on the power play.  This may "
    "vary according in response to changing game situations like penalties, ejections, and injuries.");
const QString kShareDefenceTip = QStringLiteral(
    "The percentage of time your assistant will attempt to use the defencemen listed below on the power play.  This "
    "may vary according in response to changing game situations like penalties, ejections, and injuries.");

}  // namespace

// The unit selector and the team rows can live inside other widgets, which then own them as their
// Qt parents; a null parent keeps them in this editor. LayOut does not position the unit selector,
// so that is left to the owner.
TacticSettingsEditor::TacticSettingsEditor(QWidget* parent, QWidget* unitParent, QWidget* teamParent,
                                           bool pullGoalieRowsAlike)
    : QWidget(parent), teamParent(teamParent) {
  unitSelector = new ComboBox(unitParent ? unitParent : this);
  unitSelector->setObjectName(QStringLiteral("TacticUnitSelector"));
  for (int u = 0; u < kTacticUnitCount; ++u) {
    // The unit number is stored as item data because separators take up positions of their own:
    // after the one behind unit 3, unit 4 sits at position 5.
    unitSelector->addItem(tr(kUnitTexts[u]), u);
    if (EndsUnitGroup(u)) unitSelector->insertSeparator(unitSelector->count());
  }
  unitSelector->view()->setMinimumHeight(260);
  // activated fires only when the user picks an item, so setting the index from code does not come
  // back through SelectLineSlot. The other combo boxes rely on the same behaviour during Fill.
  connect(unitSelector, qOverload<int>(&ComboBox::activated), this, &TacticSettingsEditor::SelectLineSlot);

  choicesHeader = new QLabel(tr("TACTICAL CHOICES"), this);
  choicesHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
  using Setter = void (TacticSettingsEditor::*)(int);
  // Entry r has to be the slot that calls WriteChoice(r), otherwise a box would write into another
  // row's setting.
  const Setter setters[kChoiceRows] = {
      &TacticSettingsEditor::SetShotPass,          &TacticSettingsEditor::SetPhysicalInstructions,
      &TacticSettingsEditor::SetOffenseZoneEntry,  &TacticSettingsEditor::SetCheckingEffort,
      &TacticSettingsEditor::SetOffenseRiskTaking, &TacticSettingsEditor::SetTempo};
  // The placeholders are numbered in a fixed order: the choice rows, the two ice time rows, then
  // the team rows. LayOut finds them again by these positions.
  int noInfoNumber = 0;
  for (int r = 0; r < kChoiceRows; ++r) {
    choiceCaptions[r] = NewRowLabel(this, r % 2 == 0);
    choiceCaptions[r]->setText(tr(Row(r).caption));
    choiceCaptions[r]->setToolTip(tr(Row(r).tip));
    choices[r] = new ComboBox(this);
    choices[r]->addItems(Row(r).items);
    connect(choices[r], qOverload<int>(&ComboBox::activated), this, setters[r]);
    noInfo[noInfoNumber++] = NewRowLabel(this, r % 2 == 0);
  }
  lineH = new QLabel(this);
  lineH->setObjectName(QStringLiteral("line_h"));
  iceTimeHeader = new QLabel(tr("ICETIME TARGET"), this);
  iceTimeHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
  forwardsCaption = NewRowLabel(this, true);
  forwardsCaption->setObjectName(QStringLiteral("IcetimeForwards"));
  defenceCaption = NewRowLabel(this, false);
  defenceCaption->setObjectName(QStringLiteral("IcetimeDefender"));
  forwardsBox = new SpinBox(this);
  defenceBox = new SpinBox(this);
  // 60 is only the starting limit; Fill sets the limit that suits the unit.
  for (SpinBox* box : {forwardsBox, defenceBox}) {
    box->setMinimum(0);
    box->setSingleStep(1);
    box->setMaximum(60);
  }
  connect(forwardsBox, qOverload<int>(&SpinBox::valueChanged), this, &TacticSettingsEditor::SelectIcetimeForwards);
  connect(defenceBox, qOverload<int>(&SpinBox::valueChanged), this, &TacticSettingsEditor::SelectIcetimeDefender);
  noInfo[noInfoNumber++] = NewRowLabel(this, true);
  noInfo[noInfoNumber++] = NewRowLabel(this, false);

  QWidget* teamHost = teamParent ? teamParent : this;
  const char* teamCaptionTexts[kTeamRows] = {QT_TR_NOOP("Pull Goalie (Down by 1 Goal)"),
                                             QT_TR_NOOP("Pull Goalie (Down by 2 Goals)"), QT_TR_NOOP("Shot Targeting")};
  const QStringList speeds = {tr("Very Fast"), tr("Fast"), tr("Normal"), tr("Slow"), tr("Very Slow")};
  const QStringList targets = {tr("Variable"), tr("High-Glove"), tr("High-Stick"), tr("Low Shots")};
  const Setter teamSetters[kTeamRows] = {&TacticSettingsEditor::SetPullGoalie, &TacticSettingsEditor::SetPullGoalieTwo,
                                         &TacticSettingsEditor::SetShotTargeting};
  for (int r = 0; r < kTeamRows; ++r) {
    // Selects the row shading. With the flag the three rows get true, true, false, so the two
    // goalie rows look the same; without it they alternate as true, false, true.
    const bool alternate = pullGoalieRowsAlike ? r < 2 : r != 1;
    teamCaptions[r] = NewRowLabel(teamHost, alternate);
    teamCaptions[r]->setText(tr(teamCaptionTexts[r]));
    teamChoices[r] = new ComboBox(teamHost);
    teamChoices[r]->addItems(r == 2 ? targets : speeds);
    connect(teamChoices[r], qOverload<int>(&ComboBox::activated), this, teamSetters[r]);
    noInfo[noInfoNumber++] = NewRowLabel(teamHost, alternate);
  }
  // The names count from 1, and the labels stay hidden until SetEditable decides that they replace
  // the controls.
  for (int n = 0; n < noInfoNumber; ++n) {
    noInfo[n]->setObjectName(QStringLiteral("no_info_%1").arg(n + 1));
    noInfo[n]->setText(tr("No Info Available"));
    noInfo[n]->hide();
  }
  LayOut(400, teamParent ? teamParent->width() : 400);
}

// Returns null for a row outside the table, so a caller with a variable row number has to check
// the result.
ComboBox* TacticSettingsEditor::ChoiceSelector(int row) const {
  return row >= 0 && row < kChoiceRows ? choices[row] : nullptr;
}

ComboBox* TacticSettingsEditor::TeamSelector(int row) const {
  return row >= 0 && row < kTeamRows ? teamChoices[row] : nullptr;
}

// Captions take 11/20 of the width: 400 gives a caption of 220, a box at 225 and a box width of
// 175. Boxes never get narrower than 40. The height follows from the rows placed, while the team
// rows are set out by `teamWidth` in the coordinates of the widget holding them.
void TacticSettingsEditor::LayOut(int width, int teamWidth) {
  const int captionWidth = width * 11 / 20;
  const int boxX = captionWidth + 5;
  const int boxWidth = qMax(40, width - boxX);
  choicesHeader->setGeometry(0, 0, width, 25);
  int y = 30;
  // Places one row and moves `y`, captured by reference, on to the next. Control and placeholder
  // share a spot because SetEditable shows only one of them.
  const auto place = [&](QLabel* caption, QWidget* control, QLabel* placeholder) {
    caption->setGeometry(0, y, captionWidth, kRowHeight);
    control->setGeometry(boxX, y + 1, boxWidth, kRowHeight - 2);
    placeholder->setGeometry(boxX, y, boxWidth, kRowHeight);
    y += kRowStep;
  };
  for (int r = 0; r < kChoiceRows; ++r) place(choiceCaptions[r], choices[r], noInfo[r]);
  lineH->setGeometry(0, y + 4, width, 1);
  iceTimeHeader->setGeometry(0, y + 10, width, 25);
  y += 40;
  place(forwardsCaption, forwardsBox, noInfo[kChoiceRows]);
  place(defenceCaption, defenceBox, noInfo[kChoiceRows + 1]);
  setMinimumSize(width, y);
  resize(width, y);

  const int teamCaptionWidth = teamWidth * 11 / 20 - 5;
  const int teamBoxX = teamCaptionWidth + 10;
  const int teamBoxWidth = qMax(40, teamWidth - teamBoxX - 5);
  for (int r = 0; r < kTeamRows; ++r) {
    const int ty = 35 + r * kRowStep;
    teamCaptions[r]->setGeometry(5, ty, teamCaptionWidth, kRowHeight);
    teamChoices[r]->setGeometry(teamBoxX, ty + 1, teamBoxWidth, kRowHeight - 2);
    // Skips the placeholders of the choice rows and the two ice time rows.
    noInfo[kChoiceRows + 2 + r]->setGeometry(teamBoxX, ty, teamBoxWidth, kRowHeight);
  }
}

// Keeps the pointer without copying, so the settings have to outlive their use here or be replaced
// by another call. Null is allowed: Fill then leaves the values alone and MayWrite refuses. The
// controls do not change until Fill runs.
void TacticSettingsEditor::SetData(TacticSettings* settings, int minutes) {
  data = settings;
  gameMinutes = minutes;
}

// Leads to one of three looks: controls that can be used, disabled controls that still show values
// when showsLockedValues is set, or "No Info Available" in their place.
void TacticSettingsEditor::SetEditable(bool value) {
  editable = value;
  QWidget* controls[] = {unitSelector, choices[0],  choices[1], choices[2],     choices[3],     choices[4],
                         choices[5],   forwardsBox, defenceBox, teamChoices[0], teamChoices[1], teamChoices[2]};
  for (QWidget* control : controls) {
    control->setEnabled(editable);
    control->setVisible(editable || showsLockedValues);
  }
  for (QLabel* label : noInfo) label->setVisible(!editable && !showsLockedValues);
  // Has to come after the loop, which enables the defence box even for a unit that has no defence
  // share.
  UpdateEnabled();
}

void TacticSettingsEditor::UpdateEnabled() {
  // A four-on-four unit has one share only.
  defenceBox->setEnabled(editable && TacticDefenceIceTimeIndex(unit) >= 0);
}

// An invalid unit is ignored and the old one stays. The selector is moved without unitChanged()
// being emitted, and the values are not reloaded, so the caller has to run Fill itself.
void TacticSettingsEditor::SetUnit(int value) {
  if (!IsValidTacticUnit(value)) return;
  unit = value;
  // Searches by data because separators shift the positions away from the unit numbers.
  const int item = unitSelector->findData(unit);
  if (item >= 0) unitSelector->setCurrentIndex(item);
  UpdateEnabled();
}

// Copies the settings of the current unit into the controls. Captions, tips and limits are set
// even without data, since they depend only on the unit and the game minutes.
void TacticSettingsEditor::Fill() {
  const bool minutes = IsTacticLineUnit(unit);
  forwardsCaption->setText(minutes ? tr("Forwards (Minutes)") : tr("Forwards (%)"));
  // A word supplied in `defenceWord` replaces the standard caption text, and only the unit of
  // measure is added to it.
  if (defenceWord.isEmpty())
    defenceCaption->setText(minutes ? tr("Defencemen (Minutes)") : tr("Defencemen (%)"));
  else
    defenceCaption->setText(defenceWord + (minutes ? QStringLiteral(" (Minutes)") : QStringLiteral(" (%)")));
  forwardsCaption->setToolTip(minutes ? kMinutesForwardsTip : kShareForwardsTip);
  defenceCaption->setToolTip(minutes ? kMinutesDefenceTip : kShareDefenceTip);
  // A minute box never offers more than the group may hold.
  const int maximum = minutes ? qMin(60, gameMinutes) : 100;
  const int forwardsIndex = TacticForwardsIceTimeIndex(unit);
  const int defenceIndex = TacticDefenceIceTimeIndex(unit);
  {
    // Unlike the combo boxes, a spin box signals changes made by code too. Without the blockers,
    // loading a unit would run the ice time slots and write back into the settings. They end with
    // this block, before the user can edit.
    const QSignalBlocker blockForwards(forwardsBox);
    const QSignalBlocker blockDefence(defenceBox);
    // The limit comes before the value: going from a line unit limited to 60 to a share of 80 %,
    // the old limit would cut the value to 60. A stored value above the new limit is cut in the
    // box only, and the settings keep it.
    forwardsBox->setMaximum(maximum);
    defenceBox->setMaximum(maximum);
    if (data) {
      forwardsBox->setValue((*data)[forwardsIndex]);
      // A unit without a defence share shows the forwards' value in both boxes, and UpdateEnabled
      // keeps the second one disabled.
      defenceBox->setValue((*data)[defenceIndex >= 0 ? defenceIndex : forwardsIndex]);
    }
  }
  UpdateEnabled();
  if (!data) return;
  for (int r = 0; r < kChoiceRows; ++r) {
    // Each setting holds one value per unit in a row, so unit 4 is read at firstIndex + 4. A value
    // beyond the last item clears the box with -1, so no wrong choice is displayed.
    const int stored = (*data)[Row(r).firstIndex + unit];
    choices[r]->setCurrentIndex(stored < choices[r]->count() ? stored : -1);
  }
  for (int r = 0; r < 2; ++r) {
    // The goalie settings are not stored as item positions, so they are translated first; a
    // negative result means there is no item to select.
    const int item =
        PullGoalieChoiceItem(r == 1, (*data)[r == 0 ? kSettingPullGoalieDownOne : kSettingPullGoalieDownTwo]);
    if (item >= 0) teamChoices[r]->setCurrentIndex(item);
  }
  // A setting of the whole team, so no unit number is added to its index.
  const int target = (*data)[kSettingShotTargeting];
  teamChoices[2]->setCurrentIndex(target < teamChoices[2]->count() ? target : -1);
}

// Every slot that writes asks this first, and the Write functions depend on it because they
// dereference `data` without checking. The optional writeCheck is called last, only when data is
// present and editing is on.
bool TacticSettingsEditor::MayWrite() const { return data && editable && (!writeCheck || writeCheck()); }

// The position passed by the signal is ignored because it also counts separators; the unit is read
// from the item's data. The new unit is set before the signal goes out, so a receiver that calls
// Fill gets the right values.
void TacticSettingsEditor::SelectLineSlot(int) {
  const QVariant chosen = unitSelector->currentData();
  if (!chosen.isValid()) return;
  const int value = chosen.toInt();
  if (!IsValidTacticUnit(value)) return;
  unit = value;
  UpdateEnabled();
  emit unitChanged(unit);
}

// A writer supplied from outside takes over the change completely; only without one are the
// settings modified directly. The two functions below follow the same pattern, and the result
// decides whether edited() is emitted.
bool TacticSettingsEditor::WriteChoiceAt(int index, int item) {
  return writers.choice ? writers.choice(index, item) : SetTacticChoice(*data, index, item);
}

bool TacticSettingsEditor::WritePullGoalie(bool downByTwo, int item) {
  return writers.pullGoalie ? writers.pullGoalie(downByTwo, item) : SetTacticPullGoalie(*data, downByTwo, item);
}

// The direct write also receives the game minutes, the same number that limits the minute boxes in
// Fill.
bool TacticSettingsEditor::WriteIceTime(int index, int value) {
  return writers.iceTime ? writers.iceTime(index, value) : SetTacticIceTime(*data, index, value, gameMinutes);
}

// Takes the value from the box itself, which is why the slots ignore their argument. For row 5 and
// unit 2 the target is kSettingTempo + 2.
void TacticSettingsEditor::WriteChoice(int row) {
  if (!MayWrite()) return;
  if (WriteChoiceAt(Row(row).firstIndex + unit, choices[row]->currentIndex())) emit edited();
}

// The numbers are rows of the table in Row() and have to follow its order.
void TacticSettingsEditor::SetShotPass(int) { WriteChoice(0); }
void TacticSettingsEditor::SetPhysicalInstructions(int) { WriteChoice(1); }
void TacticSettingsEditor::SetOffenseZoneEntry(int) { WriteChoice(2); }
void TacticSettingsEditor::SetCheckingEffort(int) { WriteChoice(3); }
void TacticSettingsEditor::SetOffenseRiskTaking(int) { WriteChoice(4); }
void TacticSettingsEditor::SetTempo(int) { WriteChoice(5); }

// The flag false stands for being down by one goal, true in the next slot for two; the item is
// passed on as a position for the write function to translate.
void TacticSettingsEditor::SetPullGoalie(int) {
  if (MayWrite() && WritePullGoalie(false, teamChoices[0]->currentIndex())) emit edited();
}

void TacticSettingsEditor::SetPullGoalieTwo(int) {
  if (MayWrite() && WritePullGoalie(true, teamChoices[1]->currentIndex())) emit edited();
}

// Uses the same write path as the unit choices but with a bare index, since the setting applies to
// the whole team.
void TacticSettingsEditor::SetShotTargeting(int) {
  if (MayWrite() && WriteChoiceAt(kSettingShotTargeting, teamChoices[2]->currentIndex())) emit edited();
}

// Runs on every value change of the box, so each step of the arrows is written at once. Fill
// blocks the signal while it loads values.
void TacticSettingsEditor::SelectIcetimeForwards() {
  if (!MayWrite()) return;
  if (WriteIceTime(TacticForwardsIceTimeIndex(unit), forwardsBox->value())) emit edited();
}

// The defence index is negative for a unit without its own share. Such a unit does not reach this
// slot by user input, because UpdateEnabled has disabled the box.
void TacticSettingsEditor::SelectIcetimeDefender() {
  if (!MayWrite()) return;
  if (WriteIceTime(TacticDefenceIceTimeIndex(unit), defenceBox->value())) emit edited();
}
