/*
 * Shows a league's ability levels read-only beside three engine figures that a commissioner can
 * edit. Two static tables drive the page: Build makes the widgets of each table row, and
 * updateScreen and saveSlot find them again by object name, so a name in a table and its lookup
 * must agree. The lookups are not checked for null, which is why Build calls updateScreen last.
 * Figures flow from the league and its rules into the widgets on a refresh, and from the spin
 * boxes to SetLeagueEngineValues on a save.
 */
#include "ui/screens/league/leaguesettingsscreen.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <cmath>
#include <iterator>

#include "ui/screens/league/panelrows.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueedit.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"

namespace {
// The ability levels, four to a group; the groups are parted by an empty row.
struct LevelRow {
  const char* caption;
  const char* name;
  // Getter called through the pointer in updateScreen, so a further level needs a table row and no
  // code of its own.
  quint16 (CLeague::*level)() const;
};
constexpr int kLevelsPerGroup = 4;
// Position matters: four consecutive entries form a group, so an entry added in the middle shifts
// the groups after it. The captions are just marked for translation here; Build passes them
// through tr().
const LevelRow kLevelRows[] = {
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Minimum"), "MentalMinBox", &CLeague::GetMentalMinLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Average"), "MentalAvBox", &CLeague::GetMentalAverageLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Good"), "MentalGoodBox", &CLeague::GetMentalGoodLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Mental Max"), "MentalMaxBox", &CLeague::GetMentalMaxLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Minimum"), "PhysicalMinBox", &CLeague::GetPhysicalMinLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Average"), "PhysicalAvBox", &CLeague::GetPhysicalAverageLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Good"), "PhysicalGoodBox", &CLeague::GetPhysicalGoodLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Physical Max"), "PhysicalMaxBox", &CLeague::GetPhysicalMaxLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Minimum"), "OffenseMinBox", &CLeague::GetOffenseMinLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Average"), "OffenseAvBox", &CLeague::GetOffenseAverageLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Good"), "OffenseGoodBox", &CLeague::GetOffenseGoodLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Offense Max"), "OffenseMaxBox", &CLeague::GetOffenseMaxLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Minimum"), "DefenseMinBox", &CLeague::GetDefenseMinLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Average"), "DefenseAvBox", &CLeague::GetDefenseAverageLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Good"), "DefenseGoodBox", &CLeague::GetDefenseGoodLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Defense Max"), "DefenseMaxBox", &CLeague::GetDefenseMaxLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Minimum"), "GoalieMinBox", &CLeague::GetGoalieMinLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Average"), "GoalieAvBox", &CLeague::GetGoalieAverageLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Good"), "GoalieGoodBox", &CLeague::GetGoalieGoodLevel},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goalie Max"), "GoalieMaxBox", &CLeague::GetGoalieMaxLevel},
};

// The engine figures: caption, spin box, the value it holds before the first fill, and its
// field in the rules.
struct EngineRow {
  const char* caption;
  const char* name;
  // Stays in the box when updateScreen returns early for want of a league or rules.
  double initial;
  // Used for reading the rules. Saving goes by the names written out in saveSlot, so a new row
  // needs a change there too.
  double CLeagueRules::*field;
};
const EngineRow kEngineRows[] = {
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Goals/Game"), "value_one", 0.0, &CLeagueRules::goalsPerGame},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Assists/Goal"), "value_two", 1.72, &CLeagueRules::assistsPerGoal},
    {QT_TRANSLATE_NOOP("LeagueSettingsScreen", "Penalties/Game"), "value_three", 6.27, &CLeagueRules::penaltiesPerGame},
};

constexpr int kFieldHeight = 19;
constexpr int kSaveWidth = 100;
constexpr int kSaveHeight = 25;

constexpr int kLevelCount = static_cast<int>(std::size(kLevelRows));

// The row of level `i` counted with the empty rows between the groups.
int LevelRowIndex(int i) { return i + i / kLevelsPerGroup; }
}  // namespace

LeagueSettingsScreen::LeagueSettingsScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  Build();
}

LeagueSettingsScreen::LeagueSettingsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(static_cast<quint16>(HistoryParam(entry, 0, g_CurrentLeague))) {
  Build();
}

// Inside a destructor the call resolves to this class's own SaveToHistory, which needs nothing but
// members that are still alive.
LeagueSettingsScreen::~LeagueSettingsScreen() { SaveToHistory(); }

bool LeagueSettingsScreen::CommissionerMode() {
  const CPersonal* manager = GetCurrentHumanManager();
  // Without a current human manager the answer is false, so callers need no null check of their
  // own.
  return manager && manager->commissioner;
}

void LeagueSettingsScreen::SaveToHistory() {
  if (CommissionerMode()) PushScreenHistory(screenId, {leagueIndex});
}

