/*
 * Checks label links in two stages: first the parser alone, against a table of texts and expected
 * results, then the routing of links in a running shell. The routing tests share a fixture that
 * builds the standard world and enters the game, and a recorder that turns signals of the top bar
 * into strings. They open a link on the screen manager and then read the global selections, the
 * recorded calls and the current screen. Steps within a test build on each other, because the
 * screen one link leaves open decides whether the next link opens a screen or refreshes it.
 */
#include "ui/shell/linkrouter.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

TEST(LinkParse, KindsAreFoundInTheirOrderAndOnlyBuilderFormsAreRead) {
  struct Case {
    const char* text;
    LinkKind kind;
    int number;
    // The number after the second separator, or -1 when the text has none. For "page#36;-5;2" that
    // is -5, and the trailing 2 is not checked here.
    int second;
  };
  const Case cases[] = {
      {"player#17", LinkKind::kPlayer, 17, -1},
      {"PLAYER#3", LinkKind::kPlayer, 3, -1},
      {"player_retired#17", LinkKind::kPlayerRetired, 17, -1},
      {"player_career_retired#4", LinkKind::kPlayerCareerRetired, 4, -1},
      {"player_career#2", LinkKind::kPlayerCareer, 2, -1},
      {"player_game#9", LinkKind::kPlayerGame, 9, -1},
      {"league_standings#3", LinkKind::kLeagueStandings, 3, -1},
      {"LEAGUE#2", LinkKind::kLeague, 2, -1},
      {"TEAMINFO#5", LinkKind::kTeamInfo, 5, -1},
      {"teamInfo#5", LinkKind::kTeam, 5, -1},  // the longer words come first; "team" still matches
      {"team_info#5", LinkKind::kTeam, 5, -1},
      {"personal#8", LinkKind::kPersonal, 8, -1},
      {"draft#0", LinkKind::kDraft, 0, -1},
      {"page#0;-3", LinkKind::kPage, 0, -3},
      {"page#36;-5;2", LinkKind::kPage, 36, -5},
      {"page#7", LinkKind::kPage, 7, -1},
      {"game_result_po#12#3", LinkKind::kGameResultPlayoff, 12, 3},
      {"game_result_po#12", LinkKind::kGameResultPlayoff, 12, -1},
      {"game_result#5", LinkKind::kGameResult, 5, -1},
      {"game_result#-1", LinkKind::kGameResult, -1, -1},  // the league step still applies
      // Nothing: no known word, no number, not a builder form, a negative index, the retired staff.
      {"Team#5", LinkKind::kNone, -1, -1},
      {"Score#4", LinkKind::kNone, -1, -1},
      {"Career#1", LinkKind::kNone, -1, -1},
      {"player#", LinkKind::kNone, -1, -1},
      {"player#abc", LinkKind::kNone, -1, -1},
      {"player#17junk", LinkKind::kNone, -1, -1},
      {"player", LinkKind::kNone, -1, -1},
      {"draft#-1", LinkKind::kNone, -1, -1},
      {"personal_retired#8", LinkKind::kNone, -1, -1},
      {"page#abc", LinkKind::kNone, -1, -1},
      {"player#99999999999", LinkKind::kNone, -1, -1},
      {"http://player#3", LinkKind::kNone, -1, -1},
  };
  for (const Case& c : cases) {
    const LabelLink link = ParseLabelLink(QString::fromLatin1(c.text));
    EXPECT_EQ(link.kind, c.kind) << c.text;
    // A rejected text is judged by its kind alone, so the -1 values in the kNone rows are fillers
    // that nothing compares.
    if (c.kind == LinkKind::kNone) continue;
    EXPECT_EQ(link.number, c.number) << c.text;
    EXPECT_EQ(link.second, c.second) << c.text;
  }
}

