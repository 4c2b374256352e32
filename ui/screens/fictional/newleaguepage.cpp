// Step 0: the new-league page. The main league's build makes the widgets; the farm and junior
// variants change their texts, defaults and the structure list.
#include <QAbstractItemView>
#include <QPushButton>
#include <QSpinBox>

#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/screens/fictional/wizardwidgets.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/sortedcombo.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/fictional/baseworld.h"
#include "world/fictional/fictionalleague.h"
#include "world/fictional/structures.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

// Minimum popup height for the full structure list. RefillStructures starts from the same value,
// and the farm league's shorter list can replace it.
constexpr int kAllStructuresListHeight = 480;

// Widgets are looked up by object name instead of being kept in members, so the names passed to
// the Add helpers are keys and must match exactly. The result is null when no direct child has
// both the name and the type. Most callers use it unchecked, so BuildMainLeagueWidgets must have
// run first.
template <class T>
T* Find(QWidget* page, const char* name) {
  return page->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The label column spans x 30 to 230, which leaves 5 pixels before the controls at 235. A null
// name leaves the label without an object name, so Find can't reach it later.
template <class Label>
Label* AddRowLabel(QWidget* page, const char* name, const QString& text, int y) {
  auto* label = new Label(page);
  if (name) label->setObjectName(QLatin1String(name));
  wizard::PlainLabel(label, text, QRect(30, y, 200, 23), false);
  return label;
}

// The box is 20 pixels high against 23 for its label, so callers pass a y that is 2 larger than
// the row's, such as 179 for the row at 177.
CheckBoxWhite* AddCheckBox(QWidget* page, const char* name, int y) {
  auto* box = new CheckBoxWhite(page);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(235, y, 20, 20);
  box->setChecked(true);
  return box;
}

// The list height applies to the popup view, not to the closed box, which has the same 23 pixels
// as the row labels.
ComboBox* AddCombo(QWidget* page, const char* name, int y, int listHeight) {
  auto* combo = new ComboBox(page);
  combo->setObjectName(QLatin1String(name));
  combo->setGeometry(235, y, 325, 23);
  combo->view()->setMinimumHeight(listHeight);
  return combo;
}

// The text is only a starting value: ShowLeagueVariant overwrites it and CreateLeagueFromPage
// reads whatever is there at the end.
LineEdit* AddLineEdit(QWidget* page, const char* name, const QString& text, int y) {
  auto* edit = new LineEdit(page);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(235, y, 325, 23);
  edit->setText(text);
  return edit;
}

// The data value -1 stands for no region, and CreateLeagueFromPage turns a negative value back
// into a null region.
void FillRegionCombo(ComboBox* combo, const CRegion* selected) {
  combo->addItem(QStringLiteral(" - "), -1);
  for (const CRegion* region : qAsConst(g_RegionList))
    if (region) combo->addItem(region->GetName(), region->GetId());
  // " - " sorts before every name.
  SortComboByText(combo, Qt::CaseSensitive);
  // Sorting has moved the rows, so the selection is found by id and only after the sort. A region
  // missing from the list falls back to row 0, the " - " entry.
  const int row = combo->findData(selected ? selected->GetId() : -1);
  combo->setCurrentIndex(row >= 0 ? row : 0);
}

}  // namespace

// The structure combo doubles as the sign that the page has been built. The first call must
// therefore be the main league's, since it ignores newLeagueKind; later calls reuse the same
// widgets and choose their texts by that field.
void StartFictionalGameDialog::BuildNewLeaguePage() {
  // The main league's build runs while the page is still hidden, so its widgets show with it.
  if (!Find<ComboBox>(leaguePage, "_SelectPreDefinedStructure"))
    BuildMainLeagueWidgets();
  else
    ShowLeagueVariant();
  ShowOnly(leaguePage);
  AddStepButtons(leaguePage);
}

