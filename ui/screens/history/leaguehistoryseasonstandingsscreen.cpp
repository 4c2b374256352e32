/*
 * Shows one season's standings of the current league, grouped by division, by conference or as one
 * league. setupUi builds the widgets, offers the views the season has, settles `viewKind` on one
 * of them and runs the first fill. Each fill clears the table and adds, group by group, a title
 * row and then its team rows, keeping the order BuildSeasonStandings returns. Choosing a view
 * refills; clicking a team row stores the team in g_SelectedTeam and emits the signal that opens
 * its season.
 */
#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"

#include <QIcon>
#include <QLabel>
#include <QResizeEvent>

#include "ui/screens/history/leaguehistoryseasonscreen.h"
#include "ui/widgets/helpers/columntooltips.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/leagues/seasonstandings.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The team column is wider than the 185 pixels of the layout so that a long league name fits its title row.
const QList<int> kWidths = {50, 50, 290, -1, -1, -1, -1, -1, -1, -1, -1, 1};

// A group's title row: a header label over each column, the group name plain and upper-cased.
void AddTitleRow(QTreeWidget* table, const QString& group, const QStringList& titles) {
  auto* item = new TableItem(nullptr);
  // The -1 marks the row as a title: ClickedHistoryTeam turns it into "no team", so a click on it
  // opens nothing.
  item->setData(LeagueHistorySeasonStandingsScreen::kTeamId, Qt::DisplayRole, -1);
  // The item has to be in the table before setItemWidget below, which has no effect on an item
  // outside the tree.
  table->addTopLevelItem(item);
  // Two blanks and the group name take the first three columns, so "GP", the first of the titles,
  // lands in the fourth.
  const QStringList texts = QStringList{QString(), QString(), group.toUpper()} + titles;
  for (int column = 0; column < texts.size(); ++column) {
    auto* label = new HeaderLabel(table);
    // Group names are data; as plain text, a "<" or "&" in one is shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(texts[column]);
    label->setToolTip(GetColumnTooltipText(texts[column]));
    if (column >= LeagueHistorySeasonStandingsScreen::kGames) label->setAlignment(Qt::AlignCenter);
    table->setItemWidget(item, column, label);
  }
}

void AddTeamRow(QTreeWidget* table, const SeasonStandingsRow& row, const LossColumns& columns) {
  using S = LeagueHistorySeasonStandingsScreen;
  auto* item = new TableItem(nullptr);
  const StandingsRecord& r = row.record;
  item->setData(S::kPlace, Qt::DisplayRole, row.place);
  item->setIcon(S::kLogo, QIcon(row.team->GetLogoPixmap()));
  item->setText(S::kTeam, row.name);
  // The first four figures go through `columns`, which is made from the league, so that they match
  // the titles, where the sixth reads "T" or "OT/L". The difference is signed: 230 goals for and
  // 250 against give -20.
  const std::pair<int, int> numbers[] = {{S::kGames, columns.Games(r)},
                                         {S::kWins, columns.Wins(r)},
                                         {S::kLosses, columns.Losses(r)},
                                         {S::kSixth, columns.Sixth(r)},
                                         {S::kPoints, r.points},
                                         {S::kGoalsFor, r.goalsFor},
                                         {S::kGoalsAgainst, r.goalsAgainst},
                                         {S::kDiff, r.goalsFor - r.goalsAgainst},
                                         {S::kTeamId, row.team->id}};
  for (const auto& [column, value] : numbers) {
    item->setData(column, Qt::DisplayRole, value);
    item->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
  }
  for (int column : {S::kPlace, S::kTeam, S::kPoints}) {
    // Starts from the cell's own font so that only the weight changes.
    QFont font = item->font(column);
    font.setBold(true);
    item->setFont(column, font);
  }
  table->addTopLevelItem(item);
}

}  // namespace

LeagueHistorySeasonStandingsScreen::LeagueHistorySeasonStandingsScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  setupUi();
}

LeagueHistorySeasonStandingsScreen::LeagueHistorySeasonStandingsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), season(HistoryParam(entry, 1, -1)), viewKind(HistoryParam(entry, 2, 0)) {
  setupUi();
}

LeagueHistorySeasonStandingsScreen::~LeagueHistorySeasonStandingsScreen() { SaveToHistory(); }

void LeagueHistorySeasonStandingsScreen::SaveToHistory() {
  PushScreenHistory(screenId, {league ? league->id : -1, season, viewKind});
}

