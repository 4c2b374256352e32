// Pages 4 to 7 of the player profile: season statistics, career, history and game log.
#include <gtest/gtest.h>

#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/transaction_entries.h"
#include "ui/screens/player/playerinfo_fixture.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The profile fixture with the link signals of the open screen written down as
// "<signal> <arguments>".
class PlayerInfoPages : public PlayerInfoProfile {
 protected:
  // Hides the base's Open(), which runs first because the connections need the screen. The list is
  // not cleared, so a test that opens several screens collects the links of all of them.
  void Open(int page, bool retired = false) {
    PlayerInfoProfile::Open(page, retired);
    QObject::connect(screen, &PlayerInfoScreen::openTeamHistorySeasonScreen,
                     [this](bool h, int season) { opened << QStringLiteral("team %1 %2").arg(h).arg(season); });
    QObject::connect(screen, &PlayerInfoScreen::openRosterScreen,
                     [this](bool h, int mode) { opened << QStringLiteral("roster %1 %2").arg(h).arg(mode); });
    QObject::connect(screen, &PlayerInfoScreen::openLeagueHistorySeasonScreen,
                     [this](bool h, int season) { opened << QStringLiteral("league %1 %2").arg(h).arg(season); });
    QObject::connect(screen, &PlayerInfoScreen::openReportScreen,
                     [this](bool h) { opened << QStringLiteral("report %1").arg(h); });
    QObject::connect(screen, &PlayerInfoScreen::openLabelLink, [this](const QString& link) { opened << link; });
  }
  QStringList opened;
};

// Reads a column from top to bottom and takes the label's text where a cell holds a link, markup
// included. That is why the expected texts below contain whole anchor tags.
QStringList Column(const Table* table, int column) {
  QStringList out;
  for (int r = 0; r < table->topLevelItemCount(); ++r) {
    const QTreeWidgetItem* item = table->topLevelItem(r);
    auto* link = qobject_cast<QLabel*>(table->itemWidget(const_cast<QTreeWidgetItem*>(item), column));
    out << (link ? link->text() : item->text(column));
  }
  return out;
}

// The five lines give eleven rows: two clubs in 2012 and their subtotal, one club in 2013 without
// a subtotal, two clubs in 2014 and their subtotal, an empty row, two leagues and the grand total.
TEST_F(PlayerInfoPages, CareerClosesSeasonsWithTwoClubsAndListsEachLeague) {
  CPlayer* p = w.contracts.player;
  CTeam* a = w.contracts.topA;
  // Renamed before the season lines are added, and with angle brackets, so the link text shows
  // whether the name is escaped.
  a->name = QStringLiteral("Top <A>");
  for (auto [season, team, games] : {std::make_tuple(2012, a, 10), std::make_tuple(2012, w.contracts.topB, 20),
                                     std::make_tuple(2013, w.contracts.euro, 30), std::make_tuple(2014, a, 5),
                                     std::make_tuple(2014, w.contracts.topB, 6)})
    world.AddSkaterSeasonLine(p, team->id, team->league, 1, quint16(games), season)->goals = 2;
  Open(5);
  const Table* t = screen->careerTable;
  ASSERT_TRUE(Shown(PlayerInfoScreen::kCareerBox));
  EXPECT_EQ(t->columnCount(), 15);
  // A subtotal reads "Total " with a trailing space, the last row "TOTAL". Taking the cell with
  // mid() gives an empty list and a failed check if the row is missing, where at() would stop the
  // whole run.
  EXPECT_EQ(Column(t, 2).mid(2, 1), QStringList{QStringLiteral("Total ")});
  EXPECT_EQ(Column(t, 0).mid(2, 1), QStringList{QStringLiteral("2012/2013")});
  EXPECT_EQ(Column(t, 4).mid(2, 1), QStringList{QStringLiteral("30")});
  // A subtotal closed by a later season links its league; the last one, after the loop, does not.
  EXPECT_TRUE(Column(t, 3).at(2).startsWith(QStringLiteral("<a href=League#%1_2012").arg(w.contracts.top->id)));
  EXPECT_EQ(Column(t, 2).at(6), QStringLiteral("Total "));
  EXPECT_EQ(Column(t, 3).at(6), QString());
  // Then an empty row, one per league in the order they came, and the total.
  EXPECT_EQ(Column(t, 2).mid(7),
            (QStringList{QString(), w.contracts.top->name, w.contracts.europe->name, QStringLiteral("TOTAL")}));
  // The top league sums both seasons and both clubs: 10 + 20 + 5 + 6 = 41. With the 30 games in
  // Europe the total is 71; the subtotals are not counted again.
  EXPECT_EQ(Column(t, 4).mid(7),
            (QStringList{QString(), QStringLiteral("41"), QStringLiteral("30"), QStringLiteral("71")}));
  EXPECT_EQ(Column(t, 7).last(), QStringLiteral("10"));  // points: goals, no assists
  // The team's name of that season, escaped.
  EXPECT_EQ(Column(t, 2).at(0), QStringLiteral("<a href=Team#%1_2012 style=\"color: #0171A5;text-decoration:none;"
                                               "font-weight:bold\">Top &lt;A&gt; Stars</a>")
                                    .arg(a->id));

  // A past season's team opens that season's history, this season's the roster.
  emit t->findChildren<QLabel*>(QStringLiteral("table_click"))
      .first()
      ->linkActivated(QStringLiteral("Team#%1_2012").arg(w.contracts.euro->id));
  // The link's own text names the team and the season, and the selection is set along with the
  // signal.
  EXPECT_EQ(g_SelectedTeam, w.contracts.euro->id);
  screen->openLabelLinkSlot(QStringLiteral("Team#%1_2014").arg(a->id));
  EXPECT_EQ(opened, (QStringList{QStringLiteral("team 0 2012"), QStringLiteral("roster 0 -1")}));
}

