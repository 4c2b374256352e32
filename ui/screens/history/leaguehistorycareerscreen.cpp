/*
 * Fills a league's history page: the season table, the box of the three leading champions and the
 * all-time leader panels. The constructors build the widgets once through setupUi, which then
 * places them and runs the first fill. A fill takes the league anew from the global selection and
 * builds the history rows once, for the table and the champions box alike, while the leader panels
 * are filled from the league itself. Links from the table and the box meet in one slot, which
 * tells seasons from teams and emits the matching signal.
 */
#include "ui/screens/history/leaguehistorycareerscreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/historyrows.h"
#include "world/leagues/league.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// One width per Column value, in the enum's order, so a new column needs an entry in both lists;
// the last is the untitled key column.
const QList<int> kNarrowWidths = {90, -1, 150, 110, 120, 120, 95, 95, 1};
const QList<int> kWideWidths = {100, -1, 200, 130, 130, 130, 130, 130, 1};

QString Average(double value) { return ConvertDoubleToString(2, value); }

}  // namespace

LeagueHistoryCareerScreen::LeagueHistoryCareerScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { setupUi(); }

LeagueHistoryCareerScreen::LeagueHistoryCareerScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  league = GetLeagueByIndex(HistoryParam(entry, 0, -1));
  setupUi();
}

LeagueHistoryCareerScreen::~LeagueHistoryCareerScreen() { SaveToHistory(); }

void LeagueHistoryCareerScreen::SaveToHistory() { PushScreenHistory(screenId, {league ? league->id : -1}); }

void LeagueHistoryCareerScreen::setupUi() {
  SetUpHistoryScreen(this);
  championsBox = new BackgroundLabel(this, tr("CHAMPIONS"));
  teamPicture = new QLabel(championsBox);
  teamPicture->setObjectName(QStringLiteral("_TeamPic"));
  teamPicture->setScaledContents(true);
  for (int i = 0; i < 3; ++i) {
    // Rows 0 and 2 get the alternate style and row 1 the plain one. The casts give both branches
    // of the conditional a common type.
    const bool alternate = i != 1;
    champions[i] = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(championsBox))
                             : static_cast<QLabel*>(new BoxRowLabel(championsBox));
    championTitles[i] = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(championsBox))
                                  : static_cast<QLabel*>(new BoxRowLabel(championsBox));
    champions[i]->setObjectName(QStringLiteral("_Champ%1").arg(i + 1));
    championTitles[i]->setObjectName(QStringLiteral("_Champ%1Val").arg(i + 1));
    // The names carry links and need rich text; the title counts are bare numbers.
    champions[i]->setTextFormat(Qt::RichText);
    championTitles[i]->setTextFormat(Qt::PlainText);
    connect(champions[i], &QLabel::linkActivated, this, &LeagueHistoryCareerScreen::openLabelLinkSlot);
  }
  leaders.Build(this);
  main = AddHistoryTable(this);
  main.table->setSortingEnabled(true);
  placeChildren();
  updateScreen();
}

void LeagueHistoryCareerScreen::placeChildren() {
  // Has to come first: it is handed the box and the main panel, and the lines below read the sizes
  // of both.
  leaders.LayOut(size(), championsBox, main.panel);
  main.table->setGeometry(0, 5, main.panel->width(), qMax(0, main.panel->height() - 10));
  const int b = championsBox->width();
  teamPicture->setGeometry(5, 35, 60, 60);
  for (int i = 0; i < 3; ++i) {
    // In a box 300 wide the name runs from 70 to 235 and the count from 235 to 300. The three rows
    // start at 35, 55 and 75 and end at 95, level with the picture.
    champions[i]->setGeometry(70, 35 + 20 * i, qMax(0, b - 135), 20);
    championTitles[i]->setGeometry(b - 65, 35 + 20 * i, 65, 20);
  }
}

void LeagueHistoryCareerScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void LeagueHistoryCareerScreen::updateScreen() {
  league = GetLeagueByIndex(g_CurrentLeague);
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, -1);
  Table* table = main.table;
  BeginHistoryFill(table, kSeasonKey);
  SetHistoryColumns(table, kNarrowWidths, kWideWidths,
                    {tr("YEAR"), tr("NAME"), tr("CHAMPION"), tr("GOALS / GAME"), tr("PP GOALS / GAME"),
                     tr("SH GOALS / GAME"), tr("PIM / GAME"), tr("AV. ATTEND."), QString()});
  AlignTitles(table, kNumberCell, {kGoals, kPowerPlayGoals, kShortHandedGoals, kPenaltyMinutes, kAttendance});

  const LeagueHistoryRows history = BuildLeagueHistoryRows(league);
  for (const LeagueHistoryRow& row : history.rows) {
    auto* item = new QTreeWidgetItem;
    // Dereferences the league for each row, so a null league must come with no rows.
    item->setText(kName, league->name);
    item->setText(kGoals, Average(row.goalsPerGame));
    item->setText(kPowerPlayGoals, Average(row.powerPlayGoalsPerGame));
    item->setText(kShortHandedGoals, Average(row.shortHandedGoalsPerGame));
    item->setText(kPenaltyMinutes, Average(row.penaltyMinutesPerGame));
    item->setText(kAttendance, ConvertNumberToGroupedString(row.averageAttendance));
    // The raw season number goes into the key column, so the closing sort compares numbers and not
    // the formatted season shown as the year.
    item->setData(kSeasonKey, Qt::DisplayRole, row.season);
    AlignCells(item, kNumberCell, {kGoals, kPowerPlayGoals, kShortHandedGoals, kPenaltyMinutes, kAttendance});
    // Comes before the link cells, since a widget can only be set on an item that is already in
    // the tree. The tree owns the item from here on.
    table->addTopLevelItem(item);
    const QString season = ConvertYearToSeasonString(static_cast<quint16>(row.season));
    connect(SetLinkCell(table, item, kYear, HistoryLinkText(QStringLiteral("Season"), row.season, season)),
            &QLabel::linkActivated, this, &LeagueHistoryCareerScreen::openLabelLinkSlot);
    // The link text is the name kept in the row, not one read from the team. Without a champion
    // the current season shows a dash and an earlier one stays blank.
    if (row.champion)
      connect(SetLinkCell(table, item, kChampion,
                          HistoryLinkText(QStringLiteral("Team"), row.champion->id, row.championName)),
              &QLabel::linkActivated, this, &LeagueHistoryCareerScreen::openLabelLinkSlot);
    else if (row.current)
      item->setText(kChampion, QStringLiteral("-"));
  }
  EndHistoryFill(table, kSeasonKey, Qt::DescendingOrder);
  fillChampionsBox(history);

  leaders.FillFrom(league, &CLeague::GetCareerLeaderboard, league);
}

void LeagueHistoryCareerScreen::fillChampionsBox(const LeagueHistoryRows& history) {
  CTeam* first = history.champions[0].team;
  // Setting a text also drops the logo left by an earlier fill, so a league without a champion
  // does not keep the old picture.
  if (first)
    teamPicture->setPixmap(first->GetLogoPixmap());
  else
    teamPicture->setText(QString());
  for (int i = 0; i < 3; ++i) {
    const LeagueChampionPlace& place = history.champions[i];
    champions[i]->setText(place.team ? place.team->GetHtmlLink(true, false, false) : QStringLiteral("-"));
    championTitles[i]->setText(place.team ? QString::number(place.titles) : QStringLiteral("-"));
  }
}

void LeagueHistoryCareerScreen::openLabelLinkSlot(const QString& link) {
  // Season links end here even when their number is unusable, so they never reach the team lookup
  // below.
  if (link.contains(QLatin1String("Season"))) {
    const int season = HistoryLinkNumber(link, QStringLiteral("Season"));
    if (season >= 0) emit openLeagueHistorySeasonScreen(false, season);
    return;
  }
  int team = HistoryLinkNumber(link, QStringLiteral("Team"));
  // The lower-case prefix is tried only when the first gives no number: "Team#12" yields 12 at
  // once, "team#12" on this second try.
  if (team < 0) team = HistoryLinkNumber(link, QStringLiteral("team"));
  if (team < 0) return;
  // The signal carries no team, so the selection must be set before it is emitted.
  g_SelectedTeam = team;
  emit openTeamHistoryCareerScreen(false);
}
