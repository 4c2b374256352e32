/*
 * Shows a league's season statistics as one of five pages: skater leaders, goalie leaders, a team
 * table, a player table or attendance. setupUi creates the widgets once; after that the page
 * setters and combo boxes change a state member and call updateScreen, which shows and refills the
 * part that `view` selects. Sort columns, sort direction and the id column are globals shared with
 * the table classes, so they must be right before a table is sorted. Clicks store the selected
 * team or player in a global first and then emit the signal that opens the next screen.
 */
#include "ui/screens/league/leaguestatsscreen.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "ui/screens/league/leagueplayeractions.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/panels/leaderslabels.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "ui/widgets/tables/teamtable.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/leagues/tournament.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kSkaterBoard = 520;  // the skater leaders of the season
constexpr int kGoalieBoard = 611;  // the goalie leaders
// The statistic of each leader box, row 1 then row 2, left to right.
constexpr int kSkaterCodes[LeagueStatsScreen::kLeaderBoxes] = {518, 519, 521, 524, 510, 501, 509, 511, 528, 529};
// Entry i belongs to box i. The array takes its size from kLeaderBoxes, so a code left out at the
// end would still compile and become 0.
constexpr int kGoalieCodes[LeagueStatsScreen::kLeaderBoxes] = {601, 602, 603, 605, 613, 606, 614, 607, 611, 604};

// The player table kind and default sort column of each stat category.
struct StatCategory {
  const char* text;
  int kind;
  // Applied while g_LastSortColumn is -1, that is, until a column has been chosen.
  int defaultSort;
};
// statCategory indexes this table and the combo box is filled in the same order, so moving an
// entry moves its menu item with it.
const StatCategory kCategories[] = {
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Summary"), 11, 6},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Offense"), 12, 3},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Defense"), 13, 6},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Penalties"), 14, 6},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Time On Ice"), 15, 6},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Stats: Advanced"), 16, 3},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Goalie Stats"), 17, 4},
};
constexpr int kCategoryCount = int(sizeof(kCategories) / sizeof(kCategories[0]));

// Lies beyond the attendance table's eleven columns, numbered 0 to 10, so there the id travels
// with the row without being displayed.
constexpr int kTeamIdColumn = 24;
constexpr int kLeaderIdColumn = 4;  // a leader box row's player index
// Must equal the number of widths and of headings passed to SetTableColumns in ShowAttendance.
constexpr int kAttendanceColumns = 11;

// The attendance table's sort roles off, and the numeric ones.
void SwitchOffAttendanceRoles() {
  // Columns count from 0, so -1 matches none of them.
  g_SortColHomeAttendanceTotal = -1;
  g_SortColAwayAttendanceTotal = -1;
  g_SortColHomeAttendanceAverage = -1;
  g_SortColAwayAttendanceAverage = -1;
}

Qt::SortOrder LastOrder() { return g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder; }

// A row's team index in the id column; -1 for the total row or text that is no index.
int TeamIndexOf(const QTreeWidgetItem& item) {
  // A failed conversion returns 0, which could pass for a real team index; the flag tells the two
  // apart.
  bool ok = false;
  const int index = item.data(kTeamIdColumn, Qt::DisplayRole).toInt(&ok);
  return ok && GetTeamByIndex(index) ? index : -1;
}

}  // namespace

LeagueStatsScreen::LeagueStatsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Set before setupUi, which ends in a first refresh that already reads the sort column and the
  // filter. The history constructor does not reset the filter.
  g_LastSortColumn = -1;
  ResetPlayerFilter();
  setupUi();
}

LeagueStatsScreen::LeagueStatsScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The positions 0 to 7 read here are the order in which SaveToHistory writes its list; change
  // both together.
  leagueIndex = quint16(HistoryParam(entry, 0, g_CurrentLeague));
  // Negative values are raised to 0 before the cast, since -1 as a quint16 would become 65535.
  view = quint16(qMax(0, HistoryParam(entry, 1, 0)));
  conferenceFilter = quint16(qMax(0, HistoryParam(entry, 2, 0)));
  g_LastSortColumn = HistoryParam(entry, 3, -1);
  const int split = HistoryParam(entry, 4, 1);
  // Accepts the three values the season box offers: 4 and 5 pass, and anything else, such as 0 or
  // 7, becomes 1.
  seasonType = quint16(split == 4 || split == 5 ? split : 1);
  g_LastSortAscending = HistoryParam(entry, 5, 1) != 0;
  // Carried along so that SaveToHistory can write the same value back.
  reservedValue = HistoryParam(entry, 6, 2);
  // Any non-zero value becomes 1, so the choice fits the two entries of the team table box.
  teamTableChoice = HistoryParam(entry, 7, 0) != 0 ? 1 : 0;
  // The entry holds no stat category: a restored page 2 shows the summary.
  statCategory = 0;
  setupUi();
}

