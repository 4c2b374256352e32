/*
 * Shows the players of a league or a team in one table, as skaters or goalies, for the regular
 * season or the playoffs. Construction takes the view from a history entry if there is one, builds
 * the widgets, sets the boxes to match and fills the table. Each box's slot changes one value of
 * the view, then calls showState and updateScreen; the latter collects the list anew into
 * g_PlayerBrowseList and hands it to the table. The destructor saves the same values that the
 * constructor reads.
 */
#include "ui/screens/history/historyplayerindexscreen.h"

#include <QAbstractItemView>
#include <QResizeEvent>

#include "ui/screens/history/historyframe.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/leagues/playerindex.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playerstats.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kSkaterSortColumn = 6;  // "A"
constexpr int kGoalieSortColumn = 5;  // "MIN"
constexpr int kSkaterKind = 29;
constexpr int kGoalieKind = 30;
constexpr int kNameColumn = 2;
constexpr int kRetiredColumn = 28;

// Narrows a saved number to the two keys in use: whatever is not kStatPlayoffs becomes the regular
// season.
int CompetitionOf(int value) { return value == kStatPlayoffs ? kStatPlayoffs : kStatRegularSeason; }
}  // namespace

HistoryPlayerIndexScreen::HistoryPlayerIndexScreen(QWidget* parent, ScreenId id, bool leagueScope,
                                                   const CHistoryEntry* entry)
    : ScreenBase(parent, id), leagueScope(leagueScope) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (entry) {
    const int record = HistoryParam(*entry, 0, -1);
    if (leagueScope)
      league = GetLeagueByIndex(record);
    else
      team = GetTeamByIndex(record);
    view = HistoryParam(*entry, 1, 0) == 1 ? 1 : 0;
    const QChar letter = PlayerIndexLetter(entry->params.value(2).toString());
    if (!letter.isNull()) filter = QString(letter);
    competition = CompetitionOf(HistoryParam(*entry, 3, kStatRegularSeason));
  } else {
    // A new page starts on the skaters' sort column, while a restored one leaves the global as it
    // stands. This has to precede setupUi, whose updateScreen restores the last sort.
    g_LastSortColumn = kSkaterSortColumn;
  }
  setupUi();
}

// Inside a destructor the call binds to this class's SaveToHistory, even if a derived class
// overrides it.
HistoryPlayerIndexScreen::~HistoryPlayerIndexScreen() { SaveToHistory(); }

// The order of the list is a contract with the constructor, which reads the values back by
// position, 0 to 3.
void HistoryPlayerIndexScreen::SaveToHistory() {
  const int record = leagueScope ? (league ? league->id : -1) : (team ? team->id : -1);
  PushScreenHistory(screenId, {record, view, filter, competition});
}

void HistoryPlayerIndexScreen::setupUi() {
  SetUpHistoryScreen(this);
  panel = new BackgroundLabel(this, QString());
  table = AddPlayerTable(this, panel, header, kStatRegularSeason, 15);
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setMouseTracking(true);
  if (leagueScope) table->teamColoredHeader = 0;

  letterBox = new ComboBox(panel);
  for (char c = 'A'; c <= 'Z'; ++c) letterBox->addItem(QString(QLatin1Char(c)));
  letterBox->setVisible(leagueScope);
  contentBox = new ComboBox(panel);
  contentBox->addItems({tr("Skater"), tr("Goalies")});
  splitBox = new ComboBox(panel);
  splitBox->addItems({tr("Regular Season"), tr("Playoffs")});
  // The activated signal fires only on the user's choice, so showState can set the boxes without
  // running the slots.
  connect(letterBox, qOverload<int>(&QComboBox::activated), this, &HistoryPlayerIndexScreen::TableFilterSlot);
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &HistoryPlayerIndexScreen::TableContentSlot);
  connect(splitBox, qOverload<int>(&QComboBox::activated), this, &HistoryPlayerIndexScreen::TableSplitSlot);
  showState();
  placeChildren();
  // This runs within the constructor, before outside code can connect to the new object, so the
  // information line emitted here reaches no such receiver; later updates do.
  updateScreen();
}