// Switches the table set and then the split on one open screen; each call refills the same table.
TEST_F(PlayerInfoPages, CareerSetsAndSplitsFollowTheSelectors) {
  CPlayer* p = w.contracts.player;
  CTeam* a = w.contracts.topA;
  CSkaterStatLine* line = world.AddSkaterSeasonLine(p, a->id, a->league, 1, 10, 2013);
  // One second over 60 minutes, to tell rounding up from cutting off.
  line->evenStrengthTime = 3601;
  // Over 10 games this is 59.95, which reads 60 when rounded and 59 when truncated.
  line->gameScoreSum = 599.5;
  // A season without games: the first set leaves it out, the third lists it, hence four rows there
  // and five here.
  world.AddSkaterSeasonLine(p, a->id, a->league, 1, 0, 2014);
  CTournament* cup = world.AddTournament();
  cup->SetName(QStringLiteral("Cup <1>"));
  // The 5 is the value that `split` takes for "Playoffs". This line stays out of the tables until
  // that split is chosen.
  world.AddSkaterSeasonLine(p, a->id, a->league, 5, 4, 2013, cup->id);
  Open(5);
  const Table* t = screen->careerTable;
  EXPECT_EQ(Column(t, 14).first(), QStringLiteral("60"));  // Basic: the average rounded
  EXPECT_EQ(t->topLevelItemCount(), 4);                    // the season without games is left out
  screen->TableSetSlotCareerStats(2);
  EXPECT_EQ(screen->careerTableSet, 2);
  EXPECT_EQ(t->columnCount(), 10);
  EXPECT_EQ(t->topLevelItemCount(), 5);
  EXPECT_EQ(Column(t, 4).first(), QStringLiteral("61"));  // minutes rounded up
  EXPECT_EQ(Column(t, 9).first(), QStringLiteral("59"));  // the average truncated
  // The argument is the selector's index, not the value stored in `split`: index 1 stands for 5.
  screen->TableSplitSlot(1);                              // "Playoffs"
  EXPECT_EQ(screen->split, 5);
  EXPECT_EQ(Column(t, 3).first(), QStringLiteral("Cup <1>"));  // plain text
  // Row 2 is the cup's sum, after the one season and the empty row. In this set its name stands in
  // the first column.
  EXPECT_EQ(Column(t, 0).at(2), QStringLiteral("Cup <1>"));
  EXPECT_EQ(screen->splitSelector->currentText(), QStringLiteral("Playoffs"));
}

