/*
 * Exercises the top bar's popup for the current league and the selected team: its wide and narrow
 * layouts, the pickers and arrows, the screens its buttons open and the draft controls that depend
 * on today's events. Input comes from globals such as the window width, the current league, the
 * selected team and the manager, so tests set these first and then build the popup or call
 * updateDialog. The popup also writes to them: arrows, picks and draft buttons change the
 * selection and then send signals. Several slots are called directly as well, because they repeat
 * the check that disables their button. MenuWorld supplies the world and restores the width and
 * selection afterwards.
 */
#include "ui/upperarea/teamleaguemenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVariant>
#include <QWidgetAction>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// An event of this kind today makes the popup show its release button, with the event's text as
// the caption.
constexpr int kReleasePlayersEvent = 39;

// The texts of a menu's entries; a header entry gives its label's text.
QStringList Entries(const QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) {
    // Headers are widget actions that hold a label. The brackets keep a header apart from a normal
    // entry with the same text, and a widget action without a label falls back to its action text.
    auto* header = qobject_cast<QWidgetAction*>(action);
    auto* label = header ? qobject_cast<QLabel*>(header->defaultWidget()) : nullptr;
    texts << (label ? QStringLiteral("[%1]").arg(label->text()) : action->text());
  }
  return texts;
}

// The first button of the popup with that object name and, when given, that caption.
QPushButton* Button(const QWidget& popup, const QString& name, const QString& caption = QString()) {
  // Tests for a null caption, not an empty one: leaving the argument out accepts any button of
  // that name, while an empty string would match only a button without text. The order is that of
  // findChildren, so the first match wins when captions repeat.
  for (QPushButton* button : popup.findChildren<QPushButton*>(name))
    if (caption.isNull() || button->text() == caption) return button;
  return nullptr;
}
// The column buttons share one object name, so the caption is what tells them apart. "Edit" and
// other captions used for both team and league give the team's button, which comes first.
QPushButton* ColumnButton(const QWidget& popup, const char* caption) {
  return Button(popup, QStringLiteral("upperAreaButton"), QLatin1String(caption));
}

// Compares the full text, case included, and gives null when nothing matches. The manager's own
// team can be listed twice, and then the entry at the top is returned.
QAction* EntryFor(const QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// The standard world (the manager runs northA on 2014-10-20, season 2014) with the north league
// and northA selected; the window width and the selection come back afterwards.
struct MenuWorld {
  // The old width is copied here, before Open can change it. The world is declared ahead of w
  // because w is built from it.
  MenuWorld() : w(world.BuildStandardWorld()), savedWidth(g_ScreenWidth) {
    g_CurrentLeague = quint16(North()->id);
    g_SelectedTeam = w.leagues.northA->id;
    // The league menu offers leagues by the continent of this nation, so it has to be set for the
    // two standard leagues to appear.
    g_CurrentNation = quint16(w.geography.nations.canada->index);
  }
  // Runs after a popup declared later in the test has been destroyed, so no popup sees the
  // selection being reset.
  ~MenuWorld() {
    g_ScreenWidth = savedWidth;
    ResetSelection();
  }

  // Sets the width first, because the popup picks its layout while it is being built; a later
  // change of width needs a new popup. There is no parent, so the returned pointer is the owner.
  std::unique_ptr<TeamLeagueMenu> Open(int width = 1280) {
    g_ScreenWidth = quint16(width);
    return std::make_unique<TeamLeagueMenu>(nullptr);
  }
  CLeague* North() const { return w.leagues.north; }
  CLeague* South() const { return w.leagues.south; }
  void AddEventToday(int kind, CLeague* league, const QString& text = QString()) {
    AddLeagueEvent(WorldDate(), kind, league->id, &text);
  }
  // Ties the draft to the north league but leaves it an ordinary one without a date. Callers add
  // the flags, the year or the league's index as their case needs.
  CDraft* AddNamedDraft(const QString& name) {
    CDraft* draft = world.AddDraft();
    draft->name = name;
    draft->expansionLeagueId = North()->id;
    return draft;
  }
  // An expansion draft of the north in the world year: the league's current draft.
  CDraft* AddCurrentDraft(const QString& name) {
    CDraft* draft = AddNamedDraft(name);
    draft->isExpansionDraft = true;
    // The year has to match as well as the flag: a draft of another year does not count as the
    // league's current one.
    draft->draftYear = quint16(WorldDate().year());
    return draft;
  }

  ScopedSettings settings;
  FixtureWorld world;
  StandardWorld w;
  quint16 savedWidth;
};

// Inherits the world's members, so tests use w, world and Open directly. Tests that need a fresh
// world for each table row use plain TEST and create a MenuWorld inside the loop.
class TeamLeagueMenuTest : public ::testing::Test, protected MenuWorld {};

}  // namespace

