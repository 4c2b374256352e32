/*
 * Shows the options of the open world on two pages: page 0 has five panels of option rows, page 1
 * the beard frequencies. The rows of page 0 come from one table, OptionRows: BuildOptionRows
 * creates a control per entry, and a change runs that entry's slot, which calls StoreRow with the
 * object name to read the control and write the value to the hall of fame criteria or the world
 * options. The beard page is built by hand from g_BeardStyles and built again when a portrait
 * renderer starts. Changes are stored at once, with no OK step.
 */
#include "ui/screens/simulation/settingsscreen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>

#include "faces/facemodels.h"
#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/rowlabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/halloffame.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldoptions.h"
#include "world/records/store/worldstate.h"

namespace {
constexpr int kFirstRow = 35;
// Height of a row's label; the y values in the table follow the same step, such as 35, 55 and 75,
// so labels join without a gap.
constexpr int kRowStep = 20;
constexpr int kListViewHeight = 75;

// Decides which widget class BuildOptionRows creates and which class StoreRow looks for; the two
// have to treat each kind alike.
enum class Control { kBox, kDecimal, kList, kCheck };
// Tells which of the two value stores a row reads from and writes to.
enum class Owner { kHallOfFame, kWorld };

// One option row of page 0: where it sits, what it shows and which field it writes.
struct OptionRow {
  // Index into panels; the row becomes a child of that panel, and y counts from the panel's top.
  int panel;
  int y;
  const char* label;  // the label, or a check box's text
  bool alternate;     // the label's style: alternate or plain row
  // Key between the control and its row: BuildOptionRows gives it to the widget, and the slot
  // passes the same text to StoreRow. It has to be unique on the screen.
  const char* objectName;
  Control control;
  // Limits of the two spin box kinds. Lists and check boxes do not read them.
  double min, max;
  // This and step are applied to kDecimal rows only.
  int decimals;
  double step;
  // The position of an entry is the value that gets stored, so reordering the entries would change
  // the meaning of values already saved.
  QList<const char*> entries;  // a list's entries, by index
  Owner owner;
  // The number means something only together with owner, because both enums are stored as plain
  // int.
  int field;  // a HallOfFameCriterion or WorldOption
  // Takes no argument, so one pointer type serves the int and double signals alike; Qt drops the
  // argument that a slot does not take.
  void (SettingsScreen::*slot)();
  const char* toolTip;
  // When false, the row shows its value but the user cannot change it.
  bool enabled;
};

// These casts let one int field hold a value of either enum; CurrentValue and StoreRow cast it
// back according to owner.
constexpr int Hof(HallOfFameCriterion c) { return int(c); }
constexpr int World(WorldOption o) { return int(o); }

using C = HallOfFameCriterion;
using O = WorldOption;
using S = SettingsScreen;
constexpr auto P = SettingsScreen::kHallOfFame;

// Built on the first call and kept for the life of the program, so the row pointers that FindRow
// returns stay valid. The texts are only marked for translation here; BuildOptionRows passes them
// to tr(). A new row needs its own slot, and the name in that slot must match the row's object
// name.
const QList<OptionRow>& OptionRows() {
  static const QList<OptionRow> rows = {
      {P,
       35,
       QT_TRANSLATE_NOOP("SettingsScreen", "Induction Type"),
       true,
       "HofInductionType",
       Control::kList,
       0,
       0,
       0,
       0,
       {QT_TRANSLATE_NOOP("SettingsScreen", "Disabled"), QT_TRANSLATE_NOOP("SettingsScreen", "Automatic"),
        QT_TRANSLATE_NOOP("SettingsScreen", "Committee")},
       Owner::kHallOfFame,
       Hof(C::kInductionType),
       &S::changeHofInductionType,
       nullptr,
       true},
      {P,
       55,
       QT_TRANSLATE_NOOP("SettingsScreen", "Min. Years Retired"),
       false,
       "HofYearsRetired",
       Control::kBox,
       1,
       10,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kYearsRetired),
       &S::changeHofYearsRetired,
       nullptr,
       true},
      {P,
       75,
       QT_TRANSLATE_NOOP("SettingsScreen", "Min. Fulfilled Criteria"),
       true,
       "HofMinCriteria",
       Control::kBox,
       1,
       4,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinCriteria),
       &S::changeHofMinCriteria,
       nullptr,
       true},
      {P,
       95,
       QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Games"),
       false,
       "HofMinGamesGoalies",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinGamesGoalie),
       &S::changeHofMinGamesGoalies,
       nullptr,
       true},
      {P,
       115,
       QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Wins"),
       true,
       "HofMinWinsGoalies",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinWinsGoalie),
       &S::changeHofMinWinsGoalies,
       nullptr,
       true},
      {P,
       135,
       QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Shutouts"),
       false,
       "HofMinShutoutsGoalies",
       Control::kBox,
       50,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinShutoutsGoalie),
       &S::changeHofMinShutoutsGoalies,
       nullptr,
       true},
      {P,
       155,
       QT_TRANSLATE_NOOP("SettingsScreen", "Goalies: Min. Save Pct."),
       false,
       "HofMinSvPctGoalies",
       Control::kDecimal,
       0,
       1,
       3,
       0.005,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinSavePctGoalie),
       &S::changeHofMinSvPctGoalies,
       nullptr,
       true},
      {P,
       175,
       QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Games"),
       true,
       "HofMinGamesDef",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinGamesDefence),
       &S::changeHofMinGamesDef,
       nullptr,
       true},
      {P,
       195,
       QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Points"),
       false,
       "HofMinPointsDef",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinPointsDefence),
       &S::changeHofMinPointsDef,
       nullptr,
       true},
      {P,
       215,
       QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Goals"),
       false,
       "HofMinGoalsDef",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinGoalsDefence),
       &S::changeHofMinGoalsDef,
       nullptr,
       true},
      {P,
       235,
       QT_TRANSLATE_NOOP("SettingsScreen", "Defencemen: Min. Plus/Minus"),
       false,
       "HofMinPlusMinusDef",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinPlusMinusDefence),
       &S::changeHofMinPlusMinusDef,
       nullptr,
       true},
      {P,
       255,
       QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Points"),
       true,
       "HofMinPointsOff",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinPointsForward),
       &S::changeHofMinPointsOff,
       nullptr,
       true},
      {P,
       275,
       QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Goals"),
       false,
       "HofMinGoalsOff",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinGoalsForward),
       &S::changeHofMinGoalsOff,
       nullptr,
       true},
      {P,
       295,
       QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Assists"),
       true,
       "HofMinAssistsOff",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinAssistsForward),
       &S::changeHofMinAssistsOff,
       nullptr,
       true},
      {P,
       315,
       QT_TRANSLATE_NOOP("SettingsScreen", "Forward: Min. Plus/Minus"),
       false,
       "HofMinPlusMinusOff",
       Control::kBox,
       100,
       5000,
       0,
       1,
       {},
       Owner::kHallOfFame,
       Hof(C::kMinPlusMinusForward),
       &S::changeHofMinPlusMinusOff,
       nullptr,
       true},

      {S::kInjuries,
       35,
       QT_TRANSLATE_NOOP("SettingsScreen", "Enable Injuries"),
       false,
       "_EnableInjury",
       Control::kCheck,
       0,
       1,
       0,
       0,
       {},
       Owner::kWorld,
       World(O::kInjuriesEnabled),
       &S::changeEnableInjuries,
       nullptr,
       true},
      {S::kInjuries,
       55,
       QT_TRANSLATE_NOOP("SettingsScreen", "Injury Frequency"),
       false,
       "injury_box",
       Control::kDecimal,
       0,
       3,
       2,
       0.01,
       {},
       Owner::kWorld,
       World(O::kInjuryFrequency),
       &S::changeInjuryFreq,
       nullptr,
       true},
      {S::kInjuries,
       75,
       QT_TRANSLATE_NOOP("SettingsScreen", "Injury Frequency Training"),
       true,
       "injury_box_training",
       Control::kDecimal,
       0,
       3,
       2,
       0.01,
       {},
       Owner::kWorld,
       World(O::kTrainingInjuryFrequency),
       &S::changeInjuryFreqTraining,
       nullptr,
       true},

      {S::kDevelopment,
       35,
       QT_TRANSLATE_NOOP("SettingsScreen", "Enable Development"),
       false,
       "_EnableDevelopment",
       Control::kCheck,
       0,
       1,
       0,
       0,
       {},
       Owner::kWorld,
       World(O::kDevelopmentEnabled),
       &S::changeEnableDevelopment,
       nullptr,
       true},
      {S::kDevelopment,
       55,
       QT_TRANSLATE_NOOP("SettingsScreen", "Player Peak Age"),
       false,
       "PlayerPeakAge",
       Control::kBox,
       10,
       99,
       0,
       1,
       {},
       Owner::kWorld,
       World(O::kPlayerPeakAge),
       &S::changePlayerPeakAge,
       nullptr,
       false},
      {S::kDevelopment,
       75,
       QT_TRANSLATE_NOOP("SettingsScreen", "Physical Peak Age"),
       true,
       "PhysicalPeakAge",
       Control::kBox,
       10,
       99,
       0,
       1,
       {},
       Owner::kWorld,
       World(O::kPhysicalPeakAge),
       &S::changePhysicalPeakAge,
       nullptr,
       false},
      {S::kDevelopment,
       95,
       QT_TRANSLATE_NOOP("SettingsScreen", "Aging Speed"),
       false,
       "AgingSpeed",
       Control::kList,
       0,
       0,
       0,
       0,
       {QT_TRANSLATE_NOOP("SettingsScreen", "Very Slow"), QT_TRANSLATE_NOOP("SettingsScreen", "Slow"),
        QT_TRANSLATE_NOOP("SettingsScreen", "Normal"), QT_TRANSLATE_NOOP("SettingsScreen", "Fast"),
        QT_TRANSLATE_NOOP("SettingsScreen", "Very Fast")},
       Owner::kWorld,
       World(O::kAgingSpeed),
       &S::changeAgingSpeed,
       nullptr,
       true},

      {S::kAutosave,
       35,
       QT_TRANSLATE_NOOP("SettingsScreen", "Auto-Save Frequency"),
       true,
       "AutosaveFreq",
       Control::kList,
       0,
       0,
       0,
       0,
       {QT_TRANSLATE_NOOP("SettingsScreen", "Daily"), QT_TRANSLATE_NOOP("SettingsScreen", "Weekly"),
        QT_TRANSLATE_NOOP("SettingsScreen", "Monthly"), QT_TRANSLATE_NOOP("SettingsScreen", "Yearly"),
        QT_TRANSLATE_NOOP("SettingsScreen", "Disabled")},
       Owner::kWorld,
       World(O::kAutosaveFrequency),
       &S::changeAutosaveFrequency,
       nullptr,
       true},

      {S::kOther,
       35,
       QT_TRANSLATE_NOOP("SettingsScreen", "Enable Blind Mode"),
       false,
       "_BlindMode",
       Control::kCheck,
       0,
       1,
       0,
       0,
       {},
       Owner::kWorld,
       World(O::kBlindMode),
       &S::changeBlindMode,
       QT_TRANSLATE_NOOP(
           "SettingsScreen",
           "If this is activated, no precise attribute scores will be visible, and the user's ability to "
           "evaluate players is limited to seeing only the vague skill indicators on the player profile, the "
           "text descriptions he finds in the scouting reports, and whatever he can glean from statistics. "
           "<br>"),
       true},
      {S::kOther,
       55,
       QT_TRANSLATE_NOOP("SettingsScreen", "Ignore games when advancing day-by-day"),
       false,
       "_IgnoreGames",
       Control::kCheck,
       0,
       1,
       0,
       0,
       {},
       Owner::kWorld,
       World(O::kIgnoreGames),
       &S::changeIgnoreGames,
       QT_TRANSLATE_NOOP("SettingsScreen",
                         "If this option is not selected and your team has a game scheduled today, advancing via the "
                         "spacebar or finish today button will take you to the game to play it manually rather than "
                         "simulating it. <br>"),
       true},
      {S::kOther,
       75,
       QT_TRANSLATE_NOOP("SettingsScreen", "Enable Facegen"),
       false,
       "_EnableFacegen",
       Control::kCheck,
       0,
       1,
       0,
       0,
       {},
       Owner::kWorld,
       World(O::kFaceGeneration),
       &S::changeFacegen,
       QT_TRANSLATE_NOOP(
           "SettingsScreen",
           "Turning this option off will replace the facegen player portraits with static placeholder images.  "
           "This will speed up the loading of some screens, particularly on slower computers. <br>"),
       true},
  };
  return rows;
}

