/*
 * Shows one season of the current league: a sortable team table, totals under its columns, the
 * champion and the leader boxes. setupUi builds and places the widgets and runs the first fill.
 * Each fill looks up the league at g_CurrentLeague again and renews the season combo, rows,
 * totals, champion and leaders for `season`. Choosing a season refills, while a clicked row stores
 * its team in g_SelectedTeam and emits the signal that opens that team's season. Resizing moves
 * the widgets without a refill.
 */
#include "ui/screens/history/leaguehistoryseasonscreen.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueseasonrows.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The order is shared with the texts in updateScreen and with the column arithmetic in
// placeTotals; moving a name means moving its text and column as well.
const char* const kTotalNames[LeagueHistorySeasonScreen::kTotals] = {"_total", "_g",   "_g_g",     "_ga",     "_ga_g",
                                                                     "_pim",   "_ppg", "_ppga",    "_ppc",    "_shg",
                                                                     "_shga",  "_shc", "_pp_perc", "_pk_perc"};

constexpr int kChampionNameMinimum = 130;

QString OneDecimal(double value) { return ConvertDoubleToString(1, value); }

// A season is named by the year it starts in: 2004 gives "2004/2005".
QString SeasonText(int season) { return QStringLiteral("%1/%2").arg(season).arg(season + 1); }

// The regular season's games / 2.5 (82 give 32); none without rules.
quint16 GoalieMinimum(const CLeague* league) {
  const CLeagueRules* rules = RulesOf(league);
  return rules ? static_cast<quint16>(rules->regularSeasonGames / 2.5) : 0;
}

}  // namespace

LeagueHistorySeasonScreen::LeagueHistorySeasonScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  setupUi();
}

LeagueHistorySeasonScreen::LeagueHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), season(HistoryParam(entry, 1, -1)) {
  league = GetLeagueByIndex(HistoryParam(entry, 0, -1));
  setupUi();
}

LeagueHistorySeasonScreen::~LeagueHistorySeasonScreen() { SaveToHistory(); }

void LeagueHistorySeasonScreen::SaveToHistory() { PushScreenHistory(screenId, {league ? league->id : -1, season}); }

void LeagueHistorySeasonScreen::setupUi() {
  SetUpHistoryScreen(this);
  championBox = new BackgroundLabel(this, tr("CHAMPION"));
  championIcon = new QLabel(championBox);
  championIcon->setObjectName(QStringLiteral("ChampIconHistory"));
  champion = new QLabel(championBox);
  champion->setObjectName(QStringLiteral("HistChamp"));
  champion->setTextFormat(Qt::PlainText);
  champion->setAlignment(Qt::AlignCenter);
  champion->setWordWrap(true);
  leaders.Build(this);
  main = AddHistoryTable(this);
  Table* table = main.table;
  table->setIconSize(QSize(70, 15));
  table->setSortingEnabled(true);
  connect(table, &QTreeWidget::itemClicked, this, &LeagueHistorySeasonScreen::OpenTeamSlot);
  seasonCombo = new ComboBox(main.panel);
  seasonCombo->setObjectName(QStringLiteral("_seasonCombo"));
  // `activated` fires for the user's choice only. With currentIndexChanged, the clear and
  // setCurrentIndex in fillSeasonCombo would call updateScreen again in the middle of a fill.
  connect(seasonCombo, qOverload<int>(&QComboBox::activated), this, &LeagueHistorySeasonScreen::SelectYearSlot);
  for (int i = 0; i < kTotals; ++i) {
    totals[i] = new QLabel(main.panel);
    totals[i]->setObjectName(QLatin1String(kTotalNames[i]));
    totals[i]->setTextFormat(Qt::PlainText);
    totals[i]->setAlignment(i == 0 ? kTextCell : kNumberCell);
  }
  totals[0]->setText(tr("TOTALS"));
  // Must come before the fill, which ends its totals with placeTotals and there reads the table's
  // height.
  placeChildren();
  updateScreen();
}

void LeagueHistorySeasonScreen::placeChildren() {
  // Comes first because the lines below measure championBox and main.panel, both handed over here.
  leaders.LayOut(size(), championBox, main.panel);
  const int w = main.panel->width();
  main.table->setGeometry(0, 35, w, qMax(0, main.panel->height() - 62));
  seasonCombo->setGeometry(qMax(0, main.table->width() - 125), 5, 120, 25);
  // The picture gives way on a narrow box so that the name keeps 130 pixels.
  const int nameWidth = qMax(kChampionNameMinimum, championBox->width() - 170);
  // A box 400 wide gives the name 230 pixels from 170 on and the picture its full 163. At 200 the
  // name keeps 130 from 70 on and the picture shrinks to 63. At 100 the name starts at 0 and the
  // picture has no width left.
  const int nameLeft = qMax(0, championBox->width() - nameWidth);
  championIcon->setGeometry(5, 30, qBound(0, nameLeft - 7, 163), 75);
  champion->setGeometry(nameLeft, 35, nameWidth, 75);
  placeTotals();
}

