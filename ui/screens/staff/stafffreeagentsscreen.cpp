/*
 * Lists the staff market of the selected team, filtered by job, and leads from a row to the info
 * page or to the signing dialog. The constructors set content mode, row, filter and sort column
 * before the first updateScreen, which fetches the market into the shared browse list and brings
 * the table and both boxes in line. The box slots change one field and call updateScreen again. A
 * click that leads on puts the staff index in g_SelectedStaff, which the context menu and
 * SignStaffDialog read.
 */
#include "ui/screens/staff/stafffreeagentsscreen.h"

#include <QCursor>
#include <QMenu>
#include <QResizeEvent>
#include <iterator>

#include "ui/shell/basescreen.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/staff/staffmarket.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
struct FilterItem {
  const char* text;
  int role;
};
// The role is stored as item data and passed to the market as the filter; -1 stands for all jobs.
const FilterItem kFilters[] = {
    {QT_TRANSLATE_NOOP("StaffFreeAgentsScreen", "All"), -1},
    {QT_TRANSLATE_NOOP("StaffFreeAgentsScreen", "Head Coach"), kRoleHeadCoach},
    {QT_TRANSLATE_NOOP("StaffFreeAgentsScreen", "Assistant Coach"), kRoleAssistantCoach},
    {QT_TRANSLATE_NOOP("StaffFreeAgentsScreen", "Scout"), kRoleScout},
};
// The position in this list is the content mode itself, and it is also what the history stores, so
// a new entry belongs at the end.
const char* const kContents[] = {
    QT_TRANSLATE_NOOP("StaffFreeAgentsScreen", "Info"),
    QT_TRANSLATE_NOOP("StaffFreeAgentsScreen", "Scouting"),
    QT_TRANSLATE_NOOP("StaffFreeAgentsScreen", "Training"),
};
constexpr int kContentCount = int(std::size(kContents));
constexpr int kDefaultSortColumn = 1;  // JOB

bool IsKnownFilter(int role) {
  for (const FilterItem& item : kFilters)
    if (item.role == role) return true;
  return false;
}

// The staff table's column set of a content mode: the training columns narrow below 1280 pixels.
int TableKindOf(quint16 mode, int width) {
  // Modes 0 and 1 are table kinds already. Mode 2 stays 2 at a width of 1280 and becomes 3 at
  // 1279.
  if (mode < 2) return mode;
  return width >= 1280 ? 2 : 3;
}
}  // namespace

StaffFreeAgentsScreen::StaffFreeAgentsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  // The sort column is shared between screens, so it is set before updateScreen restores the last
  // sort.
  g_LastSortColumn = kDefaultSortColumn;
  BuildLayout();
  updateScreen();
}

StaffFreeAgentsScreen::StaffFreeAgentsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  team = HistoryParam(entry, 0, team);
  const int mode = HistoryParam(entry, 1, 0);
  // The range is checked before the cast, since a stored -1 would otherwise turn into 65535. A
  // stored 3 falls back to 0.
  contentMode = static_cast<quint16>(mode >= 0 && mode < kContentCount ? mode : 0);
  selectedRow = qMax(0, HistoryParam(entry, 2, 0));
  g_LastSortColumn = HistoryParam(entry, 3, kDefaultSortColumn);
  const int filter = HistoryParam(entry, 4, -1);
  // A filter the box does not offer falls back to all jobs, so the list and the box agree.
  jobFilter = IsKnownFilter(filter) ? filter : -1;
  BuildLayout();
  updateScreen();
}

StaffFreeAgentsScreen::~StaffFreeAgentsScreen() { SaveToHistory(); }

void StaffFreeAgentsScreen::SaveToHistory() {
  // The history constructor reads these back by position, 0 to 4; both lists must change together.
  PushScreenHistory(screenId, {team, int(contentMode), selectedRow, g_LastSortColumn, jobFilter});
}