// Runs once per page. It sets the dialog's fields first, because the combos and the year box below
// take their initial selection from them.
void StartFictionalGameDialog::BuildMainLeagueWidgets() {
  SetHeader(tr("START A FICTIONAL GAME"));
  // Entry 0 is copied by hand because selecting row 0 below doesn't emit activated, so
  // selectPreDefinedStructure won't run for it. These fields and the initially selected row have
  // to name the same structure.
  const FictionalStructure* first = GetFictionalStructure(0);
  divisionTeamCounts = first->divisionTeams;
  conferenceCount = first->conferences;
  divisionCount = first->divisions;
  gamesPerTeam = first->games;
  appliedStructure = 0;
  selectedRegion = DefaultFictionalRegion();
  selectedNation = DefaultFictionalNation();

  const int w = leaguePage->width();
  const int h = leaguePage->height();
  auto* assistant = new QLabel(leaguePage);
  assistant->setObjectName(QStringLiteral("wizard_assistant_step_1"));
  // The picture is anchored to the bottom right: w - 400 + 380 and h - 767 + 747 both end 20
  // pixels inside the page. The bubble's bottom edge follows the same margin, as 478 + h - 498 is
  // h - 20.
  assistant->setGeometry(w - 400, h - 767, 380, 747);
  auto* bubble = new QLabel(leaguePage);
  bubble->setObjectName(QStringLiteral("speech_bubble"));
  bubble->setGeometry(551, 478, 453, h - 498);
  auto* greeting = new QLabel(leaguePage);
  greeting->setObjectName(QStringLiteral("speech_bubble_header"));
  wizard::PlainLabel(greeting, tr("Hey there! I'm Sam, I'll guide you through this wizard."), QRect(561, 500, 433, 28),
                     true);
  auto* help = new QLabel(leaguePage);
  help->setObjectName(QStringLiteral("speech_bubble_content"));
  wizard::RichLabel(
      help,
      tr("Select the basic format of your fictional league here.  You can choose from a large variety of real-world "
         "formats, from 6 to 30 teams in a variety of divisional and conference configurations.  Larger leagues will "
         "tend to run a little more slowly. <br><br>If there are no playoffs in your league, the regular season "
         "winner will be considered the champion. <br><br>The nation and region selection will have a strong "
         "influence on the nationality of the players in your starting player pool.  It's best to select the nation "
         "or region which most accurately covers the location of all the teams in your league. <br><br>Use Initial "
         "Draft will make all players free agents and start your league with a draft to fill the teams.  Otherwise, "
         "teams will start with their rosters full."),
      QRect(561, 515, 433, h - 535));

  auto* title = new HeaderLabelDialog(leaguePage);
  title->setObjectName(QStringLiteral("new_league_header"));
  wizard::PlainLabel(title, tr("CREATE A NEW LEAGUE"), QRect(30, 88, 400, 23), false);

  // Four row labels share this object name, so a lookup by it could not tell them apart. Rows that
  // a variant has to hide carry names of their own.
  AddRowLabel<BoxRowLabel>(leaguePage, "start_year_label", tr("Select a Pre-Defined Structure"), 153);
  ComboBox* structures = AddCombo(leaguePage, "_SelectPreDefinedStructure", 153, kAllStructuresListHeight);
  // Each item carries its structure number as data. Row and number agree here, but not in the farm
  // league's filtered list, so later code must go through the data.
  for (int number = 0; number < kFictionalStructureCount; ++number)
    structures->addItem(FictionalStructureText(number), number);
  structures->setCurrentIndex(0);
  // The activated signal comes from a user's choice only. Code that changes the row with
  // setCurrentIndex must apply the structure itself.
  connect(structures, qOverload<int>(&QComboBox::activated), this,
          &StartFictionalGameDialog::selectPreDefinedStructure);

  // The amateur-draft row is never shown: its box carries each variant's choice.
  AddRowLabel<BoxRowLabel>(leaguePage, "start_year_label", tr("Hold Amateur Draft"), 153)->hide();
  // An explicit hide() survives the later showing of the page, and the hidden box can still be
  // read. The main league keeps the checked state that AddCheckBox gives it.
  AddCheckBox(leaguePage, "_AmaDraftBox", 155)->hide();
  AddRowLabel<BoxRowLabel>(leaguePage, "start_year_label", tr("Schedule Playoffs"), 177);
  AddCheckBox(leaguePage, "_PlayoffsBox", 179);

  AddRowLabel<BoxRowLabel>(leaguePage, "start_year_label", tr("Select Nation"), 201);
  ComboBox* nations = AddCombo(leaguePage, "_SelectNation", 201, 400);
  wizard::FillNationCombo(nations, wizard::SortedNations());
  // The lookup goes by the nation's index, since the list is in sorted order. With no default
  // nation, or one that isn't listed, the first row is selected.
  const int nationRow = selectedNation ? nations->findData(selectedNation->GetIndex()) : -1;
  nations->setCurrentIndex(nationRow >= 0 ? nationRow : 0);

  AddRowLabel<BoxRowLabel>(leaguePage, nullptr, tr("Select a Region (optional):"), 225);
  FillRegionCombo(AddCombo(leaguePage, "_SelectRegion", 225, 200), selectedRegion);

  AddRowLabel<BoxRowLabel>(leaguePage, nullptr, tr("League Name"), 249);
  AddLineEdit(leaguePage, "_LeagueName", tr("Hockey League"), 249);
  AddRowLabel<BoxRowLabel>(leaguePage, nullptr, tr("League Abbreviation"), 273);
  AddLineEdit(leaguePage, "_LeagueAbb", tr("HOL"), 273);

  AddRowLabel<BoxRowLabel>(leaguePage, "_UseIniDraft", tr("Use Initial Draft"), 297);
  AddCheckBox(leaguePage, "_IniDraftBox", 299);
  AddRowLabel<BoxRowLabel>(leaguePage, "_StartYear", tr("Start Year"), 321);
  auto* year = new QSpinBox(leaguePage);
  year->setObjectName(QStringLiteral("_StartYearBox"));
  year->setGeometry(235, 323, 90, 20);
  // The range has to come before the value: a spin box starts with a maximum of 99 and would cut a
  // year such as 2000 down to that. A startYear outside 1900 to 2050 is moved to the nearer limit.
  year->setRange(1900, 2050);
  year->setValue(startYear);
}

