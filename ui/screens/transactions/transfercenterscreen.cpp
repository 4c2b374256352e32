/*
 * Builds and refills the free-agent screen: a large player table on top, open offers and finances
 * at lower left, recent signings at lower right. Both constructors set the state fields first and
 * end in setupUi, which creates the widgets once and then calls updateScreen. The slots for view,
 * split and page change a field and call updateScreen again, so the fields, not the widgets, hold
 * the state. Sorting, the selected team and player, and the browse list live in globals shared
 * with other screens, so their values must be set before a signal opens another screen. During a
 * simulation run, UpdateTransferCenter advances the animation and marks the next refresh as tables
 * only, which leaves the player table unfilled.
 */
#include "ui/screens/transactions/transfercenterscreen.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/helper/helper.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/players/recentsignings.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/simulationstop.h"
#include "world/teams/team.h"

namespace {

// The view combo in order; `detailed` entries (and the separator after them) are left out in
// blind mode.
const ViewChoice kTransferCentreViews[] = {
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Info"), 0, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Contract"), 18, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Health Status"), 3, false},
    {nullptr, -1, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Skater Ratings"), 4, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Goalie Ratings"), 5, false},
    {nullptr, -1, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Mental Ratings"), 6, true},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Physical Ratings"), 7, true},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Offensive Ratings"), 8, true},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Defensive Ratings"), 9, true},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Goalie Ratings"), 10, true},
    {nullptr, -1, true},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Stats: Summary"), 11, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Stats: Offense"), 12, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Stats: Defense"), 13, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Stats: Penalties"), 14, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Stats: Time On Ice"), 15, false},
    {QT_TRANSLATE_NOOP("TransferCenterScreen", "Goalie Stats"), 17, false},
};
constexpr int kTransferCentreInfoView = 0;
// The first statistics view; FillPlayerTable gives it a default sort column of its own.
constexpr int kTransferCentreSummaryView = 11;
// The two id columns are the last ones of their tables and are hidden. They must stay equal to the
// column count less one: 7 columns give 6 here, 8 give 7 for the signings.
constexpr int kOffersIdColumn = 6;
constexpr int kSigningsIdColumn = 7;

// One caption and value pair of the finance panel. The object name is the only link between the
// value label and the code that fills it.
struct TransferCentreFinanceRow {
  const char* objectName;
  const char* caption;
  bool alternate;
};
// The order sets the place on the panel: the first four go to the left block, the next four to the
// right. FillFinances looks the labels up by these names, so a name changed here must change there
// too.
const TransferCentreFinanceRow kTransferCentreFinances[] = {
    {"PayrollBudget", QT_TRANSLATE_NOOP("TransferCenterScreen", "Budget"), true},
    {"CurrentPayroll", QT_TRANSLATE_NOOP("TransferCenterScreen", "Player Payroll"), false},
    {"OfferedContracts", QT_TRANSLATE_NOOP("TransferCenterScreen", "Offered Contracts"), true},
    {"AvailableMoneyFas", QT_TRANSLATE_NOOP("TransferCenterScreen", "Money for FAs"), false},
    {"PayrollActiveRoster", QT_TRANSLATE_NOOP("TransferCenterScreen", "Payroll Active Roster"), true},
    {"SalaryCap", QT_TRANSLATE_NOOP("TransferCenterScreen", "Salary Cap (Reg. Season)"), false},
    {"OfferedContractsTwo", QT_TRANSLATE_NOOP("TransferCenterScreen", "Offered Cap Hit"), true},
    {"SalaryCapSpare", QT_TRANSLATE_NOOP("TransferCenterScreen", "Salary Cap Space"), false},
};

// Completes an opening anchor tag: the leading space ends the unquoted href value before it, and
// the last character closes the tag.
const char kTransferCentreLinkStyle[] = " style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";

// With no simulation object the screen counts as not blind.
bool TransferCentreBlind() { return g_CSim && g_CSim->BlindMode; }
// Both ends belong to the range, so the goalie statistics at 17 count as well. A new statistics
// view needs a code inside it to get a league for its figures.
bool IsStatisticsView(int code) { return code >= 11 && code <= 17; }

const ViewChoices kTransferCentreChooser(kTransferCentreViews, "TransferCenterScreen");

QLabel* NewFinanceLabel(bool alternate, QWidget* parent) {
  if (alternate) return new BoxAlternateRowLabel(parent);
  return new BoxRowLabel(parent);
}

