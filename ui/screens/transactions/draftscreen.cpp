/*
 * Runs a league's draft on its day: it lists the available players, the picks made and the picks
 * to come, and lets a manager or commissioner move the draft on. Each change ends in updateScreen,
 * which works out afresh whether the draft is running and who is on the clock, refills the three
 * tables and then switches the draft actions on or off by signals. The selected player, the browse
 * list and the sort order live in globals, so clicks, menu actions and dialog answers meet there.
 * A pick takes two steps: DraftPlayerSlot checks it and asks, and FinalizePick checks again and
 * carries it out. Long runs go through RunLong, which keeps the window alive and allows for the
 * screen being deleted meanwhile.
 */
#include "ui/screens/transactions/draftscreen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <climits>

#include "sim/calendar/draftpass.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/gm/draftpick.h"
#include "world/leagues/draft.h"
#include "world/leagues/draftpicksteps.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/players/playertypes.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/staff/staffedit.h"
#include "world/teams/team.h"

namespace {

// The number is the table kind and the null entries, with kind -1, are separators. Kinds are
// written into the history as tableKind, so a changed number would make a stored entry open
// another view.
const ViewChoice kViews[] = {
    {QT_TRANSLATE_NOOP("DraftScreen", "Info"), 0, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Contract"), 18, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Health Status"), 3, false},
    {nullptr, -1, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Skater Ratings"), 4, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Goalie Ratings"), 5, false},
    {nullptr, -1, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Mental Ratings"), 6, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Physical Ratings"), 7, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Offensive Ratings"), 8, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Defensive Ratings"), 9, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Goalie Ratings"), 10, true},
    {nullptr, -1, true},
    {QT_TRANSLATE_NOOP("DraftScreen", "Stats: Summary"), 11, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Stats: Offense"), 12, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Stats: Defense"), 13, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Stats: Penalties"), 14, false},
    {nullptr, -1, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Stats: Time On Ice"), 15, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Goalie Stats"), 17, false},
    {QT_TRANSLATE_NOOP("DraftScreen", "Draft Info"), 26, false},
};

// Filling the box and both conversions go through this one object. They agree on positions only if
// they are given the same blind value.
const ViewChoices kChooser(kViews, "DraftScreen");

bool IsBlind() { return g_CSim && g_CSim->BlindMode; }
// Decides two things that must match: whether the split box is visible and whether the table
// receives a league for its statistics.
bool ShowsSeason(int kind) { return (kind >= 11 && kind <= 17) || kind == 26; }

const QColor kOnClock(0, 150, 0);

// The money the team may still spend on free agents.
qint64 SpareMoney(const CTeam& team) {
  // Widening the first operand makes the whole left-to-right chain at least 64 bits wide. The
  // result may be negative: a budget of 50 with 5 received, less 30, 2, 1, 10 and 12, leaves 0,
  // and one more unit of open offers gives -1.
  return static_cast<qint64>(team.payrollBudget) + team.transferFeesReceived - team.GetPlayerCompensation() -
         team.transferFeesPaid - team.playerExpenses - team.GetRemainingPayrollCost(true) - team.openOfferSalaries;
}

QString TeamName(const CTeam* team) { return team ? team->GetFullName() : QStringLiteral("-"); }

// Centres the first columns, as many as numbers says, and left-aligns the rest: with 3, columns 0
// to 2 are centred. The item has no parent yet, so the caller must add it to a tree, which then
// owns it.
QTreeWidgetItem* NumberedItem(const QStringList& texts, int numbers) {
  auto* item = new QTreeWidgetItem(texts);
  for (int c = 0; c < texts.size(); ++c)
    item->setTextAlignment(c, (c < numbers ? Qt::AlignCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

}  // namespace

int DraftScreen::KindOfPosition(int position, bool blind) { return kChooser.ViewAt(position, blind); }

int DraftScreen::PositionOfKind(int kind, bool blind) { return kChooser.PositionOf(kind, blind); }

// A newly opened screen drops the player filter and starts from a default sort; the history
// constructor leaves the filter alone. The sort globals must be set before setupUi, because that
// ends in a refresh which reads them.
DraftScreen::DraftScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague), draftIndex(g_SelectedDraft) {
  setAttribute(Qt::WA_DeleteOnClose);
  g_LastSortColumn = 3;
  g_LastSortAscending = true;
  ResetPlayerFilter();
  setupUi();
}

// The parameter numbers must match the order in which SaveToHistory writes them. Members are
// restored before setupUi, which already uses them to fill the widgets.
DraftScreen::DraftScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  leagueIndex = quint16(HistoryParam(entry, 0, g_CurrentLeague));
  // Clamped before the cast, since -1 as a quint16 would become 65535.
  tableKind = quint16(qMax(0, HistoryParam(entry, 1, 26)));
  draftIndex = HistoryParam(entry, 2, g_SelectedDraft);
  // Only 1 and 5 are accepted as split keys; every other stored value falls back to 1.
  competitionKey = HistoryParam(entry, 3, 1) == 5 ? 5 : 1;
  g_LastSortColumn = HistoryParam(entry, 4, 3);
  g_LastSortAscending = HistoryParam(entry, 5, 1) != 0;
  page = quint16(qMax(0, HistoryParam(entry, 6, 0)));
  listChanged = quint8(HistoryParam(entry, 7, 0) != 0);
  protectionDone = quint8(HistoryParam(entry, 8, 0) != 0);
  tableContent = HistoryParam(entry, 9, 0) == 1 ? 1 : 0;
  setupUi();
}