// Compares the text, not the pointer, since the slots pass literals of their own. An unknown name
// gives null.
const OptionRow* FindRow(const char* objectName) {
  for (const OptionRow& row : OptionRows())
    if (qstrcmp(row.objectName, objectName) == 0) return &row;
  return nullptr;
}

// Both stores deliver a double, so check boxes, lists and spin boxes can share one path;
// BuildOptionRows converts the value for each control.
double CurrentValue(const OptionRow& row) {
  return row.owner == Owner::kHallOfFame ? HallOfFameCriterionValue(HallOfFameCriterion(row.field))
                                         : WorldOptionValue(WorldOption(row.field));
}

QLabel* PlainRowLabel(QWidget* parent, const QString& text, const QRect& place) {
  QLabel* label = NewRowLabel(parent, false);
  label->setText(text);
  label->setGeometry(place);
  return label;
}

// The folders the beard page looks for: their absence is only traced.
void TraceMissingBeardFolders() {
  if (!g_trace_mode) return;
  QDir dir(g_FolderList.value(VKR_CUST_DATA));
  // The empty name is tested first because a QDir without a path means the working directory. A
  // successful cd moves dir into "facegen", so the next test looks for "facial_hair" inside it.
  if (g_FolderList.value(VKR_CUST_DATA).isEmpty() || !dir.cd(QStringLiteral("facegen")))
    TraceLog(QStringLiteral("load_beards - Could not open facegen folder"));
  else if (!dir.cd(QStringLiteral("facial_hair")))
    TraceLog(QStringLiteral("load_beards - Could not open facial_hair folder"));
}
}  // namespace

