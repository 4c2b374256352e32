/*
 * Shows the selected team's staff in a sortable table and starts scouting jobs from its rows. Both
 * constructors settle the state first, then build the widgets, then call updateScreen, which
 * refills the table from the staff list and takes the team from the shared selection on each
 * refresh. A click keeps the staff index in scout, and the menu it opens either asks for the job
 * dialog or clears the job and refreshes. The destructor pushes the state as a history entry for
 * the second constructor to read back.
 */
#include "ui/screens/staff/scoutingscreen.h"

#include <QCursor>
#include <QMenu>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kScoutRole = 4;

// The kind travels as the box entry's item data, so the order of entries is free: "Assignments"
// stands first yet carries 5.
struct ContentItem {
  const char* text;
  int kind;
};
const ContentItem kContents[] = {
    {QT_TRANSLATE_NOOP("ScoutingScreen", "Assignments"), 5},
    {QT_TRANSLATE_NOOP("ScoutingScreen", "Info"), 0},
    {QT_TRANSLATE_NOOP("ScoutingScreen", "Scouting"), 1},
    {QT_TRANSLATE_NOOP("ScoutingScreen", "Training"), 2},
};

// The first scout of the team in staff-list order, -1 none.
int FirstScoutOf(int teamIndex) {
  const CTeam* club = GetTeamByIndex(teamIndex);
  // An index without a team gives the same -1 as a team without a scout.
  if (!club) return -1;
  for (int i = 0; i < g_PersonalList.size(); ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    if (staff && staff->role == kScoutRole && staff->GetTeamIndex() == club->id) return i;
  }
  return -1;
}
}  // namespace

ScoutingScreen::ScoutingScreen(QWidget* parent) : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  scout = FirstScoutOf(team);
  BuildLayout();
  updateScreen();
}

ScoutingScreen::ScoutingScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  scout = HistoryParam(entry, 0, -1);
  spare = HistoryParam(entry, 1, -1);
  team = HistoryParam(entry, 2, team);
  const int stored = HistoryParam(entry, 3, 5);
  // A stored kind counts only if the table above offers it: 2 is taken over, while 3 leaves the
  // default 5 in place.
  for (const ContentItem& item : kContents)
    if (item.kind == stored) kind = static_cast<quint16>(stored);
  BuildLayout();
  updateScreen();
}

ScoutingScreen::~ScoutingScreen() { SaveToHistory(); }

// The order is a contract with the history constructor, which reads these values back as
// parameters 0 to 3.
void ScoutingScreen::SaveToHistory() { PushScreenHistory(screenId, {scout, spare, team, int(kind)}); }

void ScoutingScreen::BuildLayout() {
  setObjectName(GetScreenObjectName());
  panel = new BackgroundLabel(this, QString());

  headerInfo = new HeaderLabel(panel);
  headerInfo->setObjectName(QStringLiteral("HeaderInfo"));
  headerInfo->setTextFormat(Qt::PlainText);
  headerInfo->setText(tr("NO INFO AVAILABLE"));
  headerInfo->hide();

  jobMenu = new QMenu(this);

  table = new PersonnelTable(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setIconSize(QSize(70, 16));
  table->EnableHeaderSorting();
  connect(header, &Header::changeEnter, table, &PersonnelTable::prepareTooltip);
  connect(table, &QTreeWidget::itemClicked, this, &ScoutingScreen::OpenScoutSlot);
  connect(table, &PersonnelTable::BackSlotClicked, this, &ScoutingScreen::BackSlotClicked);
  connect(table, &PersonnelTable::NextSlotClicked, this, &ScoutingScreen::NextSlotClicked);

  contentBox = new ComboBox(panel);
  contentBox->setObjectName(QStringLiteral("ScoutTableContentBox"));
  for (const ContentItem& item : kContents) contentBox->addItem(tr(item.text), item.kind);
  // The box is set by data, not by position: kind 1 selects index 2. An unknown kind makes
  // findData return -1, which qMax turns into the first entry.
  contentBox->setCurrentIndex(qMax(0, contentBox->findData(int(kind))));
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &ScoutingScreen::ScoutTableContentSlot);
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlacePanels();
}

