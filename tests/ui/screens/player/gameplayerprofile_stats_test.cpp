// The statistics pages of the player's profile over the live game: this season's tables, the game
// log, the career tables and the history, where they read otherwise than the full-window profile.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "fixtures/transaction_entries.h"
#include "ui/screens/game/live_shell.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

using Screen = GameReportPlayerstatsScreen;

// The live game of the home club's manager; the tabs of pages 4 to 7 are 4, 5 (game log), 6
// (career) and 7 (history).
class GamePlayerStats : public ::testing::Test {
 protected:
  // The body runs after the member initialisers below, so the LiveShell is already built when the
  // width is set. The width therefore counts for what reads it later, such as a profile opened
  // through Open.
  GamePlayerStats() { g_ScreenWidth = 1280; }
  // The trade list is global and holds bare pointers, and a test here puts an entry made with new
  // on it. Deleting the entries and then clearing the list keeps the next test from finding
  // dangling deals.
  ~GamePlayerStats() override {
    qDeleteAll(g_TradeHistoryList);
    g_TradeHistoryList.clear();
  }
  // The screen takes its player from the global selection, so the id has to be set before the
  // screen is opened. The tab index is not the page number: tabs 5, 6 and 7 lead to pages 7, 5 and
  // 6. Returns null when the current screen is not a profile, which callers assert.
  Screen* Open(CPlayer* player, int tab) {
    g_SelectedPlayer = player->id;
    s.shell.manager->openGameReportPlayerstatsScreen();
    auto* screen = qobject_cast<Screen*>(s.shell.manager->currentScreen.data());
    if (screen) screen->tabs[tab]->click();
    return screen;
  }
  // A played regular-season game of the engine league with his line for `team`.
  CSkaterGameLine* SkaterGame(CPlayer* p, const QDate& date, CTeam* team) {
    // The engine's home club always hosts here, so a line given to `home` counts in the Total and
    // Home rows of the season tables and leaves the Away row at zero.
    CGame* game = s.world.AddScheduleGame(s.g.league, date, s.g.home.team->id, s.g.away.team->id);
    game->played = true;
    return s.world.AddSkaterGameLine(p, *game, team->id);
  }
  // A cell holding a link is drawn by a QLabel set on the item, and its text is then the raw
  // markup; any other cell keeps its text in the item. The row must exist, because topLevelItem()
  // gives null past the end and the fallback reads through it.
  static QString Cell(const Table* table, int row, int column) {
    QTreeWidgetItem* item = table->topLevelItem(row);
    auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column));
    return label ? label->text() : item->text(column);
  }
  // Reads across the table's current columns, so after a change of set or player the list grows or
  // shrinks with the table. Callers cut it with mid() to the cells they mean.
  static QStringList Row(const Table* table, int row) {
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c) out << Cell(table, row, c);
    return out;
  }
  static QStringList Column(const Table* table, int column) {
    QStringList out;
    for (int r = 0; r < table->topLevelItemCount(); ++r) out << Cell(table, r, column);
    return out;
  }
  static QStringList Headers(const Table* table) {
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c) out << table->headerItem()->text(c);
    return out;
  }

  // Must stay the first member: the pointers below are initialised from `s.g`, and members are
  // initialised in the order of their declaration.
  LiveShell s{true};
  CTeam* home = s.g.home.team;
  CTeam* away = s.g.away.team;
  CPlayer* centre = s.g.home.forwards.at(1);
  CPlayer* goalie = s.g.home.goalies.first();
};

