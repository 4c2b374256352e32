// The shell's refresh from the world's event stream: which screen refreshes after which kind,
// once per action or simulated day.
#include "ui/shell/worldrefresh.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstring>

#include "fixtures/fixture_world.h"
#include "fixtures/quietdays_world.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/simulation/creditsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/shell_harness.h"
#include "world/records/base/dateformat.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"

namespace {
// One kind of the stream and a way to say it.
struct Kind {
  const char* name;
  void (*say)();
};
template <class E>
Kind KindOf() {
  return {E::kName, [] { EmitWorldEvent(E{}); }};
}

// Every kind of the stream but the three the refresh itself acts on (WorldAdvanceEnded flushes,
// WorldClosing and WorldClosed forget).
const Kind kKinds[] = {
    KindOf<WorldOpened>(),
    {DayEnded::kName, [] { EmitWorldEvent(DayEnded{WorldDate()}); }},
    KindOf<GameFinished>(),
    KindOf<MessagePosted>(),
    KindOf<InboxEntryAdded>(),
    KindOf<PlayerMoved>(),
    KindOf<OfferLapsed>(),
    KindOf<PlayerSigned>(),
    KindOf<OfferAccepted>(),
    KindOf<OfferChosen>(),
    KindOf<OfferDeclined>(),
    KindOf<ContractExtended>(),
    KindOf<ExtensionOfferHeld>(),
    KindOf<QualifyingOfferMade>(),
    KindOf<OfferSheetAccepted>(),
    KindOf<OfferSheetAnswered>(),
    KindOf<OfferSheetCompensationDue>(),
    KindOf<OfferSheetCompensationPaid>(),
    KindOf<PlayerBoughtOut>(),
    KindOf<OfferRenewed>(),
    KindOf<ExtensionRefused>(),
    KindOf<PlayerInjured>(),
    KindOf<PlayerRetired>(),
    KindOf<PlayerCalledUp>(),
    KindOf<PlayerSentDown>(),
    KindOf<TradeOfferAnswered>(),
    KindOf<TradeProposed>(),
    KindOf<TransferProposed>(),
    KindOf<TradeCompleted>(),
    KindOf<TransferCompleted>(),
    KindOf<RightsRenounced>(),
    KindOf<StaffHired>(),
    KindOf<JobOffered>(),
    KindOf<ManagerHired>(),
    KindOf<LeagueLetterDue>(),
    KindOf<ManagerWelcomeDue>(),
    KindOf<StaffLeftTeam>(),
    KindOf<StaffAttributesImproved>(),
    KindOf<OwnerReviewedManager>(),
    KindOf<ManagerContractExtended>(),
    KindOf<ManagerFired>(),
    KindOf<StaffDismissed>(),
    KindOf<StaffOnHotSeat>(),
    KindOf<CoachLosingRun>(),
    KindOf<ScoutsReported>(),
    KindOf<AwardWon>(),
    KindOf<SalaryCapExpanded>(),
    KindOf<PlayerPlacedOnWaivers>(),
    KindOf<WaiverClaimed>(),
    KindOf<SharedMoneyPoolChanged>(),
    KindOf<LocalTvDealRenewed>(),
    KindOf<ChampionshipWon>(),
    KindOf<PlayoffsStarted>(),
    KindOf<TournamentHostNamed>(),
    KindOf<DraftOrderSet>(),
    KindOf<InitialDraftClassDrawn>(),
    KindOf<DraftProspectsRanked>(),
    KindOf<InitialDraftConcluded>(),
    KindOf<ExpansionTeamDrafted>(),
    KindOf<PlayersOfTheMonthNamed>(),
    KindOf<AllStarRostersNamed>(),
    KindOf<HallOfFameNomineesNamed>(),
    KindOf<HallOfFameInducted>(),
    KindOf<PlayerEdited>(),
    KindOf<TeamEdited>(),
    KindOf<StaffEdited>(),
    KindOf<LeagueEdited>(),
};

bool Names(const std::vector<const char*>& kinds, const char* name) {
  for (const char* kind : kinds)
    if (std::strcmp(kind, name) == 0) return true;
  return false;
}

// Whether `row` names a kind said since the spy began: the kind the test says and what the news
// says in answer (a message, an inbox entry).
struct SaidSpy {
  SaidSpy()
      : subscription(SubscribeAllWorldEvents(WorldSubscriberRank::kObserver,
                                             [this](const char* name) { said.push_back(name); })) {}
  bool NamedBy(const std::vector<const char*>& kinds) const {
    for (const char* name : said)
      if (Names(kinds, name)) return true;
    return false;
  }
  std::vector<const char*> said;
  WorldEventSubscription subscription;
};

// The end of the user's action: the queued flush runs.
void EndAction() { QCoreApplication::sendPostedEvents(); }

WorldRefresh& RefreshOf(ShellHarness& shell) {
  auto* refresh = shell.manager->findChild<WorldRefresh*>();
  EXPECT_TRUE(refresh);
  return *refresh;
}

// Opens the screen of `row` the way the program does: the ordinary screens from the home screen,
// the game-day ones from a live game.
void Open(ShellHarness& shell, const ScreenCatalogueRow& row) {
  const bool fromGame = IsGameDayScreen(row.id) || row.id == GameReportPlayerstatsScreen::kScreenId;
  if (fromGame && row.id != GamePreviewScreen::kScreenId && row.id != GameScreen::kScreenId)
    shell.manager->openGameScreen();
  // The team, player and league editors and the league settings open for a commissioner only.
  const bool commissionerOnly = row.id == ScreenId::kTeamEdit || row.id == ScreenId::kPlayerEdit ||
                                row.id == ScreenId::kLeagueSettings || row.id == ScreenId::kLeagueEdit;
  CPersonal* commissioner = commissionerOnly ? GetCurrentHumanManager() : nullptr;
  if (commissioner) commissioner->commissioner = true;
  row.open(*shell.manager, false);
  RunDeferredDeletes();
  if (commissioner) commissioner->commissioner = false;
}

struct WorldRefreshTest : ::testing::Test {
  void SetUp() override {
    world.BuildStandardWorld();
    shell.EnterGame();
    EndAction();
  }
  FixtureWorld world;
  ShellHarness shell;
};
}  // namespace