TEST_F(TeamLeagueMenuTest, WideLayoutFromTwelveEightyNarrowBelow) {
  // Both sides of the limit: 1280 is the first wide width and 1279 the last narrow one.
  for (int width : {1280, 1279}) {
    SCOPED_TRACE(width);
    const bool narrow = width < 1280;
    auto menu = Open(width);
    EXPECT_EQ(menu->objectName(), QStringLiteral("menu_popup_bg"));
    // The popup begins at x = 425 and leaves 5 pixels on the right, so its width is the window's
    // minus 430: 850 and 849 here.
    EXPECT_EQ(menu->geometry(), QRect(425, 34, width - 430, 110));
    EXPECT_EQ(menu->IsNarrow(), narrow);
    for (QMenu* picker : {menu->leagueMenu, menu->teamMenu}) {
      EXPECT_EQ(picker->objectName(), QStringLiteral("complexMenu"));
      EXPECT_EQ(picker->minimumWidth(), 275);
    }
    EXPECT_EQ(menu->teamMenu->styleSheet(), QStringLiteral("QMenu { menu-scrollable: 1; }"));
    EXPECT_EQ(menu->leaguePicker->menu(), menu->leagueMenu);
    EXPECT_EQ(menu->teamPicker->menu(), menu->teamMenu);

    // The narrow layout shortens this caption but keeps the button's place and size.
    QPushButton* draftees = ColumnButton(*menu, narrow ? "Unsign. Draftees" : "Unsigned Draftees");
    ASSERT_NE(draftees, nullptr);
    EXPECT_EQ(draftees->geometry(), QRect(300, 30, 115, 17));
    // The narrow layout drops the second team column at x = 415 and the second league column at x
    // = 625, so everything to the right of the first team column moves left.
    const int leagueColumn = narrow ? 400 : 545;
    const int draftColumn = narrow ? 480 : 705;
    EXPECT_EQ(ColumnButton(*menu, "Standings")->geometry(), QRect(leagueColumn, 30, 115, 17));
    EXPECT_EQ(menu->draftLogButtons[0]->geometry(), QRect(draftColumn, 25, 135, 17));
    EXPECT_EQ(menu->releaseButton->geometry(), QRect(draftColumn, 90, 135, 17));

    QList<QPushButton*> more;
    for (QPushButton* b : menu->findChildren<QPushButton*>(QStringLiteral("upperAreaButton")))
      if (b->text() == QLatin1String("more...")) more << b;
    // In the narrow layout the missing columns are reached through two "more..." buttons, one for
    // the team and one for the league, each with its own menu.
    if (narrow) {
      ASSERT_EQ(more.size(), 2);
      EXPECT_EQ(menu->teamMoreButton->geometry(), QRect(300, 90, 115, 17));
      EXPECT_EQ(menu->leagueMoreButton->geometry(), QRect(400, 90, 115, 17));
      for (QMenu* m : {menu->teamMoreMenu, menu->leagueMoreMenu}) {
        EXPECT_EQ(m->objectName(), QStringLiteral("complexMenuNoIcon"));
        EXPECT_EQ(m->minimumWidth(), 115);
      }
      EXPECT_EQ(menu->teamMoreButton->menu(), menu->teamMoreMenu);
      EXPECT_EQ(Entries(menu->teamMoreMenu),
                QStringList({"Free Agent Centre", "Finances", "Personnel", "Salary Obligations", "Scouting", "Edit"}));
      EXPECT_EQ(Entries(menu->leagueMoreMenu), QStringList({"Stats", "Events", "Rules", "History", "Edit"}));
      EXPECT_EQ(ColumnButton(*menu, "Finances"), nullptr);
      // Controls of the layout that was not built stay null, here the free agent button and in the
      // wide case the team's "more..." menu. Code that touches them has to ask IsNarrow first.
      EXPECT_EQ(menu->freeAgentButton, nullptr);
    } else {
      EXPECT_TRUE(more.isEmpty());
      EXPECT_EQ(menu->teamMoreMenu, nullptr);
      EXPECT_EQ(menu->freeAgentButton->geometry(), QRect(300, 90, 115, 17));
      EXPECT_EQ(ColumnButton(*menu, "Finances")->geometry(), QRect(415, 30, 115, 17));
      EXPECT_EQ(menu->teamEditButton->geometry(), QRect(415, 90, 115, 17));
      EXPECT_EQ(menu->leagueEditButton->geometry(), QRect(625, 75, 115, 17));
      EXPECT_EQ(ColumnButton(*menu, "Stats")->geometry(), QRect(545, 90, 115, 17));
      EXPECT_FALSE(ColumnButton(*menu, "Finances")->toolTip().isEmpty());
    }
  }
}

