// The player editor's BIO / CONTRACT page: personal details, positions, the contract with its
// fourteen salary years and clauses, the injury, and a row of league rights per playable league.
#include <QAbstractItemView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

#include "ui/screens/playeredit/playeredit_fields.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/widgets/input/editorfields.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/players/playeredit.h"
#include "world/records/base/money.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// Creates the widgets of the bio and contract page, without loading any player. SetupUi calls the
// Build methods once, after the panels have been placed, because rows and columns take their
// widths from the panels. Most inputs get an object name that begins with an underscore, by which
// updateScreen and saveSlot find them later; the team buttons, their menus and the two date groups
// are kept in members instead. Combo items carry an index or id as their data, so the shown text
// and the sort order play no part in loading or saving.
const char* const kEditorPositionFields[kEditedPositions] = {"_PosGoalie",   "_PosLeftDefender", "_PosRightDefender",
                                                             "_PosLeftWing", "_PosCenter",       "_PosRightWing"};

namespace {
constexpr int kMaxBody = 300;
constexpr int kMaxPercent = 100;
constexpr int kMaxInjuryLength = 1000;
constexpr int kMaxSalary = 15000000;
constexpr int kSalaryStep = 10000;
constexpr int kInjuryListHeight = 330;
// Rows start at the top of the scrolled content; PlacePanels already sets the scroll area below
// the panel's title.
constexpr int kRightsRowsY = 0;
// Data of the "None" item for the second nationality. saveSlot narrows the value to quint16, which
// 9999 survives unchanged, whereas -1 would come back as 65535.
constexpr qint32 kNoSecondNation = 9999;

struct FieldRow {
  const char* header;
  const char* caption;
  const char* field;
};

// Row i must describe rating i, since load and save walk kEditorPositionFields and the ratings
// with the same index. The names are read from the array defined above, which is initialized first
// because it comes first in this file.
const FieldRow kPositionRows[kEditedPositions] = {
    {"GoalieHeader", QT_TRANSLATE_NOOP("PlayerEditScreen", "Goalie"), kEditorPositionFields[0]},
    {"LeftDefenderHeader", QT_TRANSLATE_NOOP("PlayerEditScreen", "Left Defender"), kEditorPositionFields[1]},
    {"RightDefenderHeader", QT_TRANSLATE_NOOP("PlayerEditScreen", "Right Defender"), kEditorPositionFields[2]},
    {"LeftWingHeader", QT_TRANSLATE_NOOP("PlayerEditScreen", "Left Wing"), kEditorPositionFields[3]},
    {"CenterHeader", QT_TRANSLATE_NOOP("PlayerEditScreen", "Center"), kEditorPositionFields[4]},
    {"RightWingHeader", QT_TRANSLATE_NOOP("PlayerEditScreen", "Right Wing"), kEditorPositionFields[5]},
};

// A spin box with its range, in the field of the row.
SpinBox* AddSpinRow(const EditorRows& rows, int y, bool alternate, const FieldRow& row, int maximum) {
  // The caption arrives untranslated and is translated here, so callers pass it marked with a NOOP
  // macro and not through tr. The box is one pixel lower than the row, which leaves a gap to the
  // next one.
  auto* spin =
      rows.Field<SpinBox>(y, alternate, row.header, PlayerEditScreen::tr(row.caption), row.field, kEditorRowHeight - 1);
  spin->setRange(0, maximum);
  return spin;
}

// A team button with its menu of fixed width.
QPushButton* AddTeamButton(const EditorRows& rows, int y, bool alternate, const char* header, const QString& caption,
                           QMenu*& menu) {
  auto* button = rows.Field<QPushButton>(y, alternate, header, caption, "LeagueCombo", kEditorRowHeight);
  // QPushButton::setMenu does not take ownership, so the button is made the menu's parent and
  // deletes it. The menu goes back to the caller through the reference, to be connected and filled
  // later.
  menu = new QMenu(button);
  menu->setFixedWidth(rows.FieldWidth());
  button->setMenu(menu);
  return button;
}
}  // namespace