void SetCell(QTreeWidgetItem* item, int column, const QString& text, Qt::Alignment alignment) {
  item->setText(column, text);
  item->setTextAlignment(column, int(alignment | Qt::AlignVCenter));
}

// Stores an int rather than text, so Qt's own item comparison puts 9 before 10; as text, "10"
// would come first.
void SetNumberCell(QTreeWidgetItem* item, int column, int value, Qt::Alignment alignment) {
  item->setData(column, Qt::DisplayRole, value);
  item->setTextAlignment(column, int(alignment | Qt::AlignVCenter));
}

// Reads back an id that SetNumberCell stored, through its text form. A null item, an empty cell or
// text that is no number gives -1, which the caller takes as no player.
int ItemId(const QTreeWidgetItem* item, int column) {
  bool ok = false;
  const int id = item ? item->text(column).toInt(&ok) : -1;
  return ok ? id : -1;
}

}  // namespace

// The same position can mean different views in the two modes. Position 7 is code 6 in full mode,
// but code 11 in blind mode, where the six entries before the statistics are left out.
int TransferCenterScreen::ViewOfPosition(int position, bool blind) {
  return kTransferCentreChooser.ViewAt(position, blind);
}

int TransferCenterScreen::PositionOfView(int view, bool blind) {
  return kTransferCentreChooser.PositionOf(view, blind);
}

// The sort globals and the filter are reset, so a newly opened screen does not inherit them from
// the one before. This has to precede setupUi, which already fills and sorts the table.
TransferCenterScreen::TransferCenterScreen(QWidget* parent, bool refreshTables)
    : ScreenBase(parent, kScreenId),
      refreshTables(refreshTables),
      teamIndex(g_SelectedTeam),
      fromSimulationList(refreshTables),
      simulationLookPending(refreshTables) {
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

TransferCenterScreen::TransferCenterScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  // The indexes 0 to 9 follow the order of the list in SaveToHistory; a value added or moved there
  // must be matched here. A missing entry takes the default given as the third argument.
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  // The clamp comes before the narrowing cast: -1 turned straight into a quint16 would become
  // 65535.
  viewCode = quint16(qMax(0, HistoryParam(entry, 1, 0)));
  reservedValue = HistoryParam(entry, 2, 1);
  // Only 1 and 5 are valid splits, so any other stored number falls back to 1.
  split = HistoryParam(entry, 3, 1) == 5 ? 5 : 1;
  g_LastSortColumn = HistoryParam(entry, 4, 1);
  g_LastSortAscending = HistoryParam(entry, 5, 1) != 0;
  tablesOnly = HistoryParam(entry, 6, 0) != 0;
  page = quint16(qMax(0, HistoryParam(entry, 7, 0)));
  playerRow = qMax(0, HistoryParam(entry, 8, 0));
  signingsRow = qMax(0, HistoryParam(entry, 9, 0));
  setAttribute(Qt::WA_AlwaysShowToolTips);
  // Without this, the first fill would replace the sort just restored with the default of the info
  // or summary view.
  keepSort = true;
  setupUi();
}

// Leaving the screen is what records it. The call runs this class's own version, while the fields
// it reads still exist.
TransferCenterScreen::~TransferCenterScreen() { SaveToHistory(); }

// The row numbers are those last stored by RememberRows, not the current scroll position.
void TransferCenterScreen::SaveToHistory() {
  PushScreenHistory(screenId, {g_SelectedTeam, int(viewCode), reservedValue, int(split), g_LastSortColumn,
                               g_LastSortAscending, tablesOnly, int(page), playerRow, signingsRow});
}

