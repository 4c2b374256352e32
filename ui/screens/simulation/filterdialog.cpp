/*
 * Fills a panel with named input boxes for the player filter and moves values between those boxes
 * and g_PlayerFilter. The constructor creates the boxes and ends with updateDialog, which copies
 * the filter into them. ShownFilter makes the trip back, and okReactionSlot stores its result
 * before it asks for a refresh and a close. Both directions find the boxes by object name, so a
 * name given at creation has to match the one used in the lookups.
 */
#include "ui/screens/simulation/filterdialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/editorfields.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/sortedcombo.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr int kPanelWidth = 580;
constexpr int kPanelHeight = 500;
constexpr double kMinStarsTop = 6.0;
// The maximum fields stop here, below the defaults' 99: OK after a reset stores 8.
constexpr double kMaxStarsTop = 8.0;

// The position boxes by position code (G, LD, RD, LW, C, RW) with their captions and places.
struct PositionBox {
  // Object name under which ShownFilter and updateDialog look the box up again.
  const char* name;
  // Only marked for translation here; the constructor's tr() fetches the translated text when the
  // dialog is built.
  const char* caption;
  int labelX, labelWidth, boxX, y;
};
// Entry i belongs to positions[i] of the filter, both when reading and when writing. Reordering
// the rows without the filter's codes would tick one position and store another.
constexpr PositionBox kPositionBoxes[CPlayerFilter::kPositions] = {
    {"goalieBox", QT_TRANSLATE_NOOP("FilterDialog", "Goalie"), 35, 115, 150, 282},
    {"leftDefenderBox", QT_TRANSLATE_NOOP("FilterDialog", "Left Defencemen"), 35, 115, 150, 305},
    {"rightDefenderBox", QT_TRANSLATE_NOOP("FilterDialog", "Right Defencemen"), 193, 115, 313, 282},
    {"leftWingBox", QT_TRANSLATE_NOOP("FilterDialog", "Left Wing"), 193, 115, 313, 305},
    {"centerBox", QT_TRANSLATE_NOOP("FilterDialog", "Center"), 356, 80, 436, 282},
    {"rightWingBox", QT_TRANSLATE_NOOP("FilterDialog", "Right Wing"), 356, 80, 436, 305},
};

// L is the label class to create. The plain format is set before the text, so markup characters in
// a caption show literally. The parent owns the label.
template <class L>
void AddLabel(QWidget* parent, const QString& text, const QRect& at) {
  auto* label = new L(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(at);
}

// Caption and box are separate widgets that share the label's y: the goalie caption starts at x 35
// and its box at x 150, both at y 282.
void AddCheck(QWidget* parent, const char* name, const QString& caption, const QRect& label, int boxX) {
  AddLabel<BoxRowLabel>(parent, caption, label);
  auto* box = new CheckBoxWhite(parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(boxX, label.y(), 20, 23);
}

void AddAgeBox(QWidget* parent, const char* name, const QString& caption, int y) {
  AddLabel<BoxRowLabel>(parent, caption, QRect(35, y, 130, 23));
  auto* box = new SpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(165, y, 55, 22);
  // The spin box clamps to this range, so a filter age outside it shows as the nearest limit.
  box->setRange(kFilterYoungestAge, kFilterOldestAge);
}

// The box sits 130 pixels right of its caption's x, so x 35 puts it at 165 and x 270 at 400.
void AddStarsBox(QWidget* parent, const char* name, const QString& caption, int x, int y, double top) {
  AddLabel<BoxRowLabel>(parent, caption, QRect(x, y, 130, 23));
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(x + 130, y, 55, 22);
  // One decimal is kept whatever the step is: the arrows move by 0.5, but a typed 3.2 stays 3.2.
  // It is set before the range because the limits are rounded to it.
  box->setDecimals(1);
  box->setSingleStep(0.5);
  box->setRange(0.0, top);
}
}  // namespace

FilterDialog::FilterDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
                           const QString& cancelText)
    : BaseDialog(parent, kPanelWidth, kPanelHeight, header, message, okText, cancelText, QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  // The parameter has the same name as the member and hides it, so this-> is needed to reach the
  // label.
  if (this->header) this->header->setGeometry(20, 17, 120, 33);

  AddLabel<HeaderLabelDialog>(panel, tr("AGE"), QRect(35, 75, 130, 23));
  AddAgeBox(panel, "minAgeBox", tr("Minimum Age"), 98);
  AddAgeBox(panel, "maxAgeBox", tr("Maximum Age"), 121);

  AddLabel<HeaderLabelDialog>(panel, tr("ABILITY / POTENTIAL"), QRect(35, 167, 180, 23));
  AddStarsBox(panel, "minAbilityBox", tr("Min Ability"), 35, 190, kMinStarsTop);
  AddStarsBox(panel, "minPotentialBox", tr("Min Potential"), 270, 190, kMinStarsTop);
  AddStarsBox(panel, "maxAbilityBox", tr("Max Ability"), 35, 213, kMaxStarsTop);
  AddStarsBox(panel, "maxPotentialBox", tr("Max Potential"), 270, 213, kMaxStarsTop);

  AddLabel<HeaderLabelDialog>(panel, tr("POSITION"), QRect(35, 259, 130, 23));
  for (const PositionBox& p : kPositionBoxes)
    AddCheck(panel, p.name, tr(p.caption), QRect(p.labelX, p.y, p.labelWidth, 23), p.boxX);

  AddLabel<HeaderLabelDialog>(panel, tr("MISC"), QRect(35, 351, 115, 23));
  AddCheck(panel, "signableBox", tr("Signable"), QRect(35, 374, 115, 23), 150);
  AddLabel<BoxRowLabel>(panel, tr("Nationality"), QRect(170, 374, 105, 23));
  auto* nations = new ComboBox(panel);
  nations->setObjectName(QStringLiteral("natCombo"));
  nations->setGeometry(275, 374, 179, 23);
  nations->view()->setMinimumHeight(298);
  // The item data -1 stands for no chosen nation; the other items carry their index in
  // g_NationList.
  nations->addItem(QStringLiteral(" - "), -1);
  // A null slot gives no item, but i still counts it, so the stored number remains the index in
  // the list and not the row in the box.
  for (int i = 0; i < g_NationList.size(); ++i) {
    const CNation* nation = g_NationList.at(i);
    if (nation) nations->addItem(NationFlagIcon(*nation), nation->GetName(), i);  // item texts are plain
  }
  SortComboByText(nations, Qt::CaseSensitive);  // " - " stays first: it begins with a blank
  AddCheck(panel, "rfaBox", tr("Restricted FAs"), QRect(35, 397, 115, 23), 150);
  AddCheck(panel, "ufaBox", tr("Unrestricted FAs"), QRect(170, 397, 105, 23), 275);

  resetButton = new QPushButton(tr("RESET"), panel);
  resetButton->setObjectName(QStringLiteral("dialog_button"));
  resetButton->setGeometry(10, 455, 97, 33);
  connect(resetButton, &QPushButton::clicked, this, &FilterDialog::resetFilter);

  // Has to come after all the boxes exist: updateDialog uses the result of each lookup without a
  // null check.
  updateDialog();
}

