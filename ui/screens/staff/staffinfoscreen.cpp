/*
 * Builds and fills the profile screen of one staff member. The constructors settle which member is
 * selected, then setupUi creates eight panels, lays labels into them from two constant tables,
 * adds the career and job tables and ends with updateScreen. From then on updateScreen is the
 * single refill path: it looks up g_SelectedStaff and hands the record, or null, to the four Fill
 * methods, which find their labels by object name. Clicks on table rows read an index from a
 * hidden column, store it in a global selection and emit a signal that opens the next screen. The
 * destructor records the screen in the history.
 */
#include "ui/screens/staff/staffinfoscreen.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/rowlabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/staff/managerstanding.h"
#include "world/staff/personal.h"
#include "world/staff/staffcareer.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
// The y values in the row tables step by this height, so changing it means changing those values
// too.
constexpr int kRowHeight = 20;
const QString kNone = QStringLiteral("-");

// Panels in the order they are built.
enum Panel { kDetails, kScore, kContract, kScouting, kCareer, kJobs, kCoaching, kMisc, kPanelCount };
// Indexed by Panel: a panel inserted into the enum needs its title at the same place here, or the
// later titles shift by one. The panels array of the class has a fixed size of 8, which must stay
// equal to kPanelCount.
const char* const kPanelTitles[kPanelCount] = {
    "PERSONAL DETAILS", "PERSONAL SCORE", "CONTRACT", "SCOUTING RATINGS", "", "", "COACHING RATINGS", "MISC. RATINGS"};