// Runs once per screen, after the constructor has set the fields. The order matters: panels are
// placed before their sizes are read for the tables, and the fill comes last because it uses
// almost every widget made here.
void TransferCenterScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const int w = width();

  // The strip and the stop button share the 25 pixels above the main panel and stay hidden until
  // UpdateTransferCenter shows them for a run.
  strip = new QLabel(this);
  strip->setObjectName(QStringLiteral("sim_animation"));
  strip->setGeometry(5, 0, qMax(0, w - 5), 25);
  strip->hide();
  stopButton = new QPushButton(tr("Press ESC or click to stop sim!"), this);
  stopButton->setGeometry(w - 185, 0, 180, 23);
  stopButton->setFocusPolicy(Qt::NoFocus);
  if (g_CSettings) stopButton->setStyleSheet(g_CSettings->style_normal_no_team);
  stopButton->hide();
  connect(stopButton, &QPushButton::clicked, this, &TransferCenterScreen::StopSim);

  mainPanel = new BackgroundLabel(this, QString());
  offersPanel = new BackgroundLabel(this, QString());
  financePanel = new BackgroundLabel(this, tr("FINANCES"));
  signingsPanel = new BackgroundLabel(this, QString());
  PlacePanels();

  // The free agents.
  const int pw = mainPanel->width();
  const int ph = mainPanel->height();
  tabBar = new PlayerTabBar(mainPanel);
  tabBar->setGeometry(0, 32, pw, 20);
  connect(tabBar, &QTabBar::currentChanged, this, &TransferCenterScreen::changeTab);

  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &TransferCenterScreen::updateScreenFromContextMenu);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &TransferCenterScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this,
          &TransferCenterScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &TransferCenterScreen::openTradeOfferScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &TransferCenterScreen::openRosterLimitDialog);

  // The header pointer is null until this call, and FillPlayerTable uses it without a test, so the
  // table has to be added before the first updateScreen.
  table = AddPlayerTable(this, mainPanel, header, split, 15);
  table->setGeometry(0, 55, pw, qMax(0, ph - 63));

  viewBox = new ComboBox(mainPanel);
  viewBox->setGeometry(pw - 155, 5, 150, 25);
  viewBox->view()->setMinimumHeight(270);
  // Qt sends activated only for a choice by the user. The setCurrentIndex call in updateScreen
  // therefore does not come back into TableContentSlot.
  connect(viewBox, qOverload<int>(&QComboBox::activated), this, &TransferCenterScreen::TableContentSlot);

  splitBox = AddSplitBox(this, mainPanel, split);
  splitBox->setGeometry(pw - 310, 5, 150, 25);
  splitBox->view()->setMinimumHeight(35);

  filterButton = new QPushButton(tr("FILTER"), mainPanel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  filterButton->setGeometry(5, 5, 70, 25);
  connect(filterButton, &QPushButton::clicked, this, &TransferCenterScreen::openFilterDialog);

  // The open offers.
  auto* offersHeader = new Header(this);
  offersHeader->setObjectName(QStringLiteral("Header"));
  offersTable = new Table(offersPanel);
  offersTable->setObjectName(QStringLiteral("alternate_row_color"));
  offersTable->setHeader(offersHeader);
  offersTable->setGeometry(0, 5, offersPanel->width(), qMax(0, offersPanel->height() - 10));
  offersTable->setIconSize(QSize(70, 15));
  connect(offersTable, &Table::itemClicked, this, &TransferCenterScreen::OpenPlayerTwoSlot);
  connect(offersHeader, &Header::changeEnter, offersTable, &Table::prepareTooltip);
  connect(offersTable, &Table::BackSlotClicked, this, &TransferCenterScreen::BackSlotClicked);
  connect(offersTable, &Table::NextSlotClicked, this, &TransferCenterScreen::NextSlotClicked);

  // The finances: caption and value pairs in two blocks of four rows.
  const int fw = financePanel->width();
  // Each block takes half the panel, split 60 to 40 between caption and value. A panel 500 wide
  // gives captions of 150 and values of 100, and the right block starts at 250.
  const int lw = int(fw * 0.6 * 0.5);
  const int vw = int(fw * 0.4 * 0.5);
  int row = 0;
  for (const TransferCentreFinanceRow& figure : kTransferCentreFinances) {
    const bool right = row >= 4;
    const int x = right ? lw + vw : 0;
    // Row 5 is in the right block at y = 35 + 20 * 1 = 55. A ninth entry, row 8, would land on top
    // of row 4, so the table can't grow without a change here.
    const int y = 35 + 20 * (row % 4);
    QLabel* caption = NewFinanceLabel(figure.alternate, financePanel);
    caption->setTextFormat(Qt::PlainText);
    // tr looks the text up under this class's name, which is why the table marks its captions with
    // that same context.
    caption->setText(tr(figure.caption));
    caption->setGeometry(x, y, lw, 20);
    QLabel* value = NewFinanceLabel(figure.alternate, financePanel);
    value->setObjectName(QLatin1String(figure.objectName));
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setGeometry(x + lw, y, vw, 20);
    ++row;
  }

  // The signings.
  auto* signingsHeader = new Header(this);
  signingsHeader->setObjectName(QStringLiteral("Header"));
  signingsTable = new Table(signingsPanel);
  signingsTable->setObjectName(QStringLiteral("NoHover"));
  signingsTable->setHeader(signingsHeader);
  signingsTable->setFocusPolicy(Qt::NoFocus);
  signingsTable->setSelectionMode(QAbstractItemView::NoSelection);
  signingsTable->setGeometry(0, 5, signingsPanel->width(), qMax(0, signingsPanel->height() - 10));
  signingsTable->setIconSize(QSize(70, 15));
  connect(signingsHeader, &Header::changeEnter, signingsTable, &Table::prepareTooltip);
  connect(signingsTable, &Table::BackSlotClicked, this, &TransferCenterScreen::BackSlotClicked);
  connect(signingsTable, &Table::NextSlotClicked, this, &TransferCenterScreen::NextSlotClicked);

  // Frames are counted from 1, so 1 is the start of the animation.
  animationFrame = 1;
  updateScreen();
}