void StaffFreeAgentsScreen::BuildLayout() {
  setObjectName(GetScreenObjectName());
  panel = new BackgroundLabel(this, QString());

  contentBox = new ComboBox(panel);
  contentBox->setObjectName(QStringLiteral("StaffTableContentBox"));
  for (const char* text : kContents) contentBox->addItem(tr(text));
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &StaffFreeAgentsScreen::StaffTableContentSlot);

  filterBox = new ComboBox(panel);
  filterBox->setObjectName(QStringLiteral("StaffFilterBox"));
  for (const FilterItem& item : kFilters) filterBox->addItem(tr(item.text), item.role);
  connect(filterBox, qOverload<int>(&QComboBox::activated), this, &StaffFreeAgentsScreen::StaffFilterContentSlot);

  contextMenu = new QMenu(this);

  table = new PersonnelTable(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setIconSize(QSize(70, 16));
  table->EnableHeaderSorting();
  connect(header, &Header::changeEnter, table, &PersonnelTable::prepareTooltip);
  connect(table, &QTreeWidget::itemClicked, this, &StaffFreeAgentsScreen::OpenStaffSlot);
  connect(table, &PersonnelTable::BackSlotClicked, this, &StaffFreeAgentsScreen::BackSlotClicked);
  connect(table, &PersonnelTable::NextSlotClicked, this, &StaffFreeAgentsScreen::NextSlotClicked);

  // The geometry is set before the first updateScreen because the table kind depends on this
  // widget's width.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlacePanels();
}

void StaffFreeAgentsScreen::PlacePanels() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  const int pw = panel->width();
  const int ph = panel->height();
  contentBox->setGeometry(pw - 155, 5, 150, 24);
  // With a panel 990 wide the filter spans 680 to 830 and the content box 835 to 985, 5 pixels
  // apart.
  filterBox->setGeometry(pw - 310, 5, 150, 24);
  for (ComboBox* box : {contentBox, filterBox}) box->view()->setMinimumHeight(45);
  table->setGeometry(0, 35, pw, qMax(0, ph - 41));
}

void StaffFreeAgentsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Returns the screen to the shared content rectangle whatever size it was given; an unchanged
  // geometry triggers no further resize.
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlacePanels();
}

void StaffFreeAgentsScreen::updateScreen() {
  team = g_SelectedTeam;
  emit UpdateUpperAreaInfo(-1, -1, team, -1, -1);
  // The same list goes to the shared browse list and to the table, so both hold the people the
  // filter let through.
  g_StaffBrowseList = GetStaffMarket(GetTeamByIndex(team), jobFilter);

  table->firstColumnText = tr("AVAILABLE STAFF");
  table->staff = g_StaffBrowseList;
  table->tableKind = TableKindOf(contentMode, width());
  g_TableIdColumn = kIdColumn;
  table->RestoreLastSort();
  table->show();
  // Done after the sort, because selectedRow is a position in the sorted table. If the market has
  // shrunk below that row, topLevelItem returns null and nothing scrolls.
  if (QTreeWidgetItem* row = table->topLevelItem(selectedRow)) table->scrollToItem(row);

  // The boxes follow the fields, not the other way round. Their slots listen to activated, which
  // only a user's choice emits, so setting the index here does not call updateScreen again.
  filterBox->setCurrentIndex(qMax(0, filterBox->findData(jobFilter)));
  contentBox->setCurrentIndex(contentMode);
}

void StaffFreeAgentsScreen::OpenStaffSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  const int id = table->IndexOfItem(item);
  if (id < 0) return;
  // Two different numbers are kept: the visible row for scrolling back later, and the staff index
  // for finding the person whatever the sort order.
  selectedRow = qMax(0, table->indexOfTopLevelItem(item));
  if (column == 0) {
    g_SelectedStaff = id;
    emit openStaffInfoScreen(false);
    return;
  }
  const CPersonal* manager = GetCurrentHumanManager();
  if (!manager) return;
  // Hiring is for a manager-coach, a general manager or a commissioner. For others the click ends
  // here with g_SelectedStaff unchanged, though the first column still opens the info page for
  // them.
  if (manager->role != kRoleManagerAndCoach && manager->role != kRoleGeneralManager && !manager->commissioner) return;
  g_SelectedStaff = id;
  openContextMenu();
}