// Kind 1 is the farm league and every other value is handled as the junior league. The playoffs,
// nation and region controls aren't touched, so they keep what was chosen for the previous league.
void StartFictionalGameDialog::ShowLeagueVariant() {
  const int h = leaguePage->height();
  auto* bubble = Find<QLabel>(leaguePage, "speech_bubble");
  auto* help = Find<QLabel>(leaguePage, "speech_bubble_content");
  auto* draftBox = Find<CheckBoxWhite>(leaguePage, "_AmaDraftBox");
  if (newLeagueKind == 1) {
    SetHeader(tr("ADD A MINOR LEAGUE"));
    // The shorter text gets a lower bubble with the same bottom edge: 608 + h - 628 is again h -
    // 20. When changing a top value, change the height by the same amount.
    bubble->setGeometry(551, 608, 453, h - 628);
    help->setGeometry(561, 630, 433, h - 660);
    help->setText(
        tr("Select the basic format for your farm league here. You can choose from any formats that contain the same "
           "number of teams as in your main league; they do not need to match the main league's divisional/conference "
           "configuration. <br><br>If there are no playoffs in your league, the regular season winner will be "
           "considered the champion."));
    Find<QLabel>(leaguePage, "new_league_header")->setText(tr("CREATE A NEW MINOR LEAGUE"));
    // Replaces whatever was typed for the previous league, so that its name isn't carried over.
    Find<LineEdit>(leaguePage, "_LeagueName")->setText(tr("Minor League"));
    Find<LineEdit>(leaguePage, "_LeagueAbb")->setText(tr("MIL"));
    draftBox->setChecked(false);
    draftBox->setEnabled(false);
    // The initial draft and the start year are chosen once, for the main league.
    Find<QLabel>(leaguePage, "_UseIniDraft")->hide();
    // Hiding keeps the values, and CreateLeagueFromPage still reads both boxes, so the farm
    // league's pass gets the main league's choices again.
    Find<CheckBoxWhite>(leaguePage, "_IniDraftBox")->hide();
    Find<QLabel>(leaguePage, "_StartYear")->hide();
    Find<QSpinBox>(leaguePage, "_StartYearBox")->hide();
  } else {
    SetHeader(tr("ADD A JUNIOR LEAGUE"));
    bubble->setGeometry(551, 548, 453, h - 568);
    help->setGeometry(561, 580, 433, h - 600);
    help->setText(
        tr("Select the basic format for your junior league here. You can choose from any format; the league doesn't "
           "have to contain the same number of teams as the major league. <br><br>It will always tend to create the "
           "same number of prospects good enough to play in the top league, so selecting a league with a small "
           "number of teams will just mean more good players for each junior team, rather than spreading them more "
           "thinly amidst a larger group of non-prospects. <br><br>If there are no playoffs in your league, the "
           "regular season winner will be considered the champion."));
    Find<QLabel>(leaguePage, "new_league_header")->setText(tr("CREATE A NEW JUNIOR LEAGUE"));
    Find<LineEdit>(leaguePage, "_LeagueName")->setText(tr("Junior League"));
    Find<LineEdit>(leaguePage, "_LeagueAbb")->setText(tr("JUL"));
    draftBox->setChecked(true);
    // The farm variant disables this same box, so the junior variant has to enable it again.
    draftBox->setEnabled(true);
  }
  RefillStructures();
}

