/*
 * Fills the staff page of the team in g_SelectedTeam and turns clicks on its staff table into
 * signals. BuildLayout creates the widgets once and names the value labels; updateScreen finds
 * them by name and writes texts, flags, rows and stars, so the layout must exist before the first
 * refill. A click stores the person in g_SelectedStaff, and the menu and its slots read him back
 * from there. The hire and release slots change no record: they check the selection and emit
 * signals. The view's state is pushed to the history on destruction and read back by the second
 * constructor.
 */
#include "ui/screens/staff/teamstaffscreen.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <algorithm>
#include <limits>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffcontracts.h"
#include "world/teams/staffqualities.h"
#include "world/teams/team.h"
#include "world/teams/teamkeystaff.h"

namespace {
constexpr int kRowHeight = 20;
constexpr int kFirstRowY = 25;
constexpr int kStarSize = 25;
constexpr int kStaffIdColumn = 13;
const QString kNone = QStringLiteral("-");
const QString kNoCoach = QStringLiteral(" - ");

// Questions of the question dialog that release the manager's staff.
constexpr int kReleaseHeadCoachQuestion = 1;
constexpr int kReleaseScoutQuestion = 3;
constexpr int kReleaseAssistantQuestion = 6;

using Rows = const char* const[5][2];

// Caption and value object name of each row of the four top panels.
Rows kOwnerRows = {{QT_TRANSLATE_NOOP("TeamStaffScreen", "Name"), "TeamownerName"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Age"), "TeamownerAge"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Nationality"), "TeamownerNat"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Confidence"), "TeamownerConf"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Patience"), "TeamownerPatience"}};
// The second string becomes the label's object name, and managerNames in updateScreen repeats the
// five names in this order. SetValue and SetFlag skip a name they cannot find, so a name changed
// in one place alone leaves its label empty without any error.
Rows kManagerRows = {{QT_TRANSLATE_NOOP("TeamStaffScreen", "Name"), "GeneralManagerName"},
                     {QT_TRANSLATE_NOOP("TeamStaffScreen", "Age"), "GeneralManagerAge"},
                     {QT_TRANSLATE_NOOP("TeamStaffScreen", "Nationality"), "GeneralManagerNat"},
                     {QT_TRANSLATE_NOOP("TeamStaffScreen", "Salary"), "GeneralManagerSalary"},
                     {QT_TRANSLATE_NOOP("TeamStaffScreen", "Contract Expiry"), "_SignedThrough"}};
Rows kCoachRows = {{QT_TRANSLATE_NOOP("TeamStaffScreen", "Name"), "CoachName"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Age"), "CoachAge"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Nationality"), "CoachNat"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Salary"), "CoachSalary"},
                   {QT_TRANSLATE_NOOP("TeamStaffScreen", "Contract Expiry"), "_SignedThroughCoach"}};
// The null pair fills up the five rows that the Rows type demands. AddRows gets a count of 4 for
// this panel, so the null pointers never reach tr or fromLatin1.
Rows kFinanceRows = {{QT_TRANSLATE_NOOP("TeamStaffScreen", "Budget"), "StuffBudget"},
                     {QT_TRANSLATE_NOOP("TeamStaffScreen", "Payroll"), "StuffPayroll"},
                     {QT_TRANSLATE_NOOP("TeamStaffScreen", "Compensation"), "StaffCompensations"},
                     {QT_TRANSLATE_NOOP("TeamStaffScreen", "Money Remaining"), "StaffPayrollSpare"},
                     {nullptr, nullptr}};

const char* const kPanelTitles[] = {"OWNER", "GENERAL MANAGER", "HEAD COACH", "STAFF FINANCES"};

struct CoachingArea {
  const char* title;
  const char* strip;  // the star strip's object name
  const char* star;   // the pattern of its five star labels
};
// The position in this table is the area number used for coachingPanels, ratingLabels and
// starStrips, and FillCoaching lists its five values in the same order. Moving an entry here
// without moving its value there would show one area's stars under another's title.
const CoachingArea kAreas[TeamStaffScreen::kCoachingAreas] = {
    {"Mental Coaching", "mentalImage", "mental_%1"},          {"Physical Coaching", "physicalImage", "physical_%1"},
    {"Offensive Coaching", "offensiveImage", "offensive_%1"}, {"Defensive Coaching", "defensiveImage", "defensive_%1"},
    {"Goalie Coaching", "goalieImage", "goalie_%1"},
};

