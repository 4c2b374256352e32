// The profile's pages shared by the full-window profile and the one over the live game: the
// left column, the statistics pages and the refresh that shows and fills the current page.
#include "ui/screens/player/playerpages.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The page each box belongs to, in box order.
constexpr int kPlayerInfoBoxPage[PlayerPagesScreen::kBoxCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // profile
    1, 1, 1, 1, 1,                    // ratings
    2, 2, 2, 2, 2, 2, 2,              // scouting report
    3, 3, 3, 3, 3, 3,                 // contract
    4, 4, 4, 4,                       // season statistics
    5,                                // career statistics
    7,                                // game log
    6,                                // history
};

// Each item's number travels as item data, apart from its row: "Playoffs" is row 1 of the split
// selector but stands for 5. The selector slots and ShowSelectorValues work with the data, so rows
// can be reordered without touching them.
void AddSelectorItems(ComboBox* box, const QList<QPair<QString, int>>& items) {
  for (const auto& item : items) box->addItem(item.first, item.second);
  box->view()->setMinimumHeight(35);
}

}  // namespace

// Only stores the layout and the current selection. BuildPages must run before the first
// RefreshPages, which uses the panels, boxes and selectors without checking that they exist.
PlayerPagesScreen::PlayerPagesScreen(QWidget* parent, ScreenId id, const PlayerPagesLayout& layout)
    : ScreenBase(parent, id), layout(layout), playerIndex(g_SelectedPlayer) {}

int PlayerPagesScreen::ShownPage() const { return page >= 0 && page < kPageCount ? page : 0; }

// Works on the lookups of the last RefreshPages, so it answers false until one has run. A
// commissioner needs no team or report; other viewers need both.
bool PlayerPagesScreen::RatingsVisible() const {
  if (!viewer) return false;
  return viewer->commissioner || (viewerTeam && viewerReport);
}

// The height is what the upper area leaves of the parent, never below 0: a parent 800 high with an
// upper area of 120 gives 680, a parent 100 high gives 0.
void PlayerPagesScreen::PlaceOnContentArea() {
  const QWidget* owner = parentWidget();
  if (!owner) return;
  setGeometry(g_ContentLeft, g_ContentTop, owner->width(), qMax(0, owner->height() - int(g_UpperAreaHeight)));
}

void PlayerPagesScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  const QWidget* owner = parentWidget();
  if (!owner) return;
  const QRect target(g_ContentLeft, g_ContentTop, owner->width(), qMax(0, owner->height() - int(g_UpperAreaHeight)));
  // setGeometry with a new size sends another resize event. The comparison ends that chain once
  // the screen has its target rectangle.
  if (geometry() != target) setGeometry(target);
}

// The box number is also the index into kPlayerInfoBoxPage, which decides the page the box appears
// on. RefreshPages touches each slot of `boxes` without a null check, so the Build methods
// together have to fill them all.
BackgroundLabel* PlayerPagesScreen::AddBox(int box, const QString& title, int x, int y, int width, int height) {
  auto* label = new BackgroundLabel(this, title);
  label->setGeometry(x, y, width, height);
  boxes[box] = label;
  return label;
}

Table* PlayerPagesScreen::AddTable(QWidget* box, const QString& objectName, const QRect& geometry) {
  auto* table = new Table(box);
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setObjectName(objectName);
  table->setGeometry(geometry);
  // Rows stay in the order in which the page's fill method adds them.
  table->setSortingEnabled(false);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  if (layout.links) {
    connect(table, &Table::BackSlotClicked, this, &PlayerPagesScreen::BackSlotClicked);
    connect(table, &Table::NextSlotClicked, this, &PlayerPagesScreen::NextSlotClicked);
  }
  return table;
}

// The order matters: the player is looked up first because both panels are given him, and the left
// column comes before the pages because BuildStatisticsPages takes its left edge from the width of
// contractPanel.
void PlayerPagesScreen::BuildPages() {
  setObjectName(GetScreenObjectName());
  LookUpPlayer();
  g_SortColPosition = -1;

  const int w = width();
  const int h = height();
  const int top = layout.top;
  personalPanel = new PlayerPersonalDetailsLabel(this);
  personalPanel->setGeometry(5, top, w / 4, int(h / 1.78));
  personalPanel->SetPlayer(shownPlayer);
  const int p = personalPanel->height();
  contractPanel = new PlayerContractLabel(this);
  // The contract box takes the rest of the column down to a margin of 5. With w = 1200, h = 800
  // and top = 5, the personal box is 300 wide and 449 high, and this one starts at 459 with height
  // 336, ending at 795.
  contractPanel->setGeometry(5, top + p + 5, w / 4, h - p - top - 10);
  contractPanel->SetPlayer(shownPlayer, retired);
  if (layout.links) {
    connect(personalPanel, &PlayerPersonalDetailsLabel::openLabelLink, this, &PlayerPagesScreen::openLabelLink);
    connect(contractPanel, &PlayerContractLabel::openLabelLink, this, &PlayerPagesScreen::openLabelLink);
  }

  BuildProfilePage();
  BuildRatingsPage();
  BuildScoutingPage();
  BuildContractPage();
  BuildStatisticsPages();
}