// Under the table, each label as wide as its column: "_total" over the team and abbreviation.
void LeagueHistorySeasonScreen::placeTotals() {
  QHeaderView* header = main.table->header();
  const int y = main.table->height() + 45;
  // The 5 taken off the width make up for the left edge at 5, so the label ends where the
  // abbreviation column ends.
  totals[0]->setGeometry(5, y, qMax(0, header->sectionSize(kTeam) + header->sectionSize(kAbbreviation) - 5), 23);
  // One label covers both text columns, so a column's label sits at index column - 1: "_g" at 1
  // goes under kGoals, which is 2.
  for (int column = kGoals; column <= kPenaltyKillPercent; ++column)
    totals[column - 1]->setGeometry(header->sectionViewportPosition(column), y, header->sectionSize(column), 23);
}

void LeagueHistorySeasonScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void LeagueHistorySeasonScreen::fillSeasonCombo() {
  seasonCombo->clear();
  if (!league) return;
  // The text is for reading; the year stored as data is what findData and SelectYearSlot work
  // with.
  for (int year : LeagueSeasonChoices(league)) seasonCombo->addItem(SeasonText(year), year);
  const int shown = seasonCombo->findData(season);
  seasonCombo->setCurrentIndex(shown >= 0 ? shown : 0);
}

