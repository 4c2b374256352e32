/*
 * Drives a real SearchScreen over a small fixture world and checks what typed searches do to it. A
 * search leaves its hits in global result lists; the screen then derives the browse list, the
 * tabs, the count label and the table rows from them. Those globals, like the filter, the sort
 * state, the selection and the screen history, outlive a screen, so the fixture resets most of
 * them after each test. Tests reach the screen through its signals and slots, or set a field
 * directly and call updateScreen to have it take effect.
 */
#include "ui/screens/playeredit/searchscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_content_area.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/base/navhistory.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Enters both names through the add functions first; the person keeps what those calls return, not
// the text itself.
void Name(CPerson* person, const QString& first, const QString& last) {
  person->firstName = AddFirstName(first);
  person->lastName = AddLastName(last);
}

// The standard world with three active "Qz" players (one without a team), two retired ones and a
// "Qz" scout.
class SearchScreenTest : public ::testing::Test {
 protected:
  // savedWidth has already taken the old g_ScreenWidth when this body runs, because member
  // initialisers come first. Assigning 1280 any earlier would make the destructor restore the
  // wrong width.
  SearchScreenTest() : area(1280, 768 - kUpperAreaHeight) {
    w = world.BuildStandardWorld();
    g_ScreenWidth = 1280;
    window.resize(1280, 768);
    // The order here matters: tests compare the result list with active + retired element by
    // element. "Qz" sits in a last name, a first name and at the end of a last name, so a match at
    // any place in either name is covered.
    active << Player(w.leagues.northA, "Abe", "Qzara") << Player(nullptr, "Qzin", "Free")
           << Player(w.leagues.southB, "Lou", "Baqz");
    for (const char* last : {"Oldqz", "Qzormer"}) {
      CPlayer* p = world.AddRetiredPlayer();
      p->birthDate = QDate(1960, 1, 1);
      // The retired players are centres while the active ones are left wings, so switching off the
      // centre position in the filter splits the five hits into three and two.
      p->position = kPositionCentre;
      Name(p, QStringLiteral("Ron"), QString::fromLatin1(last));
      retired << p;
    }
    scout = world.AddStaff(3);
    Name(scout, QStringLiteral("Sal"), QStringLiteral("Qzout"));
  }
  // The result lists are global and a new screen shows whatever they hold. Without the clearing,
  // the next test would not open with "Number of players: 0".
  ~SearchScreenTest() override {
    g_ScreenWidth = savedWidth;
    g_PlayerSearchResults.clear();
    g_StaffSearchResults.clear();
    ResetPlayerFilter();
    ResetSelection();
    ClearScreenHistory();
  }
  // A null team gives a player without a club, passed on as team id -1.
  CPlayer* Player(CTeam* team, const char* first, const char* last) {
    CPlayer* p = world.AddPlayer(team ? team->id : -1);
    p->birthDate = QDate(1992, 3, 4);
    p->position = kPositionLeftWing;
    Name(p, QString::fromLatin1(first), QString::fromLatin1(last));
    return p;
  }
  std::unique_ptr<SearchScreen> Open() { return std::make_unique<SearchScreen>(&window); }
  // Goes through returnPressed, as the Enter key would, so the connection between the edit field
  // and the search is tested too.
  static void Search(SearchScreen& screen, const QString& text) {
    screen.searchEdit->setText(text);
    emit screen.searchEdit->returnPressed();
  }
  // Reads the shown players back from the table. The id column holds an index that is valid in one
  // of two lists, and the column after it says which: "1" means the retired list. Only the rows of
  // the current tab are in the table, so at most one tab's players come back.
  static QList<CPlayer*> Rows(const SearchScreen& screen) {
    QList<CPlayer*> rows;
    const int id = screen.table->IdColumn();
    for (int i = 0; i < screen.table->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = screen.table->topLevelItem(i);
      const int index = row->text(id).toInt();
      rows << (row->text(id + 1) == QLatin1String("1") ? GetRetiredPlayerByIndex(index) : GetPlayerByIndex(index));
    }
    return rows;
  }
  // Gives null when the player has no row at present, for instance because the filter hides him or
  // he is on another tab.
  static QTreeWidgetItem* RowOf(const SearchScreen& screen, const CPlayer* player) {
    const QList<CPlayer*> rows = Rows(screen);
    const int row = rows.indexOf(const_cast<CPlayer*>(player));
    return row >= 0 ? screen.table->topLevelItem(row) : nullptr;
  }

  ScopedContentArea area;
  quint16 savedWidth = g_ScreenWidth;
  FixtureWorld world;
  StandardWorld w;
  QList<CPlayer*> active;
  QList<CPlayer*> retired;
  CPersonal* scout = nullptr;
  QWidget window;
};