struct ContentItem {
  const char* text;
};
const ContentItem kContents[] = {{QT_TRANSLATE_NOOP("TeamStaffScreen", "Info")},
                                 {QT_TRANSLATE_NOOP("TeamStaffScreen", "Scouting")},
                                 {QT_TRANSLATE_NOOP("TeamStaffScreen", "Training")}};

// Stars of a coaching value (0..100): a fifth of it, rounded half up, at most five.
int CoachingStars(int value) { return std::min(TeamStaffScreen::kStars, (std::max(0, value) + 10) / 20); }

// Narrows a 64-bit amount to int for ConvertMoneyToString. An amount beyond the int range is held
// at its limit instead of wrapping: 3000000000 is shown as 2147483647, not as a negative sum.
QString Money(qint64 amount) {
  const qint64 clamped = std::clamp<qint64>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return ConvertMoneyToString(static_cast<int>(clamped));
}

const CNation* NationOf(const CPersonal* person) {
  return person && person->GetNationIndex() != kNoNation ? GetNationByIndex(person->GetNationIndex()) : nullptr;
}

QString NameLink(const CPersonal& person) { return person.GetHtmlLink(g_ScreenWidth >= 1280, false, false); }
}  // namespace

TeamStaffScreen::TeamStaffScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  g_LastSortColumn = 1;
  BuildLayout();
  updateScreen();
}

TeamStaffScreen::TeamStaffScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  teamIndex = HistoryParam(entry, 0, teamIndex);
  // Parameters 0 to 3 have the order SaveToHistory pushes them in. The mode is held to 0..2, since
  // it becomes the combo box index and picks the table's column set; a stored 7 would become 2.
  contentMode = static_cast<quint16>(std::clamp(HistoryParam(entry, 1, 0), 0, 2));
  selectedRow = std::max(0, HistoryParam(entry, 2, 0));
  g_LastSortColumn = HistoryParam(entry, 3, 1);
  BuildLayout();
  updateScreen();
}

// In a destructor the virtual call runs this class's own SaveToHistory, and the members it reads
// still exist at this point.
TeamStaffScreen::~TeamStaffScreen() { SaveToHistory(); }

void TeamStaffScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, int(contentMode), selectedRow, g_LastSortColumn});
}

void TeamStaffScreen::BuildLayout() {
  setObjectName(GetScreenObjectName());
  for (int i = 0; i < 4; ++i) panels[i] = new BackgroundLabel(this, QString::fromLatin1(kPanelTitles[i]));
  AddRows(panels[0], kOwnerRows, 5);
  AddRows(panels[1], kManagerRows, 5);
  AddRows(panels[2], kCoachRows, 5);
  AddRows(panels[3], kFinanceRows, 4);
  for (const char* name : {"TeamownerName", "GeneralManagerName", "CoachName"}) {
    // The result is used unchecked: these labels exist because AddRows has just created them under
    // the names in the row tables. A renamed row must be renamed here too.
    QLabel* label = findChild<QLabel*>(QString::fromLatin1(name));
    label->setTextFormat(Qt::RichText);  // the links escape the names they show
    connect(label, &QLabel::linkActivated, this, &TeamStaffScreen::openLabelLink);
  }

  tablePanel = new BackgroundLabel(this, QString());
  table = new PersonnelTable(tablePanel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setIconSize(QSize(70, 16));
  table->EnableHeaderSorting();
  connect(header, &Header::changeEnter, table, &PersonnelTable::prepareTooltip);
  connect(table, &QTreeWidget::itemClicked, this, &TeamStaffScreen::OpenScoutSlot);
  connect(table, &PersonnelTable::BackSlotClicked, this, &TeamStaffScreen::BackSlotClicked);
  connect(table, &PersonnelTable::NextSlotClicked, this, &TeamStaffScreen::NextSlotClicked);

  contentBox = new ComboBox(tablePanel);
  contentBox->setObjectName(QStringLiteral("ScoutTableContentBox"));
  for (const ContentItem& item : kContents) contentBox->addItem(tr(item.text));
  // The connection below uses activated, which fires only when the user picks an entry, so setting
  // the index here starts no refill while the layout is half built.
  contentBox->setCurrentIndex(contentMode);
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &TeamStaffScreen::ScoutTableContentSlot);

  for (int area = 0; area < kCoachingAreas; ++area) {
    BackgroundLabel* panel = coachingPanels[area] = new BackgroundLabel(this, QString::fromLatin1(kAreas[area].title));
    QLabel* rating = ratingLabels[area] = new QLabel(panel);
    rating->setObjectName(QStringLiteral("ability_grey"));
    rating->setTextFormat(Qt::PlainText);
    rating->setAlignment(Qt::AlignCenter);
    QLabel* strip = starStrips[area] = new BoxRowLabel(panel);
    strip->setObjectName(QString::fromLatin1(kAreas[area].strip));
    strip->setScaledContents(true);
    for (int star = 0; star < kStars; ++star) {
      auto* label = new QLabel(strip);
      label->setObjectName(QString::fromLatin1(kAreas[area].star).arg(star));
      label->setScaledContents(true);
      label->setGeometry(kStarSize * star, 0, kStarSize, kStarSize);
      label->hide();
    }
  }

  contextMenu = new QMenu(this);
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // Called directly because a widget that is not shown yet gets its resize event only later.
  // PlacePanels reads width() and height(), so setGeometry has to come first.
  PlacePanels();
}