// Runs to the end for a null league too: the combo is emptied, the totals are hidden, the champion
// is blank and the leader boxes get empty lists.
void LeagueHistorySeasonScreen::updateScreen() {
  league = GetLeagueByIndex(g_CurrentLeague);
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, season);
  fillSeasonCombo();

  Table* table = main.table;
  BeginHistoryFill(table, kTeamId);
  // Widths and titles are listed in the order of the Column enum, so a new column needs an entry
  // in each list.
  const QList<int> narrow = {-1, 55, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 1};
  const QList<int> wide = {-1, 55, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 1};
  SetHistoryColumns(table, narrow, wide,
                    {tr("TEAM"), tr("ABB"), tr("G"), tr("G/G"), tr("GA"), tr("GA/G"), tr("PIM"), tr("PPG"), tr("PPGA"),
                     tr("PPC"), tr("SHG"), tr("SHGA"), tr("SHC"), tr("PP%"), tr("PK%"), QString()});
  // The id is hidden but has to be in the row itself: sorting moves rows about, and OpenTeamSlot
  // finds the team by this cell, not by the row's position.
  table->setColumnHidden(kTeamId, true);
  AlignTitles(table, kNumberCell,
              {kGoals, kGoalsPerGame, kGoalsAgainst, kGoalsAgainstPerGame, kPenaltyMinutes, kPowerPlayGoals,
               kPowerPlayGoalsAgainst, kPowerPlayChances, kShortHandedGoals, kShortHandedGoalsAgainst,
               kTimesShortHanded, kPowerPlayPercent, kPenaltyKillPercent});

  const LeagueSeasonRows summary = BuildLeagueSeasonRows(league, season);
  // A team without games shows 0 here, whereas a percentage without a basis shows "-".
  const auto perGame = [](QTreeWidgetItem* item, int column, bool games, double value) {
    if (games)
      item->setText(column, OneDecimal(value));
    else
      item->setData(column, Qt::DisplayRole, 0);
  };
  for (const LeagueSeasonRow& row : summary.rows) {
    auto* item = new TableItem(nullptr);
    item->setText(kTeam, row.name);
    item->setText(kAbbreviation, row.abbreviation);
    // Stored as ints, not text: as text, 100 would sort before 99. The team id is read back as an
    // int by ClickedHistoryTeam.
    const std::pair<int, int> counts[] = {{kGoals, row.goalsFor},
                                          {kGoalsAgainst, row.goalsAgainst},
                                          {kPenaltyMinutes, row.penaltyMinutes},
                                          {kPowerPlayGoals, row.powerPlayGoals},
                                          {kPowerPlayGoalsAgainst, row.powerPlayGoalsAgainst},
                                          {kPowerPlayChances, row.powerPlayChances},
                                          {kShortHandedGoals, row.shortHandedGoals},
                                          {kShortHandedGoalsAgainst, row.shortHandedGoalsAgainst},
                                          {kTimesShortHanded, row.timesShortHanded},
                                          {kTeamId, row.team->id}};
    for (const auto& [column, value] : counts) item->setData(column, Qt::DisplayRole, value);
    perGame(item, kGoalsPerGame, row.HasGames(), row.GoalsPerGame());
    perGame(item, kGoalsAgainstPerGame, row.HasGames(), row.GoalsAgainstPerGame());
    item->setText(kPowerPlayPercent, row.HasPowerPlay() ? OneDecimal(row.PowerPlayPercent()) : QStringLiteral("-"));
    item->setText(kPenaltyKillPercent,
                  row.HasPenaltyKill() ? OneDecimal(row.PenaltyKillPercent()) : QStringLiteral("-"));
    AlignCells(item, kTextCell, {kTeam, kAbbreviation});
    for (int column = kGoals; column <= kPenaltyKillPercent; ++column) item->setTextAlignment(column, kNumberCell);
    table->addTopLevelItem(item);
  }
  EndHistoryFill(table, kTeam, Qt::AscendingOrder);

  const LeagueSeasonRow& t = summary.totals;
  // The average of the whole league, from summed goals and summed games. The conversion to double
  // keeps the fraction: 410 goals in 164 games give 2.5, where int division would give 2. No games
  // give "-" instead of a division by zero.
  const auto average = [&](int total) {
    return t.games > 0 ? OneDecimal(double(total) / t.games) : QStringLiteral("-");
  };
  const QString texts[kTotals] = {
      tr("TOTALS"),
      ConvertNumberToGroupedString(t.goalsFor),
      average(t.goalsFor),
      ConvertNumberToGroupedString(t.goalsAgainst),
      average(t.goalsAgainst),
      ConvertNumberToGroupedString(t.penaltyMinutes),
      ConvertNumberToGroupedString(t.powerPlayGoals),
      ConvertNumberToGroupedString(t.powerPlayGoalsAgainst),
      ConvertNumberToGroupedString(t.powerPlayChances),
      ConvertNumberToGroupedString(t.shortHandedGoals),
      ConvertNumberToGroupedString(t.shortHandedGoalsAgainst),
      ConvertNumberToGroupedString(t.timesShortHanded),
      summary.HasRows() ? OneDecimal(summary.MeanPowerPlayPercent()) : QStringLiteral("-"),
      summary.HasRows() ? OneDecimal(summary.MeanPenaltyKillPercent()) : QStringLiteral("-")};
  for (int i = 0; i < kTotals; ++i) {
    totals[i]->setText(league ? texts[i] : QString());
    totals[i]->setVisible(league != nullptr);
  }
  // The columns were set up anew in this fill, so the labels are lined up again with the current
  // section widths.
  placeTotals();

  // The champion's present name and nickname, whatever the season.
  CTeam* winner = summary.champion;
  // Blank without a league, "-" for a season with no champion known, otherwise the name with the
  // nickname on a second line.
  champion->setText(!league  ? QString()
                    : winner ? QStringLiteral("%1 \n%2").arg(winner->GetName(true), winner->nickname)
                             : QStringLiteral("-"));

  QList<CPlayer*> skaters, goalies;
  if (league) {
    league->GetLeaderboard(skaters, 520, season);
    league->GetLeaderboard(goalies, 611, season);
  }
  leaders.Fill(skaters, goalies, GoalieMinimum(league));
}

void LeagueHistorySeasonScreen::SelectYearSlot(int index) {
  if (index < 0 || index >= seasonCombo->count()) return;
  // Read before updateScreen, which clears and refills the combo. `season` is also set before the
  // signal and the refill, since both use it.
  season = seasonCombo->itemData(index).toInt();
  emit updateYear(season);
  updateScreen();
}

int ClickedHistoryTeam(const QTreeWidgetItem* item, int idColumn) {
  if (!item) return -1;
  bool ok = false;
  // An empty cell converts to 0 with `ok` false; without that check it would pass for team 0.
  const int team = item->data(idColumn, Qt::DisplayRole).toInt(&ok);
  return ok && team >= 0 && GetTeamByIndex(team) ? team : -1;
}

void LeagueHistorySeasonScreen::OpenTeamSlot(QTreeWidgetItem* item, int) {
  const int team = ClickedHistoryTeam(item, kTeamId);
  if (team < 0) return;
  // Set before the signal, which carries only the season; the team is passed on through this
  // global.
  g_SelectedTeam = team;
  emit openTeamHistorySeasonScreen(false, season);
}