LeagueStatsScreen::~LeagueStatsScreen() {
  // Clears the shared column roles so that they do not outlive the page. The last sort column and
  // direction are left alone, because SaveToHistory still has to record them.
  SwitchOffAttendanceRoles();
  g_SortColNumeric1 = g_SortColNumeric2 = g_SortColNumeric3 = g_SortColNumeric4 = g_SortColNumeric5 = -1;
  SaveToHistory();
}

void LeagueStatsScreen::SaveToHistory() {
  PushScreenHistory(screenId, {int(leagueIndex), int(view), int(conferenceFilter), g_LastSortColumn, int(seasonType),
                               g_LastSortAscending, reservedValue, int(teamTableChoice)});
}

// Builds the widgets in dependency order: panels first, since tables and boxes are their children,
// then the menu and actions, and the layout and first refresh at the end.
void LeagueStatsScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  playerPanel = new BackgroundLabel(this, QString());
  teamPanel = new BackgroundLabel(this, QString());
  playerPanel->hide();
  teamPanel->hide();

  // Each box starts hidden, and its signals are passed on as the screen's own. Hovering goes
  // through OpenPlayerPopupTwo, because a box row keeps its player index in a column of its own.
  auto makeBox = [this] {
    auto* box = new LeagueLeadersLabel(this);
    box->hide();
    connect(box, &LeagueLeadersLabel::openLabelLink, this, &LeagueStatsScreen::openLabelLink);
    connect(box, &LeagueLeadersLabel::openPlayerInfoScreen, this, &LeagueStatsScreen::openPlayerInfoScreen);
    connect(box, &LeagueLeadersLabel::ClosePlayerPopup, this, &LeagueStatsScreen::ClosePlayerPopup);
    connect(box, &LeagueLeadersLabel::openPlayerContextMenu, this, &LeagueStatsScreen::openPlayerContextMenu);
    connect(box, &LeagueLeadersLabel::OpenPlayerPopup, this, &LeagueStatsScreen::OpenPlayerPopupTwo);
    return box;
  };
  for (int i = 0; i < kLeaderBoxes; ++i) {
    skaterBoxes[i] = makeBox();
    goalieBoxes[i] = makeBox();
  }

  teamHeader = new Header(this);
  teamHeader->setObjectName(QStringLiteral("Header"));
  teamTable = new TeamTable(teamPanel);
  teamTable->setObjectName(QStringLiteral("alternate_row_color"));
  teamTable->setHeader(teamHeader);
  teamTable->EnableHeaderSorting();
  teamTable->setIconSize(QSize(26, 26));
  connect(teamHeader, &Header::changeEnter, teamTable, &TeamTable::prepareTooltip);
  // The team, attendance and player tables share this click slot, which tells them apart by the
  // current page.
  connect(teamTable, &TeamTable::itemClicked, this, &LeagueStatsScreen::OpenPlayerTableSlot);
  connect(teamTable, &TeamTable::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
  connect(teamTable, &TeamTable::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);

  attendanceHeader = new Header(this);
  attendanceHeader->setObjectName(QStringLiteral("Header"));
  attendanceTable = new Table(teamPanel);
  attendanceTable->setObjectName(QStringLiteral("alternate_row_color"));
  attendanceTable->setHeader(attendanceHeader);
  attendanceTable->setIconSize(QSize(26, 26));
  attendanceTable->setSortingEnabled(true);
  attendanceTable->hide();
  connect(attendanceHeader, &Header::changeEnter, attendanceTable, &Table::prepareTooltip);
  connect(attendanceTable, &Table::itemClicked, this, &LeagueStatsScreen::OpenPlayerTableSlot);
  connect(attendanceTable, &Table::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
  connect(attendanceTable, &Table::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);

  playerTable = NewPlayerTable(this, playerPanel, playerHeader, seasonType, 15);
  connect(playerTable, &PlayerTable::itemClicked, this, &LeagueStatsScreen::OpenPlayerTableSlot);
  connect(playerTable, &PlayerTable::itemEntered, this, &LeagueStatsScreen::OpenPlayerPopupSlot);
  connect(playerTable, &PlayerTable::BackSlotClicked, this, &LeagueStatsScreen::BackSlotClicked);
  connect(playerTable, &PlayerTable::NextSlotClicked, this, &LeagueStatsScreen::NextSlotClicked);
  connect(playerTable, &PlayerTable::ClosePlayerPopup, this, &LeagueStatsScreen::ClosePlayerPopup);

  categoryBox = new ComboBox(playerPanel);
  categoryBox->view()->setMinimumHeight(70);
  // activated fires on a choice by the user and not on changes made in code. The refresh clears
  // and refills these boxes, so a signal such as currentIndexChanged would call the slot, and with
  // it updateScreen, from inside updateScreen.
  connect(categoryBox, qOverload<int>(&QComboBox::activated), this, &LeagueStatsScreen::TableContentSlot);
  conferenceBox = new ComboBox(teamPanel);
  conferenceBox->view()->setMinimumHeight(70);
  connect(conferenceBox, qOverload<int>(&QComboBox::activated), this, &LeagueStatsScreen::TableContentSlot);
  teamTableBox = new ComboBox(teamPanel);
  teamTableBox->view()->setMinimumHeight(40);
  connect(teamTableBox, qOverload<int>(&QComboBox::activated), this, &LeagueStatsScreen::TeamTableContentSlot);
  seasonBox = new ComboBox(playerPanel);
  seasonBox->view()->setMinimumHeight(35);
  // The season number is stored as item data, so the order of the items is free: Playoffs is item
  // 1 but stands for 5.
  seasonBox->addItem(tr("Regular Season"), 1);
  seasonBox->addItem(tr("Playoffs"), 5);
  seasonBox->addItem(tr("Pre-Season"), 4);
  connect(seasonBox, qOverload<int>(&QComboBox::activated), this, &LeagueStatsScreen::TableSplitSlot);

  filterButton = new QPushButton(tr("FILTER"), playerPanel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &LeagueStatsScreen::openFilterDialog);

  contextMenu = new PlayerContextMenu(this);
  // An action taken from the menu can change what the page shows, so the menu can ask for a
  // refresh.
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &LeagueStatsScreen::updateScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &LeagueStatsScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &LeagueStatsScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &LeagueStatsScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &LeagueStatsScreen::openTradeOfferScreen);

  // Carries out the player commands forwarded at the end of the file; what it emits leaves through
  // the screen's signals of the same names.
  actions = new LeaguePlayerActions(this);
  connect(actions, &LeaguePlayerActions::openRosterLimitDialog, this, &LeagueStatsScreen::openRosterLimitDialog);
  connect(actions, &LeaguePlayerActions::openMessageDialog, this, &LeagueStatsScreen::openMessageDialog);
  connect(actions, &LeaguePlayerActions::openOfferContractScreen, this, &LeagueStatsScreen::openOfferContractScreen);
  connect(actions, &LeaguePlayerActions::openTradeOfferScreen, this, &LeagueStatsScreen::openTradeOfferScreen);

  // The sizes must stand before the first refresh, because filling a leader box depends on its
  // size.
  LayOut();
  updateScreen();
}