// Opens the page on a centre without games, then edits one game line in place and refills after
// each change, so each expected figure follows from the few values set just before it. The same
// screen is then switched to a goalie to see the tables change shape.
TEST_F(GamePlayerStats, SeasonTablesSumHisRegularSeasonWithTheLiveGameColumns) {
  ASSERT_TRUE(s.started);
  Screen* screen = Open(centre, 4);
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->page, 4);
  // The three rows of each table are the splits Total, Home and Away, in that order; the row
  // numbers 0 to 2 used below rely on it.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(screen->seasonTables[i]->isVisibleTo(screen)) << i;
    EXPECT_EQ(screen->seasonTables[i]->topLevelItemCount(), 3) << i;
  }
  EXPECT_EQ(Column(screen->seasonTables[0], 0),
            (QStringList{QStringLiteral("Total"), QStringLiteral("Home"), QStringLiteral("Away")}));
  EXPECT_EQ(
      Headers(screen->seasonTables[2]),
      (QStringList{QStringLiteral("SPLIT"), QStringLiteral("FG"), QStringLiteral("GWG"), QStringLiteral("SOG"),
                   QStringLiteral("GT ES"), QStringLiteral("GT PP"), QStringLiteral("GT SH"), QStringLiteral("ATOI")}));
  // Nothing played yet: zeros in every format.
  EXPECT_EQ(Cell(screen->seasonTables[1], 0, 2), QStringLiteral("0.0"));
  EXPECT_EQ(Cell(screen->seasonTables[1], 0, 4), QStringLiteral("0.0"));
  // Columns 4 to 7 are the three goal times and the average ice time. With no games the average
  // must still read as a time instead of dividing by zero.
  EXPECT_EQ(Row(screen->seasonTables[2], 0).mid(4), QStringList(QVector<QString>(4, QStringLiteral("0:00")).toList()));
  EXPECT_EQ(Cell(screen->seasonTables[3], 0, 2), QStringLiteral("0.00"));
  EXPECT_EQ(Cell(screen->seasonTables[3], 0, 8), QStringLiteral("0.00"));

  // 3 goals on 30 shots for, 2 on 40 against; then 20 attempts for and 14 against in 30 minutes.
  CSkaterGameLine* line = SkaterGame(centre, QDate(2014, 10, 10), home);
  // The world keeps the line and the test only holds a pointer to it, so writing its fields and
  // calling updateScreen() is enough to bring new figures to the page.
  line->gamesPlayed = 1;
  line->firstGoals = 1;
  line->onIceGoalsFor = 3;
  line->onIceShotsFor = 30;
  line->onIceGoalsAgainst = 2;
  line->onIceShotsAgainst = 40;
  screen->updateScreen();
  // 3 of 30 is 10.0% scored and 38 of 40 is 95.0% stopped; the two shares add up to 105.0%, shown
  // in tenths of a percent as 1050.
  EXPECT_EQ(Cell(screen->seasonTables[3], 0, 1), QStringLiteral("1050"));
  EXPECT_EQ(Cell(screen->seasonTables[2], 0, 1), QStringLiteral("1"));
  EXPECT_EQ(Cell(screen->seasonTables[2], 1, 1), QStringLiteral("1"));  // a home game
  EXPECT_EQ(Cell(screen->seasonTables[2], 2, 1), QStringLiteral("0"));
  // Attempts are shots on goal, missed and blocked together: 10 + 6 + 4 = 20 for and 8 + 4 + 2 =
  // 14 against. The shots replace the 30 and 40 used before, so the earlier sum no longer holds
  // after this refill.
  line->onIceShotsFor = 10;
  line->onIceMissedFor = 6;
  line->onIceBlockedFor = 4;
  line->onIceShotsAgainst = 8;
  line->onIceMissedAgainst = 4;
  line->onIceBlockedAgainst = 2;
  // 1800 seconds are half an hour, so the surplus of 20 - 14 = 6 attempts doubles to 12.00 per 60
  // minutes.
  line->evenStrengthTime = 1800;
  screen->updateScreen();
  EXPECT_EQ(Cell(screen->seasonTables[3], 0, 2), QStringLiteral("12.00"));

  // A goalie: two tables without games started, goals or assists; the lower boxes go.
  g_SelectedPlayer = goalie->id;
  // No reopening is needed: a refill reads the global selection again and gives the same table
  // objects new headers.
  screen->updateScreen();
  EXPECT_EQ(Headers(screen->seasonTables[0]),
            (QStringList{QStringLiteral("SPLIT"), QStringLiteral("GP"), QStringLiteral("W"), QStringLiteral("L"),
                         QStringLiteral("OT"), QStringLiteral("SA"), QStringLiteral("GA"), QStringLiteral("GAA"),
                         QStringLiteral("SO")}));
  EXPECT_EQ(Headers(screen->seasonTables[1]),
            (QStringList{QStringLiteral("SPLIT"), QStringLiteral("Sv"), QStringLiteral("Sv%"), QStringLiteral("PIM"),
                         QStringLiteral("MIN")}));
  // The boxes of the four season tables have consecutive indices from kSeasonTableBox, so one
  // offset finds both a box and its table. Both are checked, since a table left on view would not
  // be noticed from its box alone.
  for (int i = 2; i < 4; ++i) {
    EXPECT_FALSE(screen->boxes[Screen::kSeasonTableBox + i]->isVisibleTo(screen)) << i;
    EXPECT_FALSE(screen->seasonTables[i]->isVisibleTo(screen)) << i;
  }
}

