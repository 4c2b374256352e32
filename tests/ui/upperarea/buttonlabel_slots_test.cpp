/*
 * Checks which signal a ButtonLabel bar emits, and with which arguments, when a button is clicked
 * or a slot is called. A test sets the selection globals and world records, builds a bar for a
 * group number, attaches a SignalLog, triggers the bar and compares the log. The log is attached
 * after the bar is built, so it holds just what the trigger caused. Disabled buttons ignore clicks
 * while direct slot calls still get through, which decides which of the two a test can use.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QPushButton>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "fixtures/fixture_world.h"
#include "fixtures/groupedleague_world.h"
#include "support/scoped_settings.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/signal_log.h"
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

using Emissions = SignalLog;

using SpyOn = SignalLogMaker<ButtonLabel>;

// Needs no bar yet: the maker it returns builds the log when called with one. Signals with
// different argument lists thus fit in one column of a table written before the bars exist.
template <typename Signal>
SpyOn Spy(Signal signal) {
  return LogMaker(signal);
}

QVariant Kind(USHORT kind) { return QVariant::fromValue<USHORT>(kind); }

// Bars over an empty world with told-apart styles and no selection.
class SubButtonClicks : public ::testing::Test {
 protected:
  // A bar reads width, selection and styles while it is built, so they are set before the first
  // Bar() call. The old width is taken in the initializer list, ahead of the overwrite in the
  // body.
  SubButtonClicks() : savedWidth(g_ScreenWidth) {
    g_ScreenWidth = 1280;
    ResetSelection();
    scoped.settings.style_normal_no_team = QStringLiteral("QPushButton { color: #010101; }");
    scoped.settings.style_active_no_team = QStringLiteral("QPushButton { color: #020202; }");
    scoped.settings.style_disabled = QStringLiteral("QPushButton { color: #030303; }");
  }
  // Bars go first, while host, settings and world still exist, and before the selection changes
  // under them. Member destruction alone would come too late for that, after this body.
  ~SubButtonClicks() override {
    bars.clear();
    ResetSelection();
    g_ScreenWidth = savedWidth;
  }

  // The fixture owns the bar. Growing the vector moves the unique_ptr and not the bar, so pointers
  // returned earlier stay valid.
  ButtonLabel* Bar(int group) {
    bars.emplace_back(new ButtonLabel(&host, group));
    return bars.back().get();
  }
  static QPushButton* Button(const ButtonLabel* bar, const char* name) { return bar->FindButton(QLatin1String(name)); }
  // 'A' active, 'N' normal, 'D' disabled, lower case for a disabled button that is not drawn so.
  static QString Looks(const ButtonLabel* bar) {
    QString looks;
    for (const QPushButton* button : bar->findChildren<QPushButton*>()) {
      const QString sheet = button->styleSheet();
      QChar look = '?';
      if (sheet == bar->ActiveStyle()) look = 'A';
      if (sheet == bar->NormalStyle()) look = 'N';
      if (sheet == bar->DisabledStyle()) look = 'D';
      // The condition is the whole `||`: an enabled button, or one drawn disabled, keeps its
      // capital. An active sheet on a disabled button gives 'a', while a disabled sheet gives 'D'
      // whether or not the button can be clicked.
      looks += button->isEnabled() || look == 'D' ? look : look.toLower();
    }
    return looks;
  }

  CLeague* League(int divisions, int conferences) { return AddGroupedLeague(world, divisions, conferences); }

  ScopedSettings scoped;
  FixtureWorld world;
  QWidget host;
  std::vector<std::unique_ptr<ButtonLabel>> bars;
  quint16 savedWidth;
};

// A row names the group, the button, the signal and the full argument list. The page number alone
// does not tell the screen: -8 is the trade block in groups 0 and 7, and the signal makes the
// difference. Reserve List, Cap Hit and the standings buttons depend on world state and have tests
// of their own below.
TEST_F(SubButtonClicks, EachButtonAsksForItsPage) {
  const struct {
    int group;
    const char* button;
    SpyOn spy;
    QVariantList args;
  } cases[] = {
      {0, "_activeRoster", Spy(&ButtonLabel::openRosterScreen), {false, -1}},
      {0, "_contractMax", Spy(&ButtonLabel::openRosterScreen), {false, -2}},
      {0, "_protectedList", Spy(&ButtonLabel::openRosterScreen), {false, -11}},
      {0, "_injuryList", Spy(&ButtonLabel::openRosterScreen), {false, -3}},
      {0, "_waiver", Spy(&ButtonLabel::openRosterScreen), {false, -4}},
      {0, "_tradeBlock", Spy(&ButtonLabel::openRosterScreen), {false, -8}},
      {0, "_shortList", Spy(&ButtonLabel::openRosterScreen), {false, -15}},
      {2, "_skatingLeader", Spy(&ButtonLabel::openLeagueStatsScreen), {false, 0}},
      {2, "_teamStats", Spy(&ButtonLabel::openLeagueStatsScreen), {false, 1}},
      {2, "_playerStats", Spy(&ButtonLabel::openLeagueStatsScreen), {false, 2}},
      {2, "_goalieLeader", Spy(&ButtonLabel::openLeagueStatsScreen), {false, 3}},
      {2, "_teamAttendance", Spy(&ButtonLabel::openLeagueStatsScreen), {false, 4}},
      {3, "_transferCenter", Spy(&ButtonLabel::openTransferCenterScreen), {false, false}},
      {4, "_transferSummary", Spy(&ButtonLabel::openTransferSummaryScreen), {false}},
      {5, "_salaryObligations", Spy(&ButtonLabel::openSalaryObligationsScreen), {false, true}},
      {6, "_searchPlayer", Spy(&ButtonLabel::openSearchScreen), {false, Kind(0)}},
      {6, "_searchStaff", Spy(&ButtonLabel::openSearchScreen), {false, Kind(1)}},
      {7, "_leagueRoster", Spy(&ButtonLabel::openLeagueRosterScreen), {false, -5}},
      {7, "_leagueRosterPossibleFAs", Spy(&ButtonLabel::openLeagueRosterScreen), {false, -13}},
      {7, "_leagueTradingBlock", Spy(&ButtonLabel::openLeagueRosterScreen), {false, -8}},
      {7, "_leagueWaiver", Spy(&ButtonLabel::openLeagueRosterScreen), {false, -4}},
      {7, "_leagueRfa", Spy(&ButtonLabel::openLeagueRosterScreen), {false, -12}},
      {7, "_leagueInjuryList", Spy(&ButtonLabel::openLeagueRosterScreen), {false, -3}},
      {8, "_milestonesSkater", Spy(&ButtonLabel::openMilestoneWatchScreen), {false, 0}},
      {8, "_milestonesGoalie", Spy(&ButtonLabel::openMilestoneWatchScreen), {false, 1}},
      {9, "_leagueEditInfo", Spy(&ButtonLabel::openLeagueEditScreen), {false, 0}},
      {9, "_leagueEditRules", Spy(&ButtonLabel::openLeagueEditScreen), {false, 1}},
      {10, "_hofSkater", Spy(&ButtonLabel::openHofScreen), {false, 0}},
      {10, "_hofGoalie", Spy(&ButtonLabel::openHofScreen), {false, 1}},
      {30, "_gameSettings", Spy(&ButtonLabel::openGameSettingsScreen), {false, 0}},
      {30, "_gameSettingsFacegen", Spy(&ButtonLabel::openGameSettingsScreen), {false, 1}},
      {11, "_playerProfile", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 0}},
      {11, "_playerRatings", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 1}},
      {11, "_playerScouting", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 2}},
      {11, "_playerContract", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 3}},
      {11, "_playerSeasonStats", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 4}},
      {11, "_playerCareerStats", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 5}},
      {11, "_playerHistoryTransactions", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 6}},
      {11, "_playerGameByGame", Spy(&ButtonLabel::openPlayerInfoScreen), {false, false, 7}},
      {11, "_playerEditBio", Spy(&ButtonLabel::openPlayerEditScreen), {false, false, 0}},
      {13, "_staffProfile", Spy(&ButtonLabel::openStaffInfoScreen), {false}},
      {13, "_staffEdit", Spy(&ButtonLabel::openPersonalEditScreen), {false}},
      {14, "_leagueCareerStats", Spy(&ButtonLabel::openLeagueHistoryCareerScreen), {false}},
      {14, "_leagueCareerPlayerIndex", Spy(&ButtonLabel::openLeagueHistoryPlayerindexScreen), {false}},
      {14, "_leagueCareerStaffIndex", Spy(&ButtonLabel::openLeagueHistoryStaffindexScreen), {false}},
      {14, "_leagueCareerAwards", Spy(&ButtonLabel::openLeagueHistoryAwardsScreen), {false}},
      {14, "_leagueCareerLeaderboards", Spy(&ButtonLabel::openLeagueHistoryLeaderboardsScreen), {false}},
      {19, "_leagueSeasonCareer", Spy(&ButtonLabel::openLeagueHistoryCareerScreen), {false}},
      {19, "_leagueSeasonStats", Spy(&ButtonLabel::openLeagueHistorySeasonScreen), {false, 1998}},
      {19, "_leagueSeasonStandings", Spy(&ButtonLabel::openLeagueHistorySeasonStandingsScreen), {false, 1998}},
      {19, "_leagueSeasonDraft", Spy(&ButtonLabel::openLeagueHistorySeasonDraftScreen), {false, 1998, -1}},
      {22, "_teamSeasonCareerStats", Spy(&ButtonLabel::openTeamHistoryCareerScreen), {false}},
      {22, "_teamSeasonStats", Spy(&ButtonLabel::openTeamHistorySeasonScreen), {false, 1998}},
      {22, "_teamSeasonDraft", Spy(&ButtonLabel::openTeamHistorySeasonDraftScreen), {false, 1998}},
      {24, "_teamCareerStats", Spy(&ButtonLabel::openTeamHistoryCareerScreen), {false}},
      {24, "_teamCareerPlayerIndex", Spy(&ButtonLabel::openTeamHistoryPlayerindexScreen), {false}},
      {24, "_teamCareerStaffIndex", Spy(&ButtonLabel::openTeamHistoryStaffindexScreen), {false}},
      {24, "_teamCareerLeaderboards", Spy(&ButtonLabel::openTeamHistoryLeaderboardsScreen), {false}},
      {28, "_teamStaff", Spy(&ButtonLabel::openTeamStaffScreen), {false}},
      {28, "_staffFreeAgents", Spy(&ButtonLabel::openStaffFreeAgentsScreen), {false}},
      {31, "_teamScouting", Spy(&ButtonLabel::openScoutingScreen), {false}},
      {31, "_activeScouting", Spy(&ButtonLabel::openActiveScoutingScreen), {false}},
      {33, "_tactics", Spy(&ButtonLabel::openTacticScreen), {false}},
      {33, "_tacticDepthCharts", Spy(&ButtonLabel::openTacticDepthChartsScreen), {false}},
      {33, "_tacticTemplates", Spy(&ButtonLabel::openTacticTemplatesScreen), {false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ButtonLabel* bar = Bar(c.group);
    bar->season = 1998;
    std::unique_ptr<Emissions> spy = c.spy(bar);
    QPushButton* button = Button(bar, c.button);
    ASSERT_TRUE(button);
    // click() does nothing on a disabled QPushButton, and some buttons start disabled in this
    // empty world, such as _playerEditBio without a commissioner.
    button->setEnabled(true);  // the rules of the bar are tested with it
    button->click();
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(spy->at(0), c.args);
  }
}

// Calls the slot directly, so the slot's own check decides and not the enabled state of the
// button. The two differ for -1: with no team selected the button is enabled after an update, yet
// the slot stays silent.
TEST_F(SubButtonClicks, ReserveListOnlyForATeamWithoutFarmTeam) {
  CLeague* league = world.AddLeague(QStringLiteral("Farm League"));
  CTeam* parent = world.AddTeam(league->id);
  CTeam* single = world.AddTeam(league->id);
  CTeam* farm = world.AddTeam(league->id);
  // The link is written on the farm team alone and the parent's record is left as it was, so
  // whether a team has a farm team must be found from the other teams.
  farm->parentTeams[0] = parent->id;
  const struct {
    qint32 team;
    bool asks;
  } cases[] = {{single->id, true}, {parent->id, false}, {-1, false}, {9000, false}};
  ButtonLabel* bar = Bar(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.team);
    g_SelectedTeam = c.team;
    Emissions spy(bar, &ButtonLabel::openRosterScreen);
    bar->openReserveListSlot();
    ASSERT_EQ(spy.count(), c.asks ? 1 : 0);
    if (c.asks) {
      EXPECT_EQ(spy.at(0), (QVariantList{false, -9}));
    }
  }
}

// Without a cap the click still emits one signal, but its second argument turns from false to true
// and so asks for the salaries. The cap counts as missing if it is 0, if rulesIndex leads to no
// rules record, or if no league is selected.
TEST_F(SubButtonClicks, CapHitWithoutASalaryCapShowsTheSalaries) {
  CLeague* league = world.AddLeague(QStringLiteral("Cap League"));
  CLeagueRules* rules = world.AddRules();
  const struct {
    const char* name;
    quint16 rulesIndex;
    qint32 cap;
    quint16 selected;
    bool salaries;
  } cases[] = {
      {"cap", quint16(rules->id), 60000000, quint16(league->id), false},
      {"cap of 0", quint16(rules->id), 0, quint16(league->id), true},
      {"no rules record", 9000, 60000000, quint16(league->id), true},
      {"no league", quint16(rules->id), 60000000, kNoLeague, true},
  };
  // One bar serves the four rows without an updateDialog in between, so the click has to read the
  // league and its rules at that moment, not values taken when the bar was built.
  ButtonLabel* bar = Bar(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    league->rulesIndex = c.rulesIndex;
    rules->salaryCap = c.cap;
    g_CurrentLeague = c.selected;
    Emissions spy(bar, &ButtonLabel::openSalaryObligationsScreen);
    Button(bar, "_salaryObligationsCapHit")->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0), (QVariantList{false, c.salaries}));
  }
}

TEST_F(SubButtonClicks, SeasonButtonsPassTheSeasonTheBarFollows) {
  ButtonLabel* bar = Bar(19);
  bar->season = 1998;
  Emissions spy(bar, &ButtonLabel::openLeagueHistorySeasonDraftScreen);
  Button(bar, "_leagueSeasonDraft")->setEnabled(true);
  Button(bar, "_leagueSeasonDraft")->click();
  // The next click has no setEnabled before it, so updateYear must leave the button enabled as
  // well as change the year that is passed.
  bar->updateYear(1999);
  Button(bar, "_leagueSeasonDraft")->click();
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0), (QVariantList{false, 1998, -1}));
  EXPECT_EQ(spy.at(1), (QVariantList{false, 1999, -1}));

  // The history and season slots always say "not from the history".
  Emissions career(bar, &ButtonLabel::openLeagueHistoryCareerScreen);
  bar->openLeagueHistoryCareerSlot(true);
  EXPECT_EQ(career.at(0), (QVariantList{false}));
}

// The rule behind the rows: a true retired argument is emitted as it is, and a false one gives way
// to the bar's own flag unless the call comes from the history. On a retired bar (false, false)
// emits true but (true, false) emits false. Contract is page 3 of the info screen; the bio editor
// has its own signal, with page 0.
TEST_F(SubButtonClicks, PlayerButtonsCarryTheBarsRetiredFlagUnlessTheCallerNamesOne) {
  const struct {
    bool barRetired;
    bool fromHistory;
    bool retiredArgument;
    bool emitted;
  } cases[] = {
      {false, false, false, false}, {true, false, false, true}, {true, true, false, false},
      {false, true, true, true},    {false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.barRetired << c.fromHistory << c.retiredArgument);
    ButtonLabel* bar = Bar(11);
    bar->SetRetired(c.barRetired);
    Emissions info(bar, &ButtonLabel::openPlayerInfoScreen);
    Emissions edit(bar, &ButtonLabel::openPlayerEditScreen);
    bar->openPlayerContractSlot(c.fromHistory, c.retiredArgument);
    bar->openPlayerEditBioSlot(c.fromHistory, c.retiredArgument);
    ASSERT_EQ(info.count(), 1);
    ASSERT_EQ(edit.count(), 1);
    EXPECT_EQ(info.at(0), (QVariantList{c.fromHistory, c.emitted, 3}));
    EXPECT_EQ(edit.at(0), (QVariantList{c.fromHistory, c.emitted, 0}));
  }
  // A click on the bar of a retired player: every button says retired.
  ButtonLabel* bar = Bar(11);
  bar->SetRetired(true);
  Emissions info(bar, &ButtonLabel::openPlayerInfoScreen);
  for (QPushButton* button : bar->findChildren<QPushButton*>()) {
    button->setEnabled(true);
    button->click();
  }
  // The bar has nine buttons, but the bio editor emits openPlayerEditScreen, which this log does
  // not record; that leaves eight.
  ASSERT_EQ(info.count(), 8);
  for (const QVariantList& args : info.calls) EXPECT_TRUE(args.at(1).toBool());
}

// A receiver that reads the bar while handling the signal must already see the new look. Groups 29
// and 32 start as "NA" and become "AN", so a click moves the look there although updateDialog does
// not. In group 13 the editor is disabled for want of a commissioner; the profile click gives it
// the normal sheet but does not enable it, hence the small n in "An".
TEST_F(SubButtonClicks, PairAndTacticsButtonsMoveTheActiveLookFirst) {
  const struct {
    int group;
    const char* button;
    const char* looks;
  } cases[] = {
      {33, "_tacticDepthCharts", "NAN"}, {33, "_tacticTemplates", "NNA"}, {33, "_tactics", "ANN"},
      {28, "_staffFreeAgents", "NA"},    {29, "_teamStaff", "AN"},        {31, "_activeScouting", "NA"},
      {32, "_teamScouting", "AN"},       {13, "_staffProfile", "An"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ButtonLabel* bar = Bar(c.group);
    // Written by the lambda during the emission, so it holds the look at that moment and not after
    // click() has returned. It stays empty, and the comparison fails, if none of the eight signals
    // is emitted.
    QString seen;
    // The look is in place when the page is asked for.
    for (auto signal : {&ButtonLabel::openTacticScreen, &ButtonLabel::openTacticDepthChartsScreen,
                        &ButtonLabel::openTacticTemplatesScreen, &ButtonLabel::openTeamStaffScreen,
                        &ButtonLabel::openStaffFreeAgentsScreen, &ButtonLabel::openScoutingScreen,
                        &ButtonLabel::openActiveScoutingScreen, &ButtonLabel::openStaffInfoScreen})
      QObject::connect(bar, signal, [&seen, bar](bool) { seen = Looks(bar); });
    Button(bar, c.button)->click();
    EXPECT_EQ(seen, QLatin1String(c.looks));
  }
  // The staff editor: drawn active, the enabled states unchanged.
  ButtonLabel* staff = Bar(13);
  staff->openStaffEditSlot();
  EXPECT_EQ(Looks(staff), QLatin1String("Na"));
}

// A split the league lacks passes the request on: division goes to conference (view 1), or to the
// whole league (view 2) if there is one conference too. Conference goes straight to the league,
// even with two divisions. Without a league nothing is passed on and the view asked for stays.
// Tournament slots emit their view even while their button is closed, but then no button is drawn
// active.
TEST_F(SubButtonClicks, StandingsButtonsFallBackToWhatTheLeagueHas) {
  CLeague* twoTwo = League(2, 2);
  CLeague* twoOne = League(2, 1);
  CLeague* oneTwo = League(1, 2);
  CLeague* oneOne = League(1, 1);
  // Looks in bar order: Division, Conference, League, Pre-Playoffs, Playoffs, Pre-Rel., Relegation,
  // Promotion, Tournament. Only "Playoffs" is open among the tournament buttons. Without a league
  // the clicked split button is drawn active and stays disabled.
  const struct {
    const char* name;
    quint16 league;
    // A pointer to the slot instead of a button name, since a click on a closed button would not
    // reach the slot.
    void (ButtonLabel::*click)();
    int view;
    const char* looks;
  } cases[] = {
      {"division", quint16(twoTwo->id), &ButtonLabel::openStandingsDivisionSlot, 0, "ANNDNDDDD"},
      {"division, one division", quint16(oneTwo->id), &ButtonLabel::openStandingsDivisionSlot, 1, "DANDNDDDD"},
      {"division, one of each", quint16(oneOne->id), &ButtonLabel::openStandingsDivisionSlot, 2, "DDADNDDDD"},
      {"division, no league", kNoLeague, &ButtonLabel::openStandingsDivisionSlot, 0, "aDNDNDDDD"},
      {"conference", quint16(twoTwo->id), &ButtonLabel::openStandingsConfernceSlot, 1, "NANDNDDDD"},
      {"conference, one conference", quint16(twoOne->id), &ButtonLabel::openStandingsConfernceSlot, 2, "NDADNDDDD"},
      {"conference, no league", kNoLeague, &ButtonLabel::openStandingsConfernceSlot, 1, "DaNDNDDDD"},
      {"league", quint16(twoTwo->id), &ButtonLabel::openStandingsLeagueSlot, 2, "NNADNDDDD"},
      {"playoffs", quint16(twoTwo->id), &ButtonLabel::openStandingsPlayoffsSlot, 3, "NNNDADDDD"},
      {"pre-playoffs, closed", quint16(twoTwo->id), &ButtonLabel::openStandingsPrePlayoffsSlot, 4, "NNNDNDDDD"},
      {"relegation", quint16(twoTwo->id), &ButtonLabel::openStandingsRelegationSlot, 5, "NNNDNDDDD"},
      {"tournament", quint16(twoTwo->id), &ButtonLabel::openStandingsTournamentSlot, 6, "NNNDNDDDD"},
      {"promotion", quint16(twoTwo->id), &ButtonLabel::openStandingsRelegationUpSlot, 7, "NNNDNDDDD"},
      {"pre-relegation", quint16(twoTwo->id), &ButtonLabel::openStandingsPreRelegationUpSlot, 8, "NNNDNDDDD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_CurrentLeague = c.league;
    ButtonLabel* bar = Bar(1);
    bar->updateDialog(0);  // no tournament has begun: their buttons closed
    // Opened by hand after updateDialog, which would close it again in a world without
    // tournaments. The normal sheet has to be set too, or Looks() would still report 'D'.
    Button(bar, "_playoffs")->setEnabled(true);
    Button(bar, "_playoffs")->setStyleSheet(bar->NormalStyle());
    Emissions spy(bar, &ButtonLabel::openStandingsScreen);
    (bar->*c.click)();
    ASSERT_EQ(spy.count(), 1);  // a fallback asks once
    EXPECT_EQ(spy.at(0), (QVariantList{false, c.view}));
    EXPECT_EQ(Looks(bar), QLatin1String(c.looks));
  }
}

}  // namespace