TEST(WorldRefreshCatalogue, EveryNameARowRefreshesOnIsAKindOfTheStream) {
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row)
    for (const char* name : row->refreshOn) {
      bool known = false;
      for (const Kind& kind : kKinds) known = known || std::strcmp(kind.name, name) == 0;
      EXPECT_TRUE(known) << row->className << " names " << name;
    }
}

// For every screen and every kind: the screen on view refreshes once after the action that said
// a kind its row names, and not at all after any other kind.
TEST_F(WorldRefreshTest, TheScreenOnViewRefreshesOnceAfterTheKindsItsRowNames) {
  WorldRefresh& refresh = RefreshOf(shell);
  for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row) {
    SCOPED_TRACE(row->className);
    if (row->id == CreditsScreen::kScreenId) continue;  // it leads to the start screen at once
    Open(shell, *row);
    EndAction();
    const ScreenBase* screen = shell.manager->currentScreen;
    if (row->id == GameScreen::kScreenId) {
      ASSERT_TRUE(shell.manager->gameScreen);  // beside no current screen: nothing to refresh
    } else {
      ASSERT_TRUE(screen);
      ASSERT_EQ(screen->screenId, row->id);
    }
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(kind.name);
      const int before = refresh.ScreenRefreshes();
      SaidSpy spy;
      kind.say();
      kind.say();  // twice in one action: still one refresh
      EXPECT_EQ(refresh.ScreenRefreshes(), before) << "refreshed during the dispatch";
      EndAction();
      const int expected = spy.NamedBy(row->refreshOn) ? 1 : 0;
      EXPECT_EQ(refresh.ScreenRefreshes() - before, expected);
      EndAction();
      EXPECT_EQ(refresh.ScreenRefreshes() - before, expected) << "flushed twice";
    }
    if (shell.manager->gameScreen) shell.manager->closeGameScreen();
    shell.manager->closeDialog();
    RunDeferredDeletes();
    EndAction();
  }
}

TEST_F(WorldRefreshTest, TheTopBarRefreshesOnceAfterADayAMessageOrAnInboxEntry) {
  WorldRefresh& refresh = RefreshOf(shell);
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const int before = refresh.UpperAreaRefreshes();
    SaidSpy spy;
    kind.say();
    const bool named = spy.NamedBy({DayEnded::kName, MessagePosted::kName, InboxEntryAdded::kName});
    EndAction();
    EXPECT_EQ(refresh.UpperAreaRefreshes() - before, named ? 1 : 0);
  }
  // A day, a message and an entry in one action: one refresh.
  const int before = refresh.UpperAreaRefreshes();
  EmitWorldEvent(DayEnded{WorldDate()});
  EmitWorldEvent(MessagePosted{});
  EmitWorldEvent(InboxEntryAdded{});
  EndAction();
  EXPECT_EQ(refresh.UpperAreaRefreshes() - before, 1);
}