// Two games of a skater, a league game and a later cup game, give the rows of the log; the
// expected cells are worked out from the times and faceoffs set on their lines. A goalie then
// takes over the same table with fewer columns.
TEST_F(GamePlayerStats, GameLogPutsTheLastLineFirstAndNamesAGoaliesClubsInFull) {
  CSkaterGameLine* regular = SkaterGame(centre, QDate(2014, 10, 8), home);
  // The three ice times add up to the cell in column 15: 910 + 150 + 65 = 1125 seconds, or 18:45.
  regular->evenStrengthTime = 910;
  regular->powerPlayTime = 150;
  regular->shortHandedTime = 65;
  CTournament* cup = s.world.AddTournament();
  CGame* playoff = s.world.AddTournamentGame(cup, QDate(2014, 10, 15), away->id, home->id);
  // The game carries the cup's id itself, and the score link is built as game id, then tournament
  // id. A league game has no such id to put there.
  playoff->tournament = cup->id;
  playoff->played = true;
  CSkaterGameLine* last = s.world.AddSkaterGameLine(centre, *playoff, home->id);
  // 3 won of 4 gives 75.0. The league game's line has no faceoffs, so its cell shows "-" and no
  // share is computed from zero.
  last->faceoffs = 4;
  last->faceoffsWon = 3;
  Screen* screen = Open(centre, 5);
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->page, 7);
  const Table* t = screen->gameLogTable;
  // A lower bound is enough, because only the two newest rows are read: row 0 is the cup game and
  // row 1 the league game.
  ASSERT_GE(t->topLevelItemCount(), 2);
  EXPECT_EQ(t->columnCount(), 22);
  EXPECT_EQ(t->header()->sectionSize(3), 35);  // "GR"
  EXPECT_TRUE(Cell(t, 0, 0).startsWith(QStringLiteral("<a href=Score#%1_%2_-1 ").arg(playoff->id).arg(cup->id)));
  // He plays for the home club in this cup game, so the link in column 2 names the other side, by
  // its abbreviation.
  EXPECT_TRUE(Cell(t, 0, 2).contains(QStringLiteral(">%1</a>").arg(away->abbreviation)));
  EXPECT_EQ(Cell(t, 0, 21), QStringLiteral("75.0"));
  EXPECT_EQ(Cell(t, 1, 15), QStringLiteral("18:45"));
  EXPECT_EQ(Cell(t, 1, 21), QStringLiteral("-"));
  // Its links lead nowhere over the game.
  int opened = 0;
  // The counter stands in for whatever would open a report. Emitting the label's signal by hand
  // does what a click on the link would do.
  QObject::connect(screen, &Screen::openReportScreen, [&] { ++opened; });
  emit qobject_cast<QLabel*>(t->itemWidget(t->topLevelItem(0), 0))->linkActivated(QStringLiteral("Score#1_-1_0"));
  EXPECT_EQ(opened, 0);

  CGame* game = s.world.AddScheduleGame(s.g.league, QDate(2014, 10, 9), away->id, home->id);
  game->played = true;
  CGoalieGameLine* saves = s.world.AddGoalieGameLine(goalie, *game, home->id);
  saves->penaltyMinutes = 2;
  g_SelectedPlayer = goalie->id;
  // `t` stays valid through the change of player, as the table is refilled and not replaced; it
  // drops from 22 columns to 10, with the penalty minutes in the last, index 9.
  screen->updateScreen();
  EXPECT_EQ(Headers(t).last(), QStringLiteral("PIM"));
  EXPECT_EQ(t->columnCount(), 10);
  EXPECT_EQ(Cell(t, 0, 9), QStringLiteral("2"));
  // The name sits inside a link and so is rich text, which is why the expected name is escaped
  // before it is compared.
  EXPECT_TRUE(Cell(t, 0, 1).contains(QStringLiteral(">%1</a>").arg(home->GetFullName(-1).toHtmlEscaped())));
}