TEST_F(TeamLeagueMenuTest, EveryButtonAndEntryEmitsItsScreen) {
  // These four lines meet the conditions of the guarded buttons: commissioner and offseason for
  // the edit screens, trading without a deadline for the offer. A disabled button ignores click(),
  // so without them those rows would record nothing.
  w.manager->commissioner = true;
  North()->seasonPhase = kPhaseOffseason;
  w.northRules->trading = true;
  w.northRules->hasTradingDeadline = false;
  using M = TeamLeagueMenu;
  using Spy = std::function<SignalLog*(M*)>;
  // The signals have different signatures. The lambda wraps each one in the same function type so
  // that they fit in one table, and creates the log only when a popup is given to it.
  auto spy = [](auto signal) { return Spy([signal](M* m) { return new SignalLog(m, signal); }); };
  const struct {
    const char* name;
    const char* caption;  // null: the first button of that name
    Spy signal;
    QVariantList args;
  } wide[] = {
      {"upper_area_home", nullptr, spy(&M::openLeagueHome), {false}},
      {"world_button", nullptr, spy(&M::openComplexMenu), {2}},
      {"roster_button", "Roster", spy(&M::openRosterScreen), {false, -1}},
      {"lines_button", "Lines", spy(&M::openLineupScreen), {false}},
      {"tactic_button", "Tactics", spy(&M::openTacticsScreen), {false}},
      {"schedule_button", "Schedule", spy(&M::openTeamScheduleScreen), {false}},
      {"history_button", "History", spy(&M::openTeamHistoryCareerScreen), {false}},
      {"upperAreaButton", "Unsigned Draftees", spy(&M::openUnsignedDrafteesScreen), {false}},
      {"upperAreaButton", "Possible FAs", spy(&M::openPossibleFreeAgentsScreen), {false}},
      {"upperAreaButton", "Trade Offer", spy(&M::openTradeOfferScreen), {false}},
      {"upperAreaButton", "Transactions", spy(&M::openTeamTransactionsScreen), {false}},
      {"upperAreaButton", "Free Agent Centre", spy(&M::openTransferCenterScreen), {false, false}},
      {"upperAreaButton", "Finances", spy(&M::openFinanceScreen), {false}},
      {"upperAreaButton", "Personnel", spy(&M::openTeamStaffScreen), {false}},
      {"upperAreaButton", "Salary Obligations", spy(&M::openSalaryObligationsScreen), {false, true}},
      {"upperAreaButton", "Scouting", spy(&M::openScoutingScreen), {false}},
      {"upperAreaButton", "Edit", spy(&M::openTeamEditScreen), {false}},
      {"upperAreaButton", "Standings", spy(&M::openStandingsScreen), {false, 0}},
      {"upperAreaButton", "Schedule", spy(&M::openLeagueScheduleScreen), {false}},
      {"upperAreaButton", "Front Office", spy(&M::openLeagueRosterScreen), {false, -5}},
      {"upperAreaButton", "Milestones", spy(&M::openMilestoneWatchScreen), {false, 0}},
      {"upperAreaButton", "Stats", spy(&M::openLeagueStatsScreen), {false, 0}},
      {"upperAreaButton", "Events", spy(&M::openLeagueEventsScreen), {false}},
      {"upperAreaButton", "Rules", spy(&M::openLeagueInfoScreen), {false}},
      {"upperAreaButton", "History", spy(&M::openLeagueHistoryCareerScreen), {false}},
  };
  auto menu = Open(1280);
  for (const auto& c : wide) {
    SCOPED_TRACE(c.caption ? c.caption : c.name);
    QPushButton* button = Button(*menu, QLatin1String(c.name), c.caption ? QLatin1String(c.caption) : QString());
    ASSERT_NE(button, nullptr);
    // The table's function returns a new log, and this pointer takes ownership of it. Each log is
    // gone before the next row attaches its own.
    std::unique_ptr<SignalLog> s(c.signal(menu.get()));
    button->click();
    ASSERT_EQ(s->count(), 1);
    // Compares the complete argument list, so a wrong flag or a missing index fails as well as a
    // wrong signal.
    EXPECT_EQ(s->takeFirst(), c.args);
  }
  // The team's home button is the second of that name, the league's Edit the second "Edit".
  SignalLog teamHome(menu.get(), &M::openTeamHome);
  // Both home buttons carry the same object name, and findChildren returns them in the order they
  // were created: index 0 is the league's, index 1 the team's.
  menu->findChildren<QPushButton*>(QStringLiteral("upper_area_home")).at(1)->click();
  EXPECT_EQ(teamHome.count(), 1);
  SignalLog leagueEdit(menu.get(), &M::openLeagueEditScreen);
  menu->leagueEditButton->click();
  ASSERT_EQ(leagueEdit.count(), 1);
  EXPECT_EQ(leagueEdit.takeFirst(), QVariantList({false, 0}));

  // The narrow layout's entries reach the same signals.
  auto narrow = Open(1024);
  // Checks three entries, with arguments for two layouts' shared signals where they matter: the
  // salary entry must send the same pair as the wide button.
  SignalLog salary(narrow.get(), &M::openSalaryObligationsScreen);
  EntryFor(narrow->teamMoreMenu, QStringLiteral("Salary Obligations"))->trigger();
  ASSERT_EQ(salary.count(), 1);
  EXPECT_EQ(salary.takeFirst(), QVariantList({false, true}));
  SignalLog stats(narrow.get(), &M::openLeagueStatsScreen);
  EntryFor(narrow->leagueMoreMenu, QStringLiteral("Stats"))->trigger();
  EXPECT_EQ(stats.count(), 1);
  SignalLog editLeague(narrow.get(), &M::openLeagueEditScreen);
  narrow->leagueEditEntry->trigger();
  EXPECT_EQ(editLeague.count(), 1);
}