// Reads the boxes only and leaves g_PlayerFilter as it is. It relies on the constructor having
// created every box under the name used here.
CPlayerFilter FilterDialog::ShownFilter() const {
  const auto spin = [this](const char* name) { return findChild<QSpinBox*>(QLatin1String(name))->value(); };
  const auto stars = [this](const char* name) { return findChild<QDoubleSpinBox*>(QLatin1String(name))->value(); };
  const auto checked = [this](const char* name) { return findChild<QCheckBox*>(QLatin1String(name))->isChecked(); };
  CPlayerFilter f;
  f.minAge = spin("minAgeBox");
  f.maxAge = spin("maxAgeBox");
  for (int i = 0; i < CPlayerFilter::kPositions; ++i) f.positions[i] = checked(kPositionBoxes[i].name);
  f.minAbility = stars("minAbilityBox");
  f.maxAbility = stars("maxAbilityBox");
  f.minPotential = stars("minPotentialBox");
  f.maxPotential = stars("maxPotentialBox");
  f.signableOnly = checked("signableBox");
  f.restrictedFreeAgents = checked("rfaBox");
  f.unrestrictedFreeAgents = checked("ufaBox");
  const QComboBox* nations = findChild<QComboBox*>(QStringLiteral("natCombo"));
  // With no current item the data is an invalid variant, which ends as -1 just like the " - "
  // item.
  const QVariant nation = nations->currentData();
  f.nationality = nation.isValid() ? nation.toInt() : -1;
  return f;
}

// Copies the global filter into the boxes. A value outside a box's range is clamped on the way in,
// so the screen can differ from the filter: a stored minimum ability of 7 shows as 6.0, and a
// following OK would store 6.0.
void FilterDialog::updateDialog() {
  const CPlayerFilter& f = g_PlayerFilter;
  const auto spin = [this](const char* name, int value) { findChild<QSpinBox*>(QLatin1String(name))->setValue(value); };
  const auto stars = [this](const char* name, double value) {
    findChild<QDoubleSpinBox*>(QLatin1String(name))->setValue(value);
  };
  const auto check = [this](const char* name, bool on) { findChild<QCheckBox*>(QLatin1String(name))->setChecked(on); };
  spin("minAgeBox", f.minAge);
  spin("maxAgeBox", f.maxAge);
  for (int i = 0; i < CPlayerFilter::kPositions; ++i) check(kPositionBoxes[i].name, f.positions[i]);
  stars("minAbilityBox", f.minAbility);
  stars("maxAbilityBox", f.maxAbility);
  stars("minPotentialBox", f.minPotential);
  stars("maxPotentialBox", f.maxPotential);
  check("signableBox", f.signableOnly);
  check("rfaBox", f.restrictedFreeAgents);
  check("ufaBox", f.unrestrictedFreeAgents);
  QComboBox* nations = findChild<QComboBox*>(QStringLiteral("natCombo"));
  // Searches by item data, since sorting by name has separated the row numbers from the nation
  // indexes. A nation that has no item gives -1 and falls back to the first row.
  const int at = nations->findData(f.nationality);
  nations->setCurrentIndex(at >= 0 ? at : 0);
}

// The filter is reset first because updateDialog reads its values from there; the other way round
// the boxes would keep showing the old criteria.
void FilterDialog::resetFilter() {
  ResetPlayerFilter();
  updateDialog();
}

// The filter is stored before the signals go out, because a directly connected slot runs inside
// the emit and would otherwise refresh with the old criteria.
void FilterDialog::okReactionSlot() {
  SetPlayerFilter(ShownFilter());
  emit updateMainScreen();
  emit closeDialog();
}