// The screen deletes itself on close, so closing it is also what stores its state. The virtual
// call resolves to this class's version here, whatever derives from it.
DraftScreen::~DraftScreen() { SaveToHistory(); }

// The position in this list is the parameter number the history constructor reads. A new value
// belongs at the end, with a default there, so that the existing numbers keep their meaning.
void DraftScreen::SaveToHistory() {
  PushScreenHistory(screenId,
                    {int(leagueIndex), int(tableKind), draftIndex, int(competitionKey), g_LastSortColumn,
                     g_LastSortAscending ? 1 : 0, int(page), int(listChanged), int(protectionDone), int(tableContent)});
}

// Builds the widgets once, places them and ends with the first refresh. The order matters:
// updateScreen uses all three tables, the boxes and the labels without testing for null.
void DraftScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  topPanel = new BackgroundLabel(this, QString());
  madePanel = new BackgroundLabel(this, QString());
  upcomingPanel = new BackgroundLabel(this, QString());

  filterButton = new QPushButton(tr("FILTER"), topPanel);
  filterButton->setObjectName(QStringLiteral("action_button"));
  connect(filterButton, &QPushButton::clicked, this, &DraftScreen::openFilterDialog);

  roundLabel = new QLabel(topPanel);
  roundLabel->setTextFormat(Qt::PlainText);

  contentBox = new ComboBox(topPanel);
  contentBox->addItem(tr("Draft Class"));
  contentBox->addItem(tr("Draft List"));
  contentBox->setCurrentIndex(tableContent);
  // The boxes are connected through activated, which Qt sends only for a choice by the user.
  // updateScreen can therefore set their index without calling these slots and starting itself
  // again.
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &DraftScreen::TableContentSlot);
  viewBox = new ComboBox(topPanel);
  viewBox->view()->setMinimumHeight(270);
  connect(viewBox, qOverload<int>(&QComboBox::activated), this, &DraftScreen::TableSetSlot);
  seasonBox = AddSplitBox(this, topPanel, competitionKey);

  tabBar = new PlayerTabBar(topPanel);
  // Unlike activated, currentChanged also fires when code changes the tab, which is why
  // updateScreen blocks the bar's signals around its own change.
  connect(tabBar, &QTabBar::currentChanged, this, &DraftScreen::changeTab);

  playerTable = AddPlayerTable(this, topPanel, playerHeader, competitionKey, 15);
  playerTable->teamColoredHeader = 0;

  payrollLabel = new QLabel(topPanel);
  payrollLabel->setObjectName(QStringLiteral("NumberLabel"));
  payrollLabel->setTextFormat(Qt::PlainText);

  auto* madeHeader = new Header(this);
  madeHeader->setObjectName(QStringLiteral("Header"));
  madeTable = new Table(madePanel);
  madeTable->setObjectName(QStringLiteral("alternate_row_color"));
  madeTable->setHeader(madeHeader);
  // The order of this table is fixed by FillMade, latest pick first, so the header must not sort
  // it.
  madeTable->setSortingEnabled(false);
  connect(madeTable, &Table::itemClicked, this, &DraftScreen::OpenPlayerSlotTwo);
  infoText = new QLabel(madePanel);
  infoText->setObjectName(QStringLiteral("infoText"));
  infoText->setTextFormat(Qt::PlainText);
  infoText->setWordWrap(true);
  infoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  infoText->hide();

  auto* upcomingHeader = new Header(this);
  upcomingHeader->setObjectName(QStringLiteral("Header"));
  upcomingTable = new Table(upcomingPanel);
  upcomingTable->setObjectName(QStringLiteral("alternate_row_color"));
  upcomingTable->setHeader(upcomingHeader);
  upcomingTable->setSortingEnabled(false);

  PlacePanels();

  // Runs once for each constructed screen and before the refresh, so that the first fill and the
  // first set of actions already see its result.
  ClearExpansionLossesBeforeFirstPick(Draft());
  updateScreen();
}