TEST_F(PlayerInfoPages, AGoalieShowsHisOneTableUnderEverySet) {
  CPlayer* p = w.contracts.player;
  // Set before the screen opens, because the position decides which columns the career table gets.
  p->position = kPositionGoalie;
  CTeam* a = w.contracts.topA;
  CGoalieStatLine* line = world.AddGoalieSeasonLine(p, a->id, a->league, 1, 3, 2013);
  // 2400 seconds are 40 minutes. Three goals in that time make 3 * 60 / 40 = 4.50 per full game,
  // and 27 saves from 30 shots make .900.
  line->secondsPlayed = 2400;
  line->goalsAgainst = 3;
  line->shotsAgainst = 30;
  // Unlike a skater's first set, the goalie's table keeps the season without games, and its row
  // reads 0.00 and .000.
  world.AddGoalieSeasonLine(p, a->id, a->league, 1, 0, 2014);
  for (int set : {0, 1, 2}) {
    // Every set starts from a new screen, so no pass can profit from the columns of the one
    // before.
    delete screen;
    Open(5);
    screen->TableSetSlotCareerStats(set);
    const Table* t = screen->careerTable;
    ASSERT_EQ(t->columnCount(), 16) << set;
    ASSERT_EQ(t->topLevelItemCount(), 5) << set;  // two seasons, empty row, league, total
    EXPECT_EQ(Column(t, 5).first(), QStringLiteral("40"));
    EXPECT_EQ(Column(t, 13).first(), QStringLiteral("4.50"));
    EXPECT_EQ(Column(t, 14).first(), QStringLiteral(".900"));
    EXPECT_EQ(Column(t, 13).at(1), QStringLiteral("0.00"));
    EXPECT_EQ(Column(t, 14).at(1), QStringLiteral(".000"));
  }
  // His league row without playing time leaves the average and the percentage empty.
  line->secondsPlayed = 0;
  // As many shots as goals, so he has no saves either.
  line->shotsAgainst = 3;
  screen->updateScreen();
  // Row 3 is the league's sum, after two seasons and the empty row. A season row would show zeros
  // here; the league row shows nothing.
  EXPECT_EQ(Column(screen->careerTable, 13).at(3), QString());
  EXPECT_EQ(Column(screen->careerTable, 14).at(3), QString());
}

// Numbers of the profile's own links that name nothing, or a game not played, change no
// selection and open nothing.
TEST_F(PlayerInfoPages, LinksToMissingTargetsChangeNothing) {
  CLeague* top = w.contracts.top;
  CGame* played = world.AddScheduleGame(top, QDate(2014, 10, 10), w.contracts.topA->id, w.contracts.topB->id);
  // The one difference that matters between the two games: a score link opens the report of this
  // one and ignores the one still to come.
  played->played = true;
  CGame* coming = world.AddScheduleGame(top, QDate(2014, 10, 30), w.contracts.topA->id, w.contracts.topB->id);
  Open(5);
  // Known starting values, so that any write to the selection shows in the checks below.
  g_SelectedTeam = -1;
  g_CurrentGameIndex = -1;
  g_CurrentLeague = 0;
  // A list's size is the first id past its end. A score link carries the game, the tournament and
  // the league, with -1 for the one that does not apply: here come a game not yet played, a game
  // id that does not exist, and a real game under a league that does not exist.
  for (const QString& link :
       {QStringLiteral("Team#%1_2012").arg(g_TeamList.size()), QStringLiteral("Team#-1_2012"), QStringLiteral("Team#"),
        QStringLiteral("League#%1_2012").arg(g_LeagueList.size()),
        QStringLiteral("Score#%1_-1_%2").arg(coming->id).arg(top->id), QStringLiteral("Score#99_-1_%1").arg(top->id),
        QStringLiteral("Score#%1_-1_77").arg(played->id)})
    screen->openLabelLinkSlot(link);
  EXPECT_EQ(opened, QStringList());
  EXPECT_EQ(g_SelectedTeam, -1);
  EXPECT_EQ(g_CurrentGameIndex, -1);
  EXPECT_EQ(g_CurrentLeague, 0);

  // The same form of link with a played game, which shows that the links above were refused for
  // their targets and not for their form.
  screen->openLabelLinkSlot(QStringLiteral("Score#%1_-1_%2").arg(played->id).arg(top->id));
  EXPECT_EQ(g_CurrentGameIndex, played->id);
  EXPECT_EQ(g_CurrentGameTournament, -1);
  screen->openLabelLinkSlot(QStringLiteral("League#%1_1999").arg(w.contracts.europe->id));
  EXPECT_EQ(opened, (QStringList{QStringLiteral("report 0"), QStringLiteral("league 0 1999")}));
  EXPECT_EQ(g_CurrentLeague, w.contracts.europe->id);
  // The fixture's destructor does not reset this global, so the next test would start with a game
  // selected.
  g_CurrentGameIndex = -1;
}

}  // namespace