// Builds a career with each case that a season total must tell apart: two clubs of one league, two
// clubs of different leagues, and a current season shared with the live game's line. It then walks
// through the sets and the playoff split, reading the subtotal rows and the summary block at the
// end.
TEST_F(GamePlayerStats, CareerTotalsSeasonsPerLeagueAndNamesTheSummariesInTheYearColumn) {
  ASSERT_TRUE(s.started);  // the live game gave him a line of this season
  s.g.league->abbreviation = QStringLiteral("ENG");
  CLeague* other = s.world.AddLeague(QStringLiteral("Other League"));
  other->abbreviation = QStringLiteral("OTH");
  CTeam* abroad = s.world.AddTeam(other->id);
  const int league = s.g.league->id;
  const int season = g_WorldState->Season;
  // Season 2010 has 10 + 20 games in one league, 2011 has 30 abroad and 5 at home, and the current
  // season gets 3 for the other club beside the line from the live game. That makes two seasons
  // with a league total and three with more than one club.
  for (auto [year, team, games] :
       {std::make_tuple(2010, home, 10), std::make_tuple(2010, away, 20), std::make_tuple(2011, abroad, 30),
        std::make_tuple(2011, home, 5), std::make_tuple(season, away, 3)}) {
    CSkaterStatLine* line = s.world.AddSkaterSeasonLine(centre, team->id, team->league, 1, quint16(games), year);
    line->goals = 1;
    // Two lines of one year need an order between them; the higher value puts this stint second.
    if (team == home && year == 2011) line->order = 1;  // he came home from abroad
  }
  // A copy of the pointers in their stored order, compared at the end: the page may sort what it
  // shows but not the player's own list.
  const QList<CSkaterStatLine*> stored = centre->skaterSeasonLines;
  Screen* screen = Open(centre, 6);
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->page, 5);
  const Table* t = screen->careerTable;
  // Collects the rows of the season totals by their text in the team column; the blank at the end
  // belongs to the text. The numbers hold only until the next refill, so it is called again after
  // a change of set.
  auto subtotals = [&] {
    QList<int> rows;
    for (int r = 0; r < t->topLevelItemCount(); ++r)
      if (Cell(t, r, 2) == QLatin1String("Total ")) rows << r;
    return rows;
  };
  // Basic: the two clubs of one league, then their total with its league, the last season's as
  // well; the clubs of two leagues in 2011 share none.
  EXPECT_EQ(t->columnCount(), 15);
  EXPECT_EQ(Cell(t, 0, 1), QString::number(centre->GetAgeForYear(2010, 2)));
  const QList<int> basic = subtotals();
  ASSERT_EQ(basic.size(), 2);
  // Rows 0 and 1 are the two clubs of 2010, so their total stands in row 2, with 10 + 20 = 30
  // games and no age.
  EXPECT_EQ(basic.first(), 2);
  EXPECT_EQ(Row(t, 2).mid(0, 2) + Row(t, 2).mid(4, 1),
            (QStringList{QStringLiteral("2010/2011"), QString(), QStringLiteral("30")}));
  EXPECT_TRUE(Cell(t, 2, 3).startsWith(QStringLiteral("<a href=League#%1_2010 ").arg(league)));
  EXPECT_TRUE(Cell(t, basic.last(), 3).startsWith(QStringLiteral("<a href=League#%1_%2 ").arg(league).arg(season)))
      << qPrintable(Cell(t, basic.last(), 3));
  const int rows = t->topLevelItemCount();
  // The table ends in a blank row, one row per league and the grand total, hence the last four
  // rows.
  EXPECT_EQ(Column(t, 0).mid(rows - 4),
            (QStringList{QString(), QStringLiteral("ENG"), QStringLiteral("OTH"), QStringLiteral("TOTAL")}));
  // Only the 2011 stint abroad was played in the second league, so its summary shows 30 games, and
  // the team column stays empty.
  EXPECT_EQ(Cell(t, rows - 2, 4), QStringLiteral("30"));
  EXPECT_EQ(Cell(t, rows - 2, 2), QString());

  // Expanded: every season's clubs share one total, without a league; Expanded 2 ends in an empty
  // "AVR".
  screen->TableSetSlotCareerStats(1);
  EXPECT_EQ(t->columnCount(), 13);
  const QList<int> expanded = subtotals();
  // The mixed season 2011 now gets a total as well, beside 2010 and the current one. As a total
  // may span leagues in this set, the league cell is blank in all three.
  ASSERT_EQ(expanded.size(), 3);
  for (int r : expanded) EXPECT_EQ(Cell(t, r, 3), QString()) << r;
  screen->TableSetSlotCareerStats(2);
  EXPECT_EQ(t->columnCount(), 10);
  EXPECT_EQ(Headers(t).last(), QStringLiteral("AVR"));
  for (int r = 0; r < t->topLevelItemCount(); ++r) EXPECT_TRUE(Cell(t, r, 9).isEmpty()) << r;

  // Playoffs: each tournament by name, as plain text, with a summary row each.
  CTournament* cup = s.world.AddTournament();
  // The angle brackets show whether the name is taken as text: read as markup, "<1>" would not
  // survive in the cell.
  cup->SetName(QStringLiteral("Cup <1>"));
  CTournament* shield = s.world.AddTournament();
  shield->SetName(QStringLiteral("Shield"));
  // The 5 given to both lines is the value the split selector stores for its second item, and the
  // cup's or shield's id at the end ties each line to its tournament.
  s.world.AddSkaterSeasonLine(centre, home->id, league, 5, 4, 2010, cup->id);
  s.world.AddSkaterSeasonLine(centre, home->id, league, 5, 6, 2011, shield->id);
  // The set is still the third one from above; going back to the first restores the columns in
  // which the tournament name is read from column 3.
  screen->TableSetSlotCareerStats(0);
  screen->TableSplitSlot(1);
  ASSERT_EQ(screen->split, 5);
  EXPECT_EQ(Column(t, 3).mid(0, 2), (QStringList{QStringLiteral("Cup <1>"), QStringLiteral("Shield")}));
  // Two season rows come first, so the summaries begin at row 2 with the blank row, followed by
  // one row per tournament and the total.
  EXPECT_EQ(Column(t, 0).mid(2),
            (QStringList{QString(), QStringLiteral("Cup <1>"), QStringLiteral("Shield"), QStringLiteral("TOTAL")}));
  // His lines keep their stored order.
  EXPECT_EQ(centre->skaterSeasonLines.mid(0, stored.size()), stored);
}