// Works from the current size only, so it can be repeated. With a height of 600, the main panel is
// 285 high and ends at 310, offers run from 315 to 448, and finances from 453 to 595. Signings
// also end at 595, which leaves 5 pixels at the bottom. The qMax calls keep sizes from going
// negative in a very small window.
void TransferCenterScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int mainHeight = int(h / 2.1);
  const int offersHeight = int(h / 4.5);
  mainPanel->setGeometry(5, 25, qMax(0, w - 10), mainHeight);
  offersPanel->setGeometry(5, mainHeight + 30, w / 2, offersHeight);
  financePanel->setGeometry(5, mainHeight + offersHeight + 35, w / 2, qMax(0, h - mainHeight - offersHeight - 40));
  const int x = w / 2 + 10;
  signingsPanel->setGeometry(x, mainHeight + 30, qMax(0, w - x - 5), qMax(0, h - mainHeight - 30 - 5));
}

void TransferCenterScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The four panels are created together, so testing one is enough. A resize before that has
  // nothing to place.
  if (mainPanel) PlacePanels();
}

// The one refresh path of the screen. It shows the globally selected team, while the list of free
// agents depends on teamIndex. With tablesOnly set, the player table is disabled instead of
// refilled; signings, offers and finances are filled either way.
void TransferCenterScreen::updateScreen() {
  CTeam* shown = GetTeamByIndex(g_SelectedTeam);
  int leagueIndex = shown ? shown->league : -1;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // With no team, or a team outside a league, the first league stands in so that the signings
  // still have a source. It may be null too, and the fill methods test for that.
  if (!league) {
    leagueIndex = 0;
    league = GetLeagueByIndex(0);
  }

  // These sort columns are shared between screens, so values from an earlier table are cleared
  // first; -1 marks a column as absent.
  g_SortColPosition = 1;
  g_SortColLastName = 2;
  g_SortColOverall = -1;
  g_SortColPotential = -1;
  g_SortColContentment = -1;
  g_SortColNationName = -1;
  g_SortColCapHit = -1;

  if (!tablesOnly) {
    offersTable->setHeaderStyle(shown);
    signingsTable->setHeaderStyle(shown);
    FillPlayerTable(league, leagueIndex);
  } else {
    table->setEnabled(false);
  }

  const bool blind = TransferCentreBlind();
  kTransferCentreChooser.Fill(*viewBox, blind);
  // A code the current mode does not offer gives -1, and the combo then shows its first entry.
  const int position = qMax(0, PositionOfView(viewCode, blind));
  viewBox->setCurrentIndex(position);
  // The split matters only for statistics. "Stats: Summary" is at position 13 in full mode and at
  // 7 in blind mode, so entries added before it in the list mean changing these numbers.
  splitBox->setVisible(position >= (blind ? 7 : 13));

  FillSignings(league, leagueIndex);
  FillOffers(shown);
  if (shown) FillFinances(shown, GetLeagueByIndex(shown->league));

  // Both flags last for one refresh; a caller that needs one sets it just before updateScreen.
  tablesOnly = false;
  keepSort = false;
  // topLevelItem returns null for a row past the end, so a remembered row that no longer exists
  // leaves the scroll position alone.
  if (QTreeWidgetItem* row = table->topLevelItem(playerRow)) table->scrollToItem(row);
  if (QTreeWidgetItem* row = signingsTable->topLevelItem(signingsRow)) signingsTable->scrollToItem(row);
}