void StaffFreeAgentsScreen::openContextMenu() {
  contextMenu->clear();
  const CPersonal* manager = GetCurrentHumanManager();
  const CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  const CTeam* own = manager ? GetTeamByIndex(manager->team) : nullptr;
  // This comes before the team check because a missing manager also leaves own null, and he should
  // not get the message about needing a team.
  if (!manager || !staff) return;
  if (!own) {
    // Staff are signed for the manager's own team, whatever team the market shows.
    emit openMessageDialog(tr("Attention!"), tr("You need a team of your own to hire staff."), QString(), tr("Cancel"),
                           QString());
    return;
  }
  if (!IsStaffHireOpen(*manager, *staff)) return;
  switch (staff->role) {
    case kRoleScout:
      connect(contextMenu->addAction(tr("Hire Scout")), &QAction::triggered, this, &StaffFreeAgentsScreen::HireScout);
      break;
    case kRoleHeadCoach:
      // A head coach who already has a team gets no entry, so the menu stays empty and is not
      // shown.
      if (staff->team == kNoIndex) {
        QAction* hire = contextMenu->addAction(tr("Hire Head Coach"));
        // When the slot is not open the entry still appears, but greyed out.
        hire->setEnabled(IsHeadCoachSlotOpen(*own, *manager));
        connect(hire, &QAction::triggered, this, &StaffFreeAgentsScreen::HireCoach);
      }
      break;
    case kRoleAssistantCoach:
      connect(contextMenu->addAction(tr("Hire Assistant Coach")), &QAction::triggered, this,
              &StaffFreeAgentsScreen::HireAssistantCoach);
      break;
    default:
      break;
  }
  // Nothing pops up for a role without a case above.
  if (!contextMenu->isEmpty()) contextMenu->popup(QCursor::pos());
}

// The three hire slots send the same signal without saying who is meant; SignStaffDialog takes the
// person from g_SelectedStaff, which the click has set before the menu opened.
void StaffFreeAgentsScreen::HireCoach() { emit openSignStaffDialog(); }
void StaffFreeAgentsScreen::HireScout() { emit openSignStaffDialog(); }
void StaffFreeAgentsScreen::HireAssistantCoach() { emit openSignStaffDialog(); }
void StaffFreeAgentsScreen::ReleaseCoach() { emit openQuestionDialog(QuestionDialog::kReleaseHeadCoach); }
void StaffFreeAgentsScreen::ReleaseScout() { emit openQuestionDialog(QuestionDialog::kReleaseScout); }
void StaffFreeAgentsScreen::ReleaseAssistantCoach() { emit openQuestionDialog(QuestionDialog::kReleaseAssistantCoach); }

void StaffFreeAgentsScreen::StaffTableContentSlot(int index) {
  // The index becomes the content mode directly, so -1 or a value past the last entry must be
  // turned away before the cast.
  if (index < 0 || index >= kContentCount) return;
  contentMode = static_cast<quint16>(index);
  updateScreen();
}

void StaffFreeAgentsScreen::StaffFilterContentSlot(int index) {
  const QVariant data = filterBox->itemData(index);
  // An index without an entry has no data and leaves the filter alone; the entry for all jobs
  // passes, since its -1 is valid data.
  if (!data.isValid()) return;
  jobFilter = data.toInt();
  updateScreen();
}

void StaffFreeAgentsScreen::ChangeTeamSlot() {
  team = g_SelectedTeam;
  updateScreen();
}