namespace {
// The requests the top bar forwards to the screen manager, as text.
struct BarSpy {
  // The lambdas capture this spy's address, so it has to stay where it was built while the bar can
  // still emit.
  explicit BarSpy(UpperArea* bar) {
    QObject::connect(bar, &UpperArea::openPlayerInfoScreen, [this](bool h, bool r, int p) {
      // The flags print as 0 or 1: "player 0 1 5" means h false, r true and p 5.
      calls << QStringLiteral("player %1 %2 %3").arg(h).arg(r).arg(p);
    });
    QObject::connect(bar, &UpperArea::openBoxscoreScreen, [this](bool) { calls << QStringLiteral("boxscore"); });
    QObject::connect(bar, &UpperArea::openManagerNewsScreen, [this](bool, int) { calls << QStringLiteral("inbox"); });
    QObject::connect(bar, &UpperArea::openRosterScreen,
                     [this](bool, int mode) { calls << QStringLiteral("roster %1").arg(mode); });
    QObject::connect(bar, &UpperArea::openStaffInfoScreen, [this](bool) { calls << QStringLiteral("staff"); });
    QObject::connect(bar, &UpperArea::openStandingsScreen, [this](bool, int) { calls << QStringLiteral("standings"); });
  }
  QStringList calls;
};

struct RouterWorld {
  RouterWorld() {
    // The shell member already exists when this body runs, but it enters the game only once the
    // world and the current manager are set.
    w = world.BuildStandardWorld();
    g_CurrentManager = quint16(w.manager->id);
    shell.EnterGame();
  }
  FixtureWorld world;
  StandardWorld w;
  // Declared last so that it is destroyed first, before the world it was showing.
  ShellHarness shell;
};
}  // namespace

TEST(LinkRouter, PlayerLinksSelectThePlayerAndOpenHisProfile) {
  RouterWorld r;
  BarSpy spy(r.shell.bar);
  r.shell.manager->openLabelLink(QStringLiteral("player_career_retired#4"));
  EXPECT_EQ(g_SelectedPlayer, 4);
  EXPECT_EQ(spy.calls, QStringList{QStringLiteral("player 0 1 5")});
  // Has to stop the test on a mismatch, since the static_cast below relies on this id for the
  // screen's type.
  ASSERT_EQ(r.shell.CurrentId(), PlayerInfoScreen::kScreenId);
  auto* profile = static_cast<PlayerInfoScreen*>(r.shell.manager->currentScreen.data());
  EXPECT_TRUE(profile->retired);
  EXPECT_EQ(profile->page, 5);

  // On the profile a player link refreshes it: the retired flag follows the link.
  spy.calls.clear();
  r.shell.manager->openLabelLink(QStringLiteral("player#1"));
  EXPECT_EQ(g_SelectedPlayer, 1);
  // No new request means the open profile was reused, which is also why the pointer taken earlier
  // can still be read.
  EXPECT_TRUE(spy.calls.isEmpty());
  EXPECT_FALSE(profile->retired);
  r.shell.manager->openLabelLink(QStringLiteral("player_retired#0"));
  EXPECT_TRUE(profile->retired);
}

