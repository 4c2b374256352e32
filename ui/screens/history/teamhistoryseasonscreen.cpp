/*
 * Shows a team's season as an accomplishments box, leader panels and a player table with a totals
 * row. The constructors set season, view and competition, then setupUi() creates the widgets,
 * places them and runs the first updateScreen(). Each fill takes the team from g_SelectedTeam,
 * finds its league for the season, fills the leaders, then the table, and sums the totals from the
 * table's players. The three combo boxes change one state value each and run the whole fill again.
 * Totals labels are kept by name and moved under the header's columns, so a resize places them
 * anew.
 */
#include "ui/screens/history/teamhistoryseasonscreen.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>

#include "ui/screens/history/historyframe.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/leagues/teamseason.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playerstats.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kSkaterKind = 27;
constexpr int kGoalieKind = 28;
// Height of the strip that placeChildren() keeps free below the table for the totals.
constexpr int kTotalsHeight = 23;

// The totals labels, each under its column from "GP" (column 2) on; "_sog" serves the skaters'
// shots and the goalies' shutouts.
const char* const kSkaterTotals[] = {"_gp",  "_goals", "_assists", "_pts",  "_pim",    "_plus_minus", "_ppg",
                                     "_shg", "_gwg",   "_sog",     "_fo",   "_foperc", "_fg",         "_hit",
                                     "_ga",  "_ta",    "_sb",      "_atoi", "_gr"};
// Same order as the texts in fillTotals(): entry i belongs under column 2 + i, so "_lossg" (3)
// sits under column 5 and the last one under column 13.
const char* const kGoalieTotals[] = {"_gpg", "_ming", "_wing", "_lossg", "_tolg",   "_engg",
                                     "_sog", "_gag",  "_sag",  "_gaag",  "_svpctg", "_pimg"};

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }
QString Grouped(int value) { return ConvertNumberToGroupedString(value); }

// Plain text keeps a value from being read as rich text. The label is returned so that a caller
// can set its geometry or store it in the same statement.
QLabel* BoxLabel(QLabel* label, const char* name, const QString& text) {
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}
}  // namespace

TeamHistorySeasonScreen::TeamHistorySeasonScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  setupUi();
}

TeamHistorySeasonScreen::TeamHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  // League and team only hold until the first updateScreen(), which replaces both from
  // g_SelectedTeam and season.
  league = GetLeagueByIndex(HistoryParam(entry, 0, -1));
  team = GetTeamByIndex(HistoryParam(entry, 1, -1));
  season = HistoryParam(entry, 2, -1);
  view = qBound(0, HistoryParam(entry, 3, 0), 1);
  // Any saved value other than the playoffs key falls back to the regular season, so competition
  // holds one of two keys.
  competition = HistoryParam(entry, 4, kStatRegularSeason) == kStatPlayoffs ? kStatPlayoffs : kStatRegularSeason;
  setupUi();
}

// Runs while the child widgets and members still exist; the team and league records must still
// exist too, as their ids are read.
TeamHistorySeasonScreen::~TeamHistorySeasonScreen() { SaveToHistory(); }

void TeamHistorySeasonScreen::SaveToHistory() {
  // The positions must match the indices in the restoring constructor: league, team, season, view,
  // competition.
  PushScreenHistory(screenId, {league ? league->id : -1, team ? team->id : -1, season, view, competition});
}