TEST_F(SearchScreenTest, TwoLettersListActiveThenRetiredHitsAndOneLetterKeepsThem) {
  auto screen = Open();
  EXPECT_EQ(screen->numberLabel->text(), QStringLiteral("Number of players: 0"));
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);

  Search(*screen, QStringLiteral("qZ"));
  const QList<CPlayer*> hits = active + retired;
  EXPECT_EQ(g_PlayerSearchResults, hits);
  EXPECT_EQ(g_PlayerBrowseList, hits);
  EXPECT_EQ(screen->numberLabel->text(), QStringLiteral("Number of players: 5"));
  EXPECT_EQ(screen->table->topLevelItemCount(), 5);
  const QList<CPlayer*> rows = Rows(*screen);
  // Compared as sets because the table has its own row order; the order of the hits is checked on
  // the global lists above.
  EXPECT_EQ(QSet<CPlayer*>(rows.begin(), rows.end()), QSet<CPlayer*>(hits.begin(), hits.end()));

  // The text is matched against first name, blank and last name joined, without regard to case:
  // "Abe Qzara" holds "e Q", while "Ron Qzormer" has "n Q" at that place.
  Search(*screen, QStringLiteral("e q"));  // across the blank
  EXPECT_EQ(g_PlayerSearchResults, QList<CPlayer*>{active[0]});
  Search(*screen, QStringLiteral("Qz"));
  Search(*screen, QStringLiteral("a"));  // one letter searches nothing
  EXPECT_EQ(g_PlayerSearchResults, hits);
  EXPECT_EQ(screen->table->topLevelItemCount(), 5);

  // The filter applies to the shown hits, not to the results.
  g_PlayerFilter.positions[kPositionCentre] = false;
  screen->updateScreen();
  EXPECT_EQ(g_PlayerBrowseList, active);
  EXPECT_EQ(g_PlayerSearchResults, hits);
  EXPECT_EQ(screen->numberLabel->text(), QStringLiteral("Number of players: 3"));
}

TEST_F(SearchScreenTest, HitsComeAHundredATabAndANewSearchStartsAtTheFirst) {
  // The temporary byte array behind constData lives until the end of the full expression, and
  // Player has built its own QString from it by then.
  for (int i = 0; i < 120; ++i) Player(w.leagues.northB, "Many", QStringLiteral("Zyx%1").arg(i).toLatin1().constData());
  auto screen = Open();
  Search(*screen, QStringLiteral("zyx"));
  ASSERT_EQ(screen->tabBar->count(), 2);
  EXPECT_EQ(screen->tabBar->tabText(1), QStringLiteral("101 - 120"));
  EXPECT_EQ(screen->table->topLevelItemCount(), 100);
  EXPECT_EQ(screen->numberLabel->text(), QStringLiteral("Number of players: 120"));
  // With 100 hits a tab, 120 hits leave 20 for the second one.
  screen->tabBar->setCurrentIndex(1);
  EXPECT_EQ(screen->tabPage, 1);
  EXPECT_EQ(screen->table->topLevelItemCount(), 20);
  Search(*screen, QStringLiteral("x"));  // searches nothing: the tab stays
  EXPECT_EQ(screen->tabPage, 1);
  // A search that really runs goes back to the first tab. Staying on tab 1 would point past the
  // end, since five hits fill a single tab.
  Search(*screen, QStringLiteral("qz"));
  EXPECT_EQ(screen->tabPage, 0);
  EXPECT_EQ(screen->tabBar->count(), 1);
  EXPECT_EQ(screen->table->topLevelItemCount(), 5);
}