// Splits the screen into a top panel and two panels below it. At 1000 by 800 the top is 421 high
// (800 / 1.9), the lower ones start at 431 and are 364 high; the left one is 666 wide, the right
// one starts at 676 and is 319 wide, which leaves 5 at the edge. The qMax calls keep sizes from
// going negative in a small window.
void DraftScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int topHeight = static_cast<int>(h / 1.9);
  topPanel->setGeometry(5, 5, qMax(0, w - 10), topHeight);
  const int pw = topPanel->width();
  const int ph = topPanel->height();
  filterButton->setGeometry(5, 5, 70, 25);
  // Takes what the button and three boxes leave, each box being 150 wide plus a gap of 3. With a
  // panel 990 wide the label ends at 521 and the leftmost box begins at 529.
  roundLabel->setGeometry(80, 5, qMax(0, pw - 10 - 80 - 3 * 153), 23);
  // The 87 is 55 above the table for the button row and tabs, and 32 below it for the payroll line
  // and its margins.
  playerTable->setGeometry(0, 55, pw, qMax(0, ph - 87));
  contentBox->setGeometry(pw - 155, 5, 150, 24);
  viewBox->setGeometry(pw - 155 - 153, 5, 150, 25);
  seasonBox->setGeometry(pw - 155 - 2 * 153, 5, 150, 24);
  tabBar->setGeometry(-2, 32, pw, 20);
  payrollLabel->setGeometry(0, ph - 28, pw, 23);

  const int bottomTop = topHeight + 10;
  const int bottomHeight = qMax(0, h - bottomTop - 5);
  const int madeWidth = static_cast<int>(w / 1.5);
  madePanel->setGeometry(5, bottomTop, madeWidth, bottomHeight);
  madeTable->setGeometry(0, 0, madeWidth, bottomHeight);
  infoText->setGeometry(10, 10, qMax(0, madeWidth - 20), qMax(0, bottomHeight - 20));
  upcomingPanel->setGeometry(madeWidth + 10, bottomTop, qMax(0, w - madeWidth - 15), bottomHeight);
  upcomingTable->setGeometry(0, 0, upcomingPanel->width(), bottomHeight);
}

void DraftScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // setupUi sets the geometry before it creates the panels, so a resize without them has nothing
  // to place.
  if (topPanel) PlacePanels();
}

// Looked up by index at each call, with no pointer kept. The result can be null, and callers test
// it.
CDraft* DraftScreen::Draft() const { return GetDraftByIndex(draftIndex); }
CLeague* DraftScreen::League() const { return GetLeagueByIndex(leagueIndex); }

// Null when there is no current manager or his team index finds no team; a manager without a team
// can still view the draft.
CTeam* DraftScreen::ManagerTeam() const {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
}

// The selection is a global set by a click in either player table. The menu slots and FinalizePick
// act on whatever it holds when they run, not on the row that was clicked earlier.
CPlayer* DraftScreen::SelectedPlayer() const { return GetPlayerByIndex(g_SelectedPlayer); }

// The manager's team is on the clock, or he is a commissioner of a world shared by several.
bool DraftScreen::MayPickForClock(const CTeam* onClock) const {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // Tested first, because a manager without a team has a null ManagerTeam, which would otherwise
  // equal a missing team on the clock and grant the right to pick.
  if (!onClock || !manager) return false;
  if (onClock == ManagerTeam()) return true;
  return manager->commissioner && CountHumanManagers() > 1;
}

// ---- Refresh ----