void LeagueStatsScreen::LayOut() {
  const int w = width();
  const int h = height();
  for (QLabel* panel : {playerPanel, teamPanel}) panel->setGeometry(5, 5, qMax(0, w - 10), qMax(0, h - 10));
  // Five boxes to a row, 5 pixels apart. At a width of 1000 a box is 193 wide and the columns
  // start at 5, 203, 401, 599 and 797.
  const int boxWidth = w / 5 - 7;
  const int boxHeight = h / 2 - 5;
  for (int i = 0; i < kLeaderBoxes; ++i) {
    const int column = i % 5;
    const int x = 5 + column * (boxWidth + 5);
    const int y = i < 5 ? 5 : h / 2 + 5;
    // The last column takes what the division left over: 1000 - 772 - 30 = 198, which ends at 995
    // and keeps the right margin at 5.
    const int width = column == 4 ? w - 4 * boxWidth - 30 : boxWidth;
    skaterBoxes[i]->setGeometry(x, y, qMax(0, width), qMax(0, boxHeight));
    goalieBoxes[i]->setGeometry(x, y, qMax(0, width), qMax(0, boxHeight));
  }
  // The casts give the list a single element type, which the loop needs. The top 40 pixels of the
  // panel stay free for the boxes and the filter button.
  for (QTreeWidget* table : {static_cast<QTreeWidget*>(teamTable), static_cast<QTreeWidget*>(attendanceTable),
                             static_cast<QTreeWidget*>(playerTable)})
    table->setGeometry(0, 40, qMax(0, w - 10), qMax(0, h - 55));
  // Coordinates inside the panels, which are 10 narrower than the screen. At a width of 1000 x is
  // 835: the category and conference boxes both end at 985, the season box spans 680 to 830 and
  // the team table box 580 to 730, so neighbours on a panel stay 5 apart.
  const int x = w - 165;
  categoryBox->setGeometry(x, 5, 150, 25);
  conferenceBox->setGeometry(x - 100, 5, 250, 25);
  teamTableBox->setGeometry(x - 255, 5, 150, 25);
  seasonBox->setGeometry(x - 155, 5, 150, 25);
  filterButton->setGeometry(5, 5, 70, 25);
}

void LeagueStatsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The panel is null until setupUi has made it, and an unchanged size needs no new layout.
  if (!playerPanel || event->size() == event->oldSize()) return;
  LayOut();
  // The leader boxes lay out their rows by their size.
  if (view == kSkaterLeaders || view == kGoalieLeaders)
    ShowLeaders(GetLeagueByIndex(leagueIndex), view == kGoalieLeaders);
}

void LeagueStatsScreen::updateScreen() {
  // Each refresh takes the league from the global selection, replacing the index the constructor
  // set.
  leagueIndex = g_CurrentLeague;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // Roles left by another table would apply to the wrong columns here, so they are turned off
  // before a page sets its own.
  g_SortColOverall = g_SortColPotential = g_SortColContentment = -1;
  g_SortColNationName = g_SortColNationPopulation = g_SortColCapHit = -1;
  g_SortColNumeric4 = g_SortColNumeric5 = -1;
  SwitchOffAttendanceRoles();
  if (!league) {
    // Every page needs the league: nothing is shown without one.
    playerPanel->hide();
    teamPanel->hide();
    for (int i = 0; i < kLeaderBoxes; ++i) {
      skaterBoxes[i]->hide();
      goalieBoxes[i]->hide();
    }
    return;
  }
  // The leader pages hide both panels and return. The other pages go on to hide the leader boxes,
  // which share the same area, before their own function shows a panel.
  switch (view) {
    case kSkaterLeaders:
    case kGoalieLeaders:
      playerPanel->hide();
      teamPanel->hide();
      ShowLeaders(league, view == kGoalieLeaders);
      return;
    default:
      break;
  }
  for (int i = 0; i < kLeaderBoxes; ++i) {
    skaterBoxes[i]->hide();
    goalieBoxes[i]->hide();
  }
  switch (view) {
    case kTeamStats:
      ShowTeamStats(league);
      break;
    case kPlayerStats:
      ShowPlayerStats(league);
      break;
    case kAttendance:
      ShowAttendance(league);
      break;
    default:
      break;
  }
}

void LeagueStatsScreen::ShowLeaders(const CLeague* league, bool goalies) {
  // resizeEvent passes its league lookup straight in, so a missing league ends here.
  if (!league) return;
  QList<CPlayer*> board;
  // One list is fetched for the whole page; the ten boxes differ in the code by which they fill
  // themselves from it.
  league->GetLeaderboard(board, goalies ? kGoalieBoard : kSkaterBoard, 0);
  LeagueLeadersLabel* const* shown = goalies ? goalieBoxes : skaterBoxes;
  LeagueLeadersLabel* const* hidden = goalies ? skaterBoxes : goalieBoxes;
  const int* codes = goalies ? kGoalieCodes : kSkaterCodes;
  for (int i = 0; i < kLeaderBoxes; ++i) {
    // A QList copy shares its data until one side changes it, so a copy for each box is cheap.
    QList<CPlayer*> players = board;  // each box sorts its own copy
    shown[i]->FillLeaders(league, codes[i], players);
    shown[i]->show();
    hidden[i]->hide();
  }
}