// The order matters: the panels must exist before PlacePanels sizes them, and both build methods
// derive their column widths from the panel widths, so they come after it. Only then is the active
// page shown.
SettingsScreen::SettingsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  panels[kHallOfFame] = new BackgroundLabel(this, QStringLiteral("HALL OF FAME"));
  panels[kInjuries] = new BackgroundLabel(this, QStringLiteral("INJURY OPTIONS"));
  panels[kDevelopment] = new BackgroundLabel(this, QStringLiteral("DEVELOPMENT OPTIONS"));
  panels[kAutosave] = new BackgroundLabel(this, QStringLiteral("AUTO-SAVE OPTIONS"));
  panels[kOther] = new BackgroundLabel(this, QStringLiteral("OTHER OPTIONS"));
  panels[kBeards] = new BackgroundLabel(this, QStringLiteral("Beards"));
  panels[kBeards]->hide();
  PlacePanels();
  BuildOptionRows();
  BuildBeardPage();
  updateScreen();
}

// Reopens the screen on the page that SaveToHistory recorded. The first constructor has already
// shown a page, so the display is refreshed once more. A recorded number above 1 matches no page,
// and showActiveWidget then leaves the panels as they are.
SettingsScreen::SettingsScreen(const CHistoryEntry& entry, QWidget* parent) : SettingsScreen(parent) {
  page = quint16(HistoryParam(entry, 0, 0));
  updateScreen();
}

