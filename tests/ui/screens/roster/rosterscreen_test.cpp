/*
 * Drives the roster screen over a small fixture world and checks its table, its number line, its
 * signals and the player records it changes. Most tests set up rules, players or globals, call
 * Open, act through Click or a slot, and then read the results back. Selection, browse list, sort
 * column, filter and screen history are globals that outlive a single screen, so the order of
 * setting, opening and deleting matters. A change made to the world after Open shows only once the
 * screen is updated.
 */
#include "ui/screens/roster/rosterscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "fixtures/rosterscreen_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/standalone_refresh.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/players/playertypes.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The roster world with the screen built as the shell builds it, and what the screen emits.
class RosterScreenTest : public ::testing::Test {
 protected:
  // Closes the previous screen before building the next, because a closing screen writes a history
  // entry and may put the earlier browse list back. The connections end with the old screen, so
  // nothing is counted twice, but the recorded limits, profiles and popups add up over several
  // calls.
  void Open(int mode) {
    delete screen;
    screen = new RosterScreen(shell.manager, mode);
    QObject::connect(screen, &RosterScreen::openRosterLimitDialog, [this](int code, int team) {
      limits.append({code, team});
    });
    QObject::connect(screen, &RosterScreen::openPlayerInfoScreen, [this] { ++profiles; });
    QObject::connect(screen, &RosterScreen::OpenPlayerPopup, [this](int player, bool) { popups << player; });
    // A close is stored as -1 in the same list as the opened player ids, so one comparison checks
    // both the calls and their order.
    QObject::connect(screen, &RosterScreen::ClosePlayerPopup, [this] { popups << -1; });
  }
  QString Numbers() const { return screen->findChild<QLabel*>(QStringLiteral("NumberLabel"))->text(); }
  // Finds the row by the id in its hidden-key column, since sorting moves rows about. Returns null
  // for a player who isn't listed, and Click hands that on unchecked.
  QTreeWidgetItem* RowOf(const CPlayer* p) const {
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = screen->table->topLevelItem(row);
      if (item->text(screen->idColumn) == QString::number(p->id)) return item;
    }
    return nullptr;
  }
  // A left-button release over the column.
  void Click(const CPlayer* p, int column) {
    // The slot gets column 0 for every click, so the column that decides between dressing and the
    // profile is the one stored in the table here. It must be set before the slot runs.
    screen->table->lastClickedColumn = column;
    screen->OpenPlayerSlot(RowOf(p), 0);
    // Flushed at once so that tests can read the number line and the rows right after Click.
    refresh.Flush(*screen);
  }
  QList<CPlayer*> Listed() const { return screen->table->players; }
  // True when the player's id stands in any of the team's lineup lists named here. A lineup list
  // added to the team has to be added here too, or a scratched player left in it would go
  // unnoticed.
  bool InAnyLine(const CPlayer* p) const {
    const CTeam& t = *w.team;
    for (const QVector<qint32>* lines :
         {&t.forwardLines, &t.defencePairs, &t.powerPlay54, &t.powerPlay53, &t.penaltyKill45, &t.penaltyKill35,
          &t.fourOnFour, &t.extraAttackers, &t.shootoutShooters, &t.lineupGoalies})
      if (lines->contains(p->id)) return true;
    return false;
  }

  FixtureWorld world;
  RosterScreenWorld w = BuildRosterScreenWorld(world);
  ShellHarness shell;
  // A QPointer turns null when the shell deletes the screen, so the delete in Open can't hit a
  // screen that is already gone.
  QPointer<RosterScreen> screen;
  StandaloneRefresh refresh;
  QList<QPair<int, int>> limits;
  int profiles = 0;
  QList<int> popups;
};

TEST_F(RosterScreenTest, TheMenusPlainMessagesReachTheLongDialogEscaped) {
  Open(0);
  QStringList texts;
  // Listens to the screen's signal, not the menu's, because the escaping happens on the way from
  // one to the other.
  QObject::connect(screen, &RosterScreen::openMessageDialog,
                   [&](QString, QString text, QString, QString, QString) { texts << text; });
  emit screen->contextMenu->openMessageDialog(QStringLiteral("Waiver!"), QStringLiteral("Tom & Jerry <b> claimed!"),
                                              QStringLiteral("Ok"), QString(), QString());
  EXPECT_EQ(texts, QStringList{QStringLiteral("Tom &amp; Jerry &lt;b&gt; claimed!")});
}