// Collects the players into the global browse list, hands them to the table with the layout
// settings, then sorts. The table is hidden meanwhile, so the steps in between don't show.
void TransferCenterScreen::FillPlayerTable(const CLeague* league, int leagueIndex) {
  table->hide();
  table->clear();
  g_PlayerBrowseList.clear();
  // A screen built by the simulation takes the league's signing candidates for its first fill
  // only. The flag is cleared below, and later fills use the list of the screen's own team.
  if (fromSimulationList) {
    if (league) GetLeaguePlayerListByKind(kListSigningCandidates, leagueIndex, g_PlayerFilter);
  } else if (const CTeam* own = GetTeamByIndex(teamIndex)) {
    // The list is the team's own; any league index that names a league serves.
    const int ownLeague = GetLeagueByIndex(own->league) ? own->league : 0;
    GetLeaguePlayerListByKind(kListProtected, ownLeague, g_PlayerFilter, 0, 0, teamIndex);
  }
  fromSimulationList = false;

  tabBar->SetPageTabs(page);
  // A view without a layout of its own shows the info layout.
  const int kind = FindPlayerKind(viewCode) ? viewCode : kTransferCentreInfoView;
  table->players = g_PlayerBrowseList;
  table->page = page;
  table->tableKind = kind;
  table->column0Mode = 0;
  table->statisticsSplit = split;
  // Views without statistics, and a missing league, pass -1 as the league.
  table->statisticsLeague = IsStatisticsView(viewCode) && league ? league->id : -1;
  idColumn = static_cast<quint16>(table->IdColumn());
  // Info falls back to column 1 and the summary to column 6, both ascending. Other views keep the
  // last sort, as does any refresh with keepSort set.
  if (!keepSort && viewCode == kTransferCentreInfoView) {
    g_LastSortColumn = 1;
    g_LastSortAscending = true;
  } else if (!keepSort && viewCode == kTransferCentreSummaryView) {
    g_LastSortColumn = 6;
    g_LastSortAscending = true;
  }
  table->SetIdColumnGlobals();
  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  // The indicator is set before the sort because the sort takes its column from it, and again
  // afterwards so that the header agrees with the stored sort whatever the sorting did to it.
  header->setSortIndicator(g_LastSortColumn, order);
  table->customSortByColumn(header->sortIndicatorSection());
  header->setSortIndicator(g_LastSortColumn, order);
  header->setSortIndicatorShown(true);
  table->show();
}

// Lists the league's signings of the last kSigningDays days. A full refresh puts clickable labels
// in the name and team columns; a tables-only refresh writes plain text, creates no label widgets
// and stops after kPlainRows rows.
void TransferCenterScreen::FillSignings(const CLeague* league, int leagueIndex) {
  signingsTable->hide();
  signingsTable->setUpdatesEnabled(false);
  signingsTable->clear();
  signingsTable->setColumnCount(8);
  SetTableColumns(
      signingsTable, {75, 35, 0, 40, 85, 95, 50, 0},
      {tr("DATE"), tr("POS"), tr("SIGNINGS"), tr("TEAM"), tr("ANNUAL"), tr("TOTAL"), tr("YEARS"), QString()});
  signingsTable->setColumnHidden(kSigningsIdColumn, true);
  const QList<RecentSigning> signings =
      league ? CollectRecentSignings(leagueIndex, WorldDate(), kSigningDays) : QList<RecentSigning>();
  const bool plain = tablesOnly;
  int rows = 0;
  for (const RecentSigning& signing : signings) {
    // Counts rows really added: a player skipped for want of a contract does not use up the limit.
    if (plain && rows >= kPlainRows) break;
    const CPlayer* player = signing.player;
    const CContract* contract = player->GetContract(false, false);
    if (!contract) continue;
    auto* item = new TableItem(signingsTable);
    SetCell(item, 0, ConvertDateToNumericString(signing.entry->date), Qt::AlignLeft);
    SetCell(item, 1, player->GetPositionAbbreviation(false), Qt::AlignLeft);
    const CTeam* club = GetTeamByIndex(player->team);
    const QString abbreviation = club ? club->abbreviation : QString();
    if (plain) {
      SetCell(item, 2, player->GetFullName(), Qt::AlignLeft);
      SetCell(item, 3, abbreviation, Qt::AlignLeft);
    } else {
      item->setTextAlignment(2, int(Qt::AlignLeft | Qt::AlignVCenter));
      auto* name = new QLabel(signingsTable);
      name->setTextFormat(Qt::RichText);
      name->setText(player->GetHtmlLink(true, false, false));
      connect(name, &QLabel::linkActivated, this, &TransferCenterScreen::openLabelLink);
      signingsTable->setItemWidget(item, 2, name);
      auto* team = new QLabel(signingsTable);
      team->setObjectName(QStringLiteral("table_click"));
      team->setTextFormat(Qt::RichText);
      // Builds a link such as Team#12 for openLabelLinkSlot to take apart. A player without a team
      // gets Team#-1, which that slot ignores. The abbreviation is escaped because the label reads
      // its text as HTML.
      team->setText(QStringLiteral("<a href=Team#%1").arg(club ? club->id : -1) +
                    QLatin1String(kTransferCentreLinkStyle) + abbreviation.toHtmlEscaped() + QStringLiteral("</a>"));
      connect(team, &QLabel::linkActivated, this, &TransferCenterScreen::openLabelLinkSlot);
      signingsTable->setItemWidget(item, 3, team);
    }
    SetCell(item, 4, ConvertMoneyToString(contract->GetAverageSalary(false)), Qt::AlignLeft);
    SetCell(item, 5, ConvertMoneyToString(contract->GetTotalValue()), Qt::AlignRight);
    SetNumberCell(item, 6, contract->GetYearsRemaining(), Qt::AlignRight);
    SetNumberCell(item, kSigningsIdColumn, player->id, Qt::AlignHCenter);
    ++rows;
  }
  signingsTable->setUpdatesEnabled(true);
  signingsTable->show();
}

