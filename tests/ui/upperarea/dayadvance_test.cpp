#include "sim/calendar/dayadvance.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/humanchecks_world.h"
#include "fixtures/quietdays_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "support/test_paths.h"
#include "ui/screens/roster/lineupscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The texts of the message dialogs a bar asked for, "title: text" each.
QStringList Messages(const SignalLog& spy) {
  QStringList texts;
  for (const QVariantList& call : spy.calls)
    texts << call.at(0).toString() + QStringLiteral(": ") + call.at(1).toString();
  return texts;
}

// Runs `hook` at every step of the world's day while alive.
struct DayHook {
  explicit DayHook(std::function<void(DayStep, const QDate&)> hook) { SetDayStepObserver(std::move(hook)); }
  ~DayHook() { SetDayStepObserver(nullptr); }
};

// The spies of the signals a run emits.
struct RunSpies {
  explicit RunSpies(UpperArea* bar)
      : reload(bar, &UpperArea::ReloadSimMenu),
        teamMenu(bar, &UpperArea::ReloadTeamLeaueMenu),
        messages(bar, &UpperArea::openMessageDialog),
        home(bar, &UpperArea::openHomeScreen),
        mainScreen(bar, &UpperArea::updateMainScreen),
        news(bar, &UpperArea::openManagerNewsScreen),
        simScreen(bar, &UpperArea::openSimScreen),
        transferCentre(bar, &UpperArea::openTransferCenterScreen),
        disabled(bar, &UpperArea::disableSimMenu),
        enabled(bar, &UpperArea::enableSimMenu),
        preview(bar, &UpperArea::openGamePreviewScreen) {}
  SignalLog reload, teamMenu, messages, home, mainScreen, news, simScreen, transferCentre, disabled, enabled, preview;
};

// The standard world (the manager runs northA, 2014-10-20, a Monday, no games ahead) in the
// shell; the manager asks for no stop, so that nothing of the human teams' checks holds a run up
// on a day without a game. The autosave is off.
class DayAdvance : public ::testing::Test {
 protected:
  DayAdvance() : w(world.BuildStandardWorld()) {
    world.OpenGame();
    manager = w.manager;
    club = w.leagues.northA;
    MakeDaysQuiet(world, w);
    g_SimTargetDate = QDate();
    shell.EnterGame();
    bar = shell.bar;
  }
  ~DayAdvance() override {
    g_SimTargetDate = QDate();
    SetSimScreenMode(false);
  }

  // Runs `code` from `start`; the days the world simulated.
  int Run(int code, const QDate& start = QDate()) {
    if (start.isValid()) world.SetWorldDate(start);
    const qint32 before = g_AdvanceWorldDateCalls;
    bar->ProgressWorld(code);
    return g_AdvanceWorldDateCalls - before;
  }
  QDate Today() const { return g_CSim->Date; }

  CInboxEntry* PostToManager(qint32 action, const QDate& date) {
    auto* message = new CMessage();
    message->actionCode = action;
    message->date = date;
    g_Database->AddNewsMessage(message);
    auto* entry = new CInboxEntry(message->messageId, manager->id, true);
    g_Database->AddInboxEntry(entry);
    return entry;
  }

  FixtureWorld world;
  StandardWorld w;
  ShellHarness shell;
  UpperArea* bar = nullptr;
  CPersonal* manager = nullptr;
  CTeam* club = nullptr;
};