namespace {

// Goes through the four views on one screen. The complete view has a table of its own; the other
// three share the second table, which gets new columns and headers each time.
TEST_F(PlayerInfoPages, HistoryViewsFillTheirTableAndLinkTheSentences) {
  CPlayer* p = w.contracts.player;
  AppendTransaction(p, QDate(2014, 8, 1), CPlayerTransaction::kSigning, w.contracts.topA->id, -1,
                    QStringLiteral("<b>"));
  // One injury takes five numbers of the flat list, and the count beside it says how many injuries
  // there are.
  p->injuryHistory = {0, 20, 2013, 9, 15};
  p->injuryHistoryCount = 1;
  auto* injury = new CInjuryType();
  // Begins with a small letter and holds a tag: the injuries view must raise the first letter and
  // leave the tag as plain text.
  injury->name = QStringLiteral("sore <i>knee");
  g_InjuryTypeList << injury;
  w.contracts.top->isFullLeague = true;
  world.AddAward(w.contracts.top, QStringLiteral("MVP <1>"), 0, {-1, 2013, p->id, 0});
  Open(6);
  ASSERT_TRUE(Shown(PlayerInfoScreen::kHistoryBox));
  const Table* complete = screen->historyTables[1];
  const Table* history = screen->historyTables[0];
  // isVisibleTo() answers as if the screen itself were shown and takes the boxes in between into
  // account, so it works without a window on the display.
  EXPECT_TRUE(complete->isVisibleTo(screen));
  EXPECT_TRUE(complete->isHeaderHidden());
  EXPECT_EQ(complete->columnCount(), 3);
  ASSERT_EQ(complete->topLevelItemCount(), 3);  // signing, award, injury
  auto* signing = qobject_cast<QLabel*>(complete->itemWidget(complete->topLevelItem(0), 1));
  ASSERT_NE(signing, nullptr);
  // A sentence with links is rich text, while the injury's sentence below is plain text, so that a
  // tag inside a name cannot act as markup.
  EXPECT_TRUE(signing->text().startsWith(QStringLiteral("Signed by <a href=team#%1").arg(w.contracts.topA->id)));
  emit signing->linkActivated(QStringLiteral("team#%1").arg(w.contracts.topA->id));
  // The small "team#" matters: the screen passes such a link on through openLabelLink, while it
  // handles its own "Team#" links itself.
  EXPECT_EQ(opened, QStringList{QStringLiteral("team#%1").arg(w.contracts.topA->id)});
  auto* hurt = qobject_cast<QLabel*>(complete->itemWidget(complete->topLevelItem(2), 1));
  EXPECT_EQ(hurt->textFormat(), Qt::PlainText);
  // The award belongs to season 2013, yet its row is dated 2014, the year that season ends. The
  // awards view writes the same season as 2013/2014.
  EXPECT_EQ(Column(complete, 0).at(1), QStringLiteral("2014"));

  screen->TableSetSlotHistory(1);
  EXPECT_FALSE(complete->isVisibleTo(screen));
  EXPECT_TRUE(history->isVisibleTo(screen));
  // This view puts a row for the day above the entries of that day, so one signing makes two rows.
  ASSERT_EQ(history->topLevelItemCount(), 2);  // the day and the signing
  EXPECT_EQ(history->columnCount(), 4);
  auto* text = qobject_cast<QLabel*>(history->itemWidget(history->topLevelItem(1), 3));
  // The text given with the transaction appears letter for letter, because the label is set to
  // plain text.
  EXPECT_EQ(text->text(), QStringLiteral("<b>"));
  EXPECT_EQ(text->textFormat(), Qt::PlainText);

  screen->TableSetSlotHistory(2);
  EXPECT_FALSE(history->isHeaderHidden());
  EXPECT_EQ(Column(history, 0), QStringList{QStringLiteral("2013/2014")});
  EXPECT_EQ(Column(history, 2), QStringList{QStringLiteral("MVP <1>")});
  // The same table again, now with the injuries; nothing of the awards may remain in it.
  screen->TableSetSlotHistory(3);
  EXPECT_EQ(Column(history, 1), QStringList{QStringLiteral("Sore <i>knee")});
  EXPECT_EQ(Column(history, 2), QStringList{QStringLiteral("3 weeks")});
  EXPECT_EQ(screen->historyViewSelector->currentText(), QStringLiteral("Injuries"));
}

}  // namespace