// The boxes show the view, also one restored from the history.
void HistoryPlayerIndexScreen::showState() {
  const QChar letter = PlayerIndexLetter(filter);
  // The entries run from A to Z, so the distance from 'A' is the index: 'C' gives 2. No letter
  // selects the first entry.
  letterBox->setCurrentIndex(letter.isNull() ? 0 : letter.unicode() - 'A');
  contentBox->setCurrentIndex(view == 1 ? 1 : 0);
  splitBox->setCurrentIndex(competition == kStatPlayoffs ? 1 : 0);
}

void HistoryPlayerIndexScreen::placeChildren() {
  panel->setGeometry(HistoryMainPanelRect(width(), height()));
  const int pw = panel->width();
  // Leaves 35 pixels above for the boxes and 5 below; qMax keeps the height from going negative in
  // a panel lower than 40.
  table->setGeometry(0, 35, pw, qMax(0, panel->height() - 40));
  const int w = table->width();
  if (leagueScope) {
    letterBox->setGeometry(w - 90, 5, 85, 25);
    contentBox->setGeometry(w - 275, 5, 180, 25);
    splitBox->setGeometry(w - 460, 5, 180, 25);
  } else {
    // Without the letter box the other two move right. At a width of 1000 the content box spans
    // 815 to 995 here, but 725 to 905 in a league.
    letterBox->setGeometry(w - 90, 5, 85, 25);
    contentBox->setGeometry(w - 185, 5, 180, 25);
    splitBox->setGeometry(w - 370, 5, 180, 25);
  }
  letterBox->view()->setMinimumHeight(400);
  contentBox->view()->setMinimumHeight(34);
  splitBox->view()->setMinimumHeight(34);
}

void HistoryPlayerIndexScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void HistoryPlayerIndexScreen::updateScreen() {
  if (leagueScope) {
    // The page follows the global selection, looked up again at each update.
    league = GetLeagueByIndex(g_CurrentLeague);
    emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, -1);
  } else {
    team = GetTeamByIndex(g_SelectedTeam);
    emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, -1);
    if (g_trace_mode) TraceLog(QStringLiteral("Update: %1").arg(competition));
  }
  const PlayerIndexView shown = view == 1 ? PlayerIndexView::kGoalies : PlayerIndexView::kSkaters;
  g_PlayerBrowseList.clear();
  if (league && leagueScope)
    g_PlayerBrowseList = CollectPlayerIndex(*league, filter.isEmpty() ? QChar() : filter.at(0), shown, competition);
  else if (team && !leagueScope)
    g_PlayerBrowseList = CollectPlayerIndex(*team, shown, competition);

  table->page = -1;
  table->tableKind = shown == PlayerIndexView::kGoalies ? kGoalieKind : kSkaterKind;
  table->statisticsSplit = competition;
  table->statisticsLeague = leagueScope && league ? league->id : -1;
  table->SetIdColumnGlobals();
  table->players = g_PlayerBrowseList;
  // Sorting comes last, once the table has its kind, split and players.
  table->RestoreLastSort();
}

void HistoryPlayerIndexScreen::TableContentSlot(int index) {
  view = index == 1 ? 1 : 0;
  g_LastSortColumn = view == 1 ? kGoalieSortColumn : kSkaterSortColumn;
  showState();
  updateScreen();
}

void HistoryPlayerIndexScreen::TableFilterSlot(int index) {
  // Keeps the sum below within 'A' to 'Z', as index 25 gives 'Z'.
  if (index < 0 || index >= 26) return;
  filter = QString(QLatin1Char(char('A' + index)));
  showState();
  updateScreen();
}

void HistoryPlayerIndexScreen::TableSplitSlot(int index) {
  if (leagueScope && g_trace_mode) TraceLog(QStringLiteral("%1").arg(index));
  competition = index == 1 ? kStatPlayoffs : kStatRegularSeason;
  showState();
  updateScreen();
}

void HistoryPlayerIndexScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != kNameColumn) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  // The retired flag travels as cell text; text that is not a number converts to 0 and counts as
  // not retired.
  emit OpenPlayerPopup(player, item->text(kRetiredColumn).toInt() == 1);
}

void HistoryPlayerIndexScreen::OpenPlayerSlot(QTreeWidgetItem* item, int /*column*/) {
  if (!item) return;
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  g_SelectedPlayer = player;
  // Both globals are set before the signal, because directly connected slots run inside the emit.
  g_PlayerBrowseList = table->players;
  emit openPlayerInfoScreen(false, item->text(kRetiredColumn).toInt() == 1, 0);
}