// Adds a caption label and a value label per row. It sets no positions: the staffRow and staffPart
// properties tell PlacePanels later which row and column a label belongs to, where part 0 is the
// caption and part 1 the value.
void TeamStaffScreen::AddRows(QWidget* panel, const char* const (*rows)[2], int count) {
  for (int row = 0; row < count; ++row) {
    const bool alternate = row % 2 == 0;
    for (int part = 0; part < 2; ++part) {
      QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel))
                                : static_cast<QLabel*>(new BoxRowLabel(panel));
      label->setTextFormat(Qt::PlainText);
      label->setProperty("staffRow", row);
      label->setProperty("staffPart", part);
      if (part == 0)
        label->setText(tr(rows[row][0]));
      else
        label->setObjectName(QString::fromLatin1(rows[row][1]));
    }
  }
}

// Lays everything out from the current size, with gaps of 5 pixels. For a size of 1000 by 800,
// quarter is 250 and top 200: the first three panels are 240 wide at x = 5, 250 and 495, and the
// fourth starts at 740 and is 255 wide, up to 995. The last panel of a line also takes the pixels
// that the integer division leaves over.
void TeamStaffScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int quarter = w / 4;
  const int top = h / 4;
  const int topWidth = std::max(0, quarter - 10);
  panels[0]->setGeometry(5, 5, topWidth, top);
  panels[1]->setGeometry(quarter, 5, topWidth, top);
  panels[2]->setGeometry(2 * quarter - 5, 5, topWidth, top);
  const int x4 = 3 * quarter - 10;
  panels[3]->setGeometry(x4, 5, std::max(0, w - x4 - 5), top);
  // The rows of all four panels share the owner panel's caption column; the values fill the rest.
  const int c = panels[0]->width() / 2;
  for (BackgroundLabel* panel : panels) {
    for (QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QVariant row = label->property("staffRow");
      if (!row.isValid()) continue;
      const int y = kFirstRowY + kRowHeight * row.toInt();
      if (label->property("staffPart").toInt() == 0)
        label->setGeometry(0, y, c, kRowHeight);
      else
        label->setGeometry(c, y, std::max(0, panel->width() - c), kRowHeight);
    }
  }

  // At h = 800 and top = 200 this is 585 / 1.55, cut to 377. The table panel then ends at 587, the
  // coaching panels start at 592, and 203 pixels remain for them.
  const int tableHeight = static_cast<int>((h - top - 15) / 1.55);
  tablePanel->setGeometry(5, top + 10, std::max(0, w - 10), std::max(0, tableHeight));
  const int tw = tablePanel->width();
  table->setGeometry(0, 35, tw, std::max(0, tablePanel->height() - 41));
  contentBox->setGeometry(tw - 155, 5, 150, 25);
  contentBox->view()->setMinimumHeight(45);

  const int fifth = w / 5;
  const int y3 = tableHeight + top + 15;
  const int areaHeight = std::max(0, h - y3 - 5);
  const int areaWidth = std::max(0, fifth - 10);
  const int xs[kCoachingAreas] = {5, fifth, 2 * fifth - 5, 3 * fifth - 10, 4 * fifth - 15};
  for (int area = 0; area < kCoachingAreas; ++area) {
    const int width = area == kCoachingAreas - 1 ? std::max(0, w - xs[area] - 5) : areaWidth;
    coachingPanels[area]->setGeometry(xs[area], y3, width, areaHeight);
    // Panel 0 gets its geometry in the first pass, before this read, so its new width serves all
    // five areas. The fifth panel may be wider, but its rating and stars keep the same offset. At
    // a width of 190 the strip starts at (190 - 125) / 2 = 32.
    const int p5 = coachingPanels[0]->width();
    ratingLabels[area]->setGeometry(0, 20, p5, 90);
    starStrips[area]->setGeometry((p5 - kStars * kStarSize) / 2, areaHeight - 30, kStars * kStarSize, kStarSize);
  }
}

void TeamStaffScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A child screen snaps back to the content area whatever size it was given. This does not
  // recurse without end, because Qt sends no further resize event once the size is unchanged.
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  if (table) PlacePanels();
}

void TeamStaffScreen::SetValue(const char* name, const QString& text) {
  if (QLabel* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
}

// A QLabel holds either a pixmap or a text, and setting one drops the other. So the flag of the
// team shown before vanishes without a separate clear when the new person has no nation or no flag
// image.
void TeamStaffScreen::SetFlag(const char* name, const CPersonal* person, const QString& none) {
  QLabel* label = findChild<QLabel*>(QString::fromLatin1(name));
  if (!label) return;
  const CNation* nation = NationOf(person);
  if (nation && !nation->GetFlag().isNull())
    label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
  else
    label->setText(none);
}

void TeamStaffScreen::FillPerson(const char* const names[5], const CPersonal* person, const CLeague* league,
                                 const QString& none) {
  SetValue(names[0], person ? NameLink(*person) : none);
  SetValue(names[1], person ? QString::number(person->GetAge()) : none);
  SetFlag(names[2], person, none);
  SetValue(names[3], person ? ConvertMoneyToString(person->salary) : none);
  const int expiry = person ? StaffContractExpiry(*person, league) : -1;
  SetValue(names[4], expiry < 0 ? none : QString::number(expiry));
}

// Refills the existing widgets and may run any number of times. A missing team is allowed for: a
// default TeamKeyStaff replaces the lookup, the money rows show a dash and the stars are hidden.
void TeamStaffScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  CTeam* club = GetTeamByIndex(teamIndex);
  const CLeague* league = club ? GetLeagueByIndex(club->league) : nullptr;
  if (club && !league) league = GetLeagueByIndex(g_CurrentLeague);
  const TeamKeyStaff key = club ? FindTeamKeyStaff(*club) : TeamKeyStaff();

  const CPersonal* owner = key.owner;
  SetValue("TeamownerName", owner ? NameLink(*owner) : kNone);
  SetValue("TeamownerAge", owner ? QString::number(owner->GetAge()) : kNone);
  SetFlag("TeamownerNat", owner, kNone);
  SetValue("TeamownerConf", owner ? owner->GetConfidenceText() : kNone);
  SetValue("TeamownerPatience", owner ? owner->GetPatienceText(false) : kNone);
  const char* const managerNames[] = {"GeneralManagerName", "GeneralManagerAge", "GeneralManagerNat",
                                      "GeneralManagerSalary", "_SignedThrough"};
  FillPerson(managerNames, key.generalManager, league, kNone);
  const char* const coachNames[] = {"CoachName", "CoachAge", "CoachNat", "CoachSalary", "_SignedThroughCoach"};
  FillPerson(coachNames, key.headCoach, league, kNoCoach);

  SetValue("StuffBudget", club ? Money(club->staffBudget) : kNone);
  SetValue("StuffPayroll", club ? Money(club->GetStaffPayroll()) : kNone);
  SetValue("StaffCompensations", club ? Money(club->staffCompensation) : kNone);
  SetValue("StaffPayrollSpare", club ? Money(GetStaffMoneyLeft(*club)) : kNone);

  g_StaffBrowseList = key.staff;
  table->firstColumnText = club ? tr("%1 STAFF").arg(club->GetName(false).toUpper()) : QString();
  table->staff = key.staff;
  // Info and scouting pass their mode on as the table kind. Training has two kinds: 2 from a
  // screen width of 1280 up, 3 below it.
  table->tableKind = contentMode < 2 ? contentMode : (g_ScreenWidth >= 1280 ? 2 : 3);
  g_TableIdColumn = kStaffIdColumn;
  table->RestoreLastSort();
  table->show();
  // topLevelItem gives null for a row past the end, so a remembered row that a smaller staff no
  // longer has causes no scrolling.
  if (QTreeWidgetItem* item = table->topLevelItem(selectedRow)) table->scrollToItem(item);

  if (club) {
    FillCoaching(*club);
  } else {
    for (int area = 0; area < kCoachingAreas; ++area) {
      ratingLabels[area]->setText(kNone);
      for (QLabel* star : starStrips[area]->findChildren<QLabel*>()) star->hide();
    }
  }
}