// Shows the open offers of the team on show, but only to the manager who runs it. For any other
// team the table keeps its headers and has no rows.
void TransferCenterScreen::FillOffers(const CTeam* shown) {
  offersTable->hide();
  offersTable->setUpdatesEnabled(false);
  offersTable->clear();
  offersTable->setColumnCount(7);
  SetTableColumns(offersTable, {50, 0, 85, 55, 50, 55, 0},
                  {tr("POS"), tr("OPEN OFFERS"), tr("ANNUAL"), tr("YEARS"), tr("TOP"), tr("ACTIVE"), QString()});
  offersTable->setColumnHidden(kOffersIdColumn, true);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const bool own = shown && manager && manager->GetTeamIndex() == shown->id;
  const QList<CPlayer*> players = own ? CollectOpenOfferPlayers(shown) : QList<CPlayer*>();
  const QBrush inactive(QColor(95, 95, 95));
  // The limit counts players looked at, so one skipped below still takes a place among the
  // kPlainRows.
  for (int i = 0; i < players.size() && i < kPlainRows; ++i) {
    const CPlayer* player = players.at(i);
    const CContract* offer = nullptr;
    // A player can hold contracts and offers from several teams; the first open offer made by this
    // team is the one shown.
    for (const CContract& contract : player->contracts)
      if (contract.teamId == shown->id && contract.status == CContract::kOpenOffer) {
        offer = &contract;
        break;
      }
    if (!offer) continue;
    auto* item = new TableItem(offersTable);
    SetCell(item, 0, player->GetPositionAbbreviation(false), Qt::AlignLeft);
    SetCell(item, 1, player->GetFullName(), Qt::AlignLeft);
    SetCell(item, 2, ConvertMoneyToString(offer->GetAverageSalary(false)), Qt::AlignRight);
    SetNumberCell(item, 3, offer->GetYearsRemaining(), Qt::AlignRight);
    // The best offer may come from another team; a dash stands for no top offer or an unknown
    // team.
    const CContract* top = FindTopOffer(player);
    const CTeam* topTeam = top ? GetTeamByIndex(top->teamId) : nullptr;
    SetCell(item, 4, topTeam ? topTeam->abbreviation : QStringLiteral("-"), Qt::AlignHCenter);
    SetCell(item, 5, offer->active ? tr("YES") : tr("NO"), Qt::AlignHCenter);
    SetNumberCell(item, kOffersIdColumn, player->id, Qt::AlignHCenter);
    // Greys the visible columns 0 to 5 of an offer that is not active; the hidden id column needs
    // no colour.
    if (!offer->active)
      for (int column = 0; column <= 5; ++column) item->setForeground(column, inactive);
  }
  offersTable->setUpdatesEnabled(true);
  offersTable->show();
}