// A simulated day: nothing refreshes while it runs, even when the window runs between its
// steps; its end refreshes once.
TEST_F(WorldRefreshTest, ASimulatedDayOfSixtyMovesRefreshesOnceAtItsEnd) {
  shell.manager->openRosterScreen(false, 0);
  EndAction();
  WorldRefresh& refresh = RefreshOf(shell);
  const int before = refresh.ScreenRefreshes();
  {
    const WorldAdvanceGuard day;
    for (int i = 0; i < 60; ++i) {
      EmitWorldEvent(PlayerMoved{});
      if (i % 20 == 0) EndAction();  // the window runs between the day's jobs
    }
    const WorldAdvanceGuard games;  // nested: the day's games
    EmitWorldEvent(GameFinished{});
    EXPECT_EQ(refresh.ScreenRefreshes(), before);
  }
  EXPECT_EQ(refresh.ScreenRefreshes() - before, 1);
  EndAction();
  EXPECT_EQ(refresh.ScreenRefreshes() - before, 1);
}

TEST_F(WorldRefreshTest, ClosingTheWorldForgetsWhatWasHeard) {
  shell.manager->openRosterScreen(false, 0);
  EndAction();
  WorldRefresh& refresh = RefreshOf(shell);
  const int screens = refresh.ScreenRefreshes();
  const int bars = refresh.UpperAreaRefreshes();
  for (void (*close)() : {+[] { EmitWorldEvent(WorldClosing{}); }, +[] { EmitWorldEvent(WorldClosed{}); }}) {
    EmitWorldEvent(PlayerMoved{});
    EmitWorldEvent(DayEnded{WorldDate()});
    close();
    EndAction();
  }
  EXPECT_EQ(refresh.ScreenRefreshes(), screens);
  EXPECT_EQ(refresh.UpperAreaRefreshes(), bars);
}

namespace {
// A roster stand-in whose refresh says something of the world, or replaces itself.
class EchoScreen : public ScreenBase {
 public:
  EchoScreen(BaseScreen& manager, bool replace)
      : ScreenBase(&manager, RosterScreen::kScreenId), m_manager(manager), m_replace(replace) {}
  void SaveToHistory() override {}
  void updateScreen() override {
    ++updates;
    if (m_replace)
      m_manager.openHomeScreen(false);
    else
      EmitWorldEvent(PlayerMoved{});
  }
  int updates = 0;

 private:
  BaseScreen& m_manager;
  bool m_replace;
};
}  // namespace

// A refresh that itself moves a player is followed by a bounded number more, not by one forever:
// after an action one, after a day two (what it says during the day's end reaches the shell
// only once that dispatch is over).
TEST_F(WorldRefreshTest, ARefreshThatSaysSomethingIsFollowedByABoundedNumberMore) {
  for (bool day : {false, true}) {
    SCOPED_TRACE(day ? "a day" : "an action");
    auto* echo = new EchoScreen(*shell.manager, false);
    shell.manager->currentScreen = echo;
    for (int round = 1; round <= 2; ++round) {  // and the next one refreshes again
      if (day) {
        const WorldAdvanceGuard advancing;
        EmitWorldEvent(PlayerMoved{});
      } else {
        EmitWorldEvent(PlayerMoved{});
      }
      for (int i = 0; i < 5; ++i) EndAction();
      EXPECT_EQ(echo->updates, round * (day ? 3 : 2));
    }
    shell.manager->openHomeScreen(false);
    RunDeferredDeletes();
    EndAction();
  }
}

// A refresh that replaces the screen on view: the top bar is still refreshed, nothing else runs.
TEST_F(WorldRefreshTest, ARefreshThatReplacesTheScreenStillRefreshesTheTopBar) {
  auto* echo = new EchoScreen(*shell.manager, true);
  shell.manager->currentScreen = echo;
  WorldRefresh& refresh = RefreshOf(shell);
  const int bars = refresh.UpperAreaRefreshes();
  EmitWorldEvent(PlayerMoved{});
  EmitWorldEvent(DayEnded{WorldDate()});
  EndAction();
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_EQ(refresh.UpperAreaRefreshes() - bars, 1);
}

// Days advanced through the top bar: the stream's refresh at each day's end shows the new date in
// the top bar, and the home screen on view re-reads the world.
TEST(WorldRefreshDays, TheTopBarShowsTheDateADayOrAWeekEndsOn) {
  for (int code : {-1, -2}) {  // a day, a week
    SCOPED_TRACE(code);
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    world.OpenGame();
    MakeDaysQuiet(world, w);
    ShellHarness shell;
    shell.EnterGame();
    EndAction();
    WorldRefresh& refresh = RefreshOf(shell);
    const int screens = refresh.ScreenRefreshes();
    const QDate start = WorldDate();
    shell.bar->ProgressWorld(code);
    EndAction();
    RunDeferredDeletes();
    ASSERT_EQ(WorldDate(), start.addDays(code == -1 ? 1 : 7));
    EXPECT_EQ(shell.bar->calendarDate->text(), ConvertDateToWeekdayString(WorldDate()).toUpper());
    EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
    if (code == -1) {
      EXPECT_GE(refresh.ScreenRefreshes() - screens, 1);
    }
    SetSimScreenMode(false);
  }
}