TEST_F(RosterScreenTest, FirstColumnScratchesAndDressesAgain) {
  Open(kListActiveRoster);
  ASSERT_EQ(Listed().size(), 25);
  CPlayer* first = w.active.first();
  ASSERT_TRUE(first->dressed);
  ASSERT_TRUE(InAnyLine(first));
  // A cap or floor of 0 means there is none and is written as "None", not as an amount.
  const QString cap = w.rules->salaryCap > 0 ? ConvertMoneyToString(w.team->GetSalaryCap(false, true)) : "None";
  const QString floor = w.rules->salaryFloor > 0 ? ConvertMoneyToString(w.rules->salaryFloor) : "None";
  // The salary shown is the payroll plus the first entry of the compensation schedule; an empty
  // schedule adds 0.
  const int charges = w.team->compensationSchedule.isEmpty() ? 0 : w.team->compensationSchedule.first();
  const QString salary = ConvertMoneyToString(w.team->GetPayroll(true, w.rules->salaryCap > 0) + charges);
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 25 / 23 (Dressed: 20 / 20)  -   Salary: %1  (Team Salary "
                                      "Cap: %2 / Floor: %3 )")
                           .arg(salary, cap, floor));

  // The first click takes him out of the 20 dressed and out of every line, leaving 19. The second
  // brings the count back to exactly 20, which still fits, so no limit dialog is asked for.
  Click(first, 0);
  EXPECT_FALSE(first->dressed);
  EXPECT_FALSE(InAnyLine(first));
  EXPECT_EQ(g_SelectedPlayer, first->id);
  EXPECT_TRUE(Numbers().contains(QStringLiteral("(Dressed: 19 / 20)"))) << Numbers().toStdString();
  Click(first, 0);
  EXPECT_TRUE(first->dressed);
  EXPECT_TRUE(Numbers().contains(QStringLiteral("(Dressed: 20 / 20)"))) << Numbers().toStdString();
  EXPECT_TRUE(limits.isEmpty());
  EXPECT_EQ(profiles, 0);

  // With the active-roster count on, the other text and T's count.
  w.rules->countsActiveRoster = true;
  // The rule was changed directly in the world, so the screen has to be told to build its number
  // line again.
  screen->updateScreen();
  EXPECT_TRUE(Numbers().startsWith(QStringLiteral("Number of players: 25 - Active Roster: %1 / 23 (Dressed: 20 / 20)")
                                       .arg(w.team->GetActiveRosterCount())))
      << Numbers().toStdString();
}

// The cap on the number line is the team's cap for decisions: outside the regular season it
// carries the 10 percent off-season allowance, and its label says which of the two it is.
TEST_F(RosterScreenTest, CapLabelNamesTheCapItShows) {
  w.rules->salaryCap = 50000000;
  // Both clubs get the same season cap, so one expected text serves the manager's own roster and
  // the other club's.
  w.team->seasonSalaryCap = 50000000;
  w.other->seasonSalaryCap = 50000000;
  // Outside the regular season 50,000,000 plus 10 percent gives 55,000,000 and the longer label.
  // With a cap of 0 there is nothing to raise, so even the off-season shows the plain label with
  // "None".
  const struct {
    quint16 phase;
    qint32 cap;
    const char* shown;
  } cases[] = {
      {kPhaseRegularSeason, 50000000, "(Team Salary Cap: $50,000,000 / Floor: "},
      {kPhasePlayoffs, 50000000, "(Team Salary Cap with Off-Season Allowance: $55,000,000 / Floor: "},
      {kPhaseOffseason, 50000000, "(Team Salary Cap with Off-Season Allowance: $55,000,000 / Floor: "},
      {kPhasePreseason, 50000000, "(Team Salary Cap with Off-Season Allowance: $55,000,000 / Floor: "},
      {kPhaseOffseason, 0, "(Team Salary Cap: None / Floor: "},
  };
  for (const auto& c : cases) {
    w.league->seasonPhase = c.phase;
    w.rules->salaryCap = c.cap;
    // The mode is either a list code or a team id; an id opens that club's roster.
    for (const int mode : {int(kListActiveRoster), w.other->id}) {
      Open(mode);
      EXPECT_TRUE(Numbers().contains(QLatin1String(c.shown))) << c.phase << " " << mode << " " << qPrintable(Numbers());
    }
  }
}