TEST_F(SearchScreenTest, ARetiredHitOpensFromColumnZeroOnly) {
  auto screen = Open();
  Search(*screen, QStringLiteral("qz"));
  SignalLog opened(screen.get(), &SearchScreen::openPlayerInfoScreen);
  SignalLog popup(screen.get(), &SearchScreen::OpenPlayerPopup);

  QTreeWidgetItem* former = RowOf(*screen, retired[1]);
  ASSERT_TRUE(former);
  // Set to an impossible id so that a write by the column 1 call below would show.
  g_SelectedPlayer = -1;
  screen->OpenPlayerSlot(former, 1);  // the menu is for active players
  EXPECT_EQ(g_SelectedPlayer, -1);
  EXPECT_TRUE(opened.isEmpty());
  screen->OpenPlayerSlot(former, 0);
  EXPECT_EQ(g_SelectedPlayer, retired[1]->id);
  ASSERT_EQ(opened.count(), 1);
  // The second argument tells the info screen that the id belongs to the retired list; the active
  // player further down sends false there.
  EXPECT_EQ(opened.last(), (QVariantList{false, true, 0}));
  screen->OpenPlayerPopupSlot(former, 2);
  ASSERT_EQ(popup.count(), 1);
  EXPECT_EQ(popup.last(), (QVariantList{retired[1]->id, true}));

  // An active player whose index a retired hit shares opens from the active list.
  CPlayer* fresh = nullptr;
  // Active and retired players are numbered separately, so the same id can occur in both lists.
  // The list may hold null entries, hence the check.
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->id == retired[1]->id) fresh = p;
  ASSERT_TRUE(fresh);
  // Turns the found record into an active player that the search can hit, with a "Qz" name of his
  // own.
  fresh->removed = false;
  fresh->birthDate = QDate(1992, 3, 4);
  fresh->position = kPositionLeftWing;
  Name(fresh, QStringLiteral("Twin"), QStringLiteral("Qzed"));
  Search(*screen, QStringLiteral("qz"));
  ASSERT_TRUE(g_PlayerSearchResults.contains(fresh));
  ASSERT_TRUE(g_PlayerBrowseList.contains(fresh));
  ASSERT_TRUE(RowOf(*screen, fresh));
  screen->OpenPlayerSlot(RowOf(*screen, fresh), 0);
  EXPECT_EQ(g_SelectedPlayer, fresh->id);
  EXPECT_EQ(opened.last(), (QVariantList{false, false, 0}));
  // A null row must be ignored, so the count stays at the two openings made before.
  screen->OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(opened.count(), 2);
}

TEST_F(SearchScreenTest, StaffModeListsTheStaffHitsAsAvailableStaff) {
  auto screen = Open();
  // The mode is just a field; the search that follows reads it to decide which list to fill and
  // which table to show.
  screen->searchMode = SearchScreen::kStaffMode;
  Search(*screen, QStringLiteral("QZ"));
  EXPECT_EQ(g_StaffSearchResults, QList<CPersonal*>{scout});
  EXPECT_TRUE(g_PlayerSearchResults.isEmpty());
  EXPECT_EQ(g_StaffBrowseList, QList<CPersonal*>{scout});
  EXPECT_TRUE(screen->staffTable->isVisibleTo(screen.get()));
  EXPECT_FALSE(screen->table->isVisibleTo(screen.get()));
  EXPECT_FALSE(screen->filterButton->isEnabled());
  EXPECT_FALSE(screen->numberLabel->isVisibleTo(screen.get()));
  EXPECT_EQ(screen->staffTable->headerItem()->text(0), QStringLiteral("AVAILABLE STAFF"));
  ASSERT_EQ(screen->staffTable->topLevelItemCount(), 1);

  SignalLog opened(screen.get(), &SearchScreen::openStaffInfoScreen);
  // As with players, a click opens the info screen from column 0 and from no other column tried
  // here.
  screen->OpenStaffSlot(screen->staffTable->topLevelItem(0), 1);
  EXPECT_TRUE(opened.isEmpty());
  screen->OpenStaffSlot(screen->staffTable->topLevelItem(0), 0);
  EXPECT_EQ(g_SelectedStaff, scout->id);
  EXPECT_EQ(opened.count(), 1);

  screen->StaffTableContentSlot(2);
  EXPECT_EQ(screen->staffTable->tableKind, 2);
  // The width is read again on each update, so the same content changes from kind 2 to kind 3
  // without choosing it anew.
  g_ScreenWidth = 1024;
  screen->updateScreen();
  EXPECT_EQ(screen->staffTable->tableKind, 3);  // the narrow training columns

  // Going back to players must also empty the staff browse list, or the staff hits would linger
  // there.
  screen->searchMode = SearchScreen::kPlayerMode;
  screen->updateScreen();
  EXPECT_TRUE(g_StaffBrowseList.isEmpty());
  EXPECT_TRUE(screen->filterButton->isEnabled());
}