void DraftScreen::updateScreen() {
  // Rebuilds everything shown from the world state, so it can be called after any change. The
  // running flag is set here and is what the pick slots test later.
  CDraft* draft = Draft();
  CLeague* league = League();
  CTeam* own = ManagerTeam();

  playerTable->hide();
  playerTable->clear();
  g_SortColPosition = 1;
  g_SortColLastName = 2;
  g_SortColOverall = -1;
  g_SortColPotential = -1;
  g_SortColContentment = -1;
  g_SortColNationName = -1;
  g_SortColCapHit = -1;

  // True only on the draft's own day and while picks remain. Without it there is no team on the
  // clock and every action is switched off.
  running = draft && league && !draft->IsComplete() && draft->date == WorldDate();
  CTeam* onClock = running ? FindTeamOnClock(*draft, *league, DraftClockRule::kPlain) : nullptr;

  // Must follow the update of running, which it reads to choose the list owner, and come before
  // the table copies g_PlayerBrowseList.
  FillPlayerList(draft, own, onClock);
  // Without the block a changed tab would call changeTab, and through it this method again in the
  // middle of a refresh.
  tabBar->blockSignals(true);
  tabBar->SetPageTabs(page);
  tabBar->blockSignals(false);

  // An unknown kind shows view 0 but leaves tableKind itself unchanged. The view box does the same
  // below, where a negative position becomes 0.
  const int kind = FindPlayerKind(tableKind) ? tableKind : 0;
  playerTable->players = g_PlayerBrowseList;
  playerTable->tableTeam = own ? own->id : -1;
  playerTable->tableKind = kind;
  playerTable->page = page;
  playerTable->statisticsSplit = competitionKey;
  playerTable->statisticsLeague = ShowsSeason(kind) && league ? league->id : -1;
  // Choosing a view sorts kinds 0 and 11 by a default column; the other kinds keep the sort in the
  // globals. A tab change, a draft list edit or a pick sets listChanged, so the user's sort
  // survives that refresh.
  if (!listChanged && (kind == 0 || kind == 11)) {
    g_LastSortColumn = kind == 0 ? 1 : 6;
    g_LastSortAscending = true;
  }
  // A missing id column comes back negative and must not wrap round in the unsigned field.
  idColumn = static_cast<quint16>(std::max(0, playerTable->IdColumn()));
  playerTable->SetIdColumnGlobals();
  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  // The sort reads its column back from the header, so the indicator has to be set first. It is
  // set again afterwards, so that the header shows the stored column and order whatever the sort
  // did to it.
  playerHeader->setSortIndicator(g_LastSortColumn, order);
  playerTable->customSortByColumn(playerHeader->sortIndicatorSection());
  playerHeader->setSortIndicator(g_LastSortColumn, order);
  playerHeader->setSortIndicatorShown(true);
  playerTable->show();

  const bool blind = IsBlind();
  // Filled anew at each refresh because the blind mode decides the positions; the index can only
  // be looked up and set after that.
  kChooser.Fill(*viewBox, blind);
  const int position = PositionOfKind(tableKind, blind);
  viewBox->setCurrentIndex(qMax(0, position));
  seasonBox->setVisible(position >= 0 && ShowsSeason(tableKind));
  contentBox->setCurrentIndex(tableContent);
  // This is a row number and not a player, so after a new sort or a pick another player may stand
  // there. A list that has become shorter yields null and is not scrolled.
  if (QTreeWidgetItem* row = playerTable->topLevelItem(rememberedRow)) playerTable->scrollToItem(row);

  FillUpcoming(draft, league);
  FillMade(draft);
  if (!draft) {
    infoText->setText(
        tr("The %1 has no draft.")
            .arg(league ? (league->abbreviation.isEmpty() ? league->name : league->abbreviation) : QString()));
  } else if (draft->date != WorldDate()) {
    infoText->setText(tr("The %1 starts on %2.").arg(draft->name, ConvertDateToLongString(draft->date, true)));
  }

  // SendActions relies on a draft that is not null, which running guarantees.
  if (running)
    SendActions(draft, own, onClock);
  else
    SendAllActions(false);
  if (running) FillLabels(draft, onClock);
  // The mark holds for one refresh only; the slot that wants the sort kept sets it anew each time.
  listChanged = 0;
}

// Fills the global browse list, which stays empty without a draft. Content 0 is the draft's
// prospects, content 1 a team's draft list, both passed through the player filter.
void DraftScreen::FillPlayerList(const CDraft* draft, const CTeam* own, const CTeam* onClock) {
  g_PlayerBrowseList.clear();
  if (!draft) return;
  if (tableContent == 0) {
    for (CPlayer* player : draft->prospects)
      if (player && PlayerMatchesSearchFilter(player, g_PlayerFilter)) g_PlayerBrowseList << player;
    return;
  }
  // A manager without a team sees the list of the team on the clock, but only while the draft
  // runs. Players on the list who are no longer prospects, such as those already picked, are left
  // out.
  const CTeam* listOwner = own ? own : running ? onClock : nullptr;
  if (!listOwner) return;
  for (CPlayer* player : listOwner->draftList)
    if (player && draft->prospects.contains(player) && PlayerMatchesSearchFilter(player, g_PlayerFilter))
      g_PlayerBrowseList << player;
}

void DraftScreen::FillUpcoming(const CDraft* draft, const CLeague* league) {
  upcomingTable->BeginFill();
  FitTableColumns(upcomingTable, {-45, 1}, {tr("PICK"), tr("TEAM")}, upcomingTable->width());
  if (draft && league && !draft->IsComplete()) {
    // Rounds and picks count from 0. With 32 picks a round, round 2 and pick 5 give 2 * 32 + 5 =
    // 69, which the table shows as pick 70.
    const int first = draft->picksPerRound * draft->currentRound + draft->currentPick;
    QList<QTreeWidgetItem*> rows;
    for (int overall = first; overall < draft->order.size(); ++overall) {
      const CTeam* team = FindPickOwner(*draft, *league, overall);
      auto* item = NumberedItem({QString::number(overall + 1), team ? team->GetFullName() : QString()}, 1);
      // The first row is the pick on the clock.
      if (overall == first)
        for (int c = 0; c < 2; ++c) item->setForeground(c, kOnClock);
      rows << item;
    }
    upcomingTable->addTopLevelItems(rows);
  }
  upcomingTable->EndFill();
}