// The page is recorded when the screen goes away, so the history gets the last page viewed.
SettingsScreen::~SettingsScreen() { SaveToHistory(); }

void SettingsScreen::SaveToHistory() { PushScreenHistory(screenId, {int(page)}); }

void SettingsScreen::updateScreen() { showActiveWidget(); }

// Page 0 shows the five option panels and page 1 the beard panel, never both, as the two share the
// left half. The loop needs the option panels numbered without a gap from kHallOfFame to kOther.
// Another page number changes nothing.
void SettingsScreen::showActiveWidget() {
  if (page > 1) return;
  for (int n = kHallOfFame; n <= kOther; ++n) panels[n]->setVisible(page == 0);
  panels[kBeards]->setVisible(page == 1);
}

void SettingsScreen::openSetupWidget() {
  page = 0;
  showActiveWidget();
}

void SettingsScreen::openFacegenWidget() {
  page = 1;
  showActiveWidget();
}

// Gives the left half to the hall of fame or the beards and stacks four panels on the right, with
// gaps of 5. For 1000 x 800 the left panel is 500 x 790; x is 510, right 485 and q 200, so the
// right panels start at 5, 210, 415 and 620.
void SettingsScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  panels[kHallOfFame]->setGeometry(5, 5, w / 2, h - 10);
  panels[kBeards]->setGeometry(5, 5, w / 2, h - 10);
  const int x = panels[kHallOfFame]->width() + 10;
  const int right = w - x - 5;
  const int q = h / 4;
  panels[kInjuries]->setGeometry(x, 5, right, q);
  panels[kDevelopment]->setGeometry(x, q + 10, right, q);
  panels[kAutosave]->setGeometry(x, 2 * q + 15, right, q);
  // The last panel takes what the division by 4 left over, so both halves end at h - 5. With h =
  // 800 it is 800 - 600 - 25 = 175 high and ends at 795; with h = 803 it is 178 high and ends at
  // 798.
  panels[kOther]->setGeometry(x, 3 * q + 20, right, h - 3 * q - 25);
}

void SettingsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The screen always takes the content area's rectangle, whatever size the event brought. Setting
  // a geometry that is already in place sends no further resize event, so this does not go on
  // repeating.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlacePanels();
}

// Creates a label and a control for each table row, except that a check box carries its own text.
// In each branch the value is set before the signal is connected, so loading the screen writes
// nothing back.
void SettingsScreen::BuildOptionRows() {
  for (const OptionRow& row : OptionRows()) {
    QWidget* panel = panels[row.panel];
    // The label takes 40 percent and the control 60, cut to whole pixels: a panel 500 wide gives
    // 200 and 300.
    const int l = static_cast<int>(panel->width() * 0.4);
    const int c = static_cast<int>(panel->width() * 0.6);
    const QString name = QString::fromLatin1(row.objectName);
    const double value = CurrentValue(row);
    QWidget* control = nullptr;
    if (row.control == Control::kCheck) {
      auto* box = new QCheckBox(tr(row.label), panel);
      // Without a separate label the check box spans both columns.
      box->setGeometry(0, row.y, l + c, 19);
      box->setChecked(value != 0);
      connect(box, &QCheckBox::stateChanged, this, row.slot);
      control = box;
    } else {
      QLabel* label = NewRowLabel(panel, row.alternate);
      label->setText(tr(row.label));
      label->setGeometry(0, row.y, l, kRowStep);
      if (row.control == Control::kBox) {
        auto* box = new SpinBox(panel);
        // The range has to be set before the value, because the default upper limit of 99 would
        // cut larger numbers. A stored value outside the row's range is shown at the nearest
        // limit, and the stored one stays until the box changes.
        box->setRange(int(row.min), int(row.max));
        box->setValue(int(value));
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, row.slot);
        control = box;
      } else if (row.control == Control::kDecimal) {
        auto* box = new QDoubleSpinBox(panel);
        // Decimals come first, as the box rounds its value to them. With the default of two, a
        // save percentage such as 0.915 would lose its third digit.
        box->setDecimals(row.decimals);
        box->setSingleStep(row.step);
        box->setRange(row.min, row.max);
        box->setValue(value);
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, row.slot);
        control = box;
      } else {
        auto* list = new ComboBox(panel);
        for (const char* entry : row.entries) list->addItem(tr(entry));
        list->view()->setMinimumHeight(kListViewHeight);
        // The stored number is the entry's index. One that fits no entry selects nothing: with
        // three entries, 2 picks the last, while 3 or -1 leaves the list blank.
        list->setCurrentIndex(value >= 0 && value < list->count() ? int(value) : -1);
        // This signal also reports changes made in code, so connecting before the line above would
        // store the value just loaded.
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, row.slot);
        control = list;
      }
      control->setGeometry(l, row.y, c, 19);
    }
    control->setObjectName(name);
    control->setEnabled(row.enabled);
    if (row.toolTip) control->setToolTip(tr(row.toolTip));
  }
}