void TeamStaffScreen::FillCoaching(const CTeam& team) {
  const TeamStaffQualities q = GetTeamStaffQualities(team);
  const int values[kCoachingAreas] = {q.mental, q.physical, q.offensive, q.defensive, q.goalie};
  const QPixmap star = LoadStarIcon(true);
  for (int area = 0; area < kCoachingAreas; ++area) {
    // Rounds to the nearest star: 49 gives (49 + 10) / 20 = 2, 50 gives 3, 90 and above give 5,
    // and a negative value counts as 0.
    const int stars = CoachingStars(values[area]);
    ratingLabels[area]->setText(QStringLiteral("%1/5").arg(stars));
    for (int i = 0; i < kStars; ++i) {
      QLabel* label = starStrips[area]->findChild<QLabel*>(QString::fromLatin1(kAreas[area].star).arg(i));
      if (!label) continue;
      if (i < stars) {
        label->setPixmap(star);
        label->show();
      } else {
        label->hide();
      }
    }
  }
}

// Column 0 opens the person's own screen for any user. The other columns open the hire and release
// menu, and only for a general manager, a manager who is also coach, or a commissioner.
void TeamStaffScreen::OpenScoutSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  selectedRow = std::max(0, table->indexOfTopLevelItem(item));
  const int staff = table->IndexOfItem(item);
  if (column == 0) {
    // The signal carries no person, so the selection has to be written before it is emitted.
    g_SelectedStaff = staff;
    emit openStaffInfoScreen(false);
    return;
  }
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager ||
      !(manager->role == kRoleManagerAndCoach || manager->role == kRoleGeneralManager || manager->commissioner))
    return;
  g_SelectedStaff = staff;
  openContextMenu();
}