// The trade button follows the manager's rules and the date; its slot refuses what the button
// would not offer.
TEST(TeamLeagueMenuTrade, OfferFollowsTheDeadlineTheClubAndTheCommissioner) {
  const QDate deadline(2015, 2, 28);
  // Three states of the current manager: running his club, the same with the commissioner flag, or
  // nobody active.
  enum Manager { kOwnClub, kCommissioner, kNoManagerActive };
  // With one manager the offer needs his own team, rules that allow trading and a date no later
  // than the deadline, the day itself included. With several managers the commissioner may open it
  // for any team, even where the rules forbid trading, and others may not. In a historical world a
  // pending expansion draft also blocks it: July 1 is refused for an event on July 3, which itself
  // is allowed again.
  const struct {
    const char* what;
    bool multi;
    Manager manager;
    bool otherTeam;
    bool trading;
    bool hasDeadline;
    QDate today;
    bool historical;
    // The last event added decides. On July 2 the event of July 3 is still ahead, but the one of
    // June 30 was added after it and has passed, so the offer is open.
    QList<QDate> expansionEvents;  // kind-8 events of the north, in the order added
    bool enabled;
  } cases[] = {
      {"deadline day", false, kOwnClub, false, true, true, deadline, false, {}, true},
      {"day after the deadline", false, kOwnClub, false, true, true, deadline.addDays(1), false, {}, false},
      {"another team", false, kOwnClub, true, true, true, deadline, false, {}, false},
      {"no deadline", false, kOwnClub, false, true, false, deadline.addDays(100), false, {}, true},
      {"rules without trading", false, kOwnClub, false, false, false, deadline, false, {}, false},
      {"no manager", false, kNoManagerActive, false, true, false, deadline, false, {}, false},
      {"multi, commissioner, another team", true, kCommissioner, true, false, false, deadline, false, {}, true},
      {"multi, not a commissioner", true, kOwnClub, false, true, false, deadline, false, {}, false},
      {"historical July 1, expansion draft pending",
       false,
       kOwnClub,
       false,
       true,
       false,
       QDate(2014, 7, 1),
       true,
       {QDate(2014, 7, 3)},
       false},
      {"historical July 3", false, kOwnClub, false, true, false, QDate(2014, 7, 3), true, {QDate(2014, 7, 3)}, true},
      {"historical July 2, last added event passed",
       false,
       kOwnClub,
       false,
       true,
       false,
       QDate(2014, 7, 2),
       true,
       {QDate(2014, 7, 3), QDate(2014, 6, 30)},
       true},
      {"modern July 1", false, kOwnClub, false, true, false, QDate(2014, 7, 1), false, {QDate(2014, 7, 3)}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row, because the rows change rules, date, game mode and calendar, and
    // events would otherwise pile up.
    MenuWorld m;
    const StandardWorld& s = m.w;
    g_SelectedTeam = c.otherTeam ? s.leagues.northB->id : s.leagues.northA->id;
    g_CurrentManager = c.manager == kNoManagerActive ? kNoManager : quint16(s.manager->id);
    s.manager->commissioner = c.manager == kCommissioner;
    m.world.Sim().MultipleManagers = c.multi;
    m.world.Sim().GameMode = c.historical ? kHistoricalWorld : kModernWorld;
    m.world.Sim().Date = c.today;
    s.northRules->trading = c.trading;
    s.northRules->hasTradingDeadline = c.hasDeadline;
    s.northRules->tradingDeadline = deadline;
    for (const QDate& date : c.expansionEvents) AddLeagueEvent(date, kEventExpansionDraft, s.leagues.north->id);

    auto menu = m.Open();
    EXPECT_EQ(menu->tradeOfferButton->isEnabled(), c.enabled);
    // 3 is only a marker. A slot that goes ahead resets the offer to -1, and one that refuses must
    // leave the marker alone.
    g_SelectedTradeOffer = 3;
    SignalLog opened(menu.get(), &TeamLeagueMenu::openTradeOfferScreen);
    // Calls the slot itself, since a click on the disabled button would not reach it and the
    // slot's own check would go untested.
    menu->openTradeOfferSlot();
    EXPECT_EQ(opened.count(), c.enabled ? 1 : 0);
    EXPECT_EQ(g_SelectedTradeOffer, c.enabled ? -1 : 3);
  }
}

TEST_F(TeamLeagueMenuTest, EditEntriesNeedTheCommissionerAndTheLeagueEditTheOffseason) {
  // Team editing needs an active manager with the commissioner flag, and league editing needs the
  // offseason on top. In the last row the flag is set on a manager who is not the current one, so
  // it does not count.
  const struct {
    bool manager;
    bool commissioner;
    quint16 phase;
    bool teamEdit;
    bool leagueEdit;
  } cases[] = {
      {true, true, kPhaseOffseason, true, true},
      {true, true, kPhaseRegularSeason, true, false},
      {true, false, kPhaseOffseason, false, false},
      {false, true, kPhaseOffseason, false, false},
  };
  for (const auto& c : cases) {
    for (int width : {1280, 1024}) {
      SCOPED_TRACE(::testing::Message() << c.manager << c.commissioner << c.phase << " at " << width);
      g_CurrentManager = c.manager ? quint16(w.manager->id) : kNoManager;
      w.manager->commissioner = c.commissioner;
      North()->seasonPhase = c.phase;
      auto menu = Open(width);
      // The same permission shows on menu entries in the narrow layout and on buttons in the wide
      // one; the pair that was not built must not be touched.
      if (menu->IsNarrow()) {
        EXPECT_EQ(menu->teamEditEntry->isEnabled(), c.teamEdit);
        EXPECT_EQ(menu->leagueEditEntry->isEnabled(), c.leagueEdit);
      } else {
        EXPECT_EQ(menu->teamEditButton->isEnabled(), c.teamEdit);
        EXPECT_EQ(menu->leagueEditButton->isEnabled(), c.leagueEdit);
      }
      SignalLog team(menu.get(), &TeamLeagueMenu::openTeamEditScreen);
      SignalLog league(menu.get(), &TeamLeagueMenu::openLeagueEditScreen);
      // Both slots are called whatever the state of their controls, to show that they refuse by
      // themselves.
      menu->openTeamEditSlot();
      menu->openLeagueEditSlot();
      EXPECT_EQ(team.count(), c.teamEdit ? 1 : 0);
      EXPECT_EQ(league.count(), c.leagueEdit ? 1 : 0);
    }
  }
}

TEST_F(TeamLeagueMenuTest, FreeAgentCentreEntryOnlyForTheOwnTeamInTheNarrowLayout) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own);
    g_SelectedTeam = own ? w.leagues.northA->id : w.leagues.northB->id;
    // The temporary popup lives until the end of the statement, long enough to read the entry.
    // Selecting northB makes the team a foreign one, which disables the narrow entry but not the
    // wide button below.
    EXPECT_EQ(Open(1024)->freeAgentEntry->isEnabled(), own);
    EXPECT_TRUE(Open(1280)->freeAgentButton->isEnabled());
  }
}