void ScoutingScreen::PlacePanels() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  const int pw = panel->width();
  const int ph = panel->height();
  headerInfo->setGeometry(0, 5, pw, 25);
  table->setGeometry(0, 35, pw, qMax(0, ph - 45));
  // A panel 990 wide puts the box at 835 to 985, leaving 5 pixels at the right edge.
  contentBox->setGeometry(pw - 155, 5, 150, 25);
  contentBox->view()->setMinimumHeight(45);
}

void ScoutingScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The shared content rectangle overrides the size just received. Once the geometry matches it,
  // setting it again causes no further resize, so this settles.
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlacePanels();
}

CTeam* ScoutingScreen::ManagedTeam() const {
  CTeam* club = GetTeamByIndex(team);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!club || !manager) return nullptr;
  // Either condition is enough: the club is the manager's own, or he is a commissioner. Both job
  // commands for the whole team and ClearJobSlot rely on this check.
  return manager->GetTeamIndex() == club->id || manager->commissioner ? club : nullptr;
}

void ScoutingScreen::updateScreen() {
  team = g_SelectedTeam;
  CTeam* club = GetTeamByIndex(team);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  emit updateActionMenu(kScreenId, -1);
  // Viewing goes by team alone, so a commissioner too gets the notice on another team's page,
  // although ManagedTeam accepts that team for the job commands.
  if (!club || !manager || manager->GetTeamIndex() != club->id) {
    headerInfo->show();
    table->hide();
    return;
  }

  QList<CPersonal*> staff;
  for (CPersonal* member : qAsConst(g_PersonalList))
    if (member && member->GetTeamIndex() == club->id) staff.append(member);
  table->firstColumnText = tr("%1 SCOUTS").arg(club->GetName(false).toUpper());
  table->staff = staff;
  // List, kind and id column are set before RestoreLastSort, the one call after them that can put
  // the new data in sorted order.
  table->tableKind = kind;
  idColumn = static_cast<quint8>(table->IdColumn());
  g_TableIdColumn = idColumn;
  table->RestoreLastSort();
  table->show();
  headerInfo->hide();
}

void ScoutingScreen::OpenScoutSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // The staff index comes from the item, because sorting changes which row a person stands in.
  const int id = table->IndexOfItem(item);
  if (id < 0) return;
  // The first column leads to the info page; a click on another column remembers the scout and
  // opens his menu.
  if (column == 0) {
    g_SelectedStaff = id;
    emit openStaffInfoScreen(false);
    return;
  }
  scout = id;
  OpenScoutContextMenu();
}

void ScoutingScreen::OpenScoutContextMenu() {
  // The menu is reused. Clearing it deletes the actions it owns along with their connections, so
  // entries do not pile up with each click.
  jobMenu->clear();
  connect(jobMenu->addAction(tr("Assign Job")), &QAction::triggered, this, &ScoutingScreen::AddNewJobSlot);
  connect(jobMenu->addAction(tr("Clear Job")), &QAction::triggered, this, &ScoutingScreen::ClearJobSlot);
  // The popup call returns at once; the choice arrives later in a slot, which finds the staff
  // member through scout.
  jobMenu->popup(QCursor::pos());
}

void ScoutingScreen::AddNewJobSlot() { emit openAddScoutJobDialog(scout); }

void ScoutingScreen::ClearJobSlot() {
  CPersonal* staff = GetPersonalByIndex(scout);
  const CTeam* club = ManagedTeam();
  // Checked when the action fires, not when the menu opens: the person must still belong to a club
  // this manager may change.
  if (staff && club && staff->GetTeamIndex() == club->id) staff->ClearScoutingAssignment();
  updateScreen();  // scouting jobs say nothing on the event stream
}

void ScoutingScreen::ReloadScoutScreenSlot() { updateScreen(); }

void ScoutingScreen::AssignScouts() {
  if (CTeam* club = ManagedTeam()) club->KiAssignScouts();
  updateScreen();  // scouting jobs say nothing on the event stream
}

void ScoutingScreen::ClearScouts() {
  if (CTeam* club = ManagedTeam()) club->ClearScoutAssignments();
  updateScreen();  // scouting jobs say nothing on the event stream
}

void ScoutingScreen::ScoutTableContentSlot(int index) {
  const QVariant data = contentBox->itemData(index);
  // An index outside the box yields an invalid variant, so the kind stays as it was.
  if (!data.isValid()) return;
  kind = static_cast<quint16>(data.toInt());
  updateScreen();
}