void PlayerPagesScreen::ConnectLink(QLabel* label) {
  if (layout.links) connect(label, &QLabel::linkActivated, this, &PlayerPagesScreen::openLabelLink);
}

void PlayerPagesScreen::ConnectLinkSlot(QLabel* label) {
  if (layout.links) connect(label, &QLabel::linkActivated, this, &PlayerPagesScreen::openLabelLinkSlot);
}

void PlayerPagesScreen::BuildStatisticsPages() {
  const int w = width();
  const int h = height();
  const int l = contractPanel->width();
  const int top = layout.top;

  // Season statistics: four boxes above each other, the last one taking the rest.
  int y = top;
  for (int i = 0; i < 4; ++i) {
    // With h = 800 and top = 5, the first three boxes are 190 high at y = 5, 200 and 395. The last
    // starts at 590 and gets 205, which absorbs the rounding of h / 4 and leaves 5 pixels at the
    // bottom.
    const int boxHeight = i < 3 ? h / 4 - 10 : h - y - 5;
    BackgroundLabel* box = AddBox(kSeasonTableBox + i, QString(), l + 10, y, w - l - 15, boxHeight);
    seasonTables[i] = AddTable(box, QStringLiteral("alternate_row_color"),
                               QRect(0, 5, box->width() - (i < 3 ? 5 : 6), boxHeight - 10));
    seasonTables[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    y += boxHeight + 5;
  }

  // Game log, as tall as its box from 5 pixels down.
  const int full = h - top - 5;
  BackgroundLabel* log = AddBox(kGameLogBox, QString(), l + 10, top, w - l - 15, full);
  gameLogTable = AddTable(log, QStringLiteral("NoHover"), QRect(0, 5, w - l - 15, full));
  gameLogTable->setFocusPolicy(Qt::NoFocus);
  gameLogTable->setSelectionMode(QAbstractItemView::NoSelection);

  // Career statistics with its two selectors.
  const int xCareer = contractPanel->width() + 10;
  const int wCareer = w - 5 - xCareer;
  BackgroundLabel* career = AddBox(kCareerBox, QString(), xCareer, top, wCareer, full);
  splitSelector = new ComboBox(career);
  splitSelector->setGeometry(wCareer - 130, 5, 130, 23);
  AddSelectorItems(splitSelector, {{tr("Regular Season"), 1}, {tr("Playoffs"), 5}, {tr("Pre-Season"), 4}});
  // activated fires for the user's choice, not for setCurrentIndex. That lets ShowSelectorValues
  // set the selectors during a refresh without starting another one.
  connect(splitSelector, qOverload<int>(&ComboBox::activated), this, &PlayerPagesScreen::TableSplitSlot);
  careerSetSelector = new ComboBox(career);
  // Sits left of the split selector with a gap of one pixel: 261 - 130 - 130. Both selectors end
  // at y = 28, so the table below can start at 30.
  careerSetSelector->setGeometry(wCareer - 261, 5, 130, 23);
  AddSelectorItems(careerSetSelector, {{tr("Basic"), 0}, {tr("Expanded 1"), 1}, {tr("Expanded 2"), 2}});
  connect(careerSetSelector, qOverload<int>(&ComboBox::activated), this, &PlayerPagesScreen::TableSetSlotCareerStats);
  careerTable = AddTable(career, QStringLiteral("NoHover"), QRect(0, 30, wCareer, full - 35));
  careerTable->setFocusPolicy(Qt::NoFocus);
  careerTable->setSelectionMode(QAbstractItemView::NoSelection);

  // History with its view selector; over the live game its tables start below the selector's row.
  const int bH = w - l - 15;
  BackgroundLabel* history = AddBox(kHistoryBox, QString(), l + 10, top, bH, full);
  historyViewSelector = new ComboBox(history);
  historyViewSelector->setGeometry(bH - 130, 5, 130, 23);
  AddSelectorItems(historyViewSelector,
                   {{tr("Complete History"), 0}, {tr("Transactions"), 1}, {tr("Awards"), 2}, {tr("Injuries"), 3}});
  connect(historyViewSelector, qOverload<int>(&ComboBox::activated), this, &PlayerPagesScreen::TableSetSlotHistory);
  const int historyTop = layout.inGame ? 38 : 30;
  // Both tables take the same rectangle, so they would cover each other if shown together.
  for (Table*& table : historyTables) {
    table = AddTable(history, QStringLiteral("NoHover"), QRect(0, historyTop, bH, full - 55));
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
  }
  historyTables[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// `retired` picks the list in which the index is looked up, so it has to be set before this runs.
// A negative index leaves shownPlayer null, which RefreshPages handles as nobody to show.
void PlayerPagesScreen::LookUpPlayer() {
  shownPlayer = nullptr;
  if (playerIndex >= 0) shownPlayer = retired ? GetRetiredPlayerByIndex(playerIndex) : GetPlayerByIndex(playerIndex);
}

// Only labels named as row contents are emptied; the captions and other labels of the two panels
// keep their text.
void PlayerPagesScreen::ClearPanels() {
  for (QLabel* panel : {static_cast<QLabel*>(personalPanel), static_cast<QLabel*>(contractPanel)})
    for (QLabel* label : panel->findChildren<QLabel*>())
      if (label->objectName().startsWith(QLatin1String("BoxRowContent_"))) label->clear();
}

// Changing the player means changing g_SelectedPlayer and refreshing. The lookups build on each
// other: the viewer gives his team, and the team and the player together give the report.
void PlayerPagesScreen::RefreshPages() {
  playerIndex = g_SelectedPlayer;
  LookUpPlayer();
  SelectBrowsePerson(playerIndex);

  CPlayer* p = shownPlayer;
  // Without a current manager the viewer, his team and his report all end up null, and
  // RatingsVisible answers false.
  viewer = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  viewerTeam = viewer ? GetTeamByIndex(viewer->GetTeamIndex()) : nullptr;
  playerTeam = p ? GetTeamByIndex(p->GetTeamIndex()) : nullptr;
  viewerReport = p && viewerTeam && viewerTeam->HasScoutedPlayer(p) ? viewerTeam->FindScoutingReport(p) : nullptr;

  // Reset before the early return below, so that no contract or rules of the previously shown
  // player remain when there is nobody to show.
  currentContract = nullptr;
  nextContract = nullptr;
  franchiseRules = nullptr;
  if (!p) {
    // Nobody to show: empty panels, no boxes, no page.
    ClearPanels();
    // `page` is left alone here, so a later refresh that finds a player returns to the page that
    // was open.
    for (BackgroundLabel* box : boxes) box->hide();
    return;
  }
  personalPanel->SetPlayer(p);
  contractPanel->SetPlayer(p, retired);
  // Stays null for a retired player or a negative id, while nextContract is asked for in both
  // cases.
  if (!retired && p->id >= 0) currentContract = p->GetContract(false, true);
  nextContract = p->GetContract(true, false);
  // Follows the franchise team to its league and on to the league's rules; a link missing on the
  // way leaves franchiseRules null.
  if (p->franchiseTeamId >= 0) {
    const CTeam* franchise = GetTeamByIndex(p->franchiseTeamId);
    const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
    franchiseRules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  }

  const int shown = ShownPage();
  // Writing the checked number back means the rest of the program sees the page really shown: a
  // page of 12 becomes 0 here, and a screen that saves `page` to the history saves 0.
  page = shown;
  // Page 2, for example, shows boxes 16 to 22, from kPersonalityBox to kReportInfoBox, and hides
  // the rest.
  for (int i = 0; i < kBoxCount; ++i) boxes[i]->setVisible(kPlayerInfoBoxPage[i] == shown);
  // FillSeasonPage starts with its four tables hidden, so a table it does not show stays out of
  // sight.
  if (shown == 4)
    for (Table* table : seasonTables) table->hide();
  ShowSelectorValues();
  switch (shown) {
    case 0:
      FillProfilePage();
      break;
    case 1:
      FillRatingsPage();
      break;
    case 2:
      FillScoutingPage();
      break;
    case 3:
      FillContractPage();
      break;
    case 4:
      FillSeasonPage();
      break;
    case 5:
      FillCareerPage();
      break;
    case 6:
      FillHistoryPage();
      break;
    case 7:
      FillGameLogPage();
      break;
    default:
      break;
  }
}

void PlayerPagesScreen::ShowSelectorValues() {
  const struct {
    ComboBox* selector;
    int value;
  } selectors[] = {{splitSelector, split}, {careerSetSelector, careerTableSet}, {historyViewSelector, historyView}};
  for (const auto& s : selectors) {
    // A stored split of 5 finds row 1, "Playoffs". A value no item carries gives -1 and is
    // skipped, because setting index -1 would blank the selector.
    const int item = s.selector->findData(s.value);
    if (item >= 0) s.selector->setCurrentIndex(item);
  }
}

// A link names its kind in words and its numbers after the first '#', separated by '_'.
// "Score#12_-1_3" gives game 12, tournament -1 and league 3. The kinds are tested in the order
// Team, League, Score and the first match wins; a link with nothing after '#' is ignored.
void PlayerPagesScreen::openLabelLinkSlot(QString link) {
  const int hash = link.indexOf(QLatin1Char('#'));
  if (hash < 0 || hash + 1 >= link.size()) return;
  const QStringList parts = link.mid(hash + 1).split(QLatin1Char('_'));
  auto part = [&](int i) { return parts.value(i).toInt(); };  // missing or unreadable: 0
  const int currentSeason = g_WorldState ? g_WorldState->Season : 0;
  // Each number is checked against its list, and the selection changes only for a target that
  // exists (a game: one that has been played).
  if (link.contains(QLatin1String("Team"))) {
    const CTeam* team = GetTeamByIndex(part(0));
    if (!team) return;
    // The signals below carry no team, so the selection has to be in place before either is
    // emitted.
    g_SelectedTeam = team->id;
    // In season 12, a link to season 11 opens the team's history and one to season 12 or later the
    // roster. A missing season reads as 0 and counts as a past one once the current season is
    // above 0.
    if (part(1) < currentSeason)
      emit openTeamHistorySeasonScreen(false, part(1));
    else
      emit openRosterScreen(false, -1);
  } else if (link.contains(QLatin1String("League"))) {
    const CLeague* league = GetLeagueByIndex(part(0));
    if (!league) return;
    g_CurrentLeague = quint16(league->id);
    emit openLeagueHistorySeasonScreen(false, part(1));
  } else if (link.contains(QLatin1String("Score"))) {
    const int game = part(0);
    const int tournament = part(1);
    int league = part(2);
    // A link may leave the league at -1 and name only the tournament, whose own league is then
    // used for finding the game. If the tournament is not found, the league stays -1.
    if (league == -1 && tournament >= 0)
      if (const CTournament* cup = GetTournamentByIndex(tournament)) league = cup->leagueId;
    const CGame* target = game >= 0 ? GetGameByIndex(league, tournament, game) : nullptr;
    if (!target || !target->played) return;
    g_CurrentGameIndex = game;
    g_CurrentGameTournament = tournament;
    if (GetLeagueByIndex(league)) g_CurrentLeague = quint16(league);  // a tournament of several leagues names none
    emit openReportScreen(false);
  }
}

void PlayerPagesScreen::TableSplitSlot(int index) {
  // `index` is the row, not the value: choosing row 2, "Pre-Season", stores 4. The choice is kept
  // in the member because ShowSelectorValues sets the selector from there on each refresh that has
  // a player.
  split = quint16(splitSelector->itemData(index).toInt());
  updateScreen();
}

void PlayerPagesScreen::TableSetSlotCareerStats(int index) {
  careerTableSet = quint16(careerSetSelector->itemData(index).toInt());
  updateScreen();
}

void PlayerPagesScreen::TableSetSlotHistory(int index) {
  historyView = historyViewSelector->itemData(index).toInt();
  updateScreen();
}

// The contract page's rights row: column 6 holds the team's id, -1 for a league-wide "All".
void PlayerPagesScreen::OpenTeamSlot(QTreeWidgetItem* item, int) {
  const int teamId = item ? item->data(6, Qt::DisplayRole).toInt() : -1;
  // A null item and a league-wide row both arrive as -1 and end here without changing the
  // selection.
  const CTeam* team = teamId >= 0 ? GetTeamByIndex(teamId) : nullptr;
  if (!team) return;
  g_SelectedTeam = team->id;
  emit openRosterScreen(false, -1);
}

// The contract page's draft row: column 1 the year, 6 the drafting team, 7 the draft. An
// initial draft is kept under its own season; any other opens the season before.
void PlayerPagesScreen::OpenDraftInfoSlot(QTreeWidgetItem* item, int) {
  if (!item) return;
  const int teamId = item->data(6, Qt::DisplayRole).toInt();
  const CTeam* team = teamId >= 0 ? GetTeamByIndex(teamId) : nullptr;
  if (!team) return;
  g_SelectedTeam = team->id;
  // The current league changes only if the team's league exists; otherwise the earlier one stays
  // while the team is still selected.
  if (GetLeagueByIndex(team->league)) g_CurrentLeague = quint16(team->league);
  const int year = item->data(1, Qt::DisplayRole).toInt();
  const CDraft* draft = GetDraftByIndex(item->data(7, Qt::DisplayRole).toInt());
  // A row whose draft is not found takes the ordinary path: year 10 opens season 9 with draft -1.
  // An initial draft of year 10 opens season 10 with its own id.
  if (draft && draft->isInitialDraft)
    emit openLeagueHistorySeasonDraftScreen(false, year, draft->id);
  else
    emit openLeagueHistorySeasonDraftScreen(false, year - 1, -1);
}