// A goalie has one career table whichever set is chosen, so the same cells are checked after each
// switch. The second club in 2013 is there to force a season total.
TEST_F(GamePlayerStats, AGoaliesCareerShowsHisTableInEverySet) {
  CGoalieStatLine* line = s.world.AddGoalieSeasonLine(goalie, home->id, home->league, 1, 61, 2013);
  // 219600 seconds are 3660 minutes. 120 goals against x 60 / 3660 = 1.967, shown as 1.97, and
  // 1500 - 120 = 1380 saves of 1500 shots give .920.
  line->secondsPlayed = 219600;
  line->goalsAgainst = 120;
  line->shotsAgainst = 1500;
  s.world.AddGoalieSeasonLine(goalie, away->id, away->league, 1, 2, 2013);
  Screen* screen = Open(goalie, 6);
  ASSERT_TRUE(screen);
  const Table* t = screen->careerTable;
  for (int set : {0, 1, 2}) {
    screen->TableSetSlotCareerStats(set);
    ASSERT_EQ(t->columnCount(), 16) << set;
    EXPECT_EQ(
        Row(t, 0).mid(4, 1) + Row(t, 0).mid(5, 1) + Row(t, 0).mid(13, 2),
        (QStringList{QStringLiteral("61"), QStringLiteral("3660"), QStringLiteral("1.97"), QStringLiteral(".920")}))
        << set;
    EXPECT_EQ(t->header()->sectionSize(12), 38);
    // Row 2 follows the two clubs of 2013. Unlike the skater's first set, a goalie's total leaves
    // the league cell blank although both clubs play in the same league.
    EXPECT_EQ(Row(t, 2).mid(1, 3), (QStringList{QString(), QStringLiteral("Total "), QString()})) << set;
  }
}