TEST_F(SearchScreenTest, TheContentComboSetsTheSortAndFollowsTheBlindMode) {
  // Blind mode drops six entries, 19 down to 13, and the summary moves up by the same six, 13 to
  // 7, so all the dropped ones stand before it.
  const struct {
    bool blind;
    int positions;
    int summary;
  } cases[] = {{false, 19, 13}, {true, 13, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blind);
    world.Sim().BlindMode = c.blind;
    auto screen = Open();
    EXPECT_EQ(screen->contentBox->count(), c.positions);
    EXPECT_EQ(SearchScreen::PositionOfContent(11, c.blind), c.summary);
    EXPECT_EQ(screen->contentBox->itemText(c.summary), QStringLiteral("Stats: Summary"));
    // Position 3 carries no content in either mode, and a content that the combo lacks has no
    // position; both directions answer -1.
    EXPECT_EQ(SearchScreen::ContentOfPosition(3, c.blind), -1);
    EXPECT_EQ(SearchScreen::PositionOfContent(1, c.blind), -1);  // no biography here
    EXPECT_FALSE(screen->splitBox->isVisibleTo(screen.get()));

    screen->TableContentSlot(c.summary);
    EXPECT_EQ(screen->table->tableKind, 11);
    EXPECT_EQ(g_LastSortColumn, 6);
    EXPECT_TRUE(g_LastSortAscending);
    EXPECT_TRUE(screen->splitBox->isVisibleTo(screen.get()));
    // The slot takes a position in the split box, not the split itself: position 1 gives split 5.
    // The table kind stays as it was.
    screen->TableSplitSlot(1);
    EXPECT_EQ(screen->split, 5);
    EXPECT_EQ(screen->table->tableKind, 11);
    EXPECT_EQ(screen->table->statisticsSplit, 5);

    // Made false by hand so the next two steps tell something: "Contract" leaves it false, while
    // "Info" has to set it back to true itself.
    g_LastSortAscending = false;
    screen->TableContentSlot(SearchScreen::PositionOfContent(18, c.blind));  // "Contract"
    EXPECT_EQ(g_LastSortColumn, 1);
    EXPECT_FALSE(g_LastSortAscending);
    EXPECT_FALSE(screen->splitBox->isVisibleTo(screen.get()));
    screen->TableContentSlot(0);  // "Info"
    EXPECT_EQ(g_LastSortColumn, 1);
    EXPECT_TRUE(g_LastSortAscending);

    // A detailed kind is not shown in blind mode.
    screen->tableKind = 7;
    screen->updateScreen();
    EXPECT_EQ(screen->table->tableKind, c.blind ? 0 : 7);
  }
  world.Sim().BlindMode = false;
}

TEST_F(SearchScreenTest, BackRestoresKindSplitSortModeAndStaffContent) {
  auto screen = Open();
  Search(*screen, QStringLiteral("qz"));
  screen->TableContentSlot(SearchScreen::PositionOfContent(12, false));
  screen->TableSplitSlot(1);
  screen->header->setSortIndicator(3, Qt::DescendingOrder);
  screen->table->customSortByColumn(3);
  screen->staffContent = 1;
  // Destroying the screen is what writes the history entry. Emptying the history just before makes
  // that entry number 0 and the top 1.
  ClearScreenHistory();
  screen.reset();
  ASSERT_EQ(g_HistoryTop, 1);
  const CHistoryEntry entry = g_ScreenHistory[0];
  EXPECT_EQ(HistoryEntryScreen(entry), SearchScreen::kScreenId);

  // Both sort globals are moved away from column 3 descending, so the values found afterwards can
  // come from nowhere but the entry.
  g_LastSortColumn = 0;
  g_LastSortAscending = true;
  g_PlayerFilter.positions[kPositionCentre] = false;  // a restored screen keeps the filter
  SearchScreen restored(entry, &window);
  EXPECT_EQ(restored.table->tableKind, 12);
  EXPECT_EQ(restored.split, 5);
  EXPECT_EQ(restored.table->statisticsSplit, 5);
  EXPECT_EQ(g_LastSortColumn, 3);
  EXPECT_FALSE(g_LastSortAscending);
  EXPECT_EQ(restored.staffContent, 1);
  EXPECT_EQ(restored.searchMode, SearchScreen::kPlayerMode);
  EXPECT_EQ(g_PlayerBrowseList, active);

  // A fresh screen resets the filter.
  auto fresh = Open();
  EXPECT_EQ(g_PlayerBrowseList, active + retired);
}

TEST_F(SearchScreenTest, OpensWithoutManagerOrResults) {
  g_CurrentManager = kNoManager;
  world.Sim().BlindMode = false;
  auto screen = Open();
  screen->TableContentSlot(SearchScreen::PositionOfContent(11, false));
  // Without a manager there is no league to take statistics from, which the table marks with -1.
  EXPECT_EQ(screen->table->statisticsLeague, -1);
  Search(*screen, QStringLiteral("qz"));
  EXPECT_EQ(screen->table->topLevelItemCount(), 5);
  // Changing the mode and updating runs no search. The earlier text was searched among players, so
  // the staff table stays empty.
  screen->searchMode = SearchScreen::kStaffMode;
  screen->updateScreen();
  EXPECT_EQ(screen->staffTable->topLevelItemCount(), 0);
}

}  // namespace