void LeagueHistorySeasonStandingsScreen::setupUi() {
  SetUpHistoryScreen(this);
  main = AddHistoryTable(this, HistoryTableStyle::kAlternateRows, false);
  Table* table = main.table;
  // Title rows hold label widgets and team rows hold icons, so their heights differ; uniform
  // heights would give them all the height of one row.
  table->setUniformRowHeights(false);
  table->setIconSize(QSize(35, 23));
  // Sorting would pull the team rows away from the title row of their group.
  table->setSortingEnabled(false);
  // Every group brings its own title row, so the table's header would only repeat it.
  table->setHeaderHidden(true);
  connect(table, &QTreeWidget::itemClicked, this, &LeagueHistorySeasonStandingsScreen::OpenTeamSlot);
  legend = new QLabel(tr("P = Made Playoffs,  C Won Playoffs"), main.panel);
  legend->setObjectName(QStringLiteral("_legend"));
  legend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  viewCombo = new ComboBox(main.panel);
  viewCombo->setObjectName(QStringLiteral("_viewCombo"));
  viewCombo->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView { min-height: 34px; }"));
  connect(viewCombo, qOverload<int>(&QComboBox::activated), this,
          &LeagueHistorySeasonStandingsScreen::TableContentSlot);
  placeChildren();

  league = GetLeagueByIndex(g_CurrentLeague);
  const StandingsViews views = SeasonStandingsViews(league, season);
  // Divisions and conferences are offered only where the season has them. The league view is added
  // in each case, so the box is never empty.
  if (views.divisions) viewCombo->addItem(tr("Division"), int(kDivisionView));
  if (views.conferences) viewCombo->addItem(tr("Conference"), int(kConferenceView));
  viewCombo->addItem(tr("League"), int(kLeagueView));
  // A saved view outside the range from kDivisionView to kLeagueView falls back to divisions.
  const int asked = viewKind >= kDivisionView && viewKind <= kLeagueView ? viewKind : kDivisionView;
  // `viewKind` takes the answer of Shown instead of the view asked for, so that the box and the
  // fill below work with the same one.
  viewKind = int(views.Shown(StandingsView(asked)));
  // findData gives -1 for a missing view, which qMax turns into the first entry. Setting the index
  // does not emit `activated`, so the only fill is the explicit one that follows.
  viewCombo->setCurrentIndex(qMax(0, viewCombo->findData(viewKind)));
  updateScreen();
}

void LeagueHistorySeasonStandingsScreen::placeChildren() {
  main.panel->setGeometry(HistoryMainPanelRect(width(), height()));
  const int w = main.panel->width();
  const int h = main.panel->height();
  // Leaves 35 pixels above for the view box and 25 below; a panel 600 high gives a table from 35
  // to 575. qMax keeps a tiny panel from asking for a negative height.
  main.table->setGeometry(0, 35, w, qMax(0, h - 60));
  legend->setGeometry(0, qMax(0, h - 20), qMax(0, main.table->width() - 5), 23);
  viewCombo->setGeometry(qMax(0, main.table->width() - 125), 5, 120, 25);
}

void LeagueHistorySeasonStandingsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void LeagueHistorySeasonStandingsScreen::updateScreen() {
  league = GetLeagueByIndex(g_CurrentLeague);
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, season);
  Table* table = main.table;
  // Hidden while it is rebuilt, and shown again only once a group has been added. No league, or a
  // season without groups, therefore leaves the table hidden.
  table->hide();
  table->clear();
  if (!league) return;
  SetHistoryColumns(table, kWidths, kWidths, QStringList());
  table->setColumnHidden(kTeamId, true);

  // Worked out once per fill, so that titles and rows agree on what the loss columns mean.
  const LossColumns columns = LossColumnsOf(league);
  const QStringList titles = {tr("GP"), tr("W"),  tr("L"),  columns.TiesOnly() ? tr("T") : tr("OT/L"),
                              tr("P"),  tr("GF"), tr("GA"), tr("DIFF")};
  for (const SeasonStandingsGroup& group : BuildSeasonStandings(league, season, StandingsView(viewKind))) {
    AddTitleRow(table, group.name, titles);
    for (const SeasonStandingsRow& row : group.rows) AddTeamRow(table, row, columns);
    table->show();
  }
}

void LeagueHistorySeasonStandingsScreen::TableContentSlot(int index) {
  if (index < 0 || index >= viewCombo->count()) return;
  // The view comes from the entry's data, not its index, because missing views shift the entries:
  // without divisions, index 0 is the conference view, and with neither it is the league view.
  viewKind = viewCombo->itemData(index).toInt();
  updateScreen();
}

void LeagueHistorySeasonStandingsScreen::OpenTeamSlot(QTreeWidgetItem* item, int) {
  // Title rows give -1 and stop here, leaving the selected team as it was.
  const int team = ClickedHistoryTeam(item, kTeamId);
  if (team < 0) return;
  g_SelectedTeam = team;
  emit openTeamHistorySeasonScreen(false, season);
}