QList<CTeam*> LeagueStatsScreen::ListedTeams(const CLeague* league) const {
  QList<CTeam*> teams;
  league->GetActiveTeams(teams);
  // The filter is the index in the conference box: 0 is the whole league and n stands for
  // conference n - 1, so 2 keeps the teams whose conference is 1.
  if (conferenceFilter == 0) return teams;
  QList<CTeam*> listed;
  // qAsConst keeps the loop from detaching the list, which would copy it if it were shared.
  for (CTeam* team : qAsConst(teams))
    if (team->conference == conferenceFilter - 1) listed.append(team);
  return listed;
}

void LeagueStatsScreen::FillConferenceBox(const CLeague* league) {
  conferenceBox->clear();
  // The league's name comes first and the conferences follow in index order; ListedTeams relies on
  // this when it subtracts 1.
  conferenceBox->addItem(league->name);
  for (int i = 0; i < league->CountConferences(); ++i) conferenceBox->addItem(league->GetConferenceName(i));
  // clear() dropped the selection, so the stored one is put back.
  conferenceBox->setCurrentIndex(conferenceFilter);
}

void LeagueStatsScreen::ShowTeamStats(const CLeague* league) {
  playerPanel->hide();
  teamPanel->show();
  categoryBox->hide();
  conferenceBox->show();
  teamTableBox->show();
  attendanceTable->hide();
  teamTableBox->clear();
  teamTableBox->addItems({tr("Team Stats 1"), tr("Team Stats 2")});
  teamTableBox->setCurrentIndex(teamTableChoice);
  FillConferenceBox(league);

  teamTable->hide();
  teamTable->clear();
  // No rows are added in this function after clear(): the table is given its teams, kind and sort
  // column, so all three must be set before customSortByColumn.
  teamTable->teams = ListedTeams(league);
  if (teamTableChoice <= 1) {
    teamTable->tableKind = teamTableChoice;
    idColumn = kTeamIdColumn;
    // Every refresh of this page goes back to ascending order; LastOrder reads the flag just
    // below.
    g_LastSortAscending = true;
  }
  g_TableIdColumn = idColumn;
  teamHeader->setSortIndicator(g_LastSortColumn, LastOrder());
  teamTable->customSortByColumn(teamHeader->sortIndicatorSection());
  teamTable->show();
  seasonBox->hide();
  filterButton->hide();
}

void LeagueStatsScreen::ShowPlayerStats(const CLeague* league) {
  playerPanel->show();
  teamPanel->hide();
  categoryBox->show();
  filterButton->show();
  conferenceBox->hide();
  categoryBox->clear();
  for (const StatCategory& c : kCategories) categoryBox->addItem(tr(c.text));
  categoryBox->setCurrentIndex(statCategory);

  // Without a playoff tournament the player search gets -1 as the tournament id.
  const CTournament* playoffs = league->GetPlayoffTournament(false);
  // The result arrives in g_PlayerBrowseList, so this call must come before the list is handed to
  // the table.
  GetLeagueSeasonStatPlayers(*league, seasonType, playoffs ? playoffs->id : -1, g_PlayerFilter);
  playerTable->hide();
  playerTable->players = g_PlayerBrowseList;
  // Guards the table lookup, as statCategory is a plain number taken from a combo box index.
  if (statCategory < kCategoryCount) {
    const StatCategory& c = kCategories[statCategory];
    playerTable->tableKind = c.kind;
    playerTable->nameTagFlag = 1;
    playerTable->statisticsLeague = league->id;
    playerTable->column0Mode = 1;
    // Picking a category sets the column to -1, so Stats: Offense, entry 1, gets kind 12 and sorts
    // by column 3. Later refreshes find a real column and keep it.
    if (g_LastSortColumn == -1) g_LastSortColumn = c.defaultSort;
    // The summary returns to ascending order on each refresh; the other categories keep the last
    // direction.
    if (statCategory == 0) g_LastSortAscending = true;
  }
  playerTable->statisticsSplit = seasonType;
  // A negative column becomes 0 before it is narrowed to quint16, where it would turn into a large
  // number.
  idColumn = quint16(qMax(0, playerTable->IdColumn()));
  playerTable->SetIdColumnGlobals();
  playerHeader->setSortIndicator(g_LastSortColumn, LastOrder());
  playerTable->customSortByColumn(playerHeader->sortIndicatorSection());
  // Set once more after sorting, so the arrow matches the sort globals as they stand now.
  playerHeader->setSortIndicator(g_LastSortColumn, LastOrder());
  playerHeader->setSortIndicatorShown(true);
  playerTable->show();

  // Finds the item by its stored number, so 5 selects item 1. If the number is not among the
  // items, the box keeps its selection.
  const int split = seasonBox->findData(seasonType);
  if (split >= 0) seasonBox->setCurrentIndex(split);
  seasonBox->show();
  filterButton->show();
}