TEST_F(DayAdvance, DateTargetsEndOnTheirDay) {
  struct Case {
    int code;
    QDate start;
    int days;
    QDate end;
  } const cases[] = {
      {-1, QDate(2014, 10, 20), 1, QDate(2014, 10, 21)},
      {-2, QDate(2014, 10, 20), 7, QDate(2014, 10, 27)},  // from a Monday
      {-2, QDate(2014, 10, 26), 1, QDate(2014, 10, 27)},  // from a Sunday
      {-3, QDate(2014, 11, 1), 30, QDate(2014, 12, 1)},
      {-3, QDate(2014, 11, 30), 1, QDate(2014, 12, 1)},
      {-4, QDate(2014, 12, 28), 4, QDate(2015, 1, 1)},
  };
  for (const Case& c : cases) {
    RunSpies spies(bar);
    EXPECT_EQ(Run(c.code, c.start), c.days) << c.code << " " << qPrintable(c.start.toString(Qt::ISODate));
    EXPECT_EQ(Today(), c.end) << c.code;
    EXPECT_TRUE(spies.messages.isEmpty()) << qPrintable(Messages(spies.messages).join(QLatin1Char('\n')));
    EXPECT_EQ(spies.reload.count(), 2);
    EXPECT_GE(spies.teamMenu.count(), 1);  // the screens it opens refresh the team menu too
    if (c.code == -1) {
      // One day: the bar stays enabled, no screen opens, the current one reloads.
      EXPECT_FALSE(g_SimScreenMode);
      EXPECT_EQ(spies.simScreen.count(), 0);
      EXPECT_EQ(spies.disabled.count() + spies.enabled.count(), 0);
      ASSERT_EQ(spies.mainScreen.count(), 1);
      EXPECT_EQ(spies.home.count(), 0);
    } else {
      EXPECT_TRUE(g_SimScreenMode);
      EXPECT_EQ(spies.simScreen.count(), 1);
      EXPECT_EQ(spies.disabled.count(), 1);
      EXPECT_EQ(spies.enabled.count(), 1);
      EXPECT_EQ(spies.mainScreen.count(), 0);
      ASSERT_EQ(spies.home.count(), 1);
      EXPECT_FALSE(spies.home.first().at(0).toBool());
      EXPECT_TRUE(bar->finishTodayButton->isEnabled());
      EXPECT_TRUE(bar->playButton->isEnabled());
    }
  }
}

TEST_F(DayAdvance, StoredDateRunsOnlyToADateAfterToday) {
  RunSpies spies(bar);
  for (const QDate& stored : {QDate(), QDate(2014, 10, 20), QDate(2014, 10, 1)}) {
    g_SimTargetDate = stored;
    EXPECT_EQ(Run(-5), 0);
  }
  EXPECT_EQ(spies.reload.count(), 0);
  EXPECT_EQ(spies.simScreen.count(), 0);
  g_SimTargetDate = QDate(2014, 10, 23);
  EXPECT_EQ(Run(-5), 3);
  EXPECT_EQ(Today(), QDate(2014, 10, 23));
  // The sim-to-date dialog's close leads here too.
  g_SimTargetDate = QDate(2014, 10, 25);
  const qint32 before = g_AdvanceWorldDateCalls;
  shell.manager->closeSimDialog(0);
  EXPECT_EQ(g_AdvanceWorldDateCalls - before, 2);
}

TEST_F(DayAdvance, UnknownTargetsAreRefused) {
  RunSpies spies(bar);
  for (int code : {0, 1, 3, 7, 10, -7, 99}) EXPECT_EQ(Run(code), 0) << code;
  EXPECT_EQ(Today(), QDate(2014, 10, 20));
  EXPECT_EQ(spies.reload.count(), 0);
}

TEST_F(DayAdvance, NextGameStopsAtTheStartOfTheClubsGameDay) {
  CLeague* north = w.leagues.north;
  world.AddScheduleGame(north, QDate(2014, 10, 20), club->id, w.leagues.northB->id);
  RunSpies spies(bar);
  EXPECT_EQ(Run(-6), 0);
  EXPECT_EQ(Today(), QDate(2014, 10, 20));
  ASSERT_GE(spies.home.count(), 1);
  EXPECT_FALSE(spies.home.first().at(0).toBool());
  EXPECT_EQ(spies.enabled.count(), 1);

  // Two days ahead: the run plays the days up to it, then stops before the game is played.
  world.AddScheduleGame(north, QDate(2014, 10, 23), w.leagues.northB->id, club->id);
  EXPECT_EQ(Run(-6, QDate(2014, 10, 21)), 2);
  EXPECT_EQ(Today(), QDate(2014, 10, 23));
  EXPECT_FALSE(north->schedule.last()->played);
}