TEST_F(RosterScreenTest, DressingIntoAFullListAsksForTheLimitDialogAndChangesNothing) {
  Open(kListActiveRoster);
  // The roster holds 25 players of whom 20 are dressed, and the last one is among the spares.
  CPlayer* spare = w.active.last();
  ASSERT_FALSE(spare->dressed);
  Click(spare, 0);
  // Code 10 is the refusal of a full dressed list, and it travels with the team it concerns.
  EXPECT_EQ(limits, (QList<QPair<int, int>>{{10, w.team->id}}));
  EXPECT_FALSE(spare->dressed);
  EXPECT_TRUE(Numbers().contains(QStringLiteral("(Dressed: 20 / 20)")));
}

// Players the manager does not run, and players on waivers, are not toggled and nothing is asked.
TEST_F(RosterScreenTest, DressToggleLeavesOtherClubsAndWaivedPlayersAlone) {
  // The waived player is passed over so that only the foreign club can be the reason for the
  // refusal.
  CPlayer* rival = nullptr;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p->team == w.other->id && p->rosterStatus == kRosterActive && p != w.waived) rival = p;
  ASSERT_NE(rival, nullptr);
  const bool rivalDressed = rival->dressed;
  Open(w.other->id);
  Click(rival, 0);
  EXPECT_EQ(rival->dressed, rivalDressed);

  CPlayer* own = w.active.at(3);
  // The flag on the player and the entry on the league's wire are set together, so that both
  // records agree that he is on waivers.
  own->onWaivers = true;
  w.league->AddWaiverEntry(own->id, 2);
  Open(kListActiveRoster);
  Click(own, 0);
  EXPECT_TRUE(own->dressed);
  EXPECT_TRUE(limits.isEmpty());
  EXPECT_EQ(profiles, 0);
}

TEST_F(RosterScreenTest, ContractMaximumCountsOnlyPlayersInsideTheSystemWithoutTryouts) {
  Open(kListFranchise);
  const QList<CPlayer*> listed = Listed();
  EXPECT_TRUE(listed.contains(w.tryout));
  EXPECT_TRUE(listed.contains(w.onLoan));
  for (CPlayer* p : w.active) EXPECT_TRUE(listed.contains(p));
  // The list and its count differ on purpose: the tryout and the loaned player are both shown, but
  // neither counts towards the 50, so the number is two below the rows.
  int counted = 0;
  for (const CPlayer* p : listed) {
    EXPECT_EQ(p->franchiseTeamId, w.team->id);
    if (p != w.tryout && p != w.onLoan) ++counted;
  }
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: %1 / 50").arg(counted));
}

TEST_F(RosterScreenTest, WaiversListTheLeaguesWireInItsOrder) {
  Open(kListWaivers);
  QList<CPlayer*> wire;
  // The wire is a flat list of pairs with the player first, hence the step of 2; i + 1 < size
  // leaves out a last value without its partner. Entries that lead to no player are skipped.
  for (int i = 0; i + 1 < w.league->waiverSlots.size(); i += 2)
    if (CPlayer* p = GetPlayerByIndex(w.league->waiverSlots.at(i))) wire << p;
  ASSERT_TRUE(wire.contains(w.waived));
  EXPECT_EQ(g_PlayerBrowseList, wire);
  EXPECT_EQ(Listed().size(), wire.size());
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: %1").arg(wire.size()));
}

TEST_F(RosterScreenTest, ShortListForAnotherClubShowsItsRosterAndRecordsTheActiveRoster) {
  // The other club must be selected before Open. A short list asked for under it turns into that
  // club's active roster.
  g_SelectedTeam = w.other->id;
  Open(kListShortlist);
  EXPECT_EQ(screen->listMode, kListActiveRoster);
  ASSERT_FALSE(Listed().isEmpty());
  for (const CPlayer* p : Listed()) EXPECT_EQ(p->team, w.other->id);
  // The history entry is written when the screen is destroyed, so it can be read only after this.
  delete screen;
  ASSERT_GT(g_HistoryTop, 0);
  const CHistoryEntry& entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, 0);
  // The fallback of 99 differs from the list code expected below, so a missing value there can't
  // pass for a recorded one.
  EXPECT_EQ(HistoryParam(entry, 0, 99), w.other->id);
  EXPECT_EQ(HistoryParam(entry, 1, 99), kListActiveRoster);
}

