// The league and team history by season on the history fixture: rows, links, widths and state.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTextDocumentFragment>

#include "fixtures/history_world.h"
#include "support/scoped_content_area.h"
#include "support/signal_calls.h"
#include "ui/screens/history/leaguehistorycareerscreen.h"
#include "ui/screens/history/teamhistorycareerscreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// Builds both career history screens directly, without a shell, on a small world with known
// seasons, and checks cells, summary labels, link slots and saved history entries. The fixture
// points g_CurrentLeague and g_SelectedTeam at that world before each test, and a screen built
// without a saved entry takes its league and team from them. Link slots write the same globals and
// emit a signal for the next screen, which RecordCalls captures. ScreenWidth swaps g_ScreenWidth
// for its lifetime, and Column turns a table column into plain texts.
struct ScreenWidth {
  explicit ScreenWidth(quint16 width) : saved(g_ScreenWidth) { g_ScreenWidth = width; }
  ~ScreenWidth() { g_ScreenWidth = saved; }
  quint16 saved;
};

// The row texts of a column in table order; a link cell gives its label's plain text.
QStringList Column(QTreeWidget* table, int column) {
  QStringList texts;
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = table->topLevelItem(i);
    // A cell without a widget gives null here, so its text comes from the item itself.
    auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column));
    texts << (label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : item->text(column));
  }
  return texts;
}

struct HistoryScreens : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    // A full league also lists the 2014/2015 season; with the flag off that row is missing, as the
    // first test shows.
    w.league->isFullLeague = true;
    g_CurrentLeague = quint16(w.league->id);
    g_SelectedTeam = w.teams[0]->id;
    // The screen history is global and outlives a test, so entries left by earlier screens are
    // dropped before the tests read it from the top.
    ClearScreenHistory();
  }
  FixtureWorld world;
  HistoryWorld w;
  // A 1024 x 768 window less the 235 pixels of the top bar leaves 533 pixels of height.
  ScopedContentArea area{1024, 533};
  // 1024 is below the limit of 1280, so the tables take their narrow column widths.
  ScreenWidth width{1024};
};

TEST_F(HistoryScreens, LeagueSeasonsNewestFirstChampionsAndNarrowWidths) {
  LeagueHistoryCareerScreen screen(nullptr);
  Table* table = screen.main.table;
  // This order fixes the row numbers used below: row 1 is 2013/2014 and row 2 is 2012/2013.
  EXPECT_EQ(Column(table, LeagueHistoryCareerScreen::kYear), (QStringList{"2014/2015", "2013/2014", "2012/2013"}));
  const QStringList champions = Column(table, LeagueHistoryCareerScreen::kChampion);
  EXPECT_EQ(champions.at(1), QStringLiteral("Team 5 Otters"));
  EXPECT_EQ(Column(table, LeagueHistoryCareerScreen::kGoals).at(2), QStringLiteral("5.79"));
  EXPECT_EQ(Column(table, LeagueHistoryCareerScreen::kAttendance).at(2), QStringLiteral("15,750"));
  // -1 marks the column that stretches. Its pixel width depends on what the others leave, so the
  // loop checks its resize mode instead of a width.
  const QList<int> widths = {90, -1, 150, 110, 120, 120, 95, 95, 1};
  for (int i = 0; i < widths.size(); ++i) {
    if (widths[i] < 0)
      EXPECT_EQ(table->header()->sectionResizeMode(i), QHeaderView::Stretch);
    else
      EXPECT_EQ(table->columnWidth(i), widths[i]) << i;
  }
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_Champ1"))->text(), w.teams[0]->GetHtmlLink(true, false, false));
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_Champ1Val"))->text(), QStringLiteral("1"));

  // The open screen is refreshed in place: updateScreen has to replace the old rows, so two
  // seasons remain and not three plus two.
  w.league->isFullLeague = false;
  screen.updateScreen();
  EXPECT_EQ(Column(table, LeagueHistoryCareerScreen::kYear), (QStringList{"2013/2014", "2012/2013"}));
  // A place in the box that no team fills shows a dash for both the name and the count.
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_Champ3"))->text(), QStringLiteral("-"));
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_Champ3Val"))->text(), QStringLiteral("-"));
}