// There is no list of made picks to read, so they are collected from the draft records of all
// players. This happens only on the day of the draft; on other days infoText takes the table's
// place.
void DraftScreen::FillMade(const CDraft* draft) {
  madeTable->BeginFill();
  const bool today = draft && draft->date == WorldDate();
  FitTableColumns(madeTable, {-45, -45, -50, -155, -50, -175, 1},
                  {tr("PICK"), tr("RND"), tr("POS"), tr("PLAYER"), tr("AGE"), tr("OLD TEAM"), tr("NEW TEAM")},
                  madeTable->width());
  // Seven columns are visible. The others are hidden, and the last of them, 14, carries the
  // player's id.
  madeTable->setColumnCount(15);
  for (int c = 7; c < 15; ++c) madeTable->setColumnHidden(c, true);
  if (today) {
    const int year = WorldDate().year();
    QList<QPair<int, QTreeWidgetItem*>> rows;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
      if (!player || player->retired || player->removed) continue;
      const QList<qint32>& records = player->draftRecords;
      // The records lie flat in one list, kDraftRecordFields numbers each: draft id, year, round,
      // pick in the round, new team, and the old team at offset 6. The loop condition keeps an
      // incomplete record at the end from being read.
      for (int r = 0; r + kDraftRecordFields <= records.size(); r += kDraftRecordFields) {
        if (records.at(r) != draft->id || records.at(r + 1) != year) continue;
        const int round = records.at(r + 2);
        // The same count as in FillUpcoming, plus 1 for display: round 2, pick 5 of 32 gives 70.
        // So a pick keeps its number when it moves from one table to the other.
        const int overall = draft->picksPerRound * round + records.at(r + 3) + 1;
        QStringList texts = {QString::number(overall),
                             QString::number(round + 1),
                             player->GetPositionAbbreviation(false),
                             player->GetFullName(),
                             QString::number(player->GetAge()),
                             TeamName(GetTeamByIndex(records.at(r + 6))),
                             TeamName(GetTeamByIndex(records.at(r + 4)))};
        while (texts.size() < 14) texts << QString();
        // The padding before this puts the id exactly into column 14, where OpenPlayerSlotTwo
        // reads it. A new visible column must keep that position or change both places.
        texts << QString::number(player->id);
        auto* item = NumberedItem(texts, 3);
        item->setTextAlignment(4, Qt::AlignCenter);
        rows << qMakePair(overall, item);
        // One matching record is enough, so a player appears at most once.
        break;
      }
    }
    // Latest pick first; equal numbers keep the order of the player list.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& row : rows) madeTable->addTopLevelItem(row.second);
  }
  madeTable->EndFill();
  madeTable->setVisible(today);
  infoText->setVisible(!today);
}

void DraftScreen::SendAllActions(bool on) {
  emit enableProtectPlayer(on);
  emit enableFinishDraft(on);
  emit enableCpuFinishDraft(on);
  emit enableFinishRoundWithDraftList(on);
  emit enableForfeitPick(on);
  emit enableNextPick(on);
  emit enablePickUntilHuman(on);
  emit enableUseDraftList(on);
  emit enableClearDraftList(on);
}

// Sends a state for each of the signals in SendAllActions, in every path. Nothing resets them
// beforehand, so a signal left out of one branch would keep its state from the previous refresh.
void DraftScreen::SendActions(const CDraft* draft, const CTeam* own, const CTeam* onClock) {
  bool protect = false;
  // Only a team marked as having lost a player in an expansion is asked to protect another, and
  // only until its list is full.
  if (!protectionDone && own && own->lostExpansionPlayer) {
    int goalies = 0, defence = 0, forwards = 0;
    for (const CPlayer* player : own->protectionList) {
      if (!player) continue;
      const int position = player->GetBestPosition();
      if (position == kPositionGoalie)
        ++goalies;
      else if (IsDefencePosition(position))
        ++defence;
      else
        ++forwards;
    }
    // All four minimums must hold. With 1 goalie, 3 defencemen, 3 forwards and 8 skaters required,
    // a list of 1, 3 and 4 has just 7 skaters and is not complete; a fifth forward completes it.
    // protectionDone then spares later refreshes the count and is passed on to the runs by
    // MakeRun.
    if (goalies >= draft->protectGoalies && defence >= draft->protectDefencemen && forwards >= draft->protectForwards &&
        defence + forwards >= draft->protectSkaters) {
      protectionDone = 1;
    } else {
      // Rounds count from 0, so these are the second, the third and the seventh to twentieth, each
      // only before its first pick.
      const int round = draft->currentRound;
      protect = draft->draftYear == 1967 && draft->currentPick == 0 &&
                (round == 1 || round == 2 || (round >= 6 && round <= 19));
    }
  }
  emit enableProtectPlayer(protect);
  if (protect)
    emit openMessageDialog(tr("Attention!"), tr("Please protect one additional player!"), QString(), tr("Cancel"),
                           QString());
  emit enableFinishDraft(true);
  emit enableCpuFinishDraft(true);
  emit enableFinishRoundWithDraftList(true);
  if (MayPickForClock(onClock)) {
    // Permission with another team on the clock can only come from the commissioner's right. He
    // may both act for that team and let the draft move on, whereas a manager whose own turn it is
    // has to act or forfeit first.
    const bool commissioner = onClock != own;
    emit enableForfeitPick(true);
    emit enableNextPick(commissioner);
    emit enablePickUntilHuman(commissioner);
    const bool listed = onClock && !onClock->draftList.isEmpty();
    emit enableUseDraftList(listed);
    emit enableClearDraftList(listed);
  } else {
    // Someone else is on the clock: the manager can move the draft forward but cannot touch that
    // team's pick or list.
    emit enableNextPick(true);
    emit enablePickUntilHuman(true);
    emit enableForfeitPick(false);
    emit enableUseDraftList(false);
    emit enableClearDraftList(false);
  }
}