void PlayerEditScreen::BuildPersonalDetails() {
  const EditorRows rows(panels[kPersonalDetails]);
  rows.Field<LineEdit>(35, true, "FirstNameHeader", tr("First Name"), "_FirstName", kEditorRowHeight);
  rows.Field<LineEdit>(55, false, "LastNameHeader", tr("Last Name"), "_LastName", kEditorRowHeight);
  rows.Field<LineEdit>(75, true, "NickNameHeader", tr("Nick Name"), "_NickName", kEditorRowHeight);
  rows.Header(95, false, "DateOfBirthHeader", tr("Date of Birth"));
  // The date takes three combos in one row, so the header is added separately and the group is
  // placed beside it by hand.
  birthday = std::make_unique<DateCombos>(rows.panel, rows.HeaderWidth(), 95, rows.FieldWidth());
  // QComboBox emits activated for a user's choice and not for a change made by code. Refilling the
  // combos or selecting a date while loading therefore does not call these slots.
  connect(birthday->day, qOverload<int>(&QComboBox::activated), this, &PlayerEditScreen::EditBirthdayDay);
  connect(birthday->month, qOverload<int>(&QComboBox::activated), this, &PlayerEditScreen::EditBirthdayMonth);
  connect(birthday->year, qOverload<int>(&QComboBox::activated), this, &PlayerEditScreen::EditBirthdayYear);

  auto* city = rows.Field<LineEdit>(115, true, "CityOfBirthHeader", tr("City of Birth"), "_City", kEditorRowHeight);
  SetCityCompleter(city);

  auto* first = rows.Field<ComboBox>(135, false, "NationalityOneHeader", tr("Nationality One"), "_NationOneCombo",
                                     kEditorRowHeight - 1);
  auto* second = rows.Field<ComboBox>(155, true, "NationalityTwoHeader", tr("Nationality Two"), "_NationTwoCombo",
                                      kEditorRowHeight - 1);
  // Only the second nationality may be empty. The loop below then gives both combos the same list
  // of nations.
  second->addItem(tr("None"), kNoSecondNation);
  for (ComboBox* combo : {first, second}) {
    combo->view()->setMinimumHeight(kEditorListHeight);
    combo->setIconSize(QSize(18, 12));
    AddNationItems(combo);
  }
  AddSpinRow(rows, 175, false, {"HeightHeader", QT_TR_NOOP("Height"), "_Height"}, kMaxBody);
  AddSpinRow(rows, 195, true, {"WeightHeader", QT_TR_NOOP("Weight"), "_Weight"}, kMaxBody);
  rows.Field<CheckBoxWhite>(215, false, "ShootsCatchesHeader", tr("Shoots / Catches"), "_RightHander", kEditorRowHeight)
      ->setText(tr("Right Hand"));
  AddSpinRow(rows, 235, true, {"HappinessHeader", QT_TR_NOOP("Happiness"), "_Contentment"}, kMaxPercent);
  AddSpinRow(rows, 255, false, {"ReputationHeader", QT_TR_NOOP("Reputation"), "_Reputation"}, kMaxPercent);
}

void PlayerEditScreen::BuildPositions() {
  const EditorRows rows(panels[kPositions]);
  // Even indexes get the alternate style, so the first row starts with it as on the other panels.
  for (int i = 0; i < kEditedPositions; ++i)
    AddSpinRow(rows, 35 + kEditorRowHeight * i, i % 2 == 0, kPositionRows[i], kTopPositionRating);
}

void PlayerEditScreen::BuildContract() {
  QWidget* panel = panels[kContract];
  const int w = panel->width();
  // Both widths are cut to whole pixels. A panel 333 wide gives 66 for the year and 133 for each
  // salary column, 332 in all, so one pixel stays free at the right.
  const int yearWidth = static_cast<int>(0.2 * w);
  const int moneyWidth = static_cast<int>(0.4 * w);
  const struct {
    const char* name;
    const char* caption;
    int x, width;
  } heads[] = {{"YearHeader", QT_TR_NOOP("Year"), 0, yearWidth},
               {"StandardSalaryHeader", QT_TR_NOOP("Standard Salary"), yearWidth, moneyWidth},
               {"SalaryMinorsHeader", QT_TR_NOOP("Salary (Minors)"), yearWidth + moneyWidth, moneyWidth}};
  for (const auto& head : heads) {
    QLabel* label = AddEditorCaption(panel, 35, head.width, true, tr(head.caption));
    label->setObjectName(QLatin1String(head.name));
    // AddEditorCaption is given no x, so the label has to be moved into its column afterwards.
    label->move(head.x, 35);
  }
  // Years count from 1 in the object names and from 0 in PlayerEdits: _Major1 belongs to
  // salaries[0][0]. updateScreen and saveSlot build the same names, so the numbering has to change
  // in all three places together.
  for (int i = 1; i <= kEditedSalaryYears; ++i) {
    const int y = 55 + kEditorRowHeight * (i - 1);
    QLabel* year = AddEditorCaption(panel, y, yearWidth, i % 2 == 0, QString());
    year->setObjectName(QStringLiteral("_Year%1").arg(i));
    // k = 0 is the standard salary and k = 1 the one for the minors. In the example of 333 pixels
    // they start at x 66 and 199.
    for (int k = 0; k < 2; ++k) {
      auto* salary = new MoneySpinBox(panel);
      salary->setObjectName((k == 0 ? QStringLiteral("_Major%1") : QStringLiteral("_Minor%1")).arg(i));
      salary->setGeometry(yearWidth + k * moneyWidth, y, moneyWidth, kEditorRowHeight - 1);
      // A salary above this limit would be clamped on load, and the next save would write the
      // clamped amount.
      salary->setRange(0, kMaxSalary);
      salary->setSingleStep(kSalaryStep);
      salary->setPrefix(GetCurrencyPrefix());
    }
  }

  // These rows have fixed positions below the salary grid. More salary years would run into them
  // unless they are moved down too.
  const EditorRows rows(panel);
  teamButton = AddTeamButton(rows, 355, true, "CurrentTeamHeader", tr("Current Team"), teamMenu);
  franchiseButton = AddTeamButton(rows, 375, false, "ContractedToHeader", tr("Contracted To"), franchiseMenu);
  // The slots hang on the menus and not on single actions, so they keep working when FillMenus
  // fills the menus again.
  connect(teamMenu, &QMenu::triggered, this, &PlayerEditScreen::SelectTeam);
  connect(franchiseMenu, &QMenu::triggered, this, &PlayerEditScreen::SelectFranchise);
  auto* clause = rows.Field<ComboBox>(395, true, "TermClauseHeader", tr("Termination Clause"), "_TerminationClause",
                                      kEditorRowHeight - 1);
  clause->view()->setMinimumHeight(kEditorListHeight);
  clause->addItem(tr("None"), -1);
  // The item's data is the position in g_LeagueList. Skipped or null entries still count, so n
  // must not be replaced by a running number of the items added.
  for (int n = 0; n < g_LeagueList.size(); ++n) {
    CLeague* league = g_LeagueList.at(n);
    if (league && league->isFullLeague && league->isPlayable)
      clause->addItem(QIcon(league->GetLogoPixmap()), league->name, n);
  }
  SortComboItems(clause);
  rows.Field<CheckBoxWhite>(415, false, "NoTradeClauseHeader", tr("No Trade Clause"), "_NTC", kEditorRowHeight - 1);
  rows.Field<QCheckBox>(435, true, "NoMovementClauseHeader", tr("No Movement Clause"), "_NMC", kEditorRowHeight - 1);
}