TEST_F(DayAdvance, EventTargetsEndOnTheEventsDay) {
  CLeague* north = w.leagues.north;
  AddLeagueEvent(QDate(2014, 10, 24), kEventAllStarAnnouncement, north->id);
  AddLeagueEvent(QDate(2014, 10, 22), kEventAllStarAnnouncement, w.leagues.south->id);  // another league's
  EXPECT_EQ(Run(kEventAllStarAnnouncement), 4);
  EXPECT_EQ(Today(), QDate(2014, 10, 24));

  // The computer drafts for the manager: the run ends on the eve of the draft.
  w.leagues.draft->date = QDate(2014, 10, 28);
  EXPECT_EQ(Run(kEventDraft), 4);
  EXPECT_EQ(Today(), QDate(2014, 10, 28));
  // He drafts himself: the run ends on the day of the draft event.
  manager->controlFlags[kAreaDraft] = true;
  AddLeagueEvent(QDate(2014, 10, 31), kEventDraft, north->id);
  EXPECT_EQ(Run(kEventDraft), 3);
  EXPECT_EQ(Today(), QDate(2014, 10, 31));
}

TEST_F(DayAdvance, ScenarioEndStopsAModernWorldOnTheFirstOfJuly) {
  world.Sim().ScenarioEndFlag = true;
  world.Sim().GameMode = kModernWorld;
  EXPECT_EQ(Run(-4, QDate(2015, 6, 29)), 2);
  EXPECT_EQ(Today(), QDate(2015, 7, 1));
  // The next run passes the date.
  EXPECT_EQ(Run(-2), 5);
  EXPECT_EQ(Today(), QDate(2015, 7, 6));
}

TEST_F(DayAdvance, StopRequestEndsTheRunAfterTheDayInProgress) {
  int days = 0;
  DayHook hook([&](DayStep step, const QDate&) {
    if (step == DayStep::DateMoved && ++days == 2) manager->simulationStop = 1;
  });
  manager->simulationStop = 1;  // a request left over from an earlier run is dropped
  RunSpies spies(bar);
  EXPECT_EQ(Run(-3), 2);
  EXPECT_EQ(Today(), QDate(2014, 10, 22));
  EXPECT_EQ(spies.enabled.count(), 1);
  EXPECT_EQ(spies.home.count(), 1);
}

TEST_F(DayAdvance, MailStopsOnlyWhileItsAnswersAreOffered) {
  // Last season's contract offer no longer holds a run up (the world's tests cover each kind).
  PostToManager(CMessage::kManagerContract, QDate(2014, 5, 1));
  {
    RunSpies spies(bar);
    EXPECT_EQ(Run(-2), 7);
    EXPECT_TRUE(spies.news.isEmpty()) << qPrintable(Messages(spies.messages).join(QLatin1Char('\n')));
  }
  // An offer sheet to match stops the run before its first day.
  CInboxEntry* sheet = PostToManager(CMessage::kOfferSheetToMatch, Today());
  g_SelectedTeam = w.leagues.southA->id;
  RunSpies spies(bar);
  EXPECT_EQ(Run(-2), 0);
  EXPECT_EQ(g_SelectedTeam, club->id);
  ASSERT_EQ(spies.news.count(), 1);
  EXPECT_FALSE(spies.news.first().at(0).toBool());
  EXPECT_EQ(spies.news.first().at(1).toInt(), -1);
  EXPECT_EQ(Messages(spies.messages),
            QStringList{QStringLiteral("Attention!: You have unanswered mail that needs a response!")});
  EXPECT_EQ(spies.messages.first().at(2).toString(), QStringLiteral("Ok"));
  EXPECT_EQ(spies.enabled.count(), 1);
  EXPECT_EQ(spies.mainScreen.count(), 1);
  EXPECT_EQ(spies.home.count(), 0);
  EXPECT_GE(manager->unreadMessages, 2);  // the run counts the unread mail
  // Answered, it stops nothing.
  sheet->answered = true;
  EXPECT_EQ(Run(-1), 1);
}