TEST_F(HistoryScreens, LeagueLinksOpenTheSeasonOrTheChampionsHistory) {
  LeagueHistoryCareerScreen screen(nullptr);
  auto seasons = RecordCalls(&screen, &LeagueHistoryCareerScreen::openLeagueHistorySeasonScreen);
  auto teams = RecordCalls(&screen, &LeagueHistoryCareerScreen::openTeamHistoryCareerScreen);
  screen.openLabelLinkSlot(QStringLiteral("Season#2013"));
  ASSERT_EQ(seasons->size(), 1);
  EXPECT_EQ((*seasons)[0], (QList<QVariant>{false, 2013}));
  // None of these may open a screen or change the selected team: the number is missing, negative
  // or followed by a letter, or the keyword is unknown. "Season#20x" must not pass as season 20.
  for (const char* ignored : {"Season#", "Season#-4", "Season#20x", "Team#", "Team#-1", "other#3"})
    screen.openLabelLinkSlot(QLatin1String(ignored));
  EXPECT_EQ(seasons->size(), 1);
  EXPECT_EQ(teams->size(), 0);
  EXPECT_EQ(g_SelectedTeam, w.teams[0]->id);

  // The champion cell of 2013 and the box's links carry the team.
  Table* table = screen.main.table;
  auto* cell = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(1), LeagueHistoryCareerScreen::kChampion));
  ASSERT_NE(cell, nullptr);
  const QString href = QStringLiteral("Team#%1").arg(w.teams[3]->id);
  EXPECT_TRUE(cell->text().contains(href)) << qPrintable(cell->text());
  // Emitting from the label itself also proves that the cell is connected to the slot, which a
  // direct call would not show.
  emit cell->linkActivated(href);
  EXPECT_EQ(g_SelectedTeam, w.teams[3]->id);
  EXPECT_EQ(teams->size(), 1);
  // The signal carries just the flag, so the chosen team reaches the next screen through
  // g_SelectedTeam.
  EXPECT_EQ((*teams)[0], QList<QVariant>{false});
  // The slot also takes the keyword in lower case. HistoryLinkNumber is case-sensitive, so the
  // slot has to cater for both spellings.
  screen.openLabelLinkSlot(QStringLiteral("team#%1").arg(w.teams[1]->id));
  EXPECT_EQ(g_SelectedTeam, w.teams[1]->id);
}

TEST_F(HistoryScreens, NamesInLinksAreEscaped) {
  // The names change before the screens are built, because the constructors fill the cells. The
  // champion cell shows the name stored for that season, not the team's present one.
  w.teams[3]->GetHistoryEntry(2013)->seasonName = QStringLiteral("<b>Bold</b> & Co");
  w.teams[0]->name = QStringLiteral("<i>Ital</i>");
  w.league->name = QStringLiteral("<u>North</u>");
  LeagueHistoryCareerScreen league(nullptr);
  Table* table = league.main.table;
  auto* cell = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(1), LeagueHistoryCareerScreen::kChampion));
  // The raw label text is compared, since turning it into plain text would undo the escaping and
  // hide the difference.
  EXPECT_TRUE(cell->text().contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; Co"))) << qPrintable(cell->text());
  EXPECT_FALSE(league.findChild<QLabel*>(QStringLiteral("_Champ1"))->text().contains(QStringLiteral("<i>")));

  TeamHistoryCareerScreen team(nullptr);
  auto* leagueCell = qobject_cast<QLabel*>(
      team.main.table->itemWidget(team.main.table->topLevelItem(0), TeamHistoryCareerScreen::kLeague));
  ASSERT_NE(leagueCell, nullptr);
  EXPECT_TRUE(leagueCell->text().contains(QStringLiteral("&lt;u&gt;North&lt;/u&gt;")))
      << qPrintable(leagueCell->text());
}