// A text row: its caption and the object name of its value label (none: the nationality row,
// whose flag and name are placed apart).
struct TextRow {
  Panel panel;
  // Top edge in pixels inside the panel, not on the screen.
  int y;
  bool alternate;
  // Only marked for translation here; AddRow translates it when the label is made.
  const char* caption;
  const char* value;
};
// The value names are the keys FillPersonal passes to SetValue, so a name changed here must change
// there as well. The alternate flag flips from one text row to the next so that the shading
// stripes the panel.
const TextRow kTextRows[] = {
    {kDetails, 35, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Age"), "_Age"},
    {kDetails, 55, false, QT_TRANSLATE_NOOP("StaffInfoScreen", "Date of Birth"), "_DateOfBirth"},
    {kDetails, 75, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "City of Birth"), "_City"},
    {kDetails, 95, false, QT_TRANSLATE_NOOP("StaffInfoScreen", "Nationality"), nullptr},
    {kDetails, 115, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Job"), "_Job"},
    {kDetails, 135, false, QT_TRANSLATE_NOOP("StaffInfoScreen", "Reputation"), "_NatPop"},
    {kDetails, 155, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Patience"), "_Patience"},
    {kDetails, 175, false, QT_TRANSLATE_NOOP("StaffInfoScreen", "Financial Patience"), "_FinPatience"},
    {kDetails, 195, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Confidence"), "_Confidence"},
    {kScore, 35, false, QT_TRANSLATE_NOOP("StaffInfoScreen", "GM Score"), "_GmScore"},
    {kScore, 55, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coach Score"), "_CoachScore"},
    {kContract, 35, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Team"), "_Team"},
    {kContract, 55, false, QT_TRANSLATE_NOOP("StaffInfoScreen", "Salary"), "_Salary"},
    {kContract, 75, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Contract Expiry"), "_SignedThrough"},
    {kScouting, 75, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Scouting Region"), "_Region"},
    {kMisc, 95, false, QT_TRANSLATE_NOOP("StaffInfoScreen", "Off. Preference"), "_TacticAdjustment"},
    {kMisc, 115, true, QT_TRANSLATE_NOOP("StaffInfoScreen", "Physical Preference"), "_PlayerPreference"},
};

// A rating bar row: the labels "_<box>BarBg<n>", "_<box>Rating<n>" and "_<box>Digit<n>" show the
// rating `value` of the staff record.
struct BarRow {
  Panel panel;
  int y;
  const char* caption;
  const char* box;
  int n;
  // A pointer to member, so FillBars can read the field from whichever record is shown with
  // staff->*value.
  quint16 CPersonal::*value;
};
// Some panels take rows from both tables: in kScouting the bars stand at 35 and 55 and the text
// row follows at 75, in kMisc the bars end at 75 and the text rows start at 95. A new row must
// avoid the y values of both.
const BarRow kBarRows[] = {
    {kScouting, 35, QT_TRANSLATE_NOOP("StaffInfoScreen", "Evaluate Abilities"), "Box3", 1, &CPersonal::scoutAbilities},
    {kScouting, 55, QT_TRANSLATE_NOOP("StaffInfoScreen", "Evaluate Potential"), "Box3", 2, &CPersonal::scoutPotential},
    {kCoaching, 35, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Goalies"), "Box6", 1, &CPersonal::coachGoalies},
    {kCoaching, 55, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Defense"), "Box6", 2, &CPersonal::coachDefence},
    {kCoaching, 75, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Forwards"), "Box6", 3, &CPersonal::coachOffence},
    {kCoaching, 95, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Prospects"), "Box6", 4, &CPersonal::coachProspects},
    {kCoaching, 115, QT_TRANSLATE_NOOP("StaffInfoScreen", "Defensive Skills"), "Box6", 5, &CPersonal::defensiveSkills},
    {kCoaching, 135, QT_TRANSLATE_NOOP("StaffInfoScreen", "Offensive Skills"), "Box6", 6, &CPersonal::offensiveSkills},
    {kCoaching, 155, QT_TRANSLATE_NOOP("StaffInfoScreen", "Physical Training"), "Box6", 7,
     &CPersonal::physicalTraining},
    {kMisc, 35, QT_TRANSLATE_NOOP("StaffInfoScreen", "Patience"), "Box5", 2, &CPersonal::patience},
    {kMisc, 55, QT_TRANSLATE_NOOP("StaffInfoScreen", "Player Management"), "Box4", 1, &CPersonal::playerManagement},
    {kMisc, 75, QT_TRANSLATE_NOOP("StaffInfoScreen", "Negotiating"), "Box4", 2, &CPersonal::negotiatingSkill},
};

// Box6, "Digit" and 4 give "_Box6Digit4". The two-string arg fills %1 and %2 in one pass and
// leaves %3 for the number. setupUi and FillBars both build names here, which keeps creation and
// lookup in step.
QString BarName(const BarRow& bar, const char* part) {
  return QStringLiteral("_%1%2%3").arg(QLatin1String(bar.box), QLatin1String(part)).arg(bar.n);
}

// The label belongs to its parent, which deletes it. Plain text format keeps markup characters in
// a text from being interpreted.
QLabel* PlainLabel(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  return label;
}

// The layout of screens narrower than 1280 pixels.
bool IsNarrow(const QWidget* screen) { return screen->width() < 1280; }
// Captions take 40 % of a panel and values 60 %; on a narrow screen the captions would be cut, so
// the two halve the panel.
double CaptionShare(const QWidget* panel) { return IsNarrow(panel->parentWidget()) ? 0.5 : 0.4; }
// The panel must have its final width and already be a child of the screen, because the share
// depends on the screen's width. A 300 pixel panel on a wide screen gives 120 for captions and 180
// for values. Both casts cut fractions, so at 401 pixels the parts are 160 and 240, one pixel
// short of the panel.
int CaptionWidth(const QWidget* panel) { return static_cast<int>(panel->width() * CaptionShare(panel)); }
int ValueWidth(const QWidget* panel) { return static_cast<int>(panel->width() * (1.0 - CaptionShare(panel))); }

// A table of a panel: its header, no sorting by the user, no vertical scroll bar.
Table* PanelTable(QWidget* panel, int columns) {
  // The custom header goes in before sorting and columns are set, since those settings act on the
  // header the table has at that moment.
  auto* header = new Header(panel);
  header->setObjectName(QStringLiteral("Header"));
  auto* table = new Table(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setHeader(header);
  table->setSortingEnabled(false);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setColumnCount(columns);
  QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  return table;
}

// The value stays a QVariant, so a count is stored as a number and not as text. Vertical centring
// is added here; callers pass only the horizontal side.
void SetCell(QTreeWidgetItem* row, int column, const QVariant& value, Qt::Alignment alignment) {
  row->setData(column, Qt::DisplayRole, value);
  row->setTextAlignment(column, alignment | Qt::AlignVCenter);
}

}  // namespace

// Opens on the member already selected.
StaffInfoScreen::StaffInfoScreen(QWidget* parent) : StaffInfoScreen(g_SelectedStaff, parent) {}

// Position 0 is where SaveToHistory writes the staff index; the two must agree.
StaffInfoScreen::StaffInfoScreen(const CHistoryEntry& entry, QWidget* parent)
    : StaffInfoScreen(HistoryParam(entry, 0, g_SelectedStaff), parent) {}

// The selection moves only when the index resolves to a record, so a stale index leaves the
// current one in place. This has to come before setupUi, whose closing updateScreen reads
// g_SelectedStaff and not historyStaff.
StaffInfoScreen::StaffInfoScreen(int staff, QWidget* parent) : ScreenBase(parent, kScreenId), historyStaff(staff) {
  if (GetPersonalByIndex(staff)) g_SelectedStaff = staff;
  setupUi();
}

// A virtual call in a destructor runs this class's own override, so the entry is written even if a
// derived class replaces SaveToHistory.
StaffInfoScreen::~StaffInfoScreen() { SaveToHistory(); }

// Saves the member the screen was built for, so a selection changed in the meantime does not alter
// where going back leads.
void StaffInfoScreen::SaveToHistory() { PushScreenHistory(screenId, {historyStaff}); }

void StaffInfoScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  for (int i = 0; i < kPanelCount; ++i) panels[i] = new BackgroundLabel(this, QString::fromLatin1(kPanelTitles[i]));
  // Must run before any row is added: AddRow and the table builders take their widths from the
  // panels.
  PlacePanels(height() / 3);

  for (const TextRow& row : kTextRows) AddRow(panels[row.panel], row.y, row.alternate, row.caption, row.value);
  QWidget* details = panels[kDetails];
  const int l = CaptionWidth(details);
  const int v = ValueWidth(details);
  // Flag and country share the value area of the nationality row, whose table entry has no value
  // label. In a 300 pixel panel on a wide screen the flag covers 120 to 148 and the name gets the
  // remaining 152 pixels. The y of 95 repeats that entry's y.
  QLabel* flag = NewRowLabel(details, false);
  flag->setObjectName(QStringLiteral("_Nation"));
  flag->setGeometry(l, 95, 28, kRowHeight);
  flag->setAlignment(Qt::AlignCenter);
  QLabel* nation = NewRowLabel(details, false);
  nation->setObjectName(QStringLiteral("_NationInfo"));
  nation->setGeometry(l + 28, 95, qMax(0, v - 28), kRowHeight);
  for (const BarRow& bar : kBarRows) {
    QWidget* panel = panels[bar.panel];
    AddRow(panel, bar.y, false, bar.caption, nullptr);
    const int c = CaptionWidth(panel);
    // Leaves 2 pixels above and below and 5 at each side of the 20 pixel row: a bar row at 35 is
    // drawn from 37 to 53.
    const QRect fill(c + 5, bar.y + 2, qMax(0, ValueWidth(panel) - 10), 16);
    // Creation order is stacking order in Qt: the background lies lowest, the rating covers it and
    // the digit stays readable on top. Reordering these three would hide one behind another.
    PlainLabel(panel, BarName(bar, "BarBg"), fill)->setScaledContents(true);
    PlainLabel(panel, BarName(bar, "Rating"), fill)->setScaledContents(true);
    PlainLabel(panel, BarName(bar, "Digit"), QRect(c, bar.y, 35, kRowHeight))->setAlignment(Qt::AlignCenter);
  }

  BuildCareerTable(panels[kCareer]);
  BuildJobTable(panels[kJobs]);
  // Last, because the Fill methods use both tables and the named labels without checking that all
  // of them exist.
  updateScreen();
}

// A null valueName makes a caption only; the caller then places its own widgets in the value area.
void StaffInfoScreen::AddRow(QWidget* panel, int y, bool alternate, const char* caption, const char* valueName) {
  const int c = CaptionWidth(panel);
  QLabel* label = NewRowLabel(panel, alternate);
  label->setText(tr(caption));
  label->setGeometry(0, y, c, kRowHeight);
  if (!valueName) return;
  QLabel* value = NewRowLabel(panel, alternate);
  value->setObjectName(QString::fromLatin1(valueName));
  value->setGeometry(c, y, ValueWidth(panel), kRowHeight);
}

void StaffInfoScreen::BuildCareerTable(QWidget* panel) {
  // Columns 0 to 12: twelve visible ones and the hidden league id at the end.
  careerTable = PanelTable(panel, kLeagueColumn + 1);
  careerTable->setGeometry(0, 35, panel->width(), qMax(0, panel->height() - 70));
  connect(careerTable, &Table::itemClicked, this, &StaffInfoScreen::OpenLeagueSlot);
  competition = new ComboBox(panel);
  // Placed from the table's width, so the table needs its geometry first. The box ends 5 pixels
  // from the right edge and fills y 5 to 30, just above the table at 35.
  competition->setGeometry(careerTable->width() - 155, 5, 150, 25);
  competition->view()->setMinimumHeight(35);
  // Each item carries its record type as data, so TableSplitSlot does not depend on the order of
  // the items. The first one has to match the initial value of recordType, or box and table would
  // disagree on opening.
  competition->addItem(tr("Regular Season"), int(kRecordRegularSeason));
  competition->addItem(tr("Playoffs"), int(kRecordPlayoffs));
  competition->addItem(tr("Pre-Season"), int(kRecordPreSeason));
  competition->setCurrentIndex(0);
  connect(competition, qOverload<int>(&ComboBox::activated), this, &StaffInfoScreen::TableSplitSlot);
}

void StaffInfoScreen::BuildJobTable(QWidget* panel) {
  jobTable = PanelTable(panel, kTeamColumn + 1);
  jobTable->setGeometry(0, 5, panel->width(), qMax(0, panel->height() - 25));
  connect(jobTable, &Table::itemClicked, this, &StaffInfoScreen::OpenTeamSlot);
}

// Three panels stack in the left quarter; the rating panels stand in a row to the right, with the
// career and job tables below them. For 1200 by 700 with ratingHeight 210: quarter is 300, the
// rating panels start at x 310, 615 and 920, the last one taking the remaining 275. The career
// table gets y 220 and height 237, the job table y 462 and height 233. qMax keeps sizes from going
// negative on a very small screen.
void StaffInfoScreen::PlacePanels(int ratingHeight) {
  const int w = width();
  const int h = height();
  const int quarter = w / 4;
  panels[kDetails]->setGeometry(5, 5, quarter, 230);
  panels[kScore]->setGeometry(5, 240, quarter, 90);
  panels[kContract]->setGeometry(5, 335, quarter, qMax(0, h - 340));
  const int x1 = quarter + 10;
  panels[kScouting]->setGeometry(x1, 5, quarter, ratingHeight);
  const int y1 = ratingHeight + 10;
  const int wide = qMax(0, w - x1 - 5);
  const int careerHeight = qMax(0, (h - y1 - 5) / 2);
  panels[kCareer]->setGeometry(x1, y1, wide, careerHeight);
  const int y2 = y1 + careerHeight + 5;
  panels[kJobs]->setGeometry(x1, y2, wide, qMax(0, h - y2 - 5));
  const int x2 = x1 + quarter + 5;
  panels[kCoaching]->setGeometry(x2, 5, quarter, ratingHeight);
  const int x3 = x2 + quarter + 5;
  panels[kMisc]->setGeometry(x3, 5, qMax(0, w - x3 - 5), ratingHeight);
}

void StaffInfoScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Holds the screen to the content area whatever size was asked for. Setting a geometry it
  // already has raises no new resize event, so this does not loop.
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // A resize can arrive before setupUi has created the panels; panels[0] is still null then.
  if (panels[0]) PlacePanels(static_cast<int>(height() / 2.8));
}

// An unknown name is ignored without a message, so a misspelt one shows up only as a label that is
// never filled.
void StaffInfoScreen::SetValue(const char* name, const QString& text) {
  if (QLabel* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
}

// Looks the record up afresh on each call, so no pointer to it is kept between refreshes. Null is
// a legal result: the text and bar panels then show dashes and the tables get no rows.
void StaffInfoScreen::updateScreen() {
  const CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  FillPersonal(staff);
  FillBars(staff);
  FillCareer(staff);
  FillJobs(staff);
}

void StaffInfoScreen::FillPersonal(const CPersonal* s) {
  const CTeam* team = s ? GetTeamByIndex(s->GetTeamIndex()) : nullptr;
  const CNation* nation = s && s->GetNationIndex() != kNoNation ? GetNationByIndex(s->GetNationIndex()) : nullptr;
  const CCity* city = s && s->GetBirthCityIndex() >= 0 ? GetCityByIndex(s->GetBirthCityIndex()) : nullptr;
  const int season = g_WorldState ? g_WorldState->Season : 0;

  SetValue("_Age", s ? QString::number(s->GetAge()) : kNone);
  SetValue("_DateOfBirth", s ? s->GetBirthDateText() : kNone);
  SetValue("_City", city ? city->GetNameWithStateAndNation() : kNone);
  QLabel* flag = findChild<QLabel*>(QStringLiteral("_Nation"));
  // A QLabel holds either a pixmap or a text and setting one drops the other, so no old flag
  // survives a change of person.
  if (nation)
    flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
  else
    flag->setText(kNone);
  SetValue("_NationInfo", nation ? nation->abbreviation : kNone);
  SetValue("_Job", s ? s->GetRoleName() : kNone);
  SetValue("_NatPop", s ? ConvertExperienceToString(s->reputation) : kNone);
  SetValue("_Patience", s ? s->GetPatienceText(false) : kNone);
  SetValue("_FinPatience", s ? s->GetPatienceText(true) : kNone);
  // Confidence is shown for owners only; other roles get the dash.
  SetValue("_Confidence", s && s->role == kRoleOwner ? s->GetConfidenceText() : kNone);

  SetValue("_GmScore", s ? ConvertNumberToGroupedString(s->GetGmScore()) : kNone);
  SetValue("_CoachScore", s ? ConvertNumberToGroupedString(s->GetCoachScore()) : kNone);

  SetValue("_Team", team ? team->GetFullName(-1) : tr("-"));
  // Salary and expiry hang on the team: without one both show the dash, whatever the record holds.
  // A non-null team also implies a non-null record, which makes the dereferences here valid.
  SetValue("_Salary", team ? ConvertMoneyToString(s->salary) : kNone);
  const int expiry = team ? ContractExpirySeason(*s, season) : -1;
  SetValue("_SignedThrough", expiry < 0 ? kNone : QString::number(expiry));

  const CRegion* region = s && s->homeRegion >= 0 ? GetRegionById(s->homeRegion) : nullptr;
  const CState* state = s ? GetStateById(s->homeState) : nullptr;
  // The region wins; the home state is shown only when no region is found.
  SetValue("_Region", region ? region->GetName() : state ? state->GetName() : kNone);
  SetValue("_TacticAdjustment", s ? s->GetOffensivePreferenceText() : kNone);
  SetValue("_PlayerPreference", s ? s->GetPhysicalPreferenceText() : kNone);
}

void StaffInfoScreen::FillBars(const CPersonal* staff) {
  const QPixmap background = LoadRatingBarBackground();
  for (const BarRow& bar : kBarRows) {
    // The pointers are used unchecked, which holds because setupUi creates these three labels for
    // each entry of the same table.
    QLabel* bg = findChild<QLabel*>(BarName(bar, "BarBg"));
    QLabel* fill = findChild<QLabel*>(BarName(bar, "Rating"));
    QLabel* digit = findChild<QLabel*>(BarName(bar, "Digit"));
    bg->setPixmap(background);
    bg->show();
    if (staff) {
      const quint16 value = staff->*bar.value;
      fill->setStyleSheet(RatingBarStyle(value));
      digit->setText(QString::number(value));
    } else {
      digit->setText(kNone);
    }
    // Without a record the fill is hidden; otherwise the previous person's bar would stay beside
    // the dash.
    fill->setVisible(staff);
    digit->show();
  }
}

void StaffInfoScreen::FillCareer(const CPersonal* staff) {
  QStringList labels = {recordType == kRecordPlayoffs ? tr("PLAYOFFS") : tr("LEAGUE"),
                        tr("GP"),
                        tr("W"),
                        tr("L"),
                        tr("T"),
                        tr("OTL"),
                        tr("PTS"),
                        tr("CHAMP"),
                        tr("GMOY"),
                        tr("FIRED"),
                        tr("GM SCORE"),
                        tr("C SCORE")};
  // Rows are added only between BeginFill and EndFill, and EndFill also runs when there is no
  // record.
  careerTable->BeginFill();
  // On a narrow screen the six counters give up room so that the competition names stay readable.
  const QList<int> widths = IsNarrow(this) ? QList<int>{0, 42, 42, 42, 42, 42, 42, 55, 50, 50, 75, 72}
                                           : QList<int>{0, 55, 55, 55, 55, 55, 55, 55, 55, 55, 75, 75};
  SetTableColumns(careerTable, widths, labels);
  careerTable->setColumnHidden(kLeagueColumn, true);
  if (staff) {
    for (const StaffCareerRow& r : StaffCareerRows(*staff, recordType)) {
      auto* row = new TableItem(careerTable);
      SetCell(row, 0, r.total ? tr("Total") : r.name, Qt::AlignLeft);
      // Same order as the labels from GP to FIRED: games go to column 1 and dismissals to column
      // 9. A counter added here also needs a label, a width, a new loop limit and a shift of the
      // score columns and kLeagueColumn.
      const int counts[] = {r.games,  r.wins,   r.losses, r.ties,      r.overtimeLosses,
                            r.points, r.titles, r.awards, r.dismissals};
      for (int i = 0; i < 9; ++i) SetCell(row, i + 1, counts[i], Qt::AlignRight);
      SetCell(row, 10, ConvertNumberToGroupedString(r.gmScore), Qt::AlignRight);
      SetCell(row, 11, ConvertNumberToGroupedString(r.coachScore), Qt::AlignRight);
      row->setData(kLeagueColumn, Qt::DisplayRole, r.league);
    }
  }
  careerTable->EndFill();
}

void StaffInfoScreen::FillJobs(const CPersonal* staff) {
  jobTable->BeginFill();
  SetTableColumns(jobTable, {150, 150, 0, 70, 150}, {tr("FROM"), tr("TO"), tr("TEAM"), tr("LEAGUE"), tr("SALARY")});
  jobTable->setColumnHidden(kTeamColumn, true);
  if (staff) {
    const int season = g_WorldState ? g_WorldState->Season : 0;
    for (const StaffJobRow& job : StaffJobRows(*staff, season)) {
      auto* row = new TableItem(jobTable);
      // A job without a valid start or end date shows the dash in that cell.
      SetCell(row, 0, job.start.isValid() ? ConvertDateToShortString(job.start) : kNone, Qt::AlignLeft);
      SetCell(row, 1, job.end.isValid() ? ConvertDateToShortString(job.end) : kNone, Qt::AlignLeft);
      const CTeam* team = GetTeamByIndex(job.team);
      const CLeague* league = GetLeagueByIndex(job.league);
      SetCell(row, 2, team ? team->GetFullName(-1) : kNone, Qt::AlignLeft);
      // League and salary are shown only if the team still resolves, so a row with an unknown team
      // has dashes from TEAM to SALARY.
      SetCell(row, 3, team && league ? league->abbreviation : kNone, Qt::AlignLeft);
      SetCell(row, 4, team ? ConvertMoneyToString(job.salary) : kNone, Qt::AlignRight);
      row->setData(kTeamColumn, Qt::DisplayRole, job.team);
    }
  }
  jobTable->EndFill();
}

// Only FillCareer reads recordType; the other panels are refilled with the same values.
void StaffInfoScreen::TableSplitSlot(int index) {
  recordType = static_cast<quint16>(competition->itemData(index).toInt());
  updateScreen();
}

void StaffInfoScreen::OpenLeagueSlot(QTreeWidgetItem* item, int column) {
  // Only clicks in the first column open a league.
  if (!item || column != 0) return;
  bool ok = false;
  const int league = item->data(kLeagueColumn, Qt::DisplayRole).toInt(&ok);
  // Tournament and total rows carry -1 and stop here, so clicking them does nothing.
  if (!ok || league < 0 || !GetLeagueByIndex(league)) return;
  // The signal carries no league, so the global must be set before it is emitted.
  g_CurrentLeague = static_cast<quint16>(league);
  emit openLeagueHomeScreen(false);
}

void StaffInfoScreen::OpenTeamSlot(QTreeWidgetItem* item, int column) {
  if (!item || column != 0) return;
  bool ok = false;
  const int team = item->data(kTeamColumn, Qt::DisplayRole).toInt(&ok);
  // An index that no longer resolves leaves the selected team as it was.
  if (!ok || team < 0 || !GetTeamByIndex(team)) return;
  g_SelectedTeam = team;
  emit openRosterScreen(false, -1);
}