TEST_F(DayAdvance, AManagerReleasedOnTheLastDayLearnsItOnTheNextRun) {
  for (bool keepsClub : {true, false}) {
    SCOPED_TRACE(keepsClub);
    {
      DayHook hook([&](DayStep step, const QDate&) {
        if (step != DayStep::DateMoved) return;
        manager->simulationStop = 2;  // the world's dismissal of the human manager
        if (!keepsClub) manager->team = kNoIndex;
      });
      EXPECT_EQ(Run(-1), 1);
    }
    EXPECT_EQ(manager->simulationStop, 2);
    RunSpies spies(bar);
    EXPECT_EQ(Run(-1), 0);
    EXPECT_TRUE(Messages(spies.messages).contains(QStringLiteral("Attention!: You have been released!")))
        << qPrintable(Messages(spies.messages).join(QLatin1Char('\n')));
    EXPECT_EQ(manager->simulationStop, 0);
    EXPECT_EQ(spies.mainScreen.count(), 1);
    manager->team = club->id;
  }
}

TEST_F(DayAdvance, ASecondRequestDuringARunIsRefused) {
  int nested = 0;
  DayHook hook([&](DayStep step, const QDate&) {
    if (step != DayStep::DateMoved) return;
    ++nested;
    bar->ProgressWorld(-2);
    bar->FinishTodaySlot();
    shell.manager->closeSimDialog(0);
  });
  g_SimTargetDate = QDate(2014, 12, 1);
  RunSpies spies(bar);
  EXPECT_EQ(Run(-1), 1);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(spies.reload.count(), 2);
  EXPECT_EQ(Today(), QDate(2014, 10, 21));
  // Between the days of a longer run too; afterwards the bar takes requests again.
  nested = 0;
  EXPECT_EQ(Run(-2), 6);
  EXPECT_EQ(nested, 6);
  EXPECT_EQ(Run(-1), 1);
}

TEST_F(DayAdvance, InAGameOfSeveralManagersOnlyACommissionerAdvances) {
  world.Sim().MultipleManagers = true;
  manager->commissioner = false;
  RunSpies spies(bar);
  EXPECT_EQ(Run(-2), 0);
  bar->FinishTodaySlot();
  EXPECT_EQ(Today(), QDate(2014, 10, 20));
  EXPECT_EQ(spies.reload.count(), 0);
  g_CurrentManager = kNoManager;  // nobody has the turn
  EXPECT_EQ(Run(-1), 0);
  g_CurrentManager = quint16(manager->id);
  manager->commissioner = true;
  EXPECT_EQ(Run(-1), 1);
}

TEST_F(DayAdvance, OffSeasonRunsShowTheTransferCentre) {
  w.leagues.north->seasonPhase = kPhaseOffseason;
  RunSpies spies(bar);
  EXPECT_EQ(Run(-2, QDate(2014, 10, 25)), 2);
  EXPECT_EQ(spies.transferCentre.count(), 1);
  EXPECT_EQ(spies.simScreen.count(), 0);
}

TEST_F(DayAdvance, FinishTodayWithoutAGameAdvancesOneDay) {
  RunSpies spies(bar);
  bar->FinishTodaySlot();
  EXPECT_EQ(Today(), QDate(2014, 10, 21));
  EXPECT_EQ(spies.preview.count(), 0);
  EXPECT_EQ(spies.mainScreen.count(), 1);
}

// FINISH TODAY on the day of the club's game, games not ignored (the human checks' world: full
// lines and a game today for both clubs).
class FinishTodayGame : public ::testing::Test {
 protected:
  FinishTodayGame() : w(BuildHumanChecksWorld(world)) {
    world.Sim().IgnoreGames = false;
    world.Sim().AutosaveFrequency = 4;
    shell.EnterGame();
    bar = shell.bar;
  }
  FixtureWorld world;
  HumanChecksWorld w;
  ShellHarness shell;
  UpperArea* bar = nullptr;
};

TEST_F(FinishTodayGame, IgnoringGamesAdvancesOneDayOnAGameDay) {
  world.Sim().IgnoreGames = true;
  CGame* game = w.club->GetTodaysGame();
  ASSERT_NE(game, nullptr);
  RunSpies spies(bar);
  bar->FinishTodaySlot();
  EXPECT_EQ(g_CSim->Date, QDate(2014, 10, 21));
  EXPECT_TRUE(game->played);  // in the background, with the day's other games
  EXPECT_EQ(spies.preview.count(), 0);
  EXPECT_TRUE(spies.messages.isEmpty()) << qPrintable(Messages(spies.messages).join(QLatin1Char('\n')));
}