// Rebuilds the combo for the current league kind and brings the applied structure in line with the
// selected row. Returns false when no structure is offered; the combo is then empty with no
// selection, and no structure is applied.
bool StartFictionalGameDialog::RefillStructures() {
  auto* structures = Find<ComboBox>(leaguePage, "_SelectPreDefinedStructure");
  QList<int> offered;
  int listHeight = kAllStructuresListHeight;
  if (newLeagueKind == 1) {
    const CLeague* main = GetLeagueByIndex(0);
    // The farm league is limited to structures matching the main league's team count, with 0 used
    // when there is no main league. The call may also change listHeight to suit the shorter list.
    offered = MinorFictionalStructures(main ? main->GetTeamCount(-1, -1) : 0, &listHeight);
  } else {
    for (int number = 0; number < kFictionalStructureCount; ++number) offered << number;
  }
  structures->clear();
  for (int number : qAsConst(offered)) structures->addItem(FictionalStructureText(number), number);
  structures->view()->setMinimumHeight(listHeight);
  structures->setCurrentIndex(offered.isEmpty() ? -1 : 0);
  structures->show();
  if (offered.isEmpty()) return false;
  if (newLeagueKind == 1) {
    // The page builds what it shows: the structure applied last when the list holds it, else
    // the shown entry.
    const int kept = structures->findData(appliedStructure);
    // The structure fields already hold the kept entry, so moving the row is enough. If the list
    // offered numbers 3, 7 and 12 and 7 was applied, findData gives row 1.
    if (kept >= 0)
      structures->setCurrentIndex(kept);
    else
      selectPreDefinedStructure(0);
  } else {
    // The junior list starts over at its first entry, whatever the earlier league used. The
    // explicit call is needed because selecting row 0 emitted no activated signal.
    selectPreDefinedStructure(0);
  }
  return true;
}

// Copies the chosen structure into the fields that CreateLeagueFromPage sends. The argument is a
// row of the combo, not a structure number.
void StartFictionalGameDialog::selectPreDefinedStructure(int row) {
  auto* structures = Find<ComboBox>(leaguePage, "_SelectPreDefinedStructure");
  if (!structures) return;
  const int number = structures->itemData(row, Qt::UserRole).toInt();
  divisionTeamCounts.clear();
  // A row of -1 has no data and toInt() would give 0, a real structure number, so the row is
  // tested separately. Without a structure, only the team counts are emptied and the other fields
  // keep their values.
  const FictionalStructure* chosen = row >= 0 ? GetFictionalStructure(number) : nullptr;
  if (!chosen) return;
  divisionTeamCounts = chosen->divisionTeams;
  conferenceCount = chosen->conferences;
  divisionCount = chosen->divisions;
  gamesPerTeam = chosen->games;
  appliedStructure = number;
}

// Reads the page into the dialog's fields, creates the league and makes it the current one. The
// result tells whether a league exists, not whether every step of its creation succeeded.
bool StartFictionalGameDialog::CreateLeagueFromPage() {
  hasEntryDraft = Find<CheckBoxWhite>(leaguePage, "_AmaDraftBox")->isChecked();
  initialDraft = Find<CheckBoxWhite>(leaguePage, "_IniDraftBox")->isChecked();
  startYear = quint16(Find<QSpinBox>(leaguePage, "_StartYearBox")->value());
  hasPlayoffs = Find<CheckBoxWhite>(leaguePage, "_PlayoffsBox")->isChecked();
  const QVariant nation = Find<ComboBox>(leaguePage, "_SelectNation")->currentData();
  selectedNation = nation.isValid() ? GetNationByIndex(quint16(nation.toUInt())) : nullptr;
  const int region = Find<ComboBox>(leaguePage, "_SelectRegion")->currentData().toInt();
  selectedRegion = region < 0 ? nullptr : GetRegionById(region);

  // Only part of the page goes into the request. The start year, initial draft and playoffs
  // choices stay in the dialog's fields.
  FictionalLeagueRequest request;
  request.kind = newLeagueKind;
  request.conferences = conferenceCount;
  request.divisions = divisionCount;
  request.divisionTeams = divisionTeamCounts;
  request.nationIndex = selectedNation ? selectedNation->GetIndex() : -1;
  request.regionId = selectedRegion ? selectedRegion->GetId() : -1;
  request.name = Find<LineEdit>(leaguePage, "_LeagueName")->text();
  request.abbreviation = Find<LineEdit>(leaguePage, "_LeagueAbb")->text();
  request.entryDraft = hasEntryDraft;

  FictionalLeague made;
  QString error;
  // The flag covers just the creation call and is cleared before ShowError can run.
  m_working = true;
  const bool created = CreateFictionalLeague(request, MakeProgress(), &made, &error);
  m_working = false;
  // The league pointer decides, not the returned flag, because creation can report failure and
  // still deliver a league. Returning here leaves currentLeague, currentRules and mainLeague as
  // they were.
  if (!made.league) {
    ShowError(error);
    return false;
  }
  if (!created && !error.isEmpty()) ShowError(error);
  // The greeting sits at y 500, but the later variants move the bubble's top down to 608 or 548,
  // which would leave it outside the bubble.
  Find<QLabel>(leaguePage, "speech_bubble_header")->hide();
  currentLeague = made.league;
  currentRules = made.rules;
  // After a farm or junior league is made, currentLeague points to that one while mainLeague still
  // refers to league 0.
  mainLeague = GetLeagueByIndex(0);
  return true;
}
