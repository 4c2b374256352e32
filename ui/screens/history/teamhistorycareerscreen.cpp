/*
 * Shows a team's history season by season, with a bar of totals kept aligned under the table's
 * columns. Both constructors end in setupUi, which builds the widgets, places them and runs the
 * first fill. Each fill takes league and team anew from the selection globals, so the values
 * restored from a history entry last only until then. The destructor saves the two ids. The column
 * order ties together the width lists, the row cells and the placing of the totals.
 */
#include "ui/screens/history/teamhistorycareerscreen.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/historyrows.h"
#include "world/leagues/league.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// One width per Column value, in the same order, with -1 for the league column that takes the
// remaining space. Without that column the narrow list adds up to 712 pixels and the wide one to
// 1012.
const QList<int> kNarrowWidths = {90, -1, 60, 60, 60, 60, 60, 80, 80, 80, 80, 1, 1};
const QList<int> kWideWidths = {110, -1, 100, 100, 100, 100, 100, 100, 100, 100, 100, 1, 1};

QString Grouped(int value) { return ConvertNumberToGroupedString(value); }
QString Flag(bool set) { return set ? QStringLiteral("X") : QStringLiteral("-"); }

}  // namespace

TeamHistoryCareerScreen::TeamHistoryCareerScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { setupUi(); }

TeamHistoryCareerScreen::TeamHistoryCareerScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  league = GetLeagueByIndex(HistoryParam(entry, 0, -1));
  team = GetTeamByIndex(HistoryParam(entry, 1, -1));
  setupUi();
}

TeamHistoryCareerScreen::~TeamHistoryCareerScreen() { SaveToHistory(); }

void TeamHistoryCareerScreen::SaveToHistory() {
  // The order league, then team is the one the restoring constructor reads back, with -1 for none.
  // Since the destructor calls this, a league or team still pointed to must outlive the screen.
  PushScreenHistory(screenId, {league ? league->id : -1, team ? team->id : -1});
}

void TeamHistoryCareerScreen::setupUi() {
  SetUpHistoryScreen(this);
  championshipsBox = new BackgroundLabel(this, tr("CHAMPIONSHIPS"));
  auto* icon = new QLabel(championshipsBox);
  icon->setObjectName(QStringLiteral("ChampIconHistory"));
  icon->setGeometry(5, 30, 163, 75);
  championCount = new QLabel(championshipsBox);
  championCount->setObjectName(QStringLiteral("NumChamp"));
  championCount->setAlignment(Qt::AlignCenter);
  leaders.Build(this);
  main = AddHistoryTable(this);
  main.table->setSortingEnabled(true);
  totalsBar = new QLabel(main.panel);
  totalsBar->setObjectName(QStringLiteral("NumberLabel"));
  const char* const names[kTotals] = {"_total",    "_totalGP",  "_totalW",  "_totalL",    "_totalOT",
                                      "_totalPTS", "_totalATT", "_totalPO", "_totalCHAMP"};
  for (int i = 0; i < kTotals; ++i) {
    totals[i] = new QLabel(main.panel);
    totals[i]->setObjectName(QLatin1String(names[i]));
    totals[i]->setTextFormat(Qt::PlainText);
    // Index 0 is the caption, 1 to 6 are numbers, and 7 and 8 sit under the centred flag columns.
    totals[i]->setAlignment(i == 0 ? kTextCell : i < 7 ? kNumberCell : kFlagCell);
    if (i > 0 && i < 7) totals[i]->setIndent(4);  // as the cells' padding
  }
  totals[0]->setText(tr("TOTALS"));
  placeChildren();
  updateScreen();
}

void TeamHistoryCareerScreen::placeChildren() {
  // Comes first because the lines below read the sizes of the championships box and the main
  // panel.
  leaders.LayOut(size(), championshipsBox, main.panel);
  championCount->setGeometry(170, 35, qMax(0, championshipsBox->width() - 170), 75);
  const int pw = main.panel->width();
  const int ph = main.panel->height();
  // With a panel 400 high the table covers 5 to 373 and the totals bar 377 to 400, which leaves a
  // gap of 4 pixels.
  main.table->setGeometry(0, 5, pw, qMax(0, ph - 32));
  totalsBar->setGeometry(0, qMax(0, ph - 23), pw, 23);
  placeTotals();
}

// Each total under its column: TOTALS under YEAR and LEAGUE, the attendance under FINISH and
// AV. ATTEND.
void TeamHistoryCareerScreen::placeTotals() {
  const Table* table = main.table;
  const QList<int>& widths = IsNarrowHistoryScreen() ? kNarrowWidths : kWideWidths;
  int fixed = 0;
  for (int i = 0; i < widths.size(); ++i)
    if (i != kLeague) fixed += widths.at(i);
  // The bar's width is worked out from its policy and range rather than from its visibility; with
  // the as-needed policy a maximum above 0 means that the rows overflow.
  const QScrollBar* bar = table->verticalScrollBar();
  const bool barShown = table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                        (table->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->maximum() > 0);
  const int barWidth = barShown ? bar->sizeHint().width() : 0;
  // What the league column gets: a table 1000 wide with a frame of 1 and no scroll bar leaves 1000
  // - 2 - 712 = 286 in the narrow layout.
  const int stretch = qMax(0, table->width() - 2 * table->frameWidth() - barWidth - fixed);
  QList<int> x;
  int left = 0;
  for (int i = 0; i < widths.size(); ++i) {
    x << left;
    left += i == kLeague ? stretch : widths.at(i);
  }
  // Reads the left edge of the column after the last one spanned, so the final column cannot be
  // the end of a span. Finish to attendance in the narrow layout gives 80 + 80 = 160.
  const auto span = [&](int from, int to) { return x.at(to + 1) - x.at(from); };
  const int y = totalsBar->y();
  totals[0]->setGeometry(5, y, span(kYear, kLeague) - 5, 23);
  const int columns[] = {kGames, kWins, kLosses, kOtherLosses, kPoints};
  for (int i = 0; i < 5; ++i) totals[1 + i]->setGeometry(x.at(columns[i]), y, span(columns[i], columns[i]), 23);
  totals[6]->setGeometry(x.at(kFinish), y, span(kFinish, kAttendance), 23);
  totals[7]->setGeometry(x.at(kPlayoffs), y, span(kPlayoffs, kPlayoffs), 23);
  totals[8]->setGeometry(x.at(kChampion), y, span(kChampion, kChampion), 23);
  // The totals and the bar share one parent, so raising the labels keeps them drawn on top of it.
  for (QLabel* label : totals) label->raise();
}

void TeamHistoryCareerScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void TeamHistoryCareerScreen::updateScreen() {
  league = GetLeagueByIndex(g_CurrentLeague);
  team = GetTeamByIndex(g_SelectedTeam);
  emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, -1);
  Table* table = main.table;
  table->setHeaderStyle(team);
  BeginHistoryFill(table, kSeasonKey);
  SetHistoryColumns(table, kNarrowWidths, kWideWidths,
                    {tr("YEAR"), tr("LEAGUE"), tr("GP"), tr("W"), tr("L"), tr("OT/L"), tr("P"), tr("FINISH"),
                     tr("AV. ATTEND."), tr("PLAYOFFS"), tr("CHAMPION"), QString(), QString()});
  AlignTitles(table, kTextCell, {kYear, kGames, kWins, kLosses, kOtherLosses, kPoints, kFinish, kAttendance});
  AlignTitles(table, kFlagCell, {kPlayoffs, kChampion});

  const TeamHistoryRows history = BuildTeamHistoryRows(team);
  for (const TeamHistoryRow& row : history.rows) {
    auto* item = new QTreeWidgetItem;
    // These six follow the column order from kGames to kFinish. They are stored as integers so
    // that sorting compares values, with 9 before 10, and not text.
    const int numbers[] = {row.games, row.wins, row.losses, row.otherLosses, row.points, row.place};
    for (int i = 0; i < 6; ++i) item->setData(kGames + i, Qt::DisplayRole, numbers[i]);
    item->setText(kAttendance, Grouped(row.attendance));
    item->setText(kPlayoffs, Flag(row.playoffs));
    item->setText(kChampion, Flag(row.champion));
    // The plain season number goes into the key column, which is also the one handed to the begin
    // and end of the fill.
    item->setData(kSeasonKey, Qt::DisplayRole, row.season);
    AlignCells(item, kNumberCell, {kGames, kWins, kLosses, kOtherLosses, kPoints, kFinish, kAttendance});
    AlignCells(item, kFlagCell, {kPlayoffs, kChampion});
    table->addTopLevelItem(item);
    const QString season = ConvertYearToSeasonString(static_cast<quint16>(row.season));
    connect(SetLinkCell(table, item, kYear, HistoryLinkText(QStringLiteral("Season"), row.season, season)),
            &QLabel::linkActivated, this, &TeamHistoryCareerScreen::openLabelLinkYearSlot);
    // A league that can no longer be found leaves the cell without a link, but the row still
    // counts as a season.
    if (const CLeague* played = GetLeagueByIndex(row.league))
      connect(SetLinkCell(table, item, kLeague, HistoryLinkText(QStringLiteral("League"), played->id, played->name)),
              &QLabel::linkActivated, this, &TeamHistoryCareerScreen::openLabelLinkLeagueSlot);
  }
  EndHistoryFill(table, kSeasonKey, Qt::DescendingOrder);

  const TeamHistoryRow& t = history.totals;
  // Without a team the totals are blanked, not shown as zeros; the championship count below is
  // written either way.
  const bool shown = team != nullptr;
  totals[1]->setText(shown ? Grouped(t.games) : QString());
  totals[2]->setText(shown ? Grouped(t.wins) : QString());
  totals[3]->setText(shown ? Grouped(t.losses) : QString());
  totals[4]->setText(shown ? Grouped(t.otherLosses) : QString());
  totals[5]->setText(shown ? Grouped(t.points) : QString());
  totals[6]->setText(shown ? Grouped(t.attendance) : QString());
  totals[7]->setText(shown ? QString::number(history.playoffSeasons) : QString());
  totals[8]->setText(shown ? QString::number(history.championships) : QString());
  championCount->setText(QString::number(history.championships));
  // Repeated after the fill, because the new rows can make the scroll bar appear or vanish and so
  // shift the columns.
  placeTotals();

  leaders.FillFrom(team, &CTeam::GetCareerLeaders, league);
}

void TeamHistoryCareerScreen::openLabelLinkYearSlot(const QString& link) {
  const int season = HistoryLinkNumber(link, QStringLiteral("Season"));
  if (season >= 0) emit openTeamHistorySeasonScreen(false, season);
}

void TeamHistoryCareerScreen::openLabelLinkLeagueSlot(const QString& link) {
  const int id = HistoryLinkNumber(link, QStringLiteral("League"));
  // The current league is held in 16 bits. Without the upper bound the cast would wrap, turning
  // 65536 into league 0. The league is set before the signal so that the opened screen finds it.
  if (id < 0 || id > 0xFFFF) return;
  g_CurrentLeague = static_cast<quint16>(id);
  emit openLeagueHistoryCareerScreen(false);
}