// Without a team, or a team without a league or rules, every list is empty.
TEST_F(RosterScreenTest, NoTeamLeagueOrRulesShowsAnEmptyTable) {
  const qint32 league = w.team->league;
  const quint16 rules = w.league->rulesIndex;
  struct Case {
    const char* name;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"no team", [] { g_SelectedTeam = -1; }},
      {"no league", [this] { w.team->league = 9999; }},
      {"no rules", [this] { w.league->rulesIndex = 9999; }},
  };
  for (const Case& c : cases)
    for (int mode : {kListActiveRoster, kListFranchise, kListWaivers, kListFranchiseAndRights}) {
      // Everything is put right before each case is applied, so exactly one link of team, league
      // and rules is broken at a time.
      g_SelectedTeam = w.team->id;
      w.team->league = league;
      w.league->rulesIndex = rules;
      c.apply();
      const int selected = g_SelectedTeam;
      Open(mode);
      EXPECT_EQ(screen->table->topLevelItemCount(), 0) << c.name << " " << mode;
      EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 0")) << c.name << " " << mode;
      // The screen must show the gap as it is and not choose another team to fill it.
      EXPECT_EQ(g_SelectedTeam, selected) << c.name;
    }
  w.team->league = league;
  w.league->rulesIndex = rules;
}

TEST_F(RosterScreenTest, ContentComboMapsItsEntriesAndSortsByColumnOne) {
  struct Case {
    bool blind;
    int index;
    int code;  // -1: the code stays
  };
  // Entry 7 gives code 5 in both modes, but entry 15 gives 11 normally and 17 in blind mode. Blind
  // mode has 16 entries in place of 22, so the later ones move up by six. Headings and other
  // entries without a page leave the code alone.
  const Case cases[] = {{false, 0, 0},   {false, 2, 18},  {false, 4, 19},  {false, 5, -1},  {false, 7, 5},
                        {false, 13, 10}, {false, 14, -1}, {false, 15, 11}, {false, 21, 17}, {true, 7, 5},
                        {true, 8, -1},   {true, 9, 11},   {true, 15, 17},  {true, 16, -1}};
  for (const Case& c : cases) {
    // Set before Open so that the combo is filled for the mode under test.
    world.Sim().BlindMode = c.blind;
    Open(kListActiveRoster);
    EXPECT_EQ(screen->contentBox->count(), c.blind ? 16 : 22);
    // Code 3 and sort column 4 are starting values that make a change visible: an entry without a
    // page must leave the 3, yet the sort column still goes to 1.
    screen->contentCode = 3;
    g_LastSortColumn = 4;
    screen->TableContentSlot(c.index);
    EXPECT_EQ(screen->contentCode, c.code < 0 ? 3 : c.code) << c.blind << " " << c.index;
    EXPECT_EQ(g_LastSortColumn, 1);
    // The split belongs to the statistics pages, codes 11 to 17. For an entry marked -1 the code
    // stays 3, so the box is hidden there too.
    EXPECT_EQ(screen->splitBox->isVisibleTo(screen), c.code >= 11 && c.code <= 17) << c.index;
    if (c.code >= 0) {
      EXPECT_EQ(screen->contentBox->currentIndex(), c.index);
    }
  }
  world.Sim().BlindMode = false;
  Open(kListActiveRoster);
  // The two entries share a text but lead to codes 5 and 10, so the mapping has to go by index and
  // never by text.
  EXPECT_EQ(screen->contentBox->itemText(7), screen->contentBox->itemText(13));  // "Goalie Ratings" twice

  // "Stats: Summary" always sorts with the ascending indicator.
  g_LastSortAscending = false;
  screen->TableContentSlot(15);
  EXPECT_TRUE(g_LastSortAscending);
  EXPECT_EQ(screen->table->header()->sortIndicatorOrder(), Qt::AscendingOrder);
  // A detailed page restored in blind mode keeps its kind; the combo shows "Info".
  world.Sim().BlindMode = true;
  // Code 8 has no entry in the blind combo, so it is set directly and not through the slot.
  screen->contentCode = 8;
  screen->updateScreen();
  EXPECT_EQ(screen->table->tableKind, 8);
  EXPECT_EQ(screen->contentBox->currentIndex(), 0);
  world.Sim().BlindMode = false;
}