TEST_F(TeamLeagueMenuTest, LeagueArrowsWrapAndTellTheBar) {
  // The prestige values fix the order of the list: north at 2.0 leads, the third league at 0.5
  // comes last and the south league keeps its fixture value in between.
  North()->prestige = 2.0;
  CLeague* third = world.AddLeague(QStringLiteral("Third League"));
  third->prestige = 0.5;
  auto menu = Open();
  ASSERT_EQ(menu->leagueList, QList<CLeague*>({North(), South(), third}));
  EXPECT_EQ(menu->leaguePicker->text(), QStringLiteral("NORTH LEAGUE"));
  SignalLog bar(menu.get(), &TeamLeagueMenu::updateUpperArea);
  SignalLog screen(menu.get(), &TeamLeagueMenu::updateMainScreen);
  // Starting at position 0, the back arrow wraps to the last league and the next arrow returns to
  // the first. Three more steps forward go through the list once and wrap again.
  const struct {
    void (TeamLeagueMenu::*arrow)();
    CLeague* league;
  } steps[] = {
      {&TeamLeagueMenu::leagueBackSlot, third},   {&TeamLeagueMenu::leagueNextSlot, North()},
      {&TeamLeagueMenu::leagueNextSlot, South()}, {&TeamLeagueMenu::leagueNextSlot, third},
      {&TeamLeagueMenu::leagueNextSlot, North()},
  };
  for (const auto& step : steps) {
    (menu.get()->*step.arrow)();
    EXPECT_EQ(g_CurrentLeague, step.league->id);
    EXPECT_EQ(menu->leagueList.at(menu->leaguePosition), step.league);
    ASSERT_FALSE(bar.isEmpty());
    // The league id is the second of the five arguments, and -1 fills the places that do not
    // change.
    EXPECT_EQ(bar.takeLast(), QVariantList({-1, step.league->id, -1, -1, -1}));
  }
  // One refresh of the main screen for each of the five steps.
  EXPECT_EQ(screen.count(), 5);
  EXPECT_EQ(g_SelectedTeam, w.leagues.northA->id);

  // A pick of the menu moves the position as well.
  QAction* south = EntryFor(menu->leagueMenu, QStringLiteral("South League"));
  ASSERT_NE(south, nullptr);
  // Passes the action to the slot directly. The position must follow the pick, or the next arrow
  // would continue from the old league.
  menu->SelectLeague(south);
  EXPECT_EQ(g_CurrentLeague, South()->id);
  EXPECT_EQ(menu->leaguePosition, 1);
  EXPECT_EQ(menu->leaguePicker->text(), QStringLiteral("SOUTH LEAGUE"));
}