TEST_F(FinishTodayGame, AnOpenLineupSlotRefusesTheGameUntilRepaired) {
  const QDate today = g_CSim->Date;
  CGame* game = w.club->GetTodaysGame();
  ASSERT_NE(game, nullptr);
  const QVector<qint32> lines = w.club->forwardLines;
  w.club->forwardLines[1] = -1;
  ASSERT_TRUE(w.club->CheckLineup(false));
  RunSpies spies(bar);
  bar->FinishTodaySlot();
  EXPECT_EQ(Messages(spies.messages), QStringList{QStringLiteral("Attention!: Please check your lineup.")});
  EXPECT_EQ(spies.messages.first().at(2).toString(), QStringLiteral("OK"));
  EXPECT_EQ(spies.preview.count(), 0);
  EXPECT_EQ(g_CSim->Date, today);
  EXPECT_FALSE(game->played);

  // Repaired, the game starts in the club's league whatever league is selected.
  w.club->forwardLines = lines;
  g_CurrentLeague = quint16(w.league->id + 1);
  g_CSim->Game = nullptr;
  g_CSim->League = nullptr;
  bar->FinishTodaySlot();
  EXPECT_EQ(spies.preview.count(), 1);
  EXPECT_EQ(g_CSim->Game, game);
  EXPECT_EQ(g_CSim->League, w.league);
  EXPECT_EQ(g_CurrentGameIndex, game->id);
  EXPECT_EQ(g_CurrentGameTournament, -1);
  EXPECT_EQ(g_CurrentLeague, w.league->id);
  EXPECT_EQ(g_CSim->Date, today);
}

// A week's run with an injured forward left in the lines stops on the club's game day, before the
// game, with the notice naming him over the lineup screen, which marks him in its dressed list;
// the roster's injury list then lists him beside the club's injury reserve.
TEST_F(FinishTodayGame, AWeekStopsOnTheGameDayNamingTheInjuredPlayerOfTheLineup) {
  g_FolderList[VKR_APP_DATA] = BuildDataDir();  // the built skin's pictures
  CPlayer* hurt = w.games.engine.home.forwards.at(0);
  ASSERT_TRUE(hurt->dressed);
  ASSERT_TRUE(w.club->forwardLines.contains(hurt->id));
  InjurePlayer(hurt, 10);
  CPlayer* reserve = world.AddRosterPlayer(w.club->id, 4, 10);
  reserve->rosterStatus = kRosterInjuryReserve;
  InjurePlayer(reserve, 40);
  const QDate today = g_CSim->Date;
  CGame* game = w.club->GetTodaysGame();
  ASSERT_NE(game, nullptr);

  bar->ProgressWorld(-2);
  RunDeferredDeletes();
  EXPECT_EQ(g_CSim->Date, today);
  EXPECT_FALSE(game->played);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Attention!"));
  EXPECT_EQ(shell.TopDialogText(),
            QStringLiteral("Your lineup contains injured players. Please review your lineup.\nInjured: %1")
                .arg(hurt->GetFullName()));
  ASSERT_EQ(shell.CurrentId(), LineupScreen::kScreenId);
  auto* lineup = static_cast<LineupScreen*>(shell.manager->currentScreen.data());
  bool marked = false;
  for (int row = 0; row < lineup->table->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = lineup->table->topLevelItem(row);
    if (lineup->table->RecordOfItem(item) == hurt) marked = !item->icon(0).isNull();
  }
  EXPECT_TRUE(marked);
  shell.manager->closeDialog();

  shell.manager->openRosterScreen(false, kListInjuryReserve);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  auto* roster = static_cast<RosterScreen*>(shell.manager->currentScreen.data());
  const QList<CPlayer*> listed = roster->table->players;
  EXPECT_EQ(listed.size(), 2);
  EXPECT_TRUE(listed.contains(reserve) && listed.contains(hurt));
}

}  // namespace