// Writes the finance labels. Budget, offered amounts and free-agent money read "No Info" unless
// the manager runs this team; payroll and salary cap figures are shown for every team. The team
// must not be null, which updateScreen checks.
void TransferCenterScreen::FillFinances(const CTeam* shown, const CLeague* league) {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // The money belongs to the team on show, so the test is on its id.
  const bool own = manager && manager->GetTeamIndex() == shown->id;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  // Without a league or rules the cap is -1. Any cap below 1 means there is none, and the cap rows
  // then show a dash.
  const qint32 cap = rules ? rules->salaryCap : -1;
  const qint32 activePayroll = shown->GetPayroll(false, false);
  const qint32 offeredCapHit = shown->GetOfferedCapHits();
  const QString noInfo = tr("No Info");
  // A name that matches no label is passed over silently, so a spelling that differs from the
  // finance table shows up only as an empty value.
  auto set = [this](const char* name, const QString& text) {
    if (auto* label = findChild<QLabel*>(QLatin1String(name))) label->setText(text);
  };
  // Positive is green and negative red; zero sets no style.
  auto colour = [this](const char* name, qint64 value) {
    auto* label = findChild<QLabel*>(QLatin1String(name));
    if (!label || value == 0) return;
    label->setStyleSheet(value > 0 ? QStringLiteral("QLabel { color : green; }")
                                   : QStringLiteral("QLabel { color : red; }"));
  };
  set("PayrollBudget", own ? ConvertMoneyToString(shown->payrollBudget) : noInfo);
  set("CurrentPayroll", ConvertMoneyToString(shown->GetPayroll(true, false)));
  set("OfferedContracts", own ? ConvertMoneyToString(shown->openOfferSalaries) : noInfo);
  const qint32 room = shown->GetPayrollRoom(true);
  set("AvailableMoneyFas", own ? ConvertMoneyToString(room) : noInfo);
  if (own) colour("AvailableMoneyFas", room);
  set("PayrollActiveRoster", ConvertMoneyToString(activePayroll));
  set("SalaryCap", cap < 1 ? QStringLiteral("-") : ConvertMoneyToString(cap));
  set("OfferedContractsTwo", own ? ConvertMoneyToString(offeredCapHit) : noInfo);
  // Worked out in 64 bits so that the subtraction can't overflow. A cap of 80,000,000 with
  // 70,000,000 of active payroll and 12,000,000 offered leaves -2,000,000, shown in red.
  const qint64 spare = qint64(cap) - activePayroll - offeredCapHit;
  set("SalaryCapSpare", cap < 1 ? QStringLiteral("-") : ConvertMoneyToString(int(spare)));
  if (cap >= 1) colour("SalaryCapSpare", spare);
}

void TransferCenterScreen::updateScreenFromContextMenu() {
  // Keeps the user's sort, which the info and summary views would otherwise reset on this refresh.
  keepSort = true;
  updateScreen();  // offers, claims and lists of the player menu say nothing on the event stream
}

void TransferCenterScreen::UpdateTransferCenterTables() {
  tablesOnly = true;
  updateScreen();
}

void TransferCenterScreen::UpdateTransferCenter(int /*league*/) { UpdateTransferCenter(); }

// Called repeatedly during a run. Every call shows one animation frame and makes the next
// updateScreen a tables-only one, but does not refresh by itself. The first call on a screen built
// by the simulation also switches it to the locked look.
void TransferCenterScreen::UpdateTransferCenter() {
  tablesOnly = true;
  if (simulationLookPending) {
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    const CTeam* team = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
    // Black serves when there is no team or its secondary colour is white; otherwise the text
    // takes the primary colour.
    const QString colour = !team || team->GetSecondaryColor().name() == QLatin1String("#ffffff")
                               ? QStringLiteral("#000000")
                               : team->GetPrimaryColor().name();
    strip->setStyleSheet(QStringLiteral("QLabel { background-color: transparent; color: %1; border-right: 1px "
                                        "transparent; border-left: 1px transparent; font-family: Arimo; font-size: "
                                        "13px; font-weight: bold; }")
                             .arg(colour));
  }
  // Wraps after the last frame: showing frame kSimAnimationFrameCount leaves the counter one
  // higher, and the next call starts again at 1. The test comes before the array access to keep
  // the index in range.
  if (animationFrame < 1 || animationFrame > kSimAnimationFrameCount) animationFrame = 1;
  if (g_CHelper) strip->setPixmap(g_CHelper->simAnimationFrames[animationFrame]);
  ++animationFrame;
  // The rest is needed once per screen; the flag is cleared at the end.
  if (!simulationLookPending) return;
  strip->show();
  stopButton->show();
  viewBox->setEnabled(false);
  splitBox->setEnabled(false);
  filterButton->setEnabled(false);
  // The click slots test this before they open the menu, so during a run a click can still open a
  // player's page but not the menu.
  contextMenu->setEnabled(false);
  // The name is changed before the style sheet is set, because setting the sheet makes Qt polish
  // the widget again and so apply rules that select by name.
  table->setObjectName(QStringLiteral("NoHover"));
  table->setStyleSheet(QStringLiteral("PlayerTable::item:hover { background-color: transparent;}"));
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  offersTable->setHeaderStyle(nullptr);
  signingsTable->setHeaderStyle(nullptr);
  simulationLookPending = false;
}