void TeamHistorySeasonScreen::setupUi() {
  // Set here and not in updateScreen(), so that a later fill sorts by whatever these globals hold
  // by then.
  g_LastSortColumn = 5;  // "PTS" for skaters, "L" for goalies, the larger value first
  g_LastSortAscending = true;
  SetUpHistoryScreen(this);

  accomplishments = new BackgroundLabel(this, QString());
  BoxLabel(new QLabel(accomplishments), "BoxHeaderLabel", tr("ACCOMPLISHMENT"))->setGeometry(5, 5, 350, 20);
  auto* icon = new QLabel(accomplishments);
  icon->setObjectName(QStringLiteral("AccomplishmentsIcon"));
  icon->setScaledContents(true);
  icon->setGeometry(5, 35, 56, 60);
  // placeChildren() finds these captions and values by object name, so a renamed label would no
  // longer be placed.
  BoxLabel(new BoxAlternateRowLabel(accomplishments), "_Record", tr("Record"));
  BoxLabel(new BoxRowLabel(accomplishments), "_Playoffs", tr("Made Playoffs"));
  BoxLabel(new BoxAlternateRowLabel(accomplishments), "_Champ", tr("Won Championship"));
  recordValue = BoxLabel(new BoxAlternateRowLabel(accomplishments), "_RecordVal", QString());
  playoffsValue = BoxLabel(new BoxRowLabel(accomplishments), "_PlayoffsVal", QString());
  championValue = BoxLabel(new BoxAlternateRowLabel(accomplishments), "_ChampVal", QString());
  leaders.Build(this);

  panel = new BackgroundLabel(this, QString());
  // Also sets header, which the sorting and the placing of the totals use later.
  table = AddPlayerTable(this, panel, header, kStatRegularSeason, 15);
  table->setObjectName(QStringLiteral("NoHover"));

  seasonBox = new ComboBox(panel);
  connect(seasonBox, qOverload<int>(&QComboBox::activated), this, &TeamHistorySeasonScreen::SelectYearSlot);
  contentBox = new ComboBox(panel);
  contentBox->addItem(tr("Skater Stats"));
  contentBox->addItem(tr("Goalie Stats"));
  contentBox->view()->setMinimumHeight(34);
  // QComboBox emits activated() only when the user chooses an item, so setting the index in code
  // does not start a fill before the remaining widgets exist.
  contentBox->setCurrentIndex(view);
  connect(contentBox, qOverload<int>(&QComboBox::activated), this, &TeamHistorySeasonScreen::TableContentSlot);
  splitBox = new ComboBox(panel);
  splitBox->addItem(tr("Regular Season"));
  splitBox->addItem(tr("Playoffs"));
  splitBox->view()->setMinimumHeight(34);
  splitBox->setCurrentIndex(competition == kStatPlayoffs ? 1 : 0);
  connect(splitBox, qOverload<int>(&QComboBox::activated), this, &TeamHistorySeasonScreen::TableSplitSlot);

  totalsBar = new QLabel(panel);
  totalsBar->setObjectName(QStringLiteral("NumberLabel"));
  // One label per distinct name: 1 for the caption, 19 for skaters and 12 for goalies, less the
  // shared "_sog", makes 31. The contains() test keeps a second "_sog" label from replacing the
  // first in the map and staying behind unmanaged.
  QStringList names{QStringLiteral("_total")};
  for (const char* name : kSkaterTotals) names << QLatin1String(name);
  for (const char* name : kGoalieTotals)
    if (!names.contains(QLatin1String(name))) names << QLatin1String(name);
  for (const QString& name : qAsConst(names)) {
    auto* label = new QLabel(panel);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(name == QLatin1String("_total") ? kTextCell : kNumberCell);
    label->setIndent(4);  // as the cells' padding
    totals.insert(name, label);
  }
  totals.value(QStringLiteral("_total"))->setText(tr("TOTALS"));
  // Placed before the fill, because placeTotal() takes its coordinates from the table and the
  // totals bar.
  placeChildren();
  updateScreen();
}

void TeamHistorySeasonScreen::placeChildren() {
  // Has to come first: the box and panel sizes read below result from it.
  leaders.LayOut(size(), accomplishments, panel);
  const int bw = accomplishments->width();
  const struct {
    const char* caption;
    const char* value;
    int y;
  } rows[] = {{"_Record", "_RecordVal", 35}, {"_Playoffs", "_PlayoffsVal", 55}, {"_Champ", "_ChampVal", 75}};
  // A caption runs from x 70 to the value, which takes the last 65 pixels. In a box 350 wide the
  // caption is 350 - 135 = 215 wide and ends at 285, where the value begins. qMax keeps widths
  // from going negative in a narrow window.
  for (const auto& row : rows) {
    if (auto* caption = accomplishments->findChild<QLabel*>(QLatin1String(row.caption)))
      caption->setGeometry(70, row.y, qMax(0, bw - 135), 20);
    if (auto* value = accomplishments->findChild<QLabel*>(QLatin1String(row.value)))
      value->setGeometry(qMax(0, bw - 65), row.y, 65, 20);
  }
  const int pw = panel->width();
  const int ph = panel->height();
  // The table gets what the top strip of 35 and the totals leave. With a panel height of 400 it is
  // 342 high and ends at 377, exactly where the totals bar starts.
  table->setGeometry(0, 35, pw, qMax(0, ph - 35 - kTotalsHeight));
  // The boxes are aligned to the right edge with gaps of 5: in a table 700 wide the season box
  // spans 575 to 695, the content box 420 to 570 and the split box 265 to 415.
  seasonBox->setGeometry(table->width() - 125, 5, 120, 25);
  contentBox->setGeometry(table->width() - 280, 5, 150, 25);
  splitBox->setGeometry(table->width() - 435, 5, 150, 25);
  totalsBar->setGeometry(0, qMax(0, ph - kTotalsHeight), pw, kTotalsHeight);
  totals.value(QStringLiteral("_total"))->setGeometry(0, totalsBar->y(), 100, kTotalsHeight);
}

void TeamHistorySeasonScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
  // The totals follow the column positions, so they are placed again after the table has its new
  // size. Without a team or league they stay hidden.
  if (team && league) fillTotals(table->players);
}

void TeamHistorySeasonScreen::fillSeasonBox() {
  seasonBox->clear();
  // The text shows both years, as in "2023/2024", while the item's data holds the first one, which
  // SelectYearSlot() reads back.
  for (int s : GetTeamSeasonChoices(team, CurrentSeason()))
    seasonBox->addItem(QStringLiteral("%1/%2").arg(s).arg(s + 1), s);
  // findData() gives -1 for a season not in the list, which is raised to the first entry. Setting
  // the index in code emits no activated(), so this does not call SelectYearSlot() again.
  seasonBox->setCurrentIndex(qMax(0, seasonBox->findData(season)));
}

void TeamHistorySeasonScreen::updateScreen() {
  team = GetTeamByIndex(g_SelectedTeam);
  league = const_cast<CLeague*>(GetTeamLeagueForSeason(team, season));
  emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, season);
  table->season = season;
  fillSeasonBox();
  // All but the caption are hidden first, and fillTotals() shows those of the current view.
  // Otherwise skater totals would remain after a change to goalies, or on an empty page.
  for (QLabel* label : qAsConst(totals))
    if (label->objectName() != QLatin1String("_total")) label->hide();

  // The leaders first: their lists overwrite the scratch totals that the table then sorts by.
  fillLeaders();
  g_PlayerBrowseList.clear();
  // Hidden during the refill so that half-filled or unsorted rows are not painted.
  table->hide();
  table->clear();
  table->players = CollectTeamSeasonPlayers(team, league, season, view == 1, competition);
  g_PlayerBrowseList = table->players;
  table->page = -1;
  table->tableKind = view == 1 ? kGoalieKind : kSkaterKind;
  table->statisticsLeague = league ? league->id : -1;
  table->statisticsSplit = kStatRegularSeason;
  table->SetIdColumnGlobals();
  // The indicator is set from the globals first, since the sort below takes its column from the
  // header.
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  table->customSortByColumn(header->sortIndicatorSection());
  header->setSortIndicatorShown(true);
  table->show();

  if (team && league) fillTotals(table->players);
  fillAccomplishments();
}

// Moves a label under its column and shows it. The shared "_sog" label is why the position is set
// on each call: it belongs under column 11 for skaters and column 8 for goalies.
void TeamHistorySeasonScreen::placeTotal(const QString& name, int column, const QString& text) {
  QLabel* label = totals.value(name);
  if (!label) return;
  // The section's position counts from the header's viewport, so the table's own x and its frame
  // are added to get panel coordinates. With table x 0, a frame of 1 and a section at 180, the
  // label starts at 181.
  const int x = table->x() + table->frameWidth() + header->sectionViewportPosition(column);
  label->setGeometry(x, totalsBar->y(), header->sectionSize(column), kTotalsHeight);
  label->setText(text);
  label->show();
  label->raise();
}