TEST_F(RosterScreenTest, InjuryReserveOpensTheProfileFromEveryColumn) {
  CPlayer* hurt = w.active.at(4);
  hurt->rosterStatus = kRosterInjuryReserve;
  Open(kListInjuryReserve);
  ASSERT_EQ(Listed(), (QList<CPlayer*>{hurt}));
  EXPECT_EQ(screen->table->column0Mode, 2);
  Click(hurt, 0);
  EXPECT_EQ(profiles, 1);
  EXPECT_EQ(g_SelectedPlayer, hurt->id);
  // Column 0 would toggle a player on the active roster; in this list the same click must leave
  // him dressed.
  EXPECT_TRUE(hurt->dressed);
  EXPECT_FALSE(screen->keepBrowseList);
  // After a profile click the browse list remains the players listed here.
  EXPECT_EQ(g_PlayerBrowseList, Listed());
}

// The injury list holds every injured player of the club, the injury reserve first: a healed
// player still on the reserve, a dressed one playing hurt, one on the reserve list. Healthy players
// and an injured player of another club stay off it, and so does one the filter leaves out.
TEST_F(RosterScreenTest, InjuryListShowsEveryInjuredPlayerOfTheClub) {
  CPlayer* healed = w.active.at(4);
  // Only the status is set and no injury, which makes him the healed player still on the reserve.
  healed->rosterStatus = kRosterInjuryReserve;
  CPlayer* dressed = w.active.at(0);
  ASSERT_TRUE(dressed->dressed && InAnyLine(dressed));
  InjurePlayer(dressed, 12);
  CPlayer* hurt = w.active.at(21);
  InjurePlayer(hurt, 3, true, 10);
  InjurePlayer(w.tryout, 30);
  InjurePlayer(w.onLoan, 5);  // plays for northB
  Open(kListInjuryReserve);
  QList<CPlayer*> listed = Listed();
  ASSERT_FALSE(listed.isEmpty());
  EXPECT_EQ(listed.first(), healed);
  // Only the first place is fixed, so the rest is compared without regard to order: both lists are
  // sorted by id.
  std::sort(listed.begin(), listed.end(), [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; });
  QList<CPlayer*> expected{healed, dressed, hurt, w.tryout};
  std::sort(expected.begin(), expected.end(), [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; });
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 4"));
  ASSERT_NE(RowOf(dressed), nullptr);
  Click(dressed, 0);  // the profile, not the dress toggle
  EXPECT_EQ(profiles, 1);
  EXPECT_TRUE(dressed->dressed);

  // Switching off his position can take others off the list as well, so only his own absence is
  // checked.
  g_PlayerFilter.positions[dressed->position] = false;
  screen->updateScreen();
  EXPECT_FALSE(Listed().contains(dressed)) << "the filter rules the injured players too";
}

TEST_F(RosterScreenTest, HoverOverTheNameColumnAsksForThePopup) {
  Open(kListActiveRoster);
  QTreeWidgetItem* row = RowOf(w.active.at(2));
  screen->OpenPlayerPopupSlot(row, 2);
  screen->OpenPlayerPopupSlot(row, 5);
  screen->OpenPlayerPopupSlot(nullptr, 2);
  // Column 2 with a row asks for the popup, column 5 closes it, and the call without a row emits
  // nothing, which leaves two records from three calls.
  EXPECT_EQ(popups, (QList<int>{w.active.at(2)->id, -1}));
}

TEST_F(RosterScreenTest, GoalieTrainingStaysWithOneListedPlayer) {
  Open(kListActiveRoster);
  screen->TableContentSlot(4);
  // Starts from the opposite state, with everyone flagged but the chosen player, so the call has
  // to both set his flag and clear the other 24.
  for (CPlayer* p : w.active) p->trainingFocusFlags[4] = true;
  CPlayer* chosen = w.active.at(7);
  chosen->trainingFocusFlags[4] = false;
  screen->changeGoalieTraining(QString::number(chosen->id));
  for (const CPlayer* p : w.active) EXPECT_EQ(p->trainingFocusFlags[4], p == chosen) << p->id;
  // Text that is no number must not clear the flag that is already set.
  screen->changeGoalieTraining(QStringLiteral("not a number"));
  EXPECT_TRUE(chosen->trainingFocusFlags[4]);
}