void DraftScreen::FillLabels(const CDraft* draft, const CTeam* onClock) {
  if (!onClock) {
    payrollLabel->setText(QStringLiteral("-"));
    roundLabel->clear();
    return;
  }
  // The spare amount is 64 bits wide and the formatter is given an int, so it is clamped to the
  // int range instead of wrapping to a wrong sign.
  payrollLabel->setText(
      tr("Payroll Budget %1 / Spare: %2")
          .arg(ConvertMoneyToString(onClock->payrollBudget),
               ConvertMoneyToString(static_cast<int>(qBound<qint64>(INT_MIN, SpareMoney(*onClock), INT_MAX)))));
  if (!draft->isExpansionDraft) {
    roundLabel->clear();
    return;
  }
  const int round = draft->currentRound + 1;
  // The blocks of rounds follow each other as goalies, defenders, forwards, which is not the order
  // of the array. With g 2, d 3 and f 4, rounds 1 and 2 are for goalies, 3 to 5 for defenders and
  // 6 to 9 for forwards. The skater block counts from the goalies alone: g 2 and s 18 cover rounds
  // 3 to 20.
  const int g = draft->aiPickParams[0];
  const int s = draft->aiPickParams[1];
  const int f = draft->aiPickParams[2];
  const int d = draft->aiPickParams[3];
  if (g > 0 && round <= g)
    roundLabel->setText(tr("Current Round: %1 (Goalie Draft)").arg(round));
  else if (d > 0 && round <= g + d)
    roundLabel->setText(tr("Current Round: %1 (Defender Draft)").arg(round));
  else if (f > 0 && round <= g + d + f)
    roundLabel->setText(tr("Current Round: %1 (Forwards Draft)").arg(round));
  else if (s > 0 && round <= g + s)
    roundLabel->setText(tr("Current Round: %1 (Skater Draft)").arg(round));
}

// ---- Views ----

void DraftScreen::TableContentSlot(int index) {
  if (index < 0 || index > 1) return;
  tableContent = quint16(index);
  updateScreen();
}

void DraftScreen::TableSetSlot(int index) {
  const int kind = KindOfPosition(index, IsBlind());
  // A separator has a negative kind and leaves the view as it was; the refresh then puts the box
  // back on the current view.
  if (kind >= 0) tableKind = quint16(kind);
  updateScreen();
}

void DraftScreen::TableSplitSlot(int index) {
  if (index >= 0 && index < seasonBox->count()) competitionKey = quint16(seasonBox->itemData(index).toInt());
  playerTable->statisticsSplit = competitionKey;
  updateScreen();
}

void DraftScreen::changeTab(int tab) {
  // Qt reports -1 when a tab bar has no current tab, which would wrap in the unsigned page.
  if (tab < 0) return;
  page = quint16(tab);
  listChanged = 1;
  updateScreen();
}

// The first column opens the player's screen, the others the context menu. The row is remembered
// so that the refresh after a menu action scrolls back to it.
void DraftScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  rememberedRow = qMax(0, playerTable->indexOfTopLevelItem(item));
  const int player = playerTable->IndexOfItem(item);
  // An item without a record must not replace the current selection.
  if (!playerTable->RecordOfItem(item)) return;
  g_SelectedPlayer = player;
  if (column == 0) {
    g_PlayerBrowseList = playerTable->players;
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  openContextMenu();
}

void DraftScreen::OpenPlayerSlotTwo(QTreeWidgetItem* item, int column) {
  if (!item || column != 0) return;
  bool ok = false;
  // The id comes from the hidden column FillMade filled. Both the conversion and the player are
  // checked before the global selection changes.
  const int player = item->text(14).toInt(&ok);
  if (!ok || !GetPlayerByIndex(player)) return;
  g_SelectedPlayer = player;
  emit openPlayerInfoScreen(false, false, 0);
}

void DraftScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != 4) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = playerTable->IndexOfItem(item);
  if (!playerTable->RecordOfItem(item)) return;
  // Stored before the signal goes out, so that a directly connected receiver finds the new
  // position.
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, g_UpperAreaHeight + 10);
  emit OpenPlayerPopup(player, false);
}