void TeamHistorySeasonScreen::fillTotals(const QList<CPlayer*>& players) {
  // Counts on with each label placed, so texts and names must keep the table's column order
  // without gaps.
  int column = 2;  // "GP"
  if (view == 1) {
    const TeamSeasonGoalieTotals t = SumTeamSeasonGoalies(players);
    const QString texts[] = {Grouped(t.games),
                             ConvertSecondsToTimeString(t.seconds, true),
                             Grouped(t.wins),
                             Grouped(t.losses),
                             Grouped(t.tiesAndOvertimeLosses),
                             Grouped(t.emptyNetGoals),
                             Grouped(t.shutouts),
                             Grouped(t.goalsAgainst),
                             Grouped(t.shotsAgainst),
                             ConvertDoubleToString(2, t.goalsAgainstAverage),
                             ConvertPctToString(t.savePercentage),
                             Grouped(t.penaltyMinutes)};
    // The count must equal the length of both kGoalieTotals and texts, as neither array is
    // checked.
    for (int i = 0; i < 12; ++i) placeTotal(QLatin1String(kGoalieTotals[i]), column++, texts[i]);
    return;
  }
  const TeamSeasonSkaterTotals t = SumTeamSeasonSkaters(players);
  // In the order of kSkaterTotals, reaching columns 2 to 20. A faceoff percentage of 0 is left
  // blank, whereas average ice time and game rating are blank only when negative, so a real 0 is
  // still shown.
  const QString texts[] = {
      Grouped(t.games),
      Grouped(t.goals),
      Grouped(t.assists),
      Grouped(t.points),
      Grouped(t.penaltyMinutes),
      Grouped(t.plusMinus),
      Grouped(t.powerPlayGoals),
      Grouped(t.shortHandedGoals),
      Grouped(t.gameWinningGoals),
      Grouped(t.shots),
      Grouped(t.faceoffs),
      t.faceoffPercentage > 0.0 ? ConvertDoubleToString(1, t.faceoffPercentage) : QString(),
      Grouped(t.firstGoals),
      Grouped(t.hits),
      Grouped(t.giveaways),
      Grouped(t.takeaways),
      Grouped(t.shotsBlocked),
      t.averageTimeOnIce >= 0 ? ConvertSecondsToTimeString(t.averageTimeOnIce, false) : QString(),
      t.gameRating >= 0 ? QString::number(t.gameRating) : QString(),
  };
  for (int i = 0; i < 19; ++i) placeTotal(QLatin1String(kSkaterTotals[i]), column++, texts[i]);
}

void TeamHistorySeasonScreen::fillAccomplishments() {
  const TeamSeasonRecord record = GetTeamSeasonRecord(team, league, season);
  // Without a team or league the three values are blank, so an empty page does not claim "No" for
  // the playoffs or the title.
  const bool shown = team && league;
  recordValue->setText(shown ? record.record : QString());
  playoffsValue->setText(shown ? (record.playoffs ? tr("Yes") : tr("No")) : QString());
  championValue->setText(shown ? (record.champion ? tr("Yes") : tr("No")) : QString());
}

// Always the regular season's leaders, whatever the split box shows.
void TeamHistorySeasonScreen::fillLeaders() {
  QList<CPlayer*> skaters, goalies;
  if (team && league && season > 0) {
    team->GetSeasonPlayers(skaters, 520, season);
    team->GetSeasonPlayers(goalies, 611, season);
  }
  const CLeagueRules* rules = RulesOf(league);
  // The last argument is the season's games divided by 2.5 and cut to a whole number: 82 games
  // give 32.8 and so 32. Without rules it is 0.
  leaders.Fill(skaters, goalies, rules ? static_cast<quint16>(rules->regularSeasonGames / 2.5) : 0);
}

void TeamHistorySeasonScreen::SelectYearSlot(int index) {
  if (index < 0 || index >= seasonBox->count()) return;
  // The year comes from the item's data, not from its text or position.
  season = seasonBox->itemData(index).toInt();
  emit updateYear(season);
  updateScreen();
}

void TeamHistorySeasonScreen::TableContentSlot(int index) {
  if (index < 0 || index > 1) return;
  view = index;
  updateScreen();
}

void TeamHistorySeasonScreen::TableSplitSlot(int index) {
  // Any other index leaves competition as it was.
  if (index == 0) competition = kStatRegularSeason;
  if (index == 1) competition = kStatPlayoffs;
  updateScreen();
}

void TeamHistorySeasonScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  if (!item || column != 0) return;
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  const bool retired = item->data(kRetiredColumn, Qt::DisplayRole).toInt() == 1;
  // The signal carries neither the player nor the list, so both globals must be set before it is
  // emitted. The list is taken from the table again at this point, as it may have been sorted or
  // the global changed since the fill.
  g_SelectedPlayer = player;
  g_PlayerBrowseList = table->players;
  emit openPlayerInfoScreen(false, retired, 0);
}

void TeamHistorySeasonScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // Moving from the name to another cell of a row closes the pop-up.
  if (column != kNameColumn) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  // The cursor is converted to this screen's coordinates, then shifted 10 right and down by the
  // upper area's height plus 10. A cursor at (200, 150) with an upper area of 100 gives (210,
  // 260).
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, g_UpperAreaHeight + 10);
  emit OpenPlayerPopup(player, item->data(kRetiredColumn, Qt::DisplayRole).toInt() == 1);
}