namespace {

// Reads the items' own text only, so it suits the number columns; cells that hold a link are read
// with Column().
QStringList Row(const Table* table, int row) {
  QStringList out;
  for (int c = 0; c < table->columnCount(); ++c) out << table->topLevelItem(row)->text(c);
  return out;
}

QStringList Headers(const Table* table) {
  QStringList out;
  for (int c = 0; c < table->columnCount(); ++c) out << table->headerItem()->text(c);
  return out;
}

// The page counts regular season games alone, and home or away is judged by the club he played for
// in that game, not by the club he has now.
TEST_F(PlayerInfoPages, SeasonSumsRegularSeasonGamesInHisLeagueAtHomeAndAway) {
  CPlayer* p = w.contracts.player;
  CTeam* a = w.contracts.topA;
  CTeam* b = w.contracts.topB;
  // Home and away team, kind of game, his team in it, his even-strength seconds and his goals. The
  // playoff game has large figures, so the sums would be far off if it slipped in.
  const struct {
    int home, away, type;
    CTeam* team;
    qint32 evenStrength;
    quint16 goals;
  } games[] = {{a->id, b->id, CGame::kRegularSeason, a, 754, 1},
               {b->id, a->id, CGame::kRegularSeason, a, 65, 0},
               {b->id, a->id, CGame::kRegularSeason, b, 181, 2},  // for his earlier club
               {a->id, b->id, CGame::kPlayoffs, a, 600, 5}};      // not on this page
  for (const auto& g : games) {
    CGame* game = world.AddScheduleGame(w.contracts.top, QDate(2014, 10, 10), g.home, g.away, g.type);
    game->played = true;
    CSkaterGameLine* line = world.AddSkaterGameLine(p, *game, g.team->id);
    line->evenStrengthTime = g.evenStrength;
    line->goals = g.goals;
    // The same in every game: three counted games give 3 won of 12, which is the 25.0 checked
    // below.
    line->faceoffs = 4;
    line->faceoffsWon = 1;
  }
  Open(4);
  // Stops here if a table is missing from the page, since every check below reads one of the four.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(screen->seasonTables[i]->isVisibleTo(screen)) << i;
  const Table* scoring = screen->seasonTables[0];
  EXPECT_EQ(Headers(scoring).mid(0, 4),
            (QStringList{QStringLiteral("SPLIT"), QStringLiteral("GP"), QStringLiteral("G"), QStringLiteral("A")}));
  EXPECT_EQ(Column(scoring, 0), (QStringList{QStringLiteral("Total"), QStringLiteral("Home"), QStringLiteral("Away")}));
  // His game for his earlier club was a home game of that club.
  EXPECT_EQ(Column(scoring, 1), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
  // The two home games bring 1 and 2 goals, the away game none.
  EXPECT_EQ(Column(scoring, 2), (QStringList{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0")}));
  const Table* times = screen->seasonTables[2];
  // 1,000 seconds over 3 games.
  EXPECT_EQ(Row(times, 0).mid(3), (QStringList{QStringLiteral("16:40"), QStringLiteral("0:00"), QStringLiteral("0:00"),
                                               QStringLiteral("5:33")}));
  // The home games add up to 754 + 181 = 935 seconds, which is 15:35; the away game's 65 seconds
  // are 1:05. Together they are the 1,000 of the total row, and a third of that, cut to whole
  // seconds, is 5:33.
  EXPECT_EQ(Row(times, 1).at(3), QStringLiteral("15:35"));
  EXPECT_EQ(Row(times, 2).at(3), QStringLiteral("1:05"));
  EXPECT_EQ(Row(screen->seasonTables[1], 0).at(2), QStringLiteral("25.0"));
  // Masked, because the alignment value may carry a vertical flag as well.
  EXPECT_EQ(scoring->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignLeft,
            int(Qt::AlignLeft));

  // A free agent: the three rows of zeros.
  p->team = -1;
  // The game lines still exist, but without a team no game is summed.
  screen->updateScreen();
  // Every cell after the split's name is a bare "0", in the time and percentage columns too, where
  // a player with a team would read 0:00.
  for (const Table* table : screen->seasonTables)
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(Row(table, r).mid(1),
                QStringList(QVector<QString>(table->columnCount() - 1, QStringLiteral("0")).toList()));
}

// His page keeps the first two tables and hides the boxes of the other two.
TEST_F(PlayerInfoPages, AGoalieGetsTwoTablesWithoutGoalsOrAssists) {
  CPlayer* p = w.contracts.player;
  p->SetPositionRating(kPositionGoalie, 20);
  p->SetPositionRating(kPositionCentre, 1);
  p->position = kPositionGoalie;
  CGame* game = world.AddScheduleGame(w.contracts.top, QDate(2014, 10, 10), w.contracts.topA->id, w.contracts.topB->id);
  game->played = true;
  CGoalieGameLine* line = world.AddGoalieGameLine(p, *game, w.contracts.topA->id);
  line->gamesPlayed = 1;
  line->shotsAgainst = 10;
  line->goalsAgainst = 1;
  // Minutes do not turn into hours: 360,000 seconds are 6,000 minutes and read 6000:00.
  line->secondsPlayed = 360000;  // a hundred hours
  Open(4);
  // The boxes of the season tables follow each other from kSeasonTableBox, so 2 and 3 are the
  // third and fourth table.
  EXPECT_FALSE(screen->boxes[PlayerInfoScreen::kSeasonTableBox + 2]->isVisibleTo(screen));
  EXPECT_FALSE(screen->boxes[PlayerInfoScreen::kSeasonTableBox + 3]->isVisibleTo(screen));
  const Table* saves = screen->seasonTables[1];
  EXPECT_EQ(Headers(saves), (QStringList{QStringLiteral("SPLIT"), QStringLiteral("Sv"), QStringLiteral("Sv%"),
                                         QStringLiteral("PIM"), QStringLiteral("MIN")}));
  // Ten shots and one goal leave 9 saves, or .900.
  EXPECT_EQ(Row(saves, 0).mid(1),
            (QStringList{QStringLiteral("9"), QStringLiteral(".900"), QStringLiteral("0"), QStringLiteral("6000:00")}));
  // The only game was at home, so the away row has no shots; its percentage reads .000 instead of
  // staying empty.
  EXPECT_EQ(Row(saves, 2).mid(1, 2), (QStringList{QStringLiteral("0"), QStringLiteral(".000")}));
}

}  // namespace

namespace {

// The games are entered from the oldest to the newest, so the log has to turn the order round:
// playoff game, away game, first game.
TEST_F(PlayerInfoPages, GameLogListsTheNewestGameFirstWithItsLinks) {
  CPlayer* p = w.contracts.player;
  CTeam* a = w.contracts.topA;
  CTeam* b = w.contracts.topB;
  CGame* first = world.AddScheduleGame(w.contracts.top, QDate(2014, 10, 8), a->id, b->id);
  CGame* second = world.AddScheduleGame(w.contracts.top, QDate(2014, 10, 12), b->id, a->id);
  CTournament* cup = world.AddTournament();
  CGame* playoff = world.AddTournamentGame(cup, QDate(2014, 10, 15), a->id, b->id);
  playoff->tournament = cup->id;  // as the rounds make it
  for (CGame* game : {first, second, playoff}) game->played = true;
  CSkaterGameLine* early = world.AddSkaterGameLine(p, *first, a->id);
  early->faceoffs = 4;
  early->faceoffsWon = 3;
  CSkaterGameLine* late = world.AddSkaterGameLine(p, *second, a->id);
  late->evenStrengthTime = 910;
  late->powerPlayTime = 150;
  late->shortHandedTime = 65;
  world.AddSkaterGameLine(p, *playoff, a->id);
  // Made with a valid game and then pointed past the end of the schedule, so the log must leave
  // this line out and still list the other three.
  CSkaterGameLine* lost = world.AddSkaterGameLine(p, *first, a->id);
  lost->gameId = 99;  // beyond the schedule: no row
  // The width decides between the long and the short set of columns, so it has to be set before
  // the screen opens.
  g_ScreenWidth = 1280;
  Open(7);
  const Table* t = screen->gameLogTable;
  ASSERT_TRUE(Shown(PlayerInfoScreen::kGameLogBox));
  EXPECT_EQ(t->columnCount(), 22);
  ASSERT_EQ(t->topLevelItemCount(), 3);
  // The link of a playoff game carries the cup and -1 for the league; the link of a league game
  // carries -1 and the league.
  EXPECT_TRUE(Column(t, 0).at(0).startsWith(QStringLiteral("<a href=Score#%1_%2_-1 ").arg(playoff->id).arg(cup->id)));
  EXPECT_TRUE(Column(t, 0).at(1).startsWith(
      QStringLiteral("<a href=Score#%1_-1_%2 ").arg(second->id).arg(w.contracts.top->id)));
  // An away game: the home team is the opponent; each link carries its own team.
  EXPECT_TRUE(Column(t, 1).at(1).startsWith(QStringLiteral("<a href=team#%1 ").arg(a->id)));
  EXPECT_TRUE(Column(t, 2).at(1).startsWith(QStringLiteral("<a href=team#%1 ").arg(b->id)));
  // Total time first, then power play, short-handed and even strength: 910 + 150 + 65 = 1,125
  // seconds, or 18:45.
  EXPECT_EQ(Row(t, 1).mid(15, 4), (QStringList{QStringLiteral("18:45"), QStringLiteral("2:30"), QStringLiteral("1:05"),
                                               QStringLiteral("15:10")}));
  // The last three columns are faceoffs won, lost and the percentage. Without a faceoff the
  // percentage is a dash; 3 won of 4 reads 3, 1 and 75.0.
  EXPECT_EQ(Row(t, 1).mid(19), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-")}));
  EXPECT_EQ(Row(t, 2).mid(19), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("75.0")}));

  auto* date = qobject_cast<QLabel*>(t->itemWidget(t->topLevelItem(1), 0));
  emit date->linkActivated(QStringLiteral("Score#%1_-1_%2").arg(second->id).arg(w.contracts.top->id));
  auto* team = qobject_cast<QLabel*>(t->itemWidget(t->topLevelItem(1), 2));
  emit team->linkActivated(QStringLiteral("team#%1").arg(b->id));
  // The date's link is handled by the screen, which selects the game and asks for the report. The
  // team's link is passed on as it is.
  EXPECT_EQ(opened, (QStringList{QStringLiteral("report 0"), QStringLiteral("team#%1").arg(b->id)}));
  EXPECT_EQ(g_CurrentGameIndex, second->id);
  g_CurrentGameIndex = -1;

  // Below 1280 pixels the short set without the faceoff percentage.
  g_ScreenWidth = 1279;
  // The refresh builds the columns anew on the same table: one pixel less drops the last column
  // and shortens the team headers.
  screen->updateScreen();
  EXPECT_EQ(t->columnCount(), 21);
  EXPECT_EQ(Headers(t).mid(1, 2), (QStringList{QStringLiteral("TE."), QStringLiteral("OP.")}));
  // Put back because the width is a global that outlives this test.
  g_ScreenWidth = 1280;
}

TEST_F(PlayerInfoPages, AGoaliesLogShowsHisSaves) {
  CPlayer* p = w.contracts.player;
  p->position = kPositionGoalie;
  CGame* game = world.AddScheduleGame(w.contracts.top, QDate(2014, 10, 8), w.contracts.topA->id, w.contracts.topB->id);
  CGoalieGameLine* quiet = world.AddGoalieGameLine(p, *game, w.contracts.topA->id);
  quiet->secondsPlayed = 3600;
  // Both lines belong to the same game. The one added later stands first, so the newest-first
  // order also holds within a game.
  CGoalieGameLine* busy = world.AddGoalieGameLine(p, *game, w.contracts.topA->id);
  busy->shotsAgainst = 25;
  busy->goalsAgainst = 2;
  Open(7);
  const Table* t = screen->gameLogTable;
  EXPECT_EQ(t->columnCount(), 9);
  // Shots, goals, saves and percentage: 25 - 2 = 23 saves, and 23 of 25 is .920.
  EXPECT_EQ(Row(t, 0).mid(4, 4),
            (QStringList{QStringLiteral("25"), QStringLiteral("2"), QStringLiteral("23"), QStringLiteral(".920")}));
  // Without a shot the log writes the percentage as a bare "0", not as the .000 of the season and
  // career tables.
  EXPECT_EQ(Row(t, 1).mid(6), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("60:00")}));
}

}  // namespace

namespace {

// A retired player's pages read the retired list; with nobody selected no page shows a box.
TEST_F(PlayerInfoPages, RetiredPlayersFillTheirPagesAndNobodyLeavesThemEmpty) {
  CPlayer* old = world.AddRetiredPlayer();
  // One season with one club makes four career rows: the season, the empty row, the league and the
  // total.
  world.AddSkaterSeasonLine(old, w.contracts.topB->id, w.contracts.top->id, 1, 60, 2010);
  AppendTransaction(old, QDate(2011, 6, 30), CPlayerTransaction::kReleased, -1, w.contracts.topB->id);
  g_SelectedPlayer = old->id;
  // The rows each page must show for him: the three splits even without games, the four career
  // rows, his release, and an empty log because he has no game lines.
  const struct {
    int page, box, rows;
  } pages[] = {{4, PlayerInfoScreen::kSeasonTableBox, 3},
               {5, PlayerInfoScreen::kCareerBox, 4},
               {6, PlayerInfoScreen::kHistoryBox, 1},
               {7, PlayerInfoScreen::kGameLogBox, 0}};
  for (const auto& c : pages) {
    delete screen;
    Open(c.page, true);
    ASSERT_EQ(screen->shownPlayer, old) << c.page;
    EXPECT_TRUE(Shown(c.box)) << c.page;
    // Fetched anew in every pass, since the tables belong to the screen just opened; page 4 is
    // index 0. History uses its complete view, the one a new screen starts with.
    const Table* tables[] = {screen->seasonTables[0], screen->careerTable, screen->historyTables[1],
                             screen->gameLogTable};
    EXPECT_EQ(tables[c.page - 4]->topLevelItemCount(), c.rows) << c.page;
    // The same open screen now loses its player, and the refresh has to hide every box, not just
    // the one of this page.
    g_SelectedPlayer = -1;
    screen->updateScreen();
    for (int box = 0; box < PlayerInfoScreen::kBoxCount; ++box) EXPECT_FALSE(Shown(box)) << c.page << " " << box;
    g_SelectedPlayer = old->id;
  }
}

}  // namespace