// The visit without a profile click gives the earlier browse list back; the history entry holds
// the seven values and restores them.
TEST_F(RosterScreenTest, ClosingRestoresTheBrowseListAndTheHistoryRestoresTheView) {
  // The loaned player isn't on the active roster, so this list can't be confused with the one the
  // screen puts in its place.
  g_PlayerBrowseList = {w.onLoan};
  g_BrowsePos = 0;
  Open(kListActiveRoster);
  EXPECT_EQ(g_PlayerBrowseList.size(), 25);
  screen->TableContentSlot(16);
  screen->TableSplitSlot(2);
  screen->rememberedRow = 3;
  delete screen;
  EXPECT_EQ(g_PlayerBrowseList, (QList<CPlayer*>{w.onLoan}));
  EXPECT_EQ(g_BrowsePos, 0);
  // Copied, not referenced, so the values stay intact while the restored screen is built and the
  // history is in use again.
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  QList<int> values;
  for (int i = 0; i < 7; ++i) values << HistoryParam(entry, i, -99);
  // Content entry 16 is stored as code 12, split entry 2 as split 4, and the remembered row 3
  // comes last. The entry holds these codes, not the combo positions.
  EXPECT_EQ(values, (QList<int>{w.team->id, -1, 12, 1, 4, 1, 3}));

  // Moved off 1 so that the value checked below can only come from the history entry.
  g_LastSortColumn = 5;
  screen = new RosterScreen(entry, shell.manager);
  EXPECT_EQ(screen->contentCode, 12);
  EXPECT_EQ(screen->statisticsSplit, 4);
  EXPECT_EQ(screen->table->statisticsSplit, 4);
  EXPECT_EQ(screen->splitBox->currentIndex(), 2);
  EXPECT_EQ(g_LastSortColumn, 1);
  EXPECT_EQ(screen->rememberedRow, 3);
}

// Through the shell: the playoff split, a profile visit and Back.
TEST_F(RosterScreenTest, PlayoffSplitSurvivesAProfileVisitAndBack) {
  // Saved and put back around EnterGame, so that the roster belongs to the fixture's manager
  // whatever that call selects.
  const quint16 manager = g_CurrentManager;
  shell.EnterGame();
  g_CurrentManager = manager;
  g_SelectedTeam = w.team->id;
  CPlayer* skater = nullptr;
  for (CPlayer* p : w.active)
    if (p->IsSkater()) skater = p;
  AddPlayoffSkaterLine(world, w.standard.leagues.playoffs, skater)->goals = 4;

  shell.manager->openRosterScreen(false, kListActiveRoster);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  // This screen was made by the shell and not by Open, so its signals aren't recorded; the shell
  // handles them and really changes screens.
  screen = static_cast<RosterScreen*>(shell.manager->currentScreen.data());
  screen->TableContentSlot(15);
  // Split entry 1 stands for split 5, the playoffs, where the skater's only added line has 4
  // goals.
  screen->TableSplitSlot(1);
  ASSERT_EQ(screen->statisticsSplit, 5);
  ASSERT_NE(RowOf(skater), nullptr);
  EXPECT_EQ(RowOf(skater)->text(4), QStringLiteral("4"));

  Click(skater, 2);
  RunDeferredDeletes();
  ASSERT_NE(shell.CurrentId(), RosterScreen::kScreenId);
  shell.bar->BackSlot();
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  // Fetched again because Back builds a new screen from the history; the one clicked above is
  // gone.
  screen = static_cast<RosterScreen*>(shell.manager->currentScreen.data());
  EXPECT_EQ(screen->contentCode, 11);
  EXPECT_EQ(screen->statisticsSplit, 5);
  EXPECT_TRUE(screen->splitBox->isVisibleTo(screen));
  EXPECT_EQ(screen->splitBox->currentIndex(), 1);
  ASSERT_NE(RowOf(skater), nullptr);
  EXPECT_EQ(RowOf(skater)->text(4), QStringLiteral("4"));
}

}  // namespace