// Gives the centre one entry of each kind from four sources: his transactions, the trade list, his
// injuries and the league's awards. The views have to merge and sort them by date without touching
// the stored lists.
TEST_F(GamePlayerStats, HistoryViewsTellHisStoryAndKeepHisListInOrder) {
  // Season and date are fixed because every entry is dated back from today and one view covers
  // only the year.
  g_WorldState->Season = 2014;
  const QDate today(2014, 10, 20);
  s.world.SetWorldDate(today);
  away->name = QStringLiteral("Away <i>");
  // The transactions go in out of date order on purpose: 300, 5, 40 and 60 days back. Of the two
  // club ids the first is the club he joins and the second the one he leaves; -1 stands for no
  // club.
  AppendTransaction(centre, today.addDays(-300), CPlayerTransaction::kSigning, home->id, -1, QStringLiteral("Signed"));
  AppendTransaction(centre, today.addDays(-5), CPlayerTransaction::kTransfer, home->id, away->id,
                    QStringLiteral("Transfer ($1.0M)"));
  // This one has no text of its own, so its sentence must come from the kind alone.
  AppendTransaction(centre, today.addDays(-40), 2, home->id, away->id);
  // No club has the id 999, so the club he leaves has to read "-" in the sentence and in the
  // ledger.
  AppendTransaction(centre, today.addDays(-60), CPlayerTransaction::kSentDown, home->id, 999,
                    QStringLiteral("Sent <Down>"));
  // Players in playersOne leave teamOne for teamTwo, so this deal takes him from the away club to
  // the home club. The fixture's destructor deletes it.
  auto* deal = new CTradeHistoryEntry();
  deal->date = today.addDays(-20);
  deal->teamOne = away->id;
  deal->teamTwo = home->id;
  deal->playersOne << centre->id;
  g_TradeHistoryList << deal;
  auto* injury = new CInjuryType();
  // Taken before the append, the size is the index the new type will have, so id and place in the
  // list agree.
  injury->id = g_InjuryTypeList.size();
  injury->name = QStringLiteral("sprained ankle");
  g_InjuryTypeList << injury;
  // One injury is five numbers in a row: the type's id, the days it lasted and the date, beginning
  // with the year. The count beside the list must match the number of such groups.
  centre->injuryHistory = {injury->id, 20, 2013, 9, 15};
  centre->injuryHistoryCount = 1;
  s.g.league->isFullLeague = true;
  s.world.AddAward(s.g.league, QStringLiteral("Top <Scorer>"), 0, {-1, 2012, centre->id, 0});
  const QList<CPlayerTransaction*> stored = centre->transactionHistory;

  Screen* screen = Open(centre, 7);
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->page, 6);
  // Stands for a sort column left over from another table; the refill has to reset it to -1, or
  // the history would be sorted by it.
  g_SortColPosition = 3;
  screen->updateScreen();
  // The second table serves only the complete view; the first one is shared by the other views,
  // which refill it with their own columns.
  const Table* complete = screen->historyTables[1];
  const Table* history = screen->historyTables[0];
  ASSERT_TRUE(complete->isVisibleTo(screen));
  EXPECT_EQ(g_SortColPosition, -1);
  const QStringList dates = Column(complete, 0);
  QStringList sentences = Column(complete, 1);
  // Four transactions, one deal, one injury and one award make seven sentences.
  ASSERT_EQ(sentences.size(), 7) << qPrintable(sentences.join(QLatin1Char('\n')));
  // Newest first: the transfer, the deal, the waiver pick, the move down, the signing, the injury, the award.
  EXPECT_TRUE(sentences[0].startsWith(QStringLiteral("Traded from <a href=team#%1 ").arg(away->id)));
  EXPECT_TRUE(sentences[0].contains(QLatin1String("Away &lt;i&gt;")));
  EXPECT_TRUE(sentences[1].startsWith(QStringLiteral("TRADE: ")));
  EXPECT_TRUE(sentences[2].startsWith(QStringLiteral("Moved from <a href=team#%1 ").arg(away->id)));
  EXPECT_TRUE(sentences[2].endsWith(QStringLiteral("</a> (Waiver Pick)")));
  EXPECT_TRUE(sentences[3].startsWith(QStringLiteral("Sent &lt;Down&gt; from - to <a href=team#%1 ").arg(home->id)));
  EXPECT_TRUE(sentences[4].startsWith(QStringLiteral("Signed by ")));
  EXPECT_EQ(sentences[5], QStringLiteral("Injured: Sprained Ankle"));
  EXPECT_TRUE(sentences[6].endsWith(QStringLiteral("</a> Award Won: Top &lt;Scorer&gt;")));
  // An award is stored under the year its season began, 2012, but is dated by the year it ended;
  // the award view below shows the same season as 2012/2013.
  EXPECT_EQ(dates[6], QStringLiteral("2013"));
  EXPECT_EQ(centre->transactionHistory, stored);

  // The year's ledger: the transfer by its text, the deal by its old club; no sort value shows.
  screen->TableSetSlotHistory(1);
  ASSERT_TRUE(history->isVisibleTo(screen));
  QStringList ledger;
  // Column 0 carries a sort value in the item's data, which could show through as text behind the
  // cell's label. Each row must hold the neutral -1 and no text.
  for (int r = 0; r < history->topLevelItemCount(); ++r) {
    EXPECT_EQ(history->topLevelItem(r)->data(0, Qt::UserRole).toInt(), -1) << r;
    EXPECT_TRUE(history->topLevelItem(r)->text(0).isEmpty()) << r;
    ledger << Cell(history, r, 3);
  }
  // Entries stand in every second row from row 1, newest first: the transfer in row 1, the deal in
  // row 3, and the move down, fourth by date, in row 7.
  EXPECT_EQ(ledger.mid(1, 1), QStringList{QStringLiteral("Transfer ($1.0M)")});
  EXPECT_EQ(ledger.mid(3, 1), QStringList{QStringLiteral("Trade (from %1)").arg(away->abbreviation)});
  EXPECT_EQ(Cell(history, 7, 0), QStringLiteral("-"));  // the move down's missing club
  EXPECT_EQ(centre->transactionHistory, stored);

  screen->TableSetSlotHistory(2);
  // These cells are plain text, so the award's name appears with its bare brackets, where the
  // sentence in the complete view had to escape them.
  EXPECT_EQ(Row(history, 0),
            (QStringList{QStringLiteral("2012/2013"), s.g.league->name, QStringLiteral("Top <Scorer>")}));
  screen->TableSetSlotHistory(3);
  // 20 days are 2.86 weeks, rounded to 3 and not cut to 2.
  EXPECT_EQ(Row(history, 0).mid(1), (QStringList{QStringLiteral("Sprained Ankle"), QStringLiteral("3 weeks")}));
  EXPECT_FALSE(Cell(history, 0, 0).isEmpty());
}

}  // namespace