// A separator or an invalid position gives -1 and keeps the current view. Sorting goes back to
// column 1 because column numbers mean different things in different views; for the summary view,
// FillPlayerTable then changes it to 6.
void TransferCenterScreen::TableContentSlot(int position) {
  const int view = ViewOfPosition(position, TransferCentreBlind());
  if (view >= 0) viewCode = quint16(view);
  g_LastSortColumn = 1;
  updateScreen();
}

void TransferCenterScreen::TableSplitSlot(int position) {
  if (position < 0 || position >= splitBox->count()) return;
  split = splitBox->itemData(position).toInt() == 5 ? 5 : 1;
  table->statisticsSplit = split;
  updateScreen();
}

void TransferCenterScreen::changeTab(int newPage) {
  // QTabBar reports -1 when it has no current tab.
  if (newPage < 0) return;
  page = quint16(newPage);
  // The columns stay the same from page to page, so the user's sort is kept.
  keepSort = true;
  updateScreen();
}

// With no current row, row() is -1 and is stored as 0, the top of the table. The values serve the
// scrolling in updateScreen and the history entry.
void TransferCenterScreen::RememberRows() {
  playerRow = qMax(0, table->currentIndex().row());
  signingsRow = qMax(0, signingsTable->currentIndex().row());
}

// Column 0 opens the player's page and the other columns the context menu. The player is selected
// globally first, since neither the signal nor the menu call carries an id.
void TransferCenterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  RememberRows();
  if (!item) return;
  const int id = table->IndexOfItem(item);
  if (id < 0) return;
  g_SelectedPlayer = id;
  if (column == 0) {
    // Puts this table's players back as the browse list, which other screens may have replaced
    // since the last fill.
    g_PlayerBrowseList = table->players;
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  if (contextMenu->isEnabled()) contextMenu->openContextMenu();
}

// Works like OpenPlayerSlot for the offers, but reads the id from the hidden column and leaves the
// browse list as it is.
void TransferCenterScreen::OpenPlayerTwoSlot(QTreeWidgetItem* item, int column) {
  RememberRows();
  if (!item) return;
  const int id = ItemId(item, kOffersIdColumn);
  if (id < 0) return;
  g_SelectedPlayer = id;
  if (column == 0) {
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  if (contextMenu->isEnabled()) contextMenu->openContextMenu();
}

// Only column 2 brings up the popup; moving to another column closes it.
void TransferCenterScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  const int id = table->IndexOfItem(item);
  if (id >= 0) emit OpenPlayerPopup(id, false);
}

// Takes the number after the hash: in Team#12 the hash is at 4 and the rest is "12". Links without
// "Team", without a number or with a negative one are ignored, and the selected team then stays
// unchanged.
void TransferCenterScreen::openLabelLinkSlot(QString link) {
  if (!link.contains(QLatin1String("Team"))) return;
  const int hash = link.indexOf(QLatin1Char('#'));
  if (hash < 0 || hash == link.size() - 1) return;
  bool ok = false;
  const int team = link.mid(hash + 1).toInt(&ok);
  if (!ok || team < 0) return;
  // Set before the signal, which carries no team id.
  g_SelectedTeam = team;
  emit openRosterScreen(false, -1);
}

// Only makes the request; the strip and the locked controls stay as they are.
void TransferCenterScreen::StopSim() { RequestSimulationStop(); }