// Builds the scrolling page: an info text, the "No beard %" row, then the beards in two columns.
// It is also called again by changeFacegen, after the old scroll area is deleted.
void SettingsScreen::BuildBeardPage() {
  QWidget* panel = panels[kBeards];
  const int b = panel->width();
  // Width of one of the two columns. For a panel 500 wide k is 235: the name takes 85, the picture
  // 95 from x 85, and the box 50 from x 185, ending at 235 where the right column begins.
  const int k = (b - 30) / 2;
  m_beardContent = new QWidget(panel);
  m_beardContent->setObjectName(QStringLiteral("transparent"));
  m_beardScroll = new QScrollArea(panel);
  m_beardScroll->setObjectName(QStringLiteral("transparent"));
  m_beardScroll->setFrameShape(QFrame::NoFrame);
  // The content keeps the size it is given at the end of this method; that height sets how far the
  // page scrolls.
  m_beardScroll->setWidgetResizable(false);
  m_beardScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Its foot stays inside the panel, so that the last row can be scrolled into view.
  m_beardScroll->setGeometry(0, 85, b, qMax(0, panel->height() - 90));

  QLabel* info = PlainRowLabel(
      m_beardContent,
      tr("Please enter a number from 0 to 100 for \"No beard %\". Zero means, everybody has a beard while 100 means "
         "that nobody has a beard. Default is 95 which means that .95 do not have a beard. The other values for the "
         "beards do not need to match a certain total, they are only relative to each other. If you enter zero for a "
         "beard it will not be used."),
      QRect(0, 0, b - 30, 60));
  info->setObjectName(QStringLiteral("beard_info"));
  info->setWordWrap(true);
  PlainRowLabel(m_beardContent, tr("No beard %"), QRect(0, 60, k - 150, 60))
      ->setObjectName(QStringLiteral("_no_beard_name"));
  auto* noBeard = new SpinBox(m_beardContent);
  noBeard->setObjectName(QStringLiteral("_no_beard_val"));
  noBeard->setGeometry(k - 50, 60, 50, 59);
  noBeard->setRange(0, 100);
  noBeard->setValue(0);
  connect(noBeard, qOverload<int>(&QSpinBox::valueChanged), this, &SettingsScreen::changeNoBeardVal);
  // Set after the connect, unlike the other boxes: a loaded value of 1 or more fires
  // changeNoBeardVal, which writes it back as a whole number of at most 100. A value that comes
  // out as 0 changes nothing and sends no signal.
  noBeard->setValue(int(qMin(WorldOptionValue(WorldOption::kNoBeardFrequency), 100.0)));

  TraceMissingBeardFolders();
  // Starts at the top of the "No beard %" row, so that the content has room for that row even
  // without any beard style.
  int lastTop = 60;
  for (int i = 0; i < g_BeardStyles.size(); ++i) {
    const CHairStyle* style = g_BeardStyles.at(i);
    if (!style) continue;  // a missing entry keeps its place
    // Two styles share a row, even indexes on the left and odd ones on the right: index 3 gives 3
    // / 2 = 1, the second row, at x = k.
    const int y = kFirstBeardRow + kBeardRowHeight * (i / 2);
    const int x = i % 2 == 0 ? 0 : k;
    lastTop = qMax(lastTop, y);
    PlainRowLabel(m_beardContent, style->name, QRect(x, y, k - 150, kBeardRowHeight));
    QLabel* picture = PlainRowLabel(m_beardContent, QString(), QRect(x + k - 150, y, 95, 59));
    QImage image;
    // A style whose image cannot be converted keeps an empty picture label; its name and box are
    // still there.
    if (FaceImageToQImage(style->colours[0], &image) && !image.isNull())
      picture->setPixmap(QPixmap::fromImage(image)
                             .scaledToHeight(picture->height(), Qt::FastTransformation)
                             .scaledToWidth(picture->width(), Qt::FastTransformation));
    auto* box = new SpinBox(m_beardContent);
    // The name carries the index in g_BeardStyles, not a count of the boxes made, so
    // changeBeardVal reaches the right style even after skipped entries.
    box->setObjectName(QStringLiteral("_beard_val_%1").arg(i));
    box->setGeometry(x + k - 50, y, 50, 59);
    box->setRange(0, 10000);
    box->setValue(style->weight);
    // The index is captured by value, as the loop variable is gone by the time the signal comes.
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, [this, i] { changeBeardVal(i); });
  }
  m_beardContent->setGeometry(0, 0, m_beardScroll->width(), lastTop + kBeardRowHeight);
  // The scroll area takes ownership of the content here, so deleting m_beardScroll later removes
  // all the widgets of the page with it.
  m_beardScroll->setWidget(m_beardContent);
}