void LeagueSettingsScreen::Build() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  abilitiesPanel = new BackgroundLabel(this, tr("LEAGUE ABILITIES"));
  enginePanel = new BackgroundLabel(this, tr("GAME ENGINE SETTINGS"));
  saveButton = new QPushButton(tr("SAVE"), enginePanel);
  saveButton->setObjectName(QStringLiteral("action_button"));
  connect(saveButton, &QPushButton::clicked, this, &LeagueSettingsScreen::saveSlot);
  // Has to come before the rows, because the panel widths read below are set here, and after the
  // button, which it also places.
  PlacePanels();

  const int levelWidth = abilitiesPanel->width();
  const int levelRows = LevelRowIndex(kLevelCount - 1) + 1;
  // k counts rows on the panel and i counts levels. Rows 4, 9, 14 and 19 are spacers: they get
  // empty strings and leave i where it is, so i ends at 20 after 24 rows.
  for (int k = 0, i = 0; k < levelRows; ++k) {
    const bool spacer = k % (kLevelsPerGroup + 1) == kLevelsPerGroup;
    AddPanelCaption(abilitiesPanel, k, levelWidth, spacer ? QString() : tr(kLevelRows[i].caption));
    AddPanelValue(abilitiesPanel, k, levelWidth, spacer ? QString() : QString::fromLatin1(kLevelRows[i].name));
    if (!spacer) ++i;
  }

  const int engineWidth = enginePanel->width();
  for (int k = 0; k < static_cast<int>(std::size(kEngineRows)); ++k) {
    AddPanelCaption(enginePanel, k, engineWidth, tr(kEngineRows[k].caption))->resize(engineWidth, kPanelRowHeight);
    auto* box = new QDoubleSpinBox(enginePanel);
    box->setObjectName(QString::fromLatin1(kEngineRows[k].name));
    // setValue clamps to the range and rounds to the decimals, so both are set before it.
    box->setRange(0.0, kMaxEngineValue);
    box->setSingleStep(0.01);
    box->setDecimals(2);
    box->setValue(kEngineRows[k].initial);
    box->setGeometry(PanelCaptionWidth(engineWidth), PanelRowY(k), PanelValueWidth(engineWidth), kFieldHeight);
  }
  updateScreen();
}

void LeagueSettingsScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  // At a width of 1000 the left panel covers 5 to 505 and the right one 510 to 995. qMax keeps
  // very small windows from giving negative sizes.
  abilitiesPanel->setGeometry(5, 5, w / 2, qMax(0, h - 10));
  enginePanel->setGeometry(w / 2 + 10, 5, qMax(0, w - w / 2 - 15), qMax(0, h - 10));
  // Under the engine rows, at the panel's right edge.
  const int rows = static_cast<int>(std::size(kEngineRows));
  // Reads the engine panel's width, so that panel's geometry must be set first.
  saveButton->setGeometry(enginePanel->width() - kSaveWidth - 5, PanelRowY(rows) + 10, kSaveWidth, kSaveHeight);
}

void LeagueSettingsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The panels are null until Build has made them; a resize that arrives earlier is passed to the
  // base class and otherwise ignored.
  if (abilitiesPanel) PlacePanels();
}

void LeagueSettingsScreen::updateScreen() {
  // The page follows the global selection, so a later save goes to the league that was last shown.
  leagueIndex = g_CurrentLeague;
  const bool commissioner = CommissionerMode();
  // Visibility depends on the manager, while the enabled state set further down depends on whether
  // there is a league with rules to write to.
  saveButton->setVisible(commissioner);
  for (const EngineRow& row : kEngineRows)
    enginePanel->findChild<QDoubleSpinBox*>(QString::fromLatin1(row.name))->setEnabled(commissioner);
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("League Settings Screen - League -> NULL "));
    // The level labels and spin boxes keep their former contents here; disabling the button stops
    // those from being saved.
    saveButton->setEnabled(false);
    return;
  }
  for (const LevelRow& row : kLevelRows)
    abilitiesPanel->findChild<QLabel*>(QString::fromLatin1(row.name))->setNum((league->*row.level)());
  const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
  saveButton->setEnabled(rules != nullptr);
  if (!rules) return;
  // The boxes round to two decimals, so rules holding 6.274 show 6.27, and 6.27 is what saveSlot
  // reads back.
  for (const EngineRow& row : kEngineRows)
    enginePanel->findChild<QDoubleSpinBox*>(QString::fromLatin1(row.name))->setValue(rules->*row.field);
}

void LeagueSettingsScreen::saveSlot() {
  // Asked again because the slot is public and can be called without the button.
  if (!CommissionerMode()) return;
  CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("League Settings Screen - League -> NULL "));
    return;
  }
  if (!GetRulesByIndex(league->rulesIndex)) return;
  const auto value = [this](const char* name) {
    return enginePanel->findChild<QDoubleSpinBox*>(QString::fromLatin1(name))->value();
  };
  const double goals = value("value_one");
  // A false result is reported as too many goals. The limit is rounded down for the message, so
  // the quoted figure does not exceed it: 7.289 becomes 728 / 100 = 7.28, where ordinary rounding
  // would name 7.29.
  if (SetLeagueEngineValues(leagueIndex, goals, value("value_two"), value("value_three"))) {
    emit openMessageDialog(tr("Attention"), tr("Saved!"), tr("OK"), QString(), QString());
  } else {
    // The shots of the league leave too few saves for so many goals.
    emit openMessageDialog(tr("Attention"),
                           tr("This league's shots allow at most %1 goals per game.")
                               .arg(std::floor(MaxLeagueGoalsPerGame(*league) * 100.0) / 100.0, 0, 'f', 2),
                           tr("OK"), QString(), QString());
  }
}