// ---- Context menu ----

QMenu* DraftScreen::BuildContextMenu() {
  // The menu deletes itself when it closes, so the caller must not keep the pointer. The position
  // submenu is its child and goes with it, even when it was never added as an entry.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  CPlayer* player = SelectedPlayer();
  CTeam* own = ManagerTeam();
  if (!player) return menu;
  QMenu* positions = nullptr;
  if (own) {
    positions = new QMenu(tr("Change Draft List Position"), menu);
    const int mine = own->draftList.indexOf(player);
    for (int n = 1; n <= own->draftList.size(); ++n) {
      // The player's present place is left out: at index 2, entry 3 is missing. A player not on
      // the list has index -1, so nothing is skipped, but then the submenu is not offered either.
      if (n == mine + 1) continue;
      QAction* action = positions->addAction(n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n));
      // The slot reads the position from here and not from the text, which has a leading zero
      // below 10.
      action->setData(n);
    }
    connect(positions, &QMenu::triggered, this, &DraftScreen::ChangeDraftListPositionSlot);
  }
  const CDraft* draft = Draft();
  const CLeague* league = League();
  // Picking is offered only from the draft class, and under the same right to the clock that
  // SendActions uses for the buttons.
  if (running && tableContent == 0 && draft && league &&
      MayPickForClock(FindTeamOnClock(*draft, *league, DraftClockRule::kPlain)))
    connect(menu->addAction(tr("Pick %1").arg(player->GetShortName())), &QAction::triggered, this,
            &DraftScreen::DraftPlayerSlot);
  if (own) {
    if (own->IsInDraftList(player)) {
      connect(menu->addAction(tr("Remove %1 from Draft List").arg(player->GetShortName())), &QAction::triggered, this,
              &DraftScreen::RemoveFromDraftListSlot);
      menu->addMenu(positions);
    } else {
      connect(menu->addAction(tr("Add %1 to Draft List").arg(player->GetShortName())), &QAction::triggered, this,
              &DraftScreen::AddToDraftListSlot);
    }
  }
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (manager && manager->IsOnShortList(player->id))
    connect(menu->addAction(tr("Remove From Shortlist")), &QAction::triggered, this,
            &DraftScreen::removeFromShortListSlot);
  else if (manager)
    connect(menu->addAction(tr("Add To Shortlist")), &QAction::triggered, this, &DraftScreen::addToShortListSlot);
  return menu;
}

// popup returns at once, so the chosen action runs later and reads the selection at that time.
void DraftScreen::openContextMenu() { BuildContextMenu()->popup(QCursor::pos()); }

void DraftScreen::AddToDraftListSlot() {
  CTeam* own = ManagerTeam();
  CPlayer* player = SelectedPlayer();
  if (!own || !player) return;
  AddToDraftList(*own, player);
  listChanged = 1;
  updateScreen();  // the draft list says nothing on the event stream
}

void DraftScreen::RemoveFromDraftListSlot() {
  CTeam* own = ManagerTeam();
  CPlayer* player = SelectedPlayer();
  if (!own || !player) return;
  RemoveFirstFromDraftList(*own, player);
  listChanged = 1;
  updateScreen();  // the draft list says nothing on the event stream
}

void DraftScreen::ChangeDraftListPositionSlot(QAction* action) {
  CTeam* own = ManagerTeam();
  CPlayer* player = SelectedPlayer();
  if (!own || !player || !action) return;
  // The position counts from 1, as the menu entries do.
  own->MoveInDraftList(player, action->data().toInt());
  listChanged = 1;
  updateScreen();  // the draft list says nothing on the event stream
}

// Starts no refresh itself. The menu asks for the short list each time it is built, so the next
// one already offers the opposite action.
void DraftScreen::addToShortListSlot() {
  if (CPersonal* manager = GetPersonalByIndex(g_CurrentManager)) AddPlayerToShortList(manager->id, g_SelectedPlayer);
}

void DraftScreen::removeFromShortListSlot() {
  if (CPersonal* manager = GetPersonalByIndex(g_CurrentManager))
    RemovePlayerFromShortList(manager->id, g_SelectedPlayer);
}

// ---- Picks ----

DraftRun DraftScreen::MakeRun() {
  DraftRun run;
  run.draft = Draft();
  run.league = League();
  run.managerTeam = ManagerTeam();
  run.protectionDone = protectionDone != 0;
  return run;
}

void DraftScreen::AfterMove() {
  listChanged = 1;
  updateScreen();  // a pick or a forfeit moves the draft on without an event
}