void LeagueStatsScreen::ShowAttendance(const CLeague* league) {
  playerPanel->hide();
  teamPanel->show();
  categoryBox->hide();
  teamTableBox->hide();
  conferenceBox->show();
  FillConferenceBox(league);
  teamTable->hide();
  playerTable->hide();

  // With sorting on, a row could move while its cells are still being written; it is switched back
  // on after EndFill.
  attendanceTable->setSortingEnabled(false);
  attendanceTable->BeginFill();
  // Names the columns that hold numbers as grouped text. Compared as plain strings, a figure such
  // as 12,000 would come before 9,500.
  g_SortColHomeAttendanceTotal = 4;
  g_SortColAwayAttendanceTotal = 5;
  g_SortColHomeAttendanceAverage = 6;
  g_SortColAwayAttendanceAverage = 7;
  g_SortColNumeric1 = 8;
  g_SortColNumeric2 = 9;
  g_SortColNumeric3 = 10;
  g_SortColNumeric4 = g_SortColNumeric5 = -1;
  attendanceTable->setColumnCount(kAttendanceColumns);
  SetTableColumns(attendanceTable, {1, 1, -100, 100, 100, 100, 100, 100, 100, 100, 100},
                  {QString(), QString(), tr("TEAM"), tr("Games Played"), tr("Home Total"), tr("Away Total"),
                   tr("Home Avg"), tr("Away Avg"), tr("Sellouts Home"), tr("Sellouts Away"), tr("Capacity Use %")});
  idColumn = kTeamIdColumn;
  g_TableIdColumn = kTeamIdColumn;
  constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
  constexpr Qt::Alignment kCentre = Qt::AlignCenter;
  for (const CTeam* team : ListedTeams(league)) {
    // Passing the table as parent adds the row to it and makes the table its owner.
    auto* row = new TableItem(attendanceTable);
    row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    row->setText(2, team->GetFullName());
    // Stored as an integer, unlike the grouped text of the figures that follow.
    row->setData(3, Qt::DisplayRole, team->GetGamesPlayed());
    // Listed in column order from 4 to 10. The first flag of GetAverageAttendance selects the
    // total over the average and the second selects home over away, as the headings show.
    const int figures[] = {team->GetAverageAttendance(true, true),
                           team->GetAverageAttendance(true, false),
                           team->GetAverageAttendance(false, true),
                           team->GetAverageAttendance(false, false),
                           team->CountSellouts(true),
                           team->CountSellouts(false),
                           team->GetAttendancePercent()};
    // Figure i goes to column 4 + i, so the seventh fills column 10, the last one. Columns 4 to 7
    // are aligned right and the rest centred.
    for (int i = 0; i < 7; ++i) {
      const int column = 4 + i;
      row->setText(column, ConvertNumberToGroupedString(figures[i]));
      row->setTextAlignment(column, column <= 7 ? kRight : kCentre);
    }
    row->setTextAlignment(3, kCentre);
    // TeamIndexOf reads this back when the row is clicked.
    row->setData(kTeamIdColumn, Qt::DisplayRole, team->id);
  }
  attendanceTable->EndFill();
  attendanceTable->setSortingEnabled(true);
  // Each refresh starts from the home average, lowest first, whatever column was sorted before.
  attendanceTable->sortByColumn(6, Qt::AscendingOrder);
  attendanceTable->show();
  seasonBox->hide();
  filterButton->hide();
}

void LeagueStatsScreen::TableContentSlot(int index) {
  if (index < 0) return;
  // The category and conference boxes share this slot, and the current page decides which of the
  // two values the index sets.
  if (OnTeamPage()) {
    conferenceFilter = quint16(index);
  } else if (view == kPlayerStats) {
    statCategory = quint16(index);
    g_LastSortColumn = -1;  // the category's own column
  }
  updateScreen();
}

void LeagueStatsScreen::TeamTableContentSlot(int index) {
  if (index < 0) return;
  teamTableChoice = quint16(index);
  updateScreen();
}

void LeagueStatsScreen::TableSplitSlot(int index) {
  // An index outside the box would give empty item data, which converts to 0, and that is none of
  // the three season numbers.
  if (index < 0 || index >= seasonBox->count()) return;
  seasonType = quint16(seasonBox->itemData(index).toInt());
  playerTable->statisticsSplit = seasonType;
  updateScreen();
}

void LeagueStatsScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int button) {
  if (!item) return;
  if (OnTeamPage()) {
    const int team = TeamIndexOf(*item);
    // Rows without a valid team, such as a total row, do nothing when clicked.
    if (team < 0) return;
    // Set before the signal, because directly connected slots run during the emit and may read the
    // selection.
    g_SelectedTeam = team;
    emit openRosterScreen(false, -1);
    return;
  }
  const int player = playerTable->IndexOfItem(item);
  if (player < 0) return;
  g_SelectedPlayer = player;
  emit ClosePlayerPopup();
  // 0 opens the player's page and 1 the context menu; any other value just leaves the player
  // selected.
  if (button == 0)
    emit openPlayerInfoScreen(false, false, 0);
  else if (button == 1)
    contextMenu->openContextMenu();
}

void LeagueStatsScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // The popup belongs to column 2; moving onto another column closes it.
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = playerTable->IndexOfItem(item);
  if (player >= 0) emit OpenPlayerPopup(player, false);
}

void LeagueStatsScreen::OpenPlayerPopupTwo(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  bool ok = false;
  // Leader box rows are not part of playerTable, so the index is read from the row itself. It must
  // convert and also name an existing player, since failed conversions give 0.
  const int player = item->data(kLeaderIdColumn, Qt::DisplayRole).toInt(&ok);
  if (ok && GetPlayerByIndex(player)) emit OpenPlayerPopup(player, false);
}

void LeagueStatsScreen::openPlayerContextMenu() { contextMenu->openContextMenu(); }

// Switching pages leaves conferenceFilter as it is, so team stats and attendance share one
// conference choice.
void LeagueStatsScreen::SetPage(quint16 page) {
  view = page;
  updateScreen();
}

void LeagueStatsScreen::SetPlayerLeader() { SetPage(kSkaterLeaders); }
void LeagueStatsScreen::SetTeamStats() { SetPage(kTeamStats); }
void LeagueStatsScreen::SetPlayerStats() { SetPage(kPlayerStats); }
void LeagueStatsScreen::SetGoalieLeader() { SetPage(kGoalieLeaders); }
void LeagueStatsScreen::SetTeamAttendance() { SetPage(kAttendance); }

void LeagueStatsScreen::OpenPlayerSlot(int player) {
  // Checked first, so an index without a player never becomes the global selection.
  if (!GetPlayerByIndex(player)) return;
  g_SelectedPlayer = player;
  emit openPlayerInfoScreen(false, false, 0);
}

void LeagueStatsScreen::openContextMenu() {
  // The menu opens at the cursor if FillStatsMenu returns true; exec then blocks until it is
  // closed.
  if (actions->FillStatsMenu(*contextMenu)) contextMenu->exec(QCursor::pos());
}

// These slots stay on the screen so that signals can be connected to it, while LeaguePlayerActions
// does the work. Messages and requests for other screens come back through the connections made in
// setupUi.
void LeagueStatsScreen::addToShortListSlot() { actions->addToShortListSlot(); }
void LeagueStatsScreen::removeFromShortListSlot() { actions->removeFromShortListSlot(); }
void LeagueStatsScreen::ChangePos(QAction* action) { actions->ChangePos(action); }
void LeagueStatsScreen::AssignPrimaryTraining(QAction* action) { actions->AssignPrimaryTraining(action); }
void LeagueStatsScreen::AssignRole(QAction* action) { actions->AssignRole(action); }
void LeagueStatsScreen::AssignScout(QAction* action) { actions->AssignScout(action); }
void LeagueStatsScreen::PlaceOnTradeList() { actions->PlaceOnTradeList(); }
void LeagueStatsScreen::RemoveFromTradeList() { actions->RemoveFromTradeList(); }
void LeagueStatsScreen::openTradeOfferSlot() { actions->openTradeOfferSlot(); }
void LeagueStatsScreen::openTransferSlot() { actions->openTransferSlot(); }
void LeagueStatsScreen::AppointCaptainSlot() { actions->AppointCaptainSlot(); }
void LeagueStatsScreen::AppointAssistantOneSlot() { actions->AppointAssistantOneSlot(); }
void LeagueStatsScreen::AppointAssistantTwoSlot() { actions->AppointAssistantTwoSlot(); }