// Reads the control with this object name as a double and writes it to the store its row belongs
// to. The table's control kind picks the widget class to search for. If the name is not in the
// table or no such widget exists, nothing is stored.
void SettingsScreen::StoreRow(const char* objectName) {
  const OptionRow* row = FindRow(objectName);
  if (!row) return;
  const QString name = QString::fromLatin1(objectName);
  double value = 0;
  if (row->control == Control::kCheck) {
    const auto* box = findChild<QCheckBox*>(name);
    if (!box) return;
    // A check box is stored as 1 or 0, and BuildOptionRows treats a value other than 0 as checked.
    value = box->isChecked() ? 1 : 0;
  } else if (row->control == Control::kBox) {
    const auto* box = findChild<QSpinBox*>(name);
    if (!box) return;
    value = box->value();
  } else if (row->control == Control::kDecimal) {
    const auto* box = findChild<QDoubleSpinBox*>(name);
    if (!box) return;
    value = box->value();
  } else {
    const auto* list = findChild<QComboBox*>(name);
    if (!list) return;
    // For a list the index itself is the stored value: "Weekly" in the auto-save list is stored as
    // 1.
    value = list->currentIndex();
  }
  if (row->owner == Owner::kHallOfFame)
    SetHallOfFameCriterion(HallOfFameCriterion(row->field), value);
  else
    SetWorldOption(WorldOption(row->field), value);
}