TEST_F(TeamLeagueMenuTest, LeagueMenuOffersTheFullLeaguesOfTheReferenceContinent) {
  const Geography& g = w.geography;
  CLeague* swedish = world.AddLeague(QStringLiteral("Swedish League"));
  swedish->nationIndex = quint16(g.nations.sweden->index);
  CLeague* american = world.AddLeague(QStringLiteral("American League"));
  american->nationIndex = quint16(g.nations.usa->index);
  // The highest prestige puts this league ahead of the two standard ones in the expected lists.
  american->prestige = 3.0;
  CLeague* minor = world.AddLeague(QStringLiteral("Minor League"));
  minor->isFullLeague = false;
  CLeague* stateless = world.AddLeague(QStringLiteral("Stateless League"));
  // No nation has this index, so the league belongs to no continent and appears only in the
  // historical world.
  stateless->nationIndex = 9999;
  // An unknown nation (999) falls back to the United States, which is looked up by name; once that
  // is renamed there is no reference and the menu is empty. The historical world lists leagues
  // without regard to continent and marks those that are not full as inactive.
  const struct {
    const char* what;
    int nation;
    bool renameUsa;
    bool historical;
    QStringList entries;
  } cases[] = {
      {"Canada", g.nations.canada->index, false, false, {"American League", "North League", "South League"}},
      {"Sweden", g.nations.sweden->index, false, false, {"Swedish League"}},
      {"no nation: the United States", 999, false, false, {"American League", "North League", "South League"}},
      {"no nation and no United States", 999, true, false, {}},
      {"historical",
       999,
       true,
       true,
       {"American League", "North League", "South League", "Swedish League", "Minor League (inactive)",
        "Stateless League"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_CurrentNation = quint16(c.nation);
    // Written in both directions, because all rows share one world and a renamed nation would
    // carry over to the next row.
    g.nations.usa->name = c.renameUsa ? QStringLiteral("Elsewhere") : GeographyNames::UnitedStates();
    world.Sim().GameMode = c.historical ? kHistoricalWorld : kModernWorld;
    g_CurrentLeague = quint16(North()->id);
    auto menu = Open();
    EXPECT_EQ(Entries(menu->leagueMenu), c.entries);
    // With nothing to step through, the league arrows change nothing and send nothing. The team
    // arrows differ: they tell the bar even when their list is empty.
    if (c.entries.isEmpty()) {
      SignalLog bar(menu.get(), &TeamLeagueMenu::updateUpperArea);
      menu->leagueNextSlot();
      menu->leagueBackSlot();
      EXPECT_EQ(bar.count(), 0);
      EXPECT_EQ(g_CurrentLeague, North()->id);
    }
  }
}

TEST_F(TeamLeagueMenuTest, TeamMenuListsTheOwnTeamItsFarmsAndTheLeague) {
  CTeam* northA = w.leagues.northA;
  CTeam* farm = w.leagues.southA;
  // The parent link makes this team of the south league a farm of northA, so it gets its own
  // section in the menu while staying out of the league's team list.
  farm->parentTeams[0] = northA->id;
  // Markup in the name shows whether the text is taken literally; the headers below are checked
  // for plain text for the same reason.
  northA->name = QStringLiteral("<b>Bold</b>");
  CTeam* extra = world.AddTeam(North()->id);
  // "(" sorts before "<" and "T", which puts this team first in the list and northA at position 1.
  extra->name = QStringLiteral("(Alpha)");
  CTeam* gone = world.AddTeam(North()->id);
  gone->name = QStringLiteral("Gone");
  // An inactive team must be missing from both the list and the menu.
  gone->active = false;
  auto menu = Open();
  EXPECT_EQ(menu->teamList, QList<CTeam*>({extra, northA, w.leagues.northB}));
  // The own team is listed twice, at the top and again among the league's teams. Its farm section
  // comes in between, under a header with the name in capitals.
  EXPECT_EQ(Entries(menu->teamMenu), QStringList({"<b>Bold</b>", "[<B>BOLD</B> FARM TEAMS]", "Team 2", "[TEAMS]",
                                                  "(Alpha)", "<b>Bold</b>", "Team 1"}));
  EXPECT_EQ(menu->teamPicker->text(), QStringLiteral("<B>BOLD</B>"));
  // A QLabel guesses its format by default and would render the tags in the team's name instead of
  // showing them.
  for (QLabel* header : menu->teamMenu->findChildren<QLabel*>(QStringLiteral("headerBlackUpperArea")))
    EXPECT_EQ(header->textFormat(), Qt::PlainText);
  EXPECT_EQ(menu->teamMenu->findChildren<QLabel*>(QStringLiteral("headerBlackUpperArea")).size(), 2);
  EXPECT_EQ(menu->teamPosition, 1);

  // On the initial draft day the league header names the league.
  AddEventToday(kEventInitialDraft, North());
  menu->updateDialog();
  EXPECT_TRUE(Entries(menu->teamMenu).contains(QStringLiteral("[NL TEAMS]")));

  // A manager without a team: neither his entry nor a farm section.
  w.manager->team = -1;
  menu->updateDialog();
  // The initial draft event is still in the calendar, so the header keeps the league's short form.
  EXPECT_EQ(Entries(menu->teamMenu), QStringList({"[NL TEAMS]", "(Alpha)", "<b>Bold</b>", "Team 1"}));
}

TEST_F(TeamLeagueMenuTest, TeamArrowsWrapAndStartOverForATeamOutsideTheList) {
  CTeam* extra = world.AddTeam(North()->id);
  // The name sorts behind the two standard teams, so the list is northA, northB, extra.
  extra->name = QStringLiteral("Team 9");
  CTeam* farm = w.leagues.southA;
  farm->parentTeams[0] = w.leagues.northA->id;
  auto menu = Open();
  const QList<CTeam*> north = {w.leagues.northA, w.leagues.northB, extra};
  ASSERT_EQ(menu->teamList, north);
  SignalLog bar(menu.get(), &TeamLeagueMenu::updateUpperArea);
  SignalLog screen(menu.get(), &TeamLeagueMenu::updateMainScreen);

  // northA is at position 0, so one step back wraps to the last team and the step forward returns
  // to the start.
  menu->teamBackSlot();
  EXPECT_EQ(g_SelectedTeam, extra->id);
  menu->teamNextSlot();
  EXPECT_EQ(g_SelectedTeam, w.leagues.northA->id);
  ASSERT_EQ(bar.count(), 2);
  // The team id travels as the third argument; the league's place holds -1 because a team step
  // leaves the league alone.
  EXPECT_EQ(bar.takeLast(), QVariantList({-1, -1, w.leagues.northA->id, -1, -1}));

  // A farm team of another league: the league stays, the position starts over at 0.
  QAction* farmEntry = EntryFor(menu->teamMenu, QStringLiteral("Team 2"));
  ASSERT_NE(farmEntry, nullptr);
  menu->selectTeam(farmEntry);
  EXPECT_EQ(g_SelectedTeam, farm->id);
  EXPECT_EQ(g_CurrentLeague, North()->id);
  EXPECT_EQ(menu->teamList, north);
  EXPECT_EQ(menu->teamPosition, 0);
  menu->teamNextSlot();
  // The farm team left the position at 0, so one step forward reaches index 1, northB, and not
  // northA.
  EXPECT_EQ(g_SelectedTeam, w.leagues.northB->id);
  // Four changes so far: back, next, the pick from the menu and next again.
  EXPECT_EQ(screen.count(), 4);

  // A league without teams: the team stays, the bar is still told.
  CLeague* empty = world.AddLeague(QStringLiteral("Empty League"));
  g_CurrentLeague = quint16(empty->id);
  menu->updateDialog();
  ASSERT_TRUE(menu->teamList.isEmpty());
  bar.clear();
  menu->teamNextSlot();
  menu->teamBackSlot();
  EXPECT_EQ(g_SelectedTeam, w.leagues.northB->id);
  EXPECT_EQ(bar.count(), 2);
}

TEST(TeamLeagueMenuDraftLogs, ButtonsNameTheLeaguesDrafts) {
  // Bit flags, so a row can combine the drafts a league has: kEntry | kCurrent gives 1 + 4 = 5,
  // which is also the number the trace prints.
  enum Drafts { kEntry = 1, kSecond = 2, kCurrent = 4, kInitialThisYear = 8, kInitialOtherYear = 16 };
  // The current expansion draft takes precedence over the initial draft. An initial draft of
  // another year is left out beside an entry draft alone, yet offered when it stands alone or when
  // entry and second draft both exist. A current draft is not offered if the entry draft is
  // missing.
  const struct {
    int drafts;
    QStringList logs;
  } cases[] = {
      {kEntry | kSecond | kCurrent, {"Entry Log", "Second Log", "Expansion Draft Log"}},
      {kEntry | kSecond | kInitialOtherYear, {"Entry Log", "Second Log", "Initial Log"}},
      {kEntry | kSecond, {"Entry Log", "Second Log"}},
      {kEntry | kCurrent | kInitialThisYear, {"Entry Log", "Expansion Draft Log"}},
      {kEntry | kInitialThisYear, {"Entry Log", "Initial Log"}},
      {kEntry | kInitialOtherYear, {"Entry Log"}},
      {kInitialOtherYear, {"Initial Log"}},
      {kSecond | kCurrent, {"Second Log"}},
      {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drafts);
    MenuWorld m;
    CLeague* north = m.North();
    auto add = [&](const char* name) { return m.AddNamedDraft(QLatin1String(name)); };
    // The league refers to its drafts by id, and -1 means there is none.
    north->draftIndex = (c.drafts & kEntry) ? add("Entry")->id : -1;
    north->secondDraftIndex = (c.drafts & kSecond) ? add("Second")->id : -1;
    CDraft* current = nullptr;
    if (c.drafts & kCurrent) {
      current = add("Expansion Draft");
      current->isExpansionDraft = true;
      current->draftYear = quint16(WorldDate().year());
    }
    if (c.drafts & (kInitialThisYear | kInitialOtherYear)) {
      CDraft* initial = add("Initial");
      // The standard world is in 2014, so the date alone decides between this year's draft and an
      // earlier one.
      initial->date = QDate((c.drafts & kInitialThisYear) ? 2014 : 2013, 6, 1);
      north->initialDraftIndex = initial->id;
    }
    auto menu = m.Open();
    QStringList shown;
    // Hidden buttons are skipped, and the rest are collected in button order, so the row also
    // fixes the order of the captions.
    for (QPushButton* b : menu->draftLogButtons)
      if (!b->isHidden()) shown << b->text();
    EXPECT_EQ(shown, c.logs);
    // The second check skips rows where a current draft exists but its log is not offered, as with
    // second plus current.
    if (current && !menu->draftLogButtons[2]->isHidden()) {
      SignalLog log(menu.get(), &TeamLeagueMenu::openDraftLogScreen);
      menu->draftLogButtons[2]->click();
      // The click must select the draft as well as send the signal, because the test checks only
      // the number of calls and the screen's draft is held in this global.
      EXPECT_EQ(g_SelectedDraft, current->id);
      EXPECT_EQ(log.count(), 1);
    }
  }
}

TEST_F(TeamLeagueMenuTest, TodaysEventOffersTheDraftOfTheDay) {
  CDraft* entry = GetDraftByIndex(North()->draftIndex);
  ASSERT_NE(entry, nullptr);
  auto visible = [](const QWidget* widget) { return !widget->isHidden(); };

  // Nothing due: the caption and the three buttons are hidden.
  auto menu = Open();
  EXPECT_FALSE(visible(menu->eventCaption));
  EXPECT_FALSE(visible(menu->draftButton) || visible(menu->protectionButton) || visible(menu->releaseButton));

  // The entry draft day.
  AddEventToday(kEventDraft, North(), entry->name);
  // Cleared so that the check below proves the refill selected the draft.
  g_SelectedDraft = -1;
  menu->updateDialog();
  EXPECT_TRUE(visible(menu->eventCaption));
  EXPECT_TRUE(visible(menu->draftButton));
  EXPECT_EQ(menu->draftButton->text(), QStringLiteral("North Entry Draft"));
  EXPECT_EQ(g_SelectedDraft, entry->id);

  // The initial draft on the same day wins.
  CDraft* initial = AddNamedDraft(QStringLiteral("Founding Draft"));
  // The draft is marked on both sides, by its own flag and by the league's index. The entry
  // draft's event stays in the calendar, so two drafts compete for one button.
  initial->isInitialDraft = true;
  North()->initialDraftIndex = initial->id;
  AddEventToday(kEventInitialDraft, North());
  menu->updateDialog();
  EXPECT_EQ(menu->draftButton->text(), QStringLiteral("Founding Draft"));
  EXPECT_EQ(g_SelectedDraft, initial->id);
  // openDraftScreen exists both as a signal with a bool and as a slot without arguments, so the
  // overload has to be named.
  SignalLog draft(menu.get(), qOverload<bool>(&TeamLeagueMenu::openDraftScreen));
  // Cleared once more: the click has to select the draft itself and not rely on what the refill
  // left behind.
  g_SelectedDraft = -1;
  menu->draftButton->click();
  EXPECT_EQ(g_SelectedDraft, initial->id);
  EXPECT_EQ(draft.count(), 1);

  // Without an active manager neither draft button shows; the release day still does.
  g_CurrentManager = kNoManager;
  AddEventToday(kReleasePlayersEvent, North(), QStringLiteral("Release Players"));
  menu->updateDialog();
  EXPECT_FALSE(visible(menu->draftButton));
  EXPECT_TRUE(visible(menu->releaseButton));
  EXPECT_EQ(menu->releaseButton->text(), QStringLiteral("Release Players"));
  SignalLog release(menu.get(), &TeamLeagueMenu::openRemovePlayersScreen);
  menu->releaseButton->click();
  EXPECT_EQ(release.count(), 1);
}

TEST_F(TeamLeagueMenuTest, ProtectionDayIsForTheClubsThatLoseAPlayer) {
  CDraft* past = AddCurrentDraft(QStringLiteral("Past Expansion"));
  // Dated today and added first: it is the league's first expansion draft, but not one still to
  // come.
  past->date = WorldDate();
  CDraft* coming = AddCurrentDraft(QStringLiteral("Coming Expansion"));
  coming->date = WorldDate().addDays(1);
  AddEventToday(kEventProtectionLists, North(), QStringLiteral("Submit Protection Lists"));
  for (bool expansionTeam : {false, true}) {
    SCOPED_TRACE(expansionTeam);
    // A club marked as an expansion team has nobody to protect, so it gets no button and the
    // selection stays at -1.
    w.leagues.northA->expansionTeam = expansionTeam;
    g_SelectedDraft = -1;
    auto menu = Open();
    EXPECT_EQ(!menu->protectionButton->isHidden(), !expansionTeam);
    EXPECT_TRUE(menu->draftButton->isHidden());
    if (expansionTeam) {
      EXPECT_EQ(g_SelectedDraft, -1);
      continue;
    }
    EXPECT_EQ(menu->protectionButton->text(), QStringLiteral("Submit Protection Lists"));
    EXPECT_EQ(g_SelectedDraft, past->id);  // the first expansion draft of the league
    // The protection screen takes the first one still to come.
    SignalLog protect(menu.get(), &TeamLeagueMenu::openProtectPlayersScreen);
    // The click moves the selection from today's draft, chosen when the popup was built, to the
    // one dated tomorrow.
    menu->protectionButton->click();
    EXPECT_EQ(g_SelectedDraft, coming->id);
    EXPECT_EQ(protect.count(), 1);
  }
}

TEST_F(TeamLeagueMenuTest, ExpansionDraftDayOpensTheDraftItNames) {
  CDraft* expansion = AddCurrentDraft(QStringLiteral("Expansion Draft"));
  // For the draft day the year is compared with the season, so it is set from there and not left
  // to the world date.
  expansion->draftYear = quint16(world.Sim().Season);
  AddEventToday(kEventExpansionDraft, North(), expansion->name);
  g_SelectedDraft = -1;
  auto menu = Open();
  EXPECT_EQ(menu->draftButton->text(), QStringLiteral("Expansion Draft"));
  // Unlike the entry draft, which a refill selects at once, the expansion draft is selected by the
  // click.
  EXPECT_EQ(g_SelectedDraft, -1);  // shown, not selected
  menu->draftButton->click();
  EXPECT_EQ(g_SelectedDraft, expansion->id);

  // Without this season's expansion draft the button names the entry draft and opens it.
  expansion->draftYear = quint16(world.Sim().Season + 1);
  menu->updateDialog();
  EXPECT_EQ(menu->draftButton->text(), QStringLiteral("North Entry Draft"));
  menu->draftButton->click();
  EXPECT_EQ(g_SelectedDraft, North()->draftIndex);
}

TEST_F(TeamLeagueMenuTest, RefreshStylesByTeamColoursAndAsksForTheSubButtons) {
  settings.settings.style_upper_area_menu = QStringLiteral("QWidget { background: [BGCOLOR]; color: [TEXTCOLOR]; }");
  settings.settings.style_table_header_normal = QStringLiteral("QWidget { background: #333333; }");
  // The secondary colour fills the background and the text colour the text: 10, 20, 30 becomes
  // rgba(10,20,30,100) and the hex values become #abcdef.
  w.leagues.northA->secondaryColor = QColor(10, 20, 30);
  w.leagues.northA->textColor = QColor(0xab, 0xcd, 0xef);
  for (bool colors : {true, false}) {
    SCOPED_TRACE(colors);
    settings.settings.team_colors = colors;
    auto menu = Open();
    // With team colours off the popup uses the table header style instead of an empty sheet.
    EXPECT_EQ(menu->styleSheet(), colors ? QStringLiteral("QWidget { background: rgba(10,20,30,100); color: #abcdef; }")
                                         : QStringLiteral("QWidget { background: #333333; }"));
    // Attached after the popup is built, so the single call counted here comes from the refresh.
    SignalLog sub(menu.get(), &TeamLeagueMenu::updateSubButtons);
    menu->updateDialog();
    ASSERT_EQ(sub.count(), 1);
    EXPECT_EQ(sub.takeFirst(), QVariantList({-1}));
  }
  // No selected team: the plain style.
  settings.settings.team_colors = true;
  g_SelectedTeam = -1;
  EXPECT_EQ(Open()->styleSheet(), QStringLiteral("QWidget { background: #333333; }"));
}

// Nothing selected and no game state to speak of: the popup builds, offers nothing and its
// slots do nothing harmful.
TEST(TeamLeagueMenuEmpty, BuildsAndStepsWithoutAWorld) {
  // There is no MenuWorld here, so this test saves the width and resets the selection on its own.
  ScopedSettings settings;
  ResetSelection();
  g_CurrentLeague = kNoLeague;
  const quint16 savedWidth = g_ScreenWidth;
  g_ScreenWidth = 1024;
  {
    // Lives in its own block so that it is destroyed before the width and the selection are put
    // back.
    TeamLeagueMenu menu(nullptr);
    EXPECT_TRUE(menu.leagueList.isEmpty());
    EXPECT_TRUE(menu.teamList.isEmpty());
    EXPECT_FALSE(menu.tradeOfferButton->isEnabled());
    for (QPushButton* b : menu.draftLogButtons) EXPECT_TRUE(b->isHidden());
    // The arrows meet empty lists, the draft slots have no draft to select and the league pick
    // gets a null action. The checks that follow make sure none of this leaves a selection behind.
    menu.leagueNextSlot();
    menu.teamNextSlot();
    menu.teamBackSlot();
    menu.openDraftLogSlot();
    menu.openDraftScreen();
    menu.SelectLeague(nullptr);
    EXPECT_EQ(g_SelectedTeam, -1);
    EXPECT_EQ(g_SelectedDraft, -1);
  }
  g_ScreenWidth = savedWidth;
  ResetSelection();
}