// Picks nothing yet: it checks the team's room and the player's position, each with its own dialog
// on failure, and then asks for confirmation. The question number depends on whether this is an
// initial draft.
void DraftScreen::DraftPlayerSlot() {
  CDraft* draft = Draft();
  CLeague* league = League();
  CPlayer* player = SelectedPlayer();
  if (!draft || !league || !player) return;
  CTeam* team = FindTeamOnClock(*draft, *league, DraftClockRule::kPlain);
  if (!team) return;
  if (!team->HasProtectedListRoom(1)) {
    emit openRosterLimitDialog(15, team->id);
    return;
  }
  const QString warning = CheckDraftPickPosition(*draft, *player);
  if (!warning.isEmpty()) {
    emit openMessageDialog(tr("Attention!"), warning, QString(), tr("Cancel"), QString());
    return;
  }
  emit openQuestionDialog(draft->isInitialDraft ? 12 : 9);
}

void DraftScreen::FinalizePick() {
  CDraft* draft = Draft();
  CLeague* league = League();
  CPlayer* player = SelectedPlayer();
  // Checked again here: the answer may come after the draft or the player moved on.
  if (!draft || !league || !player || !running || draft->IsComplete() || !draft->prospects.contains(player)) return;
  // The clock may have passed to another team while the question was open, so the right to pick is
  // tested again too.
  if (!MayPickForClock(FindTeamOnClock(*draft, *league, DraftClockRule::kPlain))) return;
  DraftRun run = MakeRun();
  DraftChosenPlayer(run, *player);
  AfterMove();
}

// Runs one of the draft functions with a progress bar while events are still processed. Returns
// false if the screen was deleted during the run, in which case no member may be touched any more.
bool DraftScreen::RunLong(int steps, bool (*runner)(DraftRun&)) {
  // Guarded pointers become null when their object dies, which processEvents makes possible before
  // the runner returns.
  QPointer<DraftScreen> self(this);
  QPointer<QWidget> bar;
  if (auto* shell = qobject_cast<BaseScreen*>(parentWidget())) bar = shell->UpperAreaWidget();
  // The screen is closed to clicks as well: a pick from its table would land inside the run.
  if (bar) bar->setEnabled(false);
  setEnabled(false);
  emit OpenProgressBar(steps);
  DraftRun run = MakeRun();
  // The callback holds the guarded pointer instead of this, and tr is static, so a step after the
  // screen's deletion only processes events.
  run.progress = [self](int step) {
    if (self) emit self->UpdateProgressBar(step, tr("Drafting"));
    QApplication::processEvents();
  };
  runner(run);
  // Comes before the test of self: the bar belongs to the shell and would stay disabled if the
  // screen had gone.
  if (bar) bar->setEnabled(true);
  if (!self) return false;
  setEnabled(true);
  emit CloseProgressBar();
  AfterMove();
  return true;
}

void DraftScreen::FinishDraftSlot() {
  const CDraft* draft = Draft();
  if (!draft || !running) return;
  // The current round counts as one of the steps: 7 rounds with currentRound 2 leave 5.
  RunLong(draft->rounds - draft->currentRound, &DraftStopPicking);
}

void DraftScreen::KiFinishDraftSlot() {
  const CDraft* draft = Draft();
  if (!draft || !running) return;
  RunLong(draft->rounds - draft->currentRound, &DraftCpuFinish);
}

void DraftScreen::finishRoundWithDraftListSlot() {
  const CDraft* draft = Draft();
  if (!draft || !running) return;
  // A full round's picks are announced as steps even when the round is already under way.
  RunLong(draft->picksPerRound, &DraftFinishRoundFromLists);
}

void DraftScreen::ContinueUntilHumanSlot() {
  const CDraft* draft = Draft();
  if (!draft || !running) return;
  // With no pick of his own left this runs the rest of the draft.
  RunLong(draft->rounds - draft->currentRound, &DraftUntilHuman);
}

// The actions on the pick on the clock are the manager's own, or a commissioner's.
bool DraftScreen::MayActOnClock() const {
  const CDraft* draft = Draft();
  const CLeague* league = League();
  // Asked again at the click, because the buttons show the state of the last refresh only.
  return running && draft && league && MayPickForClock(FindTeamOnClock(*draft, *league, DraftClockRule::kPlain));
}

void DraftScreen::ForfeitPickSlot() {
  if (!MayActOnClock()) return;
  DraftRun run = MakeRun();
  DraftForfeitPick(run);
  AfterMove();
}

// Needs no right to the clock, as anyone may let the draft go on; the screen is refreshed only if
// the step reports success.
void DraftScreen::ContinueSlot() {
  if (!running) return;
  DraftRun run = MakeRun();
  if (DraftNextPick(run)) AfterMove();
}

void DraftScreen::UseDraftListSlot() {
  if (!MayActOnClock()) return;
  DraftRun run = MakeRun();
  DraftUseDraftList(run);
  AfterMove();
}

void DraftScreen::ClearDraftListSlot() {
  if (!MayActOnClock()) return;
  DraftRun run = MakeRun();
  // A false result skips the refresh, and with it the reset of the sort mark.
  if (ClearDraftListOnClock(run)) AfterMove();
}