TEST(LinkRouter, GameAnchorsSetTheGameAndTheManagersLeague) {
  RouterWorld r;
  BarSpy spy(r.shell.bar);
  const int managersLeague = GetTeamByIndex(r.w.manager->GetTeamIndex())->league;
  // Starts from a league that is not the manager's, so the link has to change it: with league 0
  // the value goes from 1 back to 0.
  g_CurrentLeague = quint16(managersLeague + 1);
  r.shell.manager->openLabelLink(QStringLiteral("game_result_po#12"));  // two parts: the league only
  EXPECT_EQ(g_CurrentLeague, managersLeague);
  // The 12 is parsed, but without the third part it is not taken as the current game and no box
  // score is requested.
  EXPECT_EQ(g_CurrentGameIndex, -1);
  EXPECT_TRUE(spy.calls.isEmpty());

  r.shell.manager->openLabelLink(QStringLiteral("game_result_po#12#3"));
  EXPECT_EQ(g_CurrentGameIndex, 12);
  EXPECT_EQ(g_CurrentGameTournament, 3);
  EXPECT_EQ(spy.calls, QStringList{QStringLiteral("boxscore")});
  EXPECT_EQ(r.shell.CurrentId(), ScreenId::kBoxscore);

  // On the box score a game link refreshes it; the tournament goes back to the schedule.
  r.shell.manager->openLabelLink(QStringLiteral("game_result#5"));
  EXPECT_EQ(g_CurrentGameIndex, 5);
  EXPECT_EQ(g_CurrentGameTournament, -1);
  // The list was not cleared, so the one entry is still the earlier "boxscore" request.
  EXPECT_EQ(spy.calls.size(), 1);

  // A fired manager keeps his record without a club: the league stays as it is.
  r.w.manager->SetTeam(-1);
  g_CurrentLeague = 1;
  r.shell.manager->openLabelLink(QStringLiteral("game_result#2"));
  EXPECT_EQ(g_CurrentLeague, 1);
  // The missing club affects the league step only; the game is still selected.
  EXPECT_EQ(g_CurrentGameIndex, 2);
}

TEST(LinkRouter, PageLinksOpenTheirScreenAndBadLinksDoNothing) {
  RouterWorld r;
  BarSpy spy(r.shell.bar);
  r.shell.manager->openLabelLink(QStringLiteral("page#12"));
  EXPECT_EQ(spy.calls, QStringList{QStringLiteral("inbox")});
  EXPECT_EQ(r.shell.CurrentId(), ScreenId::kManagerNews);
  r.shell.manager->openLabelLink(QStringLiteral("page#0;-3"));
  // The second number of the page link arrives as the roster mode.
  EXPECT_EQ(spy.calls.last(), QStringLiteral("roster -3"));

  spy.calls.clear();
  // Known values, so that a rejected link which still wrote a selection would show up below.
  g_SelectedPlayer = 1;
  g_SelectedDraft = -1;
  g_SelectedStaff = -1;
  // Five of these are kNone rows in the parse table; "page#99" is not among them, has the form of
  // a page link, and must still open nothing.
  for (const char* text : {"page#99", "draft#-1", "player#abc", "personal_retired#8", "Team#5", "player#"})
    r.shell.manager->openLabelLink(QString::fromLatin1(text));
  EXPECT_TRUE(spy.calls.isEmpty()) << spy.calls.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(g_SelectedPlayer, 1);
  EXPECT_EQ(g_SelectedDraft, -1);
  EXPECT_EQ(g_SelectedStaff, -1);

  // The longer words win: the standings of the league and the team's home, not their rosters.
  r.shell.manager->openLabelLink(QStringLiteral("league_standings#1"));
  EXPECT_EQ(g_CurrentLeague, 1);
  EXPECT_EQ(spy.calls, QStringList{QStringLiteral("standings")});
  r.shell.manager->openLabelLink(QStringLiteral("TEAMINFO#2"));
  EXPECT_EQ(g_SelectedTeam, 2);
  EXPECT_EQ(r.shell.CurrentId(), ScreenId::kTeamHome);
}

TEST(LinkRouter, WithoutACurrentScreenNoIdMatches) {
  RouterWorld r;
  BarSpy spy(r.shell.bar);
  r.shell.manager->currentScreen->close();
  // Cleared by hand, so the outcome does not depend on when the closed screen is deleted.
  r.shell.manager->currentScreen = nullptr;
  r.shell.manager->openLabelLink(QStringLiteral("player#1"));
  EXPECT_EQ(spy.calls, QStringList{QStringLiteral("player 0 0 0")});  // asked for, not refreshed
  EXPECT_EQ(r.shell.CurrentId(), ScreenId::kNoScreen);                // and nothing is built over the live game
}