// These slots differ only in the name they pass, which must match the table letter for letter.
// With a name that FindRow does not know, the change would be dropped without a message.
void SettingsScreen::changeHofInductionType() { StoreRow("HofInductionType"); }
void SettingsScreen::changeHofYearsRetired() { StoreRow("HofYearsRetired"); }
void SettingsScreen::changeHofMinCriteria() { StoreRow("HofMinCriteria"); }
void SettingsScreen::changeHofMinGamesGoalies() { StoreRow("HofMinGamesGoalies"); }
void SettingsScreen::changeHofMinWinsGoalies() { StoreRow("HofMinWinsGoalies"); }
void SettingsScreen::changeHofMinShutoutsGoalies() { StoreRow("HofMinShutoutsGoalies"); }
void SettingsScreen::changeHofMinSvPctGoalies() { StoreRow("HofMinSvPctGoalies"); }
void SettingsScreen::changeHofMinGamesDef() { StoreRow("HofMinGamesDef"); }
void SettingsScreen::changeHofMinPointsDef() { StoreRow("HofMinPointsDef"); }
void SettingsScreen::changeHofMinGoalsDef() { StoreRow("HofMinGoalsDef"); }
void SettingsScreen::changeHofMinPlusMinusDef() { StoreRow("HofMinPlusMinusDef"); }
void SettingsScreen::changeHofMinPointsOff() { StoreRow("HofMinPointsOff"); }
void SettingsScreen::changeHofMinGoalsOff() { StoreRow("HofMinGoalsOff"); }
void SettingsScreen::changeHofMinAssistsOff() { StoreRow("HofMinAssistsOff"); }
void SettingsScreen::changeHofMinPlusMinusOff() { StoreRow("HofMinPlusMinusOff"); }
void SettingsScreen::changeEnableInjuries() { StoreRow("_EnableInjury"); }
void SettingsScreen::changeInjuryFreq() { StoreRow("injury_box"); }
void SettingsScreen::changeInjuryFreqTraining() { StoreRow("injury_box_training"); }
void SettingsScreen::changeEnableDevelopment() { StoreRow("_EnableDevelopment"); }
// The boxes for the two peak ages are disabled in the table, so a user's input does not reach this
// slot or the next.
void SettingsScreen::changePlayerPeakAge() { StoreRow("PlayerPeakAge"); }
void SettingsScreen::changePhysicalPeakAge() { StoreRow("PhysicalPeakAge"); }
void SettingsScreen::changeAgingSpeed() { StoreRow("AgingSpeed"); }
void SettingsScreen::changeAutosaveFrequency() { StoreRow("AutosaveFreq"); }
void SettingsScreen::changeBlindMode() { StoreRow("_BlindMode"); }
void SettingsScreen::changeIgnoreGames() { StoreRow("_IgnoreGames"); }

// Stores the option, then starts the portrait renderer if the box was switched on and none runs.
// The option is stored before the signal, so a directly connected receiver already finds the new
// value.
void SettingsScreen::changeFacegen() {
  StoreRow("_EnableFacegen");
  const auto* box = findChild<QCheckBox*>(QStringLiteral("_EnableFacegen"));
  if (!box || !box->isChecked() || g_FaceRenderer) return;
  emit init_facegen();
  // A renderer that started read the beard styles afresh: the page shows them.
  if (!g_FaceRenderer) return;
  // The old page has to go before the new one is built: both use the same object names, and
  // findChild could otherwise return an old box.
  delete m_beardScroll;
  BuildBeardPage();
  showActiveWidget();
}

// The "No beard %" box has no row in the table, so it is read here directly instead of through
// StoreRow.
void SettingsScreen::changeNoBeardVal() {
  if (const auto* box = findChild<QSpinBox*>(QStringLiteral("_no_beard_val")))
    SetWorldOption(WorldOption::kNoBeardFrequency, box->value());
}

// The index is the style's position in g_BeardStyles, as used in the box's name. The weight goes
// to the style through SetBeardStyleFrequency, not to a world option.
void SettingsScreen::changeBeardVal(int index) {
  if (const auto* box = findChild<QSpinBox*>(QStringLiteral("_beard_val_%1").arg(index)))
    SetBeardStyleFrequency(index, box->value());
}