// Rebuilds the menu at each opening from the selected person's role and team. The manager's own
// people get a release entry, others a hire entry if they are available; for a manager without a
// team nothing is added.
void TeamStaffScreen::openContextMenu() {
  contextMenu->clear();
  const CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const CTeam* managerTeam = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
  if (staff && managerTeam) {
    const auto add = [this](const char* text, void (TeamStaffScreen::*slot)()) {
      connect(contextMenu->addAction(tr(text)), &QAction::triggered, this, slot);
    };
    if (staff->GetTeamIndex() == managerTeam->id) {
      if (staff->role == kRoleScout)
        add(QT_TR_NOOP("Release Scout"), &TeamStaffScreen::ReleaseScout);
      else if (staff->role == kRoleHeadCoach)
        add(QT_TR_NOOP("Release Head Coach"), &TeamStaffScreen::ReleaseCoach);
      else if (staff->role == kRoleAssistantCoach)
        add(QT_TR_NOOP("Release Assistant Coach"), &TeamStaffScreen::ReleaseAssistantCoach);
    } else {
      // Staff leave a club only for a more prestigious league, and only in their league's off-season.
      const CTeam* employer = GetTeamByIndex(staff->GetTeamIndex());
      const CLeague* league = employer ? GetLeagueByIndex(employer->league) : nullptr;
      const CLeague* managerLeague = GetLeagueByIndex(managerTeam->league);
      // Someone without a league is free at once. Otherwise the manager's league must be strictly
      // more prestigious: with 80 against 60 a hire is offered in the other league's off-season,
      // with 80 against 80 it never is. If the manager's league is not found, only people without
      // a league are left.
      const bool available = !league || (managerLeague && league->prestige < managerLeague->prestige &&
                                         league->seasonPhase == kPhaseOffseason);
      if (available) {
        if (staff->role == kRoleScout)
          add(QT_TR_NOOP("Hire Scout"), &TeamStaffScreen::HireScout);
        else if (staff->role == kRoleHeadCoach && staff->GetTeamIndex() == kNoIndex)
          add(QT_TR_NOOP("Hire Head Coach"), &TeamStaffScreen::HireCoach);
        else if (staff->role == kRoleAssistantCoach)
          add(QT_TR_NOOP("Hire Assistant Coach"), &TeamStaffScreen::HireAssistantCoach);
      }
    }
  }
  contextMenu->popup(QCursor::pos());
}

// Runs when a release entry is chosen and tests again what the menu was built on. The manager
// himself is excluded, so one who is also head coach cannot release himself. The kNoIndex test
// matters because two people without a team would otherwise compare as teammates.
CPersonal* TeamStaffScreen::OwnStaffToRelease() const {
  CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!staff || !manager || staff == manager || staff->GetTeamIndex() == kNoIndex) return nullptr;
  return staff->GetTeamIndex() == manager->GetTeamIndex() ? staff : nullptr;
}

// Hires are signed in the staff contract dialog, for the staff member selected by the row.
void TeamStaffScreen::HireCoach() {
  if (GetPersonalByIndex(g_SelectedStaff)) emit openSignStaffDialog();
}

void TeamStaffScreen::HireScout() { HireCoach(); }

void TeamStaffScreen::HireAssistantCoach() { HireCoach(); }

// The release question is asked only when the team's coachHotSeat is set. Otherwise a message
// refuses, in the owner's name or, when no owner is found, in that of the ownership.
void TeamStaffScreen::ReleaseCoach() {
  const CPersonal* coach = OwnStaffToRelease();
  const CTeam* club = coach ? GetTeamByIndex(coach->GetTeamIndex()) : nullptr;
  if (!club) return;
  // The owner lets the manager fire a head coach he has lost confidence in.
  if (club->coachHotSeat) {
    emit openQuestionDialog(kReleaseHeadCoachQuestion);
    return;
  }
  const CPersonal* owner = GetPersonalByIndex(club->GetOwnerIndex());
  const QString coachName = coach->GetFullName().toHtmlEscaped();
  const QString text =
      owner ? tr("%1 does not feel that there is any reason to fire %2 at this time.")
                  .arg(owner->GetFullName().toHtmlEscaped(), coachName)
            : tr("Team Ownership does not feel that there is any reason to fire %2 at this time.").arg(coachName);
  emit openMessageDialogLong(tr("Attention!"), text, QString(), tr("Cancel"), QString());
}

void TeamStaffScreen::ReleaseScout() {
  if (OwnStaffToRelease()) emit openQuestionDialog(kReleaseScoutQuestion);
}

void TeamStaffScreen::ReleaseAssistantCoach() {
  if (OwnStaffToRelease()) emit openQuestionDialog(kReleaseAssistantQuestion);
}

void TeamStaffScreen::ScoutTableContentSlot(int index) {
  // Keeps contentMode within the three modes before the cast to an unsigned type, where -1 would
  // become 65535.
  if (index < 0 || index > 2) return;
  contentMode = static_cast<quint16>(index);
  updateScreen();
}

void TeamStaffScreen::ChangeTeamSlot() {
  teamIndex = g_SelectedTeam;
  updateScreen();
}