void PlayerEditScreen::BuildStatus() {
  const EditorRows rows(panels[kStatus]);
  auto* injury = rows.Field<ComboBox>(35, true, "InjuryHeader", tr("Injury"), "_Injury", kEditorRowHeight - 1);
  injury->view()->setMinimumHeight(kInjuryListHeight);
  injury->addItem(tr(" None"), -1);
  // The data is the list index of the injury type, with gaps where an entry is null; -1 above
  // stands for no injury.
  for (int i = 0; i < g_InjuryTypeList.size(); ++i)
    if (const CInjuryType* type = g_InjuryTypeList.at(i)) injury->addItem(type->GetName(), i);
  SortComboItems(injury);
  AddSpinRow(rows, 55, false, {"InjuryLengthHeader", QT_TR_NOOP("Injury Length (days)"), "_InjuryLength"},
             kMaxInjuryLength);
  rows.Header(75, true, "DateOfInjuryHeader", tr("Date of Injury"));
  injuryDate = std::make_unique<DateCombos>(rows.panel, rows.HeaderWidth(), 75, rows.FieldWidth());
  connect(injuryDate->day, qOverload<int>(&QComboBox::activated), this, &PlayerEditScreen::EditInjuryDay);
  connect(injuryDate->month, qOverload<int>(&QComboBox::activated), this, &PlayerEditScreen::EditInjuryMonth);
  connect(injuryDate->year, qOverload<int>(&QComboBox::activated), this, &PlayerEditScreen::EditInjuryYear);
}

// A row per full playable league, named by its list index, in a content widget that scrolls.
void PlayerEditScreen::BuildRights() {
  const int w = panels[kLeagueRights]->width();
  const int headerWidth = static_cast<int>(0.3 * w);
  const int comboWidth = static_cast<int>(0.7 * w);
  // row counts the leagues shown and sets position and style, while n identifies the league. If
  // leagues 0, 3 and 7 qualify, they take rows 0, 1 and 2 but their combos are _Rights_0,
  // _Rights_3 and _Rights_7, matching the keys of PlayerEdits::rights.
  int row = 0;
  for (int n = 0; n < g_LeagueList.size(); ++n) {
    CLeague* league = g_LeagueList.at(n);
    if (!league || !league->isFullLeague || !league->isPlayable) continue;
    const int y = kRightsRowsY + kEditorRowHeight * row;
    QLabel* header = AddEditorCaption(rightsContent, y, headerWidth, row % 2 == 0, league->abbreviation);
    header->setObjectName(QStringLiteral("_RightsHeader_%1").arg(n));
    auto* combo = new ComboBox(rightsContent);
    combo->setObjectName(QStringLiteral("_Rights_%1").arg(n));
    combo->setGeometry(headerWidth, y, comboWidth, kEditorRowHeight - 1);
    combo->view()->setMinimumHeight(kEditorListHeight);
    // Free and None are separate choices with separate data, so one must not be folded into the
    // other.
    combo->addItem(tr("Free"), kRightsFree);
    combo->addItem(tr("None"), -1);
    // qAsConst keeps the range loop from detaching, and so copying, the shared Qt list.
    for (const CTeam* team : qAsConst(g_TeamList))
      if (team && team->active && team->league == n) combo->addItem(team->GetFullName(-1), team->id);
    SortComboItems(combo);
    ++row;
  }
  // The area does not resize its content, so the height must be set here for scrolling to work;
  // without any league it is 0. setWidget then gives the area ownership of the parentless content
  // and makes it part of the screen, which SetupUi needs before its findChildren call can reach
  // these combos.
  rightsContent->setGeometry(0, 0, rightsArea->width(), kEditorRowHeight * row);
  rightsArea->setWidget(rightsContent);
}