TEST_F(HistoryScreens, TeamRowsAddUpAndTheLeagueLinkOpensThatLeague) {
  TeamHistoryCareerScreen screen(nullptr);
  Table* table = screen.main.table;
  ASSERT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(Column(table, TeamHistoryCareerScreen::kYear), (QStringList{"2014/2015", "2013/2014", "2012/2013"}));
  const auto number = [](QTreeWidgetItem* item, int column) { return item->data(column, Qt::DisplayRole).toInt(); };
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = table->topLevelItem(i);
    EXPECT_EQ(number(item, TeamHistoryCareerScreen::kGames), number(item, TeamHistoryCareerScreen::kWins) +
                                                                 number(item, TeamHistoryCareerScreen::kLosses) +
                                                                 number(item, TeamHistoryCareerScreen::kOtherLosses))
        << i;
  }
  // The labels group thousands with commas, and toInt gives 0 for a text such as "1,234", so the
  // commas are removed first.
  const auto total = [&](const char* name) {
    return screen.findChild<QLabel*>(QLatin1String(name))->text().remove(QLatin1Char(',')).toInt();
  };
  EXPECT_EQ(total("_totalGP"), total("_totalW") + total("_totalL") + total("_totalOT"));
  EXPECT_GE(total("_totalGP"), 164);
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_total"))->text(), QStringLiteral("TOTALS"));
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("NumChamp"))->text(),
            screen.findChild<QLabel*>(QStringLiteral("_totalCHAMP"))->text());

  auto opened = RecordCalls(&screen, &TeamHistoryCareerScreen::openLeagueHistoryCareerScreen);
  auto seasons = RecordCalls(&screen, &TeamHistoryCareerScreen::openTeamHistorySeasonScreen);
  // Starting from another league makes the change to 0 visible, and shows that id 0 counts as a
  // valid league.
  g_CurrentLeague = 5;
  screen.openLabelLinkLeagueSlot(QStringLiteral("League#0"));
  EXPECT_EQ(g_CurrentLeague, 0);
  ASSERT_EQ(opened->size(), 1);
  EXPECT_EQ((*opened)[0], QList<QVariant>{false});
  // 70000 does not fit in a quint16: a plain cast would wrap it to 70000 - 65536 = 4464 and select
  // a wrong league. The link must be dropped before the global is written.
  screen.openLabelLinkLeagueSlot(QStringLiteral("League#70000"));
  screen.openLabelLinkLeagueSlot(QStringLiteral("League#"));
  EXPECT_EQ(opened->size(), 1);
  EXPECT_EQ(g_CurrentLeague, 0);
  screen.openLabelLinkYearSlot(QStringLiteral("Season#2012"));
  ASSERT_EQ(seasons->size(), 1);
  EXPECT_EQ((*seasons)[0], (QList<QVariant>{false, 2012}));
}

TEST_F(HistoryScreens, BackRebuildsFromTheSavedLeagueAndTeam) {
  { TeamHistoryCareerScreen screen(nullptr); }
  // The entry is saved when the screen is destroyed, which is why the screen above lives in its
  // own braces. The check also keeps the index g_HistoryTop - 1 from going below zero.
  ASSERT_GT(g_HistoryTop, 0);
  const CHistoryEntry& saved = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(saved.screenId, int(TeamHistoryCareerScreen::kScreenId));
  EXPECT_EQ(saved.params.value(0).toInt(), w.league->id);
  EXPECT_EQ(saved.params.value(1).toInt(), w.teams[0]->id);
  TeamHistoryCareerScreen back(saved, nullptr);
  EXPECT_EQ(back.team, w.teams[0]);
  EXPECT_EQ(back.league, w.league);
  EXPECT_EQ(back.main.table->topLevelItemCount(), 3);

  { LeagueHistoryCareerScreen league(nullptr); }
  // The screen named back is still alive and has saved nothing yet, so the top entry belongs to
  // the league screen just destroyed.
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].screenId, int(LeagueHistoryCareerScreen::kScreenId));
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].params.value(0).toInt(), w.league->id);
}

TEST_F(HistoryScreens, NoLeagueOrTeamGivesAnEmptyPage) {
  // Neither id exists in the world, so both screens must cope with a null league and a null team.
  g_CurrentLeague = 999;
  g_SelectedTeam = -1;
  {
    LeagueHistoryCareerScreen league(nullptr);
    EXPECT_EQ(league.main.table->topLevelItemCount(), 0);
    EXPECT_EQ(league.findChild<QLabel*>(QStringLiteral("_Champ1"))->text(), QStringLiteral("-"));
    TeamHistoryCareerScreen team(nullptr);
    EXPECT_EQ(team.main.table->topLevelItemCount(), 0);
    EXPECT_EQ(team.findChild<QLabel*>(QStringLiteral("_totalGP"))->text(), QString());
  }
  // Locals are destroyed in reverse order: the team screen saves first and the league screen last,
  // which puts the league entry on top.
  const CHistoryEntry& league = g_ScreenHistory[g_HistoryTop - 1];
  const CHistoryEntry& team = g_ScreenHistory[g_HistoryTop - 2];
  EXPECT_EQ(league.screenId, int(LeagueHistoryCareerScreen::kScreenId));
  // A missing league or team is saved as -1, so the entry keeps its usual number of parameters.
  EXPECT_EQ(league.params.value(0).toInt(), -1);
  EXPECT_EQ(team.screenId, int(TeamHistoryCareerScreen::kScreenId));
  EXPECT_EQ(team.params.value(0).toInt(), -1);
  EXPECT_EQ(team.params.value(1).toInt(), -1);
}

}  // namespace
